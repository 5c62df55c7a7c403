#pragma once

// How the emulated cameras lay the samples of a pixel format into a row: one
// piece for the test pattern, the optics scenes and the colour chart.

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace Zelto::Internal::Mirrox {

struct SPixelLayout
{
    enum EKind
    {
        Byte,
        Word,
        BitStream,
        Packed3,
        Rgb,
        Bgr,
        Yuyv,
        Uyvy
    } kind = Byte;
    int bits = 8;                // significant bits of a sample
    const char* bayer = nullptr; // colours of the 2x2 cell, row by row; null for mono
};

// The layout of one of PixelFormats() (FrameGenerator.cpp); Byte for others.
SPixelLayout PixelLayoutOf(uint32_t pixelFormat);

// The channel (0 red, 1 green, 2 blue) of a colour letter of a Bayer cell.
inline int ChannelOf(char colour) { return colour == 'R' ? 0 : colour == 'G' ? 1 : 2; }

// Packs one row of width pixels into out for every layout but the YUV ones
// (their colour conversion is the caller's). sample(x) gives pixel x of a
// mono or Bayer format in the layout's significant bits; rgb8(x, channel)
// gives one channel of pixel x for RGB8 and BGR8, called in the order of the
// bytes it fills. Returns false for a YUV layout, with nothing written.
template <typename Sample, typename Rgb8>
bool PackRow(uint8_t* out, const SPixelLayout& l, uint32_t width, Sample&& sample, Rgb8&& rgb8)
{
    switch (l.kind) {
    case SPixelLayout::Byte:
        for (uint32_t x = 0; x < width; ++x)
            out[x] = uint8_t(sample(x));
        return true;
    case SPixelLayout::Word:
        for (uint32_t x = 0; x < width; ++x) {
            const uint32_t s = sample(x);
            out[2 * x] = uint8_t(s & 0xFF);
            out[2 * x + 1] = uint8_t(s >> 8);
        }
        return true;
    case SPixelLayout::BitStream: {
        std::memset(out, 0, (size_t(width) * size_t(l.bits) + 7) / 8);
        uint64_t bit = 0;
        for (uint32_t x = 0; x < width; ++x) {
            const uint32_t s = sample(x);
            for (int b = 0; b < l.bits; ++b, ++bit)
                if (s & (1u << b))
                    out[bit >> 3] |= uint8_t(1u << (bit & 7));
        }
        return true;
    }
    case SPixelLayout::Packed3: {
        // Two samples in three bytes: the high 8 bits of each, then their low
        // bits in one byte (the first sample's in the low nibble).
        const int low = l.bits - 8;
        const uint32_t mask = (1u << low) - 1;
        for (uint32_t x = 0; x < width; x += 2) {
            const uint32_t a = sample(x);
            const uint32_t b = x + 1 < width ? sample(x + 1) : 0;
            uint8_t* cell = out + size_t(x / 2) * 3;
            cell[0] = uint8_t(a >> low);
            cell[1] = uint8_t((a & mask) | ((b & mask) << 4));
            cell[2] = uint8_t(b >> low);
        }
        return true;
    }
    case SPixelLayout::Rgb:
    case SPixelLayout::Bgr: {
        const bool rgb = l.kind == SPixelLayout::Rgb;
        for (uint32_t x = 0; x < width; ++x) {
            out[3 * x] = uint8_t(rgb8(x, rgb ? 0 : 2));
            out[3 * x + 1] = uint8_t(rgb8(x, 1));
            out[3 * x + 2] = uint8_t(rgb8(x, rgb ? 2 : 0));
        }
        return true;
    }
    case SPixelLayout::Yuyv:
    case SPixelLayout::Uyvy:
        break;
    }
    return false;
}

} // namespace Zelto::Internal::Mirrox
