#include "DecouplerThread.h"

#include <Utils/Exceptions.h>

#include <QDebug>

#include <exception>

namespace Tunables {
namespace Internal {

CModeratedCallbackDecouplerThread::CModeratedCallbackDecouplerThread(QSharedPointer<CObjectState> objectState)
    : m_objectState(std::move(objectState))
{}

CModeratedCallbackDecouplerThread::~CModeratedCallbackDecouplerThread() { shutdown(); }

bool CModeratedCallbackDecouplerThread::pushParameterForDecoupledParameterDataChangedSignalling(const Check& check)
{
    if (!m_started.load()) {
        std::lock_guard<std::mutex> startLock(m_startMutex);
        if (!m_started.load()) {
            m_started.store(true);
            start(QThread::InheritPriority);
        }
    }
    Check copy = check;
    if (!copy)
        return false;
    {
        std::lock_guard<std::mutex> lock(m_queueMutex);
        for (const Check& queued : qAsConst(m_queue))
            if (queued == copy)
                return false;
        m_queue.append(std::move(copy));
    }
    {
        std::lock_guard<std::mutex> lock(m_wakeMutex);
        m_checksQueued = true;
    }
    m_wake.notify_all();
    return true;
}

bool CModeratedCallbackDecouplerThread::removeParameterFromDecoupledParameterDataChangedSignalling(const Check& check)
{
    if (!check)
        return false;
    CScopedObjectStateLock stateLock(m_objectState.data());
    std::lock_guard<std::mutex> lock(m_queueMutex);
    const int index = m_queue.indexOf(check);
    if (index < 0)
        return false;
    m_queue.remove(index);
    return true;
}

bool CModeratedCallbackDecouplerThread::waitForShutdown(int milliseconds)
{
    std::unique_lock<std::mutex> lock(m_wakeMutex);
    m_wake.wait_for(lock, std::chrono::milliseconds(milliseconds), [this] { return m_shutdownRequested; });
    return m_shutdownRequested;
}

void CModeratedCallbackDecouplerThread::shutdown()
{
    {
        std::lock_guard<std::mutex> lock(m_wakeMutex);
        m_shutdownRequested = true;
    }
    m_wake.notify_all();
    if (isRunning() && !wait(30000)) {
        // A check that does not return keeps the thread (and the device lock)
        // busy. Ending the thread by force could leave the device lock held,
        // so wait for the check to finish instead.
        qWarning("Parameter change-check thread did not stop within 30 s; waiting for it to finish.");
        wait();
    }
}

void CModeratedCallbackDecouplerThread::run()
{
    for (;;) {
        // Asleep while nothing is queued: a camera's collection lives as
        // long as the camera is known, open or not, and a line of cameras
        // would otherwise keep as many threads waking every 30 ms.
        {
            std::unique_lock<std::mutex> lock(m_wakeMutex);
            m_wake.wait(lock, [this] { return m_shutdownRequested || m_checksQueued; });
            if (m_shutdownRequested)
                return;
        }
        // Then the checks queued within 30 ms go together.
        if (waitForShutdown(30))
            return;
        {
            std::lock_guard<std::mutex> lock(m_wakeMutex);
            m_checksQueued = false;
        }
        for (;;) {
            CScopedObjectStateLock stateLock(m_objectState.data());
            Check check;
            {
                std::lock_guard<std::mutex> lock(m_queueMutex);
                if (m_queue.isEmpty())
                    break;
                check = m_queue.takeFirst();
            }
            try {
                (*check)();
            } catch (const std::exception& e) {
                qDebug() << "Event could not be forwarded:" << (QStringLiteral(": ") + QString::fromUtf8(e.what()));
            } catch (...) {
                qDebug() << "Event could not be forwarded";
                qDebug() << ": Unspecified exception occurred.";
            }
        }
    }
}

} // namespace Internal
} // namespace Tunables
