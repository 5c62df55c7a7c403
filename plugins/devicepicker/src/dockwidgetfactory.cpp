#include "dockwidgetfactory.h"

#include "devicepickerwidget.h"

#include "Devicepicker/Constants.h"

namespace Plugin {
namespace Devicepicker {
namespace Internal {

CDockWidgetFactory::CDockWidgetFactory(const Core::CId& id, QObject* parent)
    : IDockPanelFactory(id, parent), m_widget(new CDevicepickerWidget(nullptr))
{}

// The widget belongs to the panel it was handed to.
CDockWidgetFactory::~CDockWidgetFactory() = default;

Plugin::Hubrix::SDockPanelFactoryProduct CDockWidgetFactory::createDockPanel()
{
    Plugin::Hubrix::SDockPanelFactoryProduct product;
    product.widget = m_widget.data();
    product.placement = 3;
    product.inWindowMenu = true;
    product.title = tr("Devices");
    product.id = Core::CId(Constants::W_DEVICEPICKER_WIDGET);
    return product;
}

} // namespace Internal
} // namespace Devicepicker
} // namespace Plugin
