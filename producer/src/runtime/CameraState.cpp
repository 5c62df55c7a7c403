/*
 * Presents a camera as two nested register maps whose callbacks read and write this object's
 * members. A write typically runs a setter that normalises the value, stores it, passes it to the
 * camera module and, for image geometry and format, to the stream grabber, then refreshes what
 * depends on it: offset limits, payload size, register locks. The constructor builds the bootstrap
 * map first because the camera map contains it. initialize() puts members and hardware on the same
 * defaults and needs a grabber set in the runtime; trig_update() copies the module's automatic
 * values into the members while acquiring.
 */
#include "CameraState.h"

#include <algorithm>

namespace {

// PixelFormat entries in the order of the description's enumeration.
const std::vector<std::int32_t> kPixelFormats = {
    0x01080001, 0x01100003, 0x010A0046, 0x01100005, 0x010C0047, 0x01100007, 0x02180014, 0x02100032, 0x0210001F,
    0x0210003B, 0x01080008, 0x01080009, 0x0108000A, 0x0108000B, 0x0110000C, 0x0110000D, 0x0110000E, 0x0110000F,
    0x010A0056, 0x010A0058, 0x010A0054, 0x010A0052, 0x01100010, 0x01100011, 0x01100012, 0x01100013, 0x010C0057,
    0x010C0059, 0x010C0055, 0x010C0053, 0x0110002E, 0x0110002F, 0x01100030, 0x01100031};

// Ties a PixelFormat entry to its size and value range. Rows are found by their entry field, not
// by row number: entry 14 sits in row 11.
struct SupportedFormat
{
    // Also the index into kPixelFormats, where the format's code is looked up.
    std::uint32_t entry;     // PixelFormat entry
    std::uint32_t pixelSize; // PixelSize entry: Bpp8, Bpp10, Bpp12, Bpp16, Bpp24
    std::uint32_t bits;
    // Largest value of one component, not of a whole pixel: entry 8 has 16 bits per pixel but a
    // maximum of 255.
    std::uint32_t rangeMax;
    bool enabled;
};
// Of the formats the module could stream, the models enable only YUV422_8_UYVY.
const SupportedFormat kSupported[16] = {
    {0, 0, 8, 255, false},    {1, 3, 10, 1023, false},  {2, 1, 10, 1023, false},  {3, 3, 12, 4095, false},
    {4, 2, 12, 4095, false},  {5, 3, 16, 65535, false}, {6, 4, 24, 255, false},   {7, 3, 16, 255, false},
    {8, 3, 16, 255, true},    {9, 3, 16, 255, false},   {10, 0, 8, 255, false},   {14, 3, 10, 1023, false},
    {18, 1, 10, 1023, false}, {22, 3, 12, 4095, false}, {26, 2, 12, 4095, false}, {30, 3, 16, 65535, false}};
// Indexed by the PixelSize entry, so entry 3 gives 16 bits.
const std::uint32_t kPixelSizeBits[5] = {8, 10, 12, 16, 24};

constexpr std::uint32_t kUYVY = 0x0210001F;

} // namespace

// The state machine gets a function that looks the module up at each start or stop, so the runtime
// must outlive this object.
CameraState::CameraState(CameraRuntime& runtime, BusDevice abrm, const ProducerModel::Limits& limits)
    : m_runtime(runtime)
    , m_abrm(std::move(abrm))
    , m_limits(limits)
    , m_machine([&runtime]() -> ICameraModule& { return runtime.getCameraModule(); })
{
    runtime.getCameraModule(); // fails before anything is built
    buildBootstrap();
    buildCameraRegisters();
}

CameraState::~CameraState() = default;

void CameraState::buildBootstrap()
{
    // Makes a reader for a 64-byte text field. The buffer has a 65th zero byte, so a field that
    // uses all 64 bytes without a terminator still ends properly. With serial set, the part up to
    // the first colon is dropped: "AB:123" reads as "123", while a text without a colon is kept
    // whole.
    auto text = [this](std::uint16_t address, bool serial) {
        return [this, address, serial]() {
            char data[65] = {};
            m_abrm.readBlock(address, reinterpret_cast<std::uint8_t*>(data), 64);
            std::string value(data);
            if (serial && value.find(':') != std::string::npos)
                value = value.substr(value.find(':') + 1);
            return value;
        };
    };
    auto u32 = [this](std::uint16_t address) {
        return [this, address]() {
            std::uint32_t value = 0;
            m_abrm.read32(address, &value);
            return value;
        };
    };
    auto u64 = [this](std::uint16_t address) {
        return [this, address]() {
            std::uint64_t value = 0;
            m_abrm.read64(address, &value);
            return value;
        };
    };
    std::vector<RegisterMap::Entry> entries;
    // The map entries hold plain pointers, so the registers are also put in m_registers, which has
    // to keep them as long as the maps are used.
    auto add = [&](std::uint32_t address, RegisterBase* reg) {
        m_registers.emplace_back(reg);
        entries.push_back({address, reg});
    };
    add(0x0000, new NumericRegister<std::uint32_t>(u32(0x0000)));
    add(0x0004, new StringRegister(64, text(0x0004, false)));
    add(0x0044, new StringRegister(64, text(0x0044, false)));
    add(0x00C4, new StringRegister(64, text(0x00C4, false)));
    add(0x0104, new StringRegister(64, text(0x0104, false)));
    add(0x0144, new StringRegister(64, text(0x0144, true)));
    // A new name is padded with zeros to the full 64 bytes, which wipes the remains of a longer
    // old one; anything past 64 bytes is cut off.
    add(0x0184, new StringRegister(64, text(0x0184, false), [this](const std::string& name) {
            std::uint8_t data[64] = {};
            std::memcpy(data, name.data(), std::min<std::size_t>(64, name.size()));
            m_abrm.writeBlock(0x0184, data, 64);
        }));
    add(0x01C4, new Uint64Register(u64(0x01C4)));
    add(0x01CC, new NumericRegister<std::uint32_t>(u32(0x01CC)));
    add(0x01D8, new Uint64Register(u64(0x01D8)));
    // The device register is 64 bits wide but is shown as its low half: 0x100000001 reads as 1. A
    // write goes out as 64 bits with the upper half zero.
    add(0x01E0,
        new NumericRegister<std::uint32_t>([u64] { return static_cast<std::uint32_t>(u64(0x01E0)() & 0xFFFFFFFFu); },
                                           [this](std::uint32_t value) { m_abrm.write64(0x01E0, value); }, 0,
                                           0xFFFFFFFFu, 1));
    add(0x01F0, new Uint64Register(u64(0x01F0)));
    // Reads give a constant 0 without asking the device; writes do reach it.
    add(0x01F8,
        new NumericRegister<std::uint32_t>(
            [] { return 0u; }, [this](std::uint32_t value) { m_abrm.write32(0x01F8, value); }, 0, 0xFFFFFFFFu, 1));
    add(0x01FC, new Uint64Register(u64(0x01FC)));
    m_bootstrap = std::make_unique<RegisterMap>(0x210, std::move(entries), &m_bootstrapConfig);
}

void CameraState::buildCameraRegisters()
{
    using U = NumericRegister<std::uint32_t>;
    using S = NumericRegister<std::int32_t>;
    // The whole bootstrap map is one entry at address 0, so it must exist by now.
    std::vector<RegisterMap::Entry> entries{{0x00000000, m_bootstrap.get()}};
    // Returns the register with its concrete type, so that callers can keep it and later change
    // its lock, maximum or valid mask.
    auto add = [&](std::uint32_t address, auto* reg) {
        m_registers.emplace_back(reg);
        entries.push_back({address, reg});
        return reg;
    };
    auto ro = [&](std::uint32_t address, std::function<std::uint32_t()> get) { add(address, new U(std::move(get))); };
    auto lock = [&](std::uint32_t address, std::function<bool()> get) {
        add(address, new BoolRegister(std::move(get)));
    };
    ICameraModule* const* unused = nullptr;
    (void)unused;
    // Looked up on each use rather than captured once, so a module set later in the runtime takes
    // effect and a missing one throws at the access.
    auto module = [this]() -> ICameraModule& { return m_runtime.getCameraModule(); };
    auto grabber = [this]() -> IStreamGrabber& { return m_runtime.getStreamGrabber(); };

    add(0x10000000, new EnumRegister({}, 5, [this] { return m_pixelSize; }));
    ro(0x10000004, [this] { return m_rangeMax; });
    lock(0x10000008, [this] { return m_scaling; });
    lock(0x1000000C, [this] { return m_scaling; });
    add(0x10000010, new StringRegister(236, [this] { return m_runtime.getMcmFirmwareVersion(); }));
    ro(0x100000FC, [this] { return m_payloadSize; });
    lock(0x10000100, [this] { return m_tlParamsLocked == 1; });
    lock(0x10000104, [this] { return m_tlParamsLocked == 1; });
    lock(0x10000108, [this] { return m_scaling; });
    // This register and the next two give the range of the horizontal offset: minimum 0, the
    // current maximum and a step of 8. The vertical ones follow the same pattern at 0x1000011C.
    ro(0x1000010C, [] { return 0u; });
    ro(0x10000110, [this] { return m_offsetXMax; });
    ro(0x10000114, [] { return 8u; });
    lock(0x10000118, [this] { return m_scaling; });
    ro(0x1000011C, [] { return 0u; });
    ro(0x10000120, [this] { return m_offsetYMax; });
    ro(0x10000124, [] { return 8u; });
    lock(0x10000128, [this] { return m_tlParamsLocked == 1; });
    // One availability flag for each entry of kPixelFormats, in the same order, at 4-byte steps:
    // entry 8 is at 0x1000014C. The count must stay equal to the table's length.
    for (std::uint32_t i = 0; i < 34; ++i)
        lock(0x1000012C + 4 * i, [this, i] { return m_available[i]; });
    // Worked out at read time from the same condition that updateLocks() applies to the exposure
    // register, so the two have to be changed together. The same goes for the gain and balance
    // flags below.
    lock(0x100001B4, [this] { return m_exposureAuto != 0 && active(); });
    lock(0x100001B8, [this] { return m_gainAuto != 0 && active(); });
    lock(0x100001BC, [this] { return m_colorSpace == 1; });
    for (std::uint32_t i = 0; i < 3; ++i)
        lock(0x100001C0 + 4 * i, [this] { return m_balanceAuto != 0 && active(); });

    m_widthReg = add(0x100001CC,
                     new U([this] { return m_width; }, [this](std::uint32_t v) { setWidth(v); }, m_limits.minWidth,
                           m_limits.sensorWidth, 8));
    m_heightReg = add(0x100001D0,
                      new U([this] { return m_height; }, [this](std::uint32_t v) { setHeight(v); }, m_limits.minHeight,
                            m_limits.sensorHeight, 8));
    // The maximum starts at 0 and is raised by setWidth() as soon as the image is narrower than
    // the sensor; setHeight() does it for the vertical offset.
    m_offsetXNum =
        add(0x100001D4, new U([this] { return m_offsetX; }, [this](std::uint32_t v) { setOffset(true, v); }, 0, 0, 8));
    m_offsetYNum =
        add(0x100001D8, new U([this] { return m_offsetY; }, [this](std::uint32_t v) { setOffset(false, v); }, 0, 0, 8));
    // A second pointer to the same register: this one is used for locking, the numeric one for
    // moving the maximum.
    m_offsetXReg = m_offsetXNum;
    m_offsetYReg = m_offsetYNum;
    // The callbacks work with positions in kPixelFormats, not with format codes. initialize()
    // fills in the mask of valid entries.
    m_pixelFormatReg = add(0x100001DC,
                           new EnumRegister(
                               kPixelFormats, 34, [this] { return m_pixelFormatIndex; },
                               [this](std::uint32_t index) { setPixelFormatIndex(index); }));

    // Auto modes: switching off while acquiring takes over the module's current value.
    auto autoMode = [this](std::uint32_t& mode, std::function<void(bool)> send, std::function<void(bool)> takeOver) {
        // The mode is captured by reference and must therefore be a member, since the returned
        // function runs long after this call.
        return [this, &mode, send, takeOver](std::uint32_t index) {
            const bool wasOn = mode != 0;
            // The mode is stored before takeOver runs. The send functions skip the module while
            // their mode is on during acquisition, so a mode cleared later would keep the
            // taken-over value from being sent. An index above 1 counts as off.
            mode = index > 1 ? 0 : index;
            send(mode != 0);
            if (wasOn && mode == 0)
                takeOver(active());
            updateLocks();
        };
    };
    // Stores the clamped value at once, but leaves the module alone while automatic exposure is
    // running in an acquisition. When idle, the value is sent even with the automatic mode on.
    // m_exposureManual thus holds the last value really sent, not one reported by the module in
    // trig_update().
    auto sendExposure = [this, module](std::uint32_t value) {
        m_exposure = clamp(value, m_limits.exposureMin, m_limits.exposureMax);
        if (m_exposureAuto != 0 && active())
            return;
        m_exposureManual = m_exposure;
        module().SetExposureTime_us(m_exposure);
    };
    // The gain register counts in steps of 1/256: 256 is a factor of 1.0 and 384 is 1.5. The lower
    // bound of 256 rules out factors below 1.
    auto sendGain = [this, module](std::uint32_t value) {
        m_gain = clamp(value, 256, m_limits.gainMax);
        if (m_gainAuto != 0 && active())
            return;
        m_gainManual = m_gain;
        module().SetGainFactor(m_gain / 256.0);
    };
    // Ratios count in steps of 1/4096: 4096 is 1.0, 6144 is 1.5, and the upper bound 32767 is just
    // under 8. Channels 0, 1 and 2 are red, green and blue.
    auto sendRatio = [this, module](int channel, std::uint32_t value) {
        m_ratio[channel] = clamp(value, 4096, 32767);
        if (m_balanceAuto != 0 && active())
            return;
        const double ratio = m_ratio[channel] / 4096.0;
        if (channel == 0)
            module().SetBalanceRatioRed(ratio);
        else if (channel == 1)
            module().SetBalanceRatioGreen(ratio);
        else
            module().SetBalanceRatioBlue(ratio);
    };

    add(0x100001E0,
        new EnumRegister(
            {}, 2, [this] { return m_exposureAuto; },
            autoMode(
                m_exposureAuto, [module](bool on) { module().SetExposureAuto(on); },
                [this, module, sendExposure](bool acquiring) {
                    // When idle, the stored value is sent again in place of a live reading.
                    const std::uint32_t value = acquiring ? module().GetCurrentExposureTime_us() : m_exposure;
                    sendExposure(value);
                })));
    m_exposureReg = add(
        0x100001E4, new U([this] { return m_exposure; }, sendExposure, m_limits.exposureMin, m_limits.exposureMax, 1));
    m_gainReg = add(0x100001E8, new U([this] { return m_gain; }, sendGain, 256, m_limits.gainMax, 1));
    add(0x100001EC,
        new EnumRegister(
            {}, 2, [this] { return m_gainAuto; },
            autoMode(
                m_gainAuto, [module](bool on) { module().SetGainAuto(on); },
                [this, module, sendGain](bool acquiring) {
                    // Converts the factor back to register steps and drops the fraction; 1.5
                    // becomes 384. sendGain() then clamps it.
                    const std::uint32_t value = acquiring
                        ? static_cast<std::uint32_t>(float(module().GetCurrentGainFactor()) * 256.0f)
                        : m_gain;
                    sendGain(value);
                })));
    auto* testPattern = add(0x100001F0,
                            new EnumRegister(
                                {}, 11, [this] { return m_testPattern; },
                                [this, module](std::uint32_t value) {
                                    m_testPattern = value;
                                    module().SetTestPattern(value);
                                }));
    // Bits are entry numbers, so of the 11 entries just 0, 3, 4 and 5 are valid.
    testPattern->validMask = (1u << 0) | (1u << 3) | (1u << 4) | (1u << 5);
    // The frame rate is kept in tenths: 300 is sent as 30.0, and the range 20 to 2559 means 2.0 to
    // 255.9.
    add(0x100001F4,
        new U([this] { return m_frameRate; },
              [this, module](std::uint32_t v) {
                  m_frameRate = v;
                  module().SetAcquisitionFrameRate(v / 10.0);
              },
              20, 2559, 1));
    add(0x100001F8,
        new BoolRegister([this] { return m_frameRateEnable; },
                         [this, module](bool v) {
                             m_frameRateEnable = v;
                             module().SetAcquisitionFrameRateEnable(v);
                         }));
    add(0x100001FC,
        new S([this] { return m_sharpness; },
              [this, module](std::int32_t v) {
                  m_sharpness = v;
                  module().SetSharpness(v / 100.0);
              },
              0, 100, 1));
    // Scaling and offsets exclude each other for register writes. The lock is on the registers
    // alone: setWidth() and setHeight() still adjust the offsets through setOffset().
    add(0x10000200,
        new BoolRegister([this] { return m_scaling; },
                         [this, module](bool v) {
                             m_scaling = v;
                             module().SetScalingEnable(v);
                             m_offsetXReg->setLocked(v);
                             m_offsetYReg->setLocked(v);
                         }));
    // Kept in hundredths, so -50 is sent as -0.5; contrast, sharpness and gamma use the same
    // scale.
    add(0x10000204,
        new S([this] { return m_brightness; },
              [this, module](std::int32_t v) {
                  m_brightness = v;
                  module().SetBrightness(v / 100.0);
              },
              -100, 100, 1));
    auto* contrastMode =
        add(0x10000208,
            new EnumRegister(
                {}, 2, [this] { return m_contrastMode; }, [this](std::uint32_t v) { m_contrastMode = v; }));
    // Entry 1 is the sole valid choice, and it is kept here without being passed to the module.
    contrastMode->validMask = 1u << 1;
    add(0x1000020C,
        new S([this] { return m_contrast; },
              [this, module](std::int32_t v) {
                  m_contrast = v;
                  module().SetContrast(v / 100.0);
              },
              -100, 100, 1));
    add(0x10000210,
        new EnumRegister(
            {}, 2, [this] { return m_colorSpace; },
            [this, module](std::uint32_t v) {
                m_colorSpace = v;
                module().SetColorSpace(v == 1 ? ColorSpace::sRGB : ColorSpace::Off);
                // Gamma can be written only when the colour space is not sRGB. The pointer is
                // assigned a few lines further down, which is fine because this callback runs
                // after the build.
                m_gammaReg->setLocked(v == 1);
            }));
    m_gammaReg = add(0x10000214,
                     new S([this] { return m_gamma; },
                           [this, module](std::int32_t v) {
                               m_gamma = v;
                               module().SetGamma(v / 100.0);
                           },
                           13, 300, 1));
    add(0x10000218,
        new EnumRegister(
            {}, 2, [this] { return m_balanceAuto; },
            autoMode(
                m_balanceAuto, [module](bool on) { module().SetBalanceWhiteAuto(on); },
                [this, module, sendRatio](bool acquiring) {
                    for (int c = 0; c < 3; ++c) {
                        double current = m_ratio[c] / 4096.0;
                        if (acquiring)
                            current = c == 0 ? module().GetCurrentBalanceRatioRed()
                                             : (c == 1 ? module().GetCurrentBalanceRatioGreen()
                                                       : module().GetCurrentBalanceRatioBlue());
                        // Runs once per channel with the balance mode already cleared, so the
                        // three ratios all reach the module.
                        sendRatio(c, static_cast<std::uint32_t>(float(current) * 4096.0f));
                    }
                })));
    for (int c = 0; c < 3; ++c)
        m_ratioRegs[c] = add(0x1000021C + 4 * c,
                             new U([this, c] { return m_ratio[c]; },
                                   [sendRatio, c](std::uint32_t v) { sendRatio(c, v); }, 4096, 32767, 1));
    add(0x10000228,
        new EnumRegister(
            {}, 4, [this] { return m_antiFlicker; },
            [this, module](std::uint32_t v) {
                m_antiFlicker = v;
                if (v <= 3)
                    module().SetAntiFlicker(static_cast<AntiFlickerMode>(v));
            }));
    // Freezes what determines the payload size, namely width, height and pixel format. The offsets
    // stay writable, as moving the image does not change its size.
    add(0x1000022C,
        new U([this] { return m_tlParamsLocked; },
              [this](std::uint32_t v) {
                  m_tlParamsLocked = v > 1 ? 1 : v;
                  m_widthReg->setLocked(m_tlParamsLocked == 1);
                  m_heightReg->setLocked(m_tlParamsLocked == 1);
                  m_pixelFormatReg->setLocked(m_tlParamsLocked == 1);
              },
              0, 1, 1));
    // This and the following registers act as commands: they read as false, and a write triggers
    // the action whatever value it carries.
    add(0x10000230, new BoolRegister([] { return false; }, [this](bool) { center(true); }));
    add(0x10000234, new BoolRegister([] { return false; }, [this](bool) { center(false); }));
    add(0x10000238,
        new BoolRegister([] { return false; },
                         [this](bool) {
                             // The state has to change first, because updateLocks() looks at
                             // whether an acquisition is active. If the module throws on the
                             // start, the state stays idle and the locks are left as they were.
                             m_machine.start();
                             updateLocks();
                         }));
    add(0x1000023C,
        new BoolRegister([] { return false; },
                         [this](bool) {
                             m_machine.stop();
                             updateLocks();
                         }));
    add(0x10000240,
        new BoolRegister([] { return false; },
                         [this](bool) {
                             m_machine.overheat();
                             updateLocks();
                         }));
    add(0xFFFFFFF0, new BoolRegister([] { return false; }, [module](bool) { module().DeviceReset(); }));
    (void)grabber;
    // Sorting here hands the map ascending addresses, so the order of the add calls above is free.
    std::sort(entries.begin(), entries.end(),
              [](const RegisterMap::Entry& a, const RegisterMap::Entry& b) { return a.address < b.address; });
    m_map = std::make_unique<RegisterMap>(0xFFFFFFFCu, std::move(entries), nullptr);
}

// Clamps the width to the model's limits and rounds values between them down to a multiple of 8.
// On a sensor 1920 wide, 1003 becomes 1000 and the largest offset becomes 920. Width, offset and
// payload then stay consistent, so callers need no further step.
void CameraState::setWidth(std::uint32_t value)
{
    value = value < m_limits.minWidth ? m_limits.minWidth
                                      : (value <= m_limits.sensorWidth ? value & ~7u : m_limits.sensorWidth);
    m_width = value;
    m_runtime.getStreamGrabber().setWidth(value);
    m_runtime.getCameraModule().SetWidth(value);
    m_offsetXMax = m_limits.sensorWidth - value;
    m_offsetXNum->maximum = m_offsetXMax;
    // Comes after the new maximum is set, because setOffset() clamps against it: with a maximum of
    // 920, an old offset of 1000 moves to 920.
    setOffset(true, m_offsetX);
    updatePayload();
}

void CameraState::setHeight(std::uint32_t value)
{
    value = value < m_limits.minHeight ? m_limits.minHeight
                                       : (value <= m_limits.sensorHeight ? value & ~7u : m_limits.sensorHeight);
    m_height = value;
    m_runtime.getStreamGrabber().setHeight(value);
    m_runtime.getCameraModule().SetHeight(value);
    // Same order as for the width: new limit first, then the old offset is fitted into it, then
    // the payload.
    m_offsetYMax = m_limits.sensorHeight - value;
    m_offsetYNum->maximum = m_offsetYMax;
    setOffset(false, m_offsetY);
    updatePayload();
}

void CameraState::setOffset(bool x, std::uint32_t value)
{
    const std::uint32_t maximum = x ? m_offsetXMax : m_offsetYMax;
    // Rounding follows the clamp, so the result never exceeds the maximum even if that is no
    // multiple of 8: 103 with a maximum of 100 gives 96.
    value = std::min(value, maximum) & ~7u;
    if (x) {
        m_offsetX = value;
        m_runtime.getCameraModule().SetOffsetX(value);
        m_runtime.getStreamGrabber().setOffsetX(value);
    } else {
        m_offsetY = value;
        m_runtime.getCameraModule().SetOffsetY(value);
        m_runtime.getStreamGrabber().setOffsetY(value);
    }
}

// Centres the image on one axis at its present size. A width of 1000 on a 1920 sensor leaves 920,
// half of it is 460, and rounding down to a multiple of 8 gives 456.
void CameraState::center(bool x)
{
    const std::uint32_t offset = x ? (m_limits.sensorWidth - m_width) / 2 : (m_limits.sensorHeight - m_height) / 2;
    setOffset(x, offset & ~7u);
}

void CameraState::setPixelFormatIndex(std::uint32_t index)
{
    // An index that is out of range or not available is replaced by the first available one. With
    // UYVY as the one enabled format, index 0 ends up as 8.
    if (index >= m_available.size() || !m_available[index]) {
        for (std::uint32_t i = 0; i < m_available.size(); ++i)
            if (m_available[i]) {
                index = i;
                break;
            }
    }
    m_pixelFormatIndex = index;
    std::uint32_t position = 0;
    for (std::uint32_t i = 0; i < 16; ++i)
        if (kSupported[i].entry == index)
            position = i;
    // A second fallback, for the table row: if no row matched, position is still 0, and a disabled
    // row is swapped for the first enabled one.
    if (!kSupported[position].enabled)
        for (std::uint32_t i = 0; i < 16; ++i)
            if (kSupported[i].enabled) {
                position = i;
                break;
            }
    m_formatPosition = position;
    const std::uint32_t pfnc = static_cast<std::uint32_t>(kPixelFormats[kSupported[position].entry]);
    m_runtime.getStreamGrabber().setPixelFormat(pfnc);
    m_runtime.getCameraModule().SetPixelFormat(pfnc);
    m_pixelSize = kSupported[position].pixelSize;
    // Size, bits and range come from the same row and must be set before updatePayload(), which
    // multiplies by m_bits.
    m_bits = kPixelSizeBits[m_pixelSize];
    m_rangeMax = kSupported[position].rangeMax;
    updatePayload();
}

void CameraState::updatePayload()
{
    // Multiplying before dividing keeps packed formats exact, since 10 or 12 bits are not a whole
    // number of bytes. An image of 1920 by 1080 at 16 bits gives 4147200 bytes.
    m_payloadSize = m_width * m_height * m_bits / 8;
    m_runtime.getStreamGrabber().setPayloadSize(m_payloadSize);
}

// Must run after a change of an automatic mode or of the acquisition state. A value is locked when
// both its mode is on and an acquisition runs, because the module is then choosing it; with either
// one off it can be written.
void CameraState::updateLocks()
{
    const bool acquiring = active();
    m_exposureReg->setLocked(m_exposureAuto != 0 && acquiring);
    m_gainReg->setLocked(m_gainAuto != 0 && acquiring);
    for (RegisterBase* reg : m_ratioRegs)
        reg->setLocked(m_balanceAuto != 0 && acquiring);
}

// Writes members and hardware directly instead of going through the setters, so each default
// appears twice, once per side, and both must be changed together. Derived values such as the
// payload size are set by hand too.
void CameraState::initialize()
{
    m_machine.reset();
    m_available.fill(false);
    std::uint64_t mask = 0;
    for (const SupportedFormat& format : kSupported)
        if (format.enabled) {
            // Availability is kept in two forms: the array serves the flag registers and the
            // fallback in setPixelFormatIndex(), the mask limits the PixelFormat register. Entry 8
            // alone gives the mask 0x100.
            m_available[format.entry] = true;
            mask |= std::uint64_t(1) << format.entry;
        }
    m_pixelFormatReg->validMask = mask;
    ICameraModule& module = m_runtime.getCameraModule();
    IStreamGrabber& grabber = m_runtime.getStreamGrabber();
    // Gives selectors 0 to 8 a value-initialised configuration that differs in the selector alone.
    for (std::int32_t selector = 0; selector <= 8; ++selector) {
        TriggerConfiguration trigger{};
        trigger.selector = static_cast<TriggerSelector>(selector);
        module.ConfigureTrigger(trigger);
    }
    m_contrastMode = 1;
    m_tlParamsLocked = 0;
    grabber.setPixelFormat(kUYVY);
    module.SetPixelFormat(kUYVY);
    // These five values repeat the UYVY row of kSupported, which is row 8 as well as entry 8; a
    // change to that row has to be repeated here.
    m_pixelFormatIndex = 8;
    m_formatPosition = 8;
    m_pixelSize = 3;
    m_bits = 16;
    m_rangeMax = 255;
    m_width = m_limits.sensorWidth;
    grabber.setWidth(m_width);
    module.SetWidth(m_width);
    m_height = m_limits.sensorHeight;
    grabber.setHeight(m_height);
    module.SetHeight(m_height);
    // A full-sensor image leaves no room to move, so both offsets are pinned to 0 until the size
    // shrinks.
    m_offsetXMax = m_offsetYMax = 0;
    m_offsetXNum->maximum = m_offsetYNum->maximum = 0;
    m_offsetX = m_offsetY = 0;
    module.SetOffsetX(0);
    grabber.setOffsetX(0);
    module.SetOffsetY(0);
    grabber.setOffsetY(0);
    m_exposureAuto = 1;
    module.SetExposureAuto(true);
    m_exposure = m_exposureManual = 10000;
    module.SetExposureTime_us(10000);
    m_gainAuto = 1;
    module.SetGainAuto(true);
    m_gain = m_gainManual = 256;
    module.SetGainFactor(1.0);
    m_testPattern = 0;
    module.SetTestPattern(0);
    m_frameRateEnable = false;
    module.SetAcquisitionFrameRateEnable(false);
    // The top of the register's range, stored while the frame rate limit itself is switched off.
    m_frameRate = 2559;
    module.SetAcquisitionFrameRate(255.9);
    m_sharpness = 0;
    module.SetSharpness(0.0);
    m_scaling = false;
    module.SetScalingEnable(false);
    m_antiFlicker = 1;
    module.SetAntiFlicker(AntiFlickerMode::Auto);
    m_brightness = m_contrast = 0;
    module.SetBrightness(0.0);
    module.SetContrast(0.0);
    m_colorSpace = 1;
    module.SetColorSpace(ColorSpace::sRGB);
    // Follows from the sRGB default, by the same rule as the colour space register's callback.
    m_gammaReg->setLocked(true);
    m_gamma = 100;
    module.SetGamma(1.0);
    m_balanceAuto = 1;
    module.SetBalanceWhiteAuto(true);
    m_ratio = {{4096, 4096, 4096}};
    module.SetBalanceRatioRed(1.0);
    module.SetBalanceRatioGreen(1.0);
    module.SetBalanceRatioBlue(1.0);
    // Two bytes per pixel, the same result as updatePayload() gives with 16 bits.
    m_payloadSize = m_width * m_height * 2;
    grabber.setPayloadSize(m_payloadSize);
    // With the state machine back to idle, exposure, gain and ratios end up writable although
    // their automatic modes are on.
    updateLocks();
}

// Refreshes the stored values from the module so that register reads show what the automatic modes
// have chosen. Nothing is sent back, the register locks play no part, and the manual copies keep
// their values. Outside an acquisition, or for a mode that is off, the stored value stays.
void CameraState::trig_update()
{
    if (!active())
        return;
    ICameraModule& module = m_runtime.getCameraModule();
    if (m_exposureAuto != 0)
        m_exposure = clamp(module.GetCurrentExposureTime_us(), m_limits.exposureMin, m_limits.exposureMax);
    if (m_gainAuto != 0)
        m_gain =
            clamp(static_cast<std::uint32_t>(float(module.GetCurrentGainFactor()) * 256.0f), 256, m_limits.gainMax);
    if (m_balanceAuto != 0) {
        // The three readings are taken before any is stored, so an exception from the module
        // cannot leave a half-updated set of ratios.
        const double current[3] = {module.GetCurrentBalanceRatioRed(), module.GetCurrentBalanceRatioGreen(),
                                   module.GetCurrentBalanceRatioBlue()};
        for (int c = 0; c < 3; ++c)
            m_ratio[c] = clamp(static_cast<std::uint32_t>(float(current[c]) * 4096.0f), 4096, 32767);
    }
}
