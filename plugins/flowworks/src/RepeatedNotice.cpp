/*
 * Works as two states: add() opens a run and starts a new interval with each count it tells, and
 * end() closes the run and hands over the rest.
 */
#include "RepeatedNotice.h"

#include <QElapsedTimer>

namespace Plugin {
namespace Flowworks {
namespace Internal {

CRepeatedNotice::CRepeatedNotice(Clock now) : m_now(std::move(now))
{
    if (!m_now) {
        QElapsedTimer started;
        started.start();
        m_now = [started] { return started.elapsed(); };
    }
}

int CRepeatedNotice::add()
{
    const qint64 now = m_now();
    if (!m_running) {
        m_running = true;
        m_since = now;
        m_counted = 0;
        return -1;
    }
    ++m_counted;
    // With the first notice at 0 ms, those at 400 and 900 answer 0 and one at 1000 answers 3.
    if (now - m_since < IntervalMs)
        return 0;
    const int told = m_counted;
    m_counted = 0;
    m_since = now;
    return told;
}

int CRepeatedNotice::end()
{
    const int told = m_counted;
    m_running = false;
    m_counted = 0;
    return told;
}

} // namespace Internal
} // namespace Flowworks
} // namespace Plugin
