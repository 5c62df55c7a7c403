// EMULATION: the USB3 Vision transport layer (device class "VardekUsb").
//
// There is no USB3 Vision layer for real devices: the layer lists emulated
// cameras only, so that the USB3 paths of the tools can be exercised. Their
// number is read from ZELTO_USB_EMULATION at every enumeration (default 0,
// limited to 0..16); ZELTO_USB_EMULATION_PORTS optionally gives the USB port
// version of each camera as a comma list of BCD texts ("0x0210,0x0300";
// missing entries are "0x0300"). Each camera carries the USB3 Vision
// features the tools read: the device-link throughput limit and link speed,
// and in its stream features MaxNumBuffer, MaxTransferSize and the failed
// buffer, missed frame and resynchronization counters, with knobs that make
// frames go missing and the stream resynchronize.
#pragma once

#include <Zelto/Info.h>

namespace Zelto {

inline constexpr const char* UsbDeviceClass = "VardekUsb";
inline constexpr const char* UsbTLType = "U3V";

} // namespace Zelto
