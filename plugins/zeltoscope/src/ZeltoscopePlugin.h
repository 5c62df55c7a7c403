#pragma once

#include <Hubrix/IFeatureInstantiationService.h>
#include <Hubrix/IWindowService.h>
#include <Ventrix/ALocalizedPlugin.h>
#include <Ventrix/PluginIid.h>

#include <QPointer>
#include <QSharedPointer>
#include <QStringList>

namespace Plugin {
namespace Zeltoscope {

class CCentralStatusBarFactory;
class CCentralWidgetFactory;
class CLoggingDockWidgetFactory;
class CLoggingWidget;
class CZeltoscopeApp;

// The viewer's main plug-in: the message log, the application object (menus,
// actions, option pages, camera commands), the central widget and status
// bar, and the window layout (restored when the window is about to show,
// saved when the plug-in is uninitialized).
class CZeltoscopePlugin : public Core::Plugin::ALocalizedPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID ZELTOSCOPE_PLUGIN_IID FILE "Zeltoscope.json")
public:
    CZeltoscopePlugin();
    ~CZeltoscopePlugin() override;

    bool initialize(QPointer<Core::Plugin::IPluginInitializer> initializer) override;
    bool postInitialize() override;
    bool unInitialize(QPointer<Core::Plugin::IPluginInitializer> initializer) override;

public slots:
    void restoreWindowLayout();

private:
    QSharedPointer<Plugin::Hubrix::IFeatureInstantiationService> m_featureService;
    QSharedPointer<Plugin::Hubrix::IWindowService> m_windowService;
    QPointer<Core::Plugin::IPluginInitializer> m_initializer;
    CCentralStatusBarFactory* m_statusBarFactory = nullptr;
    CCentralWidgetFactory* m_centralWidgetFactory = nullptr;
    CZeltoscopeApp* m_app = nullptr;
    CLoggingWidget* m_loggingWidget = nullptr;
    CLoggingDockWidgetFactory* m_loggingFactory = nullptr;
    // Emulation variables whose text was not used as it is: which number
    // was and why, for the message log once it exists.
    QStringList m_environmentNotes;
};

} // namespace Zeltoscope
} // namespace Plugin
