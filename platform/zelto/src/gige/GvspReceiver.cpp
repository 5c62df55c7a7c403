#include "GvspReceiver.h"

#include <GenICam/GCException.h>

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <linux/filter.h>
#include <linux/if_ether.h>
#include <linux/if_packet.h>
#include <net/if.h>
#include <netinet/in.h>
#include <netinet/udp.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/mman.h>
#include <sys/socket.h>
#include <unistd.h>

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
// The packet ring: blocks of 1 MiB handed over when full or after 4 ms.
constexpr uint32_t RingBlockSize = 1u << 20;
constexpr uint32_t RingBlockCount = 16;
constexpr uint32_t RingFrameSize = 2048;
constexpr uint32_t RingBlockTimeoutMs = 4;
constexpr auto TickInterval = std::chrono::milliseconds(5);

std::string InterfaceWithAddress(uint32_t ip)
{
    std::string name;
    ifaddrs* list = nullptr;
    if (::getifaddrs(&list) != 0)
        return name;
    for (ifaddrs* a = list; a && name.empty(); a = a->ifa_next)
        if (a->ifa_addr && a->ifa_addr->sa_family == AF_INET && a->ifa_name
            && ntohl(reinterpret_cast<sockaddr_in*>(a->ifa_addr)->sin_addr.s_addr) == ip)
            name = a->ifa_name;
    ::freeifaddrs(list);
    return name;
}

int InterfaceMtu(const std::string& name)
{
    const int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return 0;
    ifreq request{};
    std::strncpy(request.ifr_name, name.c_str(), IFNAMSIZ - 1);
    const int mtu = ::ioctl(fd, SIOCGIFMTU, &request) == 0 ? request.ifr_mtu : 0;
    ::close(fd);
    return mtu;
}

// The ones' complement sum of the Internet checksums, over native words; a
// block with its checksum field included folds to 0xFFFF when intact.
uint64_t SumWords(const uint8_t* p, size_t n, uint64_t sum = 0)
{
    for (; n >= 4; p += 4, n -= 4) {
        uint32_t word;
        std::memcpy(&word, p, 4);
        sum += word;
    }
    if (n >= 2) {
        uint16_t word;
        std::memcpy(&word, p, 2);
        sum += word;
        p += 2;
        n -= 2;
    }
    if (n) {
        const uint8_t last[2] = {*p, 0};
        uint16_t word;
        std::memcpy(&word, last, 2);
        sum += word;
    }
    return sum;
}

uint16_t Fold(uint64_t sum)
{
    while (sum >> 16)
        sum = (sum & 0xFFFF) + (sum >> 16);
    return uint16_t(sum);
}

// A UDP datagram (header and payload, `size` bytes) between two addresses as
// they stand in the IP header: its length, port and checksum (where the
// sender set one) checked. Answers the payload or null.
const uint8_t* CheckedUdp(const uint8_t* addresses, const uint8_t* udp, size_t size, uint16_t port, bool checksumDone,
                          size_t& payloadSize)
{
    if (size < 8 || Get16(udp + 2) != port || Get16(udp + 4) < 8 || Get16(udp + 4) > size)
        return nullptr;
    const size_t length = Get16(udp + 4);
    if (!checksumDone && Get16(udp + 6) != 0) {
        const uint8_t pseudo[4] = {0, IPPROTO_UDP, uint8_t(length >> 8), uint8_t(length)};
        if (Fold(SumWords(udp, length, SumWords(pseudo, 4, SumWords(addresses, 8)))) != 0xFFFF)
            return nullptr;
    }
    payloadSize = length - 8;
    return udp + 8;
}

// IPv4 fragments of the camera's datagrams put together again: a few
// datagrams at a time, each up to the largest an IP packet carries. A
// datagram whose pieces overlap or disagree is dropped whole.
class CFragments
{
public:
    // The datagram from its UDP header once its last piece is in, else null.
    const uint8_t* Add(const uint8_t* ip, size_t headerSize, size_t total, size_t& size)
    {
        const uint16_t id = Get16(ip + 4);
        const uint16_t flags = Get16(ip + 6);
        const size_t offset = size_t(flags & 0x1FFF) * 8;
        const size_t length = total - headerSize;
        const bool more = flags & 0x2000;
        SSlot* slot = nullptr;
        for (SSlot& candidate : m_slots)
            if (candidate.used && candidate.id == id)
                slot = &candidate;
        if (length == 0 || offset + length > MaxDatagram || (more && length % 8)) {
            if (slot)
                slot->used = false;
            return nullptr;
        }
        if (!slot) {
            slot = &m_slots[0];
            for (SSlot& candidate : m_slots)
                if (!candidate.used || (slot->used && candidate.age < slot->age))
                    slot = &candidate;
            slot->used = true;
            slot->id = id;
            slot->haveLast = false;
            slot->length = 0;
            slot->received = 0;
            slot->data.resize(MaxDatagram);
            slot->units.assign(MaxDatagram / 8 / 64 + 1, 0);
        }
        slot->age = ++m_counter;
        for (size_t unit = offset / 8; unit < (offset + length + 7) / 8; ++unit) {
            uint64_t& word = slot->units[unit / 64];
            if (word >> (unit % 64) & 1) {
                slot->used = false;
                return nullptr;
            }
            word |= uint64_t(1) << (unit % 64);
        }
        std::memcpy(slot->data.data() + offset, ip + headerSize, length);
        slot->received += length;
        if (!more) {
            if (slot->haveLast) {
                slot->used = false;
                return nullptr;
            }
            slot->haveLast = true;
            slot->length = offset + length;
        }
        if (slot->haveLast && slot->received > slot->length)
            slot->used = false;
        if (!slot->used || !slot->haveLast || slot->received != slot->length)
            return nullptr;
        slot->used = false;
        size = slot->length;
        return slot->data.data();
    }

private:
    static constexpr size_t MaxDatagram = 65535 - 20;
    struct SSlot
    {
        bool used = false;
        bool haveLast = false;
        uint16_t id = 0;
        size_t length = 0;
        size_t received = 0;
        uint64_t age = 0;
        std::vector<uint8_t> data;
        std::vector<uint64_t> units; // 8-byte units received
    };
    SSlot m_slots[4];
    uint64_t m_counter = 0;
};

} // namespace

// A TPACKET_V3 receive ring on the interface that reaches the camera, with a
// kernel filter that lets only the camera's stream to our port in.
class CGvspReceiver::CPacketRing
{
public:
    ~CPacketRing()
    {
        if (map)
            ::munmap(map, size);
        if (fd >= 0)
            ::close(fd);
    }

    // False, with the reason, where the ring cannot be used.
    bool Open(uint32_t localIp, uint32_t sourceIp, uint16_t port, uint32_t packetSize, std::string& why)
    {
        camera = sourceIp;
        local = localIp;
        localPort = port;
        interfaceName = InterfaceWithAddress(localIp);
        const unsigned index = interfaceName.empty() ? 0 : ::if_nametoindex(interfaceName.c_str());
        if (!index) {
            why = "no interface has the address " + IpText(localIp);
            return false;
        }
        const int mtu = InterfaceMtu(interfaceName);
        if (mtu <= 0 || packetSize > uint32_t(mtu)) {
            why = "the packet size " + std::to_string(packetSize) + " exceeds the MTU " + std::to_string(mtu) + " of "
                + interfaceName;
            return false;
        }
        fd = ::socket(AF_PACKET, SOCK_DGRAM | SOCK_CLOEXEC, htons(ETH_P_IP));
        if (fd < 0) {
            why = errno == EPERM ? "a packet socket needs CAP_NET_RAW: setcap cap_net_raw+ep on the program gives it"
                                 : std::string(std::strerror(errno));
            return false;
        }
        // Offsets from the IP header: UDP from the camera to our address;
        // fragments (put together here), else to our port.
        sock_filter code[] = {
            {BPF_LD | BPF_B | BPF_ABS, 0, 0, 9},
            {BPF_JMP | BPF_JEQ | BPF_K, 0, 10, IPPROTO_UDP},
            {BPF_LD | BPF_W | BPF_ABS, 0, 0, 12},
            {BPF_JMP | BPF_JEQ | BPF_K, 0, 8, sourceIp},
            {BPF_LD | BPF_W | BPF_ABS, 0, 0, 16},
            {BPF_JMP | BPF_JEQ | BPF_K, 0, 6, localIp},
            {BPF_LD | BPF_H | BPF_ABS, 0, 0, 6},
            {BPF_JMP | BPF_JSET | BPF_K, 3, 0, 0x3FFF},
            {BPF_LDX | BPF_B | BPF_MSH, 0, 0, 0},
            {BPF_LD | BPF_H | BPF_IND, 0, 0, 2},
            {BPF_JMP | BPF_JEQ | BPF_K, 0, 1, port},
            {BPF_RET | BPF_K, 0, 0, 0x40000},
            {BPF_RET | BPF_K, 0, 0, 0},
        };
        sock_fprog program{uint16_t(sizeof code / sizeof code[0]), code};
        const int version = TPACKET_V3;
        const int one = 1;
        tpacket_req3 request{};
        request.tp_block_size = RingBlockSize;
        request.tp_block_nr = RingBlockCount;
        request.tp_frame_size = RingFrameSize;
        request.tp_frame_nr = RingBlockSize / RingFrameSize * RingBlockCount;
        request.tp_retire_blk_tov = RingBlockTimeoutMs;
        if (::setsockopt(fd, SOL_SOCKET, SO_ATTACH_FILTER, &program, sizeof program) != 0
            || ::setsockopt(fd, SOL_PACKET, PACKET_VERSION, &version, sizeof version) != 0
            || ::setsockopt(fd, SOL_PACKET, PACKET_RX_RING, &request, sizeof request) != 0) {
            why = std::strerror(errno);
            return false;
        }
        // Our own packets on the way out are not the camera's.
        ::setsockopt(fd, SOL_PACKET, PACKET_IGNORE_OUTGOING, &one, sizeof one);
        size = size_t(RingBlockSize) * RingBlockCount;
        void* mapped = ::mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
        if (mapped == MAP_FAILED) {
            why = std::strerror(errno);
            return false;
        }
        map = static_cast<uint8_t*>(mapped);
        sockaddr_ll address{};
        address.sll_family = AF_PACKET;
        address.sll_protocol = htons(ETH_P_IP);
        address.sll_ifindex = int(index);
        if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
            why = std::strerror(errno);
            return false;
        }
        return true;
    }

    // The GVSP payload of a packet from the ring, checked as the kernel
    // checks what it hands a UDP socket (addresses, lengths, the IP header's
    // and the UDP checksum, fragments put together), or null.
    // checksumDone: the kernel or the card vouches for the UDP checksum.
    const uint8_t* Payload(const uint8_t* ip, size_t captured, bool checksumDone, size_t& payloadSize)
    {
        if (captured < 20 || (ip[0] >> 4) != 4 || ip[9] != IPPROTO_UDP)
            return nullptr;
        const size_t headerSize = size_t(ip[0] & 0x0F) * 4;
        const size_t total = Get16(ip + 2);
        if (headerSize < 20 || total > captured || total < headerSize || Get32(ip + 12) != camera
            || Get32(ip + 16) != local || Fold(SumWords(ip, headerSize)) != 0xFFFF)
            return nullptr;
        if (Get16(ip + 6) & 0x3FFF) {
            size_t datagram = 0;
            const uint8_t* udp = fragments.Add(ip, headerSize, total, datagram);
            // The checksum of a datagram sent in pieces is always the sender's own.
            return udp ? CheckedUdp(ip + 12, udp, datagram, localPort, false, payloadSize) : nullptr;
        }
        return CheckedUdp(ip + 12, ip + headerSize, total - headerSize, localPort, checksumDone, payloadSize);
    }

    tpacket_block_desc* Block() const
    {
        return reinterpret_cast<tpacket_block_desc*>(map + size_t(current) * RingBlockSize);
    }

    int fd = -1;
    uint8_t* map = nullptr;
    size_t size = 0;
    uint32_t current = 0;
    std::string interfaceName;
    uint32_t camera = 0; // the addresses and port datagrams must have
    uint32_t local = 0;
    uint16_t localPort = 0;
    CFragments fragments;
};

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
    constexpr double MaxSeconds = RingBlockTimeoutMs / 1000.0;
    const auto now = std::chrono::steady_clock::now();
    const double seconds = std::chrono::duration<double>(now - since).count();
    since = now;
    if (!bytes || seconds <= 0)
        return std::chrono::microseconds(0);
    const double rate = double(bytes) / seconds;
    const double wait = std::min(MaxSeconds, double(m_receiveBuffer) / 4 / (3 * rate));
    return std::chrono::microseconds(wait < 100e-6 ? 0 : int64_t(wait * 1e6));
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

void CGvspReceiver::RingLoop(CPacketRing& ring)
{
    auto nextTick = std::chrono::steady_clock::now();
    while (!m_stop) {
        try {
            tpacket_block_desc* block = ring.Block();
            if (!(__atomic_load_n(&block->hdr.bh1.block_status, __ATOMIC_ACQUIRE) & TP_STATUS_USER)) {
                pollfd p{ring.fd, POLLIN | POLLERR, 0};
                ::poll(&p, 1, PollTimeoutMs());
            } else {
                const auto now = std::chrono::steady_clock::now();
                const uint8_t* base = reinterpret_cast<const uint8_t*>(block);
                const uint32_t count = block->hdr.bh1.num_pkts;
                size_t offset = block->hdr.bh1.offset_to_first_pkt;
                {
                    std::lock_guard<std::mutex> lock(m_mutex);
                    for (uint32_t i = 0; i < count && offset + sizeof(tpacket3_hdr) <= RingBlockSize; ++i) {
                        const auto* header = reinterpret_cast<const tpacket3_hdr*>(base + offset);
                        const size_t net = header->tp_net;
                        const size_t captured = header->tp_snaplen;
                        if (offset + net + captured <= RingBlockSize) {
                            size_t size = 0;
                            const bool checksumDone =
                                header->tp_status & (TP_STATUS_CSUMNOTREADY | TP_STATUS_CSUM_VALID);
                            const uint8_t* data = captured == header->tp_len
                                ? ring.Payload(base + offset + net, captured, checksumDone, size)
                                : nullptr;
                            if (data) {
                                HandleLocked(data, size, m_sourceIp, now);
                            } else if (!CountTestPacketLocked(header->tp_len)) {
                                // Only a test packet may be longer than the ring keeps.
                                ++m_stats.malformedPackets;
                            }
                        }
                        if (!header->tp_next_offset)
                            break;
                        offset += header->tp_next_offset;
                    }
                }
                __atomic_store_n(&block->hdr.bh1.block_status, TP_STATUS_KERNEL, __ATOMIC_RELEASE);
                ring.current = (ring.current + 1) % RingBlockCount;
            }
            TickWhenDue(nextTick);
        } catch (const std::exception& e) {
            // Nothing leaves the thread; the stream goes on.
            LogOnce(std::string("GigE stream: ") + e.what());
        }
    }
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
    case FormatLeader:
        ok = pid == 0 && ParseImageLeader(packet.data, packet.dataSize, block->leader)
            && (block->leader.payloadType == PayloadTypeImage || block->leader.payloadType == PayloadTypeImageChunk);
        if (ok)
            block->haveLeader = true;
        break;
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
    if (!m_input.empty()) {
        SBuffer* buffer = m_input.front();
        // The map of packet ids follows from the buffer, never from what
        // the camera says: leader, payload packets, trailer.
        const uint64_t packets = (uint64_t(buffer->size) + block->dataPerPacket - 1) / block->dataPerPacket + 2;
        const size_t words = size_t((packets + 63) / 64);
        if (block->bits.size() < words)
            block->bits.resize(words); // grows once to the largest buffer
        std::fill(block->bits.begin(), block->bits.begin() + ptrdiff_t(words), uint64_t(0));
        block->packets = packets;
        block->buffer = buffer;
        m_input.pop_front();
    } else {
        ++m_stats.bufferUnderruns;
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

void CGvspReceiver::CheckBlock(SBlock& block, std::chrono::steady_clock::time_point now, bool timedOut)
{
    // Complete: the leader, every payload packet from 1 to the one before
    // the trailer and the trailer came, none beyond it, and only the last
    // payload packet may be short; then every byte up to the end of the
    // last payload packet is one the camera sent for this block. Packets
    // asked for again cannot mend a block whose packets contradict
    // themselves.
    const bool misplaced = Misplaced(block) || BeyondTrailer(block);
    const bool complete = block.haveTrailer && !misplaced && MissingCount(block) == 0;
    if (!complete && !misplaced) {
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
    out.payloadSize = block.filled;
    out.frameId = block.id;
    out.shortFrameId = !block.extended;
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
        const uint64_t missing = MissingCount(block);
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
