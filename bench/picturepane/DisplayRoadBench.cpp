// The viewer's display road, frame by frame as the viewer runs it, for each
// pixel format the emulated camera sends: the camera clears every buffer
// before it is queued again (ClearBufferModeEnable, switched on as the
// viewer does), its grab thread hands each grab result to the GUI thread (as
// the device roster relays it), then decompressor node -> decoupler node (25
// frames a second, as the viewer's display template sets it) -> converter
// node -> display node -> render widget, painted at fit in a 1280 x 960
// view. Per format: frames per second the camera delivers and the widget
// paints, CPU per painted frame of the road (the GUI thread and the nodes'
// threads) and of the whole process (the emulated camera's threads and the
// buffer clearing included: the figure to hold the viewer's process CPU
// against) beside the conversion alone, and the allocations per frame on the
// road (counted in the whole process, the emulated camera included).
//   QT_QPA_PLATFORM=offscreen [ZS_BENCH_FORMATS=Mono8,RGB8] display_road_bench [seconds] [width height]

#include "PicturepaneNodeDataModel.h"
#include "RenderWidget.h"

#include "../common/EmulatedCameraBench.h"

#include <Flowbase/NodeDecouplerDataModel.h>
#include <Flowbase/ZeltoGrabResultData.h>
#include <Flowworks/Image.h>
#include <Flowworks/ImageConverterDataModel.h>
#include <Flowworks/ImageDecompressorDataModel.h>
#include <GenApi/GenApi.h>
#include <Zelto/ImageFormatConverter.h>
#include <Zelto/PixelType.h>
#include <Zelto/Zelto.h>
#include <ZsTest/AllocationCounter.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

ZS_DEFINE_ALLOCATION_COUNTER()

using Plugin::Flowbase::CNodeDataPtr;
using Plugin::Flowworks::CImage;
using Plugin::Flowworks::CImageConverterDataModel;
using Plugin::Flowworks::CImageData;
using Plugin::Flowworks::CImageDecompressorDataModel;
using Plugin::Picturepane::Internal::CPicturepaneNodeDataModel;
using Plugin::Picturepane::Internal::CRenderWidget;

namespace {

// The process's threads and their CPU time (nanosecond accounting of the
// scheduler), so the road's own threads can be measured apart from the
// emulated camera's.
std::vector<int> threadIds()
{
    std::vector<int> ids;
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString& name : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        ids.push_back(name.toInt());
    return ids;
}

std::string threadName(int id)
{
    std::ifstream comm("/proc/self/task/" + std::to_string(id) + "/comm");
    std::string name;
    std::getline(comm, name);
    return name;
}

double cpuMsOf(const std::vector<int>& ids)
{
    double total = 0;
    for (int id : ids) {
        std::ifstream schedstat("/proc/self/task/" + std::to_string(id) + "/schedstat");
        double ns = 0;
        if (schedstat >> ns)
            total += ns / 1e6;
    }
    return total;
}

// The camera's grab thread: every result goes to the handler, which runs
// on the GUI thread when `queued` (the viewer's relay), else right there.
class CGrabber
{
public:
    CGrabber(Zelto::CInstantCamera& camera, std::function<void(const Zelto::CGrabResultPtr&)> handler)
        : m_camera(camera), m_handler(std::move(handler))
    {
        m_camera.StartGrabbing();
        m_thread = std::thread([this] {
            while (!m_stop) {
                Zelto::CGrabResultPtr result;
                if (!m_camera.RetrieveResult(200, result, Zelto::TimeoutHandling_Return))
                    continue;
                ++grabbed;
                QMetaObject::invokeMethod(
                    &m_context, [handler = m_handler, result] { handler(result); }, Qt::QueuedConnection);
            }
        });
    }
    ~CGrabber()
    {
        m_stop = true;
        m_thread.join();
        m_camera.StopGrabbing();
        QCoreApplication::processEvents();
    }
    std::atomic<int> grabbed{0};

private:
    Zelto::CInstantCamera& m_camera;
    std::function<void(const Zelto::CGrabResultPtr&)> m_handler;
    QObject m_context; // results still queued at the end go with it
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};

struct SRun
{
    double seconds = 0;
    int grabbed = 0;
    int shown = 0;
    double cpuMs = 0;
    double processCpuMs = 0;
    ZsTest::SAllocationCount allocations;
};

SRun wholeRoad(Zelto::CInstantCamera& camera, CRenderWidget& widget, double seconds)
{
    const std::vector<int> before = threadIds();
    CImageDecompressorDataModel decompressor;
    Plugin::Flowbase::CGenericNodeDecouplerDataModel<CImageData> decoupler;
    CImageConverterDataModel converter;
    converter.setInData(CNodeDataPtr(), 0); // starts its thread
    CPicturepaneNodeDataModel display;
    QCoreApplication::processEvents();
    // The road's threads: the GUI thread and those the nodes started, and
    // (found after the first frames) those the converter spreads large
    // images over.
    std::vector<int> road{int(getpid())};
    for (int id : threadIds())
        if (std::find(before.begin(), before.end(), id) == before.end())
            road.push_back(id);
    QObject::connect(&decompressor, &CImageDecompressorDataModel::dataUpdated,
                     [&] { decoupler.setInData(decompressor.outData(0), 0); });
    QObject::connect(&decoupler, &Plugin::Flowbase::CNodeDecouplerDataModelBase::dataUpdated,
                     [&] { converter.setInData(decoupler.outData(0), 0); });
    QObject::connect(&converter, &CImageConverterDataModel::dataUpdated,
                     [&] { display.setInData(converter.outData(0), 0); });
    // The image window stores the newest image and renders once per event;
    // calls still queued when the run ends go with `context`.
    QObject context;
    bool renderPending = false;
    CImage newest;
    QObject::connect(&display, &CPicturepaneNodeDataModel::imageUpdated, [&](const CImage& image) {
        newest = image;
        if (renderPending)
            return;
        renderPending = true;
        QMetaObject::invokeMethod(
            &context,
            [&] {
                renderPending = false;
                widget.setImage(newest);
                widget.update();
            },
            Qt::QueuedConnection);
    });
    SRun run;
    CGrabber grabber(camera, [&](const Zelto::CGrabResultPtr& result) {
        decompressor.setInData(CNodeDataPtr(new Plugin::Flowbase::CZeltoGrabResultData(result)), 0);
    });
    Bench::runFor(1.0);
    for (int id : threadIds())
        if (std::find(road.begin(), road.end(), id) == road.end() && threadName(id) == "zs-rowbands")
            road.push_back(id);
    const int grabbed0 = grabber.grabbed;
    const int shown0 = widget.paintCount();
    const double cpu0 = cpuMsOf(road);
    const double process0 = cpuMsOf(threadIds());
    ZsTest::CAllocationCounter::start(256 * 1024);
    QElapsedTimer timer;
    timer.start();
    Bench::runFor(seconds);
    run.allocations = ZsTest::CAllocationCounter::stop();
    run.cpuMs = cpuMsOf(road) - cpu0;
    // Threads that ended during the run are missed; the camera's and the
    // road's live through it.
    run.processCpuMs = cpuMsOf(threadIds()) - process0;
    run.seconds = timer.nsecsElapsed() / 1e9;
    run.grabbed = grabber.grabbed - grabbed0;
    run.shown = widget.paintCount() - shown0;
    return run;
}

// Milliseconds of CPU of one conversion of a camera frame into a display
// buffer, the buffer reused (median of n), the converter's threads included.
double conversionAlone(Zelto::CInstantCamera& camera, int n)
{
    camera.StartGrabbing();
    Zelto::CGrabResultPtr result;
    if (!camera.RetrieveResult(5000, result))
        throw std::runtime_error("no frame");
    Zelto::CZeltoImage source;
    source.CopyImage(result->GetBuffer(), size_t(result->GetPayloadSize()), result->GetPixelType(), result->GetWidth(),
                     result->GetHeight(), result->GetPaddingX(), Zelto::ImageOrientation_TopDown);
    result.Release();
    camera.StopGrabbing();
    const Zelto::EPixelType type = source.GetPixelType();
    const bool mono = (uint32_t(type) & 0x01000000u) != 0 && !Zelto::IsBayer(type);
    CImage output = CImage::ImageFromZeltoImage(mono ? CImage::Mono8 : CImage::Bgra32, source);
    Zelto::CImageFormatConverter converter;
    converter.SetInconvertibleEdgeHandling(Zelto::InconvertibleEdgeHandling_Extend);
    converter.SetOutputBitAlignment(Zelto::OutputBitAlignment_MsbAligned);
    const Zelto::EPixelType outputType = mono ? Zelto::PixelType_Mono8 : Zelto::PixelType_BGRA8packed;
    converter.SetOutputPixelFormat(outputType);
    converter.SetOutputPaddingX(Zelto::ComputePaddingX(size_t(output.lineOffset()), outputType, output.width()));
    const auto convert = [&] {
        converter.Convert(output.pixelData(), output.sizeBytes(), source.GetBuffer(), source.GetImageSize(), type,
                          source.GetWidth(), source.GetHeight(), source.GetPaddingX(), Zelto::ImageOrientation_TopDown);
    };
    // This thread and the threads the converter spreads large images over
    // (started by the first conversion).
    const std::vector<int> before = threadIds();
    convert();
    std::vector<int> converting{int(gettid())};
    for (int id : threadIds())
        if (std::find(before.begin(), before.end(), id) == before.end())
            converting.push_back(id);
    std::vector<double> times;
    for (int i = 0; i < n; ++i) {
        const double start = cpuMsOf(converting);
        convert();
        times.push_back(cpuMsOf(converting) - start);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    const Bench::SCameraBenchArguments arguments(argc, argv, 5.0, 1.0);
    QApplication app(argc, argv);
    const double seconds = arguments.seconds;
    const uint32_t width = arguments.width;
    const uint32_t height = arguments.height;

    CRenderWidget widget;
    const double zoom = std::min(1280.0 / width, 960.0 / height);
    widget.setZoom(zoom);
    widget.resize(int(width * zoom), int(height * zoom));
    widget.show();

    std::printf("The display road at %u x %u, camera at 30 fps, %.0f s per format, paint at fit (%.3f)\n", width,
                height, seconds, zoom);
    std::printf("%-14s %8s %8s %10s %12s %10s %12s %8s %12s\n", "format", "camera", "shown", "conversion", "road CPU",
                "ratio", "process CPU", "allocs", "large");
    std::printf("%-14s %8s %8s %10s %12s %10s %12s %8s %12s\n", "", "fps", "fps", "ms/frame", "ms/shown", "",
                "ms/shown", "/frame", "allocs");
    // ZS_BENCH_FORMATS (comma-separated) picks formats for a quick look.
    QStringList formats =
        QString::fromLocal8Bit(qgetenv("ZS_BENCH_FORMATS")).split(QLatin1Char(','), Qt::SkipEmptyParts);
    if (formats.isEmpty())
        formats = QStringList{QStringLiteral("Mono8"), QStringLiteral("Mono12p"), QStringLiteral("BayerRG8"),
                              QStringLiteral("YUV422_8_UYVY"), QStringLiteral("RGB8")};
    for (const QString& name : qAsConst(formats)) {
        const QByteArray formatBytes = name.toLatin1();
        const char* format = formatBytes.constData();
        try {
            auto camera = Bench::openEmulatedCamera(format, width, height);
            // As the viewer opens a camera for its display.
            camera->ClearBufferModeEnable.SetValue(true);
            const double conversion = conversionAlone(*camera, 9);
            const SRun road = wholeRoad(*camera, widget, seconds);
            camera->Close();
            const double perShown = road.shown ? road.cpuMs / road.shown : 0.0;
            const int frames = std::max(1, road.grabbed);
            const double processPerShown = road.shown ? road.processCpuMs / road.shown : 0.0;
            std::printf("%-14s %8.1f %8.1f %10.2f %12.2f %10.2f %12.2f %8.1f %12llu\n", format,
                        road.grabbed / road.seconds, road.shown / road.seconds, conversion, perShown,
                        conversion > 0 ? perShown / conversion : 0.0, processPerShown,
                        double(road.allocations.count) / frames,
                        static_cast<unsigned long long>(road.allocations.large));
        } catch (const std::exception& e) {
            std::printf("%-14s failed: %s\n", format, e.what());
        }
        std::fflush(stdout);
    }
    std::printf("goal: shown = 25 (the decoupler's rate), road CPU per shown frame at most 1.5 x the conversion "
                "alone;\nthe viewer's process CPU per shown frame at most 1.5 x the process CPU here;\n"
                "large allocs: requests of 256 KiB or more while the road ran (0: no frame-sized allocation)\n");
    return 0;
}
