// Colour conversions, CIEDE2000 and the calibration engine's steps.

#include "bc6x2.h"
#include "chromafit_v1.h"
#include "colorchecker.h"
#include "colorspace.h"
#include "matrix3x3.h"

#include <cmath>
#include <limits>
#include <stdexcept>

#include <gtest/gtest.h>

namespace {

// dlib fills a matrix by comma assignment only as a statement on an existing object, so this wraps
// it for use inside expressions.
rgb_vector rgb(double r, double g, double b)
{
    rgb_vector v;
    v = r, g, b;
    return v;
}

} // namespace

TEST(ColorSpace, ReproducesThePublishedCiede2000TestPairs)
{
    struct Pair
    {
        pixel_lab a, b;
        double expected;
    };
    // Several pairs differ only in the last decimal of one coordinate. They sit where the two hues
    // are almost opposite and the mean hue flips sides: b of 0.0010 gives 7.1792, 0.0011 gives
    // 7.2195. The near-grey and very dark pairs test the other extremes.
    const Pair pairs[] = {
        {{50.0, 2.6772, -79.7751}, {50.0, 0.0, -82.7485}, 2.0425},
        {{50.0, 3.1571, -77.2803}, {50.0, 0.0, -82.7485}, 2.8615},
        {{50.0, 2.8361, -74.0200}, {50.0, 0.0, -82.7485}, 3.4412},
        {{50.0, -1.3802, -84.2814}, {50.0, 0.0, -82.7485}, 1.0000},
        {{50.0, -1.1848, -84.8006}, {50.0, 0.0, -82.7485}, 1.0000},
        {{50.0, -0.9009, -85.5211}, {50.0, 0.0, -82.7485}, 1.0000},
        {{50.0, 0.0, 0.0}, {50.0, -1.0, 2.0}, 2.3669},
        {{50.0, -1.0, 2.0}, {50.0, 0.0, 0.0}, 2.3669},
        {{50.0, 2.4900, -0.0010}, {50.0, -2.4900, 0.0009}, 7.1792},
        {{50.0, 2.4900, -0.0010}, {50.0, -2.4900, 0.0010}, 7.1792},
        {{50.0, 2.4900, -0.0010}, {50.0, -2.4900, 0.0011}, 7.2195},
        {{50.0, 2.4900, -0.0010}, {50.0, -2.4900, 0.0012}, 7.2195},
        {{50.0, -0.0010, 2.4900}, {50.0, 0.0009, -2.4900}, 4.8045},
        {{50.0, -0.0010, 2.4900}, {50.0, 0.0010, -2.4900}, 4.8045},
        {{50.0, -0.0010, 2.4900}, {50.0, 0.0011, -2.4900}, 4.7461},
        {{50.0, 2.5, 0.0}, {50.0, 0.0, -2.5}, 4.3065},
        {{50.0, 2.5, 0.0}, {73.0, 25.0, -18.0}, 27.1492},
        {{50.0, 2.5, 0.0}, {61.0, -5.0, 29.0}, 22.8977},
        {{50.0, 2.5, 0.0}, {56.0, -27.0, -3.0}, 31.9030},
        {{50.0, 2.5, 0.0}, {58.0, 24.0, 15.0}, 19.4535},
        {{50.0, 2.5, 0.0}, {50.0, 3.1736, 0.5854}, 1.0000},
        {{50.0, 2.5, 0.0}, {50.0, 3.2972, 0.0}, 1.0000},
        {{50.0, 2.5, 0.0}, {50.0, 1.8634, 0.5757}, 1.0000},
        {{50.0, 2.5, 0.0}, {50.0, 3.2592, 0.3350}, 1.0000},
        {{60.2574, -34.0099, 36.2677}, {60.4626, -34.1751, 39.4387}, 1.2644},
        {{63.0109, -31.0961, -5.8663}, {62.8187, -29.7946, -4.0864}, 1.2630},
        {{61.2901, 3.7196, -5.3901}, {61.4292, 2.2480, -4.9620}, 1.8731},
        {{35.0831, -44.1164, 3.7933}, {35.0232, -40.0716, 1.5901}, 1.8645},
        {{22.7233, 20.0904, -46.6940}, {23.0331, 14.9730, -42.5619}, 2.0373},
        {{36.4612, 47.8580, 18.3852}, {36.2715, 50.5065, 21.2231}, 1.4146},
        {{90.8027, -2.0831, 1.4410}, {91.1528, -1.6435, 0.0447}, 1.4441},
        {{90.9257, -0.5406, -0.9208}, {88.6381, -0.8985, -0.7239}, 1.5381},
        {{6.7747, -0.2908, -2.4247}, {5.8714, -0.0985, -2.2286}, 0.6377},
        {{2.0776, 0.0795, -1.1350}, {0.9033, -0.0636, -0.5514}, 0.9082},
    };
    const ColorSpace cs;
    int index = 0;
    for (const Pair& p : pairs) {
        ++index;
        // The expected values have four decimals, which sets the tolerance.
        EXPECT_NEAR(cs.DeltaE2000(p.a, p.b, false), p.expected, 1e-4) << "pair " << index;
        // The difference must not depend on the order of the two colours, also where the hue mean
        // flips.
        EXPECT_NEAR(cs.DeltaE2000(p.b, p.a, false), p.expected, 1e-4) << "pair " << index << " swapped";
    }
    // Neutral colours differ in lightness only; the chroma-only form drops it.
    const pixel_lab grey1{40, 0, 0}, grey2{60, 0, 0};
    // With false as the last argument the lightness term counts, so 40 against 60 is a clear
    // difference.
    EXPECT_GT(cs.DeltaE2000(grey1, grey2, false), 1.0);
    EXPECT_EQ(cs.DeltaC2000(grey1, grey2), 0.0);
    // Index 16 is the pair reported as 17. Its second colour, (73, 25, -18), is strongly coloured,
    // so the zero is not owed to missing chroma.
    EXPECT_EQ(cs.DeltaE2000(pairs[16].b, pairs[16].b, false), 0.0);
}

TEST(ColorSpace, EncodesAndDecodesWithClamping)
{
    const ColorSpace cs;
    // Both ends of the range and values close to them must survive decoding and encoding again.
    for (double v : {0.0, 1.0, 10.0, 100.0, 254.0, 255.0})
        EXPECT_NEAR(cs.RGB_to_sRGB(cs.sRGB_to_RGB(v)), v, 1e-9) << v;
    // Input outside 0 to 255 is held to the nearer end in both directions, and NaN becomes 0
    // instead of spreading through later sums.
    EXPECT_EQ(cs.sRGB_to_RGB(300.0), 255.0);
    EXPECT_EQ(cs.RGB_to_sRGB(300.0), 255.0);
    EXPECT_EQ(cs.sRGB_to_RGB(-5.0), 0.0);
    EXPECT_EQ(cs.RGB_to_sRGB(std::numeric_limits<double>::quiet_NaN()), 0.0);

    // Full scale is 255 on the RGB side and Y = 100 on the XYZ side, so white must land on the D65
    // white point.
    const pixel_xyz white = cs.RGB_To_XYZ(rgb(255, 255, 255), cs.GetMatrixRGB2XYZatD65());
    EXPECT_NEAR(white.Y, 100.0, 1e-4);
    EXPECT_NEAR(white.X, 95.047, 1e-3);
    EXPECT_NEAR(white.Z, 108.883, 1e-3);
    // White measured against its own white point is L = 100 with no colour.
    const pixel_lab lab = cs.XYZ_To_Lab(white, cs.GetWhitePointAtD65());
    EXPECT_NEAR(lab.L, 100.0, 1e-3);
    EXPECT_NEAR(lab.a, 0.0, 1e-2);
    EXPECT_NEAR(lab.b, 0.0, 1e-2);
    // Dark colours take the linear branch of f.
    const pixel_lab dark = cs.XYZ_To_Lab(pixel_xyz{0, 0.5, 0}, rgb(1, 1, 1));
    // Y of 0.5 on the scale of 100 is a ratio of 0.005, below the CIE limit of about 0.008856, so
    // L is 903.3 * 0.005 = 4.5165 with no cube root.
    EXPECT_NEAR(dark.L, 903.3 * 0.005, 1e-9);
}

TEST(ColorChecker, TargetsAndJacobianAreIndependentBlockDiagonalCopies)
{
    const ColorChecker checker;
    chart_matrix t = checker.GetTargetRgb();
    // Writes into the returned matrix; the next call must still give the original value.
    t(0, 0) = -1;
    EXPECT_NEAR(checker.GetTargetRgb()(0, 0), 44.138, 1e-12);
    // 72 is 24 patches times 3 channels. A patch's targets depend only on its own channels, so
    // entries may be non-zero only in the 3 x 3 blocks on the diagonal, where r / 3 equals c / 3.
    const auto j = checker.GetTargetFullJacobian();
    for (long r = 0; r < 72; ++r)
        for (long c = 0; c < 72; ++c)
            if (r / 3 != c / 3) {
                ASSERT_EQ(j(r, c), 0.0) << r << "," << c;
            }
    // Row 69, column 70: the first row and second column of the last patch's block, which shows
    // that the blocks reach the end.
    EXPECT_EQ(j(3 * 23, 3 * 23 + 1), 1.1005);
}

TEST(ChromafitEngine, WhiteBalanceOfTheTargetsAndBoundaryCases)
{
    ChromafitV1 engine;
    const chart_matrix targets = engine.GetTargetChart();
    engine.SetChart(STEP_ORIGINAL, targets);
    const double mean = engine.Run(STEP_WHITE_BALANCE, STEP_ORIGINAL);
    // Run returns the mean error of the step it has just written, the same number GetError gives
    // for it.
    EXPECT_NEAR(mean, engine.GetError(STEP_WHITE_BALANCE, false, true), 1e-12);
    double r, g, b;
    engine.GetWhiteBalance(r, g, b);
    // The gains come from the channel sums over grey patches 19 to 21. Blue has the largest sum,
    // 294.302, and keeps a gain of 1; red and green are raised to it.
    EXPECT_NEAR(r, 294.302 / 286.901, 1e-9);
    EXPECT_NEAR(g, 294.302 / 293.039, 1e-9);
    EXPECT_EQ(b, 1.0);

    // A grey patch with a channel at 250 is left out of the sums.
    chart_matrix chart = targets;
    // One high channel takes out the whole patch, not just that channel, as the sums must cover
    // the same patches to be comparable.
    chart(19, 0) = 250;
    engine.SetChart(STEP_ORIGINAL, chart);
    engine.Run(STEP_WHITE_BALANCE, STEP_ORIGINAL);
    engine.GetWhiteBalance(r, g, b);
    // Only patches 20 and 21 remain: 142.992 / 139.011, about 1.0286.
    EXPECT_NEAR(r, (93.746 + 49.246) / (90.528 + 48.483), 1e-9);

    // All grey patches clipped: no white balance can be made of them.
    for (long p = 19; p <= 21; ++p)
        for (long c = 0; c < 3; ++c)
            chart(p, c) = 255;
    engine.SetChart(STEP_ORIGINAL, chart);
    // With no patch left the sums are empty and no gain can be formed, so the step throws instead
    // of returning an error value.
    EXPECT_THROW(engine.Run(STEP_WHITE_BALANCE, STEP_ORIGINAL), std::runtime_error);

    // Unknown steps, unclamped charts, the fixed gamma.
    EXPECT_EQ(engine.Run(CHROMAFIT_STEP_TYPE(7), STEP_ORIGINAL), -1);
    // An unknown step is answered with -1, which cannot be mistaken for a colour difference.
    EXPECT_EQ(engine.GetError(CHROMAFIT_STEP_TYPE(7), 3, false, true), -1);
    chart(0, 0) = 300;
    engine.SetChart(STEP_ORIGINAL, chart);
    // SetChart stores values as given; the limit of 255 is applied when a step runs, even when it
    // reads and writes the same chart, as below.
    EXPECT_EQ(engine.GetChart(STEP_ORIGINAL)(0, 0), 300);
    engine.Run(STEP_ORIGINAL, STEP_ORIGINAL);
    EXPECT_EQ(engine.GetChart(STEP_ORIGINAL)(0, 0), 255);
    double gamma = 0;
    engine.GetGamma(gamma);
    EXPECT_EQ(gamma, 0.45);
}

TEST(ChromafitEngine, TheChainInvertsALinearNeutralPreservingError)
{
    ChromafitV1 engine;
    const chart_matrix targets = engine.GetTargetChart();
    engine.SetChart(STEP_ORIGINAL, targets);
    EXPECT_NEAR(engine.Run(STEP_MATRIX3X3, STEP_ORIGINAL), 0.0, 1e-6) << "the targets fit with zero residual";
    dlib::matrix<double, 3, 3> m;
    engine.GetMatrix(m);
    // Targets fitted to themselves must give the identity matrix.
    EXPECT_LT(dlib::max(dlib::abs(m - dlib::identity_matrix<double>(3))), 1e-9);

    // Camera error: crosstalk whose rows sum to 1, then illuminant gains.
    dlib::matrix<double, 3, 3> crosstalk;
    // Rows that sum to 1 leave grey unchanged: (90, 90, 90) stays (90, 90, 90). The white balance
    // can therefore undo the gains on its own and leave the crosstalk to the matrix.
    crosstalk = 0.80, 0.15, 0.05, //
        0.10, 0.75, 0.15,         //
        0.02, 0.18, 0.80;
    chart_matrix measured;
    for (long k = 0; k < 24; ++k) {
        // rowm gives a 1 x 3 row, which has to be turned into a column before the 3 x 3 matrix can
        // be applied.
        const dlib::matrix<double, 3, 1> mixed = crosstalk * dlib::trans(dlib::rowm(targets, k));
        measured(k, 0) = 0.7 * mixed(0);
        measured(k, 1) = 1.0 * mixed(1);
        measured(k, 2) = 0.8 * mixed(2);
    }
    engine.SetChart(STEP_ORIGINAL, measured);
    const double before = engine.GetError(STEP_ORIGINAL, false, false);
    // Without arguments Run goes through the whole chain, starting from the original chart set
    // above.
    const double after = engine.Run();
    EXPECT_GT(before, 10.0);
    EXPECT_LT(after, 1.0);
    engine.GetMatrix(m);
    // The fitted matrix keeps the row sums at 1, so it cannot tint the greys that the white
    // balance has just made neutral.
    for (long r = 0; r < 3; ++r)
        EXPECT_NEAR(m(r, 0) + m(r, 1) + m(r, 2), 1.0, 1e-9);
}

TEST(Bc6x2, OperatorSectorsAndNeutralPatches)
{
    Bc6x2::Params p;
    // The neutral setting: the first six parameters at 0 and the last six at 1 return each colour
    // as it came, the grey one included.
    p = 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1;
    for (const rgb_vector& v : {rgb(200, 100, 50), rgb(10, 200, 30), rgb(40, 41, 200), rgb(90, 90, 90)}) {
        const rgb_vector out = Bc6x2::Bc6x2Operator(v, p);
        EXPECT_LT(dlib::max(dlib::abs(out - v)), 1e-12);
    }
    EXPECT_EQ(Bc6x2::HueToSector6(200, 100, 50), 0);
    // Equal channels have no hue, hence no sector; -1 stands for that.
    EXPECT_EQ(Bc6x2::HueToSector6(7, 7, 7), -1);
    p(1) = 0.1;
    // The single parameter moves red up by 5 and green down by 5 and leaves blue alone, so the sum
    // of the channels stays 350.
    const rgb_vector out = Bc6x2::Bc6x2Operator(rgb(200, 100, 50), p);
    EXPECT_NEAR(out(0, 0), 205, 1e-12);
    EXPECT_NEAR(out(0, 1), 95, 1e-12);
    EXPECT_NEAR(out(0, 2), 50, 1e-12);
    // On a sector border both neighbours agree.
    p = 0.05, 0.1, -0.07, 0.02, 0.03, -0.04, 1.1, 0.9, 1.05, 0.95, 1.2, 0.8;
    // Red equal to green lies on the border; taking 1e-9 off green moves the colour into the
    // sector where red leads. With twelve different parameters, a jump between the sectors'
    // formulas would show.
    const rgb_vector border = Bc6x2::Bc6x2Operator(rgb(200, 200, 50), p);
    const rgb_vector nearby = Bc6x2::Bc6x2Operator(rgb(200, 200 - 1e-9, 50), p);
    EXPECT_LT(dlib::max(dlib::abs(border - nearby)), 1e-6);

    ChromafitV1 engine;
    chart_matrix chart = engine.GetTargetChart();
    chart(20, 0) = chart(20, 1) = chart(20, 2) = 255; // neutral rows take no part
    // The input of the step is set directly, so the fit runs without the white balance and matrix
    // steps before it.
    engine.SetChart(STEP_MATRIX3X3, chart);
    EXPECT_NO_THROW(engine.Run(STEP_BC6X2, STEP_MATRIX3X3));
    // Patch 4 is one of the coloured patches. Made grey it has no hue sector, so the fit cannot
    // place it and has to stop.
    chart(4, 0) = chart(4, 1) = chart(4, 2) = 80;
    engine.SetChart(STEP_MATRIX3X3, chart);
    // Written out instead of EXPECT_THROW because the message is checked too.
    try {
        engine.Run(STEP_BC6X2, STEP_MATRIX3X3);
        ADD_FAILURE() << "a grey chromatic patch was fitted";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Cannot determine hue sector on gray image");
    }
}
