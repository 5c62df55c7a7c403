// The instant camera: one device with its node maps, a buffer pool, a grab
// engine with its own grab-loop thread, and event handlers.
//
// Threads: every operation may be called from any thread. Open, Close,
// Attach, Detach, Destroy, StartGrabbing and StopGrabbing serialise on the
// camera's lock; the queries (IsOpen, IsGrabbing, IsCameraDeviceRemoved,
// the node maps) take no lock, so event handlers may call them. Closing,
// destroying or losing the device while grabbing stops the grab loop and
// returns every buffer; grab results handed out stay valid after that.
#pragma once

#include <Zelto/Device.h>
#include <Zelto/EventHandlers.h>
#include <Zelto/GrabResult.h>

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace Zelto {

enum EGrabStrategy
{
    GrabStrategy_OneByOne = 0,        // every result, in the order they were grabbed
    GrabStrategy_LatestImageOnly = 1, // treated as OneByOne by this SDK
    GrabStrategy_LatestImages = 2,    // treated as OneByOne by this SDK
    GrabStrategy_UpcomingImage = 3    // treated as OneByOne by this SDK
};

enum EGrabLoop
{
    GrabLoop_ProvidedByInstantCamera = 0, // the camera's grab-loop thread calls the image handlers
    GrabLoop_ProvidedByUser = 1           // the caller fetches results with RetrieveResult
};

enum ETimeoutHandling
{
    TimeoutHandling_Return = 0,
    TimeoutHandling_ThrowException = 1
};

// Waits without a limit.
inline constexpr unsigned int INFINITE_TIMEOUT = 0xFFFFFFFFu;

namespace Internal {
class CInstanceParameters;
class CGrabSession;
} // namespace Internal

// A parameter of the camera instance itself ("@CameraInstance"). The values
// take effect at the next StartGrabbing (buffers, grab-loop thread) or Open.
class ZELTO_API CInstanceIntegerParameter
{
public:
    int64_t GetValue() const;
    // Throws OutOfRangeException outside [GetMin, GetMax].
    void SetValue(int64_t value);
    bool TrySetValue(int64_t value);
    int64_t GetMin() const { return m_min; }
    int64_t GetMax() const { return m_max; }
    bool IsWritable() const { return true; }
    bool IsReadable() const { return true; }

    CInstanceIntegerParameter(Internal::CInstanceParameters* store, int64_t address, int64_t min, int64_t max)
        : m_store(store), m_address(address), m_min(min), m_max(max)
    {}

private:
    Internal::CInstanceParameters* m_store;
    int64_t m_address;
    int64_t m_min;
    int64_t m_max;
};

class ZELTO_API CInstanceBooleanParameter
{
public:
    bool GetValue() const;
    void SetValue(bool value);
    bool TrySetValue(bool value)
    {
        SetValue(value);
        return true;
    }
    bool IsWritable() const { return true; }
    bool IsReadable() const { return true; }

    CInstanceBooleanParameter(Internal::CInstanceParameters* store, int64_t address)
        : m_store(store), m_address(address)
    {}

private:
    Internal::CInstanceParameters* m_store;
    int64_t m_address;
};

class ZELTO_API CInstantCamera
{
public:
    CInstantCamera();
    explicit CInstantCamera(IZeltoDevice* device, ECleanup cleanup = Cleanup_Delete);
    // Stops grabbing, closes, and destroys the device when the camera owns it
    // (else detaches it); deletes the handlers registered with Cleanup_Delete.
    virtual ~CInstantCamera();
    CInstantCamera(const CInstantCamera&) = delete;
    CInstantCamera& operator=(const CInstantCamera&) = delete;

    // Device attachment. Attach replaces (and destroys, when owned) a device
    // attached before; an open device keeps its state.
    void Attach(IZeltoDevice* device, ECleanup cleanup = Cleanup_Delete);
    bool IsZeltoDeviceAttached() const;
    bool HasOwnership() const;
    // Stops grabbing and hands the device back without closing it.
    IZeltoDevice* DetachDevice();
    // Closes and destroys the attached device, owned or not.
    void DestroyDevice();
    IZeltoDevice* GetDevice() const;
    // A copy of the attached device's record (empty without a device).
    CDeviceInfo GetDeviceInfo() const;
    bool IsCameraDeviceRemoved() const { return m_removed.load(); }

    // Throws when no device is attached or the device cannot be opened.
    void Open();
    void Close();
    bool IsOpen() const { return m_open.load(); }

    // Starts the grab: sizes and queues MaxNumBuffer buffers (fewer when
    // maxImages is smaller), starts the stream and the camera. With
    // GrabLoop_ProvidedByInstantCamera the camera's own thread delivers the
    // results to the image handlers. The grab stops by itself after
    // maxImages results, after a grab-loop time-out (GrabLoopThreadUseTimeout,
    // then OnGrabError is fired) or when the device is lost.
    void StartGrabbing(EGrabStrategy strategy = GrabStrategy_OneByOne, EGrabLoop grabLoop = GrabLoop_ProvidedByUser);
    void StartGrabbing(size_t maxImages, EGrabStrategy strategy = GrabStrategy_OneByOne,
                       EGrabLoop grabLoop = GrabLoop_ProvidedByUser);
    // Waits up to timeoutMs for the next result (GrabLoop_ProvidedByUser).
    // False on time-out (or throws TimeoutException), when not grabbing or
    // when the grab was stopped meanwhile.
    bool RetrieveResult(unsigned int timeoutMs, CGrabResultPtr& result,
                        ETimeoutHandling handling = TimeoutHandling_ThrowException);
    // Stops the grab and waits for the grab-loop thread (called from the grab
    // loop itself it only asks the loop to end). Nothing when not grabbing.
    void StopGrabbing();
    bool IsGrabbing() const { return m_grabbing.load(); }
    // Starts, takes one result and stops.
    bool GrabOne(unsigned int timeoutMs, CGrabResultPtr& result,
                 ETimeoutHandling handling = TimeoutHandling_ThrowException);

    // Handlers, called in registration order. Registering null with
    // RegistrationMode_ReplaceAll removes every handler.
    void RegisterImageEventHandler(CImageEventHandler* handler, ERegistrationMode mode, ECleanup cleanup);
    bool DeregisterImageEventHandler(CImageEventHandler* handler);
    void RegisterConfiguration(CConfigurationEventHandler* handler, ERegistrationMode mode, ECleanup cleanup);
    bool DeregisterConfiguration(CConfigurationEventHandler* handler);

    // Node maps of the open camera; throw LogicalErrorException while closed.
    GenApi::INodeMap& GetNodeMap();
    GenApi::INodeMap& GetTLNodeMap();
    GenApi::INodeMap& GetStreamGrabberNodeMap();
    GenApi::INodeMap& GetEventGrabberNodeMap();
    // The camera instance's own parameters; always available.
    GenApi::INodeMap& GetInstantCameraNodeMap();

private:
    std::unique_ptr<Internal::CInstanceParameters> m_instance;

public:
    // Instance parameters ("@CameraInstance").
    CInstanceIntegerParameter MaxNumBuffer;
    CInstanceIntegerParameter MaxNumQueuedBuffer;
    CInstanceBooleanParameter MonitorModeActive;
    CInstanceBooleanParameter GrabCameraEvents;
    CInstanceBooleanParameter GrabLoopThreadPriorityOverride;
    CInstanceIntegerParameter GrabLoopThreadPriority;
    CInstanceBooleanParameter GrabLoopThreadUseTimeout;
    CInstanceIntegerParameter GrabLoopThreadTimeout;
    CInstanceBooleanParameter ClearBufferModeEnable;

private:
    template <class Handler>
    struct SEntry;
    using ConfigEntry = std::shared_ptr<SEntry<CConfigurationEventHandler>>;
    using ImageEntry = std::shared_ptr<SEntry<CImageEventHandler>>;

    void FireConfiguration(void (CConfigurationEventHandler::*event)(CInstantCamera&));
    void FireGrabError(const char* text);
    void FireImage(const CGrabResultPtr& result);
    struct SRemovalGate;
    // The camera is only touched once the gate has let the notice in.
    static void OnDeviceRemoved(CInstantCamera* camera, const std::shared_ptr<SRemovalGate>& gate, uint64_t attachment);
    void GrabLoop(std::shared_ptr<Internal::CGrabSession> session, bool useTimeout, uint32_t timeoutMs,
                  bool priorityOverride, int priority);
    // Ends a grab once: events, stream stop, buffers back. Any thread.
    void FinishGrab(const std::shared_ptr<Internal::CGrabSession>& session);
    void SetParamsLocked(bool locked);
    void DetachLocked();
    void CloseLocked();

    mutable std::recursive_mutex m_lock;
    IZeltoDevice* m_device = nullptr;
    bool m_ownsDevice = false;
    int m_removalId = 0;
    // The device's removal notice runs without the device's lock: the gate
    // lets it reach only the attachment it was registered for, and lets the
    // camera end only after every notice that got in has finished.
    std::shared_ptr<SRemovalGate> m_removalGate;
    std::atomic<bool> m_open{false};
    std::atomic<bool> m_grabbing{false};
    std::atomic<bool> m_removed{false};
    std::atomic<GenApi::INodeMap*> m_deviceMap{nullptr};
    std::atomic<GenApi::INodeMap*> m_tlMap{nullptr};
    std::atomic<GenApi::INodeMap*> m_streamMap{nullptr};

    std::mutex m_handlerMutex;
    std::vector<ConfigEntry> m_configHandlers;
    std::vector<ImageEntry> m_imageHandlers;

    std::mutex m_sessionMutex;
    std::shared_ptr<Internal::CGrabSession> m_session;
    std::thread m_grabThread;
    std::atomic<bool> m_stopRequested{false};
};

} // namespace Zelto
