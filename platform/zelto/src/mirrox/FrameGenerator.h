// Test images of the emulated cameras in every pixel format they offer.
//
// A pattern row depends only on a small key (the row's phase in the moving
// pattern and, for Bayer, the row's parity), so rows are computed once per
// setting and frames are assembled with memcpy: the generator runs at
// memory speed even for large frames.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Zelto::Internal::Mirrox {

// GenICam PFNC codes of the formats the emulated cameras send.
enum : uint32_t
{
    Mono8 = 0x01080001,
    Mono10 = 0x01100003,
    Mono10Packed = 0x010C0004,
    Mono12 = 0x01100005,
    Mono12Packed = 0x010C0006,
    Mono16 = 0x01100007,
    Mono10p = 0x010A0046,
    Mono12p = 0x010C0047,
    BayerGR8 = 0x01080008,
    BayerRG8 = 0x01080009,
    BayerGB8 = 0x0108000A,
    BayerBG8 = 0x0108000B,
    BayerGR10 = 0x0110000C,
    BayerRG10 = 0x0110000D,
    BayerGB10 = 0x0110000E,
    BayerBG10 = 0x0110000F,
    BayerGR12 = 0x01100010,
    BayerRG12 = 0x01100011,
    BayerGB12 = 0x01100012,
    BayerBG12 = 0x01100013,
    BayerGR16 = 0x0110002E,
    BayerRG16 = 0x0110002F,
    BayerGB16 = 0x01100030,
    BayerBG16 = 0x01100031,
    BayerGR12Packed = 0x010C002A,
    BayerRG12Packed = 0x010C002B,
    BayerGB12Packed = 0x010C002C,
    BayerBG12Packed = 0x010C002D,
    BayerGR10p = 0x010A0056,
    BayerRG10p = 0x010A0058,
    BayerGB10p = 0x010A0054,
    BayerBG10p = 0x010A0052,
    BayerGR12p = 0x010C0057,
    BayerRG12p = 0x010C0059,
    BayerGB12p = 0x010C0055,
    BayerBG12p = 0x010C0053,
    RGB8 = 0x02180014,
    BGR8 = 0x02180015,
    YUV422_8 = 0x02100032,
    YUV422_8_UYVY = 0x0210001F,
};

struct SPixelFormatEntry
{
    const char* name;
    uint32_t code;
};
// Every format, in the order the PixelFormat enumeration lists them.
const std::vector<SPixelFormatEntry>& PixelFormats();
bool IsKnownPixelFormat(uint32_t code);
// Bytes of one row (rows start on byte boundaries).
size_t RowBytes(uint32_t pixelFormat, uint32_t width);

enum class EPattern : uint32_t
{
    MovingDiagonal = 0,
    StaticDiagonal = 1,
    MovingBars = 2
};

struct SFrameSettings
{
    uint32_t width = 0;
    uint32_t height = 0;
    uint32_t offsetX = 0;
    uint32_t offsetY = 0;
    uint32_t pixelFormat = Mono8;
    EPattern pattern = EPattern::MovingDiagonal;
    double exposureUs = 10000.0;
    double gainDb = 0.0;
    double blackLevel = 0.0;
    double gamma = 1.0;

    bool operator==(const SFrameSettings& o) const;
    bool operator!=(const SFrameSettings& o) const { return !(*this == o); }
};

class CFrameGenerator
{
public:
    void Configure(const SFrameSettings& settings);
    const SFrameSettings& Settings() const { return m_settings; }
    size_t FrameBytes() const;
    // Writes frame number `frame` into dst (FrameBytes() bytes).
    void Fill(uint8_t* dst, uint64_t frame);

    // The 8-bit pattern value of one channel (0 red / mono, 1 green, 2 blue)
    // before gain, black level and gamma: for tests.
    static uint8_t PatternValue(EPattern pattern, uint32_t x, uint32_t y, uint64_t frame, int channel);

private:
    const std::vector<uint8_t>& Row(uint32_t y, uint64_t frame);
    void BuildRow(std::vector<uint8_t>& row, uint32_t y, uint64_t frame) const;

    SFrameSettings m_settings;
    std::vector<uint16_t> m_lut; // 8-bit pattern value -> 16-bit sample
    std::vector<std::vector<uint8_t>> m_rows;
};

} // namespace Zelto::Internal::Mirrox
