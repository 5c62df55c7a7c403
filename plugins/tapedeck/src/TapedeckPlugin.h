#pragma once

#include <Hubrix/IDockPanelFactory.h>
#include <Ventrix/ALocalizedPlugin.h>
#include <Ventrix/PluginIid.h>

#include <QPointer>
#include <QSharedPointer>

namespace Plugin {
namespace Support {
class ISupportService;
}
namespace Tapedeck {
class CTapedeckView;
namespace Internal {
class CRecordingOptionsHelper;
class CTapedeckService;

// Makes the Recording Settings dock panel; the pane exists from
// construction on and goes with the panel it was handed to.
class CDockPanelFactory : public Plugin::Hubrix::IDockPanelFactory
{
    Q_OBJECT
public:
    explicit CDockPanelFactory(QObject* parent);
    ~CDockPanelFactory() override;

    Plugin::Hubrix::SDockPanelFactoryProduct createDockPanel() override;
    CTapedeckView* getView() const { return m_view; }
    void injectSupportService(QSharedPointer<Plugin::Support::ISupportService> service);

private:
    QPointer<CTapedeckView> m_view;
};

} // namespace Internal

// The recording plug-in: the per-camera options service, the recording
// service and the Recording Settings pane.
class CTapedeckPlugin : public Core::Plugin::ALocalizedPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID ZELTOSCOPE_PLUGIN_IID FILE "Tapedeck.json")
public:
    explicit CTapedeckPlugin(QObject* parent = nullptr);
    ~CTapedeckPlugin() override;

    bool initialize(QPointer<Core::Plugin::IPluginInitializer> initializer) override;
    bool postInitialize() override;
    bool unInitialize(QPointer<Core::Plugin::IPluginInitializer> initializer) override;

    Internal::CDockPanelFactory* dockPanelFactory() const { return m_dockPanelFactory.data(); }

private:
    QPointer<Core::Plugin::IPluginInitializer> m_initializer;
    // Owned by the feature, which the initializer holds.
    QPointer<Internal::CDockPanelFactory> m_dockPanelFactory;
    QSharedPointer<Internal::CTapedeckService> m_recordingService;
    Internal::CRecordingOptionsHelper* m_optionsService = nullptr;
};

} // namespace Tapedeck
} // namespace Plugin
