/*
 * Computes the dialog's place on a screen and handles the mouse for a window that has no system
 * title bar. The widget filters its own events: each press, move or release first checks whether
 * the DPI has changed, then goes through a small drag state made of m_dragging, m_moved and
 * m_lastPosition. Returning true keeps an event from the QML scene, returning false lets it
 * through.
 */
#include "MoveableQQuickWidget.h"

#include "NavigationController.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QQuickItem>
#include <QScreen>

#include <cmath>
#include <limits>

namespace Plugin {
namespace Greeter {
namespace Internal {

// On a 1920 x 1080 screen at the origin with factor 2, the heights 1360 and 1190 are too large for
// 2 and 1.75; at 1.5 the result is 1440 x 1020 at (240, 30). A factor that is not a multiple of
// 0.25 can step past 1: 1.1 goes on to 0.85 if it does not fit.
QRect dialogRectangle(const QRect& screen, double dpiFactor, double* finalFactor)
{
    const double epsilon = std::numeric_limits<double>::epsilon();
    double factor = dpiFactor;
    QRect rect;
    for (;;) {
        const int width = int(960 * factor);
        const int height = int(680 * factor);
        const qint64 left = (qint64(screen.left()) + screen.right()) / 2 - (width - 1) / 2;
        const qint64 top = (qint64(screen.top()) + screen.bottom()) / 2 - (height - 1) / 2;
        rect = QRect(int(left), int(top), width, height);
        if (screen.contains(rect) || std::fabs(factor - 1.0) < epsilon || factor - 0.25 <= 0.0)
            break;
        factor -= 0.25;
    }
    if (finalFactor)
        *finalFactor = factor;
    return rect;
}

CMoveableQQuickWidget::CMoveableQQuickWidget(NavigationController* controller, QWidget* parent)
    : QQuickWidget(parent), m_controller(controller)
{
    installEventFilter(this);
}

void CMoveableQQuickWidget::closeEvent(QCloseEvent* event)
{
    // The check also brings the page with pending changes to the front, so the user sees why the
    // window stays open.
    if (m_controller && m_controller->applyFromTabsIsNeeded())
        event->ignore();
    else
        event->accept();
}

bool CMoveableQQuickWidget::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (watched != this
        || (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease && type != QEvent::MouseMove))
        return QQuickWidget::eventFilter(watched, event);

    // There is no root object until the QML has loaded. The flag is set even if no header is
    // found, so the search is not repeated on every mouse event.
    if (!m_headerLookedUp && rootObject()) {
        m_headerBar = rootObject()->findChild<QObject*>(QStringLiteral("headerBar"));
        m_headerLookedUp = true;
    }

    // Moved to a screen with another DPI: scale the dialog to it.
    const double dpiFactor = logicalDpiX() / 96.0;
    if (m_controller
        && std::fabs(dpiFactor - m_controller->dpiScaleFactor()) >= std::numeric_limits<double>::epsilon()) {
        if (QScreen* screen = QGuiApplication::screenAt(mapToGlobal(rect().center()))) {
            double factor = dpiFactor;
            const QRect target = dialogRectangle(screen->geometry(), dpiFactor, &factor);
            m_controller->setDpiScaleFactor(dpiFactor);
            m_controller->setScaleFactor(factor);
            // Only the size is taken; using the centred position too would pull the window away
            // from the mouse during a drag.
            resize(target.size());
        }
    }

    // A header 40 high at scale 1.5 gives a band of 60 pixels: with the window top at 100, a press
    // at y 159 starts a drag and one at 160 does not.
    const int headerBand =
        m_headerBar && m_controller ? int(m_headerBar->property("height").toDouble() * m_controller->scaleFactor()) : 0;
    auto* mouse = static_cast<QMouseEvent*>(event);
    switch (type) {
    case QEvent::MouseButtonPress:
        m_lastPosition = mouse->globalPos();
        if (m_lastPosition.y() < geometry().top() + headerBand) {
            m_moved = false;
            m_dragging = true;
        }
        return false;
    case QEvent::MouseMove:
        // A click without movement leaves m_dragging set, so the test of the last position is what
        // stops a later press below the header from dragging. Window and last position shift by
        // the same amount, so the test keeps holding during a drag.
        if (m_dragging && mouse->buttons() == Qt::LeftButton && m_lastPosition.y() < geometry().top() + headerBand) {
            move(pos() + (mouse->globalPos() - m_lastPosition));
            m_lastPosition = mouse->globalPos();
            m_moved = true;
            return true;
        }
        return false;
    case QEvent::MouseButtonRelease:
        if (m_dragging && m_moved) {
            m_dragging = false;
            m_moved = false;
            return true;
        }
        return false;
    default:
        return false;
    }
}

} // namespace Internal
} // namespace Greeter
} // namespace Plugin
