/*
 * Brings the action-command pane into the host in two steps. The first step creates the factory,
 * which builds the pane at once, and registers it within a feature. The second step fetches the
 * services from the initializer kept by the first and passes them through the factory to the pane.
 * The pane therefore exists for a while without services.
 */
#include "SignalcastPlugin.h"

#include <Foundry/CFeature.h>
#include <Ventrix/IPluginInitializer.h>

namespace Plugin {
namespace Signalcast {

namespace DR = Plugin::DeviceRoster;

namespace Internal {

CDockWidgetFactory::CDockWidgetFactory(const Core::CId& id, QObject* parent)
    : IDockPanelFactory(id, parent), m_widget(new ActionCommandWidget(tr("Action Commands")))
{}

Plugin::Hubrix::SDockPanelFactoryProduct CDockWidgetFactory::createDockPanel()
{
    // The product carries the one pane built in the constructor, so a second call hands out the
    // same widget rather than a new one.
    Plugin::Hubrix::SDockPanelFactoryProduct product;
    product.widget = m_widget.data();
    product.inWindowMenu = true;
    product.floatable = false;
    product.title = tr("Action Commands");
    product.id = Core::CId(QStringLiteral("Signalcast.Widget"));
    return product;
}

void CDockWidgetFactory::injectServices(QSharedPointer<DR::ICameraSignalcastService> signalcast,
                                        QSharedPointer<DR::IDeviceParameterService> parameters,
                                        QSharedPointer<DR::ICameraStatusService> status,
                                        QSharedPointer<DR::ICameraStreamControlService> streamControl,
                                        QSharedPointer<Plugin::Support::ISupportService> support)
{
    // The pane can be deleted elsewhere, which turns the QPointer null; the services are then
    // dropped.
    if (m_widget)
        m_widget->injectServices(std::move(signalcast), std::move(parameters), std::move(status),
                                 std::move(streamControl), std::move(support));
}

} // namespace Internal

CSignalcastPlugin::CSignalcastPlugin() = default;

CSignalcastPlugin::~CSignalcastPlugin() { m_initializer.clear(); }

bool CSignalcastPlugin::initialize(QPointer<Core::Plugin::IPluginInitializer> initializer)
{
    m_initializer = initializer;
    QSharedPointer<Core::Factory::CFeature> feature(new Core::Factory::CFeature(
        Core::CId(QStringLiteral("Signalcast"), QStringLiteral("DockWidget"), QStringLiteral("Create"))));
    m_factory = new Internal::CDockWidgetFactory(
        Core::CId(QStringLiteral("Signalcast"), QStringLiteral("DockWidget"), QStringLiteral("Factory")), nullptr);
    feature->addFactory(m_factory);
    // Without an initializer no feature is added, yet the result is still true; postInitialize
    // then returns early because m_initializer is null.
    if (initializer)
        initializer->addFeature(feature);
    return true;
}

bool CSignalcastPlugin::postInitialize()
{
    // Having nothing to inject into counts as success, not as a failed start.
    if (!m_initializer || !m_factory)
        return true;
    m_factory->injectServices(m_initializer->getService<DR::ICameraSignalcastService>(),
                              m_initializer->getService<DR::IDeviceParameterService>(),
                              m_initializer->getService<DR::ICameraStatusService>(),
                              m_initializer->getService<DR::ICameraStreamControlService>(),
                              m_initializer->getService<Plugin::Support::ISupportService>());
    return true;
}

bool CSignalcastPlugin::unInitialize(QPointer<Core::Plugin::IPluginInitializer>) { return true; }

} // namespace Signalcast
} // namespace Plugin
