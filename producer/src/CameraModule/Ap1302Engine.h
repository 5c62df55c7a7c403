#pragma once

// The one conversion engine behind every generated AP1302 accessor: value
// scaling and rounding, the range test and its message, whole-register
// writes and read-modify-write of fields. The generated functions only pass
// their row's constants.

#include "BusDevice.h"

#include <cstdint>

namespace Ap1302Engine {

enum class Signedness
{
    Unsigned,
    Signed
};

// ---- 16-bit registers -------------------------------------------------

// Integer field HIGH..LOW (15..0 for the whole register): accepts 0 to
// 2^w - 1.
void setUnsigned16(BusDevice& device, const char* name, std::uint16_t address, int high, int low, std::int32_t value);
// Real-valued field: value * 2^fraction rounded half away from zero,
// saturated to 32 bits, then tested against the field's raw range.
void setReal16(BusDevice& device, const char* name, std::uint16_t address, int high, int low, Signedness signedness,
               int fraction, double value);
void setFlag16(BusDevice& device, std::uint16_t address, int bit, bool value);

std::uint16_t getUnsigned16(BusDevice& device, std::uint16_t address, int high, int low);
double getReal16(BusDevice& device, std::uint16_t address, int high, int low, Signedness signedness, int fraction);
bool getFlag16(BusDevice& device, std::uint16_t address, int bit);

// ---- 32-bit registers -------------------------------------------------

void setRaw32(BusDevice& device, std::uint16_t address, std::uint32_t value);
void setBit32(BusDevice& device, std::uint16_t address, int bit, bool value);
void setField32(BusDevice& device, const char* name, std::uint16_t address, int high, int low, std::int32_t value);
// Bits 7..0 in half steps: 0 to 127.5.
void setHalfSteps32(BusDevice& device, const char* name, std::uint16_t address, double value);
// value * 2^fraction, rounded, saturated to signed 32 bits; no range test.
void setSignedFixed32(BusDevice& device, std::uint16_t address, int fraction, double value);
// value * 2^fraction, rounded; must lie in 0 to 2^32 - 1.
void setUnsignedFixed32(BusDevice& device, const char* name, std::uint16_t address, int fraction, double value);

std::uint32_t getRaw32(BusDevice& device, std::uint16_t address);
bool getBit32(BusDevice& device, std::uint16_t address, int bit);
std::uint32_t getField32(BusDevice& device, std::uint16_t address, int high, int low);
double getHalfSteps32(BusDevice& device, std::uint16_t address);
double getSignedFixed32(BusDevice& device, std::uint16_t address, int fraction);
double getUnsignedFixed32(BusDevice& device, std::uint16_t address, int fraction);

// ---- shared helpers (exposed for tests) --------------------------------

// Rounds half away from zero as the register map expects: add or subtract
// 0.5 in double precision, then truncate with saturation to 32 bits; a NaN
// gives 0. Deliberately not std::round, whose result differs for values
// such as 0.49999999999999994.
std::int32_t roundSaturate32(double scaled);
// As above into 64 bits (the unsigned 32-bit fixed-point and half-step forms).
std::int64_t roundSaturate64(double scaled);

} // namespace Ap1302Engine
