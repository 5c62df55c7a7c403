/*
 * Keeps one state record per emulated camera, created on first use and keyed by index, and lets
 * callers change that state to provoke failures, delays and disappearances. A serial number leads
 * to its index by parsing, so a lookup needs no search through the records. Hooks that only set
 * state do so under the registry's mutex. Hooks that act on an open camera first check the serial
 * under the lock, release it, then fetch the camera and call it unlocked.
 */
#include "MirroxRegistry.h"

#include "MirroxCamera.h"

#include <Zelto/EmulationCount.h>
#include <Zelto/Mirrox.h>
#include <Zelto/TlFactory.h>

#include <GenICam/GCException.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

namespace Zelto::Internal::Mirrox {

CRegistry& CRegistry::Instance()
{
    static CRegistry registry;
    return registry;
}

int CRegistry::CountFromEnvironment() { return EmulationCountFromEnvironment("ZELTO_MIRROX").count; }

// The index is padded to four digits, so 7 gives "0815-0007". Find() parses exactly this form, so
// the two must change together.
std::string CRegistry::SerialOf(int index)
{
    char text[16];
    std::snprintf(text, sizeof text, "0815-%04d", index);
    return text;
}

std::string CRegistry::FullNameOf(const std::string& serial)
{
    return std::string(MirroxDeviceClass) + "::Emulation::" + serial;
}

// Creates the record on first request, so callers must hold the mutex even for a lookup. Records
// are never erased and map nodes don't move, so the returned reference stays valid when others are
// added.
SDeviceState& CRegistry::StateOf(int index)
{
    auto it = m_states.find(index);
    if (it == m_states.end()) {
        SDeviceState state;
        state.index = index;
        state.serial = SerialOf(index);
        it = m_states.emplace(index, std::move(state)).first;
    }
    return it->second;
}

// Depends on the serial's form and MaxCount, not on the count from the environment: "0815-0255" is
// accepted even if fewer cameras are listed, while "0815-0256" gives null. A valid serial without
// a record gets one here.
SDeviceState* CRegistry::Find(const std::string& serial)
{
    // Serials are "0815-NNNN"; anything else is no emulated camera.
    if (serial.size() != 9 || serial.compare(0, 5, "0815-") != 0)
        return nullptr;
    int index = 0;
    for (size_t i = 5; i < 9; ++i) {
        if (serial[i] < '0' || serial[i] > '9')
            return nullptr;
        // For "0815-0012" the index runs 0, 0, 1, 12.
        index = index * 10 + (serial[i] - '0');
    }
    if (index >= MaxCount)
        return nullptr;
    return &StateOf(index);
}

CDeviceInfo CRegistry::MakeInfo(const SDeviceState& state) const
{
    CDeviceInfo info;
    info.SetDeviceClass(MirroxDeviceClass);
    info.SetTLType(MirroxTLType);
    info.SetVendorName("Vardek");
    info.SetModelName("Mirrox Emulation");
    info.SetSerialNumber(state.serial);
    info.SetFullName(FullNameOf(state.serial));
    info.SetPropertyValue(Key::DeviceID, state.serial);
    info.SetDeviceVersion(FirmwareVersionOf(state.firmware));
    // The full name of the transport layer that lists the camera.
    info.SetDeviceFactory("VardekMirrox::Emulation");
    info.SetUserDefinedName(state.userId);
    // With the user name "Left" the camera shows as "Left (0815-0003)"; the serial keeps cameras
    // with equal names apart.
    info.SetFriendlyName(state.userId.empty() ? "Mirrox Emulation (" + state.serial + ")"
                                              : state.userId + " (" + state.serial + ")");
    return info;
}

DeviceInfoList CRegistry::Enumerate()
{
    const int count = CountFromEnvironment();
    DeviceInfoList list;
    std::lock_guard<std::mutex> lock(m_mutex);
    for (int i = 0; i < count; ++i) {
        const SDeviceState& state = StateOf(i);
        // A restarting camera drops out of the list without its present flag changing.
        if (state.present && !IsRestarting(state.firmware))
            list.push_back(MakeInfo(state));
    }
    return list;
}

// Records are reset in place, so references to them stay valid. Index, serial and the link to an
// open camera are kept; a camera that is open stays open.
void CRegistry::Reset()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    for (auto& entry : m_states) {
        SDeviceState& state = entry.second;
        state.userId.clear();
        state.userData.clear();
        state.shadefixFile.clear();
        state.present = true;
        state.failOpen.clear();
        state.failNextGrab = false;
        state.holdFrames = false;
        state.nextBlockId = 0;
        state.shortBlockIds = false;
        state.slowNextStopMs = 0;
        state.firmware = SFirmwareState();
    }
}

namespace {

// The open camera of that serial, taken out of the registry's lock so that
// losing it (which runs client callbacks) happens without the lock.
std::shared_ptr<CMirroxCamera> OpenCameraOf(const std::string& serial)
{
    CRegistry& registry = CRegistry::Instance();
    std::lock_guard<std::mutex> lock(registry.Mutex());
    SDeviceState* state = registry.Find(serial);
    // The weak pointer yields null once the camera object is gone. While the caller holds the
    // returned pointer, the camera can't be destroyed under it.
    return state ? state->openCamera.lock() : nullptr;
}

// Call with the registry's mutex held. The exception unwinds through the caller's lock guard,
// which releases it.
SDeviceState& Require(CRegistry& registry, const std::string& serial)
{
    SDeviceState* state = registry.Find(serial);
    if (!state)
        throw GenICam::InvalidArgumentException("No emulated camera has the serial number '" + serial + "'.");
    return *state;
}

} // namespace

} // namespace Zelto::Internal::Mirrox

namespace Zelto::Mirrox {

using namespace Zelto::Internal::Mirrox;

int GetDeviceCount() { return CRegistry::CountFromEnvironment(); }

gcstring SerialNumberOf(int index) { return CRegistry::SerialOf(index); }

void FailNextOpen(const gcstring& serialNumber, const gcstring& reason)
{
    CRegistry& registry = CRegistry::Instance();
    std::lock_guard<std::mutex> lock(registry.Mutex());
    // An empty text means no failure is pending, so an empty reason is replaced to keep the hook
    // effective.
    Require(registry, serialNumber).failOpen = reason.empty() ? gcstring("Emulated open failure.") : reason;
}

void FailNextGrab(const gcstring& serialNumber)
{
    CRegistry& registry = CRegistry::Instance();
    std::lock_guard<std::mutex> lock(registry.Mutex());
    Require(registry, serialNumber).failNextGrab = true;
}

void HoldFrames(const gcstring& serialNumber, bool hold)
{
    CRegistry& registry = CRegistry::Instance();
    std::lock_guard<std::mutex> lock(registry.Mutex());
    Require(registry, serialNumber).holdFrames = hold;
}

void SetNextBlockId(const gcstring& serialNumber, uint64_t blockId, bool shortIds)
{
    // Zero is refused because it marks that no id is pending. Short ids must fit 16 bits: 70000
    // throws with shortIds and passes without. The check comes before any state changes.
    if (blockId == 0 || (shortIds && blockId > 0xFFFF))
        throw GenICam::InvalidArgumentException("The block id " + std::to_string(blockId) + " is out of range.");
    CRegistry& registry = CRegistry::Instance();
    std::lock_guard<std::mutex> lock(registry.Mutex());
    SDeviceState& state = Require(registry, serialNumber);
    state.nextBlockId = blockId;
    state.shortBlockIds = shortIds;
}

void SlowNextStop(const gcstring& serialNumber, unsigned milliseconds)
{
    CRegistry& registry = CRegistry::Instance();
    std::lock_guard<std::mutex> lock(registry.Mutex());
    Require(registry, serialNumber).slowNextStopMs = milliseconds;
}

// The present flag is left alone, so unlike SetPresent(false) this doesn't take the camera out of
// Enumerate(). Without an open camera only the serial is checked.
void RemoveDevice(const gcstring& serialNumber)
{
    {
        // This scope must end before OpenCameraOf(), which locks the same non-recursive mutex.
        CRegistry& registry = CRegistry::Instance();
        std::lock_guard<std::mutex> lock(registry.Mutex());
        Require(registry, serialNumber);
    }
    if (auto camera = OpenCameraOf(serialNumber))
        camera->Lose("The camera was removed.");
}

void LoseAfterAccesses(const gcstring& serialNumber, int accesses)
{
    {
        CRegistry& registry = CRegistry::Instance();
        std::lock_guard<std::mutex> lock(registry.Mutex());
        Require(registry, serialNumber);
    }
    if (auto camera = OpenCameraOf(serialNumber))
        camera->LoseAfterAccesses(accesses < 0 ? 0 : accesses);
}

void HoldRegisterWrites(const gcstring& serialNumber, bool hold)
{
    {
        CRegistry& registry = CRegistry::Instance();
        std::lock_guard<std::mutex> lock(registry.Mutex());
        Require(registry, serialNumber);
    }
    if (auto camera = OpenCameraOf(serialNumber))
        camera->HoldWrites(hold);
}

// Doesn't go through Require(): an unknown serial or a camera that isn't open gives false instead
// of an exception.
bool IsWriteHeld(const gcstring& serialNumber)
{
    auto camera = OpenCameraOf(serialNumber);
    return camera && camera->IsWriteHeld();
}

void SetPresent(const gcstring& serialNumber, bool present)
{
    {
        CRegistry& registry = CRegistry::Instance();
        std::lock_guard<std::mutex> lock(registry.Mutex());
        // The flag is cleared before the open camera is lost, so client callbacks that enumerate
        // again no longer find it.
        Require(registry, serialNumber).present = present;
    }
    if (!present)
        if (auto camera = OpenCameraOf(serialNumber))
            camera->Lose("The camera was removed.");
}

void ResetEmulation() { CRegistry::Instance().Reset(); }

} // namespace Zelto::Mirrox
