// Grab throughput of the instant camera: an emulated 4096x3000 Mono8 camera
// at its highest rate, frames delivered through the grab-loop thread to an
// image handler. Reports frames per second and process CPU time per frame,
// against a memcpy of the same bytes measured in the same run.
//
//   zelto_grab_bench [seconds]
#include <Zelto/Zelto.h>

#include <GenApi/GenApi.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <thread>
#include <vector>

namespace {

// The process clock adds up the CPU time of all threads, so the grab-loop thread's work counts
// even while main sleeps.
double CpuSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

// steady_clock never jumps back but has an arbitrary start, so only differences between two calls
// mean anything.
double WallSeconds()
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Called on the grab-loop thread while main reads the totals, hence the atomic members.
class CCounter : public Zelto::CImageEventHandler
{
public:
    void OnImageGrabbed(Zelto::CInstantCamera&, const Zelto::CGrabResultPtr& result) override
    {
        // Only a grab that succeeded has its buffer read. With a payload of 12,288,000 bytes the
        // byte read is at index 6,144,000; a single byte keeps the handler's own cost out of the
        // result.
        if (result->GrabSucceeded()) {
            // Touch the frame as a consumer would.
            checksum += static_cast<const uint8_t*>(result->GetBuffer())[result->GetPayloadSize() / 2];
            ++frames;
        } else {
            ++failed;
        }
    }
    std::atomic<uint64_t> frames{0};
    std::atomic<uint64_t> failed{0};
    std::atomic<uint64_t> checksum{0};
};

// Looks up a feature by name and interface type. A name the map does not know and a node of
// another type both end as null here, and the program exits with 1, so callers use the result
// unchecked.
template <class T>
T* Node(GenApi::INodeMap& map, const char* name)
{
    auto* node = dynamic_cast<T*>(map.GetNode(name));
    if (!node) {
        std::fprintf(stderr, "missing feature %s\n", name);
        std::exit(1);
    }
    return node;
}

} // namespace

int main(int argc, char** argv)
{
    const double seconds = argc > 1 ? std::atof(argv[1]) : 3.0;
    constexpr uint32_t width = 4096, height = 3000;
    const size_t bytes = size_t(width) * height;

    // Must come before the SDK object and the factory call below, so that both find it in the
    // environment; the last argument replaces an inherited value.
    setenv("ZELTO_MIRROX", "1", 1);
    // Declared before the camera and therefore destroyed after it: the SDK stays initialised for
    // the camera's whole life.
    Zelto::CZeltoAutoInitTerm sdk;
    Zelto::CDeviceInfo info;
    info.SetDeviceClass(Zelto::MirroxDeviceClass);
    info.SetSerialNumber(Zelto::Mirrox::SerialNumberOf(0));
    Zelto::CInstantCamera camera(Zelto::CTlFactory::GetInstance().CreateDevice(info));
    camera.Open();
    GenApi::INodeMap& map = camera.GetNodeMap();
    Node<GenApi::IInteger>(map, "Width")->SetValue(width);
    Node<GenApi::IInteger>(map, "Height")->SetValue(height);
    Node<GenApi::IEnumeration>(map, "PixelFormat")->FromString("Mono8");
    Node<GenApi::IBoolean>(map, "AcquisitionFrameRateEnable")->SetValue(false);
    Node<GenApi::IFloat>(map, "ExposureTime")->SetValue(10.0);
    // Read only after size, format, exposure and the disabled rate limit are set, so that the
    // printed limit belongs to this configuration.
    const double cameraRate = Node<GenApi::IFloat>(map, "ResultingFrameRate")->GetValue();
    camera.MaxNumBuffer.SetValue(8);
    camera.MaxNumQueuedBuffer.SetValue(8);

    CCounter counter;
    // Cleanup_None because counter lives on this stack and must not be deleted by the camera.
    camera.RegisterImageEventHandler(&counter, Zelto::RegistrationMode_ReplaceAll, Zelto::Cleanup_None);
    camera.StartGrabbing(Zelto::GrabStrategy_OneByOne, Zelto::GrabLoop_ProvidedByInstantCamera);
    std::this_thread::sleep_for(std::chrono::milliseconds(500)); // warm-up
    // The handler's count runs from StartGrabbing on; subtracting this snapshot leaves the warm-up
    // frames out.
    const uint64_t startFrames = counter.frames;
    const double startWall = WallSeconds(), startCpu = CpuSeconds();
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    // Count and clocks are read before StopGrabbing, so the time spent shutting down is not
    // charged to the frames.
    const uint64_t frames = counter.frames - startFrames;
    const double wall = WallSeconds() - startWall, cpu = CpuSeconds() - startCpu;
    camera.StopGrabbing();
    const int64_t skipped =
        Node<GenApi::IInteger>(camera.GetStreamGrabberNodeMap(), "Statistic_Buffer_Underrun_Count")->GetValue();
    camera.Close();

    // Reference: memcpy of one frame's bytes between two buffers.
    std::vector<uint8_t> source(bytes, 0x5A), target(bytes, 0);
    const int copies = 200;
    // One untimed copy, so that the timed loop starts with both buffers recently used.
    std::memcpy(target.data(), source.data(), bytes);
    const double copyWall0 = WallSeconds(), copyCpu0 = CpuSeconds();
    for (int i = 0; i < copies; ++i) {
        // Changes one source byte per round, so no two copies are the same work; i stays below
        // 200, well inside the buffer.
        source[size_t(i)] = uint8_t(i);
        std::memcpy(target.data(), source.data(), bytes);
    }
    const double copyWall = (WallSeconds() - copyWall0) / copies;
    const double copyCpu = (CpuSeconds() - copyCpu0) / copies;

    // Divides by the measured time, since sleep_for may last longer than asked. At 100 fps the
    // line below would show 100 * 12,288,000 / 1e9 = 1.23 GB/s.
    const double fps = double(frames) / wall;
    const double cpuPerFrame = frames ? cpu / double(frames) : 0.0;
    std::printf("emulated camera %ux%u Mono8, %zu bytes per frame, camera limit %.0f fps\n", width, height, bytes,
                cameraRate);
    std::printf(
        "instant camera: %llu frames in %.2f s = %.1f fps (%.2f GB/s), failed %llu, skipped by the camera %lld\n",
        static_cast<unsigned long long>(frames), wall, fps, fps * double(bytes) / 1e9,
        static_cast<unsigned long long>(counter.failed.load()), static_cast<long long>(skipped));
    std::printf("CPU time per frame: %.3f ms (generation in the emulated camera included)\n", cpuPerFrame * 1e3);
    std::printf("memcpy of the same bytes: %.3f ms wall, %.3f ms CPU (%.2f GB/s)\n", copyWall * 1e3, copyCpu * 1e3,
                double(bytes) / copyWall / 1e9);
    std::printf("ratio CPU per frame / memcpy: %.2f\n", copyCpu > 0 ? cpuPerFrame / copyCpu : 0.0);
    // Using the checksum here keeps the handler's reads observable. A frame adds at most 255, so a
    // run of realistic length cannot reach this value and returns 0.
    return counter.checksum == 0xFFFFFFFFFFFFFFFFull ? 1 : 0;
}
