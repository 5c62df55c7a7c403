#pragma once

#include "DeviceRoster/Device.h"
#include "FirmwareUpdatable.h"

#include <Tunables/ObjectState.h>
#include <Tunables/Tunables.h>
#include <Utils/FpsStatistic.h>
#include <Zelto/EventHandlers.h>
#include <Zelto/InstantCamera.h>

#include <QTimer>
#include <QVector>

#include <atomic>
#include <memory>

#include <mutex>

namespace Plugin {
namespace DeviceRoster {
namespace Internal {

class CCameraInfo;

// Feeds the chunk data of grabbed images to the device's chunk parser, so
// that the chunk features of the device node map describe the last image.
class CChunkParsingEventHander
    : public Zelto::CImageEventHandler
    , public Zelto::CConfigurationEventHandler
{
public:
    explicit CChunkParsingEventHander(QSharedPointer<Tunables::CObjectState> cameraLock);
    ~CChunkParsingEventHander() override;

    void OnImageGrabbed(Zelto::CInstantCamera& camera, const Zelto::CGrabResultPtr& grabResult) override;
    void OnAttached(Zelto::CInstantCamera& camera) override;
    void OnDetach(Zelto::CInstantCamera& camera) override;
    void OnOpened(Zelto::CInstantCamera& camera) override;
    void OnClose(Zelto::CInstantCamera& camera) override;
    void OnGrabStarted(Zelto::CInstantCamera& camera) override;

private:
    void destroyParser();

    // The grab thread feeds the parser while the camera's thread attaches,
    // replaces and destroys it: the parser, the result it holds on to and
    // the mode are only touched under this lock.
    std::mutex m_mutex;
    Zelto::CGrabResultPtr m_heldResult;
    Zelto::IChunkParser* m_parser = nullptr;
    Zelto::IZeltoDevice* m_device = nullptr;
    bool m_chunkModeActive = false;
    QSharedPointer<Tunables::CObjectState> m_cameraLock;
};

// The roster's handle of one camera: the SDK instant camera, the parameter
// collection and the locks that keep one camera's SDK calls in order.
class CCamera
    : public ICamera
    , public Zelto::CImageEventHandler
    , public Zelto::CConfigurationEventHandler
    , public IFirmwareUpdatable
{
    Q_OBJECT
    Q_INTERFACES(Plugin::DeviceRoster::Internal::IFirmwareUpdatable)
public:
    CCamera(QSharedPointer<ICameraInfo> info, QObject* parent = nullptr);
    ~CCamera() override;

    BaseInfoPtr getInfo() const override;
    bool isConnected() const override;
    bool isOpen() const override;
    QSharedPointer<Tunables::ITunables> getTunables() const override;
    bool isGrabbing() const override;
    bool isResponding() const override;
    bool isMonitorModeActive() const override;

    bool open(bool monitorMode) override;
    using IDevice::open;
    void close() override;
    void startGrabbing() override;
    void stopGrabbing() override;
    void singleShot(unsigned int timeout = 4294967294u) override;

    int getCompressionMode() const;
    QVector<unsigned char> getCompressionDescriptor() const;
    QVector<unsigned char> getCompressionDescriptorHash() const;
    uint64_t getImageSizeForDecompression() const;

    // The camera is about to close, or the viewer to end: a silence from now
    // on is the viewer's own doing and is not told. Any thread.
    void stopWatchingImages();

    // SDK events.
    void OnCameraDeviceRemoved(Zelto::CInstantCamera& camera) override;
    void OnGrabStart(Zelto::CInstantCamera& camera) override;
    void OnGrabStarted(Zelto::CInstantCamera& camera) override;
    void OnGrabStopped(Zelto::CInstantCamera& camera) override;
    void OnGrabError(Zelto::CInstantCamera& camera, const char* errorMessage) override;
    void OnImageGrabbed(Zelto::CInstantCamera& camera, const Zelto::CGrabResultPtr& grabResult) override;

    // Firmware updates (CameraFirmware.cpp).
    bool applyFirmwareUpdate(const GenApi::CFirmwareUpdateInfo& info, GenApi::IFirmwareUpdateProgressObserver* observer,
                             const QString& text) override;
    bool matchesFirmwareUpdate(const GenApi::CFirmwareUpdateInfo& info, bool& matches) override;

Q_SIGNALS:
    void invokeTimeout(qint64 lastKnownImageNumber);

private Q_SLOTS:
    void onFrameGrabberTimeout();
    void checkImagesArrive();

private:
    void initialize();
    void createTunables();
    void lazyCreateZeltoDevice();
    void attachZeltoDeviceToTunables();
    void detachZeltoDeviceFromTunables();
    void startPolling();
    void prepareGrab();
    // Watches a free-running continuous grab for images that stop coming.
    void watchImagesArrive();
    // The frame period the camera says its settings give (ms); 0 where it
    // says none. Throws when the camera cannot be read.
    double saidPeriodMs();
    // Whether the grab waits for triggers: TriggerMode On at any trigger
    // selector that starts or gates frames. Throws when the camera cannot be
    // read.
    bool waitsForTriggers();
    // Keeps the failure's description as the camera's error text; the
    // developer's detail goes to standard error under the context.
    void reportError(const char* context, const std::exception& exception) const;

    std::unique_ptr<Zelto::CInstantCamera> m_camera;
    QSharedPointer<ICameraInfo> m_info;
    QSharedPointer<Tunables::CTunables> m_tunables;
    QSharedPointer<Tunables::CObjectState> m_cameraLock;
    QSharedPointer<Tunables::CObjectState> m_collectionState;
    std::unique_ptr<CChunkParsingEventHander> m_chunkHandler;

    // Written by the grab thread, read by the timer in the camera's thread.
    mutable std::mutex m_statisticMutex;
    CCompressionStatistic m_compressionStatistic;
    FpsStatistic m_fpsStatistic;
    qint64 m_failedImageCount = 0;
    qint64 m_lastKnownImageNumber = 0;

    QTimer* m_timer = nullptr;
    int m_timeoutInterval = 500;
    // A free-running grab that delivers nothing says so once in the message
    // log, and again when images come back. The grab thread counts the
    // results and stamps the last one (steady clock, ms); the timer, in the
    // camera's thread, compares.
    QTimer* m_silenceTimer = nullptr;
    std::atomic<qint64> m_resultCount{0};
    std::atomic<qint64> m_lastResultMs{0};
    qint64 m_resultsAtSilence = -1; // the count when the silence was told; -1: not told
    // The period the camera said at the check before the latest result came,
    // and the longest it said since: a frame started at the old rate still
    // comes at the old period after a rate change (ms, 0: none said).
    double m_saidPeriodMs = 0.0;
    double m_longestSaidPeriodMs = 0.0;
    qint64 m_resultsAtCheck = 0;
    // When the check last found the grab waiting for triggers (ms; -1: not),
    // and the result count then.
    qint64 m_triggerWaitSeenMs = -1;
    qint64 m_resultsAtTriggerWait = 0;
    // Set when the camera begins to close or the viewer to end; the next
    // grab's start clears it.
    std::atomic<bool> m_closing{false};
    // Polls the node maps while the camera is open, so that polled features
    // (the stream statistics) announce their changes.
    QTimer* m_pollTimer = nullptr;
    int m_minNumBuffers = 10;
    int m_maxNumBuffers = 450;
    unsigned int m_usedBufferMemory = 8388608u;
};

} // namespace Internal
} // namespace DeviceRoster
} // namespace Plugin
