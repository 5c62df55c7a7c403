// Settings of the GigE Vision transport layer (device class "VardekGigE").
#pragma once

#include <Zelto/Info.h>

namespace Zelto {

inline constexpr const char* GigEDeviceClass = "VardekGigE";
inline constexpr const char* GigETLType = "GEV";

// The network interfaces discovery broadcasts go out on: a comma list of
// interface names ("eth1,enp3s0"). Cameras on other networks are still found
// when they are added by address (AnnounceRemoteDevice). Without this
// setting the environment variable ZELTO_GIGE_INTERFACES is read; without
// either, only the loopback interface ("lo") is used.
ZELTO_API void SetGigEDiscoveryInterfaces(const gcstring& interfaceNames);
// The list in effect (the setting, else the environment, else "lo").
ZELTO_API gcstring GetGigEDiscoveryInterfaces();

} // namespace Zelto
