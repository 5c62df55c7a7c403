/*
 * Drives an attached device through open, grab and close, and tells registered handlers about
 * these steps. Calls that change the device take the recursive m_lock, so they nest: destroying
 * closes, and closing stops the grab. A grab lives in a session shared under m_sessionMutex; its
 * results are fetched by the caller in RetrieveResult or by a loop thread that passes them to the
 * image handlers. Whichever path ends the grab goes through FinishGrab, which does its work once
 * per session. Loss of the device is reported without m_lock and has to pass the removal gate.
 */
#include <Zelto/InstantCamera.h>

#include "DeviceBase.h"
#include "GrabSession.h"
#include "InstanceParameters.h"

#include <Zelto/TlFactory.h>

#include <GenApi/Interfaces.h>
#include <GenICam/GCException.h>

#include <algorithm>
#include <condition_variable>
#include <cstdio>
#include <pthread.h>
#include <sched.h>

namespace Zelto {

using Internal::CInstanceParameters;

// One registration, held through shared pointers. The Fire methods call handlers from a copy of
// the list, so an entry deregistered meanwhile, and an owned handler with it, lives until the last
// copy is dropped.
template <class Handler>
struct CInstantCamera::SEntry
{
    SEntry(Handler* h, bool own) : handler(h), owned(own) {}
    ~SEntry()
    {
        if (owned)
            delete handler;
    }
    SEntry(const SEntry&) = delete;
    SEntry& operator=(const SEntry&) = delete;
    Handler* handler;
    bool owned;
};

namespace {

void ReportHandlerFailure(const char* what)
{
    // A handler's failure must not end the grab or the operation; it is still
    // told, because nobody else will.
    std::fprintf(stderr, "Zelto: an event handler threw: %s\n", what);
}

// Swallows whatever the call throws, so that one failing handler does not keep the handlers after
// it from being called.
template <class Call>
void Guarded(Call&& call)
{
    try {
        call();
    } catch (const std::exception& e) {
        ReportHandlerFailure(e.what());
    } catch (...) {
        ReportHandlerFailure("an unknown exception");
    }
}

// Gives null for a device that is not built on CDeviceBase; such a device gets no removal
// callback, and StartGrabbing finds no stream for it.
Internal::CDeviceBase* Base(IZeltoDevice* device) { return dynamic_cast<Internal::CDeviceBase*>(device); }

// The camera whose grab-loop thread this is (null in other threads).
thread_local const CInstantCamera* t_grabLoopOf = nullptr;

} // namespace

// Decides whether a removal notice may still touch the camera. The callback holds it by shared
// pointer, so it can be asked after the camera is gone. Its mutex guards all the fields, and the
// destructor waits on `idle` for notices already let in.
struct CInstantCamera::SRemovalGate
{
    std::mutex mutex;
    std::condition_variable idle;
    uint64_t attachment = 0; // counts the detaches
    bool open = true;        // until the camera ends
    int running = 0;         // notices past the gate
    std::vector<std::thread::id> runners;
};

// The parameter objects receive the raw pointer of m_instance, so the class has to declare
// m_instance ahead of them: members are initialised in the order of declaration, not of this list.
CInstantCamera::CInstantCamera()
    : m_instance(std::make_unique<CInstanceParameters>())
    , MaxNumBuffer(m_instance.get(), CInstanceParameters::MaxNumBuffer, 1, CInstanceParameters::MaxBuffers)
    , MaxNumQueuedBuffer(m_instance.get(), CInstanceParameters::MaxNumQueuedBuffer, 1, CInstanceParameters::MaxBuffers)
    , MonitorModeActive(m_instance.get(), CInstanceParameters::MonitorModeActive)
    , GrabCameraEvents(m_instance.get(), CInstanceParameters::GrabCameraEvents)
    , GrabLoopThreadPriorityOverride(m_instance.get(), CInstanceParameters::GrabLoopThreadPriorityOverride)
    , GrabLoopThreadPriority(m_instance.get(), CInstanceParameters::GrabLoopThreadPriority, 1, 99)
    , GrabLoopThreadUseTimeout(m_instance.get(), CInstanceParameters::GrabLoopThreadUseTimeout)
    , GrabLoopThreadTimeout(m_instance.get(), CInstanceParameters::GrabLoopThreadTimeout, 0, 0xFFFFFFFFll)
    , ClearBufferModeEnable(m_instance.get(), CInstanceParameters::ClearBufferModeEnable)
    , m_removalGate(std::make_shared<SRemovalGate>())
{}

// The delegated constructor has completed by the time Attach runs, so an exception from Attach
// still runs the destructor.
CInstantCamera::CInstantCamera(IZeltoDevice* device, ECleanup cleanup) : CInstantCamera() { Attach(device, cleanup); }

CInstantCamera::~CInstantCamera()
{
    // A destructor must not let an exception out, or the process terminates. The lock is recursive
    // because DestroyDevice takes it again.
    try {
        std::lock_guard<std::recursive_mutex> lock(m_lock);
        if (m_device) {
            if (m_ownsDevice)
                DestroyDevice();
            else
                DetachLocked();
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "Zelto: releasing the camera's device failed: %s\n", e.what());
    }
    {
        std::lock_guard<std::recursive_mutex> lock(m_lock);
        // A thread cannot join itself, hence the test for the loop's own thread.
        if (m_grabThread.joinable() && t_grabLoopOf != this)
            m_grabThread.join();
    }
    {
        // A removal notice that got in before the detach still uses the
        // camera: it ends first (unless the camera ends inside it).
        std::unique_lock<std::mutex> lock(m_removalGate->mutex);
        m_removalGate->open = false;
        const std::thread::id self = std::this_thread::get_id();
        // A notice running in this very thread cannot end before the destructor returns, so
        // waiting for it would hang; finding the own id among the runners ends the wait at once.
        m_removalGate->idle.wait(lock, [&] {
            const auto& runners = m_removalGate->runners;
            return std::find(runners.begin(), runners.end(), self) != runners.end() || m_removalGate->running == 0;
        });
    }
    // Handlers registered with Cleanup_Delete are deleted with their
    // entries; the others may be gone already and are not called.
    std::lock_guard<std::mutex> lock(m_handlerMutex);
    m_configHandlers.clear();
    m_imageHandlers.clear();
}

// ---- handlers ----------------------------------------------------------

void CInstantCamera::RegisterImageEventHandler(CImageEventHandler* handler, ERegistrationMode mode, ECleanup cleanup)
{
    // Declared outside the locked block: the old entries are told and released without
    // m_handlerMutex, so a handler may register or deregister others from its callback without
    // blocking on that mutex.
    std::vector<ImageEntry> removed;
    {
        std::lock_guard<std::mutex> lock(m_handlerMutex);
        if (mode == RegistrationMode_ReplaceAll)
            removed.swap(m_imageHandlers);
        if (handler)
            m_imageHandlers.push_back(std::make_shared<SEntry<CImageEventHandler>>(handler, cleanup == Cleanup_Delete));
    }
    for (auto& entry : removed)
        if (entry->handler != handler)
            Guarded([&] { entry->handler->OnImageEventHandlerDeregistered(*this); });
    if (handler)
        Guarded([&] { handler->OnImageEventHandlerRegistered(*this); });
}

bool CInstantCamera::DeregisterImageEventHandler(CImageEventHandler* handler)
{
    ImageEntry removed;
    {
        std::lock_guard<std::mutex> lock(m_handlerMutex);
        for (auto it = m_imageHandlers.begin(); it != m_imageHandlers.end(); ++it)
            if ((*it)->handler == handler) {
                // The copy keeps the entry, and an owned handler, alive until its notice below is
                // done. One call removes one registration; a handler registered twice needs two
                // calls.
                removed = *it;
                m_imageHandlers.erase(it);
                break;
            }
    }
    if (removed)
        Guarded([&] { handler->OnImageEventHandlerDeregistered(*this); });
    return bool(removed);
}

void CInstantCamera::RegisterConfiguration(CConfigurationEventHandler* handler, ERegistrationMode mode,
                                           ECleanup cleanup)
{
    std::vector<ConfigEntry> removed;
    {
        std::lock_guard<std::mutex> lock(m_handlerMutex);
        if (mode == RegistrationMode_ReplaceAll)
            removed.swap(m_configHandlers);
        if (handler)
            m_configHandlers.push_back(
                std::make_shared<SEntry<CConfigurationEventHandler>>(handler, cleanup == Cleanup_Delete));
    }
    // A handler that is registered again by the same call is not told that it was deregistered.
    for (auto& entry : removed)
        if (entry->handler != handler)
            Guarded([&] { entry->handler->OnConfigurationDeregistered(*this); });
    if (handler)
        Guarded([&] { handler->OnConfigurationRegistered(*this); });
}

bool CInstantCamera::DeregisterConfiguration(CConfigurationEventHandler* handler)
{
    ConfigEntry removed;
    {
        std::lock_guard<std::mutex> lock(m_handlerMutex);
        for (auto it = m_configHandlers.begin(); it != m_configHandlers.end(); ++it)
            if ((*it)->handler == handler) {
                removed = *it;
                m_configHandlers.erase(it);
                break;
            }
    }
    if (removed)
        Guarded([&] { handler->OnConfigurationDeregistered(*this); });
    return bool(removed);
}

// Calls the handlers from a snapshot taken under the mutex, so they may change the registrations.
// A change counts from the next event on: a handler removed during this one can still be called,
// and one added is not.
void CInstantCamera::FireConfiguration(void (CConfigurationEventHandler::*event)(CInstantCamera&))
{
    std::vector<ConfigEntry> handlers;
    {
        std::lock_guard<std::mutex> lock(m_handlerMutex);
        handlers = m_configHandlers;
    }
    for (auto& entry : handlers)
        Guarded([&] { (entry->handler->*event)(*this); });
}

void CInstantCamera::FireGrabError(const char* text)
{
    std::vector<ConfigEntry> handlers;
    {
        std::lock_guard<std::mutex> lock(m_handlerMutex);
        handlers = m_configHandlers;
    }
    for (auto& entry : handlers)
        Guarded([&] { entry->handler->OnGrabError(*this, text); });
}

void CInstantCamera::FireImage(const CGrabResultPtr& result)
{
    std::vector<ImageEntry> handlers;
    {
        std::lock_guard<std::mutex> lock(m_handlerMutex);
        handlers = m_imageHandlers;
    }
    // Each handler hears of the gap before the image that follows it: with 3 skipped images it
    // gets OnImagesSkipped with 3, then OnImageGrabbed; with 0 it gets the image alone.
    const int64_t skipped = result->GetNumberOfSkippedImages();
    for (auto& entry : handlers) {
        if (skipped > 0)
            Guarded([&] { entry->handler->OnImagesSkipped(*this, size_t(skipped)); });
        Guarded([&] { entry->handler->OnImageGrabbed(*this, result); });
    }
}

// ---- device attachment -----------------------------------------------------

void CInstantCamera::Attach(IZeltoDevice* device, ECleanup cleanup)
{
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    // Attaching the same device again changes nothing but the ownership; the grab goes on and no
    // events are fired.
    if (device && device == m_device) {
        m_ownsDevice = cleanup == Cleanup_Delete;
        return;
    }
    // The previous device is let go before the null test below, so attaching null amounts to a
    // detach, or to destroying a device the camera owns.
    if (m_device) {
        if (m_ownsDevice)
            DestroyDevice();
        else
            DetachLocked();
    }
    if (!device)
        return;
    FireConfiguration(&CConfigurationEventHandler::OnAttach);
    m_device = device;
    m_ownsDevice = cleanup == Cleanup_Delete;
    // Set before the callback is registered: for a device that is already gone the flag starts as
    // true, and OnDeviceRemoved then drops a late notice.
    m_removed = device->IsRemoved();
    if (Internal::CDeviceBase* base = Base(device)) {
        uint64_t attachment = 0;
        {
            // The callback carries the number of this attachment. If it is 4, DetachLocked raises
            // the gate to 5, and a notice still on its way with 4 is turned away.
            std::lock_guard<std::mutex> gateLock(m_removalGate->mutex);
            attachment = m_removalGate->attachment;
        }
        m_removalId = base->RegisterRemovalCallback(
            [this, gate = m_removalGate, attachment] { OnDeviceRemoved(this, gate, attachment); });
    }
    // A device that was opened beforehand is taken over as open, without OnOpen or OnOpened.
    if (device->IsOpen()) {
        m_deviceMap = device->GetNodeMap();
        m_tlMap = device->GetTLNodeMap();
        m_streamMap = device->GetStreamGrabberNodeMap();
        m_open = true;
    }
    FireConfiguration(&CConfigurationEventHandler::OnAttached);
}

bool CInstantCamera::IsZeltoDeviceAttached() const
{
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    return m_device != nullptr;
}

bool CInstantCamera::HasOwnership() const
{
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    return m_device && m_ownsDevice;
}

IZeltoDevice* CInstantCamera::GetDevice() const
{
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    return m_device;
}

CDeviceInfo CInstantCamera::GetDeviceInfo() const
{
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    return m_device ? m_device->GetDeviceInfo() : CDeviceInfo();
}

// Needs m_lock held by the caller. The grab is stopped while the device and its maps are still
// set, because FinishGrab unlocks the parameters through m_deviceMap. OnDetach handlers still find
// the device, OnDetached handlers do not. The device is not closed here.
void CInstantCamera::DetachLocked()
{
    if (!m_device)
        return;
    StopGrabbing();
    FireConfiguration(&CConfigurationEventHandler::OnDetach);
    {
        // A removal notice of this attachment that comes later is dropped.
        std::lock_guard<std::mutex> gateLock(m_removalGate->mutex);
        ++m_removalGate->attachment;
    }
    if (Internal::CDeviceBase* base = Base(m_device))
        base->DeregisterRemovalCallback(m_removalId);
    m_removalId = 0;
    m_deviceMap = nullptr;
    m_tlMap = nullptr;
    m_streamMap = nullptr;
    m_open = false;
    m_device = nullptr;
    m_ownsDevice = false;
    m_removed = false;
    FireConfiguration(&CConfigurationEventHandler::OnDetached);
}

IZeltoDevice* CInstantCamera::DetachDevice()
{
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    // Saved first because DetachLocked clears m_device. The caller gets the pointer, also where
    // the camera owned the device, and null if none was attached.
    IZeltoDevice* device = m_device;
    DetachLocked();
    return device;
}

void CInstantCamera::DestroyDevice()
{
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    if (!m_device)
        return;
    // For an open device the events come as OnClose, OnClosed, OnDestroy, OnDetach, OnDetached,
    // OnDestroyed. Detaching comes before the factory call because it still uses the device to
    // deregister the callback.
    Close();
    FireConfiguration(&CConfigurationEventHandler::OnDestroy);
    IZeltoDevice* device = m_device;
    DetachLocked();
    CTlFactory::GetInstance().DestroyDevice(device);
    FireConfiguration(&CConfigurationEventHandler::OnDestroyed);
}

void CInstantCamera::OnDeviceRemoved(CInstantCamera* camera, const std::shared_ptr<SRemovalGate>& gate,
                                     uint64_t attachment)
{
    // Runs in whichever thread noticed the loss, without the camera's lock:
    // the thread holding it may be waiting for this very callback.
    std::shared_ptr<Internal::CGrabSession> session;
    {
        std::lock_guard<std::mutex> gateLock(gate->mutex);
        // The order of the tests matters: `camera` may point to an ended object until the gate is
        // known to be open. The exchange comes last and lets one notice per attachment through.
        if (!gate->open || gate->attachment != attachment || camera->m_removed.exchange(true))
            return;
        // Counted under the gate's mutex, so from here on the destructor waits for this notice and
        // `camera` stays usable for the calls below.
        ++gate->running;
        gate->runners.push_back(std::this_thread::get_id());
        // Nested inside the gate's mutex; code that takes both has to keep this order, or two
        // threads can block each other.
        std::lock_guard<std::mutex> lock(camera->m_sessionMutex);
        session = camera->m_session;
    }
    if (session)
        session->Cancel();
    camera->FireConfiguration(&CConfigurationEventHandler::OnCameraDeviceRemoved);
    // The camera may have ended inside the handlers: only the gate is used.
    std::lock_guard<std::mutex> gateLock(gate->mutex);
    --gate->running;
    auto& runners = gate->runners;
    // Removes a single entry, matching the one push above.
    runners.erase(std::find(runners.begin(), runners.end(), std::this_thread::get_id()));
    gate->idle.notify_all();
}

// ---- open and close ---------------------------------------------------------

void CInstantCamera::Open()
{
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    if (!m_device)
        throw GenICam::LogicalErrorException("Open: no device is attached to the camera.");
    if (m_open)
        return;
    // Fired before MonitorModeActive is read, so an OnOpen handler can still choose the mode.
    FireConfiguration(&CConfigurationEventHandler::OnOpen);
    if (MonitorModeActive.GetValue())
        m_device->OpenToMonitor();
    else
        m_device->Open();
    m_deviceMap = m_device->GetNodeMap();
    m_tlMap = m_device->GetTLNodeMap();
    m_streamMap = m_device->GetStreamGrabberNodeMap();
    // The maps and the flag are set before OnOpened, so that its handlers can already use
    // GetNodeMap and set up the camera.
    m_open = true;
    FireConfiguration(&CConfigurationEventHandler::OnOpened);
}

void CInstantCamera::CloseLocked()
{
    if (!m_open)
        return;
    StopGrabbing();
    FireConfiguration(&CConfigurationEventHandler::OnClose);
    // Cleared before the device closes, so that the getters throw from here on instead of handing
    // out a map of a closed device. OnClose handlers above could still use the maps.
    m_deviceMap = nullptr;
    m_tlMap = nullptr;
    m_streamMap = nullptr;
    m_open = false;
    if (m_device)
        m_device->Close();
    FireConfiguration(&CConfigurationEventHandler::OnClosed);
}

void CInstantCamera::Close()
{
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    CloseLocked();
}

// ---- node maps --------------------------------------------------------------

namespace {
// Turns a missing map into an exception that names the getter. The getters do not take m_lock, so
// a loop handler can call them while StopGrabbing holds that lock and waits for the loop.
GenApi::INodeMap& Require(GenApi::INodeMap* map, const char* what)
{
    if (!map)
        throw GenICam::LogicalErrorException(std::string(what) + ": the camera is not open.");
    return *map;
}
} // namespace

GenApi::INodeMap& CInstantCamera::GetNodeMap() { return Require(m_deviceMap.load(), "GetNodeMap"); }
GenApi::INodeMap& CInstantCamera::GetTLNodeMap() { return Require(m_tlMap.load(), "GetTLNodeMap"); }
GenApi::INodeMap& CInstantCamera::GetStreamGrabberNodeMap()
{
    return Require(m_streamMap.load(), "GetStreamGrabberNodeMap");
}
GenApi::INodeMap& CInstantCamera::GetEventGrabberNodeMap()
{
    if (!m_open)
        throw GenICam::LogicalErrorException("GetEventGrabberNodeMap: the camera is not open.");
    return m_instance->EventGrabberNodeMap();
}
GenApi::INodeMap& CInstantCamera::GetInstantCameraNodeMap() { return m_instance->NodeMap(); }

// ---- grabbing ---------------------------------------------------------------

void CInstantCamera::SetParamsLocked(bool locked)
{
    // Size and format must not change under a running stream.
    GenApi::INodeMap* map = m_deviceMap.load();
    // A removed device is not written to any more.
    if (!map || m_removed)
        return;
    try {
        auto* node = dynamic_cast<GenApi::IInteger*>(map->GetNode("TLParamsLocked"));
        if (node && GenApi::IsWritable(node))
            node->SetValue(locked ? 1 : 0);
    } catch (const std::exception&) {
        // A camera that refuses the lock (or was lost) still grabs.
    }
}

void CInstantCamera::StartGrabbing(EGrabStrategy strategy, EGrabLoop grabLoop) { StartGrabbing(0, strategy, grabLoop); }

void CInstantCamera::StartGrabbing(size_t maxImages, EGrabStrategy, EGrabLoop grabLoop)
{
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    if (!m_open)
        throw GenICam::LogicalErrorException("StartGrabbing: the camera is not open.");
    if (m_removed)
        throw GenICam::RuntimeException("StartGrabbing: the camera device was removed.");
    if (m_grabbing)
        throw GenICam::LogicalErrorException("StartGrabbing: the camera is grabbing already.");
    if (t_grabLoopOf == this)
        throw GenICam::LogicalErrorException("StartGrabbing: cannot restart from the grab-loop thread.");
    // A loop that ended by itself, by its image limit or a time-out, leaves a joinable thread
    // behind; assigning a new thread over it would terminate the process.
    if (m_grabThread.joinable())
        m_grabThread.join();
    Internal::CDeviceBase* base = Base(m_device);
    Internal::IStreamSource* stream = base ? base->GetStreamSource() : nullptr;
    if (!stream)
        throw GenICam::RuntimeException("StartGrabbing: the device has no stream channel.");

    // Fired before the settings are read, so a handler can still adjust parameters such as
    // MaxNumBuffer for this grab.
    FireConfiguration(&CConfigurationEventHandler::OnGrabStart);
    Internal::SGrabSettings settings;
    settings.bufferCount = size_t(MaxNumBuffer.GetValue());
    // More buffers than images would never be filled: with MaxNumBuffer at 10 and one image
    // wanted, a single buffer is allocated.
    if (maxImages)
        settings.bufferCount = std::min(settings.bufferCount, maxImages);
    settings.maxQueued = size_t(MaxNumQueuedBuffer.GetValue());
    settings.bufferSize = stream->GetPayloadSize();
    settings.maxImages = maxImages;
    settings.clearBuffers = ClearBufferModeEnable.GetValue();
    settings.monitorMode = MonitorModeActive.GetValue();
    if (settings.bufferSize == 0)
        throw GenICam::RuntimeException("StartGrabbing: the device reports a payload size of 0.");

    // Has to be made as a shared pointer, since the session derives from enable_shared_from_this.
    auto session = std::make_shared<Internal::CGrabSession>(stream, settings);
    {
        // The device's own use of the stream channel (a packet-size probe)
        // ends before the parameters are locked, and none begins until the
        // stream runs: a locked camera refuses the probe's packet sizes.
        const std::unique_lock<std::mutex> channel = stream->HoldStreamChannel();
        if (!settings.monitorMode)
            SetParamsLocked(true);
        try {
            session->Start();
        } catch (...) {
            // No session is published yet, so FinishGrab will not run for this grab and the
            // parameters have to be unlocked here.
            if (!settings.monitorMode)
                SetParamsLocked(false);
            throw;
        }
    }
    m_stopRequested = false;
    {
        std::lock_guard<std::mutex> sessionLock(m_sessionMutex);
        m_session = session;
    }
    m_grabbing = true;
    // Announced before the loop runs, so that a grab ending at once still
    // reports its start first.
    FireConfiguration(&CConfigurationEventHandler::OnGrabStarted);
    // If an OnGrabStarted handler stopped the grab, m_stopRequested is true by now: the new thread
    // skips its loop, and FinishGrab returns at once because the session is finished already.
    if (grabLoop == GrabLoop_ProvidedByInstantCamera) {
        // Read once and passed by value, so later changes to these parameters apply to the next
        // grab.
        const bool useTimeout = GrabLoopThreadUseTimeout.GetValue();
        const uint32_t timeout = uint32_t(GrabLoopThreadTimeout.GetValue());
        const bool priorityOverride = GrabLoopThreadPriorityOverride.GetValue();
        const int priority = int(GrabLoopThreadPriority.GetValue());
        m_grabThread =
            std::thread(&CInstantCamera::GrabLoop, this, session, useTimeout, timeout, priorityOverride, priority);
    }
}

void CInstantCamera::GrabLoop(std::shared_ptr<Internal::CGrabSession> session, bool useTimeout, uint32_t timeoutMs,
                              bool priorityOverride, int priority)
{
    // Marks the thread, so that StopGrabbing called from a handler does not try to join it.
    t_grabLoopOf = this;
    if (priorityOverride) {
        sched_param param{};
        param.sched_priority = priority;
        // Needs privileges; without them the thread keeps its priority.
        (void)pthread_setschedparam(pthread_self(), SCHED_FIFO, &param);
    }
    while (!m_stopRequested) {
        CGrabResultPtr result;
        const Internal::EWaitResult wait = session->Retrieve(useTimeout ? timeoutMs : INFINITE_TIMEOUT, result);
        if (wait == Internal::EWaitResult::Filled) {
            FireImage(result);
            // Gives up the loop's hold before the next wait, so that the buffer can be queued
            // again unless a handler kept the result.
            result.Release();
            // Tested after the image was handed out, so the last image of a limited grab still
            // reaches the handlers.
            if (session->Done())
                break;
        } else if (wait == Internal::EWaitResult::Timeout) {
            const std::string text =
                "No image was grabbed within the grab-loop time-out of " + std::to_string(timeoutMs) + " ms.";
            FireGrabError(text.c_str());
            break;
        } else {
            break; // cancelled or the device was lost
        }
    }
    FinishGrab(session);
}

// Reached from the loop, from RetrieveResult and from StopGrabbing; TryBeginFinish lets the first
// caller through and the others return without waiting for it. The parameters are unlocked after
// the stream has stopped, so the image size cannot change under it.
void CInstantCamera::FinishGrab(const std::shared_ptr<Internal::CGrabSession>& session)
{
    if (!session || !session->TryBeginFinish())
        return;
    FireConfiguration(&CConfigurationEventHandler::OnGrabStop);
    session->Stop();
    if (!session->MonitorMode())
        SetParamsLocked(false);
    {
        std::lock_guard<std::mutex> lock(m_sessionMutex);
        if (m_session == session)
            m_session.reset();
    }
    // Cleared before OnGrabStopped, so its handlers already see the grab as ended.
    m_grabbing = false;
    FireConfiguration(&CConfigurationEventHandler::OnGrabStopped);
}

bool CInstantCamera::RetrieveResult(unsigned int timeoutMs, CGrabResultPtr& result, ETimeoutHandling handling)
{
    result.Release();
    // Waits on its own reference and without m_lock, so StopGrabbing in another thread can cancel
    // the wait and the session stays alive until it returns.
    std::shared_ptr<Internal::CGrabSession> session;
    {
        std::lock_guard<std::mutex> lock(m_sessionMutex);
        session = m_session;
    }
    if (!session)
        return false;
    const Internal::EWaitResult wait = session->Retrieve(timeoutMs, result);
    if (wait == Internal::EWaitResult::Filled) {
        // The last image ends the grab inside this call, so OnGrabStopped comes before the caller
        // sees the result.
        if (session->Done())
            FinishGrab(session);
        return true;
    }
    if (wait == Internal::EWaitResult::Timeout && handling == TimeoutHandling_ThrowException)
        throw GenICam::TimeoutException("RetrieveResult: no result within " + std::to_string(timeoutMs) + " ms.");
    if (wait == Internal::EWaitResult::Removed)
        FinishGrab(session);
    // Reached without a result: cancelled, device lost, or timed out where the caller did not ask
    // for an exception.
    return false;
}

void CInstantCamera::StopGrabbing()
{
    if (t_grabLoopOf == this) {
        // Inside a handler of the loop: the loop ends after the handler
        // returns and finishes the grab itself.
        m_stopRequested = true;
        // Taken without m_lock, which another thread may hold while it waits for this loop to end.
        std::lock_guard<std::mutex> lock(m_sessionMutex);
        if (m_session)
            m_session->Cancel();
        return;
    }
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    std::shared_ptr<Internal::CGrabSession> session;
    {
        std::lock_guard<std::mutex> sessionLock(m_sessionMutex);
        session = m_session;
    }
    m_stopRequested = true;
    // Has to come before the join: a loop without a time-out waits in Retrieve until it is
    // cancelled.
    if (session)
        session->Cancel();
    if (m_grabThread.joinable())
        m_grabThread.join();
    // A loop thread has usually finished the grab by now and the call does nothing; for a grab
    // driven by RetrieveResult the work is done here.
    FinishGrab(session);
}

bool CInstantCamera::GrabOne(unsigned int timeoutMs, CGrabResultPtr& result, ETimeoutHandling handling)
{
    StartGrabbing(1, GrabStrategy_OneByOne, GrabLoop_ProvidedByUser);
    bool ok = false;
    try {
        ok = RetrieveResult(timeoutMs, result, handling);
    } catch (...) {
        StopGrabbing();
        throw;
    }
    // After a successful retrieve the limit of 1 has already ended the grab and no session is
    // left; after a time-out this call ends it.
    StopGrabbing();
    return ok;
}

} // namespace Zelto
