/*
 * Converts between GigE Vision packets and plain structs; no socket is touched here. Each packet
 * parser first compares the size with the fixed length of its record and then reads at fixed
 * offsets. Some outputs may already be partly filled when the answer is false, so callers use them
 * only after true. Payload pointers lead into the caller's buffer and are valid only as long as it
 * is. Texts of a discovery record are escaped while it is parsed, so the struct holds display
 * text, not the raw bytes.
 */
#include "GigEProtocol.h"

#include <Zelto/GigE.h>

#include <cstdio>
#include <cstring>

namespace Zelto::Internal::GigE {

namespace {

// Stops at the first zero or at size, whichever comes first, so a field filled to its last byte
// without a terminator is not read past its end.
std::string FixedText(const uint8_t* p, size_t size)
{
    size_t n = 0;
    while (n < size && p[n] != 0)
        ++n;
    return CameraText(std::string(reinterpret_cast<const char*>(p), n));
}

// Writes no zero itself: the terminator is there because the caller's buffer starts out zeroed.
// size must be at least 1, or size - 1 would wrap.
void PutText(std::vector<uint8_t>& out, size_t offset, const std::string& text, size_t size)
{
    // Always leaves room for the terminating zero.
    const size_t n = std::min(text.size(), size - 1);
    std::memcpy(out.data() + offset, text.data(), n);
}

// Overwrites four bytes in place, where Put32 appends; out must already reach offset + 4.
void Set32(std::vector<uint8_t>& out, size_t offset, uint32_t v)
{
    out[offset] = uint8_t(v >> 24);
    out[offset + 1] = uint8_t(v >> 16);
    out[offset + 2] = uint8_t(v >> 8);
    out[offset + 3] = uint8_t(v);
}

} // namespace

std::vector<uint8_t> MakeCommand(uint16_t command, uint8_t flags, uint16_t id, const std::vector<uint8_t>& payload)
{
    std::vector<uint8_t> out;
    out.reserve(GvcpHeaderSize + payload.size());
    out.push_back(GvcpKey);
    out.push_back(flags);
    Put16(out, command);
    Put16(out, uint16_t(payload.size()));
    Put16(out, id);
    out.insert(out.end(), payload.begin(), payload.end());
    return out;
}

bool ParseHeader(const uint8_t* data, size_t size, SGvcpHeader& header, const uint8_t*& payload, size_t& payloadSize)
{
    if (!data || size < GvcpHeaderSize)
        return false;
    header.first = Get16(data);
    header.command = Get16(data + 2);
    header.length = Get16(data + 4);
    header.id = Get16(data + 6);
    // size is at least 8 here, so the subtraction cannot wrap. A 20-byte datagram may declare up
    // to 12 payload bytes; if it declares fewer, the rest is ignored.
    if (size_t(header.length) > size - GvcpHeaderSize)
        return false;
    payload = data + GvcpHeaderSize;
    payloadSize = header.length;
    return true;
}

bool ParseDiscoveryAck(const uint8_t* p, size_t size, SDiscoveryInfo& info)
{
    if (!p || size < Bootstrap::DiscoveryDataSize)
        return false;
    info.versionMajor = Get16(p);
    info.versionMinor = Get16(p + 2);
    info.deviceMode = Get32(p + Bootstrap::DeviceMode);
    // The address takes the low half of the MacHigh register (0x08) and all of MacLow (0x0C),
    // hence six bytes in a row from 0x0A.
    info.mac = {p[0x0A], p[0x0B], p[0x0C], p[0x0D], p[0x0E], p[0x0F]};
    info.ipConfigOptions = Get32(p + Bootstrap::IpConfigOptions);
    info.ipConfigCurrent = Get32(p + Bootstrap::IpConfigCurrent);
    info.ip = Get32(p + Bootstrap::CurrentIp);
    info.mask = Get32(p + Bootstrap::CurrentMask);
    info.gateway = Get32(p + Bootstrap::CurrentGateway);
    info.manufacturer = FixedText(p + Bootstrap::ManufacturerName, 32);
    info.model = FixedText(p + Bootstrap::ModelName, 32);
    info.version = FixedText(p + Bootstrap::DeviceVersion, 32);
    info.manufacturerInfo = FixedText(p + Bootstrap::ManufacturerInfo, 48);
    info.serial = FixedText(p + Bootstrap::SerialNumber, 16);
    info.userName = FixedText(p + Bootstrap::UserDefinedName, 16);
    return true;
}

std::vector<uint8_t> MakeDiscoveryData(const SDiscoveryInfo& info)
{
    // Zero filling matters: it terminates the texts and leaves the bytes between the registers at
    // zero.
    std::vector<uint8_t> out(Bootstrap::DiscoveryDataSize, 0);
    Set32(out, Bootstrap::Version, uint32_t(info.versionMajor) << 16 | info.versionMinor);
    Set32(out, Bootstrap::DeviceMode, info.deviceMode);
    for (size_t i = 0; i < 6; ++i)
        out[0x0A + i] = info.mac[i];
    Set32(out, Bootstrap::IpConfigOptions, info.ipConfigOptions);
    Set32(out, Bootstrap::IpConfigCurrent, info.ipConfigCurrent);
    Set32(out, Bootstrap::CurrentIp, info.ip);
    Set32(out, Bootstrap::CurrentMask, info.mask);
    Set32(out, Bootstrap::CurrentGateway, info.gateway);
    PutText(out, Bootstrap::ManufacturerName, info.manufacturer, 32);
    PutText(out, Bootstrap::ModelName, info.model, 32);
    PutText(out, Bootstrap::DeviceVersion, info.version, 32);
    PutText(out, Bootstrap::ManufacturerInfo, info.manufacturerInfo, 48);
    PutText(out, Bootstrap::SerialNumber, info.serial, 16);
    PutText(out, Bootstrap::UserDefinedName, info.userName, 16);
    return out;
}

bool ParseGvspPacket(const uint8_t* data, size_t size, SGvspPacket& packet)
{
    if (!data || size < GvspHeaderSize)
        return false;
    packet.status = Get16(data);
    const uint32_t infos = Get32(data + 4);
    // One word holds three fields: bit 31 marks the extended header, bits 24 to 30 the format, the
    // low 24 bits the standard packet id. 0x03000005 is thus a standard payload packet with id 5.
    packet.extended = (infos & 0x80000000u) != 0;
    packet.format = uint8_t((infos >> 24) & 0x7F);
    if (packet.extended) {
        if (size < GvspExtendedHeaderSize)
            return false;
        // In the extended layout the ids have fields of their own, 64 and 32 bits wide, so the low
        // 24 bits of infos are not used.
        packet.blockId = Get64(data + 8);
        packet.packetId = Get32(data + 16);
        packet.data = data + GvspExtendedHeaderSize;
        packet.dataSize = size - GvspExtendedHeaderSize;
    } else {
        packet.blockId = Get16(data + 2);
        packet.packetId = infos & 0x00FFFFFFu;
        packet.data = data + GvspHeaderSize;
        packet.dataSize = size - GvspHeaderSize;
    }
    return packet.format >= FormatLeader && packet.format <= FormatAllIn;
}

bool ParseImageLeader(const uint8_t* p, size_t size, SImageLeader& leader)
{
    // The last field starts at 34 and is two bytes long, so this one check against 36 covers every
    // read below.
    if (!p || size < GvspImageLeaderSize)
        return false;
    leader.payloadType = Get16(p + 2);
    leader.timestamp = Get64(p + 4);
    leader.pixelFormat = Get32(p + 12);
    leader.width = Get32(p + 16);
    leader.height = Get32(p + 20);
    leader.offsetX = Get32(p + 24);
    leader.offsetY = Get32(p + 28);
    leader.paddingX = Get16(p + 32);
    leader.paddingY = Get16(p + 34);
    return true;
}

std::vector<uint8_t> MakeGvspHeader(uint16_t blockId, uint8_t format, uint32_t packetId, uint16_t status)
{
    std::vector<uint8_t> out;
    Put16(out, status);
    Put16(out, blockId);
    // The masks keep the fields apart: bit 31 stays clear, so ParseGvspPacket reads the header as
    // standard, and a packet id above 24 bits cannot spill into the format.
    Put32(out, uint32_t(format & 0x7F) << 24 | (packetId & 0x00FFFFFFu));
    return out;
}

std::vector<uint8_t> MakeImageLeader(uint16_t blockId, const SImageLeader& leader)
{
    std::vector<uint8_t> out = MakeGvspHeader(blockId, FormatLeader, 0);
    Put16(out, 0);
    Put16(out, leader.payloadType);
    Put64(out, leader.timestamp);
    Put32(out, leader.pixelFormat);
    Put32(out, leader.width);
    Put32(out, leader.height);
    Put32(out, leader.offsetX);
    Put32(out, leader.offsetY);
    Put16(out, leader.paddingX);
    Put16(out, leader.paddingY);
    return out;
}

std::vector<uint8_t> MakeTrailer(uint16_t blockId, uint32_t packetId, uint16_t payloadType, uint32_t sizeY)
{
    // The leader has packet id 0, so the trailer's id must come from the caller, who knows how
    // many packets lie between.
    std::vector<uint8_t> out = MakeGvspHeader(blockId, FormatTrailer, packetId);
    Put16(out, 0);
    Put16(out, payloadType);
    Put32(out, sizeY);
    return out;
}

std::string CameraText(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        // Where char is signed, bytes from 0x80 up would be negative and pass the "< 0x20" test;
        // the cast keeps UTF-8 names from being escaped.
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
            out += escaped;
        } else {
            out += c == ';' ? ',' : c;
        }
    }
    return out;
}

std::string IpText(uint32_t ip)
{
    char text[16];
    std::snprintf(text, sizeof text, "%u.%u.%u.%u", ip >> 24, (ip >> 16) & 0xFF, (ip >> 8) & 0xFF, ip & 0xFF);
    return text;
}

bool ParseIp(const std::string& text, uint32_t& ip) { return ParseIpAddress(text.data(), text.size(), ip); }

} // namespace Zelto::Internal::GigE

bool Zelto::ParseIpAddress(const char* text, size_t length, uint32_t& address)
{
    if (!text)
        return false;
    uint32_t result = 0;
    size_t pos = 0;
    for (int part = 0; part < 4; ++part) {
        if (part > 0) {
            if (pos >= length || text[pos] != '.')
                return false;
            ++pos;
        }
        const size_t first = pos;
        uint32_t value = 0;
        // Stopping after three digits bounds value to 999, so it cannot overflow. A fourth digit
        // then fails where the dot or the end of the text is expected.
        while (pos < length && text[pos] >= '0' && text[pos] <= '9' && pos - first < 3) {
            value = value * 10 + uint32_t(text[pos] - '0');
            ++pos;
        }
        const size_t digits = pos - first;
        // "0" passes but "010" does not: some address parsers read a leading zero as octal, which
        // would give a different address.
        if (digits == 0 || value > 255 || (digits > 1 && text[first] == '0'))
            return false;
        result = result << 8 | value;
    }
    if (pos != length)
        return false;
    address = result;
    return true;
}
