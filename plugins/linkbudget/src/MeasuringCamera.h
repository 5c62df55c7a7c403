#pragma once

#include <DeviceRoster/Services.h>
#include <Tunables/ITunables.h>
#include <Utils/FpsStatistic.h>
#include <Ventrix/IPluginInitializer.h>

#include <QElapsedTimer>
#include <QMutex>
#include <QPointer>

#include <memory>
#include <vector>

namespace Plugin {
namespace Linkbudget {

// One sample of a measured camera.
struct SBandwidthSample
{
    quint64 imageCount = 0;
    quint64 errorCount = 0;
    double fpsReceived = -1.0;
    double fpsSent = 0.0;
    quint64 payloadBytesPerSecond = 0;
    quint64 bandwidthBytesPerSecond = 0;
    bool cameraDeviceRemoved = false;
    // Runs since counting began, on the monotonic clock (a wall clock set
    // back or forward moves it not); invalid while nothing is counted.
    QElapsedTimer countStart;
    qint64 bandwidthLimit = -1;
};

// The bandwidth manager's handle on one camera of the roster: borrowed from
// the viewer or opened exclusively, grabbing while measuring, counting the
// images and bytes that arrive (in the camera's grab thread).
class CBandwidthMeasuringCamera : public QObject
{
    Q_OBJECT
public:
    CBandwidthMeasuringCamera(QSharedPointer<Tunables::ITunables> tunables,
                              QSharedPointer<Plugin::DeviceRoster::ICameraInfo> cameraInfo,
                              QSharedPointer<Plugin::DeviceRoster::ICameraStatusService> statusService,
                              QSharedPointer<Plugin::DeviceRoster::ICameraControlService> controlService);
    ~CBandwidthMeasuringCamera() override;

    virtual void initParameter();
    virtual bool openCamera();
    void closeCamera();
    bool supportsGrabbing();
    void startMeasuring();
    void stopMeasuring();
    bool isMeasuring() const { return m_measuring; }
    void resetCounter();
    SBandwidthSample getSample();
    long getBandwidthLimitValue();
    double getFpsMax();
    unsigned long getBytesPerSecondMax();
    bool isGigE() const;
    bool isTriggerModeOn();
    bool isSoftwareTriggerActve();
    bool isCameraDeviceRemoved() const { return m_cameraDeviceRemoved; }
    // The camera came from the viewer, which has it open too.
    bool isBorrowed() const { return m_borrowed; }
    // The camera grabs, for this object or for the viewer.
    bool isGrabbing() const;
    QSharedPointer<Plugin::DeviceRoster::ICameraInfo> getCameraInfo() const { return m_cameraInfo; }
    QSharedPointer<Tunables::ITunables> getTunables() const { return m_tunables; }

private Q_SLOTS:
    void onCameraRemoved();
    void onParameterDeviceLinkThroughputLimitChanged(QSharedPointer<const Tunables::ParameterData> ptrParameterData);

private:
    // Walks the trigger selector's entries; true at the first entry that
    // `matches`. The selector is restored.
    bool anyTrigger(const std::function<bool()>& matches);

    // What the grab thread counts. The grab thread reaches it through the
    // connection alone, which shares it: a grab still being counted while
    // the GUI thread deletes this object touches nothing that is deleted.
    struct SGrabCounters
    {
        QMutex mutex;
        FpsStatistic fpsStatistic;
        quint64 imageCounter = 0;
        quint64 errorCounter = 0;
        void count(const Zelto::CGrabResultPtr& grabResult);
    };
    const std::shared_ptr<SGrabCounters> m_counters = std::make_shared<SGrabCounters>();
    QMetaObject::Connection m_grabConnection;

    bool m_measuring = false;
    double m_expectedFps = 0;
    quint64 m_expectedBytesPerSecond = 0;
    bool m_cameraDeviceRemoved = false;
    bool m_refreshExpectedRate = false;
    QElapsedTimer m_countStart;
    qint64 m_lostFrameBase = 0;
    QSharedPointer<Tunables::IIntegerParameter> m_lostFrameCounter;
    qint64 m_bandwidthLimit = -1;
    bool m_borrowed = true;
    QSharedPointer<Tunables::ITunables> m_tunables;
    QSharedPointer<Plugin::DeviceRoster::ICameraInfo> m_cameraInfo;
    QSharedPointer<Plugin::DeviceRoster::ICameraStatusService> m_statusService;
    QSharedPointer<Plugin::DeviceRoster::ICameraControlService> m_controlService;
    QSharedPointer<Tunables::IIntegerParameter> m_payloadSize;
    QSharedPointer<Tunables::IIntegerParameter> m_throughputLimit;
    QSharedPointer<Plugin::DeviceRoster::ICamera> m_camera;
};

// The GigE camera: transport-layer tuning and the packet-size and delay
// operations of the GigE optimisation.
class CBandwidthMeasuringCameraGigE : public CBandwidthMeasuringCamera
{
    Q_OBJECT
public:
    using CBandwidthMeasuringCamera::CBandwidthMeasuringCamera;
    ~CBandwidthMeasuringCameraGigE() override;

    void initParameter() override;
    long getFrameTransmissionDelay();
    bool setFrameTransmissionDelay(long value);
    bool setPacketSize(long value);
    // The packet size the camera has, or -1 when it has none to read.
    long getPacketSize();
    // Has the stream grabber probe the largest packet size the network
    // carries. False when the probe did not run to its end; failure then
    // receives the reason.
    bool optimizePacketSize(long* after, long* before, QString* failure = nullptr);
};

// The measuring cameras of one bandwidth manager view.
class CBandwidthMeasuringCameraSet
{
public:
    ~CBandwidthMeasuringCameraSet();
    CBandwidthMeasuringCamera* AddDevice(QSharedPointer<Plugin::DeviceRoster::ICameraInfo> cameraInfo,
                                         QPointer<Core::Plugin::IPluginInitializer> initializer);

    bool measuring = false;
    std::vector<CBandwidthMeasuringCamera*> cameras;
};

} // namespace Linkbudget
} // namespace Plugin
