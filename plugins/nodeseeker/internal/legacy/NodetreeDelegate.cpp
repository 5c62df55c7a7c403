/*
 * Draws the name column of the explorer's rows and hands the other columns to the widget library's
 * delegate. Paint reads the row's text and marks through the item roles, works out where text and
 * background go for the view it is in, then lays the layers down in order: background and marks,
 * hover tint, branch arrow, text. Later layers cover earlier ones, so that order is part of the
 * result. The search text comes from the highlighter given to the constructor, which the delegate
 * keeps as a plain pointer and which must outlive it.
 */
#include "NodetreeDelegate.h"

#include "../view/FeatureTableView.h"
#include "Nodeseeker/Constants.h"
#include "NodetreeItem.h"

#include <QApplication>
#include <QPainter>
#include <QScreen>

namespace Plugin {
namespace Nodeseeker {
namespace Legacy {

NodetreeDelegate::NodetreeDelegate(QObject* parent, INodetreeModelExtension* pExtension,
                                   NodetreeHighlighter* pHighlighter)
    : ::NodetreeDelegate(parent, pExtension, pHighlighter), m_highlighter(pHighlighter)
{}

void NodetreeDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    // Past this test m_highlighter is used without further checks.
    if (index.column() != 0 || !m_highlighter) {
        ::NodetreeDelegate::paint(painter, option, index);
        return;
    }
    // The copy is filled from the index so that the style can place the text for this row's
    // content; the caller's option still supplies rectangle and state.
    QStyleOptionViewItem copy(option);
    initStyleOption(&copy, index);
    const QWidget* widget = option.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    QRect textRect = style->subElementRect(QStyle::SE_ItemViewItemText, &copy, nullptr);
    QRect background = option.rect;

    const QString fullText = index.data(Qt::DisplayRole).toString();
    const QVariant foregroundValue = index.data(Qt::ForegroundRole);
    const QBrush foreground = foregroundValue.canConvert<QBrush>() ? qvariant_cast<QBrush>(foregroundValue) : QBrush();
    const bool category = index.data(IsCategoryRole).toBool();
    const bool special = index.data(IsSpecialNodeRole).toBool();
    const bool highlighted = index.data(IsHighlightedRole).toBool();
    const bool searched = index.data(IsSearchedRole).toBool();
    const bool parameterChildren = index.data(HasParameterChildrenRole).toBool();
    const int level = index.data(LevelRole).toInt();
    const QString technicalName = index.data(TechnicalNameRole).toString();

    painter->save();
    QFont font = painter->font();
    // The metrics below are built from this same font, so elision and hit positions fit the bold
    // text too.
    if (option.state & QStyle::State_Selected)
        font.setWeight(75);
    painter->setFont(font);
    const QFontMetrics metrics(font);
    // The width is the one from before the shifts below: a 200 pixel text area elides at 180. A
    // special node is not shortened, so its hits are not treated as cut.
    const QString shown = special ? fullText : metrics.elidedText(fullText, Qt::ElideRight, textRect.width() - 20);

    const int margin = style->pixelMetric(QStyle::PM_HeaderMargin, &copy, widget);
    const auto* table = qobject_cast<const Internal::View::CFeatureTableView*>(widget);
    // The margins depend on the view: a table joined to the tree, a table by itself, or a tree,
    // where level 1 is a node map's root. Deeper tree rows widen the background to the left, over
    // the branch area.
    if (table && table->isConnectedToTreeView()) {
        textRect.adjust(margin + 7, 0, -2, 0);
        background.adjust(6, 0, -2, 0);
    } else if (table) {
        background.adjust(-2, 0, -2, 0);
    } else if (level < 2) {
        textRect.adjust(margin - 3, 0, 10, 0);
    } else {
        const int indentation = style->pixelMetric(QStyle::PM_TreeViewIndentation);
        const int disclosure = style->subElementRect(QStyle::SE_TreeViewDisclosureItem, &option, widget).width();
        textRect.adjust(margin - 3 - indentation, 0, indentation + 10, 0);
        background.adjust(-(indentation + disclosure), 0, indentation + disclosure, 0);
    }

    const QColor window = option.palette.color(QPalette::Window);
    // The fill wipes a use-case colour painted before, so a framed row shows the frame alone. The
    // inset of 2 keeps the 3 pixel pen inside the background.
    const auto frame = [&] {
        painter->fillRect(background, window);
        painter->save();
        painter->setPen(QPen(Constants::SEARCH_HIGHLIGHT_COLOR, 3));
        painter->drawRect(background.adjusted(2, 2, -2, -2));
        painter->restore();
    };
    if (category) {
        painter->fillRect(background,
                          searched          ? Constants::SEARCH_HIGHLIGHT_COLOR
                              : highlighted ? Constants::HIGHLIGHT_COLOR
                                            : window);
    } else {
        painter->fillRect(background, highlighted ? Constants::HIGHLIGHT_COLOR : window);
        const QString search = m_highlighter->textToHighlight().trimmed();
        // The emptiness test matters because every string contains the empty one. A feature may
        // also count as searched through a row below it; then none of the cases here applies and
        // it gets no search mark.
        if (searched && !search.isEmpty()) {
            if (fullText.compare(search, Qt::CaseInsensitive) == 0) {
                painter->fillRect(background, Constants::SEARCH_HIGHLIGHT_COLOR);
            } else if (fullText.contains(search, Qt::CaseInsensitive)) {
                const bool elided = shown.length() < fullText.length();
                // Index of the ellipsis. If "ExposureTime" is shown as "Expos…", last is 5: a hit
                // at 3 to 7 is cut to end at 6, ellipsis included, and one at 8 to 12 is hidden.
                const int last = shown.length() - 1;
                bool first = true;
                for (const auto& range : m_highlighter->getIndiceesToHighlight(fullText)) {
                    int end = range.second;
                    if (elided && range.first >= last) {
                        // The hit lies in the elided part.
                        if (first)
                            frame();
                        break;
                    }
                    const bool cut = elided && end >= last;
                    if (cut)
                        end = shown.length();
                    const int x0 = textRect.left() + metrics.horizontalAdvance(shown.left(range.first));
                    // Less one because a QRect built from two points includes both corners.
                    const int x1 = textRect.left() + metrics.horizontalAdvance(shown.left(end)) - 1;
                    painter->fillRect(QRect(QPoint(x0, textRect.top()), QPoint(x1, textRect.bottom())),
                                      m_highlighter->getHighlightColor());
                    first = false;
                    if (cut)
                        break;
                }
            } else if (technicalName.contains(search, Qt::CaseInsensitive)) {
                frame();
            }
        }
    }
    if (option.state & QStyle::State_MouseOver)
        painter->fillRect(background, Constants::HOVERED_ITEM_COLOR);
    if (parameterChildren) {
        QStyleOptionViewItem arrow(option);
        initStyleOption(&arrow, index);
        const int width = style->pixelMetric(QStyle::PM_IndicatorWidth, &option, widget);
        // QRect::right() is the last pixel inside: a row over 0 to 199 with a 16 pixel arrow gives
        // 184 to 199.
        arrow.rect = QRect(option.rect.right() - width + 1, option.rect.top(), width, option.rect.height());
        arrow.state &= ~QStyle::State_Open;
        arrow.state |= QStyle::State_Children;
        style->drawPrimitive(QStyle::PE_IndicatorBranch, &arrow, painter, widget);
    }
    painter->save();
    // A row without a foreground brush is written in black, the colour of a default QBrush.
    painter->setPen(foreground.color());
    painter->drawText(textRect, Qt::AlignVCenter, shown);
    painter->restore();
    painter->restore();
}

// The scale only decides and does not multiply: at 144 dpi it is 1.5, and the height becomes that
// of an 8 point font plus 4, while the width stays. Without a screen 96 dpi is assumed and the
// base size is kept.
QSize NodetreeDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QSize size = ::NodetreeDelegate::sizeHint(option, index);
    const QScreen* screen = QGuiApplication::primaryScreen();
    const qreal scale = (screen ? screen->logicalDotsPerInch() : 96.0) / 96.0;
    if (scale > 1) {
        QFont small = option.font;
        small.setPointSize(8);
        size.setHeight(QFontMetrics(small).height() + 4);
    }
    return size;
}

} // namespace Legacy
} // namespace Nodeseeker
} // namespace Plugin
