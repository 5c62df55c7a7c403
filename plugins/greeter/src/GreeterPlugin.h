#pragma once

#include <Ventrix/ALocalizedPlugin.h>
#include <Ventrix/PluginIid.h>

#include <QPointer>
#include <QSharedPointer>

namespace Plugin {
namespace Hubrix {
class IWindowService;
}
namespace Greeter {
namespace Internal {
class CMoveableQQuickWidget;
class NavigationController;
} // namespace Internal

// The welcome dialog over the main window, opened after the window is shown
// when there are pages and the user did not switch it off (or a page needs
// applying).
class CGreeterPlugin : public Core::Plugin::ALocalizedPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID ZELTOSCOPE_PLUGIN_IID FILE "Greeter.json")
public:
    explicit CGreeterPlugin(QObject* parent = nullptr);
    ~CGreeterPlugin() override;

    bool initialize(QPointer<Core::Plugin::IPluginInitializer> initializer) override;
    bool postInitialize() override;
    bool unInitialize(QPointer<Core::Plugin::IPluginInitializer> initializer) override;

    // The settings key of the start-up choice: "SkipGreeter_6-2-3".
    static QString skipKey();

protected slots:
    void onWindowShown();
    void onShowView();
    void onHideView();

private:
    QPointer<Core::Plugin::IPluginInitializer> m_initializer;
    QSharedPointer<Plugin::Hubrix::IWindowService> m_windowService;
    QSharedPointer<Internal::NavigationController> m_controller;
    Internal::CMoveableQQuickWidget* m_view = nullptr;
    // The choice came from the settings or from the user: only then is it stored.
    bool m_showAtStartupKnown = false;
};

} // namespace Greeter
} // namespace Plugin
