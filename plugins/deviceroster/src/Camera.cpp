#include "Camera.h"
#include "DeviceInfoImpl.h"

#include <Diarist/FailureText.h>
#include <GenICam/GCException.h>
#include <Tunables/GenICamExceptions.h>
#include <Tunables/ObjectState.h>
#include <Tunables/ZTCamera.h>
#include <Utils/Exceptions.h>
#include <Zelto/ImageDecompressor.h>
#include <Zelto/Parameter.h>
#include <Zelto/TlFactory.h>
#include <Zelto/ZeltoBase.h>

#include <QCoreApplication>
#include <QDebug>
#include <QLoggingCategory>
#include <QSettings>

#include <algorithm>
#include <chrono>
#include <cmath>

namespace Plugin {
namespace DeviceRoster {
namespace Internal {

namespace {
const QString GrabGroup = QStringLiteral("Grab");
const QString MinKey = QStringLiteral("MinNumBuffersContinuousShot");
const QString MaxKey = QStringLiteral("MaxNumBuffersContinuousShot");
const QString MemoryKey = QStringLiteral("UsedBufferMemory");
constexpr int PollInterval = 500; // ms
// A free-running grab is silent when no result came for this many frame
// periods, and never before SilenceFloor ms: a camera reopened after a short
// stop that streams to its old port leaves the grab without a word.
constexpr int SilenceCheckInterval = 500; // ms
constexpr qint64 SilenceFloor = 3000;     // ms
constexpr double SilencePeriods = 5.0;

qint64 steadyMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

QString tr(const char* text) { return QCoreApplication::translate("Plugin::DeviceRoster::Internal::CCamera", text); }

template <class Query>
QVector<unsigned char> twoStepQuery(Query query, const char* errorText)
{
    size_t size = 0;
    query(nullptr, &size);
    if (size == 0)
        throw Core::Exception::RuntimeException(tr(errorText));
    QVector<unsigned char> bytes(static_cast<int>(size));
    size_t filled = size;
    query(bytes.data(), &filled);
    if (filled == 0 || filled > size)
        throw Core::Exception::RuntimeException(tr(errorText));
    bytes.resize(int(filled));
    return bytes;
}
} // namespace

// ---------------------------------------------------------------------------
// Chunk parsing

CChunkParsingEventHander::CChunkParsingEventHander(QSharedPointer<Tunables::CObjectState> cameraLock)
    : m_cameraLock(std::move(cameraLock))
{}

CChunkParsingEventHander::~CChunkParsingEventHander()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_heldResult.Release();
    }
    m_cameraLock.reset();
}

void CChunkParsingEventHander::OnAttached(Zelto::CInstantCamera& camera)
{
    Zelto::IZeltoDevice* device = camera.GetDevice();
    Zelto::IChunkParser* parser = nullptr;
    if (device) {
        try {
            parser = device->CreateChunkParser();
        } catch (...) {
            parser = nullptr;
        }
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    m_device = device;
    m_parser = parser;
}

void CChunkParsingEventHander::destroyParser()
{
    Zelto::IChunkParser* parser = nullptr;
    Zelto::IZeltoDevice* device = nullptr;
    Zelto::CGrabResultPtr held;
    {
        // Once the parser is out of the handler the grab thread cannot reach
        // it any more; the SDK destroys it outside the lock.
        std::lock_guard<std::mutex> lock(m_mutex);
        std::swap(parser, m_parser);
        device = m_device;
        std::swap(held, m_heldResult);
    }
    if (device && parser)
        device->DestroyChunkParser(parser);
    held.Release();
}

void CChunkParsingEventHander::OnOpened(Zelto::CInstantCamera& camera)
{
    bool attached = false, sameDevice = false;
    // Asked before the handler's lock: the camera takes its own.
    Zelto::IZeltoDevice* device = camera.GetDevice();
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        attached = m_parser != nullptr;
        sameDevice = device == m_device;
    }
    if (!attached) {
        OnAttached(camera);
        return;
    }
    if (!sameDevice) {
        destroyParser();
        OnAttached(camera);
    }
}

void CChunkParsingEventHander::OnGrabStarted(Zelto::CInstantCamera& camera)
{
    bool active = false;
    try {
        active = Zelto::CBooleanParameter(camera.GetNodeMap(), "ChunkModeActive").GetValueOrDefault(false);
    } catch (...) {
        active = false;
    }
    Zelto::CGrabResultPtr held;
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_parser) {
        m_parser->DetachBuffer();
        std::swap(held, m_heldResult);
    }
    m_chunkModeActive = active;
}

void CChunkParsingEventHander::OnImageGrabbed(Zelto::CInstantCamera&, const Zelto::CGrabResultPtr& grabResult)
{
    if (!grabResult.IsValid())
        return;
    // The result given up here goes back to the SDK after the lock is gone.
    Zelto::CGrabResultPtr previous;
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_parser || !m_chunkModeActive)
        return;
    try {
        if (!grabResult->GrabSucceeded() || grabResult->GetPayloadType() != Zelto::PayloadType_ChunkData)
            return;
        previous = m_heldResult;
        m_heldResult = grabResult;
        m_parser->AttachBuffer(grabResult->GetBuffer(), int64_t(grabResult->GetPayloadSize()));
    } catch (...) {
        // Chunk parsing never disturbs grabbing.
    }
}

void CChunkParsingEventHander::OnClose(Zelto::CInstantCamera&) { destroyParser(); }

void CChunkParsingEventHander::OnDetach(Zelto::CInstantCamera&) { destroyParser(); }

// ---------------------------------------------------------------------------
// Camera object

CCamera::CCamera(QSharedPointer<ICameraInfo> info, QObject* parent)
    : ICamera(parent), m_camera(new Zelto::CInstantCamera()), m_info(std::move(info))
{
    m_cameraLock = QSharedPointer<Tunables::CObjectState>::create(this);
    m_collectionState = QSharedPointer<Tunables::CObjectState>::create(this);
    m_chunkHandler.reset(new CChunkParsingEventHander(m_cameraLock));
    qRegisterMetaType<CCompressionStatistic>("CCompressionStatistic");
    m_timer = new QTimer();
    m_timeoutInterval = 500;
    initialize();
}

void CCamera::initialize()
{
    createTunables();
    m_camera->RegisterImageEventHandler(this, Zelto::RegistrationMode_ReplaceAll, Zelto::Cleanup_None);
    m_camera->RegisterConfiguration(this, Zelto::RegistrationMode_ReplaceAll, Zelto::Cleanup_None);
    m_camera->RegisterImageEventHandler(m_chunkHandler.get(), Zelto::RegistrationMode_Append, Zelto::Cleanup_None);
    m_camera->RegisterConfiguration(m_chunkHandler.get(), Zelto::RegistrationMode_Append, Zelto::Cleanup_None);
    qRegisterMetaType<Zelto::CGrabResultPtr>("Zelto::CGrabResultPtr");
    qRegisterMetaType<uint64_t>("uint64_t");

    QSettings settings;
    settings.beginGroup(GrabGroup);
    m_minNumBuffers = settings.value(MinKey, 10).toInt();
    m_maxNumBuffers = settings.value(MaxKey, 450).toInt();
    m_usedBufferMemory = settings.value(MemoryKey, 8388608u).toUInt();
    settings.endGroup();

    m_timer->setSingleShot(true);
    connect(m_timer, &QTimer::timeout, this, &CCamera::onFrameGrabberTimeout);
    m_silenceTimer = new QTimer();
    m_silenceTimer->setInterval(SilenceCheckInterval);
    connect(m_silenceTimer, &QTimer::timeout, this, &CCamera::checkImagesArrive);

    connect(
        this, &CCamera::invokeTimeout, this,
        [this](qint64 number) {
            {
                std::lock_guard<std::mutex> lock(m_statisticMutex);
                m_lastKnownImageNumber = number;
            }
            m_timer->start(m_timeoutInterval);
        },
        Qt::QueuedConnection);
}

void CCamera::createTunables()
{
    if (m_tunables)
        return;
    m_tunables = QSharedPointer<Tunables::CTunables>::create(m_collectionState);
    m_tunables->announceNodeMap(Tunables::ParameterPath::CameraDevice);
    m_tunables->announceNodeMap(Tunables::ParameterPath::StreamGrabber0);
    m_tunables->announceNodeMap(Tunables::ParameterPath::DeviceTransportLayer);
    m_tunables->announceNodeMap(Tunables::ParameterPath::EventGrabber);
}

CCamera::~CCamera()
{
    if (m_camera) {
        try {
            stopGrabbing();
            close();
        } catch (const std::exception& e) {
            reportError("Camera could not be closed", e);
        }
        Tunables::CScopedObjectStateLock cameraLock(m_cameraLock.data());
        Tunables::CScopedObjectStateLock stateLock(m_collectionState.data());
        try {
            if (m_tunables)
                m_tunables->detachAllNodeMaps();
        } catch (const std::exception& e) {
            reportError("Could not detach from camera node maps. Unexpected exceptions e.g. from callbacks", e);
        }
    }
    try {
        if (m_camera)
            m_camera->DestroyDevice();
    } catch (...) {
    }
    m_camera.reset();
    m_chunkHandler.reset();
    m_collectionState->setState(Tunables::EObjectState::Disposed);
    m_cameraLock->setState(Tunables::EObjectState::Disposed);

    // The buffer settings are kept in the settings file for editing by
    // hand, written only where they are missing or read otherwise: every
    // known camera ends here (each at the viewer's end), and each write
    // rewrites the whole file.
    QSettings settings;
    settings.beginGroup(GrabGroup);
    const auto keep = [&settings](const QString& key, const QVariant& value) {
        if (!settings.contains(key) || settings.value(key).toString() != value.toString())
            settings.setValue(key, value);
    };
    keep(MinKey, m_minNumBuffers);
    keep(MaxKey, m_maxNumBuffers);
    keep(MemoryKey, m_usedBufferMemory);
    settings.endGroup();

    delete m_timer;
    m_timer = nullptr;
    delete m_silenceTimer;
    m_silenceTimer = nullptr;
    if (m_pollTimer) {
        m_pollTimer->disconnect();
        m_pollTimer->deleteLater();
        m_pollTimer = nullptr;
    }
}

void CCamera::reportError(const char* context, const std::exception& exception) const
{
    const QString description = Core::Logging::failureText(exception, context);
    if (auto* info = dynamic_cast<CCameraInfo*>(m_info.data()))
        info->setErrorString(description);
}

BaseInfoPtr CCamera::getInfo() const { return m_info; }

QSharedPointer<Tunables::ITunables> CCamera::getTunables() const { return m_tunables; }

bool CCamera::isOpen() const
{
    Tunables::CScopedObjectStateLock lock(m_cameraLock.data());
    return m_camera && m_camera->IsOpen();
}

bool CCamera::isConnected() const
{
    Tunables::CScopedObjectStateLock lock(m_cameraLock.data());
    return m_camera && m_camera->IsOpen() && !m_camera->IsCameraDeviceRemoved();
}

bool CCamera::isResponding() const
{
    Tunables::CScopedObjectStateLock lock(m_cameraLock.data());
    if (!m_camera || !m_camera->IsOpen() || m_camera->IsCameraDeviceRemoved())
        return false;
    const Zelto::IZeltoDevice* device = m_camera->GetDevice();
    return device && device->IsResponding();
}

bool CCamera::isGrabbing() const
{
    Tunables::CScopedObjectStateLock lock(m_cameraLock.data());
    return m_camera && m_camera->IsGrabbing();
}

bool CCamera::isMonitorModeActive() const { return m_camera && m_camera->MonitorModeActive.GetValue() && isOpen(); }

void CCamera::lazyCreateZeltoDevice()
{
    if (m_camera->IsZeltoDeviceAttached() && !m_camera->IsCameraDeviceRemoved())
        return;
    try {
        Zelto::IZeltoDevice* device = Zelto::CTlFactory::GetInstance().CreateDevice(m_info->getZeltoDeviceInfo());
        m_camera->Attach(device, Zelto::Cleanup_Delete);
    } catch (const std::exception& e) {
        reportError("Zelto device creation failed", e);
    }
}

bool CCamera::open(bool monitorMode)
{
    Tunables::CScopedObjectStateLock lock(m_cameraLock.data());
    if (m_camera->IsOpen())
        return true;
    lazyCreateZeltoDevice();
    if (!m_camera->IsZeltoDeviceAttached())
        return false;
    bool sdkOpened = false;
    try {
        m_camera->MonitorModeActive.SetValue(monitorMode);
        m_camera->GrabCameraEvents.SetValue(!monitorMode);
        m_camera->Open();
        sdkOpened = true;
        if (!Zelto::CBooleanParameter(m_camera->GetInstantCameraNodeMap(), "ClearBufferModeEnable").TrySetValue(true))
            qDebug("Couldn't set ClearBufferModeEnable to true");
        attachZeltoDeviceToTunables();
        // A camera that fell silent while it was opened is not open: its
        // loss would only be found later, after every reader of its
        // features had failed on it.
        if (!isResponding())
            throw GenICam::RuntimeException("The camera stopped answering while it was opened.");
    } catch (const std::exception& e) {
        reportError("Camera could not be opened", e);
        // A camera that the SDK opened is closed again, so that it is not
        // left open without its node maps.
        if (sdkOpened) {
            try {
                detachZeltoDeviceFromTunables();
                m_camera->Close();
            } catch (...) {
            }
        }
        return false;
    }
    m_collectionState->setState(Tunables::EObjectState::Open);
    startPolling();
    emit deviceOpened();
    return true;
}

// The timer belongs to the thread that opens the camera (the camera object
// itself may live in the enumeration thread, which runs no event loop).
void CCamera::startPolling()
{
    if (!m_pollTimer) {
        m_pollTimer = new QTimer();
        m_pollTimer->setInterval(PollInterval);
        connect(m_pollTimer, &QTimer::timeout, m_pollTimer, [this] {
            try {
                if (m_tunables && isOpen())
                    m_tunables->poll(PollInterval);
            } catch (...) {
                // A camera that went away is reported by its removal.
            }
        });
    }
    QMetaObject::invokeMethod(m_pollTimer, "start");
}

void CCamera::attachZeltoDeviceToTunables()
{
    m_tunables->attachNodeMap(Tunables::ParameterPath::CameraDevice, &m_camera->GetNodeMap());
    m_tunables->attachNodeMap(Tunables::ParameterPath::DeviceTransportLayer, &m_camera->GetTLNodeMap());
    m_tunables->attachNodeMap(Tunables::ParameterPath::StreamGrabber0, &m_camera->GetStreamGrabberNodeMap());
    m_tunables->attachNodeMap(Tunables::ParameterPath::EventGrabber, &m_camera->GetEventGrabberNodeMap());
}

void CCamera::detachZeltoDeviceFromTunables()
{
    if (!m_tunables)
        return;
    try {
        m_tunables->attachNodeMap(Tunables::ParameterPath::CameraDevice, nullptr);
        m_tunables->attachNodeMap(Tunables::ParameterPath::DeviceTransportLayer, nullptr);
        m_tunables->attachNodeMap(Tunables::ParameterPath::StreamGrabber0, nullptr);
        m_tunables->attachNodeMap(Tunables::ParameterPath::EventGrabber, nullptr);
    } catch (...) {
    }
}

void CCamera::close()
{
    stopWatchingImages();
    Tunables::CScopedObjectStateLock cameraLock(m_cameraLock.data());
    Tunables::CScopedObjectStateLock stateLock(m_collectionState.data());
    if (!m_camera->IsOpen())
        return;
    if (m_camera->IsGrabbing())
        stopGrabbing();
    if (m_pollTimer)
        QMetaObject::invokeMethod(m_pollTimer, "stop");
    m_collectionState->setState(Tunables::EObjectState::Closed);
    detachZeltoDeviceFromTunables();
    m_camera->Close();
    m_camera->DestroyDevice();
    emit deviceClosed();
}

void CCamera::OnCameraDeviceRemoved(Zelto::CInstantCamera&)
{
    m_collectionState->setState(Tunables::EObjectState::DeviceRemoved);
    emit cameraConnectionLost();
}

// ---------------------------------------------------------------------------
// Grabbing

void CCamera::prepareGrab()
{
    auto cameraPayload = m_tunables->get(Tunables::IntegerParameterName(QStringLiteral("PayloadSize")));
    auto streamPayload = m_tunables->get(Tunables::IntegerParameterName(QStringLiteral("@StreamGrabber0/PayloadSize")));
    if (cameraPayload && streamPayload) {
        const qint64 stream = streamPayload->getValueOrDefault(0);
        const qint64 payload = stream != 0 ? stream : cameraPayload->getValueOrDefault(0);
        if (payload > 0) {
            // A broken setting must not leave the SDK without buffers, nor
            // with one alone: the image window keeps the frame it shows,
            // and a single buffer would stop the grab after its first image.
            const qint64 minimum = std::max(2, m_minNumBuffers);
            const qint64 memory = std::max(1u, m_usedBufferMemory);
            qint64 count = qint64(uint64_t(memory) / uint64_t(payload));
            count = std::min<qint64>(count, m_maxNumBuffers);
            count = std::max<qint64>(count, minimum);
            // Each buffer is allocated when the grab starts. A minimum from a
            // settings file edited by hand or from elsewhere asks for no more
            // memory than the memory setting itself can (a minimum of 100,000
            // buffers of a 12-megapixel camera asked for more than a
            // terabyte), and no more buffers than the SDK takes (the memory
            // setting at its largest gives a small image more).
            const qint64 most =
                std::min<qint64>(std::max<qint64>(2, qint64(UINT32_MAX / uint64_t(payload))),
                                 std::min(m_camera->MaxNumBuffer.GetMax(), m_camera->MaxNumQueuedBuffer.GetMax()));
            if (count > most) {
                // "@{camera};text" puts the line into the message log.
                QSettings settings;
                const QString text =
                    tr("The grab settings in %1 ask for %2 buffers of %3 bytes, more than a grab may use. The grab "
                       "uses %4.")
                        .arg(settings.fileName())
                        .arg(count)
                        .arg(payload)
                        .arg(most);
                qWarning().noquote() << QStringLiteral("@{%1};%2").arg(m_info->getFriendlyName(), text);
                count = most;
            }
            m_camera->MaxNumBuffer.SetValue(count);
            m_camera->MaxNumQueuedBuffer.SetValue(count);
        }
    }
    try {
        int minimum = 0, maximum = 0;
        Zelto::GetRTThreadPriorityCapabilities(minimum, maximum);
        const int priority = (minimum + maximum) / 2;
        m_camera->GrabLoopThreadPriorityOverride.SetValue(true);
        m_camera->GrabLoopThreadPriority.SetValue(priority);
        qDebug() << "Boosted Instant Camera Thread Priority to: " << priority;
    } catch (const GenICam::GenericException& e) {
        qDebug() << "Boosting Instant Camera Thread Priority failed: " << e.GetDescription();
    }
}

void CCamera::startGrabbing()
{
    Tunables::CScopedObjectStateLock lock(m_cameraLock.data());
    if (!isConnected()) {
        qDebug("CCamera::startGrabbing failed, because the camera is not connected.");
        return;
    }
    if (m_camera->IsGrabbing()) {
        qDebug("CCamera::startGrabbing failed, because the camera is currently grabbing.");
        return;
    }
    prepareGrab();
    emit cameraGrabStart();
    if (m_camera->MonitorModeActive.GetValue()) {
        try {
            if (auto p = m_tunables->get(Tunables::EnumParameterName(QStringLiteral("TransmissionType"))))
                p->trySetValue(QStringLiteral("UseCameraConfig"));
            m_camera->StartGrabbing(Zelto::GrabStrategy_OneByOne, Zelto::GrabLoop_ProvidedByInstantCamera);
            // A monitor receives what the controlling application has the
            // camera send: without that stream the grab shows nothing. Said
            // once per grab, in the message log ("@{camera};text").
            qInfo().noquote() << QStringLiteral("@{%1};%2")
                                     .arg(m_info->getFriendlyName(),
                                          tr("Grabbing in monitor mode: images come only while the application that "
                                             "controls the camera "
                                             "streams to this viewer."));
        } catch (const std::exception& e) {
            reportError("Could't start grabbing in monitor mode", e);
        }
        return;
    }
    try {
        if (auto p = m_tunables->get(Tunables::ZTCamera::AcquisitionMode))
            p->trySetValue(QStringLiteral("Continuous"));
        m_camera->GrabLoopThreadUseTimeout.SetValue(false);
        m_camera->StartGrabbing(Zelto::GrabStrategy_OneByOne, Zelto::GrabLoop_ProvidedByInstantCamera);
        watchImagesArrive();
    } catch (const std::exception& e) {
        reportError("Couldn't start continuous grab", e);
    }
}

void CCamera::watchImagesArrive()
{
    m_lastResultMs = steadyMs();
    m_closing = false;
    // Started in the timer's thread, which is the camera's.
    QMetaObject::invokeMethod(this, [this] {
        m_resultsAtSilence = -1;
        m_saidPeriodMs = m_longestSaidPeriodMs = 0.0;
        m_resultsAtCheck = m_resultCount.load();
        m_triggerWaitSeenMs = -1;
        if (m_silenceTimer)
            m_silenceTimer->start();
    });
}

void CCamera::stopWatchingImages() { m_closing = true; }

double CCamera::saidPeriodMs()
{
    for (const auto& name : {Tunables::ZTCamera::ResultingFrameRate, Tunables::ZTCamera::ResultingFrameRateAbs}) {
        auto rate = m_tunables->get(name);
        if (!rate || !rate->isReadable())
            continue;
        const double fps = rate->getValueOrDefault(0.0);
        if (fps > 0.0 && std::isfinite(fps))
            return 1000.0 / fps;
    }
    return 0.0;
}

namespace {
// Trigger selectors whose trigger the frames wait for: those that start a
// frame, a burst, a line, an exposure or the acquisition, that end one (a
// frame or an exposure that ends on a trigger) or that gate one while the
// trigger is active. Only the end of the acquisition leaves the camera free
// until then.
bool gatesFrames(const QString& selector)
{
    return selector != QLatin1String("AcquisitionEnd") && selector != QLatin1String("AcquisitionStop");
}
} // namespace

bool CCamera::waitsForTriggers()
{
    auto mode = m_tunables->get(Tunables::ZTCamera::TriggerMode);
    if (!mode || !mode->isReadable())
        return false;
    const auto on = [&] { return mode->getValueOrDefault(QString()) == QLatin1String("On"); };
    auto selector = m_tunables->get(Tunables::ZTCamera::TriggerSelector);
    if (!selector || !selector->isReadable())
        return on();
    // The collection's lock keeps the user's writes out while the selector
    // points elsewhere, so that no TriggerMode the user sets lands on
    // another selector; the user's selector is set back before it is let go.
    Tunables::CScopedObjectStateLock lock(m_collectionState.data());
    const QString selected = selector->getValue();
    if (gatesFrames(selected) && on())
        return true;
    const QVector<QString> entries = selector->getSettableValues();
    const bool others =
        std::any_of(entries.begin(), entries.end(), [&](const QString& e) { return e != selected && gatesFrames(e); });
    if (!others)
        return false;
    // Other selectors that cannot be looked at may wait for triggers: a
    // silence that cannot be told from a trigger wait is not told.
    if (!selector->isWriteable())
        return true;
    struct SRestore
    {
        QSharedPointer<Tunables::IEnumParameter> selector;
        QString selected;
        ~SRestore()
        {
            try {
                if (selector->getValue() != selected)
                    selector->setValue(selected);
            } catch (...) {
                qDebug("CCamera::waitsForTriggers: the trigger selector could not be set back.");
            }
        }
    } restore{selector, selected};
    for (const QString& entry : entries) {
        if (entry == selected || !gatesFrames(entry))
            continue;
        selector->setValue(entry);
        if (on())
            return true;
    }
    return false;
}

void CCamera::checkImagesArrive()
{
    if (!isGrabbing() || m_closing) {
        m_silenceTimer->stop();
        return;
    }
    const QString name = m_info->getFriendlyName();
    const qint64 results = m_resultCount.load();
    if (m_resultsAtSilence >= 0) {
        if (results != m_resultsAtSilence) {
            m_resultsAtSilence = -1;
            // "@{camera};text" puts the line into the message log.
            qInfo().noquote() << QStringLiteral("@{%1};%2").arg(name, tr("Images from \"%1\" arrive again.").arg(name));
        }
        return;
    }
    try {
        // The period the camera says, read at every check: a result starts
        // the longest period said since from the one said before it.
        const double said = saidPeriodMs();
        if (results != m_resultsAtCheck) {
            m_resultsAtCheck = results;
            m_longestSaidPeriodMs = m_saidPeriodMs;
        }
        m_saidPeriodMs = said;
        m_longestSaidPeriodMs = std::max(m_longestSaidPeriodMs, said);
        const qint64 silent = steadyMs() - m_lastResultMs.load();
        if (silent < SilenceFloor)
            return;
        // The period expected is the longer of what the camera says (and
        // said while the latest frame was under way) and what its recent
        // frames showed. A camera that says none is judged only once its
        // frames showed one: a slow camera cannot be told from a silent one.
        double observed = 0.0;
        {
            std::lock_guard<std::mutex> lock(m_statisticMutex);
            observed = std::chrono::duration<double, std::milli>(m_fpsStatistic.period()).count();
        }
        const double period = std::max(observed, m_longestSaidPeriodMs);
        if (period <= 0.0)
            return;
        const qint64 limit = std::max(SilenceFloor, qint64(std::ceil(SilencePeriods * period)));
        if (silent < limit)
            return;
        // A triggered grab waits for its triggers: it is silent between them.
        // Found so, the selectors are looked at again a silence floor later
        // (each look may set the selector), or after the next result.
        const qint64 now = steadyMs();
        if (m_triggerWaitSeenMs >= 0 && results == m_resultsAtTriggerWait && now - m_triggerWaitSeenMs < SilenceFloor)
            return;
        m_triggerWaitSeenMs = -1;
        if (waitsForTriggers()) {
            m_triggerWaitSeenMs = now;
            m_resultsAtTriggerWait = results;
            return;
        }
        // A close that began meanwhile is the viewer's own doing.
        if (m_closing)
            return;
        m_resultsAtSilence = results;
        const QString text =
            tr("\"%1\" is grabbing, but no image has arrived for %2 seconds. The camera may have stopped "
               "sending, or its images do not reach this computer.")
                .arg(name)
                .arg(silent / 1000);
        qWarning().noquote() << QStringLiteral("@{%1};%2").arg(name, text);
    } catch (const std::exception& e) {
        // A camera that no longer answers is told by its connection's loss,
        // not as a silent grab.
        qDebug("CCamera::checkImagesArrive: the trigger or frame rate could not be read: %s", e.what());
    } catch (const Core::Exception::BaseException& e) {
        qDebug("CCamera::checkImagesArrive: the trigger or frame rate could not be read: %s", qPrintable(e.message()));
    }
}

void CCamera::singleShot(unsigned int timeout)
{
    Tunables::CScopedObjectStateLock lock(m_cameraLock.data());
    if (!isConnected()) {
        qDebug("CCamera::singleShot failed, because the camera is not connected.");
        return;
    }
    if (m_camera->IsGrabbing()) {
        qDebug("CCamera::singleShot failed, because the camera is currently grabbing.");
        return;
    }
    emit cameraGrabStart();
    try {
        if (!m_camera->MonitorModeActive.GetValue()) {
            if (auto p = m_tunables->get(Tunables::ZTCamera::AcquisitionMode))
                p->trySetValue(QStringLiteral("SingleFrame"));
        }
        m_camera->GrabLoopThreadUseTimeout.SetValue(true);
        m_camera->GrabLoopThreadTimeout.SetValue(timeout);
        m_camera->StartGrabbing(1, Zelto::GrabStrategy_OneByOne, Zelto::GrabLoop_ProvidedByInstantCamera);
    } catch (const std::exception& e) {
        reportError("Couldn't start grabbing for single shot", e);
    }
}

void CCamera::stopGrabbing()
{
    Tunables::CScopedObjectStateLock lock(m_cameraLock.data());
    if (m_camera && m_camera->IsOpen() && m_camera->IsGrabbing())
        m_camera->StopGrabbing();
}

void CCamera::OnGrabStart(Zelto::CInstantCamera&)
{
    std::lock_guard<std::mutex> lock(m_statisticMutex);
    m_failedImageCount = 0;
    m_fpsStatistic.reset();
    m_compressionStatistic = CCompressionStatistic();
}

void CCamera::OnGrabStarted(Zelto::CInstantCamera&) { emit cameraGrabStarted(); }

void CCamera::OnGrabStopped(Zelto::CInstantCamera&) { emit cameraGrabStopped(); }

void CCamera::OnGrabError(Zelto::CInstantCamera&, const char* errorMessage)
{
    qDebug("%s", errorMessage ? errorMessage : "");
    emit cameraImageGrabFailed();
}

void CCamera::OnImageGrabbed(Zelto::CInstantCamera&, const Zelto::CGrabResultPtr& grabResult)
{
    if (!grabResult.IsValid())
        return;
    m_lastResultMs = steadyMs();
    ++m_resultCount;
    const qint64 imageNumber = grabResult->GetImageNumber();
    double fps = 0.0;
    uint64_t bps = 0;
    qint64 failed = 0;
    CCompressionStatistic compression;
    {
        std::lock_guard<std::mutex> lock(m_statisticMutex);
        // The frame rate counts the frames delivered: a failed result is a
        // moment without a frame, so a stream whose frames all fail shows a
        // falling rate, not the camera's.
        if (grabResult->GrabSucceeded()) {
            m_fpsStatistic.addSample(grabResult->GetPayloadSize());
        } else {
            m_fpsStatistic.addNoSample();
            ++m_failedImageCount;
        }
        Zelto::CompressionInfo_t info;
        if (!Zelto::CImageDecompressor::GetCompressionInfo(info, grabResult, Zelto::Endianness_Auto)) {
            m_compressionStatistic.compressionEnabled = false;
        } else {
            m_compressionStatistic.compressionEnabled = true;
            if (info.compressionStatus != Zelto::CompressionStatus_Ok) {
                ++m_compressionStatistic.failedCount;
            } else if (info.hasCompressedImage && info.decompressedImageSize > 0) {
                const double ratio = double(grabResult->GetPayloadSize()) / double(info.decompressedImageSize) * 100.0;
                m_compressionStatistic.compressionRatio = ratio;
                if (!(ratio > m_compressionStatistic.minCompressionRatio))
                    m_compressionStatistic.minCompressionRatio = ratio;
                if (ratio > m_compressionStatistic.maxCompressionRatio)
                    m_compressionStatistic.maxCompressionRatio = ratio;
                if (info.lossy)
                    ++m_compressionStatistic.lossyCount;
                else
                    ++m_compressionStatistic.losslessCount;
            }
        }
        if (!m_fpsStatistic.computeResult(fps, bps))
            fps = -1.0; // no rate yet: the first frames may be the start's
        failed = m_failedImageCount;
        compression = m_compressionStatistic;
    }
    emit cameraStatisticChanged(imageNumber, failed, fps, bps, compression);
    emit cameraImageGrabbed(grabResult);
    emit invokeTimeout(imageNumber);
}

void CCamera::onFrameGrabberTimeout()
{
    double fps = 0.0;
    uint64_t bps = 0;
    qint64 failed = 0;
    qint64 number = 0;
    CCompressionStatistic compression;
    {
        std::lock_guard<std::mutex> lock(m_statisticMutex);
        m_fpsStatistic.addNoSample();
        if (!m_fpsStatistic.computeResult(fps, bps))
            fps = -1.0;
        failed = m_failedImageCount;
        number = m_lastKnownImageNumber;
        compression = m_compressionStatistic;
    }
    emit cameraStatisticChanged(number, failed, fps, bps, compression);
    if (isGrabbing())
        m_timer->start(m_timeoutInterval);
}

// ---------------------------------------------------------------------------
// Compression queries. They take the camera lock so that the camera cannot
// close underneath them.

int CCamera::getCompressionMode() const
{
    Tunables::CScopedObjectStateLock lock(m_cameraLock.data());
    int mode = 0;
    try {
        mode = Zelto::CImageDecompressor::GetCompressionMode(m_camera->GetNodeMap());
    } catch (const GenICam::GenericException& e) {
        Tunables::rethrowGenICamException(e);
    }
    if (mode < 0 || mode > 2)
        throw Core::Exception::RuntimeException(tr("Unknown compression mode found."));
    return mode;
}

QVector<unsigned char> CCamera::getCompressionDescriptor() const
{
    Tunables::CScopedObjectStateLock lock(m_cameraLock.data());
    try {
        auto& map = m_camera->GetNodeMap();
        return twoStepQuery([&](void* b, size_t* s) { Zelto::CImageDecompressor::GetCompressionDescriptor(b, s, map); },
                            "Invalid compression descriptor size found.");
    } catch (const GenICam::GenericException& e) {
        Tunables::rethrowGenICamException(e);
    }
}

QVector<unsigned char> CCamera::getCompressionDescriptorHash() const
{
    Tunables::CScopedObjectStateLock lock(m_cameraLock.data());
    try {
        auto& map = m_camera->GetNodeMap();
        return twoStepQuery(
            [&](void* b, size_t* s) { Zelto::CImageDecompressor::GetCompressionDescriptorHash(b, s, map); },
            "Invalid compression descriptor hash size found.");
    } catch (const GenICam::GenericException& e) {
        Tunables::rethrowGenICamException(e);
    }
}

uint64_t CCamera::getImageSizeForDecompression() const
{
    Tunables::CScopedObjectStateLock lock(m_cameraLock.data());
    size_t size = 0;
    try {
        size = Zelto::CImageDecompressor::GetImageSizeForDecompression(m_camera->GetNodeMap());
    } catch (const GenICam::GenericException& e) {
        Tunables::rethrowGenICamException(e);
    }
    if (size == 0)
        throw Core::Exception::RuntimeException(tr("Invalid image size for decompression found."));
    return size;
}

} // namespace Internal
} // namespace DeviceRoster
} // namespace Plugin
