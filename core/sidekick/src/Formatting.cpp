/*
 * Turns raw device values into display text: IP configuration words, MAC addresses and UTF-8
 * properties. Null input is checked before use and gives an empty string, or false for the device
 * test.
 */
#include "Sidekick/Formatting.h"

#include <Zelto/Info.h>

#include <QCoreApplication>

#include <cctype>
#include <cstdlib>

QString formatIPConfiguration(unsigned int configuration, unsigned int options)
{
    const bool firstOnly = options & 1u;
    // The index in this table is the bit number. Word 5 (bits 0 and 2) gives "Static IP, Auto IP",
    // or just "Static IP" when option bit 0 is set.
    const char* names[] = {QT_TRANSLATE_NOOP("QObject", "Static IP"), QT_TRANSLATE_NOOP("QObject", "DHCP"),
                           QT_TRANSLATE_NOOP("QObject", "Auto IP")};
    QString result;
    for (int bit = 0; bit < 3; ++bit) {
        if (!(configuration & (1u << bit)))
            continue;
        if (!result.isEmpty())
            result += QLatin1String(", ");
        result += QCoreApplication::translate("QObject", names[bit]);
        if (firstOnly)
            return result;
    }
    return result;
}

QString formatIPConfiguration(const char* configuration, unsigned int options)
{
    if (!configuration || !*configuration)
        return QString();
    // Text without a leading number parses as 0, which has no method bit and so gives "". The text
    // "6" gives "DHCP, Auto IP".
    return formatIPConfiguration(static_cast<unsigned int>(std::strtol(configuration, nullptr, 10)), options);
}

QString formatMACAddress(const char* address, const char* separator)
{
    if (!address || !*address)
        return QString();
    int digits = 0;
    // Counts before formatting, so separators already in the input don't matter. The cast is
    // needed because isxdigit is undefined for negative char values.
    for (const char* p = address; *p; ++p)
        if (std::isxdigit(static_cast<unsigned char>(*p)))
            ++digits;
    if (digits != 12)
        return QString();
    const QString sep = separator ? QString::fromUtf8(separator) : QStringLiteral("-");
    QString result;
    int written = 0;
    for (const char* p = address; *p; ++p) {
        if (!std::isxdigit(static_cast<unsigned char>(*p)))
            continue;
        result += QLatin1Char(*p);
        ++written;
        // Adds the separator after digits 2, 4, 6, 8 and 10 but not after the last pair:
        // "0a1b2c3d4e5f" becomes "0a-1b-2c-3d-4e-5f".
        if (written % 2 == 0 && written < 12)
            result += sep;
    }
    return result;
}

bool IsUtf8Device(const Zelto::CDeviceInfo* info) { return info && info->GetDeviceClass() == "VardekGigE"; }

QString GetUtf8Property(const Zelto::CDeviceInfo* info, const char* name)
{
    if (!info || !name)
        return QString();
    GenICam::gcstring value;
    if (!info->GetPropertyValue(name, value))
        return QString();
    return QString::fromUtf8(value.c_str());
}
