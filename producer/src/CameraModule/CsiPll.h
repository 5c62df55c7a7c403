#pragma once

// The AP1302's CSI-2 clock set-up: the table of set-ups by lane datarate,
// the rule that picks one, and the step of the firmware upload that writes
// the chosen set-up into the processor between two boot stages.

#include <chrono>
#include <cstddef>
#include <cstdint>

class Ap1302Firmware;
class IspSensor;

namespace Csi {

struct PllEntry
{
    double datarate;     // Mbit/s per lane: the look-up key
    double secondNumber; // part of the set-up, not written
    double reg6024;      // register 0x6024
    std::uint32_t pll0Div;
    std::uint32_t pll1Div;
    std::uint32_t divCpu;
    std::uint32_t divIpipe;
    std::uint32_t divSinf;
    std::uint32_t divHinf;
    std::uint32_t divHinfMipi;
    std::uint32_t divIp;
    std::uint32_t divSpiField; // the SPI divider's DIV field; the register gets fixedDivSpi
    std::uint32_t divPriSensor;
    std::uint32_t divSecSensor;
    std::uint32_t reserved;
};
static_assert(sizeof(PllEntry) == 72, "a table entry is 72 bytes");

constexpr std::size_t CsiPllTableSize = 331;
extern const PllEntry CsiPllTable[CsiPllTableSize];

constexpr float MinLaneDatarate = 80.0f;
constexpr float MaxLaneDatarate = 1200.0f;
// PREVIEW_DIV_SPI: the DIV field 62 in bits 1 to 7.
constexpr std::uint32_t fixedDivSpi = 124;

// The entry with the highest datarate not above `laneDatarate` (compared in
// double precision after widening the request); null below 80 Mbit/s or for
// a value that is not a number.
const PllEntry* findPllEntry(float laneDatarate);

using Timeout = std::chrono::duration<double>;

// Writes `stage` to BOOTDATA_STAGE and reads it back without pause until it
// matches; throws std::runtime_error "ISP firmware upload boot stage
// timeout" when a read does not match after `timeout` has passed.
void runBootStage(IspSensor& sensor, std::uint16_t stage, const Timeout& timeout);

// The upload's callback before each chunk: programs the chosen set-up when
// the chunk starts at the model's split offset, inside boot stages 1 and 2.
// Holds references to what the upload owns.
class SetPll
{
public:
    SetPll(const Ap1302Firmware& firmware, const PllEntry& entry, IspSensor& sensor, const Timeout& timeout,
           const bool& userSupplied, const float& laneDatarate);

    void operator()(std::uint64_t offset) const;

private:
    const Ap1302Firmware& m_firmware;
    const PllEntry& m_entry;
    IspSensor& m_sensor;
    const Timeout& m_timeout;
    const bool& m_userSupplied;
    const float& m_laneDatarate;
};

} // namespace Csi
