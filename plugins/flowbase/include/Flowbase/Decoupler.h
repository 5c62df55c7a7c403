#pragma once

#include "Flowbase/FlowbaseGlobal.h"
#include "Flowbase/NodeData.h"

#include <QThread>

#include <condition_variable>
#include <mutex>

namespace Plugin {
namespace Flowbase {

// Hands the newest data on from its own thread, at most once per timer tick
// while throttled. Data arriving meanwhile replace what was waiting, so a
// slow consumer never builds a backlog.
class FLOWBASE_EXPORT CDecoupler : public QThread
{
    Q_OBJECT
public:
    CDecoupler();
    ~CDecoupler() override;

public Q_SLOTS:
    void setNodeData(CNodeDataPtr ptrNodeData);
    // Ends the thread (waiting for it) and drops the pending data.
    void shutDown();
    void enableThrottle(bool enable);
    void throttleTimerTick();

Q_SIGNALS:
    // Emitted from the decoupler's thread.
    void nodeDataAvailable(CNodeDataPtr ptrNodeData);

protected:
    void run() override;

private:
    bool mayHandOver() const { return m_pendingData && (!m_throttle || m_tick); }

    // Locks the thread tools can follow: the state below is shared between
    // the senders' threads and the hand-over thread.
    CNodeDataPtr m_pendingData;
    std::mutex m_mutex;
    std::condition_variable m_wakeCondition;
    bool m_shutDown = false;
    bool m_busy = false;
    bool m_throttle = false;
    bool m_tick = false;
};

} // namespace Flowbase
} // namespace Plugin
