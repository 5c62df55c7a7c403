#pragma once

// Pixel types of the camera SDK and what can be asked about them.
//
// A pixel type's value is its GenICam PFNC code:
//   bit 31      vendor-specific type (the SDK's own 1/2/4-bit packed mono)
//   bits 24..31 colour class: 0x01 mono (Bayer included), 0x02 colour
//   bits 16..23 bits each pixel occupies in the buffer
//   bits 0..15  the type's id
// Rows always start on a byte boundary; `paddingX` bytes follow each row.

#include <Zelto/ZeltoImageExport.h>

#include <cstddef>
#include <cstdint>
#include <string>

namespace Zelto {

enum EPixelType : int32_t
{
    PixelType_Undefined = -1,

    // Mono
    PixelType_Mono1packed = int32_t(0x8101000C),
    PixelType_Mono2packed = int32_t(0x8102000D),
    PixelType_Mono4packed = int32_t(0x8104000E),
    PixelType_Mono1p = 0x01010037,
    PixelType_Mono2p = 0x01020038,
    PixelType_Mono4p = 0x01040039,
    PixelType_Mono8 = 0x01080001,
    PixelType_Mono8signed = 0x01080002,
    PixelType_Mono10 = 0x01100003,
    PixelType_Mono10packed = 0x010C0004,
    PixelType_Mono10p = 0x010A0046,
    PixelType_Mono12 = 0x01100005,
    PixelType_Mono12packed = 0x010C0006,
    PixelType_Mono12p = 0x010C0047,
    PixelType_Mono14 = 0x01100025,
    PixelType_Mono16 = 0x01100007,

    // Bayer: 8 bit
    PixelType_BayerGR8 = 0x01080008,
    PixelType_BayerRG8 = 0x01080009,
    PixelType_BayerGB8 = 0x0108000A,
    PixelType_BayerBG8 = 0x0108000B,
    // Bayer: 10 and 12 bit in 16-bit samples
    PixelType_BayerGR10 = 0x0110000C,
    PixelType_BayerRG10 = 0x0110000D,
    PixelType_BayerGB10 = 0x0110000E,
    PixelType_BayerBG10 = 0x0110000F,
    PixelType_BayerGR12 = 0x01100010,
    PixelType_BayerRG12 = 0x01100011,
    PixelType_BayerGB12 = 0x01100012,
    PixelType_BayerBG12 = 0x01100013,
    // Bayer: two pixels in three bytes
    PixelType_BayerGR10packed = 0x010C0026,
    PixelType_BayerRG10packed = 0x010C0027,
    PixelType_BayerGB10packed = 0x010C0028,
    PixelType_BayerBG10packed = 0x010C0029,
    PixelType_BayerGR12packed = 0x010C002A,
    PixelType_BayerRG12packed = 0x010C002B,
    PixelType_BayerGB12packed = 0x010C002C,
    PixelType_BayerBG12packed = 0x010C002D,
    // Bayer: 16 bit
    PixelType_BayerGR16 = 0x0110002E,
    PixelType_BayerRG16 = 0x0110002F,
    PixelType_BayerGB16 = 0x01100030,
    PixelType_BayerBG16 = 0x01100031,
    // Bayer: LSB-first bit streams
    PixelType_BayerBG10p = 0x010A0052,
    PixelType_BayerBG12p = 0x010C0053,
    PixelType_BayerGB10p = 0x010A0054,
    PixelType_BayerGB12p = 0x010C0055,
    PixelType_BayerGR10p = 0x010A0056,
    PixelType_BayerGR12p = 0x010C0057,
    PixelType_BayerRG10p = 0x010A0058,
    PixelType_BayerRG12p = 0x010C0059,

    // RGB and BGR
    PixelType_RGB8packed = 0x02180014,
    PixelType_BGR8packed = 0x02180015,
    PixelType_RGBA8packed = 0x02200016,
    PixelType_BGRA8packed = 0x02200017,
    PixelType_RGB10packed = 0x02300018,
    PixelType_BGR10packed = 0x02300019,
    PixelType_RGB12packed = 0x0230001A,
    PixelType_BGR12packed = 0x0230001B,
    PixelType_RGB16packed = 0x02300033,
    PixelType_RGB8planar = 0x02180021,
    PixelType_RGB10planar = 0x02300022,
    PixelType_RGB12planar = 0x02300023,
    PixelType_RGB16planar = 0x02300024,

    // YUV
    PixelType_YUV411packed = 0x020C001E,       // U Y Y V Y Y
    PixelType_YUV422packed = 0x0210001F,       // U Y V Y
    PixelType_YUV444packed = 0x02180020,       // U Y V
    PixelType_YUV422_YUYV_Packed = 0x02100032, // Y U Y V
    PixelType_YCbCr422_8 = 0x0210003B,         // Y Cb Y Cr
    PixelType_YCbCr422_8_CbYCrY = 0x02100043,  // Cb Y Cr Y

    // The names the GenICam pixel format naming convention gives the same codes.
    PixelType_RGB8 = PixelType_RGB8packed,
    PixelType_BGR8 = PixelType_BGR8packed,
    PixelType_RGBa8 = PixelType_RGBA8packed,
    PixelType_BGRa8 = PixelType_BGRA8packed,
    PixelType_RGB10 = PixelType_RGB10packed,
    PixelType_BGR10 = PixelType_BGR10packed,
    PixelType_RGB12 = PixelType_RGB12packed,
    PixelType_BGR12 = PixelType_BGR12packed,
    PixelType_RGB16 = PixelType_RGB16packed,
    PixelType_YUV422_8_UYVY = PixelType_YUV422packed,
    PixelType_YUV422_8 = PixelType_YUV422_YUYV_Packed,
    PixelType_YUV8_UYV = PixelType_YUV444packed,
    PixelType_YUV411_8_UYYVYY = PixelType_YUV411packed,
};

enum EImageOrientation : int32_t
{
    ImageOrientation_TopDown = 0,  // the first row of the buffer is the top row
    ImageOrientation_BottomUp = 1, // the first row of the buffer is the bottom row
};

// Colour of the top-left pixel of a Bayer mosaic, which fixes the whole pattern.
enum EPixelColorFilter : int32_t
{
    PCF_BayerRG = 0,
    PCF_BayerGB = 1,
    PCF_BayerGR = 2,
    PCF_BayerBG = 3,
    PCF_Undefined = 4,
};

// The flag of the monochrome class in a PFNC code (Bayer types carry it too).
constexpr uint32_t PixelMonoFlag = 0x01000000u;
constexpr uint32_t PixelColorFlag = 0x02000000u;

// True for every type this SDK knows by name (see CPixelTypeMapper).
ZELTOIMAGE_EXPORT bool IsKnownPixelType(EPixelType pixelType);
// True for every PFNC code: a mono or colour class flag and a number of
// bits per pixel (bits 16 to 23), whether this SDK knows the format by name
// (IsKnownPixelType) or not (the 3D Coord3D formats, for instance). Images
// of these sizes are held, but only known types are converted or saved.
ZELTOIMAGE_EXPORT bool IsPfncPixelType(EPixelType pixelType);

// Bits one pixel occupies in the buffer, padding included (Mono12: 16,
// Mono12p: 12, RGB8: 24, YUV422: 16, Coord3D_C16: 16), as any PFNC code
// gives it. 0 for a code that is no PFNC code.
ZELTOIMAGE_EXPORT uint32_t BitPerPixel(EPixelType pixelType);
// Significant bits of one sample (Mono12: 12, Mono12p: 12, RGB8: 8, BGRa8: 8,
// YUV422: 8, Mono1packed: 1). 0 for unknown types.
ZELTOIMAGE_EXPORT uint32_t BitDepth(EPixelType pixelType);
// Samples one pixel carries: 1 for mono and Bayer, 2 for 4:2:2 YUV
// (luma and one chroma), 3 for RGB/BGR/YUV444, 4 with alpha. 0 for unknown.
ZELTOIMAGE_EXPORT uint32_t SamplesPerPixel(EPixelType pixelType);

// Classification. Every helper answers false for unknown types.
ZELTOIMAGE_EXPORT bool IsMono(EPixelType pixelType);      // grey, not Bayer
ZELTOIMAGE_EXPORT bool IsMonoImage(EPixelType pixelType); // a single sample per pixel: mono or Bayer
ZELTOIMAGE_EXPORT bool IsBayer(EPixelType pixelType);
ZELTOIMAGE_EXPORT bool IsColorImage(EPixelType pixelType); // RGB, BGR, YUV (not Bayer)
ZELTOIMAGE_EXPORT bool IsRGB(EPixelType pixelType);        // R first: RGB8, RGBa8, RGB10, RGB12, RGB16
ZELTOIMAGE_EXPORT bool IsBGR(EPixelType pixelType);        // B first: BGR8, BGRa8, BGR10, BGR12
ZELTOIMAGE_EXPORT bool IsRGBA(EPixelType pixelType);
ZELTOIMAGE_EXPORT bool IsBGRA(EPixelType pixelType);
ZELTOIMAGE_EXPORT bool IsYUV(EPixelType pixelType);
ZELTOIMAGE_EXPORT bool IsPlanar(EPixelType pixelType);
// Samples do not fill whole bytes or 16-bit words: the GigE Vision "packed"
// formats (two pixels in three bytes), the LSB-first "p" bit streams and the
// SDK's 1/2/4-bit mono types.
ZELTOIMAGE_EXPORT bool IsPacked(EPixelType pixelType);
ZELTOIMAGE_EXPORT bool IsPackedGvsp(EPixelType pixelType); // Mono10packed, Mono12packed, Bayer..packed
ZELTOIMAGE_EXPORT bool IsPackedLsb(EPixelType pixelType);  // the "p" formats and Mono1/2/4packed
ZELTOIMAGE_EXPORT bool IsMonoPacked(EPixelType pixelType);
ZELTOIMAGE_EXPORT bool IsBayerPacked(EPixelType pixelType);
// Samples of 9 to 16 bits stored one per 16-bit little-endian word.
ZELTOIMAGE_EXPORT bool Is16BitSample(EPixelType pixelType);
// The phase of a Bayer type; PCF_Undefined for any other type.
ZELTOIMAGE_EXPORT EPixelColorFilter GetPixelColorFilter(EPixelType pixelType);

// Row length in bytes: ceil(width x BitPerPixel / 8) + paddingX. Returns
// false (and leaves `stride` alone) for a code that is no PFNC code.
ZELTOIMAGE_EXPORT bool ComputeStride(size_t& stride, EPixelType pixelType, uint32_t width, size_t paddingX = 0);
// The padding that makes a row exactly `stride` bytes long. Throws
// InvalidArgumentException for unknown types or a stride shorter than the pixels.
ZELTOIMAGE_EXPORT size_t ComputePaddingX(size_t stride, EPixelType pixelType, uint32_t width);
// Bytes of an image: height x stride. Throws InvalidArgumentException for
// unknown types and sizes that overflow.
ZELTOIMAGE_EXPORT size_t ComputeBufferSize(EPixelType pixelType, uint32_t width, uint32_t height, size_t paddingX = 0);

// Maps GenICam PixelFormat names to pixel types and back.
class ZELTOIMAGE_EXPORT CPixelTypeMapper
{
public:
    // "Mono8" -> PixelType_Mono8. Knows the PFNC names ("RGB8", "YUV422_8_UYVY",
    // "BayerRG12p", ...) and the older ones ("RGB8Packed", "YUV422Packed",
    // "Mono12Packed", ...); case does not matter. PixelType_Undefined (-1)
    // for unknown names and null.
    static EPixelType GetZeltoPixelTypeByName(const char* name);
    static EPixelType GetZeltoPixelTypeByName(const std::string& name);
    // The PFNC name of a type; "" for unknown types.
    static const char* GetNameByPixelType(EPixelType pixelType);
};

} // namespace Zelto
