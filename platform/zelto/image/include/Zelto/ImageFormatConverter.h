#pragma once

#include <Zelto/Image.h>

#include <memory>

namespace GenApi {
class INodeMap;
}

namespace Zelto {

// How samples of fewer than 16
// significant bits are placed in 16-bit output samples.
enum EOutputBitAlignment : int32_t
{
    OutputBitAlignment_LsbAligned = 0, // value unchanged (then shifted by AdditionalLeftShift)
    OutputBitAlignment_MsbAligned = 1, // value shifted up so its top bit is bit 15
};

// What Bayer demosaicing does where a neighbour is missing (the outer rows
// and columns).
enum EInconvertibleEdgeHandling : int32_t
{
    InconvertibleEdgeHandling_SetZero = 0, // the outer pixels become black
    InconvertibleEdgeHandling_Extend = 1,  // the mosaic is mirrored at the edge
};

// How samples of another depth become 8-bit output samples.
enum EMonoConversionMethod : int32_t
{
    MonoConversionMethod_Truncate = 0, // the top 8 bits
    MonoConversionMethod_Gamma = 1,    // 255 x (v / max) ^ (1 / Gamma), rounded
};

enum EOutputOrientation : int32_t
{
    OutputOrientation_Unchanged = 0,
    OutputOrientation_TopDown = 1,
    OutputOrientation_BottomUp = 2,
};

// Converts images of every pixel type the cameras send into Mono8, Mono16,
// RGB8, BGR8, RGBa8, BGRa8 or RGB16: Bayer by bilinear demosaicing, YUV by
// BT.601 (full range), packed types unpacked.
//
// One converter converts on one thread at a time; its parameters may be set
// from another thread and take effect with the next conversion.
class ZELTOIMAGE_EXPORT CImageFormatConverter
{
public:
    CImageFormatConverter();
    ~CImageFormatConverter();
    CImageFormatConverter(const CImageFormatConverter&) = delete;
    CImageFormatConverter& operator=(const CImageFormatConverter&) = delete;

    // Parameters. The setters throw InvalidArgument for values outside their range.
    void SetOutputPixelFormat(EPixelType pixelType); // default BGRa8
    EPixelType GetOutputPixelFormat() const;
    void SetOutputPaddingX(size_t paddingX); // bytes after each output row, zero; default 0
    size_t GetOutputPaddingX() const;
    void SetOutputBitAlignment(EOutputBitAlignment alignment); // default MsbAligned
    EOutputBitAlignment GetOutputBitAlignment() const;
    void SetInconvertibleEdgeHandling(EInconvertibleEdgeHandling handling); // default Extend
    EInconvertibleEdgeHandling GetInconvertibleEdgeHandling() const;
    void SetMonoConversionMethod(EMonoConversionMethod method); // default Truncate
    EMonoConversionMethod GetMonoConversionMethod() const;
    void SetGamma(double gamma); // 0.1 .. 10, default 1
    double GetGamma() const;
    void SetAdditionalLeftShift(uint32_t shift); // 0 .. 15, default 0
    uint32_t GetAdditionalLeftShift() const;
    void SetOutputOrientation(EOutputOrientation orientation); // default Unchanged
    EOutputOrientation GetOutputOrientation() const;

    // The same parameters as GenApi nodes: "OutputPixelFormat",
    // "OutputPaddingX", "OutputBitAlignment", "InconvertibleEdgeHandling",
    // "MonoConversionMethod", "Gamma", "AdditionalLeftShift" and
    // "OutputOrientation" (with the enumerations' names as entries).
    GenApi::INodeMap& GetNodeMap();

    static bool IsSupportedInputFormat(EPixelType pixelType);
    static bool IsSupportedOutputFormat(EPixelType pixelType);

    // True when the image already has the output format, padding and orientation.
    bool ImageHasDestinationFormat(const IImage& image) const;
    // Bytes the output of an image of this size needs.
    size_t GetBufferSizeForConversion(EPixelType sourcePixelType, uint32_t width, uint32_t height) const;
    size_t GetBufferSizeForConversion(const IImage& sourceImage) const;

    // Image to image: the target is reset to the output format and size.
    void Convert(IReusableImage& destinationImage, const IImage& sourceImage);
    void Convert(IReusableImage& destinationImage, const void* sourceBuffer, size_t sourceBufferSize,
                 EPixelType sourcePixelType, uint32_t width, uint32_t height, size_t sourcePaddingX,
                 EImageOrientation sourceOrientation);
    // Into a caller's buffer of at least GetBufferSizeForConversion bytes.
    void Convert(void* destinationBuffer, size_t destinationBufferSize, const IImage& sourceImage);
    void Convert(void* destinationBuffer, size_t destinationBufferSize, const void* sourceBuffer,
                 size_t sourceBufferSize, EPixelType sourcePixelType, uint32_t width, uint32_t height,
                 size_t sourcePaddingX, EImageOrientation sourceOrientation);

private:
    class Private;
    std::unique_ptr<Private> d;
};

} // namespace Zelto
