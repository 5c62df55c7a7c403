#pragma once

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

// The feature table: the feature tree's editors in the value column, search
// hits marked in the feature column, rows dragged out as full names and, in
// an ordered table, moved by dragging.
class CFeatureTableView : public QTableView
{
    Q_OBJECT
public:
    explicit CFeatureTableView(QWidget* parent = nullptr);
    ~CFeatureTableView() override;

    Model::CFeatureTableModel* featureModel() const { return m_model; }
    NodetreeHighlighter* highlighter() const { return m_highlighter; }
    void setSearchText(const QString& text);
    // Rows can be moved by dragging (user tabs and Basic).
    void setReorderable(bool on);
    // Features the camera lacks: listed as missing, or left out.
    void setShowMissing(bool show);

signals:
    void firstSectionSizeChanged(int width);

private:
    Model::CFeatureTableModel* m_model = nullptr;
    NodetreeHighlighter* m_highlighter = nullptr;
    NodetreeDelegate* m_delegate = nullptr;
    bool m_showMissing = true;

    void updateHiddenRows();
};

} // namespace View
} // namespace Internal
} // namespace Nodeseeker
} // namespace Plugin
