/*
 * Gives each opened camera its own correction worker and a menu action that starts it.
 * postInitialize puts a disabled placeholder into the camera menu and subscribes to device
 * signals; opening a camera then registers a real action under the same command id for that
 * camera's context, and closing it takes the action away. m_cameras holds the worker and action
 * pairs and is their only owner, so they are deleted on close or in the destructor. initialize has
 * to come first, as it stores the initializer that the later steps use.
 */
#include "shadefixplugin.h"

#include "shadefix.h"

#include <DeviceRoster/Services.h>
#include <Hubrix/IActionContainer.h>
#include <Hubrix/ICommand.h>
#include <Hubrix/IMenuService.h>
#include <Ventrix/IPluginInitializer.h>

#include <QAction>
#include <QIcon>

namespace Plugin {
namespace Shadefix {

namespace {
const char CameraMenuId[] = "Zeltoscope.Menu.Camera";
const char CameraToolsGroup[] = "Zeltoscope.Group.Camera.Tools";
const char PlaceholderContext[] = "CameraDummy";
} // namespace

CShadefixPlugin::CShadefixPlugin() = default;

// Handles cameras still open at shutdown. Deleting a worker can block until its computation has
// ended.
CShadefixPlugin::~CShadefixPlugin()
{
    for (const auto& entry : qAsConst(m_cameras)) {
        delete entry.second;
        delete entry.first;
    }
}

bool CShadefixPlugin::initialize(QPointer<Core::Plugin::IPluginInitializer> initializer)
{
    m_initializer = initializer;
    return true;
}

bool CShadefixPlugin::postInitialize()
{
    // Still reports success without an initializer; the plugin then adds no menu entry and follows
    // no cameras.
    if (!m_initializer)
        return true;
    m_menuService = m_initializer->getService<Plugin::Hubrix::IMenuService>();
    if (m_menuService) {
        Plugin::Hubrix::IActionContainer* cameraMenu = m_menuService->actionContainer(Core::CId(CameraMenuId));
        // The placeholder is a child of the plugin, unlike the camera actions, and carries the
        // text and icon for the menu entry.
        auto* placeholder = new QAction(tr("Vignetting Correction"), this);
        placeholder->setIcon(QIcon(QStringLiteral(":/Shadefix/resources/vignetting.png")));
        placeholder->setEnabled(false);
        Plugin::Hubrix::ICommand* command =
            m_menuService->registerAction(placeholder, Core::CId(Constants::A_SHADEFIX_EXECUTION),
                                          Plugin::Hubrix::CContext{Core::CId(PlaceholderContext)});
        if (cameraMenu && command)
            cameraMenu->addAction(command, Core::CId(CameraToolsGroup));
    }
    m_statusService = m_initializer->getService<Plugin::DeviceRoster::ICameraStatusService>();
    // Without this service no camera is ever announced, so only the placeholder remains.
    if (!m_statusService)
        return true;
    connect(m_statusService.data(), &Plugin::DeviceRoster::IDeviceStatusService::deviceOpened, this,
            &CShadefixPlugin::onDeviceOpened);
    connect(m_statusService.data(), &Plugin::DeviceRoster::IDeviceStatusService::deviceClosed, this,
            &CShadefixPlugin::onDeviceClosed);
    return true;
}

bool CShadefixPlugin::unInitialize(QPointer<Core::Plugin::IPluginInitializer>) { return true; }

// An unknown camera yields a default pair, so this returns null, as does action().
Internal::CShadefix* CShadefixPlugin::worker(const Plugin::DeviceRoster::CameraInfoPtr& camera) const
{
    return m_cameras.value(camera).first;
}

QAction* CShadefixPlugin::action(const Plugin::DeviceRoster::CameraInfoPtr& camera) const
{
    return m_cameras.value(camera).second;
}

void CShadefixPlugin::onDeviceOpened(Plugin::DeviceRoster::BaseInfoPtr info)
{
    // The cast gives null for devices that are not cameras. A camera reported twice keeps its
    // first worker and action.
    const auto camera = info.dynamicCast<Plugin::DeviceRoster::ICameraInfo>();
    if (!camera || m_cameras.contains(camera))
        return;
    auto* worker = new Internal::CShadefix(m_initializer, camera, nullptr);
    auto* action = new QAction(nullptr);
    // The worker settled its availability in its constructor, before anything could be connected,
    // so the first state must be read here; later changes arrive through the signal.
    action->setEnabled(worker->isAvailable());
    connect(action, &QAction::triggered, worker, &Internal::CShadefix::startShadefix);
    connect(worker, &Internal::CShadefix::availableChanged, action, &QAction::setEnabled);
    m_cameras.insert(camera, qMakePair(worker, action));
    if (m_menuService)
        m_menuService->registerAction(action, Core::CId(Constants::A_SHADEFIX_EXECUTION), camera->getContext());
}

void CShadefixPlugin::onDeviceClosed(Plugin::DeviceRoster::BaseInfoPtr info)
{
    const auto camera = info.dynamicCast<Plugin::DeviceRoster::ICameraInfo>();
    if (!camera || !m_cameras.contains(camera))
        return;
    // Taken out of the map before deletion, so worker() and action() cannot hand out pointers that
    // are about to dangle.
    const QPair<Internal::CShadefix*, QAction*> entry = m_cameras.take(camera);
    entry.second->setEnabled(false);
    // Unregistered while the action still exists, since the menu service is given its pointer.
    if (m_menuService)
        m_menuService->unregisterAction(entry.second, Core::CId(Constants::A_SHADEFIX_EXECUTION));
    delete entry.second;
    // The worker waits for a computation still running before it goes.
    delete entry.first;
}

} // namespace Shadefix
} // namespace Plugin
