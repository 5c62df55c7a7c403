#include <Zelto/VideoWriter.h>

#include <Zelto/ImageFormatConverter.h>
#include <Zelto/ZeltoImage.h>

#include "AtomicFile.h"
#include "Errors.h"
#include "ImageLayout.h"

#include <GenApi/GenApi.h>
#include <GenICam/GCException.h>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libavutil/opt.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cmath>
#include <cstring>
#include <mutex>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace Zelto {

using namespace Internal;

namespace {

std::string avError(int code)
{
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return text;
}

// The software encoders only: a hardware H.264 encoder listed by the codec
// library may have no device behind it.
const AVCodec* findEncoder()
{
    if (const AVCodec* h264 = avcodec_find_encoder_by_name("libx264"))
        return h264;
    return avcodec_find_encoder_by_name("mpeg4");
}

// Pixel formats the scaler takes straight from our buffers.
AVPixelFormat scalerFormat(EPixelType type)
{
    switch (type) {
    case PixelType_Mono8:
        return AV_PIX_FMT_GRAY8;
    case PixelType_RGB8packed:
        return AV_PIX_FMT_RGB24;
    case PixelType_BGR8packed:
        return AV_PIX_FMT_BGR24;
    case PixelType_BGRA8packed:
        return AV_PIX_FMT_BGRA;
    case PixelType_RGBA8packed:
        return AV_PIX_FMT_RGBA;
    case PixelType_YUV422packed:
    case PixelType_YCbCr422_8_CbYCrY:
        return AV_PIX_FMT_UYVY422;
    case PixelType_YUV422_YUYV_Packed:
    case PixelType_YCbCr422_8:
        return AV_PIX_FMT_YUYV422;
    default:
        return AV_PIX_FMT_NONE;
    }
}

void quietLibraries()
{
    // The encoders report their set-up at the information level on every
    // file; only errors are worth a line.
    static std::once_flag once;
    std::call_once(once, [] {
        if (av_log_get_level() > AV_LOG_ERROR)
            av_log_set_level(AV_LOG_ERROR);
    });
}

const char* const kDescription = R"(<?xml version="1.0" encoding="utf-8"?>
<RegisterDescription ModelName="VideoWriter" VendorName="Zelto" ToolTip="MP4 video writer"
  StandardNameSpace="None" SchemaMajorVersion="1" SchemaMinorVersion="1" SchemaSubMinorVersion="0"
  MajorVersion="1" MinorVersion="0" SubMinorVersion="0" ProductGuid="2b7e51c4-93d0-4f1a-8c6e-5a4d3b2c1e0f"
  VersionGuid="8e9f0a1b-2c3d-4e5f-a6b7-c8d9e0f1a2b3" xmlns="http://www.genicam.org/GenApi/Version_1_1">
  <Port Name="Device"/>
  <Category Name="Root"><pFeature>FrameCount</pFeature><pFeature>BytesWritten</pFeature></Category>
  <Integer Name="FrameCount">
    <ToolTip>Frames added to the video.</ToolTip><DisplayName>Frame Count</DisplayName>
    <pValue>FrameCountReg</pValue>
  </Integer>
  <IntReg Name="FrameCountReg"><Address>0</Address><Length>8</Length><AccessMode>RO</AccessMode>
    <pPort>Device</pPort><Cachable>NoCache</Cachable><Sign>Signed</Sign><Endianess>LittleEndian</Endianess></IntReg>
  <Integer Name="BytesWritten">
    <ToolTip>Bytes of the video file written so far.</ToolTip><DisplayName>Bytes Written</DisplayName>
    <pValue>BytesWrittenReg</pValue><Unit>B</Unit>
  </Integer>
  <IntReg Name="BytesWrittenReg"><Address>8</Address><Length>8</Length><AccessMode>RO</AccessMode>
    <pPort>Device</pPort><Cachable>NoCache</Cachable><Sign>Signed</Sign><Endianess>LittleEndian</Endianess></IntReg>
</RegisterDescription>
)";

// The counters as a read-only register block.
class CCounterPort : public GenApi::CPortImpl
{
public:
    CCounterPort(const std::atomic<int64_t>& frames, const std::atomic<int64_t>& bytes)
        : m_frames(frames), m_bytes(bytes)
    {}
    GenApi::EAccessMode GetAccessMode() const override { return GenApi::RO; }
    void Read(void* buffer, int64_t address, int64_t length) override
    {
        const int64_t values[2] = {m_frames.load(), m_bytes.load()};
        if (address < 0 || length < 0 || address + length > int64_t(sizeof values))
            GCTHROW(AccessException, "The video writer has no register at that address.");
        std::memcpy(buffer, reinterpret_cast<const uint8_t*>(values) + address, static_cast<size_t>(length));
    }
    void Write(const void*, int64_t, int64_t) override
    {
        GCTHROW(AccessException, "The video writer's counters are read-only.");
    }

private:
    const std::atomic<int64_t>& m_frames;
    const std::atomic<int64_t>& m_bytes;
};

} // namespace

class CVideoWriter::Private
{
public:
    // Parameters.
    uint32_t width = 0, height = 0;
    EPixelType inputType = PixelType_Undefined;
    double frameRate = 0;
    int quality = 85;
    bool parametersSet = false;

    // Open file.
    std::unique_ptr<CAtomicFile> file;
    AVFormatContext* format = nullptr;
    AVCodecContext* codec = nullptr;
    AVStream* stream = nullptr;
    AVFrame* frame = nullptr;
    AVPacket* packet = nullptr;
    // The packet out last, written when the next one comes or at the end,
    // where it may last longer than one frame (endIndex).
    AVPacket* held = nullptr;
    int64_t endIndex = -1;
    int64_t firstDts = AV_NOPTS_VALUE; // of the first packet
    SwsContext* scaler = nullptr;
    AVPixelFormat scalerInput = AV_PIX_FMT_NONE;
    uint8_t* ioBuffer = nullptr;
    std::string failure; // why, once failed (never empty then)
    bool failed() const { return !failure.empty(); }
    int64_t nextPts = 0;
    // The video's time runs in frames of the playback rate; a frame lasts at
    // most maxGap of them in the file (a sample's duration has 32 bits), so a
    // longer pause is shortened to that by moving the later frames forward.
    int64_t maxGap = 0;
    int64_t shift = 0; // frames taken out of pauses too long for the file
    // The video is written in fragments, each playable once it is in the
    // file, so that a file whose disk fails (turns read-only, stalls, is
    // full) plays with the fragments written before. A fragment's bytes are
    // gathered here and written in one piece: a fragment is either whole in
    // the file or not in it.
    std::vector<uint8_t> pending;
    int64_t fragmentPackets = 0; // in the muxer, not yet in the file
    // When the last fragment was written (or the file begun).
    std::chrono::steady_clock::time_point lastFragmentEnd;
    // Room for the fragment and for the end of the file is held in the file
    // beyond what is written (allocated, not part of its length), so that a
    // disk that another program fills cannot cut a fragment.
    bool diskFull = false;
    bool canReserve = true; // false where the file system cannot allocate ahead
    int64_t reservedEnd = 0;

    CImageFormatConverter converter;
    CZeltoImage converted;

    std::atomic<int64_t> frameCount{0};
    std::atomic<int64_t> framesInFile{0};
    // Written to the file, but their flush failed and they could not be
    // cut back out: they may be on the disk or not.
    std::atomic<int64_t> framesUnconfirmed{0};
    std::atomic<int64_t> bytesWritten{0}; // bytes in the file; only the writing thread changes it
    // When the write to the disk in progress began (steady clock,
    // milliseconds); 0 while none is.
    std::atomic<int64_t> writingSince{0};
    static int64_t nowMs()
    {
        return std::chrono::duration_cast<std::chrono::milliseconds>(
                   std::chrono::steady_clock::now().time_since_epoch())
            .count();
    }
    struct SWriteInProgress
    {
        explicit SWriteInProgress(std::atomic<int64_t>& since) : m_since(since)
        {
            m_since = std::max<int64_t>(1, nowMs());
        }
        ~SWriteInProgress() { m_since = 0; }
        SWriteInProgress(const SWriteInProgress&) = delete;
        SWriteInProgress& operator=(const SWriteInProgress&) = delete;

    private:
        std::atomic<int64_t>& m_since;
    };

    std::mutex mapMutex;
    std::unique_ptr<CCounterPort> counterPort;
    std::unique_ptr<GenApi::INodeMap> nodeMap;

    // The muxer's output, gathered until a whole piece of the file is ready.
    static int writePacket(void* opaque, uint8_t* data, int size)
    {
        auto* self = static_cast<Private*>(opaque);
        self->pending.insert(self->pending.end(), data, data + size);
        return size;
    }

    // Writes what the muxer gave since the last piece, in one go, after the
    // room for it is held. A failed write leaves the file as it was before
    // (a disk that fails refuses the whole write); a full disk writes
    // nothing. Either ends the writing.
    void writePending()
    {
        avio_flush(format->pb);
        if (pending.empty())
            return;
        if (diskFull || failed()) {
            pending.clear();
            return;
        }
        const SWriteInProgress inProgress(writingSince);
        if (!reserve(int64_t(pending.size()))) {
            diskFull = true;
            pending.clear();
            fragmentPackets = 0;
            ThrowRuntime("The disk is full: the video keeps the frames written so far.");
        }
        const uint8_t* p = pending.data();
        const size_t total = pending.size();
        size_t left = total;
        while (left > 0) {
            const ssize_t n = ::write(file->fd(), p, left);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0) {
                const std::string why = std::strerror(n < 0 ? errno : EIO);
                pending.clear();
                // A write that stopped part-way is taken back, where the
                // disk still allows it.
                if (left != total)
                    unconfirmed(bytesWritten);
                fail("Cannot write the video file: " + why + ".");
            }
            p += n;
            left -= size_t(n);
        }
        const int64_t confirmed = bytesWritten;
        bytesWritten += int64_t(pending.size());
        pending.clear();
        // The fragment's frames count as in the file once the disk holds
        // them: until then they are only in the system's cache, which a
        // disk that fails (or a power cut) never writes. A flush that fails
        // leaves them out, and ends the writing.
        if (const int error = SyncData(file->fd())) {
            unconfirmed(confirmed);
            fail(std::string("Cannot write the video file: ") + std::strerror(error) + ".");
        }
        framesInFile += fragmentPackets;
        fragmentPackets = 0;
        lastFragmentEnd = std::chrono::steady_clock::now();
    }

    // After the flush of the fragment that followed the confirmed bytes
    // failed (or its write stopped part-way): what the file shows beyond
    // them proves nothing either way, so it is cut back to them where the
    // disk still takes that. Unless the cut reached the disk (its flush
    // succeeded), the fragment's frames may be on the disk or not: they are
    // neither counted nor lost.
    void unconfirmed(int64_t confirmed)
    {
        const bool cut = ::ftruncate(file->fd(), confirmed) == 0;
        if (cut) {
            bytesWritten = confirmed;
            ::lseek(file->fd(), confirmed, SEEK_SET);
        }
        if (!cut || SyncData(file->fd()) != 0)
            framesUnconfirmed += fragmentPackets;
        fragmentPackets = 0;
    }

    // Ends the fragment of the packets given to the muxer so far and writes it.
    void writeFragment()
    {
        if (fragmentPackets == 0)
            return;
        const int result = av_write_frame(format, nullptr);
        if (result < 0)
            fail("Cannot write the video file: " + avError(result) + ".");
        writePending();
    }

    void release()
    {
        sws_freeContext(scaler);
        scaler = nullptr;
        av_packet_free(&packet);
        av_packet_free(&held);
        av_frame_free(&frame);
        avcodec_free_context(&codec);
        if (format) {
            if (format->pb) {
                av_freep(&format->pb->buffer);
                avio_context_free(&format->pb);
            }
            avformat_free_context(format);
            format = nullptr;
        }
        if (ioBuffer) {
            av_free(ioBuffer); // only when the I/O context was never made
            ioBuffer = nullptr;
        }
        stream = nullptr;
    }

    // Bytes the end of the file may need: the last fragment (a generous
    // fixed part and a bound per frame of its tables) and the index of the
    // fragments.
    int64_t trailerReserve() const { return (int64_t(256) << 10) + 64 * (frameCount + 64); }

    // Makes sure the file has room for `bytes` more at the current position
    // and for the index after them. False when the disk is full.
    bool reserve(int64_t bytes)
    {
        if (!canReserve)
            return true;
        const int64_t needed = bytesWritten + bytes + trailerReserve();
        if (needed <= reservedEnd)
            return true;
        // Only what is needed, a call per piece written (about one a
        // second): room held further ahead would stay beyond the file's end
        // where it cannot be given back (a disk turned read-only, a process
        // that ended while a write to a stalled disk had not returned).
        if (::fallocate(file->fd(), FALLOC_FL_KEEP_SIZE, reservedEnd, needed - reservedEnd) == 0) {
            reservedEnd = needed;
            return true;
        }
        if (errno == EOPNOTSUPP || errno == ENOSYS) {
            canReserve = false;
            return true;
        }
        // A write error shows itself when it happens.
        return errno != ENOSPC && errno != EDQUOT;
    }

    // Gives back what was held beyond the file's end, after a failure too
    // where the disk still takes it (a disk turned read-only keeps it until
    // the file is next written or removed). Truncating the file to its own
    // length frees the blocks beyond it; some file systems (ext4) ignore a
    // hole punched beyond the end, others may not free on a truncation that
    // keeps the length, so both are asked.
    void releaseReserve(CAtomicFile* finished)
    {
        const off_t end = ::lseek(finished->fd(), 0, SEEK_END);
        if (canReserve && end >= 0 && reservedEnd > end) {
            while (::ftruncate(finished->fd(), end) != 0 && errno == EINTR) {
            }
            ::fallocate(finished->fd(), FALLOC_FL_PUNCH_HOLE | FALLOC_FL_KEEP_SIZE, end, reservedEnd - end);
        }
        reservedEnd = 0;
    }

    // Sends one frame (null drains the encoder) and writes what comes out.
    // On a full disk the frame is not written and the file stays whole;
    // while draining, the packets that do not fit are left out.
    void encode(AVFrame* input)
    {
        int result = avcodec_send_frame(codec, input);
        if (result < 0)
            fail("The video encoder refused a frame: " + avError(result) + ".");
        for (;;) {
            result = avcodec_receive_packet(codec, packet);
            if (result == AVERROR(EAGAIN))
                return;
            if (result == AVERROR_EOF) {
                writeHeld(true);
                return;
            }
            if (result < 0)
                fail("The video encoder failed: " + avError(result) + ".");
            if (packet->duration <= 0)
                packet->duration = 1;
            if (firstDts == AV_NOPTS_VALUE)
                firstDts = packet->dts;
            // A frame lasts until the next one, so that the frames keep their
            // places in the video's time across fragments.
            if (held->data && packet->dts != AV_NOPTS_VALUE && held->dts != AV_NOPTS_VALUE && packet->dts > held->dts)
                held->duration = packet->dts - held->dts;
            writeHeld(false);
            av_packet_move_ref(held, packet);
        }
    }

    // Writes the held packet (in the encoder's time base) into the current
    // fragment. The last one lasts until the end of the video: the file's
    // length is the decoding time of its last packet, counted from the
    // first, plus its duration.
    // A fragment ends at the first key frame after about a second of
    // writing, or after two seconds where key frames come less often, so
    // that little is lost should the disk fail, and each costs one flush to
    // the disk: the flushes stay about one a second whatever the camera's
    // and the playback's rates (at a playback rate of 1 fps every frame is
    // a key frame).
    void writeHeld(bool last)
    {
        if (!held->data)
            return;
        if (last && endIndex > 0 && held->dts != AV_NOPTS_VALUE && firstDts != AV_NOPTS_VALUE)
            held->duration = std::max(held->duration, std::min(endIndex - (held->dts - firstDts), maxGap));
        held->duration = std::min<int64_t>(held->duration, maxGap);
        if (diskFull || failed()) {
            av_packet_unref(held);
            return;
        }
        // Fragments hold whole groups of frames from a key frame where key
        // frames come within a second or two (a fragment that begins
        // between key frames can be read wrong by players).
        // Players misread fragments of many thousand tiny frames (a camera
        // that sends the same picture): a fragment holds at most 1024 from
        // a key frame, and 2048 in all.
        const auto since = std::chrono::steady_clock::now() - lastFragmentEnd;
        if ((held->flags & AV_PKT_FLAG_KEY) && fragmentPackets > 0
            && (since >= std::chrono::seconds(1) || fragmentPackets >= 1024))
            writeFragment();
        av_packet_rescale_ts(held, codec->time_base, stream->time_base);
        held->stream_index = stream->index;
        const int result = av_interleaved_write_frame(format, held);
        av_packet_unref(held);
        if (result < 0)
            fail("Cannot write the video file: " + avError(result) + ".");
        ++fragmentPackets;
        if (!last
            && (std::chrono::steady_clock::now() - lastFragmentEnd >= std::chrono::seconds(2)
                || fragmentPackets >= 2048))
            writeFragment();
    }

    [[noreturn]] void fail(const std::string& message)
    {
        if (!failed())
            failure = message;
        ThrowRuntime(message);
    }
};

namespace {

// Fills the luma padding of an odd-sized frame with the last column and
// row; the chroma planes already cover it (their size is rounded up).
void padLuma(AVFrame& frame, uint32_t width, uint32_t height)
{
    uint8_t* y = frame.data[0];
    const int stride = frame.linesize[0];
    if (width < uint32_t(frame.width))
        for (uint32_t row = 0; row < height; ++row)
            y[row * stride + width] = y[row * stride + width - 1];
    if (height < uint32_t(frame.height))
        std::memcpy(y + height * stride, y + (height - 1) * stride, static_cast<size_t>(frame.width));
}

// The scaler from the frame's pixels to the video's 4:2:0 YUV: BT.601 into
// the limited range, as the stream says (see Open). RGB and grey are full
// range; YUV keeps its values here and is brought into the limited range by
// limitRange. 8-bit BGR takes the exact path: the library's fast one for it
// shifts colours (grey lost 5 levels of blue); for the other inputs the
// fast path is as exact.
SwsContext* makeScaler(int width, int height, AVPixelFormat input)
{
    const int flags = SWS_BILINEAR | (input == AV_PIX_FMT_BGR24 ? SWS_ACCURATE_RND : 0);
    return sws_getContext(width, height, input, width, height, AV_PIX_FMT_YUV420P, flags, nullptr, nullptr, nullptr);
}

// The playback rate as a fraction with a small denominator (1 for whole
// rates, 1001 for 30000/1001): the file counts time in steps of that
// fraction, and the longest a frame can last in it (a pause) is 2^31 steps,
// so a small denominator holds long pauses. The nearest such fraction
// where none is exact (at most a few millionths away).
AVRational videoRate(double fps)
{
    AVRational best{0, 1};
    double bestError = -1;
    for (int den = 1; den <= 1001; ++den) {
        const double num = std::round(fps * den);
        if (num < 1)
            continue;
        const double error = std::fabs(num / den - fps);
        if (bestError < 0 || error < bestError) {
            bestError = error;
            best = AVRational{static_cast<int>(num), den};
        }
        if (error <= fps * 1e-9)
            break;
    }
    av_reduce(&best.num, &best.den, best.num, best.den, INT_MAX);
    return best;
}

bool isYuvInput(AVPixelFormat input) { return input == AV_PIX_FMT_UYVY422 || input == AV_PIX_FMT_YUYV422; }

// The cameras' YUV uses the full range of 0 to 255 (as the image converter
// reads it); the video's is the limited one: luma 16 to 235, chroma 16 to
// 240 around 128. A table per plane is a fraction of the cost of the
// scaler's own range conversion, which leaves its fast path.
void limitRange(AVFrame& frame, uint32_t width, uint32_t height)
{
    static const auto tables = [] {
        std::array<std::array<uint8_t, 256>, 2> t{};
        for (int v = 0; v < 256; ++v) {
            t[0][size_t(v)] = static_cast<uint8_t>(16 + (v * 219 + 127) / 255);
            t[1][size_t(v)] = static_cast<uint8_t>(128 + std::lround((v - 128) * 224 / 255.0));
        }
        return t;
    }();
    const uint32_t chromaWidth = (width + 1) / 2, chromaHeight = (height + 1) / 2;
    for (int plane = 0; plane < 3; ++plane) {
        const auto& table = tables[plane == 0 ? 0 : 1];
        const uint32_t w = plane == 0 ? width : chromaWidth, h = plane == 0 ? height : chromaHeight;
        for (uint32_t y = 0; y < h; ++y) {
            uint8_t* row = frame.data[plane] + size_t(y) * size_t(frame.linesize[plane]);
            for (uint32_t x = 0; x < w; ++x)
                row[x] = table[row[x]];
        }
    }
}

} // namespace

CVideoWriter::CVideoWriter() : d(new Private) {}

CVideoWriter::~CVideoWriter()
{
    try {
        Close();
    } catch (const std::exception&) {
        // The file is gone; a destructor has nobody to tell.
    }
}

bool CVideoWriter::IsSupported()
{
    return av_guess_format("mp4", nullptr, nullptr) != nullptr && findEncoder() != nullptr;
}

void CVideoWriter::SetParameter(uint32_t width, uint32_t height, EPixelType inputPixelType, double playbackFrameRate,
                                int quality)
{
    if (IsOpen())
        GCTHROW(LogicalErrorException, "The video parameters cannot change while a file is open.");
    if (width < 1 || height < 1 || width > 16384 || height > 16384)
        ThrowRuntime("A video frame of " + std::to_string(width) + "x" + std::to_string(height)
                     + " pixels is not supported.");
    if (!CImageFormatConverter::IsSupportedInputFormat(inputPixelType))
        ThrowRuntime("The " + PixelTypeText(inputPixelType) + " is not supported for videos.");
    if (!(playbackFrameRate > 0 && playbackFrameRate <= 1000))
        ThrowRuntime("The playback frame rate must lie between 0 and 1000 frames per second.");
    if (quality < 0 || quality > 100)
        ThrowRuntime("The video quality must lie between 0 and 100.");
    d->width = width;
    d->height = height;
    d->inputType = inputPixelType;
    d->frameRate = playbackFrameRate;
    d->quality = quality;
    d->parametersSet = true;
}

void CVideoWriter::Open(const char* fileName)
{
    if (IsOpen())
        GCTHROW(LogicalErrorException, "The video writer already has a file open.");
    if (!d->parametersSet)
        ThrowRuntime("The video parameters must be set before opening a file.");
    if (!fileName || !*fileName)
        ThrowRuntime("The video file name is empty.");
    quietLibraries();
    const AVCodec* encoder = findEncoder();
    if (!encoder)
        ThrowRuntime("No video encoder for MP4 files is available.");

    // Everything is made before the file exists, except the I/O itself.
    d->failure.clear();
    d->diskFull = false;
    d->canReserve = true;
    d->reservedEnd = 0;
    d->pending.clear();
    d->fragmentPackets = 0;
    d->framesUnconfirmed = 0;
    d->nextPts = 0;
    d->shift = 0;
    d->frameCount = 0;
    d->framesInFile = 0;
    d->bytesWritten = 0;
    try {
        // Under its name from the start: what was written stays playable
        // there whatever happens to the disk later.
        d->file = std::make_unique<CAtomicFile>(fileName, CAtomicFile::EMode::InPlaceIfNew);
    } catch (const GenICam::GenericException& e) {
        ThrowRuntime(e.GetDescription());
    }
    auto failOpen = [&](const std::string& message) {
        d->release();
        d->file.reset(); // the file begun is removed
        d->pending.clear();
        ThrowRuntime(message);
    };

    int result = avformat_alloc_output_context2(&d->format, nullptr, "mp4", nullptr);
    if (result < 0 || !d->format)
        failOpen("The MP4 writer is not available: " + avError(result) + ".");
    const int ioSize = 1 << 16;
    d->ioBuffer = static_cast<uint8_t*>(av_malloc(ioSize));
    if (!d->ioBuffer)
        failOpen("Out of memory opening the video file.");
    // Written front to back: the muxer never goes back into what is in the
    // file.
    d->format->pb = avio_alloc_context(d->ioBuffer, ioSize, 1, d.get(), nullptr, &Private::writePacket, nullptr);
    if (!d->format->pb)
        failOpen("Out of memory opening the video file.");
    d->ioBuffer = nullptr; // owned by the I/O context now

    d->codec = avcodec_alloc_context3(encoder);
    if (!d->codec)
        failOpen("Out of memory opening the video file.");
    const AVRational rate = videoRate(d->frameRate);
    // A stream step is a frame's 1/den; some frames of reordering aside.
    d->maxGap = std::max<int64_t>(1, (INT_MAX - 1) / rate.den - 64);
    d->codec->codec_id = encoder->id;
    // 4:2:0 video needs even sizes: an odd size is padded by repeating the
    // last column or row, never cropped.
    d->codec->width = static_cast<int>((d->width + 1) & ~1u);
    d->codec->height = static_cast<int>((d->height + 1) & ~1u);
    d->codec->pix_fmt = AV_PIX_FMT_YUV420P;
    // The file says how its YUV becomes RGB: players that are not told
    // guess, and most take BT.709 for large frames. The frames are made
    // with the BT.601 matrix into the limited (studio) range.
    d->codec->color_range = AVCOL_RANGE_MPEG;
    d->codec->colorspace = AVCOL_SPC_SMPTE170M;
    d->codec->time_base = av_inv_q(rate);
    d->codec->framerate = rate;
    d->codec->gop_size = std::max(1, static_cast<int>(std::lround(d->frameRate)));
    // As many encoder threads as the encoder finds useful on this machine
    // (the ffmpeg program's choice too): one thread cannot keep up with
    // large frames at a camera's rate.
    d->codec->thread_count = 0;
    if (d->format->oformat->flags & AVFMT_GLOBALHEADER)
        d->codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    // Quality 0..100 onto the encoder's scale, higher quality always finer.
    if (encoder->id == AV_CODEC_ID_H264) {
        av_opt_set(d->codec->priv_data, "preset", "veryfast", 0);
        av_opt_set_double(d->codec->priv_data, "crf", 51.0 - 0.4 * d->quality, 0);
    } else {
        d->codec->flags |= AV_CODEC_FLAG_QSCALE;
        const int qscale = static_cast<int>(std::lround(31.0 - 0.3 * d->quality));
        d->codec->global_quality = FF_QP2LAMBDA * std::max(1, qscale);
    }
    result = avcodec_open2(d->codec, encoder, nullptr);
    if (result < 0)
        failOpen("The video encoder refused the parameters: " + avError(result) + ".");

    d->stream = avformat_new_stream(d->format, nullptr);
    if (!d->stream)
        failOpen("Out of memory opening the video file.");
    d->stream->time_base = d->codec->time_base;
    d->stream->avg_frame_rate = rate;
    d->stream->r_frame_rate = rate;
    avcodec_parameters_from_context(d->stream->codecpar, d->codec);

    d->frame = av_frame_alloc();
    d->packet = av_packet_alloc();
    d->held = av_packet_alloc();
    d->endIndex = -1;
    d->firstDts = AV_NOPTS_VALUE;
    if (!d->frame || !d->packet || !d->held)
        failOpen("Out of memory opening the video file.");
    d->frame->format = d->codec->pix_fmt;
    d->frame->width = d->codec->width;
    d->frame->height = d->codec->height;
    result = av_frame_get_buffer(d->frame, 0);
    if (result < 0)
        failOpen("Out of memory opening the video file.");

    // Fragments of the video that play each once written, and a file that
    // plays without its final index (written at Close); the file's clock
    // counts steps of the playback rate's fraction (see videoRate).
    AVDictionary* muxerOptions = nullptr;
    av_dict_set(&muxerOptions, "movflags", "frag_custom+empty_moov+default_base_moof", 0);
    av_dict_set_int(&muxerOptions, "video_track_timescale", rate.num, 0);
    result = avformat_write_header(d->format, &muxerOptions);
    av_dict_free(&muxerOptions);
    if (result < 0)
        failOpen("Cannot write the video file '" + std::string(fileName) + "': " + avError(result) + ".");
    try {
        d->writePending();
    } catch (const GenICam::GenericException& e) {
        failOpen("Cannot write the video file '" + std::string(fileName) + "': " + e.GetDescription());
    }
    // The file's entry in its folder reaches the disk once: without it, a
    // disk that fails leaves no file whatever its fragments hold.
    if (const int error = d->file->syncFolder())
        failOpen("Cannot write the video file '" + std::string(fileName) + "': " + std::strerror(error) + ".");
    d->lastFragmentEnd = std::chrono::steady_clock::now();
}

bool CVideoWriter::IsOpen() const { return d->format != nullptr; }

void CVideoWriter::Close()
{
    if (!IsOpen())
        return;
    std::string error;
    if (!d->failed()) {
        try {
            // A full disk ends the file with the fragments written; the rest
            // is written only where there is room.
            if (!d->diskFull) {
                d->encode(nullptr);
                const int result = av_write_trailer(d->format);
                if (result < 0)
                    error = "Cannot finish the video file: " + avError(result) + ".";
                else
                    d->writePending();
            }
        } catch (const GenICam::GenericException& e) {
            error = e.GetDescription();
        }
    } else {
        error = d->failure;
    }
    d->release();
    d->pending.clear();
    std::unique_ptr<CAtomicFile> file = std::move(d->file);
    d->releaseReserve(file.get());
    if (error.empty()) {
        file->commit();
        // A file written under a temporary name is under its own now; the
        // rename reaches the disk too.
        if (const int failure = file->syncFolder())
            ThrowRuntime("Cannot write the video file '" + file->target() + "': " + std::strerror(failure) + ".");
        return;
    }
    // The fragments written stay and play; a file without a frame goes.
    if (d->framesInFile > 0) {
        file->keep();
    } else {
        file->discard();
        if (file->leftover().empty())
            d->framesUnconfirmed = 0; // gone with the file
    }
    ThrowRuntime(error);
}

void CVideoWriter::Add(const void* buffer, size_t bufferSize, EPixelType pixelType, uint32_t width, uint32_t height,
                       size_t paddingX, EImageOrientation orientation)
{
    if (!IsOpen())
        ThrowRuntime("No video file is open.");
    if (d->failed())
        ThrowRuntime(d->failure);
    if (d->diskFull)
        ThrowRuntime("The disk is full: the video keeps the frames written so far.");
    if (width != d->width || height != d->height)
        ThrowInvalidArgument("A frame of " + std::to_string(width) + "x" + std::to_string(height)
                             + " pixels does not fit a video of " + std::to_string(d->width) + "x"
                             + std::to_string(d->height) + ".");
    const Layout layout = ComputeLayout(pixelType, width, height, paddingX);
    CheckBuffer(layout, buffer, bufferSize, "frame buffer");

    const uint8_t* data = static_cast<const uint8_t*>(buffer);
    size_t stride = layout.stride;
    AVPixelFormat input = scalerFormat(pixelType);
    if (input == AV_PIX_FMT_NONE || orientation == ImageOrientation_BottomUp) {
        d->converter.SetOutputPixelFormat(PixelType_BGRa8);
        d->converter.SetOutputOrientation(OutputOrientation_TopDown);
        d->converter.Convert(d->converted, buffer, bufferSize, pixelType, width, height, paddingX, orientation);
        data = static_cast<const uint8_t*>(d->converted.GetBuffer());
        d->converted.GetStride(stride);
        input = AV_PIX_FMT_BGRA;
    }
    if (!d->scaler || input != d->scalerInput) {
        sws_freeContext(d->scaler);
        d->scaler = makeScaler(static_cast<int>(d->width), static_cast<int>(d->height), input);
        d->scalerInput = input;
        if (!d->scaler)
            d->fail("The video frame cannot be converted.");
    }
    const int result = av_frame_make_writable(d->frame);
    if (result < 0)
        d->fail("Out of memory adding a video frame.");
    const uint8_t* planes[4] = {data, nullptr, nullptr, nullptr};
    const int strides[4] = {static_cast<int>(stride), 0, 0, 0};
    sws_scale(d->scaler, planes, strides, 0, static_cast<int>(d->height), d->frame->data, d->frame->linesize);
    if (isYuvInput(input))
        limitRange(*d->frame, d->width, d->height);
    padLuma(*d->frame, d->width, d->height);
    d->frame->pts = d->nextPts++;
    d->encode(d->frame);
    ++d->frameCount;
}

void CVideoWriter::Add(const IImage& image) { Add(image, -1); }

void CVideoWriter::Add(const IImage& image, int64_t frameIndex)
{
    if (!image.IsValid())
        ThrowInvalidArgument("The frame is not a valid image.");
    if (IsOpen() && frameIndex >= 0) {
        // A pause longer than a frame can last in the file is shortened to
        // that: the frames after it keep their order and their spacing.
        int64_t placed = frameIndex - d->shift;
        const int64_t last = d->nextPts - 1;
        if (placed - last > d->maxGap) {
            d->shift += placed - last - d->maxGap;
            placed = last + d->maxGap;
        }
        if (placed > d->nextPts)
            d->nextPts = placed;
    }
    Add(image.GetBuffer(), image.GetImageSize(), image.GetPixelType(), image.GetWidth(), image.GetHeight(),
        image.GetPaddingX(), image.GetOrientation());
}

void CVideoWriter::SetEndFrameIndex(int64_t frameIndex)
{
    d->endIndex = frameIndex < 0 ? frameIndex : frameIndex - d->shift;
}

bool CVideoWriter::CanAddWithoutConversion(EPixelType pixelType, uint32_t width, uint32_t height, size_t,
                                           EImageOrientation orientation) const
{
    return d->parametersSet && width == d->width && height == d->height && scalerFormat(pixelType) != AV_PIX_FMT_NONE
        && orientation == ImageOrientation_TopDown;
}

bool CVideoWriter::CanAddWithoutConversion(const IImage& image) const
{
    return image.IsValid()
        && CanAddWithoutConversion(image.GetPixelType(), image.GetWidth(), image.GetHeight(), image.GetPaddingX(),
                                   image.GetOrientation());
}

int64_t CVideoWriter::GetFrameCount() const { return d->frameCount; }

int64_t CVideoWriter::GetFramesInFile() const { return d->framesInFile; }

int64_t CVideoWriter::GetFramesUnconfirmed() const { return d->framesUnconfirmed; }

int64_t CVideoWriter::GetBytesWritten() const { return d->bytesWritten; }

int64_t CVideoWriter::GetMillisecondsInWrite() const
{
    const int64_t since = d->writingSince;
    return since == 0 ? 0 : std::max<int64_t>(0, Private::nowMs() - since);
}

GenApi::INodeMap& CVideoWriter::GetNodeMap()
{
    std::lock_guard<std::mutex> lock(d->mapMutex);
    if (!d->nodeMap) {
        d->counterPort = std::make_unique<CCounterPort>(d->frameCount, d->bytesWritten);
        d->nodeMap = GenApi::CreateNodeMapFromXml(kDescription, "VideoWriter");
        d->nodeMap->Connect(d->counterPort.get());
    }
    return *d->nodeMap;
}

} // namespace Zelto
