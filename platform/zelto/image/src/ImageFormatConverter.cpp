/*
 * Converts images between pixel formats, row by row. The setters store checked parameters in a
 * register block, and Convert checks its buffers, takes a snapshot of those parameters and hands
 * the rows to bands that run on a few threads. An eight-bit output goes through a lookup table
 * built before the bands start; a 16-bit output keeps the source depth and is only shifted into
 * place. Common format pairs have loops of their own, and the rest pass through planar scratch
 * rows. The snapshot, the table and the scratch rows belong to the converter object, so one object
 * can run only one conversion at a time.
 */
#include <Zelto/ImageFormatConverter.h>
#include <Zelto/ZeltoImage.h>

#include "ConverterParameters.h"
#include "Errors.h"
#include "ImageLayout.h"
#include "Kernels.h"
#include "RowBands.h"
#include "Unpack.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <sched.h>
#include <vector>

namespace Zelto {

using namespace Internal;

namespace {

// Splits the work in two: these outputs use the eight-bit table, while the others that
// IsSupportedOutputFormat accepts take the 16-bit path. A new eight-bit output also needs a case
// in the switch of convertRows, whose default writes BGR8.
bool isOutput8(EPixelType t)
{
    return t == PixelType_Mono8 || t == PixelType_RGB8packed || t == PixelType_BGR8packed || t == PixelType_RGBA8packed
        || t == PixelType_BGRA8packed;
}

bool is422(EPixelType t)
{
    return t == PixelType_YUV422packed || t == PixelType_YUV422_YUYV_Packed || t == PixelType_YCbCr422_8
        || t == PixelType_YCbCr422_8_CbYCrY;
}

// Gives the byte order flag of the 4:2:2 kernels. It means something only for types that pass
// is422, because any other type also yields false.
bool isUyvy(EPixelType t) { return t == PixelType_YUV422packed || t == PixelType_YCbCr422_8_CbYCrY; }

// Writes the low byte first whatever the byte order of the machine, and needs no alignment of p.
// 0xABC0 is stored as C0 AB.
inline void store16(uint8_t* p, uint16_t v)
{
    p[0] = static_cast<uint8_t>(v);
    p[1] = static_cast<uint8_t>(v >> 8);
}

// The kind of row r of a Bayer mosaic: whether it holds red (or blue)
// sites and whether its first pixel is green.
void bayerRow(EPixelType type, uint32_t r, bool& redRow, bool& greenFirst)
{
    // The phase describes row 0 and odd rows invert both flags. With PCF_BayerRG, row 0 is red and
    // starts on a red site, so greenFirst is false; row 1 is blue and starts on green.
    const EPixelColorFilter phase = GetPixelColorFilter(type);
    const bool evenRowRed = phase == PCF_BayerRG || phase == PCF_BayerGR;
    const bool evenRowGreenFirst = phase == PCF_BayerGR || phase == PCF_BayerGB;
    redRow = (r & 1) ? !evenRowRed : evenRowRed;
    greenFirst = (r & 1) ? !evenRowGreenFirst : evenRowGreenFirst;
}

} // namespace

// Holds the state that outlives a call. convert prepares the table and the scratch on the calling
// thread; the bands then only read p and the table, and each writes its own scratch set and its
// own destination rows.
class CImageFormatConverter::Private
{
public:
    // The parameters live in a small register block, which the node map
    // reads and writes too; a conversion works on a snapshot of them.
    Internal::CConverterParameters registers;
    // Convert fills this before anything reads it, so a parameter changed through the node map
    // during a conversion takes effect in the next one.
    Internal::ConverterParameters p; // snapshot of the running conversion

    // Writes one checked value into the register block, keeping the others.
    template <class Field, class Value>
    void store(Field Internal::ConverterParameters::*field, Value value)
    {
        Internal::ConverterParameters parameters = registers.Load();
        parameters.*field = value;
        registers.Store(parameters);
    }

    // Tables of the last conversion, rebuilt when depth or parameters change.
    std::vector<uint8_t> lut8;
    // Depth, gamma and method together are the key under which prepareLut8 may keep the table. A
    // new parameter that influences the table has to join this key, or old entries would be used.
    uint32_t lut8Depth = 0;
    double lut8Gamma = 0;
    EMonoConversionMethod lut8Method = MonoConversionMethod_Truncate;
    // True when each entry equals its index, which is possible only for 256 entries. The row code
    // then skips the lookup, and some loops are allowed only in this case.
    bool lut8Identity = true;
    bool lut8Truncates = true; // the table keeps the top eight bits

    // Row scratch, one set per band of rows.
    struct SScratch
    {
        void sized(uint32_t width);
        std::vector<uint16_t> rows16[3];
        // Interleaved R, G, B, three samples per pixel, unlike the separate rows in the other
        // members.
        std::vector<uint16_t> rgb16;
        std::vector<uint16_t> planes16[3];
        std::vector<uint8_t> planes8[3];
        std::vector<uint8_t> grey8;
    };
    // Large images are converted in bands of rows on a few threads.
    CRowBands bands{bandsOfMachine()};
    // Must stay declared after bands: members are initialised in declaration order, and the number
    // of sets comes from bands.maxBands().
    std::vector<SScratch> scratch{bands.maxBands()};

    static unsigned bandsOfMachine()
    {
        // The processors this process may run on, at most four.
        cpu_set_t set;
        CPU_ZERO(&set);
        // Falls back to one processor if the affinity cannot be read. With 16 usable processors
        // the result is four, with two it is two.
        const int processors = sched_getaffinity(0, sizeof set, &set) == 0 ? CPU_COUNT(&set) : 1;
        return unsigned(std::max(1, std::min(4, processors)));
    }

    // Resolves the Unchanged setting to the orientation of the source. Callers compare the result
    // with the source orientation, and a difference means that the rows have to be flipped.
    static EImageOrientation outputOrientationFor(const ConverterParameters& p, EImageOrientation source)
    {
        switch (p.orientation) {
        case OutputOrientation_TopDown:
            return ImageOrientation_TopDown;
        case OutputOrientation_BottomUp:
            return ImageOrientation_BottomUp;
        default:
            return source;
        }
    }

    void prepareLut8(uint32_t depth);
    // Places a sample of the given depth in 16 bits. MSB alignment ignores leftShift: the 12-bit
    // value 0xABC becomes 0xABC0.
    uint16_t align16(uint32_t v, uint32_t depth) const
    {
        if (p.alignment == OutputBitAlignment_MsbAligned)
            return static_cast<uint16_t>(depth >= 16 ? v : v << (16 - depth));
        // The shift is done in 32 bits and then clamped, so high bits saturate instead of
        // wrapping. With a shift of 5, 0xABC gives 0x15780 and is stored as 0xFFFF. The setter's
        // limit of 15 keeps a 16-bit sample within 32 bits here.
        const uint32_t shifted = v << p.leftShift;
        return static_cast<uint16_t>(std::min<uint32_t>(shifted, 0xFFFF));
    }

    void convert(uint8_t* dst, size_t dstStride, const uint8_t* src, size_t srcStride, EPixelType srcType,
                 uint32_t width, uint32_t height, bool flip);

private:
    // Rows [r0, r1) of the image; the tables are ready.
    void convertRows(uint8_t* dst, size_t dstStride, const uint8_t* src, size_t srcStride, EPixelType srcType,
                     uint32_t width, uint32_t height, bool flip, uint32_t r0, uint32_t r1, SScratch& s);
    // Returns the neighbour rows that demosaicing needs, also beyond the image. For eight rows,
    // row -1 gives row 1 and row 8 gives row 6, so odd stays odd and even stays even. An image of
    // one row is its own neighbour.
    const uint8_t* rowAt(const uint8_t* src, size_t stride, uint32_t height, int64_t r) const
    {
        // Mirror by two rows so the colour sites stay in place.
        if (r < 0)
            r = height > 1 ? 1 : 0;
        else if (r >= int64_t(height))
            r = height > 1 ? int64_t(height) - 2 : 0;
        return src + size_t(r) * stride;
    }
    void planarRow8(const uint8_t* src, size_t srcStride, EPixelType type, uint32_t width, uint32_t height, uint32_t r,
                    const uint8_t*& grey, SScratch& s) const;
    void planarRow16(const uint8_t* src, size_t srcStride, EPixelType type, uint32_t width, uint32_t height, uint32_t r,
                     bool& isGrey, SScratch& s) const;
    static void zeroEdges8(uint32_t width, uint32_t height, uint32_t r, SScratch& s);
    static void zeroEdges16(uint32_t width, uint32_t height, uint32_t r, SScratch& s);
};

void CImageFormatConverter::Private::prepareLut8(uint32_t depth)
{
    const bool useGamma = p.monoMethod == MonoConversionMethod_Gamma;
    // Gamma counts only while the gamma method is active, so changing it under Truncate does not
    // cause a rebuild. The test for an empty table forces the first build, whatever the initial
    // key says.
    if (!lut8.empty() && lut8Depth == depth && lut8Method == p.monoMethod && (!useGamma || lut8Gamma == p.gamma))
        return;
    // One entry for each value of the source depth, so 256 for 8 bits and 65536 for 16. Samples
    // used as an index must stay below this size.
    const uint32_t size = 1u << depth;
    const double max = double(size - 1);
    lut8.resize(size);
    for (uint32_t v = 0; v < size; ++v) {
        uint32_t out;
        // Gamma maps to the full output range with rounding: at 12 bits and gamma 2, 2048 becomes
        // 180. Truncation drops low bits instead, so 0xABC becomes 0xAB. A 2-bit value of 1 is
        // stretched to 85, and a 4-bit value of 1 to 17.
        if (useGamma)
            out = static_cast<uint32_t>(std::lround(255.0 * std::pow(v / max, 1.0 / p.gamma)));
        else if (depth >= 8)
            out = v >> (depth - 8);
        else
            out = (v * 255 + (size - 1) / 2) / (size - 1); // 1, 2 and 4 bits stretch to the full range
        lut8[v] = static_cast<uint8_t>(std::min<uint32_t>(out, 255));
    }
    // Checked entry by entry rather than derived from the method, because gamma 1 at eight bits
    // also yields the identity and can use the same shortcuts.
    lut8Identity = depth == 8;
    for (uint32_t v = 0; lut8Identity && v < size; ++v)
        lut8Identity = lut8[v] == v;
    // A gamma of 1 does not pass this test at 12 bits: it rounds, so 15 becomes 1, while the shift
    // gives 0.
    lut8Truncates = depth >= 8;
    for (uint32_t v = 0; lut8Truncates && v < size; ++v)
        lut8Truncates = lut8[v] == v >> (depth - 8);
    lut8Depth = depth;
    lut8Method = p.monoMethod;
    lut8Gamma = p.gamma;
}

// Buffers grow but do not shrink, so repeated conversions of the same width allocate nothing here.
// Each row has room for sixteen samples beyond the width.
void CImageFormatConverter::Private::SScratch::sized(uint32_t width)
{
    const size_t w = size_t(width) + 16;
    for (auto& row : rows16)
        if (row.size() < w)
            row.resize(w);
    if (rgb16.size() < 3 * w)
        rgb16.resize(3 * w);
    for (auto& plane : planes16)
        if (plane.size() < w)
            plane.resize(w);
    for (auto& plane : planes8)
        if (plane.size() < w)
            plane.resize(w);
    if (grey8.size() < w)
        grey8.resize(w);
}

// Blacks out the pixels whose neighbourhood reaches outside the image: the whole first and last
// row, and the first and last pixel of the rows between. The width must not be zero, since
// plane[width - 1] is written; convert returns early in that case.
void CImageFormatConverter::Private::zeroEdges8(uint32_t width, uint32_t height, uint32_t r, SScratch& s)
{
    if (r == 0 || r + 1 >= height) {
        for (auto& plane : s.planes8)
            std::memset(plane.data(), 0, width);
        return;
    }
    for (auto& plane : s.planes8) {
        plane[0] = 0;
        plane[width - 1] = 0;
    }
}

// The 16-bit counterpart of zeroEdges8, working on planes16 under the same precondition on the
// width.
void CImageFormatConverter::Private::zeroEdges16(uint32_t width, uint32_t height, uint32_t r, SScratch& s)
{
    if (r == 0 || r + 1 >= height) {
        for (auto& plane : s.planes16)
            std::fill_n(plane.data(), width, 0);
        return;
    }
    for (auto& plane : s.planes16) {
        plane[0] = 0;
        plane[width - 1] = 0;
    }
}

// Row r of the source as planar 8-bit R, G, B in planes8, or, for mono
// sources, as one grey row returned in `grey`.
void CImageFormatConverter::Private::planarRow8(const uint8_t* src, size_t srcStride, EPixelType type, uint32_t width,
                                                uint32_t height, uint32_t r, const uint8_t*& grey, SScratch& s) const
{
    const uint8_t* row = src + size_t(r) * srcStride;
    const uint32_t depth = BitDepth(type);
    uint8_t* R = s.planes8[0].data();
    uint8_t* G = s.planes8[1].data();
    uint8_t* B = s.planes8[2].data();
    // The caller tells the two results apart by this pointer. Null means that the three planes
    // hold the row; otherwise only the grey row is valid and the planes keep older data.
    grey = nullptr;

    if (IsMono(type)) {
        // Unsigned eight-bit grey needs no unpacking, and with an identity table the source row
        // itself is returned without a copy. The caller must treat it as read-only. Signed samples
        // go through UnpackMonoRow instead.
        if (BitPerPixel(type) == 8 && type != PixelType_Mono8signed) {
            grey = row;
            if (!lut8Identity) {
                ApplyLut8(lut8.data(), row, width, s.grey8.data());
                grey = s.grey8.data();
            }
        } else {
            UnpackMonoRow(row, type, 0, width, s.rows16[0].data());
            ApplyLut16To8(lut8.data(), s.rows16[0].data(), width, s.grey8.data());
            grey = s.grey8.data();
        }
        return;
    }

    if (IsBayer(type)) {
        bool redRow, greenFirst;
        bayerRow(type, r, redRow, greenFirst);
        if (BitPerPixel(type) == 8) {
            // Colours are interpolated from the raw samples and the table is applied afterwards,
            // in place on each plane. Applying it first would interpolate between values already
            // changed by gamma.
            DemosaicRow8(rowAt(src, srcStride, height, int64_t(r) - 1), row,
                         rowAt(src, srcStride, height, int64_t(r) + 1), width, redRow, greenFirst, R, G, B);
            if (!lut8Identity)
                for (auto& plane : s.planes8)
                    ApplyLut8(lut8.data(), plane.data(), width, plane.data());
        } else {
            const uint8_t* rows[3] = {rowAt(src, srcStride, height, int64_t(r) - 1), row,
                                      rowAt(src, srcStride, height, int64_t(r) + 1)};
            for (int i = 0; i < 3; ++i)
                UnpackMonoRow(rows[i], type, 0, width, s.rows16[i].data());
            // Demosaicing runs at the source depth, and the table reduces the finished planes to
            // eight bits, so the low bits still count in the interpolation. Entry 1 of rows16 is
            // the current row, with its upper and lower neighbours around it.
            DemosaicRow16(s.rows16[0].data(), s.rows16[1].data(), s.rows16[2].data(), width, redRow, greenFirst,
                          s.planes16[0].data(), s.planes16[1].data(), s.planes16[2].data());
            for (int i = 0; i < 3; ++i)
                ApplyLut16To8(lut8.data(), s.planes16[i].data(), width, s.planes8[i].data());
        }
        if (p.edges == InconvertibleEdgeHandling_SetZero)
            zeroEdges8(width, height, r, s);
        return;
    }

    if (is422(type)) {
        Yuv422ToPlanar(row, width, isUyvy(type), R, G, B);
    } else if (IsPlanar(type)) {
        // The stride covers one row of all three planes, so a third of it is a row of one plane.
        // With eight bits, width 640 and height 480, the stride is 1920, a plane row 640 bytes and
        // a plane 307200 bytes. This works only without row padding, which checkSource ensures.
        const size_t planeSize = size_t(height) * srcStride / 3;
        const size_t planeRow = size_t(r) * srcStride / 3;
        for (int i = 0; i < 3; ++i) {
            const uint8_t* plane = src + i * planeSize + planeRow;
            if (depth == 8) {
                std::memcpy(s.planes8[i].data(), plane, width);
            } else {
                UnpackMonoRow(plane, PixelType_Mono16, 0, width, s.rows16[0].data());
                // Clears bits above the depth, since the table has only 1 << depth entries. For 10
                // bits the mask is 0x3FF; a stray higher bit would otherwise index past the end.
                for (uint32_t x = 0; x < width; ++x)
                    s.rows16[0][x] &= static_cast<uint16_t>((1u << depth) - 1);
                ApplyLut16To8(lut8.data(), s.rows16[0].data(), width, s.planes8[i].data());
            }
        }
        if (depth == 8 && !lut8Identity)
            for (auto& plane : s.planes8)
                ApplyLut8(lut8.data(), plane.data(), width, plane.data());
        return;
    } else {
        UnpackColorRow(row, type, 0, width, s.rgb16.data());
        const uint16_t* px = s.rgb16.data();
        // These samples already fit eight bits, so they are narrowed here and meet the table at
        // the end of the method. Deeper samples are looked up directly and return at once, because
        // a second pass through the table would change them again.
        if (depth == 8 || IsYUV(type)) {
            for (uint32_t x = 0; x < width; ++x, px += 3) {
                R[x] = static_cast<uint8_t>(px[0]);
                G[x] = static_cast<uint8_t>(px[1]);
                B[x] = static_cast<uint8_t>(px[2]);
            }
        } else {
            const uint8_t* lut = lut8.data();
            for (uint32_t x = 0; x < width; ++x, px += 3) {
                R[x] = lut[px[0]];
                G[x] = lut[px[1]];
                B[x] = lut[px[2]];
            }
            return;
        }
    }
    // Reached by 4:2:2 and by packed colour with eight-bit samples. The other branches have
    // applied the table themselves and returned.
    if (!lut8Identity)
        for (auto& plane : s.planes8)
            ApplyLut8(lut8.data(), plane.data(), width, plane.data());
}

// Row r of the source as planar R, G, B samples at the source depth in
// s.planes16, or as one grey row in s.planes16[0] (isGrey).
void CImageFormatConverter::Private::planarRow16(const uint8_t* src, size_t srcStride, EPixelType type, uint32_t width,
                                                 uint32_t height, uint32_t r, bool& isGrey, SScratch& s) const
{
    // No table is involved on this path. Samples keep their source depth and are scaled later by
    // align16, which is why convertRows passes the depth along.
    const uint8_t* row = src + size_t(r) * srcStride;
    isGrey = false;
    if (IsMono(type)) {
        UnpackMonoRow(row, type, 0, width, s.planes16[0].data());
        isGrey = true;
        return;
    }
    if (IsBayer(type)) {
        bool redRow, greenFirst;
        bayerRow(type, r, redRow, greenFirst);
        const uint8_t* rows[3] = {rowAt(src, srcStride, height, int64_t(r) - 1), row,
                                  rowAt(src, srcStride, height, int64_t(r) + 1)};
        // All three rows are unpacked for each output row, so no row depends on the one before and
        // a band can start anywhere in the image.
        for (int i = 0; i < 3; ++i)
            UnpackMonoRow(rows[i], type, 0, width, s.rows16[i].data());
        DemosaicRow16(s.rows16[0].data(), s.rows16[1].data(), s.rows16[2].data(), width, redRow, greenFirst,
                      s.planes16[0].data(), s.planes16[1].data(), s.planes16[2].data());
        if (p.edges == InconvertibleEdgeHandling_SetZero)
            zeroEdges16(width, height, r, s);
        return;
    }
    if (IsPlanar(type)) {
        const uint32_t depth = BitDepth(type);
        const size_t planeSize = size_t(height) * srcStride / 3;
        const size_t planeRow = size_t(r) * srcStride / 3;
        const EPixelType planeType = depth == 8 ? PixelType_Mono8 : PixelType_Mono16;
        for (int i = 0; i < 3; ++i) {
            UnpackMonoRow(src + i * planeSize + planeRow, planeType, 0, width, s.planes16[i].data());
            // Keeps each sample within its depth, so that align16 does not shift stray upper bits
            // into the result.
            for (uint32_t x = 0; x < width; ++x)
                s.planes16[i][x] &= static_cast<uint16_t>((1u << depth) - 1);
        }
        return;
    }
    // Handles the remaining colour types. 4:2:2 has no branch of its own here, unlike in
    // planarRow8.
    UnpackColorRow(row, type, 0, width, s.rgb16.data());
    const uint16_t* px = s.rgb16.data();
    for (uint32_t x = 0; x < width; ++x, px += 3) {
        s.planes16[0][x] = px[0];
        s.planes16[1][x] = px[1];
        s.planes16[2][x] = px[2];
    }
}

void CImageFormatConverter::Private::convert(uint8_t* dst, size_t dstStride, const uint8_t* src, size_t srcStride,
                                             EPixelType srcType, uint32_t width, uint32_t height, bool flip)
{
    if (width == 0 || height == 0) {
        // No pixels: the rows are nothing but their padding, zero as every row's.
        if (height != 0 && dstStride != 0)
            std::memset(dst, 0, dstStride * height);
        return;
    }
    // YUV sources count as eight bits deep whatever BitDepth reports, because their unpacked R, G,
    // B samples are eight-bit values. convertRows uses the same rule, and the two must agree.
    const uint32_t depth = IsYUV(srcType) ? 8 : BitDepth(srcType);
    // Has to happen before the bands start, since they all read the table without a lock. The
    // 16-bit outputs leave the old table as it is.
    if (isOutput8(p.outputType))
        prepareLut8(depth);
    const unsigned count = bands.bandsFor(height, uint64_t(dstStride) * height);
    // Sized here so that the bands do not have to allocate. The count must not exceed the number
    // of scratch sets, which is bands.maxBands().
    for (unsigned i = 0; i < count; ++i)
        scratch[i].sized(width);
    // Captures this call's variables by reference, so run may return only after the last band has
    // finished. The index selects the scratch set, and two bands must not share one.
    auto band = [&](uint32_t r0, uint32_t r1, unsigned i) {
        convertRows(dst, dstStride, src, srcStride, srcType, width, height, flip, r0, r1, scratch[i]);
    };
    bands.run(height, count, band);
}

void CImageFormatConverter::Private::convertRows(uint8_t* dst, size_t dstStride, const uint8_t* src, size_t srcStride,
                                                 EPixelType srcType, uint32_t width, uint32_t height, bool flip,
                                                 uint32_t r0, uint32_t r1, SScratch& s)
{
    // Computed for a single row without padding, just to learn how many bytes the pixels take. The
    // rest of the stride is padding, so dstStride must be at least rowBytes or the unsigned
    // difference would wrap.
    const Layout outLayout = ComputeLayout(p.outputType, width, 1, 0);
    const size_t padding = dstStride - outLayout.rowBytes;
    const uint32_t depth = IsYUV(srcType) ? 8 : BitDepth(srcType);

    // Flipping happens only on the output side: with four rows, source row 0 goes to row 3. The
    // mapping is one to one, so different bands still write different rows.
    auto outRow = [&](uint32_t r) { return dst + size_t(flip ? height - 1 - r : r) * dstStride; };

    // Same type, nothing to change: copy the rows.
    const bool sameLayout = srcType == p.outputType
        && (!isOutput8(p.outputType) || p.monoMethod == MonoConversionMethod_Truncate || p.gamma == 1.0)
        && (p.outputType != PixelType_Mono16 && p.outputType != PixelType_RGB16packed
                ? true
                : (p.alignment == OutputBitAlignment_MsbAligned || p.leftShift == 0));
    // Equal types alone are not enough: eight-bit data may still need a gamma other than 1, and
    // LSB-aligned 16-bit data a left shift. Only the pixel bytes are copied; the source padding is
    // replaced by zeros.
    if (sameLayout) {
        for (uint32_t r = r0; r < r1; ++r) {
            uint8_t* out = outRow(r);
            std::memcpy(out, src + size_t(r) * srcStride, outLayout.rowBytes);
            std::memset(out + outLayout.rowBytes, 0, padding);
        }
        return;
    }

    // The shortcuts that follow must give the result of the general loop at the end. Those that
    // skip the table therefore first test what it does, through lut8Identity or lut8Truncates.
    if (isOutput8(p.outputType)) {
        // The most common live-view case gets its own loop.
        if (p.outputType == PixelType_BGRA8packed && is422(srcType) && lut8Identity) {
            const bool uyvy = isUyvy(srcType);
            for (uint32_t r = r0; r < r1; ++r) {
                uint8_t* out = outRow(r);
                Yuv422ToBgra(src + size_t(r) * srcStride, width, uyvy, out);
                std::memset(out + outLayout.rowBytes, 0, padding);
            }
            return;
        }
        // Packed colour straight into BGRA, without the planar rows.
        if (p.outputType == PixelType_BGRA8packed
            && (srcType == PixelType_RGB8packed || srcType == PixelType_BGR8packed) && lut8Identity) {
            const bool rgb = srcType == PixelType_RGB8packed;
            for (uint32_t r = r0; r < r1; ++r) {
                const uint8_t* in = src + size_t(r) * srcStride;
                uint8_t* out = outRow(r);
                for (uint32_t x = 0; x < width; ++x, in += 3, out += 4) {
                    out[0] = rgb ? in[2] : in[0];
                    out[1] = in[1];
                    out[2] = rgb ? in[0] : in[2];
                    out[3] = 0xFF;
                }
                // Here out has already advanced past the last pixel, so the padding starts at out
                // itself, not at out plus rowBytes as in the other loops.
                std::memset(out, 0, padding);
            }
            return;
        }
        // Twelve-bit packed grey straight through the table, two pixels in
        // three bytes, without the 16-bit row.
        if (p.outputType == PixelType_Mono8 && srcType == PixelType_Mono12p && (width & 1) == 0) {
            // The loops write two pixels per step, so an odd width would overrun the row; such
            // images take the general path.
            const uint8_t* lut = lut8.data();
            if (lut8Truncates) {
                // The table keeps the top eight bits: the pixels' high bytes.
                for (uint32_t r = r0; r < r1; ++r) {
                    const uint8_t* in = src + size_t(r) * srcStride;
                    uint8_t* out = outRow(r);
                    for (uint32_t x = 0; x < width; x += 2, in += 3) {
                        // The first pixel's high bits are spread over two bytes. The pixels 0xABC
                        // and 0x123 are stored as BC 3A 12: B comes from the first byte and A from
                        // the low half of the second, giving 0xAB, and the third byte is 0x12 as
                        // it stands.
                        out[x] = uint8_t((in[0] >> 4) | (in[1] << 4));
                        out[x + 1] = in[2];
                    }
                    std::memset(out + width, 0, padding);
                }
                return;
            }
            for (uint32_t r = r0; r < r1; ++r) {
                const uint8_t* in = src + size_t(r) * srcStride;
                uint8_t* out = outRow(r);
                for (uint32_t x = 0; x < width; x += 2, in += 3) {
                    // Rebuilds the full 12-bit values as table indices. From BC 3A 12 the first is
                    // 0xBC with 0xA above it, 0xABC, and the second is 3 with 0x12 above it,
                    // 0x123.
                    out[x] = lut[in[0] | ((in[1] & 0x0F) << 8)];
                    out[x + 1] = lut[(in[1] >> 4) | (in[2] << 4)];
                }
                std::memset(out + width, 0, padding);
            }
            return;
        }
        if (p.outputType == PixelType_BGRA8packed && IsBayer(srcType) && BitPerPixel(srcType) == 8 && lut8Identity
            && p.edges == InconvertibleEdgeHandling_Extend) {
            // The kernel writes finished BGRA pixels, which leaves no planes to clear afterwards.
            // That is why the SetZero edge handling goes through planarRow8 instead.
            for (uint32_t r = r0; r < r1; ++r) {
                bool redRow, greenFirst;
                bayerRow(srcType, r, redRow, greenFirst);
                uint8_t* out = outRow(r);
                DemosaicRow8ToBgra(rowAt(src, srcStride, height, int64_t(r) - 1), src + size_t(r) * srcStride,
                                   rowAt(src, srcStride, height, int64_t(r) + 1), width, redRow, greenFirst, out);
                std::memset(out + outLayout.rowBytes, 0, padding);
            }
            return;
        }
        for (uint32_t r = r0; r < r1; ++r) {
            const uint8_t* grey = nullptr;
            planarRow8(src, srcStride, srcType, width, height, r, grey, s);
            const uint8_t* R = s.planes8[0].data();
            const uint8_t* G = s.planes8[1].data();
            const uint8_t* B = s.planes8[2].data();
            uint8_t* out = outRow(r);
            switch (p.outputType) {
            case PixelType_Mono8:
                // A grey row is copied as it is. Colour is reduced to luma after the table, so
                // gamma acts on R, G and B and not on the luma value.
                if (grey)
                    std::memcpy(out, grey, width);
                else
                    Luma8(R, G, B, width, out);
                break;
            case PixelType_BGRA8packed:
                grey ? GreyToBgra(grey, width, out) : PackBgra(R, G, B, width, out);
                break;
            case PixelType_RGBA8packed:
                grey ? GreyToBgra(grey, width, out) : PackRgba(R, G, B, width, out);
                break;
            case PixelType_RGB8packed:
                grey ? GreyToRgb(grey, width, out) : PackRgb(R, G, B, width, out);
                break;
            default: // BGR8
                // GreyToRgb serves both byte orders, because the three channels of a grey pixel
                // are equal.
                grey ? GreyToRgb(grey, width, out) : PackBgr(R, G, B, width, out);
                break;
            }
            std::memset(out + outLayout.rowBytes, 0, padding);
        }
        return;
    }

    // 16-bit outputs.
    for (uint32_t r = r0; r < r1; ++r) {
        bool isGrey = false;
        planarRow16(src, srcStride, srcType, width, height, r, isGrey, s);
        uint8_t* out = outRow(r);
        const uint16_t* R = s.planes16[0].data();
        const uint16_t* G = s.planes16[1].data();
        const uint16_t* B = s.planes16[2].data();
        if (p.outputType == PixelType_Mono16) {
            const uint16_t* grey = R;
            if (!isGrey) {
                // rows16[0] can hold the luma row because planarRow16 has finished with it by now.
                // The next row overwrites it.
                Luma16(R, G, B, width, s.rows16[0].data());
                grey = s.rows16[0].data();
            }
            for (uint32_t x = 0; x < width; ++x)
                store16(out + 2 * size_t(x), align16(grey[x], depth));
        } else { // RGB16
            // All three pointers refer to the one grey row, since planes 1 and 2 were not filled
            // for this source.
            if (isGrey) {
                G = B = R;
            }
            for (uint32_t x = 0; x < width; ++x) {
                uint8_t* px = out + 6 * size_t(x);
                store16(px, align16(R[x], depth));
                store16(px + 2, align16(G[x], depth));
                store16(px + 4, align16(B[x], depth));
            }
        }
        std::memset(out + outLayout.rowBytes, 0, padding);
    }
}

CImageFormatConverter::CImageFormatConverter() : d(new Private) {}

CImageFormatConverter::~CImageFormatConverter() = default;

void CImageFormatConverter::SetOutputPixelFormat(EPixelType pixelType)
{
    // The check comes before the store, as in the other setters, so a refused value leaves the
    // registers as they were.
    if (!IsSupportedOutputFormat(pixelType))
        ThrowInvalidArgument("The " + PixelTypeText(pixelType) + " is not supported as output format.");
    d->store(&Internal::ConverterParameters::outputType, pixelType);
}

EPixelType CImageFormatConverter::GetOutputPixelFormat() const { return d->registers.Load().outputType; }

void CImageFormatConverter::SetOutputPaddingX(size_t paddingX)
{
    // The limit itself, 1048576 bytes, is still accepted.
    if (paddingX > (1u << 20))
        ThrowInvalidArgument("The output padding of " + std::to_string(paddingX) + " bytes is too large.");
    d->store(&Internal::ConverterParameters::outputPaddingX, paddingX);
}

size_t CImageFormatConverter::GetOutputPaddingX() const { return d->registers.Load().outputPaddingX; }

void CImageFormatConverter::SetOutputBitAlignment(EOutputBitAlignment alignment)
{
    // An enum variable can hold a number that has no enumerator, for example after a cast, so the
    // value is compared with the known ones.
    if (alignment != OutputBitAlignment_LsbAligned && alignment != OutputBitAlignment_MsbAligned)
        ThrowInvalidArgument("Unknown output bit alignment " + std::to_string(int(alignment)) + ".");
    d->store(&Internal::ConverterParameters::alignment, alignment);
}

EOutputBitAlignment CImageFormatConverter::GetOutputBitAlignment() const { return d->registers.Load().alignment; }

void CImageFormatConverter::SetInconvertibleEdgeHandling(EInconvertibleEdgeHandling handling)
{
    if (handling != InconvertibleEdgeHandling_SetZero && handling != InconvertibleEdgeHandling_Extend)
        ThrowInvalidArgument("Unknown edge handling " + std::to_string(int(handling)) + ".");
    d->store(&Internal::ConverterParameters::edges, handling);
}

EInconvertibleEdgeHandling CImageFormatConverter::GetInconvertibleEdgeHandling() const
{
    return d->registers.Load().edges;
}

void CImageFormatConverter::SetMonoConversionMethod(EMonoConversionMethod method)
{
    if (method != MonoConversionMethod_Truncate && method != MonoConversionMethod_Gamma)
        ThrowInvalidArgument("Unknown mono conversion method " + std::to_string(int(method)) + ".");
    d->store(&Internal::ConverterParameters::monoMethod, method);
}

EMonoConversionMethod CImageFormatConverter::GetMonoConversionMethod() const { return d->registers.Load().monoMethod; }

void CImageFormatConverter::SetGamma(double gamma)
{
    // Written as a negated range test so that NaN is refused too: its comparisons are false, while
    // a plain test for too small or too large would let it pass. prepareLut8 divides by this
    // value, so zero must stay out.
    if (!(gamma >= 0.1 && gamma <= 10.0))
        ThrowInvalidArgument("The gamma value must lie between 0.1 and 10.");
    d->store(&Internal::ConverterParameters::gamma, gamma);
}

double CImageFormatConverter::GetGamma() const { return d->registers.Load().gamma; }

void CImageFormatConverter::SetAdditionalLeftShift(uint32_t shift)
{
    // The bound protects the 32-bit shift in align16.
    if (shift > 15)
        ThrowInvalidArgument("The additional left shift must lie between 0 and 15.");
    d->store(&Internal::ConverterParameters::leftShift, shift);
}

uint32_t CImageFormatConverter::GetAdditionalLeftShift() const { return d->registers.Load().leftShift; }

void CImageFormatConverter::SetOutputOrientation(EOutputOrientation orientation)
{
    // Relies on the enumerators being consecutive, with Unchanged the lowest and BottomUp the
    // highest.
    if (orientation < OutputOrientation_Unchanged || orientation > OutputOrientation_BottomUp)
        ThrowInvalidArgument("Unknown output orientation " + std::to_string(int(orientation)) + ".");
    d->store(&Internal::ConverterParameters::orientation, orientation);
}

EOutputOrientation CImageFormatConverter::GetOutputOrientation() const { return d->registers.Load().orientation; }

GenApi::INodeMap& CImageFormatConverter::GetNodeMap() { return d->registers.NodeMap(); }

bool CImageFormatConverter::IsSupportedInputFormat(EPixelType pixelType) { return IsKnownPixelType(pixelType); }

bool CImageFormatConverter::IsSupportedOutputFormat(EPixelType pixelType)
{
    return isOutput8(pixelType) || pixelType == PixelType_Mono16 || pixelType == PixelType_RGB16packed;
}

bool CImageFormatConverter::ImageHasDestinationFormat(const IImage& image) const
{
    const ConverterParameters p = d->registers.Load();
    // With orientation Unchanged the last test holds for every image, because the source
    // orientation is returned. With TopDown, only a top-down image passes.
    return image.IsValid() && image.GetPixelType() == p.outputType && image.GetPaddingX() == p.outputPaddingX
        && Private::outputOrientationFor(p, image.GetOrientation()) == image.GetOrientation();
}

size_t CImageFormatConverter::GetBufferSizeForConversion(EPixelType sourcePixelType, uint32_t width,
                                                         uint32_t height) const
{
    // The source type is checked but does not affect the size, which follows from the output type,
    // the dimensions and the output padding alone.
    if (!IsSupportedInputFormat(sourcePixelType))
        ThrowInvalidArgument("The " + PixelTypeText(sourcePixelType) + " cannot be converted.");
    const ConverterParameters p = d->registers.Load();
    return ComputeLayout(p.outputType, width, height, p.outputPaddingX).fullSize;
}

size_t CImageFormatConverter::GetBufferSizeForConversion(const IImage& sourceImage) const
{
    return GetBufferSizeForConversion(sourceImage.GetPixelType(), sourceImage.GetWidth(), sourceImage.GetHeight());
}

namespace {

// Shared by both raw-buffer overloads of Convert. The type is checked first, so that no layout is
// computed for an unknown one.
Layout checkSource(const void* buffer, size_t size, EPixelType type, uint32_t width, uint32_t height, size_t paddingX)
{
    if (!CImageFormatConverter::IsSupportedInputFormat(type))
        ThrowInvalidArgument("The " + PixelTypeText(type) + " cannot be converted.");
    const Layout layout = ComputeLayout(type, width, height, paddingX);
    CheckBuffer(layout, buffer, size, "source buffer");
    // planarRow8 and planarRow16 find the planes by dividing the stride by three, which padding at
    // the end of a row would upset.
    if (IsPlanar(type) && paddingX != 0)
        ThrowInvalidArgument("Planar images with row padding are not supported.");
    return layout;
}

// Treats the ranges as half-open, so neighbours that only touch do not overlap: 100 to 200 and 200
// to 300 are separate. An empty range overlaps nothing. Integers are compared because ordering
// pointers into unrelated objects is not defined by the language.
bool rangesOverlap(const void* a, size_t aSize, const void* b, size_t bSize)
{
    const auto pa = reinterpret_cast<uintptr_t>(a);
    const auto pb = reinterpret_cast<uintptr_t>(b);
    return aSize && bSize && pa < pb + bSize && pb < pa + aSize;
}

} // namespace

void CImageFormatConverter::Convert(void* destinationBuffer, size_t destinationBufferSize, const void* sourceBuffer,
                                    size_t sourceBufferSize, EPixelType sourcePixelType, uint32_t width,
                                    uint32_t height, size_t sourcePaddingX, EImageOrientation sourceOrientation)
{
    const Layout in = checkSource(sourceBuffer, sourceBufferSize, sourcePixelType, width, height, sourcePaddingX);
    // Layout, orientation and conversion all use this one snapshot, so the checked sizes match
    // what the rows will write.
    d->p = d->registers.Load();
    const Layout out = ComputeLayout(d->p.outputType, width, height, d->p.outputPaddingX);
    // A null destination is accepted when the result takes no bytes.
    if (!destinationBuffer && out.fullSize)
        ThrowInvalidArgument("The destination buffer is null.");
    if (destinationBufferSize < out.fullSize)
        ThrowInvalidArgument("The destination buffer holds " + std::to_string(destinationBufferSize)
                             + " bytes; the converted image needs " + std::to_string(out.fullSize) + ".");
    // Rows are written while later ones are still being read, possibly by several threads and in
    // flipped order, so converting in place cannot work. The layout sizes are compared rather than
    // the passed ones, so unused space after the image does not matter.
    if (rangesOverlap(destinationBuffer, out.fullSize, sourceBuffer, in.minSize))
        ThrowInvalidArgument("The destination buffer overlaps the source buffer.");
    const bool flip = Private::outputOrientationFor(d->p, sourceOrientation) != sourceOrientation;
    d->convert(static_cast<uint8_t*>(destinationBuffer), out.stride, static_cast<const uint8_t*>(sourceBuffer),
               in.stride, sourcePixelType, width, height, flip);
}

void CImageFormatConverter::Convert(void* destinationBuffer, size_t destinationBufferSize, const IImage& sourceImage)
{
    if (!sourceImage.IsValid())
        ThrowInvalidArgument("The source image is not valid.");
    Convert(destinationBuffer, destinationBufferSize, sourceImage.GetBuffer(), sourceImage.GetImageSize(),
            sourceImage.GetPixelType(), sourceImage.GetWidth(), sourceImage.GetHeight(), sourceImage.GetPaddingX(),
            sourceImage.GetOrientation());
}

void CImageFormatConverter::Convert(IReusableImage& destinationImage, const void* sourceBuffer, size_t sourceBufferSize,
                                    EPixelType sourcePixelType, uint32_t width, uint32_t height, size_t sourcePaddingX,
                                    EImageOrientation sourceOrientation)
{
    // Checked before the destination is touched, so a bad source leaves the target image as it
    // was.
    checkSource(sourceBuffer, sourceBufferSize, sourcePixelType, width, height, sourcePaddingX);
    const ConverterParameters p = d->registers.Load();
    const EImageOrientation orientation = Private::outputOrientationFor(p, sourceOrientation);
    // The target may share memory with the source (converting an image into
    // itself, or into a view of it): convert into a fresh image then.
    const Layout out = ComputeLayout(p.outputType, width, height, p.outputPaddingX);
    // The larger of the two sizes is used because Reset may keep the buffer: the range must cover
    // both the pixels there now and those about to be written.
    const bool overlaps = destinationImage.IsValid()
        && rangesOverlap(destinationImage.GetBuffer(), std::max(out.fullSize, destinationImage.GetImageSize()),
                         sourceBuffer, sourceBufferSize);
    if (overlaps) {
        CZeltoImage copy;
        copy.CopyImage(sourceBuffer, sourceBufferSize, sourcePixelType, width, height, sourcePaddingX,
                       sourceOrientation);
        // The copy has memory of its own, so the nested call does not take this branch again. The
        // copy stays alive until that call returns.
        Convert(destinationImage, copy);
        return;
    }
    destinationImage.Reset(p.outputType, width, height, p.outputPaddingX, orientation);
    // Asked again because Reset may have given the image another buffer, and because the first
    // test is skipped for a target that was not valid.
    if (rangesOverlap(destinationImage.GetBuffer(), destinationImage.GetImageSize(), sourceBuffer, sourceBufferSize))
        ThrowInvalidArgument("The target image shares its pixels with the source.");
    Convert(destinationImage.GetBuffer(), destinationImage.GetImageSize(), sourceBuffer, sourceBufferSize,
            sourcePixelType, width, height, sourcePaddingX, sourceOrientation);
}

void CImageFormatConverter::Convert(IReusableImage& destinationImage, const IImage& sourceImage)
{
    // Checked before the image's buffer and dimensions are read for the raw-buffer overload, which
    // does the remaining checks.
    if (!sourceImage.IsValid())
        ThrowInvalidArgument("The source image is not valid.");
    Convert(destinationImage, sourceImage.GetBuffer(), sourceImage.GetImageSize(), sourceImage.GetPixelType(),
            sourceImage.GetWidth(), sourceImage.GetHeight(), sourceImage.GetPaddingX(), sourceImage.GetOrientation());
}

} // namespace Zelto
