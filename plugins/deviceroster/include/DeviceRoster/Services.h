#pragma once

#include "DeviceRoster/Device.h"

#include <Bureaux/IService.h>

#include <QSharedPointer>
#include <QString>
#include <QVector>
#include <cstdint>

namespace Zelto {
class CImageDecompressor;
}

namespace Plugin {
namespace DeviceRoster {

// The connected transport layers and their devices, kept current by a
// background enumeration.
class DEVICEROSTER_EXPORT ICameraEnumerationService : public Core::Service::IService
{
    Q_OBJECT
public:
    explicit ICameraEnumerationService(QObject* parent = nullptr) : Core::Service::IService(parent) {}

    virtual QVector<TransportLayerInfoPtr> enumerate() = 0;
    virtual QVector<TransportLayerInfoPtr> enumerate(QString filter) = 0;
    virtual QVector<CameraInfoPtr> getOpenCameras() = 0;
    virtual void forceUpdate() = 0;
    virtual bool isEnumerationEnabled() = 0;

public Q_SLOTS:
    virtual void setEnumerationEnabled(bool enabled) = 0;

Q_SIGNALS:
    void enumerationChanged();
};

class DEVICEROSTER_EXPORT IDeviceStatusService : public Core::Service::IService
{
    Q_OBJECT
public:
    explicit IDeviceStatusService(QObject* parent = nullptr) : Core::Service::IService(parent) {}

    virtual bool isDeviceOpen(BaseInfoPtr info) = 0;
    virtual void setActiveDevice(BaseInfoPtr info) = 0;
    virtual BaseInfoPtr getActiveDevice() = 0;

Q_SIGNALS:
    void deviceOpening(BaseInfoPtr info);
    void deviceOpened(BaseInfoPtr info);
    void deviceClosing(BaseInfoPtr info);
    void deviceClosed(BaseInfoPtr info);
    void activeDeviceChanged(BaseInfoPtr info);
};

class DEVICEROSTER_EXPORT ICameraStatusService : public IDeviceStatusService
{
    Q_OBJECT
public:
    explicit ICameraStatusService(QObject* parent = nullptr) : IDeviceStatusService(parent) {}

    virtual bool isCameraOpenExclusive(CameraInfoPtr info) = 0;
    virtual bool isCameraGrabbing(CameraInfoPtr info) = 0;
    virtual qint64 getCountGrabbing() = 0;

Q_SIGNALS:
    void cameraGrabStart(CameraInfoPtr info);
    void cameraGrabStarted(CameraInfoPtr info);
    void cameraGrabStopped(CameraInfoPtr info);
    void cameraImageGrabbed(CameraInfoPtr info, Zelto::CGrabResultPtr grabResult);
    void cameraImageGrabFailed(CameraInfoPtr info);
    void cameraStatisticUpdated(CameraInfoPtr cameraInfo, int imagesGrabbedCount, int imagesFailedCount, double fps,
                                uint64_t bps, CCompressionStatistic compressionStatistic);
    void cameraDetached(CameraInfoPtr info);
    void cameraAttached(CameraInfoPtr info);
    void cameraConnectionLost(CameraInfoPtr info);
    void deviceConnected(BaseInfoPtr info);
    void deviceDisconnected(BaseInfoPtr info);
};

class DEVICEROSTER_EXPORT IDeviceControlService : public Core::Service::IService
{
    Q_OBJECT
public:
    explicit IDeviceControlService(QObject* parent = nullptr) : Core::Service::IService(parent) {}

    virtual bool open(BaseInfoPtr info, bool monitorMode) = 0;
    virtual void close(QSharedPointer<IDevice> device) = 0;
    virtual void close(BaseInfoPtr info) = 0;

public Q_SLOTS:
    virtual bool open(bool monitorMode = false) = 0;
    virtual void close() = 0;
};

class DEVICEROSTER_EXPORT ICameraControlService : public IDeviceControlService
{
    Q_OBJECT
public:
    explicit ICameraControlService(QObject* parent = nullptr) : IDeviceControlService(parent) {}
    using IDeviceControlService::close;
    using IDeviceControlService::open;

    virtual QSharedPointer<ICamera> openCameraExclusive(CameraInfoPtr info) = 0;
    virtual QSharedPointer<ICamera> tryLock(CameraInfoPtr info) = 0;
    virtual bool unlock(QSharedPointer<ICamera> camera) = 0;
    // Throws Core::Exception::ArgumentException when the camera cannot be added.
    virtual void addRemoteGigECamera(const QString& address) = 0;
};

class DEVICEROSTER_EXPORT IDeviceParameterService : public Core::Service::IService
{
    Q_OBJECT
public:
    explicit IDeviceParameterService(QObject* parent = nullptr) : Core::Service::IService(parent) {}

    virtual QSharedPointer<Tunables::ITunables> getTunables(BaseInfoPtr info) = 0;
};

class DEVICEROSTER_EXPORT ICameraStreamControlService : public Core::Service::IService
{
    Q_OBJECT
public:
    explicit ICameraStreamControlService(QObject* parent = nullptr) : Core::Service::IService(parent) {}

    virtual void startGrabbing(CameraInfoPtr info) = 0;
    virtual void stopGrabbing(CameraInfoPtr info) = 0;
    virtual void singleShot(CameraInfoPtr info, unsigned int timeout) = 0;

public Q_SLOTS:
    virtual void stopGrabbing() = 0;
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

class DEVICEROSTER_EXPORT ICameraSignalcastService : public Core::Service::IService
{
    Q_OBJECT
public:
    explicit ICameraSignalcastService(QObject* parent = nullptr) : Core::Service::IService(parent) {}

    virtual bool isSupported(CameraInfoPtr info) = 0;
    virtual bool isScheduledSupported(CameraInfoPtr info) = 0;
    virtual bool issue(unsigned int deviceKey, unsigned int groupKey, unsigned int groupMask,
                       QVector<SGigEActionCommandResult>& results, const QString& broadcastAddress,
                       unsigned int timeout, unsigned int* numResults) = 0;
    virtual bool schedule(unsigned int deviceKey, unsigned int groupKey, unsigned int groupMask,
                          unsigned long actionTime, QVector<SGigEActionCommandResult>& results,
                          const QString& broadcastAddress, unsigned int timeout, unsigned int* numResults) = 0;
};

// Firmware updates of cameras; its operations arrive with the firmware wizard.
class DEVICEROSTER_EXPORT IDeviceFirmwareUpdateService : public Core::Service::IService
{
    Q_OBJECT
public:
    explicit IDeviceFirmwareUpdateService(QObject* parent = nullptr) : Core::Service::IService(parent) {}
};

class DEVICEROSTER_EXPORT IImageDecompressorService : public Core::Service::IService
{
    Q_OBJECT
public:
    explicit IImageDecompressorService(QObject* parent = nullptr) : Core::Service::IService(parent) {}

    virtual QSharedPointer<const Zelto::CImageDecompressor> getImageDecompressor(const BaseInfoPtr& info) const = 0;
};

} // namespace DeviceRoster
} // namespace Plugin
