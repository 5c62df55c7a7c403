// The receiving end of a GigE Vision stream channel: assembles leader,
// payload and trailer packets into the consumer's buffers, asks for missing
// packets again, and hands incomplete blocks over marked as failed.
//
// Every datagram is untrusted: block and packet ids, sizes and offsets are
// checked before a byte is copied; anything that does not fit is dropped and
// counted. The packet ring takes only what a UDP socket would: the camera's
// datagrams to our address and port with intact checksums, fragments put
// together. The bookkeeping of a block is sized from the buffer it fills, so a
// camera cannot make the receiver allocate or loop beyond what the consumer
// gave it.
//
// Two ways in: a memory-mapped packet ring (TPACKET_V3) where the process may
// open one (CAP_NET_RAW, e.g. by setcap cap_net_raw+ep on the program) and the
// packet size fits the interface's MTU; the UDP socket otherwise, which
// sleeps a little between calls while a stream comes so that each call takes
// many datagrams, and asks the kernel to hand over runs of the camera's
// datagrams joined (UDP_GRO) where the interface coalesces received packets,
// as most network cards do: one call then takes dozens of packets with one
// copy. The socket's call puts the payload of the packets the stream is
// expected to send next straight into their places in the consumer's buffers
// (a datagram that comes otherwise is moved back and handled as any other);
// the ring's payload is copied into the buffer at its offset. The receiver's
// lock is taken once per batch of packets, not per packet.
// ZELTO_GIGE_RECEIVER=socket keeps to the socket.
//
// Each way in has a file of its own: the packet ring in GvspPacketRing.cpp
// (with the IP and UDP checks of what it captures in GvspIpChecks.cpp), the
// socket's batched call in GvspSocketReceive.cpp; the block assembly both
// feed, the buffers and the choice of the way are in GvspReceiver.cpp.
#pragma once

#include "../DeviceBase.h"
#include "GigEProtocol.h"
#include "GvcpChannel.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace Zelto::Internal::GigE {

// The longest either way in holds received packets back before the block
// assembly sees them (the packet ring hands over its blocks of packets when
// full or after this; the socket sleeps no longer between calls).
constexpr uint32_t HoldBackMs = 4;

struct SStreamStatistics
{
    uint64_t totalBuffers = 0;    // delivered, complete or not
    uint64_t failedBuffers = 0;   // delivered incomplete
    uint64_t bufferUnderruns = 0; // blocks dropped: no buffer queued (or given to a newer block)
    uint64_t failedPackets = 0;   // packets missing in delivered buffers
    uint64_t missedFrames = 0;    // block ids never seen
    uint64_t resynchronizations = 0;
    uint64_t resendRequests = 0;
    uint64_t resentPackets = 0;    // packets asked for again
    uint64_t malformedPackets = 0; // malformed or foreign datagrams dropped
    uint64_t totalPackets = 0;
    uint64_t totalBytes = 0; // GVSP payload bytes accepted
};

struct SReceiverSettings
{
    uint32_t packetSize = 1500;     // GevSCPSPacketSize: IP + UDP + GVSP + data
    bool resend = true;             // ask for missing packets (when the camera can resend)
    uint32_t maxResendRounds = 3;   // requests per missing range
    uint32_t resendTimeoutMs = 100; // wait for resent packets per round
    uint32_t packetTimeoutMs = 400; // a block with no traffic for this long is closed
};

enum class EReceiveMode
{
    Stopped,
    Socket,
    PacketRing
};

class CGvspReceiver
{
public:
    using ResendRequest = std::function<void(uint64_t blockId, uint32_t first, uint32_t last, bool extended)>;

    // Binds a socket on localIp; only datagrams from sourceIp are accepted.
    CGvspReceiver(uint32_t localIp, uint32_t sourceIp);
    // Without a socket, for feeding packets directly (tests).
    explicit CGvspReceiver(uint32_t sourceIp);
    ~CGvspReceiver();

    uint16_t Port() const { return m_socket.LocalPort(); }
    // The socket's receive buffer as the kernel granted it (bytes).
    int ReceiveBufferBytes() const { return m_receiveBuffer; }
    EReceiveMode Mode() const;
    void SetSettings(const SReceiverSettings& settings);
    SReceiverSettings Settings() const;
    void SetResendRequest(ResendRequest request);
    // The bytes of a complete block, for the trailer id of a block whose
    // trailer went missing.
    void SetExpectedPayload(size_t bytes);

    // Buffers, GenTL style.
    void* Announce(uint8_t* memory, size_t size, void* context);
    void Revoke(void* handle);
    void Queue(void* handle);
    void Flush();
    EWaitResult Wait(uint32_t timeoutMs, SFilledBuffer& out);
    void CancelWait();
    // Wakes waiters with Removed from now on.
    void SetRemoved();

    // Starts and stops the receive thread (idempotent).
    void Start();
    void Stop();

    // One datagram, as the receive thread hands it over; and the timer pass.
    void HandleDatagram(const uint8_t* data, size_t size, uint32_t fromIp,
                        std::chrono::steady_clock::time_point now = std::chrono::steady_clock::now());
    void Tick(std::chrono::steady_clock::time_point now = std::chrono::steady_clock::now());

    // Packet-size probe: arms the receiver for test datagrams of a packet
    // size (IP and UDP headers included) and counts them as they come, late
    // ones too, until EndTestPackets(); the wait ends when more than
    // `seenBefore` of that size came.
    void ExpectTestPacket(uint32_t packetSize);
    uint32_t TestPacketsSeen(uint32_t packetSize) const;
    bool WaitForTestPacket(uint32_t packetSize, uint32_t seenBefore, uint32_t timeoutMs);
    void EndTestPackets();

    SStreamStatistics Statistics() const;
    void ResetStatistics();

    // With the receive thread stopped: one call of the socket as the thread
    // makes it, taking what the socket holds (tests). Answers the datagrams
    // taken.
    int ReceiveQueued();

private:
    // Counts a datagram of that packet size if a probe asked for the size.
    bool CountTestPacketLocked(uint32_t packetSize);

    struct SBuffer
    {
        uint8_t* memory;
        size_t size;
        void* context;
    };
    // The blocks in flight live in a pool made at construction: their packet
    // maps grow to the largest buffer once and are reused, so the stream
    // allocates nothing per frame.
    struct SBlock
    {
        uint64_t id = 0;
        SBuffer* buffer = nullptr; // null: no buffer was free, the block is swallowed
        bool extended = false;
        bool haveLeader = false;
        bool haveTrailer = false;
        SImageLeader leader;         // the first leader
        uint64_t trailerId = 0;      // from the trailer; 0 while unknown
        uint32_t trailerLines = 0;   // the trailer's size_y: the lines the block holds
        bool twoLeaders = false;     // a second leader disagreed with the first
        bool twoTrailers = false;    // a second trailer disagreed with the first
        uint64_t packets = 0;        // packet ids tracked: 0 .. packets - 1 (leader, payload, trailer)
        uint64_t dataPerPacket = 1;  // payload bytes per packet in this block
        std::vector<uint64_t> bits;  // received packet ids
        uint64_t highest = 0;        // highest packet id received
        uint64_t highestPayload = 0; // highest payload packet id received; 0: none
        size_t filled = 0;           // highest end offset written
        uint64_t shortPacket = 0;    // lowest payload packet id shorter than the packet size; 0: none
        uint32_t resendRounds = 0;
        std::chrono::steady_clock::time_point lastActivity;
        std::chrono::steady_clock::time_point resendDeadline;
        bool resendPending = false;

        bool Has(uint64_t pid) const { return pid < packets && (bits[size_t(pid >> 6)] >> (pid & 63)) & 1; }
    };
    class CPacketRing;
    // Where the socket's next call puts the payload of each datagram: the
    // places in the consumer's buffers of the packets the stream is expected
    // to send next (the rest of the block being filled, then the following
    // blocks into the buffers queued for them). A datagram that turns out
    // otherwise is moved back into its slot and handled as any other.
    struct SPlan
    {
        bool extended = false;
        size_t header = 0;               // GVSP header bytes
        size_t dataPerPacket = 0;        // payload bytes per place
        std::vector<uint64_t> blockIds;  // per datagram of the call: the expected block id
        std::vector<uint64_t> packetIds; // and packet id
        std::vector<uint8_t*> places;    // its payload's place, or null: into the slot
        size_t count = 0;                // datagrams with an expectation
        bool any = false;
    };

    struct SSocketBatch;
    void SocketLoop();
    size_t SocketSlot() const;
    // One call of the socket, its datagrams placed and handled; answers
    // recvmmsg's count and adds the bytes taken to `bytes`.
    int ReceiveBatch(SSocketBatch& batch, size_t& bytes);
    // Fills the plan for the next call of `count` datagrams; marks the
    // buffers as being written by the kernel until EndPlacement.
    void PlanPlacement(SPlan& plan, size_t count, size_t slot);
    void EndPlacement();
    // The datagram at index i of the call is what the plan expected there
    // (a datagram of `length` bytes, its header at `data`; the call's flags
    // and sender; the segment size of joined datagrams).
    bool FollowsPlan(const SPlan& plan, size_t i, const uint8_t* data, size_t length, int flags, uint32_t fromIp,
                     size_t segment) const;
    // Waits (the lock held by `lock`) while the kernel may write into buffers.
    void WaitPlacement(std::unique_lock<std::mutex>& lock);
    void RingLoop(CPacketRing& ring);
    void HandleLocked(const uint8_t* data, size_t size, uint32_t fromIp, std::chrono::steady_clock::time_point now);
    void HandlePacket(const SGvspPacket& packet, std::chrono::steady_clock::time_point now);
    void TickLocked(std::chrono::steady_clock::time_point now);
    void TickWhenDue(std::chrono::steady_clock::time_point& nextTick);
    // How long the socket's thread sleeps before its next call, from the
    // bytes the last calls took since `since` (which it moves on).
    std::chrono::microseconds GatherTime(size_t bytes, std::chrono::steady_clock::time_point& since) const;
    int PollTimeoutMs() const;
    SBlock* FindOrOpen(uint64_t id, bool extended, std::chrono::steady_clock::time_point now);
    void Close(SBlock& block);
    void CheckBlock(SBlock& block, std::chrono::steady_clock::time_point now, bool timedOut);
    void Deliver(SBlock& block, bool complete);
    void Request(SBlock& block, uint64_t first, uint64_t last);
    uint32_t DataPerPacket(bool extended) const;
    // The last packet id of the block: the trailer's, else the one the
    // expected payload gives, else one past the highest seen; within the map.
    uint64_t LastPacketId(const SBlock& block) const;
    uint64_t MissingCount(const SBlock& block) const;
    // A payload packet before the last was short: the bytes behind it are
    // not the camera's.
    bool Misplaced(const SBlock& block) const;
    // A payload packet came with the trailer's id or a later one: the block
    // is not what its trailer says.
    static bool BeyondTrailer(const SBlock& block);
    // The lines of the block's image: the trailer's where it gives fewer
    // than the leader (a frame of variable height), else the leader's.
    static uint32_t Lines(const SBlock& block);
    // The bytes the block's image needs, from its leader and Lines().
    static uint64_t ImageNeeds(const SBlock& block);
    void LogOnce(const std::string& text);

    CUdpSocket m_socket;
    uint32_t m_sourceIp;
    mutable std::mutex m_mutex;
    std::condition_variable m_cv;
    SReceiverSettings m_settings;
    ResendRequest m_request;
    size_t m_expectedPayload = 0;
    std::set<SBuffer*> m_announced;
    std::deque<SBuffer*> m_input;
    std::deque<SFilledBuffer> m_output;
    std::vector<SBlock> m_pool;    // MaxBlocksInFlight blocks
    std::vector<SBlock*> m_blocks; // open blocks, oldest first; never above the pool's size
    SBlock* m_current = nullptr;   // the block the last packet went to
    bool m_haveLast = false;
    uint64_t m_lastBlockId = 0; // newest block opened
    bool m_cancelled = false;
    bool m_removed = false;
    SStreamStatistics m_stats;
    std::map<uint32_t, uint32_t> m_probeCounts; // test packets: size asked for -> how many came
    int m_receiveBuffer = 0;
    uint32_t m_localIp = 0;
    EReceiveMode m_mode = EReceiveMode::Stopped;
    std::string m_lastLog;
    std::thread m_thread;
    std::atomic<bool> m_stop{false};
    bool m_gro = false;               // the socket hands over joined datagrams (UDP_GRO)
    bool m_lastExtended = false;      // the newest block's header kind
    bool m_placing = false;           // the socket's call may write into queued buffers
    int m_placingWaiters = 0;         // Revoke and Flush waiting for it to end
    std::condition_variable m_placed; // ... woken here
};

} // namespace Zelto::Internal::GigE
