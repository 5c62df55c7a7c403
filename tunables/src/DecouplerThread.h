#pragma once

#include "Tunables/ITunables.h"
#include "Tunables/ObjectState.h"
#include "Tunables/TunablesExport.h"

#include <QPointer>
#include <QSharedPointer>
#include <QThread>
#include <QVector>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>

namespace Tunables {
namespace Internal {

// Runs the parameters' change checks off the node callbacks: at most every
// 30 ms, on its own thread, under the device's object-state lock. A check
// that is already queued is not queued again. The thread sleeps while no
// check is queued.
class TUNABLES_EXPORT CModeratedCallbackDecouplerThread : public QThread
{
    Q_OBJECT
public:
    using Check = std::shared_ptr<std::function<bool()>>;

    explicit CModeratedCallbackDecouplerThread(QSharedPointer<CObjectState> objectState);
    ~CModeratedCallbackDecouplerThread() override;

    // Queues a check; false for an empty check or one already queued.
    // Callable from node callbacks: takes only the queue's mutex and the
    // wake-up's, never the object-state lock.
    bool pushParameterForDecoupledParameterDataChangedSignalling(const Check& check);
    // Removes a queued check. Takes the object-state lock, so once it has
    // returned the thread is not running that check.
    bool removeParameterFromDecoupledParameterDataChangedSignalling(const Check& check);
    // Wakes the thread and joins it. A check in progress is never cut off.
    void shutdown();

signals:
    // A check found a new snapshot of a watched parameter; emitted on this
    // thread (the collection passes it on as its own signal).
    void watchedParameterDataChanged(QPointer<Tunables::IParameter> parameter,
                                     QSharedPointer<const Tunables::ParameterData> ptrParameterData);

protected:
    void run() override;

private:
    bool waitForShutdown(int milliseconds);

    std::mutex m_queueMutex;
    QVector<Check> m_queue;

    std::mutex m_wakeMutex;
    std::condition_variable m_wake;
    bool m_shutdownRequested = false;
    // A check was queued since the thread last looked.
    bool m_checksQueued = false;

    std::atomic<bool> m_started{false};
    std::mutex m_startMutex;
    QSharedPointer<CObjectState> m_objectState;
};

} // namespace Internal
} // namespace Tunables
