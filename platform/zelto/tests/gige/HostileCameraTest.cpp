// A camera that answers with hostile values: a small scripted GigE Vision
// camera on 127.0.3.x (control channel, description, stream packets sent by
// the test), and the receiver fed directly. Whatever the camera does, the
// consumer keeps running, its memory stays bounded and every call returns
// within its time-out with an error that says what went wrong.
#include "GigETestSupport.h"

#include "XmlBuilder.h"
#include "gige/GigEProtocol.h"
#include "gige/GvcpChannel.h"
#include "gige/GvspReceiver.h"

#include <GenApi/GenApi.h>
#include <GenICam/GCException.h>
#include <Zelto/ZeltoImage.h>
#include <ZsTest/ScopedLocale.h>

#include <sys/resource.h>
#include <sys/stat.h>

#include <atomic>
#include <cstdio>
#include <fstream>
#include <mutex>
#include <set>

using namespace Zelto;
using namespace Zelto::Internal::GigE;

namespace {

using ZeltoTest::Node;

constexpr uint32_t RegWidth = 0x20000, RegHeight = 0x20004, RegPixelFormat = 0x20008, RegPayloadSize = 0x20010,
                   RegAcquisitionStart = 0x20018, RegAcquisitionStop = 0x2001C, RegTlLocked = 0x20020;
constexpr uint32_t XmlAddress = 0x10000;
constexpr uint32_t MemorySize = 0x30000;
constexpr uint32_t Mono8 = 0x01080001;

std::string Description()
{
    Zelto::Internal::CXmlBuilder x("ScriptedCamera", "Test", "A scripted camera for the hostile-camera tests");
    x.SetBigEndian(true);
    x.Category("Root", {"Width", "Height", "PixelFormat", "PayloadSize", "AcquisitionStart", "AcquisitionStop"});
    x.IntReg("WidthReg", RegWidth, 4, "RW");
    x.Integer("Width", "WidthReg", "1", "65535", 1);
    x.IntReg("HeightReg", RegHeight, 4, "RW");
    x.Integer("Height", "HeightReg", "1", "65535", 1);
    x.IntReg("PixelFormatReg", RegPixelFormat, 4, "RW");
    x.Enumeration("PixelFormat", "PixelFormatReg", {{"Mono8", Mono8}});
    x.IntReg("PayloadSizeReg", RegPayloadSize, 8, "RO", false);
    x.Integer("PayloadSize", "PayloadSizeReg", "-9223372036854775808", "9223372036854775807", 1);
    x.IntReg("AcquisitionStartReg", RegAcquisitionStart, 4, "WO", false);
    x.Command("AcquisitionStart", "AcquisitionStartReg");
    x.IntReg("AcquisitionStopReg", RegAcquisitionStop, 4, "WO", false);
    x.Command("AcquisitionStop", "AcquisitionStopReg");
    x.IntReg("TLParamsLockedReg", RegTlLocked, 4, "RW");
    x.Integer("TLParamsLocked", "TLParamsLockedReg", "0", "1", 1);
    x.Port("Device");
    return x.Finish();
}

constexpr uint32_t Address(uint32_t last) { return (127u << 24) | (3u << 8) | last; }

// The camera: a memory of bootstrap and feature registers behind GVCP,
// scripted by the test through hooks and flags.
class CScriptedCamera
{
public:
    explicit CScriptedCamera(uint32_t ip, const std::string& model = "Scripted") : m_memory(MemorySize, 0)
    {
        SDiscoveryInfo info;
        info.versionMajor = 2;
        info.ip = ip;
        info.mask = 0xFF000000u;
        info.mac = {0x02, 0, 0, 0, 3, uint8_t(ip)};
        info.manufacturer = "Test";
        info.model = model;
        info.serial = "HC" + std::to_string(ip & 0xFF);
        m_discovery = MakeDiscoveryData(info);
        const std::string xml = Description();
        std::memcpy(&m_memory[XmlAddress], xml.data(), xml.size());
        char url[128];
        std::snprintf(url, sizeof url, "local:///scripted.xml;%x;%zx", XmlAddress, xml.size());
        SetUrl(url);
        Set32(Bootstrap::StreamChannelCount, 1);
        Set32(Bootstrap::HeartbeatTimeout, 3000);
        Set32(Bootstrap::StreamChannelPacketSize, 1500);
        Set32(RegWidth, 64);
        Set32(RegHeight, 48);
        Set32(RegPixelFormat, Mono8);
        SetPayloadSize(64 * 48);
        m_socket.Open(ip, GvcpPort);
        m_stream.Open(ip, 0);
        m_thread = std::thread([this] { Loop(); });
    }
    ~CScriptedCamera()
    {
        m_stop = true;
        m_thread.join();
    }

    void SetUrl(const std::string& url)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        std::fill(&m_memory[Bootstrap::FirstUrl], &m_memory[Bootstrap::FirstUrl + Bootstrap::UrlSize], 0);
        std::memcpy(&m_memory[Bootstrap::FirstUrl], url.data(), std::min<size_t>(url.size(), Bootstrap::UrlSize - 1));
    }
    void Set32(uint32_t address, uint32_t value)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        Put(address, value);
    }
    uint32_t Get32(uint32_t address)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return Zelto::Internal::GigE::Get32(&m_memory[address]);
    }
    void SetPayloadSize(uint64_t value)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        Put(RegPayloadSize, uint32_t(value >> 32));
        Put(RegPayloadSize + 4, uint32_t(value));
    }
    // PayloadSize says this from its second read on (0: no change).
    std::atomic<uint64_t> payloadAfterFirstRead{0};
    // Every request is acknowledged as pending, again every second, and never answered.
    std::atomic<bool> pendingForever{false};
    // Discovery answers leave from this address (0: the camera's own).
    std::atomic<uint32_t> answerDiscoveryFrom{0};

    // A stream packet to where the consumer asked for the stream.
    void Send(const std::vector<uint8_t>& packet)
    {
        m_stream.SendTo(Get32(Bootstrap::StreamChannelDestination), uint16_t(Get32(Bootstrap::StreamChannelPort)),
                        packet.data(), packet.size());
    }
    bool Streaming() { return Get32(Bootstrap::StreamChannelPort) != 0; }

private:
    void Put(uint32_t address, uint32_t value)
    {
        m_memory[address] = uint8_t(value >> 24);
        m_memory[address + 1] = uint8_t(value >> 16);
        m_memory[address + 2] = uint8_t(value >> 8);
        m_memory[address + 3] = uint8_t(value);
    }

    void Answer(uint16_t ack, uint16_t id, const std::vector<uint8_t>& payload, uint32_t to, uint16_t port,
                uint16_t status = StatusSuccess)
    {
        std::vector<uint8_t> packet;
        Put16(packet, status);
        Put16(packet, ack);
        Put16(packet, uint16_t(payload.size()));
        Put16(packet, id);
        packet.insert(packet.end(), payload.begin(), payload.end());
        m_socket.SendTo(to, port, packet.data(), packet.size());
    }

    void Loop()
    {
        uint8_t data[GvcpMaxPacket + 64];
        struct SPending
        {
            uint16_t id;
            uint32_t to;
            uint16_t port;
        };
        std::vector<SPending> pending;
        auto nextPending = std::chrono::steady_clock::now();
        while (!m_stop) {
            if (std::chrono::steady_clock::now() >= nextPending) {
                for (const SPending& p : pending)
                    Answer(PendingAck, p.id, {0, 0, 0x27, 0x10}, p.to, p.port); // 10 s more
                nextPending = std::chrono::steady_clock::now() + std::chrono::seconds(1);
            }
            uint32_t from = 0;
            uint16_t port = 0;
            const long n = m_socket.ReceiveFrom(data, sizeof data, 50, from, port);
            SGvcpHeader header;
            const uint8_t* payload = nullptr;
            size_t size = 0;
            if (n <= 0 || !ParseHeader(data, size_t(n), header, payload, size))
                continue;
            if (header.command == DiscoveryCmd) {
                if (const uint32_t other = answerDiscoveryFrom) {
                    CUdpSocket impostor;
                    impostor.Open(other, GvcpPort, false, true);
                    std::vector<uint8_t> packet = {0,
                                                   0,
                                                   0,
                                                   DiscoveryAck,
                                                   0,
                                                   uint8_t(m_discovery.size()),
                                                   uint8_t(header.id >> 8),
                                                   uint8_t(header.id)};
                    packet.insert(packet.end(), m_discovery.begin(), m_discovery.end());
                    impostor.SendTo(from, port, packet.data(), packet.size());
                } else {
                    Answer(DiscoveryAck, header.id, m_discovery, from, port);
                }
                continue;
            }
            if (pendingForever) {
                pending.push_back({header.id, from, port});
                Answer(PendingAck, header.id, {0, 0, 0x27, 0x10}, from, port);
                continue;
            }
            std::lock_guard<std::mutex> lock(m_mutex);
            if (header.command == ReadRegCmd && size >= 4) {
                std::vector<uint8_t> answer;
                for (size_t i = 0; i + 4 <= size; i += 4) {
                    const uint32_t address = Zelto::Internal::GigE::Get32(payload + i) & ~3u;
                    Put32(answer, address + 4 <= MemorySize ? Zelto::Internal::GigE::Get32(&m_memory[address]) : 0);
                }
                Answer(ReadRegAck, header.id, answer, from, port);
            } else if (header.command == WriteRegCmd && size >= 8) {
                const uint32_t address = Zelto::Internal::GigE::Get32(payload) & ~3u;
                if (address + 4 <= MemorySize)
                    Put(address, Zelto::Internal::GigE::Get32(payload + 4));
                Answer(WriteRegAck, header.id, {0, 0, 0, 1}, from, port);
            } else if (header.command == ReadMemCmd && size >= 8) {
                const uint32_t address = Zelto::Internal::GigE::Get32(payload);
                const uint32_t length = Get16(payload + 6);
                if (address == RegPayloadSize && ++m_payloadReads > 1 && payloadAfterFirstRead) {
                    Put(RegPayloadSize, uint32_t(payloadAfterFirstRead >> 32));
                    Put(RegPayloadSize + 4, uint32_t(payloadAfterFirstRead));
                }
                std::vector<uint8_t> answer;
                Put32(answer, address);
                for (uint32_t i = 0; i < length; ++i)
                    answer.push_back(address + i < MemorySize ? m_memory[address + i] : 0);
                Answer(ReadMemAck, header.id, answer, from, port);
            } else if (header.command == WriteMemCmd && size >= 4) {
                const uint32_t address = Zelto::Internal::GigE::Get32(payload);
                for (size_t i = 4; i < size && address + i - 4 < MemorySize; ++i)
                    m_memory[address + i - 4] = payload[i];
                Answer(WriteMemAck, header.id, {0, 0, uint8_t((size - 4) >> 8), uint8_t(size - 4)}, from, port);
            }
        }
    }

    std::mutex m_mutex;
    std::vector<uint8_t> m_memory;
    std::vector<uint8_t> m_discovery;
    int m_payloadReads = 0;
    CUdpSocket m_socket;
    CUdpSocket m_stream;
    std::thread m_thread;
    std::atomic<bool> m_stop{false};
};

CDeviceInfo InfoFor(uint32_t ip)
{
    CDeviceInfo info;
    info.SetDeviceClass(GigEDeviceClass);
    info.SetFullName(std::string(GigEDeviceClass) + "::scripted::" + IpText(ip));
    info.SetSerialNumber("HC" + std::to_string(ip & 0xFF));
    info.SetPropertyValue("IpAddress", IpText(ip));
    return info;
}

long MaxResidentKiB()
{
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

double SecondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

std::vector<uint8_t> ExtendedPacket(uint64_t block, uint8_t format, uint32_t pid, size_t bytes)
{
    std::vector<uint8_t> packet;
    Put16(packet, 0);
    Put16(packet, 0);
    Put32(packet, 0x80000000u | uint32_t(format) << 24);
    Put64(packet, block);
    Put32(packet, pid);
    packet.resize(packet.size() + bytes, 0x22);
    return packet;
}

// The stream's two ways into the receiver, as the consumer starts them.
struct SReceivePath
{
    const char* name;
    bool ring;
};
constexpr SReceivePath ReceivePaths[] = {{"packet ring", true}, {"socket", false}};

// Starts the consumer's grab on the path asked for; false (the path is left
// out) where the packet ring cannot be opened (it needs CAP_NET_RAW).
bool StartGrabbingOn(const SReceivePath& path, CInstantCamera& consumer)
{
    if (!path.ring)
        ::setenv("ZELTO_GIGE_RECEIVER", "socket", 1);
    ::testing::internal::CaptureStderr();
    consumer.StartGrabbing();
    const std::string log = ::testing::internal::GetCapturedStderr();
    ::unsetenv("ZELTO_GIGE_RECEIVER");
    const bool ring = log.find("packet ring (TPACKET_V3)") != std::string::npos;
    if (path.ring && !ring) {
        std::printf("packet ring not available (run as root): only the socket is tested\n");
        consumer.StopGrabbing();
        return false;
    }
    EXPECT_EQ(ring, path.ring) << log;
    return true;
}

// The byte at an offset of a block's image: differs by block and offset.
uint8_t ImageByte(uint64_t block, size_t offset) { return uint8_t(block * 29 + offset * 11 + offset / 257 + 1); }

// A leader of an image (of Mono8); a payload packet carrying the image's
// bytes at its place (all of them, or `bytes`); a trailer giving the image's
// lines.
std::vector<uint8_t> ImageLeader(uint16_t block, uint32_t width, uint32_t height, uint32_t pixelFormat = Mono8,
                                 uint16_t paddingY = 0, uint16_t payloadType = PayloadTypeImage)
{
    SImageLeader leader;
    leader.payloadType = payloadType;
    leader.pixelFormat = pixelFormat;
    leader.width = width;
    leader.height = height;
    leader.paddingY = paddingY;
    return MakeImageLeader(block, leader);
}
std::vector<uint8_t> Mono8Leader(uint16_t block, uint32_t width, uint32_t height)
{
    return ImageLeader(block, width, height);
}
std::vector<uint8_t> ImagePayload(uint16_t block, uint32_t pid, size_t dataPerPacket, size_t bytes)
{
    std::vector<uint8_t> packet = MakeGvspHeader(block, FormatPayload, pid);
    for (size_t i = 0; i < bytes; ++i)
        packet.push_back(ImageByte(block, (pid - 1) * dataPerPacket + i));
    return packet;
}

// What a successful grab result of the camera's stream must be: exactly as
// large as its image (of `bytes`; 0: a Mono8 image of its width and
// height), which is the block's own bytes, and an image the image library
// takes.
void ExpectHoldsItsImage(const CGrabResultPtr& result, size_t bytes = 0)
{
    if (!bytes)
        bytes = size_t(result->GetWidth()) * result->GetHeight();
    ASSERT_EQ(result->GetPayloadSize(), bytes) << "block " << result->GetBlockID() << ": not the size of its image";
    size_t wrong = 0;
    for (size_t i = 0; i < bytes; ++i)
        wrong += static_cast<const uint8_t*>(result->GetBuffer())[i] != ImageByte(result->GetBlockID(), i);
    EXPECT_EQ(wrong, 0u) << "block " << result->GetBlockID() << ": bytes no packet of the block carried";
    CZeltoImage image;
    EXPECT_NO_THROW(image.AttachGrabResultBuffer(result)) << "block " << result->GetBlockID();
}

} // namespace

TEST(GigEHostileCamera, ImplausiblePayloadSizeIsRefusedWithoutAllocating)
{
    CScriptedCamera camera(Address(1));
    CInstantCamera consumer(CTlFactory::GetInstance().CreateDevice(InfoFor(Address(1))));
    consumer.Open();
    const long residentBefore = MaxResidentKiB();
    const struct
    {
        const char* what;
        uint64_t payload;
    } cases[] = {{"-1", ~uint64_t(0)}, {"2^62", uint64_t(1) << 62}, {"1 GiB for 64x48 pixels", uint64_t(1) << 30}};
    for (const auto& c : cases) {
        camera.SetPayloadSize(c.payload);
        const auto start = std::chrono::steady_clock::now();
        try {
            consumer.StartGrabbing();
            ADD_FAILURE() << c.what << ": the grab started";
            consumer.StopGrabbing();
        } catch (const GenICam::GenericException& e) {
            EXPECT_NE(std::string(e.what()).find("implausible PayloadSize"), std::string::npos) << e.what();
        }
        EXPECT_LT(SecondsSince(start), 2.0) << c.what;
        EXPECT_FALSE(consumer.IsGrabbing());
    }
    // Nothing of that size was ever made.
    EXPECT_LT(MaxResidentKiB() - residentBefore, 64 * 1024);
    // And with a sane payload the same camera streams.
    camera.SetPayloadSize(64 * 48);
    consumer.StartGrabbing(1);
    EXPECT_TRUE(consumer.IsGrabbing());
    consumer.StopGrabbing();
    consumer.Close();
}

TEST(GigEHostileCamera, PayloadSmallThenLargerAndATrailerThatNeverComes)
{
    // The first read of PayloadSize sizes the buffers; every later one says
    // far more (still what chunk room allows).
    CScriptedCamera camera(Address(2));
    camera.payloadAfterFirstRead = 900 * 1024;
    CInstantCamera consumer(CTlFactory::GetInstance().CreateDevice(InfoFor(Address(2))));
    consumer.Open();
    consumer.MaxNumBuffer.SetValue(3);
    consumer.StartGrabbing();
    ASSERT_TRUE(camera.Streaming());
    const auto start = std::chrono::steady_clock::now();
    // Block 1: payload packets with ids far beyond the buffer, at the end of
    // the id range, and no trailer; block 2: a complete frame.
    std::vector<uint8_t> packet = MakeGvspHeader(1, FormatPayload, 1);
    packet.resize(8 + 1464, 7);
    camera.Send(packet);
    for (uint32_t pid : {0xFFFFFEu, 0xFFFFFFu, 3000u})
        camera.Send(MakeGvspHeader(1, FormatPayload, pid));
    SImageLeader leader;
    leader.payloadType = PayloadTypeImage;
    leader.pixelFormat = Mono8;
    leader.width = 64;
    leader.height = 48;
    camera.Send(MakeImageLeader(2, leader));
    for (uint32_t pid = 1; pid <= 3; ++pid) {
        std::vector<uint8_t> data = MakeGvspHeader(2, FormatPayload, pid);
        data.resize(8 + (pid < 3 ? 1464 : 64 * 48 - 2 * 1464), uint8_t(pid));
        camera.Send(data);
    }
    camera.Send(MakeTrailer(2, 4, PayloadTypeImage, 48));
    CGrabResultPtr result;
    int good = 0, failed = 0;
    while (good + failed < 2 && SecondsSince(start) < 5)
        if (consumer.RetrieveResult(1000, result, TimeoutHandling_Return))
            (result->GrabSucceeded() ? good : failed)++;
    EXPECT_EQ(good, 1);
    EXPECT_EQ(failed, 1); // block 1, closed after the packet time-out
    const auto stopStart = std::chrono::steady_clock::now();
    consumer.StopGrabbing();
    EXPECT_LT(SecondsSince(stopStart), 2.0);
    EXPECT_GE(
        Node<GenApi::IInteger>(consumer.GetStreamGrabberNodeMap(), "Statistic_Malformed_Packet_Count")->GetValue(), 3);
    consumer.Close();
}

TEST(GigEHostileCamera, PayloadPacketsBeyondTheTrailerGiveNoSuccessfulGrab)
{
    // Packets of 768 bytes: a 64x48 frame is 4 payload packets and the
    // trailer 5. Every other frame the camera sends payload 1, 2 and 4 and
    // a trailer of id 3. Every grab that succeeds holds exactly its frame's
    // bytes, whichever way the receiver takes the stream; the others fail.
    constexpr uint32_t Data = 768;
    for (const char* path : {"packet ring", "socket"}) {
        SCOPED_TRACE(path);
        if (std::string(path) == "socket")
            ::setenv("ZELTO_GIGE_RECEIVER", "socket", 1);
        CScriptedCamera camera(Address(10));
        camera.Set32(Bootstrap::StreamChannelPacketSize, Data + GvspOverhead);
        CInstantCamera consumer(CTlFactory::GetInstance().CreateDevice(InfoFor(Address(10))));
        consumer.Open();
        consumer.MaxNumBuffer.SetValue(3);
        consumer.StartGrabbing();
        ::unsetenv("ZELTO_GIGE_RECEIVER");
        ASSERT_TRUE(camera.Streaming());
        const auto image = [](uint16_t block) {
            std::vector<uint8_t> bytes(64 * 48);
            for (size_t i = 0; i < bytes.size(); ++i)
                bytes[i] = uint8_t(block * 29 + i * 11 + i / 257 + 1);
            return bytes;
        };
        SImageLeader leader;
        leader.payloadType = PayloadTypeImage;
        leader.pixelFormat = Mono8;
        leader.width = 64;
        leader.height = 48;
        int good = 0, failed = 0;
        for (uint16_t block = 1; block <= 12; ++block) {
            const bool broken = block % 2;
            const std::vector<uint8_t> bytes = image(block);
            camera.Send(MakeImageLeader(block, leader));
            for (uint32_t pid : broken ? std::vector<uint32_t>{1, 2, 4} : std::vector<uint32_t>{1, 2, 3, 4}) {
                std::vector<uint8_t> packet = MakeGvspHeader(block, FormatPayload, pid);
                packet.insert(packet.end(), bytes.begin() + (pid - 1) * Data, bytes.begin() + pid * Data);
                camera.Send(packet);
            }
            camera.Send(MakeTrailer(block, broken ? 3 : 5, PayloadTypeImage, 48));
            CGrabResultPtr result;
            ASSERT_TRUE(consumer.RetrieveResult(5000, result, TimeoutHandling_Return)) << "block " << block;
            EXPECT_EQ(result->GetBlockID(), block);
            if (!result->GrabSucceeded()) {
                ++failed;
                continue;
            }
            ++good;
            EXPECT_FALSE(broken) << "block " << block << " succeeded";
            ASSERT_EQ(result->GetPayloadSize(), bytes.size()) << "block " << block;
            EXPECT_EQ(std::memcmp(result->GetBuffer(), bytes.data(), bytes.size()), 0)
                << "block " << block << ": bytes no packet of the frame carried";
        }
        EXPECT_EQ(good, 6);
        EXPECT_EQ(failed, 6);
        consumer.StopGrabbing();
        consumer.Close();
    }
}

TEST(GigEHostileCamera, ASucceededGrabIsAsLargeAsTheImageItsLeaderAndTrailerGive)
{
    // A 61 x 96 Mono8 camera (5,856 bytes, four payload packets of 1,464
    // bytes). Each block one case: the packets the camera sends (leader of
    // a width, height, pixel format, y padding and payload type, payload
    // packet of an id and a size, trailer of an id and lines) and what the
    // grab result must be. A succeeded result holds exactly the image its
    // leader and trailer describe, as the image classes lay it out (every
    // line starts on a byte, so packed lines of odd width take a byte more
    // than their bits): a block whose payload ends before its image does
    // succeeds only as an image of the trailer's lines, where the trailer
    // gives fewer than the leader and the payload covers them, and what it
    // holds of the next line is not part of it, nor what a block holds
    // beyond its image (a camera that pads its last packet); a PFNC format
    // outside the table takes the bits its code gives. A second leader that
    // disagrees with the first and a leader of an image of no size or of a
    // code that is no pixel format fail the block; an image of packed lines
    // of odd width that run on end to end fails saying so.
    constexpr uint32_t Data = 1464, Mono10p = 0x010A0046, Mono12p = 0x010C0047, Unknown = 0x0023ABCD,
                       Coord3D_C16 = 0x011000B8, Coord3D_ABC32f = 0x026000C0;
    struct SPacket
    {
        char kind; // 'L': width a, height b; 'P': packet id a, b bytes (0: all); 'T': packet id a, b lines
        uint32_t a, b;
        uint32_t format = Mono8; // of a leader
        uint16_t paddingY = 0;   // of a leader
        uint16_t payloadType = PayloadTypeImage;
    };
    // The leader, the whole payload (or the bytes given) and a trailer.
    const auto block = [&](SPacket leader, uint32_t lines, size_t bytes = 61 * 96) {
        std::vector<SPacket> packets = {leader};
        uint32_t pid = 1;
        for (; (pid - 1) * Data < bytes; ++pid)
            packets.push_back({'P', pid, uint32_t(std::min<size_t>(Data, bytes - (pid - 1) * Data))});
        packets.push_back({'T', pid, lines});
        return packets;
    };
    const SPacket leader = {'L', 61, 96};
    const std::vector<SPacket> whole = block(leader, 96);
    const auto with = [&](std::vector<SPacket> packets, size_t at, SPacket packet) {
        packets.insert(packets.begin() + ptrdiff_t(at), packet);
        return packets;
    };
    const auto trailerOf = [&](uint32_t lines) {
        std::vector<SPacket> packets = whole;
        packets.back().b = lines;
        return packets;
    };
    const struct
    {
        const char* what;
        std::vector<SPacket> packets;
        uint32_t width, height; // of the successful result; 0: the grab fails
        size_t bytes;           // of the successful result (0: its Mono8 image)
        const char* reason;     // of a failed one
    } cases[] = {
        {"the whole image", whole, 61, 96, 0, ""},
        {"the trailer after two of four payload packets", block(leader, 96, 2928), 0, 0, 0, "holds 2928 of 5856 bytes"},
        {"... and the trailer gives the 48 lines they hold", block(leader, 48, 2928), 61, 48, 0, ""},
        {"... and the trailer gives 50 lines", block(leader, 50, 2928), 0, 0, 0, "holds 2928 of 3050 bytes"},
        {"48 lines and 30 bytes of the next, the trailer giving 48 lines", block(leader, 48, 2958), 61, 48, 0, ""},
        {"an 8 x 8 image in one payload packet of 16 bytes",
         {{'L', 8, 8}, {'P', 1, 16}, {'T', 2, 8}},
         0,
         0,
         0,
         "holds 16 of 64 bytes"},
        {"a second leader of 30 x 96", with(whole, 1, {'L', 30, 96}), 0, 0, 0, "two leaders that disagree"},
        {"the leader twice", with(whole, 1, leader), 61, 96, 0, ""},
        {"a trailer of more lines than the leader", trailerOf(200), 61, 96, 0, ""},
        {"a trailer of no lines", trailerOf(0), 61, 96, 0, ""},
        {"a leader of width 0 and the whole payload", block({'L', 0, 96}, 96), 0, 0, 0,
         "no image: an image of 0 x 96 pixels has no pixels"},
        {"a leader of height 0 and the whole payload", block({'L', 61, 0}, 96), 0, 0, 0,
         "no image: an image of 61 x 0 pixels has no pixels"},
        {"... and a trailer of no lines", block({'L', 61, 0}, 0), 0, 0, 0, "has no pixels"},
        {"a leader of pixel format 0 and the whole payload", block({'L', 61, 96, 0}, 96), 0, 0, 0,
         "no image: the unknown pixel type 0x00000000 is not supported"},
        {"... and half the payload", block({'L', 61, 96, 0}, 96, 2928), 0, 0, 0, "unknown pixel type 0x00000000"},
        {"a code that is no pixel format", block({'L', 61, 96, Unknown}, 96), 0, 0, 0, "unknown pixel type 0x0023ABCD"},
        {"Coord3D_C16, 61 x 48", block({'L', 61, 48, Coord3D_C16}, 48), 61, 48, 5856, ""},
        {"Coord3D_ABC32f, 61 x 8", block({'L', 61, 8, Coord3D_ABC32f}, 8), 61, 8, 5856, ""},
        {"Coord3D_C16, 61 x 48, half of it", block({'L', 61, 48, Coord3D_C16}, 48, 2928), 0, 0, 0,
         "holds 2928 of 5856 bytes"},
        // 61 pixels of Mono10p: 76.25 bytes, a line 77; of Mono12p 91.5, 92.
        {"Mono10p, 61 x 76, lines packed end to end", block({'L', 61, 76, Mono10p}, 76, 5795), 0, 0, 0,
         "The buffer holds a Mono10p image of 61 x 76 pixels packed end to end (5795 bytes); Mono10p lines are read "
         "only where each starts on a byte (5852 bytes), which a width of a multiple of 4 pixels gives."},
        {"... a byte short of that", block({'L', 61, 76, Mono10p}, 76, 5794), 0, 0, 0, "holds 5794 of 5852 bytes"},
        {"Mono10p, 61 x 76", block({'L', 61, 76, Mono10p}, 76, 5852), 61, 76, 5852, ""},
        {"Mono12p, 61 x 63, lines packed end to end", block({'L', 61, 63, Mono12p}, 63, 5765), 0, 0, 0,
         "Mono12p image of 61 x 63 pixels packed end to end (5765 bytes)"},
        {"Mono12p, 61 x 63", block({'L', 61, 63, Mono12p}, 63, 5796), 61, 63, 5796, ""},
        {"a plain image block longer than its 61 x 80 image", block({'L', 61, 80}, 80), 61, 80, 0, ""},
        {"... within its y padding", block({'L', 61, 80, Mono8, 976}, 80), 61, 80, 0, ""},
        {"... one byte beyond it", block({'L', 61, 80, Mono8, 975}, 80), 61, 80, 0, ""},
        {"an image and chunk block: chunk data behind the image",
         block({'L', 61, 80, Mono8, 0, PayloadTypeImageChunk}, 80), 61, 80, 0, ""},
    };
    for (const SReceivePath& path : ReceivePaths) {
        SCOPED_TRACE(path.name);
        CScriptedCamera camera(Address(11));
        camera.Set32(RegWidth, 61);
        camera.Set32(RegHeight, 96);
        camera.SetPayloadSize(61 * 96);
        CInstantCamera consumer(CTlFactory::GetInstance().CreateDevice(InfoFor(Address(11))));
        consumer.Open();
        consumer.MaxNumBuffer.SetValue(3);
        if (!StartGrabbingOn(path, consumer))
            continue;
        ASSERT_TRUE(camera.Streaming());
        uint16_t id = 1;
        // Twice over, so that the buffers hold other blocks' bytes.
        for (int round = 0; round < 2; ++round)
            for (const auto& c : cases) {
                SCOPED_TRACE(c.what);
                for (const SPacket& p : c.packets) {
                    if (p.kind == 'L')
                        camera.Send(ImageLeader(id, p.a, p.b, p.format, p.paddingY, p.payloadType));
                    else if (p.kind == 'P')
                        camera.Send(
                            ImagePayload(id, p.a, Data, p.b ? p.b : std::min(Data, 61 * 96 - (p.a - 1) * Data)));
                    else
                        camera.Send(MakeTrailer(id, p.a, PayloadTypeImage, p.b));
                }
                CGrabResultPtr result;
                ASSERT_TRUE(consumer.RetrieveResult(5000, result, TimeoutHandling_Return)) << "block " << id;
                EXPECT_EQ(result->GetBlockID(), id);
                EXPECT_EQ(result->GrabSucceeded(), c.width != 0) << result->GetErrorDescription();
                if (result->GrabSucceeded()) {
                    EXPECT_EQ(result->GetWidth(), c.width);
                    EXPECT_EQ(result->GetHeight(), c.height);
                    ExpectHoldsItsImage(result, c.bytes);
                } else {
                    EXPECT_NE(std::string(result->GetErrorDescription()).find(c.reason), std::string::npos)
                        << result->GetErrorDescription();
                    // A whole frame is no lost packet: not the code the viewer's fault
                    // watch takes for an incomplete buffer (a network problem).
                    if (std::string(c.reason).find("packed end to end") != std::string::npos) {
                        EXPECT_NE(result->GetErrorCode(), 0xE1000014u);
                    }
                }
                ++id;
            }
        // Each failed block counts as a failed buffer.
        const size_t failing =
            size_t(std::count_if(std::begin(cases), std::end(cases), [](const auto& c) { return c.width == 0; }));
        EXPECT_EQ(
            Node<GenApi::IInteger>(consumer.GetStreamGrabberNodeMap(), "Statistic_Failed_Buffer_Count")->GetValue(),
            int64_t(2 * failing));
        consumer.StopGrabbing();
        consumer.Close();
    }
}

TEST(GigEHostileCamera, BlocksThatNeverEndLeaveTheBuffersToWholeOnes)
{
    // Two of every three blocks never end (their trailer is malformed, or
    // does not come), so they hold a buffer until the packet time-out, here
    // longer than the test; three buffers, each queued again before the
    // next three blocks come. Whatever a broken block waits for, the oldest
    // gives its buffer to a new block (an underrun): every whole block comes
    // complete, with its own bytes. The counts add up: every block is
    // delivered, counted as an underrun, or one of the two broken ones of
    // the last three, still open.
    constexpr uint32_t Data = 1464, Bytes = 64 * 48, Triples = 10;
    const struct
    {
        const char* what;
        bool trailer; // a trailer of packet id 0, dropped as malformed
    } cases[] = {{"a trailer of packet id 0", true}, {"no trailer", false}};
    for (const auto& c : cases)
        for (const SReceivePath& path : ReceivePaths) {
            SCOPED_TRACE(c.what);
            SCOPED_TRACE(path.name);
            CScriptedCamera camera(Address(12));
            CInstantCamera consumer(CTlFactory::GetInstance().CreateDevice(InfoFor(Address(12))));
            consumer.Open();
            consumer.MaxNumBuffer.SetValue(3);
            const auto node = [&](const char* name) {
                return Node<GenApi::IInteger>(consumer.GetStreamGrabberNodeMap(), name);
            };
            node("PacketTimeout")->SetValue(60000);
            if (!StartGrabbingOn(path, consumer))
                continue;
            ASSERT_TRUE(camera.Streaming());
            std::set<uint64_t> complete;
            const auto take = [&](uint32_t timeoutMs) {
                CGrabResultPtr result;
                if (!consumer.RetrieveResult(timeoutMs, result, TimeoutHandling_Return))
                    return false;
                if (result->GrabSucceeded()) {
                    EXPECT_EQ(result->GetBlockID() % 3, 0u) << "broken block " << result->GetBlockID() << " succeeded";
                    ExpectHoldsItsImage(result);
                    complete.insert(result->GetBlockID());
                }
                return true;
            };
            for (uint16_t block = 1; block <= 3 * Triples; ++block) {
                camera.Send(Mono8Leader(block, 64, 48));
                for (uint32_t pid = 1; pid <= 3; ++pid)
                    camera.Send(ImagePayload(block, pid, Data, std::min(Data, Bytes - (pid - 1) * Data)));
                if (block % 3 == 0)
                    camera.Send(MakeTrailer(block, 4, PayloadTypeImage, 48));
                else if (c.trailer)
                    camera.Send(MakeTrailer(block, 0, PayloadTypeImage, 48));
                // The consumer takes what comes until the whole block is there.
                if (block % 3 == 0)
                    while (!complete.count(block) && take(5000)) {
                    }
                EXPECT_TRUE(block % 3 != 0 || complete.count(block)) << "whole block " << block << " was lost";
            }
            EXPECT_EQ(complete.size(), Triples);
            const int64_t total = node("Statistic_Total_Buffer_Count")->GetValue();
            EXPECT_EQ(total, Triples);
            EXPECT_EQ(node("Statistic_Failed_Buffer_Count")->GetValue(), 0);
            EXPECT_EQ(total + node("Statistic_Buffer_Underrun_Count")->GetValue(), 3 * Triples - 2);
            consumer.StopGrabbing();
            consumer.Close();
        }
}

TEST(GigEHostileCamera, ReceiverBookkeepingFollowsTheBufferNotTheCamera)
{
    // The expected payload says 1 TiB; the buffer has 1000 bytes; the camera
    // sends extended blocks with packet ids at the end of the range and no
    // trailer. Every call returns at once and the block is closed as
    // incomplete after the packet time-out.
    CGvspReceiver receiver(Address(9));
    SReceiverSettings settings;
    settings.packetSize = 136 + 12;
    settings.resend = false;
    settings.packetTimeoutMs = 50;
    receiver.SetSettings(settings);
    receiver.SetExpectedPayload(size_t(1) << 40);
    std::vector<uint8_t> memory(1000);
    receiver.Queue(receiver.Announce(memory.data(), memory.size(), nullptr));
    const auto feed = [&](const std::vector<uint8_t>& packet) {
        receiver.HandleDatagram(packet.data(), packet.size(), Address(9));
    };
    const auto start = std::chrono::steady_clock::now();
    feed(ExtendedPacket(5, FormatPayload, 1, 100));
    for (uint32_t pid : {0xFFFFFFFDu, 0xFFFFFFFEu, 0xFFFFFFFFu})
        feed(ExtendedPacket(5, FormatPayload, pid, 100));
    feed(ExtendedPacket(5, FormatTrailer, 0xFFFFFFFFu, 8));
    receiver.Tick(std::chrono::steady_clock::now() + std::chrono::seconds(1));
    Zelto::Internal::SFilledBuffer out;
    ASSERT_EQ(receiver.Wait(1000, out), Zelto::Internal::EWaitResult::Filled);
    EXPECT_EQ(out.errorCode, 0xE1000014u);
    EXPECT_NE(out.errorText.find("packets are missing"), std::string::npos);
    // With the buffer handed over, a block with no buffer at all, as big as
    // the camera likes.
    for (uint32_t pid : {1u, 0xFFFFFFFEu})
        feed(ExtendedPacket(6, FormatPayload, pid, 100));
    receiver.Tick(std::chrono::steady_clock::now() + std::chrono::seconds(2));
    EXPECT_EQ(receiver.Wait(0, out), Zelto::Internal::EWaitResult::Timeout);
    EXPECT_LT(SecondsSince(start), 2.0);
    const SStreamStatistics stats = receiver.Statistics();
    EXPECT_EQ(stats.malformedPackets, 4u);
    EXPECT_EQ(stats.bufferUnderruns, 1u);
    // 1000 bytes of 100 per packet, leader and trailer: 12 ids, 11 missing.
    EXPECT_EQ(stats.failedPackets, 11u);
}

TEST(GigEHostileCamera, BlocksWaitingForResendsLeaveTheBuffersToWholeOnes)
{
    // Frames 10 ms apart (the receiver's clock given by the test); every
    // other one misses payload packet 2 and the camera never answers the
    // requests for it. Three buffers, which the consumer queues again at
    // once: every whole frame is handed over complete, with its own bytes.
    constexpr size_t Data = 100, Packets = 4, Bytes = Data * Packets;
    CGvspReceiver receiver(Address(9));
    SReceiverSettings settings;
    settings.packetSize = uint32_t(Data + GvspOverhead);
    settings.resend = true;
    settings.resendTimeoutMs = 100;
    settings.maxResendRounds = 3;
    receiver.SetSettings(settings);
    int requests = 0;
    receiver.SetResendRequest([&](uint64_t, uint32_t, uint32_t, bool) { ++requests; });
    receiver.SetExpectedPayload(Bytes);
    std::vector<std::vector<uint8_t>> memory(3, std::vector<uint8_t>(Bytes));
    std::vector<void*> handles;
    for (size_t i = 0; i < memory.size(); ++i) {
        handles.push_back(receiver.Announce(memory[i].data(), Bytes, reinterpret_cast<void*>(i)));
        receiver.Queue(handles.back());
    }
    const auto byte = [](uint64_t block, size_t i) { return uint8_t(block * 41 + i * 7 + i / 253 + 3); };
    std::set<uint64_t> complete;
    const auto take = [&] {
        Zelto::Internal::SFilledBuffer out;
        while (receiver.Wait(0, out) == Zelto::Internal::EWaitResult::Filled) {
            const auto index = reinterpret_cast<size_t>(out.context);
            if (out.errorCode == 0) {
                complete.insert(out.frameId);
                EXPECT_EQ(out.payloadSize, Bytes);
                size_t wrong = 0;
                for (size_t i = 0; i < Bytes; ++i)
                    wrong += memory[index][i] != byte(out.frameId, i);
                EXPECT_EQ(wrong, 0u) << "block " << out.frameId;
            }
            receiver.Queue(handles[index]);
        }
    };
    SImageLeader leader;
    leader.payloadType = PayloadTypeImage;
    leader.pixelFormat = Mono8;
    leader.width = 20;
    leader.height = 20;
    const auto start = std::chrono::steady_clock::now();
    const auto feed = [&](const std::vector<uint8_t>& packet, std::chrono::steady_clock::time_point now) {
        receiver.HandleDatagram(packet.data(), packet.size(), Address(9), now);
    };
    for (uint16_t block = 1; block <= 20; ++block) {
        const auto now = start + std::chrono::milliseconds(10 * block);
        feed(MakeImageLeader(block, leader), now);
        for (uint32_t pid = 1; pid <= Packets; ++pid) {
            if (block % 2 && pid == 2)
                continue;
            std::vector<uint8_t> packet = MakeGvspHeader(block, FormatPayload, pid);
            for (size_t i = 0; i < Data; ++i)
                packet.push_back(byte(block, (pid - 1) * Data + i));
            feed(packet, now);
        }
        feed(MakeTrailer(block, uint32_t(Packets + 1), PayloadTypeImage, 20), now);
        receiver.Tick(now);
        take();
    }
    receiver.Tick(start + std::chrono::seconds(10));
    take();
    for (uint64_t block = 2; block <= 20; block += 2)
        EXPECT_TRUE(complete.count(block)) << "whole block " << block << " was not handed over complete";
    for (uint64_t block = 1; block <= 20; block += 2)
        EXPECT_FALSE(complete.count(block)) << "block " << block;
    EXPECT_GT(requests, 0);
}

TEST(GigEHostileCamera, ExtendedBlockIdAtTheEndOfTheRangeStopsNoLaterBlock)
{
    CGvspReceiver receiver(Address(9));
    SReceiverSettings settings;
    settings.packetSize = 136 + 12;
    settings.resend = false;
    receiver.SetSettings(settings);
    std::vector<uint8_t> memory(100);
    const auto frame = [&](uint64_t block) {
        receiver.Queue(receiver.Announce(memory.data(), memory.size(), nullptr));
        // A leader of a 10 x 10 Mono8 image: the 100 bytes of the payload packet.
        std::vector<uint8_t> leader = ExtendedPacket(block, FormatLeader, 0, 0);
        const std::vector<uint8_t> image = Mono8Leader(0, 10, 10);
        leader.insert(leader.end(), image.begin() + GvspHeaderSize, image.end());
        for (const auto& packet :
             {leader, ExtendedPacket(block, FormatPayload, 1, 100), ExtendedPacket(block, FormatTrailer, 2, 8)})
            receiver.HandleDatagram(packet.data(), packet.size(), Address(9));
        Zelto::Internal::SFilledBuffer out;
        const bool complete =
            receiver.Wait(0, out) == Zelto::Internal::EWaitResult::Filled && out.errorCode == 0 && out.frameId == block;
        EXPECT_TRUE(complete) << out.errorText;
        return complete;
    };
    EXPECT_TRUE(frame(1));
    EXPECT_TRUE(frame(~uint64_t(0)));
    // The camera's counter starts again: counted once, and every block arrives.
    for (uint64_t block = 1; block <= 5; ++block)
        EXPECT_TRUE(frame(block)) << block;
    EXPECT_EQ(receiver.Statistics().resynchronizations, 2u);
    EXPECT_EQ(receiver.Statistics().totalBuffers, 7u);
}

TEST(GigEHostileCamera, PendingAcknowledgesForeverEndWithinTheRequestDeadline)
{
    CScriptedCamera camera(Address(3));
    camera.pendingForever = true;
    std::unique_ptr<IZeltoDevice> device(CTlFactory::GetInstance().CreateDevice(InfoFor(Address(3))));
    const auto start = std::chrono::steady_clock::now();
    try {
        device->Open();
        ADD_FAILURE() << "opened";
    } catch (const GenICam::TimeoutException& e) {
        EXPECT_NE(std::string(e.what()).find("pending"), std::string::npos) << e.what();
    }
    // Four tries of 200 ms and the pending allowance, for the first request.
    EXPECT_LT(SecondsSince(start), 0.8 + MaxPendingMs / 1000.0 + 1.0);
    EXPECT_FALSE(device->IsOpen());
}

TEST(GigEHostileCamera, FileDescriptionUrlReadsOnlyRegularFilesOfBoundedSize)
{
    const std::string folder = ::testing::TempDir() + "zelto_hostile_" + std::to_string(::getpid());
    ::mkdir(folder.c_str(), 0700);
    const std::string fifo = folder + "/fifo.xml", device = folder + "/zero.xml", sparse = folder + "/sparse.xml";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    ASSERT_EQ(::symlink("/dev/zero", device.c_str()), 0);
    {
        std::ofstream file(sparse);
    }
    ASSERT_EQ(::truncate(sparse.c_str(), off_t(6) << 30), 0);
    CScriptedCamera camera(Address(4));
    const long residentBefore = MaxResidentKiB();
    for (const std::string& path : {fifo, device, sparse}) {
        camera.SetUrl("file://" + path);
        std::unique_ptr<IZeltoDevice> consumer(CTlFactory::GetInstance().CreateDevice(InfoFor(Address(4))));
        const auto start = std::chrono::steady_clock::now();
        try {
            consumer->Open();
            ADD_FAILURE() << path << " was read";
        } catch (const GenICam::FileIOException& e) {
            const std::string text = e.what();
            EXPECT_TRUE(text.find("not a regular file") != std::string::npos
                        || text.find("too large") != std::string::npos)
                << text;
        }
        EXPECT_LT(SecondsSince(start), 2.0) << path;
        // The privilege went back: the next try is not refused as controlled elsewhere.
        EXPECT_EQ(camera.Get32(Bootstrap::ControlChannelPrivilege), 0u);
    }
    EXPECT_LT(MaxResidentKiB() - residentBefore, 64 * 1024);
    for (const std::string& path : {fifo, device, sparse})
        std::remove(path.c_str());
    ::rmdir(folder.c_str());
}

// The scheme of a "file:" URL is matched whatever its case and whatever the
// user's locale (a Turkish one's C library leaves 'I' as it is): a file that
// is no description is refused, a description is read.
TEST(GigEHostileCamera, FileUrlsInCapitalsAreCheckedInATurkishLocale)
{
    ScopedLocale locale("tr_TR.UTF-8");
    if (!locale.available())
        GTEST_SKIP() << locale.why();
    const std::string folder = ::testing::TempDir() + "zelto_turkish_" + std::to_string(::getpid());
    ::mkdir(folder.c_str(), 0700);
    const std::string secret = folder + "/secret.txt", description = folder + "/scripted.xml";
    std::ofstream(secret) << "not for the camera\n";
    std::ofstream(description) << Description();
    CScriptedCamera camera(Address(8));
    camera.SetUrl("FILE://" + secret);
    {
        std::unique_ptr<IZeltoDevice> consumer(CTlFactory::GetInstance().CreateDevice(InfoFor(Address(8))));
        try {
            consumer->Open();
            ADD_FAILURE() << secret << " was read";
        } catch (const GenICam::GenericException& e) {
            EXPECT_NE(std::string(e.what()).find("not a description"), std::string::npos) << e.what();
        }
    }
    camera.SetUrl("FILE://" + description);
    {
        std::unique_ptr<IZeltoDevice> consumer(CTlFactory::GetInstance().CreateDevice(InfoFor(Address(8))));
        EXPECT_NO_THROW(consumer->Open());
        if (consumer->IsOpen())
            consumer->Close();
    }
    std::remove(secret.c_str());
    std::remove(description.c_str());
    ::rmdir(folder.c_str());
}

TEST(GigEHostileCamera, DiscoveryTrustsOnlyTheAskedAddressAndDefusesNames)
{
    CScriptedCamera camera(Address(5), "Evil\nZelto: forged line;@{x};y");
    ITransportLayer* tl = CTlFactory::GetInstance().CreateTl(GigEDeviceClass);
    auto* gige = dynamic_cast<IGigETransportLayer*>(tl);
    ASSERT_NE(gige, nullptr);
    CDeviceInfo info = gige->CreateDeviceInfo();
    ASSERT_TRUE(gige->AnnounceRemoteDevice(IpText(Address(5)), &info));
    const std::string model = info.GetModelName();
    EXPECT_EQ(model.find('\n'), std::string::npos) << model;
    EXPECT_EQ(model.find(';'), std::string::npos) << model;
    EXPECT_EQ(model, "Evil\\x0AZelto: forged line,@{x},y");
    EXPECT_EQ(std::string(info.GetFriendlyName()).find('\n'), std::string::npos);

    // Asked at .6, answered from .7: not a camera at .6.
    CScriptedCamera other(Address(6));
    other.answerDiscoveryFrom = Address(7);
    EXPECT_FALSE(gige->AnnounceRemoteDevice(IpText(Address(6)), &info));
    CTlFactory::GetInstance().ReleaseTl(tl);
}
