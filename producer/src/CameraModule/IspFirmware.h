#pragma once

// Brings the camera module's AP1302 from reset to running firmware: settles
// the CSI-2 lane datarate, checks the chip, uploads the model's image
// through the 8 KB boot-data window with the clock set-up at the model's
// split offset, and waits for the boot and the checksum.

#include "CameraModuleTypes.h"

#include <chrono>
#include <cstdint>
#include <vector>

class Ap1302Firmware;
class IspSensor;

namespace IspFirmware {

// One piece of the upload: `length` image bytes from `offset`.
struct UploadChunk
{
    std::uint64_t length;
    std::uint64_t offset;
    bool operator==(const UploadChunk& other) const { return length == other.length && offset == other.offset; }
};

constexpr std::uint64_t bootWindowSize = 8192;
constexpr std::uint16_t bootWindowAddress = 0x8000;
// Each wait of the bring-up (both boot stages of the clock set-up, the boot
// and the checksum).
constexpr std::chrono::duration<double> waitTimeout{2.0};

// Chunks that never cross the split offset or an 8 KB boundary of the
// image offset, in upload order.
std::vector<UploadChunk> planUpload(std::uint64_t imageSize, std::uint64_t splitOffset);

// Runs the whole bring-up. Throws std::runtime_error with the bring-up's
// own texts; errors of the bus and the register writers pass through.
void loadIspFirmware(IspSensor& sensor, const mcm::CsiConfiguration& csi);

// The same with a given firmware object in place of the model's.
void loadIspFirmware(IspSensor& sensor, const mcm::CsiConfiguration& csi, const Ap1302Firmware& firmware);

} // namespace IspFirmware
