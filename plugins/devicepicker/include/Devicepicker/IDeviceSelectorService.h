#pragma once

#include "Devicepicker/DevicepickerGlobal.h"

#include <Bureaux/IService.h>
#include <DeviceRoster/DeviceInfo.h>

#include <QSharedPointer>

namespace Plugin {
namespace Devicepicker {

// The device picked in the Devices pane (a camera's or an interface's
// description, or none), the notices of its changes and of double clicks,
// picking a device, and the verbosity of the device tool tips (0 short,
// 100 verbose). Descriptions are compared by object, never by name.
class DEVICEPICKER_EXPORT IDeviceSelectorService : public Core::Service::IService
{
    Q_OBJECT
public:
    explicit IDeviceSelectorService(QObject* parent = nullptr) : Core::Service::IService(parent) {}

    virtual QSharedPointer<Plugin::DeviceRoster::IBaseInfo> getSelectedDevice() = 0;

public Q_SLOTS:
    virtual void setSelectedDevice(QSharedPointer<Plugin::DeviceRoster::IBaseInfo> ptrInfo) = 0;
    virtual void setToolTipVerbosity(unsigned int level) = 0;

Q_SIGNALS:
    void selectionChanged(Plugin::DeviceRoster::BaseInfoPtr info);
    void deviceDoubleClicked(Plugin::DeviceRoster::BaseInfoPtr info);
};

} // namespace Devicepicker
} // namespace Plugin
