// IPv4 packets made by hand for the GigE stream tests and fuzz targets: a
// UDP datagram with its checksum right or wrong, whole or in IP fragments,
// as the packet ring's checks take them or as a raw socket sends them.
#pragma once

#include "gige/GigEProtocol.h"

#include <netinet/in.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace GigETest {

// The internet checksum of `bytes`.
inline uint16_t InternetChecksum(const std::vector<uint8_t>& bytes)
{
    uint32_t sum = 0;
    for (size_t i = 0; i < bytes.size(); i += 2)
        sum += uint32_t(bytes[i] << 8 | (i + 1 < bytes.size() ? bytes[i + 1] : 0));
    while (sum >> 16)
        sum = (sum & 0xFFFF) + (sum >> 16);
    return uint16_t(~sum);
}

// The IP packets a UDP datagram from `from`:`srcPort` to `to`:`dstPort`
// travels in: whole (`piece` 0), or in fragments of `piece` bytes (a multiple
// of 8). The UDP checksum is right unless `goodChecksum` is false; each IP
// header is whole, its total length and checksum filled in.
inline std::vector<std::vector<uint8_t>> IpPackets(const std::vector<uint8_t>& payload, uint16_t id, size_t piece,
                                                   uint32_t from, uint32_t to, uint16_t srcPort, uint16_t dstPort,
                                                   bool goodChecksum = true)
{
    using Zelto::Internal::GigE::Put16;
    using Zelto::Internal::GigE::Put32;
    std::vector<uint8_t> udp;
    Put16(udp, srcPort);
    Put16(udp, dstPort);
    Put16(udp, uint16_t(8 + payload.size()));
    Put16(udp, 0);
    udp.insert(udp.end(), payload.begin(), payload.end());
    std::vector<uint8_t> pseudo;
    Put32(pseudo, from);
    Put32(pseudo, to);
    Put16(pseudo, IPPROTO_UDP);
    Put16(pseudo, uint16_t(udp.size()));
    pseudo.insert(pseudo.end(), udp.begin(), udp.end());
    uint16_t sum = InternetChecksum(pseudo);
    if (sum == 0)
        sum = 0xFFFF; // 0 would say "no checksum"
    if (!goodChecksum)
        sum ^= 0x0101;
    udp[6] = uint8_t(sum >> 8);
    udp[7] = uint8_t(sum);
    if (!piece)
        piece = udp.size();
    std::vector<std::vector<uint8_t>> packets;
    for (size_t offset = 0; offset < udp.size(); offset += piece) {
        const size_t length = std::min(piece, udp.size() - offset);
        const bool more = offset + length < udp.size();
        std::vector<uint8_t> ip = {0x45, 0};
        Put16(ip, uint16_t(20 + length));
        Put16(ip, id);
        Put16(ip, uint16_t((more ? 0x2000 : 0) | offset / 8));
        ip.insert(ip.end(), {64, IPPROTO_UDP, 0, 0});
        Put32(ip, from);
        Put32(ip, to);
        const uint16_t header = InternetChecksum(ip);
        ip[10] = uint8_t(header >> 8);
        ip[11] = uint8_t(header);
        ip.insert(ip.end(), udp.begin() + ptrdiff_t(offset), udp.begin() + ptrdiff_t(offset + length));
        packets.push_back(std::move(ip));
    }
    return packets;
}

} // namespace GigETest
