/*
 * Converts between the values callers use and the raw bits in the registers. Setters scale and
 * round first, then test the range where the form has one, and only then reach the bus, so a
 * rejected value leaves the register as it was. Partial fields go through writeField16 or
 * writeField32, whose read and write are two separate bus operations. Getters reverse the path:
 * read, mask, shift, extend the sign where needed and scale back.
 */
#include "Ap1302Engine.h"

#include <cmath>
#include <limits>
#include <sstream>
#include <stdexcept>

namespace Ap1302Engine {
namespace {

// "<name>: Value <v> outside range <min>...<max>." in a stream's default
// formatting: integers as plain decimals, reals with six significant digits.
template <typename T>
[[noreturn]] void throwRange(const char* name, T value, T minimum, T maximum)
{
    std::ostringstream text;
    text << name << ": Value " << value << " outside range " << minimum << "..." << maximum << ".";
    throw std::range_error(text.str());
}

// Bits high..low set: 11 and 4 give width 8 and mask 0xFF0. Width 32 is handled apart because
// shifting a 32-bit value by 32 is undefined.
constexpr std::uint32_t fieldMask(int high, int low)
{
    const int width = high - low + 1;
    const std::uint32_t bits = width >= 32 ? 0xFFFFFFFFu : ((std::uint32_t{1} << width) - 1u);
    return bits << low;
}

double roundHalfAway(double scaled)
{
    // NaN fails the comparison and takes the subtracting branch; -0.0 counts
    // as not negative.
    return scaled >= 0.0 ? scaled + 0.5 : scaled - 0.5;
}

std::uint16_t read16(BusDevice& device, std::uint16_t address)
{
    // Initialised so that the result is defined even if the device stores nothing.
    std::uint16_t value = 0;
    device.read16(address, &value);
    return value;
}

std::uint32_t read32(BusDevice& device, std::uint16_t address)
{
    std::uint32_t value = 0;
    device.read32(address, &value);
    return value;
}

void writeField16(BusDevice& device, std::uint16_t address, int high, int low, std::uint32_t raw)
{
    // A whole-register write has no bits to keep, so the read is skipped.
    if (high == 15 && low == 0) {
        device.write16(address, static_cast<std::uint16_t>(raw));
        return;
    }
    // For field 7..4, old contents 0xABCD and raw 3, the mask is 0xF0 and 0xAB3D is written.
    // Masking the shifted value keeps excess bits of raw out of neighbouring fields.
    const std::uint32_t mask = fieldMask(high, low);
    const std::uint32_t old = read16(device, address);
    device.write16(address, static_cast<std::uint16_t>((old & ~mask) | ((raw << low) & mask)));
}

void writeField32(BusDevice& device, std::uint16_t address, int high, int low, std::uint32_t raw)
{
    const std::uint32_t mask = fieldMask(high, low);
    const std::uint32_t old = read32(device, address);
    device.write32(address, (old & ~mask) | ((raw << low) & mask));
}

} // namespace

std::int32_t roundSaturate32(double scaled)
{
    const double sum = roundHalfAway(scaled);
    // Tested first because a NaN fails both comparisons below and would reach the cast, which is
    // undefined for it.
    if (std::isnan(sum))
        return 0;
    if (sum >= 2147483648.0)
        return std::numeric_limits<std::int32_t>::max();
    // The limit is one below the minimum because the cast truncates towards zero: -2147483648.5
    // still becomes -2147483648, which fits.
    if (sum <= -2147483649.0)
        return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(sum);
}

std::int64_t roundSaturate64(double scaled)
{
    const double sum = roundHalfAway(scaled);
    if (std::isnan(sum))
        return 0;
    if (sum >= 9223372036854775808.0)
        return std::numeric_limits<std::int64_t>::max();
    // A strict comparison suffices: -2^63 itself fits, and the next lower double is already far
    // outside the range.
    if (sum < -9223372036854775808.0)
        return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(sum);
}

// ---- 16-bit ----------------------------------------------------------------

void setUnsigned16(BusDevice& device, const char* name, std::uint16_t address, int high, int low, std::int32_t value)
{
    const std::uint32_t maximum = (std::uint32_t{1} << (high - low + 1)) - 1u;
    // The cast turns negative values into large ones, -1 into 4294967295, so one comparison
    // rejects both ends. The message still shows the signed original.
    if (static_cast<std::uint32_t>(value) > maximum)
        throwRange<long long>(name, value, 0, maximum);
    writeField16(device, address, high, low, static_cast<std::uint32_t>(value));
}

void setReal16(BusDevice& device, const char* name, std::uint16_t address, int high, int low, Signedness signedness,
               int fraction, double value)
{
    const int width = high - low + 1;
    // Saturation keeps a huge input out of range instead of letting it wrap into the field. A NaN
    // becomes 0 and passes the test.
    const std::int32_t a = roundSaturate32(std::ldexp(value, fraction));
    std::int32_t minimum = 0;
    std::int32_t maximum = static_cast<std::int32_t>((std::uint32_t{1} << width) - 1u);
    // Eight bits give -128 to 127.
    if (signedness == Signedness::Signed) {
        minimum = -(std::int32_t{1} << (width - 1));
        maximum = (std::int32_t{1} << (width - 1)) - 1;
    }
    if (a < minimum || a > maximum) {
        if (signedness == Signedness::Signed && fraction == 0)
            throwRange<long long>(name, a, minimum, maximum);
        // Reports the rounded raw value scaled back, not the input: in an unsigned 8-bit field
        // with fraction 4, 16.03 becomes 256 and is reported as 16 outside 0...15.9375.
        throwRange<double>(name, std::ldexp(a, -fraction), std::ldexp(minimum, -fraction),
                           std::ldexp(maximum, -fraction));
    }
    // Two's complement in the field's width for signed values.
    writeField16(device, address, high, low, static_cast<std::uint32_t>(a) & fieldMask(width - 1, 0));
}

void setFlag16(BusDevice& device, std::uint16_t address, int bit, bool value)
{
    writeField16(device, address, bit, bit, value ? 1u : 0u);
}

std::uint16_t getUnsigned16(BusDevice& device, std::uint16_t address, int high, int low)
{
    return static_cast<std::uint16_t>((read16(device, address) & fieldMask(high, low)) >> low);
}

double getReal16(BusDevice& device, std::uint16_t address, int high, int low, Signedness signedness, int fraction)
{
    const int width = high - low + 1;
    std::int32_t field = static_cast<std::int32_t>((read16(device, address) & fieldMask(high, low)) >> low);
    // Restores the sign: in an 8-bit field raw 254 is at least 128 and becomes -2, which with
    // fraction 1 reads as -1.
    if (signedness == Signedness::Signed && field >= (std::int32_t{1} << (width - 1)))
        field -= std::int32_t{1} << width;
    return std::ldexp(static_cast<double>(field), -fraction);
}

bool getFlag16(BusDevice& device, std::uint16_t address, int bit)
{
    return ((read16(device, address) >> bit) & 1u) != 0;
}

// ---- 32-bit ----------------------------------------------------------------

void setRaw32(BusDevice& device, std::uint16_t address, std::uint32_t value) { device.write32(address, value); }

void setBit32(BusDevice& device, std::uint16_t address, int bit, bool value)
{
    writeField32(device, address, bit, bit, value ? 1u : 0u);
}

void setField32(BusDevice& device, const char* name, std::uint16_t address, int high, int low, std::int32_t value)
{
    // fieldMask also copes with a 32-bit field, where the plain shift used in setUnsigned16 would
    // be undefined.
    const std::uint32_t maximum = fieldMask(high - low, 0);
    if (static_cast<std::uint32_t>(value) > maximum)
        throwRange<long long>(name, value, 0, maximum);
    writeField32(device, address, high, low, static_cast<std::uint32_t>(value));
}

void setHalfSteps32(BusDevice& device, const char* name, std::uint16_t address, double value)
{
    // The test follows the rounding, so 127.7 gives 255 and is accepted, while 127.8 gives 256 and
    // is reported as 128.
    const std::int64_t r = roundSaturate64(2.0 * value);
    if (r < 0 || r > 255)
        throwRange<double>(name, static_cast<double>(r) * 0.5, 0.0, 127.5);
    writeField32(device, address, 7, 0, static_cast<std::uint32_t>(r));
}

void setSignedFixed32(BusDevice& device, std::uint16_t address, int fraction, double value)
{
    // The cast keeps the two's complement pattern: -0.5 with fraction 16 is -32768, written as
    // 0xFFFF8000.
    device.write32(address, static_cast<std::uint32_t>(roundSaturate32(std::ldexp(value, fraction))));
}

void setUnsignedFixed32(BusDevice& device, const char* name, std::uint16_t address, int fraction, double value)
{
    // Rounded in 64 bits because valid raw values reach 4294967295, beyond a signed 32-bit
    // integer.
    const std::int64_t r = roundSaturate64(std::ldexp(value, fraction));
    if (r < 0 || r > 0xFFFFFFFFll)
        throwRange<double>(name, std::ldexp(static_cast<double>(r), -fraction), 0.0,
                           std::ldexp(4294967295.0, -fraction));
    device.write32(address, static_cast<std::uint32_t>(r));
}

std::uint32_t getRaw32(BusDevice& device, std::uint16_t address) { return read32(device, address); }

bool getBit32(BusDevice& device, std::uint16_t address, int bit)
{
    return ((read32(device, address) >> bit) & 1u) != 0;
}

std::uint32_t getField32(BusDevice& device, std::uint16_t address, int high, int low)
{
    return (read32(device, address) & fieldMask(high, low)) >> low;
}

double getHalfSteps32(BusDevice& device, std::uint16_t address)
{
    return static_cast<double>(read32(device, address) & 0xFFu) * 0.5;
}

double getSignedFixed32(BusDevice& device, std::uint16_t address, int fraction)
{
    // The bits must be taken as signed before the conversion to double; otherwise 0xFFFF8000 would
    // read as a large positive number.
    return std::ldexp(static_cast<double>(static_cast<std::int32_t>(read32(device, address))), -fraction);
}

double getUnsignedFixed32(BusDevice& device, std::uint16_t address, int fraction)
{
    return std::ldexp(static_cast<double>(read32(device, address)), -fraction);
}

} // namespace Ap1302Engine
