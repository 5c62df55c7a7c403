// The camera command handler's menus and actions: the placeholders shown while no
// camera is active and the per-camera action sets.
#include "CameraHandler.h"

#include "Zeltoscope/Constants.h"

#include <Devicepicker/Constants.h>
#include <Hubrix/Constants.h>
#include <Hubrix/IActionContainer.h>
#include <Hubrix/ICommand.h>

#include <QAction>
#include <QMenu>

namespace Plugin {
namespace Zeltoscope {

namespace DR = Plugin::DeviceRoster;
namespace HX = Plugin::Hubrix;
using namespace Constants;
namespace DPC = Plugin::Devicepicker::Constants;
using detail::contextOf;
using detail::kOpenIcon;

// Builds the menus, placeholder actions and per-device actions behind the camera commands.
// registerDefaultMenues creates the two context menus, registerDefaultActions looks them up by id
// and fills them, and createActionSet later adds one device's working actions. A placeholder and a
// device action meet through the command id: both are registered under the same id but in
// different contexts, so only the placeholder's command is put into menus and the tool bar.
// Default keys are likewise set once, on the command. The action pointers of a device end up in
// m_deviceActions, where the rest of the handler finds them.
void CZeltoscopeCameraHandler::registerDefaultMenues()
{
    if (!m_menuService)
        return;
    HX::IActionContainer* deviceMenu = m_menuService->createMenu(DPC::ZELTOSCOPE_DEVICEPICKER_CONTEXT_MENU);
    // registerDefaultActions adds a separator to these same five groups by id, so a group added to
    // or dropped from one list has to change in the other as well.
    for (const char* group :
         {DPC::G_ZELTOSCOPE_DEVICEPICKER_CONTEXT_MENU_CONTROL, DPC::G_ZELTOSCOPE_DEVICEPICKER_CONTEXT_MENU_STREAM,
          DPC::G_ZELTOSCOPE_DEVICEPICKER_CONTEXT_MENU_MISC, DPC::G_ZELTOSCOPE_DEVICEPICKER_CONTEXT_MENU_TOOLS,
          DPC::G_ZELTOSCOPE_DEVICEPICKER_CONTEXT_MENU_HELP})
        deviceMenu->appendGroup(group);
    deviceMenu->setOnAllDisabledBehavior(2);
    HX::IActionContainer* treeMenu = m_menuService->createMenu(ZELTOSCOPE_NODETREE_CONTEXT_MENU);
    treeMenu->appendGroup(G_ZELTOSCOPE_NODETREE_CONTEXT_MENU_MISC);
    treeMenu->appendGroup(G_ZELTOSCOPE_NODETREE_CONTEXT_MENU_HELP);
    treeMenu->setOnAllDisabledBehavior(2);
}

void CZeltoscopeCameraHandler::registerDefaultActions()
{
    if (!m_menuService)
        return;
    // These are lookups by id, not creations. The two context menus are found only if
    // registerDefaultMenues ran first; the tool bar and the camera menu are not created by either
    // method. Each of the four pointers is tested before use, so an absent container costs its own
    // entries and nothing else.
    HX::IActionContainer* deviceMenu = m_menuService->actionContainer(DPC::ZELTOSCOPE_DEVICEPICKER_CONTEXT_MENU);
    HX::IActionContainer* treeMenu = m_menuService->actionContainer(ZELTOSCOPE_NODETREE_CONTEXT_MENU);
    HX::IActionContainer* toolBar = m_menuService->actionContainer(ZELTOSCOPE_TOOL_BAR);
    HX::IActionContainer* cameraMenu = m_menuService->actionContainer(M_ZELTOSCOPE_CAMERA);
    const HX::CContext global = contextOf(HX::Constants::C_HUBRIX_GLOBAL);
    if (deviceMenu)
        for (const char* group :
             {DPC::G_ZELTOSCOPE_DEVICEPICKER_CONTEXT_MENU_CONTROL, DPC::G_ZELTOSCOPE_DEVICEPICKER_CONTEXT_MENU_STREAM,
              DPC::G_ZELTOSCOPE_DEVICEPICKER_CONTEXT_MENU_MISC, DPC::G_ZELTOSCOPE_DEVICEPICKER_CONTEXT_MENU_TOOLS,
              DPC::G_ZELTOSCOPE_DEVICEPICKER_CONTEXT_MENU_HELP})
            deviceMenu->addSeparator(m_menuService.data(), group, global);
    if (treeMenu)
        for (const char* group : {G_ZELTOSCOPE_NODETREE_CONTEXT_MENU_MISC, G_ZELTOSCOPE_NODETREE_CONTEXT_MENU_HELP})
            treeMenu->addSeparator(m_menuService.data(), group, global);

    // Picks the container from the prefix of the group id, so callers of placeholder name groups
    // only. A group such as "Zeltoscope.Group.Camera.X" gives cameraMenu. Any other prefix gives
    // nullptr, and so does a known prefix whose container was not found; in both cases the entry
    // is skipped without a message. A new family of groups therefore needs its own branch here.
    auto containerOfGroup = [&](const QString& group) -> HX::IActionContainer* {
        if (group.startsWith(QLatin1String("Zeltoscope.Group.ToolBar.")))
            return toolBar;
        if (group.startsWith(QLatin1String("Zeltoscope.Group.Camera.")))
            return cameraMenu;
        if (group.startsWith(QLatin1String("Zeltoscope.Group.DevicepickerContextMenu.")))
            return deviceMenu;
        return nullptr;
    };
    auto placeholder = [&](const QString& text, const char* id, const char* context, const QKeySequence& key,
                           const char* icon, const QStringList& groups) -> HX::ICommand* {
        auto* action = new QAction(text, nullptr);
        if (icon)
            action->setIcon(QIcon(QLatin1String(icon)));
        // Qt's default limits a shortcut to the active window; the application-wide context lets
        // the key work from the program's other windows too. createActionSet has to repeat this
        // for each command with a key, since the setting belongs to the action and not to the
        // command.
        if (!key.isEmpty())
            action->setShortcutContext(Qt::ApplicationShortcut);
        // No slot is connected to a placeholder, so it has to stay disabled: enabled, it would
        // offer a command that does nothing.
        action->setEnabled(false);
        m_placeholders.append(action);
        HX::ICommand* command = m_menuService->registerAction(action, Core::CId(id), contextOf(context));
        if (command && !key.isEmpty())
            command->setDefaultKeySequence(key);
        for (const QString& group : groups)
            if (HX::IActionContainer* container = containerOfGroup(group))
                container->addAction(command, Core::CId(group));
        return command;
    };

    // The key text goes through tr(), so a translation can change the shortcut but must remain
    // something QKeySequence can parse. This placeholder has a dummy context of its own, apart
    // from the C_CAMERA_DUMMY shared by the other camera commands.
    HX::ICommand* openClose = placeholder(tr("Open Device"), A_ZELTOSCOPE_CAMERA_OPEN_CLOSE, C_CAMERA_OPEN_CLOSE_DUMMY,
                                          QKeySequence(tr("Ctrl+O")), kOpenIcon,
                                          {G_ZELTOSCOPE_TOOLBAR_CONTROL, G_ZELTOSCOPE_CAMERA_CONTROL,
                                           DPC::G_ZELTOSCOPE_DEVICEPICKER_CONTEXT_MENU_CONTROL});
    // Open/close is the one command whose text and icon follow its action, which is why
    // createActionSet gives an icon to the open/close action and to no other.
    if (openClose)
        openClose->setAttribute(HX::ICommand::CA_UpdateText | HX::ICommand::CA_UpdateIcon);

    // The empty group list keeps this command out of the containers handled by placeholder; it is
    // reached through the submenu built next.
    HX::ICommand* monitor =
        placeholder(tr("Monitor Mode"), A_ZELTOSCOPE_CAMERA_MONITOR_MODE, C_CAMERA_DUMMY, QKeySequence(), nullptr, {});
    HX::IActionContainer* customOpen = m_menuService->createMenu(M_ZELTOSCOPE_CUSTOM_OPEN);
    customOpen->setOnAllDisabledBehavior(1);
    if (QMenu* menu = customOpen->menu()) {
        // Starts disabled because no camera can use monitor mode yet. createActionSet enables it
        // when it meets a GigE camera.
        menu->setEnabled(false);
        menu->setTitle(tr("Open Device..."));
    }
    customOpen->addAction(monitor, Core::CId());
    // The same submenu object is attached to both menus, so enabling it once takes effect in both
    // places.
    if (cameraMenu)
        cameraMenu->addMenu(customOpen, G_ZELTOSCOPE_CAMERA_CONTROL);
    if (deviceMenu)
        deviceMenu->addMenu(customOpen, DPC::G_ZELTOSCOPE_DEVICEPICKER_CONTEXT_MENU_CONTROL);

    // Shared by the two commands that start a grab. Stop, Pause and Record list their groups
    // separately because they are left out of the device context menu.
    const QStringList streamGroups = {G_ZELTOSCOPE_TOOLBAR_STREAM, G_ZELTOSCOPE_CAMERA_STREAM,
                                      DPC::G_ZELTOSCOPE_DEVICEPICKER_CONTEXT_MENU_STREAM};
    placeholder(tr("Single Shot"), A_ZELTOSCOPE_CAMERA_SINGLE_SHOT, C_CAMERA_DUMMY, QKeySequence(tr("F6")),
                ":/zeltoscope/resources/Single_Shot_24.png", streamGroups);
    placeholder(tr("Continuous Shot"), A_ZELTOSCOPE_CAMERA_START_GRAB, C_CAMERA_DUMMY, QKeySequence(tr("F7")),
                ":/zeltoscope/resources/Continuous_Shot_24.png", streamGroups);
    placeholder(tr("Stop"), A_ZELTOSCOPE_CAMERA_STOP_GRAB, C_CAMERA_DUMMY, QKeySequence(tr("F8")),
                ":/zeltoscope/resources/Stop_24.png", {G_ZELTOSCOPE_TOOLBAR_STREAM, G_ZELTOSCOPE_CAMERA_STREAM});
    // Record and Pause exist once the recording plug-in provides its services.
    if (hasRecording()) {
        placeholder(tr("Pause"), A_ZELTOSCOPE_TAPEDECK_PAUSE, C_CAMERA_DUMMY, QKeySequence(tr("F9")),
                    ":/zeltoscope/resources/Pause_24.png", {G_ZELTOSCOPE_TOOLBAR_STREAM, G_ZELTOSCOPE_CAMERA_STREAM});
        placeholder(tr("Record"), A_ZELTOSCOPE_TAPEDECK_START, C_CAMERA_DUMMY, QKeySequence(tr("F10")),
                    ":/zeltoscope/resources/Record_24_red.png",
                    {G_ZELTOSCOPE_TOOLBAR_STREAM, G_ZELTOSCOPE_CAMERA_STREAM});
    }
    placeholder(tr("Automatic Image Adjustment"), A_ZELTOSCOPE_CAMERA_AUTO_ADJUST, C_CAMERA_DUMMY, QKeySequence(),
                ":/zeltoscope/resources/Nice-Image_24.png",
                {G_ZELTOSCOPE_TOOLBAR_FUNCTIONS, G_ZELTOSCOPE_CAMERA_TOOLS});
    placeholder(tr("Save Features ..."), A_ZELTOSCOPE_CAMERA_SAVE_FEATURES, C_CAMERA_DUMMY, QKeySequence(), nullptr,
                {G_ZELTOSCOPE_CAMERA_FEATURES});
    placeholder(tr("Load Features ..."), A_ZELTOSCOPE_CAMERA_LOAD_FEATURES, C_CAMERA_DUMMY, QKeySequence(), nullptr,
                {G_ZELTOSCOPE_CAMERA_FEATURES});
    placeholder(tr("File Access ..."), A_ZELTOSCOPE_CAMERA_FILE_ACCESS, C_CAMERA_DUMMY, QKeySequence(), nullptr,
                {G_ZELTOSCOPE_CAMERA_FEATURES});

    auto* addRemote = new QAction(tr("Add Remote GigE Camera..."), nullptr);
    addRemote->setShortcutContext(Qt::ApplicationShortcut);
    // Kept in this list because it has no parent either, although it is no placeholder: it is
    // connected, stays enabled and is registered in the global context, so it works without any
    // camera.
    m_placeholders.append(addRemote);
    connect(addRemote, &QAction::triggered, this, &CZeltoscopeCameraHandler::onAddRemoteGigECamera);
    if (HX::ICommand* command = m_menuService->registerAction(addRemote, A_ZELTOSCOPE_CAMERA_ADD_REMOTE, global)) {
        command->setDefaultKeySequence(QKeySequence(Qt::Key_F12));
        if (cameraMenu)
            cameraMenu->addAction(command, G_ZELTOSCOPE_CAMERA_OTHER);
    }

    // Owned by the handler through its Qt parent, so it must not be added to m_placeholders as
    // well. No container receives its command here; the key sequence is what triggers it.
    m_clearGenicamCacheAction = new QAction(this);
    m_clearGenicamCacheAction->setShortcutContext(Qt::ApplicationShortcut);
    connect(m_clearGenicamCacheAction, &QAction::triggered, this,
            &CZeltoscopeCameraHandler::onClearGenicamCacheTriggered);
    if (HX::ICommand* command =
            m_menuService->registerAction(m_clearGenicamCacheAction, A_ZELTOSCOPE_CLEAR_GENICAM_CACHE, global))
        command->setDefaultKeySequence(QKeySequence(tr("Ctrl+Alt+Shift+L")));
}

void CZeltoscopeCameraHandler::createActionSet(const DR::BaseInfoPtr& info)
{
    if (!m_menuService || !info)
        return;
    SCameraActionsContext set;
    const HX::CContext context = info->getContext();
    // The cast gives null for a device that is not a camera. Such a device gets the open/close
    // action only, and its other pointers in the set stay null, so code reading a set has to test
    // them.
    const DR::CameraInfoPtr camera = info.dynamicCast<DR::ICameraInfo>();
    // Creates an action for this device and registers it in the device's context. The slots take
    // no arguments, so they are not told which device the action belongs to. Pass shortcutContext
    // as true exactly for the commands that have a default key.
    auto make = [&](const QString& text, const char* id, void (CZeltoscopeCameraHandler::*slot)(), bool enabled,
                    const char* icon = nullptr, bool shortcutContext = false) {
        auto* action = new QAction(text, nullptr);
        if (icon)
            action->setIcon(QIcon(QLatin1String(icon)));
        if (shortcutContext)
            action->setShortcutContext(Qt::ApplicationShortcut);
        action->setEnabled(enabled);
        connect(action, &QAction::triggered, this, slot);
        m_menuService->registerAction(action, Core::CId(id), context);
        return action;
    };
    set.openCloseAction = make(tr("Open Device"), A_ZELTOSCOPE_CAMERA_OPEN_CLOSE,
                               &CZeltoscopeCameraHandler::onDeviceOpenCloseToggled, true, kOpenIcon, true);
    if (camera) {
        // Monitor mode is offered for GigE cameras alone; for other cameras monitorModeAction
        // remains null.
        if (camera->getTLType() == QLatin1String(DR::TLTypeGigE)) {
            set.monitorModeAction = make(tr("Monitor Mode"), A_ZELTOSCOPE_CAMERA_MONITOR_MODE,
                                         &CZeltoscopeCameraHandler::onOpenCameraMonitorModeTriggered, true);
            if (HX::IActionContainer* customOpen = m_menuService->actionContainer(M_ZELTOSCOPE_CUSTOM_OPEN))
                if (QMenu* menu = customOpen->menu())
                    menu->setEnabled(true);
        }
        // From here on the actions start disabled, unlike open/close and monitor mode, which must
        // be usable while the device is still closed.
        set.singleShotAction = make(tr("Single Shot"), A_ZELTOSCOPE_CAMERA_SINGLE_SHOT,
                                    &CZeltoscopeCameraHandler::onCameraSingleShotTriggered, false, nullptr, true);
        set.startGrabAction = make(tr("Continuous Shot"), A_ZELTOSCOPE_CAMERA_START_GRAB,
                                   &CZeltoscopeCameraHandler::onCameraStartGrabbingTriggered, false, nullptr, true);
        // Built by hand because make connects only to slots of this handler, while Stop goes
        // straight to the stream control service. qOverload<>() selects the stopGrabbing overload
        // without parameters.
        set.stopGrabAction = new QAction(tr("Stop"), nullptr);
        set.stopGrabAction->setShortcutContext(Qt::ApplicationShortcut);
        set.stopGrabAction->setEnabled(false);
        if (m_streamControlService)
            connect(set.stopGrabAction, &QAction::triggered, m_streamControlService.data(),
                    qOverload<>(&DR::ICameraStreamControlService::stopGrabbing));
        m_menuService->registerAction(set.stopGrabAction, A_ZELTOSCOPE_CAMERA_STOP_GRAB, context);
        set.automaticImageAdjustAction = make(tr("Automatic Image Adjustment"), A_ZELTOSCOPE_CAMERA_AUTO_ADJUST,
                                              &CZeltoscopeCameraHandler::onCameraAutomaticImageAdjustTriggered, false);
        set.fileAccessAction = make(tr("File Access..."), A_ZELTOSCOPE_CAMERA_FILE_ACCESS,
                                    &CZeltoscopeCameraHandler::onCameraFileAccess, false);
        set.loadFeaturesAction = make(tr("Load Features ..."), A_ZELTOSCOPE_CAMERA_LOAD_FEATURES,
                                      &CZeltoscopeCameraHandler::onCameraLoadFeaturesTriggered, false);
        set.saveFeaturesAction = make(tr("Save Features ..."), A_ZELTOSCOPE_CAMERA_SAVE_FEATURES,
                                      &CZeltoscopeCameraHandler::onCameraSaveFeaturesTriggered, false);
        // Tested anew for each device: a set created while either recording service is absent
        // keeps null record actions, even if the services turn up later.
        if (hasRecording()) {
            set.recordingPauseAction = make(tr("Pause"), A_ZELTOSCOPE_TAPEDECK_PAUSE,
                                            &CZeltoscopeCameraHandler::onTapedeckPauseTriggered, false, nullptr, true);
            // Being checkable, the action flips its checked state before triggered is emitted, so
            // the slot already sees the new state.
            set.recordingPauseAction->setCheckable(true);
            set.recordingStartAction = make(tr("Record"), A_ZELTOSCOPE_TAPEDECK_START,
                                            &CZeltoscopeCameraHandler::onTapedeckStartTriggered, false, nullptr, true);
        }
    }
    // The map stores a copy, so the set has to be complete by now. Inserting a device that is
    // already present replaces its entry and drops the only pointers kept here to the earlier,
    // parentless actions; call this once per device until its entry is removed.
    m_deviceActions.insert(info, set);
}

} // namespace Zeltoscope
} // namespace Plugin
