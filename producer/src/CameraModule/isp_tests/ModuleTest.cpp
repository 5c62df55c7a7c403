// The camera functions of the AP1302 module against the simulated AP1302.
#include "Fixture.h"

#include <chrono>
#include <cmath>
#include <stdexcept>

using namespace isptest;
using namespace std::chrono_literals;

namespace {

// An unscoped enum with a 16-bit base, so the names convert to register addresses without casts.
// In the expected writes below, the third field is 2 for the 16-bit registers and 4 for EXPOSURE.
enum : std::uint16_t
{
    ATOMIC = 0x1184,
    PREVIEW_WIDTH = 0x2000,
    PREVIEW_HEIGHT = 0x2002,
    ROI_X0 = 0x2004,
    ROI_Y0 = 0x2006,
    ROI_X1 = 0x2008,
    ROI_Y1 = 0x200A,
    OUT_FMT = 0x2012,
    SENSOR_MODE = 0x2014,
    MAX_FPS = 0x2020,
    HINF_CTRL = 0x2030,
    AE_CTRL = 0x5002,
    AE_MANUAL_GAIN = 0x5006,
    EXPOSURE = 0x500C,
    AWB_CTRL = 0x5100,
    AWB_QX = 0x5102,
    AWB_QY = 0x5104,
    GAIN_0 = 0x510C,
    GAIN_1 = 0x510E,
    GAIN_2 = 0x5110,
    AWB_CALIB_NCC = 0x515C,
    ATM_CTRL = 0x52CA,
    FLICK_CTRL = 0x5440,
    LSC_CTRL = 0x549A,
    SENSOR_SELECT = 0x600C,
    SYS_START = 0x601A,
    TP_R = 0x6042,
    TP_GR = 0x6044,
    TP_B = 0x6046,
    TP_GB = 0x6048,
    BRIGHTNESS = 0x7000,
    CONTRAST = 0x7002,
    GAMMA = 0x700A,
    SHARPEN = 0x7010,
};

} // namespace

// --- module object, start-up --------------------------------------------------

TEST_F(Ap1302ModuleTest, ConstructionAndSmallOperationsTouchNoAp1302Register)
{
    // Initialize() is left out on purpose: construction and the calls below must work without it
    // and without any AP1302 transfer.
    module = makeModule();
    EXPECT_EQ(mcmDevice->lastBusAddress, 0x3Cu);
    EXPECT_EQ(module->Reserved20(), 0);
    module->Reserved16(5);
    module->Reserved17(true);
    module->Reserved18(1.5);
    TriggerConfiguration trigger;
    module->ConfigureTrigger(trigger);
    module->ExecuteSoftwareTrigger(TriggerSelector::FrameStart);
    EXPECT_EQ(module->GetMcmFirmwareVersion(), "1.2.3-sim");
    BusDevice abrm = module->GetAbrmDevice();
    EXPECT_EQ(mcmDevice->abrmRequests, 1);
    module->DeviceReset();
    EXPECT_EQ(mcmDevice->resets, 1);
    // Destroying the module before the check puts its destructor under the same rule.
    module.reset();
    EXPECT_TRUE(sim.transactions().empty());
}

TEST_F(Ap1302ModuleTest, InitializeLeavesTheStartUpState)
{
    module = makeModule();
    module->Initialize();
    clock->advance(1s);
    const bool alder = isAlder();
    // Frame rates are fixed-point with 8 fraction bits, so 90 is stored as 90 × 256 = 23040.
    EXPECT_EQ(sim.peek16(MAX_FPS), alder ? 90 * 256 : 60 * 256);
    // The low four bits hold the exposure and gain mode. 0xC means both are automatic; the manual
    // combinations are checked in ExposureAndGain.
    EXPECT_EQ(sim.peek16(AE_CTRL), 0x28C);
    EXPECT_EQ(sim.peek16(SENSOR_MODE), alder ? 1 : 0);
    EXPECT_EQ(sim.peek16(HINF_CTRL), alder ? 0x0004 : 0x0014) << "MIPI lanes in bits 0..2";
    // The stall mode sits in bits 6 and 7, for example (0x0140 >> 6) & 3 = 1.
    EXPECT_EQ((sim.peek16(SYS_START) >> 6) & 3, 1) << "stall mode 1";
    EXPECT_TRUE(sim.stalled());
    EXPECT_EQ(sim.peek16(0x1000), 0);

    // Un-stalled, the mode written, stalled again.
    const auto stall = writesTo(SYS_START);
    // In these values bit 8 requests the toggle and bit 9 gives the state it starts from, set for
    // stalled. So 0x0300 leaves the stall with mode 0, and 0x0140 enters it again with mode 1.
    // ASSERT stops the test here because the lines below index three entries.
    ASSERT_EQ(stall.size(), 3u);
    EXPECT_EQ(stall[0].value, 0x0300u) << "toggle from stalled, mode 0";
    EXPECT_EQ((stall[1].value >> 6) & 3, 1u) << "mode 1";
    EXPECT_EQ(stall[2].value & 0x0340, 0x0140u) << "toggle from streaming, mode 1";

    // The cached frame rate is what the processor reports.
    sim.clearTransactions();
    // No rate was set by the test, so the value written shows what Initialize() took over from the
    // processor.
    module->SetAcquisitionFrameRateEnable(true);
    EXPECT_EQ(writesTo(MAX_FPS), (std::vector<RegisterWrite>{{MAX_FPS, alder ? 23040u : 15360u, 2}}));
}

TEST_F(Ap1302ModuleTest, StallModeAlreadySetMeansNoToggleAndTwoLanesAreWritten)
{
    // 0x0240 is bit 9, stalled, plus mode 1 in bits 6 and 7: the state Initialize() would
    // otherwise have to create. It must be in place before Initialize() reads the register.
    sim.poke16(SYS_START, 0x0240);
    csi.laneCount = 2;
    module = makeModule();
    module->Initialize();
    for (const auto& w : writesTo(SYS_START))
        ADD_FAILURE() << "unexpected " << w;
    // Only the lane field differs from the four-lane start-up: 0x0014 becomes 0x0012, and bit 4
    // stays set. The log likewise lists just the two lanes in use.
    EXPECT_EQ(sim.peek16(HINF_CTRL), isAlder() ? 0x0002 : 0x0012);
    EXPECT_TRUE(log.contains("INFO: Csi::LaneAssignment         0 1 "));
}

TEST_F(Ap1302ModuleTest, NoLanesSkipTheLaneField)
{
    csi.laneCount = 0;
    module = makeModule();
    module->Initialize();
    // With zero lanes the count is not written into bits 0..2. Alder5C then needs no HINF_CTRL
    // write at all, while the other model still gets one and ends with 4 in the lane field.
    EXPECT_EQ(sim.peek16(HINF_CTRL), isAlder() ? 0x0000 : 0x0014);
    EXPECT_EQ(writesTo(HINF_CTRL).size(), isAlder() ? 0u : 1u);
    EXPECT_TRUE(log.contains("INFO: Csi::LaneAssignment         "));
}

TEST_F(Ap1302ModuleTest, SensorSizeMismatchIsOnlyLogged)
{
    // The wrong width has to be in the simulator before Initialize() compares it with the model
    // data. The mismatch must neither throw nor be reported twice.
    sim.poke16(0x00C4, 2592);
    module = makeModule();
    module->Initialize();
    const std::string expected = std::string("INFO: IspInitialize unexpected value for SENSOR_WIDTH, expected ")
        + std::to_string(cameraModelData().sensorWidth) + ", got 2592";
    EXPECT_TRUE(log.contains(expected));
    EXPECT_EQ(log.count(expected), 1);
}

// --- geometry, pixel format, frame rate ---------------------------------------

TEST_F(Ap1302ModuleTest, OffsetsWriteTheRegionInsideAnAtomicUpdate)
{
    bringUp();
    const double sensorWidth = cameraModelData().sensorWidth;
    // On Alder5C this width plus the offset of 8 reaches exactly the sensor width of 2600, so the
    // region's right edge becomes 1.0, which is 16384 with 14 fraction bits.
    const std::uint32_t width = isAlder() ? 2592 : 4000;
    module->SetWidth(width);
    sim.clearTransactions();
    module->SetOffsetX(8);
    // Both edges move together, since X1 is offset plus width. The bracket opens with 1 and
    // commits with 7 while stalled. On Alder5C, ROI_X0 is 8 / 2600 × 16384 = 50.4, stored as 50.
    EXPECT_EQ(writes(),
              (std::vector<RegisterWrite>{{ATOMIC, 1, 2},
                                          {ROI_X0, fixed(8 / sensorWidth, 14), 2},
                                          {ROI_X1, fixed((width + 8) / sensorWidth, 14), 2},
                                          {ATOMIC, 7, 2}}));
    if (isAlder()) {
        EXPECT_EQ(sim.peek16(ROI_X1), 16384) << "2600 / 2600";
    }

    // The commit value depends on the stall state, so the toggle must have finished before the
    // next offset is written.
    module->AcquisitionStart();
    clock->advance(1s);
    sim.clearTransactions();
    module->SetOffsetY(16);
    const auto w = writes();
    ASSERT_EQ(w.size(), 4u);
    EXPECT_EQ(w[3], (RegisterWrite{ATOMIC, 3, 2})) << "commit while streaming";
    EXPECT_TRUE(log.contains("DEBUG: SetOffsetY(16)"));
}

TEST_F(Ap1302ModuleTest, ScalingCoversTheSensorAndBringsTheOffsetsBack)
{
    bringUp();
    module->SetOffsetX(16);
    sim.clearTransactions();
    module->SetScalingEnable(true);
    // On Alder5C the scaled region is slightly smaller than the sensor: 2592 / 2600 × 16384 =
    // 16333.6, which rounds to 16334. On the other model it reaches the full 16384.
    const std::uint32_t x1 = isAlder() ? 16334 : 16384;
    const std::uint32_t y1 = isAlder() ? 16317 : 16384;
    EXPECT_EQ(writes(),
              (std::vector<RegisterWrite>{
                  {ATOMIC, 1, 2}, {ROI_X0, 0, 2}, {ROI_X1, x1, 2}, {ROI_Y0, 0, 2}, {ROI_Y1, y1, 2}, {ATOMIC, 7, 2}}));
    sim.clearTransactions();
    module->SetOffsetY(24);
    EXPECT_TRUE(writes().empty()) << "only remembered while scaling";
    module->SetScalingEnable(false);
    // Turning scaling off applies X and Y in two separate atomic updates. The X offset dates from
    // before scaling and the Y offset was set during it, so both paths must survive.
    EXPECT_EQ(writtenAddresses(),
              (std::vector<std::uint16_t>{ATOMIC, ROI_X0, ROI_X1, ATOMIC, ATOMIC, ROI_Y0, ROI_Y1, ATOMIC}));
    EXPECT_EQ(sim.peek16(ROI_X0), fixed(16.0 / cameraModelData().sensorWidth, 14));
    EXPECT_EQ(sim.peek16(ROI_Y0), fixed(24.0 / cameraModelData().sensorHeight, 14));
}

TEST_F(Ap1302ModuleTest, PixelFormats)
{
    bringUp();
    struct Case
    {
        std::uint32_t pfnc;
        std::uint32_t code;
    };
    // The first six codes form pairs that share an output format; 0x01080001 and 0x01080008 both
    // give 0x8A, for instance. Transfers are cleared per case so that exactly one write is
    // expected.
    for (const Case c : {Case{0x01080001, 0x8A}, Case{0x01080008, 0x8A}, Case{0x01100003, 0x9A}, Case{0x0110000C, 0x9A},
                         Case{0x01100005, 0xAA}, Case{0x01100010, 0xAA}, Case{0x0210001F, 0x50}}) {
        sim.clearTransactions();
        module->SetPixelFormat(c.pfnc);
        EXPECT_EQ(writes(), (std::vector<RegisterWrite>{{OUT_FMT, c.code, 2}})) << std::hex << c.pfnc;
    }
    sim.clearTransactions();
    // An unsupported code is logged and ignored rather than thrown, so the register keeps the
    // format of the last case.
    module->SetPixelFormat(0x01080009); // BayerRG8
    EXPECT_TRUE(writes().empty());
    EXPECT_TRUE(log.contains("ERROR: SetPixelFormat: Ignore unsupported PFNC pixel format 0x1080009"));
    EXPECT_TRUE(log.contains("DEBUG: SetPixelFormat(0x1080009)"));
}

TEST_F(Ap1302ModuleTest, FrameRateLimit)
{
    bringUp();
    module->SetAcquisitionFrameRate(30);
    EXPECT_TRUE(writes().empty()) << "limit off";
    module->SetAcquisitionFrameRateEnable(true);
    // 30 × 256 = 7680: enabling the limit writes the rate that was only remembered before.
    EXPECT_EQ(writesTo(MAX_FPS), (std::vector<RegisterWrite>{{MAX_FPS, 7680, 2}}));
    module->SetAcquisitionFrameRateEnable(false);
    // Switching the limit off writes a very high rate instead, 65510 / 256 or about 255.9. back()
    // skips the earlier write of 7680, which is still recorded.
    EXPECT_EQ(writesTo(MAX_FPS).back(), (RegisterWrite{MAX_FPS, 65510, 2}));
    sim.clearTransactions();
    module->SetAcquisitionFrameRateEnable(true);
    EXPECT_EQ(writes(), (std::vector<RegisterWrite>{{MAX_FPS, 7680, 2}})) << "the rate is kept while the limit is off";
}

// --- exposure and gain ----------------------------------------------------------

TEST_F(Ap1302ModuleTest, ExposureAndGain)
{
    bringUp();
    module->SetExposureAuto(false);
    // Only the low four bits change from the start-up value 0x28C. 9 stands for manual exposure
    // with automatic gain, and 0xA below for the reverse.
    EXPECT_EQ(writesTo(AE_CTRL), (std::vector<RegisterWrite>{{AE_CTRL, 0x289, 2}}));
    EXPECT_TRUE(log.contains("DEBUG:  SetAeCtrlMode ExposureAuto=0 GainAuto=1 => mode=0x9"));
    module->SetGainAuto(false);
    module->SetExposureAuto(true);
    EXPECT_TRUE(log.contains("DEBUG:  SetAeCtrlMode ExposureAuto=1 GainAuto=0 => mode=0xa"));
    EXPECT_EQ(sim.peek16(AE_CTRL) & 0xF, 10);

    sim.clearTransactions();
    module->SetGainFactor(2.5);
    // Gain has 8 fraction bits: 2.5 × 256 = 640.
    EXPECT_EQ(writes(), (std::vector<RegisterWrite>{{AE_MANUAL_GAIN, 640, 2}}));
    sim.clearTransactions();
    // 128 × 256 = 32768 is one more than a signed 16-bit value can hold. The error must come
    // before the register is touched.
    EXPECT_THROW(module->SetGainFactor(128), std::range_error);
    EXPECT_TRUE(writes().empty());

    // Zero is passed on as a valid exposure time, in a single four-byte write.
    module->SetExposureTime_us(0);
    EXPECT_EQ(writesTo(EXPOSURE), (std::vector<RegisterWrite>{{EXPOSURE, 0, 4}}));

    module->SetGainAuto(true);
    sim.setAutoGain(1.5); // AE_GAIN reads 0x0180
    // 0x0180 / 256 is exactly 1.5 in binary, so the doubles can be compared without a tolerance.
    EXPECT_EQ(module->GetCurrentGainFactor(), 1.5);
    EXPECT_TRUE(log.contains("DEBUG: GetCurrentGainFactor: AE_GAIN = 1.5"));
    sim.setAutoExposureTime(33333);
    EXPECT_EQ(module->GetCurrentExposureTime_us(), 33333u);
    EXPECT_TRUE(log.contains("DEBUG: GetCurrentExposureTime_us: AE_EXP_TIME = 33333"));
}

// --- white balance --------------------------------------------------------------

TEST_F(Ap1302ModuleTest, MeasuredBalanceRatios)
{
    bringUp();
    struct Case
    {
        double a, b, red, blue;
    };
    // The expected ratios fit red = 2^((a + b) / 2) and blue = 2^((b - a) / 2), with green fixed
    // at 1. For a = 0.5 and b = -0.5 that gives red 2^0 = 1 and blue 2^-0.5, about 0.707.
    for (const Case c :
         {Case{0, 0, 1.0, 1.0}, Case{0.5, -0.5, 1.0, 1.0 / std::pow(2.0, 0.5)}, Case{1.0, 1.0, 2.0, 1.0}}) {
        sim.setWhitePoint(c.a, c.b);
        EXPECT_EQ(module->GetCurrentBalanceRatioRed(), c.red);
        EXPECT_EQ(module->GetCurrentBalanceRatioGreen(), 1.0);
        EXPECT_EQ(module->GetCurrentBalanceRatioBlue(), c.blue);
    }
    EXPECT_TRUE(log.contains("DEBUG: GetCurrentBalanceRatioBlue last AWB measured blue = 1"));
    EXPECT_TRUE(log.contains("DEBUG: GetCurrentBalanceRatioRed last AWB measured red=2"));
}

TEST_F(Ap1302ModuleTest, WhiteBalanceModeSwitches)
{
    bringUp();
    sim.setWhitePoint(1.0, 1.0);
    module->SetBalanceRatioRed(1.5);
    EXPECT_TRUE(writes().empty()) << "automatic: ratios are not written";
    // In automatic mode the getter reports the measured ratio, not the 1.5 just requested.
    EXPECT_EQ(module->GetCurrentBalanceRatioRed(), 2.0);

    sim.clearTransactions();
    // The switch to manual starts from the measured ratios, so red is 2.0 × 256 = 512 and the
    // earlier 1.5 has no effect. The mode is written before the gains.
    module->SetBalanceWhiteAuto(false);
    EXPECT_EQ(
        writes(),
        (std::vector<RegisterWrite>{{AWB_CTRL, 0x0000, 2}, {GAIN_0, 512, 2}, {GAIN_1, 256, 2}, {GAIN_2, 256, 2}}));
    sim.clearTransactions();
    module->SetBalanceRatioRed(1.5);
    EXPECT_EQ(writes(), (std::vector<RegisterWrite>{{GAIN_0, 384, 2}}));

    sim.clearTransactions();
    module->SetBalanceWhiteAuto(true);
    // Going back to automatic also zeroes the three override gains, after the mode write.
    EXPECT_EQ(writes(),
              (std::vector<RegisterWrite>{{AWB_CTRL, 0x000F, 2}, {GAIN_0, 0, 2}, {GAIN_1, 0, 2}, {GAIN_2, 0, 2}}));
}

// Manual ratios are remembered: the getter shows what is in the processor,
// and a test pattern's end puts the user's ratio back.
TEST_F(Ap1302ModuleTest, ManualBalanceRatiosAreRemembered)
{
    bringUp();
    module->SetBalanceWhiteAuto(false);
    module->SetBalanceRatioRed(1.5);
    module->SetBalanceRatioBlue(0.75);
    EXPECT_EQ(module->GetCurrentBalanceRatioRed(), 1.5);
    EXPECT_EQ(module->GetCurrentBalanceRatioBlue(), 0.75);
    // The pattern writes its own gains, so red and blue can only return to 1.5 × 256 = 384 and
    // 0.75 × 256 = 192 if the module kept the user's ratios.
    module->SetTestPattern(3);
    module->SetTestPattern(0);
    EXPECT_EQ(sim.peek16(GAIN_0), 384);
    EXPECT_EQ(sim.peek16(GAIN_2), 192);
    EXPECT_EQ(sim.peek16(AWB_CTRL) & 0xF, 0);
}

// A ratio the override gains cannot hold refuses the switch before anything
// is written; a bus failure part-way goes back to automatic.
TEST_F(Ap1302ModuleTest, FailedSwitchToManualLeavesAutomaticWhiteBalance)
{
    bringUp();
    // The white point (7, 7) gives 2^7 = 128, and 128 × 256 = 32768 does not fit the gain
    // register. Ratios must therefore be converted before the mode is changed.
    sim.setWhitePoint(7.0, 7.0); // red ratio 128
    EXPECT_THROW(module->SetBalanceWhiteAuto(false), std::range_error);
    EXPECT_TRUE(writes().empty());
    EXPECT_EQ(sim.peek16(AWB_CTRL) & 0xF, 15);
    module->SetBalanceRatioRed(1.5);
    EXPECT_TRUE(writes().empty()) << "still automatic";

    sim.setWhitePoint(0, 0);
    // The fault is aimed at the fifth transfer, when manual mode is already in the register but no
    // gain is. If the switch gains or loses a transfer before that point, the offset has to change
    // with it, or the test covers another step.
    mipisim::Ap1302Faults faults;
    // Two reads of the white point, the mode's read and write, then the first gain.
    faults.busErrorAtTransfer = sim.transferCount() + 5;
    sim.setFaults(faults);
    EXPECT_THROW(module->SetBalanceWhiteAuto(false), std::runtime_error);
    sim.setFaults({});
    EXPECT_EQ(sim.peek16(AWB_CTRL) & 0xF, 15) << "back to automatic";
    sim.clearTransactions();
    // If the module's own state had stayed manual, this call would write GAIN_0 at once.
    module->SetBalanceRatioRed(1.5);
    EXPECT_TRUE(writes().empty()) << "the module still knows it is automatic";
}

// --- image tuning -----------------------------------------------------------------

TEST_F(Ap1302ModuleTest, TuningValues)
{
    bringUp();
    module->SetSharpness(1.0);
    module->SetSharpness(0.5);
    module->SetContrast(1.0);
    module->SetBrightness(-0.5);
    // These registers have 12 fraction bits. Sharpness 1.0 maps to 7.99, and 7.99 × 4096 rounds to
    // 32727; 0.5 gives 16363.5, rounded up to 16364. Contrast 1.0 maps to 5, or 20480. Brightness
    // -0.5 is -2048, written as 0xF800.
    EXPECT_EQ(writes(),
              (std::vector<RegisterWrite>{
                  {SHARPEN, 32727, 2}, {SHARPEN, 16364, 2}, {CONTRAST, 20480, 2}, {BRIGHTNESS, 0xF800, 2}}));
    EXPECT_TRUE(log.contains("DEBUG: SetSharpness: SHARPEN_VALUE = 7.99"));
    EXPECT_TRUE(log.contains("DEBUG: SetContrast: CONTRAST = 5"));
    // Contrast 1.6 scales to 8, and 8 × 4096 = 32768 is just beyond the signed 16-bit range.
    EXPECT_THROW(module->SetContrast(1.6), std::range_error);
}

TEST_F(Ap1302ModuleTest, GammaAndColourSpaceShareOneRegister)
{
    bringUp();
    // No gamma has been set yet, so leaving sRGB has nothing to write; the module logs this
    // instead of dividing by zero.
    module->SetColorSpace(ColorSpace::Off);
    EXPECT_TRUE(writes().empty());
    EXPECT_TRUE(log.contains("ERROR: SetGammaReg: Cannot set gamma factor 0.0"));
    module->SetGamma(2.2);
    module->SetColorSpace(ColorSpace::sRGB);
    module->SetColorSpace(ColorSpace::Off);
    // The register takes the reciprocal: 1 / 2.2 × 4096 = 1861.8, stored as 1862. sRGB is the
    // value 0, and switching it off brings the user's gamma back.
    EXPECT_EQ(writes(), (std::vector<RegisterWrite>{{GAMMA, 1862, 2}, {GAMMA, 0, 2}, {GAMMA, 1862, 2}}));
    EXPECT_TRUE(log.contains("DEBUG: SetColorSpace(sRGB)"));

    module->SetTestPattern(4);
    sim.clearTransactions();
    // The log is compared as a whole below, so lines from the pattern must go first. During a
    // pattern the gamma is recorded without a register write.
    log.clear();
    module->SetGamma(1.0);
    EXPECT_TRUE(writes().empty());
    EXPECT_EQ(log.texts(), (std::vector<std::string>{"DEBUG: SetGamma(1)"}));
}

TEST_F(Ap1302ModuleTest, AntiFlicker)
{
    bringUp();
    module->SetAntiFlicker(AntiFlickerMode::Manual_60Hz);
    const auto w = writesTo(FLICK_CTRL);
    // The frequency is in the upper byte and the mode in the low two bits: 0 off, 1 manual, 2
    // automatic. Writing the frequency first means manual mode never starts with an old one.
    ASSERT_EQ(w.size(), 2u);
    EXPECT_EQ(w[0].value >> 8, 60u) << "frequency first";
    EXPECT_EQ(w[1].value, (60u << 8) | 1) << "then mode 1";
    module->SetAntiFlicker(AntiFlickerMode::Off);
    EXPECT_EQ(sim.peek16(FLICK_CTRL), 60 << 8) << "frequency kept";
    module->SetAntiFlicker(AntiFlickerMode::Auto);
    EXPECT_EQ(sim.peek16(FLICK_CTRL) & 3, 2);
    EXPECT_TRUE(log.contains("DEBUG: SetAntiFlicker(Manual_60Hz)"));
}

// --- acquisition, stall and atomic hand-shakes ------------------------------------

TEST_F(Ap1302ModuleTest, AcquisitionStartAndStop)
{
    bringUp();
    module->AcquisitionStart();
    EXPECT_EQ(writesTo(SYS_START).size(), 1u);
    clock->advance(1s);
    EXPECT_FALSE(sim.stalled());

    sim.clearTransactions();
    module->AcquisitionStart();
    EXPECT_TRUE(writes().empty()) << "already streaming";

    // This time stamp is used for both checks below: stopping returns within 5 ms, while the
    // following start has to wait until the stop's toggle is done.
    const auto before = clock->now();
    module->AcquisitionStop();
    EXPECT_EQ(writesTo(SYS_START).size(), 1u);
    EXPECT_LT(clock->now() - before, 5ms) << "does not wait for the change";
    sim.clearTransactions();
    module->AcquisitionStart();
    EXPECT_GE(clock->now() - before, 20ms) << "waited for the first toggle to finish";
    EXPECT_EQ(writesTo(SYS_START).size(), 1u);
    // Without this warning, the wait ended because the toggle finished and not because it timed
    // out.
    EXPECT_FALSE(log.contains("WARNING: ISP is still processing stall."));
}

TEST_F(Ap1302ModuleTest, StallThatNeverFinishesTimesOut)
{
    bringUp();
    mipisim::Ap1302Faults faults;
    faults.stallNeverCompletes = true;
    // The fault is set after bringUp(), so the start-up's own stall request can still complete.
    sim.setFaults(faults);
    module->AcquisitionStart();
    const auto before = clock->now();
    module->AcquisitionStart(); // the first request is still pending: the state still differs
    const auto waited = clock->now() - before;
    // The wait runs on the virtual clock. The upper bound shows that the time-out is spent once;
    // the module then toggles anyway, with a second warning.
    EXPECT_GE(waited, 10100ms);
    EXPECT_LT(waited, 10200ms);
    EXPECT_TRUE(log.contains("WARNING: ISP is still processing stall."));
    EXPECT_TRUE(log.contains("WARNING: Toggling stall during active stall action."));
}

TEST_F(Ap1302ModuleTest, AtomicUpdateThatNeverFinishesTimesOut)
{
    bringUp();
    mipisim::Ap1302Faults faults;
    faults.atomicNeverCompletes = true;
    sim.setFaults(faults);
    // The first change commits an update that stays pending. It returns without waiting, so the
    // time-out falls on the next change, before that one opens its own bracket.
    module->SetOffsetX(0);
    const auto before = clock->now();
    module->SetOffsetX(8);
    EXPECT_GE(clock->now() - before, 10100ms);
    EXPECT_EQ(log.count("WARNING: ISP is still waiting until all recorded data is written."), 1);
    // After the time-out the new offset is still written rather than dropped.
    EXPECT_EQ(sim.peek16(ROI_X0), fixed(8.0 / cameraModelData().sensorWidth, 14));
}

// A range error inside the bracket still commits it, so the next region
// change does not wait out the time-out.
TEST_F(Ap1302ModuleTest, ErrorInsideAnAtomicUpdateClosesIt)
{
    bringUp();
    // Twice the sensor width is 2.0, and 2.0 × 16384 = 32768 overflows the signed 16-bit region
    // value after the bracket has been opened.
    const std::uint32_t offset = 2 * cameraModelData().sensorWidth;
    EXPECT_THROW(module->SetOffsetX(offset), std::range_error);
    EXPECT_FALSE(sim.atomicUpdateOpen());
    EXPECT_EQ(writes().back(), (RegisterWrite{ATOMIC, 7, 2}));
    const auto before = clock->now();
    module->SetOffsetX(0);
    EXPECT_LT(clock->now() - before, 1s);
    EXPECT_FALSE(log.contains("WARNING: ISP is still waiting until all recorded data is written."));
}

// --- test pattern ---------------------------------------------------------------

TEST_F(Ap1302ModuleTest, TestPatternOnWritesTheNeutralSettings)
{
    bringUp();
    module->SetTestPattern(3);
    // The order is part of the check, and the indexes into w below depend on it. Exposure, gain
    // and white balance are fixed first, and the pattern itself is selected near the end.
    EXPECT_EQ(writtenAddresses(),
              (std::vector<std::uint16_t>{AE_CTRL, AE_MANUAL_GAIN, AWB_CTRL, AWB_CALIB_NCC, AWB_QY, AWB_QX, ATM_CTRL,
                                          GAMMA, GAIN_0, GAIN_1, GAIN_2, SENSOR_SELECT, SENSOR_SELECT, SENSOR_MODE}));
    const auto w = writes();
    // Neutral means manual exposure and gain, a gain of 256 / 256 = 1.0 and a gamma of 4096 / 4096
    // = 1.0. The pattern's mode goes into bits 8..11 of SENSOR_SELECT.
    EXPECT_EQ(w[0].value & 0xF, 0u);
    EXPECT_EQ(w[1].value, 256u);
    EXPECT_EQ(w[4].value, 20480u);
    EXPECT_EQ(w[7].value, 4096u);
    EXPECT_EQ((w[11].value >> 8) & 0xF, 3u);
    EXPECT_EQ(w[12].value & 3, 0u);

    struct Case
    {
        std::uint32_t number;
        std::uint32_t mode;
    };
    // Pattern numbers are not the register's modes: 5 selects mode 10 and 6 selects mode 2, so the
    // module needs a mapping.
    for (const Case c : {Case{5, 10}, Case{6, 2}, Case{1, 1}, Case{10, 8}}) {
        sim.clearTransactions();
        module->SetTestPattern(c.number);
        EXPECT_EQ((sim.peek16(SENSOR_SELECT) >> 8) & 0xF, c.mode) << c.number;
    }
    sim.clearTransactions();
    module->SetTestPattern(2);
    const auto addresses = writtenAddresses();
    // Pattern 2 also writes four colour values, and they must be in place before the pattern is
    // selected. Only the last six writes are compared; the subtraction needs at least that many.
    const std::vector<std::uint16_t> tail(addresses.end() - 6, addresses.end());
    EXPECT_EQ(tail, (std::vector<std::uint16_t>{TP_R, TP_GR, TP_GB, TP_B, SENSOR_SELECT, SENSOR_MODE}));
    EXPECT_EQ(sim.peek16(TP_B), 65535);
}

TEST_F(Ap1302ModuleTest, TestPatternSavesOnceAndRestores)
{
    bringUp();
    // These marker values make it visible whether the registers come back, because the pattern
    // overwrites them.
    sim.poke16(AWB_CALIB_NCC, 0x1234);
    sim.poke16(ATM_CTRL, 0x0042);
    sim.poke16(AWB_QX, 0x0800);
    const std::uint16_t sensorMode = sim.peek16(SENSOR_MODE);
    module->SetTestPattern(3);
    // Changing from one pattern to another must not save again, or the first pattern's neutral
    // values would replace the sensor image's settings.
    module->SetTestPattern(4);
    EXPECT_EQ(log.count("DEBUG: SaveTestPatternSavedRegs() valid=true"), 1);
    EXPECT_EQ(log.count("DEBUG: SaveTestPatternSavedRegs() valid=false"), 1);

    // Settings made during a pattern are only recorded. The end of the pattern applies these newer
    // ones, 2.0 × 256 = 512 and mode 9, and not those in force when it began.
    module->SetGainFactor(2.0);
    module->SetExposureAuto(false);
    sim.clearTransactions();
    module->SetGainAuto(true);
    EXPECT_TRUE(writes().empty());

    module->SetTestPattern(0);
    EXPECT_EQ(sim.peek16(AWB_CALIB_NCC), 0x1234);
    EXPECT_EQ(sim.peek16(ATM_CTRL), 0x0042);
    EXPECT_EQ(sim.peek16(AWB_QX), 0x0800);
    EXPECT_EQ(sim.peek16(SENSOR_MODE), sensorMode);
    EXPECT_EQ(sim.peek16(AE_MANUAL_GAIN), 512);
    EXPECT_EQ(sim.peek16(AE_CTRL) & 0xF, 9);
    EXPECT_EQ(sim.peek16(AWB_CTRL) & 0xF, 15);
    // Transfers were cleared after the pattern was set, so its own gain writes do not count here.
    for (std::uint16_t gain : {GAIN_0, GAIN_1, GAIN_2})
        EXPECT_TRUE(writesTo(gain).empty()) << "automatic white balance writes no gain";

    sim.clearTransactions();
    // The saved registers are used up by the first restore, so a second one has nothing to write.
    module->SetTestPattern(0);
    EXPECT_TRUE(writes().empty());
    EXPECT_TRUE(log.contains("DEBUG: RestoreTestPatternSavedRegs() valid=false"));
}

TEST_F(Ap1302ModuleTest, ManualWhiteBalanceRatiosRecordedDuringATestPattern)
{
    bringUp();
    module->SetBalanceWhiteAuto(false);
    module->SetTestPattern(3);
    sim.clearTransactions();
    module->SetBalanceRatioBlue(2.0);
    EXPECT_TRUE(writes().empty());
    module->SetTestPattern(0);
    // The ratio recorded during the pattern is applied at its end: 2.0 × 256 = 512.
    EXPECT_EQ(writesTo(GAIN_2).back(), (RegisterWrite{GAIN_2, 512, 2}));
}

TEST_F(Ap1302ModuleTest, InvalidTestPatternChangesNothing)
{
    bringUp();
    module->SetTestPattern(11);
    EXPECT_TRUE(writes().empty());
    EXPECT_TRUE(log.contains("ERROR: SetTestPattern: invalid test pattern selected: 11"));
    // The rejected number must not count as an active pattern, or the destructor would restore
    // registers that were never saved.
    module.reset();
    EXPECT_TRUE(writes().empty()) << "no test pattern: destruction writes nothing";
}

TEST_F(Ap1302ModuleTest, DestructionRestoresTheSensorImage)
{
    bringUp();
    const std::uint16_t awb = sim.peek16(AWB_CTRL);
    module->SetTestPattern(4);
    // Destroying the module while a pattern is active has to restore the registers just as
    // SetTestPattern(0) does.
    module.reset();
    EXPECT_EQ(sim.peek16(AWB_CTRL), awb);
    EXPECT_EQ(sim.peek16(SENSOR_MODE), isAlder() ? 1 : 0);
}

// A failure in the restore does not stop the other settings from being
// applied; the first failure is reported.
TEST_F(Ap1302ModuleTest, RestoreAppliesEverySettingDespiteAFailure)
{
    bringUp();
    module->SetBalanceWhiteAuto(false);
    module->SetTestPattern(3);
    // During a pattern the gain is recorded without a range check, so the error first shows when
    // the restore tries to write 200 × 256 = 51200.
    module->SetGainFactor(200.0); // beyond AE_MANUAL_GAIN
    module->SetBalanceRatioRed(1.25);
    EXPECT_THROW(module->SetTestPattern(0), std::range_error);
    EXPECT_EQ(sim.peek16(AWB_CTRL) & 0xF, 0) << "manual mode applied";
    EXPECT_EQ(sim.peek16(GAIN_0), 320) << "ratio applied";
    sim.clearTransactions();
    // The failed restore still ended the pattern, so this call does not retry the gain that could
    // not be written.
    module->SetTestPattern(0);
    EXPECT_TRUE(writes().empty()) << "the sensor image is back";
}

TEST_F(Ap1302ModuleTest, WidthAndHeightAreWrittenDuringATestPattern)
{
    bringUp();
    module->SetTestPattern(3);
    sim.clearTransactions();
    // Unlike gain, gamma or white balance, the size is not held back during a pattern; it goes
    // straight to the registers and needs no atomic bracket here.
    module->SetWidth(1920);
    module->SetHeight(1080);
    EXPECT_EQ(writes(), (std::vector<RegisterWrite>{{PREVIEW_WIDTH, 1920, 2}, {PREVIEW_HEIGHT, 1080, 2}}));
}
