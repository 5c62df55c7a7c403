// The camera object's side of firmware updates.
#include "Camera.h"
#include "DeviceInfoImpl.h"
#include "UpdatableDevice.h"

#include <Tunables/ObjectState.h>

namespace Plugin {
namespace DeviceRoster {
namespace Internal {

// The return value tells whether the check could be made, and matches carries the answer. A closed
// or grabbing camera, or an exception, gives false with matches left false, so a caller must read
// both.
bool CCamera::matchesFirmwareUpdate(const GenApi::CFirmwareUpdateInfo& info, bool& matches)
{
    matches = false;
    Tunables::CScopedObjectStateLock lock(m_cameraLock.data());
    try {
        if (!m_camera->IsOpen() || m_camera->IsGrabbing())
            return false;
        matches = GenApi::CFirmwareUpdater().FirmwareUpdateMatchesDevice(m_camera->GetNodeMap(), info);
        return true;
    } catch (const std::exception& e) {
        reportError("Failure when checking if firmware update matches", e);
        return false;
    }
}

bool CCamera::applyFirmwareUpdate(const GenApi::CFirmwareUpdateInfo& info,
                                  GenApi::IFirmwareUpdateProgressObserver* observer, const QString& text)
{
    // Held until the function returns, so other users of this lock wait for the whole update.
    Tunables::CScopedObjectStateLock lock(m_cameraLock.data());
    if (!m_camera->IsOpen() || m_camera->IsGrabbing())
        return false;
    try {
        GenApi::CFirmwareUpdater updater;
        CUpdatableDevice adapter;
        // The parameter collection lets go of the device before DetachDevice takes it away from
        // the instant camera; attaching runs in the reverse order below.
        detachZeltoDeviceFromTunables();
        adapter.attach(m_camera->DetachDevice());
        const QByteArray option = text.toUtf8();
        // An empty text is passed as a null pointer, not as an empty string. The named byte array
        // keeps the characters alive during the call.
        updater.ApplyUpdate(adapter, info, observer, text.isEmpty() ? nullptr : option.constData());
        if (!adapter.deviceIsOpen())
            return false;
        m_camera->Attach(adapter.detach(), Zelto::Cleanup_Delete);
        // The update can change what the device reports about itself, so the shared info is
        // refreshed before the parameters are attached again.
        if (auto* cameraInfo = dynamic_cast<CCameraInfo*>(m_info.data()))
            cameraInfo->updateFromDeviceInfo(m_camera->GetDeviceInfo());
        attachZeltoDeviceToTunables();
        return true;
    } catch (const std::exception& e) {
        reportError("Failure while updating the firmware", e);
        return false;
    }
}

} // namespace Internal
} // namespace DeviceRoster
} // namespace Plugin
