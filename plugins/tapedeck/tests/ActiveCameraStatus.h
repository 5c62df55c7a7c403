// A camera status service whose active device the test sets; the test emits
// the opened and closed notices itself.
#pragma once

#include <DeviceRoster/Services.h>

class CActiveCameraStatus : public Plugin::DeviceRoster::ICameraStatusService
{
public:
    bool isDeviceOpen(Plugin::DeviceRoster::BaseInfoPtr) override { return true; }
    void setActiveDevice(Plugin::DeviceRoster::BaseInfoPtr info) override
    {
        active = info;
        emit activeDeviceChanged(info);
    }
    Plugin::DeviceRoster::BaseInfoPtr getActiveDevice() override { return active; }
    bool isCameraOpenExclusive(Plugin::DeviceRoster::CameraInfoPtr) override { return false; }
    bool isCameraGrabbing(Plugin::DeviceRoster::CameraInfoPtr) override { return false; }
    qint64 getCountGrabbing() override { return 0; }
    Plugin::DeviceRoster::BaseInfoPtr active;
};
