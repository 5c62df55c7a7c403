#include "SearchEdit.h"

#include "Nodeseeker/Constants.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QStyle>

namespace Plugin {
namespace Nodeseeker {
namespace Legacy {

namespace {
constexpr int kPointSize = 8;

QFont small(QFont font)
{
    font.setPointSize(kPointSize);
    return font;
}
} // namespace

SearchEdit::SearchEdit(QWidget* parent) : ::SearchEdit(parent)
{
    setFont(small(font()));
    setHighlightWhileText(Constants::SEARCH_HIGHLIGHT_COLOR);
    updateColors();
}

void SearchEdit::changeEvent(QEvent* event)
{
    ::SearchEdit::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        // A font given from outside (a style sheet, the pane's font) comes
        // back to the small size.
        if (font().pointSize() != kPointSize)
            setFont(small(font()));
    } else if (event->type() == QEvent::ApplicationPaletteChange) {
        // The sheet names palette colours: it is read anew.
        setStyleSheet(QString());
        updateColors();
    }
}

void SearchEdit::updateColors()
{
    const QString sheet = text().isEmpty()
        ? QStringLiteral("QLineEdit { border: 1px solid palette(mid); border-radius: 0px; "
                         "background-color: palette(button);}")
        : QStringLiteral("QLineEdit { border: 1px solid palette(mid); border-radius: 0px; background-color: %1; }")
              .arg(Constants::SEARCH_HIGHLIGHT_COLOR.name());
    if (styleSheet() != sheet)
        setStyleSheet(sheet);
}

QSize SearchEdit::sizeHint() const
{
    // The hint is drawn after the frame and the left text margin and keeps
    // out of the right-most 30 pixels, where the icons are.
    const int frame = style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
    const int width = QFontMetrics(hintFont()).horizontalAdvance(m_hint) + frame + 7 + 31 + 2;
    return QSize(qMax(width, ::SearchEdit::sizeHint().width()), ::SearchEdit::sizeHint().height());
}

QFont SearchEdit::hintFont() const { return small(QApplication::font("QLineEdit")); }

} // namespace Legacy
} // namespace Nodeseeker
} // namespace Plugin
