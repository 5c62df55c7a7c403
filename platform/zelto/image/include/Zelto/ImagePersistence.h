#pragma once

#include <Zelto/Image.h>

#include <string>

namespace Zelto {

enum EImageFileFormat : int32_t
{
    ImageFileFormat_Bmp = 0,
    ImageFileFormat_Tiff = 1,
    ImageFileFormat_Jpeg = 2, // not supported by this SDK
    ImageFileFormat_Png = 3,
    ImageFileFormat_Raw = 4,
};

class CImagePersistence;

// Options of a save; a save without them (null) flushes its file.
class ZELTOIMAGE_EXPORT CImagePersistenceOptions
{
public:
    // Whether Save returns only once the file is on the disk (the default),
    // so that it survives a power cut from then on. A writer of many files
    // (an image sequence) clears it and makes them durable together, with
    // one flush of their file system (syncfs) for all the files written
    // since the last: Save then begins writing the file to the disk and
    // returns. A file named after a crash still holds all its bytes where
    // the file system writes data before names (ext4's default); it counts
    // as kept only once the caller's flush succeeded.
    void SetFlushEachFile(bool flush) { m_flushEachFile = flush; }
    bool GetFlushEachFile() const { return m_flushEachFile; }
    // After a Save that failed: the partial file it had begun beside the
    // target (a hidden temporary file) when the disk refused its removal,
    // as a disk turned read-only does; empty when nothing was left.
    const char* GetLeftoverFile() const { return m_leftoverFile.c_str(); }

private:
    friend class CImagePersistence;
    bool m_flushEachFile = true;
    std::string m_leftoverFile;
};

// Writes and reads image files.
//
// Files are written to a temporary file beside the target and renamed over
// it when complete, so a failed save never leaves a partial file under the
// chosen name. Pixel types a format cannot hold are converted: grey types to
// 8 bits (BMP) or to 8 or 16 bits (TIFF, PNG), everything else to 8- or
// 16-bit RGB; BGRa8 keeps its alpha. Raw files hold the image bytes as they
// are, rows with their padding.
//
// File names are UTF-8. Failures throw: InvalidArgumentException for
// arguments (unknown type, buffer too small, unsupported format),
// RuntimeException for file errors, with the reason.
class ZELTOIMAGE_EXPORT CImagePersistence
{
public:
    static void Save(EImageFileFormat format, const char* fileName, const void* buffer, size_t bufferSize,
                     EPixelType pixelType, uint32_t width, uint32_t height, size_t paddingX,
                     EImageOrientation orientation, CImagePersistenceOptions* options = nullptr);
    static void Save(EImageFileFormat format, const char* fileName, const IImage& image,
                     CImagePersistenceOptions* options = nullptr);

    // True when the format stores this pixel type without conversion.
    static bool CanSaveWithoutConversion(EImageFileFormat format, EPixelType pixelType, uint32_t width, uint32_t height,
                                         size_t paddingX, EImageOrientation orientation);
    static bool CanSaveWithoutConversion(EImageFileFormat format, const IImage& image);

    // Reads a BMP, TIFF or PNG file (recognised by its contents) into the
    // image: Mono8, Mono16, RGB8, RGB16, BGR8 (24-bit BMP) or BGRa8.
    static void Load(const char* fileName, IReusableImage& image);
    // Reads a raw file of the given form; an image without pixels (a width
    // or height of 0) is refused.
    static void LoadRaw(const char* fileName, IReusableImage& image, EPixelType pixelType, uint32_t width,
                        uint32_t height, size_t paddingX = 0);
};

} // namespace Zelto
