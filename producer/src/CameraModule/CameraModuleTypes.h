#pragma once

// Value types shared by the camera-module interface, the AP1302 module and
// the image processor's bring-up.

#include <cstdint>
#include <ostream>

enum class AntiFlickerMode : std::int32_t
{
    Off = 0,
    Auto = 1,
    Manual_50Hz = 2,
    Manual_60Hz = 3
};

enum class ColorSpace : std::int32_t
{
    Off = 0,
    sRGB = 1
};

enum class TriggerSelector : std::int32_t
{
    FrameBurstStart = 0,
    FrameBurstEnd = 1,
    FrameBurstActive = 2,
    FrameStart = 3,
    FrameEnd = 4,
    FrameActive = 5,
    ExposureStart = 6,
    ExposureEnd = 7,
    ExposureActive = 8
};

// The digital line comes first.
enum class TriggerSourceCategory : std::int32_t
{
    DigitalIoLine = 0,
    Software = 1
};

enum class TriggerActivation : std::int32_t
{
    RisingEdge = 0,
    FallingEdge = 1,
    AnyEdge = 2,
    LevelHigh = 3,
    LevelLow = 4
};

std::ostream& operator<<(std::ostream& out, AntiFlickerMode mode);
std::ostream& operator<<(std::ostream& out, ColorSpace space);
std::ostream& operator<<(std::ostream& out, TriggerSelector selector);
std::ostream& operator<<(std::ostream& out, TriggerSourceCategory category);
std::ostream& operator<<(std::ostream& out, TriggerActivation activation);

namespace mcm {

// The CSI-2 link of the camera module as its kernel driver reports it.
struct CsiConfiguration
{
    std::uint64_t laneDatarate = 0; // bit/s per lane: twice the link frequency
    std::uint32_t laneCount = 0;    // 1 to 4 when valid
    std::uint8_t laneAssignment[4] = {0, 0, 0, 0};
};
static_assert(sizeof(CsiConfiguration) == 16, "the driver's record is 16 bytes");

} // namespace mcm

// What the register runtime asks of a trigger; the AP1302 module ignores it.
struct TriggerConfiguration
{
    TriggerSelector selector = TriggerSelector::FrameBurstStart;
    bool enabled = false;
    TriggerSourceCategory sourceCategory = TriggerSourceCategory::Software;
    std::uint32_t sourceLine = 0;
    TriggerActivation activation = TriggerActivation::RisingEdge;
    double delay = 0.0;
};
