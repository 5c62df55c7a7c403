// Fuzz target: GigE stream packets into the block assembly through each way
// in, side by side: plain datagrams (HandleDatagram), the packet ring's way
// (each datagram wrapped in IPv4 and UDP, at times in fragments, through the
// ring's IP and UDP checks, with forged IP packets beside them that the checks
// must drop) and the socket's batched call (real datagrams on the loopback of
// a network namespace of the target's own, taken by ReceiveQueued, whose plan
// puts payload straight into the buffers).
//
// Every payload byte a packet carries is a function of its block id, its
// offset in the block and the datagram (each copy of a packet carries other
// bytes), leaders describe one of a few images (Mono8 and Mono16, packed
// formats of odd widths, a PFNC format outside the image table, images of no
// width or height, a code that is no pixel format) and trailers give a
// number of lines; buffers are filled with other bytes before they are
// queued again.
// Aborts when the ways hand over different buffers (ids, outcome, size,
// image, text or bytes), or when a buffer handed over as complete is not
// what its block's packets make of it: the bytes of the first copy of each
// payload packet that fits, all of its payload packets before the trailer
// and none beyond, one leader (copies of it alike) and one trailer's lines,
// the image's size from the leader with the trailer's lines where it gives
// fewer, a payload of exactly that image's bytes (every line starting on a
// byte; a PFNC code gives the bits of a pixel), packets that reach the end
// of that image (what lies beyond it is no part of it), and an image that
// has a size. And the other way round: a block whose packets the camera sent
// once each, whole (leader, payload packets from 1 on, each of the packet
// size but the last, and the trailer after them, every one as the receiver
// takes it), that holds its image must be handed over complete; one that
// holds less fails, and one that holds a packed image of odd width whose
// lines run on end to end fails saying so. (Near the end of the extended
// range, where block ids wrap and a block id may start anew, only the
// image's size is checked, and that each payload packet's room holds the
// bytes of one of the datagrams sent for it.)
//
// Input: three bytes of set-up (header kind, packet size, buffers, expected
// payload, resends, first block id), then records of four bytes: leader, payload
// packet, trailer, a packet of any format and status, the consumer taking
// what was handed over, a time-out pass, a packet from a stranger, a forged
// IP packet on the ring's way.
#include "CraftedIp.h"
#include "PrivateNetwork.h"
#include "gige/GigEProtocol.h"
#include "gige/GvcpChannel.h"
#include "gige/GvspIpChecks.h"
#include "gige/GvspReceiver.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

using namespace Zelto::Internal::GigE;
using Zelto::Internal::EWaitResult;
using Zelto::Internal::SFilledBuffer;

namespace {

constexpr uint32_t Local = 0x7F000001;    // 127.0.0.1
constexpr uint32_t Camera = 0x7F000401;   // 127.0.4.1
constexpr uint32_t Stranger = 0x7F000402; // 127.0.4.2
constexpr uint16_t RingPort = 40000;      // the port the ring's checks take
constexpr uint16_t CameraPort = 50000;

// A network namespace of our own with its loopback up: the socket's way
// sends only there.
bool g_network = false;

[[noreturn]] void Fail(const std::string& what)
{
    std::fprintf(stderr, "GVSP fuzz: %s\n", what.c_str());
    std::abort();
}

// The byte at an offset of a block in the datagram of that sequence number.
uint8_t Pattern(uint64_t block, uint64_t offset, uint64_t datagram)
{
    uint64_t x = block * 0x9E3779B97F4A7C15ull + offset * 0xBF58476D1CE4E5B9ull + datagram * 0xD6E8FEB86659FD93ull
        + 0x94D049BB133111EBull;
    x ^= x >> 29;
    x *= 0xBF58476D1CE4E5B9ull;
    return uint8_t(x ^ (x >> 32));
}

constexpr uint32_t Mono8 = 0x01080001, Mono16 = 0x01100007, Mono10p = 0x010A0046, Mono12p = 0x010C0047,
                   Mono12Packed = 0x010C0006, Coord3D_C16 = 0x011000B8;

// The images leaders describe: width, height, pixel format.
struct SImage
{
    uint32_t width, height, pixelFormat;
};
constexpr SImage Images[] = {
    {8, 8, Mono8},  {16, 4, Mono8},      {4, 16, Mono8},       {8, 8, Mono16},  {30, 2, Mono8}, {16, 16, Mono8},
    {4, 4, Mono16}, {1, 1, Mono8},       {7, 3, Mono10p},      {5, 5, Mono12p}, {0, 8, Mono8},  {8, 0, Mono8},
    {8, 8, 0},      {8, 8, Coord3D_C16}, {9, 2, Mono12Packed}, {3, 7, Mono12p},
};

// The bits a pixel of a PFNC code takes (a class flag, mono or colour, and
// the bits in bits 16 to 23); 0 for a code that is no pixel format.
uint32_t BitsOf(int32_t pixelFormat)
{
    const uint32_t code = uint32_t(pixelFormat), flags = (code >> 24) & 0x7F;
    return flags == 1 || flags == 2 ? (code >> 16) & 0xFF : 0;
}

// A format whose pixels run on as one bit stream (Mono10p, Mono12p): a line
// of a width whose bits are no whole bytes ends within a byte.
bool BitStream(uint32_t pixelFormat) { return pixelFormat == Mono10p || pixelFormat == Mono12p; }

// The bytes of an image of lines that each start on a byte.
size_t ImageSize(uint32_t width, uint32_t height, int32_t pixelFormat)
{
    return (size_t(width) * BitsOf(pixelFormat) + 7) / 8 * height;
}

struct SDelivery
{
    uint64_t frameId = 0;
    uint32_t errorCode = 0;
    std::string errorText;
    size_t payloadSize = 0;
    uint32_t width = 0, height = 0;
    int32_t pixelType = 0;
    std::vector<uint8_t> bytes; // complete ones only
    bool operator==(const SDelivery& o) const
    {
        return frameId == o.frameId && errorCode == o.errorCode && errorText == o.errorText
            && payloadSize == o.payloadSize && width == o.width && height == o.height && pixelType == o.pixelType
            && bytes == o.bytes;
    }
};

// A packet of a block that reaches its assembly (from the camera, of a
// format and status the receiver takes), in the order sent.
struct SSent
{
    uint64_t datagram; // sequence number
    uint8_t format;
    uint32_t pid;
    size_t bytes;    // data bytes after the GVSP header
    size_t image;    // leader: index into Images
    uint32_t lines;  // trailer: size_y
    uint16_t status; // of the packet
};

// One way in: a receiver with its buffers.
struct SWay
{
    SWay(const char* wayName, std::unique_ptr<CGvspReceiver> r) : name(wayName), receiver(std::move(r)) {}

    const char* name;
    std::unique_ptr<CGvspReceiver> receiver;
    std::vector<std::vector<uint8_t>> memory;
    std::vector<void*> handles;
    std::vector<SDelivery> deliveries;
    std::vector<std::vector<uint64_t>> requests; // packets asked for again: block, first, last
    uint8_t poison = 0xA5;

    void Init(const SReceiverSettings& settings, size_t buffers, size_t bufferSize, size_t expected)
    {
        receiver->SetSettings(settings);
        receiver->SetResendRequest([this](uint64_t block, uint32_t first, uint32_t last, bool) {
            requests.push_back({block, first, last});
        });
        if (expected)
            receiver->SetExpectedPayload(expected);
        memory.assign(buffers, std::vector<uint8_t>(bufferSize, poison));
        for (size_t i = 0; i < buffers; ++i) {
            handles.push_back(receiver->Announce(memory[i].data(), bufferSize, reinterpret_cast<void*>(i)));
            receiver->Queue(handles.back());
        }
    }

    // The consumer: takes what was handed over, queues it again.
    void Take()
    {
        SFilledBuffer out;
        while (receiver->Wait(0, out) == EWaitResult::Filled) {
            const auto index = reinterpret_cast<size_t>(out.context);
            if (index >= memory.size())
                Fail(std::string(name) + ": a buffer the consumer never gave");
            std::vector<uint8_t>& bytes = memory[index];
            SDelivery d;
            d.frameId = out.frameId;
            d.errorCode = out.errorCode;
            d.errorText = out.errorText;
            d.payloadSize = out.payloadSize;
            d.width = out.width;
            d.height = out.height;
            d.pixelType = out.pixelType;
            if (out.payloadSize > bytes.size())
                Fail(std::string(name) + ": a payload larger than its buffer");
            if (out.errorCode == 0)
                d.bytes.assign(bytes.begin(), bytes.begin() + ptrdiff_t(out.payloadSize));
            deliveries.push_back(std::move(d));
            poison = uint8_t(poison * 5 + 1);
            std::fill(bytes.begin(), bytes.end(), poison);
            receiver->Queue(handles[index]);
        }
    }
};

// The IP packets a datagram from the camera to us travels in: whole, or in
// fragments of `piece` bytes (a multiple of 8).
std::vector<std::vector<uint8_t>> IpPackets(const std::vector<uint8_t>& payload, uint16_t id, size_t piece,
                                            uint32_t from = Camera, uint32_t to = Local, uint16_t port = RingPort,
                                            bool goodChecksum = true)
{
    return GigETest::IpPackets(payload, id, piece, from, to, CameraPort, port, goodChecksum);
}

class CInput
{
public:
    CInput(const uint8_t* data, size_t size) : m_data(data), m_size(size) {}
    bool Left(size_t n) const { return m_at + n <= m_size; }
    uint8_t Next() { return m_at < m_size ? m_data[m_at++] : 0; }

private:
    const uint8_t* m_data;
    size_t m_size;
    size_t m_at = 0;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Made at the first input, before the target starts a thread of its own.
    static const bool network = [] {
        g_network = GigETest::EnterPrivateNetwork();
        if (!g_network)
            std::fprintf(stderr, "GVSP fuzz: no network namespace of our own: the socket's way is left out\n");
        return g_network;
    }();
    (void)network;
    if (size < 3)
        return 0;
    CInput in(data, size);
    const uint8_t h0 = in.Next(), h1 = in.Next(), h2 = in.Next();
    const bool extended = h0 & 1;
    static const size_t dataSizes[] = {16, 24, 40, 100};
    const size_t dpp = dataSizes[(h0 >> 1) & 3];
    const size_t buffers = 1 + ((h0 >> 3) & 3);
    const size_t bufferSize = std::max<size_t>(1, (1 + h1 % 8) * dpp - h2 % dpp);
    const size_t expected = (h0 & 0x20) ? std::max<size_t>(1, bufferSize - (h1 >> 4)) : 0;
    static const uint64_t standardBases[] = {1, 65520, 30000, 0};
    static const uint64_t extendedBases[] = {1, ~uint64_t(0) - 20, 1000000, 0};
    const uint64_t base = (extended ? extendedBases : standardBases)[(h0 >> 6) & 3];
    const size_t header = extended ? GvspExtendedHeaderSize : GvspHeaderSize;

    SReceiverSettings settings;
    settings.packetSize = uint32_t(dpp + (extended ? GvspOverheadExtended : GvspOverhead));
    // Time-outs far beyond the time an input takes: only the time-out
    // passes of the input end them, an hour apart, the same on every way.
    settings.resend = h1 & 8;
    settings.resendTimeoutMs = 10000;
    settings.packetTimeoutMs = 20000;
    const auto start = std::chrono::steady_clock::now();
    int passes = 0;

    SWay plain("plain datagrams", std::make_unique<CGvspReceiver>(Camera));
    SWay ring("packet ring", std::make_unique<CGvspReceiver>(Camera));
    SWay socket("socket", nullptr);
    std::vector<SWay*> ways = {&plain, &ring};
    CUdpSocket camera, stranger;
    if (g_network) {
        socket.receiver = std::make_unique<CGvspReceiver>(Local, Camera);
        camera.Open(Camera, 0);
        stranger.Open(Stranger, 0);
        ways.push_back(&socket);
    }
    for (SWay* way : ways)
        way->Init(settings, buffers, bufferSize, expected);
    CIpUdpFilter filter;
    filter.camera = Camera;
    filter.local = Local;
    filter.localPort = RingPort;
    uint16_t ipId = 0;
    size_t sentToSocket = 0;

    const auto ringTake = [&](const std::vector<uint8_t>& ip) {
        size_t payloadSize = 0;
        if (const uint8_t* payload = filter.Payload(ip.data(), ip.size(), false, payloadSize))
            ring.receiver->HandleDatagram(payload, payloadSize, Camera);
    };
    // A datagram from the camera (or a stranger) on every way.
    const auto send = [&](const std::vector<uint8_t>& datagram, bool fromStranger, size_t piece) {
        plain.receiver->HandleDatagram(datagram.data(), datagram.size(), fromStranger ? Stranger : Camera);
        for (const auto& ip : IpPackets(datagram, ++ipId, piece, fromStranger ? Stranger : Camera))
            ringTake(ip);
        if (g_network) {
            (fromStranger ? stranger : camera).SendTo(Local, socket.receiver->Port(), datagram.data(), datagram.size());
            ++sentToSocket;
        }
    };
    // The socket's way takes what waits in its socket, as one call or a few.
    const auto sync = [&] {
        if (!g_network)
            return;
        size_t taken = 0;
        for (int tries = 0; taken < sentToSocket && tries < 100000; ++tries)
            taken += size_t(std::max(0, socket.receiver->ReceiveQueued()));
        if (taken != sentToSocket)
            Fail("the socket lost datagrams on the loopback");
        sentToSocket = 0;
    };
    // Each datagram has a sequence number; its payload bytes depend on it.
    uint64_t datagrams = 0;
    const auto packet = [&](uint64_t block, uint8_t format, uint32_t pid, uint16_t status, size_t bytes,
                            size_t image = 0, uint32_t lines = 8) {
        const uint64_t datagram = datagrams++;
        std::vector<uint8_t> p;
        Put16(p, status);
        if (extended) {
            Put16(p, 0);
            Put32(p, 0x80000000u | uint32_t(format & 0x7F) << 24);
            Put64(p, block);
            Put32(p, pid);
        } else {
            Put16(p, uint16_t(block));
            Put32(p, uint32_t(format & 0x7F) << 24 | (pid & 0x00FFFFFFu));
        }
        if (format == FormatLeader) {
            const SImage& i = Images[image];
            const std::vector<uint8_t> leader =
                MakeImageLeader(0, SImageLeader{PayloadTypeImage, 0, i.pixelFormat, i.width, i.height});
            p.insert(p.end(), leader.begin() + GvspHeaderSize, leader.end());
            p.resize(header + std::min<size_t>(bytes, GvspImageLeaderSize));
        } else if (format == FormatTrailer) {
            const std::vector<uint8_t> trailer = MakeTrailer(0, 0, PayloadTypeImage, lines);
            p.insert(p.end(), trailer.begin() + GvspHeaderSize, trailer.end());
            p.resize(header + std::min<size_t>(bytes, 8));
        } else {
            const uint64_t offset = pid ? (uint64_t(pid) - 1) * dpp : 0;
            for (size_t i = 0; i < bytes; ++i)
                p.push_back(Pattern(block, offset + i, datagram));
        }
        return p;
    };
    const auto blockOf = [&](uint8_t b) {
        const uint64_t id = base + (b & 31);
        return extended ? id : id & 0xFFFF;
    };

    // What the camera sent of each block, and when plain datagrams handed
    // over each buffer: the datagrams sent until then.
    std::map<uint64_t, std::vector<SSent>> sent;
    std::vector<uint64_t> handedOver;
    const auto noteHandedOver = [&] {
        while (handedOver.size() < plain.receiver->Statistics().totalBuffers)
            handedOver.push_back(datagrams);
    };
    const auto sendFromCamera = [&](uint64_t block, uint8_t format, uint32_t pid, uint16_t status, size_t bytes,
                                    size_t image, uint32_t lines, size_t piece) {
        send(packet(block, format, pid, status, bytes, image, lines), false, piece);
        if (format >= FormatLeader && format <= FormatPayload && !(status & 0x8000) && (extended || block != 0))
            sent[block].push_back({datagrams - 1, format, pid, bytes, image, lines, status});
        noteHandedOver();
    };
    // Only with block ids that no block takes twice: near the end of the
    // extended range the ids wrap and each wrap is a new start of the
    // camera's counter.
    const bool idsOnce = !(extended && base == extendedBases[1]);
    const size_t payloadPackets = (bufferSize + dpp - 1) / dpp;
    // A buffer plain datagrams handed over as complete, against what the
    // camera sent of its block until then.
    const auto checkComplete = [&](const SDelivery& d, uint64_t until) {
        const auto wrong = [&](const std::string& what) {
            Fail("block " + std::to_string(d.frameId) + " handed over as complete " + what);
        };
        // Its image is as the leader has it, with the trailer's lines where
        // it gives fewer, and the payload is exactly that image.
        if (d.width == 0 || d.height == 0 || !BitsOf(d.pixelType))
            wrong("describes no image of a size");
        const size_t image = ImageSize(d.width, d.height, d.pixelType);
        if (d.payloadSize != image)
            wrong("holds " + std::to_string(d.payloadSize) + " bytes of an image of " + std::to_string(image));
        // Each payload packet's room holds the bytes of one datagram the
        // camera sent for it.
        const std::vector<SSent>& ofBlock = sent[d.frameId];
        for (size_t offset = 0; offset < d.payloadSize; offset += dpp) {
            const size_t length = std::min(dpp, d.payloadSize - offset);
            const bool carried = std::any_of(ofBlock.begin(), ofBlock.end(), [&](const SSent& s) {
                if (s.format != FormatPayload || s.pid != offset / dpp + 1 || s.bytes < length)
                    return false;
                for (size_t b = 0; b < length; ++b)
                    if (d.bytes[offset + b] != Pattern(d.frameId, offset + b, s.datagram))
                        return false;
                return true;
            });
            if (!carried)
                wrong("holds at offset " + std::to_string(offset) + " bytes no packet of it carried");
        }
        if (!idsOnce)
            return;
        const SSent* leader = nullptr;
        const SSent* trailer = nullptr;
        std::vector<const SSent*> payload(payloadPackets + 1, nullptr); // the first copy that fits, by packet id
        for (const SSent& s : sent[d.frameId]) {
            if (s.datagram >= until)
                break;
            if (s.format == FormatLeader && s.pid == 0 && s.bytes >= GvspImageLeaderSize) {
                if (leader && leader->image != s.image)
                    wrong("after two leaders that disagree");
                leader = &s;
            } else if (s.format == FormatTrailer && s.pid >= 1 && s.pid <= payloadPackets + 1 && s.bytes >= 8
                       && (!trailer || trailer->pid == s.pid)) {
                if (trailer && trailer->lines != s.lines)
                    wrong("after two trailers that disagree");
                trailer = &s;
            } else if (s.format == FormatPayload && s.pid >= 1 && s.pid <= payloadPackets && s.bytes <= dpp
                       && (s.pid - 1) * dpp + s.bytes <= bufferSize && !payload[s.pid]) {
                payload[s.pid] = &s;
            }
        }
        if (!leader || !trailer)
            wrong("without its leader or trailer");
        const SImage& i = Images[leader->image];
        const uint32_t lines = trailer->lines && trailer->lines < i.height ? trailer->lines : i.height;
        if (d.width != i.width || d.height != lines || d.pixelType != int32_t(i.pixelFormat))
            wrong("describes " + std::to_string(d.width) + " x " + std::to_string(d.height) + "; its leader "
                  + std::to_string(i.width) + " x " + std::to_string(i.height) + ", its trailer "
                  + std::to_string(trailer->lines) + " lines");
        size_t end = 0;
        for (uint32_t pid = 1; pid <= payloadPackets; ++pid) {
            const SSent* s = payload[pid];
            if (pid < trailer->pid && !s)
                wrong("without payload packet " + std::to_string(pid));
            if (pid >= trailer->pid && s)
                wrong("with payload packet " + std::to_string(pid) + " beyond its trailer");
            if (!s)
                continue;
            if (pid + 1 < trailer->pid && s->bytes < dpp)
                wrong("with payload packet " + std::to_string(pid) + " short of the packet size before the last");
            const size_t offset = (pid - 1) * dpp;
            end = std::max(end, offset + s->bytes);
            for (size_t b = 0; b < s->bytes && offset + b < d.bytes.size(); ++b)
                if (d.bytes[offset + b] != Pattern(d.frameId, offset + b, s->datagram))
                    wrong("holds at offset " + std::to_string(offset + b)
                          + " a byte not of the first copy of its packet that fits");
        }
        // Its packets reach the end of its image; what lies beyond it (a
        // part of the next line, a camera's padding) is not part of it.
        if (end < image)
            wrong("of " + std::to_string(d.payloadSize) + " bytes; its packets end at " + std::to_string(end));
    };
    // A buffer plain datagrams handed over as failed: where the camera sent
    // its block whole, once each packet, it fails only short of its image.
    const auto checkFailed = [&](const SDelivery& d, uint64_t until) {
        if (!idsOnce)
            return;
        const SSent* leader = nullptr;
        const SSent* trailer = nullptr;
        std::vector<const SSent*> payload(payloadPackets + 2, nullptr);
        size_t packets = 0;
        for (const SSent& s : sent[d.frameId]) {
            if (s.datagram >= until)
                break;
            ++packets;
            if (s.status != 0)
                return;
            if (s.format == FormatLeader && s.pid == 0 && s.bytes >= GvspImageLeaderSize && !leader)
                leader = &s;
            else if (s.format == FormatTrailer && s.bytes >= 8 && !trailer)
                trailer = &s;
            else if (s.format == FormatPayload && s.pid >= 1 && s.pid <= payloadPackets && s.bytes >= 1
                     && s.bytes <= dpp && !payload[s.pid])
                payload[s.pid] = &s;
            else
                return; // a copy, or a packet the receiver does not take
        }
        if (!leader || !trailer || trailer->pid < 2 || trailer->pid > payloadPackets + 1)
            return;
        const uint32_t last = trailer->pid - 1;
        size_t filled = 0;
        for (uint32_t pid = 1; pid <= last; ++pid) {
            if (!payload[pid] || (pid < last && payload[pid]->bytes != dpp))
                return;
            filled += payload[pid]->bytes;
        }
        if (packets != size_t(last) + 2 || filled > bufferSize)
            return;
        const SImage& i = Images[leader->image];
        const uint32_t lines = trailer->lines && trailer->lines < i.height ? trailer->lines : i.height;
        const size_t image = ImageSize(i.width, lines, int32_t(i.pixelFormat));
        if (i.width == 0 || lines == 0 || image == 0)
            return;
        const std::string block = "block " + std::to_string(d.frameId) + ", whole, of " + std::to_string(filled)
            + " bytes for a " + std::to_string(i.width) + " x " + std::to_string(lines) + " image of "
            + std::to_string(image) + " bytes, ";
        if (filled >= image)
            Fail(block + "failed: " + d.errorText);
        const size_t stream = (size_t(i.width) * lines * BitsOf(int32_t(i.pixelFormat)) + 7) / 8;
        const bool endToEnd = BitStream(i.pixelFormat) && lines > 1 && filled >= stream;
        if (endToEnd != (d.errorText.find("packed end to end") != std::string::npos))
            Fail(block + (endToEnd ? "packed end to end, " : "") + "failed: " + d.errorText);
    };
    size_t checked = 0;
    const auto take = [&] {
        for (SWay* way : ways)
            way->Take();
        for (; checked < plain.deliveries.size(); ++checked)
            if (plain.deliveries[checked].errorCode == 0)
                checkComplete(plain.deliveries[checked], handedOver.at(checked));
            else
                checkFailed(plain.deliveries[checked], handedOver.at(checked));
    };

    while (in.Left(4)) {
        const uint8_t op = in.Next(), a = in.Next(), b = in.Next(), c = in.Next();
        const uint64_t block = blockOf(a);
        const uint32_t pid = b % 16;
        const size_t piece = (b & 0x80) ? 8 * (1 + (c & 3)) : 0;
        // Leaders of one of the images, trailers of up to 15 lines.
        const size_t image = (c >> 2) & 15;
        const uint32_t lines = (c >> 2) & 15;
        switch (op % 8) {
        case 0:
            sendFromCamera(block, FormatLeader, 0, 0, GvspImageLeaderSize, image, lines, piece);
            break;
        case 1:
            sendFromCamera(block, FormatPayload, pid, 0, c % (dpp + 2), image, lines, piece);
            break;
        case 2:
            sendFromCamera(block, FormatTrailer, pid, 0, 8, image, lines, piece);
            break;
        case 3: {
            static const uint16_t statuses[] = {0, 0x8000, StatusPacketUnavailable, 0x0100};
            sendFromCamera(block, uint8_t(b >> 4), c % 16, statuses[(b >> 2) & 3], c >> 2, a >> 5, a >> 4, 0);
            break;
        }
        case 4:
            sync();
            take();
            break;
        case 5: {
            sync();
            const auto later = start + std::chrono::hours(++passes);
            for (SWay* way : ways)
                way->receiver->Tick(later);
            noteHandedOver();
            break;
        }
        case 6:
            send(packet(block, (b & 1) ? FormatTrailer : FormatPayload, pid, 0, c % (dpp + 1)), true, 0);
            break;
        case 7: {
            // Only the ring sees IP packets that are not the camera's
            // datagrams to us; its checks must drop each.
            const std::vector<uint8_t> forged = packet(block, FormatPayload, pid, 0, dpp);
            const int kind = c % 4;
            const auto ip = IpPackets(forged, ++ipId, 0, kind == 0 ? Stranger : Camera, kind == 1 ? 0x7F000002 : Local,
                                      kind == 2 ? RingPort + 1 : RingPort, kind != 3)
                                .front();
            ringTake(ip);
            break;
        }
        }
    }
    // Every block ends: time-out passes until no resend round is left.
    sync();
    for (int round = 0; round <= int(settings.maxResendRounds) + 1; ++round) {
        const auto later = start + std::chrono::hours(++passes);
        for (SWay* way : ways)
            way->receiver->Tick(later);
        noteHandedOver();
        take();
    }
    for (SWay* way : ways)
        if (way->requests != plain.requests)
            Fail(std::string(way->name) + " and plain datagrams ask for different packets again");
    for (SWay* way : ways)
        if (!(way->deliveries == plain.deliveries)) {
            std::string what = std::string(way->name) + " and plain datagrams hand over different buffers:";
            for (const SWay* w : {&plain, way}) {
                what += std::string("\n  ") + w->name + ":";
                for (const SDelivery& d : w->deliveries)
                    what += " [" + std::to_string(d.frameId) + (d.errorCode ? " incomplete " : " complete ")
                        + std::to_string(d.payloadSize) + " " + std::to_string(d.width) + "x" + std::to_string(d.height)
                        + "]";
            }
            Fail(what);
        }
    return 0;
}
