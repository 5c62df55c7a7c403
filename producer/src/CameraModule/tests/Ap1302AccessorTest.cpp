// Edge cases of the AP1302 accessors, through the named functions and a
// fake bus that logs every transfer.

#include "Ap1302Engine.h"
#include "Ap1302Registers.h"
#include "FakeBusDevice.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <vector>

namespace {

// Infinity and NaN probe the conversion that comes before the range check. Infinity saturates at
// the 32-bit integer limits and then fails the 16-bit range, while NaN turns into 0, which lies
// inside the range, so a NaN argument is written as 0 and not reported.
constexpr double kInf = std::numeric_limits<double>::infinity();
const double kNaN = std::numeric_limits<double>::quiet_NaN();

using Call = std::function<void(BusDevice&)>;

// ---- 16-bit setters ------------------------------------------------------

struct Write16Case
{
    const char* label;
    // The setters take std::int32_t, double or bool, so a lambda with a fixed argument gives rows
    // of different setters one common type.
    Call call;
    std::uint16_t address;
    std::optional<std::uint16_t> before; // set: a field write that reads first
    // Whole 16-bit content sent over the bus, not just the field: in a field row it also holds the
    // bits taken over from before.
    std::uint16_t written;
};

const std::vector<Write16Case> kWrite16Cases = {
    // whole registers: one write, no read
    {"uint max", [](BusDevice& d) { set_BOOTDATA_STAGE(d, 65535); }, 0x6002, {}, 0xFFFF},
    {"ATOMIC whole", [](BusDevice& d) { set_ATOMIC(d, 7); }, 0x1184, {}, 0x0007},
    {"AE_CTRL whole", [](BusDevice& d) { set_AE_CTRL(d, 652); }, 0x5002, {}, 0x028C},
    {"sfix.12 min", [](BusDevice& d) { set_BRIGHTNESS(d, -8); }, 0x7000, {}, 0x8000},
    {"sfix.12 max", [](BusDevice& d) { set_BRIGHTNESS(d, 7.999755859375); }, 0x7000, {}, 0x7FFF},
    {"sfix.12 -1", [](BusDevice& d) { set_BRIGHTNESS(d, -1); }, 0x7000, {}, 0xF000},
    {"nearer the max", [](BusDevice& d) { set_BRIGHTNESS(d, 7.99987); }, 0x7000, {}, 0x7FFF},
    {"negative zero", [](BusDevice& d) { set_BRIGHTNESS(d, -0.0); }, 0x7000, {}, 0x0000},
    {"half step up", [](BusDevice& d) { set_BRIGHTNESS(d, 0.5 / 4096); }, 0x7000, {}, 0x0001},
    {"half step down", [](BusDevice& d) { set_BRIGHTNESS(d, -0.5 / 4096); }, 0x7000, {}, 0xFFFF},
    // t = largest double below 0.5: t + 0.5 is 1.0 in double precision
    {"just under half", [](BusDevice& d) { set_BRIGHTNESS(d, 0.49999999999999994 / 4096); }, 0x7000, {}, 0x0001},
    {"NaN writes 0", [](BusDevice& d) { set_BRIGHTNESS(d, kNaN); }, 0x7000, {}, 0x0000},
    {"sint halves", [](BusDevice& d) { set_AFC_LOCK_MIN_SKIP(d, -2.5); }, 0x50DA, {}, 0xFFFD},
    {"sint min", [](BusDevice& d) { set_AFC_LOCK_MIN_SKIP(d, -32768.49); }, 0x50DA, {}, 0x8000},
    {"sint 2.5", [](BusDevice& d) { set_AF_MARKER_TIME(d, 2.5); }, 0x5070, {}, 0x0003},
    {"sfix.8 below max", [](BusDevice& d) { set_JPEG_COMPRESSION_RATIO(d, 127.998); }, 0x1154, {}, 0x7FFF},
    {"sfix.8 min", [](BusDevice& d) { set_JPEG_COMPRESSION_RATIO(d, -128); }, 0x1154, {}, 0x8000},
    {"sfix.14", [](BusDevice& d) { set_PREVIEW_ROI_X1(d, -0.5); }, 0x2008, {}, 0xE000},
    {"sfix.14 round to max", [](BusDevice& d) { set_PREVIEW_ROI_X1(d, 1.99996); }, 0x2008, {}, 0x7FFF},
    {"ufix.8", [](BusDevice& d) { set_PREVIEW_MAX_FPS(d, 255.9); }, 0x2020, {}, 0xFFE6},
    {"ufix.8 90", [](BusDevice& d) { set_PREVIEW_MAX_FPS(d, 90); }, 0x2020, {}, 0x5A00},
    {"ufix.6 rounds to max", [](BusDevice& d) { set_THROUGHPUT_LIMIT(d, 1023.99); }, 0x6132, {}, 0xFFFF},
    {"ufix.16 tiny negative", [](BusDevice& d) { set_PWM_DUTY_CYCLE(d, -0.000005); }, 0x60E2, {}, 0x0000},
    {"sfix.15", [](BusDevice& d) { set_OIS_GAIN_X(d, 0.99998); }, 0x71E6, {}, 0x7FFF},
    {"sfix.12 other part", [](BusDevice& d) { set_AWB_CALIB_CC_27(d, -0.5); }, 0x5194, {}, 0xF800},
    {"negative half step sfix.8", [](BusDevice& d) { set_OZ_TGT_FCT(d, -0.001953125); }, 0x115E, {}, 0xFFFF},
    {"sfix.14 other part", [](BusDevice& d) { set_BUBBLE_X0(d, 1.99993896484375); }, 0x1166, {}, 0x7FFF},
    {"PREVIEW_OUT_FMT", [](BusDevice& d) { set_PREVIEW_OUT_FMT(d, 138); }, 0x2012, {}, 0x008A},
    {"ufix.12 whole", [](BusDevice& d) { set_SNAPSHOT_ASPECT_FACTOR(d, 15.999755859375); }, 0x300C, {}, 0xFFFF},
    // fields: read, then write with the other bits kept
    {"uint field", [](BusDevice& d) { set_Preview_sensor_mode_CROP_CTRL(d, 2); }, 0x2014, 0x0000, 0x2000},
    {"uint field all set", [](BusDevice& d) { set_Preview_sensor_mode_CROP_CTRL(d, 3); }, 0x2014, 0xFFFF, 0xFFFF},
    {"ufix.4 low byte", [](BusDevice& d) { set_Osd_text_scale_factors_SFX(d, 15.96); }, 0x1128, 0x1234, 0x12FF},
    {"ufix.4 rounds to 0", [](BusDevice& d) { set_Osd_text_scale_factors_SFX(d, -0.03); }, 0x1128, 0x1234, 0x1200},
    {"ufix.4 high byte", [](BusDevice& d) { set_Osd_text_scale_factors_SFY(d, 1.5); }, 0x1128, 0x1234, 0x1834},
    {"sfix.6 low byte", [](BusDevice& d) { set_Pcr_lut_14_PCR_ALPHA(d, -1.0); }, 0x716C, 0x1234, 0x12C0},
    {"sfix.6 high byte", [](BusDevice& d) { set_Pcr_lut_14_PCR_BETA(d, -1.0); }, 0x716C, 0x1234, 0xC034},
    {"sfix.6 min", [](BusDevice& d) { set_Pcr_lut_8_PCR_BETA(d, -2.0); }, 0x7160, 0x1234, 0x8034},
    {"sint narrow register", [](BusDevice& d) { set_BL_OFF(d, -1.4); }, 0x71BE, 0xA5A5, 0xBFFF},
    {"sint narrow from 0", [](BusDevice& d) { set_BL_OFF(d, -1.0); }, 0x71BE, 0x0000, 0x1FFF},
    {"sint narrow 4095.4", [](BusDevice& d) { set_BL_OFF(d, 4095.4); }, 0x71BE, 0xA000, 0xAFFF},
    {"mode field", [](BusDevice& d) { set_Ae_ctrl_MODE(d, 9); }, 0x5002, 0x028C, 0x0289},
    {"lane count", [](BusDevice& d) { set_Preview_hinf_ctrl_MIPI(d, 2); }, 0x2030, 0x0014, 0x0012},
    {"byte entry high", [](BusDevice& d) { set_Jpegq_100_101_JPEGQ_100(d, 18); }, 0x107E, 0xABCD, 0x12CD},
    {"byte entry low", [](BusDevice& d) { set_Jpegq_100_101_JPEGQ_101(d, 18); }, 0x107E, 0xABCD, 0xAB12},
    {"byte entry other part", [](BusDevice& d) { set_Jpegq_248_249_JPEGQ_248(d, 0x12); }, 0x1112, 0xABCD, 0x12CD},
    {"ufix.8 byte", [](BusDevice& d) { set_Panorama_WIDTH(d, 0.5); }, 0x114C, 0x1234, 0x8034},
    {"ufix.7 byte", [](BusDevice& d) { set_Awb_calib_qx_right_4_5_AWB_CALIB_QX_RIGHT_4(d, 1.5); }, 0x527A, 0x12AB,
     0xC0AB},
    {"ufix.7 rounds to 0", [](BusDevice& d) { set_Awb_calib_qx_right_4_5_AWB_CALIB_QX_RIGHT_5(d, -0.0039); }, 0x527A,
     0x12AB, 0x1200},
    {"ufix.12 narrow", [](BusDevice& d) { set_AF_EDGE_STATS_LTH(d, 0.5); }, 0x5074, 0xF123, 0xF800},
    {"ufix.6 narrow", [](BusDevice& d) { set_PF_ENABLE(d, 1.0); }, 0x7120, 0xFF80, 0xFFC0},
    {"stall mode", [](BusDevice& d) { set_Sys_start_STALL_MODE(d, 3); }, 0x601A, 0x0100, 0x01C0},
    {"flicker frequency", [](BusDevice& d) { set_Flick_ctrl_FREQ(d, 50); }, 0x5440, 0x0001, 0x3201},
    {"ufix.12 1.0", [](BusDevice& d) { set_VIDEO_ASPECT_FACTOR(d, 1.0); }, 0x400C, {}, 0x1000},
    {"ufix.8 30", [](BusDevice& d) { set_VIDEO_MAX_FPS(d, 30.0); }, 0x4020, {}, 0x1E00},
    {"ufix.8 1.5", [](BusDevice& d) { set_SNAPSHOT_AE_USG(d, 1.5); }, 0x3022, {}, 0x0180},
    {"ufix.8 rounds to 0", [](BusDevice& d) { set_SNAPSHOT_AE_USG(d, -0.001); }, 0x3022, {}, 0x0000},
    {"sfix.12 -8", [](BusDevice& d) { set_TRIGGER_OFFSET_REL_ACTIVE(d, -8.0); }, 0x60F6, {}, 0x8000},
    {"sfix.12 -8 other block", [](BusDevice& d) { set_TM_UNDEREXPOSURE_VALUE(d, -8); }, 0x706E, {}, 0x8000},
    {"sfix.12 half step", [](BusDevice& d) { set_AWB_QX_OFF(d, 0.0001220703125); }, 0x5106, {}, 0x0001},
    {"sfix.12 negative half step", [](BusDevice& d) { set_AWB_QX_OFF(d, -0.0001220703125); }, 0x5106, {}, 0xFFFF},
    {"sfix.8 max", [](BusDevice& d) { set_AE_MANUAL_GAIN(d, 127.99609375); }, 0x5006, {}, 0x7FFF},
    {"sfix.8 1.0", [](BusDevice& d) { set_AWB_OVERRIDE_GAIN_0(d, 1.0); }, 0x510C, {}, 0x0100},
    {"sfix.8 128 steps", [](BusDevice& d) { set_DZ_TGT_FCT(d, 127.998); }, 0x1010, {}, 0x7FFF},
    {"sfix.14 -2", [](BusDevice& d) { set_AE_UROI_X0(d, -2.0); }, 0x5036, {}, 0x8000},
    {"sint 32767.4", [](BusDevice& d) { set_AF_MARKER_TIME(d, 32767.4); }, 0x5070, {}, 0x7FFF},
    {"sip id", [](BusDevice& d) { set_Primary_sensor_sip_ID(d, 127); }, 0x604A, 0x8301, 0x83FF},
    {"ST field", [](BusDevice& d) { set_Ctrl_ST(d, 2); }, 0x1000, 0xFFF3, 0xFFFB},
    {"chroma table", [](BusDevice& d) { set_Jpeg_ctrl_TAB_CHROMA(d, 5); }, 0x1018, 0xFFFF, 0xDFFF},
    {"GPIO select", [](BusDevice& d) { set_Trigger_ctrl_GPIO_SEL(d, 5); }, 0x1186, 0xFFFF, 0xFF5F},
    {"output format FT", [](BusDevice& d) { set_Preview_out_fmt_FT(d, 9); }, 0x2012, 0x008A, 0x009A},
    {"decimation", [](BusDevice& d) { set_Video_dvs_stats_ctrl_SOURCE_DECIMATION(d, 3); }, 0x4040, 0x0011, 0x0311},
    {"print field", [](BusDevice& d) { set_Dbg_MODULE_PRINT(d, 63); }, 0x6000, 0x0000, 0x00FC},
    {"print field cleared", [](BusDevice& d) { set_Dbg_MODULE_PRINT(d, 0); }, 0x6000, 0xFFFF, 0xFF03},
    {"signed byte", [](BusDevice& d) { set_Pcr_lut_15_PCR_BETA(d, -2); }, 0x716E, 0xFFFF, 0x80FF},
    {"signed byte small", [](BusDevice& d) { set_Pcr_lut_15_PCR_BETA(d, -0.015625); }, 0x716E, 0x0000, 0xFF00},
    {"signed low byte", [](BusDevice& d) { set_Pcr_lut_15_PCR_ALPHA(d, -2); }, 0x716E, 0x0000, 0x0080},
    {"12-bit field", [](BusDevice& d) { set_Sync_fifo_th0_TH0(d, 4095); }, 0x71B6, 0xF000, 0xFFFF},
    {"ufix.4 zero", [](BusDevice& d) { set_BSF_SIGMA_LO(d, 0); }, 0x7022, 0xFFFF, 0xFF00},
    {"ufix.4 max", [](BusDevice& d) { set_BSF_SIGMA_LO(d, 15.9375); }, 0x7022, 0x0000, 0x00FF},
    {"byte entry zero", [](BusDevice& d) { set_Uvden_iir_conf_0_1_UVDEN_IIR_CONF_0(d, 0); }, 0x70D8, 0xFFFF, 0x00FF},
    {"ufix.10 max", [](BusDevice& d) { set_BCC_NOISE_MIN(d, 0.9990234375); }, 0x7056, 0x0000, 0x03FF},
    {"video lane count", [](BusDevice& d) { set_Video_hinf_ctrl_MIPI(d, 4); }, 0x4030, 0x8001, 0x8004},
    {"DVS search range", [](BusDevice& d) { set_Video_dvs_sr_Y_SR(d, 18); }, 0x4042, 0xABCD, 0x12CD},
    {"DVS search range preview", [](BusDevice& d) { set_Preview_dvs_sr_Y_SR(d, 18); }, 0x2042, 0xABCD, 0x12CD},
    {"WB mode", [](BusDevice& d) { set_Awb_ctrl_MODE(d, 15); }, 0x5100, 0x2340, 0x234F},
    {"DBG bit", [](BusDevice& d) { set_DBG_BIT13(d, true); }, 0x6000, 0x0000, 0x2000},
    {"OIS bit", [](BusDevice& d) { set_OIS_CTRL_BIT15(d, true); }, 0x613A, 0x0012, 0x8012},
    {"lock bit", [](BusDevice& d) { set_SNAPSHOT_LOCK_BIT10(d, false); }, 0x300E, 0x07FF, 0x03FF},
    {"enable bit", [](BusDevice& d) { set_SNAPSHOT_ENABLE_BIT0(d, true); }, 0x3010, 0x0000, 0x0001},
    {"AF bit", [](BusDevice& d) { set_AF_CTRL_BIT15(d, true); }, 0x5058, 0x0003, 0x8003},
    {"AF conf bit", [](BusDevice& d) { set_AF_CONF_BIT11(d, true); }, 0x505A, 0x0000, 0x0800},
    {"JPEG reduce bit", [](BusDevice& d) { set_JPEG_AUTO_REDUCE_BIT8(d, true); }, 0x1120, 0x00FF, 0x01FF},
    // flags
    {"flag set", [](BusDevice& d) { set_ATOMIC_BIT0(d, true); }, 0x1184, 0x0006, 0x0007},
    {"flag clear", [](BusDevice& d) { set_ATOMIC_BIT0(d, false); }, 0x1184, 0x0007, 0x0006},
    {"flag bit 3", [](BusDevice& d) { set_ATOMIC_BIT3(d, true); }, 0x1184, 0x0001, 0x0009},
    {"flag bit 15", [](BusDevice& d) { set_TRIGGER_CTRL_BIT15(d, false); }, 0x1186, 0xFFFF, 0x7FFF},
    {"stall toggle", [](BusDevice& d) { set_SYS_START_BIT8(d, true); }, 0x601A, 0x0040, 0x0140},
    {"flag above 0x8000", [](BusDevice& d) { set_REG_FFFE_BIT0(d, true); }, 0xFFFE, 0x8000, 0x8001},
};

// Compares the complete transfer log of a row, so an extra read, a missing write or a swapped
// order fails it as surely as a wrong value. SCOPED_TRACE adds the label to a failure, and since
// EXPECT_EQ does not leave the loop, later rows still run after a mismatch.
TEST(Ap1302Set16, WritesTheExpectedRegisterValue)
{
    for (const Write16Case& c : kWrite16Cases) {
        SCOPED_TRACE(c.label);
        // A new bus per row keeps the register contents and the log of one row out of the next;
        // the comparison below needs a log that starts empty.
        FakeBus bus;
        // Whole-register rows must not read: give them a register content
        // that would show up in the result if they did.
        bus.fake->registers16[c.address] = c.before.value_or(0x5A5A);
        c.call(bus.device);
        std::vector<BusTransfer> expected;
        // A field setter has to fetch the register before it can keep the bits outside its field.
        // The GPIO select row shows it: 5 goes to bits 4 to 7 of 0xFFFF, giving 0xFF5F, and
        // without the read the other twelve bits would be lost.
        if (c.before)
            expected.push_back({BusTransfer::Read, 16, c.address, *c.before});
        expected.push_back({BusTransfer::Write, 16, c.address, c.written});
        EXPECT_EQ(bus.fake->log, expected);
    }
}

// ---- range errors ----------------------------------------------------------

struct RangeCase
{
    Call call;
    const char* message;
};

// The reported value is the argument after rounding to register steps, so it can differ from what
// was passed. For BRIGHTNESS, 7.9999 * 4096 is 32767.59, which rounds to 32768, one above the
// maximum, and is printed as 8; 7.99987 in the table above gives 32767.47 and is accepted. An
// argument of 1e10 saturates at 2147483647 first, and that divided by 4096 prints as 524288.
// Numbers show six significant digits, which is why the 32-bit limit 65535.99998 of
// PREVIEW_LINE_TIME appears as 65536.
const std::vector<RangeCase> kRangeCases = {
    {[](BusDevice& d) { set_BOOTDATA_STAGE(d, 70000); }, "BOOTDATA_STAGE: Value 70000 outside range 0...65535."},
    {[](BusDevice& d) { set_BOOTDATA_STAGE(d, -1); }, "BOOTDATA_STAGE: Value -1 outside range 0...65535."},
    {[](BusDevice& d) { set_PREVIEW_SENSOR_MODE(d, 70000); },
     "PREVIEW_SENSOR_MODE: Value 70000 outside range 0...65535."},
    {[](BusDevice& d) { set_Preview_sensor_mode_CROP_CTRL(d, 4); },
     "Preview_sensor_mode_CROP_CTRL: Value 4 outside range 0...3."},
    {[](BusDevice& d) { set_BRIGHTNESS(d, 7.9999); }, "BRIGHTNESS: Value 8 outside range -8...7.99976."},
    {[](BusDevice& d) { set_BRIGHTNESS(d, 7.9998779296875); }, "BRIGHTNESS: Value 8 outside range -8...7.99976."},
    {[](BusDevice& d) { set_BRIGHTNESS(d, -8.00013); }, "BRIGHTNESS: Value -8.00024 outside range -8...7.99976."},
    {[](BusDevice& d) { set_BRIGHTNESS(d, 1e10); }, "BRIGHTNESS: Value 524288 outside range -8...7.99976."},
    {[](BusDevice& d) { set_BRIGHTNESS(d, kInf); }, "BRIGHTNESS: Value 524288 outside range -8...7.99976."},
    {[](BusDevice& d) { set_BRIGHTNESS(d, -1e10); }, "BRIGHTNESS: Value -524288 outside range -8...7.99976."},
    {[](BusDevice& d) { set_BRIGHTNESS(d, -kInf); }, "BRIGHTNESS: Value -524288 outside range -8...7.99976."},
    {[](BusDevice& d) { set_Osd_text_scale_factors_SFX(d, -0.04); },
     "Osd_text_scale_factors_SFX: Value -0.0625 outside range 0...15.9375."},
    {[](BusDevice& d) { set_Osd_text_scale_factors_SFX(d, 15.97); },
     "Osd_text_scale_factors_SFX: Value 16 outside range 0...15.9375."},
    {[](BusDevice& d) { set_AFC_LOCK_MIN_SKIP(d, 40000.4); },
     "AFC_LOCK_MIN_SKIP: Value 40000 outside range -32768...32767."},
    {[](BusDevice& d) { set_AFC_LOCK_MIN_SKIP(d, 1e10); },
     "AFC_LOCK_MIN_SKIP: Value 2147483647 outside range -32768...32767."},
    {[](BusDevice& d) { set_AFC_LOCK_MIN_SKIP(d, 32767.5); },
     "AFC_LOCK_MIN_SKIP: Value 32768 outside range -32768...32767."},
    {[](BusDevice& d) { set_AF_MARKER_TIME(d, -1e300); },
     "AF_MARKER_TIME: Value -2147483648 outside range -32768...32767."},
    {[](BusDevice& d) { set_Pcr_lut_14_PCR_BETA(d, 2.0); }, "Pcr_lut_14_PCR_BETA: Value 2 outside range -2...1.98438."},
    {[](BusDevice& d) { set_Pcr_lut_15_PCR_BETA(d, -2.015625); },
     "Pcr_lut_15_PCR_BETA: Value -2.01562 outside range -2...1.98438."},
    {[](BusDevice& d) { set_BL_OFF(d, -4096.5); }, "BL_OFF: Value -4097 outside range -4096...4095."},
    {[](BusDevice& d) { set_JPEG_COMPRESSION_RATIO(d, 128); },
     "JPEG_COMPRESSION_RATIO: Value 128 outside range -128...127.996."},
    {[](BusDevice& d) { set_PREVIEW_MAX_FPS(d, 256); }, "PREVIEW_MAX_FPS: Value 256 outside range 0...255.996."},
    {[](BusDevice& d) { set_PREVIEW_ROI_X1(d, 1.99997); }, "PREVIEW_ROI_X1: Value 2 outside range -2...1.99994."},
    {[](BusDevice& d) { set_SNAPSHOT_ROI_Y0(d, -2.00004); },
     "SNAPSHOT_ROI_Y0: Value -2.00006 outside range -2...1.99994."},
    {[](BusDevice& d) { set_SNAPSHOT_AE_USG(d, -0.002); },
     "SNAPSHOT_AE_USG: Value -0.00390625 outside range 0...255.996."},
    {[](BusDevice& d) { set_VIDEO_ASPECT_FACTOR(d, 16.0); },
     "VIDEO_ASPECT_FACTOR: Value 16 outside range 0...15.9998."},
    {[](BusDevice& d) { set_SNAPSHOT_ASPECT_FACTOR(d, -0.00013); },
     "SNAPSHOT_ASPECT_FACTOR: Value -0.000244141 outside range 0...15.9998."},
    {[](BusDevice& d) { set_THROUGHPUT_LIMIT(d, 1023.995); },
     "THROUGHPUT_LIMIT: Value 1024 outside range 0...1023.98."},
    {[](BusDevice& d) { set_PWM_DUTY_CYCLE(d, -0.00001); },
     "PWM_DUTY_CYCLE: Value -1.52588e-05 outside range 0...0.999985."},
    {[](BusDevice& d) { set_OIS_GAIN_X(d, 1.0); }, "OIS_GAIN_X: Value 1 outside range -1...0.999969."},
    {[](BusDevice& d) { set_BCC_NOISE_MIN(d, 1); }, "BCC_NOISE_MIN: Value 1 outside range 0...0.999023."},
    {[](BusDevice& d) { set_AF_EDGE_STATS_LTH(d, 1.0); }, "AF_EDGE_STATS_LTH: Value 1 outside range 0...0.999756."},
    {[](BusDevice& d) { set_AWB_CALIB_CC_10(d, 8.0); }, "AWB_CALIB_CC_10: Value 8 outside range -8...7.99976."},
    {[](BusDevice& d) { set_AWB_NORM_GAIN_MIN(d, -0.5); }, "AWB_NORM_GAIN_MIN: Value -0.5 outside range 0...255.996."},
    {[](BusDevice& d) { set_Awb_calib_qx_right_4_5_AWB_CALIB_QX_RIGHT_4(d, 1.99609375); },
     "Awb_calib_qx_right_4_5_AWB_CALIB_QX_RIGHT_4: Value 2 outside range 0...1.99219."},
    {[](BusDevice& d) { set_Panorama_WIDTH(d, 0.998046875); }, "Panorama_WIDTH: Value 1 outside range 0...0.996094."},
    {[](BusDevice& d) { set_Osd_text_2_3_CHAR_2(d, 256); }, "Osd_text_2_3_CHAR_2: Value 256 outside range 0...255."},
    {[](BusDevice& d) { set_FLARE_MANUAL_LIFT(d, 2.0); }, "FLARE_MANUAL_LIFT: Value 2 outside range -2...1.99994."},
    {[](BusDevice& d) { set_Pdaf_rec_ref_REFB(d, 15.97); }, "Pdaf_rec_ref_REFB: Value 16 outside range 0...15.9375."},
    {[](BusDevice& d) { set_FLARE_OUT_OFFSET(d, -16384.5); },
     "FLARE_OUT_OFFSET: Value -16385 outside range -16384...16383."},
    {[](BusDevice& d) { set_FACED_CTRL(d, -1); }, "FACED_CTRL: Value -1 outside range 0...65535."},
    {[](BusDevice& d) { set_Dbg_MODULE_PRINT(d, 64); }, "Dbg_MODULE_PRINT: Value 64 outside range 0...63."},
    {[](BusDevice& d) { set_Curve_26_27_CURVE_27(d, 1); }, "Curve_26_27_CURVE_27: Value 1 outside range 0...0.996094."},
    {[](BusDevice& d) { set_Sync_fifo_th0_TH0(d, -1); }, "Sync_fifo_th0_TH0: Value -1 outside range 0...4095."},
    {[](BusDevice& d) { set_TM_UNDEREXPOSURE_VALUE(d, -8.0001220703125); },
     "TM_UNDEREXPOSURE_VALUE: Value -8.00024 outside range -8...7.99976."},
    {[](BusDevice& d) { set_Panorama_ALPHA(d, 16); }, "Panorama_ALPHA: Value 16 outside range 0...15."},
    {[](BusDevice& d) { set_AWB_PREV_WEIGHT(d, 1024.0); },
     "AWB_PREV_WEIGHT: Value 1024 outside range -1024...1023.97."},
    {[](BusDevice& d) { set_AWB_CALIB_CC_80(d, 1.0e10); }, "AWB_CALIB_CC_80: Value 524288 outside range -8...7.99976."},
    {[](BusDevice& d) { set_AWB_MIN_TEMP(d, -1); }, "AWB_MIN_TEMP: Value -1 outside range 0...65535."},
    {[](BusDevice& d) { set_AWB_UPPER_MIN_ZONES(d, 1024.0); },
     "AWB_UPPER_MIN_ZONES: Value 1024 outside range -1024...1023.97."},
    {[](BusDevice& d) { set_Awb_conf_MODE(d, 4); }, "Awb_conf_MODE: Value 4 outside range 0...3."},
    {[](BusDevice& d) { set_ATM_SPEED(d, 200.0); }, "ATM_SPEED: Value 200 outside range -128...127.996."},
    {[](BusDevice& d) { set_ASHAKE_NFRAMES(d, -1); }, "ASHAKE_NFRAMES: Value -1 outside range 0...65535."},
    {[](BusDevice& d) { set_Curve_2_3_CURVE_2(d, 0.998046875); },
     "Curve_2_3_CURVE_2: Value 1 outside range 0...0.996094."},
    {[](BusDevice& d) { set_VIDEO_MIPI_T_HS_EXIT(d, 4096.0); },
     "VIDEO_MIPI_T_HS_EXIT: Value 4096 outside range 0...4095.94."},
    {[](BusDevice& d) { set_Jpegq_172_173_JPEGQ_173(d, 256); },
     "Jpegq_172_173_JPEGQ_173: Value 256 outside range 0...255."},
    {[](BusDevice& d) { set_CLS_AGRESS_DIRECT(d, 8.0); }, "CLS_AGRESS_DIRECT: Value 8 outside range -8...7.99805."},
    {[](BusDevice& d) { set_FLASH_MAX_TV(d, -1); }, "FLASH_MAX_TV: Value -1 outside range 0...65535."},
    {[](BusDevice& d) { set_FACE_EXT_ROI_X0_0(d, 2.0); }, "FACE_EXT_ROI_X0_0: Value 2 outside range -2...1.99994."},
    {[](BusDevice& d) { set_Pcr_lut_0_PCR_ALPHA(d, 2.0); }, "Pcr_lut_0_PCR_ALPHA: Value 2 outside range -2...1.98438."},
    {[](BusDevice& d) { set_Pcr_lut_0_PCR_ALPHA(d, -2.0078125); },
     "Pcr_lut_0_PCR_ALPHA: Value -2.01562 outside range -2...1.98438."},
    {[](BusDevice& d) { set_PCR_LUT_0(d, -1); }, "PCR_LUT_0: Value -1 outside range 0...65535."},
    {[](BusDevice& d) { set_PREVIEW_WIDTH(d, 65536); }, "PREVIEW_WIDTH: Value 65536 outside range 0...65535."},
    {[](BusDevice& d) { set_PREVIEW_WIDTH(d, -1); }, "PREVIEW_WIDTH: Value -1 outside range 0...65535."},
    {[](BusDevice& d) { set_SNAPSHOT_HEIGHT(d, 65536); }, "SNAPSHOT_HEIGHT: Value 65536 outside range 0...65535."},
    {[](BusDevice& d) { set_VIDEO_MAX_FPS(d, -1.0); }, "VIDEO_MAX_FPS: Value -1 outside range 0...255.996."},
    {[](BusDevice& d) { set_Preview_hinf_ctrl_MIPI(d, 8); }, "Preview_hinf_ctrl_MIPI: Value 8 outside range 0...7."},
    {[](BusDevice& d) { set_Snapshot_hinf_ctrl_MIPI(d, 8); }, "Snapshot_hinf_ctrl_MIPI: Value 8 outside range 0...7."},
    {[](BusDevice& d) { set_Video_hinf_ctrl_MIPI(d, 8); }, "Video_hinf_ctrl_MIPI: Value 8 outside range 0...7."},
    {[](BusDevice& d) { set_AE_CTRL(d, -1); }, "AE_CTRL: Value -1 outside range 0...65535."},
    {[](BusDevice& d) { set_Ae_ctrl_MODE(d, 16); }, "Ae_ctrl_MODE: Value 16 outside range 0...15."},
    {[](BusDevice& d) { set_AE_UROI_X0(d, 1.99997); }, "AE_UROI_X0: Value 2 outside range -2...1.99994."},
    {[](BusDevice& d) { set_AWB_OVERRIDE_GAIN_0(d, 128.0); },
     "AWB_OVERRIDE_GAIN_0: Value 128 outside range -128...127.996."},
    {[](BusDevice& d) { set_AWB_MANUAL_TEMP(d, 65536); }, "AWB_MANUAL_TEMP: Value 65536 outside range 0...65535."},
    {[](BusDevice& d) { set_Primary_sensor_sip_ID(d, 128); },
     "Primary_sensor_sip_ID: Value 128 outside range 0...127."},
    {[](BusDevice& d) { set_TRIGGER_OFFSET_REL_ACTIVE(d, 8.0); },
     "TRIGGER_OFFSET_REL_ACTIVE: Value 8 outside range -8...7.99976."},
    {[](BusDevice& d) { set_BSF_SIGMA_LO(d, 16); }, "BSF_SIGMA_LO: Value 16 outside range 0...15.9375."},
    {[](BusDevice& d) { set_BSF_SIGMA_LO(d, -0.03125); }, "BSF_SIGMA_LO: Value -0.0625 outside range 0...15.9375."},
    {[](BusDevice& d) { set_Uvden_iir_conf_0_1_UVDEN_IIR_CONF_0(d, 256); },
     "Uvden_iir_conf_0_1_UVDEN_IIR_CONF_0: Value 256 outside range 0...255."},
    {[](BusDevice& d) { set_UVDEN_BYPASS(d, -1); }, "UVDEN_BYPASS: Value -1 outside range 0...15."},
    {[](BusDevice& d) { set_Pcr_lut_8_PCR_BETA(d, 2.0); }, "Pcr_lut_8_PCR_BETA: Value 2 outside range -2...1.98438."},
    {[](BusDevice& d) { set_Sync_fifo_th0_TH0(d, 4096); }, "Sync_fifo_th0_TH0: Value 4096 outside range 0...4095."},
    {[](BusDevice& d) { set_PF_ENABLE(d, 2.0); }, "PF_ENABLE: Value 2 outside range 0...1.98438."},
    {[](BusDevice& d) { set_Jpegq_42_43_JPEGQ_42(d, 256); }, "Jpegq_42_43_JPEGQ_42: Value 256 outside range 0...255."},
    {[](BusDevice& d) { set_Trigger_ctrl_GPIO_SEL(d, 16); }, "Trigger_ctrl_GPIO_SEL: Value 16 outside range 0...15."},
    {[](BusDevice& d) { set_BRAC_NUM_STEPS(d, -5); }, "BRAC_NUM_STEPS: Value -5 outside range 0...65535."},
    {[](BusDevice& d) { set_JPEGQ_0_1(d, 65536); }, "JPEGQ_0_1: Value 65536 outside range 0...65535."},
    {[](BusDevice& d) { set_Jpegq_242_243_JPEGQ_243(d, 256); },
     "Jpegq_242_243_JPEGQ_243: Value 256 outside range 0...255."},
    {[](BusDevice& d) { set_Jpegq_242_243_JPEGQ_243(d, -1); },
     "Jpegq_242_243_JPEGQ_243: Value -1 outside range 0...255."},
    {[](BusDevice& d) { set_CTRL(d, 65536); }, "CTRL: Value 65536 outside range 0...65535."},
    {[](BusDevice& d) { set_Ctrl_ST(d, 4); }, "Ctrl_ST: Value 4 outside range 0...3."},
    {[](BusDevice& d) { set_Jpeg_ctrl_TAB_CHROMA(d, 8); }, "Jpeg_ctrl_TAB_CHROMA: Value 8 outside range 0...7."},
    {[](BusDevice& d) { set_DZ_TGT_FCT(d, 127.999); }, "DZ_TGT_FCT: Value 128 outside range -128...127.996."},
    {[](BusDevice& d) { set_OZ_CURR_FCT(d, -1); }, "OZ_CURR_FCT: Value -1 outside range 0...65535."},
    {[](BusDevice& d) { set_PREVIEW_OUT_FMT(d, 65536); }, "PREVIEW_OUT_FMT: Value 65536 outside range 0...65535."},
    {[](BusDevice& d) { set_PREVIEW_OUT_FMT(d, -1); }, "PREVIEW_OUT_FMT: Value -1 outside range 0...65535."},
    {[](BusDevice& d) { set_Preview_out_fmt_FT(d, 16); }, "Preview_out_fmt_FT: Value 16 outside range 0...15."},
    {[](BusDevice& d) { set_SNAPSHOT_ASPECT_FACTOR(d, 16.0); },
     "SNAPSHOT_ASPECT_FACTOR: Value 16 outside range 0...15.9998."},
    {[](BusDevice& d) { set_SNAPSHOT_ROI_Y1(d, 2.0); }, "SNAPSHOT_ROI_Y1: Value 2 outside range -2...1.99994."},
    {[](BusDevice& d) { set_AE_MANUAL_GAIN(d, 128.0); }, "AE_MANUAL_GAIN: Value 128 outside range -128...127.996."},
    {[](BusDevice& d) { set_AF_MARKER_TIME(d, 32767.5); }, "AF_MARKER_TIME: Value 32768 outside range -32768...32767."},
    {[](BusDevice& d) { set_Awb_ctrl_MODE(d, 16); }, "Awb_ctrl_MODE: Value 16 outside range 0...15."},
    {[](BusDevice& d) { set_Awb_ctrl_MODE(d, -1); }, "Awb_ctrl_MODE: Value -1 outside range 0...15."},
    {[](BusDevice& d) { set_Pcr_lut_15_PCR_BETA(d, 2); }, "Pcr_lut_15_PCR_BETA: Value 2 outside range -2...1.98438."},
    {[](BusDevice& d) { set_CURVE_26_27(d, 65536); }, "CURVE_26_27: Value 65536 outside range 0...65535."},
    {[](BusDevice& d) { set_OSD_TEXT_2_3(d, 65536); }, "OSD_TEXT_2_3: Value 65536 outside range 0...65535."},
    {[](BusDevice& d) { set_OSD_TEXT_2_3(d, -1); }, "OSD_TEXT_2_3: Value -1 outside range 0...65535."},
    {[](BusDevice& d) { set_BUBBLE_X0(d, 2.0); }, "BUBBLE_X0: Value 2 outside range -2...1.99994."},
    // 32-bit registers
    {[](BusDevice& d) { set_Pll_0_div_FB_DIV(d, 64); }, "Pll_0_div_FB_DIV: Value 64 outside range 0...63."},
    {[](BusDevice& d) { set_Pll_0_div_FB_DIV(d, -1); }, "Pll_0_div_FB_DIV: Value -1 outside range 0...63."},
    {[](BusDevice& d) { set_Preview_div_cpu_DIV(d, -0.3); },
     "Preview_div_cpu_DIV: Value -0.5 outside range 0...127.5."},
    {[](BusDevice& d) { set_Preview_div_cpu_DIV(d, 127.75); },
     "Preview_div_cpu_DIV: Value 128 outside range 0...127.5."},
    {[](BusDevice& d) { set_PREVIEW_LINE_TIME(d, 65536.0); },
     "PREVIEW_LINE_TIME: Value 65536 outside range 0...65536."},
    {[](BusDevice& d) { set_PREVIEW_LINE_TIME(d, -1.0); }, "PREVIEW_LINE_TIME: Value -1 outside range 0...65536."},
    {[](BusDevice& d) { set_PWM_PERIOD(d, 2e7); }, "PWM_PERIOD: Value 2e+07 outside range 0...1.67772e+07."},
    {[](BusDevice& d) { set_TIMESTAMP_SEC_FRAC(d, 1.0); }, "TIMESTAMP_SEC_FRAC: Value 1 outside range 0...1."},
    {[](BusDevice& d) { set_Advanced_base_ADR(d, -1); }, "Advanced_base_ADR: Value -1 outside range 0...2147483647."},
    {[](BusDevice& d) { set_Preview_div_spi_DIV(d, 128); }, "Preview_div_spi_DIV: Value 128 outside range 0...127."},
};

// The range check must come before the first bus access, in field setters too:
// Preview_sensor_mode_CROP_CTRL with 4 has to throw before it reads 0x2014, so that a rejected
// value leaves the register as it was.
TEST(Ap1302Set, RangeErrorThrowsTheMessageWithoutTouchingTheBus)
{
    for (const RangeCase& c : kRangeCases) {
        SCOPED_TRACE(c.message);
        FakeBus bus;
        try {
            c.call(bus.device);
            // Reached when the setter accepts the value. The failure is recorded without leaving
            // the loop, so the remaining rows still run.
            ADD_FAILURE() << "no range error";
        } catch (const std::range_error& error) {
            // Matching the text as well as the type ties the error to the right register and
            // limits, and it tells a rejected value from the std::range_error that an unmapped
            // address raises.
            EXPECT_STREQ(error.what(), c.message);
        }
        EXPECT_TRUE(bus.fake->log.empty());
    }
}

// ---- bus failures pass through ---------------------------------------------

TEST(Ap1302BusFailure, FailedReadMeansNoWrite)
{
    FakeBus bus;
    // Accesses to an unmapped address fail with std::range_error and leave no log entry. The
    // values used here, 9 for a field of 0 to 15 and 1 for a whole register, are inside their
    // ranges, so the exceptions come from the bus and not from the range check.
    bus.fake->unmapped.insert(0x5002);
    // The setter reads first, and the failed read ends it before it can combine the new field with
    // unknown other bits and write them back.
    EXPECT_THROW(set_Ae_ctrl_MODE(bus.device, 9), std::range_error);
    EXPECT_THROW(set_AE_CTRL(bus.device, 1), std::range_error);
    EXPECT_THROW(get_AE_CTRL(bus.device), std::range_error);
    EXPECT_TRUE(bus.fake->log.empty());

    // A default-constructed BusDevice has no device behind it. The text of the error is checked
    // here because std::range_error derives from std::runtime_error, so the catch clause alone
    // would not tell the two apart.
    BusDevice empty;
    try {
        set_ATOMIC_BIT0(empty, true);
        ADD_FAILURE();
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "BusDevice no longer exists.");
    }
    EXPECT_THROW(get_PREVIEW_WIDTH(empty), std::runtime_error);
    EXPECT_THROW(set_REG_500C(empty, 1), std::runtime_error);
}

// ---- 16-bit reads --------------------------------------------------------

class Ap1302Read16 : public ::testing::Test
{
protected:
    // GoogleTest builds a new fixture object for each TEST_F, so registers and log start fresh in
    // a test, though not between the steps inside one.
    FakeBus bus;
    // Bound to a member of bus, so it has to be declared after it; members are initialised in
    // order of declaration.
    BusDevice& device = bus.device;
    // Stores a register value in the fake without going through the device. No transfer is logged
    // for it, which EachReadIsOneTransfer relies on when it compares the whole log.
    void holds(std::uint16_t address, std::uint16_t value) { bus.fake->registers16[address] = value; }
};

// The getter divides the two's complement value by 2^12: 0x8000 is -32768 and gives -8, and 0xFFFF
// is -1 step and gives -0.000244140625. Division by a power of two is exact in a double here, so
// EXPECT_EQ can compare without a tolerance.
TEST_F(Ap1302Read16, SignedFixedPointWholeRegister)
{
    const std::pair<std::uint16_t, double> cases[] = {
        {0x8000, -8.0}, {0x7FFF, 7.999755859375}, {0xFFFF, -0.000244140625}, {0x1000, 1.0}};
    for (const auto& [raw, expected] : cases) {
        holds(0x7000, raw);
        EXPECT_EQ(get_BRIGHTNESS(device), expected) << raw;
    }
}

// An unsigned register with its top bit set has to stay positive: 0xFFFF is 65535, not -1. Parts
// of a register are shifted down to bit 0, so 0x1234 gives 0x12 for bits 8 to 15, and 0x0003 gives
// 1 for bits 1 to 15 while bit 0 is read as a separate flag.
TEST_F(Ap1302Read16, IntegersAreNeverSignExtended)
{
    holds(0x2000, 0xFFFF);
    EXPECT_EQ(get_PREVIEW_WIDTH(device), 65535);
    holds(0x0002, 0x1234);
    EXPECT_EQ(get_REG_0002(device), 0x1234);
    EXPECT_EQ(get_REG_0002_BITS0_7(device), 0x34);
    EXPECT_EQ(get_REG_0002_BITS8_15(device), 0x12);
    holds(0x0E32, 0x0003);
    EXPECT_EQ(get_REG_0E32_BITS1_15(device), 1);
    EXPECT_TRUE(get_REG_0E32_BIT0(device));
}

// The sign bit is the highest bit of the field, not bit 15 of the register. With 0xFF80 at 0x0106
// the high byte 0xFF is -1 and the low byte 0x80 is -128, although both come from one word.
TEST_F(Ap1302Read16, SignedFieldsExtendFromTheirOwnTopBit)
{
    holds(0x0106, 0xFF80);
    EXPECT_EQ(get_REG_0106_BITS8_15(device), -1.0);
    EXPECT_EQ(get_REG_0106_BITS0_7(device), -128.0);
    // A 13-bit signed field: bit 12 is the sign and bits 13 to 15 are ignored. 0x1000 is therefore
    // -4096, 0x0FFF is 4095, and 0xF000 reduces to 0x1000 and gives -4096 again.
    const std::pair<std::uint16_t, double> blOff[] = {{0x1000, -4096.0}, {0x0FFF, 4095.0}, {0xF000, -4096.0}};
    for (const auto& [raw, expected] : blOff) {
        holds(0x71BE, raw);
        EXPECT_EQ(get_BL_OFF(device), expected) << raw;
    }
    // One raw value, two readings. Over the whole register 0x4000 is 16384 steps of 1/16384, or
    // 1.0; over bits 0 to 14 its set bit 14 is the sign, which makes it -1.0.
    holds(0x0A26, 0x4000);
    EXPECT_EQ(get_REG_0A26(device), 1.0);
    EXPECT_EQ(get_REG_0A26_BITS0_14(device), -1.0);
}

// With no sign bit, a set top bit counts as magnitude: 0x8000 with 16 fraction bits is 32768 /
// 65536, or 0.5, and the largest value 0xFFFF stays one step below 1.
TEST_F(Ap1302Read16, UnsignedFixedPointAndBits)
{
    holds(0x60E2, 0x8000);
    EXPECT_EQ(get_PWM_DUTY_CYCLE(device), 0.5);
    holds(0x60E2, 0xFFFF);
    EXPECT_EQ(get_PWM_DUTY_CYCLE(device), 0.9999847412109375);
    // The field covers bits 0 to 11, so the upper four bits of 0xF800 must drop out: 0x800 / 4096
    // is 0.5.
    holds(0x0184, 0xF800);
    EXPECT_EQ(get_REG_0184_BITS0_11(device), 0.5);
    holds(0x2030, 0x8000);
    EXPECT_TRUE(get_PREVIEW_HINF_CTRL_BIT15(device));
    holds(0x2030, 0x7FFF);
    EXPECT_FALSE(get_PREVIEW_HINF_CTRL_BIT15(device));
    holds(0x601A, 0x00C0);
    EXPECT_EQ(get_Sys_start_STALL_MODE(device), 3);
    holds(0x0192, 0x0180);
    EXPECT_EQ(get_AE_GAIN(device), 1.5);
}

// Nothing is cached between calls: the mode field and the whole register share address 0x5100, yet
// two calls cause two 16-bit reads. The field getter also transfers the full register, 0x234F, and
// picks out its low four bits, 15, afterwards.
TEST_F(Ap1302Read16, EachReadIsOneTransfer)
{
    holds(0x5100, 0x234F);
    EXPECT_EQ(get_Awb_ctrl_MODE(device), 15);
    EXPECT_EQ(get_AWB_CTRL(device), 0x234F);
    const std::vector<BusTransfer> expected = {{BusTransfer::Read, 16, 0x5100, 0x234F},
                                               {BusTransfer::Read, 16, 0x5100, 0x234F}};
    EXPECT_EQ(bus.fake->log, expected);
}

// What is read back is the nearest register step, not the argument. 1.0001 * 4096 is 4096.41 and
// rounds to 4096, so 1.0 returns; 2.04 * 16 is 32.64 and rounds to 33, so 2.0625 returns. A caller
// must not expect argument and result to be equal.
TEST_F(Ap1302Read16, SetterValueReadsBackRoundedToTheResolution)
{
    set_BRIGHTNESS(device, 1.0001);
    EXPECT_EQ(get_BRIGHTNESS(device), 1.0);
    // The field setter reads the register first, so the fake gets a defined content here; the
    // whole-register setter above needs none.
    holds(0x1128, 0);
    set_Osd_text_scale_factors_SFY(device, 2.04);
    EXPECT_EQ(get_Osd_text_scale_factors_SFY(device), 2.0625);
}

TEST_F(Ap1302Read16, UnmappedAddressThrows)
{
    bus.fake->unmapped.insert(0x7000);
    EXPECT_THROW(get_BRIGHTNESS(device), std::range_error);
}

// Result and argument types as the register map gives them.
static_assert(std::is_same_v<decltype(get_REG_0002_BITS0_7(std::declval<BusDevice&>())), std::uint8_t>);
static_assert(std::is_same_v<decltype(get_REG_0288_BITS0_11(std::declval<BusDevice&>())), std::uint16_t>);
static_assert(std::is_same_v<decltype(get_PREVIEW_WIDTH(std::declval<BusDevice&>())), std::uint16_t>);
static_assert(std::is_same_v<decltype(get_Awb_ctrl_MODE(std::declval<BusDevice&>())), std::uint8_t>);
static_assert(std::is_same_v<decltype(get_SYS_START_BIT8(std::declval<BusDevice&>())), bool>);
static_assert(std::is_same_v<decltype(get_REG_01D0(std::declval<BusDevice&>())), double>);
// The argument is signed and wider than the register, so that -1 or 65536 arrives unchanged at the
// range check; as std::uint16_t they would wrap to 65535 and 0 and be written.
static_assert(std::is_same_v<decltype(&set_PREVIEW_WIDTH), void (*)(BusDevice&, std::int32_t)>);
// A double argument although the register holds whole numbers: 2.5 has to reach the setter's own
// rounding, which makes it 3, and not be cut to 2 by the call.
static_assert(std::is_same_v<decltype(&set_AF_MARKER_TIME), void (*)(BusDevice&, double)>);
static_assert(std::is_same_v<decltype(&set_ATOMIC_BIT0), void (*)(BusDevice&, bool)>);
static_assert(std::is_same_v<decltype(get_AE_EXP_TIME(std::declval<BusDevice&>())), std::uint32_t>);
static_assert(std::is_same_v<decltype(&set_REG_500C), void (*)(BusDevice&, std::uint32_t)>);
// Signed because the field is narrower than 32 bits: -1 and 64 must be recognised as outside 0 to
// 63.
static_assert(std::is_same_v<decltype(&set_Pll_0_div_FB_DIV), void (*)(BusDevice&, std::int32_t)>);
static_assert(std::is_same_v<decltype(get_PLL_0_DIV_BIT31(std::declval<BusDevice&>())), bool>);

// ---- 32-bit registers ------------------------------------------------------

class Ap1302Access32 : public ::testing::Test
{
protected:
    FakeBus bus;
    BusDevice& device = bus.device;
    // Returns a reference into the fake's 32-bit storage, used both to preset a register and to
    // check it, without a logged transfer. The 16-bit tests use registers16 instead.
    std::uint32_t& reg(std::uint16_t address) { return bus.fake->registers32[address]; }
};

// The field is the low byte in steps of one half, so the setter doubles the argument and rounds:
// 4.25 becomes 8.5 and then 9, the register changes from 0xFFFF00FF to 0xFFFF0009, and the getter
// returns 4.5. Clearing the old field bits before inserting the new ones matters here, because the
// byte starts as 0xFF and a plain OR would leave it there.
TEST_F(Ap1302Access32, HalfStepsKeepTheOtherBits)
{
    reg(0x2050) = 0xFFFF00FF;
    set_Preview_div_cpu_DIV(device, 4.25);
    EXPECT_EQ(reg(0x2050), 0xFFFF0009u);
    EXPECT_EQ(get_Preview_div_cpu_DIV(device), 4.5);
    // -0.2 doubled is -0.4, which rounds to 0 and is accepted, as the range check sees the rounded
    // number. The range table has -0.3, which rounds to -1 step and is refused.
    set_Preview_div_cpu_DIV(device, -0.2);
    EXPECT_EQ(reg(0x2050), 0xFFFF0000u);
    reg(0x2050) = 0x12345678;
    set_Preview_div_cpu_DIV(device, kNaN);
    EXPECT_EQ(reg(0x2050), 0x12345600u);
    // The earlier calls logged transfers too, so just the last read and write are compared. Taking
    // end() - 2 needs at least two entries, which the setter calls above provide.
    const std::vector<BusTransfer> lastTwo(bus.fake->log.end() - 2, bus.fake->log.end());
    const std::vector<BusTransfer> expected = {{BusTransfer::Read, 32, 0x2050, 0x12345678},
                                               {BusTransfer::Write, 32, 0x2050, 0x12345600}};
    EXPECT_EQ(lastTwo, expected);
}

// 40000 * 65536 is 0x9C400000, which is above 2147483647. An unsigned 32-bit register therefore
// needs a wider conversion than a signed one; a result limited to signed 32 bits would stop at
// 0x7FFFFFFF.
TEST_F(Ap1302Access32, UnsignedFixedPoint)
{
    set_PREVIEW_LINE_TIME(device, 40000.0);
    EXPECT_EQ(reg(0x201C), 0x9C400000u);
    EXPECT_EQ(get_PREVIEW_LINE_TIME(device), 40000.0);
    set_PREVIEW_LINE_TIME(device, kNaN);
    EXPECT_EQ(reg(0x201C), 0u);
    // All 32 bits are fraction here, so 0.5 is 2^31, or 0x80000000, and 1.0 is already out of
    // range.
    set_TIMESTAMP_SEC_FRAC(device, 0.5);
    EXPECT_EQ(reg(0x612C), 0x80000000u);
    EXPECT_EQ(get_TIMESTAMP_SEC_FRAC(device), 0.5);
    reg(0x0E38) = 0xC0000000;
    EXPECT_EQ(get_REG_0E38(device), 0.75);
}

// Values that are too large are clamped here and do not throw, unlike in the setters of the range
// table. 40000 * 65536 is 2621440000, above the largest signed 32-bit value, so 0x7FFFFFFF is
// written; -40000 ends at 0x80000000 in the same way.
TEST_F(Ap1302Access32, SignedFixedPointSaturates)
{
    set_REG_6024(device, 48.0);
    EXPECT_EQ(reg(0x6024), 0x00300000u);
    set_REG_6024(device, -1.0);
    EXPECT_EQ(reg(0x6024), 0xFFFF0000u);
    EXPECT_EQ(get_REG_6024(device), -1.0);
    set_REG_6024(device, 40000.0);
    EXPECT_EQ(reg(0x6024), 0x7FFFFFFFu);
    set_REG_6024(device, -40000.0);
    EXPECT_EQ(reg(0x6024), 0x80000000u);
    set_REG_1188(device, kNaN);
    EXPECT_EQ(reg(0x1188), 0u);
    // The scale differs between registers: 0xFFFFFC00 is -1024, which with ten fraction bits is
    // -1.0, while 0xFFFFFFFE below has no fraction bits and is -2.0.
    reg(0x0108) = 0xFFFFFC00;
    EXPECT_EQ(get_REG_0108(device), -1.0);
    reg(0x00E0) = 0xFFFFFFFE;
    EXPECT_EQ(get_REG_00E0(device), -2.0);
}

TEST_F(Ap1302Access32, WholeFieldsAndBits)
{
    reg(0x602C) = 0x002F0301;
    set_PLL_0_DIV_BIT31(device, true);
    EXPECT_EQ(reg(0x602C), 0x802F0301u);
    // 63 fills the six bits 16 to 21, turning 0x2F into 0x3F; bit 31, set just before, and the low
    // half 0x0301 must survive.
    set_Pll_0_div_FB_DIV(device, 63);
    EXPECT_EQ(reg(0x602C), 0x803F0301u);
    EXPECT_EQ(get_Pll_0_div_REF_DIV(device), 3u);
    // The field starts at bit 1, so 127 appears as 0xFE. The register was not preset; the expected
    // value relies on the fake starting it at 0.
    set_Preview_div_spi_DIV(device, 127);
    EXPECT_EQ(reg(0x206C), 0x000000FEu);
    set_REG_500C(device, 0xDEADBEEF);
    EXPECT_EQ(reg(0x500C), 0xDEADBEEFu);
    reg(0x0194) = 0x12345678;
    EXPECT_EQ(get_AE_EXP_TIME(device), 0x12345678u);
    reg(0x0A28) = 0x12345678;
    EXPECT_EQ(get_REG_0A28_BITS0_15(device), 0x5678u);
    // With all bits set, the ten bits above the field must be masked off, leaving 2^22 - 1.
    reg(0x01C0) = 0xFFFFFFFF;
    EXPECT_EQ(get_REG_01C0_BITS0_21(device), 0x3FFFFFu);
    set_Advanced_base_ADR(device, 0x7FFFFFFF);
    EXPECT_EQ(reg(0xF038), 0x7FFFFFFFu);
    // A whole-register setter takes the raw bits: 0x00020011 is stored and read back as it is,
    // without the doubling and halving that the accessors of the low byte apply.
    set_PREVIEW_DIV_CPU(device, 0x00020011);
    set_PLL_0_DIV(device, 0x00150201);
    EXPECT_EQ(reg(0x2050), 0x00020011u);
    EXPECT_EQ(get_PREVIEW_DIV_CPU(device), 0x00020011u);
}

// ---- the rounding itself ---------------------------------------------------

TEST(Ap1302Rounding, HalvesAwayFromZeroWithSaturation)
{
    using Ap1302Engine::roundSaturate32;
    // Half steps go away from zero, so 2.5 and -2.5 give results of equal size. Rounding halves to
    // even would give 2 and -2.
    EXPECT_EQ(roundSaturate32(2.5), 3);
    EXPECT_EQ(roundSaturate32(-2.5), -3);
    EXPECT_EQ(roundSaturate32(0.49999999999999994), 1); // unlike std::round
    // The half is applied on the negative side as well: -0.49999999999999994 - 0.5 is -1.0 in
    // double precision, which gives -1.
    EXPECT_EQ(roundSaturate32(-0.49999999999999994), -1);
    EXPECT_EQ(roundSaturate32(-0.0), 0);
    // NaN has to be caught before the conversion, because converting it to an integer is undefined
    // behaviour in C++.
    EXPECT_EQ(roundSaturate32(kNaN), 0);
    // Still inside the range: adding 0.5 gives 2147483647.1, and cutting off the fraction leaves
    // the largest std::int32_t. The next argument would round to 2147483648, one too many, and is
    // held at the limit.
    EXPECT_EQ(roundSaturate32(2147483646.6), 2147483647);
    EXPECT_EQ(roundSaturate32(2147483647.5), 2147483647);
    // The lower limit is spelled as a subtraction because the literal 2147483648 does not fit into
    // a 32-bit int, and the minus sign is applied after the literal is read. The argument rounds
    // to exactly this limit; the next one, ending in .5, would round one lower and is clamped.
    EXPECT_EQ(roundSaturate32(-2147483648.4), -2147483647 - 1);
    EXPECT_EQ(roundSaturate32(-2147483648.5), -2147483647 - 1);
    // Infinity needs the clamp before the cast, for an out-of-range cast is undefined as well. The
    // range table shows the same limit divided by 4096 and printed as 524288.
    EXPECT_EQ(roundSaturate32(kInf), 2147483647);
    EXPECT_EQ(roundSaturate32(-kInf), -2147483647 - 1);
}

} // namespace
