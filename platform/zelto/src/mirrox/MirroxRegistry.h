// Process-wide state of the emulated cameras: what survives a device object
// (serial, user-defined name, files, presence) and the test hooks.
#pragma once

#include "FirmwareEmulation.h"

#include <Zelto/Info.h>

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace Zelto::Internal::Mirrox {

class CMirroxCamera;

struct SDeviceState
{
    int index = 0;
    std::string serial;
    std::string userId;
    std::vector<uint8_t> userData;
    std::vector<uint8_t> shadefixFile; // the vignetting correction file
    bool present = true;
    std::string failOpen; // non-empty: the next open fails with this text
    bool failNextGrab = false;
    bool holdFrames = false;  // frames are taken but not sent
    uint64_t nextBlockId = 0; // non-zero: the next frame's block id
    bool shortBlockIds = false;
    unsigned slowNextStopMs = 0; // the next acquisition stop takes this long
    SFirmwareState firmware;
    std::weak_ptr<CMirroxCamera> openCamera;
};

class CRegistry
{
public:
    static CRegistry& Instance();

    static constexpr int MaxCount = 256;
    // From ZELTO_MIRROX, read now.
    static int CountFromEnvironment();
    static std::string SerialOf(int index);
    static std::string FullNameOf(const std::string& serial);

    // Device records of the cameras present now.
    DeviceInfoList Enumerate();
    CDeviceInfo MakeInfo(const SDeviceState& state) const;

    // The guarded state; null when no camera of that serial exists now.
    // Everything in SDeviceState is read and written under Mutex().
    SDeviceState* Find(const std::string& serial);
    std::mutex& Mutex() { return m_mutex; }

    void Reset();

private:
    SDeviceState& StateOf(int index);
    std::mutex m_mutex;
    std::map<int, SDeviceState> m_states;
};

} // namespace Zelto::Internal::Mirrox
