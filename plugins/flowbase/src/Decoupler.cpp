#include "Flowbase/Decoupler.h"

#include "WorkGuard.h"

#include <QMutexLocker>

namespace Plugin {
namespace Flowbase {

namespace {
// How long shutDown waits before it says that the thread is stuck.
constexpr unsigned long kShutDownWarnAfterMs = 30000;
} // namespace

CDecoupler::CDecoupler()
{
    // The hand-over signal is queued into the receivers' thread.
    Internal::registerMetaTypes();
}

CDecoupler::~CDecoupler() { shutDown(); }

void CDecoupler::setNodeData(CNodeDataPtr ptrNodeData)
{
    QMutexLocker lock(&m_mutex);
    if (m_shutDown)
        return;
    m_pendingData = std::move(ptrNodeData); // the newest wins
    if (!m_busy && (m_tick || !m_throttle)) {
        if (!isRunning())
            start();
        m_wakeCondition.wakeOne();
    }
}

void CDecoupler::throttleTimerTick()
{
    QMutexLocker lock(&m_mutex);
    m_tick = true;
    if (m_shutDown || m_busy || !m_pendingData)
        return;
    // Data that came before the first tick must not wait for more data to
    // start the thread.
    if (!isRunning())
        start();
    m_wakeCondition.wakeOne();
}

void CDecoupler::enableThrottle(bool enable)
{
    QMutexLocker lock(&m_mutex);
    m_throttle = enable;
}

void CDecoupler::shutDown()
{
    if (isRunning()) {
        {
            QMutexLocker lock(&m_mutex);
            m_shutDown = true;
            m_wakeCondition.wakeOne();
        }
        if (!wait(kShutDownWarnAfterMs)) {
            // The thread only hands data to a queued signal; if a receiver
            // connected directly blocks it, waiting on is still the only safe end.
            qWarning("Decoupler: the hand-over thread has not ended after %lu ms; still waiting", kShutDownWarnAfterMs);
            wait();
        }
    }
    CNodeDataPtr dropped;
    {
        QMutexLocker lock(&m_mutex);
        dropped.swap(m_pendingData);
    }
}

void CDecoupler::run()
{
    CNodeDataPtr held;
    QMutexLocker lock(&m_mutex);
    m_busy = true;
    while (!m_shutDown) {
        if (!mayHandOver()) {
            m_busy = false;
            m_wakeCondition.wait(&m_mutex);
            m_busy = true;
            if (m_shutDown)
                break;
        }
        held.reset();
        if (!mayHandOver())
            continue;
        held.swap(m_pendingData);
        m_tick = false;
        lock.unlock();
        emit nodeDataAvailable(held);
        lock.relock();
    }
    m_busy = false;
    lock.unlock();
    held.reset();
}

} // namespace Flowbase
} // namespace Plugin
