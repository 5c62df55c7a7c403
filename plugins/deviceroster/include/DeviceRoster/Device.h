#pragma once

#include "DeviceRoster/DeviceInfo.h"

#include <Tunables/ITunables.h>
#include <Zelto/GrabResult.h>

#include <QMetaType>
#include <QObject>
#include <QSharedPointer>
#include <cstdint>

// Compression figures of a camera's grab, passed by value in signals.
struct CCompressionStatistic
{
    bool compressionEnabled = false;
    double compressionRatio = 0.0;
    double minCompressionRatio = 100.0;
    double maxCompressionRatio = 0.0;
    qint64 losslessCount = 0;
    qint64 lossyCount = 0;
    qint64 failedCount = 0;
};
Q_DECLARE_METATYPE(CCompressionStatistic)
Q_DECLARE_METATYPE(Zelto::CGrabResultPtr)

namespace Plugin {
namespace DeviceRoster {

// An openable device of the roster: a camera or a transport-layer interface.
class DEVICEROSTER_EXPORT IDevice : public QObject
{
    Q_OBJECT
public:
    explicit IDevice(QObject* parent = nullptr) : QObject(parent) {}

    virtual BaseInfoPtr getInfo() const = 0;
    virtual bool isConnected() const = 0;
    virtual bool isOpen() const = 0;
    virtual QSharedPointer<Tunables::ITunables> getTunables() const = 0;

public Q_SLOTS:
    virtual bool open(bool monitorMode) = 0;
    bool open() { return open(false); }
    virtual void close() = 0;

Q_SIGNALS:
    void deviceOpened();
    void deviceClosed();
};

class DEVICEROSTER_EXPORT ICamera : public IDevice
{
    Q_OBJECT
public:
    explicit ICamera(QObject* parent = nullptr) : IDevice(parent) {}

    virtual bool isGrabbing() const = 0;
    virtual bool isMonitorModeActive() const = 0;
    // False while an open camera leaves requests unanswered (before its loss
    // is reported, or when it answers again); a camera that cannot tell
    // answers isConnected().
    virtual bool isResponding() const { return isConnected(); }

public Q_SLOTS:
    virtual void startGrabbing() = 0;
    virtual void stopGrabbing() = 0;
    virtual void singleShot(unsigned int timeout = 4294967294u) = 0;

Q_SIGNALS:
    void cameraGrabStart();
    void cameraGrabStarted();
    void cameraGrabStopped();
    void cameraConnectionLost();
    void cameraImageGrabbed(const Zelto::CGrabResultPtr& grabResult);
    void cameraImageGrabFailed();
    // The counts are 64-bit: a camera grabbing at a high rate for weeks
    // passes 2^32 images.
    void cameraStatisticChanged(qint64 imagesGrabbedCount, qint64 imagesFailedCount, double fps, uint64_t bps,
                                CCompressionStatistic compressionStatistic);
};

class DEVICEROSTER_EXPORT IInterface : public IDevice
{
    Q_OBJECT
public:
    explicit IInterface(QObject* parent = nullptr) : IDevice(parent) {}
};

} // namespace DeviceRoster
} // namespace Plugin
