#include "GenTLTransportLayer.h"

#include "../DescriptionUrl.h"
#include "../XmlBuilder.h"
#include "DeliveryGuard.h"

#include <Zelto/TlFactory.h>

#include <GenApi/NodeMapFactory.h>
#include <GenICam/GCException.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <functional>
#include <sstream>
#include <system_error>
#include <thread>
#include <vector>

namespace Zelto::Internal::GenTL {

namespace {

// Reads an id of a list (interfaces, devices, streams) like an info string.
template <class Query>
std::string IdString(Query&& query)
{
    return InfoString(
        [&](INFO_DATATYPE*, void* buffer, size_t* size) { return query(static_cast<char*>(buffer), size); });
}

// Longer lists a producer reports are cut: walking billions of entries
// would stall every enumeration.
constexpr uint32_t MaxListEntries = 1024;

// Reads a number; an answer the producer types as text or as a buffer is no
// number and leaves the value as it was.
template <class T, class Query>
bool InfoValue(Query&& query, T& value)
{
    INFO_DATATYPE type = INFO_DATATYPE_UNKNOWN;
    T answer = value;
    size_t size = sizeof(T);
    if (query(&type, &answer, &size) != GC_ERR_SUCCESS || type == INFO_DATATYPE_STRING
        || type == INFO_DATATYPE_STRINGLIST || type == INFO_DATATYPE_BUFFER)
        return false;
    value = answer;
    return true;
}

std::string ReadUrl(const CLibrary& library, PORT_HANDLE port, const std::string& url)
{
    return ReadDescriptionUrl(url, [&](uint64_t address, void* buffer, size_t length) {
        size_t size = length;
        const GC_ERROR error = library.F().GCReadPort(port, address, buffer, &size);
        if (error != GC_ERR_SUCCESS || size != length)
            throw GenICam::RuntimeException("Reading the description '" + url
                                            + "' failed: " + library.LastError(error));
    });
}

std::string EmptyDescription(const char* model)
{
    CXmlBuilder x(model, "GenTL", "Module without a description");
    x.Category("Root", {});
    x.Port("Device");
    return x.Finish();
}

std::string Hex(uint64_t value)
{
    char text[20];
    std::snprintf(text, sizeof text, "%08llX", static_cast<unsigned long long>(value));
    return text;
}

int32_t PayloadTypeOf(uint64_t gentlType)
{
    switch (gentlType) {
    case PAYLOAD_TYPE_IMAGE:
        return 0;
    case PAYLOAD_TYPE_RAW_DATA:
        return 1;
    case PAYLOAD_TYPE_FILE:
        return 2;
    case PAYLOAD_TYPE_CHUNK_DATA:
        return 3;
    case PAYLOAD_TYPE_UNKNOWN:
        return 0;
    default:
        return 0x8000;
    }
}

} // namespace

std::unique_ptr<GenApi::INodeMap> NodeMapOfPort(const CLibrary& library, PORT_HANDLE port)
{
    std::string url;
    uint32_t count = 0;
    if (library.F().GCGetNumPortURLs && library.F().GCGetPortURLInfo
        && library.F().GCGetNumPortURLs(port, &count) == GC_ERR_SUCCESS && count > 0) {
        url = InfoString([&](INFO_DATATYPE* type, void* buffer, size_t* size) {
            return library.F().GCGetPortURLInfo(port, 0, URL_INFO_URL, type, buffer, size);
        });
    }
    if (url.empty())
        url = IdString([&](char* buffer, size_t* size) { return library.F().GCGetPortURL(port, buffer, size); });
    if (url.empty())
        return nullptr;
    const std::string data = ReadUrl(library, port, url);
    return GenApi::CNodeMapFactory(GenApi::ContentType_Auto, data.data(), data.size()).CreateNodeMap("Device");
}

// ---- ports ------------------------------------------------------------------

class CGenTLDevice;
void NotifyLost(CGenTLDevice* device);

void CPort::Fail(GC_ERROR error, const char* what)
{
    const std::string text = std::string(what) + " failed: " + m_library->LastError(error);
    if (error == GC_ERR_INVALID_HANDLE || error == GC_ERR_NOT_AVAILABLE) {
        if (m_owner)
            NotifyLost(m_owner);
        throw GenICam::AccessException(text);
    }
    if (error == GC_ERR_INVALID_ADDRESS)
        throw GenICam::InvalidArgumentException(text);
    if (error == GC_ERR_ACCESS_DENIED)
        throw GenICam::AccessException(text);
    if (error == GC_ERR_TIMEOUT)
        throw GenICam::TimeoutException(text);
    throw GenICam::RuntimeException(text);
}

void CPort::Read(void* buffer, int64_t address, int64_t length)
{
    size_t size = size_t(length);
    const GC_ERROR error = m_library->F().GCReadPort(m_port, uint64_t(address), buffer, &size);
    if (error != GC_ERR_SUCCESS)
        Fail(error, "Port read");
}

void CPort::Write(const void* buffer, int64_t address, int64_t length)
{
    size_t size = size_t(length);
    const GC_ERROR error = m_library->F().GCWritePort(m_port, uint64_t(address), buffer, &size);
    if (error != GC_ERR_SUCCESS)
        Fail(error, "Port write");
}

// ---- device and stream ----------------------------------------------------------

namespace {

// EventGetData runs on a thread of the device's own: a producer whose call
// never returns (its timeout and EventKill ignored) then holds up that
// thread only, not the grab thread that stopping the grab waits for. The
// state is shared with the thread, which may outlive the device.
struct SEventCall
{
    std::mutex mutex;
    std::condition_variable wake;
    bool requested = false; // a call is asked for
    bool running = false;   // the producer has the call
    bool answered = false;  // its answer waits to be taken
    bool stop = false;
    uint64_t timeout = 0;
    GC_ERROR error = GC_ERR_SUCCESS;
    EVENT_NEW_BUFFER_DATA data{};
};

void EventCallLoop(std::shared_ptr<CLibrary> library, EVENT_HANDLE event, std::shared_ptr<SEventCall> call)
{
    std::unique_lock<std::mutex> lock(call->mutex);
    for (;;) {
        call->wake.wait(lock, [&] { return call->stop || call->requested; });
        if (call->stop)
            return;
        call->requested = false;
        call->running = true;
        const uint64_t timeout = call->timeout;
        lock.unlock();
        EVENT_NEW_BUFFER_DATA data{};
        size_t size = sizeof data;
        const GC_ERROR error = library->F().EventGetData(event, &data, &size, timeout);
        lock.lock();
        call->running = false;
        call->answered = true;
        call->error = error;
        call->data = data;
        call->wake.notify_all();
    }
}

// How much longer than the timeout it was given a producer's EventGetData
// may take before a wait gives up on it (the call stays with its thread).
constexpr uint64_t EventCallGraceMs = 1000;
// How long closing waits for a call the producer does not give back.
constexpr auto EventCallCloseWait = std::chrono::seconds(2);
// How long stopping the stream waits for DSStopAcquisition.
constexpr auto StopCallWait = std::chrono::seconds(5);

// Runs a producer call on a thread of its own; false when it has not
// returned within `limit` (it goes on by itself, holding up nobody).
bool CallWithin(std::chrono::milliseconds limit, std::function<void()> call)
{
    struct SState
    {
        std::mutex mutex;
        std::condition_variable wake;
        bool done = false;
    };
    auto state = std::make_shared<SState>();
    try {
        std::thread([state, call] {
            call();
            std::lock_guard<std::mutex> lock(state->mutex);
            state->done = true;
            state->wake.notify_all();
        }).detach();
    } catch (const std::system_error&) {
        // No thread to be had: the call is made here.
        call();
        return true;
    }
    std::unique_lock<std::mutex> lock(state->mutex);
    return state->wake.wait_for(lock, limit, [&] { return state->done; });
}

} // namespace

class CGenTLDevice
    : public CDeviceBase
    , public IStreamSource
{
public:
    CGenTLDevice(std::shared_ptr<CLibrary> library, CGenTLTransportLayer& tl, const CDeviceInfo& info)
        : m_library(std::move(library)), m_tl(tl), m_info(info)
    {}
    ~CGenTLDevice() override { Close(); }

    const CDeviceInfo& GetDeviceInfo() const override { return m_info; }
    void Open() override;
    void Close() override;
    bool IsOpen() const override { return m_open; }
    bool IsRemoved() const override { return m_lost; }
    GenApi::INodeMap* GetNodeMap() override { return m_remoteMap.get(); }
    GenApi::INodeMap* GetTLNodeMap() override { return m_deviceMap.get(); }
    GenApi::INodeMap* GetStreamGrabberNodeMap() override { return m_streamMap.get(); }
    size_t GetNumStreamGrabberChannels() const override { return m_stream ? 1 : 0; }
    IChunkParser* CreateChunkParser() override { return nullptr; }
    void DestroyChunkParser(IChunkParser*) override {}
    IStreamSource* GetStreamSource() override { return m_open && m_stream ? this : nullptr; }

    // IStreamSource
    size_t GetPayloadSize() override;
    void* Announce(uint8_t* memory, size_t size, void* context) override;
    void Revoke(void* handle) override;
    void Queue(void* handle) override;
    void StartAcquisition(bool monitorMode) override;
    void StopAcquisition(bool monitorMode) override;
    void Flush() override;
    EWaitResult WaitForBuffer(uint32_t timeoutMs, SFilledBuffer& out) override;
    void CancelWait() override;

    void Lost()
    {
        if (!m_lost.exchange(true))
            FireRemoval();
    }

private:
    void Execute(const char* command);
    const SFunctions& F() const { return m_library->F(); }
    // One number of what the producer says of a buffer (see InfoValue).
    template <class T>
    bool BufferInfo(BUFFER_HANDLE buffer, BUFFER_INFO_CMD cmd, T& value)
    {
        return InfoValue(
            [&](INFO_DATATYPE* t, void* b, size_t* s) { return F().DSGetBufferInfo(m_stream, buffer, cmd, t, b, s); },
            value);
    }
    // Takes the buffer of a new-buffer event and reads its frame id and
    // timestamp (0 where the producer gives none): false for a handle that
    // was not announced or is not queued, and for a stale repeat of the
    // buffer's last delivery (producers' errors; the event is dropped, a
    // repeat leaves the buffer queued).
    bool TakeDelivered(BUFFER_HANDLE buffer, void*& context, size_t& size, uint64_t& frameId, uint64_t& timestamp);
    // Queues again the buffers dropped as repeats that turned out to be the
    // consumer's; asks the producer about those dropped while being queued,
    // and for its counts while a drop is not confirmed.
    void SettleDrops();
    // The number of buffers the producer holds (STREAM_INFO_NUM_QUEUED, then
    // STREAM_INFO_NUM_AWAIT_DELIVERY), none where it does not say.
    std::optional<size_t> StreamHeld();
    // Whether no new-buffer event call runs or waits to be taken: only then
    // does a buffer the producer delivered show in its answers (a delivery
    // taken from it but not yet judged is neither queued nor counted). Only
    // the waiting thread asks for event calls, so it stays so until its next
    // wait.
    bool EventCallIdle();
    // The next new-buffer event through the event thread: GC_ERR_TIMEOUT
    // when none came in time, GC_ERR_ABORT when the wait was cancelled.
    GC_ERROR NextEvent(EVENT_NEW_BUFFER_DATA& data, uint64_t timeoutMs);
    void StartEventThread();
    // Ends the event thread; one the producer does not give back is left to
    // it (it ends when the call returns).
    void StopEventThread();
    // DSStopAcquisition, given up on (with a log line) when the producer
    // does not return from it in time; it is not called again then.
    void StopStream();
    std::atomic<bool> m_stopStuck{false};

    std::shared_ptr<SEventCall> m_call;
    std::thread m_eventThread;

    // The buffers announced to the stream, by handle: what the consumer gave
    // for them and whether they are queued; the guard keeps what their
    // deliveries carried. A delivery is checked against this, never trusted:
    // its handle, user pointer and sizes come from the producer.
    struct SAnnounced
    {
        size_t size = 0;
        void* context = nullptr;
        bool queued = false;
    };
    std::mutex m_buffersMutex;
    std::map<BUFFER_HANDLE, SAnnounced> m_buffers;
    CDeliveryGuard m_guard;
    bool m_strayReported = false;
    bool m_wrongDropReported = false;
    bool m_undecidedReported = false;
    bool m_requeueFailureReported = false;
    // Stale repeats dropped in this acquisition.
    size_t m_repeats = 0;

    std::shared_ptr<CLibrary> m_library;
    CGenTLTransportLayer& m_tl;
    CDeviceInfo m_info;
    std::mutex m_mutex;
    std::atomic<bool> m_open{false};
    std::atomic<bool> m_lost{false};
    std::atomic<bool> m_cancelled{false};
    DEV_HANDLE m_device = nullptr;
    PORT_HANDLE m_remote = nullptr;
    DS_HANDLE m_stream = nullptr;
    EVENT_HANDLE m_event = nullptr;
    std::unique_ptr<CPort> m_remotePort, m_devicePort, m_streamPort;
    std::unique_ptr<GenApi::INodeMap> m_remoteMap, m_deviceMap, m_streamMap;
};

void NotifyLost(CGenTLDevice* device) { device->Lost(); }

void CGenTLDevice::Open()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_open)
        throw GenICam::LogicalErrorException("The device is already open.");
    if (m_lost)
        throw GenICam::RuntimeException("The device was removed; create a new device object.");
    m_stopStuck = false;
    IF_HANDLE iface = m_tl.Interface(m_info.GetInterfaceID());
    if (!iface)
        throw GenICam::RuntimeException("The interface '" + m_info.GetInterfaceID() + "' cannot be opened.");
    const std::string id = m_info.GetDeviceID();
    GC_ERROR error = F().IFOpenDevice(iface, id.c_str(), DEVICE_ACCESS_CONTROL, &m_device);
    if (error != GC_ERR_SUCCESS)
        error = F().IFOpenDevice(iface, id.c_str(), DEVICE_ACCESS_EXCLUSIVE, &m_device);
    if (error != GC_ERR_SUCCESS)
        throw GenICam::RuntimeException("Opening the device '" + id + "' failed: " + m_library->LastError(error));
    // Releases what a failed open had acquired so far.
    const auto undoOpen = [this] {
        m_remoteMap.reset();
        m_deviceMap.reset();
        m_streamMap.reset();
        StopEventThread();
        if (m_event)
            F().GCUnregisterEvent(m_stream, EVENT_NEW_BUFFER);
        if (m_stream)
            F().DSClose(m_stream);
        F().DevClose(m_device);
        m_event = m_stream = m_device = m_remote = nullptr;
    };
    try {
        m_library->Check(F().DevGetPort(m_device, &m_remote), "DevGetPort");
        m_remotePort = std::make_unique<CPort>(m_library, m_remote, this);
        m_remoteMap = NodeMapOfPort(*m_library, m_remote);
        if (!m_remoteMap)
            throw GenICam::RuntimeException("The device '" + id + "' offers no description of its features.");
        m_remoteMap->Connect(m_remotePort.get());

        m_devicePort = std::make_unique<CPort>(m_library, m_device, this);
        m_deviceMap = NodeMapOfPort(*m_library, m_device);
        if (!m_deviceMap)
            m_deviceMap = GenApi::CreateNodeMapFromXml(EmptyDescription("GenTLDevice"));
        m_deviceMap->Connect(m_devicePort.get());

        uint32_t streams = 0;
        if (F().DevGetNumDataStreams(m_device, &streams) == GC_ERR_SUCCESS && streams > 0) {
            const std::string streamId =
                IdString([&](char* buffer, size_t* size) { return F().DevGetDataStreamID(m_device, 0, buffer, size); });
            if (streamId.empty())
                throw GenICam::RuntimeException("The device '" + id + "' gives no usable id of its data stream.");
            m_library->Check(F().DevOpenDataStream(m_device, streamId.c_str(), &m_stream), "DevOpenDataStream");
            m_library->Check(F().GCRegisterEvent(m_stream, EVENT_NEW_BUFFER, &m_event), "GCRegisterEvent");
            StartEventThread();
            m_streamPort = std::make_unique<CPort>(m_library, m_stream, this);
            m_streamMap = NodeMapOfPort(*m_library, m_stream);
        }
        if (!m_streamMap)
            m_streamMap = GenApi::CreateNodeMapFromXml(EmptyDescription("GenTLStream"));
        if (m_streamPort)
            m_streamMap->Connect(m_streamPort.get());
    } catch (const std::runtime_error& e) {
        undoOpen();
        throw GenICam::RuntimeException(e.what());
    } catch (...) {
        undoOpen();
        throw;
    }
    m_open = true;
}

void CGenTLDevice::Close()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_open)
        return;
    m_open = false;
    m_remoteMap.reset();
    m_deviceMap.reset();
    m_streamMap.reset();
    if (m_stream) {
        StopStream();
        F().DSFlushQueue(m_stream, ACQ_QUEUE_ALL_DISCARD);
        StopEventThread();
        if (m_event)
            F().GCUnregisterEvent(m_stream, EVENT_NEW_BUFFER);
        F().DSClose(m_stream);
    }
    F().DevClose(m_device);
    m_event = m_stream = m_device = m_remote = nullptr;
    std::lock_guard<std::mutex> buffersLock(m_buffersMutex);
    m_buffers.clear();
}

size_t CGenTLDevice::GetPayloadSize()
{
    // Buffers are made of this size: a value no image needs is the
    // producer's fault and goes no further (the limit of the GigE cameras).
    constexpr uint64_t MaxPayloadSize = uint64_t(1) << 30;
    const auto checked = [](uint64_t payload) {
        if (payload > MaxPayloadSize)
            throw GenICam::RuntimeException("The GenTL producer reports a payload size of " + std::to_string(payload)
                                            + " bytes; at most " + std::to_string(MaxPayloadSize)
                                            + " bytes are accepted.");
        return size_t(payload);
    };
    bool8_t defines = 0;
    size_t payload = 0;
    if (InfoValue([&](INFO_DATATYPE* t, void* b,
                      size_t* s) { return F().DSGetInfo(m_stream, STREAM_INFO_DEFINES_PAYLOADSIZE, t, b, s); },
                  defines)
        && defines
        && InfoValue([&](INFO_DATATYPE* t, void* b,
                         size_t* s) { return F().DSGetInfo(m_stream, STREAM_INFO_PAYLOAD_SIZE, t, b, s); },
                     payload))
        return checked(payload);
    auto* node = dynamic_cast<GenApi::IInteger*>(m_remoteMap->GetNode("PayloadSize"));
    if (!node)
        throw GenICam::RuntimeException("The device reports no payload size.");
    const int64_t value = node->GetValue();
    return value < 0 ? checked(UINT64_MAX) : checked(uint64_t(value));
}

void* CGenTLDevice::Announce(uint8_t* memory, size_t size, void* context)
{
    BUFFER_HANDLE buffer = nullptr;
    m_library->Check(F().DSAnnounceBuffer(m_stream, memory, size, context, &buffer), "DSAnnounceBuffer");
    std::lock_guard<std::mutex> lock(m_buffersMutex);
    m_buffers[buffer] = SAnnounced{size, context, false};
    m_guard.Forget(buffer);
    return buffer;
}

void CGenTLDevice::Revoke(void* handle)
{
    {
        std::lock_guard<std::mutex> lock(m_buffersMutex);
        m_buffers.erase(handle);
        m_guard.Forget(handle);
    }
    m_library->Check(F().DSRevokeBuffer(m_stream, handle, nullptr, nullptr), "DSRevokeBuffer");
}

void CGenTLDevice::Queue(void* handle)
{
    // Marked before the call: the buffer may come back before it returns.
    {
        std::lock_guard<std::mutex> lock(m_buffersMutex);
        auto it = m_buffers.find(handle);
        if (it != m_buffers.end()) {
            it->second.queued = true;
            m_guard.QueueBegins(handle);
        }
    }
    const GC_ERROR error = F().DSQueueBuffer(m_stream, handle);
    {
        std::lock_guard<std::mutex> lock(m_buffersMutex);
        auto it = m_buffers.find(handle);
        if (it != m_buffers.end()) {
            m_guard.QueueEnds(handle, error == GC_ERR_SUCCESS);
            if (error != GC_ERR_SUCCESS)
                it->second.queued = false;
        }
    }
    m_library->Check(error, "DSQueueBuffer");
}

void CGenTLDevice::StopStream()
{
    if (m_stopStuck)
        return;
    const std::shared_ptr<CLibrary> library = m_library;
    DS_HANDLE stream = m_stream;
    if (CallWithin(StopCallWait, [library, stream] { library->F().DSStopAcquisition(stream, ACQ_STOP_FLAGS_KILL); }))
        return;
    m_stopStuck = true;
    std::fprintf(stderr, "Zelto: the GenTL producer '%s' does not return from DSStopAcquisition; it is left to it\n",
                 m_library->Path().c_str());
}

void CGenTLDevice::StartEventThread()
{
    m_call = std::make_shared<SEventCall>();
    m_eventThread = std::thread(EventCallLoop, m_library, m_event, m_call);
}

void CGenTLDevice::StopEventThread()
{
    if (!m_call)
        return;
    std::unique_lock<std::mutex> lock(m_call->mutex);
    if (m_call->stop)
        return;
    m_call->stop = true;
    m_call->wake.notify_all();
    if (m_call->running) {
        lock.unlock();
        F().EventKill(m_event);
        lock.lock();
        m_call->wake.wait_for(lock, EventCallCloseWait, [&] { return !m_call->running; });
    }
    const bool stuck = m_call->running;
    lock.unlock();
    if (stuck) {
        std::fprintf(stderr,
                     "Zelto: the GenTL producer '%s' does not return from EventGetData; the device is closed "
                     "without it\n",
                     m_library->Path().c_str());
        m_eventThread.detach();
    } else if (m_eventThread.joinable()) {
        m_eventThread.join();
    }
}

GC_ERROR CGenTLDevice::NextEvent(EVENT_NEW_BUFFER_DATA& data, uint64_t timeoutMs)
{
    if (!m_call)
        return GC_ERR_NOT_INITIALIZED;
    std::unique_lock<std::mutex> lock(m_call->mutex);
    if (!m_call->answered && !m_call->running && !m_call->requested) {
        m_call->requested = true;
        m_call->timeout = timeoutMs;
        m_call->wake.notify_all();
    }
    m_call->wake.wait_for(lock, std::chrono::milliseconds(timeoutMs + EventCallGraceMs),
                          [&] { return m_call->answered || m_cancelled; });
    if (!m_call->answered)
        return m_cancelled ? GC_ERR_ABORT : GC_ERR_TIMEOUT;
    m_call->answered = false;
    data = m_call->data;
    return m_call->error;
}

bool CGenTLDevice::TakeDelivered(BUFFER_HANDLE buffer, void*& context, size_t& size, uint64_t& frameId,
                                 uint64_t& timestamp)
{
    // Checked under the lock before and after the producer is asked (never
    // while it is held: a producer's call may take long).
    const auto deliverable = [&](std::map<BUFFER_HANDLE, SAnnounced>::iterator it, bool report) {
        if (it != m_buffers.end() && it->second.queued)
            return true;
        if (report && !m_strayReported) {
            m_strayReported = true;
            std::fprintf(stderr,
                         "Zelto: the GenTL producer '%s' delivered a buffer that %s; such deliveries are dropped\n",
                         m_library->Path().c_str(), it == m_buffers.end() ? "was never announced" : "was not queued");
        }
        return false;
    };
    bool queuing = false;
    {
        std::lock_guard<std::mutex> lock(m_buffersMutex);
        auto it = m_buffers.find(buffer);
        if (!deliverable(it, true))
            return false;
        queuing = m_guard.InQueuingWindow(buffer);
    }
    const auto query = [&](BUFFER_INFO_CMD cmd, auto& value) { return BufferInfo(buffer, cmd, value); };
    // What tells a new frame from a stale repeat of the buffer's last
    // delivery (see CDeliveryGuard). While the consumer's queue call has not
    // returned, the producer may not have the buffer yet: whether it is
    // queued is not asked then.
    CDeliveryGuard::SDelivery delivery;
    uint64_t id = 0, time = 0;
    if (query(BUFFER_INFO_FRAMEID, id))
        delivery.frameId = id;
    if (query(BUFFER_INFO_TIMESTAMP_NS, time) || query(BUFFER_INFO_TIMESTAMP, time))
        delivery.timestamp = time;
    bool8_t stillQueued = 0;
    if (!queuing && query(BUFFER_INFO_IS_QUEUED, stillQueued))
        delivery.queued = stillQueued != 0;
    // A delivery that repeats the buffer's last values, without the
    // producer's word that it still holds the buffer: its counts say whether
    // it does (read only then, they cost two calls).
    bool counts = false;
    {
        std::lock_guard<std::mutex> lock(m_buffersMutex);
        if (!deliverable(m_buffers.find(buffer), false))
            return false;
        counts = m_guard.NeedsCounts(buffer, delivery);
        delivery.ticket = m_guard.TakeTicket();
    }
    if (counts)
        delivery.held = StreamHeld();
    // The stream may have been flushed meanwhile.
    std::lock_guard<std::mutex> lock(m_buffersMutex);
    auto it = m_buffers.find(buffer);
    if (!deliverable(it, false))
        return false;
    if (m_guard.Judge(buffer, delivery) == CDeliveryGuard::EVerdict::Repeat) {
        if (m_repeats++ == 0)
            std::fprintf(stderr,
                         "Zelto: the GenTL producer '%s' delivered the buffer of frame %llu a second time, after it "
                         "was queued again; such repeated deliveries are dropped and the buffer stays queued\n",
                         m_library->Path().c_str(), static_cast<unsigned long long>(id));
        return false;
    }
    it->second.queued = false;
    context = it->second.context;
    size = it->second.size;
    frameId = id;
    timestamp = time;
    return true;
}

std::optional<size_t> CGenTLDevice::StreamHeld()
{
    size_t queued = 0, waiting = 0;
    const auto info = [&](STREAM_INFO_CMD cmd, size_t& value) {
        return InfoValue([&](INFO_DATATYPE* t, void* b, size_t* s) { return F().DSGetInfo(m_stream, cmd, t, b, s); },
                         value);
    };
    // In this order: a buffer filled between the two is counted twice,
    // never not at all.
    if (!info(STREAM_INFO_NUM_QUEUED, queued) || !info(STREAM_INFO_NUM_AWAIT_DELIVERY, waiting))
        return std::nullopt;
    return queued + waiting;
}

bool CGenTLDevice::EventCallIdle()
{
    if (!m_call)
        return false;
    std::lock_guard<std::mutex> lock(m_call->mutex);
    return !m_call->requested && !m_call->running && !m_call->answered;
}

void CGenTLDevice::SettleDrops()
{
    if (EventCallIdle()) {
        std::vector<CDeliveryGuard::Buffer> ask;
        {
            std::lock_guard<std::mutex> lock(m_buffersMutex);
            ask = m_guard.DroppedToAsk();
        }
        for (CDeliveryGuard::Buffer buffer : ask) {
            bool8_t queued = 0;
            if (!BufferInfo(const_cast<void*>(buffer), BUFFER_INFO_IS_QUEUED, queued))
                continue;
            std::lock_guard<std::mutex> lock(m_buffersMutex);
            m_guard.Answered(buffer, queued != 0);
        }
        CDeliveryGuard::Ticket ticket = 0;
        bool counts = false;
        {
            std::lock_guard<std::mutex> lock(m_buffersMutex);
            counts = m_guard.WantsCounts();
            ticket = m_guard.TakeTicket();
        }
        if (counts) {
            const std::optional<size_t> held = StreamHeld();
            std::lock_guard<std::mutex> lock(m_buffersMutex);
            if (held) {
                m_guard.Counted(*held, ticket);
            } else if (!m_undecidedReported) {
                // Nothing the producer says can show a drop wrong (see
                // CDeliveryGuard).
                m_undecidedReported = true;
                std::fprintf(stderr,
                             "Zelto: the GenTL producer '%s' says neither whether a buffer is queued nor how many "
                             "buffers it holds: a delivery that repeats its buffer's last frame id or timestamp stays "
                             "dropped, so where those repeat from frame to frame its frames are lost\n",
                             m_library->Path().c_str());
            }
        }
    }
    std::vector<CDeliveryGuard::Buffer> returned;
    {
        std::lock_guard<std::mutex> lock(m_buffersMutex);
        returned = m_guard.TakeReturned();
        if (!returned.empty() && !m_wrongDropReported) {
            m_wrongDropReported = true;
            std::fprintf(stderr,
                         "Zelto: the GenTL producer '%s' repeats frame ids or timestamps from one frame to another; "
                         "a new frame taken for a repeated delivery was dropped and its buffer is queued again\n",
                         m_library->Path().c_str());
        }
    }
    for (CDeliveryGuard::Buffer buffer : returned) {
        try {
            Queue(const_cast<void*>(buffer));
        } catch (const std::exception& e) {
            // The buffer is lost to this acquisition; a failing stream shows
            // in the next wait.
            if (!m_requeueFailureReported) {
                m_requeueFailureReported = true;
                std::fprintf(stderr, "Zelto: queuing a buffer again failed: %s\n", e.what());
            }
        }
    }
}

void CGenTLDevice::Execute(const char* command)
{
    auto* node = dynamic_cast<GenApi::ICommand*>(m_remoteMap->GetNode(command));
    if (node && GenApi::IsWritable(node))
        node->Execute();
}

void CGenTLDevice::StartAcquisition(bool monitorMode)
{
    m_cancelled = false;
    if (m_call) {
        // An answer left from the last acquisition is stale.
        std::lock_guard<std::mutex> lock(m_call->mutex);
        m_call->answered = false;
    }
    if (m_event)
        F().EventFlush(m_event);
    m_library->Check(F().DSStartAcquisition(m_stream, ACQ_START_FLAGS_DEFAULT, GENTL_INFINITE), "DSStartAcquisition");
    if (!monitorMode) {
        try {
            Execute("AcquisitionStart");
        } catch (...) {
            StopStream();
            throw;
        }
    }
}

void CGenTLDevice::StopAcquisition(bool monitorMode)
{
    {
        std::lock_guard<std::mutex> lock(m_buffersMutex);
        if (m_repeats > 0)
            std::fprintf(stderr, "Zelto: the GenTL producer '%s' repeated %zu %s in this acquisition; %s dropped\n",
                         m_library->Path().c_str(), m_repeats, m_repeats == 1 ? "delivery" : "deliveries",
                         m_repeats == 1 ? "it was" : "they were");
        m_repeats = 0;
        m_wrongDropReported = false;
        m_undecidedReported = false;
    }
    if (!monitorMode && !m_lost) {
        try {
            Execute("AcquisitionStop");
        } catch (const std::exception&) {
            // The stream is stopped below all the same.
        }
    }
    StopStream();
}

void CGenTLDevice::Flush()
{
    F().DSFlushQueue(m_stream, ACQ_QUEUE_ALL_DISCARD);
    std::lock_guard<std::mutex> lock(m_buffersMutex);
    for (auto& buffer : m_buffers)
        buffer.second.queued = false;
    m_guard.Reset();
}

EWaitResult CGenTLDevice::WaitForBuffer(uint32_t timeoutMs, SFilledBuffer& out)
{
    // Waits in slices so that a cancel is seen even where EventKill does not
    // reach a wait that has not begun yet.
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        SettleDrops();
        if (m_cancelled)
            return EWaitResult::Cancelled;
        if (m_lost)
            return EWaitResult::Removed;
        uint64_t slice = 50;
        if (timeoutMs != 0xFFFFFFFFu) {
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
            if (left.count() <= 0)
                return EWaitResult::Timeout;
            slice = std::min<uint64_t>(slice, uint64_t(left.count()));
        }
        EVENT_NEW_BUFFER_DATA data{};
        const GC_ERROR error = NextEvent(data, slice);
        // A wake-up with nothing to deliver (GC_ERR_NO_DATA) is no loss
        // either: the producer may find the buffer gone by the time it looks.
        if (error == GC_ERR_TIMEOUT || error == GC_ERR_ABORT || error == GC_ERR_NO_DATA)
            continue;
        if (error != GC_ERR_SUCCESS) {
            Lost();
            return EWaitResult::Removed;
        }
        BUFFER_HANDLE buffer = data.BufferHandle;
        void* context = nullptr;
        size_t bufferSize = 0;
        uint64_t frameId = 0, timestamp = 0;
        if (!TakeDelivered(buffer, context, bufferSize, frameId, timestamp))
            continue;
        auto query = [&](BUFFER_INFO_CMD cmd, auto& value) { BufferInfo(buffer, cmd, value); };
        size_t filled = 0, width = 0, height = 0, x = 0, y = 0, padding = 0;
        uint64_t pixelFormat = 0;
        size_t payloadType = PAYLOAD_TYPE_IMAGE;
        bool8_t incomplete = 0;
        const bool filledKnown = BufferInfo(buffer, BUFFER_INFO_SIZE_FILLED, filled);
        query(BUFFER_INFO_WIDTH, width);
        query(BUFFER_INFO_HEIGHT, height);
        // A frame of variable height (a line-scan camera's, ended by a
        // trigger) holds fewer lines than configured: those it delivered.
        size_t deliveredHeight = 0;
        query(BUFFER_INFO_DELIVERED_IMAGEHEIGHT, deliveredHeight);
        if (deliveredHeight && deliveredHeight < height)
            height = deliveredHeight;
        query(BUFFER_INFO_XOFFSET, x);
        query(BUFFER_INFO_YOFFSET, y);
        query(BUFFER_INFO_XPADDING, padding);
        query(BUFFER_INFO_PIXELFORMAT, pixelFormat);
        query(BUFFER_INFO_PAYLOADTYPE, payloadType);
        query(BUFFER_INFO_IS_INCOMPLETE, incomplete);
        out = SFilledBuffer();
        // The context the buffer was announced with: the user pointer of the
        // event is the producer's word only.
        out.context = context;
        out.payloadSize = std::min(filled, bufferSize);
        // Sizes beyond 32 bits describe no image of any buffer: they are left
        // out rather than cut.
        const auto narrow = [](size_t value) { return value > UINT32_MAX ? 0u : uint32_t(value); };
        out.width = narrow(width);
        out.height = narrow(height);
        out.offsetX = narrow(x);
        out.offsetY = narrow(y);
        out.paddingX = narrow(padding);
        out.frameId = frameId;
        out.timestamp = timestamp;
        out.pixelType = int32_t(uint32_t(pixelFormat));
        out.payloadType = PayloadTypeOf(payloadType);
        if (filled > bufferSize) {
            out.errorCode = 0xE1000014u;
            out.errorText = "The producer reports " + std::to_string(filled) + " bytes filled in a buffer of "
                + std::to_string(bufferSize) + " bytes; only the buffer is kept.";
        } else if (std::max({width, height, x, y, padding}) > UINT32_MAX) {
            out.errorCode = 0xE1000014u;
            out.errorText = "The producer reports an image of " + std::to_string(width) + " x " + std::to_string(height)
                + " pixels (offset " + std::to_string(x) + ", " + std::to_string(y) + ", padding "
                + std::to_string(padding) + "), which no buffer holds.";
        } else if (incomplete) {
            out.errorCode = 0xE1000014u;
            out.errorText = "The buffer was delivered incomplete.";
            // Where the producer says how much of an image it filled, so does the reason.
            const uint64_t image =
                out.payloadType == 0 && filledKnown ? ImageBytes(pixelFormat, out.width, out.height, out.paddingX) : 0;
            if (image > out.payloadSize)
                out.errorText = "The buffer was delivered incomplete: it holds " + std::to_string(out.payloadSize)
                    + " of " + std::to_string(image) + " bytes of its " + std::to_string(out.width) + " x "
                    + std::to_string(out.height) + " image.";
        } else if (out.payloadType == 0) {
            // A result that says it is an image holds one, of exactly the
            // bytes its image takes: what the producer filled beyond them
            // (chunk data, the last line's padding) is not part of it.
            std::string why;
            const uint64_t image = ImageBytes(pixelFormat, out.width, out.height, out.paddingX, &why);
            // A producer that does not say how much it filled has filled the
            // buffer, unless it says the buffer is incomplete.
            const size_t delivered = filledKnown ? out.payloadSize : bufferSize;
            if (!image) {
                out.errorCode = NoImageError;
                out.errorText = "The producer delivered no image: " + why + ".";
            } else if (std::string packed = PackedEndToEnd(pixelFormat, out.width, out.height, out.paddingX, delivered);
                       !packed.empty()) {
                out.errorCode = UnreadableLayoutError;
                out.errorText = std::move(packed);
            } else if (image > delivered) {
                // What the producer describes is more than it delivered: an
                // incomplete image, not one to show as it is described.
                out.errorCode = 0xE1000014u;
                out.errorText = "The producer reports an image of " + std::to_string(width) + " x "
                    + std::to_string(height) + " pixels (pixel format 0x" + Hex(pixelFormat) + ", padding "
                    + std::to_string(padding) + ") but delivered " + std::to_string(delivered) + " bytes.";
            } else {
                out.payloadSize = size_t(image);
            }
        }
        return EWaitResult::Filled;
    }
}

void CGenTLDevice::CancelWait()
{
    m_cancelled = true;
    if (std::shared_ptr<SEventCall> call = m_call) {
        // Taken and given back so that a waiter between its check and its
        // wait cannot miss the wake.
        {
            std::lock_guard<std::mutex> lock(call->mutex);
        }
        call->wake.notify_all();
    }
    if (m_event)
        F().EventKill(m_event);
}

// ---- interface objects ----------------------------------------------------------

namespace {

class CGenTLInterface : public IInterface
{
public:
    CGenTLInterface(std::shared_ptr<CLibrary> library, IF_HANDLE handle, const CInterfaceInfo& info)
        : m_library(std::move(library)), m_handle(handle), m_info(info), m_port(m_library, handle, nullptr)
    {}
    const CInterfaceInfo& GetInterfaceInfo() const override { return m_info; }
    void Open() override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_map)
            return;
        m_map = NodeMapOfPort(*m_library, m_handle);
        if (!m_map)
            m_map = GenApi::CreateNodeMapFromXml(EmptyDescription("GenTLInterface"));
        m_map->Connect(&m_port);
    }
    void Close() override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_map.reset();
    }
    bool IsOpen() const override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return bool(m_map);
    }
    GenApi::INodeMap* GetNodeMap() override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_map.get();
    }
    ~CGenTLInterface() override = default;

private:
    std::shared_ptr<CLibrary> m_library;
    IF_HANDLE m_handle;
    CInterfaceInfo m_info;
    CPort m_port;
    mutable std::mutex m_mutex;
    std::unique_ptr<GenApi::INodeMap> m_map;
};

} // namespace

// ---- transport layer ----------------------------------------------------------------

std::string CGenTLTransportLayer::ClassOf(const CLibrary& library)
{
    std::string vendor = library.TlString(TL_INFO_VENDOR);
    std::string type = library.TlString(TL_INFO_TLTYPE);
    return std::string(GenTLDeviceClassPrefix) + (vendor.empty() ? "Unknown" : vendor) + "/"
        + (type.empty() ? "Custom" : type);
}

CGenTLTransportLayer::CGenTLTransportLayer(std::shared_ptr<CLibrary> library, const std::string& deviceClass)
    : m_library(std::move(library))
{
    const CLibrary& l = *m_library;
    std::string name = l.TlString(TL_INFO_DISPLAYNAME);
    if (name.empty())
        name = l.TlString(TL_INFO_MODEL);
    m_info.SetDeviceClass(deviceClass);
    m_info.SetTLType(l.TlString(TL_INFO_TLTYPE));
    m_info.SetVendorName(l.TlString(TL_INFO_VENDOR));
    m_info.SetFriendlyName(name.empty() ? l.Path() : name);
    m_info.SetFullName(l.Path());
    m_info.SetPropertyValue(Key::FileName, l.Path());
    m_info.SetPropertyValue(Key::Version, l.TlString(TL_INFO_VERSION));
    m_info.SetPropertyValue(Key::InfoID, l.TlString(TL_INFO_ID));
}

CGenTLTransportLayer::~CGenTLTransportLayer() = default;

uint32_t CGenTLTransportLayer::Bounded(uint32_t count, const char* what)
{
    if (count <= MaxListEntries)
        return count;
    if (!m_countWarned.exchange(true))
        std::fprintf(stderr, "Zelto: the GenTL producer '%s' reports %u %s; only the first %u are listed\n",
                     m_library->Path().c_str(), count, what, MaxListEntries);
    return MaxListEntries;
}

IF_HANDLE CGenTLTransportLayer::Interface(const std::string& id)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_interfaces.find(id);
    if (it != m_interfaces.end())
        return it->second;
    IF_HANDLE handle = nullptr;
    if (m_library->F().TLOpenInterface(m_library->System(), id.c_str(), &handle) != GC_ERR_SUCCESS)
        return nullptr;
    m_interfaces[id] = handle;
    return handle;
}

int CGenTLTransportLayer::EnumerateInterfaces(InterfaceInfoList& list, bool addToList)
{
    const SFunctions& f = m_library->F();
    TL_HANDLE tl = m_library->System();
    InterfaceInfoList found;
    bool8_t changed = 0;
    f.TLUpdateInterfaceList(tl, &changed, 500);
    uint32_t count = 0;
    if (f.TLGetNumInterfaces(tl, &count) == GC_ERR_SUCCESS) {
        count = Bounded(count, "interfaces");
        for (uint32_t i = 0; i < count; ++i) {
            const std::string id =
                IdString([&](char* buffer, size_t* size) { return f.TLGetInterfaceID(tl, i, buffer, size); });
            if (id.empty())
                continue;
            auto text = [&](INTERFACE_INFO_CMD cmd) {
                return InfoString([&](INFO_DATATYPE* t, void* b, size_t* s) {
                    return f.TLGetInterfaceInfo(tl, id.c_str(), cmd, t, b, s);
                });
            };
            CInterfaceInfo info;
            info.SetInterfaceID(id);
            const std::string display = text(INTERFACE_INFO_DISPLAYNAME);
            info.SetFriendlyName(display.empty() ? id : display);
            info.SetFullName(m_info.GetDeviceClass() + "::" + id);
            info.SetDeviceClass(m_info.GetDeviceClass());
            info.SetTLType(text(INTERFACE_INFO_TLTYPE));
            info.SetVendorName(m_info.GetVendorName());
            found.push_back(info);
        }
    }
    if (!addToList)
        list.clear();
    list.insert(list.end(), found.begin(), found.end());
    return int(found.size());
}

int CGenTLTransportLayer::EnumerateDevices(DeviceInfoList& list, bool addToList)
{
    const SFunctions& f = m_library->F();
    InterfaceInfoList interfaces;
    EnumerateInterfaces(interfaces);
    DeviceInfoList found;
    for (const CInterfaceInfo& ifInfo : interfaces) {
        const std::string ifId = ifInfo.GetInterfaceID();
        IF_HANDLE iface = Interface(ifId);
        if (!iface)
            continue;
        bool8_t changed = 0;
        f.IFUpdateDeviceList(iface, &changed, 500);
        uint32_t count = 0;
        if (f.IFGetNumDevices(iface, &count) != GC_ERR_SUCCESS)
            continue;
        count = Bounded(count, "devices");
        for (uint32_t i = 0; i < count; ++i) {
            const std::string id =
                IdString([&](char* buffer, size_t* size) { return f.IFGetDeviceID(iface, i, buffer, size); });
            if (id.empty())
                continue;
            auto text = [&](DEVICE_INFO_CMD cmd, bool& available) {
                INFO_DATATYPE type = INFO_DATATYPE_UNKNOWN;
                size_t length = 0;
                available = f.IFGetDeviceInfo(iface, id.c_str(), cmd, &type, nullptr, &length) == GC_ERR_SUCCESS;
                return InfoString([&](INFO_DATATYPE* t, void* b, size_t* s) {
                    return f.IFGetDeviceInfo(iface, id.c_str(), cmd, t, b, s);
                });
            };
            bool available = false;
            CDeviceInfo info;
            info.SetDeviceClass(m_info.GetDeviceClass());
            info.SetFullName(m_info.GetDeviceClass() + "::" + ifId + "::" + id);
            info.SetPropertyValue(Key::DeviceID, id);
            info.SetInterfaceID(ifId);
            info.SetVendorName(text(DEVICE_INFO_VENDOR, available));
            info.SetModelName(text(DEVICE_INFO_MODEL, available));
            info.SetSerialNumber(text(DEVICE_INFO_SERIAL_NUMBER, available));
            info.SetDeviceVersion(text(DEVICE_INFO_VERSION, available));
            info.SetTLType(text(DEVICE_INFO_TLTYPE, available));
            const std::string user = text(DEVICE_INFO_USER_DEFINED_NAME, available);
            if (available)
                info.SetUserDefinedName(user);
            const std::string display = text(DEVICE_INFO_DISPLAYNAME, available);
            info.SetFriendlyName(!display.empty() ? display
                                                  : info.GetVendorName() + " " + info.GetModelName() + " ("
                                         + info.GetSerialNumber() + ")");
            info.SetDeviceFactory(m_info.GetFriendlyName());
            found.push_back(info);
        }
    }
    if (!addToList)
        list.clear();
    list.insert(list.end(), found.begin(), found.end());
    return int(found.size());
}

IZeltoDevice* CGenTLTransportLayer::CreateDevice(const CDeviceInfo& info)
{
    DeviceInfoList devices;
    EnumerateDevices(devices);
    for (const CDeviceInfo& device : devices) {
        const bool sameName = info.IsFullNameAvailable() && device.GetFullName() == info.GetFullName();
        const bool sameSerial = !info.IsFullNameAvailable() && info.IsSerialNumberAvailable()
            && device.GetSerialNumber() == info.GetSerialNumber();
        if (sameName || sameSerial)
            return new CGenTLDevice(m_library, *this, device);
    }
    throw GenICam::RuntimeException("The GenTL producer '" + m_info.GetFullName() + "' has no device '"
                                    + std::string(info.GetFullName()) + "'.");
}

void CGenTLTransportLayer::DestroyDevice(IZeltoDevice* device) { delete device; }

IInterface* CGenTLTransportLayer::CreateInterface(const CInterfaceInfo& info)
{
    IF_HANDLE handle = Interface(info.GetInterfaceID());
    if (!handle)
        return nullptr;
    return new CGenTLInterface(m_library, handle, info);
}

void CGenTLTransportLayer::DestroyInterface(IInterface* interface) { delete static_cast<CGenTLInterface*>(interface); }

GenApi::INodeMap* CGenTLTransportLayer::GetNodeMap()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_mapTried) {
        m_mapTried = true;
        try {
            m_map = NodeMapOfPort(*m_library, m_library->System());
            if (m_map) {
                m_port = std::make_unique<CPort>(m_library, m_library->System(), nullptr);
                m_map->Connect(m_port.get());
            }
        } catch (const std::exception& e) {
            std::fprintf(stderr, "Zelto: the system module of '%s' has no usable description: %s\n",
                         m_library->Path().c_str(), e.what());
        }
    }
    return m_map.get();
}

} // namespace Zelto::Internal::GenTL
