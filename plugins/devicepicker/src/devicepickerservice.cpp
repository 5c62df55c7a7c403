/*
 * Links a device tree widget to the selector interface: the widget's selection and double-click
 * signals are passed on as the service's own, and calls go the other way. The widget is held by a
 * QPointer, which turns null when the widget is destroyed, so each call checks it first.
 */
#include "devicepickerservice.h"

#include "devicepickerwidget.h"

#include <QDebug>

namespace Plugin {
namespace Devicepicker {
namespace Internal {

CDevicepickerService::CDevicepickerService(QPointer<CDevicepickerWidget> widget)
    : IDeviceSelectorService(nullptr), m_widget(widget)
{
    Plugin::DeviceRoster::registerInfoMetaTypes();
    // Without a widget no signal is connected; later calls return a null device or do nothing.
    if (!m_widget) {
        qDebug("Passed a nullptr to camera tree service.");
        return;
    }
    connect(m_widget.data(), &CDevicepickerWidget::selectionChanged, this, &IDeviceSelectorService::selectionChanged);
    connect(m_widget.data(), &CDevicepickerWidget::deviceDoubleClicked, this,
            &IDeviceSelectorService::deviceDoubleClicked);
}

QSharedPointer<Plugin::DeviceRoster::IBaseInfo> CDevicepickerService::getSelectedDevice()
{
    return m_widget ? m_widget->getSelectedDevice() : QSharedPointer<Plugin::DeviceRoster::IBaseInfo>();
}

void CDevicepickerService::setSelectedDevice(Plugin::DeviceRoster::BaseInfoPtr ptrInfo)
{
    if (m_widget)
        m_widget->setSeletectedDevice(ptrInfo);
}

void CDevicepickerService::setToolTipVerbosity(unsigned int level)
{
    if (m_widget)
        m_widget->setToolTipLevel(level);
}

} // namespace Internal
} // namespace Devicepicker
} // namespace Plugin
