// Emulation: the colour chart scene and the colour pipeline of the emulated
// cameras.

#include "TestSupport.h"

#include "mirrox/ColorChartEmulation.h"

#include <GenICam/GCException.h>

using namespace Zelto;
using namespace ZeltoTest;

namespace {

// Checks that the colour features of an emulated camera act on the pixels of a colour chart and
// that user sets store and restore them. The fixture opens one 320x240 RGB8 camera on the chart
// scene for each test and closes it afterwards. Tests change features through Select or the node
// map, then call Patch, which grabs a new frame, so each reading reflects the settings made before
// it.
class ColorChartScene : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SetCameraCount("1");
        Mirrox::ResetEmulation();
        camera = OpenSmallCamera(0, 320, 240);
        Node<GenApi::IEnumeration>(Map(), "EmulatedColorScene")->FromString("ColorChart");
        Node<GenApi::IEnumeration>(Map(), "PixelFormat")->FromString("RGB8");
        Node<GenApi::IFloat>(Map(), "ExposureTime")->SetValue(10000.0);
    }
    void TearDown() override
    {
        // The camera is released first, so that it is no longer open when the emulation is reset.
        camera.reset();
        SetCameraCount(nullptr);
        Mirrox::ResetEmulation();
    }
    GenApi::INodeMap& Map() { return camera->GetNodeMap(); }
    // R, G, B (or the mono or Bayer value in [0]) at the middle of a patch.
    std::array<int, 3> Patch(int index)
    {
        CGrabResultPtr result;
        EXPECT_TRUE(camera->GrabOne(2000, result));
        const auto corners = Internal::Mirrox::CColorChartEmulation::ChartCorners(320, 240);
        // The chart has 6 columns and 4 rows, numbered row by row, and the 0.5 aims at the patch
        // centre. Index 19 is column 1 of row 3, so u = 1.5 / 6 = 0.25 and t = 3.5 / 4 = 0.875.
        const double u = (index % 6 + 0.5) / 6, t = (index / 6 + 0.5) / 4;
        auto lerp = [](double a, double b, double f) { return a + (b - a) * f; };
        // Interpolates along the edge from corner 0 to 1 and the edge from 2 to 3, then between
        // them, so the chart need not be an upright rectangle.
        const double x =
            lerp(lerp(corners[0].first, corners[1].first, u), lerp(corners[2].first, corners[3].first, u), t);
        const double y =
            lerp(lerp(corners[0].second, corners[1].second, u), lerp(corners[2].second, corners[3].second, u), t);
        const auto* pixels = static_cast<const uint8_t*>(result->GetBuffer());
        const bool rgb = result->GetPixelType() == PixelType_RGB8packed;
        // Assumes rows of exactly 320 pixels without padding, at 3 bytes per pixel in RGB8 and 1
        // otherwise.
        const size_t at = (size_t(y) * 320 + size_t(x)) * (rgb ? 3 : 1);
        return {pixels[at], rgb ? pixels[at + 1] : 0, rgb ? pixels[at + 2] : 0};
    }
    void Select(const char* selector, const char* entry, const char* feature, double value)
    {
        Node<GenApi::IEnumeration>(Map(), selector)->FromString(entry);
        Node<GenApi::IFloat>(Map(), feature)->SetValue(value);
    }
    std::unique_ptr<CInstantCamera> camera;
};

} // namespace

TEST_F(ColorChartScene, ThePipelineActsOnTheChartAndMonoCarriesTheProcessedGreen)
{
    EXPECT_EQ(Node<GenApi::IInteger>(Map(), "DeviceSFNCVersionMajor")->GetValue(), 2);
    const auto grey = Patch(19);
    // The wrong camera: illuminant gains leave the grey patch bluish green.
    EXPECT_GT(grey[1], grey[0] + 20);
    EXPECT_GT(grey[1], grey[2] + 10);
    // The product is about 93.8, so values from 91 to 96 pass.
    EXPECT_NEAR(grey[1], 0.62 * 0.593 * 255, 3);

    Select("BalanceRatioSelector", "Red", "BalanceRatio", 1.0 / 0.62);
    Select("BalanceRatioSelector", "Blue", "BalanceRatio", 1.0 / 0.78);
    // Kept as the reference for the preset and mono checks further down.
    const auto balanced = Patch(19);
    EXPECT_NEAR(balanced[0], balanced[1], 2);
    EXPECT_NEAR(balanced[2], balanced[1], 2);

    Select("ColorTransformationValueSelector", "Gain01", "ColorTransformationValue", 0.5);
    EXPECT_GT(Patch(13)[0], Patch(13)[2] + 10) << "green patch: red takes half of green";
    Node<GenApi::IEnumeration>(Map(), "LightSourcePreset")->FromString("Daylight5000K");
    EXPECT_NEAR(Patch(19)[0], balanced[0], 2) << "a preset replaces the custom matrix";

    Node<GenApi::IFloat>(Map(), "Gamma")->SetValue(0.5);
    EXPECT_GT(Patch(22)[1], 2 * Patch(21)[1] / 3) << "gamma below 1 lifts the dark patches";

    Node<GenApi::IEnumeration>(Map(), "PixelFormat")->FromString("Mono8");
    // Gamma returns to 1 because the reference was taken before gamma was changed.
    Node<GenApi::IFloat>(Map(), "Gamma")->SetValue(1.0);
    EXPECT_NEAR(Patch(19)[0], balanced[1], 2) << "mono carries the processed green";
}

TEST_F(ColorChartScene, UserSetsKeepTheSettings)
{
    auto selectSet = [&](const char* name) { Node<GenApi::IEnumeration>(Map(), "UserSetSelector")->FromString(name); };
    selectSet("Default");
    EXPECT_THROW(Node<GenApi::ICommand>(Map(), "UserSetSave")->Execute(), GenICam::GenericException);
    Select("BalanceRatioSelector", "Red", "BalanceRatio", 2.5);
    selectSet("UserSet2");
    EXPECT_THROW(Node<GenApi::ICommand>(Map(), "UserSetLoad")->Execute(), GenICam::GenericException)
        << "nothing saved yet";
    Node<GenApi::ICommand>(Map(), "UserSetSave")->Execute();
    // Moves the live value away from the saved 2.5, so the final check can pass only if the load
    // restores it.
    Select("BalanceRatioSelector", "Red", "BalanceRatio", 1.0);
    Node<GenApi::ICommand>(Map(), "UserSetLoad")->Execute();
    Node<GenApi::IEnumeration>(Map(), "BalanceRatioSelector")->FromString("Red");
    EXPECT_DOUBLE_EQ(Node<GenApi::IFloat>(Map(), "BalanceRatio")->GetValue(), 2.5);
}
