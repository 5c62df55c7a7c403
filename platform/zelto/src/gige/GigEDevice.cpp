/*
 * Drives one GigE Vision camera from open to close: it takes control over GVCP, builds the
 * camera's node map from its own description, and adds two node maps for transport-layer and
 * stream settings. Those two maps sit on small register ports in memory, whose write callbacks
 * pass new values on to the command channel and the stream receiver. While the device is open, a
 * heartbeat thread reads the privilege register, which both keeps control and detects a lost
 * camera. Acquisition and the packet-size probe share one stream channel and exclude each other
 * through a mutex and a grabbing flag. Open must succeed before acquisition or probing, since both
 * use the channel and receiver it creates.
 */
#include "GigEDevice.h"

#include "../DescriptionUrl.h"
#include "../XmlBuilder.h"
#include "GigEEmulation.h"
#include "GigEProtocol.h"
#include "GigETransportLayer.h"

#include <Zelto/GigE.h>

#include <GenICam/GCException.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstring>

namespace Zelto::Internal::GigE {

namespace {

// True for "local:" URLs, and for "file:" URLs of .xml or .zip files.
bool IsDescriptionFileUrl(const std::string& url)
{
    std::string lower = url;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](char c) { // ASCII, in any locale
        return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    });
    // Text that does not begin with "file:" passes whatever its scheme; only file URLs are
    // narrowed by extension below.
    if (lower.compare(0, 5, "file:") != 0)
        return true;
    const std::string path = lower.substr(0, lower.find('?'));
    const auto endsWith = [&](const char* tail) {
        // The length test must come before the compare: for a path shorter than the tail,
        // path.size() - n would wrap around.
        const size_t n = std::strlen(tail);
        return path.size() > n && path.compare(path.size() - n, n, tail) == 0;
    };
    return endsWith(".xml") || endsWith(".zip");
}

// The largest payload a buffer is made for, and the room beside the image
// a payload may have for chunk data.
constexpr uint64_t MaxPayloadSize = uint64_t(1) << 30;
constexpr uint64_t ChunkRoom = uint64_t(1) << 20;

// Gives null for a missing map, a missing node and a node of another interface type alike, so
// callers need only one test.
template <class T>
T* NodeOf(GenApi::INodeMap* map, const char* name)
{
    return map ? dynamic_cast<T*>(map->GetNode(name)) : nullptr;
}

// Offsets in the in-memory port behind the transport-layer map. BuildTlXml describes them and Open
// and ApplyTlSettings read and write them as 4-byte values, so an offset or width has to agree in
// all three. TlSize is the size of the port and must stay above the last register.
enum ETlRegister : int64_t
{
    TlHeartbeat = 0x00,
    TlReadTimeout = 0x04,
    TlWriteTimeout = 0x08,
    TlReadRetries = 0x0C,
    TlWriteRetries = 0x10,
    TlDuplication = 0x14,
    TlSize = 0x20
};

// Offsets in the in-memory port behind the stream map. The counters up to StTotalPackets are 8
// bytes wide and stand 8 apart; the settings from StEnableResend on are 4 bytes wide. A new
// counter needs an entry here, in BuildStreamXml and in the onRead callback of Open.
enum EStreamRegister : int64_t
{
    StTotal = 0x00,
    StFailed = 0x08,
    StUnderrun = 0x10,
    StFailedPackets = 0x18,
    StMissed = 0x20,
    StResync = 0x28,
    StResendRequests = 0x30,
    StResentPackets = 0x38,
    StMalformed = 0x40,
    StTotalPackets = 0x48,
    StEnableResend = 0x80,
    StResendTimeout = 0x84,
    StPacketTimeout = 0x88,
    StProbe = 0x8C,
    StMaxNumBuffer = 0x90,
    StSize = 0x98
};

// Each feature is a pair: a register node at a fixed offset and a typed node on top that carries
// the limits. The 500 ms minimum of HeartbeatTimeout matches the floor applied in Open and
// HeartbeatLoop.
std::string BuildTlXml()
{
    CXmlBuilder x("GigEDevice", "Vardek", "Transport-layer features of a GigE Vision camera");
    x.Category("Root", {"DeviceControl"});
    x.Category("DeviceControl",
               {"HeartbeatTimeout", "ReadTimeout", "WriteTimeout", "MaxRetryCountRead", "MaxRetryCountWrite",
                "CommandDuplicationEnable"});
    x.IntReg("HeartbeatTimeoutReg", TlHeartbeat, 4, "RW");
    x.Integer(
        "HeartbeatTimeout", "HeartbeatTimeoutReg", "500", "600000", 1,
        CXmlBuilder::feature("Time after which the camera gives up an application that sends no heartbeat, and after "
                             "which an unanswering camera counts as lost.",
                             "ms"));
    x.IntReg("ReadTimeoutReg", TlReadTimeout, 4, "RW");
    x.Integer("ReadTimeout", "ReadTimeoutReg", "10", "10000", 1,
              CXmlBuilder::feature("Wait for a read acknowledge.", "ms"));
    x.IntReg("WriteTimeoutReg", TlWriteTimeout, 4, "RW");
    x.Integer("WriteTimeout", "WriteTimeoutReg", "10", "10000", 1,
              CXmlBuilder::feature("Wait for a write acknowledge.", "ms"));
    x.IntReg("MaxRetryCountReadReg", TlReadRetries, 4, "RW");
    x.Integer("MaxRetryCountRead", "MaxRetryCountReadReg", "0", "10", 1,
              CXmlBuilder::feature("Read requests sent again after a time-out."));
    x.IntReg("MaxRetryCountWriteReg", TlWriteRetries, 4, "RW");
    x.Integer("MaxRetryCountWrite", "MaxRetryCountWriteReg", "0", "10", 1,
              CXmlBuilder::feature("Write requests sent again after a time-out."));
    x.IntReg("CommandDuplicationEnableReg", TlDuplication, 4, "RW");
    x.Boolean("CommandDuplicationEnable", "CommandDuplicationEnableReg",
              CXmlBuilder::feature("Sends every write request twice, for lossy links."));
    x.Port("Device");
    return x.Finish();
}

std::string BuildStreamXml()
{
    CXmlBuilder x("GigEStream", "Vardek", "Stream features of a GigE Vision camera");
    x.Category("Root", {"StreamParameters", "Statistics"});
    x.Category("StreamParameters",
               {"MaxNumBuffer", "EnableResend", "ResendTimeout", "PacketTimeout", "ProbePacketSize"});
    x.MaxNumBuffer(StMaxNumBuffer);
    x.IntReg("EnableResendReg", StEnableResend, 4, "RW");
    x.Boolean("EnableResend", "EnableResendReg",
              CXmlBuilder::feature("Asks the camera again for lost packets (when the camera can resend)."));
    x.IntReg("ResendTimeoutReg", StResendTimeout, 4, "RW");
    x.Integer("ResendTimeout", "ResendTimeoutReg", "1", "10000", 1,
              CXmlBuilder::feature("Wait for resent packets before asking again or giving the buffer up.", "ms"));
    x.IntReg("PacketTimeoutReg", StPacketTimeout, 4, "RW");
    x.Integer("PacketTimeout", "PacketTimeoutReg", "10", "60000", 1,
              CXmlBuilder::feature("A buffer that receives nothing for this long is closed.", "ms"));
    // The command works by its register: executing it writes StProbe, and the port's write
    // callback set in Open then runs Probe.
    x.IntReg("ProbePacketSizeReg", StProbe, 4, "RW", false);
    x.Command(
        "ProbePacketSize", "ProbePacketSizeReg",
        CXmlBuilder::feature("Finds the largest packet size the network carries and sets GevSCPSPacketSize to it."));
    // The order here must match the tips array below, because the two are joined by index.
    const std::vector<std::pair<const char*, int64_t>> counters = {{"Statistic_Total_Buffer_Count", StTotal},
                                                                   {"Statistic_Failed_Buffer_Count", StFailed},
                                                                   {"Statistic_Buffer_Underrun_Count", StUnderrun},
                                                                   {"Statistic_Failed_Packet_Count", StFailedPackets},
                                                                   {"Statistic_Missed_Frame_Count", StMissed},
                                                                   {"Statistic_Resynchronization_Count", StResync},
                                                                   {"Statistic_Resend_Request_Count", StResendRequests},
                                                                   {"Statistic_Resend_Packet_Count", StResentPackets},
                                                                   {"Statistic_Malformed_Packet_Count", StMalformed},
                                                                   {"Statistic_Total_Packet_Count", StTotalPackets}};
    std::vector<std::string> names;
    for (const auto& counter : counters)
        names.push_back(counter.first);
    x.Category("Statistics", names);
    const char* tips[] = {"Buffers delivered, complete or not.",
                          "Buffers delivered incomplete.",
                          "Frames dropped because no buffer was queued.",
                          "Packets missing in the buffers delivered incomplete.",
                          "Frames of which no packet arrived.",
                          "Restarts of the camera's frame counter.",
                          "Resend requests sent.",
                          "Packets asked for again.",
                          "Malformed or foreign stream packets dropped.",
                          "Stream packets accepted."};
    // The counters are exposed as read-only registers without a feature node on top, so the
    // Statistics category lists the register names themselves.
    for (size_t i = 0; i < counters.size(); ++i)
        x.IntReg(counters[i].first, counters[i].second, 8, "RO", false, CXmlBuilder::counter(tips[i]));
    x.Port("Device");
    return x.Finish();
}

} // namespace

// No network traffic happens here; the camera is first contacted in Open.
CGigEDevice::CGigEDevice(const CDeviceInfo& info) : m_info(info), m_tlPort(TlSize), m_streamPort(StSize) {}

// Close returns at once when the device is not open, so this is harmless after an explicit Close.
CGigEDevice::~CGigEDevice() { Close(); }

// Builds everything with a local channel and hands it to m_channel only when all steps have
// succeeded. A failure on the way drops the maps and the receiver, returns control to the camera
// and passes the exception on, so Open can be tried again. With monitor set, no privilege is taken
// and none is given back.
void CGigEDevice::Open(bool monitor)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_open)
        throw GenICam::LogicalErrorException("The device is already open.");
    // Nothing in this class clears m_lost, so a lost device object stays unusable even after
    // Close.
    if (m_lost)
        throw GenICam::RuntimeException("The device was removed; create a new device object.");
    uint32_t ip = 0;
    if (!ParseIp(m_info.GetIpAddress(), ip))
        throw GenICam::RuntimeException("The device record has no usable IP address.");
    // The computer's own address on the route to the camera; the command channel and the stream
    // receiver are both bound up with it.
    const uint32_t local = LocalIpFor(ip);
    auto channel = std::make_unique<CGvcpChannel>(local, ip);
    // Control access: refused while another application holds it. A monitor
    // only reads, and leaves the control where it is.
    const uint32_t privilege = channel->ReadReg(Bootstrap::ControlChannelPrivilege);
    if (!monitor) {
        if (privilege & (PrivilegeControl | PrivilegeExclusive))
            throw GenICam::RuntimeException("The camera at " + IpText(ip) + " is controlled by another application.");
        // Another application may take control between the read above and this write. The refusal
        // then arrives as an AccessException and is reported with the same words as the earlier
        // check.
        try {
            channel->WriteReg(Bootstrap::ControlChannelPrivilege, PrivilegeControl);
        } catch (const GenICam::AccessException&) {
            throw GenICam::RuntimeException("The camera at " + IpText(ip) + " is controlled by another application.");
        }
    }
    // Used only on failure. Without it the camera would stay reserved until its heartbeat
    // time-out, and a second attempt would be refused until then.
    const auto release = [&] {
        if (monitor)
            return;
        try {
            channel->WriteReg(Bootstrap::ControlChannelPrivilege, 0);
        } catch (const std::exception&) {
            // The camera gives the privilege up by itself after the heartbeat time-out.
        }
    };
    try {
        // One byte more than is read, and zero-filled, so the text is terminated even when the
        // camera fills the whole register.
        char url[Bootstrap::UrlSize + 1] = {};
        channel->ReadMem(Bootstrap::FirstUrl, url, Bootstrap::UrlSize);
        // A camera on the network chooses this text: a "file:" URL may name
        // a description file on this computer, nothing else.
        if (std::any_of(url, url + std::strlen(url), [](char c) { return (unsigned char)c < 0x20 || c == 0x7F; }))
            throw GenICam::RuntimeException("The camera at " + IpText(ip)
                                            + " names a description URL with control characters: " + CameraText(url));
        if (!IsDescriptionFileUrl(url))
            throw GenICam::RuntimeException("The camera at " + IpText(ip)
                                            + " names a local file that is not a description (.xml or .zip).");
        const std::string xml = ReadDescriptionUrl(url, [&](uint64_t address, void* buffer, size_t length) {
            if (address + length > 0x100000000ull)
                throw GenICam::RuntimeException("The description lies outside the camera's address space.");
            // Reads whole words; the tail is cut off.
            std::vector<uint8_t> words((length + 3) & ~size_t(3));
            channel->ReadMem(uint32_t(address), words.data(), words.size());
            std::memcpy(buffer, words.data(), length);
        });
        // The port refers to the channel object, not to the pointer holding it, so it stays valid
        // when the channel moves to m_channel at the end.
        m_port = std::make_unique<CGvcpPort>(*channel);
        m_deviceMap = GenApi::CNodeMapFactory(GenApi::ContentType_Auto, xml.data(), xml.size()).CreateNodeMap("Device");
        m_deviceMap->Connect(m_port.get(), "Device");

        // At most one stream channel is used: a camera reporting 4 gives 1, and one reporting 0
        // gives 0.
        m_streamChannels = std::min<uint32_t>(channel->ReadReg(Bootstrap::StreamChannelCount), 1);
        // A camera that cannot answer for this register counts as having no capabilities, which
        // turns resending off rather than failing Open.
        uint32_t capability = 0;
        try {
            capability = channel->ReadReg(Bootstrap::GvcpCapability);
        } catch (const GenICam::GenericException&) {
        }
        m_canResend = (capability & (1u << 2)) != 0;
        // Taken when the register cannot be read. A readable value is raised to at least 500 ms,
        // so a camera reporting 200 gets 500, which ApplyTlSettings later writes to it.
        uint32_t heartbeat = 3000;
        try {
            heartbeat = std::max<uint32_t>(channel->ReadReg(Bootstrap::HeartbeatTimeout), 500);
        } catch (const GenICam::GenericException&) {
        }
        m_tlPort.SetU32(TlHeartbeat, heartbeat);
        m_tlPort.SetU32(TlReadTimeout, 200);
        m_tlPort.SetU32(TlWriteTimeout, 200);
        m_tlPort.SetU32(TlReadRetries, 3);
        m_tlPort.SetU32(TlWriteRetries, 3);
        m_tlPort.SetU32(TlDuplication, 0);
        // Set after the defaults are in place. Whichever register was written, all settings are
        // applied again.
        m_tlPort.onWrite = [this](int64_t, int64_t) { ApplyTlSettings(); };
        static const std::string tlXml = BuildTlXml();
        m_tlMap = GenApi::CNodeMapFactory::FromXmlString(tlXml).CreateNodeMap("Device");
        m_tlMap->Connect(&m_tlPort, "Device");

        m_receiver = std::make_unique<CGvspReceiver>(local, ip);
        // Moving the unique_ptr does not move the channel itself, so this raw pointer outlives
        // Open. It requires the receiver to be destroyed before the channel, which Close and the
        // error path both do.
        CGvcpChannel* raw = channel.get();
        m_receiver->SetResendRequest([raw](uint64_t block, uint32_t first, uint32_t last, bool extended) {
            raw->RequestResend(0, block, first, last, extended);
        });
        m_streamPort.SetU32(StMaxNumBuffer, 10);
        m_streamPort.SetU32(StEnableResend, 1);
        m_streamPort.SetU32(StResendTimeout, 100);
        m_streamPort.SetU32(StPacketTimeout, 400);
        // Counters are fetched from the receiver when the port is read, so the registers hold a
        // snapshot from the latest read and nothing has to update them during a grab.
        m_streamPort.onRead = [this](int64_t, int64_t) {
            const SStreamStatistics s = m_receiver->Statistics();
            m_streamPort.SetI64(StTotal, int64_t(s.totalBuffers));
            m_streamPort.SetI64(StFailed, int64_t(s.failedBuffers));
            m_streamPort.SetI64(StUnderrun, int64_t(s.bufferUnderruns));
            m_streamPort.SetI64(StFailedPackets, int64_t(s.failedPackets));
            m_streamPort.SetI64(StMissed, int64_t(s.missedFrames));
            m_streamPort.SetI64(StResync, int64_t(s.resynchronizations));
            m_streamPort.SetI64(StResendRequests, int64_t(s.resendRequests));
            m_streamPort.SetI64(StResentPackets, int64_t(s.resentPackets));
            m_streamPort.SetI64(StMalformed, int64_t(s.malformedPackets));
            m_streamPort.SetI64(StTotalPackets, int64_t(s.totalPackets));
        };
        m_streamPort.onWrite = [this](int64_t address, int64_t) {
            if (address == StProbe && m_streamPort.GetU32(StProbe) != 0) {
                // Cleared before the probe runs, so the command does not stay pending when Probe
                // throws.
                m_streamPort.SetU32(StProbe, 0);
                Probe();
            }
            ApplyStreamSettings();
        };
        // Static, so the text is built once and shared by all devices; each device still gets its
        // own node map from it.
        static const std::string streamXml = BuildStreamXml();
        m_streamMap = GenApi::CNodeMapFactory::FromXmlString(streamXml).CreateNodeMap("Device");
        m_streamMap->Connect(&m_streamPort, "Device");
    } catch (...) {
        // The maps go before the port and receiver they lead to. The local channel still exists
        // here, which release needs for its last write.
        m_deviceMap.reset();
        m_tlMap.reset();
        m_streamMap.reset();
        m_receiver.reset();
        m_port.reset();
        release();
        throw;
    }
    m_channel = std::move(channel);
    // Must be set before ApplyTlSettings and the heartbeat thread, since both decide by it whether
    // the camera's control applies to them.
    m_monitor = monitor;
    ApplyTlSettings();
    ApplyStreamSettings();
    m_stopHeartbeat = false;
    // Started last, because the loop uses m_channel and m_tlPort without checking them.
    m_heartbeat = std::thread([this] { HeartbeatLoop(); });
    m_open = true;
}

// Shuts down in order of use: first the heartbeat thread, then the receiver, then the camera's
// registers, and the channel last because the port and the resend callback point to it. A second
// call finds m_open false and does nothing.
void CGigEDevice::Close()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_open)
        return;
    m_open = false;
    {
        // The flag is set under the loop's mutex, so it cannot change between the loop's test and
        // its wait, where the notification would be missed.
        std::lock_guard<std::mutex> hb(m_heartbeatMutex);
        m_stopHeartbeat = true;
    }
    m_heartbeatCv.notify_all();
    // A removal handler may close the device from the heartbeat thread that
    // reported the loss; that thread ends right after its report.
    if (m_heartbeat.joinable() && m_heartbeat.get_id() == std::this_thread::get_id())
        m_heartbeat.detach();
    else if (m_heartbeat.joinable())
        m_heartbeat.join();
    if (m_receiver)
        m_receiver->Stop();
    // A lost camera would only cost time-outs here, and a monitor never held the control it would
    // be giving up.
    if (!m_lost && !m_monitor) {
        try {
            m_channel->WriteReg(Bootstrap::StreamChannelPort, 0);
            m_channel->WriteReg(Bootstrap::ControlChannelPrivilege, 0);
        } catch (const std::exception&) {
            // The camera gives the privilege up by itself after the heartbeat time-out.
        }
    }
    m_deviceMap.reset();
    m_tlMap.reset();
    m_streamMap.reset();
    m_receiver.reset();
    m_port.reset();
    m_channel.reset();
}

// Copies the transport-layer registers to the command channel and the heartbeat time-out to the
// camera. Runs at the end of Open and after every write to the port.
void CGigEDevice::ApplyTlSettings()
{
    SGvcpSettings settings;
    // The channel has one time-out and one retry count for both directions, so the larger wins: a
    // read time-out of 200 ms and a write time-out of 500 ms give 500 ms for both.
    settings.timeoutMs = std::max(m_tlPort.GetU32(TlReadTimeout), m_tlPort.GetU32(TlWriteTimeout));
    settings.retries = std::max(m_tlPort.GetU32(TlReadRetries), m_tlPort.GetU32(TlWriteRetries));
    settings.duplicateWrites = m_tlPort.GetU32(TlDuplication) != 0;
    // Null until Open has handed the channel over.
    CGvcpChannel* channel = m_channel.get();
    if (!channel)
        return;
    channel->SetSettings(settings);
    const uint32_t heartbeat = m_tlPort.GetU32(TlHeartbeat);
    try {
        // The camera's time-out belongs to the application that controls
        // it; a monitor uses its own only to tell a lost camera.
        if (!m_monitor && channel->ReadReg(Bootstrap::HeartbeatTimeout) != heartbeat)
            channel->WriteReg(Bootstrap::HeartbeatTimeout, heartbeat);
    } catch (const GenICam::GenericException&) {
        // A camera with a fixed heartbeat time-out keeps its own.
    }
    // Wakes the heartbeat loop so that it picks up a shorter time-out without sitting out its old
    // interval.
    m_heartbeatCv.notify_all();
}

// Takes no lock of its own, which lets StartAcquisition call it while holding m_streamMutex.
void CGigEDevice::ApplyStreamSettings()
{
    if (!m_receiver)
        return;
    // Starts from the current settings and replaces three fields, so the packet size set by
    // StartAcquisition is kept.
    SReceiverSettings settings = m_receiver->Settings();
    settings.resend = m_canResend && m_streamPort.GetU32(StEnableResend) != 0;
    settings.resendTimeoutMs = std::max<uint32_t>(m_streamPort.GetU32(StResendTimeout), 1);
    settings.packetTimeoutMs = std::max<uint32_t>(m_streamPort.GetU32(StPacketTimeout), 10);
    m_receiver->SetSettings(settings);
}

// Beats about three times per time-out and at least once a second, so one lost answer does not
// lose the camera: 3000 ms gives a beat every 1000 ms, 500 ms one every 166 ms. Ends when Close
// asks for it or after it has reported a loss.
void CGigEDevice::HeartbeatLoop()
{
    auto lastAnswer = std::chrono::steady_clock::now();
    std::unique_lock<std::mutex> lock(m_heartbeatMutex);
    while (!m_stopHeartbeat) {
        // Read anew in each round, so a changed time-out applies to both the interval and the loss
        // test.
        const uint32_t timeout = std::max<uint32_t>(m_tlPort.GetU32(TlHeartbeat), 500);
        m_heartbeatCv.wait_for(lock, std::chrono::milliseconds(std::min<uint32_t>(timeout / 3, 1000)));
        if (m_stopHeartbeat)
            break;
        // The mutex is free during the network read, so Close can set the stop flag without
        // waiting for the camera to answer.
        lock.unlock();
        bool answered = false;
        bool privilegeLost = false;
        try {
            // Reading the privilege register is the heartbeat.
            const uint32_t privilege = m_channel->ProbeReg(Bootstrap::ControlChannelPrivilege);
            answered = true;
            // An answer without any control bit means the camera has dropped this application. A
            // monitor holds no control, so the missing bits tell it nothing.
            privilegeLost = !m_monitor && (privilege & (PrivilegeControl | PrivilegeExclusive)) == 0;
        } catch (const std::exception&) {
        }
        const auto now = std::chrono::steady_clock::now();
        if (answered)
            lastAnswer = now;
        lock.lock();
        if (privilegeLost) {
            // Lost runs the removal handlers, and a handler may call Close, which takes this same
            // mutex. The loop returns right after, since the device may be closed by then.
            lock.unlock();
            Lost("the camera gave the control channel up");
            return;
        }
        // Measured from the last answer, not by counting failures, so slow retries and quick
        // errors are judged alike.
        if (now - lastAnswer > std::chrono::milliseconds(timeout)) {
            lock.unlock();
            Lost("the camera stopped answering");
            return;
        }
    }
}

// The lock keeps Close from destroying the channel during the question. A closed device has no
// channel and answers false.
bool CGigEDevice::IsResponding() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return !m_lost && m_channel && !m_channel->Silent();
}

void CGigEDevice::Lost(const std::string& why)
{
    // The exchange lets only the first caller through, so the loss is printed and the handlers are
    // called once per device object.
    if (m_lost.exchange(true))
        return;
    std::fprintf(stderr, "Zelto: GigE camera %s lost: %s.\n", m_info.GetIpAddress().c_str(), why.c_str());
    // Comes before the handlers, so the receiver already knows of the removal when they run.
    if (m_receiver)
        m_receiver->SetRemoved();
    FireRemoval();
}

// Returns the camera's PayloadSize after two tests: a fixed limit of 1 GiB, and one derived from
// the image. For 1920 x 1080 pixels at 8 bits the image takes 2073600 bytes, and up to twice that
// plus 1 MiB, 5195776 bytes, is accepted. Values outside the limits throw instead of being cut.
size_t CGigEDevice::GetPayloadSize()
{
    auto* node = NodeOf<GenApi::IInteger>(m_deviceMap.get(), "PayloadSize");
    if (!node)
        throw GenICam::RuntimeException("The camera reports no payload size.");
    const int64_t value = node->GetValue();
    // Buffers are made of this size: a value the image cannot need is the
    // camera's fault and goes no further.
    std::string why;
    if (value <= 0 || uint64_t(value) > MaxPayloadSize) {
        why = "at most " + std::to_string(MaxPayloadSize) + " bytes are accepted";
    } else {
        auto* width = NodeOf<GenApi::IInteger>(m_deviceMap.get(), "Width");
        auto* height = NodeOf<GenApi::IInteger>(m_deviceMap.get(), "Height");
        auto* format = NodeOf<GenApi::IEnumeration>(m_deviceMap.get(), "PixelFormat");
        // Without readable dimensions there is nothing to compare with, and only the fixed limit
        // applies.
        if (width && height && GenApi::IsReadable(width) && GenApi::IsReadable(height)) {
            const int64_t w = width->GetValue(), h = height->GetValue();
            // The pixel format's value carries its bits per pixel; 64 where it
            // does not say.
            uint64_t bits = 64;
            if (format && GenApi::IsReadable(format))
                if (GenApi::IEnumEntry* entry = format->GetCurrentEntry())
                    if (const uint64_t b = (uint64_t(entry->GetValue()) >> 16) & 0xFF)
                        bits = b;
            // These bounds also keep the product below within 64 bits: 2^20 x 2^20 x 255 is less
            // than 2^48.
            if (w > 0 && h > 0 && w <= 0x100000 && h <= 0x100000) {
                // The + 7 rounds up to whole bytes: 3 pixels of 12 bits are 36 bits and take 5
                // bytes.
                const uint64_t image = (uint64_t(w) * uint64_t(h) * bits + 7) / 8;
                // Room for chunk data beside the image.
                const uint64_t allowed = image * 2 + ChunkRoom;
                if (uint64_t(value) > allowed)
                    why = std::to_string(w) + " x " + std::to_string(h) + " pixels of " + std::to_string(bits)
                        + " bits need " + std::to_string(image) + " bytes; at most " + std::to_string(allowed)
                        + " are accepted";
            }
        }
    }
    if (!why.empty())
        throw GenICam::OutOfRangeException("The camera at " + m_info.GetIpAddress()
                                           + " reports an implausible PayloadSize of " + std::to_string(value)
                                           + " bytes: " + why + ".");
    return size_t(value);
}

// The low 16 bits hold the size and the upper ones hold flags, so 0x400005DC gives 1500. A size
// that leaves no room beyond the packet overhead is replaced by 576.
uint32_t CGigEDevice::PacketSize()
{
    const uint32_t value = m_channel->ReadReg(Bootstrap::StreamChannelPacketSize) & 0xFFFF;
    return value > GvspOverhead ? value : 576;
}

// A command that the camera lacks, or that is not writable at the moment, is skipped without an
// error.
void CGigEDevice::Execute(const char* command)
{
    auto* node = NodeOf<GenApi::ICommand>(m_deviceMap.get(), command);
    if (node && GenApi::IsWritable(node))
        node->Execute();
}

// Prepares the receiver fully before the camera may send: packet size, stream settings, expected
// payload, destination, then Start, and AcquisitionStart last, so the first packets find a running
// receiver. A monitor writes nothing to the camera and only listens.
void CGigEDevice::StartAcquisition(bool monitorMode)
{
    if (m_lost)
        throw GenICam::RuntimeException("The camera was lost.");
    std::lock_guard<std::mutex> stream(m_streamMutex);
    SReceiverSettings settings = m_receiver->Settings();
    settings.packetSize = PacketSize();
    m_receiver->SetSettings(settings);
    ApplyStreamSettings();
    // May throw on an implausible size; that happens before the camera's stream registers are
    // touched.
    m_receiver->SetExpectedPayload(GetPayloadSize());
    if (!monitorMode) {
        m_channel->WriteReg(Bootstrap::StreamChannelDestination, m_channel->LocalIp());
        m_channel->WriteReg(Bootstrap::StreamChannelPort, m_receiver->Port());
    }
    m_receiver->Start();
    if (monitorMode) {
        m_acquiring = true;
        return;
    }
    try {
        // Set before the start command and cleared after the stop command; cameras without this
        // node simply go without it.
        if (auto* locked = NodeOf<GenApi::IInteger>(m_deviceMap.get(), "TLParamsLocked"))
            locked->SetValue(1);
        Execute("AcquisitionStart");
    } catch (...) {
        m_receiver->Stop();
        throw;
    }
    // Set only after the start has succeeded, so a failed start does not block Probe.
    m_acquiring = true;
}

void CGigEDevice::StopAcquisition(bool monitorMode)
{
    std::lock_guard<std::mutex> stream(m_streamMutex);
    m_acquiring = false;
    // Camera commands are skipped for a monitor, which did not start the acquisition, and for a
    // lost camera, which would not answer. The receiver is stopped in every case.
    if (!monitorMode && !m_lost) {
        try {
            Execute("AcquisitionStop");
            if (auto* locked = NodeOf<GenApi::IInteger>(m_deviceMap.get(), "TLParamsLocked"))
                locked->SetValue(0);
        } catch (const std::exception&) {
            // The stream is stopped below all the same.
        }
    }
    m_receiver->Stop();
}

void CGigEDevice::Probe()
{
    // Binary search between the smallest packet every network carries and
    // the largest the register allows; each step has the camera fire one
    // test packet of that size, sent unfragmented.
    std::lock_guard<std::mutex> grabStart(m_grabStart);
    // Taken after m_grabStart; code that needs both must keep this order or risk a deadlock.
    std::lock_guard<std::mutex> stream(m_streamMutex);
    // The probe takes the stream channel over: during a grab the images
    // would stop without a word. The grab goes on and the caller is told.
    if (m_acquiring)
        throw GenICam::AccessException("The packet size cannot be probed while the camera grabs: the probe needs the "
                                       "stream channel. Stop the grab and probe again.");
    // Kept whole: its upper 16 bits are carried into each write below, and the full value is
    // restored, without the fire bit, when no packet arrives.
    const uint32_t original = m_channel->ReadReg(Bootstrap::StreamChannelPacketSize);
    m_channel->WriteReg(Bootstrap::StreamChannelDestination, m_channel->LocalIp());
    m_channel->WriteReg(Bootstrap::StreamChannelPort, m_receiver->Port());
    // Forgets test packets from an earlier probe, which could otherwise pass as answers to this
    // one.
    m_receiver->EndTestPackets();
    m_receiver->Start();
    // The receiver is told the size before the camera is told to fire, so a fast answer is not
    // taken for an unknown packet.
    const auto fire = [&](uint32_t size) {
        m_receiver->ExpectTestPacket(size);
        m_channel->WriteReg(Bootstrap::StreamChannelPacketSize,
                            (original & 0xFFFF0000u & ~PacketSizeFireTest) | PacketSizeDoNotFragment | size
                                | PacketSizeFireTest);
    };
    // low is the largest size known to arrive, 0 while none has; high is the largest not yet ruled
    // out, at first 65532, the largest multiple of 4 in 16 bits.
    uint32_t low = 0, high = 0xFFFF & ~3u;
    for (uint32_t size = 576; size > 0 && low < high;) {
        bool ok = false;
        try {
            fire(size);
            // The smallest size has nothing to compare with: a camera that
            // does not send it in seconds sends none.
            ok = m_receiver->WaitForTestPacket(size, 0, low ? 300 : 3000);
            if (!ok && low) {
                // Not come yet: lost on the link, or late because this
                // computer is busy. A packet of a size the link carries, sent
                // after it, tells which: the camera sends them in order, and
                // once the second is here the first is not coming.
                const uint32_t before = m_receiver->TestPacketsSeen(low);
                fire(low);
                if (m_receiver->WaitForTestPacket(low, before, 5000))
                    ok = m_receiver->TestPacketsSeen(size) > 0;
            }
        } catch (const GenICam::GenericException&) {
        }
        // A failure at 576 ends the search with low still 0, which is reported below as no answer
        // at all. A later failure rules out that size, and high drops to the next multiple of 4
        // under it.
        if (ok)
            low = size;
        else if (size == 576)
            break;
        else
            high = size - 4;
        if (low >= high)
            break;
        // The + 4 rounds the middle up, so the size tried is above low and the search ends: low
        // 576 and high 65532 give 33056, and low 1496 with high 1500 gives 1500 rather than 1496
        // again.
        size = (low + high + 4) / 2 & ~3u;
        if (size <= low)
            break;
    }
    m_receiver->Stop();
    m_receiver->EndTestPackets();
    // Port 0 closes the camera's stream channel again; StartAcquisition sets the port anew for
    // each grab.
    m_channel->WriteReg(Bootstrap::StreamChannelPort, 0);
    if (low == 0) {
        m_channel->WriteReg(Bootstrap::StreamChannelPacketSize, original & ~PacketSizeFireTest);
        throw GenICam::RuntimeException("The camera sent no test packet: the packet size cannot be probed.");
    }
    // Keeps the original flags and puts the found size in the low 16 bits, without the fire bit,
    // so that no further test packet is sent.
    m_channel->WriteReg(Bootstrap::StreamChannelPacketSize, (original & 0xFFFF0000u & ~PacketSizeFireTest) | low);
    // The register was written past the node map, so nodes may still cache the old packet size;
    // this makes them read it again.
    if (m_deviceMap)
        m_deviceMap->InvalidateNodes();
}

} // namespace Zelto::Internal::GigE
