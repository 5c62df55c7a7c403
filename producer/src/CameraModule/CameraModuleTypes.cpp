/*
 * Prints the camera module's enumerations by name, for use in log lines. Each operator supplies
 * its own name table, and printName does the lookup and the range check.
 */
#include "CameraModuleTypes.h"

namespace {

// A value outside its enumeration is a programming error; it prints as the
// number so a log line still shows what arrived.
template <typename Enum, std::size_t N>
std::ostream& printName(std::ostream& out, Enum value, const char* const (&names)[N])
{
    const auto index = static_cast<std::int32_t>(value);
    // The sign is tested first, because a negative index cast to std::size_t would become a huge
    // number. AntiFlickerMode has four names, so 3 prints "Manual_60Hz" and 4 prints "4".
    if (index >= 0 && static_cast<std::size_t>(index) < N)
        return out << names[index];
    return out << index;
}

} // namespace

std::ostream& operator<<(std::ostream& out, AntiFlickerMode mode)
{
    // Names are found by position, so this order must follow the enumerators' values; the same
    // holds for the tables below.
    static const char* const names[] = {"Off", "Auto", "Manual_50Hz", "Manual_60Hz"};
    return printName(out, mode, names);
}

std::ostream& operator<<(std::ostream& out, ColorSpace space)
{
    static const char* const names[] = {"Off", "sRGB"};
    return printName(out, space, names);
}

std::ostream& operator<<(std::ostream& out, TriggerSelector selector)
{
    static const char* const names[] = {"FrameBurstStart", "FrameBurstEnd", "FrameBurstActive",
                                        "FrameStart",      "FrameEnd",      "FrameActive",
                                        "ExposureStart",   "ExposureEnd",   "ExposureActive"};
    return printName(out, selector, names);
}

std::ostream& operator<<(std::ostream& out, TriggerSourceCategory category)
{
    static const char* const names[] = {"DigitalIoLine", "Software"};
    return printName(out, category, names);
}

std::ostream& operator<<(std::ostream& out, TriggerActivation activation)
{
    static const char* const names[] = {"RisingEdge", "FallingEdge", "AnyEdge", "LevelHigh", "LevelLow"};
    return printName(out, activation, names);
}
