#include "GvspReceiver.h"

#include <GenICam/GCException.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>

#include <algorithm>
#include <cstring>

namespace Zelto::Internal::GigE {

namespace {
constexpr size_t MaxBlocksInFlight = 16;
// A jump of more block ids than this is a restart of the camera's counter,
// not lost frames.
constexpr uint64_t MaxBlockGap = 1000;
constexpr uint32_t IncompleteBuffer = 0xE1000014u;
} // namespace

CGvspReceiver::CGvspReceiver(uint32_t localIp, uint32_t sourceIp) : m_sourceIp(sourceIp)
{
    m_socket.Open(localIp, 0);
    m_socket.SetReceiveBuffer(8 << 20);
}

CGvspReceiver::CGvspReceiver(uint32_t sourceIp) : m_sourceIp(sourceIp) {}

CGvspReceiver::~CGvspReceiver()
{
    Stop();
    // Buffers still announced: the records go, the memory is the consumer's.
    for (SBuffer* buffer : m_announced)
        delete buffer;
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
    std::lock_guard<std::mutex> lock(m_mutex);
    auto* buffer = static_cast<SBuffer*>(handle);
    if (!m_announced.erase(buffer))
        throw GenICam::InvalidArgumentException("Revoke: the buffer was not announced.");
    m_input.erase(std::remove(m_input.begin(), m_input.end(), buffer), m_input.end());
    for (SBlock& block : m_blocks)
        if (block.buffer == buffer)
            block.buffer = nullptr;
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
    std::lock_guard<std::mutex> lock(m_mutex);
    m_input.clear();
    m_output.clear();
    m_blocks.clear();
}

EWaitResult CGvspReceiver::Wait(uint32_t timeoutMs, SFilledBuffer& out)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    const auto ready = [this] { return !m_output.empty() || m_cancelled || m_removed; };
    if (timeoutMs == 0xFFFFFFFFu)
        m_cv.wait(lock, ready);
    else if (!m_cv.wait_for(lock, std::chrono::milliseconds(timeoutMs), ready))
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
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_cancelled = false;
        m_haveLast = false;
    }
    if (m_thread.joinable() || !m_socket.IsOpen())
        return;
    m_stop = false;
    m_thread = std::thread([this] { Loop(); });
}

void CGvspReceiver::Stop()
{
    m_stop = true;
    if (m_thread.joinable())
        m_thread.join();
    std::lock_guard<std::mutex> lock(m_mutex);
    // Buffers of unfinished blocks go back to the input queue.
    for (auto it = m_blocks.rbegin(); it != m_blocks.rend(); ++it)
        if (it->buffer)
            m_input.push_front(it->buffer);
    m_blocks.clear();
}

void CGvspReceiver::Loop()
{
    constexpr unsigned Batch = 32;
    constexpr size_t Slot = 65536;
    std::vector<uint8_t> storage(Batch * Slot);
    mmsghdr messages[Batch];
    iovec vectors[Batch];
    sockaddr_in from[Batch];
    auto nextTick = std::chrono::steady_clock::now();
    while (!m_stop) {
        pollfd p{m_socket.Fd(), POLLIN, 0};
        ::poll(&p, 1, 10);
        // Drains what is there, a bounded number of batches per pass.
        for (int pass = 0; pass < 64 && !m_stop; ++pass) {
            for (unsigned i = 0; i < Batch; ++i) {
                vectors[i] = {storage.data() + i * Slot, Slot};
                messages[i] = {};
                messages[i].msg_hdr.msg_iov = &vectors[i];
                messages[i].msg_hdr.msg_iovlen = 1;
                messages[i].msg_hdr.msg_name = &from[i];
                messages[i].msg_hdr.msg_namelen = sizeof from[i];
            }
            const int n = ::recvmmsg(m_socket.Fd(), messages, Batch, MSG_DONTWAIT, nullptr);
            if (n <= 0)
                break;
            const auto now = std::chrono::steady_clock::now();
            for (int i = 0; i < n; ++i) {
                // A truncated datagram is longer than any packet we accept.
                if (messages[i].msg_hdr.msg_flags & MSG_TRUNC) {
                    std::lock_guard<std::mutex> lock(m_mutex);
                    ++m_stats.malformedPackets;
                    continue;
                }
                HandleDatagram(storage.data() + size_t(i) * Slot, messages[i].msg_len, ntohl(from[i].sin_addr.s_addr),
                               now);
            }
            if (unsigned(n) < Batch)
                break;
        }
        const auto now = std::chrono::steady_clock::now();
        if (now >= nextTick) {
            Tick(now);
            nextTick = now + std::chrono::milliseconds(5);
        }
    }
}

uint32_t CGvspReceiver::DataPerPacket() const
{
    return m_settings.packetSize > GvspOverhead ? m_settings.packetSize - GvspOverhead : 1;
}

void CGvspReceiver::HandleDatagram(const uint8_t* data, size_t size, uint32_t fromIp,
                                   std::chrono::steady_clock::time_point now)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (fromIp != m_sourceIp) {
        ++m_stats.malformedPackets;
        return;
    }
    if (m_probeSize && size + 28 == m_probeSize) {
        m_probeSeen = true;
        m_cv.notify_all();
        return;
    }
    SGvspPacket packet;
    if (!ParseGvspPacket(data, size, packet) || packet.format == FormatAllIn
        || (!packet.extended && packet.blockId == 0)) {
        ++m_stats.malformedPackets;
        return;
    }
    if (packet.status & 0x8000)
        return; // the camera's answer that a packet cannot be resent
    SBlock* block = FindOrOpen(packet.blockId, packet.extended, now);
    if (!block)
        return;
    const uint32_t dpp = packet.extended ? (DataPerPacket() > 12 ? DataPerPacket() - 12 : 1) : DataPerPacket();
    const size_t capacity = block->buffer ? block->buffer->size : std::max(m_expectedPayload, size_t(dpp));
    const uint64_t maxPayloadPackets = (capacity + dpp - 1) / dpp;
    const uint32_t pid = packet.packetId;
    if (block->received.size() < maxPayloadPackets + 2)
        block->received.resize(size_t(maxPayloadPackets + 2), false);
    bool ok = false;
    switch (packet.format) {
    case FormatLeader:
        ok = pid == 0 && ParseImageLeader(packet.data, packet.dataSize, block->leader)
            && (block->leader.payloadType == PayloadTypeImage || block->leader.payloadType == PayloadTypeImageChunk);
        if (ok)
            block->haveLeader = true;
        break;
    case FormatPayload: {
        if (pid < 1 || pid > maxPayloadPackets || packet.dataSize > dpp)
            break;
        const size_t offset = size_t(pid - 1) * dpp;
        if (offset + packet.dataSize > capacity)
            break;
        ok = true;
        if (pid < block->received.size() && !block->received[pid] && block->buffer) {
            std::memcpy(block->buffer->memory + offset, packet.data, packet.dataSize);
            block->filled = std::max(block->filled, offset + packet.dataSize);
        }
        break;
    }
    case FormatTrailer:
        ok = pid >= 1 && pid <= maxPayloadPackets + 1 && packet.dataSize >= 8
            && (!block->haveTrailer || block->trailerId == pid);
        if (ok) {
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
    if (!block->received[pid]) {
        block->received[pid] = true;
        ++block->receivedCount;
    }
    // A gap in the packet ids: ask for the missing ones at once.
    if (pid > block->highest + 1 && m_request && m_settings.resend && block->buffer
        && block->resendRounds < m_settings.maxResendRounds)
        Request(*block, block->highest + 1, pid - 1);
    block->highest = std::max(block->highest, pid);
    CheckBlock(*block, now, false);
}

CGvspReceiver::SBlock* CGvspReceiver::FindOrOpen(uint64_t id, bool extended, std::chrono::steady_clock::time_point now)
{
    for (SBlock& block : m_blocks)
        if (block.id == id)
            return &block;
    if (m_haveLast) {
        uint64_t gap = 0;
        if (extended) {
            if (id <= m_lastBlockId)
                return nullptr; // a late packet of a block already closed
            gap = id - m_lastBlockId;
        } else {
            gap = (id - m_lastBlockId) & 0xFFFF;
            if (gap == 0 || gap >= 0x8000)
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
    // Too many blocks open: the oldest is closed as it is.
    while (m_blocks.size() >= MaxBlocksInFlight) {
        Deliver(m_blocks.front(), false);
        m_blocks.pop_front();
    }
    SBlock block;
    block.id = id;
    block.extended = extended;
    block.lastActivity = now;
    if (!m_input.empty()) {
        block.buffer = m_input.front();
        m_input.pop_front();
    } else {
        ++m_stats.bufferUnderruns;
    }
    m_blocks.push_back(std::move(block));
    return &m_blocks.back();
}

uint32_t CGvspReceiver::MissingCount(const SBlock& block) const
{
    uint32_t last = block.trailerId;
    if (last == 0) {
        const uint32_t dpp = DataPerPacket();
        last = m_expectedPayload ? uint32_t((m_expectedPayload + dpp - 1) / dpp + 1) : block.highest + 1;
    }
    uint32_t missing = 0;
    for (uint32_t i = 0; i <= last; ++i)
        if (i >= block.received.size() || !block.received[i])
            ++missing;
    return missing;
}

void CGvspReceiver::Request(SBlock& block, uint32_t first, uint32_t last)
{
    if (first > last || !m_request)
        return;
    ++m_stats.resendRequests;
    m_stats.resentPackets += last - first + 1;
    m_request(block.id, first, last, block.extended);
}

void CGvspReceiver::CheckBlock(SBlock& block, std::chrono::steady_clock::time_point now, bool timedOut)
{
    const bool complete = block.haveTrailer && MissingCount(block) == 0;
    if (!complete) {
        if (!block.haveTrailer && !timedOut)
            return;
        if (block.resendPending && now < block.resendDeadline)
            return;
        if (m_request && m_settings.resend && block.buffer && block.resendRounds < m_settings.maxResendRounds) {
            uint32_t last = block.trailerId;
            if (last == 0) {
                const uint32_t dpp = DataPerPacket();
                last = m_expectedPayload ? uint32_t((m_expectedPayload + dpp - 1) / dpp + 1) : block.highest + 1;
            }
            // Every missing range, leader and trailer included.
            uint32_t start = 0;
            bool inGap = false;
            for (uint32_t i = 0; i <= last + 1; ++i) {
                const bool missing = i <= last && (i >= block.received.size() || !block.received[i]);
                if (missing && !inGap) {
                    start = i;
                    inGap = true;
                } else if (!missing && inGap) {
                    Request(block, start, i - 1);
                    inGap = false;
                }
            }
            ++block.resendRounds;
            block.resendPending = true;
            block.resendDeadline = now + std::chrono::milliseconds(m_settings.resendTimeoutMs);
            return;
        }
    }
    Deliver(block, complete);
    for (auto it = m_blocks.begin(); it != m_blocks.end(); ++it) {
        if (&*it == &block) {
            m_blocks.erase(it);
            break;
        }
    }
}

void CGvspReceiver::Deliver(SBlock& block, bool complete)
{
    if (!block.buffer)
        return;
    SFilledBuffer out;
    out.context = block.buffer->context;
    out.payloadSize = block.filled;
    out.frameId = block.id;
    if (block.haveLeader) {
        out.width = block.leader.width;
        out.height = block.leader.height;
        out.offsetX = block.leader.offsetX;
        out.offsetY = block.leader.offsetY;
        out.paddingX = block.leader.paddingX;
        out.pixelType = int32_t(block.leader.pixelFormat);
        out.timestamp = block.leader.timestamp;
        out.payloadType = 0;
    }
    ++m_stats.totalBuffers;
    if (!complete) {
        const uint32_t missing = MissingCount(block);
        ++m_stats.failedBuffers;
        m_stats.failedPackets += missing;
        out.errorCode = IncompleteBuffer;
        out.errorText = "The buffer was incompletely grabbed: " + std::to_string(missing) + " packets are missing.";
    }
    block.buffer = nullptr;
    m_output.push_back(std::move(out));
    m_cv.notify_all();
}

void CGvspReceiver::Tick(std::chrono::steady_clock::time_point now)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto timeout = std::chrono::milliseconds(m_settings.packetTimeoutMs);
    // CheckBlock may erase the block it is given: walk over a copy of the ids.
    std::vector<uint64_t> ids;
    for (const SBlock& block : m_blocks)
        ids.push_back(block.id);
    for (uint64_t id : ids) {
        for (SBlock& block : m_blocks) {
            if (block.id != id)
                continue;
            const bool timedOut =
                now - block.lastActivity > timeout || (block.resendPending && now >= block.resendDeadline);
            if (timedOut || block.haveTrailer)
                CheckBlock(block, now, timedOut);
            break;
        }
    }
}

void CGvspReceiver::ExpectTestPacket(uint32_t packetSize)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_probeSize = packetSize;
    m_probeSeen = false;
}

bool CGvspReceiver::WaitForTestPacket(uint32_t timeoutMs)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    const bool seen = m_cv.wait_for(lock, std::chrono::milliseconds(timeoutMs), [this] { return m_probeSeen; });
    m_probeSize = 0;
    return seen;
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
