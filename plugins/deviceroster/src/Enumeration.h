#pragma once

#include "DeviceRoster/Services.h"

#include <QPointer>
#include <QThread>
#include <QTimer>

#include <condition_variable>
#include <mutex>

namespace Plugin {
namespace DeviceRoster {
namespace Internal {

class CDeviceRoster;
class CInterfacePool;

// Runs one enumeration pass per wake-up. Holds one SDK initialization for
// its life. Its owner stops and joins it; it is never terminated.
class CCameraEnumerationThread : public QThread
{
    Q_OBJECT
public:
    explicit CCameraEnumerationThread(QObject* parent = nullptr);
    ~CCameraEnumerationThread() override;

    void doEnumerationAsync(bool flag);
    void stop();
    // Starts the loop with a cleared stop flag.
    void startLoop();

Q_SIGNALS:
    void enumerationStarted();
    void enumerationFinished(QVector<Plugin::DeviceRoster::TransportLayerInfoPtr> list);

protected:
    void run() override;

private:
    void tellEmulationFault();
    QString m_toldEmulationFault; // the enumeration thread's own
    std::mutex m_mutex;
    std::condition_variable m_condition;
    bool m_stop = false;
    bool m_flag = false;
    // A pass was asked for since the last one started.
    bool m_wake = false;
};

class CCameraEnumerationService : public ICameraEnumerationService
{
    Q_OBJECT
public:
    CCameraEnumerationService(QPointer<CDeviceRoster> cameraPool, QPointer<CInterfacePool> interfacePool);
    ~CCameraEnumerationService() override;

    QVector<TransportLayerInfoPtr> enumerate() override;
    QVector<TransportLayerInfoPtr> enumerate(QString filter) override;
    QVector<CameraInfoPtr> getOpenCameras() override;
    void forceUpdate() override;
    bool isEnumerationEnabled() override;

public Q_SLOTS:
    void setEnumerationEnabled(bool enabled) override;

private Q_SLOTS:
    void notifyEnumerationChanged();
    void onEnumerationFinished(QVector<Plugin::DeviceRoster::TransportLayerInfoPtr> newList);
    void triggerEnumeration();
    void disableOnce();
    void removeDevice(Plugin::DeviceRoster::CameraInfoPtr ptrDeviceInfo);

private:
    QPointer<CCameraEnumerationThread> m_thread;
    QPointer<CDeviceRoster> m_cameraPool;
    QPointer<CInterfacePool> m_interfacePool;
    QTimer* m_timer = nullptr;
    std::recursive_mutex m_mutex;
    QVector<TransportLayerInfoPtr> m_current;
    bool m_pendingNotification = false;
    bool m_stopAfterPass = false;
    QMetaObject::Connection m_disableOnceConnection;
};

// Empties the GenApi library's cache of node-map descriptions.
class CGenicamCacheHelper
{
public:
    static void clearGenicamCache();
};

} // namespace Internal
} // namespace DeviceRoster
} // namespace Plugin
