// Event-loop helpers shared by the tests of the Qt-based libraries and plug-ins.
#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include <functional>

// Runs the event loop until the condition holds or the time is up. The
// time-out only bounds a failing test: a passing one returns as soon as the
// condition holds, so it is generous for loaded machines.
inline bool waitFor(const std::function<bool()>& condition, int timeoutMs = 30000)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(1);
    }
    return true;
}

// Runs the event loop for the given time.
inline void processFor(int ms)
{
    waitFor([] { return false; }, ms);
}
