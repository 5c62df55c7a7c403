/*
 * A read-only line that shows a text shortened to its width, with a cross button at its trailing
 * end. The full text is kept in m_text, and both setText() and resizeEvent() shorten it afresh
 * through showElided(). Font and palette changes are caught so that the small font and the
 * highlight background persist.
 */
#include "UseCaseEdit.h"

#include "Nodeseeker/Constants.h"

#include <QAction>
#include <QApplication>
#include <QDesktopWidget>
#include <QEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QScreen>
#include <QStyle>

namespace Plugin {
namespace Nodeseeker {
namespace Internal {
namespace View {

CUseCaseEdit::CUseCaseEdit(QWidget* parent) : QLineEdit(parent)
{
    QFont small = font();
    small.setPointSize(8);
    setFont(small);
    if (QStyle* style = QApplication::style()) {
        const QIcon icon = style->standardIcon(QStyle::SP_TitleBarCloseButton);
        const int side = qMax(1, height() - 2);
        // A 14-pixel pixmap gets a 24-pixel canvas and is drawn at offset 23/2 - 13/2 = 11 - 6 =
        // 5, which leaves 5 pixels on either side.
        const QPixmap pixmap = icon.pixmap(QSize(side, side), QIcon::Normal, QIcon::Off);
        // The glyph fills 7/12 of the button, as the search line's does.
        const QSize canvasSize(qRound(qRound(pixmap.width() * 12.0) / 7.0),
                               qRound(qRound(pixmap.height() * 12.0) / 7.0));
        QPixmap canvas(canvasSize);
        canvas.fill(Qt::transparent);
        {
            // The block ends the painter before the canvas is made into an icon.
            QPainter painter(&canvas);
            const int left = (canvas.width() - 1) / 2 - (pixmap.width() - 1) / 2;
            const int top = (canvas.height() - 1) / 2 - (pixmap.height() - 1) / 2;
            painter.drawPixmap(left, top, pixmap);
        }
        m_pCrossAction = addAction(QIcon(canvas), QLineEdit::TrailingPosition);
        m_pCrossAction->setVisible(true);
        connect(m_pCrossAction, &QAction::triggered, this, &CUseCaseEdit::onCrossActionTriggered);
    }
    setReadOnly(true);
    setTextMargins(7, 0, 0, 0);
    updateColors();
}

int CUseCaseEdit::reservedWidth()
{
    const QList<QScreen*> screens = QGuiApplication::screens();
    const int number = QApplication::desktop() ? QApplication::desktop()->screenNumber() : 0;
    const QScreen* screen = screens.value(number, QGuiApplication::primaryScreen());
    const double dpi = screen ? screen->logicalDotsPerInch() : 96.0;
    // Gives 40 pixels at 96 DPI and 60 at 144.
    return int(dpi / 96.0 * 40.0);
}

void CUseCaseEdit::showElided(int width)
{
    // The base class's setText() is named outright because this class's own would overwrite m_text
    // with the shortened text and recurse; with m_text whole, a wider line shows more of it again.
    QLineEdit::setText(fontMetrics().elidedText(m_text, Qt::ElideRight, width - reservedWidth()));
}

void CUseCaseEdit::setText(const QString& text)
{
    m_text = text;
    showElided(width());
}

void CUseCaseEdit::resizeEvent(QResizeEvent* event)
{
    QLineEdit::resizeEvent(event);
    showElided(event->size().width());
}

void CUseCaseEdit::changeEvent(QEvent* event)
{
    QLineEdit::changeEvent(event);
    // setFont() brings another FontChange, and the size test ends that loop. A font sized in
    // pixels reports -1 points and is set back too.
    if (event->type() == QEvent::FontChange && font().pointSize() != 8) {
        QFont small = font();
        small.setPointSize(8);
        setFont(small);
    } else if (event->type() == QEvent::ApplicationPaletteChange) {
        updateColors();
    }
}

void CUseCaseEdit::updateColors()
{
    setStyleSheet(
        QStringLiteral("QLineEdit { border: 1px solid palette(mid); border-radius: 0px; background-color: %1;}")
            .arg(Constants::HIGHLIGHT_COLOR.name()));
}

} // namespace View
} // namespace Internal
} // namespace Nodeseeker
} // namespace Plugin
