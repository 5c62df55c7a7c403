/*
 * Measures what one camera delivers and compares it with what the camera says it can send. Grab
 * results are counted in the thread that emits them, under a mutex, while getSample merges these
 * counts with values read from the camera's parameters. openCamera must come before initParameter
 * and startMeasuring, and AddDevice of the set keeps to this order. The GigE variant adds
 * transport settings, packet size and frame delay, and the set owns the cameras it creates.
 */
#include "MeasuringCamera.h"

#include <DeviceRoster/DeviceRosterGlobal.h>
#include <Tunables/ZTCamera.h>
#include <Utils/Exceptions.h>
#include <Zelto/GrabResult.h>

#include <QMutexLocker>

#include <algorithm>

namespace Plugin {
namespace Linkbudget {

namespace DR = Plugin::DeviceRoster;
using Tunables::IntegerParameterName;

CBandwidthMeasuringCamera::CBandwidthMeasuringCamera(QSharedPointer<Tunables::ITunables> tunables,
                                                     QSharedPointer<DR::ICameraInfo> cameraInfo,
                                                     QSharedPointer<DR::ICameraStatusService> statusService,
                                                     QSharedPointer<DR::ICameraControlService> controlService)
    : m_tunables(std::move(tunables))
    , m_cameraInfo(std::move(cameraInfo))
    , m_statusService(std::move(statusService))
    , m_controlService(std::move(controlService))
{}

// The grab connection is cut before the camera is closed, so closing cannot lead to further
// counting. closeCamera leaves m_camera set, which is why the remaining connections can still be
// removed after it.
CBandwidthMeasuringCamera::~CBandwidthMeasuringCamera()
{
    disconnect(m_grabConnection);
    closeCamera();
    if (m_camera)
        m_camera->disconnect(this);
}

bool CBandwidthMeasuringCamera::openCamera()
{
    if (!m_controlService)
        return false;
    // Tries to share the camera first and opens it exclusively only if that fails. m_borrowed
    // records which way it went, because closeCamera must undo the matching call: unlock for a
    // borrowed camera, close for one opened here.
    m_camera = m_controlService->tryLock(m_cameraInfo);
    if (!m_camera) {
        m_borrowed = false;
        m_camera = m_controlService->openCameraExclusive(m_cameraInfo);
        if (!m_camera)
            return false;
    }
    // The handler captures the shared counters and not this object, so a result still being
    // handled in another thread keeps valid counters even if the camera object is deleted
    // meanwhile.
    const std::shared_ptr<SGrabCounters> counters = m_counters;
    // A direct connection counts in the emitting thread, without waiting for this object's event
    // loop. This is why the counters need their mutex.
    m_grabConnection = connect(
        m_camera.data(), &DR::ICamera::cameraImageGrabbed, this,
        [counters](const Zelto::CGrabResultPtr& grabResult) { counters->count(grabResult); }, Qt::DirectConnection);
    connect(m_camera.data(), &DR::ICamera::cameraConnectionLost, this, &CBandwidthMeasuringCamera::onCameraRemoved);
    return true;
}

void CBandwidthMeasuringCamera::closeCamera()
{
    if (!m_camera || !m_controlService)
        return;
    if (m_borrowed)
        m_controlService->unlock(m_camera);
    else
        m_controlService->close(m_camera->getInfo());
}

void CBandwidthMeasuringCamera::SGrabCounters::count(const Zelto::CGrabResultPtr& grabResult)
{
    QMutexLocker lock(&mutex);
    // Only a valid, successful result adds to the image count and the rate statistic; an invalid
    // or failed one adds to the errors alone.
    if (grabResult.IsValid() && grabResult->GrabSucceeded()) {
        fpsStatistic.addSample(grabResult->GetPayloadSize());
        ++imageCounter;
    } else {
        ++errorCounter;
    }
}

// The flag is set even without a camera object, and getSample passes it on so that the row can
// show the loss.
void CBandwidthMeasuringCamera::onCameraRemoved()
{
    if (m_camera) {
        m_camera->stopGrabbing();
        m_measuring = false;
    }
    m_cameraDeviceRemoved = true;
}

void CBandwidthMeasuringCamera::startMeasuring()
{
    if (!m_camera)
        return;
    m_camera->startGrabbing();
    m_measuring = true;
    // Makes the next getSample during the grab restart the rate statistic and read the expected
    // rate again, so frames from before the start do not distort the result.
    m_refreshExpectedRate = true;
    // Forgets the limit of the last run; getSample reads it anew while the camera is grabbing.
    m_bandwidthLimit = -1;
}

void CBandwidthMeasuringCamera::stopMeasuring()
{
    if (!m_camera)
        return;
    m_camera->stopGrabbing();
    m_measuring = false;
}

void CBandwidthMeasuringCamera::initParameter()
{
    if (!m_tunables)
        return;
    m_lostFrameBase = 0;
    m_lostFrameCounter =
        m_tunables->get(IntegerParameterName(QStringLiteral("@StreamGrabber0/Statistic_Buffer_Underrun_Count")));
    // Falls back to the missed-frame statistic if the stream grabber has no underrun count.
    // Whichever is taken serves getSample as the source of lost frames.
    if (m_lostFrameCounter->isEmpty())
        m_lostFrameCounter =
            m_tunables->get(IntegerParameterName(QStringLiteral("@StreamGrabber0/Statistic_Missed_Frame_Count")));
    m_payloadSize = m_tunables->get(IntegerParameterName(QStringLiteral("PayloadSize")));
    m_throughputLimit = m_tunables->get(IntegerParameterName(QStringLiteral("DeviceLinkThroughputLimit")));
    // A changed throughput limit changes the rate the camera can reach, so the slot asks for a new
    // expected rate.
    connect(m_throughputLimit.data(), &Tunables::IParameter::parameterDataChangedDecoupled, this,
            &CBandwidthMeasuringCamera::onParameterDeviceLinkThroughputLimitChanged);
}

void CBandwidthMeasuringCamera::onParameterDeviceLinkThroughputLimitChanged(
    QSharedPointer<const Tunables::ParameterData> ptrParameterData)
{
    // Just sets a flag; the parameters are read later, in getSample.
    if (ptrParameterData)
        m_refreshExpectedRate = true;
}

double CBandwidthMeasuringCamera::getFpsMax()
{
    if (!m_tunables)
        return 0.0;
    // The two names are alternatives for the same value; a camera that offers neither yields 0.0.
    return m_tunables->get(Tunables::ZTCamera::ResultingFrameRate || Tunables::ZTCamera::ResultingFrameRateAbs)
        ->getValueOrDefault(0.0);
}

unsigned long CBandwidthMeasuringCamera::getBytesPerSecondMax()
{
    if (!m_payloadSize || !m_payloadSize->isReadable())
        return 0;
    // Payload per frame times frames per second, computed as double and cut to whole bytes:
    // 2000000 bytes at 30.5 frames give 61000000 bytes per second.
    return static_cast<unsigned long>(double(m_payloadSize->getValue()) * getFpsMax());
}

// Returns -1 for no known limit, the same value that startMeasuring and resetCounter set.
long CBandwidthMeasuringCamera::getBandwidthLimitValue()
{
    if (!m_tunables)
        return -1;
    auto limit = m_tunables->get(IntegerParameterName(QStringLiteral("DeviceLinkThroughputLimit")));
    return limit->isReadable() ? long(limit->getValue()) : -1;
}

// Tells by the presence of a stream grabber parameter whether images can be grabbed at all;
// enableCamera neither samples nor starts a camera without it.
bool CBandwidthMeasuringCamera::supportsGrabbing()
{
    return m_tunables
        && !m_tunables->get(Tunables::ParameterName(QStringLiteral("@StreamGrabber0/MaxNumBuffer")))->isEmpty();
}

bool CBandwidthMeasuringCamera::isGigE() const
{
    return m_cameraInfo && m_cameraInfo->getTLType() == QLatin1String(DR::TLTypeGigE);
}

bool CBandwidthMeasuringCamera::isGrabbing() const
{
    return m_statusService && m_cameraInfo && m_statusService->isCameraGrabbing(m_cameraInfo);
}

void CBandwidthMeasuringCamera::resetCounter()
{
    {
        // The block releases the mutex before the parameter and status calls below, so the
        // grabbing thread does not wait for them.
        QMutexLocker lock(&m_counters->mutex);
        m_counters->fpsStatistic.reset();
        m_counters->imageCounter = m_counters->errorCounter = 0;
    }
    if (m_lostFrameCounter && m_lostFrameCounter->isReadable())
        m_lostFrameBase = m_lostFrameCounter->getValue();
    // An invalid timer means that nothing is being counted; it starts only if a grab is running at
    // this moment.
    m_countStart.invalidate();
    if (m_statusService && m_statusService->isCameraGrabbing(m_cameraInfo))
        m_countStart.start();
    m_bandwidthLimit = -1;
}

// Has side effects: it advances the base for lost frames and adds them to the totals, so two
// callers would share the losses between them but see the same totals.
SBandwidthSample CBandwidthMeasuringCamera::getSample()
{
    SBandwidthSample sample;
    const bool grabbing = m_statusService && m_statusService->isCameraGrabbing(m_cameraInfo);
    if (grabbing) {
        // While grabbing, the expected rate is read only on request, after a start or a changed
        // limit. The statistic is restarted along with it, so the received rate is not averaged
        // over two different settings.
        if (m_refreshExpectedRate) {
            try {
                {
                    QMutexLocker lock(&m_counters->mutex);
                    m_counters->fpsStatistic.reset();
                }
                m_expectedFps = getFpsMax();
            } catch (...) {
            }
            // Cleared even if the read failed, so the old expected rate stays until the next
            // request instead of the read being repeated with every sample.
            m_refreshExpectedRate = false;
        }
        m_bandwidthLimit = getBandwidthLimitValue();
    } else {
        // Without a grab both expected values are read each time, so they follow the user's
        // settings. The expected bytes per second are set only here and keep this value during a
        // grab.
        m_expectedFps = getFpsMax();
        m_expectedBytesPerSecond = getBytesPerSecondMax();
    }
    quint64 lost = 0;
    if (m_lostFrameCounter && m_lostFrameCounter->isReadable()) {
        const qint64 value = m_lostFrameCounter->getValue();
        // Only the growth since the last sample counts. With a base of 10 and a value of 13, three
        // frames are lost and the base becomes 13. If the camera's counter restarts and shows 2,
        // the loss is 0 and the base becomes 2, which avoids a huge unsigned difference.
        lost = value > m_lostFrameBase ? quint64(value - m_lostFrameBase) : 0;
        m_lostFrameBase = value;
    }
    {
        QMutexLocker lock(&m_counters->mutex);
        // A lost frame never arrives as a grab result, so it is added here, to the image total as
        // well as to the errors.
        m_counters->imageCounter += lost;
        m_counters->errorCounter += lost;
        sample.imageCount = m_counters->imageCounter;
        sample.errorCount = m_counters->errorCounter;
        uint64_t bytesPerSecond = 0;
        m_counters->fpsStatistic.computeResult(sample.fpsReceived, bytesPerSecond);
        sample.payloadBytesPerSecond = bytesPerSecond;
    }
    sample.fpsSent = m_expectedFps;
    sample.bandwidthBytesPerSecond = m_expectedBytesPerSecond;
    sample.cameraDeviceRemoved = m_cameraDeviceRemoved;
    sample.countStart = m_countStart;
    sample.bandwidthLimit = m_bandwidthLimit;
    return sample;
}

// Selects one trigger after the other and calls matches for each, since the trigger parameters
// refer to the selected entry. It writes to the camera, so the former selection is put back on a
// match, at the end and after an exception. An exception counts as no match.
bool CBandwidthMeasuringCamera::anyTrigger(const std::function<bool()>& matches)
{
    if (!m_tunables)
        return false;
    auto selector = m_tunables->get(Tunables::EnumParameterName(QStringLiteral("TriggerSelector")));
    if (!selector->isReadable())
        return false;
    QString previous;
    try {
        previous = selector->getValue();
        for (const QString& entry : selector->getSettableValues()) {
            selector->setValue(entry);
            if (matches()) {
                selector->setValue(previous);
                return true;
            }
        }
        selector->setValue(previous);
    } catch (...) {
        try {
            // Empty if reading the selection itself failed; then there is nothing to restore. A
            // failure while restoring is ignored, so no exception leaves this method.
            if (!previous.isEmpty())
                selector->setValue(previous);
        } catch (...) {
        }
    }
    return false;
}

bool CBandwidthMeasuringCamera::isTriggerModeOn()
{
    return anyTrigger([this] {
        auto mode = m_tunables->get(Tunables::EnumParameterName(QStringLiteral("TriggerMode")));
        return mode->isReadable() && mode->getValue() == QLatin1String("On");
    });
}

// Mode and source are checked under the same selector entry: one trigger that is on and another
// that is set to Software do not make a match.
bool CBandwidthMeasuringCamera::isSoftwareTriggerActve()
{
    return anyTrigger([this] {
        auto mode = m_tunables->get(Tunables::EnumParameterName(QStringLiteral("TriggerMode")));
        auto source = m_tunables->get(Tunables::EnumParameterName(QStringLiteral("TriggerSource")));
        return mode->isReadable() && source->isReadable() && mode->getValue() == QLatin1String("On")
            && source->getValue() == QLatin1String("Software");
    });
}

// Only logs; the base destructor does the disconnecting and closing.
CBandwidthMeasuringCameraGigE::~CBandwidthMeasuringCameraGigE()
{
    qInfo("Linkbudget: Destroying CBandwidthMeasuringCameraGigE");
}

// Sets up the transport layer first, then the parameters common to all cameras. The settings are
// optional: one that the device lacks is skipped.
void CBandwidthMeasuringCameraGigE::initParameter()
{
    auto tunables = getTunables();
    if (!getCameraInfo() || !tunables)
        return;
    try {
        // The heartbeat time-out stays the camera's: the camera keeps a
        // value written here after the analysis, and a camera lost during
        // or after it would be told only once that time has passed.
        auto writeTimeout = tunables->get(IntegerParameterName(QStringLiteral("@DeviceTransportLayer/WriteTimeout")));
        if (!writeTimeout->isEmpty())
            writeTimeout->trySetValue(50, Tunables::EIntegerValueCorrection::None);
        auto duplication = tunables->get(
            Tunables::BooleanParameterName(QStringLiteral("@DeviceTransportLayer/CommandDuplicationEnable")));
        if (!duplication->isEmpty() && duplication->isWriteable())
            duplication->setValue(true, false);
        auto retries = tunables->get(IntegerParameterName(QStringLiteral("@DeviceTransportLayer/MaxRetryCountWrite")));
        if (!retries->isEmpty() && retries->isWriteable())
            retries->trySetToMaximum();
    } catch (...) {
        return;
    }
    CBandwidthMeasuringCamera::initParameter();
}

// Returns 0, meaning no delay, if the camera has no readable delay.
long CBandwidthMeasuringCameraGigE::getFrameTransmissionDelay()
{
    auto delay = getTunables()->get(IntegerParameterName(QStringLiteral("GevSCFTD")));
    return !delay->isEmpty() && delay->isReadable() ? long(delay->getValue()) : 0;
}

bool CBandwidthMeasuringCameraGigE::setFrameTransmissionDelay(long value)
{
    auto delay = getTunables()->get(IntegerParameterName(QStringLiteral("GevSCFTD")));
    if (!delay->isEmpty() && delay->isWriteable()) {
        try {
            delay->setValue(value, true);
        } catch (...) {
        }
    }
    // Success is judged by reading the value back, not by the write. A write that throws gives
    // false unless the camera already holds the value, and a read-only delay that equals the
    // request gives true.
    return !delay->isEmpty() && delay->isReadable() && delay->getValue() == value;
}

bool CBandwidthMeasuringCameraGigE::setPacketSize(long value)
{
    auto packetSize = getTunables()->get(IntegerParameterName(QStringLiteral("GevSCPSPacketSize")));
    if (!packetSize->isEmpty() && packetSize->isWriteable())
        packetSize->setValue(value, true);
    // As with the delay, the value read back decides. Exceptions from the write are not caught
    // here, though, and reach the caller.
    return !packetSize->isEmpty() && packetSize->isReadable() && packetSize->getValue() == value;
}

// Returns -1 if the size is unknown, which no real packet size can equal.
long CBandwidthMeasuringCameraGigE::getPacketSize()
{
    auto packetSize = getTunables()->get(IntegerParameterName(QStringLiteral("GevSCPSPacketSize")));
    return !packetSize->isEmpty() && packetSize->isReadable() ? long(packetSize->getValue()) : -1;
}

// Lets the stream grabber find the packet size by its own probe command. The three pointers may be
// null, and before and after are written only if the size is readable, so the caller should
// initialize them. The result says that the probe ran without an exception, not that the size
// changed; that shows in comparing before with after.
bool CBandwidthMeasuringCameraGigE::optimizePacketSize(long* after, long* before, QString* failure)
{
    auto packetSize = getTunables()->get(IntegerParameterName(QStringLiteral("GevSCPSPacketSize")));
    if (before && !packetSize->isEmpty() && packetSize->isReadable())
        *before = long(packetSize->getValue());
    bool result = false;
    auto probe = getTunables()->get(Tunables::CommandParameterName(QStringLiteral("@StreamGrabber0/ProbePacketSize")));
    if (probe->isEmpty()) {
        if (failure)
            *failure = tr("The camera's stream grabber has no packet-size probe.");
    } else {
        try {
            probe->execute(true);
            result = true;
        } catch (const Core::Exception::BaseException& e) {
            if (failure)
                *failure = e.message();
        } catch (const std::exception& e) {
            if (failure)
                *failure = QString::fromLocal8Bit(e.what());
        }
    }
    // Read after a failed probe too, so the caller learns the size that is now in force.
    if (after && !packetSize->isEmpty() && packetSize->isReadable())
        *after = long(packetSize->getValue());
    return result;
}

// The set owns its cameras; pointers held elsewhere, as in the tree's rows, are dead after this.
CBandwidthMeasuringCameraSet::~CBandwidthMeasuringCameraSet()
{
    for (CBandwidthMeasuringCamera* camera : cameras)
        delete camera;
}

// Fails in two ways: null if the camera info, the initializer or a service is missing, an
// exception if the camera cannot be opened or set up. Only a camera that is fully set up joins the
// set.
CBandwidthMeasuringCamera*
CBandwidthMeasuringCameraSet::AddDevice(QSharedPointer<DR::ICameraInfo> cameraInfo,
                                        QPointer<Core::Plugin::IPluginInitializer> initializer)
{
    if (!cameraInfo || !initializer)
        return nullptr;
    auto parameterService = initializer->getService<DR::IDeviceParameterService>();
    auto statusService = initializer->getService<DR::ICameraStatusService>();
    auto controlService = initializer->getService<DR::ICameraControlService>();
    const auto tunables = parameterService ? parameterService->getTunables(cameraInfo) : nullptr;
    if (!tunables || !statusService || !controlService)
        return nullptr;
    CBandwidthMeasuringCamera* camera = nullptr;
    if (cameraInfo->getTLType() == QLatin1String(DR::TLTypeGigE))
        camera = new CBandwidthMeasuringCameraGigE(tunables, cameraInfo, statusService, controlService);
    else
        camera = new CBandwidthMeasuringCamera(tunables, cameraInfo, statusService, controlService);
    try {
        if (!camera->openCamera())
            throw Core::Exception::BaseException(QStringLiteral("Could not open camera."));
        // Called here and not in the constructor, because a virtual call from the base constructor
        // would not reach the GigE version.
        camera->initParameter();
    } catch (...) {
        // The camera is not in the set yet, so nobody else would delete it. Its destructor also
        // closes it if it had been opened.
        delete camera;
        throw;
    }
    cameras.push_back(camera);
    return camera;
}

} // namespace Linkbudget
} // namespace Plugin
