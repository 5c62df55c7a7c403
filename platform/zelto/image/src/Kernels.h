#pragma once

// Row kernels of the pixel-format converter. Each works on one row and keeps
// its working set in the first-level cache; the 8-bit ones use SSE2 where the
// processor has it and give identical results in their plain form.

#include <cstddef>
#include <cstdint>

namespace Zelto {
namespace Internal {

// Bilinear demosaicing of row b with its neighbour rows a (above) and c
// (below); at the image's top and bottom the caller passes the row two
// steps away, which has the same colour sites. Columns outside the row are
// mirrored the same way. `redRow`: the row holds red and green sites;
// `greenFirst`: its first pixel is a green site. Writes planar R, G, B.
void DemosaicRow8(const uint8_t* a, const uint8_t* b, const uint8_t* c, uint32_t width, bool redRow, bool greenFirst,
                  uint8_t* r, uint8_t* g, uint8_t* bl);
// The same straight into 32-bit B, G, R, A (alpha 255) pixels.
void DemosaicRow8ToBgra(const uint8_t* a, const uint8_t* b, const uint8_t* c, uint32_t width, bool redRow,
                        bool greenFirst, uint8_t* dst);
void DemosaicRow16(const uint16_t* a, const uint16_t* b, const uint16_t* c, uint32_t width, bool redRow,
                   bool greenFirst, uint16_t* r, uint16_t* g, uint16_t* bl);

// 4:2:2 YUV (UYVY when `uyvy`, YUYV otherwise) to planar 8-bit RGB, BT.601.
void Yuv422ToPlanar(const uint8_t* row, uint32_t width, bool uyvy, uint8_t* r, uint8_t* g, uint8_t* b);
// The same straight into 32-bit B, G, R, A (alpha 255) pixels.
void Yuv422ToBgra(const uint8_t* row, uint32_t width, bool uyvy, uint8_t* dst);

// Planar 8-bit to interleaved output pixels.
void PackBgra(const uint8_t* r, const uint8_t* g, const uint8_t* b, uint32_t width, uint8_t* dst);
void PackRgba(const uint8_t* r, const uint8_t* g, const uint8_t* b, uint32_t width, uint8_t* dst);
void PackRgb(const uint8_t* r, const uint8_t* g, const uint8_t* b, uint32_t width, uint8_t* dst);
void PackBgr(const uint8_t* r, const uint8_t* g, const uint8_t* b, uint32_t width, uint8_t* dst);
// BT.601 luma of planar RGB: (77 R + 150 G + 29 B + 128) >> 8.
void Luma8(const uint8_t* r, const uint8_t* g, const uint8_t* b, uint32_t width, uint8_t* dst);
void Luma16(const uint16_t* r, const uint16_t* g, const uint16_t* b, uint32_t width, uint16_t* dst);

// Grey to interleaved colour.
void GreyToBgra(const uint8_t* grey, uint32_t width, uint8_t* dst);
void GreyToRgb(const uint8_t* grey, uint32_t width, uint8_t* dst);

// dst[i] = lut[src[i]]
void ApplyLut8(const uint8_t* lut, const uint8_t* src, uint32_t width, uint8_t* dst);
void ApplyLut16To8(const uint8_t* lut, const uint16_t* src, uint32_t width, uint8_t* dst);

} // namespace Internal
} // namespace Zelto
