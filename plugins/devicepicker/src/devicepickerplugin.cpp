#include "devicepickerplugin.h"

#include "devicepickerservice.h"
#include "devicepickerwidget.h"
#include "dockwidgetfactory.h"

#include <DeviceRoster/Services.h>
#include <Foundry/CFeature.h>
#include <Hubrix/IMenuService.h>

namespace Plugin {
namespace Devicepicker {

CDevicepickerPlugin::CDevicepickerPlugin() = default;

CDevicepickerPlugin::~CDevicepickerPlugin()
{
    m_service.reset();
    m_initializer.clear();
}

bool CDevicepickerPlugin::initialize(QPointer<Core::Plugin::IPluginInitializer> initializer)
{
    m_initializer = initializer;
    // Features are owned by their shared pointers only.
    QSharedPointer<Core::Factory::CFeature> feature(new Core::Factory::CFeature(
        Core::CId(QStringLiteral("Devicepicker"), QStringLiteral("DockWidget"), QStringLiteral("Create"))));
    m_factory = new Internal::CDockWidgetFactory(
        Core::CId(QStringLiteral("Devicepicker"), QStringLiteral("DockWidget"), QStringLiteral("Factory")), nullptr);
    feature->addFactory(m_factory);
    initializer->addFeature(feature);
    m_service.reset(new Internal::CDevicepickerService(m_factory->getTreeWidget()));
    initializer->registerService(m_service);
    return true;
}

bool CDevicepickerPlugin::postInitialize()
{
    QPointer<CDevicepickerWidget> widget = m_factory ? m_factory->getTreeWidget() : nullptr;
    if (!widget || !m_initializer)
        return true;
    widget->injectCameraEnumerationService(
        m_initializer->getService<Plugin::DeviceRoster::ICameraEnumerationService>());
    widget->injectCameraStatusService(m_initializer->getService<Plugin::DeviceRoster::ICameraStatusService>());
    widget->injectActionService(m_initializer->getService<Plugin::Hubrix::IMenuService>());
    return true;
}

// Nothing to take down: the registry lets go of the service, and the window
// framework owns the device tree. Answering false would report an unclean
// shutdown at every exit.
bool CDevicepickerPlugin::unInitialize(QPointer<Core::Plugin::IPluginInitializer>) { return true; }

} // namespace Devicepicker
} // namespace Plugin
