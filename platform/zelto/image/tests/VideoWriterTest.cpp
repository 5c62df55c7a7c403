#include <Zelto/ImageFormatConverter.h>
#include <Zelto/VideoWriter.h>
#include <Zelto/ZeltoImage.h>

#include "TempDir.h"

#include <GenApi/GenApi.h>
#include <GenICam/GCException.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>
#include <vector>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

using namespace Zelto;

// The flush of a file's data to the disk as the writer asks the system for
// it, counted, and made to fail (EIO) for the next so many calls where a
// test asks (-1: every call), as a disk that fails does.
std::atomic<int> g_failFlushes{0};
std::atomic<int> g_flushes{0};

extern "C" int fdatasync(int fd)
{
    ++g_flushes;
    for (int left = g_failFlushes.load(); left != 0;) {
        if (left < 0 || g_failFlushes.compare_exchange_weak(left, left - 1)) {
            errno = EIO;
            return -1;
        }
    }
    return int(::syscall(SYS_fdatasync, fd));
}

namespace {

// Output of ffprobe on a file, or "" when ffprobe is not there.
std::string probe(const std::string& file)
{
    const std::string command = "ffprobe -v error -count_frames -select_streams v:0 -show_entries "
                                "stream=codec_name,nb_read_frames,r_frame_rate,width,height,duration -of default=nw=1 '"
        + file + "' 2>&1";
    std::string out;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char line[256];
        while (fgets(line, sizeof line, pipe))
            out += line;
        pclose(pipe);
    }
    return out;
}

bool haveFfprobe() { return std::system("ffprobe -version > /dev/null 2>&1") == 0; }

off_t fileSize(const std::string& name)
{
    struct stat info;
    return stat(name.c_str(), &info) == 0 ? info.st_size : -1;
}

// A moving gradient with noise, so the encoder has work to do.
CZeltoImage frame(int index, EPixelType type, uint32_t width, uint32_t height)
{
    CZeltoImage image(type, width, height);
    std::mt19937 random(static_cast<unsigned>(index));
    auto* p = static_cast<uint8_t*>(image.GetBuffer());
    for (size_t i = 0; i < image.GetImageSize(); ++i)
        p[i] = static_cast<uint8_t>((i + index * 3) + (random() & 15));
    return image;
}

// The first frame of a video as RGB, converted from YUV the way a player
// does: with the matrix and range the file states. A file that states
// neither leaves players to guess (most take BT.709 for large frames and
// BT.601 for small ones); it gives an empty picture here.
struct DecodedFrame
{
    AVColorRange range = AVCOL_RANGE_UNSPECIFIED;
    AVColorSpace space = AVCOL_SPC_UNSPECIFIED;
    int width = 0, height = 0;
    std::vector<uint8_t> rgb; // width * height * 3, rows without padding
    const uint8_t* at(int x, int y) const { return rgb.data() + (size_t(y) * size_t(width) + size_t(x)) * 3; }
};

DecodedFrame decodeFirstFrame(const std::string& file)
{
    DecodedFrame out;
    AVFormatContext* format = nullptr;
    if (avformat_open_input(&format, file.c_str(), nullptr, nullptr) < 0)
        return out;
    AVCodecContext* codec = nullptr;
    AVFrame* frame = av_frame_alloc();
    AVPacket* packet = av_packet_alloc();
    const AVCodec* decoder = nullptr;
    const int index = avformat_find_stream_info(format, nullptr) < 0
        ? -1
        : av_find_best_stream(format, AVMEDIA_TYPE_VIDEO, -1, -1, &decoder, 0);
    bool got = false;
    if (index >= 0) {
        const AVCodecParameters* parameters = format->streams[index]->codecpar;
        out.range = parameters->color_range;
        out.space = parameters->color_space;
        codec = avcodec_alloc_context3(decoder);
        avcodec_parameters_to_context(codec, parameters);
        if (avcodec_open2(codec, decoder, nullptr) == 0) {
            while (!got && av_read_frame(format, packet) >= 0) {
                if (packet->stream_index == index && avcodec_send_packet(codec, packet) == 0)
                    got = avcodec_receive_frame(codec, frame) == 0;
                av_packet_unref(packet);
            }
            if (!got && avcodec_send_packet(codec, nullptr) == 0)
                got = avcodec_receive_frame(codec, frame) == 0;
        }
    }
    const bool stated = out.range != AVCOL_RANGE_UNSPECIFIED && out.space != AVCOL_SPC_UNSPECIFIED;
    if (got && stated) {
        out.width = frame->width;
        out.height = frame->height;
        out.rgb.resize(size_t(out.width) * size_t(out.height) * 3);
        SwsContext* toRgb = sws_getContext(out.width, out.height, AVPixelFormat(frame->format), out.width, out.height,
                                           AV_PIX_FMT_RGB24, SWS_POINT, nullptr, nullptr, nullptr);
        const int* matrix = sws_getCoefficients(out.space);
        sws_setColorspaceDetails(toRgb, matrix, out.range == AVCOL_RANGE_JPEG, matrix, 1, 0, 1 << 16, 1 << 16);
        uint8_t* planes[4] = {out.rgb.data(), nullptr, nullptr, nullptr};
        const int strides[4] = {out.width * 3, 0, 0, 0};
        sws_scale(toRgb, frame->data, frame->linesize, 0, out.height, planes, strides);
        sws_freeContext(toRgb);
    }
    av_packet_free(&packet);
    av_frame_free(&frame);
    avcodec_free_context(&codec);
    avformat_close_input(&format);
    return out;
}

// The times (seconds) of the frames a player shows, in the order it shows
// them, and their first bytes (each test frame differs from the others).
struct ShownFrame
{
    double time = 0;
    uint8_t firstLuma = 0;
};

std::vector<ShownFrame> shownFrames(const std::string& file)
{
    std::vector<ShownFrame> shown;
    AVFormatContext* format = nullptr;
    if (avformat_open_input(&format, file.c_str(), nullptr, nullptr) < 0)
        return shown;
    const AVCodec* decoder = nullptr;
    const int index = avformat_find_stream_info(format, nullptr) < 0
        ? -1
        : av_find_best_stream(format, AVMEDIA_TYPE_VIDEO, -1, -1, &decoder, 0);
    AVCodecContext* codec = nullptr;
    AVFrame* frame = av_frame_alloc();
    AVPacket* packet = av_packet_alloc();
    if (index >= 0) {
        const AVRational base = format->streams[index]->time_base;
        codec = avcodec_alloc_context3(decoder);
        avcodec_parameters_to_context(codec, format->streams[index]->codecpar);
        const auto take = [&] {
            while (avcodec_receive_frame(codec, frame) == 0) {
                shown.push_back({double(frame->best_effort_timestamp) * av_q2d(base), frame->data[0][0]});
                av_frame_unref(frame);
            }
        };
        if (avcodec_open2(codec, decoder, nullptr) == 0) {
            while (av_read_frame(format, packet) >= 0) {
                if (packet->stream_index == index && avcodec_send_packet(codec, packet) == 0)
                    take();
                av_packet_unref(packet);
            }
            avcodec_send_packet(codec, nullptr);
            take();
        }
    }
    av_packet_free(&packet);
    av_frame_free(&frame);
    avcodec_free_context(&codec);
    avformat_close_input(&format);
    return shown;
}

// A flat frame of one grey level, told apart by it after decoding.
CZeltoImage flatFrame(uint8_t level, uint32_t width, uint32_t height)
{
    CZeltoImage image(PixelType_Mono8, width, height);
    std::memset(image.GetBuffer(), level, image.GetImageSize());
    return image;
}

} // namespace

TEST(VideoWriter, FramesAtTwentyFiveFpsPlayWhileTheFileIsWrittenAndOnceClosed)
{
    if (!haveFfprobe())
        GTEST_SKIP() << "ffprobe is not installed";
    ASSERT_TRUE(CVideoWriter::IsSupported());
    TempDir dir;
    const std::string name = dir.file("clip.mp4");
    CVideoWriter writer;
    writer.SetParameter(64, 48, PixelType_BGRa8, 25.0, 85);
    writer.Open(name.c_str());
    EXPECT_TRUE(writer.IsOpen());
    EXPECT_TRUE(writer.CanAddWithoutConversion(PixelType_BGRa8, 64, 48, 0, ImageOrientation_TopDown));
    // Frames until the first fragment is in the file (about a second of
    // writing), and 100 more.
    int added = 0;
    for (; writer.GetFramesInFile() == 0 && added < 10000000; ++added)
        writer.Add(frame(added, PixelType_BGRa8, 64, 48));
    const int total = added + 100;
    for (; added < total; ++added)
        writer.Add(frame(added, PixelType_BGRa8, 64, 48));
    // The file is there under its name while it is written, and plays with
    // the frames of the fragments written so far.
    EXPECT_GT(fileSize(name), 0);
    EXPECT_GT(writer.GetFramesInFile(), 0);
    EXPECT_LT(writer.GetFramesInFile(), total);
    EXPECT_EQ(fileSize(name), writer.GetBytesWritten());
    const std::string partial = probe(name);
    EXPECT_NE(partial.find("nb_read_frames=" + std::to_string(writer.GetFramesInFile())), std::string::npos) << partial;
    writer.Close();
    EXPECT_EQ(writer.GetFramesInFile(), total);
    EXPECT_FALSE(writer.IsOpen());
    EXPECT_EQ(writer.GetFrameCount(), total);
    EXPECT_EQ(writer.GetBytesWritten(), fileSize(name));
    GenApi::CIntegerPtr frames(writer.GetNodeMap().GetNode("FrameCount"));
    GenApi::CIntegerPtr bytes(writer.GetNodeMap().GetNode("BytesWritten"));
    ASSERT_TRUE(frames && bytes);
    EXPECT_TRUE(GenApi::IsReadable(frames));
    EXPECT_EQ(frames->GetValue(), total);
    EXPECT_EQ(bytes->GetValue(), fileSize(name));
    const std::string info = probe(name);
    EXPECT_NE(info.find("nb_read_frames=" + std::to_string(total)), std::string::npos) << info;
    EXPECT_NE(info.find("r_frame_rate=25/1"), std::string::npos) << info;
    EXPECT_NE(info.find("width=64"), std::string::npos) << info;
    EXPECT_EQ(dir.files().size(), 1u);
}

// A player shows the camera's pixels as the viewer does: black, grey and
// white stay black, grey and white, colours stay those colours, whatever
// the camera's pixel format (YUV cameras send full-range values). The file
// states its matrix and range (players guess another matrix for large
// untagged frames).
TEST(VideoWriter, PlayersDecodeThePixelsTheCameraSent)
{
    struct Patch
    {
        uint8_t r, g, b;
    };
    // Flat patches of 16 x 16 pixels, large enough for 4:2:0 chroma and
    // the encoder's blocks.
    const Patch patches[] = {{0, 0, 0},     {128, 128, 128}, {255, 255, 255}, {64, 64, 64},
                             {200, 40, 40}, {40, 160, 60},   {50, 70, 210},   {230, 200, 60}};
    const int patchCount = int(sizeof patches / sizeof patches[0]);
    // Full-range BT.601, as the cameras send YUV.
    auto yuv = [](const Patch& p, uint8_t& y, uint8_t& u, uint8_t& v) {
        const double luma = 0.299 * p.r + 0.587 * p.g + 0.114 * p.b;
        y = uint8_t(std::lround(luma));
        u = uint8_t(std::lround(std::clamp(128 + (p.b - luma) / 1.772, 0.0, 255.0)));
        v = uint8_t(std::lround(std::clamp(128 + (p.r - luma) / 1.402, 0.0, 255.0)));
    };
    const struct
    {
        EPixelType type;
        bool grey;
    } types[] = {{PixelType_Mono8, true},  {PixelType_RGB8, false},      {PixelType_BGR8, false},
                 {PixelType_BGRa8, false}, {PixelType_YUV422_8, false},  {PixelType_YUV422_8_UYVY, false},
                 {PixelType_Mono12, true}, {PixelType_YCbCr422_8, false}};
    TempDir dir;
    for (const auto& c : types) {
        const uint32_t width = uint32_t(16 * patchCount), height = 32;
        SCOPED_TRACE(CPixelTypeMapper::GetNameByPixelType(c.type));
        CZeltoImage image(c.type, width, height);
        size_t stride = 0;
        image.GetStride(stride);
        const uint32_t patchWidth = width / uint32_t(patchCount);
        for (uint32_t y = 0; y < height; ++y) {
            uint8_t* row = static_cast<uint8_t*>(image.GetBuffer()) + y * stride;
            for (uint32_t x = 0; x < width; ++x) {
                Patch p = patches[std::min<uint32_t>(x / patchWidth, uint32_t(patchCount - 1))];
                if (c.grey)
                    p.g = p.b = p.r;
                switch (c.type) {
                case PixelType_Mono8:
                    row[x] = p.r;
                    break;
                case PixelType_Mono12: {
                    const uint16_t value = uint16_t(p.r * 4095 / 255);
                    std::memcpy(row + 2 * x, &value, 2);
                    break;
                }
                case PixelType_RGB8:
                    row[3 * x] = p.r, row[3 * x + 1] = p.g, row[3 * x + 2] = p.b;
                    break;
                case PixelType_BGR8:
                    row[3 * x] = p.b, row[3 * x + 1] = p.g, row[3 * x + 2] = p.r;
                    break;
                case PixelType_BGRa8:
                    row[4 * x] = p.b, row[4 * x + 1] = p.g, row[4 * x + 2] = p.r, row[4 * x + 3] = 255;
                    break;
                default: { // the 4:2:2 orders
                    uint8_t yy, u, v;
                    yuv(p, yy, u, v);
                    const bool lumaFirst = c.type != PixelType_YUV422_8_UYVY;
                    row[2 * x + (lumaFirst ? 0 : 1)] = yy;
                    row[2 * x + (lumaFirst ? 1 : 0)] = x % 2 == 0 ? u : v;
                    break;
                }
                }
            }
        }
        // What the viewer shows of these pixels.
        CImageFormatConverter converter;
        converter.SetOutputPixelFormat(PixelType_RGB8);
        CZeltoImage shown;
        converter.Convert(shown, image);

        const std::string name = dir.file("patches.mp4");
        CVideoWriter writer;
        writer.SetParameter(width, height, c.type, 25.0, 100);
        writer.Open(name.c_str());
        for (int i = 0; i < 3; ++i)
            writer.Add(image);
        writer.Close();
        const DecodedFrame decoded = decodeFirstFrame(name);
        EXPECT_EQ(decoded.range, AVCOL_RANGE_MPEG);
        EXPECT_NE(decoded.space, AVCOL_SPC_UNSPECIFIED);
        if (decoded.width != int(width)) {
            ADD_FAILURE() << "no frame, or a file that does not state its colours";
            continue;
        }
        for (int i = 0; i < patchCount; ++i) {
            const uint32_t x = uint32_t(i) * patchWidth + patchWidth / 2, y = height / 2;
            const uint8_t* expected = shown.GetRow(y) + 3 * x;
            const uint8_t* got = decoded.at(int(x), int(y));
            for (int channel = 0; channel < 3; ++channel)
                EXPECT_NEAR(got[channel], expected[channel], 4) << "patch " << i << " channel " << channel;
        }
    }
}

TEST(VideoWriter, ConvertsOtherPixelTypesAndPadsAnOddSize)
{
    if (!haveFfprobe())
        GTEST_SKIP() << "ffprobe is not installed";
    TempDir dir;
    const std::string name = dir.file("bayer.mp4");
    CVideoWriter writer;
    writer.SetParameter(33, 21, PixelType_BayerRG12, 10.0, 50);
    writer.Open(name.c_str());
    EXPECT_FALSE(writer.CanAddWithoutConversion(PixelType_BayerRG12, 33, 21, 0, ImageOrientation_TopDown));
    for (int i = 0; i < 5; ++i)
        writer.Add(frame(i, PixelType_BayerRG12, 33, 21));
    writer.Close();
    const std::string info = probe(name);
    EXPECT_NE(info.find("nb_read_frames=5"), std::string::npos) << info;
    EXPECT_NE(info.find("width=34"), std::string::npos) << info;
    EXPECT_NE(info.find("height=22"), std::string::npos) << info;
}

// An area of interest of one row or one column is a video too: padded to
// two like any odd size.
TEST(VideoWriter, OneRowAndOneColumnArePadded)
{
    if (!haveFfprobe())
        GTEST_SKIP() << "ffprobe is not installed";
    const struct
    {
        uint32_t width, height;
        const char *paddedWidth, *paddedHeight;
    } cases[] = {{640, 1, "width=640", "height=2"}, {1, 48, "width=2", "height=48"}, {1, 1, "width=2", "height=2"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        TempDir dir;
        const std::string name = dir.file("line.mp4");
        CVideoWriter writer;
        writer.SetParameter(c.width, c.height, PixelType_Mono8, 25.0, 85);
        writer.Open(name.c_str());
        for (int i = 0; i < 3; ++i)
            writer.Add(frame(i, PixelType_Mono8, c.width, c.height));
        writer.Close();
        const std::string info = probe(name);
        EXPECT_NE(info.find("nb_read_frames=3"), std::string::npos) << info;
        EXPECT_NE(info.find(c.paddedWidth), std::string::npos) << info;
        EXPECT_NE(info.find(c.paddedHeight), std::string::npos) << info;
    }
}

TEST(VideoWriter, FramesPlacedInTimeKeepTheTimeOfTheMissingOnes)
{
    if (!haveFfprobe())
        GTEST_SKIP() << "ffprobe is not installed";
    TempDir dir;
    const std::string name = dir.file("gaps.mp4");
    CVideoWriter writer;
    writer.SetParameter(64, 48, PixelType_Mono8, 10.0, 50);
    writer.Open(name.c_str());
    // Ten frames of a two-second recording at 10 fps: frames 3-7 and 12-19
    // never came; an index at or before the last one follows it.
    for (int64_t index : {0, 1, 2, 8, 9, 10, 11, 20, 20, -1})
        writer.Add(frame(int(index + 1), PixelType_Mono8, 64, 48), index);
    writer.Close();
    EXPECT_EQ(writer.GetFrameCount(), 10);
    const std::string info = probe(name);
    EXPECT_NE(info.find("nb_read_frames=10"), std::string::npos) << info;
    const size_t at = info.find("duration=");
    ASSERT_NE(at, std::string::npos) << info;
    EXPECT_NEAR(std::atof(info.c_str() + at + 9), 2.3, 0.01) << info; // frames 0..22, each 0.1 s

    // Frames left out at the end keep their time when the end is told: the
    // last frame lasts until then. An end before the last frame changes
    // nothing.
    for (const auto& c : {std::pair<int64_t, double>{40, 4.0}, {3, 1.0}}) {
        const std::string ended = dir.file("ended" + std::to_string(c.first) + ".mp4");
        writer.Open(ended.c_str());
        for (int64_t index = 0; index < 10; ++index)
            writer.Add(frame(int(index + 1), PixelType_Mono8, 64, 48), index);
        writer.SetEndFrameIndex(c.first);
        writer.Close();
        const std::string endedInfo = probe(ended);
        EXPECT_NE(endedInfo.find("nb_read_frames=10"), std::string::npos) << endedInfo;
        const size_t durationAt = endedInfo.find("duration=");
        ASSERT_NE(durationAt, std::string::npos) << endedInfo;
        EXPECT_NEAR(std::atof(endedInfo.c_str() + durationAt + 9), c.second, 0.01) << endedInfo;
    }
}

// A recording paused for a very long time (hundreds of thousands of frame
// periods and more) keeps every frame after the pause, in order, and the
// pause keeps its time where the file can hold it.
TEST(VideoWriter, AVeryLongPauseKeepsEveryFrameInOrder)
{
    TempDir dir;
    const int64_t pauses[] = {700000, 3000000, int64_t(1) << 33};
    for (const double rate : {25.0, 30000.0 / 1001.0, 7.3}) {
        SCOPED_TRACE(rate);
        const std::string name = dir.file("paused.mp4");
        CVideoWriter writer;
        writer.SetParameter(32, 32, PixelType_Mono8, rate, 50);
        writer.Open(name.c_str());
        std::vector<int64_t> indices;
        int64_t at = 0;
        for (const int64_t pause : pauses) {
            for (int i = 0; i < 3; ++i)
                indices.push_back(at++);
            at += pause;
        }
        for (int i = 0; i < 3; ++i)
            indices.push_back(at++);
        for (size_t i = 0; i < indices.size(); ++i)
            writer.Add(flatFrame(uint8_t(16 + 16 * i), 32, 32), indices[i]);
        writer.Close();
        const std::vector<ShownFrame> shown = shownFrames(name);
        ASSERT_EQ(shown.size(), indices.size());
        for (size_t i = 0; i < shown.size(); ++i) {
            SCOPED_TRACE(i);
            // Each frame is the one added at that place: its grey level, in
            // the video's limited range, survives the encoding within a few
            // levels.
            const int level = 16 + 16 * int(i);
            EXPECT_NEAR(int(shown[i].firstLuma), 16 + (level * 219 + 127) / 255, 4);
            if (i > 0) {
                EXPECT_GT(shown[i].time, shown[i - 1].time);
            }
        }
        // The first pause is held in full at every rate.
        EXPECT_NEAR(shown[3].time - shown[2].time, double(pauses[0] + 1) / rate, 0.01);
        unlink(name.c_str());
    }
}

TEST(VideoWriter, HigherQualityGivesLargerFiles)
{
    TempDir dir;
    off_t previous = 0;
    for (int quality : {0, 50, 100}) {
        const std::string name = dir.file("q" + std::to_string(quality) + ".mp4");
        CVideoWriter writer;
        writer.SetParameter(64, 64, PixelType_Mono8, 25.0, quality);
        writer.Open(name.c_str());
        for (int i = 0; i < 10; ++i)
            writer.Add(frame(i, PixelType_Mono8, 64, 64));
        writer.Close();
        EXPECT_GT(fileSize(name), previous) << "quality " << quality;
        previous = fileSize(name);
    }
}

// The room held ahead of each fragment is given back when the file closes:
// a finished video takes the disk its length needs, however long it is,
// and so does one whose writes failed (here the process's file size limit,
// set to the length written so far, refuses the next fragment whole, as a
// disk that fails does; it does not bound the room held ahead). While the
// file is open, the room held beyond it is no more than its end needs: that
// is what stays where it cannot be given back (a disk turned read-only, a
// process that ended while a write did not return).
TEST(VideoWriter, AClosedFileKeepsNoRoomBeyondItsLength)
{
    const auto allocated = [](const std::string& name) {
        struct stat info;
        return stat(name.c_str(), &info) == 0 ? int64_t(info.st_blocks) * 512 : -1;
    };
    // A file system's blocks for the file's map of extents, and its last
    // block rounded up.
    const int64_t slack = 128 << 10;
    TempDir dir;
    const struct
    {
        int frames;
        bool failing;                                                      // the writes fail once the file holds frames
    } cases[] = {{2, false}, {50, false}, {400, false}, {10000000, true}}; // failing: until a write fails
    for (const auto& c : cases) {
        const std::string name = dir.file("v" + std::to_string(c.frames) + (c.failing ? "-failing" : "") + ".mp4");
        SCOPED_TRACE(name);
        struct rlimit unlimited = {};
        ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &unlimited), 0);
        void (*previousHandler)(int) = signal(SIGXFSZ, SIG_IGN);
        CVideoWriter writer;
        writer.SetParameter(160, 120, PixelType_Mono8, 25.0, 90);
        writer.Open(name.c_str());
        bool failed = false;
        for (int i = 0; i < c.frames && !failed; ++i) {
            if (c.failing && writer.GetFramesInFile() > 0) {
                struct rlimit limited = unlimited;
                limited.rlim_cur = rlim_t(writer.GetBytesWritten());
                ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
            }
            try {
                writer.Add(frame(i, PixelType_Mono8, 160, 120));
            } catch (const GenICam::RuntimeException&) {
                failed = true;
            }
            // The end of the file: its last fragment and its index (a
            // write that failed holds the room of its fragment until the
            // close).
            const int64_t end = (256 << 10) + 64 * (writer.GetFrameCount() + 64);
            if (!failed) {
                ASSERT_LE(allocated(name), fileSize(name) + end + slack)
                    << "frame " << i << ": " << fileSize(name) << " bytes long take " << allocated(name)
                    << " bytes of the disk while open";
            }
        }
        if (failed)
            EXPECT_THROW(writer.Close(), GenICam::RuntimeException);
        else
            writer.Close();
        setrlimit(RLIMIT_FSIZE, &unlimited);
        signal(SIGXFSZ, previousHandler);
        EXPECT_EQ(failed, c.failing);
        ASSERT_GT(fileSize(name), 0);
        EXPECT_GT(writer.GetFramesInFile(), 0);
        EXPECT_EQ(fileSize(name), writer.GetBytesWritten());
        EXPECT_LE(allocated(name), fileSize(name) + slack)
            << fileSize(name) << " bytes long take " << allocated(name) << " bytes of the disk";
    }
}

// A fragment is written (and flushed) after about a second of writing,
// whatever the playback rate: at 1 fps every frame is a key frame, and a
// fragment before each would cost a flush per frame.
TEST(VideoWriter, AFragmentHoldsAboutASecondOfFramesWhateverThePlaybackRate)
{
    TempDir dir;
    for (const double rate : {1.0, 25.0}) {
        SCOPED_TRACE(rate);
        const std::string name = dir.file("rate" + std::to_string(int(rate)) + ".mp4");
        CVideoWriter writer;
        writer.SetParameter(64, 48, PixelType_Mono8, rate, 85);
        writer.Open(name.c_str());
        const int flushes = g_flushes;
        int added = 0;
        for (; writer.GetFramesInFile() == 0 && added < 10000000; ++added)
            writer.Add(frame(added, PixelType_Mono8, 64, 48));
        EXPECT_EQ(g_flushes - flushes, 1) << "one fragment, one flush";
        // Frames come far faster than a second each (thousands a second):
        // the fragment holds more than two key-frame intervals.
        EXPECT_GT(writer.GetFramesInFile(), int64_t(2 * rate)) << added << " frames added";
        writer.Close();
        EXPECT_EQ(writer.GetFramesInFile(), added);
    }
}

// A camera that sends the same picture again and again gives the encoder
// thousands of tiny frames a second; the video plays every one of them
// (players misread a fragment of many thousand such frames).
TEST(VideoWriter, OnePictureRepeatedThousandsOfTimesPlaysEveryFrame)
{
    if (!haveFfprobe())
        GTEST_SKIP() << "ffprobe is not installed";
    TempDir dir;
    const std::string name = dir.file("same.mp4");
    CVideoWriter writer;
    writer.SetParameter(64, 48, PixelType_Mono8, 25.0, 85);
    writer.Open(name.c_str());
    const CZeltoImage same = frame(1, PixelType_Mono8, 64, 48);
    for (int i = 0; i < 8000; ++i)
        writer.Add(same);
    writer.Close();
    const std::string info = probe(name);
    EXPECT_NE(info.find("nb_read_frames=8000\n"), std::string::npos) << info;
}

// A fragment whose flush fails may be on the disk or not: the file is cut
// back to the fragments the disk confirmed, and where the cut does not
// reach the disk either (its flush fails too) the fragment's frames are
// told apart as written but not confirmed. The file plays with the frames
// it says it holds.
TEST(VideoWriter, AFragmentWhoseFlushFailsIsCutBackOutWhereTheDiskTakesIt)
{
    if (!haveFfprobe())
        GTEST_SKIP() << "ffprobe is not installed";
    TempDir dir;
    const struct
    {
        const char* name;
        int failingFlushes; // -1: the cut's own flush fails too
    } cases[] = {{"cut.mp4", 1}, {"cut-unconfirmed.mp4", -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string name = dir.file(c.name);
        CVideoWriter writer;
        writer.SetParameter(64, 48, PixelType_Mono8, 1.0, 85);
        writer.Open(name.c_str());
        int added = 0;
        for (; writer.GetFramesInFile() == 0 && added < 10000000; ++added)
            writer.Add(frame(added, PixelType_Mono8, 64, 48));
        const int64_t kept = writer.GetFramesInFile();
        const int64_t confirmedBytes = writer.GetBytesWritten();
        g_failFlushes = c.failingFlushes;
        bool failed = false;
        for (int i = 0; i < 10000000 && !failed; ++i) {
            try {
                writer.Add(frame(added++, PixelType_Mono8, 64, 48));
            } catch (const GenICam::RuntimeException& e) {
                failed = true;
                EXPECT_NE(std::string(e.GetDescription()).find("Input/output error"), std::string::npos)
                    << e.GetDescription();
            }
        }
        g_failFlushes = 0;
        ASSERT_TRUE(failed);
        EXPECT_EQ(writer.GetFramesInFile(), kept);
        EXPECT_EQ(fileSize(name), confirmedBytes) << "cut back to the confirmed fragments";
        EXPECT_EQ(writer.GetBytesWritten(), confirmedBytes);
        if (c.failingFlushes > 0)
            EXPECT_EQ(writer.GetFramesUnconfirmed(), 0);
        else
            EXPECT_GT(writer.GetFramesUnconfirmed(), 0);
        EXPECT_THROW(writer.Close(), GenICam::RuntimeException);
        const std::string info = probe(name);
        EXPECT_NE(info.find("nb_read_frames=" + std::to_string(kept) + "\n"), std::string::npos) << info;
    }
}

TEST(VideoWriter, BadInputsAreRefused)
{
    TempDir dir;
    CVideoWriter writer;
    EXPECT_THROW(writer.Open(dir.file("early.mp4").c_str()), GenICam::RuntimeException); // no parameters yet
    EXPECT_THROW(writer.SetParameter(64, 48, PixelType_Undefined, 25, 85), GenICam::RuntimeException);
    EXPECT_THROW(writer.SetParameter(64, 48, PixelType_Mono8, 0, 85), GenICam::RuntimeException);
    EXPECT_THROW(writer.SetParameter(64, 48, PixelType_Mono8, 25, 101), GenICam::RuntimeException);
    EXPECT_THROW(writer.SetParameter(0, 48, PixelType_Mono8, 25, 85), GenICam::RuntimeException);
    writer.SetParameter(64, 48, PixelType_Mono8, 25, 85);
    EXPECT_THROW(writer.Open(dir.file("missing/x.mp4").c_str()), GenICam::RuntimeException);
    EXPECT_FALSE(writer.IsOpen());
    EXPECT_TRUE(dir.files().empty());

    const std::string name = dir.file("v.mp4");
    writer.Open(name.c_str());
    EXPECT_THROW(writer.SetParameter(32, 32, PixelType_Mono8, 25, 85), GenICam::LogicalErrorException);
    const CZeltoImage wrongSize = frame(0, PixelType_Mono8, 32, 48);
    EXPECT_THROW(writer.Add(wrongSize), GenICam::InvalidArgumentException);
    const CZeltoImage good = frame(0, PixelType_Mono8, 64, 48);
    EXPECT_THROW(writer.Add(good.GetBuffer(), 100, PixelType_Mono8, 64, 48, 0, ImageOrientation_TopDown),
                 GenICam::InvalidArgumentException);
    writer.Add(good); // a refused frame does not end the recording
    writer.Close();
    EXPECT_EQ(writer.GetFrameCount(), 1);
    EXPECT_EQ(dir.files(), std::vector<std::string>{"v.mp4"});
}

TEST(VideoWriter, DestructorFinishesAnOpenFile)
{
    TempDir dir;
    const std::string name = dir.file("d.mp4");
    {
        CVideoWriter writer;
        writer.SetParameter(16, 16, PixelType_RGB8, 30, 85);
        writer.Open(name.c_str());
        writer.Add(frame(1, PixelType_RGB8, 16, 16));
    }
    EXPECT_GT(fileSize(name), 0);
}

TEST(VideoWriter, AFolderRenamedWhileRecordingReceivesTheVideoUnderItsName)
{
    TempDir dir;
    const std::string before = dir.file("Zürich 漢字");
    const std::string after = dir.file("Zürich 漢字 (moved)");
    ASSERT_EQ(mkdir(before.c_str(), 0755), 0);
    CVideoWriter writer;
    writer.SetParameter(32, 32, PixelType_Mono8, 25.0, 50);
    writer.Open((before + "/clip.mp4").c_str());
    for (int i = 0; i < 10; ++i)
        writer.Add(frame(i, PixelType_Mono8, 32, 32));
    ASSERT_EQ(rename(before.c_str(), after.c_str()), 0);
    for (int i = 10; i < 20; ++i)
        writer.Add(frame(i, PixelType_Mono8, 32, 32));
    EXPECT_NO_THROW(writer.Close());
    EXPECT_EQ(writer.GetFrameCount(), 20);
    EXPECT_EQ(fileSize(after + "/clip.mp4"), writer.GetBytesWritten());
    std::vector<std::string> left;
    if (DIR* folder = opendir(after.c_str())) {
        while (dirent* entry = readdir(folder))
            if (std::strcmp(entry->d_name, ".") && std::strcmp(entry->d_name, ".."))
                left.push_back(entry->d_name);
        closedir(folder);
    }
    EXPECT_EQ(left, std::vector<std::string>{"clip.mp4"}) << "no temporary file left";
    if (haveFfprobe()) {
        const std::string info = probe(after + "/clip.mp4");
        EXPECT_NE(info.find("nb_read_frames=20"), std::string::npos) << info;
    }
    for (const std::string& name : left)
        unlink((after + "/" + name).c_str());
    rmdir(after.c_str());
}
