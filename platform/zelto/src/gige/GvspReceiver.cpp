#include "GvspReceiver.h"

#include "GvspPacketRing.h"

#include <GenICam/GCException.h>

#include <arpa/inet.h>
#include <linux/filter.h>
#include <netinet/in.h>
#include <netinet/udp.h>
#include <sys/socket.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace Zelto::Internal::GigE {

namespace {
constexpr size_t MaxBlocksInFlight = 16;
// A jump of more block ids than this is a restart of the camera's counter,
// not lost frames.
constexpr uint64_t MaxBlockGap = 1000;
constexpr uint32_t IncompleteBuffer = 0xE1000014u;
// Room for several large frames while the receive thread is not scheduled.
constexpr int ReceiveBufferRequest = 32 << 20;
// Missing ranges asked for again per round; the rest of a badly broken
// block is given up rather than flooding the camera with requests.
constexpr int MaxResendRangesPerRound = 64;
constexpr auto TickInterval = std::chrono::milliseconds(5);

bool SameLeader(const SImageLeader& a, const SImageLeader& b)
{
    return a.payloadType == b.payloadType && a.timestamp == b.timestamp && a.pixelFormat == b.pixelFormat
        && a.width == b.width && a.height == b.height && a.offsetX == b.offsetX && a.offsetY == b.offsetY
        && a.paddingX == b.paddingX && a.paddingY == b.paddingY;
}
} // namespace

CGvspReceiver::CGvspReceiver(uint32_t localIp, uint32_t sourceIp)
    : m_sourceIp(sourceIp), m_pool(MaxBlocksInFlight), m_localIp(localIp)
{
    m_blocks.reserve(MaxBlocksInFlight);
    m_socket.Open(localIp, 0);
    m_receiveBuffer = m_socket.SetReceiveBuffer(ReceiveBufferRequest);
}

CGvspReceiver::CGvspReceiver(uint32_t sourceIp) : m_sourceIp(sourceIp), m_pool(MaxBlocksInFlight)
{
    m_blocks.reserve(MaxBlocksInFlight);
}

CGvspReceiver::~CGvspReceiver()
{
    Stop();
    // Buffers still announced: the records go, the memory is the consumer's.
    for (SBuffer* buffer : m_announced)
        delete buffer;
}

EReceiveMode CGvspReceiver::Mode() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_mode;
}

void CGvspReceiver::LogOnce(const std::string& text)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (text == m_lastLog)
        return;
    m_lastLog = text;
    std::fprintf(stderr, "Zelto: %s\n", text.c_str());
}

void CGvspReceiver::SetSettings(const SReceiverSettings& settings)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_settings = settings;
}

SReceiverSettings CGvspReceiver::Settings() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_settings;
}

void CGvspReceiver::SetResendRequest(ResendRequest request)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_request = std::move(request);
}

void CGvspReceiver::SetExpectedPayload(size_t bytes)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_expectedPayload = bytes;
}

void* CGvspReceiver::Announce(uint8_t* memory, size_t size, void* context)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto* buffer = new SBuffer{memory, size, context};
    m_announced.insert(buffer);
    return buffer;
}

void CGvspReceiver::Revoke(void* handle)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    auto* buffer = static_cast<SBuffer*>(handle);
    if (!m_announced.count(buffer))
        throw GenICam::InvalidArgumentException("Revoke: the buffer was not announced.");
    // The socket's call may be writing into it this moment.
    WaitPlacement(lock);
    m_announced.erase(buffer);
    m_input.erase(std::remove(m_input.begin(), m_input.end(), buffer), m_input.end());
    for (SBlock* block : m_blocks)
        if (block->buffer == buffer)
            block->buffer = nullptr;
    delete buffer;
}

void CGvspReceiver::Queue(void* handle)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto* buffer = static_cast<SBuffer*>(handle);
    if (!m_announced.count(buffer))
        throw GenICam::InvalidArgumentException("Queue: the buffer was not announced.");
    m_input.push_back(buffer);
}

void CGvspReceiver::Flush()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    // The buffers go back to the consumer: none may still be written.
    WaitPlacement(lock);
    m_input.clear();
    m_output.clear();
    while (!m_blocks.empty())
        Close(*m_blocks.back());
}

EWaitResult CGvspReceiver::Wait(uint32_t timeoutMs, SFilledBuffer& out)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    const auto ready = [this] { return !m_output.empty() || m_cancelled || m_removed; };
    // Consumers poll with a time-out of 0: that asks only what is there.
    if (timeoutMs == 0xFFFFFFFFu)
        m_cv.wait(lock, ready);
    else if (timeoutMs == 0 ? !ready() : !m_cv.wait_for(lock, std::chrono::milliseconds(timeoutMs), ready))
        return EWaitResult::Timeout;
    if (!m_output.empty()) {
        out = std::move(m_output.front());
        m_output.pop_front();
        return EWaitResult::Filled;
    }
    return m_cancelled ? EWaitResult::Cancelled : EWaitResult::Removed;
}

void CGvspReceiver::CancelWait()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_cancelled = true;
    m_cv.notify_all();
}

void CGvspReceiver::SetRemoved()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_removed = true;
    m_cv.notify_all();
}

void CGvspReceiver::Start()
{
    uint32_t packetSize = 0;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_cancelled = false;
        m_haveLast = false;
        packetSize = m_settings.packetSize;
    }
    if (m_thread.joinable() || !m_socket.IsOpen())
        return;
    auto ring = std::make_unique<CPacketRing>();
    std::string why;
    const char* choice = std::getenv("ZELTO_GIGE_RECEIVER");
    bool useRing = false;
    if (choice && std::string(choice) == "socket")
        why = "ZELTO_GIGE_RECEIVER=socket";
    else
        useRing = ring->Open(m_localIp, m_sourceIp, Port(), packetSize, why);
    // With the ring running the socket only has to keep the port bound: a
    // filter that takes nothing spares the kernel queueing every packet twice.
    if (useRing) {
        sock_filter none[] = {{BPF_RET | BPF_K, 0, 0, 0}};
        sock_fprog program{1, none};
        useRing = ::setsockopt(m_socket.Fd(), SOL_SOCKET, SO_ATTACH_FILTER, &program, sizeof program) == 0;
    }
    const std::string stream = "GigE stream from " + IpText(m_sourceIp) + " to port " + std::to_string(Port());
    const std::string buffer = "; socket receive buffer " + std::to_string(m_receiveBuffer / 1024)
        + " KiB granted (asked " + std::to_string(ReceiveBufferRequest / 1024) + " KiB)";
    if (useRing)
        LogOnce(stream + ": packet ring (TPACKET_V3) on " + ring->interfaceName + buffer);
    else
        LogOnce(stream + ": socket, many datagrams per call (no packet ring: " + why + ")" + buffer);
    // On the socket the kernel may join the camera's datagrams where the
    // interface coalesces received packets (GRO); the ring takes them one by
    // one, so the socket must not ask for it then.
    const int joined = useRing ? 0 : 1;
    const bool gro = ::setsockopt(m_socket.Fd(), SOL_UDP, UDP_GRO, &joined, sizeof joined) == 0 && joined;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_mode = useRing ? EReceiveMode::PacketRing : EReceiveMode::Socket;
    }
    m_gro = gro;
    m_stop = false;
    if (useRing)
        m_thread = std::thread([this, ring = std::shared_ptr<CPacketRing>(std::move(ring))] { RingLoop(*ring); });
    else
        m_thread = std::thread([this] { SocketLoop(); });
}

void CGvspReceiver::Stop()
{
    m_stop = true;
    if (m_thread.joinable())
        m_thread.join();
    if (m_socket.IsOpen()) {
        int unused = 0;
        ::setsockopt(m_socket.Fd(), SOL_SOCKET, SO_DETACH_FILTER, &unused, sizeof unused);
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    m_mode = EReceiveMode::Stopped;
    // Buffers of unfinished blocks go back to the input queue.
    for (auto it = m_blocks.rbegin(); it != m_blocks.rend(); ++it)
        if ((*it)->buffer)
            m_input.push_front((*it)->buffer);
    while (!m_blocks.empty()) {
        m_blocks.back()->buffer = nullptr;
        Close(*m_blocks.back());
    }
}

int CGvspReceiver::PollTimeoutMs() const
{
    // Short while a block is open (its time-outs and resends are watched),
    // long while the stream is idle: an idle stream costs next to nothing.
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_blocks.empty() ? 50 : 5;
}

void CGvspReceiver::TickWhenDue(std::chrono::steady_clock::time_point& nextTick)
{
    const auto now = std::chrono::steady_clock::now();
    if (now < nextTick)
        return;
    Tick(now);
    nextTick = now + TickInterval;
}

uint32_t CGvspReceiver::DataPerPacket(bool extended) const
{
    const uint32_t overhead = extended ? GvspOverheadExtended : GvspOverhead;
    return m_settings.packetSize > overhead ? m_settings.packetSize - overhead : 1;
}

void CGvspReceiver::HandleDatagram(const uint8_t* data, size_t size, uint32_t fromIp,
                                   std::chrono::steady_clock::time_point now)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    HandleLocked(data, size, fromIp, now);
}

void CGvspReceiver::HandleLocked(const uint8_t* data, size_t size, uint32_t fromIp,
                                 std::chrono::steady_clock::time_point now)
{
    if (fromIp != m_sourceIp) {
        ++m_stats.malformedPackets;
        return;
    }
    if (CountTestPacketLocked(uint32_t(size + 28)))
        return;
    SGvspPacket packet;
    if (!ParseGvspPacket(data, size, packet)) {
        ++m_stats.malformedPackets;
        return;
    }
    HandlePacket(packet, now);
}

void CGvspReceiver::HandlePacket(const SGvspPacket& packet, std::chrono::steady_clock::time_point now)
{
    if (packet.format == FormatAllIn || (!packet.extended && packet.blockId == 0)) {
        ++m_stats.malformedPackets;
        return;
    }
    if (packet.status & 0x8000)
        return; // the camera's answer that a packet cannot be resent
    SBlock* block = FindOrOpen(packet.blockId, packet.extended, now);
    if (!block)
        return;
    const uint64_t pid = packet.packetId;
    if (!block->buffer) {
        // Swallowed for want of a buffer: only its end matters.
        ++m_stats.totalPackets;
        block->lastActivity = now;
        if (packet.format == FormatTrailer)
            Close(*block);
        return;
    }
    const uint64_t dpp = block->dataPerPacket;
    const uint64_t payloadPackets = block->packets - 2;
    bool ok = false;
    switch (packet.format) {
    case FormatLeader: {
        SImageLeader leader;
        ok = pid == 0 && ParseImageLeader(packet.data, packet.dataSize, leader)
            && (leader.payloadType == PayloadTypeImage || leader.payloadType == PayloadTypeImageChunk);
        if (!ok)
            break;
        // A copy of the leader changes nothing; another one makes the block
        // contradict itself: the first stays, and the block is incomplete.
        if (!block->haveLeader)
            block->leader = leader;
        else if (!SameLeader(block->leader, leader))
            block->twoLeaders = true;
        block->haveLeader = true;
        break;
    }
    case FormatPayload: {
        if (pid < 1 || pid > payloadPackets || packet.dataSize > dpp)
            break;
        const size_t offset = size_t((pid - 1) * dpp);
        if (offset + packet.dataSize > block->buffer->size)
            break;
        ok = true;
        block->highestPayload = std::max(block->highestPayload, pid);
        if (!block->Has(pid)) {
            // The socket may have put it in its place already.
            if (packet.data != block->buffer->memory + offset)
                std::memcpy(block->buffer->memory + offset, packet.data, packet.dataSize);
            block->filled = std::max(block->filled, offset + packet.dataSize);
            if (packet.dataSize < dpp && (!block->shortPacket || pid < block->shortPacket))
                block->shortPacket = pid;
        }
        break;
    }
    case FormatTrailer:
        ok = pid >= 1 && pid <= payloadPackets + 1 && packet.dataSize >= 8
            && (!block->haveTrailer || block->trailerId == pid);
        if (ok) {
            // The image's lines (size_y) after the payload type; a second
            // trailer that says other lines makes the block contradict itself.
            const uint32_t lines = Get32(packet.data + 4);
            if (!block->haveTrailer)
                block->trailerLines = lines;
            else if (block->trailerLines != lines)
                block->twoTrailers = true;
            block->haveTrailer = true;
            block->trailerId = pid;
        }
        break;
    default:
        break;
    }
    if (!ok) {
        ++m_stats.malformedPackets;
        return;
    }
    ++m_stats.totalPackets;
    m_stats.totalBytes += packet.dataSize;
    block->lastActivity = now;
    block->bits[size_t(pid >> 6)] |= uint64_t(1) << (pid & 63);
    // A gap in the packet ids: ask for the missing ones at once.
    if (pid > block->highest + 1 && m_request && m_settings.resend && block->resendRounds < m_settings.maxResendRounds)
        Request(*block, block->highest + 1, pid - 1);
    block->highest = std::max(block->highest, pid);
    if (block->haveTrailer)
        CheckBlock(*block, now, false);
}

CGvspReceiver::SBlock* CGvspReceiver::FindOrOpen(uint64_t id, bool extended, std::chrono::steady_clock::time_point now)
{
    if (m_current && m_current->id == id)
        return m_current;
    for (SBlock* block : m_blocks)
        if (block->id == id)
            return m_current = block;
    if (m_haveLast) {
        uint64_t gap = 0;
        if (extended) {
            if (id <= m_lastBlockId) {
                // A late packet of a block already closed; a jump far back
                // is the camera starting its counter again.
                if (m_lastBlockId - id <= MaxBlockGap)
                    return nullptr;
                gap = MaxBlockGap + 1;
            } else {
                gap = id - m_lastBlockId;
            }
        } else {
            // A little behind: a late packet of a block already closed; far
            // behind: the camera started its counter again.
            gap = (id - m_lastBlockId) & 0xFFFF;
            if (gap == 0 || gap >= 0x10000 - MaxBlockGap)
                return nullptr;
            if (id < m_lastBlockId)
                --gap; // block id 0 is skipped when the counter wraps
        }
        if (gap > MaxBlockGap)
            ++m_stats.resynchronizations;
        else
            m_stats.missedFrames += gap - 1;
    }
    m_haveLast = true;
    m_lastBlockId = id;
    m_lastExtended = extended;
    // Too many blocks open: the oldest is closed as it is.
    if (m_blocks.size() >= MaxBlocksInFlight) {
        SBlock& oldest = *m_blocks.front();
        Deliver(oldest, false);
        Close(oldest);
    }
    SBlock* block = nullptr;
    for (SBlock& candidate : m_pool)
        if (std::find(m_blocks.begin(), m_blocks.end(), &candidate) == m_blocks.end()) {
            block = &candidate;
            break;
        }
    block->id = id;
    block->extended = extended;
    block->haveLeader = false;
    block->haveTrailer = false;
    block->leader = SImageLeader();
    block->trailerId = 0;
    block->trailerLines = 0;
    block->twoLeaders = false;
    block->twoTrailers = false;
    block->highest = 0;
    block->highestPayload = 0;
    block->filled = 0;
    block->shortPacket = 0;
    block->resendRounds = 0;
    block->resendPending = false;
    block->lastActivity = now;
    block->dataPerPacket = DataPerPacket(extended);
    block->buffer = nullptr;
    block->packets = 0;
    SBuffer* buffer = nullptr;
    if (!m_input.empty()) {
        buffer = m_input.front();
        m_input.pop_front();
    } else {
        // No buffer queued: the oldest unfinished block gives its buffer to
        // this one and is dropped, whatever it waits for (packets asked for
        // again, its trailer, the packet time-out), so that blocks which may
        // never end do not keep every buffer from the whole ones behind
        // them. Either way a block goes.
        for (SBlock* waiting : m_blocks)
            if (waiting->buffer) {
                buffer = waiting->buffer;
                Close(*waiting);
                break;
            }
        ++m_stats.bufferUnderruns;
    }
    if (buffer) {
        // The map of packet ids follows from the buffer, never from what
        // the camera says: leader, payload packets, trailer.
        const uint64_t packets = (uint64_t(buffer->size) + block->dataPerPacket - 1) / block->dataPerPacket + 2;
        const size_t words = size_t((packets + 63) / 64);
        if (block->bits.size() < words)
            block->bits.resize(words); // grows once to the largest buffer
        std::fill(block->bits.begin(), block->bits.begin() + ptrdiff_t(words), uint64_t(0));
        block->packets = packets;
        block->buffer = buffer;
    }
    m_blocks.push_back(block);
    return m_current = block;
}

void CGvspReceiver::Close(SBlock& block)
{
    block.buffer = nullptr;
    m_blocks.erase(std::remove(m_blocks.begin(), m_blocks.end(), &block), m_blocks.end());
    if (m_current == &block)
        m_current = nullptr;
}

uint64_t CGvspReceiver::LastPacketId(const SBlock& block) const
{
    if (block.packets < 2)
        return 0;
    if (block.trailerId)
        return block.trailerId;
    uint64_t last = block.highest + 1;
    if (m_expectedPayload && block.buffer) {
        const uint64_t bytes = std::min<uint64_t>(m_expectedPayload, block.buffer->size);
        last = (bytes + block.dataPerPacket - 1) / block.dataPerPacket + 1;
    }
    return std::min(last, block.packets - 1);
}

uint64_t CGvspReceiver::MissingCount(const SBlock& block) const
{
    if (block.packets == 0)
        return 0;
    const uint64_t last = LastPacketId(block);
    uint64_t received = 0;
    const size_t fullWords = size_t((last + 1) / 64);
    for (size_t w = 0; w < fullWords; ++w)
        received += uint64_t(__builtin_popcountll(block.bits[w]));
    const uint64_t rest = (last + 1) % 64;
    if (rest)
        received += uint64_t(__builtin_popcountll(block.bits[fullWords] & ((uint64_t(1) << rest) - 1)));
    return last + 1 - received;
}

void CGvspReceiver::Request(SBlock& block, uint64_t first, uint64_t last)
{
    if (first > last || !m_request)
        return;
    ++m_stats.resendRequests;
    m_stats.resentPackets += last - first + 1;
    m_request(block.id, uint32_t(first), uint32_t(last), block.extended);
}

bool CGvspReceiver::Misplaced(const SBlock& block) const
{
    // Only the last payload packet may be short: after a shorter one the
    // offsets of the packets that follow are not where the ids place them.
    return block.shortPacket && block.shortPacket + 1 < LastPacketId(block);
}

bool CGvspReceiver::BeyondTrailer(const SBlock& block)
{
    return block.haveTrailer && block.highestPayload >= block.trailerId;
}

uint32_t CGvspReceiver::Lines(const SBlock& block)
{
    // A trailer of 0 lines says nothing: the leader's height stands.
    return block.trailerLines && block.trailerLines < block.leader.height ? block.trailerLines : block.leader.height;
}

uint64_t CGvspReceiver::ImageNeeds(const SBlock& block)
{
    return ImageBytes(block.leader.pixelFormat, block.leader.width, Lines(block), block.leader.paddingX);
}

void CGvspReceiver::CheckBlock(SBlock& block, std::chrono::steady_clock::time_point now, bool timedOut)
{
    // Whole: the leader, every payload packet from 1 to the one before the
    // trailer and the trailer came, none beyond it, and only the last
    // payload packet may be short; then every byte up to the end of the
    // last payload packet is one the camera sent for this block. Complete:
    // whole and as long as its image (of the trailer's lines where the
    // trailer gives fewer than the leader). Packets asked for again cannot
    // mend a block whose packets contradict themselves, nor one that ended
    // short of its image. A block whose leader describes no image of a
    // known size (no width or height, no pixel format) is no complete image
    // either. What a block holds beyond its image (a camera that pads its
    // last packet, chunk data) is not part of it: the payload is the image.
    const bool misplaced = Misplaced(block) || BeyondTrailer(block) || block.twoLeaders || block.twoTrailers;
    const bool whole = block.haveTrailer && !misplaced && MissingCount(block) == 0;
    const uint64_t image = ImageNeeds(block);
    const bool complete = whole && image != 0 && block.filled >= image;
    if (!whole && !misplaced) {
        if (!block.haveTrailer && !timedOut)
            return;
        if (block.resendPending && now < block.resendDeadline)
            return;
        if (m_request && m_settings.resend && block.buffer && block.resendRounds < m_settings.maxResendRounds) {
            const uint64_t last = LastPacketId(block);
            // Every missing range, leader and trailer included; bounded by
            // the block's map and a number of ranges per round.
            uint64_t start = 0;
            bool inGap = false;
            int ranges = 0;
            for (uint64_t i = 0; i <= last + 1 && ranges < MaxResendRangesPerRound; ++i) {
                const bool missing = i <= last && !block.Has(i);
                if (missing && !inGap) {
                    start = i;
                    inGap = true;
                } else if (!missing && inGap) {
                    Request(block, start, i - 1);
                    inGap = false;
                    ++ranges;
                }
            }
            ++block.resendRounds;
            block.resendPending = true;
            block.resendDeadline = now + std::chrono::milliseconds(m_settings.resendTimeoutMs);
            return;
        }
    }
    Deliver(block, complete);
    Close(block);
}

void CGvspReceiver::Deliver(SBlock& block, bool complete)
{
    if (!block.buffer)
        return;
    SFilledBuffer out;
    out.context = block.buffer->context;
    // A complete image's payload is its image: what a frame of fewer lines
    // than its leader's holds beyond the trailer's lines (a line begun when
    // the frame ended) and a last line's padding are not part of it.
    out.payloadSize = complete ? size_t(ImageNeeds(block)) : block.filled;
    out.frameId = block.id;
    out.shortFrameId = !block.extended;
    if (block.haveLeader) {
        out.width = block.leader.width;
        out.height = Lines(block);
        out.offsetX = block.leader.offsetX;
        out.offsetY = block.leader.offsetY;
        out.paddingX = block.leader.paddingX;
        out.pixelType = int32_t(block.leader.pixelFormat);
        out.timestamp = block.leader.timestamp;
        out.payloadType = 0;
    }
    ++m_stats.totalBuffers;
    if (!complete) {
        const uint64_t missing = MissingCount(block);
        const std::string packed = PackedEndToEnd(block.leader.pixelFormat, block.leader.width, Lines(block),
                                                  block.leader.paddingX, block.filled);
        ++m_stats.failedBuffers;
        m_stats.failedPackets += missing;
        out.errorCode = IncompleteBuffer;
        if (BeyondTrailer(block))
            out.errorText = "The buffer was incompletely grabbed: payload packet "
                + std::to_string(block.highestPayload) + " lies beyond the trailer (packet "
                + std::to_string(block.trailerId) + ").";
        else if (Misplaced(block))
            out.errorText = "The buffer was incompletely grabbed: payload packet " + std::to_string(block.shortPacket)
                + " was shorter than the packet size.";
        else if (block.twoLeaders || block.twoTrailers)
            out.errorText = std::string("The buffer was incompletely grabbed: the block carries two ")
                + (block.twoLeaders ? "leaders" : "trailers") + " that disagree.";
        else if (!missing && block.haveLeader && !ImageNeeds(block)) {
            std::string why;
            ImageBytes(block.leader.pixelFormat, block.leader.width, Lines(block), block.leader.paddingX, &why);
            out.errorCode = NoImageError;
            out.errorText = "The buffer holds no image: " + why + ".";
        } else if (!missing && block.haveLeader && block.haveTrailer && !packed.empty()) {
            out.errorCode = UnreadableLayoutError;
            out.errorText = packed;
        } else if (!missing && block.filled < ImageNeeds(block))
            out.errorText = "The buffer was incompletely grabbed: it holds " + std::to_string(block.filled) + " of "
                + std::to_string(ImageNeeds(block)) + " bytes of its " + std::to_string(block.leader.width) + " x "
                + std::to_string(Lines(block)) + " image.";
        else
            out.errorText = "The buffer was incompletely grabbed: " + std::to_string(missing) + " packets are missing.";
    }
    block.buffer = nullptr;
    m_output.push_back(std::move(out));
    m_cv.notify_all();
}

void CGvspReceiver::Tick(std::chrono::steady_clock::time_point now)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    TickLocked(now);
}

void CGvspReceiver::TickLocked(std::chrono::steady_clock::time_point now)
{
    const auto timeout = std::chrono::milliseconds(m_settings.packetTimeoutMs);
    // CheckBlock may close the block it is given: the next one then moves
    // into its place.
    for (size_t i = 0; i < m_blocks.size();) {
        SBlock* block = m_blocks[i];
        const bool timedOut =
            now - block->lastActivity > timeout || (block->resendPending && now >= block->resendDeadline);
        if (!block->buffer && timedOut)
            Close(*block);
        else if (timedOut || block->haveTrailer)
            CheckBlock(*block, now, timedOut);
        if (i < m_blocks.size() && m_blocks[i] == block)
            ++i;
    }
}

void CGvspReceiver::ExpectTestPacket(uint32_t packetSize)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_probeCounts.emplace(packetSize, 0u);
}

uint32_t CGvspReceiver::TestPacketsSeen(uint32_t packetSize) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto it = m_probeCounts.find(packetSize);
    return it == m_probeCounts.end() ? 0u : it->second;
}

bool CGvspReceiver::WaitForTestPacket(uint32_t packetSize, uint32_t seenBefore, uint32_t timeoutMs)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_cv.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] {
        const auto it = m_probeCounts.find(packetSize);
        return it != m_probeCounts.end() && it->second > seenBefore;
    });
}

void CGvspReceiver::EndTestPackets()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_probeCounts.clear();
}

bool CGvspReceiver::CountTestPacketLocked(uint32_t packetSize)
{
    const auto it = m_probeCounts.find(packetSize);
    if (it == m_probeCounts.end())
        return false;
    ++it->second;
    m_cv.notify_all();
    return true;
}

SStreamStatistics CGvspReceiver::Statistics() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_stats;
}

void CGvspReceiver::ResetStatistics()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_stats = SStreamStatistics();
}

} // namespace Zelto::Internal::GigE
