// An emulated camera opened through the device roster, and small helpers.
#pragma once

#include <ZsTest/EventLoop.h>

#include "DeviceInfoImpl.h"
#include "DevicePool.h"
#include "ServicesImpl.h"

#include <Zelto/Mirrox.h>
#include <Zelto/TlFactory.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include <functional>

namespace WidgetryTest {

using ::processFor;
using ::waitFor;

// Emulated camera `index`, opened through the roster's camera pool; its
// parameter collection comes from the roster's parameter service.
struct EmulatedCamera
{
    explicit EmulatedCamera(int index = 0)
    {
        Zelto::Mirrox::ResetEmulation();
        Zelto::DeviceInfoList devices;
        Zelto::CTlFactory::GetInstance().EnumerateDevices(devices);
        const auto serial = Zelto::Mirrox::SerialNumberOf(index);
        for (const auto& device : devices)
            if (device.GetSerialNumber() == serial)
                info = Plugin::DeviceRoster::Internal::CCameraInfo::fromDeviceInfo(device);
        parameters.addPool(&pool);
        if (info && pool.openDevice(info, false))
            tunables = parameters.getTunables(info);
    }
    ~EmulatedCamera() { close(); }
    void close()
    {
        if (info && pool.isDeviceOpen(info))
            pool.closeDevice(Plugin::DeviceRoster::BaseInfoPtr(info));
    }
    bool isOpen() const { return tunables && info; }

    Plugin::DeviceRoster::Internal::CDeviceRoster pool;
    Plugin::DeviceRoster::Internal::CCameraParameterService parameters;
    QSharedPointer<Plugin::DeviceRoster::Internal::CCameraInfo> info;
    QSharedPointer<Tunables::ITunables> tunables;
};

} // namespace WidgetryTest
