// The IP and UDP checks of the packet ring's way in: a captured packet is
// taken only as the kernel would hand it to a UDP socket, the camera's
// datagrams to our address and port with intact checksums, IPv4 fragments put
// together.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Zelto::Internal::GigE {

// IPv4 fragments of the camera's datagrams put together again: a few
// datagrams at a time, each up to the largest an IP packet carries. A
// datagram whose pieces overlap or disagree is dropped whole.
class CFragments
{
public:
    // The datagram from its UDP header once its last piece is in, else null.
    const uint8_t* Add(const uint8_t* ip, size_t headerSize, size_t total, size_t& size);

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

// The camera's stream to us among captured IP packets.
struct CIpUdpFilter
{
    // The GVSP payload of a captured IP packet, checked as the kernel
    // checks what it hands a UDP socket (addresses, lengths, the IP header's
    // and the UDP checksum, fragments put together), or null.
    // checksumDone: the kernel or the card vouches for the UDP checksum.
    const uint8_t* Payload(const uint8_t* ip, size_t captured, bool checksumDone, size_t& payloadSize);

    uint32_t camera = 0; // the addresses and port datagrams must have
    uint32_t local = 0;
    uint16_t localPort = 0;
    CFragments fragments;
};

} // namespace Zelto::Internal::GigE
