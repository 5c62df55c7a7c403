#pragma once

#include "DeviceRoster/Device.h"

#include <QHash>
#include <QObject>
#include <QSharedPointer>
#include <QVector>

#include <mutex>

namespace Plugin {
namespace DeviceRoster {
namespace Internal {

// Shared part of the camera pool and the interface pool: one device object
// per reported device, the announce protocol, look-up and the active device.
class ADevicePool : public QObject
{
    Q_OBJECT
public:
    explicit ADevicePool(QObject* parent = nullptr);
    ~ADevicePool() override;

    virtual QSharedPointer<IDevice> findDevice(BaseInfoPtr info) const;
    virtual bool openDevice(BaseInfoPtr info, bool monitorMode);
    virtual bool openDevice(bool monitorMode);
    virtual bool isDeviceOpen(BaseInfoPtr info) const;
    virtual void closeDevice(QSharedPointer<IDevice> device);
    virtual void closeDevice(BaseInfoPtr info);
    virtual void closeDevice();
    virtual void announceDevice(BaseInfoPtr info);
    virtual void announceDevices(QVector<BaseInfoPtr> infos);
    virtual void beginAnnounce();
    virtual void endAnnounce();
    virtual QSharedPointer<IDevice> createDevice(BaseInfoPtr info) = 0;
    virtual bool isDeviceOpenExclusive(BaseInfoPtr info) const;
    // True while a closed device missing from the last enumeration round
    // waits for the next round to confirm that it is gone.
    bool hasMissedDevices() const;
    // Rounds a closed device must be missing from before it is dropped.
    static constexpr int MissedRoundsUntilGone = 2;

    // The active device, one slot shared by all pools, behind a lock of its own.
    static void setActiveDevice(BaseInfoPtr info);
    static BaseInfoPtr getActiveDeviceInfo();
    static void clearActiveDevice();

Q_SIGNALS:
    void deviceOpening(BaseInfoPtr info);
    void deviceOpened(BaseInfoPtr info);
    void deviceClosing(BaseInfoPtr info);
    void deviceClosed(BaseInfoPtr info);
    void activeDeviceChanged(BaseInfoPtr info);
    void deviceDisconnected(BaseInfoPtr info);
    void deviceConnected(BaseInfoPtr info);

protected Q_SLOTS:
    void onDeviceOpened();
    void onDeviceClosed();

protected:
    // Guards the lists below and nothing else: no device is called and no
    // signal emitted while it is held, so it comes last in every lock order
    // (a camera may ask the pool while it holds its own lock).
    mutable std::recursive_mutex m_mutex;
    QVector<QSharedPointer<IDevice>> m_vecDevices;
    QVector<BaseInfoPtr> m_vecAnnouncedDevices;
    QHash<const IDevice*, int> m_missedRounds; // closed devices missing from the last rounds
    bool m_bDisposing = false;
};

} // namespace Internal
} // namespace DeviceRoster
} // namespace Plugin
