#pragma once

#include <GenApi/Types.h>

#include <QTableView>

class NodetreeHighlighter;
class NodetreeDelegate;

namespace Plugin {
namespace Nodeseeker {
namespace Internal {
namespace Model {
class CFeatureTableModel;
}
namespace View {

// The feature table: the feature tree's editors kept open in the value
// column, search hits marked in the feature column, rows dragged out as full
// names and, in an ordered table, moved by dragging. Rows of features the
// user level does not show, or that the camera lacks or does not offer now,
// are hidden unless unavailable features are to be shown.
class CFeatureTableView : public QTableView
{
    Q_OBJECT
public:
    explicit CFeatureTableView(QWidget* parent = nullptr);
    ~CFeatureTableView() override;

    Model::CFeatureTableModel* featureModel() const { return m_model; }
    NodetreeHighlighter* highlighter() const { return m_highlighter; }
    void setSearchText(const QString& text);
    // Rows can be moved by dragging (user tabs and Basic); a table that is
    // not is the one beside the category tree.
    void setReorderable(bool on);
    bool isConnectedToTreeView() const { return !m_reorderable; }
    void setShowUnavailable(bool show);
    bool showsUnavailable() const { return m_showUnavailable; }
    void setVisibility(GenApi::EVisibility level);
    GenApi::EVisibility visibility() const { return m_visibility; }
    // Whether the row is hidden by the rules above (for tests and moves).
    bool rowShouldBeHidden(int row) const;

signals:
    void firstSectionSizeChanged(int width);

protected:
    void dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                     const QVector<int>& roles = QVector<int>()) override;
    QStyleOptionViewItem viewOptions() const override;

private:
    void updateRows();
    void updateRow(int row);

    Model::CFeatureTableModel* m_model = nullptr;
    NodetreeHighlighter* m_highlighter = nullptr;
    NodetreeDelegate* m_delegate = nullptr;
    GenApi::EVisibility m_visibility = GenApi::Guru;
    bool m_showUnavailable = false;
    bool m_reorderable = false;
};

} // namespace View
} // namespace Internal
} // namespace Nodeseeker
} // namespace Plugin
