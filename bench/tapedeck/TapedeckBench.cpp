// How fast the recorder writes 1920x1080 and 4208x3120 frames as H.264 (MP4)
// and as TIFF sequences, and its CPU time per frame, beside the ffmpeg
// program encoding the same frames with the same settings in the same run.
// The recorder's overhead is its CPU per frame over ffmpeg's, less one.
// Both encode with the settings of the SDK's video writer at quality 85:
// x264 "veryfast", CRF 17, a key frame every second (25 frames).
//
//   tapedeck_bench [frames per case] [runs, the median is shown; 5]

#include "BenchFrames.h"
#include "BufferedImageSink.h"
#include "MediaWriters.h"

#include <Zelto/ZeltoImage.h>

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <sys/resource.h>
#include <vector>

using namespace Plugin::Tapedeck::Internal;

namespace {

double cpuSeconds(int who)
{
    rusage usage{};
    getrusage(who, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
        + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

struct Result
{
    double fps = 0;
    double cpuMsPerFrame = 0;
};

// The recorder's path: the writer queue (one copy per frame) and its writer
// thread, into the MP4 or TIFF writer.
Result recorder(const std::vector<Zelto::CZeltoImage>& frames, bool video, const QString& folder)
{
    const Zelto::CZeltoImage& first = frames.front();
    IMediaWriter* writer = video ? static_cast<IMediaWriter*>(new CVideoMediaWriterAdapter(
                               25.0, first.GetPixelType(), first.GetWidth(), first.GetHeight(), 85))
                                 : new CTiffMediaWriter;
    const double cpu0 = cpuSeconds(RUSAGE_SELF);
    QElapsedTimer timer;
    timer.start();
    writer->Open(GenICam::gcstring(QDir(folder).filePath(QStringLiteral("rec")).toUtf8().constData()));
    {
        // Every frame is queued at once: room for all of them.
        CBufferedImageSink sink(writer, int(frames.size()), CBufferedImageSink::DefaultHeldCameraBuffers,
                                uint64_t(first.GetImageSize()) * frames.size());
        for (const auto& frame : frames)
            sink.Add(frame);
        while (sink.GetWrittenBuffers() < int64_t(frames.size()))
            QThread::usleep(200);
        sink.shutDown();
    }
    writer->Close();
    const double seconds = double(timer.nsecsElapsed()) / 1e9;
    const double cpu = cpuSeconds(RUSAGE_SELF) - cpu0;
    delete writer;
    return {double(frames.size()) / seconds, cpu * 1000.0 / double(frames.size())};
}

// ffmpeg encoding the same frames, read from a pipe as raw grey video.
Result ffmpeg(const std::vector<Zelto::CZeltoImage>& frames, bool video, const QString& folder)
{
    const Zelto::CZeltoImage& first = frames.front();
    QStringList args = {QStringLiteral("-v"),
                        QStringLiteral("error"),
                        QStringLiteral("-y"),
                        QStringLiteral("-f"),
                        QStringLiteral("rawvideo"),
                        QStringLiteral("-pix_fmt"),
                        QStringLiteral("gray"),
                        QStringLiteral("-s"),
                        QStringLiteral("%1x%2").arg(first.GetWidth()).arg(first.GetHeight()),
                        QStringLiteral("-framerate"),
                        QStringLiteral("25"),
                        QStringLiteral("-i"),
                        QStringLiteral("-")};
    if (video)
        args << QStringLiteral("-c:v") << QStringLiteral("libx264") << QStringLiteral("-preset")
             << QStringLiteral("veryfast") << QStringLiteral("-crf") << QStringLiteral("17") << QStringLiteral("-g")
             << QStringLiteral("25") << QStringLiteral("-pix_fmt") << QStringLiteral("yuv420p")
             << QDir(folder).filePath(QStringLiteral("ref.mp4"));
    else
        args << QStringLiteral("-c:v") << QStringLiteral("tiff")
             << QDir(folder).filePath(QStringLiteral("ref_%d.tiff"));
    const double cpu0 = cpuSeconds(RUSAGE_CHILDREN);
    QElapsedTimer timer;
    timer.start();
    QProcess process;
    process.start(QStringLiteral("ffmpeg"), args);
    if (!process.waitForStarted(10000))
        return {};
    for (const auto& frame : frames) {
        process.write(static_cast<const char*>(frame.GetBuffer()), qint64(frame.GetImageSize()));
        while (process.bytesToWrite() > 0)
            process.waitForBytesWritten(10000);
    }
    process.closeWriteChannel();
    process.waitForFinished(600000);
    const double seconds = double(timer.nsecsElapsed()) / 1e9;
    const double cpu = cpuSeconds(RUSAGE_CHILDREN) - cpu0;
    if (process.exitCode() != 0)
        return {};
    return {double(frames.size()) / seconds, cpu * 1000.0 / double(frames.size())};
}

} // namespace

// The median run of several, by CPU per frame.
template <class F>
Result medianOf(int runs, F run)
{
    std::vector<Result> results;
    for (int i = 0; i < runs; ++i)
        results.push_back(run());
    std::sort(results.begin(), results.end(),
              [](const Result& a, const Result& b) { return a.cpuMsPerFrame < b.cpuMsPerFrame; });
    return results[results.size() / 2];
}

int main(int argc, char** argv)
{
    const int count = argc > 1 ? std::max(2, std::atoi(argv[1])) : 30;
    const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 5;
    std::printf("%-10s %-5s %12s %14s %12s %14s %10s\n", "size", "kind", "recorder fps", "recorder ms/f", "ffmpeg fps",
                "ffmpeg ms/f", "overhead");
    for (const auto& size : {std::pair<uint32_t, uint32_t>{1920, 1080}, {4208, 3120}}) {
        const auto frames = Bench::makeFrames(size.first, size.second, count);
        for (bool video : {true, false}) {
            const Result own = medianOf(runs, [&] {
                QTemporaryDir a;
                return recorder(frames, video, a.path());
            });
            const Result reference = medianOf(runs, [&] {
                QTemporaryDir b;
                return ffmpeg(frames, video, b.path());
            });
            const QString overhead = reference.cpuMsPerFrame > 0
                ? QStringLiteral("%1 %").arg((own.cpuMsPerFrame / reference.cpuMsPerFrame - 1.0) * 100.0, 0, 'f', 1)
                : QStringLiteral("-");
            std::printf("%4ux%-5u %-5s %12.1f %14.2f %12.1f %14.2f %10s\n", size.first, size.second,
                        video ? "H.264" : "TIFF", own.fps, own.cpuMsPerFrame, reference.fps, reference.cpuMsPerFrame,
                        overhead.toUtf8().constData());
        }
    }
    return 0;
}
