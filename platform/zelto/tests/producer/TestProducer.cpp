// A minimal GenTL producer for the consumer tests: one interface with one
// camera that sends a Mono8 ramp. Built three times: as a working producer,
// with TEST_PRODUCER_FAIL_INIT as one whose GCInitLib fails, and with
// TEST_PRODUCER_HOSTILE as one that lies in the ways its file name lists
// (hostile_<fault>[+<fault>...].cti, see Hostile()).
#include "XmlBuilder.h"

#include <GenTL/GenTL.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <deque>
#include <dlfcn.h>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#define EXPORT extern "C" __attribute__((visibility("default")))

namespace {

// Handles are addresses of these tags.
char g_tl, g_if, g_dev, g_remote, g_ds, g_event;

enum : uint64_t
{
    RegWidth = 0x100,
    RegHeight = 0x104,
    RegPayload = 0x108,
    RegStart = 0x10C,
    RegStop = 0x110,
    RegXml = 0x10000
};

// How frames are described from a TestProducerDescribeFrames call on.
struct SDescription
{
    bool set = false;
    uint64_t pixelFormat = 0;
    size_t width = 0, height = 0, padding = 0;
    size_t filled = 0; // SIZE_MAX: SIZE_FILLED is not answered (the whole buffer is written)
};

struct SBuffer
{
    uint8_t* memory;
    size_t size;
    void* user;
    size_t filled = 0;
    uint64_t frameId = 0;  // the frame's number: its pixels start with it
    uint64_t reported = 0; // the frame id the producer reports
    uint64_t timestamp = 0;
    uint64_t fills = 0;         // how often it was filled
    uint64_t idQueried = 0;     // the fill whose frame id was last asked for
    SDescription description{}; // as it was when the buffer was filled
};

struct SState
{
    std::recursive_mutex mutex;
    std::condition_variable_any cv;
    bool initialised = false, tlOpen = false, devOpen = false, dsOpen = false, eventRegistered = false;
    bool streaming = false, acquiring = false, killed = false, unplugged = false, stopThread = false;
    uint32_t width = 32, height = 8;
    std::string xml;
    std::set<SBuffer*> announced;
    std::deque<SBuffer*> input, output;
    uint64_t frameCounter = 0;
    std::chrono::steady_clock::time_point nextFill{}; // slow: not before
    SDescription description;
    std::thread::id infoCaller; // the thread that last asked about a buffer
    std::thread thread;
    std::string lastError;
    GC_ERROR lastErrorCode = GC_ERR_ERROR;
};

SState& S()
{
    static SState state;
    return state;
}

// The faults of a hostile producer: the parts of its file name after
// "hostile_", separated by '+'. Copies of one library under other names are
// loaded as producers of their own, each with its own faults:
//   tlopenfail   TLOpen fails
//   updatefail   the interface and device lists cannot be updated or counted
//   nonul        strings come without their NUL, the rest of the buffer is junk
//   overlong     ids are longer than any buffer; a string that does not fit
//                is cut without its NUL and reported as success
//   growing      every string is one character longer than at the last call
//   hugesize     the size query of every string answers 1 TiB
//   wrongtype    strings are typed as numbers, numbers are sent as text
//   manyifs      2^31 interfaces, manydevs 2^32-1 devices, each with an id
//   url_malformed, url_outside, url_huge, url_hugesize: the camera's
//                description URL is garbage, points outside the port, gives
//                an enormous length, or its size query answers 1 TiB
//   filled_over  SIZE_FILLED is larger than the buffer
//   dims_over    4096 x 4096 Mono8 in the buffer of 32 x 8
//   dims_wide    a width of 2^32 + 32
//   dims_overflow  0xFFFFFFFF x 0xFFFFFFFF Mono16
//   pixfmt_unknown  a pixel format nobody knows
//   padding_huge  an x padding of 0x7FFFFFFF
//   foreign_handle  delivers a buffer handle that was never announced
//   foreign_user  delivers the user pointer of another buffer
//   twice        delivers every buffer twice
//   fewer_lines  each frame holds half the lines of its height, as a camera
//                of variable frame height delivers them, and says so
//                (BUFFER_INFO_DELIVERED_IMAGEHEIGHT); fewer_lines_unsaid
//                holds as few and does not say
//   noisqueued   does not answer whether a buffer is queued
//   noframeid    gives no frame ids; sameframeid gives every frame the id 0
//   ringids      frame ids count the buffers of the ring (0, 1, 2, 3, 0, ...
//                with 4 buffers), as a counter that wraps at the ring size
//   notimestamp  gives no timestamps (the others count the frames)
//   slowqueue    while acquiring, DSQueueBuffer of a buffer that is the next
//                to be filled returns only once the buffer was filled,
//                delivered and its frame id asked for: the delivery comes
//                while the consumer's queue call runs
//   stale        a buffer queued again is delivered at once once more with
//                its last frame (the same frame id, timestamp and pixels),
//                before it is filled anew
//   slow         fills a buffer at most every 1.5 s (a long exposure, a
//                trigger wait, a low frame rate)
//   nocounts     does not say how many buffers it holds
//                (STREAM_INFO_NUM_QUEUED, STREAM_INFO_NUM_AWAIT_DELIVERY)
//   event_size   EventGetData reports more bytes than it was given
//   payload_huge the stream defines a payload size of 1 TiB
//   nodata       every other EventGetData wakes up with nothing to deliver
//                (GC_ERR_NO_DATA), as a producer may between two buffers
//   stored_open  IFOpenDevice stores its failure (code and text) and answers
//                with a code of its own that says so
//   block_event  EventGetData blocks (timeout and kill ignored) until
//                TestProducerRelease; block_stop does so in DSStopAcquisition
std::string FileStem()
{
    Dl_info info{};
    if (!dladdr(&g_tl, &info) || !info.dli_fname)
        return {};
    std::string name = info.dli_fname;
    name = name.substr(name.rfind('/') + 1);
    return name.substr(0, name.rfind('.'));
}

bool Hostile(const char* fault)
{
#ifdef TEST_PRODUCER_HOSTILE
    static const std::string faults = [] {
        const std::string stem = FileStem();
        const size_t start = stem.find("hostile_");
        return start == std::string::npos ? std::string() : "+" + stem.substr(start + 8) + "+";
    }();
    return faults.find("+" + std::string(fault) + "+") != std::string::npos;
#else
    (void)fault;
    return false;
#endif
}

bool IsHostile() { return FileStem().find("hostile_") != std::string::npos; }

// A call that never returns waits here (never destroyed: such a call may
// still wait when the process ends).
struct SBlock
{
    std::mutex mutex;
    std::condition_variable wake;
    bool released = false;
    int waiting = 0;
};
SBlock& Block()
{
    static SBlock* block = new SBlock;
    return *block;
}

void BlockUntilReleased()
{
    SBlock& b = Block();
    std::unique_lock<std::mutex> lock(b.mutex);
    ++b.waiting;
    b.wake.notify_all();
    b.wake.wait(lock, [&] { return b.released; });
    --b.waiting;
}

// What a hostile producer answers for an id or a name: "overlong" makes it
// longer than any fixed buffer.
std::string Id(const char* id) { return Hostile("overlong") ? id + std::string(600, 'x') : id; }

// Ids as a hostile producer may hand them back: with junk behind them.
bool SameId(const char* given, const char* id)
{
    const std::string expected = Id(id);
    return Hostile("nonul") || Hostile("overlong") || Hostile("manyifs") || Hostile("manydevs")
        ? std::strncmp(given, id, std::strlen(id)) == 0
        : expected == given;
}

size_t g_growth = 0;

std::string Xml()
{
    Zelto::Internal::CXmlBuilder x("TestCam", "TestVendor", "Camera of the test producer");
    // As in many vendors' files, the chunk port comes first and the device's
    // port last: a consumer must still connect the device's.
    x.Raw("  <Port Name=\"ChunkDataPort\" NameSpace=\"Custom\">\n    <ChunkID>54657374</ChunkID>\n  </Port>\n"
          "  <IntReg Name=\"ChunkFrameCounter\" NameSpace=\"Custom\">\n    <Address>0</Address>\n"
          "    <Length>4</Length>\n    <AccessMode>RO</AccessMode>\n    <pPort>ChunkDataPort</pPort>\n"
          "    <Cachable>NoCache</Cachable>\n  </IntReg>\n");
    x.Category(
        "Root",
        {"Width", "Height", "PixelFormat", "PayloadSize", "AcquisitionStart", "AcquisitionStop", "DeviceModelName"});
    x.IntReg("WidthReg", RegWidth, 4, "RW");
    x.Integer("Width", "WidthReg", "8", "256", 8);
    x.IntReg("HeightReg", RegHeight, 4, "RW");
    x.Integer("Height", "HeightReg", "1", "256", 1);
    x.IntReg("PixelFormatReg", 0x120, 4, "RO");
    x.Enumeration("PixelFormat", "PixelFormatReg", {{"Mono8", 0x01080001}});
    x.IntReg("PayloadSize", RegPayload, 4, "RO", false);
    x.IntReg("AcquisitionStartReg", RegStart, 4, "RW", false);
    x.Command("AcquisitionStart", "AcquisitionStartReg");
    x.IntReg("AcquisitionStopReg", RegStop, 4, "RW", false);
    x.Command("AcquisitionStop", "AcquisitionStopReg");
    x.StringReg("DeviceModelName", 0x140, 16, "RO");
    x.Port("Device");
    return x.Finish();
}

GC_ERROR Fail(GC_ERROR error, const char* text)
{
    S().lastError = text;
    S().lastErrorCode = error;
    return error;
}

GC_ERROR String(std::string value, INFO_DATATYPE* type, void* buffer, size_t* size)
{
    if (type)
        *type = Hostile("wrongtype") ? INFO_DATATYPE_INT64 : INFO_DATATYPE_STRING;
    if (!size)
        return GC_ERR_INVALID_PARAMETER;
    if (Hostile("growing"))
        value += std::string(++g_growth, '+');
    if (!buffer) {
        *size = Hostile("hugesize") ? size_t(1) << 40 : value.size() + 1;
        return GC_ERR_SUCCESS;
    }
    if (Hostile("nonul") && *size >= value.size()) {
        std::memcpy(buffer, value.data(), value.size());
        std::memset(static_cast<char*>(buffer) + value.size(), 'Z', *size - value.size());
        *size = value.size();
        return GC_ERR_SUCCESS;
    }
    if (Hostile("overlong") && *size < value.size() + 1) {
        std::memcpy(buffer, value.data(), *size);
        *size = value.size() + 1;
        return GC_ERR_SUCCESS;
    }
    if (*size < value.size() + 1)
        return GC_ERR_BUFFER_TOO_SMALL;
    std::memcpy(buffer, value.c_str(), value.size() + 1);
    *size = value.size() + 1;
    return GC_ERR_SUCCESS;
}

template <class T>
GC_ERROR Value(T value, INFO_DATATYPE kind, INFO_DATATYPE* type, void* buffer, size_t* size)
{
    if (type)
        *type = kind;
    if (!size)
        return GC_ERR_INVALID_PARAMETER;
    if (Hostile("wrongtype") && buffer) {
        if (type)
            *type = INFO_DATATYPE_STRING;
        const std::string text = std::to_string(value);
        std::memcpy(buffer, text.c_str(), std::min(*size, text.size() + 1));
        *size = std::min(*size, text.size() + 1);
        return GC_ERR_SUCCESS;
    }
    if (!buffer) {
        *size = sizeof(T);
        return GC_ERR_SUCCESS;
    }
    if (*size < sizeof(T))
        return GC_ERR_BUFFER_TOO_SMALL;
    std::memcpy(buffer, &value, sizeof(T));
    *size = sizeof(T);
    return GC_ERR_SUCCESS;
}

std::string Url()
{
    if (Hostile("url_malformed"))
        return "local:///TestCam.xml;zz?;";
    unsigned long long address = RegXml, length = S().xml.size();
    if (Hostile("url_outside"))
        address = 0xFFFFFFFFFFFF0000ull;
    if (Hostile("url_huge"))
        length = 0x7FFFFFFFFFFFFFFFull;
    char text[128];
    std::snprintf(text, sizeof text, "local:///TestCam.xml;%llx;%llx?SchemaVersion=1.1.0", address, length);
    return text;
}

GC_ERROR UrlString(INFO_DATATYPE* type, void* buffer, size_t* size)
{
    if (Hostile("url_hugesize") && !buffer && size) {
        *size = size_t(1) << 40;
        return GC_ERR_SUCCESS;
    }
    return String(Url(), type, buffer, size);
}

void Loop()
{
    SState& s = S();
    std::unique_lock<std::recursive_mutex> lock(s.mutex);
    while (!s.stopThread) {
        if (!s.streaming || !s.acquiring || s.input.empty() || s.unplugged) {
            s.cv.wait_for(lock, std::chrono::milliseconds(5));
            continue;
        }
        if (Hostile("slow") && std::chrono::steady_clock::now() < s.nextFill) {
            s.cv.wait_until(lock, s.nextFill);
            continue;
        }
        s.nextFill = std::chrono::steady_clock::now() + std::chrono::milliseconds(1500);
        SBuffer* buffer = s.input.front();
        s.input.pop_front();
        const size_t lines = Hostile("fewer_lines") || Hostile("fewer_lines_unsaid") ? s.height / 2 : s.height;
        const size_t bytes = size_t(s.width) * lines;
        buffer->frameId = ++s.frameCounter;
        buffer->reported = Hostile("ringids") ? (buffer->frameId - 1) % s.announced.size() : buffer->frameId;
        buffer->timestamp = buffer->frameId * 1000 + 17;
        ++buffer->fills;
        buffer->description = s.description;
        buffer->filled = std::min(s.description.set ? s.description.filled : bytes, buffer->size);
        for (size_t i = 0; i < buffer->filled; ++i)
            buffer->memory[i] = uint8_t(i + buffer->frameId);
        s.output.push_back(buffer);
        if (Hostile("twice"))
            s.output.push_back(buffer);
        s.cv.notify_all();
        lock.unlock();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        lock.lock();
    }
}

void StopThread()
{
    SState& s = S();
    {
        std::lock_guard<std::recursive_mutex> lock(s.mutex);
        s.stopThread = true;
        s.cv.notify_all();
    }
    if (s.thread.joinable())
        s.thread.join();
    s.stopThread = false;
}

} // namespace

// Test hooks: waits until a call of block_event or block_stop blocks; has
// them return.
EXPORT void TestProducerWaitForBlockedCall()
{
    SBlock& b = Block();
    std::unique_lock<std::mutex> lock(b.mutex);
    b.wake.wait(lock, [&] { return b.waiting > 0; });
}
EXPORT void TestProducerRelease()
{
    SBlock& b = Block();
    std::lock_guard<std::mutex> lock(b.mutex);
    b.released = true;
    b.wake.notify_all();
}

// Test hook: the frames filled from now on are described as `width` x
// `height` pixels of `pixelFormat` with `padding` bytes after each line,
// and `filled` bytes of the ramp are written (at most the buffer; SIZE_MAX:
// all of it, and SIZE_FILLED is not answered); the camera's own frames
// again after TestProducerDescribeOwnFrames.
EXPORT void TestProducerDescribeFrames(uint64_t pixelFormat, size_t width, size_t height, size_t padding, size_t filled)
{
    std::lock_guard<std::recursive_mutex> lock(S().mutex);
    S().description = {true, pixelFormat, width, height, padding, filled};
}
EXPORT void TestProducerDescribeOwnFrames()
{
    std::lock_guard<std::recursive_mutex> lock(S().mutex);
    S().description = SDescription();
}

// Test hooks: the camera is unplugged, and plugged in again.
EXPORT void TestProducerUnplug()
{
    std::lock_guard<std::recursive_mutex> lock(S().mutex);
    S().unplugged = true;
    S().cv.notify_all();
}
EXPORT void TestProducerReplug()
{
    std::lock_guard<std::recursive_mutex> lock(S().mutex);
    S().unplugged = false;
}

EXPORT GC_ERROR GCInitLib(void)
{
#ifdef TEST_PRODUCER_FAIL_INIT
    (void)Xml;
    return Fail(GC_ERR_ERROR, "This producer refuses to start.");
#else
    std::lock_guard<std::recursive_mutex> lock(S().mutex);
    if (S().initialised)
        return GC_ERR_RESOURCE_IN_USE;
    S().initialised = true;
    S().xml = Xml();
    return GC_ERR_SUCCESS;
#endif
}
EXPORT GC_ERROR GCCloseLib(void)
{
    StopThread();
    S().initialised = false;
    return GC_ERR_SUCCESS;
}
EXPORT GC_ERROR GCGetInfo(TL_INFO_CMD, INFO_DATATYPE*, void*, size_t*) { return GC_ERR_NOT_IMPLEMENTED; }
EXPORT GC_ERROR GCGetLastError(GC_ERROR* code, char* text, size_t* size)
{
    if (code)
        *code = S().lastErrorCode;
    return String(S().lastError, nullptr, text, size);
}

EXPORT GC_ERROR TLOpen(TL_HANDLE* tl)
{
    std::lock_guard<std::recursive_mutex> lock(S().mutex);
    if (Hostile("tlopenfail"))
        return Fail(GC_ERR_ACCESS_DENIED, "This system module stays closed.");
    S().tlOpen = true;
    *tl = &g_tl;
    return GC_ERR_SUCCESS;
}
EXPORT GC_ERROR TLClose(TL_HANDLE) { return GC_ERR_SUCCESS; }
EXPORT GC_ERROR TLGetInfo(TL_HANDLE, TL_INFO_CMD cmd, INFO_DATATYPE* type, void* buffer, size_t* size)
{
    switch (cmd) {
    case TL_INFO_ID:
        return String("TestTL", type, buffer, size);
    case TL_INFO_VENDOR:
        return String("TestVendor", type, buffer, size);
    case TL_INFO_MODEL:
        return String("TestProducer", type, buffer, size);
    case TL_INFO_VERSION:
        return String("1.0", type, buffer, size);
    case TL_INFO_TLTYPE:
        return String("Custom", type, buffer, size);
    case TL_INFO_DISPLAYNAME:
        return String(IsHostile() ? "Test Producer " + FileStem() : std::string("Test Producer"), type, buffer, size);
    default:
        return GC_ERR_NOT_IMPLEMENTED;
    }
}
EXPORT GC_ERROR TLGetNumInterfaces(TL_HANDLE, uint32_t* count)
{
    if (Hostile("updatefail"))
        return Fail(GC_ERR_IO, "the interfaces cannot be counted");
    *count = Hostile("manyifs") ? 0x80000000u : 1;
    return GC_ERR_SUCCESS;
}
EXPORT GC_ERROR TLGetInterfaceID(TL_HANDLE, uint32_t index, char* id, size_t* size)
{
    if (Hostile("manyifs"))
        return String(Id("TestIF") + (index ? std::to_string(index) : ""), nullptr, id, size);
    if (index != 0)
        return GC_ERR_INVALID_INDEX;
    return String(Id("TestIF"), nullptr, id, size);
}
EXPORT GC_ERROR TLGetInterfaceInfo(TL_HANDLE, const char*, INTERFACE_INFO_CMD cmd, INFO_DATATYPE* type, void* buffer,
                                   size_t* size)
{
    if (cmd == INTERFACE_INFO_DISPLAYNAME)
        return String("Test Interface", type, buffer, size);
    if (cmd == INTERFACE_INFO_TLTYPE)
        return String("Custom", type, buffer, size);
    return String(Id("TestIF"), type, buffer, size);
}
EXPORT GC_ERROR TLOpenInterface(TL_HANDLE, const char* id, IF_HANDLE* handle)
{
    if (!SameId(id, "TestIF"))
        return Fail(GC_ERR_INVALID_ID, "unknown interface");
    *handle = &g_if;
    return GC_ERR_SUCCESS;
}
EXPORT GC_ERROR TLUpdateInterfaceList(TL_HANDLE, bool8_t* changed, uint64_t)
{
    if (Hostile("updatefail"))
        return Fail(GC_ERR_IO, "the interface list cannot be updated");
    if (changed)
        *changed = 0;
    return GC_ERR_SUCCESS;
}

EXPORT GC_ERROR IFClose(IF_HANDLE) { return GC_ERR_SUCCESS; }
EXPORT GC_ERROR IFGetInfo(IF_HANDLE, INTERFACE_INFO_CMD, INFO_DATATYPE*, void*, size_t*)
{
    return GC_ERR_NOT_IMPLEMENTED;
}
EXPORT GC_ERROR IFGetNumDevices(IF_HANDLE, uint32_t* count)
{
    if (Hostile("updatefail"))
        return Fail(GC_ERR_IO, "the devices cannot be counted");
    *count = S().unplugged ? 0 : Hostile("manydevs") ? 0xFFFFFFFFu : 1;
    return GC_ERR_SUCCESS;
}
EXPORT GC_ERROR IFGetDeviceID(IF_HANDLE, uint32_t index, char* id, size_t* size)
{
    if (Hostile("manydevs"))
        return String(Id("TestDev0") + (index ? std::to_string(index) : ""), nullptr, id, size);
    if (index != 0)
        return GC_ERR_INVALID_INDEX;
    return String(Id("TestDev0"), nullptr, id, size);
}
EXPORT GC_ERROR IFUpdateDeviceList(IF_HANDLE, bool8_t* changed, uint64_t)
{
    if (Hostile("updatefail"))
        return Fail(GC_ERR_IO, "the device list cannot be updated");
    if (changed)
        *changed = 0;
    return GC_ERR_SUCCESS;
}
EXPORT GC_ERROR IFGetDeviceInfo(IF_HANDLE, const char*, DEVICE_INFO_CMD cmd, INFO_DATATYPE* type, void* buffer,
                                size_t* size)
{
    switch (cmd) {
    case DEVICE_INFO_ID:
        return String(Id("TestDev0"), type, buffer, size);
    case DEVICE_INFO_VENDOR:
        return String("TestVendor", type, buffer, size);
    case DEVICE_INFO_MODEL:
        return String("TestCam", type, buffer, size);
    case DEVICE_INFO_TLTYPE:
        return String("Custom", type, buffer, size);
    case DEVICE_INFO_SERIAL_NUMBER:
        return String(IsHostile() ? FileStem() : std::string("TC-0001"), type, buffer, size);
    case DEVICE_INFO_VERSION:
        return String("2.0", type, buffer, size);
    case DEVICE_INFO_DISPLAYNAME:
        return String("TestVendor TestCam (TC-0001)", type, buffer, size);
    default:
        return GC_ERR_NOT_IMPLEMENTED;
    }
}
EXPORT GC_ERROR IFOpenDevice(IF_HANDLE, const char* id, DEVICE_ACCESS_FLAGS, DEV_HANDLE* device)
{
    std::lock_guard<std::recursive_mutex> lock(S().mutex);
    if (!SameId(id, "TestDev0") || S().unplugged)
        return Fail(GC_ERR_INVALID_ID, "unknown device");
    if (S().devOpen)
        return Fail(GC_ERR_RESOURCE_IN_USE, "the device is open");
    if (Hostile("stored_open")) {
        Fail(GC_ERR_RESOURCE_IN_USE, "The device is held by another program.");
        return -10001; // a code of the producer's own: "the failure is stored"
    }
    S().devOpen = true;
    *device = &g_dev;
    return GC_ERR_SUCCESS;
}
EXPORT GC_ERROR IFGetParentTL(IF_HANDLE, TL_HANDLE* tl)
{
    *tl = &g_tl;
    return GC_ERR_SUCCESS;
}

EXPORT GC_ERROR DevGetPort(DEV_HANDLE, PORT_HANDLE* port)
{
    *port = &g_remote;
    return GC_ERR_SUCCESS;
}
EXPORT GC_ERROR DevGetNumDataStreams(DEV_HANDLE, uint32_t* count)
{
    *count = 1;
    return GC_ERR_SUCCESS;
}
EXPORT GC_ERROR DevGetDataStreamID(DEV_HANDLE, uint32_t, char* id, size_t* size)
{
    return String(Id("Stream0"), nullptr, id, size);
}
EXPORT GC_ERROR DevOpenDataStream(DEV_HANDLE, const char*, DS_HANDLE* stream)
{
    std::lock_guard<std::recursive_mutex> lock(S().mutex);
    S().dsOpen = true;
    if (!S().thread.joinable())
        S().thread = std::thread(Loop);
    *stream = &g_ds;
    return GC_ERR_SUCCESS;
}
EXPORT GC_ERROR DevGetInfo(DEV_HANDLE, DEVICE_INFO_CMD, INFO_DATATYPE*, void*, size_t*)
{
    return GC_ERR_NOT_IMPLEMENTED;
}
EXPORT GC_ERROR DevClose(DEV_HANDLE)
{
    std::lock_guard<std::recursive_mutex> lock(S().mutex);
    S().devOpen = false;
    return GC_ERR_SUCCESS;
}
EXPORT GC_ERROR DevGetParentIF(DEV_HANDLE, IF_HANDLE* iface)
{
    *iface = &g_if;
    return GC_ERR_SUCCESS;
}

EXPORT GC_ERROR GCReadPort(PORT_HANDLE port, uint64_t address, void* buffer, size_t* size)
{
    SState& s = S();
    std::lock_guard<std::recursive_mutex> lock(s.mutex);
    if (port != &g_remote)
        return Fail(GC_ERR_INVALID_HANDLE, "no such port");
    if (s.unplugged)
        return Fail(GC_ERR_IO, "the camera is unplugged");
    auto reg = [&](uint32_t value) -> GC_ERROR {
        if (*size != 4)
            return Fail(GC_ERR_INVALID_PARAMETER, "registers are 4 bytes");
        std::memcpy(buffer, &value, 4);
        return GC_ERR_SUCCESS;
    };
    if (address >= RegXml) {
        const uint64_t offset = address - RegXml;
        if (offset + *size > s.xml.size())
            return Fail(GC_ERR_INVALID_ADDRESS, "beyond the description");
        std::memcpy(buffer, s.xml.data() + offset, *size);
        return GC_ERR_SUCCESS;
    }
    switch (address) {
    case RegWidth:
        return reg(s.width);
    case RegHeight:
        return reg(s.height);
    case RegPayload:
        return reg(s.width * s.height);
    case RegStart:
    case RegStop:
        return reg(0);
    case 0x120:
        return reg(0x01080001);
    case 0x140: {
        char text[16] = "TestCam";
        if (*size != 16)
            return Fail(GC_ERR_INVALID_PARAMETER, "bad length");
        std::memcpy(buffer, text, 16);
        return GC_ERR_SUCCESS;
    }
    default:
        return Fail(GC_ERR_INVALID_ADDRESS, "no register there");
    }
}
EXPORT GC_ERROR GCWritePort(PORT_HANDLE port, uint64_t address, const void* buffer, size_t* size)
{
    SState& s = S();
    std::lock_guard<std::recursive_mutex> lock(s.mutex);
    if (port != &g_remote)
        return Fail(GC_ERR_INVALID_HANDLE, "no such port");
    if (s.unplugged)
        return Fail(GC_ERR_IO, "the camera is unplugged");
    if (*size != 4)
        return Fail(GC_ERR_INVALID_PARAMETER, "registers are 4 bytes");
    uint32_t value = 0;
    std::memcpy(&value, buffer, 4);
    switch (address) {
    case RegWidth:
        s.width = value;
        break;
    case RegHeight:
        s.height = value;
        break;
    case RegStart:
        s.acquiring = value != 0 || s.acquiring;
        break;
    case RegStop:
        if (value)
            s.acquiring = false;
        break;
    default:
        return Fail(GC_ERR_ACCESS_DENIED, "read-only register");
    }
    s.cv.notify_all();
    return GC_ERR_SUCCESS;
}
EXPORT GC_ERROR GCGetPortURL(PORT_HANDLE port, char* url, size_t* size)
{
    if (port != &g_remote)
        return Fail(GC_ERR_NOT_AVAILABLE, "this module has no description");
    return UrlString(nullptr, url, size);
}
EXPORT GC_ERROR GCGetPortInfo(PORT_HANDLE, PORT_INFO_CMD, INFO_DATATYPE*, void*, size_t*)
{
    return GC_ERR_NOT_IMPLEMENTED;
}
EXPORT GC_ERROR GCGetNumPortURLs(PORT_HANDLE port, uint32_t* count)
{
    *count = port == &g_remote ? 1 : 0;
    return GC_ERR_SUCCESS;
}
EXPORT GC_ERROR GCGetPortURLInfo(PORT_HANDLE port, uint32_t index, URL_INFO_CMD cmd, INFO_DATATYPE* type, void* buffer,
                                 size_t* size)
{
    if (port != &g_remote || index != 0)
        return GC_ERR_INVALID_INDEX;
    if (cmd == URL_INFO_URL)
        return UrlString(type, buffer, size);
    return GC_ERR_NOT_IMPLEMENTED;
}

EXPORT GC_ERROR GCRegisterEvent(EVENTSRC_HANDLE source, EVENT_TYPE type, EVENT_HANDLE* event)
{
    if (source != &g_ds || type != EVENT_NEW_BUFFER)
        return GC_ERR_NOT_IMPLEMENTED;
    S().eventRegistered = true;
    *event = &g_event;
    return GC_ERR_SUCCESS;
}
EXPORT GC_ERROR GCUnregisterEvent(EVENTSRC_HANDLE, EVENT_TYPE)
{
    S().eventRegistered = false;
    return GC_ERR_SUCCESS;
}
EXPORT GC_ERROR EventGetData(EVENT_HANDLE, void* buffer, size_t* size, uint64_t timeout)
{
    if (Hostile("block_event"))
        BlockUntilReleased();
    SState& s = S();
    std::unique_lock<std::recursive_mutex> lock(s.mutex);
    auto ready = [&] { return !s.output.empty() || s.killed || s.unplugged; };
    if (timeout == GENTL_INFINITE)
        s.cv.wait(lock, ready);
    else if (!s.cv.wait_for(lock, std::chrono::milliseconds(timeout), ready))
        return GC_ERR_TIMEOUT;
    if (s.killed) {
        s.killed = false;
        return GC_ERR_ABORT;
    }
    if (s.unplugged)
        return Fail(GC_ERR_IO, "the camera is unplugged");
    if (Hostile("nodata")) {
        // Every other wake-up finds nothing to deliver.
        static bool empty = false;
        empty = !empty;
        if (empty)
            return GC_ERR_NO_DATA;
    }
    SBuffer* b = s.output.front();
    s.output.pop_front();
    EVENT_NEW_BUFFER_DATA data{b, b->user};
    if (Hostile("foreign_handle")) {
        static SBuffer stranger{nullptr, 0, nullptr};
        stranger.user = b->user;
        data.BufferHandle = &stranger;
    }
    if (Hostile("foreign_user"))
        data.pUserPointer = reinterpret_cast<void*>(reinterpret_cast<uintptr_t>(b->user) ^ 1);
    std::memcpy(buffer, &data, std::min(*size, sizeof data));
    if (Hostile("event_size"))
        *size = size_t(1) << 20;
    return GC_ERR_SUCCESS;
}
EXPORT GC_ERROR EventGetDataInfo(EVENT_HANDLE, const void*, size_t, EVENT_DATA_INFO_CMD, INFO_DATATYPE*, void*, size_t*)
{
    return GC_ERR_NOT_IMPLEMENTED;
}
EXPORT GC_ERROR EventGetInfo(EVENT_HANDLE, EVENT_INFO_CMD, INFO_DATATYPE*, void*, size_t*)
{
    return GC_ERR_NOT_IMPLEMENTED;
}
EXPORT GC_ERROR EventFlush(EVENT_HANDLE)
{
    std::lock_guard<std::recursive_mutex> lock(S().mutex);
    S().killed = false;
    return GC_ERR_SUCCESS;
}
EXPORT GC_ERROR EventKill(EVENT_HANDLE)
{
    std::lock_guard<std::recursive_mutex> lock(S().mutex);
    S().killed = true;
    S().cv.notify_all();
    return GC_ERR_SUCCESS;
}

EXPORT GC_ERROR DSAnnounceBuffer(DS_HANDLE, void* memory, size_t size, void* user, BUFFER_HANDLE* handle)
{
    std::lock_guard<std::recursive_mutex> lock(S().mutex);
    auto* b = new SBuffer{static_cast<uint8_t*>(memory), size, user};
    S().announced.insert(b);
    *handle = b;
    return GC_ERR_SUCCESS;
}
EXPORT GC_ERROR DSAllocAndAnnounceBuffer(DS_HANDLE, size_t, void*, BUFFER_HANDLE*) { return GC_ERR_NOT_IMPLEMENTED; }
EXPORT GC_ERROR DSFlushQueue(DS_HANDLE, ACQ_QUEUE_TYPE)
{
    std::lock_guard<std::recursive_mutex> lock(S().mutex);
    S().input.clear();
    S().output.clear();
    return GC_ERR_SUCCESS;
}
EXPORT GC_ERROR DSStartAcquisition(DS_HANDLE, ACQ_START_FLAGS, uint64_t)
{
    std::lock_guard<std::recursive_mutex> lock(S().mutex);
    S().streaming = true;
    S().cv.notify_all();
    return GC_ERR_SUCCESS;
}
EXPORT GC_ERROR DSStopAcquisition(DS_HANDLE, ACQ_STOP_FLAGS)
{
    if (Hostile("block_stop"))
        BlockUntilReleased();
    std::lock_guard<std::recursive_mutex> lock(S().mutex);
    S().streaming = false;
    return GC_ERR_SUCCESS;
}
EXPORT GC_ERROR DSGetInfo(DS_HANDLE, STREAM_INFO_CMD cmd, INFO_DATATYPE* type, void* buffer, size_t* size)
{
    if (cmd == STREAM_INFO_DEFINES_PAYLOADSIZE)
        return Value<bool8_t>(Hostile("payload_huge") ? 1 : 0, INFO_DATATYPE_BOOL8, type, buffer, size);
    if (cmd == STREAM_INFO_PAYLOAD_SIZE && Hostile("payload_huge"))
        return Value<size_t>(size_t(1) << 40, INFO_DATATYPE_SIZET, type, buffer, size);
    if ((cmd == STREAM_INFO_NUM_QUEUED || cmd == STREAM_INFO_NUM_AWAIT_DELIVERY) && !Hostile("nocounts")) {
        std::lock_guard<std::recursive_mutex> lock(S().mutex);
        const auto& queue = cmd == STREAM_INFO_NUM_QUEUED ? S().input : S().output;
        return Value<size_t>(queue.size(), INFO_DATATYPE_SIZET, type, buffer, size);
    }
    return GC_ERR_NOT_IMPLEMENTED;
}
EXPORT GC_ERROR DSGetBufferID(DS_HANDLE, uint32_t, BUFFER_HANDLE*) { return GC_ERR_NOT_IMPLEMENTED; }
EXPORT GC_ERROR DSClose(DS_HANDLE)
{
    StopThread();
    std::lock_guard<std::recursive_mutex> lock(S().mutex);
    for (SBuffer* b : S().announced)
        delete b;
    S().announced.clear();
    S().input.clear();
    S().output.clear();
    S().dsOpen = false;
    return GC_ERR_SUCCESS;
}
EXPORT GC_ERROR DSRevokeBuffer(DS_HANDLE, BUFFER_HANDLE handle, void** memory, void** user)
{
    std::lock_guard<std::recursive_mutex> lock(S().mutex);
    auto* b = static_cast<SBuffer*>(handle);
    if (!S().announced.erase(b))
        return Fail(GC_ERR_INVALID_HANDLE, "unknown buffer");
    auto drop = [&](std::deque<SBuffer*>& q) {
        for (auto it = q.begin(); it != q.end();)
            it = *it == b ? q.erase(it) : it + 1;
    };
    drop(S().input);
    drop(S().output);
    if (memory)
        *memory = b->memory;
    if (user)
        *user = b->user;
    delete b;
    return GC_ERR_SUCCESS;
}
EXPORT GC_ERROR DSQueueBuffer(DS_HANDLE, BUFFER_HANDLE handle)
{
    SState& s = S();
    std::unique_lock<std::recursive_mutex> lock(s.mutex);
    auto* b = static_cast<SBuffer*>(handle);
    if (!s.announced.count(b))
        return Fail(GC_ERR_INVALID_HANDLE, "unknown buffer");
    // Where it is the next to be delivered (the consumer's queue call may
    // hold a lock that taking another buffer's delivery waits for), and the
    // call comes from another thread than the one taking the deliveries.
    const bool next = s.input.empty() && s.output.empty() && std::this_thread::get_id() != s.infoCaller;
    s.input.push_back(b);
    if (Hostile("stale") && b->fills > 0)
        s.output.push_back(b);
    s.cv.notify_all();
    if (Hostile("slowqueue") && next && s.streaming && s.acquiring) {
        // (the limit only keeps a consumer that never asks from hanging)
        const uint64_t fill = b->fills + 1;
        s.cv.wait_for(lock, std::chrono::seconds(10),
                      [&] { return !s.announced.count(b) || b->idQueried >= fill || !s.streaming || !s.acquiring; });
    }
    return GC_ERR_SUCCESS;
}
EXPORT GC_ERROR DSGetBufferInfo(DS_HANDLE, BUFFER_HANDLE handle, BUFFER_INFO_CMD cmd, INFO_DATATYPE* type, void* buffer,
                                size_t* size)
{
    std::lock_guard<std::recursive_mutex> lock(S().mutex);
    auto* b = static_cast<SBuffer*>(handle);
    // A hostile producer answers for any handle.
    if (!S().announced.count(b) && !Hostile("foreign_handle"))
        return Fail(GC_ERR_INVALID_HANDLE, "unknown buffer");
    size_t width = S().width, height = S().height, padding = 0;
    uint64_t pixelFormat = 0x01080001;
    if (Hostile("dims_over"))
        width = height = 4096;
    if (Hostile("dims_wide"))
        width = (size_t(1) << 32) + 32;
    if (Hostile("dims_overflow")) {
        width = height = 0xFFFFFFFFu;
        pixelFormat = 0x01100007; // Mono16
    }
    if (Hostile("pixfmt_unknown"))
        pixelFormat = 0x0023ABCD; // no PFNC code: no class flag
    if (Hostile("padding_huge"))
        padding = 0x7FFFFFFF;
    if (S().announced.count(b) && b->description.set) {
        pixelFormat = b->description.pixelFormat;
        width = b->description.width;
        height = b->description.height;
        padding = b->description.padding;
        if (cmd == BUFFER_INFO_SIZE_FILLED && b->description.filled == SIZE_MAX)
            return GC_ERR_NOT_IMPLEMENTED;
    }
    switch (cmd) {
    case BUFFER_INFO_SIZE_FILLED:
        return Value<size_t>(Hostile("filled_over") ? b->size * 4 + 123 : b->filled, INFO_DATATYPE_SIZET, type, buffer,
                             size);
    case BUFFER_INFO_WIDTH:
        return Value<size_t>(width, INFO_DATATYPE_SIZET, type, buffer, size);
    case BUFFER_INFO_HEIGHT:
        return Value<size_t>(height, INFO_DATATYPE_SIZET, type, buffer, size);
    case BUFFER_INFO_DELIVERED_IMAGEHEIGHT:
        if (!Hostile("fewer_lines"))
            return GC_ERR_NOT_IMPLEMENTED;
        return Value<size_t>(height / 2, INFO_DATATYPE_SIZET, type, buffer, size);
    case BUFFER_INFO_XPADDING:
        return Value<size_t>(padding, INFO_DATATYPE_SIZET, type, buffer, size);
    case BUFFER_INFO_FRAMEID:
        S().infoCaller = std::this_thread::get_id();
        if (b->idQueried != b->fills) {
            b->idQueried = b->fills;
            S().cv.notify_all();
        }
        if (Hostile("noframeid"))
            return GC_ERR_NOT_IMPLEMENTED;
        return Value<uint64_t>(Hostile("sameframeid") ? 0 : b->reported, INFO_DATATYPE_UINT64, type, buffer, size);
    case BUFFER_INFO_TIMESTAMP:
        if (Hostile("notimestamp"))
            return GC_ERR_NOT_IMPLEMENTED;
        return Value<uint64_t>(b->timestamp, INFO_DATATYPE_UINT64, type, buffer, size);
    case BUFFER_INFO_IS_QUEUED: {
        if (Hostile("noisqueued"))
            return GC_ERR_NOT_IMPLEMENTED;
        // In the input pool or the output queue.
        const auto holds = [b](const std::deque<SBuffer*>& q) { return std::find(q.begin(), q.end(), b) != q.end(); };
        return Value<bool8_t>(holds(S().input) || holds(S().output), INFO_DATATYPE_BOOL8, type, buffer, size);
    }
    case BUFFER_INFO_PIXELFORMAT:
        return Value<uint64_t>(pixelFormat, INFO_DATATYPE_UINT64, type, buffer, size);
    case BUFFER_INFO_PAYLOADTYPE:
        return Value<size_t>(PAYLOAD_TYPE_IMAGE, INFO_DATATYPE_SIZET, type, buffer, size);
    case BUFFER_INFO_IS_INCOMPLETE:
        return Value<bool8_t>(0, INFO_DATATYPE_BOOL8, type, buffer, size);
    default:
        return GC_ERR_NOT_IMPLEMENTED;
    }
}
EXPORT GC_ERROR DSGetParentDev(DS_HANDLE, DEV_HANDLE* device)
{
    *device = &g_dev;
    return GC_ERR_SUCCESS;
}
