#pragma once

#include <QFlags>
#include <QLocale>
#include <QString>

namespace Zelto {
class CDeviceInfo;
}

// Number and name texts of the use-case explorer's value widgets and editors.
// The flags and multipliers have the values of the utility library's
// formatting (Utils/Format.h), which does the work where the two agree.

enum FormatValueFlag
{
    TrimTrailingZeros = 0x01,
    GeneralNotation = 0x02,
    CutZeroFraction = 0x04,
    KeepGroupSeparators = 0x08,
    PowerOfTwoMultiplier = 0x10,
    ShowMultiplierPrefix = 0x20,
    LongMultiplierPrefix = 0x40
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

enum FormatDeviceNameFlag
{
    DeviceNameQuoted = 0x02
};
Q_DECLARE_FLAGS(FormatDeviceNameFlags, FormatDeviceNameFlag)

// Precision is the number of decimals in fixed notation (0: none) and of
// significant digits in general notation.
QString formatDoubleValue(double value, int precision, FormatValueFlags flags, const QLocale& locale);
QString formatIntegerValue(qlonglong value, FormatValueFlags flags, const QLocale& locale);
QString formatUnsignedIntegerValue(qulonglong value, FormatValueFlags flags, const QLocale& locale);
QString formatDoubleValueAndUnits(double value, int precision, FormatMultiplier multiplier, const QString& unit,
                                  FormatValueFlags flags, const QLocale& locale);
QString formatIntegerValueAndUnits(qlonglong value, int precision, FormatMultiplier multiplier, const QString& unit,
                                   FormatValueFlags flags, const QLocale& locale);
QString formatUnsignedIntegerValueAndUnits(qulonglong value, int precision, FormatMultiplier multiplier,
                                           const QString& unit, FormatValueFlags flags, const QLocale& locale);
QString formatImageCount(qulonglong images, qulonglong errors);
// The friendly, else the model, else the full name of the device; "???" when
// it reports none.
QString formatDeviceName(const Zelto::CDeviceInfo* info, FormatDeviceNameFlags flags);
const QLocale& getSystemLocale();
// Field `index` of `text` split at `separator`; false (and a null result)
// when there are fewer fields, false and result unchanged for empty input.
bool extractSubString(QString& result, const QString& text, unsigned index, const QString& separator);
