#pragma once

#include "Hubrix/HubrixGlobal.h"

#include <Ventrix/ALocalizedPlugin.h>
#include <Ventrix/PluginIid.h>

#include <QSharedPointer>

namespace Core {
namespace Factory {
class IFeature;
}
} // namespace Core

namespace Plugin {
namespace Hubrix {

class CFeatureInstantiationService;
class CMenuService;
class COptionService;
class CWindowService;

// The window framework as a plug-in. initialize registers the menu, window,
// option and feature-instantiation services; postInitialize (every plug-in
// is initialized by then) builds the main window with the panels of the
// features handed over so far; the window is shown once every plug-in's
// postInitialize has run.
class HUBRIX_EXPORT CHubrixPlugin : public Core::Plugin::ALocalizedPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID ZELTOSCOPE_PLUGIN_IID FILE "Hubrix.json")
public:
    explicit CHubrixPlugin(QObject* parent = nullptr);
    ~CHubrixPlugin() override;

    bool initialize(QPointer<Core::Plugin::IPluginInitializer> initializer) override;
    bool postInitialize() override;
    bool aboutToUninitialize() override;
    bool unInitialize(QPointer<Core::Plugin::IPluginInitializer> initializer) override;

private:
    void addFeature(const QSharedPointer<Core::Factory::IFeature>& feature);

    QPointer<Core::Plugin::IPluginInitializer> m_initializer;
    QSharedPointer<CMenuService> m_menuService;
    QSharedPointer<CWindowService> m_windowService;
    QSharedPointer<COptionService> m_optionService;
    QSharedPointer<CFeatureInstantiationService> m_featureService;
    QList<QSharedPointer<Core::Factory::IFeature>> m_features;
};

} // namespace Hubrix
} // namespace Plugin
