#pragma once

#include <DeviceRoster/DeviceInfo.h>

#include <QSharedPointer>
#include <QTreeWidgetItem>

namespace Plugin {
namespace Devicepicker {
namespace Internal {

// A top-level item of the device tree: one transport layer.
class CDevicepickerWidgetTransportLayerItem : public QTreeWidgetItem
{
public:
    CDevicepickerWidgetTransportLayerItem(const DeviceRoster::TransportLayerInfoPtr& info, QTreeWidget* tree)
        : QTreeWidgetItem(tree), m_info(info)
    {}
    ~CDevicepickerWidgetTransportLayerItem() override = default;

    DeviceRoster::TransportLayerInfoPtr getTransportLayerInfo() const { return m_info; }

private:
    DeviceRoster::TransportLayerInfoPtr m_info;
};

// An item of a camera or an interface.
class CDevicepickerWidgetDeviceItem : public QTreeWidgetItem
{
public:
    CDevicepickerWidgetDeviceItem(const DeviceRoster::BaseInfoPtr& info, QTreeWidgetItem* parent)
        : QTreeWidgetItem(parent), m_info(info)
    {}
    ~CDevicepickerWidgetDeviceItem() override = default;

    DeviceRoster::BaseInfoPtr getInfo() const { return m_info; }

private:
    DeviceRoster::BaseInfoPtr m_info;
};

} // namespace Internal
} // namespace Devicepicker
} // namespace Plugin
