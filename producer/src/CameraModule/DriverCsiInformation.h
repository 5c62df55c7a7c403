#pragma once

// The CSI-2 lane information the camera module's kernel driver reports
// through its private V4L2 control.

#include "CameraModuleTypes.h"

#include <cstdint>

namespace mcm {

constexpr std::uint32_t csiInformationControl = 0x00981004;
constexpr std::uint32_t csiInformationSize = 16;

// Fills `csi` from the driver's 16-byte record (link frequency in hertz as
// a host-order 64-bit number, the lane count, one assignment byte per lane):
// the datarate is twice the link frequency. True when the lane count is 1
// to 4; otherwise the datarate and lane count are written all the same and
// the assignment is left alone.
bool csiFromDriverRecord(const std::uint8_t (&record)[csiInformationSize], CsiConfiguration& csi);

} // namespace mcm

// Asks the driver behind the open capture-node descriptor `device`. False
// (with a warning in the module log) when the request fails or is refused,
// or when the lane count is not 1 to 4. Never throws.
bool GetDriverCsiInformation(int device, mcm::CsiConfiguration& csi);
