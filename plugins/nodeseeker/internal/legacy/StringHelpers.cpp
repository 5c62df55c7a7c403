/*
 * Turns numbers, units, image counts and device names into display text, and cuts single fields
 * out of separated strings. Number formatting is handed to the Utils functions of the same names,
 * after the flags have passed through utilsFlags(). The integer variants with units go through the
 * double variant here, so one path handles multipliers and precision. Apart from the locale kept
 * by getSystemLocale(), no state is held between calls.
 */
#include "StringHelpers.h"

#include <Utils/Format.h>
#include <Zelto/Info.h>

#include <QObject>

namespace {

// The explorer's flags are the utility library's; its precision is literal.
Utils::FormatValueFlags utilsFlags(FormatValueFlags flags)
{
    // The cast carries the bits over unchanged, so both enums must keep the same values.
    // LiteralPrecision is added whatever the caller passes.
    return Utils::FormatValueFlags(static_cast<int>(flags)) | Utils::LiteralPrecision;
}

} // namespace

QString formatDoubleValue(double value, int precision, FormatValueFlags flags, const QLocale& locale)
{
    return Utils::formatDoubleValue(value, precision, utilsFlags(flags), locale);
}

QString formatIntegerValue(qlonglong value, FormatValueFlags flags, const QLocale& locale)
{
    return Utils::formatIntegerValue(value, utilsFlags(flags), locale);
}

QString formatUnsignedIntegerValue(qulonglong value, FormatValueFlags flags, const QLocale& locale)
{
    return Utils::formatUnsignedIntegerValue(value, utilsFlags(flags), locale);
}

QString formatDoubleValueAndUnits(double value, int precision, FormatMultiplier multiplier, const QString& unit,
                                  FormatValueFlags flags, const QLocale& locale)
{
    // The multiplier is converted by its number alone, so the order of the entries in both enums
    // has to stay the same.
    return Utils::formatDoubleValueAndUnits(value, precision, static_cast<Utils::FormatMultiplier>(multiplier), unit,
                                            utilsFlags(flags), locale);
}

QString formatIntegerValueAndUnits(qlonglong value, int precision, FormatMultiplier multiplier, const QString& unit,
                                   FormatValueFlags flags, const QLocale& locale)
{
    // A double holds whole numbers exactly up to 2^53 (9007199254740992); beyond that the lowest
    // digits may be rounded. The flags are passed on unconverted, because the called function
    // converts them.
    return formatDoubleValueAndUnits(static_cast<double>(value), precision, multiplier, unit, flags, locale);
}

QString formatUnsignedIntegerValueAndUnits(qulonglong value, int precision, FormatMultiplier multiplier,
                                           const QString& unit, FormatValueFlags flags, const QLocale& locale)
{
    return formatDoubleValueAndUnits(static_cast<double>(value), precision, multiplier, unit, flags, locale);
}

QString formatImageCount(qulonglong images, qulonglong errors)
{
    // Both numbers go into one arg() call, which fills the two places in a single pass. QLocale()
    // is the application's default locale, not the one from getSystemLocale().
    return QObject::tr("Images: %1; Errors: %2")
        .arg(formatIntegerValue(static_cast<qlonglong>(images), KeepGroupSeparators, QLocale()),
             formatIntegerValue(static_cast<qlonglong>(errors), KeepGroupSeparators, QLocale()));
}

QString formatDeviceName(const Zelto::CDeviceInfo* info, FormatDeviceNameFlags flags)
{
    if (!info)
        return QString();
    QString name = QStringLiteral("???");
    // The first property reported as available wins, even if its value is empty; the later names
    // are then not asked for.
    for (const char* property : {"FriendlyName", "ModelName", "FullName"}) {
        if (info->GetPropertyAvailable(property)) {
            GenICam::gcstring value;
            info->GetPropertyValue(property, value);
            name = QString::fromUtf8(value.c_str());
            break;
        }
    }
    if (flags.testFlag(DeviceNameQuoted))
        name = QLatin1Char('"') + name + QLatin1Char('"');
    return name;
}

const QLocale& getSystemLocale()
{
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // reference.
    static const QLocale locale = QLocale::system();
    return locale;
}

bool extractSubString(QString& result, const QString& text, unsigned index, const QString& separator)
{
    if (text.isEmpty() || separator.isEmpty())
        return false;
    // For "a/b/c", separator "/" and index 1, the loop finds the separator at 1 and sets position
    // to 2; the next separator is at 3, so the result is mid(2, 1), "b".
    int position = 0;
    for (unsigned i = 0; i < index; ++i) {
        const int next = text.indexOf(separator, position);
        if (next < 0) {
            result = QString();
            return false;
        }
        position = next + separator.size();
    }
    const int end = text.indexOf(separator, position);
    // The last field has no separator after it and runs to the end of the text. A text that ends
    // in a separator has an empty last field, which still counts as found: "a/" with index 1 gives
    // an empty result and true.
    result = end < 0 ? text.mid(position) : text.mid(position, end - position);
    return true;
}
