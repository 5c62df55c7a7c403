#include "DeviceRoster.h"

#include "Camera.h"
#include "DeviceInfoImpl.h"

#include <DeviceRoster/Services.h>

#include <GenICam/GCException.h>
#include <Utils/Exceptions.h>
#include <Zelto/Device.h>
#include <Zelto/TlFactory.h>

#include <QCoreApplication>
#include <QHostAddress>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <deque>
#include <mutex>

namespace Plugin {
namespace DeviceRoster {
namespace Internal {

namespace {
QString poolTr(const char* text)
{
    return QCoreApplication::translate("Plugin::DeviceRoster::Internal::CDeviceRoster", text);
}
} // namespace

// Passes a camera's signals on to the pool's own, with the camera's
// description, while the camera is not locked. One per camera, a child of
// the camera: the slots know their camera without asking which object sent
// the signal (asking walks every connection that ends at the receiver, and
// the pool would be the receiver of every camera's signals, once per frame
// of each camera).
class CCameraRelay : public QObject
{
    Q_OBJECT
public:
    CCameraRelay(CDeviceRoster* pool, ICamera* camera) : QObject(camera), m_pool(pool), m_camera(camera) {}
    ~CCameraRelay() override
    {
        std::lock_guard<std::mutex> lock(m_resultsMutex);
        m_results.clear();
    }

    // Signals delivered while the camera is locked are dropped, also those
    // sent before the lock. A camera given back stopped: the figures of the
    // grab its holder made (numbered from one, still on their way or told
    // once the grab has gone quiet) are not the pool's, whose next grab
    // brings its own.
    void setRelaying(bool relaying, bool grabbing = false)
    {
        m_holdersFigures = !relaying || !grabbing;
        m_relaying = relaying;
    }
    void grabStarts()
    {
        if (m_relaying)
            m_holdersFigures = false;
        relay(&CDeviceRoster::cameraGrabStart);
    }
    template <typename... Args>
    void relayFigures(Args... args) const
    {
        if (!m_holdersFigures)
            relay(&CDeviceRoster::cameraStatisticUpdated, args...);
    }

    // The pool is going: later signals are dropped. The relay itself stays
    // with its camera. Deleting it would disconnect it while a held camera
    // may still be grabbing, and a disconnect that meets a queued signal on
    // its way from the grab thread leaks the slot in this Qt.
    void detach()
    {
        m_relaying = false;
        m_pool = nullptr;
    }
    CDeviceRoster* pool() const { return m_pool; }
    // The pool to pass a signal on to, while the relay relays.
    CDeviceRoster* target() const { return m_relaying ? m_pool.load() : nullptr; }

    template <typename... Args, typename Emit>
    void relay(Emit emitSignal, Args... args) const
    {
        if (CDeviceRoster* pool = target())
            if (const CameraInfoPtr info = m_camera->getInfo().dynamicCast<ICameraInfo>())
                (pool->*emitSignal)(info, args...);
    }

    void passOn(Zelto::CGrabResultPtr grabResult) const
    {
        if (CDeviceRoster* pool = target())
            pool->onCameraImageGrabbed(m_camera, grabResult);
    }
    // A result from the camera's grab thread reaches the relay's thread
    // through the relay's own queue, under a lock the thread checker
    // follows; a call without arguments, queued in its place, passes it on
    // there. As the argument of a queued call the result would be handed over
    // under Qt's own lock, which the checker cannot see.
    void post(const Zelto::CGrabResultPtr& grabResult)
    {
        // A locked camera's results would only wait for the relay's thread
        // to be dropped there, holding their buffers meanwhile: a busy GUI
        // thread would leave the camera's grab without buffers.
        if (!target())
            return;
        if (QThread::currentThread() == thread()) {
            passOn(grabResult);
            return;
        }
        {
            std::lock_guard<std::mutex> lock(m_resultsMutex);
            m_results.push_back(grabResult);
        }
        QMetaObject::invokeMethod(this, "passOnNextResult", Qt::QueuedConnection);
    }

    void passOnFailure() const
    {
        if (CDeviceRoster* pool = target())
            pool->onCameraImageGrabFailed(m_camera);
    }
    void passOnOpenState(bool open) const
    {
        CDeviceRoster* pool = target();
        if (!pool)
            return;
        if (open)
            emit pool->deviceOpened(m_camera->getInfo());
        else
            emit pool->deviceClosed(m_camera->getInfo());
    }

private:
    Q_SLOT void passOnNextResult()
    {
        Zelto::CGrabResultPtr grabResult;
        {
            std::lock_guard<std::mutex> lock(m_resultsMutex);
            if (m_results.empty())
                return;
            grabResult = std::move(m_results.front());
            m_results.pop_front();
        }
        passOn(grabResult);
    }

    std::atomic<CDeviceRoster*> m_pool;
    ICamera* const m_camera;
    std::atomic<bool> m_relaying{true};
    std::atomic<bool> m_holdersFigures{false};
    std::mutex m_resultsMutex;
    std::deque<Zelto::CGrabResultPtr> m_results;
};

CDeviceRoster::CDeviceRoster(QObject* parent) : ADevicePool(parent)
{
    qRegisterMetaType<CCompressionStatistic>("CCompressionStatistic");
    qRegisterMetaType<Zelto::CGrabResultPtr>("Zelto::CGrabResultPtr");
    qRegisterMetaType<uint64_t>("uint64_t");
}

CDeviceRoster::~CDeviceRoster()
{
    m_listLockedCameras.clear();
    // Cameras that die with the base pool still announce their close, but
    // must not reach the relays of this part, which is gone by then. That
    // holds for every relay: a lost camera has left the list and may be held
    // only by a call still queued, which the base pool drops as it goes.
    for (const auto& relay : qAsConst(m_relays))
        if (relay)
            relay->detach();
    for (const auto& device : qAsConst(m_vecDevices)) {
        auto* camera = qobject_cast<ICamera*>(device.data());
        if (!camera)
            continue;
        disconnect(camera, nullptr, this, nullptr);
        connect(camera, &IDevice::deviceClosed, this, &CDeviceRoster::onDeviceClosed);
    }
}

QSharedPointer<ICamera> CDeviceRoster::findCamera(const BaseInfoPtr& info) const
{
    return findDevice(info).dynamicCast<ICamera>();
}

bool CDeviceRoster::isLocked(const QSharedPointer<ICamera>& camera) const
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    return camera && m_listLockedCameras.contains(camera);
}

CameraInfoPtr CDeviceRoster::activeCamera() const { return getActiveDeviceInfo().dynamicCast<ICameraInfo>(); }

void CDeviceRoster::connectRelays(ICamera* camera)
{
    auto* relay = new CCameraRelay(this, camera);
    // Relays die with their cameras; their entries go when the next is made.
    for (auto it = m_relays.begin(); it != m_relays.end();)
        it = it.value() ? std::next(it) : m_relays.erase(it);
    m_relays.insert(camera, relay);
    connect(camera, &ICamera::cameraGrabStart, relay, [relay] { relay->grabStarts(); });
    connect(camera, &ICamera::cameraGrabStarted, relay, [relay] { relay->relay(&CDeviceRoster::cameraGrabStarted); });
    connect(camera, &ICamera::cameraGrabStopped, relay, [relay] { relay->relay(&CDeviceRoster::cameraGrabStopped); });
    connect(camera, &IDevice::deviceClosed, relay, [relay] { relay->passOnOpenState(false); });
    connect(camera, &IDevice::deviceOpened, relay, [relay] { relay->passOnOpenState(true); });
    connect(
        camera, &ICamera::cameraImageGrabbed, relay,
        [relay](const Zelto::CGrabResultPtr& grabResult) { relay->post(grabResult); }, Qt::DirectConnection);
    connect(camera, &ICamera::cameraImageGrabFailed, relay, [relay] { relay->passOnFailure(); });
    connect(camera, &ICamera::cameraStatisticChanged, relay,
            [relay](qint64 grabbed, qint64 failed, double fps, uint64_t bps, CCompressionStatistic compression) {
                relay->relayFigures(grabbed, failed, fps, bps, compression);
            });
    // Stays connected while the camera is locked: a lost camera leaves the
    // pool either way.
    connect(camera, &ICamera::cameraConnectionLost, relay, [relay, camera] {
        if (CDeviceRoster* pool = relay->pool())
            pool->onCameraConnectionLost(camera);
    });
}

void CDeviceRoster::setRelaying(ICamera* camera, bool relaying, bool grabbing)
{
    if (CCameraRelay* relay = m_relays.value(camera).data())
        relay->setRelaying(relaying, grabbing);
}

QSharedPointer<IDevice> CDeviceRoster::createDevice(BaseInfoPtr info)
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    if (auto device = findDevice(info))
        return device;
    auto cameraInfo = info.dynamicCast<ICameraInfo>();
    if (!cameraInfo)
        return {};
    // Owned by shared pointers only: no QObject parent, so a late holder can
    // never see the camera deleted under it.
    QSharedPointer<CCamera> camera(new CCamera(cameraInfo, nullptr));
    m_vecDevices.append(camera);
    connectRelays(camera.data());
    return camera;
}

void CDeviceRoster::onCameraConnectionLost(ICamera* sender)
{
    const CameraInfoPtr info = sender->getInfo().dynamicCast<ICameraInfo>();
    if (!info)
        return;
    const QSharedPointer<ICamera> camera = findCamera(info);
    if (camera) {
        std::lock_guard<std::recursive_mutex> lock(m_mutex);
        m_listLockedCameras.removeOne(camera);
        const int index = m_vecDevices.indexOf(camera);
        if (index >= 0)
            m_vecDevices.remove(index);
    }
    emit cameraConnectionLost(info);
    emit deviceClosed(info);
    // The camera may be the sender of the signal being delivered: let go of
    // the pool's last reference only after this delivery has ended.
    if (camera)
        QTimer::singleShot(0, this, [camera] {});
}

void CDeviceRoster::onCameraImageGrabbed(ICamera* sender, Zelto::CGrabResultPtr grabResult)
{
    const CameraInfoPtr info = sender->getInfo().dynamicCast<ICameraInfo>();
    if (!info)
        return;
    if (grabResult.IsValid() && !grabResult->GrabSucceeded()) {
        if (auto* cameraInfo = dynamic_cast<CCameraInfo*>(info.data()))
            cameraInfo->setErrorString(QString::fromUtf8(grabResult->GetErrorDescription().c_str()));
        emit cameraImageGrabFailed(info);
    }
    emit cameraImageGrabbed(info, grabResult);
}

void CDeviceRoster::onCameraImageGrabFailed(ICamera* sender)
{
    const CameraInfoPtr info = sender->getInfo().dynamicCast<ICameraInfo>();
    if (!info)
        return;
    if (auto* cameraInfo = dynamic_cast<CCameraInfo*>(info.data()))
        cameraInfo->setErrorString(poolTr("The image grab failed."));
    emit cameraImageGrabFailed(info);
}

bool CDeviceRoster::openDevice(BaseInfoPtr info, bool monitorMode)
{
    if (isLocked(findCamera(info)))
        return false;
    emit deviceOpening(info);
    return ADevicePool::openDevice(info, monitorMode);
}

void CDeviceRoster::closeDevice(BaseInfoPtr info)
{
    if (!info.dynamicCast<ICameraInfo>())
        return;
    // What the closing does before the camera closes (a recording that
    // finishes its file) may take long: the silence is the viewer's.
    if (const auto camera = findCamera(info).dynamicCast<CCamera>())
        camera->stopWatchingImages();
    emit deviceClosing(info);
    const QSharedPointer<ICamera> camera = findCamera(info);
    if (!camera)
        return;
    if (isLocked(camera))
        unlock(camera);
    ADevicePool::closeDevice(camera.staticCast<IDevice>());
}

void CDeviceRoster::closeDevice(QSharedPointer<IDevice> device)
{
    if (auto camera = device.dynamicCast<ICamera>())
        closeDevice(camera->getInfo());
}

bool CDeviceRoster::isDeviceOpenExclusive(BaseInfoPtr info) const
{
    return isCameraOpenExclusive(info.dynamicCast<ICameraInfo>());
}

bool CDeviceRoster::isCameraOpenExclusive(CameraInfoPtr info) const
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    return isLocked(findCamera(info));
}

QSharedPointer<ICamera> CDeviceRoster::tryLock(CameraInfoPtr info)
{
    // The camera is asked before the pool's lock is taken.
    if (!isDeviceOpen(info))
        return {};
    const auto camera = findCamera(info);
    if (!camera || camera->isMonitorModeActive())
        return {};
    {
        std::lock_guard<std::recursive_mutex> lock(m_mutex);
        if (isLocked(camera) || findCamera(info) != camera)
            return {};
        setRelaying(camera.data(), false);
        m_listLockedCameras.append(camera);
    }
    emit cameraDetached(camera->getInfo().dynamicCast<ICameraInfo>());
    return camera;
}

bool CDeviceRoster::unlock(QSharedPointer<ICamera> camera)
{
    const bool grabbing = camera && camera->isGrabbing();
    {
        std::lock_guard<std::recursive_mutex> lock(m_mutex);
        if (!camera || !isCameraOpenExclusive(camera->getInfo().dynamicCast<ICameraInfo>()))
            return false;
        setRelaying(camera.data(), true, grabbing);
        m_listLockedCameras.removeOne(camera);
    }
    emit cameraAttached(camera->getInfo().dynamicCast<ICameraInfo>());
    return true;
}

QSharedPointer<ICamera> CDeviceRoster::openCameraExclusive(CameraInfoPtr info)
{
    // Of two callers that open the same camera only one gets the lock.
    if (!info || isDeviceOpen(info))
        return {};
    QSharedPointer<IDevice> device = findDevice(info);
    if (!device)
        device = createDevice(info);
    if (!device || !device->open(false))
        return {};
    return tryLock(info);
}

bool CDeviceRoster::isCameraGrabbing(CameraInfoPtr info)
{
    const auto camera = findCamera(info);
    return camera && camera->isGrabbing();
}

QVector<QSharedPointer<ICamera>> CDeviceRoster::availableCameras() const
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    QVector<QSharedPointer<ICamera>> cameras;
    for (const auto& device : qAsConst(m_vecDevices)) {
        auto camera = device.dynamicCast<ICamera>();
        if (camera && !isLocked(camera))
            cameras.append(camera);
    }
    return cameras;
}

QSharedPointer<ICamera> CDeviceRoster::availableCamera(const CameraInfoPtr& info) const
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    const auto camera = findCamera(info);
    return isLocked(camera) ? QSharedPointer<ICamera>() : camera;
}

// The camera calls below run without the pool's lock: a camera may call
// back into the pool while it holds its own lock (see ADevicePool::m_mutex).
qint64 CDeviceRoster::getCountGrabbing()
{
    qint64 count = 0;
    for (const auto& camera : availableCameras())
        if (camera->isGrabbing())
            ++count;
    return count;
}

QVector<CameraInfoPtr> CDeviceRoster::getOpenCameras()
{
    QVector<CameraInfoPtr> result;
    for (const auto& camera : availableCameras())
        if (camera->isOpen())
            result.append(camera->getInfo().dynamicCast<ICameraInfo>());
    return result;
}

void CDeviceRoster::stopWatchingImages()
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    for (const auto& device : qAsConst(m_vecDevices))
        if (auto* camera = qobject_cast<CCamera*>(device.data()))
            camera->stopWatchingImages();
}

void CDeviceRoster::stopGrabbingAll()
{
    for (const auto& camera : availableCameras())
        if (camera->isGrabbing())
            camera->stopGrabbing();
}

void CDeviceRoster::startGrabbing(CameraInfoPtr info)
{
    if (const auto camera = availableCamera(info))
        camera->startGrabbing();
}

void CDeviceRoster::stopGrabbing(CameraInfoPtr info)
{
    if (const auto camera = availableCamera(info))
        camera->stopGrabbing();
}

void CDeviceRoster::singleShot(CameraInfoPtr info, unsigned int timeout)
{
    if (const auto camera = availableCamera(info))
        camera->singleShot(timeout);
}

void CDeviceRoster::startGrabbing()
{
    if (auto info = activeCamera())
        startGrabbing(info);
}

void CDeviceRoster::stopGrabbing()
{
    if (auto info = activeCamera())
        stopGrabbing(info);
}

void CDeviceRoster::singleShot(unsigned int timeout)
{
    if (auto info = activeCamera())
        singleShot(info, timeout);
}

QSharedPointer<CCamera> CDeviceRoster::findCameraForQuery(const CameraInfoPtr& info) const
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    const auto camera = findDevice(info).dynamicCast<CCamera>();
    if (!camera)
        throw Core::Exception::RuntimeException(poolTr("No camera found for the provided camera info."));
    if (isLocked(camera))
        throw Core::Exception::AccessException(
            poolTr("The camera with the provided info is not available because it has been opened in exclusive mode."));
    return camera;
}

namespace {
CameraInfoPtr requireActiveCamera(const CameraInfoPtr& info)
{
    if (!info)
        throw Core::Exception::RuntimeException(poolTr("No active camera available at the moment."));
    return info;
}
} // namespace

int CDeviceRoster::getCompressionMode(CameraInfoPtr info) const
{
    return findCameraForQuery(info)->getCompressionMode();
}
int CDeviceRoster::getCompressionMode() const { return getCompressionMode(requireActiveCamera(activeCamera())); }
QVector<unsigned char> CDeviceRoster::getCompressionDescriptor(CameraInfoPtr info) const
{
    return findCameraForQuery(info)->getCompressionDescriptor();
}
QVector<unsigned char> CDeviceRoster::getCompressionDescriptor() const
{
    return getCompressionDescriptor(requireActiveCamera(activeCamera()));
}
QVector<unsigned char> CDeviceRoster::getCompressionDescriptorHash(CameraInfoPtr info) const
{
    return findCameraForQuery(info)->getCompressionDescriptorHash();
}
QVector<unsigned char> CDeviceRoster::getCompressionDescriptorHash() const
{
    return getCompressionDescriptorHash(requireActiveCamera(activeCamera()));
}
uint64_t CDeviceRoster::getImageSizeForDecompression(CameraInfoPtr info) const
{
    return findCameraForQuery(info)->getImageSizeForDecompression();
}
uint64_t CDeviceRoster::getImageSizeForDecompression() const
{
    return getImageSizeForDecompression(requireActiveCamera(activeCamera()));
}

void CDeviceRoster::addRemoteGigECamera(const QString& ipAddress)
{
    // Only a plain IPv4 address, four decimal numbers, goes to the SDK: the
    // short forms QHostAddress also reads ("192.168.1") and leading zeros
    // would reach another address than the one the user sees.
    QHostAddress address;
    const bool valid = address.setAddress(ipAddress) && address.protocol() == QAbstractSocket::IPv4Protocol
        && address.toString() == ipAddress;
    auto& factory = Zelto::CTlFactory::GetInstance();
    Zelto::ITransportLayer* tl = nullptr;
    try {
        tl = factory.CreateTl(Zelto::gcstring("VardekGigE"));
        auto* gige = dynamic_cast<Zelto::IGigETransportLayer*>(tl);
        if (!gige) {
            if (tl)
                factory.ReleaseTl(tl);
            throw Core::Exception::ArgumentException(poolTr("No GigE transport layer found."));
        }
        if (!valid) {
            factory.ReleaseTl(tl);
            throw Core::Exception::ArgumentException(
                poolTr("\"%1\" is not a valid IPv4 address. Enter four numbers from 0 to 255 separated by dots, "
                       "for example 192.168.1.10.")
                    .arg(ipAddress));
        }
        // Nothing is sent to an address that no camera can have.
        const QString refusal = remoteCameraAddressRefusal(address.toIPv4Address());
        if (!refusal.isEmpty()) {
            factory.ReleaseTl(tl);
            throw Core::Exception::ArgumentException(refusal);
        }
        const QByteArray latin1 = ipAddress.toLatin1();
        Zelto::CDeviceInfo info = gige->CreateDeviceInfo();
        info.SetPropertyValue("IpAddress", latin1.constData());
        const bool found = gige->AnnounceRemoteDevice(latin1.constData(), &info);
        factory.ReleaseTl(tl);
        tl = nullptr;
        if (!found)
            throw Core::Exception::ArgumentException(
                poolTr("No camera answered at %1. Check the IP configuration of the camera and of this computer.")
                    .arg(ipAddress));
    } catch (const GenICam::GenericException& e) {
        if (tl)
            factory.ReleaseTl(tl);
        throw Core::Exception::BaseException(QString::fromUtf8(e.GetDescription()));
    }
}

namespace {
QString addressRefusal(quint32 address)
{
    const QString dotted = QHostAddress(address).toString();
    if (address == 0xFFFFFFFFu)
        return poolTr("%1 is the broadcast address: it reaches every device of a network and is no camera's "
                      "address. Enter the camera's own IP address.")
            .arg(dotted);
    if ((address >> 28) == 0xEu)
        return poolTr("%1 is a multicast address: it names a group of receivers and is no camera's address. "
                      "Enter the camera's own IP address.")
            .arg(dotted);
    return QString();
}
} // namespace

} // namespace Internal

QString remoteCameraAddressRefusal(quint32 address) { return Internal::addressRefusal(address); }

} // namespace DeviceRoster
} // namespace Plugin

#include "DeviceRoster.moc"
