#pragma once

#include <Ventrix/ALocalizedPlugin.h>
#include <Ventrix/PluginIid.h>

#include <QPointer>
#include <QSharedPointer>

class QAction;

namespace Plugin {
namespace Hubrix {
class IMenuService;
class IOptionService;
} // namespace Hubrix
namespace Picturepane {
namespace Internal {
class CCrosshairOptionsPage;
class CGridOptionsPage;
class CPicturepaneControlService;
class CPicturepaneStatusService;
class CPicturepaneWidgetFactory;
} // namespace Internal

// Puts the image display into the viewer: the window factory, the two
// services, the display node with its graph template, the placeholder window
// actions in the main tool bar and menus, and the grid and crosshair pages.
class CPicturepanePlugin : public Core::Plugin::ALocalizedPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID ZELTOSCOPE_PLUGIN_IID FILE "Picturepane.json")
public:
    CPicturepanePlugin();
    ~CPicturepanePlugin() override;

    bool initialize(QPointer<Core::Plugin::IPluginInitializer> initializer) override;
    bool postInitialize() override;
    bool unInitialize(QPointer<Core::Plugin::IPluginInitializer> initializer) override;

public:
    void registerDefaultActions(Plugin::Hubrix::IMenuService* menuService);
    Internal::CPicturepaneWidgetFactory* factory() const { return m_factory; }
    QSharedPointer<Internal::CPicturepaneControlService> controlService() const { return m_controlService; }
    QSharedPointer<Internal::CPicturepaneStatusService> statusService() const { return m_statusService; }

private:
    QPointer<Core::Plugin::IPluginInitializer> m_initializer;
    Internal::CPicturepaneWidgetFactory* m_factory = nullptr;
    QSharedPointer<Internal::CPicturepaneStatusService> m_statusService;
    QSharedPointer<Internal::CPicturepaneControlService> m_controlService;
    QSharedPointer<Plugin::Hubrix::IOptionService> m_optionService;
    QPointer<Internal::CGridOptionsPage> m_gridPage;
    QPointer<Internal::CCrosshairOptionsPage> m_crosshairPage;
    QAction* m_renderSwitch = nullptr;
};

} // namespace Picturepane
} // namespace Plugin
