// The sharpness measure, its evaluation, the gauge, the window and the
// display node, without the plug-in manager.

#include "SharpnessExtractor.h"
#include "SharpnessWindow.h"
#include "sharpnessdatamodel.h"
#include "sharpnessextractordatamodel.h"

#include "TestSupport.h" // of the image-processing node tests

#include <DeviceRoster/JsonData.h>
#include <Flowworks/Image.h>
#include <Zelto/ZeltoImage.h>

#include <QJsonObject>
#include <QSettings>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <vector>

using namespace Plugin::Sharpness;
using Plugin::Flowbase::CNodeDataPtr;

namespace {

// Fills row by row through GetRow, so it does not depend on how far apart the rows lie in memory.
Zelto::CZeltoImage mono8(uint32_t w, uint32_t h, uint8_t value)
{
    Zelto::CZeltoImage image(Zelto::PixelType_Mono8, w, h);
    for (uint32_t y = 0; y < h; ++y)
        std::fill_n(image.GetRow(y), w, value);
    return image;
}

// Sets area and visibility on every call, so one extractor can serve several cases without state
// left over from the last. setBuffer is called directly, without the worker, and its return value
// is the measure.
double measure(SharpnessExtractor& extractor, Zelto::CZeltoImage& image, QRect aoi, bool visible = true)
{
    extractor.onAoiSelectionChanged(aoi);
    extractor.onVisibilityChanged(visible);
    return extractor.setBuffer(image);
}

// A camera description with a serial number.
class CSerialCamera : public FlowworksTest::CFakeCameraInfo
{
public:
    QString getSerialNumber() const override { return QStringLiteral("S1"); }
};

CNodeDataPtr json(const QJsonObject& object) { return CNodeDataPtr(new Plugin::Flowworks::CJsonData(object)); }

} // namespace

TEST(SharpnessMeasure, ThreeByThreeWithABrightCentreAndAUniformArea)
{
    SharpnessExtractor extractor;
    Zelto::CZeltoImage image = mono8(5, 5, 0);
    image.GetRow(2)[2] = 255;
    // The area covers columns and rows 1 to 3. Its border serves only as neighbours, which leaves
    // the single position (2,2).
    const double value = measure(extractor, image, QRect(1, 1, 3, 3));
    const SSharpnessSums sums = extractor.lastSums();
    EXPECT_EQ(sums.positions, 1.0);
    EXPECT_EQ(sums.intensities, 255.0);
    // The response is 8 x 255 minus eight dark neighbours, which is 2040.
    EXPECT_EQ(sums.squaredResponses, 2040.0 * 2040.0);
    EXPECT_NEAR(value, 100 * std::log(255 * 2040.0 * 2040.0) * std::log(255.0), 1e-6);
    // ln(255 x 2040 x 2040) is about 20.783 and ln(255) about 5.541; 100 times their product is
    // about 11516.
    EXPECT_NEAR(value, 11516.2, 0.1);

    Zelto::CZeltoImage uniform = mono8(12, 12, 100);
    const double flat = measure(extractor, uniform, QRect(1, 1, 10, 10));
    // In an even area each response is 8 x 100 - 800 = 0. The 10 x 10 area has 8 x 8 = 64 inner
    // positions, so the intensities add up to 6400.
    EXPECT_EQ(extractor.lastSums().squaredResponses, 0.0);
    EXPECT_EQ(extractor.lastSums().intensities, 6400.0);
    EXPECT_EQ(extractor.lastSums().positions, 64.0);
    // The logarithm of a zero sum is minus infinity. A flat area thus differs from one that cannot
    // be measured, which gives -1.
    EXPECT_TRUE(std::isinf(flat) && flat < 0);
}

TEST(SharpnessMeasure, TheFastSumsEqualTheDefinitionOnRandomRows)
{
    // Rows longer than the kernel's blocks, with a stride beyond the width,
    // for both sample widths: the sums must be exactly the definition's.
    std::mt19937 random(3);
    // Leaves 1098 x 4 = 4392 inner positions. The 100 samples beyond each row are random too, so
    // stepping by width instead of stride would change the sums.
    const uint32_t w = 1100, h = 6, stride = 1200;
    std::vector<uint8_t> bytes(size_t(stride) * h);
    std::vector<uint16_t> words(size_t(stride) * h);
    for (size_t i = 0; i < bytes.size(); ++i) {
        bytes[i] = uint8_t(random());
        words[i] = uint16_t(random());
    }
    // The definition written out: eight times the sample minus its eight neighbours, squared and
    // summed, with the outermost rows and columns used as neighbours only.
    auto reference = [&](auto sample) {
        SSharpnessSums sums;
        for (uint32_t y = 1; y + 1 < h; ++y)
            for (uint32_t x = 1; x + 1 < w; ++x) {
                double around = 0;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx)
                        if (dx || dy)
                            around += sample(x + dx, y + dy);
                const double l = 8 * sample(x, y) - around;
                sums.squaredResponses += l * l;
                sums.intensities += sample(x, y);
                sums.positions += 1;
            }
        return sums;
    };
    SSharpnessSums fast8, fast16;
    AddLaplacianSums(bytes.data(), stride, w, h, fast8);
    // The stride is given in bytes, hence twice the sample count for 16-bit data.
    AddLaplacianSums(words.data(), stride * 2, w, h, fast16);
    const SSharpnessSums ref8 = reference([&](uint32_t x, uint32_t y) { return double(bytes[y * stride + x]); });
    const SSharpnessSums ref16 = reference([&](uint32_t x, uint32_t y) { return double(words[y * stride + x]); });
    // Exact comparison is possible because the sums are whole numbers: at most 4392 x 2040 x 2040,
    // about 1.8e10, which a double holds without rounding.
    EXPECT_EQ(fast8.squaredResponses, ref8.squaredResponses);
    EXPECT_EQ(fast8.intensities, ref8.intensities);
    EXPECT_EQ(fast8.positions, ref8.positions);
    EXPECT_DOUBLE_EQ(fast16.squaredResponses, ref16.squaredResponses);
    EXPECT_EQ(fast16.intensities, ref16.intensities);
}

TEST(SharpnessMeasure, AreasThatCannotBeMeasuredGiveMinusOne)
{
    SharpnessExtractor extractor;
    Zelto::CZeltoImage image = mono8(20, 10, 50);
    // Lies inside the valid area used at the end, so that measurement has a response to find.
    image.GetRow(5)[5] = 200;
    struct SCase
    {
        const char* what;
        QRect aoi;
        bool visible;
    };
    // An area needs at least three pixels each way, must lie inside the image and must be smaller
    // than it in both directions. QRect corners are inclusive: a right edge of 20 is one past the
    // last column, 19, while QRect(0, 2, 20, 5) fits exactly and is refused for its full width.
    const SCase cases[] = {
        {"no area yet", QRect(QPoint(0, 0), QPoint(-1, -1)), true},
        {"two pixels wide", QRect(2, 2, 2, 5), true},
        {"two pixels high", QRect(2, 2, 5, 2), true},
        {"left of the image", QRect(-1, 2, 5, 5), true},
        {"above the image", QRect(2, -1, 5, 5), true},
        {"right edge at W", QRect(QPoint(15, 2), QPoint(20, 6)), true},
        {"bottom edge at H", QRect(QPoint(2, 5), QPoint(6, 10)), true},
        {"as wide as the image", QRect(0, 2, 20, 5), true},
        {"as high as the image", QRect(2, 0, 5, 10), true},
        {"indicator hidden", QRect(2, 2, 6, 6), false},
    };
    for (const SCase& c : cases)
        EXPECT_EQ(measure(extractor, image, c.aoi, c.visible), -1.0) << c.what;
    // The counter-check: the same image with a valid, visible area must be measured, or the cases
    // above would prove nothing.
    EXPECT_NE(measure(extractor, image, QRect(2, 2, 6, 6)), -1.0);
}

TEST(SharpnessMeasure, SixteenBitSamplesAreNotTruncatedAndRowsFollowTheStride)
{
    SharpnessExtractor extractor;
    // A step from 0 to 65535 between columns 3 and 4, in the last rows of a
    // padded image.
    Zelto::CZeltoImage image(Zelto::PixelType_Mono16, 8, 40, 6);
    for (uint32_t y = 0; y < 40; ++y) {
        auto* row = reinterpret_cast<uint16_t*>(image.GetRow(y));
        for (uint32_t x = 0; x < 8; ++x)
            row[x] = x >= 4 ? 65535 : 0;
    }
    // The area spans rows 35 to 38, so rows 36 and 37 are measured. A wrong row step would add up
    // to a large offset this far down.
    const double value = measure(extractor, image, QRect(1, 35, 6, 4));
    const SSharpnessSums sums = extractor.lastSums();
    // Interior columns 2..5 of the area (image columns 2..5), two rows: the
    // columns beside the step answer -3 x 65535 and +3 x 65535.
    const double response = 3.0 * 65535;
    EXPECT_EQ(sums.positions, 8.0);
    // Column 3 has three lit neighbours, giving 0 - 3 x 65535; column 4 has five, giving (8 - 5) x
    // 65535; columns 2 and 5 give 0. One square is about 3.9e10, more than 32 bits can hold.
    EXPECT_EQ(sums.squaredResponses, 2 * 2 * response * response);
    // Columns 4 and 5 are lit in both rows, which makes four samples.
    EXPECT_EQ(sums.intensities, 2 * 2 * 65535.0);
    EXPECT_TRUE(std::isfinite(value));
    EXPECT_GT(value, 0.0);
}

TEST(SharpnessMeasure, PackedAndBayerFormatsAreConvertedFirst)
{
    SharpnessExtractor extractor;
    // Mono12p, all samples 0x800: read as Mono16 (MSB aligned) after the
    // conversion, so every intensity is 0x8000.
    Zelto::CZeltoImage packed(Zelto::PixelType_Mono12p, 16, 8);
    auto* bytes = static_cast<uint8_t*>(packed.GetBuffer());
    for (size_t i = 0; i < packed.GetImageSize(); i += 3) {
        // The first sample is byte 0 plus the low half of byte 1 shifted up by 8 bits, 0x8 to
        // 0x800. The second is the high half of byte 1, here 0, plus byte 2 shifted up by 4 bits,
        // 0x80 to 0x800.
        bytes[i] = 0x00, bytes[i + 1] = 0x08, bytes[i + 2] = 0x80; // two 12-bit samples of 0x800
    }
    measure(extractor, packed, QRect(1, 1, 10, 5));
    EXPECT_EQ(extractor.lastSums().positions, 8.0 * 3);
    // The 10 x 5 area has 8 x 3 inner positions; MSB alignment shifts 0x800 left by 4 bits to
    // 0x8000.
    EXPECT_EQ(extractor.lastSums().intensities, 8.0 * 3 * 0x8000);

    // A Bayer mosaic of a red scene: only the red sites are lit. Read in
    // place it would be a fine checkerboard of strong responses; converted,
    // it is a nearly even grey.
    Zelto::CZeltoImage bayer(Zelto::PixelType_BayerRG8, 32, 32);
    for (uint32_t y = 0; y < 32; ++y)
        for (uint32_t x = 0; x < 32; ++x)
            bayer.GetRow(y)[x] = (x % 2 == 0 && y % 2 == 0) ? 200 : 0;
    SSharpnessSums inPlace;
    // Starts at pixel (4,4) with the image's stride, so it covers the same 20 x 20 area as the
    // extractor call below. Each 2 x 2 tile answers 1600 once, -400 twice and -800 once, in all
    // about 2.85e8 squared over 81 tiles.
    AddLaplacianSums(bayer.GetRow(4) + 4, 32, 20, 20, inPlace);
    measure(extractor, bayer, QRect(4, 4, 20, 20));
    EXPECT_LT(extractor.lastSums().squaredResponses, inPlace.squaredResponses / 100);
    EXPECT_EQ(extractor.lastSums().positions, 18.0 * 18);
}

TEST(SharpnessExtractorWorker, SendsOneResultPerImageTaggedWithTheSerialNumber)
{
    CSharpnessExtractorDataModel model;
    SharpnessExtractor* extractor = model.extractor();
    ASSERT_TRUE(extractor);
    QSignalSpy updated(&model, &CSharpnessExtractorDataModel::dataUpdated);
    Zelto::CZeltoImage pixels = mono8(16, 16, 80);
    pixels.GetRow(8)[8] = 200;
    const auto image = CNodeDataPtr(new Plugin::Flowworks::CImageData(
        Plugin::Flowworks::CImage::ImageFromZeltoImage(Plugin::Flowworks::CImage::Mono8, pixels)));

    // Without a serial number nothing is sent.
    model.setInData(image, 0);
    // wait returns false when the time runs out without a signal, so this shows that nothing came
    // within 300 ms.
    EXPECT_FALSE(updated.wait(300));

    model.setInfo(Plugin::Hubrix::InfoPtr(new CSerialCamera));
    EXPECT_EQ(extractor->cameraSerialNumber(), "S1");
    model.setInData(image, 0);
    ASSERT_TRUE(updated.wait(5000));
    auto result = model.outData(0).dynamicCast<Plugin::Flowworks::CJsonData>();
    ASSERT_TRUE(result);
    EXPECT_EQ(result->jsonObject().value("sharpness_camera_serialnumber").toString(), "S1");
    // An image that cannot be measured still produces a result, marked by -1.
    EXPECT_EQ(result->jsonObject().value("sharpness_percent").toDouble(), -1.0) << "hidden, no area yet";

    // The inner columns and rows 5 to 10 include the bright pixel at (8,8), so the response sum is
    // not zero.
    extractor->onAoiSelectionChanged(QRect(4, 4, 8, 8));
    extractor->onVisibilityChanged(true);
    model.setInData(image, 0);
    ASSERT_TRUE(updated.wait(5000));
    result = model.outData(0).dynamicCast<Plugin::Flowworks::CJsonData>();
    EXPECT_GT(result->jsonObject().value("sharpness_percent").toDouble(), 0.0);

    // Data that is no image is dropped; after shutDown nothing runs again.
    model.setInData(json(QJsonObject()), 0);
    EXPECT_FALSE(updated.wait(200));
    // The model's destructor calls shutDown again, so a second call must be harmless.
    extractor->shutDown();
    model.setInData(image, 0);
    EXPECT_FALSE(extractor->isRunning());
    EXPECT_FALSE(updated.wait(200));
}

TEST(SharpnessEvaluation, SequencesOfValues)
{
    struct SStep
    {
        double value;
        SharpnessEvaluator::SharpnessState state;
        double percent;
    };
    const double inf = std::numeric_limits<double>::infinity();
    // Each step gives the input, the expected state and the percentage. In the second sequence 5
    // equals the mean of 0, 10 and 5 and so is not above it; in the fourth 0.3 falls into the
    // bottom twentieth and is clamped to 0. In the fifth -1, infinity and NaN leave the range
    // untouched, so 2 still counts as the first value. In the last 6 beats the mean 16 / 3.
    const std::vector<std::vector<SStep>> sequences = {
        {{5, SharpnessEvaluator::NotEvaluated, 0}},
        {{0, SharpnessEvaluator::NotEvaluated, 0},
         {10, SharpnessEvaluator::AtPeak, 100},
         {5, SharpnessEvaluator::NotAboveMean, 50.000000000000014}},
        {{0, SharpnessEvaluator::NotEvaluated, 0},
         {10, SharpnessEvaluator::AtPeak, 100},
         {10, SharpnessEvaluator::AtPeak, 100}},
        {{0, SharpnessEvaluator::NotEvaluated, 0},
         {10, SharpnessEvaluator::AtPeak, 100},
         {0.3, SharpnessEvaluator::NotAboveMean, 0}},
        {{-1, SharpnessEvaluator::NotEvaluated, 0},
         {inf, SharpnessEvaluator::NotEvaluated, 0},
         {std::nan(""), SharpnessEvaluator::NotEvaluated, 0},
         {2, SharpnessEvaluator::NotEvaluated, 0},
         {4, SharpnessEvaluator::AtPeak, 100}},
        {{0, SharpnessEvaluator::NotEvaluated, 0},
         {10, SharpnessEvaluator::AtPeak, 100},
         {6, SharpnessEvaluator::AboveMean, ((0.6 - 0.05) / (0.95 - 0.05)) * 100}},
    };
    SharpnessEvaluator evaluator;
    for (size_t s = 0; s < sequences.size(); ++s) {
        // One evaluator runs through all the sequences, so reset must clear both the range and the
        // stored values.
        evaluator.reset();
        for (size_t i = 0; i < sequences[s].size(); ++i) {
            const SStep& step = sequences[s][i];
            // Starts at a value that no step expects, which shows that percent is written even for
            // NotEvaluated.
            double percent = -1;
            EXPECT_EQ(evaluator.evaluate(step.value, &percent), step.state) << "sequence " << s << " step " << i;
            EXPECT_DOUBLE_EQ(percent, step.percent) << "sequence " << s << " step " << i;
        }
    }
    // (0.5 - 0.05) / 0.9 x 100 in double arithmetic ends just above 50. EXPECT_EQ pins that last
    // digit, so reordering the formula can fail here.
    EXPECT_EQ(ValueToPercent(5, 0, 10), 50.000000000000014);

    // After eleven values the mean is that of the last ten, the new value
    // included: after 0..10, x lies above the mean (54 + x) / 10 exactly
    // when x > 6 (were the 0 or the 1 still counted, 6.1 would not be).
    for (const double x : {5.9, 6.1}) {
        evaluator.reset();
        for (int v = 0; v <= 10; ++v)
            evaluator.evaluate(v, nullptr);
        // Adding x pushes out the 1 and leaves 2 to 10, which sum to 54. For 6.1 the mean is 6.01,
        // for 5.9 it is 5.99; both lie below the maximum of 10, so the mean decides the state.
        EXPECT_EQ(evaluator.evaluate(x, nullptr),
                  x > 6 ? SharpnessEvaluator::AboveMean : SharpnessEvaluator::NotAboveMean)
            << x;
    }
}

TEST(SharpnessGauge, TextAndChevronsFollowTheState)
{
    SharpnessWidget gauge;
    EXPECT_EQ(gauge.text(), "0 %");
    EXPECT_EQ(gauge.minimumSize(), QSize(182, 315));
    EXPECT_EQ(gauge.heightForWidth(100), 190);
    gauge.setData(57.9, SharpnessEvaluator::AboveMean);
    // The text cuts off the fraction and does not round, so 99.99 further down shows as 99.
    EXPECT_EQ(gauge.text(), "57 %");
    EXPECT_EQ(gauge.upperStyle(), 2);
    EXPECT_EQ(gauge.lowerStyle(), 0);
    gauge.setData(3, SharpnessEvaluator::NotAboveMean);
    EXPECT_EQ(gauge.upperStyle(), 0);
    EXPECT_EQ(gauge.lowerStyle(), 2);
    gauge.setData(99.99, SharpnessEvaluator::AtPeak);
    EXPECT_EQ(gauge.text(), "99 %");
    // At the peak neither direction is highlighted; both chevrons become dotted.
    EXPECT_EQ(gauge.upperStyle(), 1);
    EXPECT_EQ(gauge.lowerStyle(), 1);
    gauge.setData(10, SharpnessEvaluator::SharpnessState(7));
    EXPECT_EQ(gauge.upperStyle(), 1) << "an unknown state keeps the styles";
}

TEST(SharpnessWindowTest, EvaluatesPerCameraAndRemembersThePage)
{
    // Stored before the window is constructed, as the window picks its first page from this
    // setting.
    QSettings().setValue(QStringLiteral("SharpnessWindow/CurrentPage"), 1);
    {
        SharpnessWindow window;
        EXPECT_EQ(window.pages()->currentIndex(), 1);
        EXPECT_EQ(window.pages()->count(), 2);
        // Without a support service the help links have no target to open and stay hidden.
        window.injectSupportService(nullptr);
        EXPECT_FALSE(window.helpLinksShown());

        auto result = [](double value, const char* serial) {
            QJsonObject o{{QStringLiteral("sharpness_percent"), value}};
            if (serial)
                o.insert(QStringLiteral("sharpness_camera_serialnumber"), QString::fromLatin1(serial));
            return json(o);
        };
        window.onSharpnessAvailable(result(0, "A"));
        window.onSharpnessAvailable(result(10, "A"));
        // Read straight after the call with no event loop in between, so within one thread the
        // result must reach the gauge synchronously.
        EXPECT_EQ(window.gauge()->text(), "100 %");
        // Camera B has a range of its own: its first value is not evaluated.
        window.onSharpnessAvailable(result(7, "B"));
        EXPECT_EQ(window.gauge()->text(), "0 %");
        window.onSharpnessAvailable(result(3, nullptr));
        // A result without a serial number gets an evaluator of its own, beside those of A and B.
        EXPECT_EQ(window.evaluatorCount(), 3);
        // Image data is not a result.
        window.onSharpnessAvailable(CNodeDataPtr(new Plugin::Flowworks::CImageData()));
        EXPECT_EQ(window.evaluatorCount(), 3);

        window.onResetButton();
        EXPECT_EQ(window.gauge()->text(), "0 %");
        window.onSharpnessAvailable(result(5, "A"));
        EXPECT_EQ(window.gauge()->text(), "0 %") << "after a reset the first value starts a new range";
        window.pages()->setCurrentIndex(0);
    }
    // Read once the window is gone, so a page saved as late as its destructor still counts.
    EXPECT_EQ(QSettings().value(QStringLiteral("SharpnessWindow/CurrentPage")).toInt(), 0);
}

TEST(SharpnessPages, DotsAndArrows)
{
    PageWidget pages(false);
    pages.addWidget(new QWidget);
    pages.addWidget(new QWidget);
    pages.resize(233, 400);
    pages.grab(); // paints, which places the controls
    const QRect first = pages.GetDotRect(0), second = pages.GetDotRect(1);
    EXPECT_EQ(first.size(), QSize(15, 15));
    EXPECT_EQ(second.left() - first.left(), 30);
    // The two 15-pixel dots with a pitch of 30 span 45 pixels. Starting at 94 they end at 138, and
    // (94 + 138) / 2 = 116.
    EXPECT_EQ((first.left() + second.right()) / 2, 233 / 2) << "centred";
    // QRect's bottom is the last row inside, here 400 - 7 = 393, so the dots begin at row 379.
    EXPECT_EQ(first.bottom(), 400 - 15 / 2);
    // The 40 x 80 arrows are centred vertically, (400 - 80) / 2 = 160; the right one starts at 233
    // - 40 = 193.
    EXPECT_EQ(pages.leftArrowRect(), QRect(0, 160, 40, 80));
    EXPECT_EQ(pages.rightArrowRect(), QRect(193, 160, 40, 80));
}

TEST(SharpnessDisplayNode, PassesOnlyJsonToItsProxy)
{
    CSharpnessDataModel model;
    EXPECT_EQ(model.name(), "Sharpness");
    EXPECT_EQ(model.nPorts(Plugin::Flowbase::ENodePortType::In), 1u);
    EXPECT_EQ(model.nPorts(Plugin::Flowbase::ENodePortType::Out), 0u);
    QSignalSpy passed(model.proxy(), &Plugin::Flowbase::CNodeDataFlowProxy::newDataAvailable);
    model.setInData(CNodeDataPtr(), 0);
    model.setInData(CNodeDataPtr(new Plugin::Flowworks::CImageData()), 0);
    EXPECT_EQ(passed.count(), 0);
    // The type alone decides: an empty JSON object passes, though it holds no sharpness value.
    model.setInData(json(QJsonObject()), 0);
    EXPECT_EQ(passed.count(), 1);
}
