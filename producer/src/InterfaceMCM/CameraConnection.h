#pragma once
// Everything an opened device reaches below GenTL: the stream grabber of its
// capture node, the module controller behind the kernel driver's bus bridge,
// and the AP1302 camera module.
#include "CameraModuleAP1302.h"
#include "Enumerator.h"
#include "ModuleController.h"
#include "StreamGrabber.h"

#include <memory>
#include <mutex>

class CameraConnection
{
public:
    CameraConnection();
    ~CameraConnection();
    CameraConnection(const CameraConnection&) = delete;
    CameraConnection& operator=(const CameraConnection&) = delete;

    // Open's answer when another program (or another open in this one) has
    // the camera open.
    static constexpr V4lX::STATUS kInUse = 8;

    // 0, kInUse, or 4 when the node, the driver or the module cannot be
    // brought up.
    V4lX::STATUS Open(const V4lX::DeviceDiscoveryInfo& info);
    V4lX::STATUS Close();
    V4lX::STATUS GetStream(V4lX::StreamGrabber** grabber);

    V4lX::StreamGrabber* GetStreamGrabber() { return m_grabber.get(); }
    ICameraModule* GetCameraModule() { return m_module.get(); }

private:
    std::recursive_mutex m_mutex;
    std::unique_ptr<V4lX::StreamGrabber> m_grabber;
    std::shared_ptr<ModuleController> m_mcmDevice;
    std::unique_ptr<CameraModuleAP1302> m_module;
};
