// The camera instance's own parameters ("@CameraInstance") and the event
// grabber's ("@EventGrabber"): registers in memory with node maps over them.
#pragma once

#include "RegisterPort.h"

#include <memory>

namespace Zelto::Internal {

class CInstanceParameters
{
public:
    enum : int64_t
    {
        MaxNumBuffer = 0x00,
        MaxNumQueuedBuffer = 0x04,
        MonitorModeActive = 0x08,
        GrabCameraEvents = 0x0C,
        GrabLoopThreadPriorityOverride = 0x10,
        GrabLoopThreadPriority = 0x14,
        GrabLoopThreadUseTimeout = 0x18,
        GrabLoopThreadTimeout = 0x1C,
        ClearBufferModeEnable = 0x20,
        Size = 0x40
    };
    static constexpr int64_t MaxBuffers = 1000000;

    CInstanceParameters();
    CRegisterPort& Port() { return m_port; }
    GenApi::INodeMap& NodeMap() { return *m_map; }
    GenApi::INodeMap& EventGrabberNodeMap() { return *m_eventMap; }

private:
    CRegisterPort m_port;
    CRegisterPort m_eventPort;
    std::unique_ptr<GenApi::INodeMap> m_map;
    std::unique_ptr<GenApi::INodeMap> m_eventMap;
};

} // namespace Zelto::Internal
