/*
 * Turns one row of packed, 8-bit, 16-bit or YUV pixels into plain 16-bit samples, so that later
 * steps need not know how the bytes were laid out. The mono and colour entry points pick a branch
 * from the pixel type and hand packed or YUV layouts to a helper. Any starting pixel is allowed,
 * even one inside a packed group, because positions are worked out from the start of the row. No
 * state is kept between calls; the caller must supply a row holding x0 + count pixels and room for
 * the output.
 */
#include "Unpack.h"

#include <cstring>

namespace Zelto {
namespace Internal {

namespace {

// Assembled byte by byte, so the result is little-endian on any host and p may be odd.
inline uint16_t load16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }

// LSB-first bit stream: pixel i occupies bits [i*depth, (i+1)*depth).
void unpackBitStream(const uint8_t* row, uint32_t depth, uint32_t x0, uint32_t count, uint16_t* out)
{
    const uint32_t mask = (1u << depth) - 1;
    uint32_t x = x0;
    uint32_t i = 0;
    if (depth == 12) {
        // Whole pairs: three bytes, the first pixel in the low 12 bits.
        if ((x & 1) && i < count) {
            // An odd x0 is the second pixel of its pair; taking it alone makes x even for the pair
            // loop.
            const uint8_t* p = row + (x >> 1) * 3;
            out[i++] = static_cast<uint16_t>((p[1] >> 4) | (p[2] << 4));
            ++x;
        }
        for (; i + 2 <= count; i += 2, x += 2) {
            const uint8_t* p = row + (x >> 1) * 3;
            out[i] = static_cast<uint16_t>(p[0] | ((p[1] & 0x0F) << 8));
            out[i + 1] = static_cast<uint16_t>((p[1] >> 4) | (p[2] << 4));
        }
    } else if (depth == 10) {
        // Runs only from a multiple of four: with x0 = 2 it never starts and the loop below does
        // the whole row.
        for (; (x & 3) == 0 && i + 4 <= count; i += 4, x += 4) {
            const uint8_t* p = row + (x >> 2) * 5;
            out[i] = static_cast<uint16_t>(p[0] | ((p[1] & 0x03) << 8));
            out[i + 1] = static_cast<uint16_t>((p[1] >> 2) | ((p[2] & 0x0F) << 6));
            out[i + 2] = static_cast<uint16_t>((p[2] >> 4) | ((p[3] & 0x3F) << 4));
            out[i + 3] = static_cast<uint16_t>((p[3] >> 6) | (p[4] << 2));
        }
    }
    // Whatever is left, one pixel at a time, touching only the bytes it needs.
    for (; i < count; ++i, ++x) {
        // For depth 10 and x = 3: bit 30, so byte 3 with shift 6, and (6 + 10 + 7) / 8 = 2 bytes
        // are read.
        const uint64_t bit = uint64_t(x) * depth;
        const uint8_t* p = row + (bit >> 3);
        const uint32_t shift = bit & 7;
        const uint32_t bytes = (shift + depth + 7) / 8;
        uint32_t v = 0;
        for (uint32_t b = 0; b < bytes; ++b)
            v |= uint32_t(p[b]) << (8 * b);
        out[i] = static_cast<uint16_t>((v >> shift) & mask);
    }
}

// Two pixels in three bytes, the high bits of each pixel in its own byte
// and the low bits of both in the middle byte.
void unpackGvsp(const uint8_t* row, uint32_t depth, uint32_t x0, uint32_t count, uint16_t* out)
{
    for (uint32_t i = 0; i < count; ++i) {
        const uint32_t x = x0 + i;
        const uint8_t* p = row + (x >> 1) * 3;
        // Bytes AB CD EF (hex) give ABD and EFC at depth 12. Otherwise the middle byte holds two
        // low bits per pixel, at bits 0 and 4.
        if (depth == 12) {
            out[i] = (x & 1) ? static_cast<uint16_t>((p[2] << 4) | (p[1] >> 4))
                             : static_cast<uint16_t>((p[0] << 4) | (p[1] & 0x0F));
        } else {
            out[i] = (x & 1) ? static_cast<uint16_t>((p[2] << 2) | ((p[1] >> 4) & 0x03))
                             : static_cast<uint16_t>((p[0] << 2) | (p[1] & 0x03));
        }
    }
}

} // namespace

void UnpackMonoRow(const uint8_t* row, EPixelType type, uint32_t x0, uint32_t count, uint16_t* out)
{
    const uint32_t depth = BitDepth(type);
    if (IsPackedLsb(type)) {
        unpackBitStream(row, depth, x0, count, out);
    } else if (IsPackedGvsp(type)) {
        unpackGvsp(row, depth, x0, count, out);
    } else if (type == PixelType_Mono8signed) {
        // Shifts the signed range to unsigned, keeping the order: -128 becomes 0, 0 becomes 128
        // and 127 becomes 255.
        for (uint32_t i = 0; i < count; ++i)
            out[i] = static_cast<uint16_t>(static_cast<int8_t>(row[x0 + i]) + 128);
    } else if (BitPerPixel(type) == 8) {
        for (uint32_t i = 0; i < count; ++i)
            out[i] = row[x0 + i];
    } else {
        // Bits above the depth are not part of the value; dropping them keeps
        // every later table look-up inside its table.
        const uint16_t mask = static_cast<uint16_t>((1u << depth) - 1);
        const uint8_t* p = row + size_t(x0) * 2;
        for (uint32_t i = 0; i < count; ++i)
            out[i] = load16(p + 2 * i) & mask;
    }
}

void ReadYuv(const uint8_t* row, EPixelType type, uint32_t x, int& y, int& u, int& v)
{
    switch (type) {
    case PixelType_YUV422packed:
    case PixelType_YCbCr422_8_CbYCrY: { // U Y0 V Y1
        // Two pixels share four bytes and one U and V: x = 5 lies in the group at byte 8, its Y at
        // byte 11.
        const uint8_t* p = row + (x >> 1) * 4;
        u = p[0];
        v = p[2];
        y = p[(x & 1) ? 3 : 1];
        break;
    }
    case PixelType_YUV422_YUYV_Packed:
    case PixelType_YCbCr422_8: { // Y0 U Y1 V
        const uint8_t* p = row + (x >> 1) * 4;
        u = p[1];
        v = p[3];
        y = p[(x & 1) ? 2 : 0];
        break;
    }
    case PixelType_YUV444packed: { // U Y V
        const uint8_t* p = row + size_t(x) * 3;
        u = p[0];
        y = p[1];
        v = p[2];
        break;
    }
    case PixelType_YUV411packed: { // U Y0 Y1 V Y2 Y3
        const uint8_t* p = row + (x >> 2) * 6;
        // Offsets of the four Y bytes, which skip V at 3: x = 6 uses the group at byte 6 and reads
        // Y at byte 10.
        static const int kY[4] = {1, 2, 4, 5};
        u = p[0];
        v = p[3];
        y = p[kY[x & 3]];
        break;
    }
    // Other types still get defined values, since the caller passes its variables in
    // uninitialised.
    default:
        y = u = v = 0;
        break;
    }
}

void UnpackColorRow(const uint8_t* row, EPixelType type, uint32_t x0, uint32_t count, uint16_t* rgb)
{
    if (IsYUV(type)) {
        for (uint32_t i = 0; i < count; ++i) {
            int y, u, v;
            ReadYuv(row, type, x0 + i, y, u, v);
            YuvToRgb(y, u, v, rgb + 3 * i);
        }
        return;
    }
    const uint32_t samples = SamplesPerPixel(type);
    const bool bgr = IsBGR(type);
    // Positions of red and blue within a pixel; green is at 1 in both orders. Stepping by the
    // sample count passes over a fourth sample.
    const int r = bgr ? 2 : 0;
    const int b = bgr ? 0 : 2;
    if (BitDepth(type) == 8) {
        const uint8_t* p = row + size_t(x0) * samples;
        for (uint32_t i = 0; i < count; ++i, p += samples) {
            rgb[3 * i] = p[r];
            rgb[3 * i + 1] = p[1];
            rgb[3 * i + 2] = p[b];
        }
    } else {
        const uint16_t mask = static_cast<uint16_t>((1u << BitDepth(type)) - 1);
        const uint8_t* p = row + size_t(x0) * samples * 2;
        for (uint32_t i = 0; i < count; ++i, p += samples * 2) {
            rgb[3 * i] = load16(p + 2 * r) & mask;
            rgb[3 * i + 1] = load16(p + 2) & mask;
            rgb[3 * i + 2] = load16(p + 2 * b) & mask;
        }
    }
}

} // namespace Internal
} // namespace Zelto
