/*
 * Checks number formatting and tool tip markup against exact text. Each formatting call names its
 * locale, so the results do not depend on the machine's settings. Fixed and general notation run
 * through one table of cases; the grouping, unit and tool tip tests spell out their calls.
 */
#include "Utils/Format.h"

#include <gtest/gtest.h>

using namespace Utils;

namespace {
std::string s(const QString& text) { return text.toStdString(); }
} // namespace

TEST(Format, DoubleValuesInFixedNotation)
{
    const QLocale c(QLocale::C);
    const QLocale de(QLocale::German, QLocale::Germany);
    struct Case
    {
        double value;
        int precision;
        FormatValueFlags flags;
        QLocale locale;
        const char* expected;
    };
    // Precision 0 expects the shortest exact text, so 12.5 is not rounded. Where cutting and
    // trimming are combined, the cut comes first: 100.00 becomes "100", not "100.0". General
    // notation returns before both steps, and its "3" comes from the notation itself.
    const Case cases[] = {
        {1234.5, 1, FormatDefault, c, "1234.5"},
        {1234.5, 1, KeepGroupSeparators, QLocale(QLocale::English, QLocale::UnitedStates), "1,234.5"},
        {1234.5, 2, FormatDefault, de, "1234,50"},
        {1234.5, 2, KeepGroupSeparators, de, "1.234,50"},
        {999.5, 1, FormatDefault, de, "999,5"},
        {1.5, 3, TrimTrailingZeros, c, "1.5"},
        {2.0, 3, TrimTrailingZeros, c, "2.0"},
        {2.0, 1, TrimTrailingZeros, c, "2.0"},
        {20.0, 0, TrimTrailingZeros, c, "20"},
        {0.25, 0, TrimTrailingZeros, c, "0.25"},
        {12.5, 0, FormatDefault, c, "12.5"},
        {-0.001, 0, FormatDefault, c, "-0.001"},
        {3.0, 2, CutZeroFraction, c, "3"},
        {3.25, 2, CutZeroFraction, c, "3.25"},
        {100.0, 2, TrimTrailingZeros | CutZeroFraction | KeepGroupSeparators, c, "100"},
        {12.5, 2, TrimTrailingZeros | CutZeroFraction | KeepGroupSeparators, c, "12.5"},
        {33.33, 2, TrimTrailingZeros | CutZeroFraction | KeepGroupSeparators, c, "33.33"},
        {3.0, 3, GeneralNotation | CutZeroFraction | TrimTrailingZeros, c, "3"},
        {0.000125, 3, GeneralNotation, c, "0.000125"},
        {2.5e10, 0, GeneralNotation, c, "2.5e+10"},
    };
    // The message names the inputs, since the line number is the same for every row.
    for (const Case& k : cases)
        EXPECT_EQ(s(formatDoubleValue(k.value, k.precision, k.flags, k.locale)), k.expected)
            << k.value << " precision " << k.precision << " flags " << int(k.flags);
}

TEST(Format, IntegerValuesDropGroupingUnlessAsked)
{
    const QLocale en(QLocale::English, QLocale::UnitedStates);
    EXPECT_EQ(s(formatIntegerValue(1234567, FormatDefault, en)), "1234567");
    EXPECT_EQ(s(formatIntegerValue(-1234567, KeepGroupSeparators, en)), "-1,234,567");
    // The largest 64-bit unsigned number, which a detour through a signed type would turn
    // negative.
    EXPECT_EQ(s(formatUnsignedIntegerValue(18446744073709551615ull, KeepGroupSeparators, en)),
              "18,446,744,073,709,551,615");
}

TEST(Format, ValuesWithMultipliersAndUnits)
{
    const QLocale c(QLocale::C);
    const FormatValueFlags f = TrimTrailingZeros | ShowMultiplierPrefix;
    // 1536 / 1000 = 1.536 rounds to "1.54", while 1536 / 1024 gives "1.50", trimmed to "1.5".
    EXPECT_EQ(s(formatDoubleValueAndUnits(1536, 2, MultiplierKilo, "Hz", f, c)), "1.54 kHz");
    EXPECT_EQ(s(formatDoubleValueAndUnits(1536, 2, MultiplierKilo, "B", f | PowerOfTwoMultiplier, c)), "1.5 KiB");
    EXPECT_EQ(s(formatDoubleValueAndUnits(1536, 2, MultiplierNone, "ms", f, c)), "1536.0 ms");
    EXPECT_EQ(s(formatDoubleValueAndUnits(1536, 2, MultiplierKilo, "Hz", TrimTrailingZeros, c)), "1.54 Hz")
        << "divided, but no prefix without ShowMultiplierPrefix";
    EXPECT_EQ(s(formatDoubleValueAndUnits(1536, 1, MultiplierMilli, "B", f | PowerOfTwoMultiplier, c)), "1536.0 B")
        << "no power-of-two row for milli";
    // 0.002 / 1e-6 is 2000, and the long prefix joins the unit directly, just as the short one
    // does.
    EXPECT_EQ(s(formatDoubleValueAndUnits(0.002, 1, MultiplierMicro, "s", f | LongMultiplierPrefix, c)),
              "2000.0 micros");
    // One past the last row: the value stays undivided, and the empty unit leaves no trailing
    // space.
    EXPECT_EQ(s(formatDoubleValueAndUnits(5, 0, FormatMultiplier(MultiplierYocto + 1), "", f, c)), "5");
    EXPECT_EQ(s(formatUnsignedIntegerValueAndUnits(2500000, 1, MultiplierMega, "B/s",
                                                   KeepGroupSeparators | ShowMultiplierPrefix, c)),
              "2.5 MB/s");
    // The sign survives the division, and precision 0 shows -3 without a fraction.
    EXPECT_EQ(s(formatIntegerValueAndUnits(-3000, 0, MultiplierKilo, "m", ShowMultiplierPrefix, c)), "-3 km");
}

TEST(TextToolTip, CameraTextsStayTextAndKeepTheirLines)
{
    const QString pre = "<p style='white-space:pre'>";
    // Markup in the text must show up as typed, and a short text keeps its lines unwrapped.
    EXPECT_EQ(Utils::textToolTip("<b>x</b> & y"), pre + "&lt;b&gt;x&lt;/b&gt; &amp; y</p>");
    EXPECT_EQ(Utils::textToolTip("one\r\ntwo\nthree"), pre + "one<br>two<br>three</p>");
    // Only lines too long to read whole are wrapped, unless one line is asked for.
    const QString longLine(81, 'x');
    // 81 characters are one more than the longest line that stays unwrapped.
    EXPECT_EQ(Utils::textToolTip(longLine), "<p>" + longLine + "</p>");
    EXPECT_EQ(Utils::textToolTip(longLine, true), pre + longLine + "</p>");
}
