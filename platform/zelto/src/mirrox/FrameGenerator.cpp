/*
 * Turns frame settings into finished test images. Configure has to run before Fill: it stores the
 * settings, empties the row cache and rebuilds the table that applies gamma, exposure, gain and
 * black level. Fill then asks Row for each line, Row picks a cache slot from phase and parity, and
 * BuildRow encodes a row that is not there yet. PixelLayoutOf describes the format for both
 * RowBytes and BuildRow, so the sizes and the bytes written agree.
 */
#include "FrameGenerator.h"

#include "PixelPacking.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace Zelto::Internal::Mirrox {

namespace {

// Rounding can pass the top of the range: full blue gives a U of 127.5 + 128 = 255.5, which rounds
// to 256 and is cut to 255.
uint8_t Clamp8(double v) { return static_cast<uint8_t>(std::clamp(std::lround(v), 0L, 255L)); }

} // namespace

// Gives the storage kind, the bits per sample and, for Bayer formats, the 2 x 2 colour tile as
// four letters: the even row's two pixels, then the odd row's. Mono and colour formats have no
// tile.
SPixelLayout PixelLayoutOf(uint32_t code)
{
    switch (code) {
    case Mono8:
        return {SPixelLayout::Byte, 8, nullptr};
    case Mono10:
        return {SPixelLayout::Word, 10, nullptr};
    case Mono12:
        return {SPixelLayout::Word, 12, nullptr};
    case Mono16:
        return {SPixelLayout::Word, 16, nullptr};
    case Mono10p:
        return {SPixelLayout::BitStream, 10, nullptr};
    case Mono12p:
        return {SPixelLayout::BitStream, 12, nullptr};
    case Mono10Packed:
        return {SPixelLayout::Packed3, 10, nullptr};
    case Mono12Packed:
        return {SPixelLayout::Packed3, 12, nullptr};
    case BayerGR8:
        return {SPixelLayout::Byte, 8, "GRBG"};
    case BayerRG8:
        return {SPixelLayout::Byte, 8, "RGGB"};
    case BayerGB8:
        return {SPixelLayout::Byte, 8, "GBRG"};
    case BayerBG8:
        return {SPixelLayout::Byte, 8, "BGGR"};
    case BayerGR10:
        return {SPixelLayout::Word, 10, "GRBG"};
    case BayerRG10:
        return {SPixelLayout::Word, 10, "RGGB"};
    case BayerGB10:
        return {SPixelLayout::Word, 10, "GBRG"};
    case BayerBG10:
        return {SPixelLayout::Word, 10, "BGGR"};
    case BayerGR12:
        return {SPixelLayout::Word, 12, "GRBG"};
    case BayerRG12:
        return {SPixelLayout::Word, 12, "RGGB"};
    case BayerGB12:
        return {SPixelLayout::Word, 12, "GBRG"};
    case BayerBG12:
        return {SPixelLayout::Word, 12, "BGGR"};
    case BayerGR16:
        return {SPixelLayout::Word, 16, "GRBG"};
    case BayerRG16:
        return {SPixelLayout::Word, 16, "RGGB"};
    case BayerGB16:
        return {SPixelLayout::Word, 16, "GBRG"};
    case BayerBG16:
        return {SPixelLayout::Word, 16, "BGGR"};
    case BayerGR12Packed:
        return {SPixelLayout::Packed3, 12, "GRBG"};
    case BayerRG12Packed:
        return {SPixelLayout::Packed3, 12, "RGGB"};
    case BayerGB12Packed:
        return {SPixelLayout::Packed3, 12, "GBRG"};
    case BayerBG12Packed:
        return {SPixelLayout::Packed3, 12, "BGGR"};
    case BayerGR10p:
        return {SPixelLayout::BitStream, 10, "GRBG"};
    case BayerRG10p:
        return {SPixelLayout::BitStream, 10, "RGGB"};
    case BayerGB10p:
        return {SPixelLayout::BitStream, 10, "GBRG"};
    case BayerBG10p:
        return {SPixelLayout::BitStream, 10, "BGGR"};
    case BayerGR12p:
        return {SPixelLayout::BitStream, 12, "GRBG"};
    case BayerRG12p:
        return {SPixelLayout::BitStream, 12, "RGGB"};
    case BayerGB12p:
        return {SPixelLayout::BitStream, 12, "GBRG"};
    case BayerBG12p:
        return {SPixelLayout::BitStream, 12, "BGGR"};
    case RGB8:
        return {SPixelLayout::Rgb, 8, nullptr};
    case BGR8:
        return {SPixelLayout::Bgr, 8, nullptr};
    case YUV422_8:
        return {SPixelLayout::Yuyv, 8, nullptr};
    case YUV422_8_UYVY:
        return {SPixelLayout::Uyvy, 8, nullptr};
    // Unknown codes are treated like Mono8, so callers still get a usable row size;
    // IsKnownPixelFormat is the function that tells them apart.
    default:
        return {SPixelLayout::Byte, 8, nullptr};
    }
}

const std::vector<SPixelFormatEntry>& PixelFormats()
{
    static const std::vector<SPixelFormatEntry> formats = {
        {"Mono8", Mono8},
        {"Mono10", Mono10},
        {"Mono10Packed", Mono10Packed},
        {"Mono10p", Mono10p},
        {"Mono12", Mono12},
        {"Mono12Packed", Mono12Packed},
        {"Mono12p", Mono12p},
        {"Mono16", Mono16},
        {"BayerGR8", BayerGR8},
        {"BayerRG8", BayerRG8},
        {"BayerGB8", BayerGB8},
        {"BayerBG8", BayerBG8},
        {"BayerGR10", BayerGR10},
        {"BayerRG10", BayerRG10},
        {"BayerGB10", BayerGB10},
        {"BayerBG10", BayerBG10},
        {"BayerGR10p", BayerGR10p},
        {"BayerRG10p", BayerRG10p},
        {"BayerGB10p", BayerGB10p},
        {"BayerBG10p", BayerBG10p},
        {"BayerGR12", BayerGR12},
        {"BayerRG12", BayerRG12},
        {"BayerGB12", BayerGB12},
        {"BayerBG12", BayerBG12},
        {"BayerGR12Packed", BayerGR12Packed},
        {"BayerRG12Packed", BayerRG12Packed},
        {"BayerGB12Packed", BayerGB12Packed},
        {"BayerBG12Packed", BayerBG12Packed},
        {"BayerGR12p", BayerGR12p},
        {"BayerRG12p", BayerRG12p},
        {"BayerGB12p", BayerGB12p},
        {"BayerBG12p", BayerBG12p},
        {"BayerGR16", BayerGR16},
        {"BayerRG16", BayerRG16},
        {"BayerGB16", BayerGB16},
        {"BayerBG16", BayerBG16},
        {"RGB8", RGB8},
        {"BGR8", BGR8},
        {"YUV422_8", YUV422_8},
        {"YUV422_8_UYVY", YUV422_8_UYVY},
    };
    return formats;
}

bool IsKnownPixelFormat(uint32_t code)
{
    for (const auto& entry : PixelFormats())
        if (entry.code == code)
            return true;
    return false;
}

size_t RowBytes(uint32_t pixelFormat, uint32_t width)
{
    const SPixelLayout l = PixelLayoutOf(pixelFormat);
    switch (l.kind) {
    case SPixelLayout::Byte:
        return width;
    case SPixelLayout::Word:
        // Widened before the multiplication so that a large width cannot wrap in 32 bits.
        return size_t(width) * 2;
    case SPixelLayout::BitStream:
        // Samples follow each other without gaps and only the row's end is rounded up: 13 pixels
        // of 10 bits are 130 bits, hence 17 bytes.
        return (size_t(width) * l.bits + 7) / 8;
    case SPixelLayout::Packed3:
        // Two pixels share three bytes, and an odd last pixel still takes a full group: 5 pixels
        // need 9 bytes.
        return (size_t(width) + 1) / 2 * 3;
    case SPixelLayout::Rgb:
    case SPixelLayout::Bgr:
        return size_t(width) * 3;
    case SPixelLayout::Yuyv:
    case SPixelLayout::Uyvy:
        return size_t(width) * 2;
    }
    return width;
}

// Configure keeps its table and cached rows when this returns true, so a new field that affects
// the image must be compared here too.
bool SFrameSettings::operator==(const SFrameSettings& o) const
{
    return width == o.width && height == o.height && offsetX == o.offsetX && offsetY == o.offsetY
        && pixelFormat == o.pixelFormat && pattern == o.pattern && exposureUs == o.exposureUs && gainDb == o.gainDb
        && blackLevel == o.blackLevel && gamma == o.gamma;
}

uint8_t CFrameGenerator::PatternValue(EPattern pattern, uint32_t x, uint32_t y, uint64_t frame, int channel)
{
    uint32_t base = 0;
    switch (pattern) {
    case EPattern::MovingDiagonal:
        base = uint32_t(x + y + frame) & 255u;
        break;
    case EPattern::StaticDiagonal:
        base = (x + y) & 255u;
        break;
    case EPattern::MovingBars:
        // Bars are 32 pixels wide and move 4 pixels per frame: at x = 0 the value is 32 for frames
        // 0 to 7 and 224 from frame 8 to 15.
        base = ((x + uint32_t(frame) * 4u) >> 5) & 1u ? 224u : 32u;
        break;
    }
    // Each channel is shifted by a third of the range and wraps: a base of 224 gives 224 for red,
    // 53 for green and 138 for blue.
    return uint8_t((base + 85u * uint32_t(channel)) & 255u);
}

void CFrameGenerator::Configure(const SFrameSettings& settings)
{
    // The table is tested as well because settings equal to the defaults would otherwise skip the
    // very first build.
    if (settings == m_settings && !m_lut.empty())
        return;
    m_settings = settings;
    // One slot for each of 256 phases and 2 row parities; clearing them drops rows encoded with
    // the old settings.
    m_rows.assign(512, {});
    m_lut.resize(256);
    // 10000 us at 0 dB is a factor of 1; 20000 us doubles it, and so, nearly, do 6 dB.
    const double gain = std::pow(10.0, m_settings.gainDb / 20.0) * (m_settings.exposureUs / 10000.0);
    const double gamma = m_settings.gamma > 0 ? m_settings.gamma : 1.0;
    for (int v = 0; v < 256; ++v) {
        // Gamma acts on the pattern value before gain, and the black level is added last in 8-bit
        // units. With neutral settings 128 becomes 128 / 255 * 65535 = 32896.
        double t = std::pow(v / 255.0, gamma) * gain + m_settings.blackLevel / 255.0;
        t = std::clamp(t, 0.0, 1.0);
        m_lut[size_t(v)] = static_cast<uint16_t>(std::lround(t * 65535.0));
    }
}

size_t CFrameGenerator::FrameBytes() const
{
    return RowBytes(m_settings.pixelFormat, m_settings.width) * m_settings.height;
}

// The reference stays valid until Configure replaces the cache.
const std::vector<uint8_t>& CFrameGenerator::Row(uint32_t y, uint64_t frame)
{
    uint32_t phase = 0;
    const uint32_t ys = y + m_settings.offsetY;
    switch (m_settings.pattern) {
    case EPattern::MovingDiagonal:
        phase = uint32_t(ys + frame) & 255u;
        break;
    case EPattern::StaticDiagonal:
        phase = ys & 255u;
        break;
    case EPattern::MovingBars:
        // The bars repeat every 16 frames, so keeping the low 8 bits of the frame number loses
        // nothing.
        phase = uint32_t(frame) & 255u;
        break;
    }
    // Phase 10 on an odd row is slot 21. Parity is kept apart because a Bayer row's colours depend
    // on it.
    const size_t key = size_t(phase) * 2 + (y & 1u);
    std::vector<uint8_t>& row = m_rows[key];
    if (row.empty())
        BuildRow(row, y, phase);
    return row;
}

void CFrameGenerator::BuildRow(std::vector<uint8_t>& row, uint32_t y, uint64_t phase) const
{
    const SPixelLayout l = PixelLayoutOf(m_settings.pixelFormat);
    const uint32_t width = m_settings.width;
    row.assign(RowBytes(m_settings.pixelFormat, width), 0);
    // The row's pattern with y folded into the phase: the diagonal patterns
    // depend on y + frame, the bars on the frame alone.
    auto value = [&](uint32_t x, int channel) -> uint16_t {
        const uint32_t xs = x + m_settings.offsetX;
        uint8_t v = 0;
        if (m_settings.pattern == EPattern::MovingBars)
            v = PatternValue(EPattern::MovingBars, xs, 0, phase, channel);
        else
            v = PatternValue(EPattern::StaticDiagonal, xs, uint32_t(phase), 0, channel);
        return m_lut[v];
    };
    auto sample = [&](uint32_t x) -> uint32_t {
        // The tile is indexed by the position in the frame, without the offsets; CMirroxCamera
        // keeps these even, so the tile also fits the sensor position.
        const int channel = l.bayer ? ChannelOf(l.bayer[(y & 1u) * 2 + (x & 1u)]) : 0;
        // Keeps the top bits of the 16-bit value: 32896 becomes 2056 at 12 bits.
        return uint32_t(value(x, channel)) >> (16 - l.bits);
    };
    uint8_t* out = row.data();
    if (PackRow(out, l, width, sample, [&](uint32_t x, int channel) { return uint8_t(value(x, channel) >> 8); }))
        return;
    // YUV: the pattern's colours converted.
    for (uint32_t x = 0; x + 1 < width; x += 2) {
        // Two neighbouring pixels keep their own brightness but share one U and one V, each the
        // mean of the two; adding 128 later puts grey in the middle of the range.
        double yy[2], u = 0, v = 0;
        for (int i = 0; i < 2; ++i) {
            const double r = value(x + i, 0) >> 8, g = value(x + i, 1) >> 8, b = value(x + i, 2) >> 8;
            yy[i] = 0.299 * r + 0.587 * g + 0.114 * b;
            u += (-0.168736 * r - 0.331264 * g + 0.5 * b) / 2;
            v += (0.5 * r - 0.418688 * g - 0.081312 * b) / 2;
        }
        uint8_t* cell = out + size_t(x) * 2;
        if (l.kind == SPixelLayout::Yuyv) {
            cell[0] = Clamp8(yy[0]);
            cell[1] = Clamp8(u + 128);
            cell[2] = Clamp8(yy[1]);
            cell[3] = Clamp8(v + 128);
        } else {
            cell[0] = Clamp8(u + 128);
            cell[1] = Clamp8(yy[0]);
            cell[2] = Clamp8(v + 128);
            cell[3] = Clamp8(yy[1]);
        }
    }
}

// dst must hold FrameBytes() bytes; rows are written without gaps between them.
void CFrameGenerator::Fill(uint8_t* dst, uint64_t frame)
{
    const size_t rowBytes = RowBytes(m_settings.pixelFormat, m_settings.width);
    for (uint32_t y = 0; y < m_settings.height; ++y) {
        const std::vector<uint8_t>& row = Row(y, frame);
        std::memcpy(dst + size_t(y) * rowBytes, row.data(), rowBytes);
    }
}

} // namespace Zelto::Internal::Mirrox
