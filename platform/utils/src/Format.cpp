/*
 * Turns numbers into text of a given locale, optionally scaled by a multiplier and followed by a
 * unit, and turns plain text into tool tip markup. The integer functions with units convert to
 * double and pass on to formatDoubleValueAndUnits, which divides by a factor from a constant table
 * and leaves the digits to formatDoubleValue. The flags steer grouping, notation, trimming and the
 * prefix along the way. Nothing is kept between calls.
 */
#include "Utils/Format.h"

#include <cmath>

namespace Utils {

namespace {

struct MultiplierRow
{
    double decimalFactor;
    double powerOfTwoFactor;
    const char* decimalSymbol;
    const char* decimalName;
    const char* powerOfTwoSymbol;
    const char* powerOfTwoName;
};

// The number behind a FormatMultiplier is the index here, so the order of the rows must follow
// that enumeration. The first nine rows have a power-of-two form; the eight fractions after them
// have none.
const MultiplierRow kMultipliers[] = {
    {1.0, 1.0, "", "", "", ""},
    {1e3, 1024.0, "k", "kilo", "Ki", "kibi"},
    {1e6, 1048576.0, "M", "mega", "Mi", "mebi"},
    {1e9, 1073741824.0, "G", "giga", "Gi", "gibi"},
    {1e12, 1099511627776.0, "T", "tera", "Ti", "tebi"},
    {1e15, 1125899906842624.0, "P", "peta", "Pi", "pebi"},
    {1e18, 1152921504606846976.0, "E", "exa", "Ei", "exbi"},
    {1e21, 1180591620717411303424.0, "Z", "zetta", "Zi", "zebi"},
    {1e24, 1208925819614629174706176.0, "Y", "yotta", "Yi", "yobi"},
    {1e-3, 1.0, "m", "milli", "", ""},
    {1e-6, 1.0, "\xC2\xB5", "micro", "", ""},
    {1e-9, 1.0, "n", "nano", "", ""},
    {1e-12, 1.0, "p", "pico", "", ""},
    {1e-15, 1.0, "f", "femto", "", ""},
    {1e-18, 1.0, "a", "atto", "", ""},
    {1e-21, 1.0, "z", "zepto", "", ""},
    {1e-24, 1.0, "y", "yocto", "", ""},
};

QString withUnit(const QString& text, const QString& unit)
{
    return unit.isEmpty() ? text : text + QLatin1Char(' ') + unit;
}

QString removeGroupSeparators(QString text, const QLocale& locale) { return text.remove(locale.groupSeparator()); }

} // namespace

QString formatDoubleValue(double value, int precision, FormatValueFlags flags, const QLocale& locale)
{
    // Precision 0 means "as many digits as the value needs": the shortest
    // text that reads back as the same double, in either notation.
    const bool keepGroups = flags.testFlag(KeepGroupSeparators);
    if (precision == 0 && !flags.testFlag(LiteralPrecision))
        precision = QLocale::FloatingPointShortest;
    if (flags.testFlag(GeneralNotation)) {
        QString text = locale.toString(value, 'g', precision);
        if (!keepGroups && std::fabs(value) >= 1000.0)
            text = removeGroupSeparators(text, locale);
        return text;
    }
    QString text = locale.toString(value, 'f', precision);
    if (!keepGroups && std::fabs(value) >= 1000.0)
        text = removeGroupSeparators(text, locale);
    if (flags.testFlag(CutZeroFraction)) {
        // The value decides, not its text: 3.0 at precision 2 becomes "3", while 3.001 has a
        // fraction and stays "3.00".
        double whole;
        if (std::modf(value, &whole) == 0.0) {
            const int point = text.indexOf(locale.decimalPoint());
            if (point >= 0)
                text.truncate(point);
        }
    }
    // One digit stays after the point, so "2.000" ends as "2.0". Text without a point is left
    // alone, or else "20" would lose its zero.
    if (flags.testFlag(TrimTrailingZeros)) {
        const int point = text.indexOf(locale.decimalPoint());
        if (point >= 0)
            while (text.size() > point + 2 && text.endsWith(QLatin1Char('0')))
                text.chop(1);
    }
    return text;
}

QString formatIntegerValue(qlonglong value, FormatValueFlags flags, const QLocale& locale)
{
    // QLocale normally groups the digits by itself, so they are ungrouped here unless the flag
    // asks otherwise: "1,234,567" becomes "1234567".
    const QString text = locale.toString(value);
    return flags.testFlag(KeepGroupSeparators) ? text : removeGroupSeparators(text, locale);
}

QString formatUnsignedIntegerValue(qulonglong value, FormatValueFlags flags, const QLocale& locale)
{
    const QString text = locale.toString(value);
    return flags.testFlag(KeepGroupSeparators) ? text : removeGroupSeparators(text, locale);
}

QString formatDoubleValueAndUnits(double value, int precision, FormatMultiplier multiplier, const QString& unit,
                                  FormatValueFlags flags, const QLocale& locale)
{
    const bool powerOfTwo = flags.testFlag(PowerOfTwoMultiplier);
    const unsigned row = static_cast<unsigned>(multiplier);
    // A multiplier outside the usable rows leaves the value undivided and without a prefix. With
    // PowerOfTwoMultiplier that includes the fractions: 1536 B with milli stays 1536 B.
    const unsigned rows = powerOfTwo ? 9u : 17u;
    if (row >= rows)
        return withUnit(formatDoubleValue(value, precision, flags, locale), unit);

    const MultiplierRow& m = kMultipliers[row];
    const bool longPrefix = flags.testFlag(LongMultiplierPrefix);
    const double factor = powerOfTwo ? m.powerOfTwoFactor : m.decimalFactor;
    const QString prefix = QString::fromUtf8(powerOfTwo ? (longPrefix ? m.powerOfTwoName : m.powerOfTwoSymbol)
                                                        : (longPrefix ? m.decimalName : m.decimalSymbol));
    const QString text = formatDoubleValue(value / factor, precision, flags, locale);
    // The prefix joins the unit without a space: 1536 with kilo and powers of two is 1536 / 1024 =
    // 1.5, shown as "1.5 KiB". Without ShowMultiplierPrefix the value is still divided, so the
    // caller has to name the scale.
    if (flags.testFlag(ShowMultiplierPrefix) && row != 0 && !prefix.isEmpty())
        return text + QLatin1Char(' ') + prefix + unit;
    return withUnit(text, unit);
}

QString formatIntegerValueAndUnits(qlonglong value, int precision, FormatMultiplier multiplier, const QString& unit,
                                   FormatValueFlags flags, const QLocale& locale)
{
    return formatDoubleValueAndUnits(static_cast<double>(value), precision, multiplier, unit, flags, locale);
}

QString formatUnsignedIntegerValueAndUnits(qulonglong value, int precision, FormatMultiplier multiplier,
                                           const QString& unit, FormatValueFlags flags, const QLocale& locale)
{
    return formatDoubleValueAndUnits(static_cast<double>(value), precision, multiplier, unit, flags, locale);
}

QString textToolTip(const QString& text, bool oneLine)
{
    // A tool tip that reads markup wraps its text at a width of its own
    // choosing, even a few words: lines short enough to read whole stay as
    // they are, only longer ones are wrapped.
    constexpr int WrapBeyond = 80;
    bool shortLines = true;
    // Each line is measured by itself, and a single line of 81 characters is enough to let the
    // whole text wrap.
    for (const QStringRef& line : text.splitRef(QLatin1Char('\n')))
        shortLines = shortLines && line.size() <= WrapBeyond;
    // Escaping comes first, since it would otherwise turn the inserted line breaks into visible
    // text. "\r\n" is replaced before "\n" so that no carriage return is left behind.
    QString escaped = text.toHtmlEscaped();
    escaped.replace(QLatin1String("\r\n"), QLatin1String("<br>")).replace(QLatin1Char('\n'), QLatin1String("<br>"));
    return (oneLine || shortLines ? QStringLiteral("<p style='white-space:pre'>") : QStringLiteral("<p>")) + escaped
        + QStringLiteral("</p>");
}

} // namespace Utils
