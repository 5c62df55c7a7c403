/*
 * Builds the "Features" panel on request from services injected beforehand. createDockPanel()
 * makes the widget once for as long as it lives, links its signals to the status service if there
 * is one, and wraps it in a product that tells the window framework where and how to show it. The
 * parameter and control services must be injected before a call can succeed; the menu service may
 * be missing.
 */
#include "NodetreeWidgetFactory.h"

#include "NodetreeWidget.h"

#include "Nodetree/Constants.h"

#include <DeviceRoster/Services.h>
#include <Hubrix/IMenuService.h>
#include <Widgetry/NodetreeServiceClasses.h>

#include <QDebug>

namespace Plugin {
namespace Nodetree {

CNodetreeWidgetFactory::CNodetreeWidgetFactory(const Core::CId& id, QObject* parent) : IDockPanelFactory(id, parent) {}

// The widget belongs to the window framework once handed out.
CNodetreeWidgetFactory::~CNodetreeWidgetFactory() = default;

void CNodetreeWidgetFactory::injectMenuService(QSharedPointer<Plugin::Hubrix::IMenuService> service)
{
    m_menuService = service;
}

void CNodetreeWidgetFactory::injectParameterService(
    QSharedPointer<Plugin::DeviceRoster::IDeviceParameterService> service)
{
    m_parameterService = service;
}

void CNodetreeWidgetFactory::injectNodetreeControlService(QSharedPointer<Internal::CNodetreeControlService> service)
{
    m_controlService = service;
}

void CNodetreeWidgetFactory::injectNodetreeStatusService(QSharedPointer<INodetreeStatusService> service)
{
    m_statusService = service;
}

Plugin::Hubrix::SDockPanelFactoryProduct CNodetreeWidgetFactory::createDockPanel()
{
    Plugin::Hubrix::SDockPanelFactoryProduct product;
    // The product goes back with a null widget, and a later call succeeds once both services are
    // there.
    if (!m_parameterService || !m_controlService) {
        qDebug() << "Needed services not available, skipping...";
        return product;
    }
    // m_widget turns null when the widget is destroyed, so a deleted panel can be made anew.
    if (!m_widget)
        m_widget = new CNodetreeWidget(m_menuService, m_controlService, m_parameterService);
    // Optional: a status service injected after the widget was made is connected on the next call.
    if (m_statusService) {
        // Made once per widget and service, however often the panel is asked for.
        connect(m_widget.data(), &CNodetreeWidget::visibilityChanged, m_statusService.data(),
                &INodetreeStatusService::visibilityChanged, Qt::UniqueConnection);
        connect(m_widget.data(), &CNodetreeWidget::currentChanged, m_statusService.data(),
                &INodetreeStatusService::currentChanged, Qt::UniqueConnection);
        connect(m_widget.data(), &CNodetreeWidget::newText, m_statusService.data(), &INodetreeStatusService::newText,
                Qt::UniqueConnection);
    }
    product.widget = m_widget.data();
    product.placement = 3;
    product.inWindowMenu = true;
    product.floatable = true;
    product.title = tr("Features");
    product.icon = QIcon();
    product.id = Core::CId(Constants::W_NODETREE_WIDGET);
    return product;
}

} // namespace Nodetree
} // namespace Plugin
