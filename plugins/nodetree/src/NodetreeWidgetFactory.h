/*
 * Declares the maker of the feature panel, which collects its services through the inject methods
 * and uses them in createDockPanel(). Injection comes first: without the parameter and control
 * services the call yields an empty product, while the status and menu services may be absent.
 */
#pragma once

#include <Hubrix/IDockPanelFactory.h>

#include <QPointer>
#include <QSharedPointer>

namespace Plugin {
namespace Hubrix {
class IMenuService;
}
namespace DeviceRoster {
class IDeviceParameterService;
}
namespace Nodetree {
class INodetreeStatusService;
class CNodetreeWidget;
namespace Internal {
class CNodetreeControlService;
}

// Makes the "Features" panel; the widget is made on the first request and
// again only after it was destroyed.
class CNodetreeWidgetFactory : public Plugin::Hubrix::IDockPanelFactory
{
    Q_OBJECT
public:
    CNodetreeWidgetFactory(const Core::CId& id, QObject* parent);
    ~CNodetreeWidgetFactory() override;

    void injectMenuService(QSharedPointer<Plugin::Hubrix::IMenuService> service);
    void injectParameterService(QSharedPointer<Plugin::DeviceRoster::IDeviceParameterService> service);
    void injectNodetreeControlService(QSharedPointer<Internal::CNodetreeControlService> service);
    void injectNodetreeStatusService(QSharedPointer<INodetreeStatusService> service);

    Plugin::Hubrix::SDockPanelFactoryProduct createDockPanel() override;

private:
    // Observes without owning: it becomes null when the widget is deleted, which lets
    // createDockPanel() make a new one, and the end of the factory leaves the widget alive.
    QPointer<CNodetreeWidget> m_widget;
    QSharedPointer<Plugin::DeviceRoster::IDeviceParameterService> m_parameterService;
    QSharedPointer<Internal::CNodetreeControlService> m_controlService;
    QSharedPointer<INodetreeStatusService> m_statusService;
    QSharedPointer<Plugin::Hubrix::IMenuService> m_menuService;
};

} // namespace Nodetree
} // namespace Plugin
