#pragma once

#include <GenApi/FirmwareUpdate.h>
#include <Zelto/InstantCamera.h>

namespace Plugin {
namespace DeviceRoster {
namespace Internal {

// Holds a camera's SDK device while the firmware updater works on it, and
// restarts the device in the middle of an update and finds it again.
class CUpdatableDevice : public GenApi::IFirmwareUpdatableDevice
{
public:
    CUpdatableDevice();
    ~CUpdatableDevice() override;

    void attach(Zelto::IZeltoDevice* device);
    Zelto::IZeltoDevice* detach();
    bool deviceIsOpen();

    void PrepareForFirmwareUpdate() override;
    GenApi::INodeMap* GetNodeMapOfDeviceToUpdate() override;
    GenApi::INodeMap* DeviceResetWhileUpdatingFirmware(unsigned reserved, unsigned rebootTime) override;
    void CleanupAfterFirmwareUpdate() override;
    GenICam::gcstring GetDisplayName() override;

private:
    Zelto::CInstantCamera m_camera;
};

} // namespace Internal
} // namespace DeviceRoster
} // namespace Plugin
