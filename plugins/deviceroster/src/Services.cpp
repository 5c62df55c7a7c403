/*
 * Puts a set of services in front of the camera pool and the interface pool, for status, control,
 * parameters, streaming, action commands and image decompression. The pools are kept as guarded
 * pointers, so calls that need a pool that is gone do nothing or return an empty or negative
 * answer. Requests go to the pool that fits the kind of the info, and pool signals come back
 * through the status service. The decompressor service reacts to grab starts and closes and keeps
 * its result for later queries. Action commands go directly to the GigE transport layer.
 */
#include "ServicesImpl.h"

#include "Camera.h"
#include "DeviceInfoImpl.h"

#include <Diarist/FailureText.h>
#include <Tunables/ZTCamera.h>
#include <Utils/Exceptions.h>
#include <Zelto/Device.h>
#include <Zelto/ImageDecompressor.h>
#include <Zelto/TlFactory.h>

#include <QCoreApplication>
#include <QHostAddress>

#include <algorithm>
#include <cstring>
#include <vector>

namespace Plugin {
namespace DeviceRoster {
namespace Internal {

// ---------------------------------------------------------------------------
// Status service

CStatusService::CStatusService(QPointer<CDeviceRoster> cameraPool, QPointer<CInterfacePool> interfacePool,
                               QObject* parent)
    : ICameraStatusService(parent), m_cameraPool(cameraPool), m_interfacePool(interfacePool)
{
    // Signals are joined to signals, so the service only passes on what the pools emit. Either
    // pool may be missing; then its signals are simply not connected.
    if (auto* pool = m_interfacePool.data()) {
        connect(pool, &ADevicePool::deviceOpened, this, &IDeviceStatusService::deviceOpened);
        connect(pool, &ADevicePool::deviceOpening, this, &IDeviceStatusService::deviceOpening);
        connect(pool, &ADevicePool::deviceClosed, this, &IDeviceStatusService::deviceClosed);
        connect(pool, &ADevicePool::deviceClosing, this, &IDeviceStatusService::deviceClosing);
        connect(pool, &ADevicePool::deviceConnected, this, &ICameraStatusService::deviceConnected);
        connect(pool, &ADevicePool::deviceDisconnected, this, &ICameraStatusService::deviceDisconnected);
    }
    if (auto* pool = m_cameraPool.data()) {
        connect(pool, &ADevicePool::deviceOpened, this, &IDeviceStatusService::deviceOpened);
        connect(pool, &ADevicePool::deviceOpening, this, &IDeviceStatusService::deviceOpening);
        connect(pool, &ADevicePool::deviceClosed, this, &IDeviceStatusService::deviceClosed);
        connect(pool, &ADevicePool::deviceClosing, this, &IDeviceStatusService::deviceClosing);
        connect(pool, &CDeviceRoster::cameraConnectionLost, this, &ICameraStatusService::cameraConnectionLost);
        // The active device is passed on from the camera pool only, not from the interface pool
        // above.
        connect(pool, &ADevicePool::activeDeviceChanged, this, &IDeviceStatusService::activeDeviceChanged);
        connect(pool, &CDeviceRoster::cameraGrabStart, this, &ICameraStatusService::cameraGrabStart);
        connect(pool, &CDeviceRoster::cameraGrabStarted, this, &ICameraStatusService::cameraGrabStarted);
        connect(pool, &CDeviceRoster::cameraGrabStopped, this, &ICameraStatusService::cameraGrabStopped);
        connect(pool, &CDeviceRoster::cameraImageGrabbed, this, &ICameraStatusService::cameraImageGrabbed);
        connect(pool, &CDeviceRoster::cameraImageGrabFailed, this, &ICameraStatusService::cameraImageGrabFailed);
        connect(pool, &CDeviceRoster::cameraStatisticUpdated, this, &ICameraStatusService::cameraStatisticUpdated);
        connect(pool, &CDeviceRoster::cameraAttached, this, &ICameraStatusService::cameraAttached);
        connect(pool, &CDeviceRoster::cameraDetached, this, &ICameraStatusService::cameraDetached);
        connect(pool, &ADevicePool::deviceConnected, this, &ICameraStatusService::deviceConnected);
        connect(pool, &ADevicePool::deviceDisconnected, this, &ICameraStatusService::deviceDisconnected);
    }
}

bool CStatusService::isDeviceOpen(BaseInfoPtr info)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // The kind of the info selects the pool. A null info fails both casts and counts as not open.
    if (qobject_cast<ICameraInfo*>(info.data()))
        return m_cameraPool ? m_cameraPool->isDeviceOpen(info) : false;
    if (qobject_cast<IInterfaceInfo*>(info.data()))
        return m_interfacePool ? m_interfacePool->isDeviceOpen(info) : false;
    return false;
}

void CStatusService::setActiveDevice(BaseInfoPtr info)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // An info that is active already is not announced again. A null info skips this test, so
        // clearing the active device is announced even when none was set, and works without a
        // camera pool.
        if (info && (!m_cameraPool || ADevicePool::getActiveDeviceInfo() == info))
            return;
        ADevicePool::setActiveDevice(info);
    }
    // Announced without the lock: a receiver may ask this service again
    // (which device is active now) and would wait for itself.
    emit activeDeviceChanged(info);
}

BaseInfoPtr CStatusService::getActiveDevice()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return ADevicePool::getActiveDeviceInfo();
}

bool CStatusService::isCameraOpenExclusive(CameraInfoPtr info)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_cameraPool ? m_cameraPool->isCameraOpenExclusive(info) : false;
}

bool CStatusService::isCameraGrabbing(CameraInfoPtr info)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!info || !m_cameraPool)
        return false;
    return m_cameraPool->isCameraGrabbing(info);
}

bool CStatusService::isCameraResponding(CameraInfoPtr info)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!info || !m_cameraPool)
        return false;
    // A camera the pool does not know gives a null pointer, which reads as not responding.
    const auto camera = m_cameraPool->findDevice(info).dynamicCast<ICamera>();
    return camera && camera->isResponding();
}

qint64 CStatusService::getCountGrabbing()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_cameraPool ? m_cameraPool->getCountGrabbing() : 0;
}

// ---------------------------------------------------------------------------
// Control service

CControlService::CControlService(QPointer<CDeviceRoster> cameraPool, QPointer<CInterfacePool> interfacePool,
                                 QObject* parent)
    : ICameraControlService(parent), m_cameraPool(cameraPool), m_interfacePool(interfacePool)
{}

// Picks the pool by the interface the info implements, cameras first. The result is null for a
// null info, another kind of info or a pool that is gone, and the open() and close() calls check
// for that before they use it.
ADevicePool* CControlService::poolFor(const BaseInfoPtr& info) const
{
    if (qobject_cast<ICameraInfo*>(info.data()))
        return m_cameraPool.data();
    if (qobject_cast<IInterfaceInfo*>(info.data()))
        return m_interfacePool.data();
    return nullptr;
}

bool CControlService::open(BaseInfoPtr info, bool monitorMode)
{
    ADevicePool* pool = poolFor(info);
    return pool ? pool->openDevice(info, monitorMode) : false;
}

void CControlService::close(QSharedPointer<IDevice> device)
{
    ADevicePool* pool = nullptr;
    if (qobject_cast<ICamera*>(device.data()))
        pool = m_cameraPool.data();
    else if (qobject_cast<IInterface*>(device.data()))
        pool = m_interfacePool.data();
    if (pool)
        pool->closeDevice(device);
}

void CControlService::close(BaseInfoPtr info)
{
    if (ADevicePool* pool = poolFor(info))
        pool->closeDevice(info);
}

bool CControlService::open(bool monitorMode)
{
    // The active device only chooses the pool here. Which device is opened is left to the pool's
    // overload without an info.
    ADevicePool* pool = poolFor(ADevicePool::getActiveDeviceInfo());
    return pool ? pool->openDevice(monitorMode) : false;
}

void CControlService::close()
{
    if (ADevicePool* pool = poolFor(ADevicePool::getActiveDeviceInfo()))
        pool->closeDevice();
}

QSharedPointer<ICamera> CControlService::openCameraExclusive(CameraInfoPtr info)
{
    return m_cameraPool ? m_cameraPool->openCameraExclusive(info) : QSharedPointer<ICamera>();
}

QSharedPointer<ICamera> CControlService::tryLock(CameraInfoPtr info)
{
    return m_cameraPool ? m_cameraPool->tryLock(info) : QSharedPointer<ICamera>();
}

bool CControlService::unlock(QSharedPointer<ICamera> camera)
{
    return m_cameraPool ? m_cameraPool->unlock(camera) : false;
}

void CControlService::addRemoteGigECamera(const QString& address)
{
    if (m_cameraPool)
        m_cameraPool->addRemoteGigECamera(address);
}

// ---------------------------------------------------------------------------
// Parameter service

CCameraParameterService::CCameraParameterService(QObject* parent) : IDeviceParameterService(parent) {}

// The service is itself the list of pools. Adding a pool twice changes nothing, and the order of
// adding is the order in which getTunables() searches.
void CCameraParameterService::addPool(QPointer<ADevicePool> pool)
{
    for (const auto& known : qAsConst(*this))
        if (known == pool)
            return;
    append(pool);
}

QSharedPointer<Tunables::ITunables> CCameraParameterService::getTunables(BaseInfoPtr info)
{
    for (const auto& pool : qAsConst(*this)) {
        // A pool destroyed since addPool() leaves a null entry, which is skipped, not removed.
        if (!pool)
            continue;
        // The first pool that knows the info decides; later pools are not asked, even if that
        // device has no tunables.
        if (auto device = pool->findDevice(info))
            return device->getTunables();
    }
    return {};
}

// ---------------------------------------------------------------------------
// Stream control service

CCameraStreamControlService::CCameraStreamControlService(QPointer<CDeviceRoster> cameraPool, QObject* parent)
    : ICameraStreamControlService(parent), m_cameraPool(cameraPool)
{}

// The calls of this service go straight to the camera pool and are dropped without a message when
// it is gone. The overloads with no info leave the choice of the camera to the pool.
void CCameraStreamControlService::startGrabbing(CameraInfoPtr info)
{
    if (m_cameraPool)
        m_cameraPool->startGrabbing(info);
}
void CCameraStreamControlService::stopGrabbing(CameraInfoPtr info)
{
    if (m_cameraPool)
        m_cameraPool->stopGrabbing(info);
}
void CCameraStreamControlService::singleShot(CameraInfoPtr info, unsigned int timeout)
{
    if (m_cameraPool)
        m_cameraPool->singleShot(info, timeout);
}
void CCameraStreamControlService::stopGrabbing()
{
    if (m_cameraPool)
        m_cameraPool->stopGrabbing();
}
void CCameraStreamControlService::stopGrabbingAll()
{
    if (m_cameraPool)
        m_cameraPool->stopGrabbingAll();
}
void CCameraStreamControlService::startGrabbing()
{
    if (m_cameraPool)
        m_cameraPool->startGrabbing();
}
void CCameraStreamControlService::singleShot(unsigned int timeout)
{
    if (m_cameraPool)
        m_cameraPool->singleShot(timeout);
}

// ---------------------------------------------------------------------------
// Action command service

CCameraSignalcastService::CCameraSignalcastService(QPointer<CDeviceRoster> cameraPool, QObject* parent)
    : ICameraSignalcastService(parent), m_cameraPool(cameraPool)
{}

// Gives the tunables only of an open camera. The open test comes first because a device returned
// by findDevice() need not be open.
QSharedPointer<Tunables::ITunables> CCameraSignalcastService::tunablesOf(const CameraInfoPtr& info) const
{
    if (!m_cameraPool || !m_cameraPool->isDeviceOpen(info))
        return {};
    const auto device = m_cameraPool->findDevice(info);
    return device ? device->getTunables() : QSharedPointer<Tunables::ITunables>();
}

bool CCameraSignalcastService::isSupported(CameraInfoPtr info)
{
    const auto tunables = tunablesOf(info);
    if (!tunables)
        return false;
    const Tunables::IntegerParameterName names[] = {
        Tunables::ZTCamera::ActionSelector, Tunables::ZTCamera::ActionDeviceKey, Tunables::ZTCamera::ActionGroupKey,
        Tunables::ZTCamera::ActionGroupMask};
    QVector<QSharedPointer<Tunables::IIntegerParameter>> parameters;
    // All four parameters have to exist before the first is asked whether it can be written; one
    // missing or read-only parameter is enough for false.
    for (const auto& name : names) {
        auto parameter = tunables->get(name);
        if (!parameter)
            return false;
        parameters.append(parameter);
    }
    for (const auto& parameter : qAsConst(parameters))
        if (!parameter->isWriteable())
            return false;
    return true;
}

bool CCameraSignalcastService::isScheduledSupported(CameraInfoPtr info)
{
    const auto tunables = tunablesOf(info);
    if (!tunables)
        return false;
    // Two feature names are joined with a bar into one parameter name, in the same way for the
    // latch command below.
    const auto enable = tunables->get(Tunables::BooleanParameterName(
        QStringLiteral("%1|%2").arg(Tunables::ZTCamera::GevIEEE1588.text(), Tunables::ZTCamera::PtpEnable.text())));
    const auto latch = tunables->get(Tunables::CommandParameterName(QStringLiteral("%1|%2").arg(
        Tunables::ZTCamera::GevIEEE1588DataSetLatch.text(), Tunables::ZTCamera::PtpDataSetLatch.text())));
    // Both parameters must be there and not empty, but only the enable switch must also be
    // writeable. A latch that cannot run at the moment does not change the answer.
    if (!enable || enable->isEmpty() || !latch || latch->isEmpty())
        return false;
    return enable->isWriteable();
}

// Common path of issue() and schedule(). On entry the size of results is the room for answers and
// *numResults the number wanted; on return results holds just the answers received and *numResults
// their count. With a null numResults the command is still sent, but results comes back empty.
bool CCameraSignalcastService::send(bool scheduled, unsigned int deviceKey, unsigned int groupKey,
                                    unsigned int groupMask, unsigned long actionTime,
                                    QVector<SGigEActionCommandResult>& results, const QString& broadcastAddress,
                                    unsigned int timeout, unsigned int* numResults)
{
    const int room = results.size();
    std::vector<Zelto::ActionCommandResult> records(size_t(room > 0 ? room : 0));
    bool answer = false;
    bool called = false;
    try {
        auto& factory = Zelto::CTlFactory::GetInstance();
        Zelto::ITransportLayer* tl = factory.CreateTl(Zelto::gcstring("VardekGigE"));
        auto* gige = dynamic_cast<Zelto::IGigETransportLayer*>(tl);
        // Only an IPv4 address is a destination.
        QHostAddress destination;
        // setAddress() takes IPv6 text as well, hence the check of the protocol. It does not
        // resolve host names.
        const bool validAddress =
            destination.setAddress(broadcastAddress) && destination.protocol() == QAbstractSocket::IPv4Protocol;
        if (gige && validAddress) {
            // Gives the layer back when the block ends, also when the command throws. The other
            // branch below releases a layer that was found but not used.
            struct SRelease
            {
                Zelto::ITransportLayer* tl;
                ~SRelease() { Zelto::CTlFactory::GetInstance().ReleaseTl(tl); }
            } release{tl};
            const QByteArray address = broadcastAddress.toUtf8();
            uint32_t count = numResults ? uint32_t(*numResults) : 0;
            // The SDK must not be told of more space than records has: with room 4 and 10 wanted,
            // count becomes 4, and with room 8 and 3 wanted it stays 3.
            if (count > uint32_t(room))
                count = uint32_t(room);
            // Set before the call; if it is still false later, no command was tried, and the count
            // is then set to 0.
            called = true;
            answer = scheduled
                ? gige->IssueScheduledActionCommand(deviceKey, groupKey, groupMask, actionTime, address.constData(),
                                                    timeout, numResults ? &count : nullptr, records.data())
                : gige->IssueActionCommand(deviceKey, groupKey, groupMask, address.constData(), timeout,
                                           numResults ? &count : nullptr, records.data());
            if (numResults)
                *numResults = count;
        } else if (tl) {
            factory.ReleaseTl(tl);
        }
    } catch (const Core::Exception::BaseException& e) {
        qDebug("%s", qUtf8Printable(e.message()));
        // After a failure the caller must not read the entries it passed in as answers.
        results.clear();
        if (numResults)
            *numResults = 0;
        return false;
    }
    results.clear();
    if (numResults) {
        if (!called) {
            *numResults = 0;
        } else {
            // Limited once more because the SDK may have changed the count; the loop must stay
            // within records.
            const unsigned int filled = std::min<unsigned int>(*numResults, unsigned(room));
            for (unsigned int i = 0; i < filled; ++i) {
                SGigEActionCommandResult result;
                // A status of 0 is success; each other value becomes 1 and the exact code is not
                // passed on.
                result.failed = records[i].Status == 0 ? 0 : 1;
                // At most 15 characters, always terminated.
                const size_t length = std::min(strnlen(records[i].DeviceAddress, sizeof(records[i].DeviceAddress)),
                                               sizeof(result.deviceAddress) - 1);
                std::memcpy(result.deviceAddress, records[i].DeviceAddress, length);
                result.deviceAddress[length] = '\0';
                results.append(result);
            }
            *numResults = filled;
        }
    }
    return answer;
}

bool CCameraSignalcastService::issue(unsigned int deviceKey, unsigned int groupKey, unsigned int groupMask,
                                     QVector<SGigEActionCommandResult>& results, const QString& broadcastAddress,
                                     unsigned int timeout, unsigned int* numResults)
{
    return send(false, deviceKey, groupKey, groupMask, 0, results, broadcastAddress, timeout, numResults);
}

bool CCameraSignalcastService::schedule(unsigned int deviceKey, unsigned int groupKey, unsigned int groupMask,
                                        unsigned long actionTime, QVector<SGigEActionCommandResult>& results,
                                        const QString& broadcastAddress, unsigned int timeout, unsigned int* numResults)
{
    return send(true, deviceKey, groupKey, groupMask, actionTime, results, broadcastAddress, timeout, numResults);
}

// ---------------------------------------------------------------------------
// Firmware update service (its operations come with the firmware wizard)

CDeviceFirmwareUpdateService::CDeviceFirmwareUpdateService(QPointer<CDeviceRoster> cameraPool, QObject* parent)
    : IDeviceFirmwareUpdateService(parent), m_cameraPool(cameraPool)
{}

// ---------------------------------------------------------------------------
// Image decompressor service

CImageDecompressorService::CImageDecompressorService(QPointer<CDeviceRoster> cameraPool, QObject* parent)
    : IImageDecompressorService(parent), m_cameraPool(cameraPool)
{
    if (m_cameraPool) {
        connect(m_cameraPool.data(), &CDeviceRoster::cameraGrabStart, this,
                &CImageDecompressorService::onCameraGrabStart);
        connect(m_cameraPool.data(), &ADevicePool::deviceClosed, this, &CImageDecompressorService::onDeviceClosed);
    }
}

CImageDecompressorService::~CImageDecompressorService() = default;

// The address of the info object is the key, so the query must use the same info object as the
// grab start. An unknown key gives an empty pointer. The shared pointer keeps a decompressor
// usable for its holder after the entry is replaced or removed.
QSharedPointer<const Zelto::CImageDecompressor>
CImageDecompressorService::getImageDecompressor(const BaseInfoPtr& info) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_decompressors.value(info.data());
}

// Brings the entry up to date at each grab start. A camera with compression gets a new
// decompressor; mode 0, a caught error or a missing pool ends with the entry removed.
void CImageDecompressorService::onCameraGrabStart(CameraInfoPtr info)
{
    // The camera is asked without the service's lock (the camera holds its
    // own while it announces the start); only the result is stored under it.
    const IBaseInfo* key = info.data();
    QSharedPointer<const Zelto::CImageDecompressor> decompressor;
    // Puts the failure into the camera's error text and the debug output. With a reason, the error
    // text is the reason alone, while the output has the context in front of it.
    auto fail = [&](const QString& text, bool withReason) {
        const QString context =
            QCoreApplication::translate("Plugin::DeviceRoster::Internal::CImageDecompressorService",
                                        withReason ? "Error while getting compression status from camera. Reason: "
                                                   : "Error while getting compression status from camera.");
        if (auto* cameraInfo = dynamic_cast<CCameraInfo*>(info.data()))
            cameraInfo->setErrorString(withReason ? text : context);
        if (withReason)
            qDebug("%s%s", qUtf8Printable(context), qUtf8Printable(text));
        else
            qDebug("%s", qUtf8Printable(context));
    };
    if (m_cameraPool) {
        try {
            const int mode = m_cameraPool->getCompressionMode(info);
            // Modes 0, 1 and 2 are accepted. Mode 0 needs no decompressor, modes 1 and 2 go on to
            // the descriptor, and 3 or -1 throws.
            if (mode < 0 || mode > 2)
                throw Core::Exception::RuntimeException(QCoreApplication::translate(
                    "Plugin::DeviceRoster::Internal::CImageDecompressorService", "Unknown compression mode found."));
            if (mode != 0) {
                const QVector<unsigned char> descriptor = m_cameraPool->getCompressionDescriptor(info);
                // This throw, like the one above, is caught further down in this method and ends
                // in fail(), so the grab start itself is not interrupted.
                if (descriptor.isEmpty())
                    throw Core::Exception::RuntimeException(
                        QCoreApplication::translate("Plugin::DeviceRoster::Internal::CImageDecompressorService",
                                                    "Invalid compression descriptor size found."));
                // When the constructor throws, decompressor is still null and the old entry is
                // removed below.
                decompressor.reset(new Zelto::CImageDecompressor(descriptor.constData(), size_t(descriptor.size())));
            }
        } catch (const Core::Exception::BaseException&) {
            fail(Core::Logging::caughtFailureText("CImageDecompressorService"), true);
        } catch (const std::exception&) {
            fail(Core::Logging::caughtFailureText("CImageDecompressorService"), true);
        } catch (...) {
            fail(QString(), false);
        }
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    // Removing on null matters: otherwise a query during the new grab would get the decompressor
    // of an earlier one.
    if (decompressor)
        m_decompressors.insert(key, decompressor);
    else
        m_decompressors.remove(key);
}

void CImageDecompressorService::onDeviceClosed(BaseInfoPtr info)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // The key is only an address, and a later info object could get the same one after this info
    // is deleted.
    m_decompressors.remove(info.data());
}

} // namespace Internal
} // namespace DeviceRoster
} // namespace Plugin
