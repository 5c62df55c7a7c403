// Receiving a GigE Vision stream: our transport layer through its packet
// ring and through its UDP socket, beside aravis's default receiver, all from
// aravis's fake GigE camera inside a network namespace of the bench's own,
// over two links:
//  - lo: the camera on 127.0.0.1. The loopback coalesces nothing: every
//    datagram reaches the receiver on its own.
//  - veth: the camera in a second namespace behind a veth pair (MTU 9000),
//    a real interface's road: the receiving end's GRO is on, as a network
//    card's driver has it by default. The veth's polling runs straight from
//    each send and so finds one datagram at a time: unlike a card whose
//    interrupts are moderated, it joins next to none of a camera's
//    datagrams, and a socket that asks for joined ones (UDP_GRO) gets them
//    one by one here. The kernel's receive work runs on the sender's side
//    of the pair, as a card's runs in its interrupt: counted for no
//    receiver, as for the ring.
//
// The receivers are timed the same way: each run is a child process of its
// own that opens the camera, starts the stream, lets it settle, and then
// measures over the same steady window its own CPU time (every thread of the
// process: the receive thread and the loop that takes the buffers) and the
// frames that arrive, complete and incomplete. The fake camera's CPU is not
// counted for any. Runs rotate the order of the receivers.
//
// The packet ring needs CAP_NET_RAW (root, or the bench run under unshare
// -rn, which is root in its own namespaces); without it the "ring" row says
// it fell back to the socket. The socket and aravis runs give up every
// capability before they open the camera, as a desktop user runs them: their
// receive buffer stops at net.core.rmem_max.
//
//   zelto_gige_receive_bench [--link=lo|veth|both] [seconds per run] [runs] [packet sizes...]
//   (defaults: both links, 5 s, 3 runs, packet sizes 1500 8000 9000; images
//   512x512 and 2048x2048 Mono8 at the fake camera's highest frame rate)
#include <Zelto/Zelto.h>

#include <GenApi/GenApi.h>

#include <arv.h>

#include <linux/capability.h>
#include <linux/ethtool.h>
#include <linux/sockios.h>
#include <net/if.h>
#include <sched.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr const char* Serial = "BENCH01";
// The first seconds of a stream pay for the first writes into the buffers'
// pages (on a virtual machine the kernel's first writes into a page cost
// many times the later ones); the window measures the steady stream after.
constexpr double SettleSeconds = 5;

struct SResult
{
    bool ok = false;
    double cpuSeconds = 0;
    double wallSeconds = 0;
    double rate = 0; // the camera's frame rate
    uint64_t complete = 0;
    uint64_t incomplete = 0;
    char mode[96] = {};
};

double CpuSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

// The addresses of the veth pair: ours, the camera's.
constexpr const char* VethLocal = "10.250.0.1";
constexpr const char* VethCamera = "10.250.0.2";
constexpr const char* VethName = "zbench0";
constexpr const char* VethPeer = "zcam0";

// Every capability given up: what a desktop user's process has.
void DropCapabilities()
{
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[2] = {};
    if (syscall(SYS_capset, &header, data) != 0)
        throw std::runtime_error("could not give up the capabilities");
}

long RmemMax()
{
    std::ifstream file("/proc/sys/net/core/rmem_max");
    long value = 0;
    file >> value;
    return value;
}

bool Ip(const std::string& arguments) { return std::system(("ip " + arguments + " >/dev/null 2>&1").c_str()) == 0; }

// Sets the interface's GRO and answers it as it then stands.
bool SetGro(const char* name, bool on)
{
    const int fd = socket(AF_INET, SOCK_DGRAM, 0);
    ifreq request{};
    std::strncpy(request.ifr_name, name, IFNAMSIZ - 1);
    ethtool_value value{ETHTOOL_SGRO, on ? 1u : 0u};
    request.ifr_data = reinterpret_cast<char*>(&value);
    ioctl(fd, SIOCETHTOOL, &request);
    value = {ETHTOOL_GGRO, 0};
    const bool gro = ioctl(fd, SIOCETHTOOL, &request) == 0 && value.data;
    close(fd);
    return gro;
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

std::string LoadAverage()
{
    std::ifstream file("/proc/loadavg");
    std::string text;
    std::getline(file, text);
    return text;
}

// The steady window: counts and CPU time from its start to its end. The
// settling time runs from the first wait for a buffer, after the stream has
// started: setting up (the buffers' memory first of all) counts for no
// receiver and never eats into the window.
class CWindow
{
public:
    explicit CWindow(double seconds) : m_seconds(seconds) {}
    // After every buffer (or time-out); false when the window is over.
    bool Step(bool haveBuffer, bool complete)
    {
        const auto now = std::chrono::steady_clock::now();
        const auto duration = [](double s) {
            return std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(s));
        };
        if (!m_armed) {
            m_armed = true;
            m_start = now + duration(SettleSeconds);
            m_end = m_start + duration(m_seconds);
        }
        if (!m_started && now >= m_start) {
            m_started = true;
            m_cpu0 = CpuSeconds();
            m_wall0 = now;
        } else if (m_started && haveBuffer) {
            ++(complete ? result.complete : result.incomplete);
        }
        if (m_started && now >= m_end) {
            result.cpuSeconds = CpuSeconds() - m_cpu0;
            result.wallSeconds = std::chrono::duration<double>(now - m_wall0).count();
            result.ok = true;
            return false;
        }
        return true;
    }
    SResult result;

private:
    double m_seconds;
    std::chrono::steady_clock::time_point m_start, m_end, m_wall0;
    bool m_armed = false;
    bool m_started = false;
    double m_cpu0 = 0;
};

template <class T>
T* Node(GenApi::INodeMap& map, const char* name)
{
    auto* node = dynamic_cast<T*>(map.GetNode(name));
    if (!node)
        throw std::runtime_error(std::string("missing node ") + name);
    return node;
}

enum EReceiver
{
    Ring,
    Socket,
    Aravis,
    ReceiverCount
};
const char* const ReceiverNames[] = {"ring", "socket", "aravis"};

bool CanOpenPacketSocket()
{
    const int fd = socket(AF_PACKET, SOCK_DGRAM, 0);
    if (fd < 0)
        return false;
    close(fd);
    return true;
}

SResult RunZelto(bool ring, int size, int packetSize, double seconds)
{
    setenv("ZELTO_GIGE_RECEIVER", ring ? "ring" : "socket", 1);
    if (!ring)
        DropCapabilities();
    Zelto::CDeviceInfo info;
    Zelto::ITransportLayer* tl = Zelto::CTlFactory::GetInstance().CreateTl(Zelto::GigEDeviceClass);
    for (int attempt = 0; attempt < 50 && !info.IsSerialNumberAvailable(); ++attempt) {
        Zelto::DeviceInfoList list;
        tl->EnumerateDevices(list);
        for (const Zelto::CDeviceInfo& d : list)
            if (d.GetSerialNumber() == Serial)
                info = d;
    }
    Zelto::CTlFactory::GetInstance().ReleaseTl(tl);
    if (!info.IsSerialNumberAvailable())
        throw std::runtime_error("the fake camera was not found");
    Zelto::CInstantCamera camera(Zelto::CTlFactory::GetInstance().CreateDevice(info));
    camera.Open();
    GenApi::INodeMap& map = camera.GetNodeMap();
    Node<GenApi::IInteger>(map, "Width")->SetValue(size);
    Node<GenApi::IInteger>(map, "Height")->SetValue(size);
    auto* fps = Node<GenApi::IFloat>(map, "AcquisitionFrameRate");
    fps->SetValue(fps->GetMax());
    // The fake's description has no packet-size feature: the stream
    // channel's bootstrap register, through the description's port.
    auto* port = dynamic_cast<GenApi::IPort*>(map.GetNode("Device"));
    if (!port)
        throw std::runtime_error("the camera description has no port named Device");
    const uint8_t bytes[4] = {0, 0, uint8_t(packetSize >> 8), uint8_t(packetSize)};
    port->Write(bytes, 0x0D04, 4);
    camera.MaxNumBuffer.SetValue(16);
    CWindow window(seconds);
    window.result.rate = fps->GetValue();
    camera.StartGrabbing();
    Zelto::CGrabResultPtr result;
    for (;;) {
        const bool have = camera.RetrieveResult(1000, result, Zelto::TimeoutHandling_Return);
        const bool complete = have && result->GrabSucceeded();
        result.Release();
        if (!window.Step(have, complete))
            break;
    }
    camera.StopGrabbing();
    camera.Close();
    std::snprintf(window.result.mode, sizeof window.result.mode, "%s",
                  !ring                       ? "socket"
                      : CanOpenPacketSocket() ? "ring"
                                              : "socket: no CAP_NET_RAW");
    return window.result;
}

SResult RunAravis(int size, int packetSize, double seconds)
{
    DropCapabilities();
    GError* error = nullptr;
    const auto check = [&](const char* what) {
        if (error) {
            const std::string text = std::string(what) + ": " + error->message;
            g_clear_error(&error);
            throw std::runtime_error(text);
        }
    };
    ArvCamera* camera = nullptr;
    for (int attempt = 0; attempt < 50 && !camera; ++attempt) {
        g_clear_error(&error);
        arv_update_device_list();
        camera = arv_camera_new((std::string("Aravis-Fake-") + Serial).c_str(), &error);
        if (!camera)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    check("open");
    arv_camera_set_region(camera, 0, 0, size, size, &error);
    check("region");
    double low = 0, high = 0;
    arv_camera_get_frame_rate_bounds(camera, &low, &high, &error);
    check("frame rate bounds");
    arv_camera_set_frame_rate(camera, high, &error);
    check("frame rate");
    arv_camera_gv_set_packet_size(camera, packetSize, &error);
    check("packet size");
    const unsigned payload = arv_camera_get_payload(camera, &error);
    check("payload");
    ArvStream* stream = arv_camera_create_stream(camera, nullptr, nullptr, &error);
    check("stream");
    for (int i = 0; i < 16; ++i)
        arv_stream_push_buffer(stream, arv_buffer_new(payload, nullptr));
    CWindow window(seconds);
    window.result.rate = arv_camera_get_frame_rate(camera, nullptr);
    arv_camera_start_acquisition(camera, &error);
    check("start");
    for (;;) {
        ArvBuffer* buffer = arv_stream_timeout_pop_buffer(stream, 1000000);
        const bool complete = buffer && arv_buffer_get_status(buffer) == ARV_BUFFER_STATUS_SUCCESS;
        if (buffer)
            arv_stream_push_buffer(stream, buffer);
        if (!window.Step(buffer != nullptr, complete))
            break;
    }
    arv_camera_stop_acquisition(camera, nullptr);
    g_object_unref(stream);
    g_object_unref(camera);
    std::snprintf(window.result.mode, sizeof window.result.mode, "default");
    return window.result;
}

// One run in a child process of its own; the result comes back through a pipe.
SResult Run(EReceiver receiver, int size, int packetSize, double seconds)
{
    int fds[2];
    if (pipe(fds) != 0)
        return {};
    std::fflush(stdout);
    const pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        SResult result;
        try {
            result = receiver == Aravis ? RunAravis(size, packetSize, seconds)
                                        : RunZelto(receiver == Ring, size, packetSize, seconds);
        } catch (const std::exception& e) {
            std::fprintf(stderr, "%s receiver failed: %s\n", ReceiverNames[receiver], e.what());
        }
        if (write(fds[1], &result, sizeof result) != ssize_t(sizeof result))
            _exit(1);
        _exit(0);
    }
    close(fds[1]);
    SResult result;
    if (read(fds[0], &result, sizeof result) != ssize_t(sizeof result))
        result = SResult();
    close(fds[0]);
    waitpid(pid, nullptr, 0);
    return result;
}

// The fake camera on 127.0.0.1, or in a namespace of its own behind a veth
// pair; -1 when the link could not be made.
pid_t SpawnFakeCamera(bool veth)
{
    int ready[2], go[2];
    if (pipe(ready) != 0 || pipe(go) != 0)
        return -1;
    std::fflush(stdout);
    const pid_t pid = fork();
    if (pid == 0) {
        char byte = 0;
        if (veth) {
            if (unshare(CLONE_NEWNET) != 0 || write(ready[1], &byte, 1) != 1 || read(go[0], &byte, 1) != 1 || !byte)
                _exit(125);
            if (!Ip("link set lo up") || !Ip(std::string("addr add ") + VethCamera + "/24 brd + dev " + VethPeer)
                || !Ip(std::string("link set ") + VethPeer + " mtu 9000 up"))
                _exit(125);
        }
        if (!std::freopen("/dev/null", "w", stdout) || !std::freopen("/dev/null", "w", stderr))
            _exit(126);
        execl(ZELTO_ARV_FAKE_CAMERA, ZELTO_ARV_FAKE_CAMERA, "-i", veth ? VethCamera : "127.0.0.1", "-s", Serial,
              nullptr);
        _exit(127);
    }
    if (veth) {
        char byte = 0;
        bool made = read(ready[0], &byte, 1) == 1
            && Ip(std::string("link add ") + VethName + " type veth peer name " + VethPeer + " netns "
                  + std::to_string(pid))
            && Ip(std::string("addr add ") + VethLocal + "/24 brd + dev " + VethName)
            && Ip(std::string("link set ") + VethName + " mtu 9000 up");
        made = made && SetGro(VethName, true);
        byte = made ? 1 : 0;
        if (write(go[1], &byte, 1) != 1 || !made) {
            kill(pid, SIGTERM);
            waitpid(pid, nullptr, 0);
            return -1;
        }
    }
    for (int fd : {ready[0], ready[1], go[0], go[1]})
        close(fd);
    return pid;
}

double Median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    std::vector<std::string> links = {"lo", "veth"};
    std::vector<const char*> args;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--link=lo" || arg == "--link=veth")
            links = {arg.substr(7)};
        else if (arg == "--link=both")
            links = {"lo", "veth"};
        else
            args.push_back(argv[i]);
    }
    const double seconds = args.size() > 0 ? std::atof(args[0]) : 5.0;
    const int runs = args.size() > 1 ? std::max(1, std::atoi(args[1])) : 3;
    std::vector<int> packetSizes;
    for (size_t i = 2; i < args.size(); ++i)
        packetSizes.push_back(std::atoi(args[i]));
    if (packetSizes.empty())
        packetSizes = {1500, 8000, 9000};
    if (!PrivateNetwork()) {
        std::fprintf(stderr, "needs a network namespace of its own (run as root, or under unshare -rn)\n");
        return 1;
    }
    std::printf("network: private namespace, lo up; load average at start: %s\n", LoadAverage().c_str());
    std::printf("socket and aravis runs without capabilities: receive buffer up to net.core.rmem_max = %ld bytes\n",
                RmemMax());

    std::printf("%-4s %-9s %6s %-7s %8s %10s %10s %8s %10s %10s\n", "link", "image", "packet", "recv", "fps",
                "CPU ms/fr", "CPU ms/MB", "frames", "incompl.", "cam fps");
    struct SRow
    {
        std::string label;
        std::vector<double> fps, perFrame, perMB;
        uint64_t frames = 0, incomplete = 0;
        double rate = 0;
        std::string mode;
    };
    std::vector<SRow> summary;
    for (const std::string& link : links) {
        const bool veth = link == "veth";
        const pid_t fake = SpawnFakeCamera(veth);
        if (fake < 0) {
            std::fprintf(stderr, "could not make the %s link to the fake camera\n", link.c_str());
            continue;
        }
        // Our discovery looks on that link only.
        setenv("ZELTO_GIGE_INTERFACES", veth ? VethName : "lo", 1);
        if (veth)
            std::printf("veth: %s %s (GRO %s) to the camera's %s %s, MTU 9000\n", VethName, VethLocal,
                        SetGro(VethName, true) ? "on" : "off", VethPeer, VethCamera);
        std::this_thread::sleep_for(std::chrono::seconds(1));
        for (const int size : {512, 2048}) {
            for (const int packetSize : packetSizes) {
                SRow rows[ReceiverCount];
                for (int run = 0; run < runs; ++run) {
                    // Rotating which receiver goes first.
                    for (int k = 0; k < ReceiverCount; ++k) {
                        const auto receiver = EReceiver((k + run) % ReceiverCount);
                        const SResult r = Run(receiver, size, packetSize, seconds);
                        const uint64_t frames = r.complete + r.incomplete;
                        const double megabytes = double(frames) * double(size) * double(size) / 1e6;
                        SRow& row = rows[receiver];
                        if (r.ok && frames) {
                            row.fps.push_back(double(r.complete) / r.wallSeconds);
                            row.perFrame.push_back(r.cpuSeconds * 1e3 / double(frames));
                            row.perMB.push_back(r.cpuSeconds * 1e3 / megabytes);
                        }
                        row.frames += frames;
                        row.incomplete += r.incomplete;
                        row.rate = r.rate;
                        row.mode = r.mode;
                        std::printf("%-4s %4dx%-4d %6d %-7s %8.1f %10.3f %10.3f %8llu %10llu %10.1f%s%s\n",
                                    link.c_str(), size, size, packetSize, ReceiverNames[receiver],
                                    r.wallSeconds > 0 ? double(r.complete) / r.wallSeconds : 0,
                                    frames ? r.cpuSeconds * 1e3 / double(frames) : 0.0,
                                    megabytes > 0 ? r.cpuSeconds * 1e3 / megabytes : 0.0,
                                    static_cast<unsigned long long>(frames),
                                    static_cast<unsigned long long>(r.incomplete), r.rate, r.ok ? "" : "  (failed)",
                                    receiver == Ring && std::string(r.mode) != "ring" ? "  (socket: no CAP_NET_RAW)"
                                                                                      : "");
                    }
                }
                for (int k = 0; k < ReceiverCount; ++k) {
                    rows[k].label = link + " " + std::to_string(size) + "x" + std::to_string(size) + " "
                        + std::to_string(packetSize) + " " + ReceiverNames[k];
                    summary.push_back(rows[k]);
                }
            }
        }
        kill(fake, SIGTERM);
        waitpid(fake, nullptr, 0);
        if (veth)
            Ip(std::string("link del ") + VethName);
    }

    std::printf("\nmedians over %d runs of %.1f s (after %.1f s to settle); load average at end: %s\n", runs, seconds,
                SettleSeconds, LoadAverage().c_str());
    std::printf("%-29s %8s %10s %10s %8s %10s %12s %12s\n", "link image packet receiver", "fps", "CPU ms/fr",
                "CPU ms/MB", "frames", "incompl.", "CPU/aravis", "CPU/ring");
    for (size_t i = 0; i < summary.size(); ++i) {
        const SRow& row = summary[i];
        const double aravis = Median(summary[i - i % ReceiverCount + Aravis].perFrame);
        const double ring = Median(summary[i - i % ReceiverCount + Ring].perFrame);
        std::printf("%-29s %8.1f %10.3f %10.3f %8llu %10llu %11.2fx %11.2fx%s\n", row.label.c_str(), Median(row.fps),
                    Median(row.perFrame), Median(row.perMB), static_cast<unsigned long long>(row.frames),
                    static_cast<unsigned long long>(row.incomplete), aravis > 0 ? Median(row.perFrame) / aravis : 0.0,
                    ring > 0 ? Median(row.perFrame) / ring : 0.0,
                    i % ReceiverCount == Ring && row.mode != "ring" ? "  (socket: no CAP_NET_RAW)" : "");
    }
    return 0;
}
