/*
 * Converts image rows one at a time: bilinear demosaicing, 4:2:2 YUV to RGB, interleaving of
 * planes, luma and table lookup. The functions keep no state and allocate nothing, so the caller
 * owns all buffers and sizes them for width. Where SSE2 is compiled in, the 8-bit demosaic, YUV
 * and four-byte packing loops take 16 pixels at a time and a scalar loop finishes the row. The
 * planar and the BGRA form of a conversion share the same arithmetic helpers and differ only in
 * how they store.
 */
#include "Kernels.h"

#include "Unpack.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#define ZELTO_SSE2 1
#endif

namespace Zelto {
namespace Internal {

namespace {

// One output pixel of the bilinear demosaic with mirrored columns. X is the
// colour of the row's colour sites (red in a red row), Y the other one.
template <class T>
inline void demosaicPixel(const T* a, const T* b, const T* c, uint32_t width, uint32_t x, bool colourSite, T& outX,
                          T& outG, T& outY)
{
    // Column -1 becomes column 1 and column width becomes width - 2. This keeps the neighbour's
    // parity and thus its colour, where repeating the edge pixel would mix colours. A one-pixel
    // row falls back to column 0.
    const uint32_t l = x > 0 ? x - 1 : (width > 1 ? 1 : 0);
    const uint32_t r = x + 1 < width ? x + 1 : (x > 0 ? x - 1 : 0);
    if (colourSite) {
        outX = b[x];
        // Green lies at the four direct neighbours of a colour site, Y at its four diagonals.
        // Adding 2 before the shift rounds to nearest: 10, 11, 11, 11 sum to 43 and give 45 >> 2 =
        // 11.
        outG = static_cast<T>((uint32_t(b[l]) + b[r] + a[x] + c[x] + 2) >> 2);
        outY = static_cast<T>((uint32_t(a[l]) + a[r] + c[l] + c[r] + 2) >> 2);
    } else {
        // At a green site X lies left and right, Y above and below. Halves round up, just as
        // _mm_avg_epu16 does in the vector path.
        outX = static_cast<T>((uint32_t(b[l]) + b[r] + 1) >> 1);
        outG = b[x];
        outY = static_cast<T>((uint32_t(a[x]) + c[x] + 1) >> 1);
    }
}

template <class T>
void demosaicRange(const T* a, const T* b, const T* c, uint32_t width, uint32_t from, uint32_t to, bool greenFirst,
                   T* x, T* g, T* y)
{
    for (uint32_t i = from; i < to; ++i) {
        // With greenFirst the odd columns are colour sites, otherwise the even ones. Parity is
        // that of the absolute column, so a range may start anywhere.
        const bool colourSite = ((i & 1) != 0) == greenFirst;
        demosaicPixel(a, b, c, width, i, colourSite, x[i], g[i], y[i]);
    }
}

#if ZELTO_SSE2
// Splits 16 bytes at p into the samples of even (low bytes) and odd (high
// bytes) pixels, eight 16-bit lanes each.
inline void split(const uint8_t* p, __m128i& even, __m128i& odd)
{
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    even = _mm_and_si128(v, _mm_set1_epi16(0x00FF));
    odd = _mm_srli_epi16(v, 8);
}

// Rounded mean of four lanes. Inputs are at most 255, so the sum plus 2 peaks at 1022 and fits 16
// bits.
inline __m128i quarter(__m128i p, __m128i q, __m128i r, __m128i s)
{
    const __m128i sum = _mm_add_epi16(_mm_add_epi16(p, q), _mm_add_epi16(r, s));
    return _mm_srli_epi16(_mm_add_epi16(sum, _mm_set1_epi16(2)), 2);
}

// Inverse of split. Both inputs must stay within 0 to 255, or even lanes would spill into the odd
// pixels' bytes.
inline __m128i join(__m128i even, __m128i odd) { return _mm_or_si128(even, _mm_slli_epi16(odd, 8)); }

// 16 pixels of a row from an even x (2 <= x, x + 18 <= width): X is the
// colour of the row's colour sites, Y the other colour. Pixel pairs are
// worked on as 16-bit lanes, so each formula runs only where it applies.
inline void demosaic16Pixels(const uint8_t* a, const uint8_t* b, const uint8_t* c, uint32_t x, bool greenFirst,
                             __m128i& X, __m128i& G, __m128i& Y)
{
    __m128i bEp, bOp, bE, bO, bEn, bOn;
    // Shifting the load by two pixels keeps parity. Lane k of bOp is pixel x + 2k - 1, the left
    // neighbour of an even pixel; lane k of bEn is x + 2k + 2, the right neighbour of an odd one.
    split(b + x - 2, bEp, bOp);
    split(b + x, bE, bO);
    split(b + x + 2, bEn, bOn);
    (void)bEp;
    (void)bOn;
    if (!greenFirst) {
        // Even pixels are colour sites, odd ones green.
        __m128i aEp, aOp, aE, aO, cEp, cOp, cE, cO;
        split(a + x - 2, aEp, aOp);
        split(a + x, aE, aO);
        split(c + x - 2, cEp, cOp);
        split(c + x, cE, cO);
        X = join(bE, _mm_avg_epu16(bE, bEn));
        G = join(quarter(bOp, bO, aE, cE), bO);
        Y = join(quarter(aOp, aO, cOp, cO), _mm_avg_epu16(aO, cO));
    } else {
        // Even pixels are green, odd ones colour sites.
        __m128i aE, aO, aEn, aOn, cE, cO, cEn, cOn;
        split(a + x, aE, aO);
        split(a + x + 2, aEn, aOn);
        split(c + x, cE, cO);
        split(c + x + 2, cEn, cOn);
        // The roles swap: an even green pixel takes X from bOp and bO beside it, and an odd site
        // takes its diagonals from the even lanes at x and x + 2.
        X = join(_mm_avg_epu16(bOp, bO), bO);
        G = join(bE, quarter(bE, bEn, aO, cO));
        Y = join(_mm_avg_epu16(aE, cE), quarter(aE, aEn, cE, cEn));
    }
}

// Writes 16 pixels (64 bytes) as first argument, second, third, 255. The parameter names fit BGRA,
// but packFour also passes red first to get RGBA. Unpacking bytes and then 16-bit pairs brings the
// four channels together; dst needs no alignment.
inline void storeBgra(__m128i b, __m128i g, __m128i r, uint8_t* dst)
{
    const __m128i alpha = _mm_set1_epi8(-1);
    const __m128i bgLo = _mm_unpacklo_epi8(b, g), bgHi = _mm_unpackhi_epi8(b, g);
    const __m128i raLo = _mm_unpacklo_epi8(r, alpha), raHi = _mm_unpackhi_epi8(r, alpha);
    __m128i* out = reinterpret_cast<__m128i*>(dst);
    _mm_storeu_si128(out, _mm_unpacklo_epi16(bgLo, raLo));
    _mm_storeu_si128(out + 1, _mm_unpackhi_epi16(bgLo, raLo));
    _mm_storeu_si128(out + 2, _mm_unpacklo_epi16(bgHi, raHi));
    _mm_storeu_si128(out + 3, _mm_unpackhi_epi16(bgHi, raHi));
}
#endif

} // namespace

void DemosaicRow8(const uint8_t* a, const uint8_t* b, const uint8_t* c, uint32_t width, bool redRow, bool greenFirst,
                  uint8_t* r, uint8_t* g, uint8_t* bl)
{
    // X is red in a red row and blue in the other kind, so choosing the output pointers here
    // spares the loops a test.
    uint8_t* x = redRow ? r : bl;
    uint8_t* y = redRow ? bl : r;
    uint32_t i = 0;
#if ZELTO_SSE2
    // The first block starts at column 2 and reads up to column 19, hence the minimum of 20.
    if (width >= 20) {
        demosaicRange(a, b, c, width, 0, 2, greenFirst, x, g, y);
        // Starting at 2 and stepping by 16 keeps i even, as demosaic16Pixels requires. For width
        // 40 the blocks start at 2 and 18, and the scalar call below takes columns 34 to 39.
        for (i = 2; i + 18 <= width; i += 16) {
            __m128i X, G, Y;
            demosaic16Pixels(a, b, c, i, greenFirst, X, G, Y);
            _mm_storeu_si128(reinterpret_cast<__m128i*>(x + i), X);
            _mm_storeu_si128(reinterpret_cast<__m128i*>(g + i), G);
            _mm_storeu_si128(reinterpret_cast<__m128i*>(y + i), Y);
        }
    }
#endif
    demosaicRange(a, b, c, width, i, width, greenFirst, x, g, y);
}

void DemosaicRow8ToBgra(const uint8_t* a, const uint8_t* b, const uint8_t* c, uint32_t width, bool redRow,
                        bool greenFirst, uint8_t* dst)
{
    // Scalar path for the left edge and the remainder. X goes to byte 2 (red) in a red row and to
    // byte 0 (blue) otherwise.
    auto plain = [&](uint32_t from, uint32_t to) {
        for (uint32_t i = from; i < to; ++i) {
            uint8_t X, G, Y;
            demosaicPixel(a, b, c, width, i, ((i & 1) != 0) == greenFirst, X, G, Y);
            uint8_t* out = dst + 4 * size_t(i);
            out[0] = redRow ? Y : X;
            out[1] = G;
            out[2] = redRow ? X : Y;
            out[3] = 255;
        }
    };
    uint32_t i = 0;
#if ZELTO_SSE2
    if (width >= 20) {
        plain(0, 2);
        for (i = 2; i + 18 <= width; i += 16) {
            __m128i X, G, Y;
            demosaic16Pixels(a, b, c, i, greenFirst, X, G, Y);
            if (redRow)
                storeBgra(Y, G, X, dst + 4 * size_t(i));
            else
                storeBgra(X, G, Y, dst + 4 * size_t(i));
        }
    }
#endif
    plain(i, width);
}

void DemosaicRow16(const uint16_t* a, const uint16_t* b, const uint16_t* c, uint32_t width, bool redRow,
                   bool greenFirst, uint16_t* r, uint16_t* g, uint16_t* bl)
{
    uint16_t* x = redRow ? r : bl;
    uint16_t* y = redRow ? bl : r;
    if (width < 3) {
        demosaicRange(a, b, c, width, 0, width, greenFirst, x, g, y);
        return;
    }
    demosaicRange(a, b, c, width, 0, 1, greenFirst, x, g, y);
    // Interior pairs without the mirror tests; the compiler vectorises this.
    uint32_t i = 1;
    const bool oddIsColour = greenFirst;
    // The second pixel of a pair reads column i + 2, so that column must exist. Width 6 gives
    // pairs at 1 and 3 and leaves column 5; width 5 gives one pair and leaves columns 3 and 4 to
    // the mirrored call.
    for (; i + 2 < width; i += 2) {
        for (uint32_t k = 0; k < 2; ++k) {
            const uint32_t p = i + k;
            // i is odd throughout, so k == 0 is the odd column of the pair.
            const bool colourSite = (k == 0) == oddIsColour;
            const uint32_t h = uint32_t(b[p - 1]) + b[p + 1];
            const uint32_t v = uint32_t(a[p]) + c[p];
            if (colourSite) {
                x[p] = b[p];
                g[p] = static_cast<uint16_t>((h + v + 2) >> 2);
                y[p] = static_cast<uint16_t>((uint32_t(a[p - 1]) + a[p + 1] + c[p - 1] + c[p + 1] + 2) >> 2);
            } else {
                x[p] = static_cast<uint16_t>((h + 1) >> 1);
                g[p] = b[p];
                y[p] = static_cast<uint16_t>((v + 1) >> 1);
            }
        }
    }
    demosaicRange(a, b, c, width, i, width, greenFirst, x, g, y);
}

namespace {

// Two neighbouring pixels share four bytes with one U and one V; uyvy decides whether chroma or
// luma comes first.
inline void yuvPairScalar(const uint8_t* p, bool uyvy, int& u, int& v, int& y0, int& y1)
{
    if (uyvy) {
        u = p[0];
        y0 = p[1];
        v = p[2];
        y1 = p[3];
    } else {
        y0 = p[0];
        u = p[1];
        y1 = p[2];
        v = p[3];
    }
}

#if ZELTO_SSE2
// Eight pixels of 4:2:2 YUV (16 bytes) to R, G, B as 16-bit lanes.
inline void yuv8Pixels(const uint8_t* p, bool uyvy, __m128i& r, __m128i& g, __m128i& b)
{
    const __m128i in = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    const __m128i lowBytes = _mm_set1_epi16(0x00FF);
    __m128i y, uv;
    if (uyvy) {
        y = _mm_srli_epi16(in, 8);
        uv = _mm_and_si128(in, lowBytes);
    } else {
        y = _mm_and_si128(in, lowBytes);
        uv = _mm_srli_epi16(in, 8);
    }
    // uv lanes: U0 V0 U1 V1 ... as signed values; one multiply-add per pair
    // gives each chroma term, which then spreads over the pair's two pixels.
    uv = _mm_sub_epi16(uv, _mm_set1_epi16(128));
    const __m128i round = _mm_set1_epi32(512);
    auto term = [&](int ku, int kv) {
        // Each 32-bit lane holds ku in its low half and kv in its high half, matching the U, V
        // order. The casts through uint16_t stop a negative factor's sign bits from overwriting
        // the other half.
        const __m128i k = _mm_set1_epi32(int32_t(uint32_t(uint16_t(ku)) | (uint32_t(uint16_t(kv)) << 16)));
        const __m128i t = _mm_srai_epi32(_mm_add_epi32(_mm_madd_epi16(uv, k), round), 10);
        const __m128i packed = _mm_packs_epi32(t, t);
        return _mm_unpacklo_epi16(packed, packed);
    };
    // These sums may fall below 0 or exceed 255; _mm_packus_epi16 in the callers clamps them.
    r = _mm_add_epi16(y, term(0, kYuvRv));
    g = _mm_add_epi16(y, term(kYuvGu, kYuvGv));
    b = _mm_add_epi16(y, term(kYuvBu, 0));
}
#endif

} // namespace

void Yuv422ToPlanar(const uint8_t* row, uint32_t width, bool uyvy, uint8_t* r, uint8_t* g, uint8_t* b)
{
    uint32_t x = 0;
#if ZELTO_SSE2
    // 16 pixels take 32 input bytes, hence two calls 16 bytes apart.
    for (; x + 16 <= width; x += 16) {
        __m128i r0, g0, b0, r1, g1, b1;
        yuv8Pixels(row + 2 * x, uyvy, r0, g0, b0);
        yuv8Pixels(row + 2 * x + 16, uyvy, r1, g1, b1);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(r + x), _mm_packus_epi16(r0, r1));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(g + x), _mm_packus_epi16(g0, g1));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(b + x), _mm_packus_epi16(b0, b1));
    }
#endif
    // Pixels are converted in pairs because they share chroma; a last pixel without a partner is
    // not written.
    for (; x + 2 <= width; x += 2) {
        int u, v, y0, y1;
        yuvPairScalar(row + 2 * x, uyvy, u, v, y0, y1);
        uint16_t rgb[3];
        YuvToRgb(y0, u, v, rgb);
        r[x] = uint8_t(rgb[0]), g[x] = uint8_t(rgb[1]), b[x] = uint8_t(rgb[2]);
        YuvToRgb(y1, u, v, rgb);
        r[x + 1] = uint8_t(rgb[0]), g[x + 1] = uint8_t(rgb[1]), b[x + 1] = uint8_t(rgb[2]);
    }
}

void Yuv422ToBgra(const uint8_t* row, uint32_t width, bool uyvy, uint8_t* dst)
{
    uint32_t x = 0;
#if ZELTO_SSE2
    for (; x + 16 <= width; x += 16) {
        __m128i r0, g0, b0, r1, g1, b1;
        yuv8Pixels(row + 2 * x, uyvy, r0, g0, b0);
        yuv8Pixels(row + 2 * x + 16, uyvy, r1, g1, b1);
        const __m128i r = _mm_packus_epi16(r0, r1);
        const __m128i g = _mm_packus_epi16(g0, g1);
        const __m128i b = _mm_packus_epi16(b0, b1);
        storeBgra(b, g, r, dst + 4 * size_t(x));
    }
#endif
    for (; x + 2 <= width; x += 2) {
        int u, v, y0, y1;
        yuvPairScalar(row + 2 * x, uyvy, u, v, y0, y1);
        uint16_t rgb[3];
        uint8_t* out = dst + 4 * size_t(x);
        YuvToRgb(y0, u, v, rgb);
        out[0] = uint8_t(rgb[2]), out[1] = uint8_t(rgb[1]), out[2] = uint8_t(rgb[0]), out[3] = 255;
        YuvToRgb(y1, u, v, rgb);
        out[4] = uint8_t(rgb[2]), out[5] = uint8_t(rgb[1]), out[6] = uint8_t(rgb[0]), out[7] = 255;
    }
}

namespace {

// c0, c1 and c2 stand for byte positions in the pixel, not colours, so callers choose RGBA or BGRA
// by the order of the arguments.
void packFour(const uint8_t* c0, const uint8_t* c1, const uint8_t* c2, uint32_t width, uint8_t* dst)
{
    uint32_t x = 0;
#if ZELTO_SSE2
    for (; x + 16 <= width; x += 16) {
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(c0 + x));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(c1 + x));
        const __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i*>(c2 + x));
        storeBgra(a, b, c, dst + 4 * size_t(x));
    }
#endif
    for (; x < width; ++x) {
        uint8_t* out = dst + 4 * size_t(x);
        out[0] = c0[x];
        out[1] = c1[x];
        out[2] = c2[x];
        out[3] = 255;
    }
}

void packThree(const uint8_t* c0, const uint8_t* c1, const uint8_t* c2, uint32_t width, uint8_t* dst)
{
    for (uint32_t x = 0; x < width; ++x) {
        uint8_t* out = dst + 3 * size_t(x);
        out[0] = c0[x];
        out[1] = c1[x];
        out[2] = c2[x];
    }
}

} // namespace

void PackBgra(const uint8_t* r, const uint8_t* g, const uint8_t* b, uint32_t width, uint8_t* dst)
{
    packFour(b, g, r, width, dst);
}

void PackRgba(const uint8_t* r, const uint8_t* g, const uint8_t* b, uint32_t width, uint8_t* dst)
{
    packFour(r, g, b, width, dst);
}

void PackRgb(const uint8_t* r, const uint8_t* g, const uint8_t* b, uint32_t width, uint8_t* dst)
{
    packThree(r, g, b, width, dst);
}

void PackBgr(const uint8_t* r, const uint8_t* g, const uint8_t* b, uint32_t width, uint8_t* dst)
{
    packThree(b, g, r, width, dst);
}

void Luma8(const uint8_t* r, const uint8_t* g, const uint8_t* b, uint32_t width, uint8_t* dst)
{
    // The weights add up to 256, so white needs no clamp: 255 gives (65280 + 128) >> 8 = 255. R
    // 200, G 100, B 50 gives 31978 >> 8 = 124.
    for (uint32_t x = 0; x < width; ++x)
        dst[x] = static_cast<uint8_t>((77u * r[x] + 150u * g[x] + 29u * b[x] + 128u) >> 8);
}

void Luma16(const uint16_t* r, const uint16_t* g, const uint16_t* b, uint32_t width, uint16_t* dst)
{
    // With 65535 in all three channels the sum is 16777088, which fits 32 bits.
    for (uint32_t x = 0; x < width; ++x)
        dst[x] = static_cast<uint16_t>((77u * r[x] + 150u * g[x] + 29u * b[x] + 128u) >> 8);
}

void GreyToBgra(const uint8_t* grey, uint32_t width, uint8_t* dst) { packFour(grey, grey, grey, width, dst); }

void GreyToRgb(const uint8_t* grey, uint32_t width, uint8_t* dst) { packThree(grey, grey, grey, width, dst); }

void ApplyLut8(const uint8_t* lut, const uint8_t* src, uint32_t width, uint8_t* dst)
{
    for (uint32_t x = 0; x < width; ++x)
        dst[x] = lut[src[x]];
}

// The index is not bounded here, so lut must reach the largest sample in src: 4096 entries for
// 12-bit data, 65536 for the full range.
void ApplyLut16To8(const uint8_t* lut, const uint16_t* src, uint32_t width, uint8_t* dst)
{
    for (uint32_t x = 0; x < width; ++x)
        dst[x] = lut[src[x]];
}

} // namespace Internal
} // namespace Zelto
