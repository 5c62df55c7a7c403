/*
 * Writes the frames of a recording as numbered TIFF files or into one MP4 video, and judges
 * whether the disk can take them. Each Add that writes first passes CDiskSpaceGuard::Check, which
 * throws while the files so far are still intact. A sequence counts an image as written after its
 * save and as kept after keepWritten has flushed the file system. The video adapter hands frames
 * to Zelto::CVideoWriter and turns its refusals into FatalMediaWriterException. Progress values of
 * a sequence are atomic or under a mutex, so another thread can read them during a write.
 */
#include "MediaWriters.h"

#include <GenApi/GenApi.h>
#include <Zelto/ImagePersistence.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <string>

#include <fcntl.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace Plugin {
namespace Tapedeck {
namespace Internal {

namespace {

// At most 255 characters of the text, never read as a format.
GenICam::gcstring limited(const char* text)
{
    std::string s = text ? text : "";
    if (s.size() > 255)
        s.resize(255);
    return s;
}

[[noreturn]] void throwUnsupported() { GCTHROW(RuntimeException, "Unsupported format."); }

std::atomic<uint64_t> g_reserveBytes{32ull << 20};

} // namespace

void CDiskSpaceGuard::SetReserveBytes(uint64_t bytes) { g_reserveBytes = bytes; }

uint64_t CDiskSpaceGuard::ReserveBytes() { return g_reserveBytes; }

namespace {
std::string folderOf(const GenICam::gcstring& baseFileName)
{
    const size_t slash = baseFileName.find_last_of('/');
    // The slash stays in the result, so that "/run" gives "/" and not an empty path; "/data/run"
    // gives "/data/" and "run" gives ".".
    return slash == std::string::npos ? std::string(".") : baseFileName.substr(0, slash + 1);
}

// Free bytes for the user in the folder; false when they cannot be read.
bool availableIn(const std::string& folder, uint64_t& available)
{
    struct statvfs info;
    if (::statvfs(folder.c_str(), &info) != 0)
        return false;
    // f_bavail leaves out the blocks held back for privileged users, and it counts in units of
    // f_frsize: 1,000 blocks of 4,096 bytes are 4,096,000 bytes.
    available = uint64_t(info.f_bavail) * uint64_t(info.f_frsize);
    return true;
}
} // namespace

bool CDiskSpaceGuard::IsFull(const GenICam::gcstring& baseFileName)
{
    uint64_t available = 0;
    // The floor of 1 MiB matters with a reserve of 0: no unsigned number is below 0, and a full
    // disk would never be recognised.
    return availableIn(folderOf(baseFileName), available) && available < std::max<uint64_t>(g_reserveBytes, 1 << 20);
}

CDiskSpaceGuard::EState CDiskSpaceGuard::StateOf(const GenICam::gcstring& baseFileName, uint64_t bytes)
{
    struct statvfs info;
    if (::statvfs(folderOf(baseFileName).c_str(), &info) != 0)
        return EState::Writable;
    if (info.f_flag & ST_RDONLY)
        return EState::ReadOnly;
    // File systems without a fixed number of entries report none at all.
    if (info.f_files != 0 && info.f_favail == 0)
        return EState::NoFileEntries;
    const uint64_t available = uint64_t(info.f_bavail) * uint64_t(info.f_frsize);
    const uint64_t reserve = g_reserveBytes;
    // Subtracting after the first test avoids a sum of reserve and bytes that could overflow. With
    // 40 MiB free and a reserve of 32 MiB, 8 MiB remain, so a file of 10 MiB gives Full.
    if (available < reserve || available - reserve < bytes)
        return EState::Full;
    return EState::Writable;
}

CDiskSpaceGuard::EState CDiskSpaceGuard::StateAfterFailedWrite(const GenICam::gcstring& baseFileName, uint64_t bytes)
{
    const EState state = StateOf(baseFileName, bytes);
    if (state != EState::Writable)
        return state;
    // Process id and counter give each probe its own name, and O_EXCL makes the open fail rather
    // than touch a file that already has it.
    static std::atomic<unsigned> probes{0};
    std::string probe = folderOf(baseFileName);
    // Needed for the folder ".", which comes without a slash.
    if (probe.back() != '/')
        probe += '/';
    probe += ".recording-probe-" + std::to_string(::getpid()) + "-" + std::to_string(++probes);
    const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd >= 0) {
        ::close(fd);
        ::unlink(probe.c_str());
        return EState::Writable;
    }
    // errno is still that of the failed open. A used-up quota (EDQUOT) counts as Full although the
    // disk itself may have room.
    switch (errno) {
    case EROFS:
        return EState::ReadOnly;
    case ENOSPC:
    case EDQUOT:
        return EState::Full;
    case EIO:
        return EState::Failing;
    default:
        return EState::Writable; // not the disk's doing (rights, a name taken)
    }
}

uint64_t CDiskSpaceGuard::AvailableBytes(const GenICam::gcstring& baseFileName)
{
    uint64_t available = 0;
    return availableIn(folderOf(baseFileName), available) ? available : 0;
}

uint64_t CDiskSpaceGuard::NeededBytes(uint64_t frameBytes)
{
    // Doubling is capped at the largest value, as a wrapped product would make a huge frame look
    // small.
    return frameBytes > UINT64_MAX / 2 ? UINT64_MAX : 2 * frameBytes;
}

void CDiskSpaceGuard::Check(const GenICam::gcstring& baseFileName, uint64_t frameBytes)
{
    const std::string folder = folderOf(baseFileName);
    uint64_t available = 0;
    if (!availableIn(folder, available))
        return;
    const uint64_t reserve = g_reserveBytes;
    const uint64_t frames = NeededBytes(frameBytes);
    // The sum is capped in the same way. A reserve of 32 MiB and a frame of 5 MiB need 32 + 10 =
    // 42 MiB.
    const uint64_t needed = reserve > UINT64_MAX - frames ? UINT64_MAX : reserve + frames;
    // In the message the free space is rounded down and the room for frames rounded up, so a need
    // of one byte reads as 1 MiB and not as 0.
    if (available < needed)
        GCTHROW(RuntimeException,
                "Too little space is left on the disk for the recording: " + std::to_string(available >> 20)
                    + " MiB free in " + folder + ", where a recording keeps " + std::to_string(reserve >> 20)
                    + " MiB free to finish its file beside room for the next frames ("
                    + std::to_string((frames + (1 << 20) - 1) >> 20) + " MiB).");
}

FatalMediaWriterException::FatalMediaWriterException(const char* description, const char* sourceFile,
                                                     unsigned sourceLine)
    : GenericException(limited(description), sourceFile, sourceLine, "FatalMediaWriterException")
{}

MediaFileLimitReachedException::MediaFileLimitReachedException(const char* description, const char* sourceFile,
                                                               unsigned sourceLine)
    : GenericException(limited(description), sourceFile, sourceLine, "MediaFileLimitReachedException")
{}

// --- Image sequences ---

void CImageSequenceMediaWriter::Open(const GenICam::gcstring& baseFileName)
{
    // Lets go of the folder of an earlier Open; otherwise folder() would go on returning it and
    // the wrong file system could be flushed.
    closeFolder();
    m_baseFileName = baseFileName;
    m_open = true;
    {
        std::lock_guard<std::mutex> lock(m_leftoverMutex);
        m_leftover = GenICam::gcstring();
    }
    folder(); // a folder not there yet is opened at the first flush
}

CImageSequenceMediaWriter::~CImageSequenceMediaWriter() { closeFolder(); }

void CImageSequenceMediaWriter::Close()
{
    if (!m_open)
        return;
    // Cleared before the flush, so that a second Close after a failed one returns at once instead
    // of throwing again.
    m_open = false;
    try {
        keepWritten(true);
    } catch (...) {
        // The descriptor is released on failure too, before the caller learns of it.
        closeFolder();
        throw;
    }
    closeFolder();
}

// Opens the folder on first use and keeps the descriptor. A failure leaves -1, with the reason in
// errno for keepWritten, and the next call tries again.
int CImageSequenceMediaWriter::folder()
{
    if (m_folder < 0)
        m_folder = ::open(folderOf(m_baseFileName).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    return m_folder;
}

void CImageSequenceMediaWriter::closeFolder()
{
    if (m_folder >= 0)
        ::close(m_folder);
    m_folder = -1;
}

GenICam::gcstring CImageSequenceMediaWriter::GetLeftoverFile() const
{
    std::lock_guard<std::mutex> lock(m_leftoverMutex);
    return m_leftover;
}

void CImageSequenceMediaWriter::keepWritten(bool now)
{
    // Read once, before the flush: only images counted by now may be called kept after it.
    const int32_t written = m_written;
    if (written == m_kept)
        return;
    // At most one flush a second: images that come faster wait for the
    // next one (or the close); one that comes later is flushed at once.
    const auto time = std::chrono::steady_clock::now();
    // m_flushed is empty at first, so the first image is flushed at once. With images at 0.0, 0.3,
    // 0.6 and 1.1 seconds, flushes happen at 0.0 and 1.1, and the last one also confirms the two
    // that waited.
    if (!now && m_flushed && time - *m_flushed < std::chrono::seconds(1))
        return;
    // Set before the flush is tried, so a failed attempt also holds back the next unforced one for
    // a second.
    m_flushed = time;
    // The images were written without a flush of their own (their writing
    // to the disk begun): one flush of their file system puts them and
    // their names in the folder on the disk together. It reports a write
    // to that disk that failed since the folder was opened; a file system
    // that has turned read-only (after errors) writes nothing more, and
    // some systems flush it without a word.
    const std::string path = folderOf(m_baseFileName);
    // Makes a stalled flush visible in GetMillisecondsInDiskWrite; the mark is removed on every
    // way out, the throw below included.
    const CDiskWrite writing(*this);
    int error = 0;
    const int fd = folder();
    if (fd < 0) {
        error = errno;
    } else {
        struct statvfs info;
        // The three excepted codes mean that the file system or the kernel offers no such flush,
        // which is not a failed write. The read-only check still follows in that case.
        if (::syncfs(fd) != 0 && errno != EINVAL && errno != ENOTSUP && errno != ENOSYS)
            error = errno;
        else if (::fstatvfs(fd, &info) == 0 && (info.f_flag & ST_RDONLY))
            error = EROFS;
    }
    if (error != 0)
        GCTHROW(RuntimeException, "Cannot write the images to the folder " + path + ": " + std::strerror(error) + ".");
    // Reached only without an error: after a throw the images stay in the unconfirmed count, which
    // is m_written less m_kept.
    m_kept = written;
}

namespace {
int64_t nowMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}
} // namespace

CImageSequenceMediaWriter::CDiskWrite::CDiskWrite(CImageSequenceMediaWriter& writer) : m_writer(writer)
{
    // 0 stands for no write in progress, so a clock that reads 0 is stored as 1.
    m_writer.m_writingSince = std::max<int64_t>(1, nowMs());
}

CImageSequenceMediaWriter::CDiskWrite::~CDiskWrite() { m_writer.m_writingSince = 0; }

int64_t CImageSequenceMediaWriter::GetMillisecondsInDiskWrite() const
{
    // Copied once, because the writing thread may reset it to 0 between the test and the
    // subtraction.
    const int64_t since = m_writingSince;
    return since == 0 ? 0 : std::max<int64_t>(0, nowMs() - since);
}

void CImageSequenceMediaWriter::Add(const Zelto::IImage& image)
{
    // A virtual call, which ends in the Add of the derived writer.
    Add(image.GetBuffer(), image.GetImageSize(), image.GetPixelType(), image.GetWidth(), image.GetHeight(),
        image.GetPaddingX(), image.GetOrientation());
}

void CTiffMediaWriter::Add(const void* buffer, size_t bufferSize, Zelto::EPixelType pixelType, uint32_t width,
                           uint32_t height, size_t rowPadding, Zelto::EImageOrientation)
{
    // The number counts before the write: a failed image keeps its number.
    const int32_t n = ++m_count;
    // Refuses the image before its file is begun. As the number is already taken, a refused third
    // image leaves a gap in the names: _2.tiff is followed by _4.tiff.
    CDiskSpaceGuard::Check(m_baseFileName, bufferSize);
    const GenICam::gcstring fileName = m_baseFileName + "_" + std::to_string(n) + ".tiff";
    // Flushed with the others (keepWritten), not each on its own.
    Zelto::CImagePersistenceOptions options;
    options.SetFlushEachFile(false);
    try {
        // Ends with the try block, before keepWritten sets a mark of its own; nested marks would
        // not work, since the inner one resets the time to 0.
        const CDiskWrite writing(*this);
        Zelto::CImagePersistence::Save(Zelto::ImageFileFormat_Tiff, fileName.c_str(), buffer, bufferSize, pixelType,
                                       width, height, rowPadding, Zelto::ImageOrientation_TopDown, &options);
    } catch (...) {
        // A name here means that the failed save left a partial file behind. It is kept for
        // GetLeftoverFile until the next Open, and the exception goes on to the caller.
        if (*options.GetLeftoverFile()) {
            std::lock_guard<std::mutex> lock(m_leftoverMutex);
            m_leftover = options.GetLeftoverFile();
        }
        throw;
    }
    // Counted before keepWritten, which may throw: the image is then in its file but not
    // confirmed, and the counts show that.
    ++m_written;
    keepWritten(false);
}

// Throws before any state is set, so IsOpen stays false and Close returns without doing anything.
void CBitmapMediaWriter::Open(const GenICam::gcstring&) { throwUnsupported(); }

void CBitmapMediaWriter::Add(const void*, size_t, Zelto::EPixelType, uint32_t, uint32_t, size_t,
                             Zelto::EImageOrientation)
{
    throwUnsupported();
}

// --- MP4 ---

CVideoMediaWriterAdapter::CVideoMediaWriterAdapter(double playbackFrameRate, Zelto::EPixelType pixelType,
                                                   uint32_t width, uint32_t height, int quality)
    : m_writer(new Zelto::CVideoWriter)
    , m_playbackFrameRate(playbackFrameRate)
    , m_pixelType(pixelType)
    , m_width(width)
    , m_height(height)
    , m_quality(quality)
{}

CVideoMediaWriterAdapter::~CVideoMediaWriterAdapter()
{
    // An exception that left the destructor would end the program, so a failing Close is caught
    // here. Callers who need to know of it call Close themselves.
    try {
        if (m_writer->IsOpen())
            m_writer->Close();
    } catch (const std::exception&) {
        // Nothing is left to tell from a destructor; the recording already
        // reported its failure.
    }
}

void CVideoMediaWriterAdapter::Open(const GenICam::gcstring& baseFileName)
{
    // Stored first, because GetFileName below builds the name of the .mp4 file from it.
    m_baseFileName = baseFileName;
    try {
        m_writer->SetParameter(m_width, m_height, m_pixelType, m_playbackFrameRate, m_quality);
        m_writer->Open(GetFileName().c_str());
    } catch (const GenICam::RuntimeException& e) {
        // The reason as the user reads it, without the exception's type
        // and source place.
        throw FatalMediaWriterException(e.GetDescription(), __FILE__, __LINE__);
    }
}

void CVideoMediaWriterAdapter::checkSize(uint32_t width, uint32_t height) const
{
    // A video holds frames of one size; a camera that takes another size
    // while it records (a GigE camera's width changed while grabbing) ends
    // the video with what it holds and says why.
    if (width != m_width || height != m_height)
        GCTHROW(RuntimeException,
                "The camera's images changed from " + std::to_string(m_width) + " x " + std::to_string(m_height)
                    + " to " + std::to_string(width) + " x " + std::to_string(height)
                    + " pixels; a video keeps the size it was started with.");
}

bool CVideoMediaWriterAdapter::IsOpen() const { return m_writer->IsOpen(); }

void CVideoMediaWriterAdapter::Close() { m_writer->Close(); }

void CVideoMediaWriterAdapter::Add(const void* buffer, size_t bufferSize, Zelto::EPixelType pixelType, uint32_t width,
                                   uint32_t height, size_t rowPadding, Zelto::EImageOrientation orientation)
{
    // This check and the next throw RuntimeException, which reaches the caller as it is; only an
    // argument that the writer itself refuses becomes a FatalMediaWriterException.
    CDiskSpaceGuard::Check(m_baseFileName, bufferSize);
    checkSize(width, height);
    try {
        m_writer->Add(buffer, bufferSize, pixelType, width, height, rowPadding, orientation);
    } catch (const GenICam::InvalidArgumentException& e) {
        throw FatalMediaWriterException(e.GetDescription(), __FILE__, __LINE__);
    }
}

void CVideoMediaWriterAdapter::Add(const Zelto::IImage& image) { Add(image, -1); }

void CVideoMediaWriterAdapter::Add(const Zelto::IImage& image, int64_t frameIndex)
{
    CDiskSpaceGuard::Check(m_baseFileName, image.GetImageSize());
    // An image that is not valid skips the size comparison and is left for the writer to judge.
    if (image.IsValid())
        checkSize(image.GetWidth(), image.GetHeight());
    try {
        m_writer->Add(image, frameIndex);
    } catch (const GenICam::InvalidArgumentException& e) {
        throw FatalMediaWriterException(e.GetDescription(), __FILE__, __LINE__);
    }
}

void CVideoMediaWriterAdapter::SetEndFrameIndex(int64_t frameIndex) { m_writer->SetEndFrameIndex(frameIndex); }

bool CVideoMediaWriterAdapter::CanAddWithoutConversion(Zelto::EPixelType pixelType, uint32_t width, uint32_t height,
                                                       size_t rowPadding, Zelto::EImageOrientation orientation)
{
    return m_writer->CanAddWithoutConversion(pixelType, width, height, rowPadding, orientation);
}

bool CVideoMediaWriterAdapter::CanAddWithoutConversion(const Zelto::IImage& image)
{
    return m_writer->CanAddWithoutConversion(image);
}

int64_t CVideoMediaWriterAdapter::counter(const char* name) const
{
    GenApi::INode* node = m_writer->GetNodeMap().GetNode(name);
    // A missing node and one of another type both end as null here and give 0, so a 0 can also
    // mean that the counter could not be read.
    auto* integer = dynamic_cast<GenApi::IInteger*>(node);
    if (!integer || !GenApi::IsReadable(integer))
        return 0;
    return integer->GetValue();
}

int64_t CVideoMediaWriterAdapter::GetCountOfAddedImages() const { return counter("FrameCount"); }

int64_t CVideoMediaWriterAdapter::GetImageDataBytesWritten() const { return counter("BytesWritten"); }

} // namespace Internal
} // namespace Tapedeck
} // namespace Plugin
