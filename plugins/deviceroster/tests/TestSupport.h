#pragma once

#include <ZsTest/EventLoop.h>

#include "DeviceInfoImpl.h"

#include <Zelto/Mirrox.h>
#include <Zelto/TlFactory.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include <functional>

// The description of the n-th emulated camera, straight from the SDK.
inline QSharedPointer<Plugin::DeviceRoster::Internal::CCameraInfo> emulatedCamera(int index)
{
    Zelto::DeviceInfoList devices;
    Zelto::CTlFactory::GetInstance().EnumerateDevices(devices);
    const auto serial = Zelto::Mirrox::SerialNumberOf(index);
    for (const auto& device : devices)
        if (device.GetSerialNumber() == serial)
            return Plugin::DeviceRoster::Internal::CCameraInfo::fromDeviceInfo(device);
    return {};
}
