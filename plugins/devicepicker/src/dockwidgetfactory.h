#pragma once

#include <Hubrix/IDockPanelFactory.h>

#include <QPointer>

class CDevicepickerWidget;

namespace Plugin {
namespace Devicepicker {
namespace Internal {

// Makes the Devices dock panel; the device tree exists from construction on.
class CDockWidgetFactory : public Plugin::Hubrix::IDockPanelFactory
{
    Q_OBJECT
public:
    CDockWidgetFactory(const Core::CId& id, QObject* parent);
    ~CDockWidgetFactory() override;

    Plugin::Hubrix::SDockPanelFactoryProduct createDockPanel() override;
    QPointer<CDevicepickerWidget> getTreeWidget() const { return m_widget; }

private:
    QPointer<CDevicepickerWidget> m_widget;
};

} // namespace Internal
} // namespace Devicepicker
} // namespace Plugin
