// Emulation of firmware updates on the emulated cameras: the "Firmware"
// file that takes an image through file access, the firmware version kept
// per serial number, and the restart that applies a staged image. A camera
// that restarts vanishes from the enumeration for its reboot time, as a real
// one does.
#pragma once

#include <Zelto/Mirrox.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

namespace Zelto::Internal::Mirrox {

struct SDeviceState;

// FileSelector values of the emulated camera's files (1 is the vignetting
// correction's, OpticsEmulation.h).
constexpr uint32_t FileUserData = 0;
constexpr uint32_t FileFirmware = 2;

constexpr unsigned DefaultRebootTimeMs = 2500;

struct SFirmwareState
{
    std::string version;         // empty: the factory version
    std::vector<uint8_t> staged; // the "Firmware" file
    unsigned rebootTimeMs = DefaultRebootTimeMs;
    std::chrono::steady_clock::time_point backAt{};
    bool holdRestarts = false; // a restart lasts until released (test hook)
    bool held = false;         // away until released
    Zelto::Mirrox::EFirmwareFault fault = Zelto::Mirrox::EFirmwareFault::None;
    unsigned slowBootOpens = 0; // opens that fail after each restart
    unsigned bootOpensLeft = 0; // of them, still to fail since the last restart
};

// The firmware version the camera reports now.
std::string FirmwareVersionOf(const SFirmwareState& state);
// The contents of the file FileSelector names (the others through
// OpticsEmulation's SelectedFile).
std::vector<uint8_t>& FileOf(SDeviceState& state, uint32_t selector);
// False when a write to that file is to fail (fault injection).
bool AcceptsWrite(const SFirmwareState& state, uint32_t selector);
// True while the camera restarts.
bool IsRestarting(const SFirmwareState& state);
// The restart: a staged image that passes the camera's own check (model,
// length, checksum) becomes the running firmware; anything else leaves the
// old one. Either way the staged file is dropped and the camera is away for
// its reboot time. Called under the registry's lock.
void Restart(SFirmwareState& state);

} // namespace Zelto::Internal::Mirrox
