/*
 * Paints the header of the wizard's trees and sets the height that painting needs. The view's
 * constructor installs one shared style and the header font. After that Qt asks the style for the
 * background through drawControl, for the places of caption and arrow through subElementRect, and
 * for the arrow itself through drawPrimitive. The vertical measures hang on the font height h: the
 * caption takes the top h pixels and the rule lies at h + 7, so the view's sizeHint must leave
 * room below the caption.
 */
#include "treeviewheaderstyle.h"

#include "constants.h"

#include <QPainter>
#include <QStyleOptionHeader>

namespace Plugin {
namespace Flashwright {
namespace Internal {
namespace Style {

CTreeViewHeaderStyle::CTreeViewHeaderStyle() : QProxyStyle(static_cast<QStyle*>(nullptr)) {}

int CTreeViewHeaderStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const
{
    // subElementRect sets the caption's inset itself, so the base style must not add a margin of
    // its own.
    if (metric == PM_HeaderMargin)
        return 0;
    return QProxyStyle::pixelMetric(metric, option, widget);
}

QRect CTreeViewHeaderStyle::subElementRect(SubElement element, const QStyleOption* option, const QWidget* widget) const
{
    const auto* header = qstyleoption_cast<const QStyleOptionHeader*>(option);
    if (header && element == SE_HeaderLabel) {
        // The first section's caption starts flush left, the others 11 pixels in. With a section
        // from x = 100, 80 wide, and a font height of 18, the label runs from x = 111 to 179 and
        // is 18 pixels high.
        const QRect r = header->rect;
        const int h = header->fontMetrics.height();
        const int left = header->section == 0 ? r.left() : r.left() + 11;
        return QRect(QPoint(left, r.top()), QPoint(r.right(), r.top() + h - 1));
    }
    if (header && element == SE_HeaderArrow && (header->state & State_Horizontal)) {
        // Both corners belong to the rectangle, so it is 10 by 7 pixels. A caption 60 wide with an
        // ascent of 14 gives x 65 to 74 and y 7 to 13.
        const int t = header->fontMetrics.horizontalAdvance(header->text);
        const int a = header->fontMetrics.ascent();
        return QRect(QPoint(t + 5, a - 7), QPoint(t + 14, a - 1));
    }
    return QProxyStyle::subElementRect(element, option, widget);
}

void CTreeViewHeaderStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                         const QWidget* widget) const
{
    const auto* header = qstyleoption_cast<const QStyleOptionHeader*>(option);
    if (element == PE_IndicatorHeaderArrow && header) {
        // Returning here also keeps the base style from drawing an arrow of its own.
        if (header->sortIndicator == QStyleOptionHeader::None)
            return;
        QPixmap pixmap(QStringLiteral(":/flashwright/icons/sort_icon_10x7_en"));
        // One image serves both directions. A half turn moves whole pixels, so the fast
        // transformation loses nothing.
        if (header->sortIndicator == QStyleOptionHeader::SortUp)
            pixmap = pixmap.transformed(QTransform().rotate(180), Qt::FastTransformation);
        painter->drawPixmap(subElementRect(SE_HeaderArrow, option, widget), pixmap);
        return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void CTreeViewHeaderStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                                       const QWidget* widget) const
{
    const auto* header = qstyleoption_cast<const QStyleOptionHeader*>(option);
    if (element != CE_HeaderSection || !header) {
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }
    painter->save();
    const QRect r = header->rect;
    const int h = header->fontMetrics.height();
    const QBrush base = header->palette.brush(QPalette::Base);
    // A pressed section wins over a hovered one. With h = 18 the band covers y 0 to 24, the rule
    // below is drawn at 25 and the base colour starts again at 26.
    if (header->state & (State_Sunken | State_MouseOver)) {
        const QColor band = (header->state & State_Sunken) ? Constants::BLUE_COLOR : Constants::LIGHT_BLUE_COLOR;
        painter->fillRect(QRect(r.left(), 0, r.width(), h + 7), band);
        painter->fillRect(QRect(QPoint(r.left(), h + 8), QPoint(r.right(), r.bottom())), base);
    } else {
        painter->fillRect(r, base);
    }
    QPen pen = painter->pen();
    pen.setColor(Constants::GREY_COLOR);
    painter->setPen(pen);
    painter->drawLine(r.left(), h + 7, r.right(), h + 7);
    // The last section, or a single one, has no neighbour to be separated from.
    if (header->position != QStyleOptionHeader::End && header->position != QStyleOptionHeader::OnlyOneSection) {
        pen.setWidth(2);
        pen.setColor(Constants::LIGHT_GREY_COLOR);
        painter->setPen(pen);
        painter->drawLine(r.right(), r.top() + 3, r.right(), h - 2);
    }
    painter->restore();
}

} // namespace Style

namespace View {

namespace {

// One look for every header of the wizard, kept for the whole run: a proxy
// style hands every event to its base style, a deferred delete too, so a
// style of its own per header could not go with deleteLater(); and taking it
// away in the header's destructor would style the header once more while its
// ancestors are going. The style holds no state of its own.
Style::CTreeViewHeaderStyle* sharedHeaderStyle()
{
    static Style::CTreeViewHeaderStyle* const style = new Style::CTreeViewHeaderStyle;
    return style;
}

} // namespace

CTreeViewHeaderView::CTreeViewHeaderView(QWidget* parent) : QHeaderView(Qt::Horizontal, parent)
{
    // setStyle does not take ownership, which lets all headers share the one object.
    setStyle(sharedHeaderStyle());
    QFont headerFont = font();
    headerFont.setPointSize(11);
    headerFont.setWeight(75);
    setFont(headerFont);
    setDefaultAlignment(Qt::AlignLeft | Qt::AlignTop);
    setTextElideMode(Qt::ElideRight);
}

CTreeViewHeaderView::~CTreeViewHeaderView() = default;

QSize CTreeViewHeaderView::sizeHint() const
{
    QSize size = QHeaderView::sizeHint();
    // The result is never below 36 and does not jump at the limit: 24 and 25 both give 36, and 30
    // gives 41.
    size.setHeight(size.height() >= 25 ? size.height() + 11 : 36);
    return size;
}

} // namespace View
} // namespace Internal
} // namespace Flashwright
} // namespace Plugin
