// The GigE Vision wire formats: control packets (GVCP), stream packets
// (GVSP) and the bootstrap registers. Everything on the wire is big-endian.
//
// The parsers take bytes straight from the network: they check every length
// and offset before they read, and answer false for anything malformed.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace Zelto::Internal::GigE {

constexpr uint16_t GvcpPort = 3956;

// ---- control protocol --------------------------------------------------------

constexpr uint8_t GvcpKey = 0x42;
constexpr uint8_t FlagAckRequired = 0x01;
constexpr uint8_t FlagAllowBroadcastAck = 0x10;
constexpr uint8_t FlagScheduledAction = 0x80;
constexpr size_t GvcpHeaderSize = 8;
// The largest control packet either side sends (header + 540 bytes of data).
constexpr size_t GvcpMaxPacket = 576;
// The largest block one READMEM/WRITEMEM carries (a multiple of 4).
constexpr uint32_t GvcpMaxMemoryBlock = 512;

enum ECommand : uint16_t
{
    DiscoveryCmd = 0x0002,
    DiscoveryAck = 0x0003,
    ForceIpCmd = 0x0004,
    ForceIpAck = 0x0005,
    PacketResendCmd = 0x0040,
    ReadRegCmd = 0x0080,
    ReadRegAck = 0x0081,
    WriteRegCmd = 0x0082,
    WriteRegAck = 0x0083,
    ReadMemCmd = 0x0084,
    ReadMemAck = 0x0085,
    WriteMemCmd = 0x0086,
    WriteMemAck = 0x0087,
    PendingAck = 0x0089,
    ActionCmd = 0x0100,
    ActionAck = 0x0101
};

enum EStatus : uint16_t
{
    StatusSuccess = 0x0000,
    StatusNotImplemented = 0x8001,
    StatusInvalidParameter = 0x8002,
    StatusInvalidAddress = 0x8003,
    StatusWriteProtect = 0x8004,
    StatusBadAlignment = 0x8005,
    StatusAccessDenied = 0x8006,
    StatusBusy = 0x8007,
    StatusPacketUnavailable = 0x800C,
    StatusWrongConfig = 0x8011,
    StatusPacketRemovedFromMemory = 0x8014,
    StatusError = 0x8FFF
};

// Bootstrap register addresses.
namespace Bootstrap {
constexpr uint32_t Version = 0x0000;
constexpr uint32_t DeviceMode = 0x0004;
constexpr uint32_t MacHigh = 0x0008;
constexpr uint32_t MacLow = 0x000C;
constexpr uint32_t IpConfigOptions = 0x0010;
constexpr uint32_t IpConfigCurrent = 0x0014;
constexpr uint32_t CurrentIp = 0x0024;
constexpr uint32_t CurrentMask = 0x0034;
constexpr uint32_t CurrentGateway = 0x0044;
constexpr uint32_t ManufacturerName = 0x0048; // 32 bytes
constexpr uint32_t ModelName = 0x0068;        // 32 bytes
constexpr uint32_t DeviceVersion = 0x0088;    // 32 bytes
constexpr uint32_t ManufacturerInfo = 0x00A8; // 48 bytes
constexpr uint32_t SerialNumber = 0x00D8;     // 16 bytes
constexpr uint32_t UserDefinedName = 0x00E8;  // 16 bytes
constexpr uint32_t DiscoveryDataSize = 0x00F8;
constexpr uint32_t FirstUrl = 0x0200; // 512 bytes
constexpr uint32_t SecondUrl = 0x0400;
constexpr uint32_t UrlSize = 512;
constexpr uint32_t StreamChannelCount = 0x0904;
constexpr uint32_t ActionDeviceKey = 0x090C;
constexpr uint32_t GvcpCapability = 0x0934;
constexpr uint32_t HeartbeatTimeout = 0x0938;
constexpr uint32_t TimestampFrequencyHigh = 0x093C;
constexpr uint32_t TimestampFrequencyLow = 0x0940;
constexpr uint32_t TimestampControl = 0x0944; // bit 0 reset, bit 1 latch
constexpr uint32_t TimestampValueHigh = 0x0948;
constexpr uint32_t TimestampValueLow = 0x094C;
constexpr uint32_t ControlChannelPrivilege = 0x0A00;
constexpr uint32_t StreamChannelPort = 0x0D00;       // low 16 bits: host port
constexpr uint32_t StreamChannelPacketSize = 0x0D04; // low 16 bits; bit 31 fires a test packet
constexpr uint32_t StreamChannelPacketDelay = 0x0D08;
constexpr uint32_t StreamChannelDestination = 0x0D18;
constexpr uint32_t ActionGroupKey0 = 0x9800; // 0x10 per action
constexpr uint32_t ActionGroupMask0 = 0x9804;
} // namespace Bootstrap

constexpr uint32_t PrivilegeExclusive = 0x1;
constexpr uint32_t PrivilegeControl = 0x2;
constexpr uint32_t PacketSizeFireTest = 0x80000000u;
constexpr uint32_t PacketSizeDoNotFragment = 0x40000000u;
// IP (20) + UDP (8) + GVSP header: what a packet of packet size N leaves for data.
constexpr uint32_t GvspOverhead = 20 + 8 + 8;
constexpr uint32_t GvspOverheadExtended = 20 + 8 + 20;
constexpr uint32_t GvcpCapabilityAction = 1u << 6;
constexpr uint32_t GvcpCapabilityScheduledAction = 1u << 14;
constexpr uint32_t GvcpCapabilityPendingAck = 1u << 5;

struct SGvcpHeader
{
    // Commands: key/flags/command; acks: status/answer.
    uint16_t first = 0; // key << 8 | flags, or status
    uint16_t command = 0;
    uint16_t length = 0; // bytes after the header
    uint16_t id = 0;
};

// Builds a command packet (header + payload).
std::vector<uint8_t> MakeCommand(uint16_t command, uint8_t flags, uint16_t id, const std::vector<uint8_t>& payload);
// Splits a packet into header and payload. False when it is shorter than the
// header or its length field runs past the datagram (the payload is then the
// declared part only when it fits).
bool ParseHeader(const uint8_t* data, size_t size, SGvcpHeader& header, const uint8_t*& payload, size_t& payloadSize);

// The device record a discovery acknowledge carries (the first 0xF8 bytes
// of the bootstrap registers).
struct SDiscoveryInfo
{
    uint16_t versionMajor = 0, versionMinor = 0;
    uint32_t deviceMode = 0;
    std::array<uint8_t, 6> mac{};
    uint32_t ipConfigOptions = 0, ipConfigCurrent = 0;
    uint32_t ip = 0, mask = 0, gateway = 0; // host byte order
    std::string manufacturer, model, version, manufacturerInfo, serial, userName;
};
bool ParseDiscoveryAck(const uint8_t* payload, size_t size, SDiscoveryInfo& info);
std::vector<uint8_t> MakeDiscoveryData(const SDiscoveryInfo& info);

// ---- stream protocol ---------------------------------------------------------

enum EGvspFormat : uint8_t
{
    FormatLeader = 1,
    FormatTrailer = 2,
    FormatPayload = 3,
    FormatAllIn = 4
};

constexpr uint16_t PayloadTypeImage = 0x0001;
constexpr uint16_t PayloadTypeImageChunk = 0x4001;
constexpr size_t GvspHeaderSize = 8;
constexpr size_t GvspExtendedHeaderSize = 20;
constexpr size_t GvspImageLeaderSize = 36;

struct SGvspPacket
{
    uint16_t status = 0;
    uint64_t blockId = 0;
    uint8_t format = 0;
    uint32_t packetId = 0;
    bool extended = false;
    const uint8_t* data = nullptr; // after the header
    size_t dataSize = 0;
};
bool ParseGvspPacket(const uint8_t* data, size_t size, SGvspPacket& packet);

struct SImageLeader
{
    uint16_t payloadType = 0;
    uint64_t timestamp = 0;
    uint32_t pixelFormat = 0, width = 0, height = 0, offsetX = 0, offsetY = 0;
    uint16_t paddingX = 0, paddingY = 0;
};
bool ParseImageLeader(const uint8_t* data, size_t size, SImageLeader& leader);

// Standard (16-bit block id, 24-bit packet id) packets, as the emulation sends.
std::vector<uint8_t> MakeGvspHeader(uint16_t blockId, uint8_t format, uint32_t packetId, uint16_t status = 0);
std::vector<uint8_t> MakeImageLeader(uint16_t blockId, const SImageLeader& leader);
std::vector<uint8_t> MakeTrailer(uint16_t blockId, uint32_t packetId, uint16_t payloadType, uint32_t sizeY);

// ---- byte order --------------------------------------------------------------

inline uint16_t Get16(const uint8_t* p) { return uint16_t(p[0] << 8 | p[1]); }
inline uint32_t Get32(const uint8_t* p)
{
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | uint32_t(p[3]);
}
inline uint64_t Get64(const uint8_t* p) { return uint64_t(Get32(p)) << 32 | Get32(p + 4); }
inline void Put16(std::vector<uint8_t>& out, uint16_t v)
{
    out.push_back(uint8_t(v >> 8));
    out.push_back(uint8_t(v));
}
inline void Put32(std::vector<uint8_t>& out, uint32_t v)
{
    Put16(out, uint16_t(v >> 16));
    Put16(out, uint16_t(v));
}
inline void Put64(std::vector<uint8_t>& out, uint64_t v)
{
    Put32(out, uint32_t(v >> 32));
    Put32(out, uint32_t(v));
}

// A text a camera chose, fit for list views and log lines: control
// characters become "\xNN" escapes and the log's separator ";" a ",", so
// that a name cannot start a line or a field of its own. The discovery
// record's texts are made so.
std::string CameraText(const std::string& text);

// Dotted text of an address in host byte order, and back (Zelto::ParseIpAddress:
// false for anything that is not four decimal numbers up to 255 without
// leading zeros).
std::string IpText(uint32_t ip);
bool ParseIp(const std::string& text, uint32_t& ip);

} // namespace Zelto::Internal::GigE
