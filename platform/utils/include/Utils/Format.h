#pragma once

#include <QFlags>
#include <QLocale>
#include <QString>

// Number texts for the user interface: fixed notation in a given locale, with
// an optional unit and decimal (k, M, ...) or power-of-two (Ki, Mi, ...)
// multiplier.
namespace Utils {

enum FormatValueFlag
{
    FormatDefault = 0x00,
    TrimTrailingZeros = 0x01,    // fixed notation: drop trailing zeros down to one decimal
    GeneralNotation = 0x02,      // 'g' instead of 'f'; no trimming or cutting then
    CutZeroFraction = 0x04,      // fixed notation: whole numbers without decimals
    KeepGroupSeparators = 0x08,  // keep the locale's digit grouping
    PowerOfTwoMultiplier = 0x10, // Ki, Mi, ... instead of k, M, ...
    ShowMultiplierPrefix = 0x20, // write the multiplier's prefix before the unit
    LongMultiplierPrefix = 0x40, // "kilo" instead of "k"
    LiteralPrecision = 0x80      // precision 0 is taken literally: no decimals, one significant digit
};
Q_DECLARE_FLAGS(FormatValueFlags, FormatValueFlag)
Q_DECLARE_OPERATORS_FOR_FLAGS(FormatValueFlags)

enum FormatMultiplier
{
    MultiplierNone = 0,
    MultiplierKilo,
    MultiplierMega,
    MultiplierGiga,
    MultiplierTera,
    MultiplierPeta,
    MultiplierExa,
    MultiplierZetta,
    MultiplierYotta,
    MultiplierMilli,
    MultiplierMicro,
    MultiplierNano,
    MultiplierPico,
    MultiplierFemto,
    MultiplierAtto,
    MultiplierZepto,
    MultiplierYocto
};

// Group separators are removed from values of 1000 and more unless
// KeepGroupSeparators is set. In fixed notation precision is the number of
// decimals, except that precision 0 writes the shortest exact text of the
// value (0.25 stays "0.25", 3 stays "3"; with LiteralPrecision it writes no
// decimals, and one significant digit in general notation); TrimTrailingZeros (1) then drops
// trailing zeros down to one decimal, CutZeroFraction (4) drops the decimals
// of whole numbers. GeneralNotation (2) writes %g with precision significant
// digits (precision 0: the shortest exact text) for very large or small limits.
QString formatDoubleValue(double value, int precision, FormatValueFlags flags, const QLocale& locale = QLocale());
// Group separators are removed unless KeepGroupSeparators is set.
QString formatIntegerValue(qlonglong value, FormatValueFlags flags, const QLocale& locale = QLocale());
QString formatUnsignedIntegerValue(qulonglong value, FormatValueFlags flags, const QLocale& locale = QLocale());

// The value divided by the multiplier's factor, then " <prefix><unit>" (the
// prefix only with ShowMultiplierPrefix). An unknown multiplier formats the
// plain value with the unit.
QString formatDoubleValueAndUnits(double value, int precision, FormatMultiplier multiplier, const QString& unit,
                                  FormatValueFlags flags, const QLocale& locale = QLocale());
QString formatIntegerValueAndUnits(qlonglong value, int precision, FormatMultiplier multiplier, const QString& unit,
                                   FormatValueFlags flags, const QLocale& locale = QLocale());
QString formatUnsignedIntegerValueAndUnits(qulonglong value, int precision, FormatMultiplier multiplier,
                                           const QString& unit, FormatValueFlags flags,
                                           const QLocale& locale = QLocale());

// A text as a tool tip is to show it: tool tips read a text that looks like
// markup as markup, so the text is escaped and its line breaks kept. Lines
// of up to 80 characters are not wrapped (as a plain tool tip shows them),
// longer ones are unless oneLine is set. For camera texts and messages,
// which must never become markup.
QString textToolTip(const QString& text, bool oneLine = false);

} // namespace Utils
