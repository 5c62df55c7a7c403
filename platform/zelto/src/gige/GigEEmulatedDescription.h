// EMULATION: register map of the emulated GigE Vision camera, and the
// GenICam description that lays its features over those registers.
#pragma once

#include <cstdint>
#include <string>

namespace Zelto::Internal::GigE {

enum EReg : uint32_t
{
    RegWidth = 0x1000,
    RegHeight = 0x1004,
    RegPixelFormat = 0x1008,
    RegPayloadSize = 0x100C,
    RegAcquisitionStart = 0x1010,
    RegAcquisitionStop = 0x1014,
    RegFrameRate = 0x1018, // 8-byte double
    RegTriggerMode = 0x1020,
    RegTriggerSource = 0x1024,
    RegTriggerSoftware = 0x1028,
    RegFrameTransmissionDelay = 0x102C,
    RegThroughputLimitMode = 0x1030,
    RegThroughputLimit = 0x1034,
    RegActionSelector = 0x1038,
    RegPtpEnable = 0x1040,
    RegPtpLatch = 0x1044,
    RegPtpStatus = 0x1048,
    RegPtpOffset = 0x104C,
    RegTLParamsLocked = 0x1050,
    RegPacketLoss = 0x1054,
    RegTriggerSelector = 0x1058,
    RegAcquisitionMode = 0x105C,
    XmlAddress = 0x10000
};

constexpr uint32_t Mono8 = 0x01080001;
constexpr uint32_t TriggerSourceSoftware = 0;
constexpr uint32_t TriggerSourceAction1 = 1;

// The camera's GenICam description (stored in its memory at XmlAddress).
std::string BuildXml();

} // namespace Zelto::Internal::GigE
