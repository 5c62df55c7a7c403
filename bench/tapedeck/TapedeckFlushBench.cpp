// What the recording's flushes cost: the writer's rate for a 640 x 480 Mono8
// TIFF sequence and for an MP4 of 64 x 48 frames at a playback rate of 1 fps,
// each fed as fast as the writer takes them and timed until one final flush
// of the file system (syncfs) has put everything on the disk, beside the
// same run with the writers' own flushes made free (the FreeFlush preload),
// so that both runs put the same bytes on the same disk. Runs alternate
// between the two; the medians and their ratio are shown with the machine's
// load.
//
//   tapedeck_flush_bench [folder on the disk to measure; the current one]
//                        [pairs of runs; 5] [TIFF images; 2000] [MP4 frames; 10000]

#include "BenchFrames.h"
#include "MediaWriters.h"

#include <Zelto/ZeltoImage.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/syscall.h>
#include <unistd.h>

using namespace Plugin::Tapedeck::Internal;

namespace {

// The file system's flush, straight from the system (the preload leaves
// it alone).
bool flushFileSystem(const QString& folder)
{
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool done = ::syscall(SYS_syncfs, fd) == 0;
    ::close(fd);
    return done;
}

// One run in this process: frames a second, or 0 when the writer failed.
double writeAndFlush(bool video, const QString& folder, int count)
{
    const auto frames = video ? Bench::makeFrames(64, 48, 8) : Bench::makeFrames(640, 480, 8);
    std::unique_ptr<IMediaWriter> writer;
    if (video)
        writer.reset(new CVideoMediaWriterAdapter(1.0, Zelto::PixelType_Mono8, 64, 48, 85));
    else
        writer.reset(new CTiffMediaWriter);
    flushFileSystem(folder);
    QElapsedTimer timer;
    timer.start();
    try {
        writer->Open(GenICam::gcstring(QDir(folder).filePath(QStringLiteral("rec")).toUtf8().constData()));
        for (int i = 0; i < count; ++i)
            writer->Add(frames[size_t(i) % frames.size()]);
        writer->Close();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 0;
    }
    if (!flushFileSystem(folder))
        return 0;
    return count / (double(timer.nsecsElapsed()) / 1e9);
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

std::string loadAverage()
{
    std::ifstream in("/proc/loadavg");
    std::string one, five, fifteen;
    in >> one >> five >> fifteen;
    return one + " " + five + " " + fifteen;
}

// A run in a process of its own, with or without the preload.
double child(const QString& self, bool video, bool freeFlush, const QString& folder, int count)
{
    QTemporaryDir dir(QDir(folder).filePath(QStringLiteral("flush-bench-XXXXXX")));
    if (!dir.isValid())
        return 0;
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (freeFlush)
        environment.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(ZS_FREE_FLUSH_LIBRARY));
    else
        environment.remove(QStringLiteral("LD_PRELOAD"));
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(self,
                  {QStringLiteral("--run"), video ? QStringLiteral("mp4") : QStringLiteral("tiff"), dir.path(),
                   QString::number(count)});
    process.waitForFinished(-1);
    const double rate = QString::fromUtf8(process.readAllStandardOutput()).trimmed().toDouble();
    dir.remove();
    flushFileSystem(folder); // the removal too, before the next run
    return rate;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc == 5 && std::strcmp(argv[1], "--run") == 0) {
        std::printf(
            "%.1f\n",
            writeAndFlush(std::strcmp(argv[2], "mp4") == 0, QString::fromLocal8Bit(argv[3]), std::atoi(argv[4])));
        return 0;
    }
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath();
    const int pairs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 5;
    const int images = argc > 3 ? std::max(1, std::atoi(argv[3])) : 2000;
    const int frames = argc > 4 ? std::max(1, std::atoi(argv[4])) : 10000;
    const QString self = QCoreApplication::applicationFilePath();
    std::printf("load before: %s\n", loadAverage().c_str());
    std::printf("%-28s %14s %14s %7s   runs flushed / free\n", "case", "flushed /s", "free /s", "ratio");
    for (bool video : {false, true}) {
        std::vector<double> flushed, free;
        for (int i = 0; i < pairs; ++i) {
            flushed.push_back(child(self, video, false, folder, video ? frames : images));
            free.push_back(child(self, video, true, folder, video ? frames : images));
        }
        std::string runs;
        for (int i = 0; i < pairs; ++i)
            runs += " " + std::to_string(int(flushed[size_t(i)])) + "/" + std::to_string(int(free[size_t(i)]));
        const double a = median(flushed), b = median(free);
        std::printf("%-28s %14.1f %14.1f %7.2f  %s\n", video ? "MP4 64x48 Mono8 at 1 fps" : "TIFF 640x480 Mono8", a, b,
                    b > 0 ? a / b : 0.0, runs.c_str());
        std::fflush(stdout);
    }
    std::printf("load after: %s\n", loadAverage().c_str());
    return 0;
}
