// Receiving a GigE Vision stream: aravis's fake GigE camera on 127.0.0.1 at
// its largest image and highest rate, grabbed by our transport layer and then,
// in the same run, by aravis's own receiver (arv-camera-test-0.8). Reports
// frames per second, incomplete and lost frames, and CPU seconds per
// megabyte of the receiving process (the fake camera's CPU is not counted).
//
// Runs in a network namespace of its own when permitted (root), else on the
// host's loopback: it sends only to 127.0.0.1.
//
//   zelto_gige_receive_bench [seconds] [packet size]
#include <Zelto/Zelto.h>

#include <GenApi/GenApi.h>

#include <net/if.h>
#include <sched.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

double CpuSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

double ChildCpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
        + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) * 1e-6;
}

bool PrivateNetwork()
{
    if (unshare(CLONE_NEWNET) != 0)
        return false;
    const int fd = socket(AF_INET, SOCK_DGRAM, 0);
    ifreq request{};
    std::strncpy(request.ifr_name, "lo", IFNAMSIZ - 1);
    bool up = ioctl(fd, SIOCGIFFLAGS, &request) == 0;
    request.ifr_flags |= IFF_UP;
    up = up && ioctl(fd, SIOCSIFFLAGS, &request) == 0;
    close(fd);
    return up;
}

pid_t Spawn(std::vector<std::string> args, const char* output)
{
    std::fflush(stdout);
    const pid_t pid = fork();
    if (pid == 0) {
        std::vector<char*> argv;
        for (std::string& a : args)
            argv.push_back(&a[0]);
        argv.push_back(nullptr);
        if (!std::freopen(output, "w", stdout))
            _exit(126);
        execv(argv[0], argv.data());
        _exit(127);
    }
    return pid;
}

template <class T>
T* Node(GenApi::INodeMap& map, const char* name)
{
    auto* node = dynamic_cast<T*>(map.GetNode(name));
    if (!node)
        throw std::runtime_error(std::string("missing node ") + name);
    return node;
}

} // namespace

int main(int argc, char** argv)
{
    const double seconds = argc > 1 ? std::atof(argv[1]) : 5.0;
    const int packetSize = argc > 2 ? std::atoi(argv[2]) : 8000;
    std::printf("network: %s\n", PrivateNetwork() ? "private namespace" : "host loopback");
    const pid_t fake = Spawn({ZELTO_ARV_FAKE_CAMERA, "-i", "127.0.0.1", "-s", "BENCH01"}, "/dev/null");

    Zelto::CDeviceInfo info;
    Zelto::ITransportLayer* tl = Zelto::CTlFactory::GetInstance().CreateTl(Zelto::GigEDeviceClass);
    for (int attempt = 0; attempt < 50 && !info.IsSerialNumberAvailable(); ++attempt) {
        Zelto::DeviceInfoList list;
        tl->EnumerateDevices(list);
        for (const Zelto::CDeviceInfo& d : list)
            if (d.GetSerialNumber() == "BENCH01")
                info = d;
    }
    Zelto::CTlFactory::GetInstance().ReleaseTl(tl);
    if (!info.IsSerialNumberAvailable()) {
        std::fprintf(stderr, "the fake camera did not come up\n");
        kill(fake, SIGTERM);
        waitpid(fake, nullptr, 0);
        return 1;
    }

    int64_t width = 0, height = 0;
    double rate = 0;
    double ourFps = 0, ourCpuPerMB = 0;
    uint64_t ourFrames = 0, ourFailed = 0, ourLost = 0;
    try {
        Zelto::CInstantCamera camera(Zelto::CTlFactory::GetInstance().CreateDevice(info));
        camera.Open();
        GenApi::INodeMap& map = camera.GetNodeMap();
        auto* w = Node<GenApi::IInteger>(map, "Width");
        auto* h = Node<GenApi::IInteger>(map, "Height");
        w->SetValue(w->GetMax());
        h->SetValue(h->GetMax());
        width = w->GetValue();
        height = h->GetValue();
        auto* fps = Node<GenApi::IFloat>(map, "AcquisitionFrameRate");
        fps->SetValue(fps->GetMax());
        rate = fps->GetValue();
        // The fake's description has no packet-size feature: the stream
        // channel's bootstrap register, through the description's port.
        auto* port = dynamic_cast<GenApi::IPort*>(map.GetNode("Device"));
        if (!port)
            throw std::runtime_error("the camera description has no port named Device");
        const uint8_t size[4] = {0, 0, uint8_t(packetSize >> 8), uint8_t(packetSize)};
        port->Write(size, 0x0D04, 4);
        camera.MaxNumBuffer.SetValue(16);
        camera.StartGrabbing();
        Zelto::CGrabResultPtr result;
        uint64_t lastId = 0;
        const double cpu0 = CpuSeconds();
        const auto begin = std::chrono::steady_clock::now();
        const auto end = begin + std::chrono::duration<double>(seconds);
        while (std::chrono::steady_clock::now() < end) {
            if (!camera.RetrieveResult(1000, result, Zelto::TimeoutHandling_Return))
                continue;
            if (result->GrabSucceeded())
                ++ourFrames;
            else
                ++ourFailed;
            if (lastId && result->GetBlockID() > lastId + 1)
                ourLost += result->GetBlockID() - lastId - 1;
            lastId = result->GetBlockID();
        }
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
        const double cpu = CpuSeconds() - cpu0;
        camera.StopGrabbing();
        camera.Close();
        const double megabytes = double(ourFrames + ourFailed) * double(width * height) / 1e6;
        ourFps = double(ourFrames) / wall;
        ourCpuPerMB = megabytes > 0 ? cpu / megabytes : 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "our receiver failed: %s\n", e.what());
    }

    // aravis's receiver on the same camera with the same settings.
    const std::string log = "/tmp/zelto_gige_bench_arv_" + std::to_string(getpid()) + ".txt";
    char text[64];
    const double childCpu0 = ChildCpuSeconds();
    std::snprintf(text, sizeof text, "%g", rate);
    const pid_t arv = Spawn({ZELTO_ARV_CAMERA_TEST, "-n", "Aravis-Fake-BENCH01", "-w", std::to_string(width), "-h",
                             std::to_string(height), "-f", text, "-i", std::to_string(packetSize)},
                            log.c_str());
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds + 1.0));
    kill(arv, SIGINT);
    waitpid(arv, nullptr, 0);
    const double arvCpu = ChildCpuSeconds() - childCpu0;
    std::ifstream file(log);
    std::string line;
    // Once a second "  4 frames/s -    16.8 MiB/s - 2 errors"; at the end
    // "n_completed_buffers = 11" and "n_failures = 3".
    double arvFrames = 0, arvFailures = 0, arvSeconds = 0;
    while (std::getline(file, line)) {
        if (line.find("frame") != std::string::npos && line.find("MiB/s") != std::string::npos)
            arvSeconds += 1;
        double value = 0;
        if (std::sscanf(line.c_str(), "n_completed_buffers = %lf", &value) == 1)
            arvFrames = value;
        if (std::sscanf(line.c_str(), "n_failures = %lf", &value) == 1)
            arvFailures = value;
    }
    if (!std::getenv("ZELTO_BENCH_KEEP_LOG"))
        std::remove(log.c_str());
    kill(fake, SIGTERM);
    waitpid(fake, nullptr, 0);
    const double arvFps = arvSeconds > 0 ? arvFrames / arvSeconds : 0.0;
    const double arvMegabytes = arvFrames * double(width * height) / 1e6;

    std::printf("fake camera: %lldx%lld Mono8 at %.1f Hz, packet size %d\n", static_cast<long long>(width),
                static_cast<long long>(height), rate, packetSize);
    std::printf("%-10s %10s %10s %10s %14s\n", "receiver", "fps", "failed", "lost", "CPU s/MB");
    std::printf("%-10s %10.1f %10llu %10llu %14.6f\n", "zelto", ourFps, static_cast<unsigned long long>(ourFailed),
                static_cast<unsigned long long>(ourLost), ourCpuPerMB);
    std::printf("%-10s %10.1f %10.0f %10s %14.6f\n", "aravis", arvFps, arvFailures, "-",
                arvMegabytes > 0 ? arvCpu / arvMegabytes : 0.0);
    if (arvMegabytes > 0 && ourCpuPerMB > 0)
        std::printf("CPU per MB, zelto / aravis: %.2f\n", ourCpuPerMB / (arvCpu / arvMegabytes));
    return 0;
}
