#include "Widgetry/WheelGuard.h"

#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QScrollBar>
#include <QWidget>

namespace {

// The widgets whose value a wheel steps. Scroll bars are the view's own.
bool isValueEditor(const QObject* object)
{
    return qobject_cast<const QAbstractSpinBox*>(object) || qobject_cast<const QComboBox*>(object)
        || (qobject_cast<const QAbstractSlider*>(object) && !qobject_cast<const QScrollBar*>(object));
}

bool inScrolledView(const QWidget* widget)
{
    for (const QWidget* w = widget; !w->isWindow() && w->parentWidget(); w = w->parentWidget())
        if (qobject_cast<const QAbstractScrollArea*>(w->parentWidget()))
            return true;
    return false;
}

// A widget with wheel focus would take the focus from the very wheel event
// that is to pass it by.
void takeNoFocusByWheel(QWidget* widget)
{
    if (widget->focusPolicy() == Qt::WheelFocus && isValueEditor(widget) && inScrolledView(widget))
        widget->setFocusPolicy(Qt::StrongFocus);
}

} // namespace

namespace Widgetry {

WheelGuard::WheelGuard(QObject* parent) : QObject(parent)
{
    if (!qApp)
        return;
    qApp->installEventFilter(this);
    // Editors made before the guard: the others are seen when first polished.
    for (QWidget* widget : QApplication::allWidgets())
        if (widget->testAttribute(Qt::WA_WState_Polished))
            takeNoFocusByWheel(widget);
}

WheelGuard::~WheelGuard()
{
    if (qApp)
        qApp->removeEventFilter(this);
}

bool WheelGuard::leavesWheelToView(const QWidget* widget)
{
    return widget && isValueEditor(widget) && !widget->hasFocus() && inScrolledView(widget);
}

bool WheelGuard::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::Polish:
    case QEvent::ParentChange:
        if (watched->isWidgetType())
            takeNoFocusByWheel(static_cast<QWidget*>(watched));
        break;
    case QEvent::Wheel:
        // Ignored and filtered, the event goes on to the parent chain up to
        // the view, as a wheel over a plain label does.
        if (watched->isWidgetType() && leavesWheelToView(static_cast<QWidget*>(watched))) {
            event->ignore();
            return true;
        }
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace Widgetry
