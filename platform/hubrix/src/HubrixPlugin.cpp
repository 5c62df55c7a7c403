/*
 * Sets up the window framework's services, feeds them the startup features and takes them down
 * again. Features reach addFeature in two ways, by the initializer's signal and by the list read
 * in postInitialize. Their factories queue in the feature service until the main window is built.
 */
#include "HubrixPlugin.h"

#include "FeatureInstantiationService.h"
#include "MenuService.h"
#include "OptionService.h"
#include "WindowService.h"

#include <Foundry/IFeature.h>

#include <QTimer>

namespace Plugin {
namespace Hubrix {

CHubrixPlugin::CHubrixPlugin(QObject* parent) : ALocalizedPlugin(parent) {}

CHubrixPlugin::~CHubrixPlugin() = default;

bool CHubrixPlugin::initialize(QPointer<Core::Plugin::IPluginInitializer> initializer)
{
    if (!initializer) {
        setErrorString(tr("No plug-in initializer."));
        return false;
    }
    m_initializer = initializer;
    m_menuService.reset(new CMenuService);
    // The window service works with a plain pointer to the menu service, so the menu service is
    // made first and released last.
    m_windowService.reset(new CWindowService(m_menuService.data()));
    m_optionService.reset(new COptionService);
    m_featureService.reset(new CFeatureInstantiationService(m_windowService.data()));
    initializer->registerService(m_menuService);
    initializer->registerService(m_windowService);
    initializer->registerService(m_optionService);
    initializer->registerService(m_featureService);
    connect(initializer.data(), &Core::Plugin::IPluginInitializer::featureAdded, this, &CHubrixPlugin::addFeature);
    return true;
}

bool CHubrixPlugin::postInitialize()
{
    // Covers the features that were there before the signal was connected; addFeature drops those
    // it already has.
    for (const auto& feature : m_initializer->getFeatures())
        addFeature(feature);
    m_windowService->buildMainWindow();
    // Needs the built window: the factories queued so far now put their widgets into it.
    m_featureService->instantiatePending();
    // Plug-ins that depend on this one run their postInitialize after it;
    // the window shows once they all have.
    QTimer::singleShot(0, m_windowService.data(), &CWindowService::showMainWindow);
    return true;
}

void CHubrixPlugin::addFeature(const QSharedPointer<Core::Factory::IFeature>& feature)
{
    if (!feature || m_features.contains(feature))
        return;
    // Kept even if it is no startup feature: the shared pointer keeps the feature alive and a
    // second announcement is recognized.
    m_features.append(feature);
    if (!feature->isStartupFeature())
        return;
    for (Core::Factory::IFactory* factory : feature->getFactories())
        m_featureService->registerFactory(factory);
}

bool CHubrixPlugin::aboutToUninitialize() { return true; }

bool CHubrixPlugin::unInitialize(QPointer<Core::Plugin::IPluginInitializer> initializer)
{
    if (initializer) {
        initializer->deRegisterService(m_featureService);
        initializer->deRegisterService(m_optionService);
        initializer->deRegisterService(m_windowService);
        initializer->deRegisterService(m_menuService);
    }
    // Users go before what they use: the feature service points to the window service, and that
    // one to the menu service.
    m_featureService.reset();
    m_optionService.reset();
    m_windowService.reset();
    m_features.clear();
    m_menuService.reset();
    return true;
}

} // namespace Hubrix
} // namespace Plugin
