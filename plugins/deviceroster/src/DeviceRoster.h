/*
 * Keeps the camera objects and passes their grab signals on, each with its camera's description. A
 * caller can take a camera for itself: tryLock puts it in m_listLockedCameras and silences its
 * relay, and until unlock the grab calls skip it and the compression queries throw. Both steps
 * check and change that list under the base pool's lock, and announce the change only after
 * releasing it.
 */
#pragma once

#include "DevicePool.h"

#include <QHash>
#include <QList>
#include <QPointer>
#include <QSharedPointer>
#include <QVector>

namespace Plugin {
namespace DeviceRoster {
namespace Internal {

class CCamera;
class CCameraRelay;

// The camera pool.
class CDeviceRoster : public ADevicePool
{
    Q_OBJECT
public:
    explicit CDeviceRoster(QObject* parent = nullptr);
    ~CDeviceRoster() override;

    using ADevicePool::closeDevice;
    using ADevicePool::openDevice;
    // Returns false for a locked camera before deviceOpening is emitted.
    bool openDevice(BaseInfoPtr info, bool monitorMode) override;
    void closeDevice(QSharedPointer<IDevice> device) override;
    // A locked camera is unlocked before it is closed, so its relay passes signals on again by
    // then.
    void closeDevice(BaseInfoPtr info) override;
    QSharedPointer<IDevice> createDevice(BaseInfoPtr info) override;
    bool isDeviceOpenExclusive(BaseInfoPtr info) const override;

    // Null unless the camera is open, not in monitor mode and not yet locked. It is looked up
    // again under the pool's lock, as it may have left the pool since the first look-up.
    QSharedPointer<ICamera> tryLock(CameraInfoPtr info);
    bool unlock(QSharedPointer<ICamera> camera);
    // Null for a camera that is already open, locked or not.
    QSharedPointer<ICamera> openCameraExclusive(CameraInfoPtr info);
    bool isCameraOpenExclusive(CameraInfoPtr info) const;
    bool isCameraGrabbing(CameraInfoPtr info);
    qint64 getCountGrabbing();
    QVector<CameraInfoPtr> getOpenCameras();
    void stopGrabbingAll();
    // The viewer ends: the cameras' grabs go quiet as it does, untold.
    void stopWatchingImages();
    void startGrabbing(CameraInfoPtr info);
    void stopGrabbing(CameraInfoPtr info);
    void singleShot(CameraInfoPtr info, unsigned int timeout);
    // The forms without a camera act on the active one and do nothing if there is none.
    void startGrabbing();
    void stopGrabbing();
    void singleShot(unsigned int timeout);

    // The queries throw a RuntimeException for an unknown camera or when no camera is active, and
    // an AccessException for a locked one.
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
    void cameraStatisticUpdated(CameraInfoPtr cameraInfo, qint64 imagesGrabbedCount, qint64 imagesFailedCount,
                                double fps, uint64_t bps, CCompressionStatistic compressionStatistic);
    void cameraDetached(CameraInfoPtr info);
    void cameraAttached(CameraInfoPtr info);

private:
    friend class CCameraRelay;
    void onCameraConnectionLost(ICamera* sender);
    void onCameraImageGrabbed(ICamera* sender, Zelto::CGrabResultPtr grabResult);
    void onCameraImageGrabFailed(ICamera* sender);

    QSharedPointer<ICamera> findCamera(const BaseInfoPtr& info) const;
    QSharedPointer<CCamera> findCameraForQuery(const CameraInfoPtr& info) const;
    CameraInfoPtr activeCamera() const;
    bool isLocked(const QSharedPointer<ICamera>& camera) const;
    QVector<QSharedPointer<ICamera>> availableCameras() const;
    QSharedPointer<ICamera> availableCamera(const CameraInfoPtr& info) const;
    void connectRelays(ICamera* camera);
    // Whether the camera's signals are passed on (not while it is locked).
    // A camera given back while it grabs goes on telling its figures.
    void setRelaying(ICamera* camera, bool relaying, bool grabbing = false);

    QList<QSharedPointer<ICamera>> m_listLockedCameras;
    // The relay of each camera (a child of the camera), under the pool's lock.
    QHash<const ICamera*, QPointer<CCameraRelay>> m_relays;
};

} // namespace Internal
} // namespace DeviceRoster
} // namespace Plugin
