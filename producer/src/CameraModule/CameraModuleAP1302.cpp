/*
 * Translates camera functions into register accesses through Isp(), keeping the user's settings in
 * members beside the registers. Initialize has to run before the geometry setters, because the
 * sensor size they divide by is zero until then. Region changes go through AtomicUpdate, while
 * acquisition starts and stops through the stall handshake. m_testPatternSaved links the exposure,
 * gain, gamma and white-balance setters: while it is set they mostly just remember their values,
 * and RestoreTestPatternSavedRegs applies them once the pattern ends.
 */
#include "CameraModuleAP1302.h"

#include "Ap1302Registers.h"
#include "CameraModelData.h"
#include "IspFirmware.h"
#include "IspLog.h"
#include "McmDevice.h"

#include <cmath>
#include <exception>
#include <string>

#define MODULE_DEBUG(expression) ISP_LOG(mcm::LevelDebug, mcm::FlagModule, "DEBUG: " << expression << '\n')
#define MODULE_INFO(expression) ISP_LOG(mcm::LevelInfo, mcm::FlagModule, "INFO: " << expression << '\n')
// Unlike the other three macros this one adds no line end, so each caller's text carries its own
// '\n'.
#define MODULE_WARNING(text) ISP_LOG(mcm::LevelWarning, 0, "WARNING: " << text)
#define MODULE_ERROR(expression) ISP_LOG(mcm::LevelError, 0, "ERROR: " << expression << '\n')

namespace {

constexpr unsigned ispBusAddress = 0x3C;
constexpr std::chrono::milliseconds pollInterval{10};
// 10.1 s. The limit is tested after each sleep, so a wait can overrun it by about one poll
// interval.
constexpr std::chrono::nanoseconds handshakeTimeout{10100000000LL};
// Written as the maximum frame rate while the user's limit is disabled.
constexpr double frameRateLimitOff = 255.9;

// Output format codes by PFNC pixel format.
struct PixelFormatCode
{
    std::uint32_t pfnc;
    std::uint32_t outFmt;
};
// Mono and Bayer formats of the same depth share one output code, so the processor is set up
// identically for both. SetPixelFormat ignores a format that has no row here.
constexpr PixelFormatCode pixelFormats[] = {
    {0x01080001, 0x8A}, // Mono8
    {0x01080008, 0x8A}, // BayerGR8
    {0x01100003, 0x9A}, // Mono10
    {0x0110000C, 0x9A}, // BayerGR10
    {0x01100005, 0xAA}, // Mono12
    {0x01100010, 0xAA}, // BayerGR12
    {0x0210001F, 0x50}, // YUV422_8_UYVY
};

// TP_MODE by test-pattern number 1 to 10.
constexpr std::uint32_t testPatternModes[] = {1, 1, 3, 4, 10, 2, 5, 6, 7, 8};

// The override gains are signed 8.8 fixed point; this is their writer's own
// range test (value times 256, halves away from zero).
bool overrideGainInRange(double ratio)
{
    // For example, 1.5 becomes 384. 127.996 becomes 32766.976, rounds to 32767 and just fits,
    // while 128.0 becomes 32768 and is refused.
    const double scaled = ratio * 256.0;
    const double rounded = scaled < 0 ? -std::floor(-scaled + 0.5) : std::floor(scaled + 0.5);
    return rounded >= -32768.0 && rounded <= 32767.0;
}

// Runs `step` and keeps the first failure for the caller to rethrow; used
// where every step must be tried so the processor ends up as consistent as
// the bus allows.
template <typename Step>
void attempt(std::exception_ptr& firstError, Step&& step)
{
    try {
        step();
    } catch (...) {
        // Later failures are dropped, since the first one is the most likely to show the cause.
        if (!firstError)
            firstError = std::current_exception();
    }
}

} // namespace

// The bus device is fetched through the member because the parameter has already been moved from.
// This relies on m_mcmDevice being declared before m_isp in the class.
CameraModuleAP1302::CameraModuleAP1302(std::shared_ptr<McmDevice> mcmDevice, const mcm::CsiConfiguration& csi,
                                       const IspClock& clock)
    : m_mcmDevice(std::move(mcmDevice)), m_isp(m_mcmDevice->getBusDevice(ispBusAddress), clock), m_csi(csi)
{}

CameraModuleAP1302::~CameraModuleAP1302()
{
    // Leave the processor showing the sensor image. A destructor must not
    // throw: a failed restore is logged and the module goes anyway.
    try {
        // Does nothing unless a test pattern is in force.
        RestoreTestPatternSavedRegs();
    } catch (const std::exception& error) {
        MODULE_ERROR("~CameraModuleAP1302: " << error.what());
    } catch (...) {
        MODULE_ERROR("~CameraModuleAP1302: restoring the test-pattern registers failed");
    }
}

void CameraModuleAP1302::Initialize()
{
    // The order matters: the firmware is loaded before any other register is used, and the two
    // values below are read back only after IspInitialize has written its defaults.
    IspFirmware::loadIspFirmware(m_isp, m_csi);
    IspInitialize();
    m_frameRate = get_PREVIEW_MAX_FPS(Isp());
    // 15 is the mode SetAwbMode writes for automatic; any other value counts as manual here.
    m_balanceWhiteAuto = get_Awb_ctrl_MODE(Isp()) == 15;
    m_acquisitionActive = false;
}

BusDevice CameraModuleAP1302::GetAbrmDevice()
{
    BusDevice abrm = m_mcmDevice->getAbrmDevice();
    return abrm;
}

std::string CameraModuleAP1302::GetMcmFirmwareVersion() { return m_mcmDevice->getFirmwareVersion(); }

void CameraModuleAP1302::DeviceReset() { m_mcmDevice->deviceReset(); }

int CameraModuleAP1302::Reserved20() { return 0; }

// --- start-up -----------------------------------------------------------

void CameraModuleAP1302::IspInitialize()
{
    const CameraModelData& model = cameraModelData();
    MODULE_DEBUG("IspInitialize");

    // The stall mode is changed between a release and a renewed stall. The second SetStall first
    // waits for the toggle the first one may have started. If the mode is already 1, the stall
    // state is left alone.
    if (get_Sys_start_STALL_MODE(Isp()) != 1) {
        SetStall(false);
        set_Sys_start_STALL_MODE(Isp(), 1);
        SetStall(true);
    }

    MODULE_INFO("Csi::LaneCount              " << m_csi.laneCount);
    std::string assignment;
    // Logs four lanes at most, whatever the lane count says.
    for (std::uint32_t lane = 0; lane < m_csi.laneCount && lane < 4; ++lane)
        assignment += std::to_string(m_csi.laneAssignment[lane]) + ' ';
    MODULE_INFO("Csi::LaneAssignment         " << assignment);

    m_sensorWidth = model.sensorWidth;
    m_sensorHeight = model.sensorHeight;

    set_PREVIEW_MAX_FPS(Isp(), model.maxFrameRate);
    // A model without this value leaves the register as it stands.
    if (model.previewHinfCtrl)
        set_PREVIEW_HINF_CTRL(Isp(), static_cast<std::int32_t>(*model.previewHinfCtrl));
    set_AE_CTRL(Isp(), 0x28C);
    set_CTRL(Isp(), 0);
    set_PREVIEW_SENSOR_MODE(Isp(), static_cast<std::int32_t>(model.previewSensorMode));
    set_Lsc_ctrl_LUMA_MODE(Isp(), 0);
    // A lane count of zero means no lane setting is written.
    if (m_csi.laneCount != 0)
        set_Preview_hinf_ctrl_MIPI(Isp(), static_cast<std::int32_t>(m_csi.laneCount));

    // A mismatch is only logged and start-up goes on. The region fractions keep using the model's
    // sensor size, not the values read here.
    const std::uint32_t got[4] = {get_SENSOR_WIDTH_PHY(Isp()), get_SENSOR_HEIGHT_PHY(Isp()), get_SENSOR_WIDTH(Isp()),
                                  get_SENSOR_HEIGHT(Isp())};
    const std::uint32_t expected[4] = {m_sensorWidth, m_sensorHeight, m_sensorWidth, m_sensorHeight};
    const char* const names[4] = {"SENSOR_WIDTH_PHY", "SENSOR_HEIGHT_PHY", "SENSOR_WIDTH", "SENSOR_HEIGHT"};
    for (int i = 0; i < 4; ++i)
        if (got[i] != expected[i])
            MODULE_INFO("IspInitialize unexpected value for " << names[i] << ", expected " << expected[i] << ", got "
                                                              << got[i]);
}

// --- geometry, pixel format, frame rate -----------------------------------

void CameraModuleAP1302::SetWidth(std::uint32_t width)
{
    MODULE_DEBUG("SetWidth(" << width << ")");
    // Writes the output width only. SetOffsetX derives the region's right edge from this register,
    // so the region follows a new width when SetOffsetX next runs.
    set_PREVIEW_WIDTH(Isp(), static_cast<std::int32_t>(width));
}

void CameraModuleAP1302::SetHeight(std::uint32_t height)
{
    MODULE_DEBUG("SetHeight(" << height << ")");
    // As with the width, the region's lower edge follows when SetOffsetY next runs.
    set_PREVIEW_HEIGHT(Isp(), static_cast<std::int32_t>(height));
}

void CameraModuleAP1302::SetOffsetX(std::uint32_t offset)
{
    MODULE_DEBUG("SetOffsetX(" << offset << ")");
    // Remembered even while scaling owns the region, so that switching scaling off can apply it.
    m_offsetX = offset;
    if (m_scalingEnable)
        return;
    const double w = m_sensorWidth;
    const std::uint32_t output = get_PREVIEW_WIDTH(Isp());
    // The edges are fractions of the sensor width. With a sensor 4000 wide, an output of 2000 and
    // an offset of 500, X0 is 0.125 and X1 is 2500 / 4000 = 0.625. Both go into one atomic update
    // so that the processor does not act on a new left edge with an old right one.
    AtomicUpdate([&] {
        set_PREVIEW_ROI_X0(Isp(), offset / w);
        set_PREVIEW_ROI_X1(Isp(), static_cast<std::uint32_t>(output + offset) / w);
    });
}

void CameraModuleAP1302::SetOffsetY(std::uint32_t offset)
{
    MODULE_DEBUG("SetOffsetY(" << offset << ")");
    m_offsetY = offset;
    if (m_scalingEnable)
        return;
    const double h = m_sensorHeight;
    const std::uint32_t output = get_PREVIEW_HEIGHT(Isp());
    // Same calculation as in SetOffsetX, with the output height and the sensor's lines.
    AtomicUpdate([&] {
        set_PREVIEW_ROI_Y0(Isp(), offset / h);
        set_PREVIEW_ROI_Y1(Isp(), static_cast<std::uint32_t>(output + offset) / h);
    });
}

void CameraModuleAP1302::SetScalingEnable(bool enable)
{
    MODULE_DEBUG("SetScalingEnable(" << enable << ")");
    m_scalingEnable = enable;
    if (enable) {
        const CameraModelData& model = cameraModelData();
        // The region starts at the sensor's corner and ignores the stored offsets. A scaled region
        // of 3000 on a sensor 4000 wide gives X1 = 0.75.
        AtomicUpdate([&] {
            set_PREVIEW_ROI_X0(Isp(), 0);
            set_PREVIEW_ROI_X1(Isp(), static_cast<double>(model.scaledRegionWidth) / m_sensorWidth);
            set_PREVIEW_ROI_Y0(Isp(), 0);
            set_PREVIEW_ROI_Y1(Isp(), static_cast<double>(model.scaledRegionHeight) / m_sensorHeight);
        });
    } else {
        // m_scalingEnable must already be false here, or both calls would return without writing.
        // Each runs its own atomic update, so the horizontal and vertical edges are committed
        // separately.
        SetOffsetX(m_offsetX);
        SetOffsetY(m_offsetY);
    }
}

void CameraModuleAP1302::SetPixelFormat(std::uint32_t pfnc)
{
    MODULE_DEBUG("SetPixelFormat(0x" << std::hex << pfnc << ")");
    for (const PixelFormatCode& format : pixelFormats) {
        if (format.pfnc == pfnc) {
            set_PREVIEW_OUT_FMT(Isp(), static_cast<std::int32_t>(format.outFmt));
            return;
        }
    }
    // The output format register keeps its previous value, and the caller gets no exception.
    MODULE_ERROR("SetPixelFormat"
                 << ": "
                 << "Ignore unsupported PFNC pixel format 0x" << std::hex << pfnc);
}

void CameraModuleAP1302::SetAcquisitionFrameRate(double fps)
{
    MODULE_DEBUG("SetAcquisitionFrameRate(" << fps << ")");
    // Kept even while the limit is disabled; SetAcquisitionFrameRateEnable(true) writes it later.
    m_frameRate = fps;
    if (m_frameRateEnable)
        set_PREVIEW_MAX_FPS(Isp(), fps);
}

void CameraModuleAP1302::SetAcquisitionFrameRateEnable(bool enable)
{
    MODULE_DEBUG("SetAcquisitionFrameRateEnable(" << enable << ")");
    m_frameRateEnable = enable;
    set_PREVIEW_MAX_FPS(Isp(), enable ? m_frameRate : frameRateLimitOff);
}

// --- exposure and gain ------------------------------------------------------

void CameraModuleAP1302::SetExposureAuto(bool on)
{
    MODULE_DEBUG("SetExposureAuto(" << on << ")");
    m_exposureAuto = on;
    // A test pattern holds automatic exposure and gain off. The new choice is only remembered
    // then, and is applied when the pattern ends.
    if (!m_testPatternSaved)
        SetAeCtrlMode();
}

void CameraModuleAP1302::SetGainAuto(bool on)
{
    MODULE_DEBUG("SetGainAuto(" << on << ")");
    m_gainAuto = on;
    if (!m_testPatternSaved)
        SetAeCtrlMode();
}

void CameraModuleAP1302::SetAeCtrlMode()
{
    // One register mode covers both switches: both automatic gives 12, exposure alone 10, gain
    // alone 9, and neither 0. That is why either setter has to recompute it from both members.
    const std::uint32_t mode = m_exposureAuto ? (m_gainAuto ? 12 : 10) : (m_gainAuto ? 9 : 0);
    MODULE_DEBUG(" SetAeCtrlMode ExposureAuto=" << m_exposureAuto << " GainAuto=" << m_gainAuto << " => mode=0x"
                                                << std::hex << mode);
    set_Ae_ctrl_MODE(Isp(), static_cast<std::int32_t>(mode));
}

void CameraModuleAP1302::SetExposureTime_us(std::uint32_t microseconds)
{
    MODULE_DEBUG("SetExposureTime_us(" << microseconds << ")");
    // Written at once in every state, unlike the gain, which is held back during a test pattern.
    set_REG_500C(Isp(), microseconds);
}

std::uint32_t CameraModuleAP1302::GetCurrentExposureTime_us()
{
    const std::uint32_t value = get_AE_EXP_TIME(Isp());
    MODULE_DEBUG("GetCurrentExposureTime_us"
                 << ": AE_EXP_TIME = " << value);
    return value;
}

void CameraModuleAP1302::SetGainFactor(double factor)
{
    MODULE_DEBUG("SetGainFactor(" << factor << ")");
    m_gainFactor = factor;
    // During a test pattern the gain register stays at the pattern's 1.0, and the stored factor is
    // written on restore.
    if (!m_testPatternSaved)
        set_AE_MANUAL_GAIN(Isp(), factor);
}

double CameraModuleAP1302::GetCurrentGainFactor()
{
    const double value = get_AE_GAIN(Isp());
    MODULE_DEBUG("GetCurrentGainFactor"
                 << ": AE_GAIN = " << value);
    return value;
}

// --- white balance ----------------------------------------------------------

void CameraModuleAP1302::MeasureBalanceRatios()
{
    // Turns the two measured values into ratios relative to green: red is 2^((a+b)/2) and blue is
    // 2^((b-a)/2). With a = 1 and b = 0, red is about 1.414 and blue about 0.707; with both zero,
    // all ratios are 1.0.
    const double a = get_REG_01D0(Isp());
    const double b = get_REG_01D2(Isp());
    m_balanceRatioRed = 1.0 / std::pow(2.0, -(a + b) / 2.0);
    m_balanceRatioGreen = 1.0;
    m_balanceRatioBlue = 1.0 / std::pow(2.0, (a - b) / 2.0);
}

void CameraModuleAP1302::SetAwbMode(bool on) { set_Awb_ctrl_MODE(Isp(), on ? 15 : 0); }

void CameraModuleAP1302::SetBalanceWhiteAuto(bool on)
{
    MODULE_DEBUG("SetBalanceWhiteAuto"
                 << " autoMode=" << on);
    // No register is touched and no ratio measured while a pattern is shown; the restore writes
    // the mode chosen here.
    if (m_testPatternSaved) {
        m_balanceWhiteAuto = on;
        return;
    }
    if (on) {
        SetAwbMode(true);
        m_balanceWhiteAuto = true;
        // Zero is also what SetTestPattern writes, so automatic mode runs with the same override
        // values before and after a pattern.
        set_AWB_OVERRIDE_GAIN_0(Isp(), 0.0);
        set_AWB_OVERRIDE_GAIN_1(Isp(), 0.0);
        set_AWB_OVERRIDE_GAIN_2(Isp(), 0.0);
        return;
    }

    // Freeze what the automatic mode reached. Ratios the gains cannot hold
    // are refused before anything is written (the writer throws its own
    // range error without a transfer), and a switch that fails part-way
    // goes back to the automatic mode, so the processor is never left in
    // manual mode with stale gains.
    MeasureBalanceRatios();
    // For an out-of-range ratio this call is made for its exception, which leaves the function
    // while the mode is still unchanged.
    if (!overrideGainInRange(m_balanceRatioRed))
        set_AWB_OVERRIDE_GAIN_0(Isp(), m_balanceRatioRed);
    if (!overrideGainInRange(m_balanceRatioGreen))
        set_AWB_OVERRIDE_GAIN_1(Isp(), m_balanceRatioGreen);
    if (!overrideGainInRange(m_balanceRatioBlue))
        set_AWB_OVERRIDE_GAIN_2(Isp(), m_balanceRatioBlue);
    try {
        SetAwbMode(false);
        set_AWB_OVERRIDE_GAIN_0(Isp(), m_balanceRatioRed);
        set_AWB_OVERRIDE_GAIN_1(Isp(), m_balanceRatioGreen);
        set_AWB_OVERRIDE_GAIN_2(Isp(), m_balanceRatioBlue);
    } catch (...) {
        try {
            SetAwbMode(true);
        } catch (...) {
            // The bus is gone; the first error says why.
        }
        // Passes on the original error, not one from the attempt to go back.
        throw;
    }
    m_balanceWhiteAuto = false;
}

// Shared by the three ratio setters and has three outcomes. During a test pattern the value is
// only remembered. In automatic white balance it is dropped, because the ratios then come from
// measurement. In manual mode it is written first and remembered only if the write succeeded.
void CameraModuleAP1302::SetBalanceRatio(const char* name, double value, double& member,
                                         void (*writer)(BusDevice&, double))
{
    MODULE_DEBUG(name << " value=" << value);
    if (m_testPatternSaved) {
        member = value;
        return;
    }
    if (m_balanceWhiteAuto)
        return;
    writer(Isp(), value);
    // Remembered, so that a test pattern's end applies the user's ratio again.
    member = value;
}

void CameraModuleAP1302::SetBalanceRatioRed(double ratio)
{
    SetBalanceRatio("SetBalanceRatioRed", ratio, m_balanceRatioRed, &set_AWB_OVERRIDE_GAIN_0);
}

void CameraModuleAP1302::SetBalanceRatioGreen(double ratio)
{
    SetBalanceRatio("SetBalanceRatioGreen", ratio, m_balanceRatioGreen, &set_AWB_OVERRIDE_GAIN_1);
}

void CameraModuleAP1302::SetBalanceRatioBlue(double ratio)
{
    SetBalanceRatio("SetBalanceRatioBlue", ratio, m_balanceRatioBlue, &set_AWB_OVERRIDE_GAIN_2);
}

double CameraModuleAP1302::GetCurrentBalanceRatioRed()
{
    // In automatic mode each getter measures afresh and updates all three members, so ratios
    // fetched one after another may come from different measurements. During a test pattern, or in
    // manual mode, the stored ratio is returned without a bus transfer.
    if (m_balanceWhiteAuto && !m_testPatternSaved)
        MeasureBalanceRatios();
    MODULE_DEBUG("GetCurrentBalanceRatioRed"
                 << " last AWB measured red=" << m_balanceRatioRed);
    return m_balanceRatioRed;
}

double CameraModuleAP1302::GetCurrentBalanceRatioGreen()
{
    if (m_balanceWhiteAuto && !m_testPatternSaved)
        MeasureBalanceRatios();
    MODULE_DEBUG("GetCurrentBalanceRatioGreen"
                 << " last AWB measured green=" << m_balanceRatioGreen);
    return m_balanceRatioGreen;
}

double CameraModuleAP1302::GetCurrentBalanceRatioBlue()
{
    if (m_balanceWhiteAuto && !m_testPatternSaved)
        MeasureBalanceRatios();
    MODULE_DEBUG("GetCurrentBalanceRatioBlue"
                 << " last AWB measured blue = " << m_balanceRatioBlue);
    return m_balanceRatioBlue;
}

// --- image tuning -----------------------------------------------------------

void CameraModuleAP1302::SetSharpness(double sharpness)
{
    // Scales linearly without clamping: 1.0 gives 7.99 and 0.5 gives 3.995.
    const double value = sharpness * 7.99;
    MODULE_DEBUG("SetSharpness(" << sharpness << ")");
    MODULE_DEBUG("SetSharpness"
                 << ": SHARPEN_VALUE = " << value);
    set_SHARPEN_VALUE(Isp(), value);
}

void CameraModuleAP1302::SetBrightness(double brightness)
{
    MODULE_DEBUG("SetBrightness(" << brightness << ")");
    MODULE_DEBUG("SetBrightness"
                 << ": BRIGHTNESS = " << brightness);
    set_BRIGHTNESS(Isp(), brightness);
}

void CameraModuleAP1302::SetContrast(double contrast)
{
    // Scales linearly without clamping: 0.5 gives 2.5.
    const double value = contrast * 5.0;
    MODULE_DEBUG("SetContrast(" << contrast << ")");
    MODULE_DEBUG("SetContrast"
                 << ": CONTRAST = " << value);
    set_CONTRAST(Isp(), value);
}

void CameraModuleAP1302::SetGamma(double gamma)
{
    MODULE_DEBUG("SetGamma(" << gamma << ")");
    m_gamma = gamma;
    SetGammaReg();
}

void CameraModuleAP1302::SetColorSpace(ColorSpace space)
{
    MODULE_DEBUG("SetColorSpace(" << space << ")");
    m_colorSpace = space;
    SetGammaReg();
}

void CameraModuleAP1302::SetGammaReg()
{
    // The pattern keeps its own gamma of 1.0. The restore clears the flag first and then calls
    // this method again.
    if (m_testPatternSaved)
        return;
    // The register takes the reciprocal of the user's gamma, so 2.2 is written as about 0.4545.
    // For a colour space other than Off, 0.0 is written and the user's gamma is kept but not used.
    double g = 0.0;
    if (m_colorSpace == ColorSpace::Off) {
        // Guards the division below; the register stays unchanged.
        if (m_gamma == 0.0) {
            MODULE_ERROR("SetGammaReg"
                         << ": Cannot set gamma factor 0.0");
            return;
        }
        g = 1.0 / m_gamma;
    }
    MODULE_DEBUG("SetGammaReg"
                 << ": " << g);
    set_GAMMA(Isp(), g);
}

void CameraModuleAP1302::SetAntiFlicker(AntiFlickerMode mode)
{
    MODULE_DEBUG("SetAntiFlicker(" << mode << ")");
    switch (mode) {
    case AntiFlickerMode::Off:
        set_Flick_ctrl_MODE(Isp(), 0);
        break;
    case AntiFlickerMode::Auto:
        set_Flick_ctrl_MODE(Isp(), 2);
        break;
    case AntiFlickerMode::Manual_50Hz:
        // The frequency goes in before the mode, so manual mode does not start with the frequency
        // of an earlier setting.
        set_Flick_ctrl_FREQ(Isp(), 50);
        set_Flick_ctrl_MODE(Isp(), 1);
        break;
    case AntiFlickerMode::Manual_60Hz:
        set_Flick_ctrl_FREQ(Isp(), 60);
        set_Flick_ctrl_MODE(Isp(), 1);
        break;
    }
}

// --- acquisition, stall and atomic update -----------------------------------

void CameraModuleAP1302::WaitForStallAction()
{
    const IspClock& clock = m_isp.clock();
    const auto start = clock.now();
    // Bit 8 reads as set while a stall action is in progress. On timeout the method only warns and
    // returns normally, so callers carry on and cannot tell the difference.
    while (get_SYS_START_BIT8(Isp())) {
        clock.sleepFor(pollInterval);
        if (clock.now() - start > handshakeTimeout) {
            MODULE_WARNING("ISP is still processing stall.\n");
            return;
        }
    }
}

void CameraModuleAP1302::ToggleStall()
{
    if (get_SYS_START_BIT8(Isp()))
        MODULE_WARNING("Toggling stall during active stall action.\n");
    // Bit 8 requests a flip of the stall state, not a particular state, so the caller has to know
    // the current one first.
    set_SYS_START_BIT8(Isp(), true);
}

bool CameraModuleAP1302::SetStall(bool stalled)
{
    // The state bit is read only once a pending action has ended; otherwise an old state could
    // lead to a toggle in the wrong direction.
    WaitForStallAction();
    const bool current = get_SYS_START_BIT9(Isp());
    if (current == stalled)
        return false;
    // Only requests the change and does not wait for it. The next SetStall call does that waiting.
    // The result tells whether a toggle was requested.
    ToggleStall();
    return true;
}

void CameraModuleAP1302::WaitForAtomicUpdate()
{
    const IspClock& clock = m_isp.clock();
    const auto start = clock.now();
    // Bit 0 stays set until the processor has taken over the recorded writes. As with the stall
    // wait, a timeout is logged but not reported to the caller.
    while (get_ATOMIC_BIT0(Isp())) {
        clock.sleepFor(pollInterval);
        if (clock.now() - start > handshakeTimeout) {
            MODULE_WARNING("ISP is still waiting until all recorded data is written.\n");
            return;
        }
    }
}

void CameraModuleAP1302::BeginAtomicUpdate()
{
    // A previous update must be finished before a new one opens.
    WaitForAtomicUpdate();
    set_ATOMIC(Isp(), 1);
}

// The closing value depends on whether acquisition is running, so m_acquisitionActive has to match
// the real stall state.
void CameraModuleAP1302::EndAtomicUpdate() { set_ATOMIC(Isp(), m_acquisitionActive ? 3 : 7); }

// Must not be nested: an inner call would wait for the bit that the outer one has just set, until
// the timeout.
void CameraModuleAP1302::AtomicUpdate(const std::function<void()>& writes)
{
    BeginAtomicUpdate();
    try {
        writes();
    } catch (...) {
        try {
            EndAtomicUpdate();
        } catch (...) {
            // The bus is gone; the first error says why.
        }
        throw;
    }
    EndAtomicUpdate();
}

void CameraModuleAP1302::AcquisitionStart()
{
    MODULE_DEBUG("AcquisitionStart");
    SetStall(false);
    // Set only after SetStall returned, so a bus error leaves the flag at its old value.
    m_acquisitionActive = true;
}

void CameraModuleAP1302::AcquisitionStop()
{
    MODULE_DEBUG("AcquisitionStop");
    SetStall(true);
    m_acquisitionActive = false;
}

// --- test pattern -----------------------------------------------------------

void CameraModuleAP1302::SetTestPattern(std::uint32_t number)
{
    MODULE_DEBUG("SetTestPattern(" << number << ")");
    if (number == 0) {
        RestoreTestPatternSavedRegs();
        return;
    }
    if (number > 10) {
        MODULE_ERROR("SetTestPattern"
                     << ": "
                     << "invalid test pattern selected: " << number);
        return;
    }
    // Must come before the first write below, which would overwrite the values to be kept. It also
    // sets m_testPatternSaved, so if a later write throws, SetTestPattern(0) can still restore the
    // sensor image.
    SaveTestPatternSavedRegs();
    // From here to the override gains, automatic control and image corrections are set to fixed
    // values, so that the camera's settings do not alter the pattern.
    set_Ae_ctrl_MODE(Isp(), 0);
    set_AE_MANUAL_GAIN(Isp(), 1.0);
    set_AWB_CTRL(Isp(), 0);
    set_AWB_CALIB_NCC(Isp(), 0);
    set_AWB_MANUAL_QY(Isp(), 5.0);
    set_AWB_MANUAL_QX(Isp(), 0.0);
    set_ATM_CTRL(Isp(), 0);
    set_GAMMA(Isp(), 1.0);
    set_AWB_OVERRIDE_GAIN_0(Isp(), 0.0);
    set_AWB_OVERRIDE_GAIN_1(Isp(), 0.0);
    set_AWB_OVERRIDE_GAIN_2(Isp(), 0.0);
    // Pattern numbers start at 1 and the table at 0: number 6 reads entry 5, which is mode 2. The
    // checks above keep the index between 0 and 9.
    set_Sensor_select_TP_MODE(Isp(), static_cast<std::int32_t>(testPatternModes[number - 1]));
    // Numbers 1 and 2 share mode 1 and differ only in colour: all four channels are 0 for the
    // first and 65535 for the second.
    if (number == 1 || number == 2) {
        const std::int32_t colour = number == 1 ? 0 : 65535;
        set_TP_R_COLOR(Isp(), colour);
        set_TP_GR_COLOR(Isp(), colour);
        set_TP_GB_COLOR(Isp(), colour);
        set_TP_B_COLOR(Isp(), colour);
    }
    set_Sensor_select_SENSOR(Isp(), 0);
    set_PREVIEW_SENSOR_MODE(Isp(), 0);
}

void CameraModuleAP1302::SaveTestPatternSavedRegs()
{
    MODULE_DEBUG("SaveTestPatternSavedRegs"
                 << "()"
                 << " valid=" << (m_testPatternSaved ? "true" : "false"));
    // Changing from one pattern to another must not save again, or the first pattern's values
    // would replace those of the sensor image.
    if (m_testPatternSaved)
        return;
    m_savedSensorSelect = get_Sensor_select_SENSOR(Isp());
    m_savedPreviewSensorMode = get_PREVIEW_SENSOR_MODE(Isp());
    m_savedAwbCtrl = get_AWB_CTRL(Isp());
    m_savedAwbCalibNcc = get_AWB_CALIB_NCC(Isp());
    m_savedAwbManualQx = get_AWB_MANUAL_QX(Isp());
    m_savedAwbManualQy = get_AWB_MANUAL_QY(Isp());
    m_savedAtmCtrl = get_ATM_CTRL(Isp());
    // Set last: if a read throws, nothing counts as saved and the next call reads all the values
    // again.
    m_testPatternSaved = true;
}

void CameraModuleAP1302::RestoreTestPatternSavedRegs()
{
    MODULE_DEBUG("RestoreTestPatternSavedRegs"
                 << "()"
                 << " valid=" << (m_testPatternSaved ? "true" : "false"));
    if (!m_testPatternSaved)
        return;
    // Until the saved registers are back, the test pattern counts as shown:
    // a failure here leaves the saved values for the next attempt.
    set_Sensor_select_SENSOR(Isp(), static_cast<std::int32_t>(m_savedSensorSelect));
    set_PREVIEW_SENSOR_MODE(Isp(), static_cast<std::int32_t>(m_savedPreviewSensorMode));
    set_AWB_CTRL(Isp(), static_cast<std::int32_t>(m_savedAwbCtrl));
    set_AWB_CALIB_NCC(Isp(), static_cast<std::int32_t>(m_savedAwbCalibNcc));
    set_AWB_MANUAL_QX(Isp(), m_savedAwbManualQx);
    set_AWB_MANUAL_QY(Isp(), m_savedAwbManualQy);
    set_ATM_CTRL(Isp(), static_cast<std::int32_t>(m_savedAtmCtrl));
    // Must be cleared before the steps below, because SetGammaReg and the ratio setters would
    // otherwise return without writing.
    m_testPatternSaved = false;

    // The camera settings made meanwhile: each is applied even when an
    // earlier one fails, and the first failure is reported at the end.
    std::exception_ptr firstError;
    attempt(firstError, [this] { SetGammaReg(); });
    attempt(firstError, [this] { SetAeCtrlMode(); });
    // Written directly, since the member already holds the latest factor set during the pattern.
    attempt(firstError, [this] { set_AE_MANUAL_GAIN(Isp(), m_gainFactor); });
    attempt(firstError, [this] { SetAwbMode(m_balanceWhiteAuto); });
    // These three calls write only in manual white balance. In automatic mode they return early,
    // and the override gains keep the zeros the pattern wrote.
    attempt(firstError, [this] { SetBalanceRatioRed(m_balanceRatioRed); });
    attempt(firstError, [this] { SetBalanceRatioGreen(m_balanceRatioGreen); });
    attempt(firstError, [this] { SetBalanceRatioBlue(m_balanceRatioBlue); });
    if (firstError)
        std::rethrow_exception(firstError);
}
