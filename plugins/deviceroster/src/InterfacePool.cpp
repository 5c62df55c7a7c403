/*
 * Creates interface devices on request, keeps one per info and announces opening and closing
 * before they happen.
 */
#include "InterfacePool.h"

#include "Interface.h"

namespace Plugin {
namespace DeviceRoster {
namespace Internal {

QSharedPointer<IDevice> CInterfacePool::createDevice(BaseInfoPtr info)
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    // A known info gets its existing device instead of a second object for the same interface.
    if (auto device = findDevice(info))
        return device;
    auto interfaceInfo = info.dynamicCast<IInterfaceInfo>();
    // An info of another kind, or null, gives an empty pointer.
    if (!interfaceInfo)
        return {};
    QSharedPointer<CInterface> device(new CInterface(interfaceInfo, nullptr));
    m_vecDevices.append(device);
    connect(device.data(), &IDevice::deviceOpened, this, &CInterfacePool::onDeviceOpened);
    connect(device.data(), &IDevice::deviceClosed, this, &CInterfacePool::onDeviceClosed);
    return device;
}

bool CInterfacePool::openDevice(BaseInfoPtr info, bool monitorMode)
{
    // Sent before the attempt, so receivers hear it even when the open then fails.
    emit deviceOpening(info);
    return ADevicePool::openDevice(info, monitorMode);
}

void CInterfacePool::closeDevice(QSharedPointer<IDevice> device)
{
    if (!device)
        return;
    emit deviceClosing(device->getInfo());
    device->close();
}

} // namespace Internal
} // namespace DeviceRoster
} // namespace Plugin
