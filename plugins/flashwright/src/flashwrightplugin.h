#pragma once

#include <DeviceRoster/DeviceInfo.h>
#include <Ventrix/ALocalizedPlugin.h>
#include <Ventrix/PluginIid.h>

#include <QAction>
#include <QPointer>
#include <QSharedPointer>

namespace Plugin {
namespace Flashwright {
namespace Internal {
namespace Service {
class CFlashwrightService;
}
} // namespace Internal

// The firmware updater: registers the wizard service and puts the wizard
// into the Tools menu and the device picker's context menu.
class CFlashwrightPlugin : public Core::Plugin::ALocalizedPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID ZELTOSCOPE_PLUGIN_IID FILE "Flashwright.json")
public:
    CFlashwrightPlugin();
    ~CFlashwrightPlugin() override;

    static void registerMetaTypes();

    bool initialize(QPointer<Core::Plugin::IPluginInitializer> initializer) override;
    bool postInitialize() override;
    bool unInitialize(QPointer<Core::Plugin::IPluginInitializer> initializer) override;

    void onEnumerationChanged();
    void onSelectionChanged(QSharedPointer<Plugin::DeviceRoster::IBaseInfo> info);

private:
    QPointer<Core::Plugin::IPluginInitializer> m_initializer;
    QAction* m_menuAction = nullptr;
    QAction* m_contextAction = nullptr;
    QSharedPointer<Internal::Service::CFlashwrightService> m_service;
};

} // namespace Flashwright
} // namespace Plugin
