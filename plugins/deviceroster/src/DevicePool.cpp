#include "DevicePool.h"

#include "Camera.h"
#include "DeviceInfoImpl.h"

#include <GenICam/GCException.h>
#include <Utils/Exceptions.h>
#include <Zelto/Device.h>
#include <Zelto/TlFactory.h>
#include <Zelto/ZeltoBase.h>

#include <QCoreApplication>
#include <QHostAddress>
#include <QMutex>
#include <QMutexLocker>
#include <QTimer>

namespace Plugin {
namespace DeviceRoster {
namespace Internal {

namespace {
QMutex g_activeDeviceMutex;
BaseInfoPtr g_activeDevice;

QString poolTr(const char* text)
{
    return QCoreApplication::translate("Plugin::DeviceRoster::Internal::CDeviceRoster", text);
}
} // namespace

// ---------------------------------------------------------------------------
// ADevicePool

ADevicePool::ADevicePool(QObject* parent) : QObject(parent)
{
    registerInfoMetaTypes();
    Zelto::ZeltoInitialize();
}

ADevicePool::~ADevicePool()
{
    m_bDisposing = true;
    m_vecAnnouncedDevices.clear();
    m_vecDevices.clear();
    Zelto::ZeltoTerminate(true);
}

void ADevicePool::setActiveDevice(BaseInfoPtr info)
{
    QMutexLocker lock(&g_activeDeviceMutex);
    if (g_activeDevice && g_activeDevice == info)
        return;
    g_activeDevice = info;
}

BaseInfoPtr ADevicePool::getActiveDeviceInfo()
{
    QMutexLocker lock(&g_activeDeviceMutex);
    return g_activeDevice;
}

void ADevicePool::clearActiveDevice() { setActiveDevice(BaseInfoPtr()); }

QSharedPointer<IDevice> ADevicePool::findDevice(BaseInfoPtr info) const
{
    if (!info)
        return {};
    auto* wantedInterface = qobject_cast<IInterfaceInfo*>(info.data());
    for (const auto& device : m_vecDevices) {
        const BaseInfoPtr known = device->getInfo();
        if (!known)
            continue;
        if (known->getType() == 0) {
            if (known->getFullName() == info->getFullName())
                return device;
        } else if (wantedInterface) {
            if (auto* knownInterface = qobject_cast<IInterfaceInfo*>(known.data()))
                if (knownInterface->getInterfaceId() == wantedInterface->getInterfaceId())
                    return device;
        }
    }
    return {};
}

bool ADevicePool::openDevice(BaseInfoPtr info, bool monitorMode)
{
    QSharedPointer<IDevice> device = findDevice(info);
    if (!device)
        device = createDevice(info);
    return device && device->open(monitorMode);
}

bool ADevicePool::openDevice(bool monitorMode)
{
    QMutexLocker lock(&m_mutex);
    const BaseInfoPtr active = getActiveDeviceInfo();
    return active ? openDevice(active, monitorMode) : false;
}

bool ADevicePool::isDeviceOpen(BaseInfoPtr info) const
{
    if (m_bDisposing)
        return false;
    const auto device = findDevice(info);
    return device && device->isOpen();
}

void ADevicePool::closeDevice(QSharedPointer<IDevice> device)
{
    if (device)
        device->close();
}

void ADevicePool::closeDevice(BaseInfoPtr info)
{
    QMutexLocker lock(&m_mutex);
    if (auto device = findDevice(info))
        closeDevice(device);
}

void ADevicePool::closeDevice()
{
    if (const BaseInfoPtr active = getActiveDeviceInfo())
        closeDevice(active);
}

void ADevicePool::announceDevice(BaseInfoPtr info)
{
    if (!info)
        return;
    if (!findDevice(info))
        emit deviceConnected(info);
    createDevice(info);
    m_vecAnnouncedDevices.append(info);
}

void ADevicePool::announceDevices(QVector<BaseInfoPtr> infos)
{
    for (const auto& info : infos)
        announceDevice(info);
}

void ADevicePool::beginAnnounce() { m_vecAnnouncedDevices.clear(); }

void ADevicePool::endAnnounce()
{
    QVector<QSharedPointer<IDevice>> candidates = m_vecDevices;
    for (const auto& info : qAsConst(m_vecAnnouncedDevices)) {
        const auto device = findDevice(info);
        const int index = candidates.indexOf(device);
        if (device && index >= 0)
            candidates.remove(index);
    }
    for (const auto& device : qAsConst(candidates)) {
        const BaseInfoPtr info = device->getInfo();
        if (isDeviceOpenExclusive(info))
            continue;
        emit deviceDisconnected(info);
        const int index = m_vecDevices.indexOf(device);
        if (index >= 0)
            m_vecDevices.remove(index);
    }
}

bool ADevicePool::isDeviceOpenExclusive(BaseInfoPtr) const { return false; }

void ADevicePool::onDeviceOpened()
{
    if (auto* device = qobject_cast<IDevice*>(sender()))
        emit deviceOpened(device->getInfo());
}

void ADevicePool::onDeviceClosed()
{
    if (auto* device = qobject_cast<IDevice*>(sender()))
        emit deviceClosed(device->getInfo());
}

// ---------------------------------------------------------------------------
// CDeviceRoster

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
    // must not reach the slots of this part, which is gone by then.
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
    return camera && m_listLockedCameras.contains(camera);
}

CameraInfoPtr CDeviceRoster::activeCamera() const { return getActiveDeviceInfo().dynamicCast<ICameraInfo>(); }

void CDeviceRoster::connectRelays(ICamera* camera)
{
    connect(camera, &ICamera::cameraGrabStart, this, &CDeviceRoster::onCameraGrabStart);
    connect(camera, &ICamera::cameraGrabStarted, this, &CDeviceRoster::onCameraGrabStarted);
    connect(camera, &ICamera::cameraGrabStopped, this, &CDeviceRoster::onCameraGrabStopped);
    connect(camera, &IDevice::deviceClosed, this, &CDeviceRoster::onDeviceClosed);
    connect(camera, &IDevice::deviceOpened, this, &CDeviceRoster::onDeviceOpened);
    connect(camera, &ICamera::cameraImageGrabbed, this, &CDeviceRoster::onCameraImageGrabbed);
    connect(camera, &ICamera::cameraImageGrabFailed, this, &CDeviceRoster::onCameraImageGrabFailed);
    connect(camera, &ICamera::cameraStatisticChanged, this, &CDeviceRoster::onCameraStatisticUpdated);
}

void CDeviceRoster::disconnectRelays(ICamera* camera)
{
    disconnect(camera, &ICamera::cameraGrabStart, this, &CDeviceRoster::onCameraGrabStart);
    disconnect(camera, &ICamera::cameraGrabStarted, this, &CDeviceRoster::onCameraGrabStarted);
    disconnect(camera, &ICamera::cameraGrabStopped, this, &CDeviceRoster::onCameraGrabStopped);
    disconnect(camera, &IDevice::deviceClosed, this, &CDeviceRoster::onDeviceClosed);
    disconnect(camera, &IDevice::deviceOpened, this, &CDeviceRoster::onDeviceOpened);
    disconnect(camera, &ICamera::cameraImageGrabbed, this, &CDeviceRoster::onCameraImageGrabbed);
    disconnect(camera, &ICamera::cameraImageGrabFailed, this, &CDeviceRoster::onCameraImageGrabFailed);
    disconnect(camera, &ICamera::cameraStatisticChanged, this, &CDeviceRoster::onCameraStatisticUpdated);
}

QSharedPointer<IDevice> CDeviceRoster::createDevice(BaseInfoPtr info)
{
    if (auto device = findDevice(info))
        return device;
    auto cameraInfo = info.dynamicCast<ICameraInfo>();
    if (!cameraInfo)
        return {};
    // Owned by shared pointers only: no QObject parent, so a late holder can
    // never see the camera deleted under it.
    QSharedPointer<CCamera> camera(new CCamera(cameraInfo, nullptr));
    m_vecDevices.append(camera);
    connect(camera.data(), &ICamera::cameraGrabStart, this, &CDeviceRoster::onCameraGrabStart);
    connect(camera.data(), &ICamera::cameraGrabStarted, this, &CDeviceRoster::onCameraGrabStarted);
    connect(camera.data(), &ICamera::cameraGrabStopped, this, &CDeviceRoster::onCameraGrabStopped);
    connect(camera.data(), &ICamera::cameraConnectionLost, this, &CDeviceRoster::onCameraConnectionLost);
    connect(camera.data(), &IDevice::deviceClosed, this, &CDeviceRoster::onDeviceClosed);
    connect(camera.data(), &IDevice::deviceOpened, this, &CDeviceRoster::onDeviceOpened);
    connect(camera.data(), &ICamera::cameraImageGrabbed, this, &CDeviceRoster::onCameraImageGrabbed);
    connect(camera.data(), &ICamera::cameraImageGrabFailed, this, &CDeviceRoster::onCameraImageGrabFailed);
    connect(camera.data(), &ICamera::cameraStatisticChanged, this, &CDeviceRoster::onCameraStatisticUpdated);
    return camera;
}

CameraInfoPtr CDeviceRoster::senderInfo() const
{
    if (auto* camera = qobject_cast<ICamera*>(sender()))
        return camera->getInfo().dynamicCast<ICameraInfo>();
    return {};
}

void CDeviceRoster::onCameraGrabStart()
{
    if (auto info = senderInfo())
        emit cameraGrabStart(info);
}

void CDeviceRoster::onCameraGrabStarted()
{
    if (auto info = senderInfo())
        emit cameraGrabStarted(info);
}

void CDeviceRoster::onCameraGrabStopped()
{
    if (auto info = senderInfo())
        emit cameraGrabStopped(info);
}

void CDeviceRoster::onCameraConnectionLost()
{
    const CameraInfoPtr info = senderInfo();
    if (!info)
        return;
    const QSharedPointer<ICamera> camera = findCamera(info);
    if (camera) {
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

void CDeviceRoster::onCameraImageGrabbed(Zelto::CGrabResultPtr grabResult)
{
    const CameraInfoPtr info = senderInfo();
    if (!info)
        return;
    if (grabResult.IsValid() && !grabResult->GrabSucceeded()) {
        if (auto* cameraInfo = dynamic_cast<CCameraInfo*>(info.data()))
            cameraInfo->setErrorString(QString::fromUtf8(grabResult->GetErrorDescription().c_str()));
        emit cameraImageGrabFailed(info);
    }
    emit cameraImageGrabbed(info, grabResult);
}

void CDeviceRoster::onCameraImageGrabFailed()
{
    const CameraInfoPtr info = senderInfo();
    if (!info)
        return;
    if (auto* cameraInfo = dynamic_cast<CCameraInfo*>(info.data()))
        cameraInfo->setErrorString(poolTr("The image grab failed."));
    emit cameraImageGrabFailed(info);
}

void CDeviceRoster::onCameraStatisticUpdated(int imagesGrabbedCount, int imagesFailedCount, double fps, uint64_t bps,
                                             CCompressionStatistic compressionStatistic)
{
    if (auto info = senderInfo())
        emit cameraStatisticUpdated(info, imagesGrabbedCount, imagesFailedCount, fps, bps, compressionStatistic);
}

bool CDeviceRoster::openDevice(BaseInfoPtr info, bool monitorMode)
{
    QMutexLocker lock(&m_mutex);
    if (isLocked(findCamera(info)))
        return false;
    emit deviceOpening(info);
    return ADevicePool::openDevice(info, monitorMode);
}

void CDeviceRoster::closeDevice(BaseInfoPtr info)
{
    if (!info.dynamicCast<ICameraInfo>())
        return;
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
    QMutexLocker lock(&m_mutex);
    return isLocked(findCamera(info));
}

QSharedPointer<ICamera> CDeviceRoster::tryLock(CameraInfoPtr info)
{
    QMutexLocker lock(&m_mutex);
    if (!isDeviceOpen(info))
        return {};
    const auto device = findDevice(info);
    const auto camera = device.dynamicCast<ICamera>();
    if (isLocked(camera) || !camera || camera->isMonitorModeActive())
        return {};
    disconnectRelays(camera.data());
    m_listLockedCameras.append(camera);
    emit cameraDetached(camera->getInfo().dynamicCast<ICameraInfo>());
    return camera;
}

bool CDeviceRoster::unlock(QSharedPointer<ICamera> camera)
{
    QMutexLocker lock(&m_mutex);
    if (!camera || !isCameraOpenExclusive(camera->getInfo().dynamicCast<ICameraInfo>()))
        return false;
    connectRelays(camera.data());
    m_listLockedCameras.removeOne(camera);
    emit cameraAttached(camera->getInfo().dynamicCast<ICameraInfo>());
    return true;
}

QSharedPointer<ICamera> CDeviceRoster::openCameraExclusive(CameraInfoPtr info)
{
    QMutexLocker lock(&m_mutex);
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
    QMutexLocker lock(&m_mutex);
    const auto camera = findCamera(info);
    return camera && camera->isGrabbing();
}

qint64 CDeviceRoster::getCountGrabbing()
{
    qint64 count = 0;
    for (const auto& device : m_vecDevices) {
        auto camera = device.dynamicCast<ICamera>();
        if (camera && !isLocked(camera) && camera->isGrabbing())
            ++count;
    }
    return count;
}

QVector<CameraInfoPtr> CDeviceRoster::getOpenCameras()
{
    QVector<CameraInfoPtr> result;
    for (const auto& device : m_vecDevices) {
        auto camera = device.dynamicCast<ICamera>();
        if (camera && !isLocked(camera) && camera->isOpen())
            result.append(camera->getInfo().dynamicCast<ICameraInfo>());
    }
    return result;
}

void CDeviceRoster::stopGrabbingAll()
{
    const auto devices = m_vecDevices;
    for (const auto& device : devices) {
        auto camera = device.dynamicCast<ICamera>();
        if (camera && !isLocked(camera) && camera->isGrabbing())
            camera->stopGrabbing();
    }
}

void CDeviceRoster::startGrabbing(CameraInfoPtr info)
{
    const auto camera = findCamera(info);
    if (camera && !isLocked(camera))
        camera->startGrabbing();
}

void CDeviceRoster::stopGrabbing(CameraInfoPtr info)
{
    const auto camera = findCamera(info);
    if (camera && !isLocked(camera))
        camera->stopGrabbing();
}

void CDeviceRoster::singleShot(CameraInfoPtr info, unsigned int timeout)
{
    const auto camera = findCamera(info);
    if (camera && !isLocked(camera))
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
    // Only a plain IPv4 address goes to the SDK.
    QHostAddress address;
    const bool valid = address.setAddress(ipAddress.trimmed()) && address.protocol() == QAbstractSocket::IPv4Protocol
        && ipAddress.trimmed() == ipAddress;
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
            throw Core::Exception::ArgumentException(poolTr("Failed to find camera. Check the IP configuration."));
        }
        const QByteArray latin1 = ipAddress.toLatin1();
        Zelto::CDeviceInfo info = gige->CreateDeviceInfo();
        info.SetPropertyValue("IpAddress", latin1.constData());
        const bool found = gige->AnnounceRemoteDevice(latin1.constData(), &info);
        factory.ReleaseTl(tl);
        tl = nullptr;
        if (!found)
            throw Core::Exception::ArgumentException(poolTr("Failed to find camera. Check the IP configuration."));
    } catch (const GenICam::GenericException& e) {
        if (tl)
            factory.ReleaseTl(tl);
        throw Core::Exception::BaseException(QString::fromUtf8(e.GetDescription()));
    }
}

// ---------------------------------------------------------------------------
// CInterface

namespace {
QString interfaceTr(const char* text) { return QCoreApplication::translate("Plugin::DeviceRoster::IInterface", text); }

class CStateLock
{
public:
    explicit CStateLock(Tunables::CObjectState* s) : m_s(s) { m_s->lock(); }
    ~CStateLock() { m_s->unlock(); }
    CStateLock(const CStateLock&) = delete;
    CStateLock& operator=(const CStateLock&) = delete;

private:
    Tunables::CObjectState* m_s;
};
} // namespace

CInterface::CInterface(QSharedPointer<IInterfaceInfo> info, QObject* parent)
    : IInterface(parent), m_ptrInfo(std::move(info))
{
    m_ptrObjectState = QSharedPointer<Tunables::CObjectState>::create(this);
    createTunables();
}

CInterface::~CInterface()
{
    try {
        if (m_pInterface && m_pInterface->IsOpen())
            close();
    } catch (...) {
    }
    if (m_ptrTunables)
        m_ptrTunables->detachNodeMap(Tunables::ParameterPath::Interface);
    cleanup();
    m_ptrObjectState->setState(Tunables::EObjectState::Disposed);
}

void CInterface::createTunables()
{
    if (m_ptrTunables)
        return;
    m_ptrTunables = QSharedPointer<Tunables::CTunables>::create(m_ptrObjectState);
    m_ptrTunables->announceNodeMap(Tunables::ParameterPath::Interface);
}

BaseInfoPtr CInterface::getInfo() const { return m_ptrInfo; }

QSharedPointer<Tunables::ITunables> CInterface::getTunables() const { return m_ptrTunables; }

bool CInterface::isOpen() const
{
    CStateLock lock(m_ptrObjectState.data());
    return m_pInterface && m_pInterface->IsOpen();
}

void CInterface::lazyCreateInterface()
{
    if (m_pInterface)
        return;
    const Zelto::CInterfaceInfo& record = m_ptrInfo->getZeltoInterfaceInfo();
    auto& factory = Zelto::CTlFactory::GetInstance();
    Zelto::ITransportLayer* tl = factory.CreateTl(record.GetDeviceClass());
    if (!tl)
        return;
    try {
        m_pInterface = tl->CreateInterface(record);
    } catch (...) {
        factory.ReleaseTl(tl);
        throw;
    }
    factory.ReleaseTl(tl);
}

void CInterface::reportError(const char* context, const QString& description, const QString& fullText)
{
    if (auto* info = dynamic_cast<CInterfaceInfo*>(m_ptrInfo.data()))
        info->setErrorString(description);
    qDebug("%s%s", qUtf8Printable(interfaceTr(context)), qUtf8Printable(fullText));
}

bool CInterface::open(bool)
{
    CStateLock lock(m_ptrObjectState.data());
    lazyCreateInterface();
    if (!m_pInterface || m_pInterface->IsOpen())
        return false;
    bool sdkOpened = false;
    try {
        m_pInterface->Open();
        sdkOpened = true;
        m_ptrTunables->attachNodeMap(Tunables::ParameterPath::Interface, m_pInterface->GetNodeMap());
    } catch (const std::exception& e) {
        const auto* g = dynamic_cast<const GenICam::GenericException*>(&e);
        reportError("Interface could not be opened. Reason: ", QString::fromUtf8(g ? g->GetDescription() : e.what()),
                    QString::fromUtf8(e.what()));
        // Do not leave the SDK interface open behind a failed open.
        if (sdkOpened) {
            try {
                m_ptrTunables->attachNodeMap(Tunables::ParameterPath::Interface, nullptr);
                m_pInterface->Close();
            } catch (...) {
            }
        }
        return false;
    }
    m_ptrObjectState->setState(Tunables::EObjectState::Open);
    emit deviceOpened();
    return true;
}

void CInterface::close()
{
    CStateLock lock(m_ptrObjectState.data());
    if (!m_pInterface || !m_pInterface->IsOpen())
        return;
    try {
        m_ptrTunables->attachNodeMap(Tunables::ParameterPath::Interface, nullptr);
        m_ptrObjectState->setState(Tunables::EObjectState::Closed);
    } catch (...) {
    }
    m_pInterface->Close();
    cleanup();
    emit deviceClosed();
}

void CInterface::cleanup()
{
    if (!m_pInterface)
        return;
    {
        CStateLock lock(m_ptrObjectState.data());
        try {
            m_ptrTunables->detachAllNodeMaps();
        } catch (const std::exception& e) {
            const auto* g = dynamic_cast<const GenICam::GenericException*>(&e);
            reportError(
                "Could not detach from interface node maps. Unexpected exceptions e.g. from callbacks. Reason: ",
                QString::fromUtf8(g ? g->GetDescription() : e.what()), QString::fromUtf8(e.what()));
        }
    }
    auto& factory = Zelto::CTlFactory::GetInstance();
    if (Zelto::ITransportLayer* tl = factory.CreateTl(m_ptrInfo->getZeltoInterfaceInfo().GetDeviceClass())) {
        tl->DestroyInterface(m_pInterface);
        factory.ReleaseTl(tl);
    }
    m_pInterface = nullptr;
}

// ---------------------------------------------------------------------------
// CInterfacePool

QSharedPointer<IDevice> CInterfacePool::createDevice(BaseInfoPtr info)
{
    if (auto device = findDevice(info))
        return device;
    auto interfaceInfo = info.dynamicCast<IInterfaceInfo>();
    if (!interfaceInfo)
        return {};
    QSharedPointer<CInterface> device(new CInterface(interfaceInfo, nullptr));
    m_vecDevices.append(device);
    connect(device.data(), &IDevice::deviceOpened, this, &CInterfacePool::onDeviceOpened);
    connect(device.data(), &IDevice::deviceClosed, this, &CInterfacePool::onDeviceClosed);
    return device;
}

bool CInterfacePool::openDevice(BaseInfoPtr info, bool monitorMode)
{
    emit deviceOpening(info);
    return ADevicePool::openDevice(info, monitorMode);
}

void CInterfacePool::closeDevice(QSharedPointer<IDevice> device)
{
    if (!device)
        return;
    emit deviceClosing(device->getInfo());
    device->close();
}

} // namespace Internal
} // namespace DeviceRoster
} // namespace Plugin
