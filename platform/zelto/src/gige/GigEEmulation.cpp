// EMULATION: emulated GigE Vision cameras on the loopback interface.
#include "GigEEmulation.h"

#include "GigEEmulatedDescription.h"
#include "GigEProtocol.h"
#include "GvcpChannel.h"

#include <GenICam/GCException.h>
#include <Zelto/EmulationCount.h>
#include <Zelto/GigE.h>

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

namespace Zelto::Internal::GigE {

namespace {

using Clock = std::chrono::steady_clock;

// The clock all emulated cameras share while PTP is enabled.
const Clock::time_point g_ptpEpoch = Clock::now();

constexpr size_t MaxScheduledActions = 16;
constexpr size_t ResendCacheFrames = 8;

// EMULATION: a camera lost in the middle of a call. While the environment
// variable ZELTO_GIGE_EMULATION_VANISH_AT names a register address (decimal
// or 0x hex), the first register or memory access that touches it makes the
// emulated camera vanish: from then on it answers nothing (no discovery, no
// heartbeat, no register), as if its cable were pulled, until the variable
// is cleared.
// EMULATION: a camera that falls silent right after a call. While
// ZELTO_GIGE_EMULATION_VANISH_AFTER names a register address, the first
// access that touches it is answered, and then the camera vanishes as with
// ZELTO_GIGE_EMULATION_VANISH_AT: 0x938 (the heartbeat time-out, which the
// SDK reads as the last step of opening a camera) makes a camera fall silent
// while it is being opened, after it gave its control and description.
// The variables a camera reads at every request are read and changed
// (SetGigEEmulationVariable) under one lock: the camera's threads read them
// while the program may change them.
std::mutex& VariableMutex()
{
    static std::mutex mutex;
    return mutex;
}

// One of those variables, read under the lock; empty when it is not set.
std::string EmulationVariable(const char* name)
{
    std::lock_guard<std::mutex> lock(VariableMutex());
    const char* value = std::getenv(name);
    return value ? value : "";
}

bool VanishAt(uint64_t& address, const char* name = "ZELTO_GIGE_EMULATION_VANISH_AT")
{
    const std::string text = EmulationVariable(name);
    if (text.empty())
        return false;
    char* end = nullptr;
    errno = 0;
    address = std::strtoull(text.c_str(), &end, 0);
    const bool read = end && *end == '\0' && errno == 0 && text[0] != '-';
    TellEmulationNote(name, text.c_str(),
                      read ? gcstring()
                           : gcstring(std::string(name) + "=\"" + text
                                      + "\" is not a register address (decimal or 0x hex): no camera vanishes."));
    return read;
}

// EMULATION: a cable pulled and plugged back from outside the process. While
// the environment variable ZELTO_GIGE_EMULATION_UNPLUGGED names a directory
// that holds a file named after a camera's serial number (GE0000, ...), that
// camera answers nothing and sends no frames; once the file is removed it is
// plugged in again and answers as a camera whose heartbeat ran out. Read at
// every request and while the camera streams, under the variables' lock.
bool Unplugged(const std::string& serial)
{
    const std::string dir = EmulationVariable("ZELTO_GIGE_EMULATION_UNPLUGGED");
    return !dir.empty() && ::access((dir + "/" + serial).c_str(), F_OK) == 0;
}

// EMULATION: a camera that has run for a long time. ZELTO_GIGE_EMULATION_BLOCK_ID
// gives the block id of a new camera's first frame (1 to 65535; the 16-bit
// counter wraps to 1) and ZELTO_GIGE_EMULATION_TIMESTAMP its clock's reading
// when it starts (ticks of 1 ns; the 64-bit clock wraps to 0), so that a test
// sees the counters wrap after a few frames. Read when a camera is created.
uint64_t EmulationStart(const char* name, uint64_t fallback, uint64_t low, uint64_t high)
{
    const char* text = std::getenv(name);
    if (!text || !*text)
        return fallback;
    errno = 0;
    char* end = nullptr;
    const unsigned long long value = std::strtoull(text, &end, 0);
    if (errno || !end || *end != '\0' || *text == '-' || value < low || value > high) {
        std::fprintf(stderr, "Zelto emulation: %s=%s is not a number from %llu to %llu; %llu is used\n", name, text,
                     static_cast<unsigned long long>(low), static_cast<unsigned long long>(high),
                     static_cast<unsigned long long>(fallback));
        return fallback;
    }
    return value;
}

// EMULATION: a camera whose frames describe no image. While
// ZELTO_GIGE_EMULATION_FRAME_FAULT is "no_width", "no_height" or
// "no_format", every frame's leader gives a width of 0, a height of 0 or
// the pixel format 0x00000000, and the frame's whole image follows as
// always. Read for every frame, under the variables' lock.
void ApplyFrameFault(SImageLeader& leader)
{
    const char* const name = "ZELTO_GIGE_EMULATION_FRAME_FAULT";
    const std::string fault = EmulationVariable(name);
    if (fault.empty())
        return;
    bool read = true;
    if (fault == "no_width")
        leader.width = 0;
    else if (fault == "no_height")
        leader.height = 0;
    else if (fault == "no_format")
        leader.pixelFormat = 0;
    else
        read = false;
    TellEmulationNote(name, fault.c_str(),
                      read
                          ? gcstring()
                          : gcstring(std::string(name) + "=\"" + fault
                                     + "\" is not no_width, no_height or no_format: the frames describe their image."));
}

// The camera's clock passed `time` (both wrap at 2^64: the later of two
// readings less than half the range apart).
bool Reached(uint64_t now, uint64_t time) { return int64_t(now - time) >= 0; }

} // namespace

class CEmulatedGigECamera
{
public:
    CEmulatedGigECamera(int index, uint32_t ip);
    ~CEmulatedGigECamera();
    std::vector<std::pair<uint32_t, uint32_t>> Writes() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return {m_writes.begin(), m_writes.end()};
    }

private:
    struct SFrame
    {
        uint16_t blockId = 0;
        SImageLeader leader;
        std::vector<uint8_t> data;
    };
    struct SAction
    {
        uint64_t time;
    };

    // Memory: every register big-endian, as on the wire.
    uint32_t Get(uint32_t address) const { return Get32(m_memory.data() + address); }
    void Set(uint32_t address, uint32_t value)
    {
        m_memory[address] = uint8_t(value >> 24);
        m_memory[address + 1] = uint8_t(value >> 16);
        m_memory[address + 2] = uint8_t(value >> 8);
        m_memory[address + 3] = uint8_t(value);
    }
    double FrameRate() const
    {
        uint64_t bits = uint64_t(Get(RegFrameRate)) << 32 | Get(RegFrameRate + 4);
        double value;
        std::memcpy(&value, &bits, sizeof value);
        return value;
    }
    uint64_t Now() const;
    void ControlLoop();
    void StreamLoop();
    void Handle(const uint8_t* data, size_t size, uint32_t fromIp, uint16_t fromPort);
    // Runs the side effects of a write (under the lock) and notes it.
    void AfterWrite(uint32_t address);
    // Notes a register write in the write log (under the lock), which keeps
    // the last 4096.
    void NoteWrite(uint32_t address);
    // Control ends (under the lock): no controller, no privilege, and the
    // application's stream lock and acquisition end with it.
    void EndControlLocked();
    bool Writable(uint32_t address, size_t length) const;
    // While TLParamsLocked is 1 (the application streams) the stream's
    // packet size stays as it is, as on a real camera: a write that changes
    // it is refused.
    bool LockedAgainst(uint32_t address, uint32_t value) const
    {
        return address == Bootstrap::StreamChannelPacketSize && Get(RegTLParamsLocked) != 0
            && ((value ^ Get(address)) & 0xFFFF) != 0;
    }
    bool LockedAgainst(uint32_t address, const uint8_t* data, size_t length) const
    {
        for (size_t i = 0; i + 4 <= length; i += 4)
            if (LockedAgainst(uint32_t(address + i), Get32(data + i)))
                return true;
        return false;
    }
    void Fire(uint64_t time);
    void SendFrame(const SFrame& frame, std::unique_lock<std::mutex>& lock);
    void SendPacket(const std::vector<uint8_t>& packet, uint32_t ip, uint16_t port, uint64_t delayNs, uint64_t limit);
    void Resend(uint16_t blockId, uint32_t first, uint32_t last);
    std::vector<uint8_t> PacketOf(const SFrame& frame, uint32_t pid, uint32_t dataPerPacket) const;

    int m_index;
    std::string m_serial;
    CUdpSocket m_control;
    CUdpSocket m_broadcast;
    CUdpSocket m_stream;
    Clock::time_point m_epoch = Clock::now();
    uint64_t m_clockStart = 0; // the clock's reading at m_epoch
    uint64_t m_ptpStart = 0;   // the shared clock's reading at g_ptpEpoch (a reset leaves it)

    mutable std::mutex m_mutex;
    std::condition_variable m_cv;
    std::vector<uint8_t> m_memory;
    bool m_stop = false;
    bool m_vanished = false; // emulation: see VanishAt
    bool m_acquiring = false;
    uint64_t m_triggers = 0;
    std::deque<uint64_t> m_triggerTimes;
    std::vector<SAction> m_scheduled;
    uint32_t m_controllerIp = 0;
    uint16_t m_controllerPort = 0;
    Clock::time_point m_lastControl;
    uint16_t m_blockId = 0;
    std::deque<std::shared_ptr<const SFrame>> m_cache;  // recent frames, for resends
    std::deque<std::pair<uint32_t, uint32_t>> m_writes; // emulation: see WritesTo
    uint32_t m_random = 0x1234567u;
    Clock::time_point m_nextPacket = Clock::now();
    std::thread m_controlThread, m_streamThread;
};

CEmulatedGigECamera::CEmulatedGigECamera(int index, uint32_t ip)
    : m_index(index), m_serial(CGigEEmulation::SerialOf(index))
{
    // The counter steps before each frame: one less than the first id.
    const uint64_t firstBlock = EmulationStart("ZELTO_GIGE_EMULATION_BLOCK_ID", 1, 1, 0xFFFF);
    m_blockId = uint16_t(firstBlock == 1 ? 0xFFFF : firstBlock - 1);
    m_clockStart = m_ptpStart = EmulationStart("ZELTO_GIGE_EMULATION_TIMESTAMP", 0, 0, ~uint64_t(0));
    static const std::string xml = BuildXml();
    m_memory.assign(XmlAddress + ((xml.size() + 3) & ~size_t(3)), 0);
    std::memcpy(m_memory.data() + XmlAddress, xml.data(), xml.size());
    SDiscoveryInfo info;
    info.versionMajor = 2;
    info.versionMinor = 0;
    info.deviceMode = 0x80000001u; // big-endian registers, UTF-8 texts
    info.mac = {0x02, 0x5A, 0x45, 0x4C, 0x01, uint8_t(index + 1)};
    info.ipConfigOptions = 0x7;
    info.ipConfigCurrent = 0x5; // persistent IP and link-local
    info.ip = ip;
    info.mask = 0xFF000000u;
    info.manufacturer = "Vardek";
    info.model = "Emulated GigE Camera";
    info.version = "1.0 (emulation)";
    info.manufacturerInfo = "EMULATION: no hardware";
    info.serial = m_serial;
    const std::vector<uint8_t> discovery = MakeDiscoveryData(info);
    std::memcpy(m_memory.data(), discovery.data(), discovery.size());
    char url[Bootstrap::UrlSize] = {};
    std::snprintf(url, sizeof url, "Local:zelto-emulated-gige.xml;%x;%zx", unsigned(XmlAddress), xml.size());
    std::memcpy(m_memory.data() + Bootstrap::FirstUrl, url, std::strlen(url));
    Set(Bootstrap::StreamChannelCount, 1);
    Set(Bootstrap::GvcpCapability,
        (1u << 2) | GvcpCapabilityAction | GvcpCapabilityScheduledAction | (1u << 1) | GvcpCapabilityPendingAck);
    Set(Bootstrap::HeartbeatTimeout, 3000);
    Set(Bootstrap::TimestampFrequencyHigh, 0);
    Set(Bootstrap::TimestampFrequencyLow, 1000000000u);
    Set(Bootstrap::StreamChannelPacketSize, 1500);
    Set(RegWidth, 640);
    Set(RegHeight, 480);
    Set(RegPixelFormat, Mono8);
    Set(RegPayloadSize, 640 * 480);
    const double rate = 30.0;
    uint64_t bits;
    std::memcpy(&bits, &rate, sizeof bits);
    Set(RegFrameRate, uint32_t(bits >> 32));
    Set(RegFrameRate + 4, uint32_t(bits));
    Set(RegActionSelector, 1);
    Set(RegThroughputLimit, 125000000);

    m_control.Open(ip, GvcpPort);
    // Discovery broadcasts on the loopback network reach every camera.
    try {
        m_broadcast.Open(0x7FFFFFFFu, GvcpPort, false, true);
    } catch (const GenICam::GenericException& e) {
        std::fprintf(stderr, "Zelto emulation: camera %d hears no discovery broadcasts: %s\n", index, e.what());
    }
    m_stream.Open(ip, 0);
    // Stream packets are sent unfragmented, as a camera does.
    const int probe = IP_PMTUDISC_DO;
    ::setsockopt(m_stream.Fd(), IPPROTO_IP, IP_MTU_DISCOVER, &probe, sizeof probe);
    m_controlThread = std::thread([this] { ControlLoop(); });
    m_streamThread = std::thread([this] { StreamLoop(); });
}

CEmulatedGigECamera::~CEmulatedGigECamera()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stop = true;
    }
    m_cv.notify_all();
    m_controlThread.join();
    m_streamThread.join();
}

uint64_t CEmulatedGigECamera::Now() const
{
    const bool ptp = Get(RegPtpEnable) != 0;
    const Clock::time_point epoch = ptp ? g_ptpEpoch : m_epoch;
    return (ptp ? m_ptpStart : m_clockStart)
        + uint64_t(std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now() - epoch).count());
}

bool CEmulatedGigECamera::Writable(uint32_t address, size_t length) const
{
    if (address % 4 != 0 || length % 4 != 0 || uint64_t(address) + length > XmlAddress)
        return false;
    // The device record is read-only apart from the user name.
    if (address < Bootstrap::DiscoveryDataSize)
        return address >= Bootstrap::UserDefinedName;
    return !(address >= Bootstrap::FirstUrl && address < Bootstrap::SecondUrl + Bootstrap::UrlSize);
}

void CEmulatedGigECamera::NoteWrite(uint32_t address)
{
    m_writes.emplace_back(address, Get(address));
    if (m_writes.size() > 4096)
        m_writes.pop_front();
}

void CEmulatedGigECamera::EndControlLocked()
{
    Set(Bootstrap::ControlChannelPrivilege, 0);
    Set(RegTLParamsLocked, 0);
    m_acquiring = false;
    m_controllerIp = 0;
    m_controllerPort = 0;
}

void CEmulatedGigECamera::AfterWrite(uint32_t address)
{
    NoteWrite(address);
    switch (address) {
    case RegWidth:
    case RegHeight:
        Set(RegWidth, std::max<uint32_t>(8, std::min<uint32_t>(Get(RegWidth), 4096)) & ~7u);
        Set(RegHeight, std::max<uint32_t>(1, std::min<uint32_t>(Get(RegHeight), 3072)));
        Set(RegPayloadSize, Get(RegWidth) * Get(RegHeight));
        break;
    case RegAcquisitionStart:
        m_acquiring = true;
        m_triggers = 0;
        m_triggerTimes.clear();
        break;
    case RegAcquisitionStop:
        m_acquiring = false;
        break;
    case RegTriggerSoftware:
        if (Get(RegTriggerMode) && Get(RegTriggerSource) == TriggerSourceSoftware)
            Fire(Now());
        break;
    case RegPtpLatch:
        Set(RegPtpStatus, Get(RegPtpEnable) ? (m_index == 0 ? 1 : 2) : 0);
        Set(RegPtpOffset, 0);
        break;
    case Bootstrap::TimestampControl:
        if (Get(address) & 2) {
            const uint64_t now = Now();
            Set(Bootstrap::TimestampValueHigh, uint32_t(now >> 32));
            Set(Bootstrap::TimestampValueLow, uint32_t(now));
        }
        if (Get(address) & 1) {
            m_epoch = Clock::now();
            m_clockStart = 0;
        }
        Set(address, 0);
        break;
    case Bootstrap::StreamChannelPacketSize: {
        const uint32_t value = Get(address);
        if (value & PacketSizeFireTest) {
            Set(address, value & ~PacketSizeFireTest);
            // A test packet of the packet size: IP and UDP headers plus data.
            const uint32_t size = value & 0xFFFF;
            const uint32_t ip = Get(Bootstrap::StreamChannelDestination);
            const uint16_t port = uint16_t(Get(Bootstrap::StreamChannelPort));
            if (size > 28 && port)
                m_stream.SendTo(ip, port, std::vector<uint8_t>(size - 28, 0xA5).data(), size - 28);
        }
        break;
    }
    default:
        break;
    }
    m_cv.notify_all();
}

void CEmulatedGigECamera::Fire(uint64_t time)
{
    if (!m_acquiring || !Get(RegTriggerMode))
        return;
    ++m_triggers;
    m_triggerTimes.push_back(time);
    m_cv.notify_all();
}

void CEmulatedGigECamera::ControlLoop()
{
    uint8_t buffer[GvcpMaxPacket + 64];
    for (;;) {
        int wait = 10;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (m_stop)
                return;
            // Heartbeat: control ends after the time-out without a message.
            if (Get(Bootstrap::ControlChannelPrivilege)
                && Clock::now() - m_lastControl > std::chrono::milliseconds(Get(Bootstrap::HeartbeatTimeout)))
                EndControlLocked();
            // Scheduled actions that are due.
            const uint64_t now = Now();
            for (auto it = m_scheduled.begin(); it != m_scheduled.end();) {
                if (Reached(now, it->time)) {
                    Fire(now);
                    it = m_scheduled.erase(it);
                } else {
                    ++it;
                }
            }
            if (!m_scheduled.empty())
                wait = 1;
        }
        pollfd fds[2] = {{m_control.Fd(), POLLIN, 0}, {m_broadcast.Fd(), POLLIN, 0}};
        if (::poll(fds, m_broadcast.IsOpen() ? 2 : 1, wait) <= 0)
            continue;
        for (int i = 0; i < 2; ++i) {
            if (!(fds[i].revents & POLLIN))
                continue;
            uint32_t fromIp = 0;
            uint16_t fromPort = 0;
            CUdpSocket& socket = i == 0 ? m_control : m_broadcast;
            const long n = socket.ReceiveFrom(buffer, sizeof buffer, 0, fromIp, fromPort);
            if (n > 0)
                Handle(buffer, size_t(n), fromIp, fromPort);
        }
    }
}

void CEmulatedGigECamera::Handle(const uint8_t* data, size_t size, uint32_t fromIp, uint16_t fromPort)
{
    SGvcpHeader header;
    const uint8_t* payload = nullptr;
    size_t length = 0;
    if (!ParseHeader(data, size, header, payload, length) || (header.first >> 8) != GvcpKey)
        return;
    if (Unplugged(m_serial))
        return;
    const uint8_t flags = uint8_t(header.first & 0xFF);
    std::vector<uint8_t> answer;
    uint16_t status = StatusSuccess;
    uint16_t ack = 0;
    std::unique_lock<std::mutex> lock(m_mutex);
    uint64_t vanishAt = 0, vanishAfter = 0;
    const bool vanishesAt = VanishAt(vanishAt);
    const bool vanishesAfter = VanishAt(vanishAfter, "ZELTO_GIGE_EMULATION_VANISH_AFTER");
    bool vanishAfterAnswer = false;
    if (!vanishesAt && !vanishesAfter)
        m_vanished = false;
    else if (!m_vanished) {
        const auto touches = [&](uint64_t at) {
            const auto within = [at](uint64_t address, uint64_t count) {
                return address <= at && at < address + count;
            };
            bool touched = false;
            if (header.command == ReadRegCmd || header.command == WriteRegCmd) {
                const size_t step = header.command == ReadRegCmd ? 4 : 8;
                for (size_t i = 0; i + 4 <= length; i += step)
                    touched = touched || within(Get32(payload + i), 4);
            } else if (header.command == ReadMemCmd && length >= 8)
                touched = within(Get32(payload), Get16(payload + 6));
            else if (header.command == WriteMemCmd && length > 4)
                touched = within(Get32(payload), length - 4);
            return touched;
        };
        m_vanished = vanishesAt && touches(vanishAt);
        vanishAfterAnswer = vanishesAfter && touches(vanishAfter);
    }
    if (m_vanished)
        return;
    const bool isController = m_controllerIp == fromIp && m_controllerPort == fromPort;
    const bool controlled = Get(Bootstrap::ControlChannelPrivilege) != 0;
    if (isController)
        m_lastControl = Clock::now();
    switch (header.command) {
    case DiscoveryCmd:
        ack = DiscoveryAck;
        answer.assign(m_memory.begin(), m_memory.begin() + Bootstrap::DiscoveryDataSize);
        break;
    case ReadRegCmd:
        ack = ReadRegAck;
        if (length == 0 || length % 4 != 0 || length > 536) {
            status = StatusInvalidParameter;
            break;
        }
        for (size_t i = 0; i < length; i += 4) {
            const uint32_t address = Get32(payload + i);
            if (address % 4 != 0 || address + 4 > m_memory.size()) {
                status = StatusInvalidAddress;
                answer.clear();
                break;
            }
            if (address == Bootstrap::ControlChannelPrivilege && isController)
                m_lastControl = Clock::now();
            Put32(answer, Get(address));
        }
        break;
    case WriteRegCmd:
        ack = WriteRegAck;
        if (length == 0 || length % 8 != 0 || length > 536) {
            status = StatusInvalidParameter;
            Put16(answer, 0);
            Put16(answer, 0);
            break;
        }
        {
            uint16_t index = 0;
            for (size_t i = 0; i < length; i += 8, ++index) {
                const uint32_t address = Get32(payload + i);
                const uint32_t value = Get32(payload + i + 4);
                if (address == Bootstrap::ControlChannelPrivilege) {
                    if (controlled && !isController) {
                        status = StatusAccessDenied;
                        break;
                    }
                    Set(address, value & (PrivilegeControl | PrivilegeExclusive));
                    NoteWrite(address);
                    m_lastControl = Clock::now();
                    if (value) {
                        m_controllerIp = fromIp;
                        m_controllerPort = fromPort;
                    } else {
                        // The application that streamed is gone: so is its lock.
                        EndControlLocked();
                    }
                    continue;
                }
                if (controlled && !isController) {
                    status = StatusAccessDenied;
                    break;
                }
                if (!Writable(address, 4) || LockedAgainst(address, value)) {
                    status = StatusWriteProtect;
                    break;
                }
                Set(address, value);
                AfterWrite(address);
            }
            Put16(answer, 0);
            Put16(answer, index);
        }
        break;
    case ReadMemCmd: {
        ack = ReadMemAck;
        if (length < 8) {
            status = StatusInvalidParameter;
            break;
        }
        const uint32_t address = Get32(payload);
        const uint16_t count = Get16(payload + 6);
        if (count == 0 || count % 4 != 0 || count > GvcpMaxPacket - 12 || address % 4 != 0
            || uint64_t(address) + count > m_memory.size()) {
            status = count % 4 || address % 4 ? StatusBadAlignment : StatusInvalidAddress;
            Put32(answer, address);
            break;
        }
        Put32(answer, address);
        answer.insert(answer.end(), m_memory.begin() + address, m_memory.begin() + address + count);
        break;
    }
    case WriteMemCmd: {
        ack = WriteMemAck;
        const uint32_t address = length >= 4 ? Get32(payload) : 0;
        const size_t count = length >= 4 ? length - 4 : 0;
        if (controlled && !isController)
            status = StatusAccessDenied;
        else if (count == 0 || !Writable(address, count) || LockedAgainst(address, payload + 4, count))
            status = StatusWriteProtect;
        else {
            std::memcpy(m_memory.data() + address, payload + 4, count);
            for (uint32_t a = address; a < address + count; a += 4)
                AfterWrite(a);
        }
        Put16(answer, 0);
        Put16(answer, uint16_t(status == StatusSuccess ? count : 0));
        break;
    }
    case PacketResendCmd:
        if (length >= 12 && isController) {
            const uint16_t block = Get16(payload + 2);
            const uint32_t first = Get32(payload + 4) & 0xFFFFFF;
            const uint32_t last = Get32(payload + 8) & 0xFFFFFF;
            lock.unlock();
            Resend(block, first, last);
        }
        return;
    case ActionCmd: {
        ack = ActionAck;
        const bool scheduled = (flags & FlagScheduledAction) != 0;
        if (length < (scheduled ? 20u : 12u))
            return;
        const uint32_t deviceKey = Get32(payload);
        const uint32_t groupKey = Get32(payload + 4);
        const uint32_t groupMask = Get32(payload + 8);
        // An action for other keys is no business of this camera: no answer.
        if (deviceKey != Get(Bootstrap::ActionDeviceKey) || groupKey != Get(Bootstrap::ActionGroupKey0)
            || (groupMask & Get(Bootstrap::ActionGroupMask0)) == 0)
            return;
        const uint64_t now = Now();
        if (!scheduled) {
            Fire(now);
        } else {
            const uint64_t when = Get64(payload + 12);
            if (Reached(now, when))
                Fire(now);
            else if (m_scheduled.size() < MaxScheduledActions)
                m_scheduled.push_back({when});
            else
                status = StatusBusy;
        }
        break;
    }
    default:
        ack = uint16_t(header.command + 1);
        status = StatusNotImplemented;
        break;
    }
    lock.unlock();
    if (!(flags & FlagAckRequired)) {
        if (vanishAfterAnswer) {
            std::lock_guard<std::mutex> relock(m_mutex);
            m_vanished = true;
        }
        return;
    }
    std::vector<uint8_t> packet;
    Put16(packet, status);
    Put16(packet, ack);
    Put16(packet, uint16_t(answer.size()));
    Put16(packet, header.id);
    packet.insert(packet.end(), answer.begin(), answer.end());
    m_control.SendTo(fromIp, fromPort, packet.data(), packet.size());
    if (vanishAfterAnswer) {
        std::lock_guard<std::mutex> relock(m_mutex);
        m_vanished = true;
    }
}

std::vector<uint8_t> CEmulatedGigECamera::PacketOf(const SFrame& frame, uint32_t pid, uint32_t dataPerPacket) const
{
    const uint32_t payloadPackets = uint32_t((frame.data.size() + dataPerPacket - 1) / dataPerPacket);
    if (pid == 0)
        return MakeImageLeader(frame.blockId, frame.leader);
    if (pid > payloadPackets)
        return MakeTrailer(frame.blockId, pid, PayloadTypeImage, frame.leader.height);
    std::vector<uint8_t> packet = MakeGvspHeader(frame.blockId, FormatPayload, pid);
    const size_t offset = size_t(pid - 1) * dataPerPacket;
    const size_t n = std::min<size_t>(dataPerPacket, frame.data.size() - offset);
    packet.insert(packet.end(), frame.data.begin() + long(offset), frame.data.begin() + long(offset + n));
    return packet;
}

void CEmulatedGigECamera::SendPacket(const std::vector<uint8_t>& packet, uint32_t ip, uint16_t port, uint64_t delayNs,
                                     uint64_t limit)
{
    // Pacing: the inter-packet delay, or the time the throughput limit
    // gives a packet of this size, whichever is longer.
    uint64_t gapNs = delayNs;
    if (limit)
        gapNs = std::max<uint64_t>(gapNs, (packet.size() + 28) * 1000000000ull / limit);
    const auto now = Clock::now();
    if (m_nextPacket < now - std::chrono::milliseconds(2))
        m_nextPacket = now; // no burst to catch up after an idle time
    if (m_nextPacket > now + std::chrono::microseconds(500))
        std::this_thread::sleep_until(m_nextPacket);
    m_nextPacket += std::chrono::nanoseconds(gapNs);
    m_stream.SendTo(ip, port, packet.data(), packet.size());
}

void CEmulatedGigECamera::SendFrame(const SFrame& frame, std::unique_lock<std::mutex>& lock)
{
    const uint32_t packetSize = Get(Bootstrap::StreamChannelPacketSize) & 0xFFFF;
    const uint32_t dpp = packetSize > GvspOverhead + 4 ? packetSize - GvspOverhead : 4;
    const uint32_t ip = Get(Bootstrap::StreamChannelDestination);
    const uint16_t port = uint16_t(Get(Bootstrap::StreamChannelPort));
    const uint32_t loss = Get(RegPacketLoss);
    const uint64_t delayNs = Get(Bootstrap::StreamChannelPacketDelay); // ticks are nanoseconds
    const uint64_t limit = Get(RegThroughputLimitMode) ? Get(RegThroughputLimit) : 0;
    const uint32_t payloadPackets = uint32_t((frame.data.size() + dpp - 1) / dpp);
    lock.unlock();
    for (uint32_t pid = 0; pid <= payloadPackets + 1; ++pid) {
        bool lose = false;
        if (loss && pid >= 1 && pid <= payloadPackets) {
            m_random = m_random * 1103515245u + 12345u;
            lose = (m_random >> 16) % 1000 < loss;
        }
        if (!lose)
            SendPacket(PacketOf(frame, pid, dpp), ip, port, delayNs, limit);
    }
    lock.lock();
}

void CEmulatedGigECamera::Resend(uint16_t blockId, uint32_t first, uint32_t last)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    const uint32_t packetSize = Get(Bootstrap::StreamChannelPacketSize) & 0xFFFF;
    const uint32_t dpp = packetSize > GvspOverhead + 4 ? packetSize - GvspOverhead : 4;
    const uint32_t ip = Get(Bootstrap::StreamChannelDestination);
    const uint16_t port = uint16_t(Get(Bootstrap::StreamChannelPort));
    for (const auto& cached : m_cache) {
        const SFrame& frame = *cached;
        if (frame.blockId != blockId)
            continue;
        const uint32_t payloadPackets = uint32_t((frame.data.size() + dpp - 1) / dpp);
        last = std::min(last, payloadPackets + 1);
        for (uint32_t pid = first; pid <= last; ++pid) {
            const std::vector<uint8_t> packet = PacketOf(frame, pid, dpp);
            m_stream.SendTo(ip, port, packet.data(), packet.size());
        }
        return;
    }
}

void CEmulatedGigECamera::StreamLoop()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    auto nextFrame = Clock::now();
    while (!m_stop) {
        const bool streaming = m_acquiring && Get(Bootstrap::ControlChannelPrivilege)
            && Get(Bootstrap::StreamChannelPort) && !Unplugged(m_serial);
        if (!streaming) {
            m_cv.wait_for(lock, std::chrono::milliseconds(50));
            nextFrame = Clock::now();
            continue;
        }
        uint64_t timestamp = 0;
        if (Get(RegTriggerMode)) {
            if (m_triggers == 0) {
                m_cv.wait_for(lock, std::chrono::milliseconds(20));
                continue;
            }
            --m_triggers;
            timestamp = m_triggerTimes.front();
            m_triggerTimes.pop_front();
        } else {
            if (Clock::now() < nextFrame) {
                m_cv.wait_until(lock, nextFrame);
                continue;
            }
            const double rate = std::max(1.0, std::min(FrameRate(), 1000.0));
            nextFrame += std::chrono::nanoseconds(int64_t(1e9 / rate));
            if (nextFrame < Clock::now())
                nextFrame = Clock::now();
            timestamp = Now();
        }
        const uint64_t delay = Get(RegFrameTransmissionDelay);
        SFrame frame;
        m_blockId = uint16_t(m_blockId == 0xFFFF ? 1 : m_blockId + 1);
        frame.blockId = m_blockId;
        frame.leader.payloadType = PayloadTypeImage;
        frame.leader.timestamp = timestamp;
        frame.leader.pixelFormat = Mono8;
        frame.leader.width = Get(RegWidth);
        frame.leader.height = Get(RegHeight);
        frame.data.resize(size_t(frame.leader.width) * frame.leader.height);
        // A diagonal ramp that moves one step per frame.
        for (uint32_t y = 0; y < frame.leader.height; ++y)
            for (uint32_t x = 0; x < frame.leader.width; ++x)
                frame.data[size_t(y) * frame.leader.width + x] = uint8_t(x + y + frame.blockId);
        ApplyFrameFault(frame.leader);
        if (delay) {
            m_cv.wait_for(lock, std::chrono::nanoseconds(delay), [this] { return m_stop; });
            if (m_stop)
                break;
        }
        // Cached before sending: a resend request may come while it goes out.
        auto cached = std::make_shared<const SFrame>(std::move(frame));
        m_cache.push_back(cached);
        while (m_cache.size() > ResendCacheFrames)
            m_cache.pop_front();
        SendFrame(*cached, lock);
    }
}

// ---- the set of emulated cameras ------------------------------------------------

namespace {
std::mutex g_mutex;
std::vector<std::unique_ptr<CEmulatedGigECamera>> g_cameras;
std::string g_fault; // GetGigEEmulationFault, under g_mutex
} // namespace

std::vector<std::pair<uint32_t, uint32_t>> CGigEEmulation::WritesTo(int index)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    if (index < 0 || index >= int(g_cameras.size()))
        return {};
    return g_cameras[size_t(index)]->Writes();
}

std::string CGigEEmulation::SerialOf(int index)
{
    char text[16];
    std::snprintf(text, sizeof text, "GE%04d", index);
    return text;
}

void CGigEEmulation::Sync()
{
    const int count = EmulationCountFromEnvironment("ZELTO_GIGE_EMULATION").count;
    std::lock_guard<std::mutex> lock(g_mutex);
    while (int(g_cameras.size()) > count)
        g_cameras.pop_back();
    g_fault.clear();
    while (int(g_cameras.size()) < count) {
        const int index = int(g_cameras.size());
        try {
            g_cameras.push_back(std::make_unique<CEmulatedGigECamera>(index, AddressOf(index)));
        } catch (const GenICam::GenericException& e) {
            std::fprintf(stderr, "Zelto emulation: GigE camera %d cannot start: %s\n", index, e.what());
            g_fault = "This program cannot serve its emulated GigE cameras from " + SerialOf(index) + " on ("
                + e.GetDescription()
                + "). Another program emulates GigE cameras at the same addresses: the emulated GigE cameras "
                  "listed are that program's.";
            break;
        }
    }
}

std::string CGigEEmulation::Fault()
{
    std::lock_guard<std::mutex> lock(g_mutex);
    return g_fault;
}

} // namespace Zelto::Internal::GigE

namespace Zelto {

gcstring GetGigEEmulationFault() { return gcstring(Internal::GigE::CGigEEmulation::Fault()); }

void SetGigEEmulationVariable(const char* name, const char* value)
{
    std::lock_guard<std::mutex> lock(Internal::GigE::VariableMutex());
    if (value)
        ::setenv(name, value, 1);
    else
        ::unsetenv(name);
}

} // namespace Zelto
