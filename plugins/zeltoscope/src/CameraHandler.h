#pragma once

#include "Zeltoscope/IDeviceStateService.h"
#include "Zeltoscope/ILoggingService.h"
#include "Zeltoscope/ZeltoscopeGlobal.h"

#include <DeviceRoster/Services.h>
#include <Devicepicker/IDeviceSelectorService.h>
#include <Flowbase/INodeService.h>
#include <Hubrix/IMenuService.h>
#include <Picturepane/IPicturepaneStatusService.h>
#include <Ventrix/IPluginInitializer.h>

#include <QMap>
#include <QPointer>
#include <QSharedPointer>
#include <QStringList>
#include <QVector>

class QAction;

namespace Plugin {
namespace Nodetree {
class INodetreeControlService;
}
namespace Tapedeck {
class ITapedeckService;
class ITapedeckOptionsService;
} // namespace Tapedeck
namespace Zeltoscope {

namespace detail {
inline Plugin::Hubrix::CContext contextOf(const char* id) { return Plugin::Hubrix::CContext{Core::CId(id)}; }
constexpr const char* kOpenIcon = ":/zeltoscope/resources/Open_Camera_24.png";
} // namespace detail

class CActiveNodeSceneHelper;
class CRepeatedFailures;

// The camera actions of one device, and whether the viewer opened it and
// whether its last grab command was a single shot.
struct SCameraActionsContext
{
    QAction* openCloseAction = nullptr;
    QAction* startGrabAction = nullptr;
    QAction* stopGrabAction = nullptr;
    QAction* singleShotAction = nullptr;
    QAction* automaticImageAdjustAction = nullptr;
    QAction* loadFeaturesAction = nullptr;
    QAction* saveFeaturesAction = nullptr;
    QAction* recordingPauseAction = nullptr;
    QAction* recordingStartAction = nullptr;
    QAction* fileAccessAction = nullptr;
    QAction* monitorModeAction = nullptr;
    bool isZeltoscopeControlled = false;
    // "has been opened" was logged: only then is "has been closed".
    bool reportedOpen = false;
    bool isSingleShot = false;
    bool isRecording = false; // a recording was reported started and has not ended
};

// Turns the camera commands into calls on the device roster and keeps their
// enabled state in step with the devices. Every command is registered once
// with a disabled placeholder and once per device in the device's own
// context; the active device's context is the active one, so menus, tool
// bar and context menus show the active device's actions.
class ZELTOSCOPE_EXPORT CZeltoscopeCameraHandler : public IDeviceStateService
{
    Q_OBJECT
public:
    CZeltoscopeCameraHandler(const QPointer<Core::Plugin::IPluginInitializer>& initializer, QObject* parent);
    ~CZeltoscopeCameraHandler() override;

    SDeviceState* storeState(Plugin::DeviceRoster::BaseInfoPtr info) override;
    void restoreStates(SDeviceState* state) override;
    SDeviceState* storeStates() override;

    void delayedServiceInitialization();

    // The action set of a device, or null (for tests and tools).
    const SCameraActionsContext* actionsOf(const Plugin::DeviceRoster::BaseInfoPtr& info) const;
    CActiveNodeSceneHelper* sceneHelper() const { return m_sceneHelper; }
    // Model-name prefixes that get the automatic image adjustment command,
    // from the setting "CameraCommands"/"AutoAdjustModelPrefixes".
    static QStringList autoAdjustModelPrefixes();

    bool openZeltoscopeControlledDevice(const Plugin::DeviceRoster::BaseInfoPtr& info, bool monitorMode);
    void cleanUpDevice(const Plugin::DeviceRoster::BaseInfoPtr& info);
    // Writes the feature set of the camera to a file / loads it (the file
    // dialogs of the commands end here).
    bool saveFeaturesToFile(const Plugin::DeviceRoster::CameraInfoPtr& camera, const QString& fileName);
    bool loadFeaturesFromFile(const Plugin::DeviceRoster::CameraInfoPtr& camera, const QString& fileName);
    // After the number of emulated Mirrox cameras was lowered: an open camera
    // beyond the new number leaves the Devices pane but goes on until it is
    // closed, which its log line says.
    void tellOpenCamerasNoLongerEmulated(int count);
    static QString proposedFeatureFileName(const QString& modelName, const QString& serialNumber);
    void adjustImage(const Plugin::DeviceRoster::CameraInfoPtr& camera);

private Q_SLOTS:
    void onActiveDeviceChanged(const Plugin::DeviceRoster::BaseInfoPtr& info);
    void onEnumerationChanged();
    void onDeviceOpened(const Plugin::DeviceRoster::BaseInfoPtr& info);
    void onDeviceClosing(const Plugin::DeviceRoster::BaseInfoPtr& info);
    void onGrabStarted(const Plugin::DeviceRoster::CameraInfoPtr& camera);
    void onGrabStopped(const Plugin::DeviceRoster::CameraInfoPtr& camera);
    void onDevicepickerSelectionChanged(Plugin::DeviceRoster::BaseInfoPtr info);
    void onDeviceDoubleClicked(Plugin::DeviceRoster::BaseInfoPtr info);
    void onActiveWindowChanged(Plugin::DeviceRoster::CameraInfoPtr camera);
    void onDeviceOpenCloseToggled();
    void onCameraSingleShotTriggered();
    void onCameraStartGrabbingTriggered();
    void onCameraAutomaticImageAdjustTriggered();
    void onCameraSaveFeaturesTriggered();
    void onCameraLoadFeaturesTriggered();
    void onCameraFileAccess();
    void onCameraImageGrabFailed(const Plugin::DeviceRoster::CameraInfoPtr& camera);
    void onCameraConnectionLost(const Plugin::DeviceRoster::CameraInfoPtr& camera);
    void onAddRemoteGigECamera();
    void onDeviceConnected(const Plugin::DeviceRoster::BaseInfoPtr& info);
    void onDeviceDisconnected(const Plugin::DeviceRoster::BaseInfoPtr& info);
    void onOpenCameraMonitorModeTriggered();
    void onClearGenicamCacheTriggered();
    // Record commands (CameraHandlerRecording.cpp).
    void onTapedeckPauseTriggered();
    void onTapedeckStartTriggered();
    void onRecordingFailed(const Plugin::DeviceRoster::CameraInfoPtr& camera, const QString& errorMessage,
                           const QString& addlInfo);
    void onRecordingStarted(const Plugin::DeviceRoster::CameraInfoPtr& camera);
    void onRecordingStopped(const Plugin::DeviceRoster::CameraInfoPtr& camera);
    void onRecordingPaused(const Plugin::DeviceRoster::CameraInfoPtr& camera);

private:
    // Notes whether the camera's last grab command was a single shot.
    void noteSingleShot(const Plugin::DeviceRoster::CameraInfoPtr& camera, bool singleShot);
    // Both recording services are there: the record commands exist.
    bool hasRecording() const { return m_tapedeckService && m_tapedeckOptionsService; }
    void connectRecordingService();
    void registerDefaultMenues();
    void registerDefaultActions();
    void createActionSet(const Plugin::DeviceRoster::BaseInfoPtr& info);
    Plugin::DeviceRoster::CameraInfoPtr activeCamera() const;
    QString featureStartFolder() const;
    bool hasStreamGrabber(const Plugin::DeviceRoster::BaseInfoPtr& info) const;
    bool fileAccessUsable(const Plugin::DeviceRoster::BaseInfoPtr& info) const;

    QPointer<Core::Plugin::IPluginInitializer> m_initializer;
    QSharedPointer<Plugin::DeviceRoster::ICameraControlService> m_controlService;
    QSharedPointer<Plugin::DeviceRoster::ICameraStatusService> m_statusService;
    QSharedPointer<ILoggingService> m_loggingService;
    QSharedPointer<Plugin::DeviceRoster::ICameraEnumerationService> m_enumerationService;
    QSharedPointer<Plugin::DeviceRoster::ICameraStreamControlService> m_streamControlService;
    QSharedPointer<Plugin::DeviceRoster::IDeviceParameterService> m_parameterService;
    QSharedPointer<Plugin::Devicepicker::IDeviceSelectorService> m_deviceSelectorService;
    QSharedPointer<Plugin::Hubrix::IMenuService> m_menuService;
    QSharedPointer<Plugin::Flowbase::INodeService> m_nodeService;
    QSharedPointer<Plugin::Tapedeck::ITapedeckService> m_tapedeckService;
    QSharedPointer<Plugin::Tapedeck::ITapedeckOptionsService> m_tapedeckOptionsService;
    QSharedPointer<Plugin::Picturepane::IPicturepaneStatusService> m_picturepaneStatusService;
    // The feature-tree panes; known from delayedServiceInitialization on.
    QVector<QSharedPointer<Plugin::Nodetree::INodetreeControlService>> m_nodetreeServices;
    QMap<Plugin::DeviceRoster::BaseInfoPtr, SCameraActionsContext> m_deviceActions;
    QAction* m_clearGenicamCacheAction = nullptr;
    Plugin::DeviceRoster::IBaseInfo* m_contextDevice = nullptr;
    CActiveNodeSceneHelper* m_sceneHelper = nullptr;
    // Collapses bursts of failed images per camera and kind.
    CRepeatedFailures* m_grabFailures;
    // Actions of devices gone, deleted once control is back in the event
    // loop (the device may go inside one of their own handlers); those still
    // waiting go with the handler.
    QList<QPointer<QAction>> m_retiredActions;
    QList<QAction*> m_placeholders;
};

} // namespace Zeltoscope
} // namespace Plugin
