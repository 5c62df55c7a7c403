#pragma once

// The AP1302 register accessors: one free function per register or field
// of the image signal processor's register map, all acting on the
// processor's BusDevice.
//
// The functions are declared from the register tables in tables/*.def, one
// X-macro row per accessor pair or getter:
//
//   AP1302_REG16(NAME, ADDRESS, HIGH, LOW, FORMAT, FRACTION)
//       16-bit register or field HIGH..LOW, written by set_NAME and read by
//       get_NAME. FORMAT and the C++ types:
//         UINT  void set_NAME(BusDevice&, std::int32_t)   get: std::uint8_t for
//               a field of up to 8 bits, otherwise std::uint16_t
//         SINT  void set_NAME(BusDevice&, double)         get: double (signed)
//         UFIX  void set_NAME(BusDevice&, double)         get: double, value / 2^FRACTION
//         SFIX  void set_NAME(BusDevice&, double)         get: double (signed)
//         BOOL  void set_NAME(BusDevice&, bool)           get: bool (HIGH == LOW)
//   AP1302_RO16(NAME, ADDRESS, HIGH, LOW, FORMAT, FRACTION)
//       read-only 16-bit register or field: get_NAME only, types as above.
//   AP1302_REG32(NAME, ADDRESS, HIGH, LOW, FORM, FRACTION)
//       32-bit register or field with set_NAME and get_NAME:
//         RAW   set: std::uint32_t (bit pattern)          get: std::uint32_t
//         BIT   set: bool                                 get: bool
//         FIELD set: std::int32_t (range checked)         get: std::uint32_t
//         HALF  set: double (half steps in bits 7..0)     get: double
//         SFIX  set: double (signed, saturating)          get: double
//         UFIX  set: double (range checked)               get: double
//   AP1302_RO32(NAME, ADDRESS, HIGH, LOW, FORM, FRACTION)
//       read-only 32-bit register or field: get_NAME only.
//
// Every setter tests its value before the bus is touched and throws
// std::range_error "<NAME>: Value <v> outside range <min>...<max>." for a
// value outside its field; a setter of part of a register reads it first and
// keeps the other bits. Every getter is one register read. Exceptions of the
// bus device pass through unchanged. Nothing here holds state or a lock:
// callers that share one device across threads serialise field writes.

#include "BusDevice.h"

#include <cstdint>
#include <type_traits>

namespace Ap1302Engine {
// Integer reads of up to 8 bits come back as a byte, wider ones as 16 bits.
template <int Width>
using UnsignedField16 = std::conditional_t<(Width <= 8), std::uint8_t, std::uint16_t>;
} // namespace Ap1302Engine

#define AP1302_ARG16_UINT std::int32_t
#define AP1302_ARG16_SINT double
#define AP1302_ARG16_UFIX double
#define AP1302_ARG16_SFIX double
#define AP1302_ARG16_BOOL bool

#define AP1302_RESULT16_UINT(HIGH, LOW) Ap1302Engine::UnsignedField16<(HIGH) - (LOW) + 1>
#define AP1302_RESULT16_SINT(HIGH, LOW) double
#define AP1302_RESULT16_UFIX(HIGH, LOW) double
#define AP1302_RESULT16_SFIX(HIGH, LOW) double
#define AP1302_RESULT16_BOOL(HIGH, LOW) bool

#define AP1302_ARG32_RAW std::uint32_t
#define AP1302_ARG32_BIT bool
#define AP1302_ARG32_FIELD std::int32_t
#define AP1302_ARG32_HALF double
#define AP1302_ARG32_SFIX double
#define AP1302_ARG32_UFIX double

#define AP1302_RESULT32_RAW std::uint32_t
#define AP1302_RESULT32_BIT bool
#define AP1302_RESULT32_FIELD std::uint32_t
#define AP1302_RESULT32_HALF double
#define AP1302_RESULT32_SFIX double
#define AP1302_RESULT32_UFIX double

#define AP1302_REG16(NAME, ADDRESS, HIGH, LOW, FORMAT, FRACTION)                                                       \
    void set_##NAME(BusDevice& device, AP1302_ARG16_##FORMAT value);                                                   \
    AP1302_RESULT16_##FORMAT(HIGH, LOW) get_##NAME(BusDevice& device);
#define AP1302_RO16(NAME, ADDRESS, HIGH, LOW, FORMAT, FRACTION)                                                        \
    AP1302_RESULT16_##FORMAT(HIGH, LOW) get_##NAME(BusDevice& device);
#define AP1302_REG32(NAME, ADDRESS, HIGH, LOW, FORM, FRACTION)                                                         \
    void set_##NAME(BusDevice& device, AP1302_ARG32_##FORM value);                                                     \
    AP1302_RESULT32_##FORM get_##NAME(BusDevice& device);
#define AP1302_RO32(NAME, ADDRESS, HIGH, LOW, FORM, FRACTION) AP1302_RESULT32_##FORM get_##NAME(BusDevice& device);

#include "tables/Ap1302AllTables.inc"

#undef AP1302_REG16
#undef AP1302_RO16
#undef AP1302_REG32
#undef AP1302_RO32

// Moves the device out of `source` (which is left empty) into the result.
BusDevice makeBusDevice(BusDevice&& source);
