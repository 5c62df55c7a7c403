// Emulation: the colour chart scene of the emulated cameras and the colour
// pipeline the colour calibration writes. A 24-patch chart lies slightly in
// perspective on a textured grey surround, framed in the image whatever the
// area of interest. It is seen through a fixed "wrong camera" (crosstalk with
// a small hue twist, then illuminant gains) and then, in linear light, through
// exposure and gain, the balance ratios, the colour transformation, the
// six-axis hue and saturation adjustment, the luminance LUT, gamma and black
// level, and is quantised to the pixel format with optional noise. The scene
// is chosen by a selector of its own ("EmulatedColorScene"), so switching the test
// image off keeps the chart. The features live on a register port of their
// own ("ColorPort").
#pragma once

#include "../RegisterPort.h"
#include "FrameGenerator.h"

#include <GenApi/Interfaces.h>

#include <array>
#include <cstdint>
#include <mutex>
#include <random>
#include <string>
#include <vector>

namespace Zelto::Internal::Mirrox {

class CColorChartEmulation
{
public:
    explicit CColorChartEmulation(const std::string& serial);

    // GenICam nodes of the colour features, on the port "ColorPort", and the
    // name of their category.
    static const std::string& DescriptionXml();
    static const char* CategoryName() { return "ColorCalibrationControl"; }

    GenApi::IPort* Port() { return &m_port; }
    // The node map the features belong to (for saving user sets).
    void SetNodeMap(GenApi::INodeMap* map) { m_map = map; }
    // Factory values; with ZELTO_MIRROX_SCENE=ColorChart the camera starts
    // showing the chart in RGB8 at 1280 x 960 (written to the device port).
    void Reset(CRegisterPort& devicePort);

    // True when the frame of these settings is the chart scene.
    bool Renders(const SFrameSettings& settings) const;
    void Fill(uint8_t* dst, const SFrameSettings& settings, uint64_t frame);

    // The chart's outline in a frame of this size: top-left, top-right,
    // bottom-left, bottom-right patch-grid corners (for tests).
    static std::array<std::pair<double, double>, 4> ChartCorners(uint32_t width, uint32_t height);

private:
    struct SPipeline
    {
        double exposureUs = 0, gainDb = 0, blackLevel = 0, gamma = 1, noise = 0;
        double balance[3] = {1, 1, 1};
        double matrix[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
        double hue[6] = {0, 0, 0, 0, 0, 0};
        double saturation[6] = {1, 1, 1, 1, 1, 1};
        bool customMatrix = true;
        bool lut = false;
        uint32_t pixelFormat = 0;
        bool operator==(const SPipeline& o) const;
    };

    SPipeline ReadPipeline(const SFrameSettings& settings) const;
    void BuildMaterials(const SFrameSettings& settings);
    void BuildLookup(const SPipeline& pipeline);
    void Render(uint8_t* dst, const SFrameSettings& settings, bool noisy);
    void OnWrite(int64_t address, int64_t length);

    std::string m_serial;
    CRegisterPort m_port;
    GenApi::INodeMap* m_map = nullptr;

    // Used only by the acquisition thread.
    SFrameSettings m_geometry;
    std::vector<uint8_t> m_materials; // per pixel: patch 0-23, frame 24, surround 25+
    SPipeline m_pipeline;
    bool m_havePipeline = false;
    std::vector<std::array<uint16_t, 3>> m_lookup;    // per material: processed R, G, B (16 bit)
    std::vector<std::array<uint16_t, 3>> m_rawLookup; // per material: sensor R, G, B before processing
    std::vector<uint8_t> m_frame;
    bool m_frameValid = false;
    std::mt19937 m_random{12345};
};

} // namespace Zelto::Internal::Mirrox
