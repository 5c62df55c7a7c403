// A live recording as the viewer makes it: an emulated camera (Mono8, 30
// frames per second, or ZS_BENCH_FPS) hands every frame to the recording
// controller on the GUI thread, the controller queues it and the writer
// thread encodes it to MP4. Beside it, in the same run, the ffmpeg program encodes frames of the
// same camera with the same settings (x264 "veryfast", CRF 17, quality 85)
// as fast as it takes them.
// Reported: frames the camera delivered, dropped and written; the file's
// frames and duration (ffprobe); the recorder's peak memory above the
// viewer's memory before the recording, against ffmpeg's peak; the memory
// after the stop against before; the process's CPU time (user and system)
// from the start of the recording to its finished file. With ZS_BENCH_TIFF
// set, the recording is a TIFF sequence instead (and ffmpeg is not run).
//   QT_QPA_PLATFORM=offscreen recording_memory_bench [seconds] [width height]

#include "MediaImageController.h"
#include "MediaWriters.h"
#include "RecordingController.h"

#include "../common/EmulatedCameraBench.h"

#include <GenApi/GenApi.h>
#include <Zelto/Zelto.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <sys/resource.h>
#include <thread>

using namespace Plugin::Tapedeck;
using namespace Plugin::Tapedeck::Internal;

namespace {

double rssMiB()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::atof(line.c_str() + 6) / 1024.0;
    return 0;
}

QString probe(const QString& file, const QString& entry)
{
    QProcess process;
    process.start(QStringLiteral("ffprobe"),
                  {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-count_frames"),
                   QStringLiteral("-select_streams"), QStringLiteral("v:0"), QStringLiteral("-show_entries"),
                   QStringLiteral("stream=") + entry, QStringLiteral("-of"), QStringLiteral("default=nw=1:nk=1"),
                   file});
    process.waitForFinished(120000);
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

// ffmpeg taking the camera's frames from a pipe for the given time; its
// peak resident memory in MiB.
double ffmpegPeak(Zelto::CInstantCamera& camera, double seconds, const QString& folder, int* frames)
{
    const uint32_t width = uint32_t(Bench::node<GenApi::IInteger>(camera.GetNodeMap(), "Width")->GetValue());
    const uint32_t height = uint32_t(Bench::node<GenApi::IInteger>(camera.GetNodeMap(), "Height")->GetValue());
    QProcess process;
    process.start(
        QStringLiteral("ffmpeg"),
        {QStringLiteral("-v"),         QStringLiteral("error"),    QStringLiteral("-y"),
         QStringLiteral("-f"),         QStringLiteral("rawvideo"), QStringLiteral("-pix_fmt"),
         QStringLiteral("gray"),       QStringLiteral("-s"),       QStringLiteral("%1x%2").arg(width).arg(height),
         QStringLiteral("-framerate"), QStringLiteral("30"),       QStringLiteral("-i"),
         QStringLiteral("-"),          QStringLiteral("-c:v"),     QStringLiteral("libx264"),
         QStringLiteral("-preset"),    QStringLiteral("veryfast"), QStringLiteral("-crf"),
         QStringLiteral("17"),         QStringLiteral("-g"),       QStringLiteral("30"),
         QStringLiteral("-pix_fmt"),   QStringLiteral("yuv420p"),  QStringLiteral("%1/ffmpeg.mp4").arg(folder)});
    if (!process.waitForStarted(10000))
        return 0;
    camera.StartGrabbing();
    QElapsedTimer timer;
    timer.start();
    *frames = 0;
    while (timer.elapsed() < seconds * 1000) {
        Zelto::CGrabResultPtr result;
        if (!camera.RetrieveResult(1000, result, Zelto::TimeoutHandling_Return) || !result->GrabSucceeded())
            continue;
        process.write(static_cast<const char*>(result->GetBuffer()), qint64(result->GetPayloadSize()));
        while (process.bytesToWrite() > 0)
            process.waitForBytesWritten(10000);
        ++*frames;
    }
    camera.StopGrabbing();
    process.closeWriteChannel();
    process.waitForFinished(600000);
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    return usage.ru_maxrss / 1024.0;
}

double cpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
        + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

} // namespace

int main(int argc, char** argv)
{
    const Bench::SCameraBenchArguments arguments(argc, argv, 20.0, 2.0);
    QApplication app(argc, argv);
    const double seconds = arguments.seconds;
    const uint32_t width = arguments.width;
    const uint32_t height = arguments.height;
    QTemporaryDir folder;
    auto camera = Bench::openEmulatedCamera("Mono8", width, height);
    // A camera rate the encoder keeps up with at large sizes, where asked.
    const double fps =
        qEnvironmentVariableIsSet("ZS_BENCH_FPS") ? qEnvironmentVariable("ZS_BENCH_FPS").toDouble() : 30.0;
    Bench::node<GenApi::IFloat>(camera->GetNodeMap(), "AcquisitionFrameRate")->SetValue(fps);

    const bool tiff = qEnvironmentVariableIsSet("ZS_BENCH_TIFF");
    int ffmpegFrames = 0;
    const double ffmpegMiB = tiff ? 0 : ffmpegPeak(*camera, seconds, folder.path(), &ffmpegFrames);

    // The recorder, fed as the viewer feeds it: grab thread -> GUI thread.
    auto options = QSharedPointer<CRecordingOptions>::create();
    options->setOutputType(tiff ? EOutputType::ImageSequence : EOutputType::Video);
    options->setImageOutputType(EImageOutputType::Tiff);
    options->setOutputFolder(folder.path());
    options->setSampleRateUnit(ETimeUnit::Frames);
    options->setSampleRate(1);
    options->setFixedFpsPlaybackEnabled(false);
    options->setFpsPlaybackRate(30.0);
    options->setVideoQuality(85);
    const int queue =
        qEnvironmentVariableIsSet("ZS_BENCH_QUEUE") ? qEnvironmentVariableIntValue("ZS_BENCH_QUEUE") : 100;
    options->setQueueBufferSize(queue);

    camera->StartGrabbing();
    std::atomic<bool> stop{false};
    std::atomic<int> grabbed{0};
    auto* controller = new CRecordingController(
        options, new CTimeUnitMediaImageController(false, ETimeUnit::Minutes, 5, ETimeUnit::Frames, 1),
        tiff ? static_cast<IMediaWriter*>(new CTiffMediaWriter)
             : new CVideoMediaWriterAdapter(30.0, Zelto::PixelType_Mono8, width, height, 85));
    std::atomic<bool> recording{false};
    std::thread grabber([&] {
        while (!stop) {
            Zelto::CGrabResultPtr result;
            if (!camera->RetrieveResult(200, result, Zelto::TimeoutHandling_Return))
                continue;
            if (recording)
                ++grabbed;
            QMetaObject::invokeMethod(
                controller, [controller, result] { controller->onCameraBufferAvailable(result); },
                Qt::QueuedConnection);
        }
    });
    Bench::runFor(1.0);
    const double before = rssMiB();
    std::atomic<double> peak{before};
    std::atomic<bool> sampling{true};
    std::thread sampler([&] {
        while (sampling) {
            const double now = rssMiB();
            if (now > peak)
                peak = now;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    });
    const double cpuBefore = cpuSeconds();
    controller->StartRecording(QStringLiteral("Bench"));
    recording = true;
    QElapsedTimer timer;
    timer.start();
    Bench::runFor(seconds);
    recording = false;
    // The recording ran from its start (the file open) to the stop; the
    // queue is written after that.
    const double recorded = timer.nsecsElapsed() / 1e9;
    controller->stopRecording();
    while (controller->GetState() != ERecordingState::Stopped && controller->GetState() != ERecordingState::Error)
        Bench::runFor(0.05);
    controller->UpdateStatistics(); // as the status bar last showed them; the summary line above is exact
    const auto statistics = controller->GetStatistics();
    controller->shutDown();
    const double cpu = cpuSeconds() - cpuBefore;
    const QString base = controller->baseFileName();
    const QString file = base + QStringLiteral(".mp4");
    stop = true;
    grabber.join();
    QCoreApplication::processEvents();
    delete controller;
    sampling = false;
    sampler.join();
    Bench::runFor(0.5);
    const double after = rssMiB();
    camera->StopGrabbing();
    camera->Close();

    const int fileFrames = tiff
        ? QDir(folder.path()).entryList({QFileInfo(base).fileName() + QStringLiteral("_*.tiff")}, QDir::Files).size()
        : probe(file, QStringLiteral("nb_read_frames")).toInt();
    const double duration = tiff ? 0 : probe(file, QStringLiteral("duration")).toDouble();
    std::printf("Recording %.0f s of %u x %u Mono8 at %.0f fps to %s (queue %d)\n", seconds, width, height, fps,
                tiff ? "TIFF" : "MP4", queue);
    std::printf("  frames grabbed (grab thread)    %6d\n", grabbed.load());
    std::printf("  frames written / dropped        %6llu / %llu\n",
                static_cast<unsigned long long>(statistics.imagesWritten),
                static_cast<unsigned long long>(statistics.framesDropped));
    std::printf(
        "  file: frames / duration         %6d / %.3f s (recorded %.3f s from start to stop; one frame %.3f s)\n",
        fileFrames, duration, recorded, 1 / 30.0);
    std::printf("  recorder peak above before      %8.0f MiB (ffmpeg's peak %.0f MiB, %d frames)\n", peak - before,
                ffmpegMiB, ffmpegFrames);
    std::printf("  memory before / after the stop  %8.0f / %.0f MiB (difference %.0f MiB, goal under 50)\n", before,
                after, after - before);
    std::printf("  CPU, start to finished file     %8.2f s (%.2f ms a frame written)\n", cpu,
                statistics.imagesWritten > 0 ? cpu * 1000.0 / double(statistics.imagesWritten) : 0.0);
    return 0;
}
