#include "Flowbase/Decoupler.h"

#include "WorkGuard.h"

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
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_shutDown)
        return;
    m_pendingData = std::move(ptrNodeData); // the newest wins
    if (!m_busy && (m_tick || !m_throttle)) {
        if (!isRunning())
            start();
        m_wakeCondition.notify_one();
    }
}

void CDecoupler::throttleTimerTick()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_tick = true;
    if (m_shutDown || m_busy || !m_pendingData)
        return;
    // Data that came before the first tick must not wait for more data to
    // start the thread.
    if (!isRunning())
        start();
    m_wakeCondition.notify_one();
}

void CDecoupler::enableThrottle(bool enable)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_throttle = enable;
}

void CDecoupler::shutDown()
{
    if (isRunning()) {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_shutDown = true;
            m_wakeCondition.notify_one();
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
        std::lock_guard<std::mutex> lock(m_mutex);
        dropped.swap(m_pendingData);
    }
}

void CDecoupler::run()
{
    CNodeDataPtr held;
    std::unique_lock<std::mutex> lock(m_mutex);
    m_busy = true;
    while (!m_shutDown) {
        if (!mayHandOver()) {
            m_busy = false;
            m_wakeCondition.wait(lock);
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
        lock.lock();
    }
    m_busy = false;
    lock.unlock();
    held.reset();
}

} // namespace Flowbase
} // namespace Plugin
