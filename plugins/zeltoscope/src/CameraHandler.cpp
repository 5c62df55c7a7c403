/*
 * Keeps a set of menu actions for each enumerated device and ties it to the roster: notices of
 * opening, closing, grabbing and loss enable, relabel or retire the actions, and triggered
 * commands act on the active device through the roster's control, stream and parameter services.
 * The flag isZeltoscopeControlled in a set decides which commands are enabled, what is logged and
 * whether the node trees hear of the device, so it must stand before the open call. Active device,
 * picker selection and menu context follow one another. Feature files, image adjustment and the
 * restoring of stored open states build on the same sets and services.
 */
#include "CameraHandler.h"

#include "ActiveNodeSceneHelper.h"
#include "FileAccessDialog.h"
#include "RepeatedFailures.h"
#include "UnicastCreateDialog.h"

#include "Zeltoscope/Constants.h"

#include <Zelto/TlFactory.h>

#include <DeviceRoster/GenicamCacheHelper.h>
#include <Devicepicker/Constants.h>
#include <Diarist/FailureText.h>
#include <Diarist/Logging.h>
#include <Hubrix/Constants.h>
#include <Hubrix/IActionContainer.h>
#include <Hubrix/ICommand.h>
#include <Tapedeck/ITapedeckOptionsService.h>
#include <Tapedeck/ITapedeckService.h>
#include <Tunables/ITunables.h>
#include <Tunables/Tunables.h>
#include <Tunables/ZTCamera.h>
#include <Utils/Exceptions.h>
#include <Widgetry/ErrorHandling.h>
#include <Widgetry/NodetreeServices.h>

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QProgressBar>
#include <QSaveFile>
#include <QSettings>
#include <QTextStream>
#include <QTimer>
#include <QTreeView>
#include <QVBoxLayout>

#include <atomic>
#include <memory>
#include <thread>

namespace Plugin {
namespace Zeltoscope {

namespace DR = Plugin::DeviceRoster;
namespace HX = Plugin::Hubrix;
using namespace Constants;
namespace DPC = Plugin::Devicepicker::Constants;

using detail::contextOf;
using detail::kOpenIcon;

namespace {
const char* const kCloseIcon = ":/zeltoscope/resources/Close_Camera_24.png";
const char* const kCameraDevice = "@CameraDevice";

// A feature file's load runs this long before its progress window shows.
constexpr int kLoadProgressDelayMs = 400;
// The log line of a load names this many values at most, in this many
// characters at most; it counts the rest.
constexpr int kLoggedValues = 20;
constexpr int kLoggedCharacters = 1000;

// The progress of a feature file's load: it stays until the load ends
// (Escape and the window's close button do not take it away while the
// camera is being written).
class CFeatureLoadWindow : public QDialog
{
public:
    explicit CFeatureLoadWindow(const QString& text)
    {
        setWindowTitle(CZeltoscopeCameraHandler::tr("Load Features"));
        // Application modality is what lets loadFeaturesFromFile take user input again once this
        // window shows: the input then reaches this window and not the rest of the viewer, where a
        // command could reach the camera in mid-load.
        setWindowModality(Qt::ApplicationModal);
        setWindowFlags(windowFlags() & ~Qt::WindowCloseButtonHint & ~Qt::WindowContextHelpButtonHint);
        auto* layout = new QVBoxLayout(this);
        layout->setSizeConstraint(QLayout::SetFixedSize);
        auto* label = new QLabel(text, this);
        label->setObjectName(QStringLiteral("featureLoadText"));
        // The text carries a file name and a camera name; read as rich text, a name with markup
        // characters in it would be drawn differently from what it is.
        label->setTextFormat(Qt::PlainText);
        layout->addWidget(label);
        m_bar = new QProgressBar(this);
        m_bar->setObjectName(QStringLiteral("featureLoadProgress"));
        // A range from 0 to 0 makes the bar a busy indicator, which it stays until setProgress is
        // given a total.
        m_bar->setRange(0, 0);
        m_bar->setMinimumWidth(360);
        layout->addWidget(m_bar);
    }
    // Scales to thousandths because the bar takes int values while the counts are 64 bits wide: 3
    // of 12 gives 250, and a count beyond the total is held at 1000. A total of zero or less
    // leaves the busy indicator alone and keeps the division from meeting a zero.
    void setProgress(qint64 done, qint64 total)
    {
        if (total <= 0)
            return;
        m_bar->setRange(0, 1000);
        m_bar->setValue(int(qBound<qint64>(0, done * 1000 / total, 1000)));
    }
    // QDialog sends Escape here. With nothing done, the window goes away when its owner destroys
    // it at the end of the load.
    void reject() override {}

protected:
    void closeEvent(QCloseEvent* event) override { event->ignore(); }

private:
    QProgressBar* m_bar = nullptr;
};

// The values a load set, for the log: the first ones, and a count of the
// others.
QString valuesExcerpt(const QStringList& written)
{
    QString excerpt;
    int shown = 0;
    for (const QString& value : written) {
        const QString next = shown ? QStringLiteral(", ") + value : value;
        // The first value is taken whatever its length and cut to the character limit below; a
        // later one, counted with its separator, ends the list when it would cross the limit. The
        // values named therefore never exceed 1000 characters together.
        if (shown == kLoggedValues || (shown && excerpt.size() + next.size() > kLoggedCharacters))
            break;
        excerpt += next.left(kLoggedCharacters);
        ++shown;
    }
    // For 25 short values 20 are named and the rest is 5; a list that fits whole is returned
    // without the closing count.
    const int rest = written.size() - shown;
    if (rest == 0)
        return excerpt;
    return CZeltoscopeCameraHandler::tr("%1, ... and %L2 more").arg(excerpt).arg(rest);
}
} // namespace

// A service pointer may stay null, so the connections here and the later uses test for it. The
// callback given to CRepeatedFailures writes the summary of a run of failures and returns the
// number of the log entry that holds it, which is how the next summary can replace that entry.
CZeltoscopeCameraHandler::CZeltoscopeCameraHandler(const QPointer<Core::Plugin::IPluginInitializer>& initializer,
                                                   QObject* parent)
    : IDeviceStateService(parent)
    , m_initializer(initializer)
    , m_grabFailures(new CRepeatedFailures(
          1000,
          [this](const QString& name, const QString& error, int count, int entryId) {
              const QString text = count == 1
                  ? tr("Image acquisition on \"%1\" failed once more in the last second. Error: \"%2\"")
                        .arg(name, error)
                  : tr("Image acquisition on \"%1\" failed %2 more times in the last second. Last "
                       "error: \"%3\"")
                        .arg(name)
                        .arg(count)
                        .arg(error);
              if (!m_loggingService) {
                  // Without the message log there is no entry to update, and 0 is the number that
                  // the test below takes as none.
                  Core::Logging::logCritical(text, name);
                  return 0;
              }
              // One entry of the message log per run of failures, its time
              // and count replaced each second: a new row each second would
              // push the hints logged meanwhile out of view (should the user
              // have cleared that entry, the run goes on in a new one).
              // Standard error gets each line as before.
              Core::Logging::Detail::logger().critical("%s", qUtf8Printable(text));
              // While the entry is still in the log, its own number goes in and comes back out.
              // Otherwise 0 asks for a fresh entry, and the number drawn for that one is returned,
              // so that the next second updates the new entry and not the cleared one.
              const bool held = entryId != 0 && m_loggingService->holdsEntry(entryId);
              const int drawn = m_loggingService->logUpdateMessage(Core::Logging::ELogLevel::Critical, name, text,
                                                                   held ? entryId : 0, {});
              return held ? entryId : drawn;
          },
          this))
{
    // Qt can carry an argument through a queued connection only if its type is known to the
    // meta-type system, and the roster's grab notices come queued; the registration therefore
    // stands before the connections.
    DR::registerInfoMetaTypes();
    if (initializer) {
        m_controlService = initializer->getService<DR::ICameraControlService>();
        m_statusService = initializer->getService<DR::ICameraStatusService>();
        m_enumerationService = initializer->getService<DR::ICameraEnumerationService>();
        m_streamControlService = initializer->getService<DR::ICameraStreamControlService>();
        m_parameterService = initializer->getService<DR::IDeviceParameterService>();
        m_deviceSelectorService = initializer->getService<Plugin::Devicepicker::IDeviceSelectorService>();
        m_menuService = initializer->getService<HX::IMenuService>();
        m_nodeService = initializer->getService<Plugin::Flowbase::INodeService>();
        m_tapedeckService = initializer->getService<Plugin::Tapedeck::ITapedeckService>();
        m_tapedeckOptionsService = initializer->getService<Plugin::Tapedeck::ITapedeckOptionsService>();
        m_picturepaneStatusService = initializer->getService<Plugin::Picturepane::IPicturepaneStatusService>();
        m_loggingService = initializer->getService<ILoggingService>();
    }
    // The keeper connects to the roster first, so its slots run first.
    m_sceneHelper = new CActiveNodeSceneHelper(m_statusService, m_nodeService, this);

    registerDefaultMenues();
    registerDefaultActions();

    if (m_enumerationService)
        connect(m_enumerationService.data(), &DR::ICameraEnumerationService::enumerationChanged, this,
                &CZeltoscopeCameraHandler::onEnumerationChanged);
    if (m_statusService) {
        DR::ICameraStatusService* status = m_statusService.data();
        connect(status, &DR::IDeviceStatusService::deviceOpened, this, &CZeltoscopeCameraHandler::onDeviceOpened);
        connect(status, &DR::IDeviceStatusService::deviceClosing, this, &CZeltoscopeCameraHandler::onDeviceClosing);
        connect(status, &DR::IDeviceStatusService::activeDeviceChanged, this,
                &CZeltoscopeCameraHandler::onActiveDeviceChanged);
        connect(status, &DR::ICameraStatusService::cameraGrabStarted, this, &CZeltoscopeCameraHandler::onGrabStarted);
        connect(status, &DR::ICameraStatusService::cameraGrabStopped, this, &CZeltoscopeCameraHandler::onGrabStopped);
        connect(status, &DR::ICameraStatusService::deviceConnected, this, &CZeltoscopeCameraHandler::onDeviceConnected);
        connect(status, &DR::ICameraStatusService::deviceDisconnected, this,
                &CZeltoscopeCameraHandler::onDeviceDisconnected);
        connect(status, &DR::ICameraStatusService::cameraConnectionLost, this,
                &CZeltoscopeCameraHandler::onCameraConnectionLost);
        connect(status, &DR::ICameraStatusService::cameraImageGrabFailed, this,
                &CZeltoscopeCameraHandler::onCameraImageGrabFailed);
    }
    connectRecordingService();
    if (m_deviceSelectorService) {
        connect(m_deviceSelectorService.data(), &Plugin::Devicepicker::IDeviceSelectorService::selectionChanged, this,
                &CZeltoscopeCameraHandler::onDevicepickerSelectionChanged);
        connect(m_deviceSelectorService.data(), &Plugin::Devicepicker::IDeviceSelectorService::deviceDoubleClicked,
                this, &CZeltoscopeCameraHandler::onDeviceDoubleClicked);
    }
    // The image window the user clicked makes its camera the active device.
    if (m_picturepaneStatusService)
        connect(m_picturepaneStatusService.data(), &Plugin::Picturepane::IPicturepaneStatusService::activeWindowChanged,
                this, [this](const DR::CameraInfoPtr& camera) { onActiveDeviceChanged(camera); });
}

CZeltoscopeCameraHandler::~CZeltoscopeCameraHandler()
{
    // The handler frees every action it made; the menu service's commands
    // let go of an action when it is destroyed.
    for (const SCameraActionsContext& set : qAsConst(m_deviceActions))
        for (QAction* action :
             {set.openCloseAction, set.startGrabAction, set.stopGrabAction, set.singleShotAction,
              set.automaticImageAdjustAction, set.loadFeaturesAction, set.saveFeaturesAction, set.recordingPauseAction,
              set.recordingStartAction, set.fileAccessAction, set.monitorModeAction})
            delete action;
    m_deviceActions.clear();
    // The entries are guarded pointers: an action whose deferred deletion has already run reads as
    // null here, and deleting null does nothing. One still waiting for the event loop is freed
    // now, and Qt drops its pending deletion with it.
    for (const QPointer<QAction>& action : qAsConst(m_retiredActions))
        delete action.data();
    qDeleteAll(m_placeholders);
}

// The pointer leads into m_deviceActions itself. It ends with the entry, which cleanUpDevice
// erases when a camera is lost or removed, so use it at once and do not keep it. Null means the
// device has no action set.
const SCameraActionsContext* CZeltoscopeCameraHandler::actionsOf(const DR::BaseInfoPtr& info) const
{
    auto it = m_deviceActions.constFind(info);
    return it == m_deviceActions.constEnd() ? nullptr : &it.value();
}

// The settings are read anew at each call, and onDeviceOpened calls this for each camera it opens,
// so a changed list counts from the next opening on. The built-in list applies while the key is
// absent.
QStringList CZeltoscopeCameraHandler::autoAdjustModelPrefixes()
{
    QSettings settings;
    settings.beginGroup(QStringLiteral("CameraCommands"));
    const QStringList prefixes =
        settings
            .value(QStringLiteral("AutoAdjustModelPrefixes"),
                   QStringList{QStringLiteral("a2"), QStringLiteral("ac"), QStringLiteral("bo"), QStringLiteral("da"),
                               QStringLiteral("ra")})
            .toStringList();
    settings.endGroup();
    return prefixes;
}

// ------------------------------------------------------------ active device

void CZeltoscopeCameraHandler::onActiveDeviceChanged(const DR::BaseInfoPtr& info)
{
    // There are three outcomes. A device with an action set takes over the menu context; null
    // brings back the dummy context; a device without a set changes nothing, so the menus stay
    // with the device that had them before.
    auto it = m_deviceActions.find(info);
    if (info && it != m_deviceActions.end()) {
        if (m_menuService) {
            // The context to take out is that of the device that had the menus last, or the dummy
            // if there was none. Naming another one would leave the old device's context in place
            // beside the new one.
            const HX::CContext remove = m_contextDevice ? m_contextDevice->getContext() : contextOf(C_CAMERA_DUMMY);
            m_menuService->replaceContext(remove, info->getContext());
        }
        // Remembered because the next change has to name this context as the one to replace.
        m_contextDevice = info.data();
        // A device that another part of the system opened, or one not open at all, gets its menus
        // but goes no further: the picker's selection and the node trees are moved only for
        // devices the viewer controls.
        if (!it->isZeltoscopeControlled)
            return;
        if (m_deviceSelectorService)
            m_deviceSelectorService->setSelectedDevice(info);
        for (const auto& nodetree : qAsConst(m_nodetreeServices))
            nodetree->setActiveDevice(info);
        return;
    }
    if (!info && m_contextDevice) {
        if (m_menuService)
            m_menuService->replaceContext(m_contextDevice->getContext(), contextOf(C_CAMERA_DUMMY));
        m_contextDevice = nullptr;
    }
}

void CZeltoscopeCameraHandler::onDevicepickerSelectionChanged(DR::BaseInfoPtr info)
{
    // Selection and active device drive each other: a new active device is selected in the picker,
    // which reports the selection here. The comparison ends that circle once both name the same
    // device.
    if (m_statusService && info.data() != m_statusService->getActiveDevice().data())
        m_statusService->setActiveDevice(info);
}

void CZeltoscopeCameraHandler::onActiveWindowChanged(DR::CameraInfoPtr camera)
{
    onDevicepickerSelectionChanged(camera);
}

// Null when nothing is active and also when the active device is an interface, since the cast
// fails for it. The camera commands test the result and do nothing in both cases.
DR::CameraInfoPtr CZeltoscopeCameraHandler::activeCamera() const
{
    if (!m_statusService)
        return {};
    return m_statusService->getActiveDevice().dynamicCast<DR::ICameraInfo>();
}

// ------------------------------------------------------------ life cycle

void CZeltoscopeCameraHandler::onEnumerationChanged()
{
    if (!m_enumerationService)
        return;
    QVector<DR::BaseInfoPtr> infos;
    for (const DR::TransportLayerInfoPtr& layer : m_enumerationService->enumerate()) {
        if (!layer)
            continue;
        for (const DR::CameraInfoPtr& camera : layer->getCameraInfoList())
            if (camera)
                infos.append(camera);
        for (const DR::InterfaceInfoPtr& interfaceInfo : layer->getInterfaceInfoList())
            if (interfaceInfo)
                infos.append(interfaceInfo);
    }
    // This step only adds. A device that already has a set keeps it with its flags and enabled
    // states, however often the enumeration is repeated; taking sets away is left to
    // cleanUpDevice.
    for (const DR::BaseInfoPtr& info : infos)
        if (!m_deviceActions.contains(info))
            createActionSet(info);
}

void CZeltoscopeCameraHandler::onDeviceConnected(const DR::BaseInfoPtr& info)
{
    const QString name = info ? info->getFriendlyName() : QString();
    Core::Logging::logInfo(tr("\"%1\" has been detected.").arg(name), name);
}

void CZeltoscopeCameraHandler::onDeviceOpenCloseToggled()
{
    if (!m_statusService)
        return;
    const DR::BaseInfoPtr active = m_statusService->getActiveDevice();
    if (!active)
        return;
    // The roster's state decides the direction, not the action's text, so the command stays right
    // for a device that was opened or closed elsewhere.
    if (m_statusService->isDeviceOpen(active)) {
        if (m_controlService)
            m_controlService->close();
    } else {
        openZeltoscopeControlledDevice(active, false);
    }
}

void CZeltoscopeCameraHandler::onDeviceDoubleClicked(DR::BaseInfoPtr info)
{
    // The toggle works on the active device and not on info, so it relies on the selection having
    // made the clicked device active beforehand. The test for an open device keeps a double click
    // from closing one.
    if (m_statusService && info && !m_statusService->isDeviceOpen(info))
        onDeviceOpenCloseToggled();
}

void CZeltoscopeCameraHandler::onOpenCameraMonitorModeTriggered()
{
    if (m_statusService)
        openZeltoscopeControlledDevice(m_statusService->getActiveDevice(), true);
}

// Returns true only when the device opened and, if it is a camera, still answered afterwards. Each
// failure of the open itself ends in one log line and one message box, while a missing service or
// a null info returns false without a word.
bool CZeltoscopeCameraHandler::openZeltoscopeControlledDevice(const DR::BaseInfoPtr& info, bool monitorMode)
{
    if (!m_controlService || !m_nodeService || !info)
        return false;
    auto it = m_deviceActions.find(info);
    // Set before the open call because onDeviceOpened reads the flag to decide which commands to
    // enable and whether to register the device with the node trees. Set afterwards, it would
    // leave an opened device with its commands disabled.
    if (it != m_deviceActions.end())
        it->isZeltoscopeControlled = true;
    bool opened = m_controlService->open(info, monitorMode);
    QString error;
    // A camera that fell silent while it was opened (and while the panes
    // read it) is not open: it is closed again before its loss is found, with
    // one message instead of one per feature read.
    const DR::CameraInfoPtr opening = info.dynamicCast<DR::ICameraInfo>();
    if (opened && opening && m_statusService && !m_statusService->isCameraResponding(opening)) {
        error = tr("\"%1\" could not be opened: the camera stopped answering while it was opened.")
                    .arg(info->getFriendlyName());
        // The close comes while the device still counts as viewer-controlled, so onDeviceClosing
        // also takes it out of the node trees. The failure path below then handles it like a
        // device that never opened.
        m_controlService->close(info);
        opened = false;
    }
    if (opened) {
        if (const DR::CameraInfoPtr camera = info.dynamicCast<DR::ICameraInfo>()) {
            if (m_deviceSelectorService)
                m_deviceSelectorService->setSelectedDevice(camera);
            // Comes after the open because a camera's scene and source node belong to an opened
            // camera. An interface has no scene, so it skips both steps and still returns true.
            m_nodeService->autoConnect();
        }
        return true;
    }
    // A device that failed to open is not the viewer's: should another part
    // of the system open it later, it is not taken for viewer-controlled.
    it = m_deviceActions.find(info);
    // The set is looked up afresh because the open call and its notices can change
    // m_deviceActions: a camera lost in between has its set erased by cleanUpDevice, and the
    // earlier iterator would then point at nothing valid.
    if (it != m_deviceActions.end())
        it->isZeltoscopeControlled = false;
    // The message names the device, and says why where the device said it.
    if (error.isEmpty()) {
        const QString reason = info->errorString().trimmed();
        error = reason.isEmpty() ? tr("\"%1\" could not be opened.").arg(info->getFriendlyName())
                                 : tr("\"%1\" could not be opened. %2").arg(info->getFriendlyName(), reason);
    }
    Core::Logging::logCritical(error, info->getFriendlyName());
    QMessageBox box;
    box.setWindowTitle(QCoreApplication::applicationName());
    // The reason is the camera's own text: shown as it is, never as markup.
    box.setTextFormat(Qt::PlainText);
    box.setText(error);
    box.setIconPixmap(QPixmap(QStringLiteral(":/widgetry/Resources/Error_32.png")));
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
    // The reason has been copied into the message by now. Left in place, it would turn up again
    // later, for instance in onCameraStartGrabbingTriggered, which takes a non-empty text as the
    // failure of the start it has just made.
    info->clearError();
    return false;
}

bool CZeltoscopeCameraHandler::hasStreamGrabber(const DR::BaseInfoPtr& info) const
{
    const auto tunables = m_parameterService ? m_parameterService->getTunables(info) : nullptr;
    // A device without this node, or without any parameters, keeps its start, single shot and
    // recording commands disabled after it is opened.
    return tunables && tunables->contains(QStringLiteral("@StreamGrabber0/Root"));
}

bool CZeltoscopeCameraHandler::fileAccessUsable(const DR::BaseInfoPtr& info) const
{
    const auto tunables = m_parameterService ? m_parameterService->getTunables(info) : nullptr;
    if (!tunables || !tunables->contains(Tunables::ZTCamera::FileSelector))
        return false;
    const auto selector = tunables->get(Tunables::ZTCamera::FileSelector);
    // Picking a file on the camera means writing the selector, so readable alone is not enough;
    // and a selector without entries would leave nothing to pick.
    return selector && !selector->isEmpty() && selector->isAvailable() && selector->isReadable()
        && selector->isWriteable();
}

void CZeltoscopeCameraHandler::onDeviceOpened(const DR::BaseInfoPtr& info)
{
    auto it = m_deviceActions.find(info);
    if (it == m_deviceActions.end())
        return;
    SCameraActionsContext& set = *it;
    // A device opened by another part of the system shows as open and can be closed from here, but
    // its other commands stay disabled, since each enabling below depends on this value.
    const bool controlled = set.isZeltoscopeControlled;
    set.openCloseAction->setEnabled(true);
    set.openCloseAction->setText(tr("Close Device"));
    set.openCloseAction->setIcon(QIcon(QLatin1String(kCloseIcon)));
    if (const DR::CameraInfoPtr camera = info.dynamicCast<DR::ICameraInfo>()) {
        if (set.monitorModeAction)
            set.monitorModeAction->setEnabled(false);
        const QString model = camera->getModelName();
        // The match is case-sensitive and at the start of the name: with the prefix "a2", a model
        // "a2X" gets the command and "A2X" does not. An empty prefix is skipped because every name
        // starts with the empty string, which would give the command to all models.
        for (const QString& prefix : autoAdjustModelPrefixes())
            if (!prefix.isEmpty() && model.startsWith(prefix, Qt::CaseSensitive)) {
                set.automaticImageAdjustAction->setEnabled(controlled);
                break;
            }
        set.loadFeaturesAction->setEnabled(controlled);
        set.saveFeaturesAction->setEnabled(controlled);
        if (fileAccessUsable(info))
            set.fileAccessAction->setEnabled(controlled);
        const bool grabber = hasStreamGrabber(info);
        set.startGrabAction->setEnabled(controlled && grabber);
        set.singleShotAction->setEnabled(controlled && grabber);
        set.stopGrabAction->setEnabled(false);
        if (set.recordingStartAction && set.recordingPauseAction) {
            set.recordingStartAction->setEnabled(controlled && grabber);
            set.recordingPauseAction->setEnabled(false);
        }
    }
    // From here on come the steps kept for devices the viewer controls: the node trees and the log
    // line.
    if (!controlled)
        return;
    // A camera that fell silent while it was opened is not opened: the open
    // reports it (openZeltoscopeControlledDevice) and closes it again.
    const auto responding = [&] {
        const DR::CameraInfoPtr camera = info.dynamicCast<DR::ICameraInfo>();
        return !camera || !m_statusService || m_statusService->isCameraResponding(camera);
    };
    if (!responding())
        return;
    for (const auto& nodetree : qAsConst(m_nodetreeServices))
        nodetree->registerDevice(info);
    // Asked a second time because registering lets the panes read the camera, which takes time on
    // a slow link. One that fell silent meanwhile must not be logged as opened.
    if (!responding())
        return;
    // Makes the log lines come in pairs: onDeviceClosing writes "has been closed" only if "has
    // been opened" was written before, so an opening given up halfway leaves neither.
    set.reportedOpen = true;
    Core::Logging::logInfo(tr("\"%1\" has been opened.").arg(info->getFriendlyName()), info->getFriendlyName());
}

void CZeltoscopeCameraHandler::onDeviceClosing(const DR::BaseInfoPtr& info)
{
    auto it = m_deviceActions.find(info);
    if (it == m_deviceActions.end())
        return;
    SCameraActionsContext& set = *it;
    set.openCloseAction->setText(tr("Open Device"));
    set.openCloseAction->setIcon(QIcon(QLatin1String(kOpenIcon)));
    if (info.dynamicCast<DR::ICameraInfo>()) {
        if (set.monitorModeAction)
            set.monitorModeAction->setEnabled(true);
        // The recording actions can be null, as the test in the loop allows for. The open and
        // close action is left out because it has to stay usable for opening the device again.
        for (QAction* action : {set.startGrabAction, set.stopGrabAction, set.singleShotAction,
                                set.automaticImageAdjustAction, set.loadFeaturesAction, set.saveFeaturesAction,
                                set.fileAccessAction, set.recordingStartAction, set.recordingPauseAction})
            if (action)
                action->setEnabled(false);
    }
    // Has to be read before the flags are reset below; otherwise the node trees would keep a
    // closed device.
    if (set.isZeltoscopeControlled) {
        for (const auto& nodetree : qAsConst(m_nodetreeServices))
            nodetree->unregisterDevice(info);
        if (set.reportedOpen)
            Core::Logging::logInfo(tr("\"%1\" has been closed.").arg(info->getFriendlyName()), info->getFriendlyName());
    }
    // Both flags start from false at the next opening, so a device that another part of the system
    // then opens is not taken for the viewer's.
    set.isZeltoscopeControlled = false;
    set.reportedOpen = false;
}

void CZeltoscopeCameraHandler::cleanUpDevice(const DR::BaseInfoPtr& info)
{
    // The full name is the key under which onCameraImageGrabFailed counts failures, so the same
    // name has to be used to close the run. This stands before the early returns so that it also
    // happens for a camera without an action set.
    if (info)
        m_grabFailures->flush(info->getFullName());
    if (!m_statusService)
        return;
    auto it = m_deviceActions.find(info);
    if (it != m_deviceActions.end() && info.data() == m_statusService->getActiveDevice().data())
        it->openCloseAction->setEnabled(false);
    if (it == m_deviceActions.end())
        return;
    const SCameraActionsContext set = *it;
    // The flag is still set when a camera went away without passing through onDeviceClosing, which
    // clears it. In that case the node trees hear of the loss here.
    if (set.isZeltoscopeControlled)
        for (const auto& nodetree : qAsConst(m_nodetreeServices))
            nodetree->unregisterDevice(info);
    const QList<QPair<QAction*, const char*>> actions = {
        {set.openCloseAction, A_ZELTOSCOPE_CAMERA_OPEN_CLOSE},
        {set.startGrabAction, A_ZELTOSCOPE_CAMERA_START_GRAB},
        {set.stopGrabAction, A_ZELTOSCOPE_CAMERA_STOP_GRAB},
        {set.singleShotAction, A_ZELTOSCOPE_CAMERA_SINGLE_SHOT},
        {set.automaticImageAdjustAction, A_ZELTOSCOPE_CAMERA_AUTO_ADJUST},
        {set.loadFeaturesAction, A_ZELTOSCOPE_CAMERA_LOAD_FEATURES},
        {set.saveFeaturesAction, A_ZELTOSCOPE_CAMERA_SAVE_FEATURES},
        {set.recordingPauseAction, A_ZELTOSCOPE_TAPEDECK_PAUSE},
        {set.recordingStartAction, A_ZELTOSCOPE_TAPEDECK_START},
        {set.fileAccessAction, A_ZELTOSCOPE_CAMERA_FILE_ACCESS},
        {set.monitorModeAction, A_ZELTOSCOPE_CAMERA_MONITOR_MODE},
    };
    for (const auto& entry : actions) {
        if (!entry.first)
            continue;
        if (m_menuService)
            m_menuService->unregisterAction(entry.first, Core::CId(entry.second));
        // Cleanup can run inside the command of one of these actions, because the dialogs and
        // message boxes they open run an event loop of their own in which a loss can arrive. The
        // action is therefore cut off from the handler now and destroyed only once the event loop
        // gets to it.
        entry.first->disconnect(this);
        // Kept until the end of the run, the actions of every camera that
        // went away (a GigE camera unplugged and plugged in again: a new set
        // each time) added up.
        entry.first->deleteLater();
        m_retiredActions.append(entry.first);
    }
    // Drops the entries whose actions have been destroyed since the last cleanup, so the list does
    // not grow with each camera that comes and goes. Those added just above are still alive and
    // stay in.
    m_retiredActions.removeAll(QPointer<QAction>());
    // Comes last because it ends the iterator. With the entry gone, a device that is found again
    // gets a new set from onEnumerationChanged.
    m_deviceActions.erase(it);
}

void CZeltoscopeCameraHandler::onCameraConnectionLost(const DR::CameraInfoPtr& camera)
{
    cleanUpDevice(camera);
    const QString name = camera ? camera->getFriendlyName() : QString();
    Core::Logging::logCritical(tr("Connection lost \"%1\"").arg(name), name);
}

void CZeltoscopeCameraHandler::tellOpenCamerasNoLongerEmulated(int count)
{
    // Goes through the devices that have an action set and picks the open cameras of the emulation
    // class; closed ones need no word, as nothing of theirs goes on.
    for (auto it = m_deviceActions.cbegin(); it != m_deviceActions.cend(); ++it) {
        const DR::CameraInfoPtr camera = it.key().dynamicCast<DR::ICameraInfo>();
        if (!camera || !m_statusService || !m_statusService->isDeviceOpen(camera)
            || camera->getZeltoDeviceInfo().GetDeviceClass() != Zelto::MirroxDeviceClass)
            continue;
        // An emulated camera's serial number is "0815-" and its index.
        const QString serial = camera->getSerialNumber();
        bool read = false;
        // Indexes count from zero, so a count of 2 covers 0 and 1: "0815-0001" is passed over and
        // "0815-0002" is reported. A serial number with another start, or with something other
        // than a number behind it, leaves read false and is passed over too.
        const int index = serial.startsWith(QLatin1String("0815-")) ? serial.mid(5).toInt(&read) : -1;
        if (!read || index < count)
            continue;
        const QString name = camera->getFriendlyName();
        Core::Logging::log(Core::Logging::ELogLevel::Warning,
                           tr("\"%1\" is no longer emulated (Number of camera emulation devices: %2): it has left "
                              "the Devices pane, and it goes on until it is closed.")
                               .arg(name)
                               .arg(count),
                           name);
    }
}

void CZeltoscopeCameraHandler::onDeviceDisconnected(const DR::BaseInfoPtr& info)
{
    // For an interface the cast gives null, for which cleanUpDevice finds no set, so an interface
    // keeps its actions and only a camera's are retired.
    cleanUpDevice(info.dynamicCast<DR::ICameraInfo>());
    const QString name = info ? info->getFriendlyName() : QString();
    Core::Logging::logInfo(tr("\"%1\" has been removed.").arg(name), name);
}

void CZeltoscopeCameraHandler::onCameraImageGrabFailed(const DR::CameraInfoPtr& camera)
{
    QString name, error;
    if (camera) {
        name = camera->getFriendlyName();
        // Taken and cleared at each failure, including those that are merely counted. An old text
        // would otherwise be read as the result of the next start of a grab or of the next
        // opening. A null camera is counted under an empty name.
        error = camera->errorString();
        camera->clearError();
    }
    // A camera that fails on every frame (packets lost on each) writes the
    // first failure, then one line a second that counts the others.
    if (m_grabFailures->admit(camera ? camera->getFullName() : QString(), name, error))
        Core::Logging::logCritical(tr("Image acquisition on \"%1\" failed! Error: \"%2\"").arg(name, error), name);
}

void CZeltoscopeCameraHandler::onClearGenicamCacheTriggered()
{
    DR::CGenicamCacheHelper::clearGenicamCache();
    // The beep is the one sign the user gets from this command; nothing is logged or shown here.
    QApplication::beep();
}

// ------------------------------------------------------------ grabbing

void CZeltoscopeCameraHandler::onGrabStarted(const DR::CameraInfoPtr& camera)
{
    auto it = m_deviceActions.find(camera);
    if (it == m_deviceActions.end())
        return;
    SCameraActionsContext& set = *it;
    // The roster's stop notice comes queued from the grab thread and can
    // arrive after the start of a new grab; a start notice whose grab has
    // ended already leaves the commands to the stop notice.
    const bool grabbing = !m_statusService || m_statusService->isCameraGrabbing(camera);
    // The feature commands are disabled along with the start commands, so no settings file is
    // loaded or saved from the menu while images are coming in. Stop is offered only for a camera
    // the viewer controls.
    if (grabbing) {
        set.startGrabAction->setEnabled(false);
        set.stopGrabAction->setEnabled(set.isZeltoscopeControlled);
        set.singleShotAction->setEnabled(false);
        set.loadFeaturesAction->setEnabled(false);
        set.saveFeaturesAction->setEnabled(false);
    }
    // Logged even when the grab has already ended, so that a very short single shot still leaves
    // its line. The kind of shot comes from noteSingleShot, called before the grab was started.
    if (!set.isZeltoscopeControlled)
        return;
    const QString name = camera->getFriendlyName();
    Core::Logging::logInfo(set.isSingleShot ? tr("Single shot on \"%1\" has been started.").arg(name)
                                            : tr("Continuous shot on \"%1\" has been started.").arg(name),
                           name);
}

void CZeltoscopeCameraHandler::onGrabStopped(const DR::CameraInfoPtr& camera)
{
    // Done ahead of the test for a stale notice below: the failures counted belong to the grab
    // that has ended, whether or not a new one is running.
    if (camera)
        m_grabFailures->flush(camera->getFullName());
    auto it = m_deviceActions.find(camera);
    if (it == m_deviceActions.end())
        return;
    SCameraActionsContext& set = *it;
    // A stale notice of a grab that a newer one has replaced.
    if (m_statusService && m_statusService->isCameraGrabbing(camera))
        return;
    const bool controlled = set.isZeltoscopeControlled;
    set.startGrabAction->setEnabled(controlled);
    set.singleShotAction->setEnabled(controlled);
    set.loadFeaturesAction->setEnabled(controlled);
    set.saveFeaturesAction->setEnabled(controlled);
    set.stopGrabAction->setEnabled(false);
    // A single shot ends by itself, so its start line says enough; a continuous shot gets a line
    // for its end as well.
    if (controlled && !set.isSingleShot) {
        const QString name = camera->getFriendlyName();
        Core::Logging::logInfo(tr("Continuous shot on \"%1\" has been stopped.").arg(name), name);
    }
}

void CZeltoscopeCameraHandler::onCameraSingleShotTriggered()
{
    const DR::CameraInfoPtr camera = activeCamera();
    if (!camera)
        return;
    // Noted before the grab is asked for, because onGrabStarted reads the flag to word its log
    // line and onGrabStopped reads it to decide whether to write one.
    noteSingleShot(camera, true);
    if (m_streamControlService)
        m_streamControlService->singleShot(camera, 4294967294u);
}

void CZeltoscopeCameraHandler::noteSingleShot(const DR::CameraInfoPtr& camera, bool singleShot)
{
    // Looked up in the stored set and changed in place. A camera without a set is passed over;
    // find does not create an entry for it as operator[] would.
    auto it = m_deviceActions.find(camera);
    if (it != m_deviceActions.end())
        it->isSingleShot = singleShot;
}

void CZeltoscopeCameraHandler::onCameraStartGrabbingTriggered()
{
    const DR::CameraInfoPtr camera = activeCamera();
    if (!camera)
        return;
    noteSingleShot(camera, false);
    if (m_streamControlService)
        m_streamControlService->startGrabbing(camera);
    // A start that fails leaves its reason with the camera, and an empty text means there is
    // nothing to report. Clearing it after the message keeps the next start from showing it again.
    const QString error = camera->errorString();
    if (!error.isEmpty()) {
        showErrorMessage(error, nullptr);
        camera->clearError();
    }
}

// ------------------------------------------------------------ image adjustment

void CZeltoscopeCameraHandler::onCameraAutomaticImageAdjustTriggered() { adjustImage(activeCamera()); }

// Sets the camera up for its automatic functions and then lets gain, exposure and white balance
// run once. The results of the setters are not looked at, so a feature that one model lacks does
// not hold up the others; this is why names from several camera generations can stand side by
// side.
void CZeltoscopeCameraHandler::adjustImage(const DR::CameraInfoPtr& camera)
{
    if (!camera || !m_parameterService)
        return;
    const auto tunables = m_parameterService->getTunables(camera);
    if (!tunables)
        return;
    const QString name = camera->getFriendlyName();
    Core::Logging::logInfo(tr("Adjusting image quality on \"%1\".").arg(name), name);
    try {
        namespace ZT = Tunables::ZTCamera;
        const bool sfnc2 = tunables->getSfncVersion() >= Tunables::Sfnc_2_0_0;
        // Features such as the pixel format are commonly locked while a camera streams, so a
        // running grab is stopped first. Its state is kept so that it can be started again at the
        // end, and a camera that was idle stays idle.
        const bool wasGrabbing = m_statusService && m_statusService->isCameraGrabbing(camera);
        if (wasGrabbing && m_streamControlService)
            m_streamControlService->stopGrabbing(camera);
        auto setEnum = [&](const Tunables::EnumParameterName& n, const QString& v) {
            tunables->get(n)->trySetValue(v);
        };
        auto setBool = [&](const Tunables::BooleanParameterName& n) { tunables->get(n)->trySetValue(true); };
        auto intMin = [&](const Tunables::IntegerParameterName& n) { tunables->get(n)->trySetToMinimum(); };
        auto intMax = [&](const Tunables::IntegerParameterName& n) { tunables->get(n)->trySetToMaximum(); };
        auto floatMin = [&](const Tunables::FloatParameterName& n) { tunables->get(n)->trySetToMinimum(); };
        auto floatMax = [&](const Tunables::FloatParameterName& n) { tunables->get(n)->trySetToMaximum(); };

        setEnum(ZT::PixelFormat, sfnc2 ? QStringLiteral("YCbCr422_8") : QStringLiteral("YUV422_YUYV_Packed"));
        // The automatic functions measure the image; with a test image switched on they would
        // adjust to the pattern instead of the scene.
        setEnum(ZT::TestPattern, QStringLiteral("Off"));
        setEnum(ZT::TestImageSelector, QStringLiteral("Off"));
        setEnum(ZT::AutoFunctionAOISelector, QStringLiteral("AOI1"));
        // Offsets go to their minimum before the sizes go to their maximum, because the largest
        // size allowed shrinks as the offset grows. On a sensor 1000 wide with an offset of 400,
        // the width would stop at 600.
        intMin(ZT::AutoFunctionAOIOffsetX);
        intMin(ZT::AutoFunctionAOIOffsetY);
        intMax(ZT::AutoFunctionAOIWidth);
        intMax(ZT::AutoFunctionAOIHeight);
        // The area's use for brightness and white balance goes by other names from SFNC 2.0 on,
        // where both the AOI and the ROI spelling are tried.
        if (!sfnc2) {
            setBool(ZT::AutoFunctionAOIUsageIntensity);
            setBool(ZT::AutoFunctionAOIUsageWhiteBalance);
        } else {
            setEnum(ZT::AutoFunctionROISelector, QStringLiteral("ROI1"));
            intMin(ZT::AutoFunctionROIOffsetX);
            intMin(ZT::AutoFunctionROIOffsetY);
            intMax(ZT::AutoFunctionROIWidth);
            intMax(ZT::AutoFunctionROIHeight);
            setBool(ZT::AutoFunctionAOIUseBrightness);
            setBool(ZT::AutoFunctionAOIUseWhiteBalance);
            setBool(ZT::AutoFunctionROIUseBrightness);
            setBool(ZT::AutoFunctionROIUseWhiteBalance);
        }
        setBool(ZT::ProcessedRawEnable);
        setBool(ZT::GammaEnable);
        setEnum(ZT::GammaSelector, QStringLiteral("sRGB"));
        // The target is an integer feature on older cameras and a floating-point one on newer
        // cameras. A value the camera cannot take exactly is corrected to one it can, not refused.
        if (!sfnc2)
            tunables->get(ZT::AutoTargetValue)->trySetValue(80, Tunables::EIntegerValueCorrection::Nearest);
        else
            tunables->get(ZT::AutoTargetBrightness)->trySetValue(0.3, Tunables::EFloatValueCorrection::ClipToRange);
        setEnum(ZT::AutoFunctionProfile, sfnc2 ? QStringLiteral("MinimizeGain") : QStringLiteral("GainMinimum"));
        // Opens the range in which the automatic functions may move, so limits set earlier do not
        // hold them back. On newer cameras the upper exposure limit is a fixed value clipped to
        // the camera's range, not its maximum.
        if (!sfnc2) {
            intMin(ZT::AutoGainRawLowerLimit);
            intMax(ZT::AutoGainRawUpperLimit);
            floatMin(ZT::AutoExposureTimeAbsLowerLimit);
            floatMax(ZT::AutoExposureTimeAbsUpperLimit);
        } else {
            floatMin(ZT::AutoGainLowerLimit);
            floatMax(ZT::AutoGainUpperLimit);
            floatMin(ZT::AutoExposureTimeLowerLimit);
            tunables->get(ZT::AutoExposureTimeUpperLimit)
                ->trySetValue(1000000.0, Tunables::EFloatValueCorrection::ClipToRange);
        }

        const QString continuous = QStringLiteral("Continuous");
        const QString missing = QStringLiteral("not existing");
        // The selector decides which gain the lines after it act on, so it has to come before
        // GainAuto.
        setEnum(ZT::GainSelector, QStringLiteral("All"));
        // A function already running continuously is left alone, since "Once" would end its
        // continuous work. The stand-by text for a feature that cannot be read differs from
        // "Continuous", so in that case the setter is tried as well.
        if (tunables->get(ZT::GainAuto)->getValueOrDefault(missing) != continuous)
            setEnum(ZT::GainAuto, QStringLiteral("Once"));
        if (tunables->get(ZT::ExposureAuto)->getValueOrDefault(missing) != continuous)
            setEnum(ZT::ExposureAuto, QStringLiteral("Once"));
        // The light source is chosen before the balance is started, as it is the starting point
        // for the correction that follows.
        if (tunables->get(ZT::BalanceWhiteAuto)->getValueOrDefault(missing) != continuous) {
            if (!sfnc2)
                setEnum(ZT::LightSourceSelector, QStringLiteral("Daylight"));
            else
                setEnum(ZT::LightSourcePreset || ZT::VdkLightSourcePreset, QStringLiteral("Daylight5000K"));
            setEnum(ZT::BalanceWhiteAuto, QStringLiteral("Once"));
        }
        // The functions set to "Once" work on captured images, so with a grab running they take
        // effect straight away, and on an idle camera with the images of the next grab.
        if (wasGrabbing && m_streamControlService)
            m_streamControlService->startGrabbing(camera);
    } catch (...) {
        Core::Logging::logCritical(tr("Error while adjusting image quality on \"%1\".").arg(name), name);
    }
}

// ------------------------------------------------------------ feature sets

QString CZeltoscopeCameraHandler::proposedFeatureFileName(const QString& modelName, const QString& serialNumber)
{
    // A slash in the serial number would be read as a folder in the proposed path. Model "cam"
    // with serial "123" gives "cam_123", while serial "12/3" gives just "cam".
    if (serialNumber.contains(QLatin1Char('/')))
        return modelName;
    return modelName + QLatin1Char('_') + serialNumber;
}

QString CZeltoscopeCameraHandler::featureStartFolder() const
{
    QSettings settings;
    settings.beginGroup(QStringLiteral("CameraFeatures"));
    const QString stored = settings.value(QStringLiteral("CameraFeaturesDir")).toString();
    settings.endGroup();
    // Nothing chosen yet: the home folder, not wherever the viewer was
    // started from.
    if (stored.isEmpty())
        return QDir::homePath();
    // The stored value is the path of the last file, not of a folder, so its folder is taken:
    // "/data/sets/a.zefs" gives "/data/sets". A folder that has been removed since falls back to
    // the home folder.
    const QDir folder = QFileInfo(stored).absoluteDir();
    const QString path = folder.absolutePath();
    if (path.isEmpty() || !folder.exists())
        return QDir::homePath();
    return path;
}

// Returns true only once the complete file is in place. A missing camera or parameter set returns
// false silently; the failures after that are both logged and shown.
bool CZeltoscopeCameraHandler::saveFeaturesToFile(const DR::CameraInfoPtr& camera, const QString& fileName)
{
    const auto tunables = m_parameterService ? m_parameterService->getTunables(camera) : nullptr;
    if (!camera || !tunables)
        return false;
    const QString name = camera->getFriendlyName();
    int values = 0;
    // The text and the number of settings in it come from the same call, and the two are judged
    // apart: no text is a failure, while a text with zero values holds nothing worth saving.
    const QString text = tunables->saveFeatureStreamToString(QLatin1String(kCameraDevice), &values);
    // An empty text is a failure of the camera's feature persistence: an
    // existing file is then left as it was.
    if (text.isEmpty()) {
        Core::Logging::logCritical(tr("Features could not be saved to %1.").arg(fileName), name);
        showLoggedErrorMessage(tr("Features could not be saved to %1.").arg(fileName), nullptr);
        return false;
    }
    // A camera that marks none of its settings as savable would give a file
    // of comments that loads as nothing: no file is written, and the user
    // is told why.
    if (values == 0) {
        const QString message = tr("Features were not saved to %1: the camera names none of its settings as "
                                   "savable, so the file would hold no settings.")
                                    .arg(QDir::toNativeSeparators(fileName));
        Core::Logging::logCritical(message, name);
        showLoggedErrorMessage(message, nullptr);
        return false;
    }
    // A file that cannot be written is said as plainly as a refused feature
    // set, with the system's reason (a folder without write permission, one
    // removed since it was chosen, a full disk).
    const auto failed = [&](const QString& reason) {
        const QString message = tr("Features could not be saved to %1.").arg(QDir::toNativeSeparators(fileName))
            + QLatin1Char(' ') + reason;
        Core::Logging::logCritical(message, name);
        showLoggedErrorMessage(message, nullptr);
        return false;
    };
    // QSaveFile writes to a temporary file and puts it in place of the target at commit. Each
    // return before that drops the temporary file, so an earlier file of the same name stays
    // whole.
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        return failed(file.errorString());
    QTextStream stream(&file);
    stream << text;
    // The text stream buffers, so a write error would not show in its status until the buffer has
    // been handed to the file.
    stream.flush();
    if (stream.status() != QTextStream::Ok)
        return failed(file.errorString());
    if (!file.commit())
        return failed(file.errorString());
    Core::Logging::logInfo(tr("Saved the camera's settings to %1 (values saved: %2).")
                               .arg(QDir::toNativeSeparators(fileName), QString::number(values)),
                           name);
    return true;
}

// Blocks its caller until the load is over but keeps the event loop turning meanwhile, so other
// slots of this class, including those for a lost camera, can run before it returns. True means
// that at least one value was set.
bool CZeltoscopeCameraHandler::loadFeaturesFromFile(const DR::CameraInfoPtr& camera, const QString& fileName)
{
    const auto tunables = m_parameterService ? m_parameterService->getTunables(camera) : nullptr;
    if (!camera || !tunables)
        return false;
    const QString name = camera->getFriendlyName();
    const QString shown = QDir::toNativeSeparators(fileName);

    // The camera is written in a thread of its own, so that the viewer keeps
    // painting, logging and polling while a camera on a slow link takes its
    // values; the user waits for the end in the progress window.
    struct SLoad
    {
        // The three atomics are read while the worker is still writing them. The plain members
        // after them belong to the worker until join() and are read only after it.
        std::atomic<qint64> done{0};
        std::atomic<qint64> total{0};
        std::atomic<bool> finished{false};
        bool ok = false;
        QString errorText;
        QStringList written;
        Tunables::EFeatureStreamFault fault = Tunables::EFeatureStreamFault::None;
    };
    const auto load = std::make_shared<SLoad>();
    // Belongs to this thread, so a call queued on it by the worker lands in this thread's event
    // loop. The worker holds it by reference, which is why join() has to come before the end of
    // this function.
    QObject waker;
    std::thread worker([tunables, fileName, load, &waker] {
        // An exception that left the thread's function would end the whole program, so whatever is
        // thrown is turned into an error text and a fault that the waiting thread reports.
        try {
            load->ok = tunables->loadFeatureStream(fileName, load->errorText, QLatin1String(kCameraDevice),
                                                   &load->written, &load->fault, [&](qint64 done, qint64 total) {
                                                       load->total = total;
                                                       load->done = done;
                                                   });
        } catch (...) {
            // The user reads the description; its kind goes to standard error.
            load->ok = false;
            load->errorText = Core::Logging::caughtFailureText("loadFeatureStream");
            load->fault = Tunables::EFeatureStreamFault::Refused;
        }
        // Set after the results and before the wake-up call. The other way round, the loop could
        // wake, find the load unfinished and go back to sleep.
        load->finished = true;
        // Wakes the waiting loop below.
        QMetaObject::invokeMethod(
            &waker, [] {}, Qt::QueuedConnection);
    });
    {
        // The block ends the progress window and the timer before a result is reported, so the
        // message boxes below do not open behind a modal window.
        QElapsedTimer clock;
        clock.start();
        QTimer tick;
        // The timer has no slot; its events alone wake the waiting loop every 50 ms. Without them
        // a quiet event queue would let the loop sleep past the moment for showing the window, and
        // the bar would not move.
        tick.start(50);
        std::unique_ptr<CFeatureLoadWindow> window;
        while (!load->finished) {
            // Until the progress window shows, the user's input waits; then
            // the window, modal, takes it.
            QCoreApplication::processEvents(window
                                                ? QEventLoop::WaitForMoreEvents
                                                : QEventLoop::WaitForMoreEvents | QEventLoop::ExcludeUserInputEvents);
            // Looked at again because the load may have ended during the wait; this keeps a window
            // from opening for a load that is already over.
            if (load->finished)
                break;
            // A load of 300 ms ends without a window; a longer one gets it at the first wake-up
            // from 400 ms on.
            if (!window && clock.elapsed() >= kLoadProgressDelayMs) {
                window = std::make_unique<CFeatureLoadWindow>(
                    tr("Loading the features from %1 into %2 ...").arg(shown, name));
                window->show();
            }
            if (window)
                window->setProgress(load->done, load->total);
        }
    }
    // After this the worker can no longer touch waker or the results, so both belong to this
    // thread alone.
    worker.join();
    // The wake-up call may still be queued when the loop was left by way of a timer event; it is
    // taken off here, as nothing waits for it any more.
    QCoreApplication::removePostedEvents(&waker);

    if (load->ok) {
        // A file of a camera without savable settings holds none: loading
        // it changes nothing, which the user is told rather than left to
        // guess.
        if (load->written.isEmpty()) {
            const QString message = tr("%1 holds no camera settings; nothing was changed.").arg(shown);
            showLoggedErrorMessage(message, nullptr);
            Core::Logging::logCritical(message, name);
            return false;
        }
        // What was set, in the file's order (a setting behind a selector
        // once for each selector position it was set at): the first values,
        // and the count of the others.
        Core::Logging::logInfo(tr("Set the camera's settings from %1 (values set: %2): %3")
                                   .arg(shown, QString::number(load->written.size()), valuesExcerpt(load->written)),
                               name);
        return true;
    }
    // The box says what happened to the file, then the reader's or the
    // camera's reason; the message log says the same.
    QString failed;
    // The three named faults arise before anything is written, and their texts say so. The default
    // takes the rest, including the Refused set by the catch above, where some values may have
    // reached the camera already; its text therefore makes no promise that nothing changed.
    switch (load->fault) {
    case Tunables::EFeatureStreamFault::Unreadable:
        failed = tr("The feature file %1 could not be read; nothing was changed.").arg(shown);
        break;
    case Tunables::EFeatureStreamFault::TooLarge:
        failed = tr("%1 is larger than a feature file of this camera can be; nothing was changed.").arg(shown);
        break;
    case Tunables::EFeatureStreamFault::NotAFeatureStream:
        failed = tr("%1 is no feature file, or it is damaged; nothing was changed.").arg(shown);
        break;
    default:
        failed = tr("The camera did not take the features from %1.").arg(shown);
    }
    showLoggedErrorMessage(failed + QLatin1Char('\n') + load->errorText.trimmed(), nullptr);
    Core::Logging::logCritical(failed + QLatin1Char(' ') + load->errorText.trimmed(), name);
    return false;
}

// The file list's size, type and date columns take the width of their texts
// ("506 bytes" whole), in a dialog wide enough for them beside the names.
static void fitFileColumns(QFileDialog& dialog)
{
    // The tree view is found by the object name Qt's own file dialog gives it; where there is
    // none, just the size is adjusted. The loop starts at 1 to leave the name column as it is.
    if (auto* view = dialog.findChild<QTreeView*>(QStringLiteral("treeView")))
        for (int column = 1; column < view->header()->count(); ++column)
            view->header()->setSectionResizeMode(column, QHeaderView::ResizeToContents);
    // These are lower bounds: a dialog that is already larger keeps its size.
    dialog.resize(qMax(dialog.width(), 800), qMax(dialog.height(), 450));
}

void CZeltoscopeCameraHandler::onCameraSaveFeaturesTriggered()
{
    const DR::CameraInfoPtr camera = activeCamera();
    // Spares the user a dialog that could lead to nothing. The parameters are not kept from here:
    // saveFeaturesToFile fetches them again, as the camera can be closed or lost while the dialog
    // is up.
    if (!camera || !m_parameterService || !m_parameterService->getTunables(camera))
        return;
    const QString proposed = featureStartFolder() + QLatin1Char('/')
        + proposedFeatureFileName(camera->getModelName(), camera->getSerialNumber());
    QFileDialog dialog(nullptr, tr("Save Features..."), proposed,
                       tr("Zelto Feature Stream") + QStringLiteral(" (*.zefs)"));
    // A name typed without an ending gets this one: "cam" becomes "cam.zefs".
    dialog.setDefaultSuffix(QStringLiteral("zefs"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    fitFileColumns(dialog);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    const QString file = dialog.selectedFiles().first();
    if (file.isEmpty())
        return;
    QSettings settings;
    settings.beginGroup(QStringLiteral("CameraFeatures"));
    // The file's full path is stored, and featureStartFolder takes the folder from it. This
    // happens before the saving, so the folder is remembered even when writing the file fails.
    settings.setValue(QStringLiteral("CameraFeaturesDir"), QFileInfo(file).absoluteFilePath());
    settings.endGroup();
    saveFeaturesToFile(camera, file);
}

void CZeltoscopeCameraHandler::onCameraLoadFeaturesTriggered()
{
    const DR::CameraInfoPtr camera = activeCamera();
    if (!camera || !m_parameterService || !m_parameterService->getTunables(camera))
        return;
    QFileDialog dialog(nullptr, tr("Load Features..."), featureStartFolder(),
                       tr("Zelto Feature Stream") + QStringLiteral("(*.zefs);;") + tr("All files")
                           + QStringLiteral("(*)"));
    dialog.setDefaultSuffix(QStringLiteral("zefs"));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // AnyFile also accepts the name of a file that does not exist; loadFeaturesFromFile then
    // reports the failure.
    dialog.setFileMode(QFileDialog::AnyFile);
    fitFileColumns(dialog);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    const QString file = dialog.selectedFiles().first();
    if (file.isEmpty())
        return;
    QSettings settings;
    settings.beginGroup(QStringLiteral("CameraFeatures"));
    // Uses the same key as saving, so both dialogs start in the folder that either of them used
    // last.
    settings.setValue(QStringLiteral("CameraFeaturesDir"), QFileInfo(file).absoluteFilePath());
    settings.endGroup();
    loadFeaturesFromFile(camera, file);
}

// ------------------------------------------------------------ file access, remote camera

void CZeltoscopeCameraHandler::onCameraFileAccess()
{
    const DR::CameraInfoPtr camera = activeCamera();
    const auto tunables = camera && m_parameterService ? m_parameterService->getTunables(camera) : nullptr;
    if (!tunables)
        return;
    FileAccessDialog dialog(tunables, nullptr, camera->getFriendlyName());
    dialog.exec();
}

void CZeltoscopeCameraHandler::onAddRemoteGigECamera()
{
    if (!m_controlService)
        return;
    QSettings settings;
    settings.beginGroup(QStringLiteral("RemoteCamera"));
    const QString recent = settings.value(QStringLiteral("RecentIpAddress"), QStringLiteral("192.168.1.1")).toString();
    CUnicastCreateDialog dialog(nullptr);
    dialog.setProperty("ipAddress", recent);
    if (dialog.exec() == QDialog::Accepted) {
        const QString address = dialog.property("ipAddress").toString();
        // Stored before the camera is added, so an address that fails is offered again next time
        // and can be corrected instead of typed anew.
        settings.setValue(QStringLiteral("RecentIpAddress"), address);
        try {
            m_controlService->addRemoteGigECamera(address);
        } catch (const Core::Exception::BaseException& e) {
            showCriticalMessage(tr("Error"), QStringLiteral("onAddRemoteGigECamera"), e.getMessage(), nullptr);
        }
    }
    settings.endGroup();
}

// ------------------------------------------------------------ device states

void CZeltoscopeCameraHandler::delayedServiceInitialization()
{
    // Emptied first so that a second call does not list a service twice, which would register each
    // device twice. Until this method has run the list is empty, and devices opened before then
    // are not passed to any node tree.
    m_nodetreeServices.clear();
    if (m_initializer)
        for (const auto& service : m_initializer->getServices<Plugin::Nodetree::INodetreeControlService>())
            m_nodetreeServices.append(service);
}

// The caller owns the returned state, and handing it to restoreStates gives that ownership away.
// Closed devices are recorded too, with false, because restoring has to tell them from devices it
// knows nothing about.
SDeviceState* CZeltoscopeCameraHandler::storeStates()
{
    auto* state = new SDeviceState;
    for (auto it = m_deviceActions.constBegin(); it != m_deviceActions.constEnd(); ++it)
        state->deviceOpenStates->insert(it.key(), m_statusService && m_statusService->isDeviceOpen(it.key()));
    if (m_statusService)
        state->activeDevice = m_statusService->getActiveDevice();
    return state;
}

// Records one device instead of all those with an action set. The active device is noted only if
// it is a camera; an active interface leaves the field unset.
SDeviceState* CZeltoscopeCameraHandler::storeState(DR::BaseInfoPtr info)
{
    auto* state = new SDeviceState;
    state->deviceOpenStates->insert(info, m_statusService && m_statusService->isDeviceOpen(info));
    if (m_statusService) {
        const DR::BaseInfoPtr active = m_statusService->getActiveDevice();
        if (active.dynamicCast<DR::ICameraInfo>())
            state->activeDevice = active;
    }
    return state;
}

void CZeltoscopeCameraHandler::restoreStates(SDeviceState* state)
{
    if (!state)
        return;
    // Takes ownership, so the state is freed on return and can be restored only once; the caller
    // must not use it afterwards.
    QScopedPointer<SDeviceState> owned(state);
    for (auto it = state->deviceOpenStates->constBegin(); it != state->deviceOpenStates->constEnd(); ++it) {
        const bool openNow = m_statusService && m_statusService->isDeviceOpen(it.key());
        // Only differences lead to an action: stored open and now closed opens the device under
        // the viewer's control, outside monitor mode; stored closed and now open gives up the
        // control; equal states are left alone.
        if (it.value() && !openNow) {
            openZeltoscopeControlledDevice(it.key(), false);
        } else if (!it.value() && openNow) {
            // The device stays open; the viewer gives up its control and its
            // commands show it as opened by another part of the system.
            onDeviceClosing(it.key());
            // The order matters: the closing step clears the control flag, so the opened step
            // after it shows the device as open with its camera commands disabled.
            onDeviceOpened(it.key());
        }
    }
    // Comes last because opening a camera above selects it in the picker; set earlier, the stored
    // device would lose its selection to the last camera opened.
    if (m_deviceSelectorService)
        m_deviceSelectorService->setSelectedDevice(state->activeDevice);
}

} // namespace Zeltoscope
} // namespace Plugin
