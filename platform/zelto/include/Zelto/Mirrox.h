// The emulated transport layer ("Mirrox") and its test hooks.
//
// The number of emulated cameras is read from the environment variable
// ZELTO_MIRROX at every enumeration (default 1, limited to 0..256). Camera i
// has the serial number MirroxSerialNumber(i) for the life of the process;
// its user-defined name (DeviceUserID) and its "UserData" file live as long
// as the process, like a real camera's flash.
//
// The hooks stand in for what real hardware does now and then; they are for
// tests and demonstrations and act on the camera with the given serial.
#pragma once

#include <Zelto/Info.h>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Zelto::Mirrox {

// Cameras the next enumeration lists (before SetPresent takes some away).
ZELTO_API int GetDeviceCount();
ZELTO_API gcstring SerialNumberOf(int index);

// The next Open of that camera fails with RuntimeException(reason).
ZELTO_API void FailNextOpen(const gcstring& serialNumber, const gcstring& reason = "Emulated open failure.");
// The next frame of that camera is delivered as a failed grab result.
ZELTO_API void FailNextGrab(const gcstring& serialNumber);
// While held, the camera goes on taking frames at its rate but sends none
// of them, as a camera that streams to another address: a grab receives
// nothing until the hold is released (HoldFrames(serial, false)).
ZELTO_API void HoldFrames(const gcstring& serialNumber, bool hold);
// The camera's next frame has that block id and its counter goes on from
// there, as a camera does whose counter starts again (or that has run for
// long). With shortIds its block ids are 16-bit GigE Vision ones from then
// on, wrapping from 65535 to 1 (0 is no block id); without, 64-bit ones.
ZELTO_API void SetNextBlockId(const gcstring& serialNumber, uint64_t blockId, bool shortIds = false);
// The camera's next acquisition stop takes that long, as a camera that ends
// its current exposure first: the grab winds down after its last image.
ZELTO_API void SlowNextStop(const gcstring& serialNumber, unsigned milliseconds);
// The open camera is lost as if its cable were pulled and plugged in again:
// the device object reports removal; a new device object reaches it again.
ZELTO_API void RemoveDevice(const gcstring& serialNumber);
// The open camera is lost in the middle of a call: at its register access
// after the given number of further ones (0: the next one), which throws
// AccessException, as do all after it. The device object reports removal.
ZELTO_API void LoseAfterAccesses(const gcstring& serialNumber, int accesses);
// While held, the open camera's register writes wait (as on a slow link)
// until the hold is released or the camera is lost; IsWriteHeld says whether
// a write waits now.
ZELTO_API void HoldRegisterWrites(const gcstring& serialNumber, bool hold);
ZELTO_API bool IsWriteHeld(const gcstring& serialNumber);
// Vanish from (false) or appear again in (true) the enumeration; vanishing
// also loses the camera when it is open.
ZELTO_API void SetPresent(const gcstring& serialNumber, bool present);
// Every hook, presence, user-defined name and file back to the start state.
ZELTO_API void ResetEmulation();

// Firmware updates (emulation). A camera takes a firmware image through its
// "Firmware" file; at the next DeviceReset it checks the image and, when the
// image is meant for it and intact, runs the image's version from then on.
// While it restarts it is away from the enumeration for its reboot time.
// The version is kept per serial number for the life of the process.
enum class EFirmwareFault
{
    None,
    FileUpload,  // the camera refuses the image while it is written
    DeviceReset, // the camera refuses the image at the restart and keeps its firmware
};
// The longest model name and version an image holds; an image keeps only
// the first FirmwareTextLength characters of longer ones.
constexpr size_t FirmwareTextLength = 32;
// An image the emulated cameras of that model accept, installing version.
ZELTO_API std::vector<uint8_t> MakeFirmwareImage(const gcstring& version, const gcstring& model = "Mirrox Emulation",
                                                 size_t payloadSize = 64 * 1024);
ZELTO_API void SetFirmwareVersion(const gcstring& serialNumber, const gcstring& version);
ZELTO_API gcstring FirmwareVersionOf(const gcstring& serialNumber);
// Milliseconds the camera is away after a reset (default 2500).
ZELTO_API void SetRebootTime(const gcstring& serialNumber, unsigned milliseconds);
// While held, a camera that restarts stays away beyond its reboot time until
// the hold is released (HoldRestarts(serial, false)), so a test sees the
// restart whatever the machine's load.
ZELTO_API void HoldRestarts(const gcstring& serialNumber, bool hold);
// The camera's next updates fail at that step, until set back to None.
ZELTO_API void FailFirmwareUpdate(const gcstring& serialNumber, EFirmwareFault fault);
// A camera that is listed again after a restart before it answers: after
// each later restart its first `failedOpens` opens fail with a standard
// (not a GenICam) exception, as a transport's time-out does.
ZELTO_API void SetSlowBoot(const gcstring& serialNumber, unsigned failedOpens);

} // namespace Zelto::Mirrox
