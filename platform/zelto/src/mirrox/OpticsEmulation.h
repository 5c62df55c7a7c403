// Emulation of a lens in front of the emulated sensor: two still scenes (an
// evenly lit flat field and a focus target), lens fall-off towards the
// corners (vignetting), a focus ring that blurs the target, and the camera's
// vignetting correction ("Shadefix"): a correction file uploaded through file
// access, loaded with ShadefixLoad and applied while ShadefixMode is On.
//
// The still scenes are rendered once per change of the settings and copied
// into every frame.
#pragma once

#include "../RegisterPort.h"
#include "FrameGenerator.h"

#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

namespace Zelto::Internal {
class CXmlBuilder;
}

namespace Zelto::Internal::Mirrox {

struct SDeviceState;

// Registers of the optics emulation and the vignetting correction.
enum : int64_t
{
    RegEmulatedScene = 0x0A00,
    RegEmulatedVignetting = 0x0A08,
    RegEmulatedFocus = 0x0A10,
    RegShadefixMode = 0x0A18,
    RegShadefixLoad = 0x0A1C,
    RegEmulatedFallOff = 0x0A20,
};

// How the lens's light falls off towards the corners.
enum : uint32_t
{
    FallOffSpread = 0,  // cos^4-like: from the centre on
    FallOffCorners = 1, // r^4: the light stays until far out and falls steeply in the corners
};

// Scenes the emulated camera can look at.
enum : uint32_t
{
    SceneTestImage = 0, // the test images of TestImageSelector
    SceneFlatField = 1,
    SceneFocusTarget = 2,
};

// FileSelector value of the vignetting correction file.
constexpr uint32_t FileShadefix = 1;
// Position of the focus ring at which the target is sharp.
constexpr double SharpFocus = 50.0;

// The file of a camera's file store that the selector names.
std::vector<uint8_t>& SelectedFile(SDeviceState& state, uint32_t fileSelector);

// Adds the optics and vignetting-correction features to a description
// (categories "ShadefixControl" and "OpticsEmulationControl").
void AddOpticsFeatures(CXmlBuilder& x);

// A vignetting correction table as the camera holds it after loading.
struct SShadefixTable
{
    uint32_t channels = 0;
    uint32_t columns = 0;
    uint32_t rows = 0;
    uint32_t width = 0;
    uint32_t height = 0;
    std::vector<double> gains; // channel-interleaved, cell by cell, row by row
};

// Checks a Shadefix file (text header and table) against the sensor and
// returns the table; throws GenICam::InvalidArgumentException saying what is
// wrong.
SShadefixTable ParseShadefixFile(const std::vector<uint8_t>& file, uint32_t sensorWidth, uint32_t sensorHeight);

class COpticsEmulation
{
public:
    COpticsEmulation(CRegisterPort& port, std::string serial);

    // Sets the registers to their start-up values.
    void Reset();
    // Register writes of the client (the camera's write hook); throws to
    // refuse a write.
    void OnDeviceWrite(int64_t address, int64_t length);
    // Writes the frame when a still scene is selected; false when the test
    // images are (the frame generator then fills the frame). Acquisition
    // thread only.
    bool Fill(uint8_t* dst, const SFrameSettings& settings);

private:
    struct SKey
    {
        SFrameSettings settings;
        uint32_t scene = 0;
        double vignetting = 0;
        uint32_t fallOff = FallOffSpread;
        double focus = 0;
        uint64_t tableVersion = 0; // 0: correction off
        bool operator==(const SKey& o) const;
    };

    void LoadTable();
    void Render(const SKey& key, const SShadefixTable* table);

    CRegisterPort& m_port;
    std::string m_serial;
    std::mutex m_mutex; // guards the loaded table
    SShadefixTable m_table;
    uint64_t m_tableVersion = 0;
    // Acquisition thread only.
    bool m_rendered = false;
    SKey m_key;
    std::vector<uint8_t> m_frame;
};

} // namespace Zelto::Internal::Mirrox
