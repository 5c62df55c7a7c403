#pragma once

#include <QTreeView>

namespace Plugin {
namespace Flashwright {
namespace Internal {
namespace View {

// The tree of the selection pages: its vertical scroll bar starts below the
// header, and an item editor stays open after it committed a value (the
// hover check boxes rely on it).
class CCustomTreeView : public QTreeView
{
    Q_OBJECT
public:
    explicit CCustomTreeView(QWidget* parent = nullptr);

    void updateScrollBarGeometry();

public Q_SLOTS:
    void setVisible(bool visible) override;

protected Q_SLOTS:
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;

protected:
    void resizeEvent(QResizeEvent* event) override;
};

// Configures a wizard tree view: flat, no selection, no editing triggers.
void setUpWizardTree(QTreeView* view);

} // namespace View
} // namespace Internal
} // namespace Flashwright
} // namespace Plugin
