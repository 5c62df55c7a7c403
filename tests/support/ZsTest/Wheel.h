// A turn of the mouse wheel delivered as the window system delivers one: to
// the deepest widget under the point, as a spontaneous event, so that Qt
// gives the focus to a widget that takes it by wheel and hands an event no
// widget took on to the parents, up to the window.
#pragma once

#include <QApplication>
#include <QWheelEvent>
#include <QWidget>
#include <QtTest/qtestspontaneevent.h>

// notches > 0 turns the wheel away from the user (up), < 0 towards the user.
// The point is in the widget's coordinates, its centre unless given. Answers
// the widget that was under the point.
inline QWidget* turnWheel(QWidget* widget, int notches, QPoint at = QPoint(-1, -1))
{
    if (at == QPoint(-1, -1))
        at = widget->rect().center();
    QWidget* window = widget->window();
    const QPoint inWindow = widget->mapTo(window, at);
    QWidget* target = window->childAt(inWindow);
    if (!target)
        target = window;
    QWheelEvent event(QPointF(target->mapFrom(window, inWindow)), QPointF(window->mapToGlobal(inWindow)), QPoint(),
                      QPoint(0, 120 * notches), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QSpontaneKeyEvent::setSpontaneous(&event);
    qApp->notify(target, &event);
    return target;
}
