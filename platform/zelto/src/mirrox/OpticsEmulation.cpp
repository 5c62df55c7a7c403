/*
 * Renders the still scenes of the emulated lens and applies the vignetting correction. Register
 * writes arrive in OnDeviceWrite, which loads a correction table from the registry's file store or
 * refuses to switch the correction on without one. For each frame, Fill gathers the current
 * registers into a key and calls Render only when that key differs from the one of the kept frame,
 * then copies the frame out. Render goes from scene light through blur, lens fall-off, correction
 * gain and the exposure curve to packed pixels. The table and its version are shared between
 * threads under m_mutex; the rendered frame belongs to the acquisition thread.
 */
#include "OpticsEmulation.h"

#include "../XmlBuilder.h"
#include "MirroxRegisters.h"
#include "MirroxRegistry.h"
#include "PixelPacking.h"

#include <GenICam/GCException.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace Zelto::Internal::Mirrox {

namespace {

constexpr double Pi = 3.14159265358979323846;
// Below full scale, so that correction gains and exposure have headroom before the light clips at
// 1.
constexpr float FlatFieldLevel = 0.7f;
constexpr float TargetDark = 0.15f;
constexpr float TargetBright = 0.85f;
constexpr int StarSpokes = 36;
constexpr uint32_t CheckerCell = 64;
// Blur (standard deviation in pixels) per unit of distance from sharp focus.
constexpr double BlurPerFocusStep = 0.3;
constexpr size_t TableHeaderBytes = 20;

SNodeOptions OpticsFeature(const std::string& toolTip)
{
    SNodeOptions options;
    options.toolTip = toolTip;
    options.streamable = true;
    return options;
}

// One pass of a box filter of 2r+1 taps along the rows, edges repeated.
void BoxRows(std::vector<float>& image, uint32_t w, uint32_t h, int r)
{
    std::vector<float> line(w);
    for (uint32_t y = 0; y < h; ++y) {
        float* row = image.data() + size_t(y) * w;
        // The row is overwritten as it goes, while the window still needs old values to the left,
        // so it reads from this copy.
        std::copy(row, row + w, line.begin());
        auto at = [&](int64_t x) { return line[size_t(std::clamp<int64_t>(x, 0, int64_t(w) - 1))]; };
        double sum = 0;
        for (int64_t x = -r; x <= r; ++x)
            sum += at(x);
        for (int64_t x = 0; x < int64_t(w); ++x) {
            row[x] = float(sum / (2 * r + 1));
            sum += at(x + r + 1) - at(x - r);
        }
    }
}

// The same along the columns, row by row with a running sum per column.
void BoxColumns(std::vector<float>& image, uint32_t w, uint32_t h, int r)
{
    // Rows above y are already blurred in image, but the ones leaving the window must be the
    // original ones.
    const std::vector<float> source = image;
    auto row = [&](int64_t y) { return source.data() + size_t(std::clamp<int64_t>(y, 0, int64_t(h) - 1)) * w; };
    std::vector<double> sum(w, 0.0);
    for (int64_t y = -r; y <= r; ++y) {
        const float* s = row(y);
        for (uint32_t x = 0; x < w; ++x)
            sum[x] += s[x];
    }
    for (int64_t y = 0; y < int64_t(h); ++y) {
        float* out = image.data() + size_t(y) * w;
        const float* add = row(y + r + 1);
        const float* drop = row(y - r);
        for (uint32_t x = 0; x < w; ++x) {
            out[x] = float(sum[x] / (2 * r + 1));
            sum[x] += add[x] - drop[x];
        }
    }
}

// Little-endian: the bytes 0x34 0x12 give 0x1234.
uint32_t Get16(const uint8_t* p) { return uint32_t(p[0]) | uint32_t(p[1]) << 8; }
uint32_t Get32(const uint8_t* p) { return Get16(p) | Get16(p + 2) << 16; }

[[noreturn]] void Refuse(const std::string& text) { throw GenICam::InvalidArgumentException(text.c_str()); }

} // namespace

// Any selector other than FileShadefix yields the user data. The reference points into the
// registry's entry, which LoadTable reads under the registry's mutex; hold that mutex while using
// it.
std::vector<uint8_t>& SelectedFile(SDeviceState& state, uint32_t fileSelector)
{
    return fileSelector == FileShadefix ? state.shadefixFile : state.userData;
}

// The enumeration values must stay the constants that Fill and OnDeviceWrite compare against, and
// the float limits match the ranges Fill clamps to.
void AddOpticsFeatures(CXmlBuilder& x)
{
    x.Category("ShadefixControl", {"ShadefixMode", "ShadefixLoad"});
    x.IntReg("ShadefixModeReg", RegShadefixMode, 4, "RW", false);
    x.Enumeration("ShadefixMode", "ShadefixModeReg", {{"Off", 0}, {"On", 1}},
                  OpticsFeature("Vignetting correction: On applies the loaded correction table to every image."));
    x.IntReg("ShadefixLoadReg", RegShadefixLoad, 4, "RW", false);
    x.Command("ShadefixLoad", "ShadefixLoadReg",
              OpticsFeature("Loads the vignetting correction table from the file \"Shadefix\"; a file that does not "
                            "parse or does not fit the sensor is refused."));

    x.Category("OpticsEmulationControl", {"EmulatedScene", "EmulatedVignetting", "EmulatedFallOff", "EmulatedFocus"});
    x.IntReg("EmulatedSceneReg", RegEmulatedScene, 4, "RW");
    x.Enumeration("EmulatedScene", "EmulatedSceneReg",
                  {{"TestImage", SceneTestImage}, {"FlatField", SceneFlatField}, {"FocusTarget", SceneFocusTarget}},
                  OpticsFeature("Emulation: what the camera looks at: the test images of TestImageSelector, an evenly "
                                "lit flat field, or a focus target (a star inside a checkerboard)."));
    x.FloatReg("EmulatedVignettingReg", RegEmulatedVignetting, "RW");
    x.Float("EmulatedVignetting", "EmulatedVignettingReg", "0", "0.9",
            OpticsFeature("Emulation: share of the light lost in the corners of the sensor through lens fall-off "
                          "(0.4: the corners get 60 % of the centre's light). Applies to the flat field and the focus "
                          "target."));
    x.IntReg("EmulatedFallOffReg", RegEmulatedFallOff, 4, "RW");
    x.Enumeration("EmulatedFallOff", "EmulatedFallOffReg", {{"Spread", FallOffSpread}, {"Corners", FallOffCorners}},
                  OpticsFeature("Emulation: how the lens fall-off is spread: Spread (cos^4-like, the light falls "
                                "from the centre on) or Corners (the light stays until far out and falls steeply "
                                "towards the corners, as with the strong lens shading of small camera modules)."));
    x.FloatReg("EmulatedFocusReg", RegEmulatedFocus, "RW");
    x.Float("EmulatedFocus", "EmulatedFocusReg", "0", "100",
            OpticsFeature("Emulation: position of the focus ring; the focus target is sharp at 50 and blurs towards 0 "
                          "and 100."));
}

SShadefixTable ParseShadefixFile(const std::vector<uint8_t>& file, uint32_t sensorWidth, uint32_t sensorHeight)
{
    // The string keeps zero bytes, so positions found in it are valid in the binary part of file
    // as well.
    const std::string text(file.begin(), file.end());
    size_t pos = 0;
    // Takes the next line without its CR LF and moves pos behind it. A line without that ending
    // counts as missing, so a file cut off in the header is refused.
    auto line = [&](std::string& out) {
        const size_t end = text.find("\r\n", pos);
        if (end == std::string::npos)
            return false;
        out = text.substr(pos, end - pos);
        pos = end + 2;
        return true;
    };
    const char* const expected[] = {"VARDEK AG 2018", "\"vignetting correction data\"", "Version: 1.0"};
    std::string l;
    for (const char* e : expected)
        if (!line(l) || l != e)
            Refuse("The vignetting correction file has no valid header.");
    unsigned long w = 0, h = 0;
    // Catches anything after the height: "AOI: 640x480" converts two values and passes, "AOI:
    // 640x480px" converts three and is refused.
    char tail = 0;
    if (!line(l) || std::sscanf(l.c_str(), "AOI: %lux%lu%c", &w, &h, &tail) != 2)
        Refuse("The vignetting correction file names no image size.");
    // One empty line, then the marker; pos now stands on the first byte of the table.
    if (!line(l) || !l.empty() || !line(l) || l != "DATA_START:")
        Refuse("The vignetting correction file has no valid header.");
    if (w != sensorWidth || h != sensorHeight)
        Refuse("The vignetting correction table was made for " + std::to_string(w) + "x" + std::to_string(h)
               + " pixels; the sensor has " + std::to_string(sensorWidth) + "x" + std::to_string(sensorHeight) + ".");

    const uint8_t* t = file.data() + pos;
    const size_t size = file.size() - pos;
    SShadefixTable table;
    // The size is tested first, so the reads of the fixed header below stay inside the file.
    if (size < TableHeaderBytes || std::memcmp(t, "ZSFT", 4) != 0 || Get16(t + 4) != 1)
        Refuse("The vignetting correction table is not in a known format.");
    table.channels = Get16(t + 6);
    table.columns = Get16(t + 8);
    table.rows = Get16(t + 10);
    table.width = Get32(t + 12);
    table.height = Get32(t + 16);
    // The size must match exactly, which keeps the gain loop within the file: 3 channels of 16 x
    // 12 cells need 20 + 2 * 576 = 1172 bytes. Zero columns or rows would leave nothing to
    // interpolate.
    if ((table.channels != 1 && table.channels != 3) || table.columns == 0 || table.rows == 0 || table.columns > 256
        || table.rows > 256 || size != TableHeaderBytes + size_t(2) * table.channels * table.columns * table.rows)
        Refuse("The vignetting correction table is damaged.");
    // The size is stored in the text and again in the table; Render scales by the table's own, so
    // both must agree.
    if (table.width != w || table.height != h)
        Refuse("The vignetting correction table does not match the size in its header.");
    table.gains.resize(size_t(table.channels) * table.columns * table.rows);
    for (size_t i = 0; i < table.gains.size(); ++i) {
        const uint32_t fixed = Get16(t + TableHeaderBytes + 2 * i);
        if (fixed == 0)
            Refuse("The vignetting correction table holds a gain of zero.");
        // Fixed point with 12 fraction bits: 4096 is a gain of 1.0, 6144 is 1.5, and the largest
        // value comes to just under 16.
        table.gains[i] = fixed / 4096.0;
    }
    return table;
}

// Must compare everything Render takes from the key. A new setting left out here would keep
// showing the old frame after it changes.
bool COpticsEmulation::SKey::operator==(const SKey& o) const
{
    return settings == o.settings && scene == o.scene && vignetting == o.vignetting && fallOff == o.fallOff
        && focus == o.focus && tableVersion == o.tableVersion;
}

// Keeps a reference to the port, which must outlive this object; the serial number is what
// LoadTable looks up in the registry.
COpticsEmulation::COpticsEmulation(CRegisterPort& port, std::string serial) : m_port(port), m_serial(std::move(serial))
{
    Reset();
}

// Switches the correction off but keeps a loaded table, so ShadefixMode can be turned on again
// without another ShadefixLoad.
void COpticsEmulation::Reset()
{
    m_port.SetU32(RegEmulatedScene, SceneTestImage);
    m_port.SetDouble(RegEmulatedVignetting, 0.0);
    m_port.SetU32(RegEmulatedFallOff, FallOffSpread);
    m_port.SetDouble(RegEmulatedFocus, SharpFocus);
    m_port.SetU32(RegShadefixMode, 0);
}

void COpticsEmulation::OnDeviceWrite(int64_t address, int64_t length)
{
    // True if the written bytes overlap the register, so a block write spanning several registers
    // is noticed for each of them.
    auto covers = [&](int64_t reg, int64_t size) { return address < reg + size && reg < address + length; };
    // Handled before the mode: a single write covering both registers can load the table and
    // switch it on.
    if (covers(RegShadefixLoad, 4) && m_port.GetU32(RegShadefixLoad)) {
        // Cleared before loading, so the command reads as done even if LoadTable throws.
        m_port.SetU32(RegShadefixLoad, 0);
        LoadTable();
    }
    if (covers(RegShadefixMode, 4) && m_port.GetU32(RegShadefixMode) != 0) {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_tableVersion == 0)
            Refuse("No vignetting correction table is loaded; upload the file \"Shadefix\" and execute ShadefixLoad "
                   "first.");
    }
}

// Copies the file under the registry's mutex, then parses it with no lock held. A file that is
// refused throws before the swap, so the previous table and its version stay in use. An unknown
// serial number leaves the file empty, which fails the header check.
void COpticsEmulation::LoadTable()
{
    std::vector<uint8_t> file;
    {
        CRegistry& registry = CRegistry::Instance();
        std::lock_guard<std::mutex> lock(registry.Mutex());
        if (SDeviceState* state = registry.Find(m_serial))
            file = state->shadefixFile;
    }
    SShadefixTable table = ParseShadefixFile(file, SensorWidth, SensorHeight);
    std::lock_guard<std::mutex> lock(m_mutex);
    m_table = std::move(table);
    // The first load gives version 1, as 0 means no table. Every load counts up, so Fill renders
    // again even if the new table has the same size.
    ++m_tableVersion;
}

bool COpticsEmulation::Fill(uint8_t* dst, const SFrameSettings& settings)
{
    SKey key;
    key.settings = settings;
    key.scene = m_port.GetU32(RegEmulatedScene);
    // Any other register value also falls back to the test images, and dst is left untouched.
    if (key.scene != SceneFlatField && key.scene != SceneFocusTarget)
        return false;
    // The upper limit also keeps 1 - vignetting above zero, by whose root Render divides.
    key.vignetting = std::clamp(m_port.GetDouble(RegEmulatedVignetting), 0.0, 0.9);
    key.fallOff = m_port.GetU32(RegEmulatedFallOff) == FallOffCorners ? FallOffCorners : FallOffSpread;
    // Left at 0 for the flat field, so turning the focus ring there does not cause a new
    // rendering.
    if (key.scene == SceneFocusTarget)
        key.focus = std::clamp(m_port.GetDouble(RegEmulatedFocus), 0.0, 100.0);
    SShadefixTable table;
    {
        // Version and table are taken under one lock so they belong together. The table is copied
        // just when a rendering is due, and the slow rendering then runs without blocking a load.
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_port.GetU32(RegShadefixMode) != 0 && m_tableVersion != 0) {
            key.tableVersion = m_tableVersion;
            if (!m_rendered || !(key == m_key))
                table = m_table;
        }
    }
    if (!m_rendered || !(key == m_key))
        Render(key, key.tableVersion ? &table : nullptr);
    // dst must have room for the whole packed image, row bytes times height.
    std::memcpy(dst, m_frame.data(), m_frame.size());
    return true;
}

void COpticsEmulation::Render(const SKey& key, const SShadefixTable* table)
{
    const SFrameSettings& s = key.settings;
    const uint32_t w = s.width, h = s.height;
    // The optical centre is that of the sensor, not of the image: offsets are added to each pixel
    // position below, so a smaller image area shows its part of the same scene.
    const double cx = SensorWidth / 2.0, cy = SensorHeight / 2.0;

    // Light reaching each pixel from the scene.
    std::vector<float> light(size_t(w) * h, FlatFieldLevel);
    if (key.scene == SceneFocusTarget) {
        const double radius = 0.45 * std::min(SensorWidth, SensorHeight);
        for (uint32_t y = 0; y < h; ++y) {
            float* row = light.data() + size_t(y) * w;
            const uint32_t ys = y + s.offsetY;
            const double dy = ys + 0.5 - cy;
            for (uint32_t x = 0; x < w; ++x) {
                const uint32_t xs = x + s.offsetX;
                const double dx = xs + 0.5 - cx;
                bool bright = false;
                if (dx * dx + dy * dy < radius * radius) {
                    // Maps the angle to 0..1 around the circle. Times 72 this gives sectors of 5
                    // degrees, dark and bright in turn: 0.02 gives 1.44, sector 1, bright.
                    const double turn = (std::atan2(dy, dx) + Pi) / (2 * Pi);
                    bright = int(turn * 2 * StarSpokes) % 2 == 1;
                } else {
                    bright = (xs / CheckerCell + ys / CheckerCell) % 2 == 1;
                }
                row[x] = bright ? TargetBright : TargetDark;
            }
        }
        // Out of focus: three box passes each way come close to a Gaussian.
        const double sigma = std::abs(key.focus - SharpFocus) * BlurPerFocusStep;
        // Three passes of 2r+1 taps have a variance of ((2r+1)^2 - 1) / 4, solved here for r.
        // Focus 40 gives sigma 3 and (sqrt(37) - 1) / 2 = 2.54, so r = 3. Within about 2.8 of the
        // sharp position r rounds to 0 and the target stays unblurred.
        const int r = int(std::lround((std::sqrt(4.0 * sigma * sigma + 1.0) - 1.0) / 2.0));
        if (r > 0) {
            for (int pass = 0; pass < 3; ++pass) {
                BoxRows(light, w, h, r);
                BoxColumns(light, w, h, r);
            }
        }
    }

    // Lens fall-off, cos^4-like: 1 / (1 + (d/f)^2)^2, with f chosen so the
    // sensor's corners get 1 - vignetting of the centre's light; or gathered
    // in the corners: 1 - vignetting * (d/corner)^4.
    const double corner2 = cx * cx + cy * cy;
    double invF2 = 0;
    // Solves the formula for the corner. Vignetting 0.4 gives 1 / sqrt(0.6) - 1 = 0.291, so q is
    // 1.291 in the corner and the light 1 / 1.291^2 = 0.6.
    if (key.vignetting > 0)
        invF2 = (1.0 / std::sqrt(1.0 - key.vignetting) - 1.0) / corner2;
    // Takes the squared distance, which saves a root per pixel. With vignetting 0.4, halfway to
    // the corner d2 / corner2 is 0.25: Corners still gives 0.975 there, Spread about 0.87.
    auto fallOffAt = [&](double d2) {
        if (key.fallOff == FallOffCorners)
            return 1.0 - key.vignetting * (d2 / corner2) * (d2 / corner2);
        const double q = 1.0 + d2 * invF2;
        return 1.0 / (q * q);
    };
    // The horizontal part is the same for every row, so it is computed once.
    std::vector<double> dx2(w);
    for (uint32_t x = 0; x < w; ++x)
        dx2[x] = std::pow(x + s.offsetX + 0.5 - cx, 2);

    // Correction table: gains between the cell centres, interpolated and,
    // beyond the outer centres, extrapolated linearly.
    const uint32_t channels = table ? table->channels : 1;
    std::vector<uint32_t> column0(w);
    std::vector<double> columnFraction(w);
    if (table) {
        for (uint32_t x = 0; x < w; ++x) {
            // Position in cells, with 0 at the centre of the first cell. For 4 columns over 400
            // pixels, pixel 0 gives -0.495 and pixel 399 gives 3.495.
            const double u = (x + s.offsetX + 0.5) * table->columns / table->width - 0.5;
            // Stops one short of the last cell so that a right neighbour exists; outside the
            // centres the fraction then leaves 0..1 and extrapolates. In the example pixel 399
            // gets cell 2 and fraction 1.495.
            const int64_t i = std::clamp<int64_t>(int64_t(std::floor(u)), 0, std::max<int64_t>(0, table->columns - 2));
            column0[x] = uint32_t(i);
            // With a single column there is no slope, and its gain holds across the whole width.
            columnFraction[x] = table->columns > 1 ? u - double(i) : 0.0;
        }
    }

    // Linear light (0..1) to the 16-bit sample: gamma, exposure and gain,
    // black level, as the test images.
    const double expGain = std::pow(10.0, s.gainDb / 20.0) * (s.exposureUs / 10000.0);
    const double gamma = s.gamma > 0 ? s.gamma : 1.0;
    // One entry per 16-bit light level, so the costly pow runs 65536 times instead of for every
    // sample.
    std::vector<uint16_t> lut(65536);
    for (size_t i = 0; i < lut.size(); ++i) {
        const double t = std::clamp(std::pow(i / 65535.0, gamma) * expGain + s.blackLevel / 255.0, 0.0, 1.0);
        lut[i] = uint16_t(std::lround(t * 65535.0));
    }

    const SPixelLayout p = PixelLayoutOf(s.pixelFormat);
    const size_t rowBytes = RowBytes(s.pixelFormat, w);
    m_frame.assign(rowBytes * h, 0);
    // The table is interpolated between its rows once per image row; per pixel just the step
    // between columns is left.
    std::vector<double> rowGains(table ? size_t(table->columns) * channels : 0);
    std::vector<uint16_t> samples(size_t(w) * 3);
    for (uint32_t y = 0; y < h; ++y) {
        const double dy2 = std::pow(y + s.offsetY + 0.5 - cy, 2);
        if (table) {
            const double v = (y + s.offsetY + 0.5) * table->rows / table->height - 0.5;
            const int64_t j = std::clamp<int64_t>(int64_t(std::floor(v)), 0, std::max<int64_t>(0, table->rows - 2));
            const double fv = table->rows > 1 ? v - double(j) : 0.0;
            // With a single row this stays on row 0, and fv is 0 as well.
            const uint32_t j1 = std::min<uint32_t>(uint32_t(j) + 1, table->rows - 1);
            for (uint32_t i = 0; i < table->columns * channels; ++i) {
                const double g0 = table->gains[size_t(j) * table->columns * channels + i];
                const double g1 = table->gains[size_t(j1) * table->columns * channels + i];
                rowGains[i] = g0 + (g1 - g0) * fv;
            }
        }
        const float* lightRow = light.data() + size_t(y) * w;
        // Samples per pixel: three for RGB and YUV, one otherwise (the
        // channel of the Bayer cell, or green of a colour table for mono).
        const bool three = p.kind == SPixelLayout::Rgb || p.kind == SPixelLayout::Bgr || p.kind == SPixelLayout::Yuyv
            || p.kind == SPixelLayout::Uyvy;
        for (uint32_t x = 0; x < w; ++x) {
            // The fall-off acts after the blur, so the darkening itself is not smeared by the
            // focus.
            const double lit = lightRow[x] * fallOffAt(dx2[x] + dy2);
            auto sample = [&](int channel) {
                double gain = 1.0;
                if (table) {
                    // A table with one channel applies the same gain to all colours.
                    const int c = channels == 1 ? 0 : channel;
                    const double g0 = rowGains[size_t(column0[x]) * channels + c];
                    const uint32_t i1 = std::min<uint32_t>(column0[x] + 1, table->columns - 1);
                    const double g1 = rowGains[size_t(i1) * channels + c];
                    // Extrapolating beyond the outer cell centres can go below zero, though no
                    // stored gain is zero.
                    gain = std::max(0.0, g0 + (g1 - g0) * columnFraction[x]);
                }
                // Clipped before the lookup, which also keeps the index within the table. A corner
                // of the flat field at 0.7 * 0.6 = 0.42 returns to 0.7 with a gain of 1.667.
                return lut[size_t(std::lround(std::clamp(lit * gain, 0.0, 1.0) * 65535.0))];
            };
            if (three) {
                for (int c = 0; c < 3; ++c)
                    samples[size_t(x) * 3 + c] = sample(c);
            } else {
                // Row and column parity pick the letter of the 2x2 cell: an odd row and even
                // column take index 2.
                samples[x] = sample(p.bayer ? ChannelOf(p.bayer[(y & 1u) * 2 + (x & 1u)]) : 1);
            }
        }

        uint8_t* out = m_frame.data() + size_t(y) * rowBytes;
        // Keeps the top bits of the 16-bit sample: for 12 bits, 65535 >> 4 = 4095.
        auto bitsOf = [&](uint32_t x) { return uint32_t(samples[x]) >> (16 - p.bits); };
        // PackRow returns false for the YUV layouts with nothing written, and the row is filled
        // below instead.
        if (PackRow(out, p, w, bitsOf,
                    [&](uint32_t x, int channel) { return uint8_t(samples[size_t(x) * 3 + channel] >> 8); }))
            continue;
        // YUV: a grey scene, luma only, no colour.
        for (uint32_t x = 0; x + 1 < w; x += 2) {
            uint8_t* cell = out + size_t(x) * 2;
            // The green sample serves as luma, and 128 is the neutral chroma value. Two pixels
            // share one cell of four bytes.
            const uint8_t y0 = uint8_t(samples[size_t(x) * 3 + 1] >> 8);
            const uint8_t y1 = uint8_t(samples[size_t(x + 1) * 3 + 1] >> 8);
            if (p.kind == SPixelLayout::Yuyv) {
                cell[0] = y0, cell[1] = 128, cell[2] = y1, cell[3] = 128;
            } else {
                cell[0] = 128, cell[1] = y0, cell[2] = 128, cell[3] = y1;
            }
        }
    }
    // Set after the last row, so the key describes a finished frame when Fill compares it.
    m_key = key;
    m_rendered = true;
}

} // namespace Zelto::Internal::Mirrox
