/*
 * Describes register accessors as constant rows that can be walked in a loop. A row pairs the
 * location and number format of a bit field with wrapped function pointers, and the wrapper's
 * constructors sort each function by its C++ signature into the matching slot. Callers take a span
 * from rows16() or rows32(), step from begin to end, and test which slot is filled before calling
 * through it.
 */
#pragma once

// Every AP1302 accessor as data: its table, name, register, field and form,
// with pointers to the generated functions. Built from the same table files
// as the library, so the self-test can walk the whole catalogue.

#include "Ap1302Registers.h"

#include <cstddef>
#include <cstdint>

namespace Ap1302Catalogue {

enum class Fmt
{
    UINT,
    SINT,
    UFIX,
    SFIX,
    BOOL
};
// Number form of a 32-bit row. HALF counts in steps of 0.5, so a raw 255 stands for 127.5.
enum class Form
{
    RAW,
    BIT,
    FIELD,
    HALF,
    SFIX,
    UFIX
};

struct Setter16
{
    void (*asInt)(BusDevice&, std::int32_t) = nullptr;
    void (*asReal)(BusDevice&, double) = nullptr;
    void (*asBool)(BusDevice&, bool) = nullptr;
    // A nullptr marks a read-only row and leaves every slot null. Without this overload, nullptr
    // would fit the three pointer constructors equally well and the call would be ambiguous.
    constexpr Setter16(std::nullptr_t) {}
    constexpr Setter16(void (*f)(BusDevice&, std::int32_t)) : asInt(f) {}
    constexpr Setter16(void (*f)(BusDevice&, double)) : asReal(f) {}
    constexpr Setter16(void (*f)(BusDevice&, bool)) : asBool(f) {}
};

struct Getter16
{
    std::uint8_t (*asByte)(BusDevice&) = nullptr;
    std::uint16_t (*asWord)(BusDevice&) = nullptr;
    double (*asReal)(BusDevice&) = nullptr;
    bool (*asBool)(BusDevice&) = nullptr;
    constexpr Getter16(std::uint8_t (*f)(BusDevice&)) : asByte(f) {}
    constexpr Getter16(std::uint16_t (*f)(BusDevice&)) : asWord(f) {}
    constexpr Getter16(double (*f)(BusDevice&)) : asReal(f) {}
    constexpr Getter16(bool (*f)(BusDevice&)) : asBool(f) {}
};

struct Row16
{
    const char* table;
    const char* name;
    std::uint16_t address;
    int high;
    int low;
    Fmt format;
    // Bits after the binary point: a raw 384 with fraction 8 stands for 1.5.
    int fraction;
    Setter16 set;
    Getter16 get;
};

struct Setter32
{
    void (*asWord)(BusDevice&, std::uint32_t) = nullptr;
    void (*asInt)(BusDevice&, std::int32_t) = nullptr;
    void (*asReal)(BusDevice&, double) = nullptr;
    void (*asBool)(BusDevice&, bool) = nullptr;
    constexpr Setter32(std::nullptr_t) {}
    constexpr Setter32(void (*f)(BusDevice&, std::uint32_t)) : asWord(f) {}
    constexpr Setter32(void (*f)(BusDevice&, std::int32_t)) : asInt(f) {}
    constexpr Setter32(void (*f)(BusDevice&, double)) : asReal(f) {}
    constexpr Setter32(void (*f)(BusDevice&, bool)) : asBool(f) {}
};

struct Getter32
{
    std::uint32_t (*asWord)(BusDevice&) = nullptr;
    double (*asReal)(BusDevice&) = nullptr;
    bool (*asBool)(BusDevice&) = nullptr;
    constexpr Getter32(std::uint32_t (*f)(BusDevice&)) : asWord(f) {}
    constexpr Getter32(double (*f)(BusDevice&)) : asReal(f) {}
    constexpr Getter32(bool (*f)(BusDevice&)) : asBool(f) {}
};

struct Row32
{
    const char* table;
    const char* name;
    std::uint16_t address;
    int high;
    int low;
    Form form;
    int fraction;
    Setter32 set;
    Getter32 get;
};

// Half-open range: end points one past the last row and must not be read.
struct Span16
{
    const Row16* begin;
    const Row16* end;
};
struct Span32
{
    const Row32* begin;
    const Row32* end;
};

Span16 rows16();
Span32 rows32();

} // namespace Ap1302Catalogue
