#pragma once

#include <ZsTest/EventLoop.h>

#include "DeviceInfoImpl.h"
#include "Enumeration.h"

#include <Zelto/Mirrox.h>
#include <Zelto/TlFactory.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QObject>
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

// Counts the enumeration passes that start after it is made and end, each
// counted once the service has taken its result: a check that a pass changes
// nothing waits for a pass instead of for a time.
class CFinishedPasses
{
public:
    explicit CFinishedPasses(Plugin::DeviceRoster::Internal::CCameraEnumerationService& service)
    {
        using Plugin::DeviceRoster::Internal::CCameraEnumerationThread;
        auto* thread = service.findChild<CCameraEnumerationThread*>();
        // Queued to this thread behind the service's own slot, in order.
        QObject::connect(thread, &CCameraEnumerationThread::enumerationStarted, &m_receiver, [this] { ++m_started; });
        QObject::connect(thread, &CCameraEnumerationThread::enumerationFinished, &m_receiver, [this] {
            if (m_finished < m_started)
                ++m_finished;
        });
    }
    int count() const { return m_finished; }

private:
    QObject m_receiver;
    int m_started = 0;
    int m_finished = 0;
};
