/*
 * Checks how a requested number is fitted to a parameter's range and step. The first three tests
 * call the static helpers of CIntegerParameter and CFloatParameter with plain numbers, so no
 * device is involved. The last two repeat the rules through parameters taken from a TestDevice
 * fixture, where each write changes the state that the next expectation reads, so the order of
 * their lines matters.
 */
#include "TestDevice.h"
#include "TypedParameters.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using Tunables::EIntegerValueCorrection;
using Tunables::Internal::CFloatParameter;
using Tunables::Internal::CIntegerParameter;

// One table row, filled by position, so the order of the fields must match the order of the
// numbers in the table.
struct IntegerCase
{
    qint64 value, minimum, maximum, increment;
    EIntegerValueCorrection correction;
    qint64 expected;
};

// The value is clamped to the range first, then snapped by its remainder counted from the minimum.
// For 14 with minimum 1 and step 4 the remainder is 13 % 4 = 1, so Nearest goes back to 13.
TEST(IntegerCorrection, SnapsToTheGridFromTheMinimum)
{
    const EIntegerValueCorrection up = EIntegerValueCorrection::Up, down = EIntegerValueCorrection::Down,
                                  nearest = EIntegerValueCorrection::Nearest;
    const IntegerCase cases[] = {
        {6, 0, 100, 4, nearest, 8}, // a tie goes up
        {5, 0, 100, 4, nearest, 4},
        {5, 0, 100, 4, up, 8},
        {7, 0, 100, 4, down, 4},
        {9, 0, 10, 4, up, 12}, // not clamped again: the node rejects it
        {9, 0, 10, 4, nearest, 8},
        {-5, 0, 100, 4, down, 0},
        {500, 0, 100, 4, up, 100}, // clamped even off the grid
        {13, 1, 100, 4, down, 13}, // grid starts at the minimum: 1, 5, 9, 13
        {14, 1, 100, 4, nearest, 13},
        {42, 0, 100, 1, up, 42},
        {42, 0, 100, 0, nearest, 42},                               // no grid without a positive increment
        {7, 0, 100, 4, static_cast<EIntegerValueCorrection>(7), 4}, // unknown rounds down
    };
    // The streamed text names the failing row, since the rows share one expectation.
    for (const IntegerCase& c : cases)
        EXPECT_EQ(CIntegerParameter::correctValue(c.value, c.minimum, c.maximum, c.increment, c.correction), c.expected)
            << c.value << " in [" << c.minimum << "," << c.maximum << "] step " << c.increment;
}

TEST(IntegerCorrection, PercentWritesRoundAwayFromZeroThenSnap)
{
    EXPECT_EQ(CIntegerParameter::valueAtPercent(50, 0, 10, 3), 6);  // 5 -> remainder 2, nearer 6
    EXPECT_EQ(CIntegerParameter::valueAtPercent(50, 0, 25, 1), 13); // 12.5 rounds up
    EXPECT_EQ(CIntegerParameter::valueAtPercent(25, -100, 100, 1), -50);
    // The width of this range, 2^64 - 1, does not fit in qint64. Half of it rounds up to 2^63, and
    // the minimum plus 2^63 is 0.
    EXPECT_EQ(CIntegerParameter::valueAtPercent(50, std::numeric_limits<qint64>::min(),
                                                std::numeric_limits<qint64>::max(), 1),
              0);
}

TEST(FloatPercent, ReadsTheRangeWithoutOverflow)
{
    // 1e-17 is too small to change 5.0 in a double, so minimum and maximum are equal here. The
    // result has to be 100 and not the NaN of 0 / 0.
    EXPECT_DOUBLE_EQ(CFloatParameter::percentOfRange(5.0, 5.0, 5.0 + 1e-17), 100.0);
    EXPECT_DOUBLE_EQ(CFloatParameter::percentOfRange(10.0, 0.0, 10.0), 100.0);
    EXPECT_DOUBLE_EQ(CFloatParameter::percentOfRange(0.0, 0.0, 10.0), 0.0);
    // Values above the range read as 100, while the next line shows that values below it are not
    // raised to 0.
    EXPECT_DOUBLE_EQ(CFloatParameter::percentOfRange(20.0, 0.0, 10.0), 100.0);
    EXPECT_LT(CFloatParameter::percentOfRange(-5.0, 0.0, 10.0), 0.0);
    // Maximum minus minimum would be 2e308, which is infinity in a double, so a plain subtraction
    // could not give 50.
    EXPECT_DOUBLE_EQ(CFloatParameter::percentOfRange(0.0, -1e308, 1e308), 50.0);
}

// The same rules through a real node: Width has min 0, max 100, increment 4.
TEST(IntegerCorrection, WritesTheCorrectedValueThroughTheNode)
{
    TestDevice::Fixture device;
    auto width = device.tunables->get(Tunables::IntegerParameterName(QStringLiteral("@CameraDevice/Width")));
    ASSERT_FALSE(width->isEmpty());
    width->setValue(6, EIntegerValueCorrection::Nearest);
    EXPECT_EQ(width->getValue(), 8);
    width->setValue(7, EIntegerValueCorrection::Down);
    EXPECT_EQ(width->getValue(), 4);
    width->setValuePercentOfRange(50);
    EXPECT_EQ(width->getValue(), 52); // 50 -> remainder 2 of 4: a tie goes up
    EXPECT_DOUBLE_EQ(width->getValuePercentOfRange(), 52.0);
    // 250 percent ends at the maximum of 100 instead of failing.
    width->setValuePercentOfRange(250);
    EXPECT_EQ(width->getValue(), 100);
    EXPECT_TRUE(width->trySetToMinimum());
    EXPECT_EQ(width->getValue(), 0);
}

TEST(FloatCorrection, ClipsToTheRangeAndRefusesUnknownCorrections)
{
    TestDevice::Fixture device;
    auto gain = device.tunables->get(Tunables::FloatParameterName(QStringLiteral("@CameraDevice/Gain")));
    gain->setValue(-3.5, Tunables::EFloatValueCorrection::ClipToRange);
    EXPECT_DOUBLE_EQ(gain->getValue(), 0.0);
    gain->setValue(12.0, Tunables::EFloatValueCorrection::ClipToRange);
    EXPECT_DOUBLE_EQ(gain->getValue(), 10.0);
    gain->setValue(4.2, Tunables::EFloatValueCorrection::ClipToRange);
    EXPECT_DOUBLE_EQ(gain->getValue(), 4.2);
    // An unknown correction writes nothing and says so.
    EXPECT_FALSE(gain->trySetValue(1.0, static_cast<Tunables::EFloatValueCorrection>(1)));
    // setValue throws where trySetValue returns false. The 4.2 read afterwards shows that neither
    // call reached the node.
    EXPECT_THROW(gain->setValue(1.0, static_cast<Tunables::EFloatValueCorrection>(2)),
                 Core::Exception::ArgumentException);
    EXPECT_DOUBLE_EQ(gain->getValue(), 4.2);
    gain->setValuePercentOfRange(25);
    EXPECT_DOUBLE_EQ(gain->getValue(), 2.5);
    EXPECT_DOUBLE_EQ(gain->getIncrement(), -1.0);
}
