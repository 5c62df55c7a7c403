/*
 * Builds, checks and installs the emulated firmware images and keeps each camera's restart state.
 * MakeFirmwareImage writes the layout that CheckImage reads back, so field order, byte order and
 * hash must change in both together. File access fills the staged bytes through FileOf; Restart
 * then checks them, takes over the version if they pass and sets how long the camera is away. The
 * functions in the public namespace find the state by serial number and take the registry's lock
 * themselves, while the internal ones expect the caller to hold it.
 */
#include "FirmwareEmulation.h"

#include "MirroxRegisters.h"
#include "MirroxRegistry.h"
#include "OpticsEmulation.h"

#include <GenICam/GCException.h>

#include <cstring>

namespace Zelto::Internal::Mirrox {

namespace {

// The emulated image: a header the camera checks before it takes the image,
// then the payload.
constexpr char Magic[4] = {'Z', 'F', 'W', 'I'};
constexpr size_t TextBytes = Zelto::Mirrox::FirmwareTextLength;
// With N = TextBytes the fields start at 0 magic, 4 format number, 8 model, 8 + N version, 8 + 2N
// payload length, 12 + 2N hash, and the payload follows at 20 + 2N.
constexpr size_t HeaderBytes = 4 + 4 + TextBytes + TextBytes + 4 + 8;

uint64_t Fnv1a(const uint8_t* data, size_t size)
{
    uint64_t hash = 1469598103934665603ull;
    for (size_t i = 0; i < size; ++i)
        hash = (hash ^ data[i]) * 1099511628211ull;
    return hash;
}

void PutU32(std::vector<uint8_t>& out, uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        out.push_back(uint8_t(value >> (8 * i)));
}

// Lowest byte first, the counterpart of PutU32; bytes may be at most 8, and the caller has to
// check that they exist.
uint64_t GetLe(const uint8_t* data, int bytes)
{
    uint64_t value = 0;
    for (int i = 0; i < bytes; ++i)
        value |= uint64_t(data[i]) << (8 * i);
    return value;
}

// A text that fills its field has no terminating zero, so the scan is bounded by the field length.
std::string Text(const uint8_t* data)
{
    const char* text = reinterpret_cast<const char*>(data);
    return std::string(text, strnlen(text, TextBytes));
}

// The version the image installs, or empty when the camera refuses it.
std::string CheckImage(const std::vector<uint8_t>& image)
{
    // The size test comes first because the reads after it go through the whole header unchecked.
    if (image.size() < HeaderBytes || std::memcmp(image.data(), Magic, 4) != 0 || GetLe(image.data() + 4, 4) != 1)
        return {};
    if (Text(image.data() + 8) != ModelName)
        return {};
    const std::string version = Text(image.data() + 8 + TextBytes);
    const uint64_t length = GetLe(image.data() + 8 + 2 * TextBytes, 4);
    const uint64_t hash = GetLe(image.data() + 12 + 2 * TextBytes, 8);
    // The length must match before the hash is taken, since the hash reads that many bytes; this
    // also refuses images with bytes left over at the end.
    if (length != image.size() - HeaderBytes || Fnv1a(image.data() + HeaderBytes, length) != hash)
        return {};
    return version;
}

} // namespace

std::string FirmwareVersionOf(const SFirmwareState& state)
{
    return state.version.empty() ? std::string(FirmwareVersion) : state.version;
}

// The reference points into the shared state, so it may be used only while the registry's lock is
// held.
std::vector<uint8_t>& FileOf(SDeviceState& state, uint32_t selector)
{
    return selector == FileFirmware ? state.firmware.staged : SelectedFile(state, selector);
}

bool AcceptsWrite(const SFirmwareState& state, uint32_t selector)
{
    return selector != FileFirmware || state.fault != Zelto::Mirrox::EFirmwareFault::FileUpload;
}

// A held restart has no end time; without a hold the camera is back as soon as the clock reaches
// backAt.
bool IsRestarting(const SFirmwareState& state) { return state.held || std::chrono::steady_clock::now() < state.backAt; }

void Restart(SFirmwareState& state)
{
    // With the DeviceReset fault the check is skipped and the old version stays, yet the staged
    // file is still dropped below.
    if (!state.staged.empty() && state.fault != Zelto::Mirrox::EFirmwareFault::DeviceReset) {
        const std::string version = CheckImage(state.staged);
        if (!version.empty())
            state.version = version;
    }
    state.staged.clear();
    state.bootOpensLeft = state.slowBootOpens;
    state.backAt = std::chrono::steady_clock::now() + std::chrono::milliseconds(state.rebootTimeMs);
    // The hold is copied at the moment of the restart, so asking for a hold later does not prolong
    // one already running.
    state.held = state.holdRestarts;
}

} // namespace Zelto::Internal::Mirrox

namespace Zelto::Mirrox {

using namespace Zelto::Internal::Mirrox;

namespace {

SFirmwareState& RequireFirmware(const gcstring& serialNumber)
{
    SDeviceState* state = CRegistry::Instance().Find(serialNumber);
    if (!state)
        throw GenICam::InvalidArgumentException("No emulated camera has the serial number '" + serialNumber + "'.");
    return state->firmware;
}

} // namespace

std::vector<uint8_t> MakeFirmwareImage(const gcstring& version, const gcstring& model, size_t payloadSize)
{
    std::vector<uint8_t> image(Magic, Magic + 4);
    PutU32(image, 1);
    // Model before version, each cut or zero-padded to TextBytes, as CheckImage expects.
    for (const gcstring* text : {&model, &version})
        for (size_t i = 0; i < TextBytes; ++i)
            image.push_back(i < text->size() ? uint8_t((*text)[i]) : 0);
    std::vector<uint8_t> payload(payloadSize);
    // A fixed nonzero start makes the payload repeatable: equal arguments give equal images. From
    // zero, these shifts and XORs would yield nothing but zeros.
    uint32_t seed = 0x2545F491u;
    for (uint8_t& byte : payload) {
        seed ^= seed << 13;
        seed ^= seed >> 17;
        seed ^= seed << 5;
        byte = uint8_t(seed);
    }
    PutU32(image, uint32_t(payload.size()));
    const uint64_t hash = Fnv1a(payload.data(), payload.size());
    for (int i = 0; i < 8; ++i)
        image.push_back(uint8_t(hash >> (8 * i)));
    image.insert(image.end(), payload.begin(), payload.end());
    return image;
}

void SetFirmwareVersion(const gcstring& serialNumber, const gcstring& version)
{
    std::lock_guard<std::mutex> lock(CRegistry::Instance().Mutex());
    RequireFirmware(serialNumber).version = version;
}

gcstring FirmwareVersionOf(const gcstring& serialNumber)
{
    std::lock_guard<std::mutex> lock(CRegistry::Instance().Mutex());
    return Internal::Mirrox::FirmwareVersionOf(RequireFirmware(serialNumber));
}

void SetRebootTime(const gcstring& serialNumber, unsigned milliseconds)
{
    std::lock_guard<std::mutex> lock(CRegistry::Instance().Mutex());
    RequireFirmware(serialNumber).rebootTimeMs = milliseconds;
}

void HoldRestarts(const gcstring& serialNumber, bool hold)
{
    std::lock_guard<std::mutex> lock(CRegistry::Instance().Mutex());
    SFirmwareState& state = RequireFirmware(serialNumber);
    state.holdRestarts = hold;
    // Releasing ends only the hold; if the reboot time has not run out yet, the camera stays away
    // for the rest of it.
    if (!hold)
        state.held = false;
}

void FailFirmwareUpdate(const gcstring& serialNumber, EFirmwareFault fault)
{
    std::lock_guard<std::mutex> lock(CRegistry::Instance().Mutex());
    RequireFirmware(serialNumber).fault = fault;
}

// Takes effect at the next Restart, which copies the number into bootOpensLeft.
void SetSlowBoot(const gcstring& serialNumber, unsigned failedOpens)
{
    std::lock_guard<std::mutex> lock(CRegistry::Instance().Mutex());
    RequireFirmware(serialNumber).slowBootOpens = failedOpens;
}

} // namespace Zelto::Mirrox
