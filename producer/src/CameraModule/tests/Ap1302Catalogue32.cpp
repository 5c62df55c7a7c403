/*
 * Builds the constant array of 32-bit rows from two table files, one for read-only entries and one
 * for entries that also have a setter, and exposes its bounds through rows32(). Row macros pair
 * each name with its generated functions.
 */
#include "Ap1302Catalogue.h"

#include <iterator>

namespace Ap1302Catalogue {
namespace {

#define AP1302_REG32(NAME, ADDRESS, HIGH, LOW, FORM, FRACTION)                                                         \
    {AP1302_TABLE, #NAME, ADDRESS, HIGH, LOW, Form::FORM, FRACTION, &set_##NAME, &get_##NAME},
#define AP1302_RO32(NAME, ADDRESS, HIGH, LOW, FORM, FRACTION)                                                          \
    {AP1302_TABLE, #NAME, ADDRESS, HIGH, LOW, Form::FORM, FRACTION, nullptr, &get_##NAME},

constexpr Row32 kRows[] = {
#define AP1302_TABLE "r32_read_only"
#include "tables/r32_read_only.def"
#undef AP1302_TABLE
#define AP1302_TABLE "w32_registers"
#include "tables/w32_registers.def"
#undef AP1302_TABLE
};

} // namespace

Span32 rows32() { return {std::begin(kRows), std::end(kRows)}; }

} // namespace Ap1302Catalogue
