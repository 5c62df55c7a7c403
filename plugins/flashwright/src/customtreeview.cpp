/*
 * Keeps the tree's vertical scroll bar below the header, holds editors open when the next item is
 * asked for, and sets up a view as a flat list. The bar is placed after the base class has handled
 * a resize or a showing, since its layout would otherwise undo the position.
 */
#include "customtreeview.h"

#include <QHeaderView>
#include <QScrollBar>

namespace Plugin {
namespace Flashwright {
namespace Internal {
namespace View {

CCustomTreeView::CCustomTreeView(QWidget* parent) : QTreeView(parent) {}

void CCustomTreeView::updateScrollBarGeometry()
{
    QScrollBar* bar = verticalScrollBar();
    if (!bar)
        return;
    QRect geometry = bar->geometry();
    // Moves only the upper edge, so the bar gets shorter and its bottom stays. A header 30 high
    // puts the top at 44.
    geometry.setTop(header()->height() + 14);
    bar->setGeometry(geometry);
}

void CCustomTreeView::resizeEvent(QResizeEvent* event)
{
    QTreeView::resizeEvent(event);
    updateScrollBarGeometry();
}

void CCustomTreeView::setVisible(bool visible)
{
    QTreeView::setVisible(visible);
    if (visible)
        updateScrollBarGeometry();
}

void CCustomTreeView::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint)
{
    if (hint == QAbstractItemDelegate::EditNextItem)
        return;
    QTreeView::closeEditor(editor, hint);
}

void setUpWizardTree(QTreeView* view)
{
    view->setFrameShape(QFrame::NoFrame);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setSelectionMode(QAbstractItemView::NoSelection);
    view->setIndentation(0);
    view->setRootIsDecorated(false);
    view->setItemsExpandable(false);
    view->setExpandsOnDoubleClick(false);
    view->setStyleSheet(QStringLiteral("QTreeView::branch {\n    border-image: none;\n    image: none;\n}"));
}

} // namespace View
} // namespace Internal
} // namespace Flashwright
} // namespace Plugin
