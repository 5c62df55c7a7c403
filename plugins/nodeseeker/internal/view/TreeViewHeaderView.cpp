#include "TreeViewHeaderView.h"

#include "FeatureTableView.h"

#include <QApplication>
#include <QDesktopWidget>
#include <QPainter>
#include <QScreen>
#include <QStyleOptionHeader>

namespace Plugin {
namespace Nodeseeker {
namespace Internal {
namespace View {

namespace {

QFont headerFont(QFont font)
{
    font.setPointSize(9);
    font.setWeight(75);
    return font;
}

// One look for every header of the explorer, kept for the whole run. A
// style of its own per header would have to go with the header: a proxy
// style hands every event to its base style, a deferred delete too, so
// deleteLater() deleted the base and kept the style (and the style sheet
// rules cached for it) for every feature pane of every camera ever opened;
// and taking the style away in the header's destructor styles the header
// once more while its ancestors are going, which parses their style sheets
// again and caches them for objects already gone. The style holds no state
// of its own.
Style::CTreeViewHeaderStyle* sharedHeaderStyle()
{
    static Style::CTreeViewHeaderStyle* const style = new Style::CTreeViewHeaderStyle;
    return style;
}

} // namespace

CTreeViewHeaderView::CTreeViewHeaderView(QWidget* parent) : QHeaderView(Qt::Horizontal, parent)
{
    setStyle(sharedHeaderStyle());
    setFont(headerFont(font()));
    setDefaultAlignment(Qt::AlignLeft);
    setTextElideMode(Qt::ElideRight);
}

CTreeViewHeaderView::~CTreeViewHeaderView() = default;

double CTreeViewHeaderView::screenScale()
{
    const QList<QScreen*> screens = QGuiApplication::screens();
    const int number = QApplication::desktop() ? QApplication::desktop()->screenNumber() : 0;
    const QScreen* screen = screens.value(number, QGuiApplication::primaryScreen());
    return (screen ? screen->logicalDotsPerInch() : 96.0) / 96.0;
}

QSize CTreeViewHeaderView::sizeHint() const
{
    const int height = QFontMetrics(headerFont(font())).height() + int(screenScale() * 13.0);
    return QSize(QHeaderView::sizeHint().width(), height);
}

} // namespace View

namespace Style {

CTreeViewHeaderStyle::CTreeViewHeaderStyle() : QProxyStyle(static_cast<QStyle*>(nullptr)) {}

void CTreeViewHeaderStyle::drawControl(QStyle::ControlElement element, const QStyleOption* option, QPainter* painter,
                                       const QWidget* widget) const
{
    const auto* header = qobject_cast<const View::CTreeViewHeaderView*>(widget);
    const double scale = View::CTreeViewHeaderView::screenScale();
    const int height = header ? header->sizeHint().height() : option->rect.height();
    if (element == QStyle::CE_HeaderSection) {
        painter->save();
        painter->fillRect(option->rect, option->palette.brush(QPalette::Base));
        QPen pen = painter->pen();
        pen.setColor(option->palette.color(QPalette::Midlight));
        painter->setPen(pen);
        const int y = height - int(7.0 / scale);
        painter->drawLine(option->rect.left(), y, option->rect.right(), y);
        const auto* section = qstyleoption_cast<const QStyleOptionHeader*>(option);
        if (section
            && (section->position == QStyleOptionHeader::Beginning || section->position == QStyleOptionHeader::Middle))
            painter->drawLine(option->rect.right(), option->rect.top(), option->rect.right(), y);
        painter->restore();
        return;
    }
    if (element == QStyle::CE_HeaderLabel) {
        if (const auto* label = qstyleoption_cast<const QStyleOptionHeader*>(option)) {
            const auto* table = widget ? qobject_cast<const View::CFeatureTableView*>(widget->parentWidget()) : nullptr;
            const bool extended = label->position == QStyleOptionHeader::OnlyOneSection
                || (label->position == QStyleOptionHeader::Beginning && table && !table->isConnectedToTreeView());
            const QRect r = option->rect;
            painter->save();
            painter->setPen(option->palette.color(QPalette::Text));
            if (extended) {
                const int margin = pixelMetric(QStyle::PM_HeaderMargin, option, widget);
                const QString text =
                    label->fontMetrics.elidedText(label->text, Qt::ElideRight, int(r.width() / scale) + margin);
                painter->drawText(QRect(QPoint(r.left() - margin, r.top()), QPoint(r.right(), r.top() + height - 1)),
                                  int(label->textAlignment), text);
            } else {
                const QString text =
                    label->fontMetrics.elidedText(label->text, Qt::ElideRight, int(r.width() / scale) - 7);
                painter->drawText(QRect(QPoint(r.left() + 7, r.top()), QPoint(r.right(), r.top() + height - 1)),
                                  int(label->textAlignment), text);
            }
            painter->restore();
            return;
        }
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}

} // namespace Style
} // namespace Internal
} // namespace Nodeseeker
} // namespace Plugin
