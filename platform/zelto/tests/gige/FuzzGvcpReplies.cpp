// Fuzz target: GigE control (GVCP) answers as the SDK's control channel
// reads them. A camera on the loopback of a network namespace of the
// target's own answers each request of the channel with the datagrams the
// input gives (their request id, acknowledge code and sender as the input
// says, or right); the channel reads registers and memory and writes them.
// Discovery answers go through the parsers the device list uses.
//
// Aborts when a call answers something no valid acknowledge of the camera
// carried, throws anything but a GenICam exception, or takes longer than its
// tries and the pending allowance; when a discovery record's texts hold a
// control character or the list's separator.
//
// Input: a first byte choosing the call (bit 7: a discovery answer instead,
// the rest of the input), then per request of the channel a group: a count
// and that many answers, each a length, a byte of what to set right, and the
// bytes.
#include "PrivateNetwork.h"
#include "gige/GigEProtocol.h"
#include "gige/GvcpChannel.h"

#include <GenICam/GCException.h>

#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

using namespace Zelto::Internal::GigE;

namespace {

constexpr uint32_t Local = 0x7F000001;    // 127.0.0.1
constexpr uint32_t Camera = 0x7F000501;   // 127.0.5.1
constexpr uint32_t Stranger = 0x7F000502; // 127.0.5.2
constexpr uint32_t TimeoutMs = 20;
constexpr uint32_t Retries = 1;

[[noreturn]] void Fail(const std::string& what)
{
    std::fprintf(stderr, "GVCP fuzz: %s\n", what.c_str());
    std::abort();
}

bool Clean(const std::string& text)
{
    for (const char c : text)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F || c == ';')
            return false;
    return true;
}

void CheckDiscovery(const uint8_t* data, size_t size)
{
    SGvcpHeader header;
    const uint8_t* payload = nullptr;
    size_t payloadSize = 0;
    if (!ParseHeader(data, size, header, payload, payloadSize))
        return;
    if (payload + payloadSize > data + size)
        Fail("a header whose payload runs past the datagram");
    SDiscoveryInfo info;
    if (!ParseDiscoveryAck(payload, payloadSize, info))
        return;
    for (const std::string* text :
         {&info.manufacturer, &info.model, &info.version, &info.manufacturerInfo, &info.serial, &info.userName})
        if (!Clean(*text))
            Fail("a discovery text with a control character or a separator: " + *text);
}

struct SAnswer
{
    uint8_t fix = 0; // bit 0: the request's id; bit 1: the expected acknowledge; bit 2: from a stranger;
                     // bit 3: status success; bit 4: the length field
    std::vector<uint8_t> bytes;
};

// What the input makes the camera answer, a group per request.
std::vector<std::vector<SAnswer>> Groups(const uint8_t* data, size_t size)
{
    std::vector<std::vector<SAnswer>> groups;
    size_t at = 0;
    while (at < size && groups.size() < 16) {
        const size_t count = data[at++] % 5;
        std::vector<SAnswer> group;
        for (size_t i = 0; i < count && at + 2 <= size; ++i) {
            SAnswer answer;
            const size_t length = data[at++];
            answer.fix = data[at++];
            const size_t n = std::min(length, size - at);
            answer.bytes.assign(data + at, data + at + n);
            at += n;
            group.push_back(std::move(answer));
        }
        groups.push_back(std::move(group));
    }
    return groups;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Made at the first input, before the target starts a thread of its own.
    static const bool network = GigETest::EnterPrivateNetwork();
    if (size < 1)
        return 0;
    if (data[0] & 0x80) {
        CheckDiscovery(data + 1, size - 1);
        return 0;
    }
    if (!network)
        return 0;
    const uint8_t call = data[0] % 5;
    const uint32_t address = 0x20000 + uint32_t(data[0] >> 3 & 3) * 4;
    const size_t memoryLength = 4 * (1 + (data[0] >> 5 & 3));
    const std::vector<std::vector<SAnswer>> groups = Groups(data + 1, size - 1);

    CUdpSocket camera, stranger;
    camera.Open(Camera, GvcpPort);
    stranger.Open(Stranger, GvcpPort);
    CGvcpChannel channel(Local, Camera);
    SGvcpSettings settings;
    settings.timeoutMs = TimeoutMs;
    settings.retries = Retries;
    channel.SetSettings(settings);

    // The values valid acknowledges of the camera carried, for the checks.
    std::mutex mutex;
    std::vector<uint32_t> registerValues;
    std::vector<std::vector<uint8_t>> memoryAnswers;
    std::atomic<bool> stop{false};
    std::thread answering([&] {
        uint8_t request[GvcpMaxPacket + 64];
        size_t next = 0;
        while (!stop) {
            uint32_t from = 0;
            uint16_t port = 0;
            const long n = camera.ReceiveFrom(request, sizeof request, 5, from, port);
            SGvcpHeader header;
            const uint8_t* payload = nullptr;
            size_t payloadSize = 0;
            if (n <= 0 || !ParseHeader(request, size_t(n), header, payload, payloadSize))
                continue;
            if (next >= groups.size())
                continue;
            const uint16_t ack = uint16_t(header.command + 1);
            for (const SAnswer& a : groups[next]) {
                std::vector<uint8_t> bytes = a.bytes;
                bytes.resize(std::max<size_t>(bytes.size(), GvcpHeaderSize));
                if (a.fix & 8) {
                    bytes[0] = 0;
                    bytes[1] = 0;
                }
                if (a.fix & 2) {
                    bytes[2] = uint8_t(ack >> 8);
                    bytes[3] = uint8_t(ack);
                }
                if (a.fix & 16) {
                    bytes[4] = uint8_t((bytes.size() - GvcpHeaderSize) >> 8);
                    bytes[5] = uint8_t(bytes.size() - GvcpHeaderSize);
                }
                if (a.fix & 1) {
                    bytes[6] = uint8_t(header.id >> 8);
                    bytes[7] = uint8_t(header.id);
                }
                // A pending acknowledge asks for at most a few time-outs more.
                if (Get16(bytes.data() + 2) == PendingAck && bytes.size() >= 12) {
                    bytes[10] = 0;
                    bytes[11] = uint8_t(std::min<int>(bytes[11], 3 * TimeoutMs));
                }
                const bool fromStranger = a.fix & 4;
                SGvcpHeader h;
                const uint8_t* p = nullptr;
                size_t ps = 0;
                if (!fromStranger && ParseHeader(bytes.data(), bytes.size(), h, p, ps) && h.id == header.id
                    && h.command == ack && h.first == StatusSuccess) {
                    std::lock_guard<std::mutex> lock(mutex);
                    if (ps >= 4)
                        registerValues.push_back(Get32(p));
                    memoryAnswers.emplace_back(p, p + ps);
                }
                (fromStranger ? stranger : camera).SendTo(from, port, bytes.data(), bytes.size());
            }
            ++next;
        }
    });

    const auto start = std::chrono::steady_clock::now();
    bool answered = false;
    uint32_t value = 0;
    std::vector<uint8_t> memory(memoryLength, 0xEE);
    try {
        switch (call) {
        case 0:
            value = channel.ReadReg(address);
            break;
        case 1:
            value = channel.ProbeReg(address);
            break;
        case 2:
            channel.WriteReg(address, 0x12345678);
            break;
        case 3:
            channel.ReadMem(address, memory.data(), memory.size());
            break;
        case 4:
            channel.WriteMem(address, memory.data(), memory.size());
            break;
        }
        answered = true;
    } catch (const GenICam::GenericException&) {
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    stop = true;
    answering.join();
    // Every try, the pending allowance, and room for a busy machine.
    if (seconds > ((1 + Retries) * TimeoutMs + MaxPendingMs) / 1000.0 + 2.0)
        Fail("a request took " + std::to_string(seconds) + " s");
    if (answered && (call == 0 || call == 1)
        && std::find(registerValues.begin(), registerValues.end(), value) == registerValues.end())
        Fail("a register read answered a value no acknowledge of the camera carried");
    if (answered && call == 3) {
        bool carried = false;
        for (const std::vector<uint8_t>& a : memoryAnswers)
            carried = carried
                || (a.size() >= 4 + memory.size() && Get32(a.data()) == address
                    && std::equal(memory.begin(), memory.end(), a.begin() + 4));
        if (!carried)
            Fail("a memory read answered bytes no acknowledge of the camera carried");
    }
    return 0;
}
