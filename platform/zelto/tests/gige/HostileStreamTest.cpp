// The stream receiver against a scripted camera that sends real datagrams
// inside the test's own network namespace, on both ways in: the packet ring
// (where the test may open one, as root) and the UDP socket. Whatever the
// camera or a stranger sends, a frame handed over as successful holds exactly
// the bytes of the camera's stream.
#include "CraftedIp.h"
#include "GigETestSupport.h"

#include <ZsTest/Polling.h>

#include "gige/GigEProtocol.h"
#include "gige/GvcpChannel.h"
#include "gige/GvspReceiver.h"

#include <netinet/in.h>
#include <netinet/udp.h>

#include <cstring>

#include <cstdlib>
#include <functional>
#include <memory>

using namespace Zelto::Internal::GigE;
using Zelto::Internal::EWaitResult;
using Zelto::Internal::SFilledBuffer;

namespace HostileStream {

constexpr uint32_t Local = 0x7F000001;      // 127.0.0.1, the loopback's address
constexpr uint32_t OtherLocal = 0x7F000002; // also this host's
constexpr uint32_t Camera = (127u << 24) | (4u << 8) | 1;
constexpr uint32_t Width = 64, Height = 48, FrameBytes = Width * Height;
constexpr uint32_t PacketSize = 1500;
constexpr size_t DataPerPacket = PacketSize - GvspOverhead;

struct SPath
{
    const char* name;
    bool ring;
};
constexpr SPath Paths[] = {{"packet ring", true}, {"socket", false}};

std::vector<uint8_t> Image(uint16_t block)
{
    std::vector<uint8_t> image(FrameBytes);
    for (size_t i = 0; i < image.size(); ++i)
        image[i] = uint8_t(block * 31 + i * 7 + i / 251);
    return image;
}

// A receiver on 127.0.0.1 with its buffers queued (two unless told), and the
// camera's stream socket. Unstarted, the test makes the socket's calls.
class CStream
{
public:
    CStream(bool ring, size_t bufferSize, bool start = true, size_t buffers = 2)
    {
        if (ring)
            ::unsetenv("ZELTO_GIGE_RECEIVER");
        else
            ::setenv("ZELTO_GIGE_RECEIVER", "socket", 1);
        receiver = std::make_unique<CGvspReceiver>(Local, Camera);
        SReceiverSettings settings;
        settings.packetSize = PacketSize;
        settings.resend = false;
        settings.packetTimeoutMs = 200;
        receiver->SetSettings(settings);
        m_memory.assign(buffers, std::vector<uint8_t>(bufferSize));
        for (size_t i = 0; i < m_memory.size(); ++i) {
            m_handles.push_back(receiver->Announce(m_memory[i].data(), bufferSize, reinterpret_cast<void*>(i)));
            receiver->Queue(m_handles.back());
        }
        if (start)
            receiver->Start();
        ::unsetenv("ZELTO_GIGE_RECEIVER");
        m_camera.Open(Camera, 0);
        m_raw = ::socket(AF_INET, SOCK_RAW, IPPROTO_RAW);
    }
    ~CStream()
    {
        receiver->Stop();
        if (m_raw >= 0)
            ::close(m_raw);
    }
    bool CanCraft() const { return m_raw >= 0; }

    void Send(const std::vector<uint8_t>& packet)
    {
        m_camera.SendTo(Local, receiver->Port(), packet.data(), packet.size());
    }

    // A datagram from the camera's address made by hand: to any address, its
    // UDP checksum right or wrong, in IP fragments of `piece` bytes (0: whole).
    void SendCrafted(const std::vector<uint8_t>& payload, uint32_t to, bool goodChecksum, size_t piece = 0)
    {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(to);
        for (const std::vector<uint8_t>& ip : GigETest::IpPackets(payload, ++m_ipId, piece, Camera, to,
                                                                  m_camera.LocalPort(), receiver->Port(), goodChecksum))
            ASSERT_EQ(::sendto(m_raw, ip.data(), ip.size(), 0, reinterpret_cast<sockaddr*>(&address), sizeof address),
                      ssize_t(ip.size()));
    }

    // The datagrams of a frame: leader, payload packets of `data` bytes,
    // trailer; the image is of Mono8 lines of Width pixels.
    static std::vector<std::vector<uint8_t>> Frame(uint16_t block, const std::vector<uint8_t>& image,
                                                   size_t data = DataPerPacket)
    {
        SImageLeader leader;
        leader.payloadType = PayloadTypeImage;
        leader.pixelFormat = 0x01080001;
        leader.width = Width;
        leader.height = uint32_t(image.size() / Width);
        std::vector<std::vector<uint8_t>> packets = {MakeImageLeader(block, leader)};
        uint32_t pid = 1;
        for (size_t offset = 0; offset < image.size(); offset += data, ++pid) {
            packets.push_back(MakeGvspHeader(block, FormatPayload, pid));
            packets.back().insert(packets.back().end(), image.begin() + ptrdiff_t(offset),
                                  image.begin() + ptrdiff_t(std::min(image.size(), offset + data)));
        }
        packets.push_back(MakeTrailer(block, pid, PayloadTypeImage, leader.height));
        return packets;
    }

    // Leader, payload packets of `data` bytes each and trailer; `payload`
    // sends a payload packet (by default as it is).
    void SendFrame(uint16_t block, const std::vector<uint8_t>& image, size_t data = DataPerPacket,
                   const std::function<void(uint32_t, const std::vector<uint8_t>&)>& payload = nullptr)
    {
        const std::vector<std::vector<uint8_t>> packets = Frame(block, image, data);
        for (size_t i = 0; i < packets.size(); ++i) {
            if (payload && i > 0 && i + 1 < packets.size())
                payload(uint32_t(i), packets[i]);
            else
                Send(packets[i]);
        }
    }

    // The next buffer handed over (it goes back to the queue); a successful
    // one must hold `image` byte for byte. Answers whether it was successful.
    bool Check(uint16_t block, const std::vector<uint8_t>& image)
    {
        SFilledBuffer out;
        if (receiver->Wait(10000, out) != EWaitResult::Filled) {
            ADD_FAILURE() << "block " << block << " was not handed over";
            return false;
        }
        const auto index = reinterpret_cast<size_t>(out.context);
        receiver->Queue(m_handles[index]);
        EXPECT_EQ(out.frameId, block);
        if (out.errorCode != 0)
            return false;
        EXPECT_EQ(out.payloadSize, image.size()) << "block " << block;
        size_t wrong = 0;
        for (size_t i = 0; i < std::min(image.size(), out.payloadSize); ++i)
            wrong += m_memory[index][i] != image[i];
        EXPECT_EQ(wrong, 0u) << "block " << block << ": bytes not what the camera sent";
        return true;
    }

    // Datagrams of one size (the last may be shorter) in one send that the
    // kernel keeps joined up to a receiver that takes them so (UDP_SEGMENT),
    // as it would hand them over after coalescing on a network card.
    void SendJoined(const std::vector<std::vector<uint8_t>>& packets)
    {
        std::vector<uint8_t> joined;
        for (const std::vector<uint8_t>& packet : packets)
            joined.insert(joined.end(), packet.begin(), packet.end());
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(Local);
        address.sin_port = htons(receiver->Port());
        iovec vector{joined.data(), joined.size()};
        alignas(cmsghdr) uint8_t control[CMSG_SPACE(sizeof(uint16_t))] = {};
        msghdr message{};
        message.msg_name = &address;
        message.msg_namelen = sizeof address;
        message.msg_iov = &vector;
        message.msg_iovlen = 1;
        message.msg_control = control;
        message.msg_controllen = sizeof control;
        cmsghdr* c = CMSG_FIRSTHDR(&message);
        c->cmsg_level = SOL_UDP;
        c->cmsg_type = UDP_SEGMENT;
        c->cmsg_len = CMSG_LEN(sizeof(uint16_t));
        const auto segment = uint16_t(packets.front().size());
        std::memcpy(CMSG_DATA(c), &segment, sizeof segment);
        ASSERT_EQ(::sendmsg(m_camera.Fd(), &message, 0), ssize_t(joined.size()));
    }

    // The memory of the buffer a handed-over buffer's context names.
    const std::vector<uint8_t>& Memory(void* context) const { return m_memory[reinterpret_cast<size_t>(context)]; }
    void Requeue(void* context) { receiver->Queue(m_handles[reinterpret_cast<size_t>(context)]); }

    std::unique_ptr<CGvspReceiver> receiver;

private:
    std::vector<std::vector<uint8_t>> m_memory;
    std::vector<void*> m_handles;
    CUdpSocket m_camera;
    int m_raw = -1;
    uint16_t m_ipId = 0;
};

// The ring where asked, else the socket; false (the path is skipped) where
// the test may not open the ring.
bool Ready(const SPath& path, const CStream& stream)
{
    const EReceiveMode mode = stream.receiver->Mode();
    if (path.ring && mode != EReceiveMode::PacketRing) {
        std::printf("packet ring not available (run as root): only the socket is tested\n");
        return false;
    }
    EXPECT_EQ(mode, path.ring ? EReceiveMode::PacketRing : EReceiveMode::Socket);
    return true;
}

} // namespace HostileStream

using namespace HostileStream;

TEST(GigEHostileStream, OnlyTheCamerasIntactDatagramsToUsFillAFrame)
{
    for (const SPath& path : Paths) {
        SCOPED_TRACE(path.name);
        CStream stream(path.ring, FrameBytes);
        if (!Ready(path, stream))
            continue;
        if (!stream.CanCraft())
            GTEST_SKIP() << "crafting IP packets needs CAP_NET_RAW";
        // Before the camera's own packet 2 of each block, a forgery of it
        // with other bytes: its UDP checksum wrong; to another address of
        // this host; in fragments with the checksum wrong. Block 4 comes in
        // fragments, as it is.
        const struct
        {
            const char* what;
            uint32_t to;
            bool goodChecksum;
            size_t piece;
            bool fragmentReal;
        } cases[] = {{"wrong UDP checksum", Local, false, 0, false},
                     {"another local address", OtherLocal, true, 0, false},
                     {"fragments, wrong UDP checksum", Local, false, 512, false},
                     {"the camera's datagrams in fragments", Local, true, 0, true}};
        uint16_t block = 1;
        for (const auto& c : cases) {
            SCOPED_TRACE(c.what);
            const std::vector<uint8_t> image = Image(block);
            stream.SendFrame(block, image, DataPerPacket, [&](uint32_t pid, const std::vector<uint8_t>& packet) {
                if (c.fragmentReal) {
                    stream.SendCrafted(packet, Local, true, 600);
                    return;
                }
                if (pid == 2) {
                    std::vector<uint8_t> forged = packet;
                    for (size_t i = 8; i < forged.size(); ++i)
                        forged[i] ^= 0x5A;
                    stream.SendCrafted(forged, c.to, c.goodChecksum, c.piece);
                }
                stream.Send(packet);
            });
            EXPECT_TRUE(stream.Check(block, image));
            ++block;
        }
        EXPECT_EQ(stream.receiver->Statistics().failedBuffers, 0u);
    }
}

TEST(GigEHostileStream, CounterStartingAgainIsAResynchronisation)
{
    for (const SPath& path : Paths) {
        SCOPED_TRACE(path.name);
        CStream stream(path.ring, FrameBytes);
        if (!Ready(path, stream))
            continue;
        std::vector<uint16_t> blocks = {20000, 20001, 20002};
        for (uint16_t block = 1; block <= 7; ++block)
            blocks.push_back(block);
        for (const uint16_t block : blocks) {
            stream.SendFrame(block, Image(block));
            EXPECT_TRUE(stream.Check(block, Image(block)));
        }
        const SStreamStatistics stats = stream.receiver->Statistics();
        EXPECT_EQ(stats.totalBuffers, blocks.size());
        EXPECT_EQ(stats.resynchronizations, 1u);
        EXPECT_EQ(stats.missedFrames, 0u);
    }
}

TEST(GigEHostileStream, PacketsShorterThanThePacketSizeGiveNoWrongBytes)
{
    // The buffer has room beside the image (PayloadSize 6,144 for 64x48
    // Mono8); the camera's packets shrink to 1,000 bytes and grow back.
    for (const SPath& path : Paths) {
        SCOPED_TRACE(path.name);
        CStream stream(path.ring, 2 * FrameBytes);
        if (!Ready(path, stream))
            continue;
        const size_t shrunk = 1000 - GvspOverhead;
        const struct
        {
            size_t data;
            bool successful;
        } frames[] = {{DataPerPacket, true}, {shrunk, false}, {shrunk, false}, {DataPerPacket, true}};
        uint16_t block = 1;
        for (const auto& f : frames) {
            stream.SendFrame(block, Image(block), f.data);
            EXPECT_EQ(stream.Check(block, Image(block)), f.successful) << "block " << block;
            ++block;
        }
    }
}

TEST(GigEHostileStream, JoinedDatagramsAreCutIntoTheCamerasPackets)
{
    // The socket's way only: the ring sees each datagram on its own. A
    // frame's payload packets in one joined send fill the frame exactly;
    // joined packets longer than the packet size are each malformed.
    CStream stream(false, FrameBytes);
    ASSERT_EQ(stream.receiver->Mode(), EReceiveMode::Socket);
    const struct
    {
        size_t data;
        bool successful;
    } frames[] = {{DataPerPacket, true}, {2 * DataPerPacket, false}, {DataPerPacket, true}};
    uint16_t block = 1;
    for (const auto& f : frames) {
        // The image's last packet is the short one: the run goes before
        // the trailer.
        std::vector<std::vector<uint8_t>> packets;
        stream.SendFrame(block, Image(block), f.data, [&](uint32_t, const std::vector<uint8_t>& packet) {
            packets.push_back(packet);
            if (packet.size() < packets.front().size())
                stream.SendJoined(packets);
        });
        EXPECT_EQ(stream.Check(block, Image(block)), f.successful) << "block " << block;
        ++block;
    }
}

TEST(GigEHostileStream, PayloadTheSocketPlacesAheadEndsUpWhereItBelongs)
{
    // The socket's way only. Frames wait in the socket and one call takes
    // them; the call puts each payload where the stream is expected to go on
    // (the rest of the frame, then the next frames in the buffers queued for
    // them). Whatever comes otherwise, a frame handed over as successful
    // holds exactly the camera's bytes, and so do the frames after it.
    constexpr size_t Bytes = 272 * Width; // 12 packets, the last 160 bytes short
    using Datagrams = std::vector<std::vector<uint8_t>>;
    const std::vector<uint8_t> garbage(40, 0xFF);
    const struct
    {
        const char* what;
        std::function<void(Datagrams& f2, Datagrams& f3)> change; // of frames 2 and 3
        bool frame2;                                              // successful
    } cases[] = {
        {"in order", [](Datagrams&, Datagrams&) {}, true},
        {"two payload packets swapped", [](Datagrams& f2, Datagrams&) { std::swap(f2[3], f2[4]); }, true},
        {"a payload packet lost", [](Datagrams& f2, Datagrams&) { f2.erase(f2.begin() + 5); }, false},
        {"a payload packet twice",
         [](Datagrams& f2, Datagrams&) {
             const auto twice = f2[5];
             f2.insert(f2.begin() + 6, twice);
         },
         true},
        // Without resends the frame ends at its trailer; the packets after it are late.
        {"the trailer before the last payload packets",
         [](Datagrams& f2, Datagrams&) { std::rotate(f2.end() - 3, f2.end() - 1, f2.end()); }, false},
        {"a malformed datagram", [&](Datagrams& f2, Datagrams&) { f2.insert(f2.begin() + 4, garbage); }, true},
        {"a late packet of the frame before",
         [](Datagrams&, Datagrams& f3) { f3.insert(f3.begin() + 2, CStream::Frame(1, Image(9))[3]); }, true},
        {"a frame missing", [](Datagrams&, Datagrams& f3) { f3.clear(); }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CStream stream(false, Bytes, false, 4);
        stream.receiver->SetExpectedPayload(Bytes);
        const auto image = [](uint16_t block) {
            std::vector<uint8_t> bytes(Bytes);
            for (size_t i = 0; i < bytes.size(); ++i)
                bytes[i] = uint8_t(block * 37 + i * 13 + i / 509);
            return bytes;
        };
        const auto take = [&](size_t datagrams) {
            size_t taken = 0;
            EXPECT_TRUE(WaitUntil([&] {
                taken += size_t(std::max(0, stream.receiver->ReceiveQueued()));
                return taken >= datagrams;
            }));
        };
        // A first frame: the receiver knows where the stream stands.
        for (const auto& packet : CStream::Frame(1, image(1)))
            stream.Send(packet);
        take(CStream::Frame(1, image(1)).size());
        EXPECT_TRUE(stream.Check(1, image(1)));
        Datagrams f2 = CStream::Frame(2, image(2)), f3 = CStream::Frame(3, image(3)), f4 = CStream::Frame(4, image(4));
        c.change(f2, f3);
        Datagrams burst = f2;
        burst.insert(burst.end(), f3.begin(), f3.end());
        burst.insert(burst.end(), f4.begin(), f4.end());
        for (const auto& packet : burst)
            stream.Send(packet);
        take(burst.size());
        EXPECT_EQ(stream.Check(2, image(2)), c.frame2);
        if (!f3.empty()) {
            EXPECT_TRUE(stream.Check(3, image(3)));
        }
        EXPECT_TRUE(stream.Check(4, image(4)));
    }
}

TEST(GigEHostileStream, AFrameHandedOverAsCompleteHoldsExactlyItsOwnPackets)
{
    // A table of packet sequences (leader L, payload packets by id, trailer
    // T with its id), each frame followed by a whole one, through every way
    // in: the packet ring, the socket's batched call (a burst taken in one
    // call, its payload placed ahead) and plain datagrams. The image of each
    // frame differs by frame and position and the buffers are reused, so a
    // byte no packet of the frame carried shows; complete only when every
    // payload packet before the trailer came and none lies beyond it, and
    // they hold the image (64 x 90 Mono8, or the fewer lines the trailer
    // gives), which is what the buffer holds.
    constexpr uint32_t Lines = 90;
    constexpr size_t Bytes = Lines * Width; // 4 packets, the last 96 bytes short
    const auto image = [](uint16_t block) {
        std::vector<uint8_t> bytes(Bytes);
        for (size_t i = 0; i < bytes.size(); ++i)
            bytes[i] = uint8_t(block * 37 + i * 13 + i / 509 + 1);
        return bytes;
    };
    struct SPacket
    {
        char kind;                // 'L', 'P' or 'T'
        uint32_t pid;             // payload and trailer: the packet id
        size_t size = ~size_t(0); // payload: data bytes (default: as the image has them); trailer: lines
    };
    const auto payloadOf = [&](uint16_t block, const SPacket& p) {
        std::vector<uint8_t> packet;
        if (p.kind == 'L') {
            SImageLeader leader;
            leader.payloadType = PayloadTypeImage;
            leader.pixelFormat = 0x01080001;
            leader.width = Width;
            leader.height = Lines;
            return MakeImageLeader(block, leader);
        }
        if (p.kind == 'T')
            return MakeTrailer(block, p.pid, PayloadTypeImage, p.size == ~size_t(0) ? Lines : uint32_t(p.size));
        const std::vector<uint8_t> bytes = image(block);
        const size_t offset = std::min(bytes.size(), (p.pid - 1) * DataPerPacket);
        const size_t size = std::min(p.size, std::min(DataPerPacket, bytes.size() - offset));
        packet = MakeGvspHeader(block, FormatPayload, p.pid);
        packet.insert(packet.end(), bytes.begin() + ptrdiff_t(offset), bytes.begin() + ptrdiff_t(offset + size));
        return packet;
    };
    const std::vector<SPacket> whole = {{'L', 0}, {'P', 1}, {'P', 2}, {'P', 3}, {'P', 4}, {'T', 5}};
    const struct
    {
        const char* what;
        std::vector<SPacket> packets;
        size_t completeBytes; // 0: handed over incomplete
    } cases[] = {
        {"in order", whole, Bytes},
        {"payload 1, 2, 4 and a trailer of id 3", {{'L', 0}, {'P', 1}, {'P', 2}, {'P', 4}, {'T', 3}}, 0},
        {"a trailer of id 1 after an empty payload packet", {{'L', 0}, {'P', 1}, {'P', 2, 0}, {'T', 1}}, 0},
        {"a trailer with the id of a payload packet", {{'L', 0}, {'P', 1}, {'P', 2}, {'P', 3}, {'T', 3}}, 0},
        {"a payload packet beyond the trailer of a frame that ends early",
         {{'L', 0}, {'P', 1}, {'P', 2}, {'P', 4}, {'P', 3}, {'T', 3}},
         0},
        // The bytes beyond the trailer's lines (a part of the next line) are
        // not part of the image.
        {"a frame of two packets and the 45 lines they hold, as its trailer says",
         {{'L', 0}, {'P', 1}, {'P', 2}, {'T', 3, 45}},
         45 * Width},
        {"a frame of two packets, short of its 90 lines", {{'L', 0}, {'P', 1}, {'P', 2}, {'T', 3}}, 0},
        {"the last payload packet short, 24 lines", {{'L', 0}, {'P', 1}, {'P', 2, 100}, {'T', 3, 24}}, 24 * Width},
        {"a payload packet lost", {{'L', 0}, {'P', 1}, {'P', 3}, {'P', 4}, {'T', 5}}, 0},
        {"a payload packet twice", {{'L', 0}, {'P', 1}, {'P', 2}, {'P', 2}, {'P', 3}, {'P', 4}, {'T', 5}}, Bytes},
        {"payload packets in reverse", {{'L', 0}, {'P', 4}, {'P', 3}, {'P', 2}, {'P', 1}, {'T', 5}}, Bytes},
        {"the leader lost", {{'P', 1}, {'P', 2}, {'P', 3}, {'P', 4}, {'T', 5}}, 0},
        {"a short payload packet in the middle", {{'L', 0}, {'P', 1}, {'P', 2, 500}, {'P', 3}, {'P', 4}, {'T', 5}}, 0},
    };
    // Each way: send a frame's datagrams; take the next handed-over buffer
    // (its bytes copied, the buffer queued again).
    struct SWay
    {
        const char* name;
        std::function<void(const std::vector<std::vector<uint8_t>>&)> send;
        std::function<bool(SFilledBuffer&, std::vector<uint8_t>&)> take;
    };
    constexpr size_t Buffers = 3;
    CStream ring(true, 2 * Bytes, true, Buffers);
    CStream socket(false, 2 * Bytes, false, Buffers);
    CGvspReceiver plain(HostileStream::Camera);
    SReceiverSettings settings = ring.receiver->Settings();
    plain.SetSettings(settings);
    std::vector<std::vector<uint8_t>> plainMemory(Buffers, std::vector<uint8_t>(2 * Bytes));
    std::vector<void*> plainHandles;
    for (size_t i = 0; i < Buffers; ++i) {
        plainHandles.push_back(
            plain.Announce(plainMemory[i].data(), plainMemory[i].size(), reinterpret_cast<void*>(i)));
        plain.Queue(plainHandles.back());
    }
    for (CGvspReceiver* receiver : {ring.receiver.get(), socket.receiver.get(), &plain})
        receiver->SetExpectedPayload(Bytes);
    const auto streamTake = [](CStream& stream) {
        return [&stream](SFilledBuffer& out, std::vector<uint8_t>& bytes) {
            if (stream.receiver->Wait(10000, out) != EWaitResult::Filled)
                return false;
            const std::vector<uint8_t>& memory = stream.Memory(out.context);
            bytes.assign(memory.begin(), memory.begin() + ptrdiff_t(std::min(out.payloadSize, memory.size())));
            stream.Requeue(out.context);
            return true;
        };
    };
    std::vector<SWay> ways = {
        {"packet ring",
         [&](const std::vector<std::vector<uint8_t>>& datagrams) {
             for (const auto& d : datagrams)
                 ring.Send(d);
         },
         streamTake(ring)},
        {"socket, one call for the burst",
         [&](const std::vector<std::vector<uint8_t>>& datagrams) {
             for (const auto& d : datagrams)
                 socket.Send(d);
             size_t taken = 0;
             EXPECT_TRUE(WaitUntil([&] {
                 taken += size_t(std::max(0, socket.receiver->ReceiveQueued()));
                 return taken >= datagrams.size();
             }));
         },
         streamTake(socket)},
        {"plain datagrams",
         [&](const std::vector<std::vector<uint8_t>>& datagrams) {
             for (const auto& d : datagrams)
                 plain.HandleDatagram(d.data(), d.size(), HostileStream::Camera);
         },
         [&](SFilledBuffer& out, std::vector<uint8_t>& bytes) {
             if (plain.Wait(0, out) != EWaitResult::Filled)
                 return false;
             const std::vector<uint8_t>& memory = plainMemory[reinterpret_cast<size_t>(out.context)];
             bytes.assign(memory.begin(), memory.begin() + ptrdiff_t(std::min(out.payloadSize, memory.size())));
             plain.Queue(plainHandles[reinterpret_cast<size_t>(out.context)]);
             return true;
         }},
    };
    if (ring.receiver->Mode() != EReceiveMode::PacketRing) {
        std::printf("packet ring not available (run as root): only the socket and plain datagrams are tested\n");
        ways.erase(ways.begin());
    }
    for (const SWay& way : ways) {
        SCOPED_TRACE(way.name);
        uint16_t block = 1;
        // Each case twice, so that the buffers hold other frames' bytes.
        for (int round = 0; round < 2; ++round)
            for (const auto& c : cases) {
                SCOPED_TRACE(c.what);
                std::vector<std::vector<uint8_t>> datagrams;
                for (const SPacket& p : c.packets)
                    datagrams.push_back(payloadOf(block, p));
                for (const SPacket& p : whole)
                    datagrams.push_back(payloadOf(uint16_t(block + 1), p));
                way.send(datagrams);
                for (const size_t expected : {c.completeBytes, Bytes}) {
                    SFilledBuffer out;
                    std::vector<uint8_t> bytes;
                    ASSERT_TRUE(way.take(out, bytes)) << "block " << block << " was not handed over";
                    EXPECT_EQ(out.frameId, block);
                    EXPECT_EQ(out.errorCode == 0, expected != 0) << "block " << block << ": " << out.errorText;
                    if (out.errorCode == 0) {
                        const std::vector<uint8_t> sent = image(block);
                        EXPECT_EQ(bytes.size(), expected) << "block " << block;
                        size_t wrong = 0;
                        for (size_t i = 0; i < bytes.size(); ++i)
                            wrong += i >= sent.size() || bytes[i] != sent[i];
                        EXPECT_EQ(wrong, 0u) << "block " << block << ": bytes no packet of the frame carried";
                    }
                    ++block;
                }
            }
    }
}
