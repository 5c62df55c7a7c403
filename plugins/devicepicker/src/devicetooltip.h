#pragma once

#include "Devicepicker/DevicepickerGlobal.h"

#include <QString>

namespace Zelto {
class CDeviceInfo;
}

// The rich-text tool tip of one device: its name in bold and a table of its
// identity and address properties; rows above `verbosity` are left out
// (0 short, 100 verbose). Camera-supplied texts are escaped.
DEVICEPICKER_EXPORT QString formatToolTipFromDevice(const Zelto::CDeviceInfo& info, unsigned int verbosity);

DEVICEPICKER_EXPORT QString formatMACAddressWithHyphen(const char* text);
DEVICEPICKER_EXPORT QString formatIPConfigurationFull(const char* text);
DEVICEPICKER_EXPORT QString formatFromUtf8(const char* text);
