#pragma once

#include <Zelto/Image.h>

#include <memory>

namespace GenApi {
class INodeMap;
}

namespace Zelto {

// Writes MP4 videos: H.264 when the system's codec library has an encoder
// for it, MPEG-4 part 2 otherwise.
//
// Set the parameters, open a file, add frames of the announced form, close.
// Frames of other pixel types are converted; an odd width or height is
// padded to the next even number (4:2:0 video needs them) by repeating the
// last column or row, so no pixel is lost.
// The file is written under the chosen name from the start, in fragments
// that play once written (a fragmented MP4 with its index of fragments at
// the end): a file whose disk fails part-way (turns read-only, stalls, is
// full) plays with the frames of the fragments written before, without any
// further write. A fragment is written at the first key frame after about
// a second of writing (after two seconds where key frames come less often),
// whatever the playback rate, and flushed to the disk at once: its frames count as
// in the file (GetFramesInFile) only once the disk holds them. A fragment
// whose flush fails is cut back out of the file where the disk still takes
// that; otherwise its frames stay unconfirmed (GetFramesUnconfirmed). A file of
// that name that exists already is written under a temporary name and
// replaced at the close: by the complete file, or, after a failure, by the
// fragments written before it, when the folder still takes the rename. A
// file that gets no frame before a failure is removed.
//
// Add and the counters may run on different threads; everything else on
// one thread at a time.
class ZELTOIMAGE_EXPORT CVideoWriter
{
public:
    CVideoWriter();
    ~CVideoWriter(); // closes an open file
    CVideoWriter(const CVideoWriter&) = delete;
    CVideoWriter& operator=(const CVideoWriter&) = delete;

    // True when MP4 files can be written on this system.
    static bool IsSupported();

    // Frame size, the pixel type of the frames that will be added, the
    // playback frame rate (frames per second, > 0) and the quality 0..100
    // (higher is better; the encoder's own scale follows it monotonically).
    // Throws RuntimeException for values out of range (a recording cannot
    // start with them) and LogicalErrorException while a file is open.
    void SetParameter(uint32_t width, uint32_t height, EPixelType inputPixelType, double playbackFrameRate,
                      int quality = 85);

    // Starts a video file. Throws RuntimeException when the file cannot be
    // created or the encoder refuses the parameters.
    void Open(const char* fileName);
    bool IsOpen() const;
    // Finishes the file. Throws RuntimeException when the file cannot be
    // finished (a write failed before or now); it then keeps the frames of
    // the fragments written (GetFramesInFile), or is removed when it has
    // none.
    void Close();

    // Appends one frame. Throws InvalidArgumentException for a frame whose
    // size differs from the parameters or whose buffer is too small, and
    // RuntimeException when encoding or writing fails (nothing more is
    // written then; the file keeps what it holds).
    void Add(const void* buffer, size_t bufferSize, EPixelType pixelType, uint32_t width, uint32_t height,
             size_t paddingX, EImageOrientation orientation);
    void Add(const IImage& image);
    // The same at a place in the video's time, counted in frames of the
    // playback rate from the first frame (0): frames that were not recorded
    // leave their time in the video, so it plays as long as it was recorded.
    // An index at or before the last frame's (or -1) places the frame right
    // after it. A pause longer than the file can hold for one frame (2^31
    // steps of the rate's fraction: years at whole rates, about 20 hours at
    // 30000/1001) is shortened to that; the frames keep their order.
    void Add(const IImage& image, int64_t frameIndex);
    // The video lasts until this place in its time (frames of the playback
    // rate from the first frame), at least one frame beyond its last frame:
    // the last frame is shown until then, so frames left out at the end of
    // a recording keep their time too. Applies when the file is closed;
    // -1 (the default at Open) ends the video one frame after its last.
    void SetEndFrameIndex(int64_t frameIndex);

    // True when a frame of this form goes to the encoder without a pixel
    // format conversion of ours.
    bool CanAddWithoutConversion(EPixelType pixelType, uint32_t width, uint32_t height, size_t paddingX,
                                 EImageOrientation orientation) const;
    bool CanAddWithoutConversion(const IImage& image) const;

    // Frames added to the current or last file, the frames of them that are
    // in the file (its fragments written and flushed to the disk so far),
    // and bytes written to it.
    int64_t GetFrameCount() const;
    int64_t GetFramesInFile() const;
    // Frames written to the file beyond those in it whose flush to the disk
    // failed and that could not be cut back out: the file may hold them on
    // the disk or not.
    int64_t GetFramesUnconfirmed() const;
    int64_t GetBytesWritten() const;
    // How long the write to the disk in progress has lasted (milliseconds;
    // 0 while none is): a disk that stalls keeps a write from returning.
    int64_t GetMillisecondsInWrite() const;
    // The same as the read-only integer nodes "FrameCount" and "BytesWritten".
    GenApi::INodeMap& GetNodeMap();

private:
    class Private;
    std::unique_ptr<Private> d;
};

} // namespace Zelto
