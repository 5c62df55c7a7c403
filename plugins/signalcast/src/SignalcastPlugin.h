/*
 * Declares the plugin and the dock panel factory that it registers. The plugin keeps a pointer to
 * the factory between its two start-up steps, and the factory keeps the pane, so services travel
 * from plugin to factory to pane.
 */
#pragma once

#include "ActionCommandWidget.h"

#include <Hubrix/IDockPanelFactory.h>
#include <Ventrix/ALocalizedPlugin.h>
#include <Ventrix/PluginIid.h>

#include <QPointer>

namespace Plugin {
namespace Signalcast {
namespace Internal {

// Offers the action-command pane to the window framework as the dock panel
// "Signalcast.Widget".
class CDockWidgetFactory : public Plugin::Hubrix::IDockPanelFactory
{
    Q_OBJECT
public:
    CDockWidgetFactory(const Core::CId& id, QObject* parent);
    Plugin::Hubrix::SDockPanelFactoryProduct createDockPanel() override;
    void injectServices(QSharedPointer<Plugin::DeviceRoster::ICameraSignalcastService> signalcast,
                        QSharedPointer<Plugin::DeviceRoster::IDeviceParameterService> parameters,
                        QSharedPointer<Plugin::DeviceRoster::ICameraStatusService> status,
                        QSharedPointer<Plugin::DeviceRoster::ICameraStreamControlService> streamControl,
                        QSharedPointer<Plugin::Support::ISupportService> support);
    // Null once the pane has been destroyed, so callers check the result.
    ActionCommandWidget* widget() const { return m_widget; }

private:
    // A QPointer because the factory neither parents nor deletes the pane: it turns null by itself
    // when another owner destroys the widget.
    QPointer<ActionCommandWidget> m_widget;
};

} // namespace Internal

class CSignalcastPlugin : public Core::Plugin::ALocalizedPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID ZELTOSCOPE_PLUGIN_IID FILE "Signalcast.json")
public:
    CSignalcastPlugin();
    ~CSignalcastPlugin() override;

    bool initialize(QPointer<Core::Plugin::IPluginInitializer> initializer) override;
    bool postInitialize() override;
    bool unInitialize(QPointer<Core::Plugin::IPluginInitializer> initializer) override;

private:
    QPointer<Core::Plugin::IPluginInitializer> m_initializer;
    // Set in initialize and used again in postInitialize; null until then.
    Internal::CDockWidgetFactory* m_factory = nullptr;
};

} // namespace Signalcast
} // namespace Plugin
