/*
 * Sets up a kernel receive ring shared by memory mapping and drains it on the receive thread.
 * Opening picks the interface by its local address, checks the MTU, attaches a kernel filter, maps
 * the ring and binds it. The loop then takes block after block, runs each packet through the IP
 * and UDP checks and hands payloads to the receiver under its mutex. Payloads are read in place,
 * so a block goes back to the kernel only after its packets are handled.
 */
#include "GvspPacketRing.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <linux/filter.h>
#include <linux/if_ether.h>
#include <net/if.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/mman.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace Zelto::Internal::GigE {

namespace {
// The address is compared in host byte order. An empty name stands for both a failed query and no
// match.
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

// The socket is only a handle for the ioctl; 0 reports failure.
int InterfaceMtu(const std::string& name)
{
    const int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return 0;
    ifreq request{};
    // The zeroed request and the one byte held back keep the name terminated.
    std::strncpy(request.ifr_name, name.c_str(), IFNAMSIZ - 1);
    const int mtu = ::ioctl(fd, SIOCGIFMTU, &request) == 0 ? request.ifr_mtu : 0;
    ::close(fd);
    return mtu;
}

} // namespace

CGvspReceiver::CPacketRing::~CPacketRing()
{
    // Also cleans up after an Open that failed halfway, since Open returns early without releasing
    // anything.
    if (map)
        ::munmap(map, size);
    if (fd >= 0)
        ::close(fd);
}

bool CGvspReceiver::CPacketRing::Open(uint32_t localIp, uint32_t sourceIp, uint16_t port, uint32_t packetSize,
                                      std::string& why)
{
    filter.camera = sourceIp;
    filter.local = localIp;
    filter.localPort = port;
    interfaceName = InterfaceWithAddress(localIp);
    const unsigned index = interfaceName.empty() ? 0 : ::if_nametoindex(interfaceName.c_str());
    if (!index) {
        why = "no interface has the address " + IpText(localIp);
        return false;
    }
    const int mtu = InterfaceMtu(interfaceName);
    // A failed MTU query arrives as 0 and is refused here too.
    if (mtu <= 0 || packetSize > uint32_t(mtu)) {
        why = "the packet size " + std::to_string(packetSize) + " exceeds the MTU " + std::to_string(mtu) + " of "
            + interfaceName;
        return false;
    }
    // SOCK_DGRAM makes the kernel strip the link-layer header, so filter offsets and captured
    // lengths count from the IP header.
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
    // Jumps count from the following instruction: the protocol test at index 1 skips 10 to the
    // reject at 12, and the fragment test at index 7 skips 3 to the accept at 11. Inserting an
    // instruction means recounting them. Later fragments carry no UDP port, so all pass here and
    // the port is checked after reassembly.
    sock_fprog program{uint16_t(sizeof code / sizeof code[0]), code};
    const int version = TPACKET_V3;
    const int one = 1;
    tpacket_req3 request{};
    request.tp_block_size = RingBlockSize;
    request.tp_block_nr = RingBlockCount;
    request.tp_frame_size = RingFrameSize;
    // Must agree with the block layout or the kernel refuses the ring: 1048576 / 2048 * 16 = 8192
    // frames.
    request.tp_frame_nr = RingBlockSize / RingFrameSize * RingBlockCount;
    request.tp_retire_blk_tov = RingBlockTimeoutMs;
    // The version comes before the ring request, because the kernel reads that request in the
    // layout of the version set.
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
    // MAP_FAILED is not null, so map is set only after this test; otherwise the destructor would
    // unmap a bad address.
    if (mapped == MAP_FAILED) {
        why = std::strerror(errno);
        return false;
    }
    map = static_cast<uint8_t*>(mapped);
    sockaddr_ll address{};
    address.sll_family = AF_PACKET;
    address.sll_protocol = htons(ETH_P_IP);
    // Binding to the index limits the ring to this one interface.
    address.sll_ifindex = int(index);
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        why = std::strerror(errno);
        return false;
    }
    return true;
}

// Runs until m_stop is set. The mutex is not recursive, so PollTimeoutMs, TickWhenDue and LogOnce,
// which lock it themselves, must stay outside the locked scope below.
void CGvspReceiver::RingLoop(CPacketRing& ring)
{
    auto nextTick = std::chrono::steady_clock::now();
    while (!m_stop) {
        try {
            tpacket_block_desc* block = ring.Block();
            // The acquire load pairs with the kernel's handover: once the user bit is seen, the
            // block's contents are readable. Without it the wait is bounded, so stop requests and
            // ticks still get their turn.
            if (!(__atomic_load_n(&block->hdr.bh1.block_status, __ATOMIC_ACQUIRE) & TP_STATUS_USER)) {
                pollfd p{ring.fd, POLLIN | POLLERR, 0};
                ::poll(&p, 1, PollTimeoutMs());
            } else {
                const auto now = std::chrono::steady_clock::now();
                const uint8_t* base = reinterpret_cast<const uint8_t*>(block);
                const uint32_t count = block->hdr.bh1.num_pkts;
                size_t offset = block->hdr.bh1.offset_to_first_pkt;
                {
                    // Held for the whole block rather than per packet; both Locked calls below
                    // rely on it.
                    std::lock_guard<std::mutex> lock(m_mutex);
                    for (uint32_t i = 0; i < count && offset + sizeof(tpacket3_hdr) <= RingBlockSize; ++i) {
                        const auto* header = reinterpret_cast<const tpacket3_hdr*>(base + offset);
                        const size_t net = header->tp_net;
                        const size_t captured = header->tp_snaplen;
                        if (offset + net + captured <= RingBlockSize) {
                            size_t size = 0;
                            // Either the checksum was verified already, or the packet came from
                            // this host with its checksum not yet filled in.
                            const bool checksumDone =
                                header->tp_status & (TP_STATUS_CSUMNOTREADY | TP_STATUS_CSUM_VALID);
                            // A packet cut short by the ring is not parsed, as its lengths and
                            // checksum could not be verified.
                            const uint8_t* data = captured == header->tp_len
                                ? ring.filter.Payload(base + offset + net, captured, checksumDone, size)
                                : nullptr;
                            if (data) {
                                // Test packets that pass the checks are counted inside this call,
                                // by payload plus 28 header bytes: 1472 gives 1500. The branch
                                // below matches the full IP length for those without a payload.
                                HandleLocked(data, size, m_sourceIp, now);
                            } else if (!CountTestPacketLocked(header->tp_len)) {
                                // Only a test packet may be longer than the ring keeps.
                                ++m_stats.malformedPackets;
                            }
                        }
                        // Offsets are relative to the current header, and 0 marks the block's last
                        // packet.
                        if (!header->tp_next_offset)
                            break;
                        offset += header->tp_next_offset;
                    }
                }
                // The release store keeps every read of the block ahead of the handover; after it
                // the kernel may overwrite the packets.
                __atomic_store_n(&block->hdr.bh1.block_status, TP_STATUS_KERNEL, __ATOMIC_RELEASE);
                // Blocks are filled in ring order, so after 15 comes 0.
                ring.current = (ring.current + 1) % RingBlockCount;
            }
            // Reached after a block as well as after a wait, so time-outs and resends are watched
            // under steady load too.
            TickWhenDue(nextTick);
        } catch (const std::exception& e) {
            // Nothing leaves the thread; the stream goes on.
            LogOnce(std::string("GigE stream: ") + e.what());
        }
    }
}

} // namespace Zelto::Internal::GigE
