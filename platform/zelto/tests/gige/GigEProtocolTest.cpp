// Malformed and foreign packets against the GigE parsers and receivers: a
// table of the cases that matter, then random datagrams. Nothing may crash
// or write outside a buffer (the sanitizer build checks the latter too; the
// guard bytes here check it in every build).
#include "GigETestSupport.h"

#include "gige/GigEEmulation.h"
#include "gige/GigEProtocol.h"
#include "gige/GvcpChannel.h"
#include "gige/GvspReceiver.h"

#include <dlfcn.h>
#include <pthread.h>

#include <random>

using namespace Zelto::Internal;
using namespace Zelto::Internal::GigE;

namespace {

constexpr uint32_t Camera = (127u << 24) | 5;
constexpr size_t BufferSize = 1000;
constexpr size_t Guard = 64;
// 136-byte packets carry 100 bytes of data: a 1000-byte image is 10 packets.
constexpr uint32_t PacketSize = 136;

std::vector<uint8_t> Payload(uint16_t block, uint32_t pid, size_t bytes, uint8_t value = 0x11)
{
    std::vector<uint8_t> packet = MakeGvspHeader(block, FormatPayload, pid);
    packet.insert(packet.end(), bytes, value);
    return packet;
}

std::vector<uint8_t> Leader(uint16_t block, uint16_t payloadType = PayloadTypeImage)
{
    SImageLeader leader;
    leader.payloadType = payloadType;
    leader.pixelFormat = 0x01080001;
    leader.width = 100;
    leader.height = 10;
    return MakeImageLeader(block, leader);
}

struct SReceiverFixture
{
    SReceiverFixture() : receiver(Camera), memory(BufferSize + Guard, 0xEE)
    {
        SReceiverSettings settings;
        settings.packetSize = PacketSize;
        settings.resend = false;
        receiver.SetSettings(settings);
        receiver.SetExpectedPayload(BufferSize);
        receiver.Queue(receiver.Announce(memory.data(), BufferSize, nullptr));
    }
    void Feed(const std::vector<uint8_t>& packet, uint32_t from = Camera)
    {
        receiver.HandleDatagram(packet.data(), packet.size(), from);
    }
    bool GuardIntact() const
    {
        return std::all_of(memory.begin() + BufferSize, memory.end(), [](uint8_t b) { return b == 0xEE; });
    }
    CGvspReceiver receiver;
    std::vector<uint8_t> memory;
};

} // namespace

TEST(GigEProtocol, ControlHeadersAndDiscoveryRecordsAreCheckedBeforeReading)
{
    SGvcpHeader header;
    const uint8_t* payload = nullptr;
    size_t size = 0;
    const std::vector<uint8_t> good = MakeCommand(ReadRegCmd, FlagAckRequired, 7, {0, 0, 0, 4});
    ASSERT_TRUE(ParseHeader(good.data(), good.size(), header, payload, size));
    EXPECT_EQ(header.command, ReadRegCmd);
    EXPECT_EQ(size, 4u);
    struct Case
    {
        const char* what;
        std::vector<uint8_t> bytes;
    } cases[] = {
        {"empty", {}},
        {"shorter than the header", {0x42, 0x01, 0x00, 0x80, 0x00}},
        {"length beyond the datagram", {0x42, 0x01, 0x00, 0x80, 0x00, 0x08, 0x00, 0x01, 0, 0, 0, 4}},
        {"length 0xFFFF", {0x42, 0x01, 0x00, 0x80, 0xFF, 0xFF, 0x00, 0x01}},
    };
    for (const Case& c : cases)
        EXPECT_FALSE(ParseHeader(c.bytes.data(), c.bytes.size(), header, payload, size)) << c.what;

    SDiscoveryInfo info;
    info.manufacturer = std::string(40, 'M'); // longer than its 32-byte field
    info.serial = "S1";
    info.ip = Camera;
    const std::vector<uint8_t> record = MakeDiscoveryData(info);
    SDiscoveryInfo parsed;
    ASSERT_TRUE(ParseDiscoveryAck(record.data(), record.size(), parsed));
    EXPECT_EQ(parsed.manufacturer, std::string(31, 'M'));
    EXPECT_EQ(parsed.serial, "S1");
    EXPECT_FALSE(ParseDiscoveryAck(record.data(), record.size() - 1, parsed));
    // A record whose texts have no terminating zero stops at the field's end.
    std::vector<uint8_t> unterminated(Bootstrap::DiscoveryDataSize, 'x');
    ASSERT_TRUE(ParseDiscoveryAck(unterminated.data(), unterminated.size(), parsed));
    EXPECT_EQ(parsed.serial.size(), 16u);

    uint32_t ip = 0;
    for (const char* bad : {"", "1.2.3", "1.2.3.4.5", "256.1.1.1", "1..2.3", " 1.2.3.4", "1.2.3.4 ", "a.b.c.d",
                            "1.2.3.4; rm", "0001.2.3.4"})
        EXPECT_FALSE(ParseIp(bad, ip)) << bad;
    ASSERT_TRUE(ParseIp("127.0.1.2", ip));
    EXPECT_EQ(ip, (127u << 24) | (1u << 8) | 2u);
}

// Address texts have one reading, dotted decimal: a form that other programs
// read as octal or hexadecimal, or with a part of four digits, is refused
// rather than read as some other address.
TEST(GigEProtocol, AddressTextsAreDottedDecimalOnly)
{
    const struct
    {
        const char* text;
        bool valid;
        uint32_t ip;
    } cases[] = {
        {"127.0.1.2", true, 0x7F000102u}, {"0.0.0.0", true, 0},     {"255.255.255.255", true, 0xFFFFFFFFu},
        {"10.0.0.1", true, 0x0A000001u},  {"012.0.0.1", false, 0},  {"10.0.0.01", false, 0},
        {"1.00.2.3", false, 0},           {"0x7f.0.0.1", false, 0}, {"0X7F.0.0.1", false, 0},
        {"1.2.3.0255", false, 0},         {"1000.2.3.4", false, 0}, {"+1.2.3.4", false, 0},
        {"1.2.3.-4", false, 0},           {"2130706433", false, 0}, {"127.1", false, 0},
        {"1.2.3.4.", false, 0},           {"1.2.3.256", false, 0},  {"1.2.3.4\n", false, 0},
    };
    for (const auto& c : cases) {
        uint32_t ip = 0xDEADBEEFu;
        EXPECT_EQ(ParseIp(c.text, ip), c.valid) << c.text;
        EXPECT_EQ(Zelto::ParseIpAddress(c.text, std::strlen(c.text), ip), c.valid) << c.text;
        if (c.valid) {
            EXPECT_EQ(ip, c.ip) << c.text;
            EXPECT_EQ(IpText(ip), c.text);
        } else {
            EXPECT_EQ(ip, 0xDEADBEEFu) << c.text;
        }
    }
    // A text with a zero byte inside is not the address before it.
    uint32_t ip = 0;
    EXPECT_FALSE(ParseIp(std::string("1.2.3.4\0.5", 9), ip));
    EXPECT_FALSE(Zelto::ParseIpAddress(nullptr, 0, ip));
}

TEST(GigEProtocol, MalformedStreamPacketsAreDroppedAndCounted)
{
    SReceiverFixture f;
    f.Feed(Leader(1));
    struct Case
    {
        const char* what;
        std::vector<uint8_t> bytes;
        uint32_t from;
    } cases[] = {
        {"shorter than a header", {0, 0, 0, 1, 0x03}, Camera},
        {"extended header cut short", {0, 0, 0, 0, 0x83, 0, 0, 1, 0, 0}, Camera},
        {"unknown format", MakeGvspHeader(1, 9, 1), Camera},
        {"all-in packet", MakeGvspHeader(1, FormatAllIn, 0), Camera},
        {"block id 0", Payload(0, 1, 100), Camera},
        {"payload id 0", Payload(1, 0, 100), Camera},
        {"more data than a packet carries", Payload(1, 1, 101), Camera},
        {"packet beyond the buffer", Payload(1, 11, 100), Camera},
        {"huge packet id", Payload(1, 0xFFFFFF, 100), Camera},
        {"trailer beyond the buffer", MakeTrailer(1, 50, PayloadTypeImage, 10), Camera},
        {"trailer cut short", MakeGvspHeader(1, FormatTrailer, 11), Camera},
        {"leader with a packet id", MakeGvspHeader(1, FormatLeader, 3), Camera},
        {"foreign sender", Payload(1, 2, 100), Camera + 1},
    };
    uint64_t expected = 0;
    for (const Case& c : cases) {
        f.Feed(c.bytes, c.from);
        EXPECT_EQ(f.receiver.Statistics().malformedPackets, ++expected) << c.what;
        EXPECT_TRUE(f.GuardIntact()) << c.what;
    }
    // A leader that is not an image is not ours to assemble.
    f.Feed(Leader(1, 0x0002));
    EXPECT_EQ(f.receiver.Statistics().malformedPackets, ++expected);

    // The good packets still make a complete buffer, filled to its last byte.
    for (uint32_t pid = 1; pid <= 10; ++pid)
        f.Feed(Payload(1, pid, 100, uint8_t(pid)));
    f.Feed(MakeTrailer(1, 11, PayloadTypeImage, 10));
    Zelto::Internal::SFilledBuffer out;
    ASSERT_EQ(f.receiver.Wait(0, out), EWaitResult::Filled);
    EXPECT_EQ(out.errorCode, 0u) << out.errorText;
    EXPECT_EQ(out.payloadSize, BufferSize);
    EXPECT_EQ(f.memory[0], 1);
    EXPECT_EQ(f.memory[BufferSize - 1], 10);
    EXPECT_TRUE(f.GuardIntact());
    EXPECT_EQ(f.receiver.Statistics().totalBuffers, 1u);
}

TEST(GigEProtocol, MissingPacketsGiveAnIncompleteBufferAndLateOnesAreIgnored)
{
    SReceiverFixture f;
    f.Feed(Leader(1));
    for (uint32_t pid = 1; pid <= 10; ++pid)
        if (pid != 4 && pid != 5)
            f.Feed(Payload(1, pid, 100));
    f.Feed(MakeTrailer(1, 11, PayloadTypeImage, 10));
    Zelto::Internal::SFilledBuffer out;
    ASSERT_EQ(f.receiver.Wait(0, out), EWaitResult::Filled);
    EXPECT_EQ(out.errorCode, 0xE1000014u);
    const SStreamStatistics stats = f.receiver.Statistics();
    EXPECT_EQ(stats.failedBuffers, 1u);
    EXPECT_EQ(stats.failedPackets, 2u);
    // A packet of the closed block arrives late: dropped, no buffer touched.
    f.Feed(Payload(1, 4, 100));
    EXPECT_EQ(f.receiver.Wait(0, out), EWaitResult::Timeout);
    // Block 3 without a queued buffer: counted as an underrun; block 2 was missed.
    f.Feed(Leader(3));
    EXPECT_EQ(f.receiver.Statistics().bufferUnderruns, 1u);
    EXPECT_EQ(f.receiver.Statistics().missedFrames, 1u);
    EXPECT_TRUE(f.GuardIntact());
}

namespace {
// The timed waits on a condition variable this thread began (the standard
// library's timed wait ends in this call): counted, then made as asked.
thread_local int t_timedWaits = 0;
} // namespace

extern "C" int pthread_cond_clockwait(pthread_cond_t* cond, pthread_mutex_t* mutex, clockid_t clock,
                                      const struct timespec* until)
{
    using Next = int (*)(pthread_cond_t*, pthread_mutex_t*, clockid_t, const struct timespec*);
    static const Next next = reinterpret_cast<Next>(::dlsym(RTLD_NEXT, "pthread_cond_clockwait"));
    ++t_timedWaits;
    return next(cond, mutex, clock, until);
}

TEST(GigEProtocol, AWaitWithATimeOutOfZeroOnlyAsksWhatIsThere)
{
    // Consumers poll with a time-out of 0: the answer comes without a timed
    // wait, whatever there is. A time-out of 1 ms does wait (so the count
    // sees the receiver's waits).
    SReceiverFixture f;
    Zelto::Internal::SFilledBuffer out;
    const int before = t_timedWaits;
    EXPECT_EQ(f.receiver.Wait(0, out), EWaitResult::Timeout);
    EXPECT_EQ(t_timedWaits, before) << "nothing there: a timed wait";
    f.Feed(Leader(1));
    for (uint32_t pid = 1; pid <= 10; ++pid)
        f.Feed(Payload(1, pid, 100));
    f.Feed(MakeTrailer(1, 11, PayloadTypeImage, 10));
    EXPECT_EQ(f.receiver.Wait(0, out), EWaitResult::Filled);
    EXPECT_EQ(out.errorCode, 0u) << out.errorText;
    EXPECT_EQ(f.receiver.Wait(0, out), EWaitResult::Timeout);
    EXPECT_EQ(t_timedWaits, before);
    EXPECT_EQ(f.receiver.Wait(1, out), EWaitResult::Timeout);
    EXPECT_GT(t_timedWaits, before) << "the count does not see the receiver's waits";
    f.receiver.CancelWait();
    const int cancelled = t_timedWaits;
    EXPECT_EQ(f.receiver.Wait(0, out), EWaitResult::Cancelled);
    EXPECT_EQ(t_timedWaits, cancelled);
}

TEST(GigEProtocol, RandomDatagramsNeitherCrashNorWriteOutsideTheBuffer)
{
    SReceiverFixture f;
    std::mt19937 random(20261216);
    for (int i = 0; i < 20000; ++i) {
        std::vector<uint8_t> packet;
        const int kind = int(random() % 4);
        if (kind == 0) {
            packet.resize(random() % 200);
        } else {
            // Plausible headers with random ids, formats and lengths.
            packet = MakeGvspHeader(uint16_t(random() % 4), uint8_t(random() % 6), random() % 16);
            if (kind == 3)
                packet[4] |= 0x80; // extended ids
            packet.resize(packet.size() + random() % 150);
        }
        for (size_t b = kind == 0 ? 0 : 8; b < packet.size(); ++b)
            packet[b] = uint8_t(random());
        f.Feed(packet);
        if (i % 50 == 0)
            f.receiver.Tick(std::chrono::steady_clock::now() + std::chrono::seconds(10));
        Zelto::Internal::SFilledBuffer out;
        while (f.receiver.Wait(0, out) == EWaitResult::Filled)
            f.receiver.Queue(f.receiver.Announce(f.memory.data(), BufferSize, nullptr));
        ASSERT_TRUE(f.GuardIntact()) << "datagram " << i;
    }

    // Control packets: the parsers, then an emulated camera that still answers.
    for (int i = 0; i < 20000; ++i) {
        std::vector<uint8_t> packet(random() % 600);
        for (uint8_t& b : packet)
            b = uint8_t(random());
        SGvcpHeader header;
        const uint8_t* payload = nullptr;
        size_t size = 0;
        if (ParseHeader(packet.data(), packet.size(), header, payload, size)) {
            ASSERT_LE(payload + size, packet.data() + packet.size());
            SDiscoveryInfo info;
            ParseDiscoveryAck(payload, size, info);
        }
    }
}

TEST(GigEProtocol, EmulatedCameraSurvivesMalformedControlPackets)
{
    setenv("ZELTO_GIGE_EMULATION", "1", 1);
    CGigEEmulation::Sync();
    CUdpSocket attacker;
    attacker.Open(0x7F000001u, 0);
    std::mt19937 random(7);
    const uint16_t commands[] = {DiscoveryCmd, ReadRegCmd,      WriteRegCmd, ReadMemCmd,
                                 WriteMemCmd,  PacketResendCmd, ActionCmd,   0x1234};
    for (int i = 0; i < 2000; ++i) {
        std::vector<uint8_t> body(random() % 560);
        for (uint8_t& b : body)
            b = uint8_t(random());
        std::vector<uint8_t> packet = MakeCommand(commands[random() % 8], uint8_t(random()), uint16_t(random()), body);
        if (random() % 4 == 0)
            packet[5] = uint8_t(random()); // a length that disagrees with the datagram
        attacker.SendTo(CGigEEmulation::AddressOf(0), GvcpPort, packet.data(), packet.size());
        uint8_t answer[GvcpMaxPacket + 64];
        uint32_t ip = 0;
        uint16_t port = 0;
        while (attacker.ReceiveFrom(answer, sizeof answer, 0, ip, port) > 0) {
        }
    }
    // Still a working camera: a control channel reads its registers.
    CGvcpChannel channel(0x7F000001u, CGigEEmulation::AddressOf(0));
    EXPECT_EQ(channel.ReadReg(Bootstrap::StreamChannelCount), 1u);
    setenv("ZELTO_GIGE_EMULATION", "0", 1);
    CGigEEmulation::Sync();
}
