// Frames per second and the producer's CPU time per frame at 4208x3120 UYVY,
// grabbed through the GenTL interface from the simulated capture device,
// against a memcpy of the same bytes (the one copy a frame needs).
//
// The program preloads the simulator itself (it starts itself again with
// LD_PRELOAD set). The simulated sensor's own CPU time is reported by the
// simulator and left out of the producer's share.
#include "../../producer/tests/TestConsumer.h"

#include <sys/mman.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

namespace {

// CPU time of all threads of the process, so work on the producer's own threads counts, but so
// does the simulated sensor's.
double processCpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return now.tv_sec + now.tv_nsec * 1e-9;
}

// The calling thread alone, which is enough for the copies, as they run in main.
double threadCpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec + now.tv_nsec * 1e-9;
}

// Ends the program without closing any handle.
[[noreturn]] void fail(const char* what, GC_ERROR status)
{
    std::fprintf(stderr, "%s failed: %d\n", what, static_cast<int>(status));
    std::exit(1);
}

// Evaluates the call once and prints its text on failure. The do/while makes it a single
// statement, so it can stand as the body of a loop without braces.
#define CHECK(call)                                                                                                    \
    do {                                                                                                               \
        const GC_ERROR status_ = (call);                                                                               \
        if (status_ != GC_ERR_SUCCESS)                                                                                 \
            fail(#call, status_);                                                                                      \
    } while (0)

} // namespace

int main(int argc, char** argv)
{
    // The dynamic loader reads LD_PRELOAD only when a program starts, so setting it needs a new
    // start. The library's path has to contain "mipisim", or this test would fail again after each
    // start.
    const char* preload = std::getenv("LD_PRELOAD");
    if (!preload || !std::strstr(preload, "mipisim")) {
        setenv("LD_PRELOAD", ZS_MIPISIM_LIBRARY, 1);
        // Returns only on failure; argv is handed on so that the frame count survives.
        execv("/proc/self/exe", argv);
        std::perror("execv");
        return 1;
    }
    const int frames = argc > 1 ? std::atoi(argv[1]) : 100;
    // Set before the producer is loaded and any device is opened.
    setenv("MIPISIM_DEVICES", "video0=Birch13C,serial=SN:1,fps=0,speedup=100", 1);
    // Null if no loaded library has the function. The sensor's share then counts as 0 and its CPU
    // time stays in the producer's figure.
    auto sensorCpu = reinterpret_cast<long long (*)()>(dlsym(RTLD_DEFAULT, "mipisim_sensor_cpu_ns"));

    TestConsumer gentl(ZS_BIRCH13_CTI);
    TL_HANDLE tl = nullptr;
    IF_HANDLE iface = nullptr;
    DEV_HANDLE dev = nullptr;
    PORT_HANDLE port = nullptr;
    DS_HANDLE ds = nullptr;
    EVENT_HANDLE event = nullptr;
    // Each handle comes from the one before: library, system, interface, device, data stream. They
    // are closed in the reverse order below.
    CHECK(gentl.GCInitLib());
    CHECK(gentl.TLOpen(&tl));
    CHECK(gentl.TLUpdateInterfaceList(tl, nullptr, 1000));
    char id[256] = {};
    size_t size = sizeof id;
    CHECK(gentl.TLGetInterfaceID(tl, 0, id, &size));
    CHECK(gentl.TLOpenInterface(tl, id, &iface));
    CHECK(gentl.IFUpdateDeviceList(iface, nullptr, 1000));
    // The size goes in as the room available and comes back as the length used, so it is set anew
    // before each call.
    size = sizeof id;
    CHECK(gentl.IFGetDeviceID(iface, 0, id, &size));
    CHECK(gentl.IFOpenDevice(iface, id, DEVICE_ACCESS_CONTROL, &dev));
    CHECK(gentl.DevGetPort(dev, &port));
    uint32_t payload = 0;
    size = 4;
    // The device states the size of a frame; the buffers and the reference copies all use it.
    CHECK(gentl.GCReadPort(port, 0x100000FC, &payload, &size));
    size = sizeof id;
    CHECK(gentl.DevGetDataStreamID(dev, 0, id, &size));
    CHECK(gentl.DevOpenDataStream(dev, id, &ds));
    // All four buffers are announced and then queued before the acquisition starts, so the first
    // frames have somewhere to go.
    std::vector<BUFFER_HANDLE> buffers(4);
    for (auto& buffer : buffers)
        CHECK(gentl.DSAllocAndAnnounceBuffer(ds, payload, nullptr, &buffer));
    for (auto& buffer : buffers)
        CHECK(gentl.DSQueueBuffer(ds, buffer));
    // Registered before the start, so that no frame arrives without an event to report it.
    CHECK(gentl.GCRegisterEvent(ds, EVENT_NEW_BUFFER, &event));
    CHECK(gentl.DSStartAcquisition(ds, ACQ_START_FLAGS_DEFAULT, GENTL_INFINITE));
    uint32_t one = 1;
    size = 4;
    CHECK(gentl.GCWritePort(port, 0x10000238, &one, &size));

    // Gives each buffer back at once, without reading the pixels, so the consumer adds little CPU
    // time of its own. No frame within 5 seconds ends the program through CHECK.
    auto grab = [&](int count) {
        for (int i = 0; i < count; ++i) {
            EVENT_NEW_BUFFER_DATA data{};
            size_t dataSize = sizeof data;
            CHECK(gentl.EventGetData(event, &data, &dataSize, 5000));
            CHECK(gentl.DSQueueBuffer(ds, data.BufferHandle));
        }
    };
    // Five frames are one more than the four buffers, which keeps first-use costs out of the
    // figures.
    grab(5); // warm-up
    const auto start = std::chrono::steady_clock::now();
    const double cpuStart = processCpuSeconds();
    const long long sensorStart = sensorCpu ? sensorCpu() : 0;
    grab(frames);
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const double cpu = processCpuSeconds() - cpuStart;
    // Nanoseconds to seconds, over the same span as the process time it is subtracted from.
    const double sensor = sensorCpu ? (sensorCpu() - sensorStart) * 1e-9 : 0.0;
    CHECK(gentl.DSStopAcquisition(ds, ACQ_STOP_FLAGS_DEFAULT));
    gentl.DSClose(ds);
    gentl.DevClose(dev);
    gentl.IFClose(iface);
    gentl.TLClose(tl);
    gentl.GCCloseLib();

    // The reference: one copy of the same bytes per frame, between as many
    // buffers as the producer rotates through (the consumer's four buffers and
    // the driver's buffers), so neither side stays in the cache.
    constexpr int kRotation = 4;
    std::vector<std::vector<uint8_t>> sources(kRotation, std::vector<uint8_t>(payload, 0x55));
    std::vector<std::vector<uint8_t>> targets(kRotation, std::vector<uint8_t>(payload));
    // An untimed round first, so that page faults on fresh memory don't count as copying.
    for (int i = 0; i < kRotation; ++i)
        std::memcpy(targets[i].data(), sources[i].data(), payload);
    const double copyStart = threadCpuSeconds();
    for (int i = 0; i < frames; ++i) {
        auto& source = sources[static_cast<size_t>(i % kRotation)];
        // Changes one byte per frame, so no copy repeats the last one of its buffer; the remainder
        // keeps the index inside the frame.
        source[static_cast<size_t>(i) % payload] = static_cast<uint8_t>(i);
        std::memcpy(targets[static_cast<size_t>(i % kRotation)].data(), source.data(), payload);
    }
    const double copy = (threadCpuSeconds() - copyStart) / frames;

    // The copy as the producer has to make it: out of driver buffers, which
    // are shared mappings of the driver's memory, into the consumer's buffers.
    double mappedCopy = copy;
    // If the file or the mapping can't be made, mappedCopy keeps the plain copy's time and both
    // lines print the same figure.
    const int memfd = memfd_create("bench-driver-buffer", MFD_CLOEXEC);
    const size_t mappedSize = static_cast<size_t>(payload) * kRotation;
    if (memfd >= 0 && ftruncate(memfd, static_cast<off_t>(mappedSize)) == 0) {
        void* mapped = mmap(nullptr, mappedSize, PROT_READ | PROT_WRITE, MAP_SHARED, memfd, 0);
        if (mapped != MAP_FAILED) {
            auto* driver = static_cast<uint8_t*>(mapped);
            // Touches every page before the clock starts, so the loop times copying and not the
            // allocation of the shared memory.
            std::memset(driver, 0x55, mappedSize);
            const double start2 = threadCpuSeconds();
            for (int i = 0; i < frames; ++i) {
                uint8_t* frame = driver + static_cast<size_t>(i % kRotation) * payload;
                frame[static_cast<size_t>(i) % payload] = static_cast<uint8_t>(i);
                std::memcpy(targets[static_cast<size_t>(i % kRotation)].data(), frame, payload);
            }
            mappedCopy = (threadCpuSeconds() - start2) / frames;
            munmap(mapped, mappedSize);
        }
    }
    if (memfd >= 0)
        close(memfd);

    // With 0.5 s of process time, 0.1 s of it the sensor's, 100 frames give 4 ms per frame. The
    // grab loop's own CPU time is included.
    const double producer = (cpu - sensor) / frames;
    std::printf("frame: 4208x3120 UYVY, %u bytes, %d frames\n", payload, frames);
    std::printf("frames per second:            %.1f\n", frames / wall);
    std::printf("producer CPU per frame:       %.3f ms\n", producer * 1e3);
    std::printf("memcpy of one frame:          %.3f ms\n", copy * 1e3);
    std::printf("memcpy out of a shared mapping: %.3f ms\n", mappedCopy * 1e3);
    // Relative to the copy: 4 ms against a copy of 3.2 ms is 25 %. A negative figure means the
    // producer took less than the reference.
    std::printf("producer overhead beyond copy: %.1f %% (against the mapped copy: %.1f %%)\n",
                (producer - copy) / copy * 100.0, (producer - mappedCopy) / mappedCopy * 100.0);
    std::printf("(simulated sensor CPU per frame, not counted: %.3f ms)\n", sensor / frames * 1e3);
    return 0;
}
