// The chart finder and the patch grid with its sampling.

#include "ChartRendering.h"

#include "chartdiscriminator.h"
#include "colorcorrectionautochartfinder.h"
#include "colorcorrectionautochartfinder_impl.h"

#include <Zelto/ZeltoImage.h>

#include <QSignalSpy>

#include <cmath>
#include <cstring>

#include <gtest/gtest.h>

namespace {

// The larger of the two axis distances, so a tolerance means a square around the expected corner:
// (67, 47) against (64, 48) is off by 3.
double offBy(const QPoint& found, const QPointF& expected)
{
    return std::max(std::fabs(found.x() - expected.x()), std::fabs(found.y() - expected.y()));
}

// An RGB8 SDK image of the given colour in every pixel.
Zelto::CZeltoImage uniformImage(uint32_t width, uint32_t height, uint8_t r, uint8_t g, uint8_t b)
{
    Zelto::CZeltoImage image(Zelto::PixelType_RGB8packed, width, height);
    for (uint32_t y = 0; y < height; ++y) {
        // Each row is fetched through GetRow, so nothing here assumes that rows lie back to back
        // in memory.
        uint8_t* row = image.GetRow(y);
        for (uint32_t x = 0; x < width; ++x) {
            row[3 * x] = r;
            row[3 * x + 1] = g;
            row[3 * x + 2] = b;
        }
    }
    return image;
}

} // namespace

TEST(ChartFinder, FindsTheCornersAtSeveralScalesAndPositions)
{
    struct Case
    {
        QSize size;
        // Row by row, not around the outline: the order renderChart takes and
        // SRenderedChart::corners keeps.
        QPointF tl, tr, bl, br;
    };
    // None of the outlines is a true rectangle: opposite edges differ in slope or length, as in a
    // slightly tilted view. The charts also lie off centre and range from about a third of the
    // picture's width to four fifths.
    const Case cases[] = {
        {{640, 480}, {64, 48}, {576, 52}, {60, 430}, {580, 426}},
        {{1920, 1080}, {700, 300}, {1500, 320}, {690, 850}, {1510, 830}},
        {{1920, 1080}, {150, 120}, {780, 110}, {160, 540}, {770, 550}},
        {{4096, 3000}, {1200, 900}, {3300, 940}, {1180, 2350}, {3320, 2300}},
        {{1280, 960}, {800, 500}, {1200, 505}, {805, 770}, {1195, 765}},
    };
    // One finder serves all the cases, so a result that depended on an earlier search would show
    // here.
    ColorCorrectionAutoChartFinder finder;
    QSignalSpy finished(&finder, &ColorCorrectionAutoChartFinder::autoChartFinderFinished);
    for (const Case& c : cases) {
        const SRenderedChart chart = renderChart(c.size, c.tl, c.tr, c.bl, c.br);
        const ColorCorrectionAutoChartFinderResult result = finder.GetChartPosition(chart.image);
        const QString where =
            QStringLiteral("%1x%2 at (%3,%4)").arg(c.size.width()).arg(c.size.height()).arg(c.tl.x()).arg(c.tl.y());
        // Stops at the first chart not found, as the corners of an invalid result would only add
        // misleading failures.
        ASSERT_TRUE(result.valid) << where.toStdString();
        // The same order as chart.corners, since the loop below compares the two by index.
        const QPoint found[4] = {result.topLeft, result.topRight, result.bottomLeft, result.bottomRight};
        // Within 4 pixels of the 640-wide working copy, scaled back.
        const double tolerance = 4.0 * std::max(1.0, c.size.width() / 640.0);
        for (int i = 0; i < 4; ++i)
            EXPECT_LE(offBy(found[i], chart.corners[i]), tolerance)
                << where.toStdString() << " corner " << i << " found (" << found[i].x() << "," << found[i].y() << ")";
    }
    // One signal for each search. No event loop runs in this test, so the signal must be out by
    // the time GetChartPosition returns.
    EXPECT_EQ(finished.count(), int(sizeof cases / sizeof cases[0]));
}

TEST(ChartFinder, SaysInvalidOnBlankAndTinyImages)
{
    ColorCorrectionAutoChartFinder finder;
    // Black, mid grey, white and a strong red: an even picture has no edges, whatever its
    // brightness or colour.
    for (const QColor& colour : {QColor(0, 0, 0), QColor(128, 128, 128), QColor(255, 255, 255), QColor(200, 40, 30)}) {
        QImage blank(1920, 1080, QImage::Format_RGB32);
        blank.fill(colour);
        const auto result = finder.GetChartPosition(blank);
        EXPECT_FALSE(result.valid) << colour.name().toStdString();
    }
    QImage tiny(640, 80, QImage::Format_RGB32);
    tiny.fill(Qt::gray);
    const auto result = finder.GetChartPosition(tiny);
    EXPECT_FALSE(result.valid);
    // An invalid result carries zero points, not leftovers of the searches before it.
    EXPECT_EQ(result.topLeft, QPoint(0, 0));
    EXPECT_FALSE(finder.GetChartPosition(QImage()).valid);
}

TEST(ChartFinder, FilterAndRatiosFollowTheirRules)
{
    ColorCorrectionAutoChartFinderImpl impl;
    QImage image(20, 10, QImage::Format_ARGB32);
    image.fill(QColor(100, 0, 50));
    // An image divided by itself gives 1 everywhere. The matrix is indexed by x first: its 20 rows
    // are the image's width and its 10 columns the height.
    const auto ratios = impl.divideQImage(image, image);
    EXPECT_EQ(ratios.nr(), 20);
    EXPECT_EQ(ratios.nc(), 10);
    EXPECT_FLOAT_EQ(ratios(3, 4), 1.0f);
    QColor green;
    // The colour acts as a channel selector: the component set to 1 names the channel that is
    // kept.
    green.setRgb(0, 1, 0, 255);
    QColor red;
    red.setRgb(1, 0, 0, 255);
    // The numerator keeps red at 100 and the divisor keeps green at 0. A plain division would be
    // infinite; the rule for a zero divisor answers 1.
    EXPECT_FLOAT_EQ(impl.divideQImage(impl.killAllChannelBut(red, image), impl.killAllChannelBut(green, image))(0, 0),
                    1.0f)
        << "no green: ratio 1";
    // Images of different sizes cannot be divided pixel by pixel; the answer is then a matrix with
    // a single row instead of 20.
    EXPECT_EQ(impl.divideQImage(image, QImage(3, 3, QImage::Format_ARGB32)).nr(), 1);
    const QImage filtered = impl.boxFilter(image, 5);
    EXPECT_EQ(filtered.format(), QImage::Format_ARGB32);
    // The mean over equal pixels is the pixel itself, so an even image must pass through
    // unchanged.
    EXPECT_EQ(filtered.pixelColor(7, 3), QColor(100, 0, 50));
}

TEST(ChartDiscriminator, CellsOfTheGrid)
{
    // The 70 is the percentage of each grid cell's side that is sampled. On a 600 x 400 grid the 6
    // x 4 cells are 100 wide, which leaves a margin of 15 on each side.
    ChartDiscriminator d(70);
    d.setGridPosition(CTrapezoid({0, 0}, {600, 0}, {0, 400}, {600, 400}));
    QVector<CTrapezoid> cells;
    d.getChartPositions(cells);
    ASSERT_EQ(cells.size(), 24);
    EXPECT_EQ(cells[0], CTrapezoid({15, 15}, {85, 15}, {15, 85}, {85, 85}));
    // The last cell is column 5, row 3: 500 + 15 = 515 and 300 + 15 = 315.
    EXPECT_EQ(cells[23], CTrapezoid({515, 315}, {585, 315}, {515, 385}, {585, 385}));
    // At 100 percent there is no margin, so neighbouring cells share their corners.
    ChartDiscriminator full(100);
    full.setGridPosition(d.getGridPosition());
    QVector<CTrapezoid> shared;
    full.getChartPositions(shared);
    EXPECT_EQ(shared[0].getTopRight(), shared[1].getTopLeft());
    // The polygon is closed by repeating its first point, hence five points for four corners, even
    // for a default trapezoid.
    EXPECT_EQ(CTrapezoid().toPolygon().size(), 5);
    EXPECT_EQ(cells[5].toPolygon().first(), cells[5].toPolygon().last());
}

TEST(ChartDiscriminator, SamplesTheMedianAndFollowsTheGreyPatch)
{
    ChartDiscriminator d(70);
    EXPECT_EQ(d.get80PercentGrayPatch150DnHitRate(), 0.0);
    d.setGridPosition(CTrapezoid({0, 0}, {600, 0}, {0, 400}, {600, 400}));
    Zelto::CZeltoImage image = uniformImage(600, 400, 150, 120, 90);
    // A few outliers in cell 0 do not move its median.
    for (uint32_t x = 20; x < 30; ++x)
        std::memset(image.GetRow(20) + 3 * x, 255, 3);
    ASSERT_TRUE(d.updateColorPatchValues(&image));
    QVector<QColor> values;
    d.getColorPatchValues(values);
    ASSERT_EQ(values.size(), 24);
    // Samples are scaled by 256, not 255. The expected value takes the same way through QColor,
    // which stores components in 16 bits, so both sides are rounded alike.
    EXPECT_DOUBLE_EQ(values[0].redF(), QColor::fromRgbF(150.0 / 256, 0, 0).redF());
    ASSERT_TRUE(d.update80PercentGrayPatchValue(&image));
    // Scaled by 256, the red of 150 reads back as 149 on QColor's 8-bit scale, and 149 / 150 is
    // the 99.3333 percent below.
    EXPECT_EQ(d.get80PercentGrayPatchBrightness(), 149);
    EXPECT_NEAR(d.get80PercentGrayPatch150DnHitRate(), 99.3333, 1e-3);
    QVector<QColor> afterGrey;
    d.getColorPatchValues(afterGrey);
    EXPECT_TRUE(afterGrey.isEmpty()) << "the list mixes two images until the next full sampling";

    // A cell of 23 pixels or fewer yields no colour.
    QColor colour(Qt::blue);
    EXPECT_FALSE(d.getColorPatchValue(CTrapezoid({0, 0}, {4, 0}, {0, 4}, {4, 4}), &image, 256, colour));
    // A refused cell leaves the caller's colour as it was.
    EXPECT_EQ(colour, QColor(Qt::blue));
    // A side of 6 encloses some 36 pixels, above the limit; the side of 4 before it only some 16.
    EXPECT_TRUE(d.getColorPatchValue(CTrapezoid({0, 0}, {6, 0}, {0, 6}, {6, 6}), &image, 256, colour));
    // Cells of 5 x 5, of which 70 percent is 3.5 x 3.5: about 12 pixels, too few to sample.
    d.setGridPosition(CTrapezoid({0, 0}, {30, 0}, {0, 20}, {30, 20}));
    EXPECT_FALSE(d.update80PercentGrayPatchValue(&image)) << "cells too small for 24 colours";
    // The failed update also drops the earlier rate of 99.3333, so an old reading cannot pass for
    // a new one.
    EXPECT_EQ(d.get80PercentGrayPatch150DnHitRate(), 0.0);
}
