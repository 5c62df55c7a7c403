#pragma once

#include "Sidekick/SidekickGlobal.h"

#include <QString>

namespace Zelto {
class CDeviceInfo;
}

// The IP configuration methods of a GigE configuration word (bit 0 Static
// IP, bit 1 DHCP, bit 2 Auto IP; higher bits are ignored). Option bit 0 set:
// the first method only; clear: every method present, joined by ", ".
SIDEKICK_EXPORT QString formatIPConfiguration(unsigned int configuration, unsigned int options);
// The same for a word given as decimal text; null or empty text gives "".
SIDEKICK_EXPORT QString formatIPConfiguration(const char* configuration, unsigned int options);
// The twelve hexadecimal digits of the address in pairs, joined by the
// separator ("-" when null); "" unless the text holds exactly twelve digits.
SIDEKICK_EXPORT QString formatMACAddress(const char* address, const char* separator);
// Whether the device's text properties are UTF-8 (devices of class "VardekGigE").
SIDEKICK_EXPORT bool IsUtf8Device(const Zelto::CDeviceInfo* info);
// The named property decoded as UTF-8; "" when absent.
SIDEKICK_EXPORT QString GetUtf8Property(const Zelto::CDeviceInfo* info, const char* name);
