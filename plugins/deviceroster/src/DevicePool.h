#pragma once

#include "DeviceRoster/Device.h"

#include <Tunables/ObjectState.h>
#include <Tunables/Tunables.h>

#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QRecursiveMutex>
#include <QSharedPointer>
#include <QVector>

namespace Zelto {
class IInterface;
}

namespace Plugin {
namespace DeviceRoster {
namespace Internal {

class CCamera;
class CInterfaceInfo;

// Shared part of the camera pool and the interface pool: one device object
// per reported device, the announce protocol, look-up and the active device.
class ADevicePool : public QObject
{
    Q_OBJECT
public:
    explicit ADevicePool(QObject* parent = nullptr);
    ~ADevicePool() override;

    virtual QSharedPointer<IDevice> findDevice(BaseInfoPtr info) const;
    virtual bool openDevice(BaseInfoPtr info, bool monitorMode);
    virtual bool openDevice(bool monitorMode);
    virtual bool isDeviceOpen(BaseInfoPtr info) const;
    virtual void closeDevice(QSharedPointer<IDevice> device);
    virtual void closeDevice(BaseInfoPtr info);
    virtual void closeDevice();
    virtual void announceDevice(BaseInfoPtr info);
    virtual void announceDevices(QVector<BaseInfoPtr> infos);
    virtual void beginAnnounce();
    virtual void endAnnounce();
    virtual QSharedPointer<IDevice> createDevice(BaseInfoPtr info) = 0;
    virtual bool isDeviceOpenExclusive(BaseInfoPtr info) const;

    // The active device, one slot shared by all pools, behind a lock of its own.
    static void setActiveDevice(BaseInfoPtr info);
    static BaseInfoPtr getActiveDeviceInfo();
    static void clearActiveDevice();

Q_SIGNALS:
    void deviceOpening(BaseInfoPtr info);
    void deviceOpened(BaseInfoPtr info);
    void deviceClosing(BaseInfoPtr info);
    void deviceClosed(BaseInfoPtr info);
    void activeDeviceChanged(BaseInfoPtr info);
    void deviceDisconnected(BaseInfoPtr info);
    void deviceConnected(BaseInfoPtr info);

protected Q_SLOTS:
    void onDeviceOpened();
    void onDeviceClosed();

protected:
    mutable QRecursiveMutex m_mutex;
    QVector<QSharedPointer<IDevice>> m_vecDevices;
    QVector<BaseInfoPtr> m_vecAnnouncedDevices;
    bool m_bDisposing = false;
};

// The camera pool.
class CDeviceRoster : public ADevicePool
{
    Q_OBJECT
public:
    explicit CDeviceRoster(QObject* parent = nullptr);
    ~CDeviceRoster() override;

    using ADevicePool::closeDevice;
    using ADevicePool::openDevice;
    bool openDevice(BaseInfoPtr info, bool monitorMode) override;
    void closeDevice(QSharedPointer<IDevice> device) override;
    void closeDevice(BaseInfoPtr info) override;
    QSharedPointer<IDevice> createDevice(BaseInfoPtr info) override;
    bool isDeviceOpenExclusive(BaseInfoPtr info) const override;

    QSharedPointer<ICamera> tryLock(CameraInfoPtr info);
    bool unlock(QSharedPointer<ICamera> camera);
    QSharedPointer<ICamera> openCameraExclusive(CameraInfoPtr info);
    bool isCameraOpenExclusive(CameraInfoPtr info) const;
    bool isCameraGrabbing(CameraInfoPtr info);
    qint64 getCountGrabbing();
    QVector<CameraInfoPtr> getOpenCameras();
    void stopGrabbingAll();
    void startGrabbing(CameraInfoPtr info);
    void stopGrabbing(CameraInfoPtr info);
    void singleShot(CameraInfoPtr info, unsigned int timeout);
    void startGrabbing();
    void stopGrabbing();
    void singleShot(unsigned int timeout);

    int getCompressionMode(CameraInfoPtr info) const;
    int getCompressionMode() const;
    QVector<unsigned char> getCompressionDescriptor(CameraInfoPtr info) const;
    QVector<unsigned char> getCompressionDescriptor() const;
    QVector<unsigned char> getCompressionDescriptorHash(CameraInfoPtr info) const;
    QVector<unsigned char> getCompressionDescriptorHash() const;
    uint64_t getImageSizeForDecompression(CameraInfoPtr info) const;
    uint64_t getImageSizeForDecompression() const;

    void addRemoteGigECamera(const QString& ipAddress);

Q_SIGNALS:
    void cameraGrabStart(CameraInfoPtr info);
    void cameraGrabStarted(CameraInfoPtr info);
    void cameraGrabStopped(CameraInfoPtr info);
    void cameraConnectionLost(CameraInfoPtr info);
    void cameraImageGrabbed(CameraInfoPtr info, Zelto::CGrabResultPtr grabResult);
    void cameraImageGrabFailed(CameraInfoPtr info);
    void cameraStatisticUpdated(CameraInfoPtr cameraInfo, int imagesGrabbedCount, int imagesFailedCount, double fps,
                                uint64_t bps, CCompressionStatistic compressionStatistic);
    void cameraDetached(CameraInfoPtr info);
    void cameraAttached(CameraInfoPtr info);

private Q_SLOTS:
    void onCameraGrabStart();
    void onCameraGrabStarted();
    void onCameraGrabStopped();
    void onCameraConnectionLost();
    void onCameraImageGrabbed(Zelto::CGrabResultPtr grabResult);
    void onCameraImageGrabFailed();
    void onCameraStatisticUpdated(int imagesGrabbedCount, int imagesFailedCount, double fps, uint64_t bps,
                                  CCompressionStatistic compressionStatistic);

private:
    QSharedPointer<ICamera> findCamera(const BaseInfoPtr& info) const;
    QSharedPointer<CCamera> findCameraForQuery(const CameraInfoPtr& info) const;
    CameraInfoPtr activeCamera() const;
    bool isLocked(const QSharedPointer<ICamera>& camera) const;
    void connectRelays(ICamera* camera);
    void disconnectRelays(ICamera* camera);
    CameraInfoPtr senderInfo() const;

    QList<QSharedPointer<ICamera>> m_listLockedCameras;
};

// A transport-layer interface whose node map is reachable as "@Interface".
class CInterface : public IInterface
{
public:
    CInterface(QSharedPointer<IInterfaceInfo> info, QObject* parent = nullptr);
    ~CInterface() override;

    BaseInfoPtr getInfo() const override;
    bool isConnected() const override { return true; }
    bool isOpen() const override;
    QSharedPointer<Tunables::ITunables> getTunables() const override;
    bool open(bool monitorMode) override;
    using IDevice::open;
    void close() override;

private:
    void createTunables();
    void lazyCreateInterface();
    void cleanup();
    void reportError(const char* context, const QString& description, const QString& fullText);

    Zelto::IInterface* m_pInterface = nullptr;
    QSharedPointer<IInterfaceInfo> m_ptrInfo;
    QSharedPointer<Tunables::CTunables> m_ptrTunables;
    QSharedPointer<Tunables::CObjectState> m_ptrObjectState;
};

class CInterfacePool : public ADevicePool
{
    Q_OBJECT
public:
    explicit CInterfacePool(QObject* parent = nullptr) : ADevicePool(parent) {}

    using ADevicePool::closeDevice;
    using ADevicePool::openDevice;
    QSharedPointer<IDevice> createDevice(BaseInfoPtr info) override;
    bool openDevice(BaseInfoPtr info, bool monitorMode) override;
    void closeDevice(QSharedPointer<IDevice> device) override;
};

} // namespace Internal
} // namespace DeviceRoster
} // namespace Plugin
