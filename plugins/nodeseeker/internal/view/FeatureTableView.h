#pragma once

#include <GenApi/Types.h>

#include <QTableView>

namespace Plugin {
namespace Nodeseeker {
namespace Legacy {
class NodetreeDelegate;
class NodetreeHighlighter;
class NodetreeProxyModel;
class INodetreeModelExtension;
} // namespace Legacy
namespace Internal {
namespace Model {
class CFeatureTableModel;
}
namespace View {

// The feature table: a feature table model under the explorer's proxy, which
// keeps the rows the user level shows (and, unless unavailable features are
// to be shown, only features the camera offers now). The value column keeps
// the cell editors open; rows are dragged out as full names and, in a user
// tab, moved by dragging. A selected row keeps its marks: selection is shown
// by a bold name, never by a fill.
class CFeatureTableView : public QTableView
{
    Q_OBJECT
public:
    explicit CFeatureTableView(QWidget* parent = nullptr);
    ~CFeatureTableView() override;

    Model::CFeatureTableModel* featureModel() const { return m_model; }
    Legacy::NodetreeProxyModel* proxy() const { return m_proxy; }
    Legacy::INodetreeModelExtension* getFeatureExtension() const;
    Legacy::NodetreeHighlighter* getHighlighter() const { return m_highlighter; }
    // The proxy row of a row of the table model (-1 while filtered out).
    int viewRowOf(int modelRow) const;
    // Rows can be moved by dragging (user tabs and Basic); a table that is
    // not is the one beside the category tree.
    void setIsConnectedToTreeView(bool connected);
    bool isConnectedToTreeView() const { return m_isConnectedToTreeView; }
    void setVisibility(GenApi::EVisibility level);
    GenApi::EVisibility visibility() const { return m_visibility; }

signals:
    void firstSectionSizeChanged(int width);

protected:
    void dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                     const QVector<int>& roles = QVector<int>()) override;
    void rowsInserted(const QModelIndex& parent, int start, int end) override;
    void resizeEvent(QResizeEvent* event) override;
    QStyleOptionViewItem viewOptions() const override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void followClicksInto(QWidget* editor);
    void updateEditor(int row);
    void updateEditors();
    // Widens the names' column to the widest name shown, where the values
    // keep room beside it.
    void fitFeatureNames();

    Model::CFeatureTableModel* m_model = nullptr;
    Legacy::NodetreeProxyModel* m_proxy = nullptr;
    Legacy::NodetreeHighlighter* m_highlighter = nullptr;
    Legacy::NodetreeDelegate* m_delegate = nullptr;
    GenApi::EVisibility m_visibility = GenApi::Guru;
    bool m_isConnectedToTreeView = true;
};

} // namespace View
} // namespace Internal
} // namespace Nodeseeker
} // namespace Plugin
