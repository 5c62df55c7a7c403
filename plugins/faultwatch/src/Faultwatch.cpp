/*
 * Translates events of the camera services into calls on the problem service: report, resolve or
 * withdraw. An opened camera gets a set of parameter detectors chosen by its transport layer;
 * their signals come back to problemDetected and problemSolved, and closing drops the set and
 * withdraws the problems of the session. Grab starts, grabbed images and enumeration changes are
 * checked directly, without a detector. Apart from closing, the slots run their work through
 * guarded, so an exception ends in the log and not in Qt's signal delivery. Services may be null,
 * and each path checks the ones it needs.
 */
#include "Faultwatch.h"

#include "Faultwatch/Constants.h"
#include "ParameterFaultwatch.h"

#include <DeviceRoster/DeviceRosterGlobal.h>
#include <Diarist/FailureText.h>
#include <Diarist/Logging.h>
#include <Tunables/ZTCamera.h>
#include <Tunables/ZTStream.h>
#include <Utils/Exceptions.h>
#include <Zelto/Device.h>
#include <Zelto/GrabResult.h>
#include <Zelto/TlFactory.h>

#include <QPointer>

namespace Plugin {
namespace Faultwatch {
namespace Internal {

using namespace Plugin::Faultwatch::Constants;
namespace DR = Plugin::DeviceRoster;

namespace {

// Grab error code of a buffer that lacks packets.
constexpr uint32_t IncompleteBufferError = 0xE1000014u;

// Recipe for one detector, which deviceOpenedUnguarded turns into a
// CAutomatedIntegerParameterFaultwatch.
struct SDetectorSpec
{
    const Tunables::IntegerParameterName* name;
    // Applied with the parameter's value on the left: Less with 1500 means present at 1499 and
    // gone at 1500.
    EEvaluationType relation;
    qint64 threshold;
    QString problemId;
    // True for settings, whose current value already tells something when the camera opens. False
    // for counters, which are judged only when they signal a change.
    bool evaluateAtOnce;
};

// Gives four detectors for USB, two for GigE and none for other layers, which makes
// deviceOpenedUnguarded stop early. Counters mean trouble at any value but 0. The transfer size
// limit 0x40000 is 262144 and still raises the tip, because the relation is LessOrEqual; 262145
// does not.
QVector<SDetectorSpec> detectorsFor(const QString& tlType)
{
    if (tlType == QLatin1String(DR::TLTypeUSB))
        return {{&Tunables::ZTStream::Statistic_Failed_Buffer_Count, EEvaluationType::NotEqual, 0,
                 PROBLEM_ID_FAILED_BUFFER, false},
                {&Tunables::ZTStream::Statistic_Missed_Frame_Count, EEvaluationType::NotEqual, 0,
                 PROBLEM_ID_MISSED_FRAME, false},
                {&Tunables::ZTStream::MaxTransferSize, EEvaluationType::LessOrEqual, 0x40000,
                 PROBLEM_ID_OPTIMIZE_MAXIMUM_TRANSFER_SIZE, true},
                {&Tunables::ZTStream::Statistic_Resynchronization_Count, EEvaluationType::NotEqual, 0,
                 PROBLEM_ID_STREAM_RESYNC, false}};
    if (tlType == QLatin1String(DR::TLTypeGigE))
        return {{&Tunables::ZTStream::Statistic_Buffer_Underrun_Count, EEvaluationType::NotEqual, 0,
                 PROBLEM_ID_BUFFER_UNDERRUN, false},
                {&Tunables::ZTCamera::GevSCPSPacketSize, EEvaluationType::Less, 1500, PROBLEM_ID_OPTIMIZE_PACKET_SIZE,
                 true}};
    return {};
}

} // namespace

namespace {

// Reads the device out of a problem, or gives null if there is none or reading it fails. It must
// not throw: problemDetected and problemSolved call it to build an argument of guarded, before the
// protection of guarded begins.
DR::BaseInfoPtr sourceOf(const Plugin::Faultguide::Problem& problem)
{
    try {
        return problem.hasProperty(Plugin::Faultguide::Constants::PROPERTY_SOURCE)
            ? problem.getProperty<DR::BaseInfoPtr>(Plugin::Faultguide::Constants::PROPERTY_SOURCE)
            : DR::BaseInfoPtr();
    } catch (...) {
        return DR::BaseInfoPtr();
    }
}

} // namespace

// A camera lost in the middle of a check makes the parameter layer throw: the
// detectors report it once in the message log and the viewer goes on.
template <typename F>
void CFaultwatch::guarded(const DR::BaseInfoPtr& device, F&& f)
{
    QString text;
    try {
        f();
        return;
    } catch (...) {
        // The text is made inside the handler, while the exception is still the current one.
        // Success has returned above, so the code below runs only after a failure.
        text = Core::Logging::caughtFailureText("Camera problem detection");
    }
    const QString source = device ? device->getFriendlyName() : QStringLiteral("Faultwatch");
    const QString line = tr("Camera problem detection failed: %1").arg(text);
    const DR::CameraInfoPtr camera = device.dynamicCast<DR::ICameraInfo>();
    // Logged at once if there is no camera to ask about, no service to ask, or the camera still
    // answers. Only a silent camera takes the delayed way below.
    if (!camera || !m_statusService || m_statusService->isCameraResponding(camera)) {
        Core::Logging::log(Core::Logging::ELogLevel::Warning, line, source);
        return;
    }
    // The camera fell silent. When that happened while it was opened, the
    // open fails, says so once and closes the camera right away: the
    // detectors then add nothing. A camera still open gets the warning.
    // (A queued call is dropped should this object go first.)
    QMetaObject::invokeMethod(
        this,
        [this, camera, line, source] {
            // Asked when the queued call runs, as the camera may have been closed since. The
            // captured shared pointer keeps its description alive until then.
            if (m_statusService && m_statusService->isDeviceOpen(camera))
                Core::Logging::log(Core::Logging::ELogLevel::Warning, line, source);
        },
        Qt::QueuedConnection);
}

// Fetches the services and subscribes to their signals. A missing service leaves its pointer null,
// and only the checks that depend on it stay silent.
CFaultwatch::CFaultwatch(QPointer<Core::Plugin::IPluginInitializer> initializer, QObject* parent) : QObject(parent)
{
    if (initializer) {
        m_statusService = initializer->getService<DR::ICameraStatusService>();
        m_faultguide = initializer->getService<Plugin::Faultguide::IFaultguideService>();
        m_parameterService = initializer->getService<DR::IDeviceParameterService>();
        m_enumerationService = initializer->getService<DR::ICameraEnumerationService>();
    }
    if (m_statusService) {
        connect(m_statusService.data(), &DR::ICameraStatusService::deviceOpened, this, &CFaultwatch::deviceOpened);
        connect(m_statusService.data(), &DR::ICameraStatusService::deviceClosed, this, &CFaultwatch::deviceClosed);
        connect(m_statusService.data(), &DR::ICameraStatusService::cameraGrabStarted, this,
                &CFaultwatch::cameraGrabStarted);
        connect(m_statusService.data(), &DR::ICameraStatusService::cameraImageGrabbed, this,
                &CFaultwatch::cameraImageGrabbed);
    }
    if (m_enumerationService)
        connect(m_enumerationService.data(), &DR::ICameraEnumerationService::enumerationChanged, this,
                &CFaultwatch::enumerationChanged);
}

// The detectors are children of this object, so Qt deletes them with it.
CFaultwatch::~CFaultwatch() = default;

void CFaultwatch::deviceOpened(const DR::BaseInfoPtr& device)
{
    // Capturing by reference works because guarded calls the function before it returns; only its
    // log line may be queued, and that lambda holds copies.
    guarded(device, [&] { deviceOpenedUnguarded(device); });
}

void CFaultwatch::deviceOpenedUnguarded(const DR::BaseInfoPtr& device)
{
    // Null for a device that is no camera, which gets no detectors.
    const DR::CameraInfoPtr camera = device.dynamicCast<DR::ICameraInfo>();
    if (!camera)
        return;
    const QVector<SDetectorSpec> specs = detectorsFor(camera->getTLType());
    if (specs.isEmpty() || !m_parameterService)
        return;
    const QSharedPointer<Tunables::ITunables> tunables = m_parameterService->getTunables(device);
    if (!tunables)
        return;
    QVector<AAutomatedParameterFaultwatch*> detectors;
    for (const SDetectorSpec& spec : specs) {
        auto* detector = new CAutomatedIntegerParameterFaultwatch(
            tunables->get(*spec.name), spec.threshold, spec.relation, catalogueProblem(spec.problemId, device), this);
        // Both connections must exist before initialEvaluation, which emits its result during the
        // call: connected later, the first verdict on a setting would be lost.
        connect(detector, &AAutomatedParameterFaultwatch::problemDetected, this, &CFaultwatch::problemDetected);
        connect(detector, &AAutomatedParameterFaultwatch::problemSolved, this, &CFaultwatch::problemSolved);
        detectors.append(detector);
        if (spec.evaluateAtOnce)
            detector->initialEvaluation();
    }
    // If the device already has detectors, they are scheduled for deletion before their list is
    // overwritten; otherwise they would live on until this object goes.
    for (AAutomatedParameterFaultwatch* old : m_detectors.value(device.data()))
        old->deleteLater();
    m_detectors.insert(device.data(), detectors);
}

// Detectors are removed even without a problem service. Their problems are then withdrawn together
// with the two that have no detector, whether or not they were reported: 4 + 2 = 6 for a USB
// camera with its detectors, 2 + 2 = 4 for GigE.
void CFaultwatch::deviceClosed(const DR::BaseInfoPtr& device)
{
    // The problems the session found end with it: they were not resolved,
    // and the next session finds its own.
    QVector<Plugin::Faultguide::Problem> ended;
    for (AAutomatedParameterFaultwatch* detector : m_detectors.take(device.data())) {
        // Deletion waits for the event loop, so a parameter change may still reach the detector.
        // Cutting its signals keeps a late result from raising the problem again, and problem()
        // can still be read below.
        detector->disconnect(this);
        detector->deleteLater();
        ended << detector->problem();
    }
    if (!m_faultguide || !device)
        return;
    for (const QString& id : {PROBLEM_ID_TRIGGER_MODE_ON, PROBLEM_ID_BUFFER_INCOMPLETE})
        ended << catalogueProblem(id, device);
    for (const Plugin::Faultguide::Problem& problem : qAsConst(ended))
        m_faultguide->withdrawProblem(problem);
}

void CFaultwatch::cameraGrabStarted(const DR::CameraInfoPtr& camera)
{
    guarded(camera, [&] { cameraGrabStartedUnguarded(camera); });
}

void CFaultwatch::cameraGrabStartedUnguarded(const DR::CameraInfoPtr& camera)
{
    if (!camera || !m_faultguide || !m_parameterService)
        return;
    const QSharedPointer<Tunables::ITunables> tunables = m_parameterService->getTunables(camera);
    if (!tunables)
        return;
    // A camera that yields no trigger mode value counts as "Off" through the default, so nothing
    // is reported.
    if (tunables->get(Tunables::ZTCamera::TriggerMode)->getValueOrDefault(QStringLiteral("Off")) == QLatin1String("On"))
        m_faultguide->reportProblem(catalogueProblem(PROBLEM_ID_TRIGGER_MODE_ON, camera));
}

void CFaultwatch::cameraImageGrabbed(const DR::CameraInfoPtr& camera, const Zelto::CGrabResultPtr& result)
{
    guarded(camera, [&] { cameraImageGrabbedUnguarded(camera, result); });
}

// Runs for each grabbed image, so a problem is built only once a buffer proves incomplete. The
// IsValid test must come before the result is dereferenced.
void CFaultwatch::cameraImageGrabbedUnguarded(const DR::CameraInfoPtr& camera, const Zelto::CGrabResultPtr& result)
{
    if (!camera || !m_faultguide || !result.IsValid())
        return;
    if (camera->getTLType() != QLatin1String(DR::TLTypeGigE))
        return;
    if (!result->GrabSucceeded() && result->GetErrorCode() == IncompleteBufferError)
        m_faultguide->reportProblem(catalogueProblem(PROBLEM_ID_BUFFER_INCOMPLETE, camera));
}

void CFaultwatch::enumerationChanged()
{
    guarded(DR::BaseInfoPtr(), [&] { enumerationChangedUnguarded(); });
}

// Walks through all layers and cameras on each change, so a condition that persists is reported
// again each time.
void CFaultwatch::enumerationChangedUnguarded()
{
    if (!m_enumerationService || !m_faultguide)
        return;
    for (const DR::TransportLayerInfoPtr& layer : m_enumerationService->enumerate()) {
        if (!layer)
            continue;
        const QString type = layer->getTlType();
        for (const DR::CameraInfoPtr& camera : layer->getCameraInfoList()) {
            if (!camera)
                continue;
            if (type == QLatin1String(DR::TLTypeUSB)) {
                Zelto::gcstring value;
                camera->getZeltoDeviceInfo().GetPropertyValue("UsbPortVersionBcd", value);
                // Reduces the text to hex digits: "0x0210" becomes "0210", and "210" is padded to
                // the same.
                QString text = QString::fromUtf8(value.c_str()).remove(QStringLiteral("0x"));
                while (text.size() < 4)
                    text.prepend(QLatin1Char('0'));
                bool ok = false;
                // Each hex digit is one decimal digit of the version: 2.10 reads as 0x210 = 528,
                // below 0x300 = 768, and is reported, while 3.00 reads as 768 and is not. Text
                // that is no hex number clears ok and reports nothing.
                const uint bcd = text.toUInt(&ok, 16);
                if (ok && bcd < 0x300)
                    m_faultguide->reportProblem(catalogueProblem(PROBLEM_ID_DEVICE_USB2, camera));
            } else if (type == QLatin1String(DR::TLTypeGigE)) {
                Zelto::CTlFactory& factory = Zelto::CTlFactory::GetInstance();
                Zelto::ITransportLayer* tl = factory.CreateTl(Zelto::gcstring(layer->getClass().toUtf8().constData()));
                auto* gige = dynamic_cast<Zelto::IGigETransportLayer*>(tl);
                if (gige) {
                    // Starts as unknown, so nothing is reported unless the call sets it to not
                    // reachable.
                    Zelto::EDeviceAccessibility accessibility = Zelto::Accessibility_Unknown;
                    gige->GetDeviceAccessibility(camera->getZeltoDeviceInfo(), Zelto::Control, &accessibility);
                    if (accessibility == Zelto::Accessibility_NotReachable)
                        m_faultguide->reportProblem(catalogueProblem(PROBLEM_ID_GIGE_DEVICE_UNREACHABLE, camera));
                }
                // Tests tl and not gige, so a layer that lacks the GigE interface is given back
                // too.
                if (tl)
                    factory.ReleaseTl(tl);
            }
        }
    }
}

void CFaultwatch::problemDetected(const Plugin::Faultguide::Problem& problem)
{
    guarded(sourceOf(problem), [&] { problemDetectedUnguarded(problem); });
}

// May run repeatedly for one problem, as detectors emit after each comparison: a failure counter
// going 1, 2, 3 makes three reports.
void CFaultwatch::problemDetectedUnguarded(const Plugin::Faultguide::Problem& problem)
{
    if (m_faultguide)
        m_faultguide->reportProblem(problem);
}

void CFaultwatch::problemSolved(const Plugin::Faultguide::Problem& problem)
{
    guarded(sourceOf(problem), [&] { problemSolvedUnguarded(problem); });
}

void CFaultwatch::problemSolvedUnguarded(const Plugin::Faultguide::Problem& problem)
{
    if (!m_faultguide)
        return;
    // A camera that is going away (closed, or no longer answering) reads
    // as if its problems had gone: they end with its session instead.
    const DR::CameraInfoPtr camera = sourceOf(problem).dynamicCast<DR::ICameraInfo>();
    // With no camera as source, or no status service to ask, the test is skipped and the problem
    // counts as resolved.
    if (camera && m_statusService
        && (!m_statusService->isDeviceOpen(camera) || !m_statusService->isCameraResponding(camera))) {
        m_faultguide->withdrawProblem(problem);
        return;
    }
    m_faultguide->resolveProblem(problem);
}

} // namespace Internal
} // namespace Faultwatch
} // namespace Plugin
