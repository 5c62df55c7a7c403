/*
 * Searches for cameras and interfaces in a background thread and passes the finds to the two
 * device pools. The service asks for a pass by timer or forceUpdate(), the thread sleeps on a
 * condition until then, and its finished signal brings the layer list back. The service compares
 * it with the last list and announces it only when something changed or a missed device needs
 * confirming. The thread's mutex guards its flags, the service's recursive mutex guards the
 * current list. The loop must run before a pass is requested, since starting it clears earlier
 * requests.
 */
#include "Enumeration.h"

#include "DeviceInfoImpl.h"
#include "DeviceRoster.h"
#include "InterfacePool.h"
#include "Logging.h"

#include <Diarist/Logging.h>
#include <GenApi/NodeMapFactory.h>
#include <Zelto/GigE.h>
#include <Zelto/ZeltoBase.h>

namespace Plugin {
namespace DeviceRoster {
namespace Internal {

void CGenicamCacheHelper::clearGenicamCache() { GenApi::CNodeMapFactory::ClearCache(); }

// ---------------------------------------------------------------------------
// Thread

CCameraEnumerationThread::CCameraEnumerationThread(QObject* parent) : QThread(parent)
{
    setObjectName(QStringLiteral("CameraEnumerationThread"));
    // The finished signal crosses threads, and Qt can queue only argument types known to its
    // meta-type system.
    registerInfoMetaTypes();
    Zelto::ZeltoInitialize();
}

CCameraEnumerationThread::~CCameraEnumerationThread()
{
    // stop() gives up after 30 seconds, so the unlimited wait() after it is what guarantees that
    // run() has ended before the members go.
    stop();
    wait(); // joined, never terminated
    // The thread's last use of the lock and condition ends before this lock
    // is taken: QThread's join alone is invisible to the thread checker
    // (Qt's own mutexes are not instrumented).
    {
        std::lock_guard<std::mutex> lock(m_mutex);
    }
    // The producer goes while the SDK is still initialized; ZeltoTerminate() then balances the
    // ZeltoInitialize() of the constructor.
    CTransportLayerList::releaseTovoProducer();
    Zelto::ZeltoTerminate(true);
}

void CCameraEnumerationThread::startLoop()
{
    if (isRunning())
        return;
    {
        // Without this reset a stop flag left from the last run would end the new loop at once. A
        // wake request made while the loop was stopped is dropped too.
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stop = false;
        m_wake = false;
    }
    start(QThread::InheritPriority);
}

void CCameraEnumerationThread::doEnumerationAsync(bool flag)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_flag = flag;
    // Requests merge: three calls during a running pass set the same flag and lead to one more
    // pass, not three.
    m_wake = true;
    m_condition.notify_all();
}

void CCameraEnumerationThread::stop()
{
    if (!isRunning())
        return;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stop = true;
        m_condition.notify_all();
    }
    // The stop flag is read only between passes, so the caller blocks until a running pass is
    // done, at most 30 seconds.
    wait(30000);
}

void CCameraEnumerationThread::run()
{
    qCDebug(CameraEnumeration, "CameraEnumerationThread started.");
    CTransportLayerList list;
    for (;;) {
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            // The predicate covers spurious wake-ups and requests set before the wait began. Stop
            // is tested first and wins over a pending pass.
            m_condition.wait(lock, [this] { return m_stop || m_wake; });
            if (m_stop)
                break;
            m_wake = false;
        }
        emit enumerationStarted();
        try {
            CTransportLayerList::refreshTransportLayerList(list, false, false, true);
            std::lock_guard<std::mutex> lock(m_mutex);
            m_flag = false;
        } catch (...) {
            qCDebug(CameraEnumeration, "CCameraEnumerationThread has errors.");
        }
        tellEmulationFault();
        // Emitted after a failed pass too, with the list as it then stands, so that a one-time
        // pass still reaches disableOnce().
        emit enumerationFinished(QVector<TransportLayerInfoPtr>(list));
    }
    qCDebug(CameraEnumeration, "CameraEnumerationThread ended");
}

// Emulated GigE cameras this viewer cannot serve, most often because another
// viewer emulates them: it lists that viewer's cameras as if they were its
// own, which the log says once, and again when it changes.
void CCameraEnumerationThread::tellEmulationFault()
{
    const QString fault = QString::fromUtf8(Zelto::GetGigEEmulationFault().c_str());
    if (fault == m_toldEmulationFault)
        return;
    // An empty text is remembered as well, so a fault that goes and returns is told again: the
    // sequence A, A, empty, A logs A twice.
    m_toldEmulationFault = fault;
    if (!fault.isEmpty())
        Core::Logging::log(Core::Logging::ELogLevel::Warning, fault, QStringLiteral("Zeltoscope"));
}

// ---------------------------------------------------------------------------
// Service

CCameraEnumerationService::CCameraEnumerationService(QPointer<CDeviceRoster> cameraPool,
                                                     QPointer<CInterfacePool> interfacePool)
    : ICameraEnumerationService(nullptr)
{
    m_thread = new CCameraEnumerationThread(this);
    m_cameraPool = cameraPool;
    m_interfacePool = interfacePool;
    m_timer = new QTimer();
    connect(m_timer, &QTimer::timeout, this, &CCameraEnumerationService::triggerEnumeration);
    connect(m_thread.data(), &CCameraEnumerationThread::enumerationFinished, this,
            &CCameraEnumerationService::onEnumerationFinished);
    if (m_cameraPool)
        connect(m_cameraPool.data(), &CDeviceRoster::cameraConnectionLost, this,
                &CCameraEnumerationService::removeDevice);
    m_thread->startLoop();
    QTimer::singleShot(100, this, &CCameraEnumerationService::triggerEnumeration);
    m_timer->start(10000);
}

CCameraEnumerationService::~CCameraEnumerationService()
{
    if (m_thread)
        m_thread->stop();
    m_timer->stop();
    if (m_thread && m_thread->isRunning())
        m_thread->wait();
    // The timer has no parent and must be deleted here, unlike the thread, which is a child of
    // this object.
    delete m_timer;
    m_timer = nullptr;
}

QVector<TransportLayerInfoPtr> CCameraEnumerationService::enumerate()
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    return m_current;
}

QVector<TransportLayerInfoPtr> CCameraEnumerationService::enumerate(QString)
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    return {};
}

QVector<CameraInfoPtr> CCameraEnumerationService::getOpenCameras()
{
    if (!m_cameraPool)
        return {};
    return m_cameraPool->getOpenCameras();
}

bool CCameraEnumerationService::isEnumerationEnabled() { return m_thread && m_thread->isRunning(); }

void CCameraEnumerationService::triggerEnumeration()
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    if (m_thread)
        m_thread->doEnumerationAsync(true);
}

void CCameraEnumerationService::forceUpdate()
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    if (!m_thread)
        return;
    if (!m_thread->isRunning()) {
        // Start first, request later: startLoop() clears the wake flag. The loop was off, so
        // disableOnce() switches it off again after the pass.
        m_thread->startLoop();
        m_stopAfterPass = true;
        m_disableOnceConnection = connect(m_thread.data(), &CCameraEnumerationThread::enumerationFinished, this,
                                          &CCameraEnumerationService::disableOnce);
    }
    QPointer<CCameraEnumerationThread> thread = m_thread;
    QTimer::singleShot(50, m_thread.data(), [thread] {
        if (thread)
            thread->doEnumerationAsync(false);
    });
}

void CCameraEnumerationService::disableOnce()
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    // Switching enumeration on clears this flag, which keeps a finished signal already queued from
    // stopping the loop.
    if (!m_stopAfterPass)
        return;
    disconnect(m_disableOnceConnection);
    setEnumerationEnabled(false);
    m_stopAfterPass = false;
}

void CCameraEnumerationService::setEnumerationEnabled(bool enabled)
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    if (!m_thread)
        return;
    if (enabled) {
        if (m_stopAfterPass) {
            m_stopAfterPass = false;
            disconnect(m_disableOnceConnection);
        }
        m_thread->startLoop();
    } else {
        m_thread->stop();
    }
}

void CCameraEnumerationService::onEnumerationFinished(QVector<TransportLayerInfoPtr> newList)
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    bool changed = false;
    // A round that finds no change still confirms the devices the last
    // round missed: they are announced again, and those still missing go.
    const bool confirming =
        (m_cameraPool && m_cameraPool->hasMissedDevices()) || (m_interfacePool && m_interfacePool->hasMissedDevices());
    // The layers are shared with the enumeration thread, which may already
    // run the next pass: every layer's change mark is taken here, so that a
    // change stays marked until it is announced.
    for (const auto& layer : qAsConst(newList)) {
        auto* description = qobject_cast<CTransportLayerInfo*>(layer.data());
        // Taken before the || below, so that no layer's mark is skipped once changed is true.
        const bool camerasChanged =
            description ? description->takeContainedCamerasChanged() : layer->haveContainedCamerasChanged();
        changed = changed || camerasChanged;
    }
    if (m_current.size() == newList.size()) {
        if (newList.isEmpty() && !confirming)
            return;
        for (int i = 0; i < m_current.size() && !changed; ++i)
            changed = m_current[i] != newList[i];
        if (!changed && !confirming)
            return;
    }
    m_current = newList;
    m_pendingNotification = true;
    notifyEnumerationChanged();
}

void CCameraEnumerationService::notifyEnumerationChanged()
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    if (!m_pendingNotification)
        return;
    if (m_cameraPool && m_interfacePool) {
        // One round spans all layers; a round per layer would hold only part of the devices.
        m_cameraPool->beginAnnounce();
        m_interfacePool->beginAnnounce();
        for (const auto& layer : qAsConst(m_current)) {
            m_cameraPool->announceDevices(layer->getCameraInfoList().toBaseInfoVector());
            m_interfacePool->announceDevices(layer->getInterfaceInfoList().toBaseInfoVector());
        }
        m_cameraPool->endAnnounce();
        m_interfacePool->endAnnounce();
    }
    // The lock is still held here; a receiver on this thread can call enumerate() because the
    // mutex is recursive.
    emit enumerationChanged();
    m_pendingNotification = false;
}

void CCameraEnumerationService::removeDevice(CameraInfoPtr ptrDeviceInfo)
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    const QVector<TransportLayerInfoPtr> copy = m_current;
    for (const auto& layer : copy) {
        // One step under the layer's own lock, which the enumeration thread
        // takes too: a pass that ends meanwhile is not overwritten.
        if (auto* description = qobject_cast<CTransportLayerInfo*>(layer.data()))
            description->removeCamera(ptrDeviceInfo);
    }
    // The list has the same layers as before, so only a change mark or a missed device gets it
    // past the early return.
    onEnumerationFinished(copy);
}

} // namespace Internal
} // namespace DeviceRoster
} // namespace Plugin
