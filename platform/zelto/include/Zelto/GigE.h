// Settings of the GigE Vision transport layer (device class "VardekGigE").
#pragma once

#include <Zelto/Info.h>

#include <cstddef>
#include <cstdint>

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

// EMULATION: sets (value non-null) or clears one of the emulated GigE
// cameras' variables that they read while they run
// (ZELTO_GIGE_EMULATION_VANISH_AT, ZELTO_GIGE_EMULATION_VANISH_AFTER,
// ZELTO_GIGE_EMULATION_UNPLUGGED), in the environment and under the lock the
// cameras read it with, so that a program can change it while cameras answer
// on other threads.
ZELTO_API void SetGigEEmulationVariable(const char* name, const char* value);

// EMULATION: why emulated GigE cameras ZELTO_GIGE_EMULATION asks for are not
// served by this process, as of the last enumeration: their addresses are
// taken, most often by another program that emulates them, whose cameras the
// enumeration then lists. Empty while every camera asked for is served.
ZELTO_API gcstring GetGigEEmulationFault();

// Reads an IPv4 address as the transport layer reads every address text:
// dotted decimal, four numbers from 0 to 255 separated by dots, each "0" or
// without leading zeros, and nothing else (no spaces, signs, hexadecimal or
// octal forms, fewer parts). "012.0.0.1" is refused, as it reads as octal in
// some programs and as decimal in others. The address comes back in host
// byte order. Address fields that hand a text to the SDK check it with this.
ZELTO_API bool ParseIpAddress(const char* text, size_t length, uint32_t& address);

} // namespace Zelto
