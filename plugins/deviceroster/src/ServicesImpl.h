/*
 * Offers the device pools to the rest of the plugin as Qt services for status, opening and
 * closing, parameters, grabbing, action commands, firmware updates and image decompression. The
 * services work on pools they do not own: each pool is held through a QPointer, which turns null
 * when the pool is destroyed, so it has to be tested before use. Status and control take the
 * camera pool and the interface pool, while the parameter service is handed its pools one by one
 * after construction. The decompressor service also keeps state per camera, which follows the
 * grab-start and close events.
 */
#pragma once

#include "DeviceRoster.h"
#include "DeviceRoster/Services.h"
#include "InterfacePool.h"

#include <QMap>
#include <QPointer>

#include <mutex>

namespace Plugin {
namespace DeviceRoster {
namespace Internal {

class CStatusService : public ICameraStatusService
{
    Q_OBJECT
public:
    CStatusService(QPointer<CDeviceRoster> cameraPool, QPointer<CInterfacePool> interfacePool,
                   QObject* parent = nullptr);

    bool isDeviceOpen(BaseInfoPtr info) override;
    void setActiveDevice(BaseInfoPtr info) override;
    BaseInfoPtr getActiveDevice() override;
    bool isCameraOpenExclusive(CameraInfoPtr info) override;
    bool isCameraGrabbing(CameraInfoPtr info) override;
    bool isCameraResponding(CameraInfoPtr info) override;
    qint64 getCountGrabbing() override;

private:
    QPointer<CDeviceRoster> m_cameraPool;
    QPointer<CInterfacePool> m_interfacePool;
    // Not recursive: a method that holds it must not call another one that takes it.
    std::mutex m_mutex;
};

class CControlService : public ICameraControlService
{
    Q_OBJECT
public:
    CControlService(QPointer<CDeviceRoster> cameraPool, QPointer<CInterfacePool> interfacePool,
                    QObject* parent = nullptr);

    bool open(BaseInfoPtr info, bool monitorMode) override;
    void close(QSharedPointer<IDevice> device) override;
    // A bare nullptr fits both one-argument overloads, so a caller has to name the pointer type.
    void close(BaseInfoPtr info) override;
    QSharedPointer<ICamera> openCameraExclusive(CameraInfoPtr info) override;
    QSharedPointer<ICamera> tryLock(CameraInfoPtr info) override;
    bool unlock(QSharedPointer<ICamera> camera) override;
    void addRemoteGigECamera(const QString& address) override;

public Q_SLOTS:
    // A signal that carries a bool, such as QAction::triggered(bool), hands its value over as
    // monitorMode when connected here directly; the default applies only to calls that leave the
    // argument out.
    bool open(bool monitorMode = false) override;
    void close() override;

private:
    // The result is a plain pointer without ownership: use it within the call and do not store it,
    // as the pool can be destroyed later.
    ADevicePool* poolFor(const BaseInfoPtr& info) const;

    QPointer<CDeviceRoster> m_cameraPool;
    QPointer<CInterfacePool> m_interfacePool;
};

// The service is itself the list of its pools. The QObject-derived base has to stay first, because
// moc requires that order. QVector is a public base too, so its whole interface is open to
// callers, and it has no virtual destructor, so the object must not be deleted through a QVector
// pointer.
class CCameraParameterService
    : public IDeviceParameterService
    , public QVector<QPointer<ADevicePool>>
{
    Q_OBJECT
public:
    explicit CCameraParameterService(QObject* parent = nullptr);

    QSharedPointer<Tunables::ITunables> getTunables(BaseInfoPtr info) override;
    // A pool destroyed later leaves a null QPointer in the list; the list does not get shorter by
    // itself.
    void addPool(QPointer<ADevicePool> pool);
};

class CCameraStreamControlService : public ICameraStreamControlService
{
    Q_OBJECT
public:
    explicit CCameraStreamControlService(QPointer<CDeviceRoster> cameraPool, QObject* parent = nullptr);

    void startGrabbing(CameraInfoPtr info) override;
    void stopGrabbing(CameraInfoPtr info) override;
    void singleShot(CameraInfoPtr info, unsigned int timeout) override;

public Q_SLOTS:
    void stopGrabbing() override;
    void stopGrabbingAll() override;
    void startGrabbing() override;
    void singleShot(unsigned int timeout = 4294967294u) override;

private:
    QPointer<CDeviceRoster> m_cameraPool;
};

class CCameraSignalcastService : public ICameraSignalcastService
{
    Q_OBJECT
public:
    explicit CCameraSignalcastService(QPointer<CDeviceRoster> cameraPool, QObject* parent = nullptr);

    bool isSupported(CameraInfoPtr info) override;
    bool isScheduledSupported(CameraInfoPtr info) override;
    bool issue(unsigned int deviceKey, unsigned int groupKey, unsigned int groupMask,
               QVector<SGigEActionCommandResult>& results, const QString& broadcastAddress, unsigned int timeout,
               unsigned int* numResults) override;
    bool schedule(unsigned int deviceKey, unsigned int groupKey, unsigned int groupMask, unsigned long actionTime,
                  QVector<SGigEActionCommandResult>& results, const QString& broadcastAddress, unsigned int timeout,
                  unsigned int* numResults) override;

private:
    QSharedPointer<Tunables::ITunables> tunablesOf(const CameraInfoPtr& info) const;
    // Takes the arguments of both issue() and schedule(); actionTime has a counterpart in
    // schedule() only, and scheduled tells the two kinds apart.
    bool send(bool scheduled, unsigned int deviceKey, unsigned int groupKey, unsigned int groupMask,
              unsigned long actionTime, QVector<SGigEActionCommandResult>& results, const QString& broadcastAddress,
              unsigned int timeout, unsigned int* numResults);

    QPointer<CDeviceRoster> m_cameraPool;
};

class CDeviceFirmwareUpdateService : public IDeviceFirmwareUpdateService
{
    Q_OBJECT
public:
    explicit CDeviceFirmwareUpdateService(QPointer<CDeviceRoster> cameraPool, QObject* parent = nullptr);

    QSharedPointer<IDeviceFirmwareUpdate> update(const QSharedPointer<IBaseInfo>& info,
                                                 const QSharedPointer<IFirmwareUpdateInfo>& updateInfo) override;
    // The matches come back through matching, and sorted is an answer of its own beside the return
    // value, so a caller has to look at both.
    bool getUpdatesMatchingTheDevice(const QSharedPointer<IBaseInfo>& info,
                                     const QVector<QSharedPointer<IFirmwareUpdateInfo>>& updates,
                                     QVector<QSharedPointer<IFirmwareUpdateInfo>>& matching, bool& sorted) override;
    QVector<QSharedPointer<IFirmwareUpdateInfo>> getUpdates(const QString& filePath, const QString& text) override;

    // Orders entries by version, highest first; entries whose version is no
    // plain version follow in their order. True when there are entries and
    // every version could be ordered.
    static bool sortFirmwareUpdateInfos(QVector<QSharedPointer<IFirmwareUpdateInfo>>& entries);

private:
    QPointer<CDeviceRoster> m_cameraPool;
};

class CImageDecompressorService : public IImageDecompressorService
{
    Q_OBJECT
public:
    // Create the service before a grab begins: one created later has missed that grab's start
    // announcement.
    explicit CImageDecompressorService(QPointer<CDeviceRoster> cameraPool, QObject* parent = nullptr);
    ~CImageDecompressorService() override;

    QSharedPointer<const Zelto::CImageDecompressor> getImageDecompressor(const BaseInfoPtr& info) const override;

private Q_SLOTS:
    // Runs while the camera holds its own lock. Waiting here for a thread that is opening the same
    // camera would block both for ever. The parameter types are written in full because moc
    // records them as spelled.
    void onCameraGrabStart(Plugin::DeviceRoster::CameraInfoPtr info);
    void onDeviceClosed(Plugin::DeviceRoster::BaseInfoPtr info);

private:
    QPointer<CDeviceRoster> m_cameraPool;
    // Mutable so that the const getImageDecompressor() can lock it too.
    mutable std::mutex m_mutex;
    // Keyed by the description object: another object of the same camera has its own entry.
    QMap<const IBaseInfo*, QSharedPointer<const Zelto::CImageDecompressor>> m_decompressors;
};

} // namespace Internal
} // namespace DeviceRoster
} // namespace Plugin
