/*
 * Ties the firmware wizard to the host application. Loading runs in two stages: initialize()
 * creates the service and registers it, then postInitialize() looks up other services, builds two
 * actions that both start the wizard and connects the camera signals. From then on enumeration
 * changes enable or disable the Tools entry, while selection changes show or hide the context
 * entry and tell the service which camera was picked. unInitialize() takes the service down again,
 * its state machine first.
 */
#include "flashwrightplugin.h"

#include "constants.h"
#include "flashwrightservice.h"

#include <DeviceRoster/Services.h>
#include <Devicepicker/Constants.h>
#include <Devicepicker/IDeviceSelectorService.h>
#include <Hubrix/Constants.h>
#include <Hubrix/IActionContainer.h>
#include <Hubrix/ICommand.h>
#include <Hubrix/IMenuService.h>
#include <Zeltoscope/Constants.h>

// The wizard's icons are compiled into the plug-in.
static void initFlashwrightResources() { Q_INIT_RESOURCE(flashwright); }

namespace Plugin {
namespace Flashwright {

namespace DR = Plugin::DeviceRoster;

// Q_INIT_RESOURCE must be used outside any namespace, which is why it sits in a global helper
// instead of in this constructor.
CFlashwrightPlugin::CFlashwrightPlugin() { initFlashwrightResources(); }

CFlashwrightPlugin::~CFlashwrightPlugin()
{
    m_service.reset();
    m_initializer.clear();
}

void CFlashwrightPlugin::registerMetaTypes()
{
    // Queued connections look up argument types by name, so the enum has to be registered before a
    // signal can carry it between threads.
    qRegisterMetaType<DR::EFirmwareUpdateStep>("Plugin::DeviceRoster::EFirmwareUpdateStep");
}

bool CFlashwrightPlugin::initialize(QPointer<Core::Plugin::IPluginInitializer> initializer)
{
    m_initializer = initializer;
    registerMetaTypes();
    // A repeated call keeps the existing service, so pointers to it stay valid.
    if (!m_service)
        m_service.reset(new Internal::Service::CFlashwrightService(initializer, nullptr));
    if (initializer)
        initializer->registerService(m_service.staticCast<Core::Service::IService>());
    return true;
}

bool CFlashwrightPlugin::postInitialize()
{
    // Without an initializer there is nothing to attach to; loading still counts as successful.
    if (!m_initializer)
        return true;
    if (auto menus = m_initializer->getService<Plugin::Hubrix::IMenuService>()) {
        Plugin::Hubrix::IActionContainer* contextMenu =
            menus->actionContainer(Plugin::Devicepicker::Constants::ZELTOSCOPE_DEVICEPICKER_CONTEXT_MENU);
        Plugin::Hubrix::IActionContainer* toolsMenu =
            menus->actionContainer(Plugin::Zeltoscope::Constants::M_ZELTOSCOPE_TOOLS);
        const QIcon icon(QStringLiteral(":/flashwright/icons/firmware_updater_icon_16x16_en"));
        m_menuAction = new QAction(tr("Firmware Updater"), this);
        m_menuAction->setVisible(true);
        // Stays grey until onEnumerationChanged() finds a camera.
        m_menuAction->setEnabled(false);
        m_menuAction->setIcon(icon);
        m_contextAction = new QAction(tr("Firmware Updater"), this);
        // Hidden until onSelectionChanged() sees a compatible camera.
        m_contextAction->setVisible(false);
        m_contextAction->setIcon(icon);
        const Plugin::Hubrix::CContext global{Core::CId(Plugin::Hubrix::Constants::C_HUBRIX_GLOBAL)};
        Plugin::Hubrix::ICommand* menuCommand =
            menus->registerAction(m_menuAction, Constants::FLASHWRIGHT_MENU_START, global);
        Plugin::Hubrix::ICommand* contextCommand =
            menus->registerAction(m_contextAction, Constants::FLASHWRIGHT_CONTEXT_START, global);
        if (m_service) {
            // Builds the dialogs and the state machine, which startFlashwright() uses, so it runs
            // before either action is connected.
            m_service->postInitialize();
            connect(m_menuAction, &QAction::triggered, m_service.data(),
                    &Internal::Service::CFlashwrightService::startFlashwright);
            connect(m_contextAction, &QAction::triggered, m_service.data(),
                    &Internal::Service::CFlashwrightService::startFlashwright);
        }
        if (contextMenu && contextCommand)
            contextMenu->addAction(contextCommand,
                                   Plugin::Devicepicker::Constants::G_ZELTOSCOPE_DEVICEPICKER_CONTEXT_MENU_MISC);
        if (toolsMenu && menuCommand)
            toolsMenu->addAction(menuCommand, Plugin::Zeltoscope::Constants::G_ZELTOSCOPE_TOOLS_TOOLS);
    }
    if (auto enumeration = m_initializer->getService<DR::ICameraEnumerationService>()) {
        // The service is connected second, and only if the plug-in's own connection succeeded.
        if (connect(enumeration.data(), &DR::ICameraEnumerationService::enumerationChanged, this,
                    &CFlashwrightPlugin::onEnumerationChanged)
            && m_service)
            connect(enumeration.data(), &DR::ICameraEnumerationService::enumerationChanged, m_service.data(),
                    &Internal::Service::CFlashwrightService::onEnumerationChanged);
    }
    if (auto selector = m_initializer->getService<Plugin::Devicepicker::IDeviceSelectorService>())
        connect(selector.data(), &Plugin::Devicepicker::IDeviceSelectorService::selectionChanged, this,
                &CFlashwrightPlugin::onSelectionChanged);
    return true;
}

bool CFlashwrightPlugin::unInitialize(QPointer<Core::Plugin::IPluginInitializer>)
{
    // The wizard's steps share the service: they go first, while the
    // plug-in's code is still loaded, so that the service can go too.
    if (m_service)
        m_service->releaseStateMachine();
    // The registration is undone while this class still holds its reference; only then is the
    // reference dropped.
    if (m_initializer && m_service)
        m_initializer->deRegisterService(m_service.staticCast<Core::Service::IService>());
    m_service.reset();
    return true;
}

void CFlashwrightPlugin::onEnumerationChanged()
{
    auto enumeration = m_initializer ? m_initializer->getService<DR::ICameraEnumerationService>()
                                     : QSharedPointer<DR::ICameraEnumerationService>();
    // One camera on any layer is enough: with two layers holding 0 and 1 cameras the result is
    // true. Null layers are skipped.
    bool anyCamera = false;
    if (enumeration)
        for (const auto& layer : enumeration->enumerate())
            anyCamera = anyCamera || (layer && !layer->getCameraInfoList().isEmpty());
    if (m_menuAction)
        m_menuAction->setEnabled(anyCamera);
    // Only hides the entry; showing it again takes a new selection.
    if (!anyCamera && m_contextAction)
        m_contextAction->setVisible(false);
}

void CFlashwrightPlugin::onSelectionChanged(QSharedPointer<DR::IBaseInfo> info)
{
    if (!m_service)
        return;
    // The cast gives null for a null selection and for an entry that is not a camera.
    if (auto camera = info.dynamicCast<DR::ICameraInfo>()) {
        if (m_contextAction)
            m_contextAction->setVisible(m_service->isCompatibleCamera(camera));
        // Incompatible cameras are passed on too; only the menu entry depends on compatibility.
        m_service->setSelectedCamera(camera);
    } else if (m_contextAction) {
        // The service is not told, so it keeps the camera picked last.
        m_contextAction->setVisible(false);
    }
}

} // namespace Flashwright
} // namespace Plugin
