/*
 * Carries a camera through a firmware update, including the restart in its middle. A device is
 * attached first, then opened, and its node map goes to the updater. A reset destroys that device
 * object, waits for the camera to come back and attaches a newly created one to the same m_camera.
 * Device and node map pointers from before the reset are therefore invalid after it, and detach()
 * hands out the new device.
 */
#include "UpdatableDevice.h"

#include <GenApi/Pointer.h>
#include <Zelto/TlFactory.h>

#include <QThread>
#include <QtGlobal>

#include <algorithm>

namespace Plugin {
namespace DeviceRoster {
namespace Internal {

CUpdatableDevice::CUpdatableDevice()
{
    // A null configuration with ReplaceAll removes the registered ones, so that opening the camera
    // applies none of them.
    m_camera.RegisterConfiguration(nullptr, Zelto::RegistrationMode_ReplaceAll, Zelto::Cleanup_Delete);
}

CUpdatableDevice::~CUpdatableDevice() = default;

// The camera object owns the device from here on and deletes it, unless detach() hands it back
// first.
void CUpdatableDevice::attach(Zelto::IZeltoDevice* device) { m_camera.Attach(device, Zelto::Cleanup_Delete); }

Zelto::IZeltoDevice* CUpdatableDevice::detach() { return m_camera.DetachDevice(); }

bool CUpdatableDevice::deviceIsOpen() { return m_camera.IsOpen(); }

void CUpdatableDevice::PrepareForFirmwareUpdate() { m_camera.Open(); }

GenApi::INodeMap* CUpdatableDevice::GetNodeMapOfDeviceToUpdate() { return &m_camera.GetNodeMap(); }

GenApi::INodeMap* CUpdatableDevice::DeviceResetWhileUpdatingFirmware(unsigned, unsigned rebootTime)
{
    qDebug("Resetting device.");
    // A copy, because the class and serial number are still needed after DestroyDevice().
    const Zelto::CDeviceInfo previous = m_camera.GetDeviceInfo();
    GenApi::CCommandPtr reset = m_camera.GetNodeMap().GetNode("DeviceReset");
    if (!reset.IsValid())
        GCTHROW(LogicalErrorException, "The node pointer is null: the camera has no DeviceReset command.");
    reset->Execute(true);
    m_camera.DestroyDevice();

    Zelto::DeviceInfoList filter(1);
    filter[0].SetDeviceClass(previous.GetDeviceClass());
    filter[0].SetSerialNumber(previous.GetSerialNumber());
    Zelto::DeviceInfoList found;
    GenApi::INodeMap* nodeMap = nullptr;
    // At most 30 attempts, which block the calling thread. A rebootTime of 5000 sleeps 5000 + 29 *
    // 500 = 19500 ms at worst, plus the searches; a rebootTime of 200 is raised to 1000 for the
    // first wait, and 0 gives 500 like the later ones.
    for (int i = 0; i < 30 && !m_camera.IsOpen(); ++i) {
        if (i == 0 && rebootTime != 0) {
            const unsigned wait = std::max(1000u, rebootTime);
            qDebug("Waiting for device to reboot for %u ms.", wait);
            QThread::msleep(wait);
        } else {
            qDebug("Waiting (%d)\n", i);
            QThread::msleep(500);
        }
        qDebug("Trying to rediscover the device.");
        // Each attempt looks afresh: records of earlier attempts would make
        // the camera look twice present and never be re-created.
        found.clear();
        Zelto::CTlFactory::GetInstance().EnumerateDevices(found, filter, true);
        // None found means the camera is still restarting; with several it is unclear which to
        // take.
        if (found.size() != 1)
            continue;
        try {
            qDebug("Trying to re-create the device (%d).\n", i);
            m_camera.Attach(Zelto::CTlFactory::GetInstance().CreateDevice(found[0]), Zelto::Cleanup_Delete);
            qDebug("Trying to re-open the device (%d).\n", i);
            m_camera.Open();
            if (m_camera.IsOpen()) {
                qDebug("Trying to retrieve nodemap (%d).", i);
                nodeMap = &m_camera.GetNodeMap();
            } else {
                qDebug("Destroying device and re-starting.");
                m_camera.DestroyDevice();
            }
        } catch (const GenICam::GenericException&) {
            throw;
        } catch (const std::exception&) {
            // 29 is the last attempt of the loop above, so the two numbers have to change
            // together.
            if (i == 29)
                qCritical("Failed to re-open device '%s'", previous.GetSerialNumber().c_str());
            else
                qDebug("Failed to re-open device '%s'", previous.GetSerialNumber().c_str());
            m_camera.DestroyDevice();
        }
    }
    if (found.empty() || !m_camera.IsOpen())
        GCTHROW(RuntimeException, "Could not rediscover device after reset.");
    // Not null here: an open camera ends the loop only after nodeMap was set.
    return nodeMap;
}

// The device stays open and attached until detach() or destruction.
void CUpdatableDevice::CleanupAfterFirmwareUpdate() {}

GenICam::gcstring CUpdatableDevice::GetDisplayName() { return m_camera.GetDeviceInfo().GetFriendlyName(); }

} // namespace Internal
} // namespace DeviceRoster
} // namespace Plugin
