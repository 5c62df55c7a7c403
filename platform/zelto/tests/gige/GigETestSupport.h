// Helpers of the GigE tests: the test process enters its private network
// namespace (PrivateNetwork.h) before main, and aravis's fake GigE camera
// runs as a child process on 127.0.0.1.
#pragma once

#include "../TestSupport.h"
#include "PrivateNetwork.h"

#include <Zelto/Zelto.h>

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

namespace GigETest {

// Once per test program, before main.
inline const bool g_privateNetwork = EnterPrivateNetwork();

// aravis's fake GigE camera, started and stopped by the test.
class CFakeCamera
{
public:
    explicit CFakeCamera(const std::vector<std::string>& extraArguments = {})
    {
#ifdef ZELTO_ARV_FAKE_CAMERA
        std::vector<std::string> args{ZELTO_ARV_FAKE_CAMERA, "-i", "127.0.0.1", "-s", "GV01"};
        args.insert(args.end(), extraArguments.begin(), extraArguments.end());
        m_pid = ::fork();
        if (m_pid == 0) {
            std::vector<char*> argv;
            for (std::string& a : args)
                argv.push_back(&a[0]);
            argv.push_back(nullptr);
            // It ends with the test program, also one that dies (a
            // sanitizer's report): left running, it would hold the test
            // runner's output pipe open and the run would wait for it.
            ::prctl(PR_SET_PDEATHSIG, SIGTERM);
            // Quiet: the fake logs every packet it cannot answer.
            ::freopen("/dev/null", "w", stdout);
            ::execv(argv[0], argv.data());
            ::_exit(127);
        }
#else
        (void)extraArguments;
#endif
    }
    ~CFakeCamera()
    {
        if (m_pid > 0) {
            ::kill(m_pid, SIGTERM);
            int status = 0;
            ::waitpid(m_pid, &status, 0);
        }
    }
    bool Started() const { return m_pid > 0; }

    // Discovers the camera through the SDK; waits up to 10 s for it to come up.
    Zelto::CDeviceInfo WaitForDevice() const
    {
        Zelto::ITransportLayer* tl = Zelto::CTlFactory::GetInstance().CreateTl(Zelto::GigEDeviceClass);
        Zelto::CDeviceInfo found;
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (tl && std::chrono::steady_clock::now() < end) {
            Zelto::DeviceInfoList list;
            tl->EnumerateDevices(list);
            for (const Zelto::CDeviceInfo& info : list)
                if (info.GetSerialNumber() == "GV01")
                    found = info;
            if (found.IsSerialNumberAvailable())
                break;
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        Zelto::CTlFactory::GetInstance().ReleaseTl(tl);
        return found;
    }

private:
    pid_t m_pid = -1;
};

#ifdef ZELTO_ARV_FAKE_CAMERA
#define GIGE_REQUIRE_FAKE()
#else
#define GIGE_REQUIRE_FAKE() GTEST_SKIP() << "aravis's fake GigE camera (aravis-tools) is not installed"
#endif

} // namespace GigETest
