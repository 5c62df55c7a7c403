// The socket's way in: many datagrams per call (recvmmsg), the payload of the
// packets the stream is expected to send next put by the kernel straight
// into their places in the consumer's buffers, runs of joined datagrams
// (UDP_GRO) cut into the camera's packets; what comes otherwise is handed to
// the block assembly as any other datagram.
#include "GvspReceiver.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/udp.h>
#include <poll.h>
#include <sys/socket.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace Zelto::Internal::GigE {

// What one call of the socket needs, made once per receive thread.
struct CGvspReceiver::SSocketBatch
{
    static constexpr unsigned Count = 256;
    static constexpr size_t ControlSize = CMSG_SPACE(sizeof(int));

    SSocketBatch(size_t slotSize, bool joinedDatagrams)
        : gro(joinedDatagrams)
        , slot(slotSize)
        , storage(new uint8_t[Count * slotSize])
        , control((Count * ControlSize + 7) / 8)
        , messages(Count)
        , vectors(Count * 3)
        , from(Count)
        , segments(Count)
    {}

    const bool gro;
    const size_t slot;
    // Left uninitialised: the kernel writes before anything reads.
    const std::unique_ptr<uint8_t[]> storage;
    std::vector<uint64_t> control;
    std::vector<mmsghdr> messages;
    // A datagram with a place: its header into the slot, its payload into
    // the place, anything longer into the slot behind the payload's room.
    std::vector<iovec> vectors;
    std::vector<sockaddr_in> from;
    std::vector<size_t> segments;
    SPlan plan;
    // The last call brought joined datagrams: their packets are not one per
    // datagram, so the next call plans no places.
    bool joined = false;
};

size_t CGvspReceiver::SocketSlot() const
{
    // With UDP_GRO the kernel hands over a run of the camera's datagrams as
    // one, cut at the segment size it names: each slot then takes the
    // largest datagram (16 MiB in all, as much as the packet ring maps; only
    // the pages the datagrams reach are touched). Otherwise room for one
    // packet of the packet size and a little more: longer datagrams are
    // malformed, and only their length matters.
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_gro ? size_t(1) << 16 : size_t(std::max<uint32_t>(m_settings.packetSize, 576)) + 64;
}

int CGvspReceiver::ReceiveBatch(SSocketBatch& b, size_t& bytes)
{
    SPlan& plan = b.plan;
    plan.any = false;
    if (!b.joined) {
        std::lock_guard<std::mutex> lock(m_mutex);
        PlanPlacement(plan, SSocketBatch::Count, b.slot);
    }
    for (unsigned i = 0; i < SSocketBatch::Count; ++i) {
        uint8_t* at = b.storage.get() + i * b.slot;
        iovec* v = &b.vectors[i * 3];
        msghdr& header = b.messages[i].msg_hdr;
        header = {};
        if (plan.any && plan.places[i]) {
            v[0] = {at, plan.header};
            v[1] = {plan.places[i], plan.dataPerPacket};
            v[2] = {at + plan.header + plan.dataPerPacket, b.slot - plan.header - plan.dataPerPacket};
            header.msg_iovlen = 3;
        } else {
            v[0] = {at, b.slot};
            header.msg_iovlen = 1;
        }
        header.msg_iov = v;
        header.msg_name = &b.from[i];
        header.msg_namelen = sizeof b.from[i];
        if (b.gro) {
            header.msg_control = reinterpret_cast<uint8_t*>(b.control.data()) + i * SSocketBatch::ControlSize;
            header.msg_controllen = SSocketBatch::ControlSize;
        }
    }
    // MSG_TRUNC: the length of a longer datagram is its own.
    const int n = ::recvmmsg(m_socket.Fd(), b.messages.data(), SSocketBatch::Count, MSG_DONTWAIT | MSG_TRUNC, nullptr);
    const auto now = std::chrono::steady_clock::now();
    std::lock_guard<std::mutex> lock(m_mutex);
    if (plan.any)
        EndPlacement();
    if (n <= 0)
        return n;
    b.joined = false;
    for (size_t i = 0; i < size_t(n); ++i) {
        const msghdr& header = b.messages[i].msg_hdr;
        const size_t length = b.messages[i].msg_len;
        b.segments[i] = length;
        if (b.gro)
            for (const cmsghdr* c = CMSG_FIRSTHDR(&header); c;
                 c = CMSG_NXTHDR(const_cast<msghdr*>(&header), const_cast<cmsghdr*>(c)))
                if (c->cmsg_level == SOL_UDP && c->cmsg_type == UDP_GRO && c->cmsg_len >= CMSG_LEN(sizeof(int))) {
                    int size = 0;
                    std::memcpy(&size, CMSG_DATA(c), sizeof size);
                    if (size > 0 && size_t(size) < length)
                        b.segments[i] = size_t(size);
                }
        b.joined = b.joined || b.segments[i] < length;
    }
    // The datagrams that came as planned, from the first on. From the first
    // that did not, the blocks the later ones open may differ from the plan:
    // their payload goes back into their slots before any datagram is
    // handled (handling one may write where another's payload lies).
    size_t inPlace = 0;
    if (plan.any) {
        while (inPlace < size_t(n)
               && FollowsPlan(plan, inPlace, b.storage.get() + inPlace * b.slot, b.messages[inPlace].msg_len,
                              b.messages[inPlace].msg_hdr.msg_flags, ntohl(b.from[inPlace].sin_addr.s_addr),
                              b.segments[inPlace]))
            ++inPlace;
        for (size_t i = inPlace; i < size_t(n); ++i) {
            const size_t length = b.messages[i].msg_len;
            if (plan.places[i] && length > plan.header)
                std::memcpy(b.storage.get() + i * b.slot + plan.header, plan.places[i],
                            std::min(length - plan.header, plan.dataPerPacket));
        }
    }
    for (size_t i = 0; i < size_t(n); ++i) {
        const uint32_t fromIp = ntohl(b.from[i].sin_addr.s_addr);
        const size_t length = b.messages[i].msg_len;
        const uint8_t* data = b.storage.get() + i * b.slot;
        bytes += length;
        if (i < inPlace && plan.places[i]) {
            SGvspPacket packet;
            ParseGvspPacket(data, plan.header, packet);
            packet.data = plan.places[i];
            packet.dataSize = length - plan.header;
            HandlePacket(packet, now);
            continue;
        }
        if (b.messages[i].msg_hdr.msg_flags & MSG_TRUNC) {
            // Only a test packet may be longer than the slots.
            if (fromIp != m_sourceIp || !CountTestPacketLocked(uint32_t(length + 28)))
                ++m_stats.malformedPackets;
            continue;
        }
        // Each segment is one of the camera's datagrams.
        const size_t segment = b.segments[i];
        for (size_t offset = 0; offset < length; offset += segment)
            HandleLocked(data + offset, std::min(segment, length - offset), fromIp, now);
    }
    return n;
}

int CGvspReceiver::ReceiveQueued()
{
    SSocketBatch batch(SocketSlot(), m_gro);
    size_t bytes = 0;
    return ReceiveBatch(batch, bytes);
}

void CGvspReceiver::SocketLoop()
{
    SSocketBatch batch(SocketSlot(), m_gro);
    std::chrono::microseconds gather{0};
    auto nextTick = std::chrono::steady_clock::now();
    auto lastDrain = nextTick;
    while (!m_stop) {
        try {
            if (gather.count() > 0) {
                std::this_thread::sleep_for(gather);
            } else {
                pollfd p{m_socket.Fd(), POLLIN, 0};
                ::poll(&p, 1, PollTimeoutMs());
                lastDrain = std::chrono::steady_clock::now();
            }
            size_t bytes = 0;
            // Drains what is there, a bounded number of batches per pass.
            for (int pass = 0; pass < 64 && !m_stop; ++pass)
                if (ReceiveBatch(batch, bytes) < int(SSocketBatch::Count))
                    break;
            gather = GatherTime(bytes, lastDrain);
            TickWhenDue(nextTick);
        } catch (const std::exception& e) {
            // Nothing leaves the thread; the stream goes on.
            LogOnce(std::string("GigE stream: ") + e.what());
        }
    }
}

namespace {
// The block id after `id`: 16-bit ids skip 0 when they wrap.
uint64_t NextBlockId(uint64_t id, bool extended)
{
    if (extended)
        return id + 1;
    return id >= 0xFFFF ? 1 : id + 1;
}
} // namespace

void CGvspReceiver::PlanPlacement(SPlan& plan, size_t count, size_t slot)
{
    plan.any = false;
    plan.count = 0;
    plan.blockIds.resize(count);
    plan.packetIds.resize(count);
    plan.places.assign(count, nullptr);
    if (!m_haveLast)
        return;
    // From the newest block on: the stream goes on where it was.
    const SBlock* block = nullptr;
    for (const SBlock* open : m_blocks)
        if (open->id == m_lastBlockId)
            block = open;
    plan.extended = block ? block->extended : m_lastExtended;
    plan.header = plan.extended ? GvspExtendedHeaderSize : GvspHeaderSize;
    plan.dataPerPacket = DataPerPacket(plan.extended);
    const uint64_t dpp = plan.dataPerPacket;
    if (plan.header + dpp > slot)
        return;
    // The payload packets of a block; without the expected payload the
    // trailer's id is unknown, and the plan ends with the block.
    const uint64_t expected = m_expectedPayload ? (m_expectedPayload + dpp - 1) / dpp : 0;
    uint64_t id = m_lastBlockId;
    uint64_t pid = 0;
    uint64_t last = 0; // the last payload packet id of the block
    SBuffer* buffer = nullptr;
    size_t queued = 0;
    const auto next = [&] {
        id = NextBlockId(id, plan.extended);
        pid = 0;
        block = nullptr;
        buffer = queued < m_input.size() ? m_input[queued++] : nullptr;
        last = expected;
    };
    if (!block || block->haveTrailer) {
        if (!expected)
            return;
        next();
    } else {
        buffer = block->buffer;
        pid = block->highest + 1;
        last = expected ? expected : std::max<uint64_t>(block->packets, 2) - 2;
    }
    for (size_t i = 0; i < count; ++i) {
        if (pid > last + 1 || (!expected && pid > last))
            break;
        plan.blockIds[i] = id;
        plan.packetIds[i] = pid;
        plan.count = i + 1;
        const size_t offset = size_t((std::max<uint64_t>(pid, 1) - 1) * dpp);
        if (buffer && pid >= 1 && pid <= last && offset + dpp <= buffer->size && !(block && block->Has(pid))) {
            plan.places[i] = buffer->memory + offset;
            plan.any = true;
        }
        if (pid == last + 1)
            next();
        else
            ++pid;
    }
    m_placing = plan.any;
}

void CGvspReceiver::EndPlacement()
{
    m_placing = false;
    if (m_placingWaiters)
        m_placed.notify_all();
}

void CGvspReceiver::WaitPlacement(std::unique_lock<std::mutex>& lock)
{
    ++m_placingWaiters;
    m_placed.wait(lock, [this] { return !m_placing; });
    --m_placingWaiters;
}

bool CGvspReceiver::FollowsPlan(const SPlan& plan, size_t i, const uint8_t* data, size_t length, int flags,
                                uint32_t fromIp, size_t segment) const
{
    // Only what opens and fills blocks as the plan has it: the camera's
    // datagram, whole and alone, with the expected ids.
    SGvspPacket packet;
    if (i >= plan.count || (flags & MSG_TRUNC) || fromIp != m_sourceIp || segment < length || length < plan.header
        || m_probeCounts.count(uint32_t(length + 28)) || !ParseGvspPacket(data, plan.header, packet))
        return false;
    if (packet.extended != plan.extended || packet.blockId != plan.blockIds[i] || packet.packetId != plan.packetIds[i]
        || packet.format == FormatAllIn || (packet.status & 0x8000))
        return false;
    return !plan.places[i] || (packet.format == FormatPayload && length - plan.header <= plan.dataPerPacket);
}

std::chrono::microseconds CGvspReceiver::GatherTime(size_t bytes, std::chrono::steady_clock::time_point& since) const
{
    // While datagrams come, the thread sleeps a little between calls so each
    // call takes many: at most a quarter of the receive buffer may fill
    // meanwhile (the kernel counts up to about three times a datagram's bytes
    // against it), and never longer than the packet ring holds a block of
    // packets back: a frame is handed over as soon on either path.
    constexpr double MaxSeconds = HoldBackMs / 1000.0;
    const auto now = std::chrono::steady_clock::now();
    const double seconds = std::chrono::duration<double>(now - since).count();
    since = now;
    if (!bytes || seconds <= 0)
        return std::chrono::microseconds(0);
    const double rate = double(bytes) / seconds;
    const double wait = std::min(MaxSeconds, double(m_receiveBuffer) / 4 / (3 * rate));
    return std::chrono::microseconds(wait < 100e-6 ? 0 : int64_t(wait * 1e6));
}

} // namespace Zelto::Internal::GigE
