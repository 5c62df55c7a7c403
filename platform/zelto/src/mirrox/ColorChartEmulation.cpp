/*
 * Renders a synthetic 24-patch colour chart as a camera with unbalanced, mixed colour channels
 * would see it, and describes the registers that steer it as GenICam XML. BuildMaterials turns the
 * image size into one material index per pixel, BuildLookup turns the colour settings into output
 * values per material, and Render joins the two by table lookup. Fill drives these steps in that
 * order and repeats a step when its input has changed. The settings live in the register port:
 * ReadPipeline takes a snapshot of them for each frame, and OnWrite answers the user set commands
 * by saving or loading the features as text, kept per serial number.
 */
#include "ColorChartEmulation.h"

#include "PixelPacking.h"

#include "MirroxRegisters.h"

#include <GenApi/FeatureStream.h>
#include <GenICam/GCException.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <map>

namespace Zelto::Internal::Mirrox {

namespace {

// Registers of the port "ColorPort".
enum : int64_t
{
    // Offsets and widths have to agree with the nodes BuildXml writes: selectors, switches,
    // versions and commands are 4-byte integers, while quantities are 8-byte doubles.
    RegScene = 0x000,
    RegNoise = 0x008,
    RegSfncMajor = 0x010,
    RegSfncMinor = 0x014,
    RegSfncSubMinor = 0x018,
    RegBlackLevelSelector = 0x020,
    RegLutSelector = 0x024,
    RegLutEnable = 0x028,
    RegDemosaicing = 0x02C,
    RegTonalRangeAuto = 0x030,
    RegTonalRangeEnable = 0x034,
    RegContrastMode = 0x038,
    RegBalanceSelector = 0x040,
    // Arrays behind a selector hold one double per element, so element i lies at the base plus 8 *
    // i. The blue ratio (index 2) is at 0x048 + 16 = 0x058, and the array ends exactly where the
    // next register starts, at 0x060.
    RegBalanceRatio = 0x048, // 3 x 8 bytes
    RegLightSourcePreset = 0x060,
    RegMatrixSelector = 0x064,
    RegMatrixValue = 0x068, // 9 x 8 bytes
    RegAdjustmentSelector = 0x0B0,
    RegAdjustmentHue = 0x0B8,        // 6 x 8 bytes
    RegAdjustmentSaturation = 0x0E8, // 6 x 8 bytes
    RegUserSetSelector = 0x118,
    RegUserSetDefault = 0x11C,
    // Save and load are neighbouring 4-byte command registers; OnWrite tells them apart by the
    // byte range of the write.
    RegUserSetSave = 0x120,
    RegUserSetLoad = 0x124,
    RegAutoExposureLower = 0x128,
    RegAutoExposureUpper = 0x130,
    RegAutoGainLower = 0x138,
    RegAutoGainUpper = 0x140,
    ColorPortSize = 0x200,
};

// The two scene values equal the positions of "TestImage" and "ColorChart" in the entry list of
// EmulatedColorScene, because SXml::Enumeration numbers entries by position. Reordering that list
// changes what these constants select.
constexpr uint32_t ChartSceneTestImage = 0;
constexpr uint32_t ChartSceneColorChart = 1;
// Sizes the text array of SUserSets and bounds the selector in OnWrite, so it must keep step with
// the list of set names in BuildXml.
constexpr int UserSetCount = 4; // Default and three user sets

// The chart's colours in linear light, 0 to 255: the physical chart the
// emulated camera looks at.
const double kChart[24][3] = {
    {44.138, 20.936, 14.471}, {144.92, 74.616, 55.685}, {26.445, 49.942, 84.531}, {25.909, 37.971, 13.23},
    {56.507, 55.02, 110.82},  {27.58, 131.14, 105.23},  {190.57, 51.144, 7.1641}, {14.698, 26.806, 102.75},
    {144.5, 21.469, 30.518},  {28.316, 10.787, 36.46},  {88.1, 129.69, 12.609},   {202.61, 91.635, 5.2384},
    {4.3702, 12.8, 74.525},   {14.289, 76.536, 17.524}, {116.23, 7.7307, 10.421}, {218.62, 144.69, 1.7558},
    {136.07, 22.59, 78.425},  {9.5177, 62.971, 102.12}, {232.76, 233.26, 227.91}, {147.89, 150.94, 151.31},
    {90.528, 93.179, 93.746}, {48.483, 48.92, 49.246},  {21.758, 22.664, 23.614}, {7.732, 7.9376, 8.3507},
};
// Material indices are shared by BuildMaterials and BuildLookup: 0 to 23 are the patches row by
// row, 24 is the frame between them, and 25 to 40 are the shades of the surround. The largest
// index must fit in the uint8_t a pixel's material is stored in.
constexpr int MaterialFrame = 24;
constexpr int MaterialSurround = 25;
constexpr int SurroundLevels = 16;
constexpr double FrameReflectance = 0.03;
// Signal of a white reflector at 10 000 us and 0 dB, green channel.
constexpr double Sensitivity = 0.62;
// The "wrong camera": illuminant gains of the sensor's channels.
constexpr double Illuminant[3] = {0.62, 1.0, 0.78};

// Crosstalk (rows sum to 1) times a hue rotation of 8 degrees about the grey
// axis: a neutral colour stays neutral, every other one is mixed and turned.
struct SWrongCamera
{
    // Row-major, applied to a linear RGB column vector: row i gives channel i of the sensor as a
    // mix of the three scene channels.
    double m[9];
    SWrongCamera()
    {
        // Each row sums to 1, so equal inputs give equal outputs: a grey of 0.5 yields 0.5 in the
        // first row as 0.39 + 0.085 + 0.025. Changed weights must keep that sum, or greys pick up
        // a tint that the illuminant gains do not account for.
        const double crosstalk[9] = {0.78, 0.17, 0.05, 0.12, 0.76, 0.12, 0.03, 0.20, 0.77};
        const double theta = 8.0 * 3.14159265358979323846 / 180.0;
        const double c = std::cos(theta), s = std::sin(theta), k = 1.0 / std::sqrt(3.0);
        // A unit vector along R = G = B. Turning about this axis leaves greys where they are, and
        // the rotation formula below requires length 1.
        const double n[3] = {k, k, k};
        double rotation[9];
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) {
                double cross = 0;
                // [n]x: rows (0, -n2, n1), (n2, 0, -n0), (-n1, n0, 0)
                const double skew[9] = {0, -n[2], n[1], n[2], 0, -n[0], -n[1], n[0], 0};
                cross = skew[i * 3 + j];
                // Rodrigues' formula, element by element: cos(theta) times the identity, plus
                // sin(theta) times the cross-product matrix, plus (1 - cos(theta)) times the outer
                // product of the axis with itself.
                rotation[i * 3 + j] = (i == j ? c : 0.0) + s * cross + (1 - c) * n[i] * n[j];
            }
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) {
                // The product is crosstalk * rotation, so the scene colour is rotated first and
                // mixed afterwards. The matrices do not commute in general, and swapping them
                // would give a different camera.
                m[i * 3 + j] = 0;
                for (int l = 0; l < 3; ++l)
                    m[i * 3 + j] += crosstalk[i * 3 + l] * rotation[l * 3 + j];
            }
    }
};
const SWrongCamera& WrongCamera()
{
    // Built on the first call and constant from then on; C++ makes the initialisation of a local
    // static thread-safe.
    static const SWrongCamera w;
    return w;
}

// The six-axis hue and saturation adjustment of the camera. Per sector: the
// channels of the largest, middle and smallest value, the primary and the
// secondary axis and the sign of the secondary axis.
void AdjustHueSaturation(double rgb[3], const double hue[6], const double saturation[6])
{
    // Axis numbers follow the entries of ColorAdjustmentSelector: 0 red, 1 yellow, 2 green, 3
    // cyan, 4 blue, 5 magenta. The sign s alternates between neighbouring sectors so that a
    // positive hue value turns colours the same way round on both sides of an axis; for red it
    // lowers green and raises blue in sector 0 as well as in sector 5.
    struct SSector
    {
        int hi, md, lo, p, q, s;
    };
    static const SSector sectors[6] = {
        {0, 1, 2, 0, 1, +1}, {1, 0, 2, 2, 1, -1}, {1, 2, 0, 2, 3, +1},
        {2, 1, 0, 4, 3, -1}, {2, 0, 1, 4, 5, +1}, {0, 2, 1, 0, 5, -1},
    };
    const double r = rgb[0], g = rgb[1], b = rgb[2];
    // The comparisons mix strict and non-strict forms so that colours with two equal channels
    // still land in a sector, while r = g = b matches none. Greys have no hue and leave the
    // function unchanged.
    int sector = -1;
    if (r >= b && r > g)
        sector = g < b ? 5 : 0;
    else if (g >= r && g > b)
        sector = r > b ? 1 : 2;
    else if (g <= b && r < b)
        sector = g > r ? 3 : 4;
    if (sector < 0)
        return;
    const SSector& x = sectors[sector];
    const double hi = rgb[x.hi], md = rgb[x.md], lo = rgb[x.lo];
    // a is the distance from the largest to the middle value and weights the primary axis; d, from
    // the middle to the smallest, weights the secondary one. With hue 0 and saturation 1 on both
    // axes the formulas return the input.
    const double a = hi - md, d = md - lo;
    // For (0.8, 0.5, 0.2) sector 0 applies with a = d = 0.3. A red saturation of 2 gives green 0.8
    // - 0.6 = 0.2 and blue 0.8 - 0.6 - 0.3 = -0.1. Results may therefore leave the range 0 to 1,
    // and the caller has to clamp them.
    rgb[x.hi] = hi + x.s * hue[x.q] * d;
    rgb[x.md] = hi - a * (x.s * hue[x.p] + saturation[x.p]) - x.s * hue[x.q] * d;
    rgb[x.lo] = hi - a * (saturation[x.p] - x.s * hue[x.p]) - saturation[x.q] * d;
}

// The formats the chart renders: whole bytes or words per sample, and RGB.
bool Rendered(uint32_t pixelFormat)
{
    // The layout kinds accepted here are the ones Renders lets through to Render; other known
    // formats are refused.
    const SPixelLayout l = PixelLayoutOf(pixelFormat);
    return IsKnownPixelFormat(pixelFormat)
        && (l.kind == SPixelLayout::Byte || l.kind == SPixelLayout::Word || l.kind == SPixelLayout::Rgb
            || l.kind == SPixelLayout::Bgr);
}

// Saved user sets per camera serial, for the life of the process.
struct SUserSets
{
    // Indexed by the value of UserSetSelector. An empty string means that nothing has been saved
    // in that set.
    std::string text[UserSetCount];
};
std::mutex& UserSetMutex()
{
    // A function-local static, created at first use. Hold this mutex around each access to
    // UserSetStore, since all emulated cameras of the process share the one map.
    static std::mutex mutex;
    return mutex;
}
std::map<std::string, SUserSets>& UserSetStore()
{
    // Keyed by serial number and not by object, so a camera object created again with the same
    // serial finds the sets saved earlier in the process.
    static std::map<std::string, SUserSets> store;
    return store;
}

std::string Hex(int64_t v)
{
    char text[32];
    std::snprintf(text, sizeof text, "0x%llx", static_cast<unsigned long long>(v));
    return text;
}

// Node writers for the description (the port is "ColorPort").
struct SXml
{
    std::string text;

    // Opens the element and leaves it open: the calling writer has to add its own children and the
    // closing tag. The text in extra goes in between Visibility and Streamable.
    void Head(const char* kind, const std::string& name, const std::string& toolTip, bool visible, bool streamable,
              const std::string& extra = {})
    {
        text += std::string("  <") + kind + " Name=\"" + name + "\" NameSpace=\"" + (visible ? "Standard" : "Custom")
            + "\">\n";
        if (!toolTip.empty())
            text += "    <ToolTip>" + toolTip + "</ToolTip>\n";
        text += std::string("    <Visibility>") + (visible ? "Beginner" : "Invisible") + "</Visibility>\n" + extra;
        // In GenICam, Streamable marks a feature as part of the persisted settings. Commands,
        // constants and the user set selectors are written without it, so that storing or
        // restoring settings does not touch them.
        if (streamable)
            text += "    <Streamable>Yes</Streamable>\n";
    }
    // Writes the hidden register node behind a visible feature. With an index node, GenApi adds
    // index * stride to the address; the default stride of 8 fits arrays of doubles.
    void Reg(const char* kind, const std::string& name, int64_t address, int length, const char* access,
             const std::string& index = {}, int stride = 8)
    {
        Head(kind, name, {}, false, false);
        text += "    <Address>" + Hex(address) + "</Address>\n    <Length>" + std::to_string(length)
            + "</Length>\n    <AccessMode>" + access + "</AccessMode>\n    <pPort>ColorPort</pPort>\n";
        if (!index.empty())
            text += "    <pIndex Offset=\"" + std::to_string(stride) + "\">" + index + "</pIndex>\n";
        // Signedness applies to integer registers only; a FloatReg of length 8 is read as a
        // double.
        if (std::string(kind) == "IntReg")
            text += "    <Sign>Unsigned</Sign>\n";
        text += std::string("    <Endianess>LittleEndian</Endianess>\n  </") + kind + ">\n";
    }
    // Makes a pair of nodes: a 4-byte register called name + "Reg" and the enumeration whose
    // pValue refers to it. Other nodes use that register name as an index, so the suffix must stay
    // the same in all writers.
    void Enumeration(const std::string& name, int64_t address, const std::vector<std::string>& entries,
                     const std::string& toolTip, bool streamable, const std::vector<std::string>& selected = {},
                     const std::vector<std::string>& displayNames = {})
    {
        Reg("IntReg", name + "Reg", address, 4, "RW");
        std::string extra;
        // Names the features whose value depends on this selector, which lets a client refresh or
        // group them when the selection changes.
        for (const auto& s : selected)
            extra += "    <pSelected>" + s + "</pSelected>\n";
        Head("Enumeration", name, toolTip, true, streamable, extra);
        for (size_t i = 0; i < entries.size(); ++i) {
            text += "    <EnumEntry Name=\"" + entries[i] + "\" NameSpace=\"Standard\">\n";
            if (i < displayNames.size())
                text += "      <DisplayName>" + displayNames[i] + "</DisplayName>\n";
            // An entry's value is its position in the list. The code that reads the register
            // relies on this, for instance on 0 being Off for LightSourcePreset.
            text += "      <Value>" + std::to_string(i) + "</Value>\n    </EnumEntry>\n";
        }
        text += "    <pValue>" + name + "Reg</pValue>\n  </Enumeration>\n";
    }
    void Float(const std::string& name, int64_t address, const std::string& min, const std::string& max,
               const std::string& toolTip, bool streamable = true, const std::string& index = {},
               const std::string& unit = {})
    {
        Reg("FloatReg", name + "Reg", address, 8, "RW", index);
        Head("Float", name, toolTip, true, streamable);
        text += "    <pValue>" + name + "Reg</pValue>\n    <Min>" + min + "</Min>\n    <Max>" + max + "</Max>\n";
        if (!unit.empty())
            text += "    <Unit>" + unit + "</Unit>\n";
        text += "  </Float>\n";
    }
    void Boolean(const std::string& name, int64_t address, const std::string& toolTip)
    {
        Reg("IntReg", name + "Reg", address, 4, "RW");
        Head("Boolean", name, toolTip, true, true);
        text += "    <pValue>" + name
            + "Reg</pValue>\n    <OnValue>1</OnValue>\n    <OffValue>0</OffValue>\n"
              "  </Boolean>\n";
    }
    void Constant(const std::string& name, int64_t address, const std::string& toolTip)
    {
        // The register is read-only to clients through the node map; Reset fills in its value with
        // direct writes to the port.
        Reg("IntReg", name + "Reg", address, 4, "RO");
        Head("Integer", name, toolTip, true, false);
        text += "    <pValue>" + name + "Reg</pValue>\n  </Integer>\n";
    }
    void Command(const std::string& name, int64_t address, const std::string& toolTip)
    {
        // Read-write although clients only trigger it: GenApi reads the register back to see
        // whether the command has finished, and OnWrite sets it to 0 for that purpose.
        Reg("IntReg", name + "Reg", address, 4, "RW");
        Head("Command", name, toolTip, true, false);
        text += "    <pValue>" + name + "Reg</pValue>\n    <CommandValue>1</CommandValue>\n  </Command>\n";
    }
};

// Returns a fragment without a root element: one category, the feature nodes with their registers,
// and the port they are attached to.
std::string BuildXml()
{
    SXml x;
    // A feature has to be listed here as well as written below to appear in the category. The
    // names must match exactly, since pFeature refers to nodes by name.
    const std::vector<std::string> features = {"EmulatedColorScene",
                                               "EmulatedNoise",
                                               "DeviceSFNCVersionMajor",
                                               "DeviceSFNCVersionMinor",
                                               "DeviceSFNCVersionSubMinor",
                                               "BlackLevelSelector",
                                               "LUTSelector",
                                               "LUTEnable",
                                               "DemosaicingMode",
                                               "TonalRangeAuto",
                                               "TonalRangeEnable",
                                               "VdkContrastMode",
                                               "BalanceRatioSelector",
                                               "BalanceRatio",
                                               "LightSourcePreset",
                                               "ColorTransformationValueSelector",
                                               "ColorTransformationValue",
                                               "ColorAdjustmentSelector",
                                               "ColorAdjustmentHue",
                                               "ColorAdjustmentSaturation",
                                               "UserSetSelector",
                                               "UserSetLoad",
                                               "UserSetSave",
                                               "UserSetDefault",
                                               "AutoExposureTimeLowerLimit",
                                               "AutoExposureTimeUpperLimit",
                                               "AutoGainLowerLimit",
                                               "AutoGainUpperLimit"};
    x.text += "  <Category Name=\"" + std::string(CColorChartEmulation::CategoryName())
        + "\" NameSpace=\"Custom\">\n    <ToolTip>Emulation: the colour chart scene and the colour pipeline of the "
          "emulated camera.</ToolTip>\n    <Visibility>Beginner</Visibility>\n";
    for (const auto& f : features)
        x.text += "    <pFeature>" + f + "</pFeature>\n";
    x.text += "  </Category>\n";

    x.Enumeration("EmulatedColorScene", RegScene, {"TestImage", "ColorChart"},
                  "Emulation: what the camera looks at. TestImage shows the test image TestImageSelector chooses; "
                  "ColorChart a 24-patch colour chart seen through the colour pipeline.",
                  true);
    x.Float("EmulatedNoise", RegNoise, "0", "20",
            "Emulation: standard deviation of the noise added to the colour chart scene, in 8-bit digital numbers.",
            true, {}, "DN");
    x.Constant("DeviceSFNCVersionMajor", RegSfncMajor, "Major version of the standard features naming convention.");
    x.Constant("DeviceSFNCVersionMinor", RegSfncMinor, "Minor version of the standard features naming convention.");
    x.Constant("DeviceSFNCVersionSubMinor", RegSfncSubMinor,
               "Sub-minor version of the standard features naming convention.");
    x.Enumeration("BlackLevelSelector", RegBlackLevelSelector, {"All"}, "Black level to configure.", true);
    x.Enumeration("LUTSelector", RegLutSelector, {"Luminance"}, "Lookup table to configure.", true);
    x.Boolean("LUTEnable", RegLutEnable, "Applies the luminance lookup table (emulation: a contrast curve).");
    x.Enumeration("DemosaicingMode", RegDemosaicing, {"Simple", "Advanced"}, "Demosaicing of the colour image.", true);
    x.Enumeration("TonalRangeAuto", RegTonalRangeAuto, {"Off", "Once"}, "Automatic tonal range adjustment.", true);
    x.Enumeration("TonalRangeEnable", RegTonalRangeEnable, {"Off", "On"}, "Tonal range adjustment.", true);
    x.Enumeration("VdkContrastMode", RegContrastMode, {"Linear", "SCurve"}, "Contrast mode.", true);
    x.Enumeration("BalanceRatioSelector", RegBalanceSelector, {"Red", "Green", "Blue"}, "Balance ratio to configure.",
                  true, {"BalanceRatio"});
    // The index is the selector's register node, not the visible enumeration. Its raw value 0, 1
    // or 2 selects the double at 0x048, 0x050 or 0x058.
    x.Float("BalanceRatio", RegBalanceRatio, "0", "15.98", "Amplification of the selected colour channel.", true,
            "BalanceRatioSelectorReg");
    x.Enumeration("LightSourcePreset", RegLightSourcePreset, {"Off", "Daylight5000K"},
                  "Colour transformation preset; Off uses the colour transformation values.", true);
    // Gain names give row, then column, and are listed in row-major order. Gain12 is therefore
    // entry 5, which is matrix[5] in ReadPipeline and the weight of blue in the green output.
    x.Enumeration("ColorTransformationValueSelector", RegMatrixSelector,
                  {"Gain00", "Gain01", "Gain02", "Gain10", "Gain11", "Gain12", "Gain20", "Gain21", "Gain22"},
                  "Element of the colour transformation matrix to configure.", true, {"ColorTransformationValue"});
    x.Float("ColorTransformationValue", RegMatrixValue, "-8", "8", "Value of the selected matrix element.", true,
            "ColorTransformationValueSelectorReg");
    x.Enumeration("ColorAdjustmentSelector", RegAdjustmentSelector,
                  {"Red", "Yellow", "Green", "Cyan", "Blue", "Magenta"}, "Colour axis to adjust.", true,
                  {"ColorAdjustmentHue", "ColorAdjustmentSaturation"});
    x.Float("ColorAdjustmentHue", RegAdjustmentHue, "-4", "4", "Hue shift of the selected colour axis.", true,
            "ColorAdjustmentSelectorReg");
    x.Float("ColorAdjustmentSaturation", RegAdjustmentSaturation, "0", "4", "Saturation of the selected colour axis.",
            true, "ColorAdjustmentSelectorReg");
    // Position 0 is the Default set, which OnWrite refuses to overwrite.
    const std::vector<std::string> sets = {"Default", "UserSet1", "UserSet2", "UserSet3"};
    const std::vector<std::string> setNames = {"Default", "User Set 1", "User Set 2", "User Set 3"};
    x.Enumeration("UserSetSelector", RegUserSetSelector, sets, "User set to load or save.", false, {}, setNames);
    x.Command("UserSetLoad", RegUserSetLoad, "Loads the selected user set.");
    x.Command("UserSetSave", RegUserSetSave, "Saves the present settings in the selected user set.");
    x.Enumeration("UserSetDefault", RegUserSetDefault, sets, "User set loaded when the camera starts.", false, {},
                  setNames);
    x.Float("AutoExposureTimeLowerLimit", RegAutoExposureLower, "10", "10000000",
            "Lower limit of the automatic exposure time.", true, {}, "us");
    x.Float("AutoExposureTimeUpperLimit", RegAutoExposureUpper, "10", "10000000",
            "Upper limit of the automatic exposure time.", true, {}, "us");
    x.Float("AutoGainLowerLimit", RegAutoGainLower, "0", "24", "Lower limit of the automatic gain.", true, {}, "dB");
    x.Float("AutoGainUpperLimit", RegAutoGainUpper, "0", "24", "Upper limit of the automatic gain.", true, {}, "dB");
    x.text += "  <Port Name=\"ColorPort\" NameSpace=\"Custom\">\n    <Visibility>Invisible</Visibility>\n  </Port>\n";
    return x.text;
}

// The homography that maps the unit square (u, t) onto the quadrilateral.
struct SHomography
{
    double m[9]; // (u, t, 1) -> (x w, y w, w)

    // The solution numbers the corners around the outline while the argument lists them row by
    // row, which is why q[3] becomes corner 2 and q[2] corner 3.
    static SHomography SquareToQuad(const std::array<std::pair<double, double>, 4>& q)
    {
        // q: top-left (0,0), top-right (1,0), bottom-left (0,1), bottom-right (1,1).
        const double x0 = q[0].first, y0 = q[0].second, x1 = q[1].first, y1 = q[1].second;
        const double x2 = q[3].first, y2 = q[3].second, x3 = q[2].first, y3 = q[2].second;
        // Both sums are zero for a parallelogram, which makes g and h zero and the map affine. The
        // chart's corners give 0.02 * width and 0.01 * height, so a slight perspective remains.
        const double sx = x0 - x1 + x2 - x3, sy = y0 - y1 + y2 - y3;
        const double dx1 = x1 - x2, dx2 = x3 - x2, dy1 = y1 - y2, dy2 = y3 - y2;
        // Zero when the top-right, bottom-right and bottom-left corners lie on one line. The
        // corners must span a real quadrilateral, as the next line divides by this value.
        const double den = dx1 * dy2 - dx2 * dy1;
        const double g = (sx * dy2 - dx2 * sy) / den, h = (dx1 * sy - sx * dy1) / den;
        return SHomography{{x1 - x0 + g * x1, x3 - x0 + h * x3, x0, y1 - y0 + g * y1, y3 - y0 + h * y3, y0, g, h, 1}};
    }
    SHomography Inverse() const
    {
        // Adjugate over determinant. The result maps image positions back to chart coordinates
        // once the first two components are divided by the third.
        const double* a = m;
        const double det = a[0] * (a[4] * a[8] - a[5] * a[7]) - a[1] * (a[3] * a[8] - a[5] * a[6])
            + a[2] * (a[3] * a[7] - a[4] * a[6]);
        SHomography r{};
        r.m[0] = (a[4] * a[8] - a[5] * a[7]) / det;
        r.m[1] = (a[2] * a[7] - a[1] * a[8]) / det;
        r.m[2] = (a[1] * a[5] - a[2] * a[4]) / det;
        r.m[3] = (a[5] * a[6] - a[3] * a[8]) / det;
        r.m[4] = (a[0] * a[8] - a[2] * a[6]) / det;
        r.m[5] = (a[2] * a[3] - a[0] * a[5]) / det;
        r.m[6] = (a[3] * a[7] - a[4] * a[6]) / det;
        r.m[7] = (a[1] * a[6] - a[0] * a[7]) / det;
        r.m[8] = (a[0] * a[4] - a[1] * a[3]) / det;
        return r;
    }
};

} // namespace

// Decides whether Fill may keep its lookup tables and cached frame. A new setting that influences
// the image must be compared here too, or changing it would have no visible effect. The comparison
// is exact, so even a tiny change triggers a rebuild.
bool CColorChartEmulation::SPipeline::operator==(const SPipeline& o) const
{
    return exposureUs == o.exposureUs && gainDb == o.gainDb && blackLevel == o.blackLevel && gamma == o.gamma
        && noise == o.noise && std::equal(balance, balance + 3, o.balance) && std::equal(matrix, matrix + 9, o.matrix)
        && std::equal(hue, hue + 6, o.hue) && std::equal(saturation, saturation + 6, o.saturation)
        && customMatrix == o.customMatrix && lut == o.lut && pixelFormat == o.pixelFormat;
}

CColorChartEmulation::CColorChartEmulation(const std::string& serial) : m_serial(serial), m_port(ColorPortSize)
{
    // The callback captures this, so the object must stay at its address for as long as the port
    // can call it.
    m_port.onWrite = [this](int64_t a, int64_t l) { OnWrite(a, l); };
}

const std::string& CColorChartEmulation::DescriptionXml()
{
    // Built once on the first call; the returned reference stays valid until the process ends, and
    // all instances share it.
    static const std::string xml = BuildXml();
    return xml;
}

void CColorChartEmulation::Reset(CRegisterPort& devicePort)
{
    m_port.SetU32(RegScene, ChartSceneTestImage);
    m_port.SetDouble(RegNoise, 0.0);
    m_port.SetU32(RegSfncMajor, 2);
    m_port.SetU32(RegSfncMinor, 0);
    m_port.SetU32(RegSfncSubMinor, 0);
    for (int i = 0; i < 3; ++i)
        m_port.SetDouble(RegBalanceRatio + 8 * i, 1.0);
    // Elements 0, 4 and 8 are the diagonal of the row-major 3 x 3 matrix, so this writes the
    // identity.
    for (int i = 0; i < 9; ++i)
        m_port.SetDouble(RegMatrixValue + 8 * i, i % 4 == 0 ? 1.0 : 0.0);
    for (int i = 0; i < 6; ++i) {
        m_port.SetDouble(RegAdjustmentHue + 8 * i, 0.0);
        // A saturation of 1 together with a hue of 0 leaves colours unchanged in
        // AdjustHueSaturation.
        m_port.SetDouble(RegAdjustmentSaturation + 8 * i, 1.0);
    }
    m_port.SetDouble(RegAutoExposureLower, 100.0);
    m_port.SetDouble(RegAutoExposureUpper, 1000000.0);
    m_port.SetDouble(RegAutoGainLower, 0.0);
    m_port.SetDouble(RegAutoGainUpper, 24.0);
    // The environment variable switches the start-up scene. The comparison is exact and
    // case-sensitive, and an unset or different value keeps the test image.
    const char* scene = std::getenv("ZELTO_MIRROX_SCENE");
    if (scene && std::string(scene) == "ColorChart") {
        m_port.SetU32(RegScene, ChartSceneColorChart);
        // The chart scene also replaces the device's pixel format and size, so device defaults
        // written after this call would undo that choice.
        devicePort.SetU32(RegPixelFormat, RGB8);
        devicePort.SetU32(RegWidth, 1280);
        devicePort.SetU32(RegHeight, 960);
    }
}

void CColorChartEmulation::OnWrite(int64_t address, int64_t length)
{
    // Tests whether the written bytes [address, address + length) include the first byte of the
    // save register, then does the same for load; other writes need no action. A 4-byte write at
    // 0x124 fails the first test, passes the second and is handled as a load.
    if (address > RegUserSetSave || address + length <= RegUserSetSave) {
        if (address > RegUserSetLoad || address + length <= RegUserSetLoad)
            return;
    }
    // Clamped because the value indexes the text array below: a raw register write could hold a
    // number beyond the last set.
    const uint32_t set = std::min<uint32_t>(m_port.GetU32(RegUserSetSelector), UserSetCount - 1);
    const bool save = address <= RegUserSetSave && address + length > RegUserSetSave;
    // Clears the command before doing the work, so it reads as finished even when one of the
    // exceptions below leaves the function.
    m_port.SetU32(save ? RegUserSetSave : RegUserSetLoad, 0);
    if (!m_map)
        return;
    if (save) {
        if (set == 0)
            throw GenICam::AccessException("The Default user set holds the factory settings and cannot be saved.");
        // The text is produced before the lock is taken, so the mutex shared by all cameras is
        // held just for the assignment.
        const std::string text = GenApi::SaveFeatureStream(*m_map).c_str();
        std::lock_guard<std::mutex> lock(UserSetMutex());
        UserSetStore()[m_serial].text[set] = text;
        return;
    }
    std::string text;
    {
        // The text is copied out under the lock and applied after its release. Loading writes
        // features, which may run for longer and reach registers of this port, and the mutex is
        // not recursive.
        std::lock_guard<std::mutex> lock(UserSetMutex());
        text = UserSetStore()[m_serial].text[set];
    }
    // Reached for a set nobody has saved: operator[] creates an empty entry for an unknown serial
    // instead of failing.
    if (text.empty())
        throw GenICam::AccessException("The selected user set holds no saved settings.");
    GenApi::LoadFeatureStream(*m_map, text.c_str());
}

std::array<std::pair<double, double>, 4> CColorChartEmulation::ChartCorners(uint32_t width, uint32_t height)
{
    // Corners are fractions of the image size in the order SquareToQuad expects: top-left,
    // top-right, bottom-left, bottom-right. Their unequal offsets give the chart its slightly
    // tilted, perspective look at any resolution.
    const double w = width, h = height;
    return {{{0.17 * w, 0.20 * h}, {0.83 * w, 0.17 * h}, {0.16 * w, 0.81 * h}, {0.84 * w, 0.79 * h}}};
}

bool CColorChartEmulation::Renders(const SFrameSettings& settings) const
{
    // The precondition for Fill, which does not check the scene, format or size again.
    return m_port.GetU32(RegScene) == ChartSceneColorChart && Rendered(settings.pixelFormat) && settings.width > 0
        && settings.height > 0;
}

CColorChartEmulation::SPipeline CColorChartEmulation::ReadPipeline(const SFrameSettings& settings) const
{
    SPipeline p;
    p.exposureUs = settings.exposureUs;
    p.gainDb = settings.gainDb;
    p.blackLevel = settings.blackLevel;
    // A gamma of zero or less, or NaN, becomes 1, the neutral exponent in BuildLookup.
    p.gamma = settings.gamma > 0 ? settings.gamma : 1.0;
    p.noise = m_port.GetDouble(RegNoise);
    for (int i = 0; i < 3; ++i)
        p.balance[i] = m_port.GetDouble(RegBalanceRatio + 8 * i);
    for (int i = 0; i < 9; ++i)
        p.matrix[i] = m_port.GetDouble(RegMatrixValue + 8 * i);
    for (int i = 0; i < 6; ++i) {
        p.hue[i] = m_port.GetDouble(RegAdjustmentHue + 8 * i);
        p.saturation[i] = m_port.GetDouble(RegAdjustmentSaturation + 8 * i);
    }
    // Preset 0 is Off, which applies the user's matrix; with any other preset BuildLookup skips
    // the matrix step.
    p.customMatrix = m_port.GetU32(RegLightSourcePreset) == 0;
    p.lut = m_port.GetU32(RegLutEnable) != 0;
    p.pixelFormat = settings.pixelFormat;
    return p;
}

void CColorChartEmulation::BuildMaterials(const SFrameSettings& s)
{
    // Remembers the size the indices were computed for; Fill compares against it to decide on a
    // rebuild.
    m_geometry = s;
    m_materials.assign(size_t(s.width) * s.height, uint8_t(MaterialSurround));
    const SHomography inverse = SHomography::SquareToQuad(ChartCorners(s.width, s.height)).Inverse();
    // The surround has about 80 blocks across, but none smaller than 8 pixels: a width of 1280
    // gives 16, while 320 would give 4 and is raised to 8.
    const uint32_t block = std::max<uint32_t>(8, s.width / 80);
    for (uint32_t y = 0; y < s.height; ++y) {
        uint8_t* row = m_materials.data() + size_t(y) * s.width;
        for (uint32_t x = 0; x < s.width; ++x) {
            // Samples at the pixel's centre and maps it back into the chart. Working from image to
            // chart gives each pixel exactly one material, without holes.
            const double px = x + 0.5, py = y + 0.5;
            const double* m = inverse.m;
            const double w = m[6] * px + m[7] * py + m[8];
            const double u = (m[0] * px + m[1] * py + m[2]) / w, t = (m[3] * px + m[4] * py + m[5]) / w;
            // The frame reaches a little past the unit square: 0.025 * 6 = 0.15 of a column at the
            // sides and 0.035 * 4 = 0.14 of a row at top and bottom.
            if (u >= -0.025 && u <= 1.025 && t >= -0.035 && t <= 1.035) {
                const double cu = u * 6, ct = t * 4;
                const int column = int(std::floor(cu)), r = int(std::floor(ct));
                // Position within the cell, from 0 to 1. A patch fills the middle 80 percent and
                // the rest is frame. For u = 0.25 and t = 0.6, column is 1, r is 2, and the
                // fractions 0.5 and 0.4 lie inside, giving material 2 * 6 + 1 = 13.
                const double fu = cu - column, ft = ct - r;
                const bool inPatch =
                    column >= 0 && column < 6 && r >= 0 && r < 4 && fu >= 0.1 && fu <= 0.9 && ft >= 0.1 && ft <= 0.9;
                row[x] = uint8_t(inPatch ? r * 6 + column : MaterialFrame);
            } else {
                // A textured surround: grey blocks of pseudo-random shades.
                uint32_t h = (x / block) * 73856093u ^ (y / block) * 19349663u;
                // Mixes the block coordinates into a hash in wrapping unsigned arithmetic. It
                // depends on nothing but the block's position, so the pattern is the same each
                // time it is built.
                h ^= h >> 13;
                h *= 0x5bd1e995u;
                h ^= h >> 15;
                row[x] = uint8_t(MaterialSurround + h % SurroundLevels);
            }
        }
    }
}

void CColorChartEmulation::BuildLookup(const SPipeline& p)
{
    // Light scales linearly with exposure time, and 20 dB of gain is a factor of 10. At 10 000 us
    // and 0 dB the factor is 0.62; at 20 000 us and 20 dB it is 12.4, which drives most patches
    // into saturation.
    const double exposure = p.exposureUs / 10000.0 * std::pow(10.0, p.gainDb / 20.0) * Sensitivity;
    const SWrongCamera& wrong = WrongCamera();
    const size_t materials = MaterialSurround + SurroundLevels;
    m_lookup.assign(materials, {0, 0, 0});
    m_rawLookup.assign(materials, {0, 0, 0});
    auto to16 = [&](double v) {
        // The black level is in 8-bit steps and is added last, after any gamma. A level of 10 on a
        // black signal gives 10 / 255 * 65535 = 2570, which an 8-bit format shows as 2570 >> 8 =
        // 10.
        v += p.blackLevel / 255.0;
        return uint16_t(std::lround(std::clamp(v, 0.0, 1.0) * 65535.0));
    };
    for (size_t material = 0; material < materials; ++material) {
        double scene[3];
        if (material < 24) {
            for (int c = 0; c < 3; ++c)
                scene[c] = kChart[material][c] / 255.0;
        } else if (material == MaterialFrame) {
            scene[0] = scene[1] = scene[2] = FrameReflectance;
        } else {
            // Neutral shades from 0.10 to 0.10 + 0.012 * 15 = 0.28.
            scene[0] = scene[1] = scene[2] = 0.10 + 0.012 * double(material - MaterialSurround);
        }
        double v[3];
        for (int i = 0; i < 3; ++i) {
            const double mixed =
                wrong.m[3 * i] * scene[0] + wrong.m[3 * i + 1] * scene[1] + wrong.m[3 * i + 2] * scene[2];
            // Clipping precedes the white balance, as on a real sensor, so a clipped highlight can
            // turn coloured once the channels are amplified. For the surround shade 0.10 at the
            // reference exposure the channels are 0.0384, 0.062 and 0.0484; ratios of 1 / 0.62 and
            // 1 / 0.78 for red and blue make them equal again.
            v[i] = std::clamp(Illuminant[i] * mixed * exposure, 0.0, 1.0); // the sensor saturates
            // Bayer output is taken here, so balance, matrix, adjustments, contrast curve and
            // gamma do not affect it.
            m_rawLookup[material][size_t(i)] = to16(v[i]);
        }
        for (int i = 0; i < 3; ++i)
            v[i] *= p.balance[i];
        if (p.customMatrix) {
            // A copy of the inputs is needed, since v is overwritten row by row while later rows
            // still use the old channels.
            const double in[3] = {v[0], v[1], v[2]};
            for (int i = 0; i < 3; ++i)
                v[i] = p.matrix[3 * i] * in[0] + p.matrix[3 * i + 1] * in[1] + p.matrix[3 * i + 2] * in[2];
        }
        // The matrix can produce negative values. They are cut off before the hue stage, while
        // values above 1 pass through and are limited afterwards.
        for (double& c : v)
            c = std::max(c, 0.0);
        AdjustHueSaturation(v, p.hue, p.saturation);
        for (int i = 0; i < 3; ++i) {
            // The hue stage can leave the range again. Clamping here keeps the curve monotonic and
            // keeps std::pow from returning NaN for a negative base.
            double c = std::clamp(v[i], 0.0, 1.0);
            if (p.lut)
                c = c * c * (3.0 - 2.0 * c);
            // Gamma is used directly as the exponent, so values below 1 brighten: 0.25 with gamma
            // 0.5 becomes 0.5.
            c = std::pow(c, p.gamma);
            m_lookup[material][size_t(i)] = to16(c);
        }
    }
}

// Needs the materials, both lookups and m_pipeline to be up to date for these settings; Fill sees
// to that before it calls.
void CColorChartEmulation::Render(uint8_t* dst, const SFrameSettings& s, bool noisy)
{
    const SPixelLayout f = PixelLayoutOf(s.pixelFormat);
    const size_t rowBytes = RowBytes(s.pixelFormat, s.width);
    // Lookup values use the full 16 bits, and the shift keeps the top f.bits of them: 8 for an
    // 8-bit format, 4 for a 12-bit one.
    const int shift = 16 - f.bits;
    // The setting counts 8-bit steps, and one such step is 256 in the 16-bit values used here.
    std::normal_distribution<double> noise(0.0, m_pipeline.noise * 256.0);
    auto sample = [&](uint16_t v) -> uint32_t {
        // Noise is added at 16 bits, before the shift. The clamp prevents wrap-around: a dark
        // value pushed to -300 would otherwise become 65236, nearly white.
        if (noisy)
            v = uint16_t(std::clamp(std::lround(v + noise(m_random)), 0L, 65535L));
        return uint32_t(v) >> shift;
    };
    for (uint32_t y = 0; y < s.height; ++y) {
        const uint8_t* materials = m_materials.data() + size_t(y) * s.width;
        // Bayer formats carry the sensor's values, before the colour
        // processing; mono formats carry the processed green channel.
        auto mono = [&](uint32_t x) {
            if (!f.bayer)
                return sample(m_lookup[materials[x]][1]);
            // The low bits of y and x pick one of the four positions of the 2 x 2 Bayer cell: y =
            // 3, x = 2 gives index 2, the left pixel of the lower row.
            return sample(m_rawLookup[materials[x]][size_t(ChannelOf(f.bayer[(y & 1u) * 2 + (x & 1u)]))]);
        };
        auto rgb = [&](uint32_t x, int channel) { return sample(m_lookup[materials[x]][size_t(channel)]); };
        // PackRow receives both samplers along with the layout. Rows follow each other at rowBytes
        // without extra padding, so dst must hold rowBytes * height bytes.
        PackRow(dst + size_t(y) * rowBytes, f, s.width, mono, rgb);
    }
}

void CColorChartEmulation::Fill(uint8_t* dst, const SFrameSettings& settings, uint64_t)
{
    // Only a changed size invalidates the material map, the step that works through the geometry
    // of every pixel; colour settings and pixel format leave it alone.
    if (m_materials.empty() || settings.width != m_geometry.width || settings.height != m_geometry.height) {
        BuildMaterials(settings);
        m_frameValid = false;
    }
    const SPipeline pipeline = ReadPipeline(settings);
    // This has to come before rendering, because Render reads the noise level from m_pipeline and
    // the values from the lookups. Clearing m_frameValid forces the cached frame to be drawn anew.
    if (!m_havePipeline || !(pipeline == m_pipeline) || settings.pixelFormat != m_geometry.pixelFormat) {
        m_pipeline = pipeline;
        m_havePipeline = true;
        m_geometry.pixelFormat = settings.pixelFormat;
        BuildLookup(pipeline);
        m_frameValid = false;
    }
    const size_t bytes = RowBytes(settings.pixelFormat, settings.width) * settings.height;
    // Noisy frames bypass the cache and go straight to dst, so that each one gets fresh random
    // values.
    if (m_pipeline.noise > 0) {
        Render(dst, settings, true);
        return;
    }
    // Without noise, equal settings give equal images, so one rendered frame is kept and copied
    // until something above marks it invalid or the byte count differs.
    if (!m_frameValid || m_frame.size() != bytes) {
        m_frame.resize(bytes);
        Render(m_frame.data(), settings, false);
        m_frameValid = true;
    }
    std::memcpy(dst, m_frame.data(), bytes);
}

} // namespace Zelto::Internal::Mirrox
