// Event-loop helpers shared by the tests of the Qt-based libraries and plug-ins.
#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <QTimer>

#include <algorithm>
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

// How late the event loop of the creating thread serves a timer: the
// longest gap between two ticks beyond the interval, in milliseconds. A
// call that holds that thread shows as a late tick (the loop must run,
// e.g. in waitFor, for the ticks to come).
// The longest hold of the event loop a test accepts: a longer one is a wait
// the code should not make, not a busy machine (the faults these tests catch
// held it 15 s and more; on a quiet machine they stay well under a second).
constexpr int kHeldEventLoopMs = 5000;

class CEventLoopLateness
{
public:
    explicit CEventLoopLateness(int intervalMs = 20) : m_interval(intervalMs)
    {
        m_clock.start();
        m_timer.setInterval(intervalMs);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            const qint64 now = m_clock.elapsed();
            m_worst = std::max(m_worst, now - m_last - m_interval);
            m_last = now;
        });
        m_timer.start();
    }
    // Includes the time since the last tick.
    qint64 worstMs() const { return std::max(m_worst, m_clock.elapsed() - m_last - m_interval); }

private:
    const int m_interval;
    QElapsedTimer m_clock;
    QTimer m_timer;
    qint64 m_last = 0;
    qint64 m_worst = 0;
};
