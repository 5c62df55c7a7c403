#pragma once

#include <QPoint>
#include <QPointer>
#include <QQuickWidget>
#include <QRect>

class QScreen;

namespace Plugin {
namespace Greeter {
namespace Internal {

class NavigationController;

// The dialog size at scale factor f (960 x 680 logical pixels), centred on the
// screen. The factor starts at the DPI factor and goes down in steps of 0.25
// until the rectangle fits, the factor is 1, or a step would reach 0.
QRect dialogRectangle(const QRect& screen, double dpiFactor, double* finalFactor);

// The frameless welcome window: hosts the QML view and moves when its
// header band is dragged.
class CMoveableQQuickWidget : public QQuickWidget
{
    Q_OBJECT
public:
    CMoveableQQuickWidget(NavigationController* controller, QWidget* parent = nullptr);

    bool eventFilter(QObject* watched, QEvent* event) override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    NavigationController* m_controller;
    QPointer<QObject> m_headerBar;
    bool m_headerLookedUp = false;
    QPoint m_lastPosition;
    bool m_moved = false;
    bool m_dragging = false;
};

} // namespace Internal
} // namespace Greeter
} // namespace Plugin
