/*
 * Builds one properties window, wires it to the node tree and device services, and offers it to
 * the host as a dock panel. The plugin works in two stages: initialize creates the factory and
 * registers the property service, then postInitialize looks up the other services, injects them
 * into the factory and hands the factory over for instantiation. The factory keeps the injected
 * status services, because createDockPanel connects their signals to the window.
 */
#include "DetailpanePlugin.h"

#include "PropertiesWindow.h"

#include "Detailpane/Constants.h"

#include <Hubrix/IFeatureInstantiationService.h>

namespace Plugin {
namespace Detailpane {

CDetailpaneFactory::CDetailpaneFactory(const Core::CId& id, QObject* parent)
    : IDockPanelFactory(id, parent), m_window(new PropertiesWindow(QStringLiteral("Properties"), nullptr))
{}

CDetailpaneFactory::~CDetailpaneFactory() { delete m_window.data(); }

// Must run before createDockPanel, which connects only what is stored here. The parameter service
// goes straight to the window and is not kept.
void CDetailpaneFactory::injectServices(
    QVector<QSharedPointer<Plugin::Nodetree::INodetreeStatusService>> statusServices,
    QSharedPointer<Plugin::DeviceRoster::IDeviceStatusService> deviceStatus,
    QSharedPointer<Plugin::DeviceRoster::IDeviceParameterService> deviceParameters)
{
    m_statusServices = statusServices;
    m_deviceStatus = deviceStatus;
    if (m_window)
        m_window->injectService(deviceParameters, deviceStatus);
}

// Repeated calls hand out the same window, not a new one. Null services are skipped, so the panel
// is still produced without them.
Plugin::Hubrix::SDockPanelFactoryProduct CDetailpaneFactory::createDockPanel()
{
    // Each connection is made once, however often the panel is asked for.
    for (const auto& status : qAsConst(m_statusServices))
        if (status)
            connect(status.data(), &Plugin::Nodetree::INodetreeStatusService::currentChanged, m_window.data(),
                    &PropertiesWindow::onCurrentParameterSelectionChanged, Qt::UniqueConnection);
    if (m_deviceStatus) {
        // Qt::UniqueConnection detects duplicates only for member function slots; a lambda here
        // would be connected again on each call.
        connect(m_deviceStatus.data(), &Plugin::DeviceRoster::IDeviceStatusService::deviceClosing, m_window.data(),
                &PropertiesWindow::onDeviceClosing, Qt::UniqueConnection);
        connect(m_deviceStatus.data(), &Plugin::DeviceRoster::IDeviceStatusService::activeDeviceChanged,
                m_window.data(), &PropertiesWindow::onActiveDeviceChanged, Qt::UniqueConnection);
    }
    Plugin::Hubrix::SDockPanelFactoryProduct product;
    product.widget = m_window.data();
    product.placement = 1;
    product.inWindowMenu = true;
    product.floatable = true;
    product.title = tr("Feature Properties");
    product.id = Core::CId(Constants::W_DETAILPANE_WIDGET);
    return product;
}

CDetailpanePlugin::CDetailpanePlugin() : m_service(new CPropertyService(nullptr)) {}

CDetailpanePlugin::~CDetailpanePlugin()
{
    // The factory's destructor deletes the window, so the window goes before the initializer and
    // service references are dropped.
    delete m_factory;
    m_initializer.clear();
    m_service.reset();
}

bool CDetailpanePlugin::initialize(QPointer<Core::Plugin::IPluginInitializer> initializer)
{
    // Created ahead of the initializer check, so it exists even when this returns false; the
    // destructor frees it.
    m_factory = new CDetailpaneFactory(
        Core::CId(QStringLiteral("Plugin"), QStringLiteral("detailpane"), QStringLiteral("Factory")), nullptr);
    m_initializer = initializer;
    if (!m_initializer)
        return false;
    m_initializer->registerService(m_service);
    return true;
}

bool CDetailpanePlugin::postInitialize()
{
    if (!m_initializer || !m_factory)
        return false;
    m_factory->injectServices(m_initializer->getServices<Plugin::Nodetree::INodetreeStatusService>().toVector(),
                              m_initializer->getService<Plugin::DeviceRoster::IDeviceStatusService>(),
                              m_initializer->getService<Plugin::DeviceRoster::IDeviceParameterService>());
    // Without an instantiation service no panel is requested, yet startup still succeeds.
    if (auto instantiation = m_initializer->getService<Plugin::Hubrix::IFeatureInstantiationService>())
        instantiation->instantiateDockPanel(m_factory);
    return true;
}

bool CDetailpanePlugin::unInitialize(QPointer<Core::Plugin::IPluginInitializer>) { return true; }

} // namespace Detailpane
} // namespace Plugin
