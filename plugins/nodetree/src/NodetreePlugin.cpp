/*
 * Creates the feature tree pane's factory and services and ties them to the viewer in two phases.
 * The first phase publishes the plug-in's own two services; the second fetches those of other
 * plug-ins, hands everything to the factory and asks for the dock panel. The second phase depends
 * on the factory and initializer stored by the first.
 */
#include "NodetreePlugin.h"

#include "NodetreeWidgetFactory.h"

#include <DeviceRoster/Services.h>
#include <Hubrix/IFeatureInstantiationService.h>
#include <Hubrix/IMenuService.h>
#include <Widgetry/NodetreeServiceClasses.h>

namespace Plugin {
namespace Nodetree {

CNodetreePlugin::CNodetreePlugin()
    : m_statusService(new Internal::CNodetreeStatusService(nullptr))
    , m_controlService(new Internal::CNodetreeControlService(nullptr))
{}

CNodetreePlugin::~CNodetreePlugin()
{
    // The factory holds both services, so it goes before the plug-in drops its own references.
    delete m_factory;
    m_controlService.reset();
    m_statusService.reset();
    m_initializer.clear();
}

bool CNodetreePlugin::initialize(QPointer<Core::Plugin::IPluginInitializer> initializer)
{
    m_factory = new CNodetreeWidgetFactory(
        Core::CId(QStringLiteral("Plugin"), QStringLiteral("Nodetree"), QStringLiteral("Factory")), this);
    m_initializer = initializer;
    if (!m_initializer)
        return false;
    m_initializer->registerService(m_statusService);
    m_initializer->registerService(m_controlService);
    return true;
}

bool CNodetreePlugin::postInitialize()
{
    // Fails when the first phase did not run or the initializer is gone by now; the QPointer turns
    // null in that case.
    if (!m_initializer || !m_factory)
        return false;
    m_factory->injectMenuService(m_initializer->getService<Plugin::Hubrix::IMenuService>());
    m_factory->injectParameterService(m_initializer->getService<Plugin::DeviceRoster::IDeviceParameterService>());
    m_factory->injectNodetreeControlService(m_controlService);
    m_factory->injectNodetreeStatusService(m_statusService);
    // Everything is injected before this call, since it may create the pane. Without the
    // instantiation service the plug-in still loads, only without a panel.
    if (auto instantiation = m_initializer->getService<Plugin::Hubrix::IFeatureInstantiationService>())
        instantiation->instantiateDockPanel(m_factory);
    return true;
}

bool CNodetreePlugin::unInitialize(QPointer<Core::Plugin::IPluginInitializer>) { return true; }

} // namespace Nodetree
} // namespace Plugin
