#pragma once

#include "Devicepicker/IDeviceSelectorService.h"

#include <QPointer>

class CDevicepickerWidget;

namespace Plugin {
namespace Devicepicker {
namespace Internal {

// Fronts the device tree widget: its selection, double clicks and tool-tip
// level. Holds no state of its own.
class DEVICEPICKER_EXPORT CDevicepickerService : public IDeviceSelectorService
{
    Q_OBJECT
public:
    explicit CDevicepickerService(QPointer<CDevicepickerWidget> widget);

    QSharedPointer<Plugin::DeviceRoster::IBaseInfo> getSelectedDevice() override;

public Q_SLOTS:
    void setSelectedDevice(Plugin::DeviceRoster::BaseInfoPtr ptrInfo) override;
    void setToolTipVerbosity(unsigned int level) override;

private:
    QPointer<CDevicepickerWidget> m_widget;
};

} // namespace Internal
} // namespace Devicepicker
} // namespace Plugin
