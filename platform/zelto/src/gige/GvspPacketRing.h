// The packet ring's way in: a TPACKET_V3 ring mapped from the kernel, where
// the process may open one (CAP_NET_RAW) and the packet size fits the
// interface's MTU. The receive thread reads its blocks of packets and hands
// what the IP and UDP checks let through to the block assembly.
#pragma once

#include "GvspIpChecks.h"
#include "GvspReceiver.h"

#include <linux/if_packet.h>

#include <string>

namespace Zelto::Internal::GigE {

// The packet ring: blocks of 1 MiB handed over when full or after 4 ms.
constexpr uint32_t RingBlockSize = 1u << 20;
constexpr uint32_t RingBlockCount = 16;
constexpr uint32_t RingFrameSize = 2048;
constexpr uint32_t RingBlockTimeoutMs = HoldBackMs;

// A TPACKET_V3 receive ring on the interface that reaches the camera, with a
// kernel filter that lets only the camera's stream to our port in.
class CGvspReceiver::CPacketRing
{
public:
    ~CPacketRing();

    // False, with the reason, where the ring cannot be used.
    bool Open(uint32_t localIp, uint32_t sourceIp, uint16_t port, uint32_t packetSize, std::string& why);

    tpacket_block_desc* Block() const
    {
        return reinterpret_cast<tpacket_block_desc*>(map + size_t(current) * RingBlockSize);
    }

    int fd = -1;
    uint8_t* map = nullptr;
    size_t size = 0;
    uint32_t current = 0;
    std::string interfaceName;
    CIpUdpFilter filter; // what of the ring is the camera's stream to us
};

} // namespace Zelto::Internal::GigE
