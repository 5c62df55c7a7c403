/*
 * Declares the plug-in that owns the pane's factory and shares its two services with the viewer.
 * The services exist from construction on, while the factory is created in initialize() and is
 * null before that.
 */
#pragma once

#include <Ventrix/ALocalizedPlugin.h>
#include <Ventrix/PluginIid.h>

#include <QPointer>
#include <QSharedPointer>

namespace Plugin {
namespace Nodetree {
class CNodetreeWidgetFactory;
namespace Internal {
class CNodetreeStatusService;
class CNodetreeControlService;
} // namespace Internal

// The feature tree pane: the "Features" panel and its two services.
class CNodetreePlugin : public Core::Plugin::ALocalizedPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID ZELTOSCOPE_PLUGIN_IID FILE "Nodetree.json")
public:
    CNodetreePlugin();
    ~CNodetreePlugin() override;

    bool initialize(QPointer<Core::Plugin::IPluginInitializer> initializer) override;
    bool postInitialize() override;
    bool unInitialize(QPointer<Core::Plugin::IPluginInitializer> initializer) override;

    CNodetreeWidgetFactory* factory() const { return m_factory; }

private:
    // The initializer belongs to the plug-in manager, so it is only watched here and not owned.
    QPointer<Core::Plugin::IPluginInitializer> m_initializer;
    // Created with the plug-in as parent and deleted in the destructor.
    CNodetreeWidgetFactory* m_factory = nullptr;
    QSharedPointer<Internal::CNodetreeStatusService> m_statusService;
    QSharedPointer<Internal::CNodetreeControlService> m_controlService;
};

} // namespace Nodetree
} // namespace Plugin
