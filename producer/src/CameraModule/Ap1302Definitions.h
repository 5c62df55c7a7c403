/*
 * Turns each table row into function bodies in two steps. The row macro pastes its FORMAT or FORM
 * token onto a prefix such as AP1302_SET16_, and the adapter macro so chosen forwards the
 * constants its engine call needs. Adapters use the names device and value from the generated
 * function's parameters. Ap1302Registers.h must be included before the row macros are defined,
 * since it uses the same four names for declarations and undefines them at its end. The
 * definitions are not inline, so each table belongs in a single translation unit.
 */
#pragma once

// Turns the rows of one register table into function definitions. A
// generated translation unit includes this header and then one table file;
// every definition is a single call into the conversion engine.

#include "Ap1302Engine.h"
#include "Ap1302Registers.h"

// Every adapter of a kind takes the same parameter list, even where a constant such as FRACTION
// goes unused, so that the row macros can call whichever one the pasted token selects. #NAME
// becomes the text that starts the range error.
#define AP1302_SET16_UINT(NAME, ADDRESS, HIGH, LOW, FRACTION)                                                          \
    Ap1302Engine::setUnsigned16(device, #NAME, ADDRESS, HIGH, LOW, value)
// Passes 0 as the fraction whatever the row says: the value is in whole units, so 2.5 is stored as
// 3. Signed with fraction 0 also makes the engine print its range error in integers.
#define AP1302_SET16_SINT(NAME, ADDRESS, HIGH, LOW, FRACTION)                                                          \
    Ap1302Engine::setReal16(device, #NAME, ADDRESS, HIGH, LOW, Ap1302Engine::Signedness::Signed, 0, value)
// With FRACTION 8, a value of 1.5 is stored as 384, or 0x180.
#define AP1302_SET16_UFIX(NAME, ADDRESS, HIGH, LOW, FRACTION)                                                          \
    Ap1302Engine::setReal16(device, #NAME, ADDRESS, HIGH, LOW, Ap1302Engine::Signedness::Unsigned, FRACTION, value)
// With FRACTION 8 in a 16-bit field, -1.5 becomes -384 and is stored as 0xFE80.
#define AP1302_SET16_SFIX(NAME, ADDRESS, HIGH, LOW, FRACTION)                                                          \
    Ap1302Engine::setReal16(device, #NAME, ADDRESS, HIGH, LOW, Ap1302Engine::Signedness::Signed, FRACTION, value)
// Only LOW reaches the engine, as the bit number. No name is passed because a bool cannot be out
// of range.
#define AP1302_SET16_BOOL(NAME, ADDRESS, HIGH, LOW, FRACTION) Ap1302Engine::setFlag16(device, ADDRESS, LOW, value)

// The engine returns 16 bits; the cast narrows to the declared type. A field 11..8 is four bits
// wide and comes back as std::uint8_t, with nothing lost because the engine has already masked it.
#define AP1302_GET16_UINT(ADDRESS, HIGH, LOW, FRACTION)                                                                \
    static_cast<AP1302_RESULT16_UINT(HIGH, LOW)>(Ap1302Engine::getUnsigned16(device, ADDRESS, HIGH, LOW))
#define AP1302_GET16_SINT(ADDRESS, HIGH, LOW, FRACTION)                                                                \
    Ap1302Engine::getReal16(device, ADDRESS, HIGH, LOW, Ap1302Engine::Signedness::Signed, 0)
#define AP1302_GET16_UFIX(ADDRESS, HIGH, LOW, FRACTION)                                                                \
    Ap1302Engine::getReal16(device, ADDRESS, HIGH, LOW, Ap1302Engine::Signedness::Unsigned, FRACTION)
#define AP1302_GET16_SFIX(ADDRESS, HIGH, LOW, FRACTION)                                                                \
    Ap1302Engine::getReal16(device, ADDRESS, HIGH, LOW, Ap1302Engine::Signedness::Signed, FRACTION)
#define AP1302_GET16_BOOL(ADDRESS, HIGH, LOW, FRACTION) Ap1302Engine::getFlag16(device, ADDRESS, LOW)

// Writes the whole register without reading it first; HIGH and LOW have no effect here.
#define AP1302_SET32_RAW(NAME, ADDRESS, HIGH, LOW, FRACTION) Ap1302Engine::setRaw32(device, ADDRESS, value)
#define AP1302_SET32_BIT(NAME, ADDRESS, HIGH, LOW, FRACTION) Ap1302Engine::setBit32(device, ADDRESS, LOW, value)
#define AP1302_SET32_FIELD(NAME, ADDRESS, HIGH, LOW, FRACTION)                                                         \
    Ap1302Engine::setField32(device, #NAME, ADDRESS, HIGH, LOW, value)
// The engine fixes this form to bits 7..0, so the row's HIGH and LOW do not move the field. A
// value of 2.5 is stored as 5.
#define AP1302_SET32_HALF(NAME, ADDRESS, HIGH, LOW, FRACTION)                                                          \
    Ap1302Engine::setHalfSteps32(device, #NAME, ADDRESS, value)
// Takes no name because this form saturates instead of throwing.
#define AP1302_SET32_SFIX(NAME, ADDRESS, HIGH, LOW, FRACTION)                                                          \
    Ap1302Engine::setSignedFixed32(device, ADDRESS, FRACTION, value)
// Covers the full register: with FRACTION 16, 1.5 is stored as 0x18000.
#define AP1302_SET32_UFIX(NAME, ADDRESS, HIGH, LOW, FRACTION)                                                          \
    Ap1302Engine::setUnsignedFixed32(device, #NAME, ADDRESS, FRACTION, value)

#define AP1302_GET32_RAW(ADDRESS, HIGH, LOW, FRACTION) Ap1302Engine::getRaw32(device, ADDRESS)
#define AP1302_GET32_BIT(ADDRESS, HIGH, LOW, FRACTION) Ap1302Engine::getBit32(device, ADDRESS, LOW)
#define AP1302_GET32_FIELD(ADDRESS, HIGH, LOW, FRACTION) Ap1302Engine::getField32(device, ADDRESS, HIGH, LOW)
#define AP1302_GET32_HALF(ADDRESS, HIGH, LOW, FRACTION) Ap1302Engine::getHalfSteps32(device, ADDRESS)
#define AP1302_GET32_SFIX(ADDRESS, HIGH, LOW, FRACTION) Ap1302Engine::getSignedFixed32(device, ADDRESS, FRACTION)
#define AP1302_GET32_UFIX(ADDRESS, HIGH, LOW, FRACTION) Ap1302Engine::getUnsignedFixed32(device, ADDRESS, FRACTION)

// The argument and result types come from the same macros as the declarations in
// Ap1302Registers.h. Were a parameter type to differ, this would define a new overload and leave
// the declared setter without a body. The result macro takes HIGH and LOW because the UINT type
// depends on the field's width.
#define AP1302_REG16(NAME, ADDRESS, HIGH, LOW, FORMAT, FRACTION)                                                       \
    void set_##NAME(BusDevice& device, AP1302_ARG16_##FORMAT value)                                                    \
    {                                                                                                                  \
        AP1302_SET16_##FORMAT(NAME, ADDRESS, HIGH, LOW, FRACTION);                                                     \
    }                                                                                                                  \
    AP1302_RESULT16_##FORMAT(HIGH, LOW) get_##NAME(BusDevice& device)                                                  \
    {                                                                                                                  \
        return AP1302_GET16_##FORMAT(ADDRESS, HIGH, LOW, FRACTION);                                                    \
    }
// Generates no setter, so code that tries to write such a row fails to compile.
#define AP1302_RO16(NAME, ADDRESS, HIGH, LOW, FORMAT, FRACTION)                                                        \
    AP1302_RESULT16_##FORMAT(HIGH, LOW) get_##NAME(BusDevice& device)                                                  \
    {                                                                                                                  \
        return AP1302_GET16_##FORMAT(ADDRESS, HIGH, LOW, FRACTION);                                                    \
    }
// Unlike the 16-bit form, the result type depends on FORM alone, so its macro takes no arguments.
#define AP1302_REG32(NAME, ADDRESS, HIGH, LOW, FORM, FRACTION)                                                         \
    void set_##NAME(BusDevice& device, AP1302_ARG32_##FORM value)                                                      \
    {                                                                                                                  \
        AP1302_SET32_##FORM(NAME, ADDRESS, HIGH, LOW, FRACTION);                                                       \
    }                                                                                                                  \
    AP1302_RESULT32_##FORM get_##NAME(BusDevice& device) { return AP1302_GET32_##FORM(ADDRESS, HIGH, LOW, FRACTION); }
#define AP1302_RO32(NAME, ADDRESS, HIGH, LOW, FORM, FRACTION)                                                          \
    AP1302_RESULT32_##FORM get_##NAME(BusDevice& device) { return AP1302_GET32_##FORM(ADDRESS, HIGH, LOW, FRACTION); }
