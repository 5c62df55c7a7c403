/*
 * Specializes the common device pool for interfaces: its overrides make the device objects and
 * send a signal ahead of an open or close.
 */
#pragma once

#include "DevicePool.h"

namespace Plugin {
namespace DeviceRoster {
namespace Internal {

// The pool of transport-layer interfaces.
class CInterfacePool : public ADevicePool
{
    Q_OBJECT
public:
    explicit CInterfacePool(QObject* parent = nullptr) : ADevicePool(parent) {}

    using ADevicePool::closeDevice;
    using ADevicePool::openDevice;
    QSharedPointer<IDevice> createDevice(BaseInfoPtr info) override;
    bool openDevice(BaseInfoPtr info, bool monitorMode) override;
    void closeDevice(QSharedPointer<IDevice> device) override;
};

} // namespace Internal
} // namespace DeviceRoster
} // namespace Plugin
