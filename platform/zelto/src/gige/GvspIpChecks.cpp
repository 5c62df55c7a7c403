/*
 * Turns captured IPv4 packets into UDP payloads, or null for whatever fails a check. The filter
 * checks the IP header first; whole packets then go straight to the UDP check, while fragments
 * pass through a slot table that yields a datagram for the same check. A whole packet's payload
 * lies in the caller's memory, a reassembled one's in a slot's buffer, so it must be used before
 * the next call. Nothing here locks: one thread at a time may use a filter.
 */
#include "GvspIpChecks.h"

#include "GigEProtocol.h"

#include <netinet/in.h>

#include <cstring>

namespace Zelto::Internal::GigE {

namespace {
// The ones' complement sum of the Internet checksums, over native words; a
// block with its checksum field included folds to 0xFFFF when intact.
uint64_t SumWords(const uint8_t* p, size_t n, uint64_t sum = 0)
{
    // Adding 32-bit words gives the same folded result as 16-bit ones, because a carry out of 16
    // bits counts as 1 again. The copy allows unaligned input.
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
    // An odd last byte is padded with a zero behind it, so only the last range of a chained sum
    // may have an odd length.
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
    // One round can carry again: 0x1FFFF becomes 0x10000, then 1.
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
    // The sum also covers a pseudo header of both addresses, the protocol and the UDP length.
    if (!checksumDone && Get16(udp + 6) != 0) {
        const uint8_t pseudo[4] = {0, IPPROTO_UDP, uint8_t(length >> 8), uint8_t(length)};
        if (Fold(SumWords(udp, length, SumWords(pseudo, 4, SumWords(addresses, 8)))) != 0xFFFF)
            return nullptr;
    }
    payloadSize = length - 8;
    return udp + 8;
}

} // namespace

const uint8_t* CFragments::Add(const uint8_t* ip, size_t headerSize, size_t total, size_t& size)
{
    const uint16_t id = Get16(ip + 4);
    const uint16_t flags = Get16(ip + 6);
    // The field counts 8-byte units: 185 means byte 1480.
    const size_t offset = size_t(flags & 0x1FFF) * 8;
    const size_t length = total - headerSize;
    const bool more = flags & 0x2000;
    SSlot* slot = nullptr;
    for (SSlot& candidate : m_slots)
        if (candidate.used && candidate.id == id)
            slot = &candidate;
    // Pieces before the last must fill whole units, or the next offset could not follow on.
    if (length == 0 || offset + length > MaxDatagram || (more && length % 8)) {
        if (slot)
            slot->used = false;
        return nullptr;
    }
    if (!slot) {
        // A free slot wins; with none free, the one untouched for longest is given up.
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
    // A unit already marked means an overlap or a repeated piece, and either drops the datagram.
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
    // The slot is free again, but its bytes stay until a later fragment claims it.
    slot->used = false;
    size = slot->length;
    return slot->data.data();
}

const uint8_t* CIpUdpFilter::Payload(const uint8_t* ip, size_t captured, bool checksumDone, size_t& payloadSize)
{
    if (captured < 20 || (ip[0] >> 4) != 4 || ip[9] != IPPROTO_UDP)
        return nullptr;
    const size_t headerSize = size_t(ip[0] & 0x0F) * 4;
    const size_t total = Get16(ip + 2);
    // The lengths are settled before the header is summed, which keeps the sum inside the captured
    // bytes.
    if (headerSize < 20 || total > captured || total < headerSize || Get32(ip + 12) != camera || Get32(ip + 16) != local
        || Fold(SumWords(ip, headerSize)) != 0xFFFF)
        return nullptr;
    // The mask takes the more-fragments flag and the offset, leaving out the don't-fragment bit.
    if (Get16(ip + 6) & 0x3FFF) {
        size_t datagram = 0;
        const uint8_t* udp = fragments.Add(ip, headerSize, total, datagram);
        // The checksum of a datagram sent in pieces is always the sender's own.
        return udp ? CheckedUdp(ip + 12, udp, datagram, localPort, false, payloadSize) : nullptr;
    }
    return CheckedUdp(ip + 12, ip + headerSize, total - headerSize, localPort, checksumDone, payloadSize);
}

} // namespace Zelto::Internal::GigE
