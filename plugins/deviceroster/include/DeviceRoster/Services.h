#pragma once

#include "DeviceRoster/Device.h"
#include "DeviceRoster/FirmwareUpdate.h"

#include <Bureaux/IService.h>

#include <QSharedPointer>
#include <QString>
#include <QVector>
#include <cstdint>

namespace Zelto {
class CImageDecompressor;
}

// The services the device roster plug-in registers with the application
// frame. Other plug-ins find them among the frame's services (by interface
// type) once the roster has been initialised; the roster owns them, and they
// live until the plug-in is shut down.
//
// Devices are named by their description objects (BaseInfoPtr and its
// CameraInfoPtr, InterfaceInfoPtr forms) as the enumeration hands them out:
// the roster keeps one description object per device, so descriptions are
// compared by identity. A description the roster does not know is answered
// like a device that is not open.
//
// Threads: the services live in the GUI thread and emit their signals there
// (a camera's grab signals reach them queued from its grab thread). The
// queries and the stream-control calls may be made from any thread; opening
// and closing devices belongs in the GUI thread.

namespace Plugin {
namespace DeviceRoster {

// The connected transport layers and their devices, kept current by a
// background enumeration (a pass every ten seconds while it is enabled).
class DEVICEROSTER_EXPORT ICameraEnumerationService : public Core::Service::IService
{
    Q_OBJECT
public:
    explicit ICameraEnumerationService(QObject* parent = nullptr) : Core::Service::IService(parent) {}

    // The transport layers found by the last enumeration pass, each with its
    // interfaces and cameras. A copy; cheap, it never waits for a pass.
    virtual QVector<TransportLayerInfoPtr> enumerate() = 0;
    // Filtering is not offered: always an empty list.
    virtual QVector<TransportLayerInfoPtr> enumerate(QString filter) = 0;
    // The cameras that are open and not locked by an exclusive user.
    virtual QVector<CameraInfoPtr> getOpenCameras() = 0;
    // Asks for a pass now, also while the enumeration is disabled (it is then
    // disabled again after that pass). Returns at once; enumerationChanged()
    // follows when the pass finds a change.
    virtual void forceUpdate() = 0;
    virtual bool isEnumerationEnabled() = 0;

public Q_SLOTS:
    // Starts or stops the periodic enumeration.
    virtual void setEnumerationEnabled(bool enabled) = 0;

Q_SIGNALS:
    // The device list changed; the pools have announced the new devices
    // (IDeviceStatusService::deviceConnected and deviceDisconnected) before.
    void enumerationChanged();
};

// Open state and active device of cameras and interfaces.
class DEVICEROSTER_EXPORT IDeviceStatusService : public Core::Service::IService
{
    Q_OBJECT
public:
    explicit IDeviceStatusService(QObject* parent = nullptr) : Core::Service::IService(parent) {}

    // True when the described camera or interface is open.
    virtual bool isDeviceOpen(BaseInfoPtr info) = 0;
    // Makes the device the active one (the device the parameter-less calls
    // of the control and stream-control services act on); a null info clears
    // it. Emits activeDeviceChanged() when the device changed.
    virtual void setActiveDevice(BaseInfoPtr info) = 0;
    // The active device; null when there is none.
    virtual BaseInfoPtr getActiveDevice() = 0;

Q_SIGNALS:
    // Around a device's open and close: "...ing" before, "...ed" after.
    void deviceOpening(BaseInfoPtr info);
    void deviceOpened(BaseInfoPtr info);
    void deviceClosing(BaseInfoPtr info);
    void deviceClosed(BaseInfoPtr info);
    void activeDeviceChanged(BaseInfoPtr info);
};

// Status of cameras: grabbing, exclusive use, images, statistics and the
// comings and goings of devices.
class DEVICEROSTER_EXPORT ICameraStatusService : public IDeviceStatusService
{
    Q_OBJECT
public:
    explicit ICameraStatusService(QObject* parent = nullptr) : IDeviceStatusService(parent) {}

    // True when a user holds the camera exclusively (see
    // ICameraControlService::tryLock); the roster then leaves it alone.
    virtual bool isCameraOpenExclusive(CameraInfoPtr info) = 0;
    virtual bool isCameraGrabbing(CameraInfoPtr info) = 0;
    // The open camera answers its requests (ICamera::isResponding); a camera
    // that fell silent while it was opened is not opened.
    virtual bool isCameraResponding(CameraInfoPtr info) { return isDeviceOpen(info); }
    // How many cameras not held exclusively are grabbing.
    virtual qint64 getCountGrabbing() = 0;

Q_SIGNALS:
    // Before and after a camera starts grabbing, and after it stopped.
    void cameraGrabStart(CameraInfoPtr info);
    void cameraGrabStarted(CameraInfoPtr info);
    void cameraGrabStopped(CameraInfoPtr info);
    // One image. A failed grab also emits cameraImageGrabFailed() first; the
    // reason is then the description's error string.
    void cameraImageGrabbed(CameraInfoPtr info, Zelto::CGrabResultPtr grabResult);
    void cameraImageGrabFailed(CameraInfoPtr info);
    // The camera's statistics, at intervals while it grabs.
    void cameraStatisticUpdated(CameraInfoPtr cameraInfo, qint64 imagesGrabbedCount, qint64 imagesFailedCount,
                                double fps, uint64_t bps, CCompressionStatistic compressionStatistic);
    // A user took the camera exclusively, or gave it back.
    void cameraDetached(CameraInfoPtr info);
    void cameraAttached(CameraInfoPtr info);
    // The camera was lost while open; deviceClosed() follows.
    void cameraConnectionLost(CameraInfoPtr info);
    // A device appeared in, or vanished from, the enumeration.
    void deviceConnected(BaseInfoPtr info);
    void deviceDisconnected(BaseInfoPtr info);
};

// Opening and closing cameras and interfaces.
class DEVICEROSTER_EXPORT IDeviceControlService : public Core::Service::IService
{
    Q_OBJECT
public:
    explicit IDeviceControlService(QObject* parent = nullptr) : Core::Service::IService(parent) {}

    // Opens the device, making its object on first use; monitorMode opens a
    // camera read-only beside another controlling program. False when the
    // device is unknown, held exclusively or cannot be opened.
    virtual bool open(BaseInfoPtr info, bool monitorMode) = 0;
    // Closes the device; a device that is not open is left alone. A camera
    // held exclusively is given back first.
    virtual void close(QSharedPointer<IDevice> device) = 0;
    virtual void close(BaseInfoPtr info) = 0;

public Q_SLOTS:
    // The same for the active device; false, or nothing, without one.
    virtual bool open(bool monitorMode = false) = 0;
    virtual void close() = 0;
};

// Exclusive use of a camera, and cameras the enumeration cannot find itself.
class DEVICEROSTER_EXPORT ICameraControlService : public IDeviceControlService
{
    Q_OBJECT
public:
    explicit ICameraControlService(QObject* parent = nullptr) : IDeviceControlService(parent) {}
    using IDeviceControlService::close;
    using IDeviceControlService::open;

    // Opens a camera that is not open yet and locks it (see tryLock); null
    // when it is open already or cannot be opened.
    virtual QSharedPointer<ICamera> openCameraExclusive(CameraInfoPtr info) = 0;
    // Takes an open camera for exclusive use: the roster no longer passes
    // on its signals, lists it or starts and stops it, until unlock(). Null
    // when the camera is not open, is locked already or is in monitor mode.
    // The caller shares the camera object; the roster keeps it.
    virtual QSharedPointer<ICamera> tryLock(CameraInfoPtr info) = 0;
    // Gives a locked camera back; false when it was not locked.
    virtual bool unlock(QSharedPointer<ICamera> camera) = 0;
    // Asks the GigE transport layer for a camera at that IPv4 address, which
    // the next enumeration then lists. Throws Core::Exception::ArgumentException
    // when the address is not a plain IPv4 address, no camera answers or there
    // is no GigE transport layer, and Core::Exception::BaseException on other
    // failures of the SDK.
    virtual void addRemoteGigECamera(const QString& address) = 0;
};

// Why an IPv4 address cannot be a camera's own: the broadcast address and the
// multicast addresses (224.0.0.0 to 239.255.255.255) reach many receivers and
// are no device's address. Empty for any other address.
DEVICEROSTER_EXPORT QString remoteCameraAddressRefusal(quint32 address);

// The parameter collections of devices.
class DEVICEROSTER_EXPORT IDeviceParameterService : public Core::Service::IService
{
    Q_OBJECT
public:
    explicit IDeviceParameterService(QObject* parent = nullptr) : Core::Service::IService(parent) {}

    // The parameter collection of the described camera or interface, shared
    // with the device (it outlives open and close); null when no pool knows
    // the device.
    virtual QSharedPointer<Tunables::ITunables> getTunables(BaseInfoPtr info) = 0;
};

// Starting and stopping image acquisition. Cameras that are not known, not
// open or held exclusively are left alone; no call throws.
class DEVICEROSTER_EXPORT ICameraStreamControlService : public Core::Service::IService
{
    Q_OBJECT
public:
    explicit ICameraStreamControlService(QObject* parent = nullptr) : Core::Service::IService(parent) {}

    // Continuous grabbing; images arrive as cameraImageGrabbed() of the
    // status service.
    virtual void startGrabbing(CameraInfoPtr info) = 0;
    virtual void stopGrabbing(CameraInfoPtr info) = 0;
    // Grabs one image, waiting at most timeout milliseconds for it.
    virtual void singleShot(CameraInfoPtr info, unsigned int timeout) = 0;

public Q_SLOTS:
    // The same for the active camera.
    virtual void stopGrabbing() = 0;
    // Stops every camera that grabs.
    virtual void stopGrabbingAll() = 0;
    virtual void startGrabbing() = 0;
    virtual void singleShot(unsigned int timeout = 4294967294u) = 0;
};

// One answer to a GigE action command.
struct SGigEActionCommandResult
{
    int32_t failed = 1;          // 0: the camera reported success
    char deviceAddress[16] = {}; // NUL-terminated address text
};

// GigE action commands: one broadcast that triggers an action in every
// camera whose device key, group key and group mask match.
class DEVICEROSTER_EXPORT ICameraSignalcastService : public Core::Service::IService
{
    Q_OBJECT
public:
    explicit ICameraSignalcastService(QObject* parent = nullptr) : Core::Service::IService(parent) {}

    // True when the camera is open and its action features can be written.
    virtual bool isSupported(CameraInfoPtr info) = 0;
    // True when the open camera also offers the precise clock that scheduled
    // actions need.
    virtual bool isScheduledSupported(CameraInfoPtr info) = 0;
    // Sends the command to broadcastAddress (an IPv4 address) and, when
    // numResults is given, waits up to timeout milliseconds for at most
    // *numResults answers, and at most results.size() of them: results is
    // replaced by the answers and *numResults set to their number. Returns
    // the transport layer's verdict; false, with no answers, when the address
    // is not IPv4, there is no GigE transport layer or sending failed.
    // schedule() asks the cameras to act at actionTime (device clock,
    // nanoseconds).
    virtual bool issue(unsigned int deviceKey, unsigned int groupKey, unsigned int groupMask,
                       QVector<SGigEActionCommandResult>& results, const QString& broadcastAddress,
                       unsigned int timeout, unsigned int* numResults) = 0;
    virtual bool schedule(unsigned int deviceKey, unsigned int groupKey, unsigned int groupMask,
                          unsigned long actionTime, QVector<SGigEActionCommandResult>& results,
                          const QString& broadcastAddress, unsigned int timeout, unsigned int* numResults) = 0;
};

// Firmware updates of cameras: reading packages, matching them to cameras
// and making update jobs. Runs in the caller's thread (the GUI thread); the
// matching and the jobs open cameras exclusively, closing a camera the
// viewer has open (it is not reopened).
class DEVICEROSTER_EXPORT IDeviceFirmwareUpdateService : public Core::Service::IService
{
    Q_OBJECT
public:
    explicit IDeviceFirmwareUpdateService(QObject* parent = nullptr) : Core::Service::IService(parent) {}

    // A job for that camera and entry; null when the device is no camera, the
    // entry was not read by getUpdates, or the camera cannot be held.
    virtual QSharedPointer<IDeviceFirmwareUpdate> update(const QSharedPointer<IBaseInfo>& info,
                                                         const QSharedPointer<IFirmwareUpdateInfo>& updateInfo) = 0;
    // The entries that fit the camera, highest version first; sorted tells
    // whether every version could be ordered. False when the camera could not
    // be held or asked (the description's error text says why).
    virtual bool getUpdatesMatchingTheDevice(const QSharedPointer<IBaseInfo>& info,
                                             const QVector<QSharedPointer<IFirmwareUpdateInfo>>& updates,
                                             QVector<QSharedPointer<IFirmwareUpdateInfo>>& matching, bool& sorted) = 0;
    // The entries of a package file. Throws Core::Exception::FileNotFoundException,
    // FileIOException or FormatException (all BaseException) with the reason
    // when the package cannot be read or is refused.
    virtual QVector<QSharedPointer<IFirmwareUpdateInfo>> getUpdates(const QString& filePath, const QString& text) = 0;
};

// Decompressors for cameras that send compressed images.
class DEVICEROSTER_EXPORT IImageDecompressorService : public Core::Service::IService
{
    Q_OBJECT
public:
    explicit IImageDecompressorService(QObject* parent = nullptr) : Core::Service::IService(parent) {}

    // The decompressor made from the camera's compression descriptor when it
    // last started grabbing with compression on; null when there is none. It
    // is dropped when the camera closes; holders may keep using their shared
    // copy. Safe from any thread.
    virtual QSharedPointer<const Zelto::CImageDecompressor> getImageDecompressor(const BaseInfoPtr& info) const = 0;
};

} // namespace DeviceRoster
} // namespace Plugin
