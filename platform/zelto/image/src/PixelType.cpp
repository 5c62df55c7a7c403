/*
 * Answers questions about pixel types and works out row and image sizes. Most predicates look the
 * type up in one constant table through find and give false, 0 or an undefined value for a type
 * not listed. Bits per pixel are instead read from the numeric code, so ComputeStride and the
 * functions built on it also work for well-formed codes the table lacks. CPixelTypeMapper
 * translates between names and types with the same table.
 */
#include <Zelto/ImageSize.h>
#include <Zelto/PixelType.h>

#include "Errors.h"
#include "ImageLayout.h"

#include <cctype>
#include <cstring>
#include <limits>

namespace Zelto {

namespace {

// Channel order is part of the kind, while alpha and planar storage are kept apart in PixelInfo,
// so Rgb covers RGB8, RGBa8 and RGB8_Planar alike.
enum Kind : uint8_t
{
    Mono,
    Bayer,
    Rgb,
    Bgr,
    Yuv
};
// How samples lie in memory, independent of Kind. Gvsp and Lsb are the two that IsPacked reports.
enum Packing : uint8_t
{
    Unpacked, // whole bytes or 16-bit little-endian words per sample
    Gvsp,     // two pixels in three bytes
    Lsb,      // LSB-first bit stream
    Planar,   // one plane per colour, one after the other
};

struct PixelInfo
{
    EPixelType type;
    const char* name;  // PFNC name
    const char* alias; // older name of the same code, or null
    Kind kind;
    Packing packing;
    uint8_t depth;   // significant bits per sample
    uint8_t samples; // samples per pixel
    // The fourth sample is alpha; samples counts it too.
    bool alpha;
};

// A type without a row here counts as unknown. Lookups take the first match, so a later row with
// the same code or name would be hidden. Names of Bayer rows must begin with "Bayer" and the two
// phase letters, because GetPixelColorFilter reads them from there.
const PixelInfo kPixelInfos[] = {
    {PixelType_Mono1packed, "Mono1packed", nullptr, Mono, Lsb, 1, 1, false},
    {PixelType_Mono2packed, "Mono2packed", nullptr, Mono, Lsb, 2, 1, false},
    {PixelType_Mono4packed, "Mono4packed", nullptr, Mono, Lsb, 4, 1, false},
    {PixelType_Mono1p, "Mono1p", nullptr, Mono, Lsb, 1, 1, false},
    {PixelType_Mono2p, "Mono2p", nullptr, Mono, Lsb, 2, 1, false},
    {PixelType_Mono4p, "Mono4p", nullptr, Mono, Lsb, 4, 1, false},
    {PixelType_Mono8, "Mono8", nullptr, Mono, Unpacked, 8, 1, false},
    {PixelType_Mono8signed, "Mono8s", "Mono8signed", Mono, Unpacked, 8, 1, false},
    {PixelType_Mono10, "Mono10", nullptr, Mono, Unpacked, 10, 1, false},
    {PixelType_Mono10packed, "Mono10Packed", nullptr, Mono, Gvsp, 10, 1, false},
    {PixelType_Mono10p, "Mono10p", nullptr, Mono, Lsb, 10, 1, false},
    {PixelType_Mono12, "Mono12", nullptr, Mono, Unpacked, 12, 1, false},
    {PixelType_Mono12packed, "Mono12Packed", nullptr, Mono, Gvsp, 12, 1, false},
    {PixelType_Mono12p, "Mono12p", nullptr, Mono, Lsb, 12, 1, false},
    {PixelType_Mono14, "Mono14", nullptr, Mono, Unpacked, 14, 1, false},
    {PixelType_Mono16, "Mono16", nullptr, Mono, Unpacked, 16, 1, false},

    {PixelType_BayerGR8, "BayerGR8", nullptr, Bayer, Unpacked, 8, 1, false},
    {PixelType_BayerRG8, "BayerRG8", nullptr, Bayer, Unpacked, 8, 1, false},
    {PixelType_BayerGB8, "BayerGB8", nullptr, Bayer, Unpacked, 8, 1, false},
    {PixelType_BayerBG8, "BayerBG8", nullptr, Bayer, Unpacked, 8, 1, false},
    {PixelType_BayerGR10, "BayerGR10", nullptr, Bayer, Unpacked, 10, 1, false},
    {PixelType_BayerRG10, "BayerRG10", nullptr, Bayer, Unpacked, 10, 1, false},
    {PixelType_BayerGB10, "BayerGB10", nullptr, Bayer, Unpacked, 10, 1, false},
    {PixelType_BayerBG10, "BayerBG10", nullptr, Bayer, Unpacked, 10, 1, false},
    {PixelType_BayerGR12, "BayerGR12", nullptr, Bayer, Unpacked, 12, 1, false},
    {PixelType_BayerRG12, "BayerRG12", nullptr, Bayer, Unpacked, 12, 1, false},
    {PixelType_BayerGB12, "BayerGB12", nullptr, Bayer, Unpacked, 12, 1, false},
    {PixelType_BayerBG12, "BayerBG12", nullptr, Bayer, Unpacked, 12, 1, false},
    {PixelType_BayerGR10packed, "BayerGR10Packed", nullptr, Bayer, Gvsp, 10, 1, false},
    {PixelType_BayerRG10packed, "BayerRG10Packed", nullptr, Bayer, Gvsp, 10, 1, false},
    {PixelType_BayerGB10packed, "BayerGB10Packed", nullptr, Bayer, Gvsp, 10, 1, false},
    {PixelType_BayerBG10packed, "BayerBG10Packed", nullptr, Bayer, Gvsp, 10, 1, false},
    {PixelType_BayerGR12packed, "BayerGR12Packed", nullptr, Bayer, Gvsp, 12, 1, false},
    {PixelType_BayerRG12packed, "BayerRG12Packed", nullptr, Bayer, Gvsp, 12, 1, false},
    {PixelType_BayerGB12packed, "BayerGB12Packed", nullptr, Bayer, Gvsp, 12, 1, false},
    {PixelType_BayerBG12packed, "BayerBG12Packed", nullptr, Bayer, Gvsp, 12, 1, false},
    {PixelType_BayerGR16, "BayerGR16", nullptr, Bayer, Unpacked, 16, 1, false},
    {PixelType_BayerRG16, "BayerRG16", nullptr, Bayer, Unpacked, 16, 1, false},
    {PixelType_BayerGB16, "BayerGB16", nullptr, Bayer, Unpacked, 16, 1, false},
    {PixelType_BayerBG16, "BayerBG16", nullptr, Bayer, Unpacked, 16, 1, false},
    {PixelType_BayerBG10p, "BayerBG10p", nullptr, Bayer, Lsb, 10, 1, false},
    {PixelType_BayerBG12p, "BayerBG12p", nullptr, Bayer, Lsb, 12, 1, false},
    {PixelType_BayerGB10p, "BayerGB10p", nullptr, Bayer, Lsb, 10, 1, false},
    {PixelType_BayerGB12p, "BayerGB12p", nullptr, Bayer, Lsb, 12, 1, false},
    {PixelType_BayerGR10p, "BayerGR10p", nullptr, Bayer, Lsb, 10, 1, false},
    {PixelType_BayerGR12p, "BayerGR12p", nullptr, Bayer, Lsb, 12, 1, false},
    {PixelType_BayerRG10p, "BayerRG10p", nullptr, Bayer, Lsb, 10, 1, false},
    {PixelType_BayerRG12p, "BayerRG12p", nullptr, Bayer, Lsb, 12, 1, false},

    {PixelType_RGB8packed, "RGB8", "RGB8Packed", Rgb, Unpacked, 8, 3, false},
    {PixelType_BGR8packed, "BGR8", "BGR8Packed", Bgr, Unpacked, 8, 3, false},
    {PixelType_RGBA8packed, "RGBa8", "RGBA8Packed", Rgb, Unpacked, 8, 4, true},
    {PixelType_BGRA8packed, "BGRa8", "BGRA8Packed", Bgr, Unpacked, 8, 4, true},
    {PixelType_RGB10packed, "RGB10", "RGB10Packed", Rgb, Unpacked, 10, 3, false},
    {PixelType_BGR10packed, "BGR10", "BGR10Packed", Bgr, Unpacked, 10, 3, false},
    {PixelType_RGB12packed, "RGB12", "RGB12Packed", Rgb, Unpacked, 12, 3, false},
    {PixelType_BGR12packed, "BGR12", "BGR12Packed", Bgr, Unpacked, 12, 3, false},
    {PixelType_RGB16packed, "RGB16", "RGB16Packed", Rgb, Unpacked, 16, 3, false},
    {PixelType_RGB8planar, "RGB8_Planar", "RGB8Planar", Rgb, Planar, 8, 3, false},
    {PixelType_RGB10planar, "RGB10_Planar", "RGB10Planar", Rgb, Planar, 10, 3, false},
    {PixelType_RGB12planar, "RGB12_Planar", "RGB12Planar", Rgb, Planar, 12, 3, false},
    {PixelType_RGB16planar, "RGB16_Planar", "RGB16Planar", Rgb, Planar, 16, 3, false},

    {PixelType_YUV411packed, "YUV411_8_UYYVYY", "YUV411Packed", Yuv, Unpacked, 8, 2, false},
    {PixelType_YUV422packed, "YUV422_8_UYVY", "YUV422Packed", Yuv, Unpacked, 8, 2, false},
    {PixelType_YUV444packed, "YUV8_UYV", "YUV444Packed", Yuv, Unpacked, 8, 3, false},
    {PixelType_YUV422_YUYV_Packed, "YUV422_8", "YUV422_YUYV_Packed", Yuv, Unpacked, 8, 2, false},
    {PixelType_YCbCr422_8, "YCbCr422_8", nullptr, Yuv, Unpacked, 8, 2, false},
    {PixelType_YCbCr422_8_CbYCrY, "YCbCr422_8_CbYCrY", nullptr, Yuv, Unpacked, 8, 2, false},
};

// The result points into the constant table, so it stays valid and is not to be freed; null means
// the type is not listed.
const PixelInfo* find(EPixelType pixelType)
{
    for (const PixelInfo& info : kPixelInfos) {
        if (info.type == pixelType)
            return &info;
    }
    return nullptr;
}

// ASCII letters only, whatever the locale: a Turkish one pairs 'i' with a
// dotted capital and 'I' with a dotless small letter.
char asciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool equalsIgnoringCase(const char* a, const char* b)
{
    for (; *a && *b; ++a, ++b) {
        if (asciiLower(*a) != asciiLower(*b))
            return false;
    }
    // At least one string has ended here, so this holds only when both have: "Mono1" against
    // "Mono10" compares the terminator with '0' and fails.
    return *a == *b;
}

} // namespace

// Asks the table, whereas IsPfncPixelType checks only the form of the code, so a well-formed code
// may still fail here.
bool IsKnownPixelType(EPixelType pixelType) { return find(pixelType) != nullptr; }

bool IsPfncPixelType(EPixelType pixelType)
{
    // A PFNC code: one class flag (mono or colour, in a standard or a custom
    // code) and the bits a pixel occupies; the low 16 bits number the format.
    const uint32_t code = static_cast<uint32_t>(pixelType);
    // The mask drops the topmost bit, which marks custom codes, so both sorts pass. Comparing for
    // equality rejects a code with both class flags set.
    const uint32_t flags = (code >> 24) & 0x7Fu;
    return (flags == (PixelMonoFlag >> 24) || flags == (PixelColorFlag >> 24)) && ((code >> 16) & 0xFFu) != 0;
}

// Counts occupied bits, not significant ones: 0x18 in bits 16 to 23 gives 24. A result of 0 means
// a malformed code, and ComputeStride relies on that to fail.
uint32_t BitPerPixel(EPixelType pixelType)
{
    // The occupied bits are part of the PFNC code, of formats this SDK
    // knows by name or not.
    return IsPfncPixelType(pixelType) ? (static_cast<uint32_t>(pixelType) >> 16) & 0xFFu : 0;
}

// Significant bits of one sample, so RGB8 gives 8, not 24, and Mono10 gives 10 although it is
// stored in 16-bit words.
uint32_t BitDepth(EPixelType pixelType)
{
    const PixelInfo* info = find(pixelType);
    return info ? info->depth : 0;
}

// Alpha counts, so BGRa8 gives 4. A Bayer type gives 1, as each pixel holds a single colour.
uint32_t SamplesPerPixel(EPixelType pixelType)
{
    const PixelInfo* info = find(pixelType);
    return info ? info->samples : 0;
}

bool IsMono(EPixelType pixelType)
{
    const PixelInfo* info = find(pixelType);
    return info && info->kind == Mono;
}

// Unlike IsMono this includes Bayer, whose raw data also has one sample per pixel.
bool IsMonoImage(EPixelType pixelType)
{
    const PixelInfo* info = find(pixelType);
    return info && (info->kind == Mono || info->kind == Bayer);
}

bool IsBayer(EPixelType pixelType)
{
    const PixelInfo* info = find(pixelType);
    return info && info->kind == Bayer;
}

// Bayer is left out, so each listed type is either a mono image or a colour image, and an unknown
// one is neither.
bool IsColorImage(EPixelType pixelType)
{
    const PixelInfo* info = find(pixelType);
    return info && (info->kind == Rgb || info->kind == Bgr || info->kind == Yuv);
}

// Also true with alpha and for planar types; a caller that assumes three interleaved samples must
// check IsRGBA and IsPlanar as well.
bool IsRGB(EPixelType pixelType)
{
    const PixelInfo* info = find(pixelType);
    return info && info->kind == Rgb;
}

bool IsBGR(EPixelType pixelType)
{
    const PixelInfo* info = find(pixelType);
    return info && info->kind == Bgr;
}

bool IsRGBA(EPixelType pixelType)
{
    const PixelInfo* info = find(pixelType);
    return info && info->kind == Rgb && info->alpha;
}

bool IsBGRA(EPixelType pixelType)
{
    const PixelInfo* info = find(pixelType);
    return info && info->kind == Bgr && info->alpha;
}

bool IsYUV(EPixelType pixelType)
{
    const PixelInfo* info = find(pixelType);
    return info && info->kind == Yuv;
}

bool IsPlanar(EPixelType pixelType)
{
    const PixelInfo* info = find(pixelType);
    return info && info->packing == Planar;
}

// Refers to samples sharing bytes, not to the word in a type's name: PixelType_RGB8packed is
// Unpacked in the table and gives false.
bool IsPacked(EPixelType pixelType)
{
    const PixelInfo* info = find(pixelType);
    return info && (info->packing == Gvsp || info->packing == Lsb);
}

// Two pixels fill three bytes even at 10 bits, so such data cannot be decoded like the bit stream
// IsPackedLsb reports.
bool IsPackedGvsp(EPixelType pixelType)
{
    const PixelInfo* info = find(pixelType);
    return info && info->packing == Gvsp;
}

// Samples follow each other without gaps: four 10-bit pixels fill five bytes, and a sample may
// straddle a byte border.
bool IsPackedLsb(EPixelType pixelType)
{
    const PixelInfo* info = find(pixelType);
    return info && info->packing == Lsb;
}

bool IsMonoPacked(EPixelType pixelType) { return IsMono(pixelType) && IsPacked(pixelType); }

bool IsBayerPacked(EPixelType pixelType) { return IsBayer(pixelType) && IsPacked(pixelType); }

// Depth alone does not decide: Mono12p has 12 bits but is a bit stream and gives false, while
// Mono12 and RGB12_Planar give true.
bool Is16BitSample(EPixelType pixelType)
{
    const PixelInfo* info = find(pixelType);
    return info && info->packing != Gvsp && info->packing != Lsb && info->depth > 8;
}

EPixelColorFilter GetPixelColorFilter(EPixelType pixelType)
{
    const PixelInfo* info = find(pixelType);
    if (!info || info->kind != Bayer)
        return PCF_Undefined;
    // The phase is spelled in the name right after "Bayer".
    const char* phase = info->name + 5;
    // For "BayerGB10p" phase points at "GB10p"; comparing two letters ignores the depth and
    // packing that follow.
    if (std::strncmp(phase, "RG", 2) == 0)
        return PCF_BayerRG;
    if (std::strncmp(phase, "GB", 2) == 0)
        return PCF_BayerGB;
    if (std::strncmp(phase, "GR", 2) == 0)
        return PCF_BayerGR;
    // BG is the phase left over, so a new Bayer row with any other spelling would also end up
    // here.
    return PCF_BayerBG;
}

// Returns false and leaves stride untouched when the code is malformed or the padding does not
// fit. A width of 0 is accepted and gives the padding alone.
bool ComputeStride(size_t& stride, EPixelType pixelType, uint32_t width, size_t paddingX)
{
    const uint32_t bits = BitPerPixel(pixelType);
    if (bits == 0)
        return false;
    // Rounds up to whole bytes: 5 pixels of 12 bits are 60 bits, and (60 + 7) / 8 = 8. The product
    // is taken in 64 bits because width times bits may exceed 32.
    const uint64_t rowBytes = (uint64_t(width) * bits + 7) / 8;
    // Tests by subtraction, since a wrapped sum would come out small and look valid.
    if (paddingX > std::numeric_limits<size_t>::max() - rowBytes)
        return false;
    stride = static_cast<size_t>(rowBytes) + paddingX;
    return true;
}

// The inverse of ComputeStride: takes the row without padding and returns what the stride has
// beyond it. 5 pixels of 12 bits in a stride of 12 bytes give 12 - 8 = 4.
size_t ComputePaddingX(size_t stride, EPixelType pixelType, uint32_t width)
{
    size_t rowBytes = 0;
    if (!ComputeStride(rowBytes, pixelType, width, 0))
        Internal::ThrowInvalidArgument("Unknown pixel type " + std::to_string(int32_t(pixelType)) + ".");
    // The difference is unsigned, so without this test a short stride would turn into a huge
    // padding.
    if (stride < rowBytes)
        Internal::ThrowInvalidArgument("A row of " + std::to_string(width) + " pixels needs " + std::to_string(rowBytes)
                                       + " bytes, more than the stride of " + std::to_string(stride) + " bytes.");
    return stride - rowBytes;
}

// The padding after the last row is counted too, and a height of 0 gives 0.
size_t ComputeBufferSize(EPixelType pixelType, uint32_t width, uint32_t height, size_t paddingX)
{
    size_t stride = 0;
    if (!ComputeStride(stride, pixelType, width, paddingX))
        Internal::ThrowInvalidArgument("Unknown pixel type " + std::to_string(int32_t(pixelType)) + ".");
    // Testing height first avoids a division by zero; dividing the limit detects an overflow
    // before the product is formed.
    if (height != 0 && stride > std::numeric_limits<size_t>::max() / height)
        Internal::ThrowInvalidArgument("The image size overflows.");
    return stride * height;
}

// Reports failure by returning 0, where ComputeBufferSize throws. The reason goes to why unless
// that is null; on success why is left as it was.
size_t ComputeImageSize(EPixelType pixelType, uint32_t width, uint32_t height, size_t paddingX, std::string* why)
{
    Internal::Layout layout;
    std::string reason;
    // Empty images are turned away first, so TryComputeLayout sees only non-zero dimensions.
    if (width == 0 || height == 0)
        reason = "an image of " + std::to_string(width) + " x " + std::to_string(height) + " pixels has no pixels";
    else if (Internal::TryComputeLayout(pixelType, width, height, paddingX, layout, reason))
        return layout.minSize;
    else
        reason = "the " + reason;
    if (why)
        *why = reason;
    return 0;
}

// Accepts the name or the older alias in any ASCII case, so "RGB8" and "rgb8packed" give the same
// type. Null gives PixelType_Undefined, like an unknown name.
EPixelType CPixelTypeMapper::GetZeltoPixelTypeByName(const char* name)
{
    if (!name)
        return PixelType_Undefined;
    for (const PixelInfo& info : kPixelInfos) {
        if (equalsIgnoringCase(name, info.name) || (info.alias && equalsIgnoringCase(name, info.alias)))
            return info.type;
    }
    return PixelType_Undefined;
}

EPixelType CPixelTypeMapper::GetZeltoPixelTypeByName(const std::string& name)
{
    return GetZeltoPixelTypeByName(name.c_str());
}

// Gives the PFNC name even for a type found by its alias: "RGB8Packed" comes back as "RGB8". An
// unknown type gives an empty string, not null.
const char* CPixelTypeMapper::GetNameByPixelType(EPixelType pixelType)
{
    const PixelInfo* info = find(pixelType);
    return info ? info->name : "";
}

} // namespace Zelto
