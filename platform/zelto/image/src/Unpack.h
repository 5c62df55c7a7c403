#pragma once

// Reading samples out of rows of any supported pixel type.

#include <Zelto/PixelType.h>

#include <cstddef>
#include <cstdint>

namespace Zelto {
namespace Internal {

// BT.601 full-range YUV to RGB in fixed point with 10 fraction bits,
// rounded: t = (ku x (U - 128) + kv x (V - 128) + 512) >> 10. The fast
// kernels use the same arithmetic, so every path gives the same values.
constexpr int kYuvRv = 1436; // 1.402
constexpr int kYuvGu = -352; // -0.344136
constexpr int kYuvGv = -731; // -0.714136
constexpr int kYuvBu = 1815; // 1.772

inline uint8_t ClampByte(int v) { return static_cast<uint8_t>(v < 0 ? 0 : (v > 255 ? 255 : v)); }

inline void YuvToRgb(int y, int u, int v, uint16_t* rgb)
{
    u -= 128;
    v -= 128;
    rgb[0] = ClampByte(y + ((v * kYuvRv + 512) >> 10));
    rgb[1] = ClampByte(y + ((u * kYuvGu + v * kYuvGv + 512) >> 10));
    rgb[2] = ClampByte(y + ((u * kYuvBu + 512) >> 10));
}

// Mono and Bayer types: `count` samples from pixel x0 of `row` into `out`,
// each at most BitDepth(type) bits.
void UnpackMonoRow(const uint8_t* row, EPixelType type, uint32_t x0, uint32_t count, uint16_t* out);

// Colour types except planar ones: `count` pixels from x0 as R, G, B triples
// at BitDepth(type) bits (YUV gives 8-bit RGB).
void UnpackColorRow(const uint8_t* row, EPixelType type, uint32_t x0, uint32_t count, uint16_t* rgb);

// The Y, U and V of pixel x of a YUV row.
void ReadYuv(const uint8_t* row, EPixelType type, uint32_t x, int& y, int& u, int& v);

} // namespace Internal
} // namespace Zelto
