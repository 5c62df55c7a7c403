// Self-test of the AP1302 accessor catalogue: the number of accessors per
// table and per address block, spot rows of every table, and a round trip
// through every setter and getter on a fake bus.

#include "Ap1302Catalogue.h"
#include "FakeBusDevice.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <tuple>

using namespace Ap1302Catalogue;

namespace {

// A whole-register row covers bits 15 to 0. Setters of such rows write without reading first,
// which the round trip relies on.
bool isWhole16(const Row16& r) { return r.high == 15 && r.low == 0; }
int width(const Row16& r) { return r.high - r.low + 1; }
bool isSigned(Fmt f) { return f == Fmt::SINT || f == Fmt::SFIX; }
// SINT belongs here although it has no fraction bits: its accessors work with double just like the
// fixed-point ones, and the round trip expects asReal to be filled for it.
bool isReal(Fmt f) { return f == Fmt::SINT || f == Fmt::SFIX || f == Fmt::UFIX; }

// How the read catalogue classes a 16-bit read.
std::string readKind(const Row16& r)
{
    // The number format is tested before the bit range, so a signed or fractional row is "fixed"
    // whatever its width. A whole-register SFIX row is therefore not counted as "whole".
    if (isReal(r.format))
        return "fixed";
    if (r.format == Fmt::BOOL)
        return "bit";
    if (isWhole16(r))
        return "whole";
    // Only the two aligned halves of a register are bytes. Eight bits at another position, such as
    // 8 down to 1, fall through to "field".
    if ((r.high == 15 && r.low == 8) || (r.high == 7 && r.low == 0))
        return "byte";
    return "field";
}

// Counts rows, with or without a setter, so the read-only table appears as well. The std::string
// key makes rows group by the text of the table name and not by its pointer.
std::map<std::string, int> countByTable16()
{
    std::map<std::string, int> counts;
    for (auto r = rows16().begin; r != rows16().end; ++r)
        ++counts[r->table];
    return counts;
}

// ---- counts ----------------------------------------------------------------

TEST(Ap1302Catalogue, SettersPerTable)
{
    // The maps are compared as a whole, so a missing, additional or renamed table fails just like
    // a wrong count. Without r16_read_only the counts add up to 2337, the number of setters
    // expected in SetterFamilyShape.
    const std::map<std::string, int> expected = {
        {"w16_a_control", 85},
        {"w16_a_preview", 77},
        {"w16_a_snapshot", 71},
        {"w16_a_video", 64},
        {"w16_a_exposure_focus", 127},
        {"w16_a_white_balance", 46},
        {"w16_a_system", 91},
        {"w16_a_tuning_1", 47},
        {"w16_a_tuning_2", 140},
        {"w16_b_jpeg_quantisation", 318},
        {"w16_b_control", 40},
        {"w16_b_contexts", 38},
        {"w16_b_exposure_focus_wb", 51},
        {"w16_b_system_tuning", 44},
        {"w16_b_jpegq_osd_bubble", 77},
        {"w16_b_af_awb", 88},
        {"w16_b_awb_calibration", 155},
        {"w16_b_atm_ltm", 81},
        {"w16_b_act_lut_pipeline", 35},
        {"w16_c_jpegq_contexts_ae_af", 71},
        {"w16_c_cognition_flash", 142},
        {"w16_c_flash_flicker_lsc", 148},
        {"w16_c_pdaf_face_awb", 50},
        {"w16_c_system", 95},
        {"w16_c_pipeline", 72},
        {"w16_c_curve_pcr", 84},
        {"r16_read_only", 2084},
    };
    EXPECT_EQ(countByTable16(), expected);
}

// Splits the writable rows in two independent ways, by kind and by table prefix. Both splits must
// give the same total: 1154 + 825 + 358 and 748 + 927 + 662 are each 2337.
TEST(Ap1302Catalogue, SetterFamilyShape)
{
    int setters = 0, whole = 0, partial = 0, flags = 0;
    std::set<std::uint16_t> registers;
    int first = 0, second = 0, third = 0; // the three shares of the family
    for (auto r = rows16().begin; r != rows16().end; ++r) {
        // A read-only row was built from nullptr and has all three slots empty.
        if (!r->set.asInt && !r->set.asReal && !r->set.asBool)
            continue;
        ++setters;
        registers.insert(r->address);
        // The flag test comes first because a flag is also narrower than a register and would
        // otherwise be counted as partial.
        if (r->format == Fmt::BOOL)
            ++flags;
        else if (isWhole16(*r))
            ++whole;
        else
            ++partial;
        // rfind with position 0 matches only at the start of the name, so it acts as a prefix
        // test. A name with neither prefix is counted in the third share.
        const std::string table = r->table;
        (table.rfind("w16_a", 0) == 0 ? first : table.rfind("w16_b", 0) == 0 ? second : third)++;
    }
    EXPECT_EQ(setters, 2337);
    EXPECT_EQ(whole, 1154);
    EXPECT_EQ(partial, 825);
    EXPECT_EQ(flags, 358);
    // Smaller than the number of setters because several rows can address the same register, for
    // example as separate fields.
    EXPECT_EQ(registers.size(), 1283u);
    EXPECT_EQ(first, 748);
    EXPECT_EQ(second, 927);
    EXPECT_EQ(third, 662);
}

TEST(Ap1302Catalogue, ReadsPerAddressBlock)
{
    // Expected figures for one address range, both ends included. registers counts distinct
    // addresses, while the five kinds count rows and add up to reads: in the first block 819 + 819
    // + 54 + 32 + 360 = 2084.
    struct Block
    {
        std::uint16_t from, to;
        int registers, whole, byte, bit, field, fixed, reads;
    };
    const Block blocks[] = {
        {0x0000, 0x0E32, 1173, 819, 819, 54, 32, 360, 2084},
        {0x1000, 0x1194, 186, 172, 293, 33, 15, 19, 532},
        {0x2000, 0x204E, 33, 24, 2, 42, 17, 9, 94},
        {0x3000, 0x304C, 32, 23, 2, 41, 16, 9, 91},
        {0x4000, 0x404E, 33, 24, 2, 41, 17, 9, 93},
        {0x5000, 0x554E, 649, 150, 53, 119, 43, 554, 919},
        {0x6000, 0x613E, 104, 78, 1, 73, 17, 26, 195},
        {0x7000, 0x71E8, 243, 86, 24, 7, 19, 271, 407},
        {0xF052, 0xFFFE, 3, 2, 1, 2, 1, 0, 6},
    };
    int total = 0;
    std::set<std::uint16_t> allRegisters;
    for (const Block& b : blocks) {
        // Fresh for each block, while allRegisters keeps collecting across all of them.
        std::set<std::uint16_t> registers;
        std::map<std::string, int> kinds;
        int reads = 0;
        for (auto r = rows16().begin; r != rows16().end; ++r) {
            if (r->address < b.from || r->address > b.to)
                continue;
            registers.insert(r->address);
            allRegisters.insert(r->address);
            ++kinds[readKind(*r)];
            ++reads;
        }
        SCOPED_TRACE(b.from);
        EXPECT_EQ(static_cast<int>(registers.size()), b.registers);
        // Indexing a map with an absent key creates a zero entry, so a kind that does not occur
        // compares correctly with an expected 0, as "fixed" does in the last block.
        EXPECT_EQ(kinds["whole"], b.whole);
        EXPECT_EQ(kinds["byte"], b.byte);
        EXPECT_EQ(kinds["bit"], b.bit);
        EXPECT_EQ(kinds["field"], b.field);
        EXPECT_EQ(kinds["fixed"], b.fixed);
        EXPECT_EQ(reads, b.reads);
        total += reads;
    }
    // The ranges do not overlap, so no row is counted twice. Since the sum must also equal the
    // size of the whole catalogue, a row whose address lies outside every block makes the test
    // fail.
    EXPECT_EQ(total, 4421);
    EXPECT_EQ(allRegisters.size(), 2456u);
    EXPECT_EQ(rows16().end - rows16().begin, 4421);
}

TEST(Ap1302Catalogue, FixedPointReadsByPartSignednessAndFraction)
{
    // (part of register, signed, fraction bits) -> reads
    using Key = std::tuple<std::string, bool, int>;
    // The counts add up to 1257, which is also the sum of the "fixed" column in
    // ReadsPerAddressBlock. Entries with fraction 0 are the plain signed integers.
    const std::map<Key, int> expected = {
        {{"whole", true, 0}, 31},   {{"whole", true, 5}, 9},    {{"whole", true, 8}, 127},  {{"whole", true, 12}, 473},
        {{"whole", true, 14}, 246}, {{"whole", true, 15}, 4},   {{"whole", false, 4}, 3},   {{"whole", false, 6}, 2},
        {{"whole", false, 8}, 12},  {{"whole", false, 12}, 11}, {{"whole", false, 16}, 25}, {{"byte", true, 0}, 5},
        {{"byte", true, 6}, 64},    {{"byte", false, 4}, 16},   {{"byte", false, 6}, 3},    {{"byte", false, 7}, 48},
        {{"byte", false, 8}, 82},   {{"field", true, 0}, 4},    {{"field", true, 8}, 1},    {{"field", true, 9}, 4},
        {{"field", true, 14}, 1},   {{"field", false, 1}, 1},   {{"field", false, 2}, 2},   {{"field", false, 3}, 4},
        {{"field", false, 4}, 14},  {{"field", false, 5}, 8},   {{"field", false, 6}, 15},  {{"field", false, 7}, 1},
        {{"field", false, 8}, 2},   {{"field", false, 10}, 15}, {{"field", false, 12}, 14}, {{"field", false, 14}, 10},
    };
    std::map<Key, int> actual;
    int integerFieldsUpTo8 = 0, integerFieldsWider = 0;
    for (auto r = rows16().begin; r != rows16().end; ++r) {
        const std::string kind = readKind(*r);
        // The limit of 8 bits is where the getter's result changes from a byte to a 16-bit word.
        // The two counters make 163 + 14 = 177, the sum of the "field" column of the address
        // blocks.
        if (kind == "field")
            (width(*r) <= 8 ? integerFieldsUpTo8 : integerFieldsWider)++;
        if (kind != "fixed")
            continue;
        // readKind answers "fixed" for all rows that get here, so the part of the register has to
        // be worked out again from the bit range.
        const std::string part = isWhole16(*r)                                  ? "whole"
            : ((r->high == 15 && r->low == 8) || (r->high == 7 && r->low == 0)) ? "byte"
                                                                                : "field";
        ++actual[Key{part, isSigned(r->format), r->fraction}];
    }
    EXPECT_EQ(actual, expected);
    EXPECT_EQ(integerFieldsUpTo8, 163);
    EXPECT_EQ(integerFieldsWider, 14);
}

TEST(Ap1302Catalogue, ThirtyTwoBitAccessors)
{
    int getters = 0, setters = 0, readOnly = 0;
    std::set<std::uint16_t> registers, writable;
    for (auto r = rows32().begin; r != rows32().end; ++r) {
        ++getters;
        registers.insert(r->address);
        // The four slots are alternatives, so one filled slot is enough to make the row writable.
        const bool hasSetter = r->set.asWord || r->set.asInt || r->set.asReal || r->set.asBool;
        if (hasSetter) {
            ++setters;
            writable.insert(r->address);
        } else {
            ++readOnly;
        }
    }
    EXPECT_EQ(getters, 489);
    EXPECT_EQ(setters, 174);
    EXPECT_EQ(readOnly, 315);
    // Counts addresses, not rows, so it stays below the 489 getters: a register can have a row for
    // its whole value and further rows for its fields, like PLL_1_DIV and Pll_1_div_REF_DIV at
    // 0x6038.
    EXPECT_EQ(registers.size(), 387u);
    EXPECT_EQ(writable.size(), 72u);
}

TEST(Ap1302Catalogue, NamesAreUniqueAndFieldsDoNotOverlap)
{
    // Shared by the 16-bit loop and the 32-bit loop at the end, so a name may not occur in both
    // catalogues either.
    std::set<std::string> names;
    // Bits already claimed by partial rows, per register address. A new address starts at 0
    // through the map's default value.
    std::map<std::uint16_t, std::uint32_t> used;
    std::map<std::uint16_t, int> wholes, rowsAt;
    for (auto r = rows16().begin; r != rows16().end; ++r) {
        EXPECT_TRUE(names.insert(r->name).second) << r->name;
        EXPECT_EQ(r->address % 2, 0) << r->name;
        ++rowsAt[r->address];
        // A whole-register row is left out of the overlap check because it covers the same bits as
        // the field rows beside it. It is counted instead, and the loop below allows one per
        // address.
        if (isWhole16(*r)) {
            ++wholes[r->address];
            continue;
        }
        // Bits 13 to 12 give width 2, so (4 - 1) << 12 = 0x3000. Width 16 does not reach this
        // line, and any bit shared with an earlier field of the register shows up in the AND.
        const std::uint32_t mask = ((1u << width(*r)) - 1u) << r->low;
        EXPECT_EQ(used[r->address] & mask, 0u) << r->name;
        used[r->address] |= mask;
    }
    for (const auto& [address, count] : wholes)
        EXPECT_EQ(count, 1) << address;
    // A register without a whole-register row has exactly one row.
    for (const auto& [address, count] : rowsAt) {
        if (wholes.count(address) == 0) {
            EXPECT_EQ(count, 1) << address;
        }
    }
    for (auto r = rows32().begin; r != rows32().end; ++r)
        EXPECT_TRUE(names.insert(r->name).second) << r->name;
}

// ---- spot rows of every table ----------------------------------------------

TEST(Ap1302Catalogue, SpotRows16)
{
    // Copy of the row data written out by hand, without the function pointers. It checks that the
    // table entries arrive in the right columns, which the counts alone cannot show.
    struct Spot
    {
        const char* table;
        const char* name;
        std::uint16_t address;
        int high, low;
        Fmt format;
        int fraction;
    };
    const Spot spots[] = {
        {"w16_a_control", "JPEG_AUTO_REDUCE", 0x1120, 15, 0, Fmt::UINT, 0},
        {"w16_a_control", "BUBBLE_DZ_CENTER_X", 0x1192, 15, 0, Fmt::SFIX, 8},
        {"w16_a_control", "Jpegq_254_255_JPEGQ_255", 0x1118, 7, 0, Fmt::UINT, 0},
        {"w16_a_control", "Osd_text_12_13_CHAR_12", 0x1138, 15, 8, Fmt::UINT, 0},
        {"w16_a_preview", "PREVIEW_WIDTH", 0x2000, 15, 0, Fmt::UINT, 0},
        {"w16_a_preview", "PREVIEW_DVS_ERR_ABS", 0x204E, 15, 0, Fmt::UINT, 0},
        {"w16_a_preview", "Preview_sensor_mode_CROP_CTRL", 0x2014, 13, 12, Fmt::UINT, 0},
        {"w16_a_snapshot", "SNAPSHOT_WIDTH", 0x3000, 15, 0, Fmt::UINT, 0},
        {"w16_a_snapshot", "SNAPSHOT_DVS_ERR_ABS", 0x304C, 15, 0, Fmt::UINT, 0},
        {"w16_a_video", "VIDEO_WIDTH", 0x4000, 15, 0, Fmt::UINT, 0},
        {"w16_a_video", "VIDEO_DVS_ERR_ABS", 0x404E, 15, 0, Fmt::UINT, 0},
        {"w16_a_exposure_focus", "SNR", 0x5000, 15, 0, Fmt::SFIX, 8},
        {"w16_a_exposure_focus", "AFCS_LOCK_MIN_STABLE", 0x50FE, 15, 0, Fmt::SINT, 0},
        {"w16_a_white_balance", "AWB_QX_OFF", 0x5106, 15, 0, Fmt::SFIX, 12},
        {"w16_a_white_balance", "AWB_CALIB_REF_QY_4", 0x5246, 15, 0, Fmt::SFIX, 12},
        {"w16_a_white_balance", "AWB_CALIB_CC_27", 0x5194, 15, 0, Fmt::SFIX, 12},
        {"w16_a_system", "BOOTDATA_STAGE", 0x6002, 15, 0, Fmt::UINT, 0},
        {"w16_a_system", "OIS_Y", 0x613E, 15, 0, Fmt::SFIX, 15},
        {"w16_a_system", "ACT_LUT_0", 0x607A, 15, 0, Fmt::UINT, 0},
        {"w16_a_tuning_1", "BRIGHTNESS", 0x7000, 15, 0, Fmt::SFIX, 12},
        {"w16_a_tuning_1", "GAMC_TH", 0x70FE, 6, 0, Fmt::UFIX, 7},
        {"w16_a_tuning_1", "Uvden_iir_conf_6_7_UVDEN_IIR_CONF_7", 0x70DE, 7, 0, Fmt::UINT, 0},
        {"w16_a_tuning_2", "GAMC_SLOPE", 0x7100, 3, 0, Fmt::UINT, 0},
        {"w16_a_tuning_2", "OIS_GAIN_Y", 0x71E8, 15, 0, Fmt::SFIX, 15},
        {"w16_a_tuning_2", "Pcr_lut_14_PCR_ALPHA", 0x716C, 7, 0, Fmt::SFIX, 6},
        {"w16_a_tuning_2", "BL_OFF", 0x71BE, 12, 0, Fmt::SINT, 0},
        {"w16_b_jpeg_quantisation", "JPEGQ_0_1", 0x101A, 15, 0, Fmt::UINT, 0},
        {"w16_b_jpeg_quantisation", "JPEGQ_100_101", 0x107E, 15, 0, Fmt::UINT, 0},
        {"w16_b_jpeg_quantisation", "Jpegq_242_243_JPEGQ_243", 0x110C, 7, 0, Fmt::UINT, 0},
        {"w16_b_control", "CTRL", 0x1000, 15, 0, Fmt::UINT, 0},
        {"w16_b_control", "Jpeg_ctrl_QUAL", 0x1018, 7, 0, Fmt::UINT, 0},
        {"w16_b_contexts", "PREVIEW_ENABLE", 0x2010, 15, 0, Fmt::UINT, 0},
        {"w16_b_contexts", "Video_dvs_stats_ctrl_STREAM_SOURCE", 0x4040, 1, 0, Fmt::UINT, 0},
        {"w16_b_exposure_focus_wb", "AE_MANUAL_BV", 0x5004, 15, 0, Fmt::SFIX, 8},
        {"w16_b_exposure_focus_wb", "Awb_calib_qy_down_right_4_5_AWB_CALIB_QY_DOWN_RIGHT_5", 0x528A, 7, 0, Fmt::UFIX,
         7},
        {"w16_b_system_tuning", "DBG", 0x6000, 15, 0, Fmt::UINT, 0},
        {"w16_b_system_tuning", "PM_LSHMAX_REL", 0x710C, 5, 0, Fmt::UFIX, 6},
        {"w16_b_system_tuning", "CURVE_26_27", 0x7144, 15, 0, Fmt::UINT, 0},
        {"w16_b_system_tuning", "Pcr_lut_22_PCR_ALPHA", 0x717C, 7, 0, Fmt::SFIX, 6},
        {"w16_b_jpegq_osd_bubble", "JPEGQ_248_249", 0x1112, 15, 0, Fmt::UINT, 0},
        {"w16_b_jpegq_osd_bubble", "BUBBLE_DZ_CENTER_Y", 0x1194, 15, 0, Fmt::SFIX, 8},
        {"w16_b_af_awb", "AF_UNLOCK_LBV_THSCALE", 0x507E, 15, 0, Fmt::SFIX, 12},
        {"w16_b_af_awb", "AWB_CALIB_CC_80", 0x51FE, 15, 0, Fmt::SFIX, 12},
        {"w16_b_awb_calibration", "AWB_CALIB_CC_81", 0x5200, 15, 0, Fmt::SFIX, 12},
        {"w16_b_awb_calibration", "AWB_SNAP_TH", 0x52C8, 15, 0, Fmt::SFIX, 12},
        {"w16_b_atm_ltm", "ATM_CTRL", 0x52CA, 15, 0, Fmt::UINT, 0},
        {"w16_b_atm_ltm", "COGNIZE_VEG_BV_MIN", 0x534A, 15, 0, Fmt::SFIX, 8},
        {"w16_b_act_lut_pipeline", "ACT_LUT_1", 0x607C, 15, 0, Fmt::UINT, 0},
        {"w16_b_act_lut_pipeline", "Pcr_lut_24_PCR_BETA", 0x7180, 15, 8, Fmt::SFIX, 6},
        {"w16_c_jpegq_contexts_ae_af", "JPEGQ_172_173", 0x10C6, 15, 0, Fmt::UINT, 0},
        {"w16_c_jpegq_contexts_ae_af", "AFCS_LOCK_MAX_PMAXEDGE_CHANGE", 0x50F8, 15, 0, Fmt::SFIX, 12},
        {"w16_c_cognition_flash", "COGNIZE_SNOW_ZONE_TH", 0x534C, 15, 0, Fmt::SFIX, 12},
        {"w16_c_cognition_flash", "FLASH_GAIN_TORCH_2", 0x53FE, 15, 0, Fmt::SFIX, 12},
        {"w16_c_flash_flicker_lsc", "FLASH_BV_TH", 0x5400, 15, 0, Fmt::SFIX, 8},
        {"w16_c_flash_flicker_lsc", "PDAF_PDIFF_OFS_0", 0x54FE, 15, 0, Fmt::SFIX, 8},
        {"w16_c_flash_flicker_lsc", "Lsc_ctrl_LUMA_MODE", 0x549A, 9, 8, Fmt::UINT, 0},
        {"w16_c_pdaf_face_awb", "PDAF_PDIFF_OFS_1", 0x5500, 15, 0, Fmt::SFIX, 8},
        {"w16_c_pdaf_face_awb", "PURPLE_FLARE_OMEGA_MAX", 0x554E, 15, 0, Fmt::SFIX, 12},
        {"w16_c_system", "WARNING_3", 0x600A, 15, 0, Fmt::UINT, 0},
        {"w16_c_system", "REG_FFFE_BIT0", 0xFFFE, 0, 0, Fmt::BOOL, 0},
        {"w16_c_system", "SYS_START_BIT8", 0x601A, 8, 8, Fmt::BOOL, 0},
        {"w16_c_pipeline", "CONTRAST_BIAS", 0x7004, 15, 0, Fmt::SFIX, 12},
        {"w16_c_pipeline", "CHE_SAT_TH", 0x70FA, 7, 0, Fmt::UFIX, 8},
        {"w16_c_curve_pcr", "PM_LSHS0", 0x7102, 6, 0, Fmt::UFIX, 4},
        {"w16_c_curve_pcr", "EDGE_WINDOW_BW", 0x71CA, 15, 0, Fmt::SFIX, 14},
        {"r16_read_only", "CHIP_VERSION_REG", 0x0000, 15, 0, Fmt::UINT, 0},
        {"r16_read_only", "AE_GAIN", 0x0192, 15, 0, Fmt::UFIX, 8},
        {"r16_read_only", "REG_01D0", 0x01D0, 15, 0, Fmt::SFIX, 12},
        {"r16_read_only", "REG_0106_BITS8_15", 0x0106, 15, 8, Fmt::SINT, 0},
        {"r16_read_only", "REG_0A26_BITS0_14", 0x0A26, 14, 0, Fmt::SFIX, 14},
        {"r16_read_only", "REG_0E32_BITS1_15", 0x0E32, 15, 1, Fmt::UINT, 0},
        {"r16_read_only", "REG_0296_BITS0_11", 0x0296, 11, 0, Fmt::UINT, 0},
        {"r16_read_only", "REG_0C2A_BITS0_7", 0x0C2A, 7, 0, Fmt::UINT, 0},
        {"r16_read_only", "REG_017E", 0x017E, 15, 0, Fmt::UFIX, 16},
        {"r16_read_only", "REG_0E06", 0x0E06, 15, 0, Fmt::SFIX, 5},
        {"r16_read_only", "REG_0E28", 0x0E28, 15, 0, Fmt::SINT, 0},
        {"r16_read_only", "REG_0DF6", 0x0DF6, 15, 0, Fmt::SFIX, 8},
    };
    // Keyed by the text of the name. The pointers stay valid because the rows are static. A
    // repeated name would keep just the last row, so the lookup depends on names being unique,
    // which is tested separately.
    std::map<std::string, const Row16*> byName;
    for (auto r = rows16().begin; r != rows16().end; ++r)
        byName[r->name] = r;
    std::set<std::string> tablesSeen;
    for (const Spot& s : spots) {
        SCOPED_TRACE(s.name);
        const auto it = byName.find(s.name);
        // ASSERT and not EXPECT, because the iterator is dereferenced next. An unknown name ends
        // the whole test, not just this round of the loop.
        ASSERT_NE(it, byName.end());
        const Row16& r = *it->second;
        EXPECT_STREQ(r.table, s.table);
        EXPECT_EQ(r.address, s.address);
        EXPECT_EQ(r.high, s.high);
        EXPECT_EQ(r.low, s.low);
        EXPECT_EQ(r.format, s.format);
        EXPECT_EQ(r.fraction, s.fraction);
        tablesSeen.insert(s.table);
    }
    // Requires at least one spot row for each table in the catalogue, so a new table needs an
    // entry in the list above as well as a count.
    EXPECT_EQ(tablesSeen.size(), countByTable16().size());
}

TEST(Ap1302Catalogue, SpotRows32)
{
    // Has no table column: writable decides which of the two table names is expected further down,
    // so it also states which file the entry belongs to.
    struct Spot
    {
        const char* name;
        std::uint16_t address;
        int high, low;
        Form form;
        int fraction;
        bool writable;
    };
    const Spot spots[] = {
        {"AE_EXP_TIME", 0x0194, 31, 0, Form::RAW, 0, false},
        {"REG_0A20", 0x0A20, 31, 0, Form::RAW, 0, false},
        {"REG_0108", 0x0108, 31, 0, Form::SFIX, 10, false},
        {"REG_0180", 0x0180, 31, 0, Form::SFIX, 8, false},
        {"REG_01AC", 0x01AC, 31, 0, Form::SFIX, 0, false},
        {"REG_0E2C", 0x0E2C, 31, 0, Form::SFIX, 16, false},
        {"REG_0E38", 0x0E38, 31, 0, Form::UFIX, 32, false},
        {"REG_01C0_BITS0_21", 0x01C0, 21, 0, Form::FIELD, 0, false},
        {"REG_500C", 0x500C, 31, 0, Form::RAW, 0, true},
        {"REG_6024", 0x6024, 31, 0, Form::SFIX, 16, true},
        {"REG_1188", 0x1188, 31, 0, Form::SFIX, 8, true},
        {"REG_7018_BIT16", 0x7018, 16, 16, Form::BIT, 0, true},
        {"PLL_1_DIV", 0x6038, 31, 0, Form::RAW, 0, true},
        {"Pll_0_div_FB_DIV", 0x602C, 21, 16, Form::FIELD, 0, true},
        {"Pll_1_div_REF_DIV", 0x6038, 10, 8, Form::FIELD, 0, true},
        {"PLL_0_DIV_BIT31", 0x602C, 31, 31, Form::BIT, 0, true},
        {"Pll_1_ss_SS_RATE", 0x603C, 9, 0, Form::FIELD, 0, true},
        {"Preview_div_cpu_DIV", 0x2050, 7, 0, Form::HALF, 0, true},
        {"Preview_div_cpu_SWITCH", 0x2050, 17, 16, Form::FIELD, 0, true},
        {"VIDEO_DIV_HINF_MIPI", 0x4064, 31, 0, Form::RAW, 0, true},
        {"Snapshot_div_spi_DIV", 0x306C, 7, 1, Form::FIELD, 0, true},
        {"PREVIEW_DIV_PRI_SENSOR_BIT16", 0x2070, 16, 16, Form::BIT, 0, true},
        {"Video_div_sec_sensor_DIV", 0x4074, 7, 0, Form::HALF, 0, true},
        {"SNAPSHOT_LINE_TIME", 0x301C, 31, 0, Form::UFIX, 16, true},
        {"FRAME_PERIOD", 0x60E8, 31, 0, Form::UFIX, 8, true},
        {"TIMESTAMP_SEC_FRAC", 0x612C, 31, 0, Form::UFIX, 32, true},
        {"Advanced_base_ADR", 0xF038, 30, 0, Form::FIELD, 0, true},
    };
    std::map<std::string, const Row32*> byName;
    for (auto r = rows32().begin; r != rows32().end; ++r)
        byName[r->name] = r;
    for (const Spot& s : spots) {
        SCOPED_TRACE(s.name);
        const auto it = byName.find(s.name);
        ASSERT_NE(it, byName.end());
        const Row32& r = *it->second;
        EXPECT_EQ(r.address, s.address);
        EXPECT_EQ(r.high, s.high);
        EXPECT_EQ(r.low, s.low);
        EXPECT_EQ(r.form, s.form);
        EXPECT_EQ(r.fraction, s.fraction);
        // The std::string on the left makes this a comparison of characters. Two const char
        // pointers would be compared by address.
        EXPECT_EQ(std::string(r.table), s.writable ? "w32_registers" : "r32_read_only");
    }
}

// ---- round trips through every accessor ------------------------------------

template <typename T>
std::string rangeText(const char* name, T value, T minimum, T maximum)
{
    // Must reproduce the text thrown by the setters character by character. T decides how the
    // numbers print: with double the stream keeps six significant digits, so 127.99609375 appears
    // as 127.996, and 128.0 appears as 128.
    std::ostringstream text;
    text << name << ": Value " << value << " outside range " << minimum << "..." << maximum << ".";
    return text.str();
}

template <typename Call>
void expectRangeError(FakeBus& bus, Call call, const std::string& message)
{
    // Drops transfers of earlier calls, so that the check at the end sees just what this call did.
    bus.fake->log.clear();
    try {
        call();
        // Records a failure without leaving the function, so the log is still checked when the
        // call wrongly succeeds. An exception of another type is not caught here and fails the
        // test through the framework.
        ADD_FAILURE() << "no range error, expected " << message;
    } catch (const std::range_error& error) {
        EXPECT_EQ(error.what(), message);
    }
    // A rejected value must not touch the bus at all: the range check has to come before the read
    // of a read-modify-write.
    EXPECT_TRUE(bus.fake->log.empty());
}

// The value a getter must return for a raw field value, worked out from the
// row alone.
double expectedReal(const Row16& r, std::uint32_t field)
{
    // Two's complement by hand. For width 16 and fraction 8, a field of 0xFF80 is 65408, which is
    // at least 32768, so 65536 is subtracted and -128 / 256 gives -0.5. A field below half the
    // range stays positive.
    double value = field;
    if (isSigned(r.format) && field >= (1u << (width(r) - 1)))
        value -= std::ldexp(1.0, width(r));
    return std::ldexp(value, -r.fraction);
}

// Brings the four result types to one type that can be compared. Every Getter16 constructor fills
// one slot, so asReal is the slot left once the other three are empty, and it is called without a
// test.
double read16AsDouble(const Row16& r, BusDevice& device)
{
    const Getter16& g = r.get;
    if (g.asByte)
        return g.asByte(device);
    if (g.asWord)
        return g.asWord(device);
    if (g.asBool)
        return g.asBool(device) ? 1.0 : 0.0;
    return g.asReal(device);
}

TEST(Ap1302RoundTrip, EverySixteenBitAccessor)
{
    // The fixed seed makes a failure repeatable. Adding or removing a row shifts the values that
    // later rows receive.
    std::mt19937 random(1302);
    for (auto row = rows16().begin; row != rows16().end; ++row) {
        const Row16& r = *row;
        SCOPED_TRACE(r.name);
        // Largest raw value of the field: 1 for a flag, 255 for a byte, 65535 for a whole
        // register. The 32-bit shift leaves room for width 16.
        const std::uint32_t fieldMax = (1u << width(r)) - 1u;
        const std::uint16_t mask = static_cast<std::uint16_t>(fieldMax << r.low);

        // The getter's result type follows the row.
        if (r.format == Fmt::BOOL)
            EXPECT_TRUE(r.get.asBool);
        else if (isReal(r.format))
            EXPECT_TRUE(r.get.asReal);
        else
            EXPECT_TRUE(width(r) <= 8 ? r.get.asByte != nullptr : r.get.asWord != nullptr);

        for (int attempt = 0; attempt < 4; ++attempt) {
            FakeBus bus;
            // Random old content in the register shows whether a field setter keeps the
            // neighbouring bits.
            const auto before = static_cast<std::uint16_t>(random());
            bus.fake->registers16[r.address] = before;
            const std::uint32_t raw = random() & fieldMax;
            const bool hasSetter = r.set.asInt || r.set.asReal || r.set.asBool;

            if (hasSetter) {
                if (r.set.asBool) {
                    // A flag is one bit wide, so raw is 0 or 1 and converts to bool without losing
                    // anything.
                    r.set.asBool(bus.device, raw != 0);
                } else if (r.set.asInt) {
                    r.set.asInt(bus.device, static_cast<std::int32_t>(raw));
                } else {
                    // Anywhere within the step that rounds to `raw`.
                    const double offset = std::uniform_real_distribution<double>(-0.45, 0.45)(random);
                    // The offset stays below half a step, so rounding to nearest must give raw
                    // back. With fraction 8 and raw 384 the argument lies within 0.45 / 256 of
                    // 1.5. When raw is the lowest or highest value, the argument can lie slightly
                    // past the limit and must still be accepted.
                    r.set.asReal(bus.device, expectedReal(r, raw) + std::ldexp(offset, -r.fraction));
                }
                // Expected register content. With old content 0xABCD, bits 13 to 12 and raw 1, the
                // mask 0x3000 clears to 0x8BCD and the result is 0x9BCD.
                const auto written = static_cast<std::uint16_t>((before & ~mask) | (raw << r.low));
                std::vector<BusTransfer> expected;
                // A partial row has to read the register first to keep the other bits. A
                // whole-register row must go straight to the write, and the exact comparison of
                // the log rejects a needless read.
                if (!isWhole16(r))
                    expected.push_back({BusTransfer::Read, 16, r.address, before});
                expected.push_back({BusTransfer::Write, 16, r.address, written});
                EXPECT_EQ(bus.fake->log, expected);
            } else {
                // Without a setter the value is placed directly in the fake register, surrounded
                // by the old bits, so the getter is tested in the same way.
                bus.fake->registers16[r.address] = static_cast<std::uint16_t>((before & ~mask) | (raw << r.low));
            }
            // The getter must account for one read of its own, so the setter's transfers are
            // removed first.
            bus.fake->log.clear();
            const double got = read16AsDouble(r, bus.device);
            // Exact comparison is possible because scaling by a power of two loses no bits of a
            // 16-bit value in a double.
            EXPECT_EQ(got, isReal(r.format) ? expectedReal(r, raw) : static_cast<double>(raw));
            // Has to stop the test on an empty log, because the next lines index its first entry.
            ASSERT_EQ(bus.fake->log.size(), 1u);
            EXPECT_EQ(bus.fake->log[0].kind, BusTransfer::Read);
            EXPECT_EQ(bus.fake->log[0].address, r.address);
        }

        // One step beyond each end of the range.
        FakeBus bus;
        // An unsigned field takes 0 to fieldMax, so the nearest bad values are fieldMax + 1 and
        // -1: for a byte, 256 and -1. Flag setters are skipped here, as a bool cannot be out of
        // range.
        if (r.set.asInt) {
            expectRangeError(
                bus, [&] { r.set.asInt(bus.device, static_cast<std::int32_t>(fieldMax + 1)); },
                rangeText<long long>(r.name, fieldMax + 1, 0, fieldMax));
            expectRangeError(
                bus, [&] { r.set.asInt(bus.device, -1); }, rangeText<long long>(r.name, -1, 0, fieldMax));
        } else if (r.set.asReal) {
            // Limits in raw steps. Width 16 signed gives -32768 to 32767, unsigned gives 0 to
            // 65535. Long long keeps the shift and the steps beyond the limits free of overflow.
            const long long lowest = isSigned(r.format) ? -(1ll << (width(r) - 1)) : 0;
            const long long highest = isSigned(r.format) ? (1ll << (width(r) - 1)) - 1 : fieldMax;
            for (const long long outside : {highest + 1, lowest - 1}) {
                // The first bad step in the setter's own unit: for a signed 16-bit field with
                // fraction 8, 32768 / 256 = 128 above and -32769 / 256 below. It is a full step
                // out, so rounding cannot bring it back into range.
                const double argument = std::ldexp(static_cast<double>(outside), -r.fraction);
                // SINT messages are built from integers. The fractional formats report the scaled
                // argument and scaled limits, not the raw steps.
                const std::string message = r.format == Fmt::SINT
                    ? rangeText<long long>(r.name, outside, lowest, highest)
                    : rangeText<double>(r.name, argument, std::ldexp(static_cast<double>(lowest), -r.fraction),
                                        std::ldexp(static_cast<double>(highest), -r.fraction));
                expectRangeError(
                    bus, [&] { r.set.asReal(bus.device, argument); }, message);
            }
        }
    }
}

// A double holds every 32-bit unsigned value exactly, so the conversion does not blur the
// comparison. As in the 16-bit reader, the last slot needs no test because a getter always fills
// one.
double read32AsDouble(const Row32& r, BusDevice& device)
{
    if (r.get.asWord)
        return r.get.asWord(device);
    if (r.get.asBool)
        return r.get.asBool(device) ? 1.0 : 0.0;
    return r.get.asReal(device);
}

TEST(Ap1302RoundTrip, EveryThirtyTwoBitAccessor)
{
    std::mt19937 random(32);
    for (auto row = rows32().begin; row != rows32().end; ++row) {
        const Row32& r = *row;
        SCOPED_TRACE(r.name);
        const int w = r.high - r.low + 1;
        // Shifting a 32-bit value by 32 is undefined in C++, so the full width needs its own
        // branch.
        const std::uint32_t fieldMax = w == 32 ? 0xFFFFFFFFu : (1u << w) - 1u;
        const std::uint32_t mask = fieldMax << r.low;
        const bool whole = w == 32;
        for (int attempt = 0; attempt < 4; ++attempt) {
            FakeBus bus;
            const auto before = static_cast<std::uint32_t>(random());
            std::uint32_t raw = static_cast<std::uint32_t>(random()) & fieldMax;
            // Limits the raw value to eight bits, which is the range the setter accepts: 0 to
            // 127.5 in halves.
            if (r.form == Form::HALF)
                raw &= 0xFF;
            bus.fake->registers32[r.address] = before;
            // RAW, BIT and FIELD rows keep this plain value. An SFIX value goes through int32_t to
            // gain its sign: raw 0xFFFF0000 with fraction 16 is -65536 / 65536 = -1. That cast
            // needs the field to span all 32 bits.
            double expected = raw;
            if (r.form == Form::HALF)
                expected = raw * 0.5;
            else if (r.form == Form::SFIX)
                expected = std::ldexp(static_cast<double>(static_cast<std::int32_t>(raw)), -r.fraction);
            else if (r.form == Form::UFIX)
                expected = std::ldexp(static_cast<double>(raw), -r.fraction);

            const bool hasSetter = r.set.asWord || r.set.asInt || r.set.asReal || r.set.asBool;
            if (hasSetter) {
                const double offset = std::uniform_real_distribution<double>(-0.45, 0.45)(random);
                // The form alone picks the slot, which is called without a null test. A table
                // entry therefore needs a setter whose argument type matches its form: uint32_t
                // for RAW, bool for BIT, int32_t for FIELD and double for the remaining three.
                switch (r.form) {
                case Form::RAW:
                    r.set.asWord(bus.device, raw);
                    break;
                case Form::BIT:
                    r.set.asBool(bus.device, raw != 0);
                    break;
                case Form::FIELD:
                    // Fits as long as a FIELD row has at most 31 bits, as Advanced_base_ADR with
                    // bits 30 to 0 does.
                    r.set.asInt(bus.device, static_cast<std::int32_t>(raw));
                    break;
                case Form::HALF:
                    // One raw step is 0.5 here, so the offset is halved too and moves the argument
                    // by at most 0.225, still nearest to the intended step.
                    r.set.asReal(bus.device, expected + offset * 0.5);
                    break;
                case Form::SFIX:
                case Form::UFIX:
                    r.set.asReal(bus.device, expected + std::ldexp(offset, -r.fraction));
                    break;
                }
                // Same rule as for 16 bits: a partial row reads and then writes, a full-width row
                // only writes. All transfers must be 32 bits wide.
                std::vector<BusTransfer> log;
                if (!whole)
                    log.push_back({BusTransfer::Read, 32, r.address, before});
                log.push_back({BusTransfer::Write, 32, r.address, (before & ~mask) | (raw << r.low)});
                EXPECT_EQ(bus.fake->log, log);
            } else {
                bus.fake->registers32[r.address] = (before & ~mask) | (raw << r.low);
            }
            // Cleared so that the size check below counts just the getter's single transfer.
            bus.fake->log.clear();
            EXPECT_EQ(read32AsDouble(r, bus.device), expected);
            EXPECT_EQ(bus.fake->log.size(), 1u);
        }

        FakeBus bus;
        // The slot test matters because read-only FIELD rows exist, such as REG_01C0_BITS0_21, and
        // have nothing to call.
        if (r.form == Form::FIELD && r.set.asInt) {
            // For 31 bits fieldMax + 1 is 2147483648, which an int32_t cannot hold, so no argument
            // above the range exists. Such a row is tested with -1 alone.
            if (w < 31)
                expectRangeError(
                    bus, [&] { r.set.asInt(bus.device, static_cast<std::int32_t>(fieldMax + 1)); },
                    rangeText<long long>(r.name, fieldMax + 1, 0, fieldMax));
            expectRangeError(
                bus, [&] { r.set.asInt(bus.device, -1); }, rangeText<long long>(r.name, -1, 0, fieldMax));
        } else if (r.form == Form::HALF) {
            // 128.0 would be raw 256, one step past the eight-bit maximum 255, which stands for
            // 127.5.
            expectRangeError(
                bus, [&] { r.set.asReal(bus.device, 128.0); }, rangeText<double>(r.name, 128.0, 0.0, 127.5));
        } else if (r.form == Form::UFIX && r.set.asReal) {
            // This is 2 to the power 32 in raw steps, one more than the largest raw value. With
            // fraction 8 the argument is 16777216, and the message shows it with six significant
            // digits as 1.67772e+07.
            const double above = std::ldexp(4294967296.0, -r.fraction);
            expectRangeError(
                bus, [&] { r.set.asReal(bus.device, above); },
                rangeText<double>(r.name, above, 0.0, std::ldexp(4294967295.0, -r.fraction)));
        }
    }
}

} // namespace
