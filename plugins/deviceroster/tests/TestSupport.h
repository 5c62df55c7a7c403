#pragma once

#include "DeviceInfoImpl.h"

#include <Zelto/Mirrox.h>
#include <Zelto/TlFactory.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include <functional>

// Runs the event loop until the condition holds or the time is up.
inline bool waitFor(const std::function<bool()>& condition, int timeoutMs = 30000)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(2);
    }
    return true;
}

inline void processFor(int ms)
{
    waitFor([] { return false; }, ms);
}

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
