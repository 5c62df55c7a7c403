#pragma once

#include <GenICam/GCException.h>
#include <Zelto/Image.h>
#include <Zelto/VideoWriter.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>

namespace Plugin {
namespace Tapedeck {
namespace Internal {

// A writer failed in a way that ends the recording (the encoder refused a
// frame, the file could not be opened). The description holds at most 255
// characters, taken literally.
class FatalMediaWriterException : public GenICam::GenericException
{
public:
    FatalMediaWriterException(const char* description, const char* sourceFile, unsigned sourceLine);
};

// The writer's output reached its size limit.
class MediaFileLimitReachedException : public GenICam::GenericException
{
public:
    MediaFileLimitReachedException(const char* description, const char* sourceFile, unsigned sourceLine);
};

// Keeps a recording from filling its disk: a frame is written only while
// the disk keeps a reserve free (enough to finish the file), otherwise the
// writer refuses it with a RuntimeException that says so, and the file
// written so far stays complete.
class CDiskSpaceGuard
{
public:
    // Throws when the folder of baseFileName has less than the reserve
    // plus twice the frame's bytes free (NeededBytes). A folder whose free
    // space cannot be read is not refused.
    static void Check(const GenICam::gcstring& baseFileName, uint64_t frameBytes);
    // What a frame of that size needs free beyond the reserve: room for it
    // and the next one.
    static uint64_t NeededBytes(uint64_t frameBytes);
    // True when the folder of baseFileName has less than the reserve (at
    // least 1 MiB) free: a write that failed there failed for want of room.
    static bool IsFull(const GenICam::gcstring& baseFileName);
    // What keeps the folder of baseFileName from taking a file of the given
    // size: nothing, a read-only disk, no free file entries (inodes), or
    // less free space than the reserve plus the bytes. A folder whose state
    // cannot be read counts as writable.
    enum class EState
    {
        Writable,
        ReadOnly,
        NoFileEntries,
        Full,
        Failing // refuses writes with an input/output error
    };
    static EState StateOf(const GenICam::gcstring& baseFileName, uint64_t bytes = 0);
    // The same after a write failed, where the disk still answers: a folder
    // that looks writable is asked to take a file (made and removed at
    // once), for a disk that turned read-only after errors shows that only
    // to writes.
    static EState StateAfterFailedWrite(const GenICam::gcstring& baseFileName, uint64_t bytes);
    // Free bytes in the folder of baseFileName (0 when they cannot be read).
    static uint64_t AvailableBytes(const GenICam::gcstring& baseFileName);
    // The reserve in bytes (32 MiB unless set; for tests).
    static void SetReserveBytes(uint64_t bytes);
    static uint64_t ReserveBytes();
};

// Where the frames of a recording end up. Open takes a base name without
// extension; each writer adds its own.
class IMediaWriter
{
public:
    virtual ~IMediaWriter() = default;
    virtual void Open(const GenICam::gcstring& baseFileName) = 0;
    virtual bool IsOpen() const = 0;
    virtual void Close() = 0;
    virtual void Add(const void* buffer, size_t bufferSize, Zelto::EPixelType pixelType, uint32_t width,
                     uint32_t height, size_t rowPadding, Zelto::EImageOrientation orientation) = 0;
    virtual void Add(const Zelto::IImage& image) = 0;
    // The same at a place in the video's time, in frames of its playback
    // rate (-1: right after the last frame); sequences have no time.
    virtual void Add(const Zelto::IImage& image, int64_t frameIndex)
    {
        static_cast<void>(frameIndex);
        Add(image);
    }
    // Where the video's time ends (frames of its playback rate), set
    // before Close; sequences have no time.
    virtual void SetEndFrameIndex(int64_t frameIndex) { static_cast<void>(frameIndex); }
    virtual bool CanAddWithoutConversion(Zelto::EPixelType pixelType, uint32_t width, uint32_t height,
                                         size_t rowPadding, Zelto::EImageOrientation orientation) = 0;
    virtual bool CanAddWithoutConversion(const Zelto::IImage& image) = 0;
    virtual int64_t GetCountOfAddedImages() const = 0;
    // The images the files hold now: a video holds those of the fragments
    // written to it, so that it plays with them should it not be finished.
    virtual int64_t GetCountOfKeptImages() const { return GetCountOfAddedImages(); }
    // The images written to the files beyond those kept that a flush to the
    // disk did not confirm: after a failure they may be on the disk or
    // missing (what a failed disk shows through the system's cache proves
    // neither); 0 once the files are complete.
    virtual int64_t GetCountOfUnconfirmedImages() const { return 0; }
    // True while images are written that wait for the writer's next flush
    // to the disk (made with a later image, at most once a second): the
    // thread that feeds the writer, finding no image to write for a second,
    // calls ConfirmWritten, so that a burst of images that then stops is on
    // the disk, and counted kept, a second after its last image.
    virtual bool HasWritesToConfirm() const { return false; }
    // Flushes what is written; throws as Add does when the disk refuses.
    virtual void ConfirmWritten() {}
    // A partial file that a failed write began beside the recording's files
    // and could not remove (the disk refused it); empty when none is left.
    virtual GenICam::gcstring GetLeftoverFile() const { return GenICam::gcstring(); }
    virtual int64_t GetImageDataBytesWritten() const = 0;
    // How long the write to the disk in progress has lasted, in
    // milliseconds (0 while none is): a disk that stalls holds it.
    virtual int64_t GetMillisecondsInDiskWrite() const { return 0; }
    // The file a user finds the recording in, when it is one file (empty for
    // image sequences, whose files share the base name).
    virtual GenICam::gcstring GetFileName() const { return GenICam::gcstring(); }
    // The file Open makes of the base name, known before Open is called.
    virtual GenICam::gcstring FileNameFor(const GenICam::gcstring& baseFileName) const
    {
        static_cast<void>(baseFileName);
        return GenICam::gcstring();
    }
};

// The writers of image sequences: a base name, an open flag that holds no
// file, and the number of images added so far. An image counts as kept once
// it is on the disk with its name: the images are written without a flush
// of their own, and their file system is flushed (syncfs) after an image,
// at most once a second, and at the close (which throws when the disk
// refuses), so that a crash loses at most the images of the last second,
// none of them counted as kept.
class CImageSequenceMediaWriter : public IMediaWriter
{
public:
    void Open(const GenICam::gcstring& baseFileName) override;
    bool IsOpen() const override { return m_open; }
    void Close() override;
    void Add(const Zelto::IImage& image) override;
    bool CanAddWithoutConversion(Zelto::EPixelType, uint32_t, uint32_t, size_t, Zelto::EImageOrientation) override
    {
        return true;
    }
    bool CanAddWithoutConversion(const Zelto::IImage&) override { return true; }
    int64_t GetCountOfAddedImages() const override { return m_written; }
    int64_t GetCountOfKeptImages() const override { return m_kept; }
    int64_t GetCountOfUnconfirmedImages() const override { return m_written - m_kept; }
    bool HasWritesToConfirm() const override { return m_open && m_written != m_kept; }
    void ConfirmWritten() override { keepWritten(true); }
    GenICam::gcstring GetLeftoverFile() const override;
    int64_t GetImageDataBytesWritten() const override { return 0; }
    int64_t GetMillisecondsInDiskWrite() const override;
    using IMediaWriter::Add;
    ~CImageSequenceMediaWriter() override;

protected:
    // After an image is written: flushes the file system of the folder, at
    // most once a second unless `now`, and counts the images written before
    // as kept. Throws RuntimeException when the disk refuses.
    void keepWritten(bool now);
    // The folder, held open from Open to Close: its flush then reports
    // every write to its disk that failed in between.
    int folder();
    void closeFolder();

    // Marks the file being written while it lives.
    class CDiskWrite
    {
    public:
        explicit CDiskWrite(CImageSequenceMediaWriter& writer);
        ~CDiskWrite();
        CDiskWrite(const CDiskWrite&) = delete;
        CDiskWrite& operator=(const CDiskWrite&) = delete;

    private:
        CImageSequenceMediaWriter& m_writer;
    };

    bool m_open = false;
    GenICam::gcstring m_baseFileName;
    std::atomic<int32_t> m_count{0};                                // numbers given, failed images included
    std::atomic<int32_t> m_written{0};                              // images in files
    std::atomic<int32_t> m_kept{0};                                 // of those, with their names on the disk
    std::optional<std::chrono::steady_clock::time_point> m_flushed; // the last flush
    int m_folder = -1;
    mutable std::mutex m_leftoverMutex;
    GenICam::gcstring m_leftover; // under m_leftoverMutex
    // When the write in progress began (steady clock, milliseconds); 0
    // while none is.
    std::atomic<int64_t> m_writingSince{0};
};

// One TIFF file per image: <base>_1.tiff, <base>_2.tiff, ...
class CTiffMediaWriter : public CImageSequenceMediaWriter
{
public:
    using CImageSequenceMediaWriter::Add;
    void Add(const void* buffer, size_t bufferSize, Zelto::EPixelType pixelType, uint32_t width, uint32_t height,
             size_t rowPadding, Zelto::EImageOrientation orientation) override;
};

// BMP sequences are not written: every Open and Add fails.
class CBitmapMediaWriter : public CImageSequenceMediaWriter
{
public:
    using CImageSequenceMediaWriter::Add;
    void Open(const GenICam::gcstring& baseFileName) override;
    void Add(const void*, size_t, Zelto::EPixelType, uint32_t, uint32_t, size_t, Zelto::EImageOrientation) override;
};

// An MP4 video through the SDK's video writer: <base>.mp4.
class CVideoMediaWriterAdapter : public IMediaWriter
{
public:
    CVideoMediaWriterAdapter(double playbackFrameRate, Zelto::EPixelType pixelType, uint32_t width, uint32_t height,
                             int quality);
    ~CVideoMediaWriterAdapter() override;
    void Open(const GenICam::gcstring& baseFileName) override;
    GenICam::gcstring GetFileName() const override { return FileNameFor(m_baseFileName); }
    GenICam::gcstring FileNameFor(const GenICam::gcstring& baseFileName) const override
    {
        return baseFileName + ".mp4";
    }
    bool IsOpen() const override;
    void Close() override;
    void Add(const void* buffer, size_t bufferSize, Zelto::EPixelType pixelType, uint32_t width, uint32_t height,
             size_t rowPadding, Zelto::EImageOrientation orientation) override;
    void Add(const Zelto::IImage& image) override;
    void Add(const Zelto::IImage& image, int64_t frameIndex) override;
    void SetEndFrameIndex(int64_t frameIndex) override;
    bool CanAddWithoutConversion(Zelto::EPixelType pixelType, uint32_t width, uint32_t height, size_t rowPadding,
                                 Zelto::EImageOrientation orientation) override;
    bool CanAddWithoutConversion(const Zelto::IImage& image) override;
    int64_t GetCountOfAddedImages() const override;
    int64_t GetCountOfKeptImages() const override { return m_writer->GetFramesInFile(); }
    int64_t GetCountOfUnconfirmedImages() const override { return m_writer->GetFramesUnconfirmed(); }
    int64_t GetImageDataBytesWritten() const override;
    int64_t GetMillisecondsInDiskWrite() const override { return m_writer->GetMillisecondsInWrite(); }

private:
    int64_t counter(const char* name) const;
    void checkSize(uint32_t width, uint32_t height) const;

    GenICam::gcstring m_baseFileName;

    std::unique_ptr<Zelto::CVideoWriter> m_writer;
    double m_playbackFrameRate;
    Zelto::EPixelType m_pixelType;
    uint32_t m_width;
    uint32_t m_height;
    int m_quality;
};

} // namespace Internal
} // namespace Tapedeck
} // namespace Plugin
