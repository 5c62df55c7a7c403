/*
 * Puts the documentation window into the viewer as a dock panel. The plugin's initialize creates
 * the factory and registers the documentation service; postInitialize then looks up the camera and
 * feature tree services, injects them into the factory and hands it over for instantiation.
 * createDockPanel connects the signals of those services to the factory's one DocWindow, which
 * follows the current device and feature through them.
 */
#include "ManualpanePlugin.h"

#include "DocWindow.h"

#include "Manualpane/Constants.h"

#include <Hubrix/IFeatureInstantiationService.h>

namespace Plugin {
namespace Manualpane {

// The window has no parent and exists from here on, so each request for the panel gets the same
// one; the destructor deletes it.
CManualpaneFactory::CManualpaneFactory(const Core::CId& id, QObject* parent)
    : IDockPanelFactory(id, parent), m_window(new DocWindow(QStringLiteral("Help"), nullptr))
{}

CManualpaneFactory::~CManualpaneFactory() { delete m_window.data(); }

void CManualpaneFactory::injectCameraStatusService(QSharedPointer<Plugin::DeviceRoster::ICameraStatusService> service)
{
    m_cameraStatus = service;
}

void CManualpaneFactory::injectNodetreeLegacyStatusService(
    QVector<QSharedPointer<Plugin::Nodetree::INodetreeStatusService>> services)
{
    m_statusServices = services;
}

// Without a camera status service no device reaches the window from here: features still show, but
// buildPage leaves out the sample code.
Plugin::Hubrix::SDockPanelFactoryProduct CManualpaneFactory::createDockPanel()
{
    // Each connection is made once, however often the panel is asked for.
    if (m_cameraStatus)
        connect(m_cameraStatus.data(), &Plugin::DeviceRoster::IDeviceStatusService::activeDeviceChanged,
                m_window.data(), &DocWindow::onDeviceChanged, Qt::UniqueConnection);
    for (const auto& status : qAsConst(m_statusServices)) {
        if (!status)
            continue;
        connect(status.data(), &Plugin::Nodetree::INodetreeStatusService::currentChanged, m_window.data(),
                &DocWindow::onCurrentChanged, Qt::UniqueConnection);
    }
    if (m_cameraStatus)
        connect(m_cameraStatus.data(), &Plugin::DeviceRoster::IDeviceStatusService::deviceClosing, m_window.data(),
                &DocWindow::onDeviceClosed, Qt::UniqueConnection);
    Plugin::Hubrix::SDockPanelFactoryProduct product;
    product.widget = m_window.data();
    product.placement = 2;
    product.inWindowMenu = true;
    product.floatable = true;
    product.title = tr("Feature Documentation");
    product.id = Core::CId(Constants::W_MANUALPANE_WIDGET);
    return product;
}

CManualpanePlugin::CManualpanePlugin() : m_service(new CDocumentationService(nullptr)) {}

CManualpanePlugin::~CManualpanePlugin()
{
    delete m_factory;
    m_initializer.clear();
    m_service.reset();
}

// Returns false without an initializer, since the service cannot be registered then;
// postInitialize fails as well in that case.
bool CManualpanePlugin::initialize(QPointer<Core::Plugin::IPluginInitializer> initializer)
{
    m_factory = new CManualpaneFactory(
        Core::CId(QStringLiteral("Plugin"), QStringLiteral("Manualpane"), QStringLiteral("Factory")), nullptr);
    m_initializer = initializer;
    if (!m_initializer)
        return false;
    m_initializer->registerService(m_service);
    return true;
}

// createDockPanel connects only what has been injected by then, so both injections come before the
// factory is handed on. Without an instantiation service no panel is requested here, yet the call
// still succeeds.
bool CManualpanePlugin::postInitialize()
{
    if (!m_initializer || !m_factory)
        return false;
    m_factory->injectCameraStatusService(m_initializer->getService<Plugin::DeviceRoster::ICameraStatusService>());
    m_factory->injectNodetreeLegacyStatusService(
        m_initializer->getServices<Plugin::Nodetree::INodetreeStatusService>().toVector());
    if (auto instantiation = m_initializer->getService<Plugin::Hubrix::IFeatureInstantiationService>())
        instantiation->instantiateDockPanel(m_factory);
    return true;
}

bool CManualpanePlugin::unInitialize(QPointer<Core::Plugin::IPluginInitializer>) { return true; }

} // namespace Manualpane
} // namespace Plugin
