/*
 * Arranges items in rows that wrap. One routine, doLayout, both measures and places:
 * heightForWidth and firstRowHeight run it as a trial on a rectangle of height 0, and setGeometry
 * runs it to move the items. Gaps come from the constructor's values when these are 0 or more,
 * else from the parent through smartSpacing, else from the style of the item's own widget. The
 * layout owns the items given to addItem and deletes those still in its list when it is destroyed.
 */
#include "FlowLayout.h"

#include <QWidget>

namespace Plugin {
namespace Tapedeck {
namespace Internal {

CFlowLayout::CFlowLayout(QWidget* parent, int margin, int hSpacing, int vSpacing)
    : QLayout(parent), m_hSpace(hSpacing), m_vSpace(vSpacing)
{
    if (margin >= 0)
        setContentsMargins(margin, margin, margin, margin);
}

CFlowLayout::CFlowLayout(int margin, int hSpacing, int vSpacing) : m_hSpace(hSpacing), m_vSpace(vSpacing)
{
    if (margin >= 0)
        setContentsMargins(margin, margin, margin, margin);
}

CFlowLayout::~CFlowLayout()
{
    // takeAt answers null once the list is empty, which ends the loop.
    while (QLayoutItem* item = takeAt(0))
        delete item;
}

void CFlowLayout::addItem(QLayoutItem* item) { m_items.append(item); }

int CFlowLayout::horizontalSpacing() const
{
    return m_hSpace >= 0 ? m_hSpace : smartSpacing(QStyle::PM_LayoutHorizontalSpacing);
}

int CFlowLayout::verticalSpacing() const
{
    return m_vSpace >= 0 ? m_vSpace : smartSpacing(QStyle::PM_LayoutVerticalSpacing);
}

int CFlowLayout::count() const { return m_items.size(); }

QLayoutItem* CFlowLayout::itemAt(int index) const
{
    return index >= 0 && index < m_items.size() ? m_items.at(index) : nullptr;
}

QLayoutItem* CFlowLayout::takeAt(int index)
{
    return index >= 0 && index < m_items.size() ? m_items.takeAt(index) : nullptr;
}

Qt::Orientations CFlowLayout::expandingDirections() const { return {}; }

bool CFlowLayout::hasHeightForWidth() const { return true; }

int CFlowLayout::heightForWidth(int width) const { return doLayout(QRect(0, 0, width, 0), true); }

void CFlowLayout::setGeometry(const QRect& rect)
{
    QLayout::setGeometry(rect);
    doLayout(rect, false);
}

QSize CFlowLayout::sizeHint() const { return minimumSize(); }

QSize CFlowLayout::minimumSize() const
{
    QSize size(-1, -1);
    // The largest minimum in each direction, not a sum, since every item may get a row of its own:
    // 80 x 20 and 50 x 40 give 80 x 40 before the margins.
    for (const QLayoutItem* item : m_items)
        size = size.expandedTo(item->minimumSize());
    const QMargins m = contentsMargins();
    size += QSize(m.left() + m.right(), m.top() + m.bottom());
    return size;
}

int CFlowLayout::firstRowHeight(int width) const
{
    int first = 0;
    doLayout(QRect(0, 0, width, 0), true, &first);
    return first;
}

int CFlowLayout::doLayout(const QRect& rect, bool testOnly, int* firstRow) const
{
    int left, top, right, bottom;
    getContentsMargins(&left, &top, &right, &bottom);
    const QRect area = rect.adjusted(+left, +top, -right, -bottom);
    int x = area.x();
    int y = area.y();
    int lineHeight = 0;
    for (QLayoutItem* item : m_items) {
        const QWidget* widget = item->widget();
        int spaceX = horizontalSpacing();
        if (spaceX == -1 && widget)
            spaceX = widget->style()->layoutSpacing(QSizePolicy::PushButton, QSizePolicy::PushButton, Qt::Horizontal);
        int spaceY = verticalSpacing();
        if (spaceY == -1 && widget)
            spaceY = widget->style()->layoutSpacing(QSizePolicy::PushButton, QSizePolicy::PushButton, Qt::Vertical);
        const QSize hint = item->sizeHint();
        int nextX = x + hint.width() + spaceX;
        // With an area of 100 pixels from x = 0, items 40 wide and gaps of 10, the second item
        // ends at 90 and stays, while the third would end at 140 and wraps. The gap after an item
        // is not counted against the edge. An item wider than the area stays in a row that is
        // still empty, for lineHeight is 0 there.
        if (nextX - spaceX > area.right() && lineHeight > 0) {
            if (firstRow && y == area.y())
                *firstRow = y + lineHeight - rect.y() + bottom;
            x = area.x();
            y = y + lineHeight + spaceY;
            nextX = x + hint.width() + spaceX;
            lineHeight = 0;
        }
        if (!testOnly)
            item->setGeometry(QRect(QPoint(x, y), hint));
        x = nextX;
        lineHeight = qMax(lineHeight, hint.height());
    }
    // Reached with y unchanged when nothing wrapped: the only row is then also the first.
    if (firstRow && y == area.y())
        *firstRow = y + lineHeight - rect.y() + bottom;
    return y + lineHeight - rect.y() + bottom;
}

int CFlowLayout::smartSpacing(QStyle::PixelMetric pm) const
{
    QObject* parentObject = parent();
    // The -1 tells doLayout to ask the style of each item's widget instead.
    if (!parentObject)
        return -1;
    if (parentObject->isWidgetType()) {
        auto* pw = static_cast<QWidget*>(parentObject);
        return pw->style()->pixelMetric(pm, nullptr, pw);
    }
    return static_cast<QLayout*>(parentObject)->spacing();
}

} // namespace Internal
} // namespace Tapedeck
} // namespace Plugin
