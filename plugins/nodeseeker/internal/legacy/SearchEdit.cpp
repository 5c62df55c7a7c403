#include "SearchEdit.h"

#include "Nodeseeker/Constants.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QStyle>

#include <cmath>

namespace Plugin {
namespace Nodeseeker {
namespace Legacy {

namespace {
constexpr int kPointSize = 8;
constexpr int kLeftTextMargin = 7;
// The hint keeps out of the right-most pixels, where the icons are.
constexpr int kIconRoom = 30;

QFont small(QFont font)
{
    font.setPointSize(kPointSize);
    return font;
}

// The pixmap centred on a transparent canvas of its size scaled by
// numerator / denominator, each step rounded as QSize scaling rounds.
QIcon centred(const QPixmap& pixmap, int numerator, int denominator)
{
    const QSize size = pixmap.size() * numerator / denominator;
    QPixmap canvas(size);
    canvas.fill(Qt::transparent);
    QPainter painter(&canvas);
    QRect place = pixmap.rect();
    place.moveCenter(canvas.rect().center());
    painter.drawPixmap(place, pixmap);
    painter.end();
    return QIcon(canvas);
}
} // namespace

SearchEdit::SearchEdit(QWidget* parent) : QLineEdit(parent)
{
    setFont(small(font()));
    connect(this, &QLineEdit::textChanged, this, &SearchEdit::onTextChanged);
    const int side = height() - 2;
    const QPixmap lens = QIcon(QStringLiteral(":/nodeseeker/icons/lens.svg")).pixmap(side, side);
    searchAction = addAction(centred(lens, 10, 7), TrailingPosition);
    searchAction->setEnabled(false);
    searchAction->setVisible(true);
    if (QStyle* style = QApplication::style()) {
        const QPixmap cross = style->standardIcon(QStyle::SP_TitleBarCloseButton).pixmap(side, side);
        clearAction = addAction(centred(cross, 12, 7), TrailingPosition);
        connect(clearAction, &QAction::triggered, this, &QLineEdit::clear);
        clearAction->setVisible(false);
    }
    setTextMargins(kLeftTextMargin, 0, 0, 0);
    updateColors();
}

void SearchEdit::setShadowDisplayString(QString& text) { shadowDisplayString = text; }

void SearchEdit::onTextChanged(const QString& text)
{
    searchAction->setVisible(text.isEmpty());
    if (clearAction)
        clearAction->setVisible(!text.isEmpty());
    updateColors();
    update();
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

void SearchEdit::changeEvent(QEvent* event)
{
    QLineEdit::changeEvent(event);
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

namespace {
// The logical dots per inch of the default screen against 96: on a denser
// screen the hint gets that much less of the field.
double hintScale()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double scale = screen ? screen->logicalDotsPerInch() / 96.0 : 1.0;
    return scale > 0 ? scale : 1.0;
}
} // namespace

QSize SearchEdit::sizeHint() const
{
    // The hint is drawn after the frame and the left text margin and keeps
    // out of the icons' room.
    const int frame = style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
    const QFont hintFont = small(QApplication::font("QLineEdit"));
    const int advance = QFontMetrics(hintFont).horizontalAdvance(shadowDisplayString);
    const int width = int(std::ceil(advance * hintScale())) + frame + kLeftTextMargin + kIconRoom + 2;
    const QSize base = QLineEdit::sizeHint();
    return QSize(qMax(width, base.width()), base.height());
}

void SearchEdit::paintEvent(QPaintEvent* event)
{
    const QFont hintFont = small(QApplication::font("QLineEdit"));
    if (font() != hintFont)
        setFont(hintFont);
    QLineEdit::paintEvent(event);
    if ((clearAction && clearAction->isVisible()) || shadowDisplayString.isEmpty())
        return;
    QPainter painter(this);
    painter.setFont(hintFont);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(palette().color(QPalette::Disabled, QPalette::Text));
    const int left = style()->pixelMetric(QStyle::PM_DefaultFrameWidth) + textMargins().left();
    const QRect rect(QPoint(left, 0), QPoint(width() - kIconRoom - 1, height() - 1));
    // On a screen of more than 96 logical dots per inch the hint's room
    // shrinks by that factor.
    const int room = int(rect.width() / hintScale());
    const QString shown = QFontMetrics(font()).elidedText(shadowDisplayString, Qt::ElideRight, room);
    painter.drawText(rect, Qt::AlignVCenter, shown);
}

} // namespace Legacy
} // namespace Nodeseeker
} // namespace Plugin
