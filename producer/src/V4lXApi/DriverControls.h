#pragma once
// The private V4L2 controls of the camera module's kernel driver that
// identify it: its interface version and the device information record.
#include <cstdint>
#include <string>

constexpr std::uint32_t V4L2_CID_VARDEK_INTERFACE_VERSION = 0x981001;
constexpr std::uint32_t V4L2_CID_VARDEK_DEVICE_INFORMATION = 0x981003;
constexpr std::uint32_t kDriverDeviceInformationMagic = 0x050991B0;

// The driver's record, 464 bytes, little-endian. Each text holds at most 64
// characters and a terminating zero.
struct __attribute__((packed)) DriverDeviceInformation
{
    std::uint32_t magic;
    std::uint32_t gencpVersion;
    char manufacturerName[65];
    char modelName[65];
    char familyName[65];
    char deviceVersion[65];
    char manufacturerInfo[65];
    char serialNumber[65];
    char userDefinedName[65];
    std::uint8_t reserved;
};
static_assert(sizeof(DriverDeviceInformation) == 464, "the driver's record has 464 bytes");

// A text field up to its terminating zero, never past its 65 bytes.
std::string fieldText(const char (&field)[65]);

// The driver interface version (major << 16 | minor), or 0 when the node's
// driver does not answer (logged as the driver check says).
std::uint32_t GetDriverInterfaceVersion(int descriptor);
// Whether the major version is 1; logs the mismatch otherwise.
bool DriverVersionIsGood(std::uint32_t version);
// Fills the record; false (logged) when the driver does not give a valid one.
bool GetDriverDeviceInformation(int descriptor, DriverDeviceInformation& record);
