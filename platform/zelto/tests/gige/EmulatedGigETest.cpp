// The GigE transport layer with our emulated GigE cameras as peers: what
// aravis's fake camera does not do (resends, actions, pacing, the probe,
// the PTP-like clock, heartbeat loss).
#include "GigETestSupport.h"

#include "GrabSession.h"
#include "gige/GigEEmulation.h"
#include "gige/GigEProtocol.h"
#include "gige/GvcpChannel.h"

#include <GenApi/GenApi.h>
#include <ZsTest/Polling.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

using namespace Zelto;

namespace {

using ZeltoTest::Node;

// Fresh emulated cameras GE0000.. at 127.0.1.1..; the list in serial order.
DeviceInfoList EmulatedCameras(int count)
{
    setenv("ZELTO_GIGE_EMULATION", "0", 1);
    Internal::GigE::CGigEEmulation::Sync();
    setenv("ZELTO_GIGE_EMULATION", std::to_string(count).c_str(), 1);
    ITransportLayer* tl = CTlFactory::GetInstance().CreateTl(GigEDeviceClass);
    DeviceInfoList list, found;
    tl->EnumerateDevices(list);
    CTlFactory::GetInstance().ReleaseTl(tl);
    for (const CDeviceInfo& info : list)
        if (std::string(info.GetSerialNumber()).rfind("GE", 0) == 0)
            found.push_back(info);
    std::sort(found.begin(), found.end(),
              [](const CDeviceInfo& a, const CDeviceInfo& b) { return a.GetSerialNumber() < b.GetSerialNumber(); });
    return found;
}

std::unique_ptr<CInstantCamera> Open(const CDeviceInfo& info, int width = 320, int height = 240)
{
    auto camera = std::make_unique<CInstantCamera>(CTlFactory::GetInstance().CreateDevice(info));
    camera->Open();
    Node<GenApi::IInteger>(camera->GetNodeMap(), "Width")->SetValue(width);
    Node<GenApi::IInteger>(camera->GetNodeMap(), "Height")->SetValue(height);
    return camera;
}

void ArmForActions(CInstantCamera& camera)
{
    GenApi::INodeMap& map = camera.GetNodeMap();
    Node<GenApi::IEnumeration>(map, "TriggerMode")->FromString("On");
    Node<GenApi::IEnumeration>(map, "TriggerSource")->FromString("Action1");
    Node<GenApi::IInteger>(map, "ActionDeviceKey")->SetValue(0x1234);
    Node<GenApi::IInteger>(map, "ActionGroupKey")->SetValue(7);
    Node<GenApi::IInteger>(map, "ActionGroupMask")->SetValue(0x1);
}

} // namespace

TEST(GigEEmulation, CamerasListedWithTheirAddresses)
{
    const DeviceInfoList cameras = EmulatedCameras(2);
    ASSERT_EQ(cameras.size(), 2u);
    EXPECT_EQ(cameras[0].GetIpAddress(), "127.0.1.1");
    EXPECT_EQ(cameras[1].GetIpAddress(), "127.0.1.2");
    EXPECT_EQ(cameras[0].GetSubnetMask(), "255.0.0.0");
    EXPECT_NE(std::string(cameras[0].GetModelName()).find("Emulated"), std::string::npos);
    EXPECT_EQ(EmulatedCameras(0).size(), 0u);
}

// A feature pane shows a value anew when its node calls back: the payload
// size calls back when the image size changes it.
TEST(GigEEmulation, PayloadSizeCallsBackWhenTheImageSizeChangesIt)
{
    const DeviceInfoList cameras = EmulatedCameras(1);
    ASSERT_EQ(cameras.size(), 1u);
    auto camera = Open(cameras[0]);
    GenApi::INodeMap& map = camera->GetNodeMap();
    auto* payload = Node<GenApi::IInteger>(map, "PayloadSize");
    EXPECT_EQ(payload->GetValue(), 320 * 240);
    int calls = 0;
    const GenApi::CallbackHandleType handle =
        GenApi::Register(map.GetNode("PayloadSize"), [&calls](GenApi::INode*) { ++calls; });
    const struct
    {
        const char* feature;
        int64_t value, payload;
    } changes[] = {{"Width", 160, 160 * 240}, {"Height", 1, 160}};
    for (const auto& change : changes) {
        SCOPED_TRACE(change.feature);
        const int before = calls;
        Node<GenApi::IInteger>(map, change.feature)->SetValue(change.value);
        EXPECT_GT(calls, before);
        EXPECT_EQ(payload->GetValue(), change.payload);
    }
    GenApi::Deregister(handle);
}

// The latched values call back when their latch command runs, so that a
// pane showing them shows the new latch at once.
TEST(GigEEmulation, LatchedValuesCallBackWhenTheirLatchRuns)
{
    const DeviceInfoList cameras = EmulatedCameras(1);
    ASSERT_EQ(cameras.size(), 1u);
    auto camera = Open(cameras[0]);
    GenApi::INodeMap& map = camera->GetNodeMap();
    Node<GenApi::IBoolean>(map, "PtpEnable")->SetValue(true);
    const struct
    {
        const char* command;
        const char* value;
    } latches[] = {{"TimestampLatch", "TimestampLatchValue"},
                   {"GevTimestampControlLatch", "GevTimestampValue"},
                   {"PtpDataSetLatch", "PtpStatus"},
                   {"GevIEEE1588DataSetLatch", "PtpOffsetFromMaster"}};
    for (const auto& latch : latches) {
        SCOPED_TRACE(latch.command);
        int calls = 0;
        const GenApi::CallbackHandleType handle =
            GenApi::Register(map.GetNode(latch.value), [&calls](GenApi::INode*) { ++calls; });
        Node<GenApi::ICommand>(map, latch.command)->Execute();
        EXPECT_GT(calls, 0) << latch.value;
        GenApi::Deregister(handle);
    }
}

TEST(GigEEmulation, ResendsRecoverLostPackets)
{
    const DeviceInfoList cameras = EmulatedCameras(1);
    ASSERT_EQ(cameras.size(), 1u);
    auto camera = Open(cameras[0]);
    Node<GenApi::IInteger>(camera->GetNodeMap(), "EmulationPacketLossPerMille")->SetValue(30);
    Node<GenApi::IFloat>(camera->GetNodeMap(), "AcquisitionFrameRate")->SetValue(100.0);
    camera->StartGrabbing(30);
    CGrabResultPtr result;
    int good = 0;
    while (camera->IsGrabbing()) {
        ASSERT_TRUE(camera->RetrieveResult(5000, result, TimeoutHandling_Return));
        ASSERT_TRUE(result->GrabSucceeded())
            << result->GetErrorDescription() << " resend requests "
            << Node<GenApi::IInteger>(camera->GetStreamGrabberNodeMap(), "Statistic_Resend_Request_Count")->GetValue();
        // The ramp of the emulation: every pixel is where it belongs.
        const auto* pixels = static_cast<const uint8_t*>(result->GetBuffer());
        const uint64_t id = result->GetBlockID();
        int wrong = 0;
        for (uint32_t y = 0; y < 240; ++y)
            for (uint32_t x = 0; x < 320; ++x)
                wrong += pixels[y * 320 + x] != uint8_t(x + y + id);
        ASSERT_EQ(wrong, 0);
        ++good;
    }
    EXPECT_EQ(good, 30);
    GenApi::INodeMap& stream = camera->GetStreamGrabberNodeMap();
    EXPECT_GT(Node<GenApi::IInteger>(stream, "Statistic_Resend_Request_Count")->GetValue(), 0);
    EXPECT_EQ(Node<GenApi::IInteger>(stream, "Statistic_Failed_Buffer_Count")->GetValue(), 0);
}

TEST(GigEEmulation, ActionCommandTriggersOneFrameInEachCamera)
{
    const DeviceInfoList cameras = EmulatedCameras(2);
    ASSERT_EQ(cameras.size(), 2u);
    auto first = Open(cameras[0]);
    auto second = Open(cameras[1]);
    ArmForActions(*first);
    ArmForActions(*second);
    first->StartGrabbing();
    second->StartGrabbing();

    ITransportLayer* tl = CTlFactory::GetInstance().CreateTl(GigEDeviceClass);
    auto* gige = dynamic_cast<IGigETransportLayer*>(tl);
    ASSERT_NE(gige, nullptr);
    ActionCommandResult results[4] = {};
    uint32_t count = 4;
    // Wrong keys: no camera acts, none answers.
    ASSERT_TRUE(gige->IssueActionCommand(0x1234, 8, 0x1, "255.255.255.255", 300, &count, results));
    EXPECT_EQ(count, 0u);
    count = 4;
    ASSERT_TRUE(gige->IssueActionCommand(0x1234, 7, 0xFF, "255.255.255.255", 1000, &count, results));
    ASSERT_EQ(count, 2u);
    std::vector<std::string> answered{results[0].DeviceAddress, results[1].DeviceAddress};
    std::sort(answered.begin(), answered.end());
    EXPECT_EQ(answered, (std::vector<std::string>{"127.0.1.1", "127.0.1.2"}));
    EXPECT_EQ(results[0].Status, 0);
    EXPECT_EQ(results[1].Status, 0);

    CGrabResultPtr result;
    for (CInstantCamera* camera : {first.get(), second.get()}) {
        ASSERT_TRUE(camera->RetrieveResult(5000, result, TimeoutHandling_Return));
        EXPECT_TRUE(result->GrabSucceeded());
        // Exactly one frame per action.
        EXPECT_FALSE(camera->RetrieveResult(300, result, TimeoutHandling_Return));
    }

    // Scheduled: both cameras on the shared (PTP) clock, the action half a
    // second after the latched time; the frames are taken at or after it.
    for (CInstantCamera* camera : {first.get(), second.get()})
        Node<GenApi::IBoolean>(camera->GetNodeMap(), "PtpEnable")->SetValue(true);
    Node<GenApi::ICommand>(first->GetNodeMap(), "PtpDataSetLatch")->Execute();
    EXPECT_EQ(Node<GenApi::IEnumeration>(first->GetNodeMap(), "PtpStatus")->ToString(), "Master");
    Node<GenApi::ICommand>(first->GetNodeMap(), "GevTimestampControlLatch")->Execute();
    const uint64_t now = uint64_t(Node<GenApi::IInteger>(first->GetNodeMap(), "GevTimestampValue")->GetValue());
    const uint64_t actionTime = now + 500000000ull;
    count = 4;
    ASSERT_TRUE(
        gige->IssueScheduledActionCommand(0x1234, 7, 0x1, actionTime, "255.255.255.255", 1000, &count, results));
    EXPECT_EQ(count, 2u);
    for (CInstantCamera* camera : {first.get(), second.get()}) {
        ASSERT_TRUE(camera->RetrieveResult(5000, result, TimeoutHandling_Return));
        EXPECT_GE(result->GetTimeStamp(), actionTime);
    }
    CTlFactory::GetInstance().ReleaseTl(tl);
}

TEST(GigEEmulation, ActionCommandPacketLayout)
{
    // A listener in the camera's place sees the protocol's bytes.
    Internal::GigE::CUdpSocket listener;
    listener.Open((127u << 24) | (2u << 8) | 1u, Internal::GigE::GvcpPort);
    ITransportLayer* tl = CTlFactory::GetInstance().CreateTl(GigEDeviceClass);
    auto* gige = dynamic_cast<IGigETransportLayer*>(tl);
    uint32_t count = 0;
    ASSERT_TRUE(gige->IssueScheduledActionCommand(0x11223344, 0x55667788, 0x99AABBCC, 0x0102030405060708ull,
                                                  "127.0.2.1", 100, &count, nullptr));
    uint8_t packet[64];
    uint32_t fromIp = 0;
    uint16_t fromPort = 0;
    const long n = listener.ReceiveFrom(packet, sizeof packet, 2000, fromIp, fromPort);
    ASSERT_EQ(n, 28);
    const uint8_t expected[28] = {0x42, 0x80, 0x01, 0x00, 0x00, 0x14, packet[6], packet[7], 0x11, 0x22,
                                  0x33, 0x44, 0x55, 0x66, 0x77, 0x88, 0x99,      0xAA,      0xBB, 0xCC,
                                  0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07,      0x08};
    EXPECT_EQ(std::vector<uint8_t>(packet, packet + 28), std::vector<uint8_t>(expected, expected + 28));
    EXPECT_NE(packet[6] << 8 | packet[7], 0); // request id 0 is never used
    CTlFactory::GetInstance().ReleaseTl(tl);
}

TEST(GigEEmulation, InterPacketDelayBoundsTheThroughput)
{
    const DeviceInfoList cameras = EmulatedCameras(1);
    ASSERT_EQ(cameras.size(), 1u);
    auto camera = Open(cameras[0], 320, 240);
    GenApi::INodeMap& map = camera->GetNodeMap();
    Node<GenApi::IFloat>(map, "AcquisitionFrameRate")->SetValue(1000.0);
    Node<GenApi::IInteger>(map, "GevSCPSPacketSize")->SetValue(1500);
    // Measured on the camera's clock (frame timestamps): what the camera
    // sends, not when this loaded machine gets round to reading it.
    const auto measure = [&](int64_t delayNs) {
        Node<GenApi::IInteger>(map, "GevSCPD")->SetValue(delayNs);
        camera->StartGrabbing(12);
        CGrabResultPtr result;
        std::vector<uint64_t> stamps;
        while (camera->IsGrabbing() && camera->RetrieveResult(5000, result, TimeoutHandling_Return))
            stamps.push_back(result->GetTimeStamp());
        if (stamps.size() < 12)
            return 0.0;
        const double seconds = double(stamps[11] - stamps[1]) * 1e-9;
        return 10.0 * 320 * 240 / seconds; // bytes per second over ten frame periods
    };
    // 1500-byte packets: 1464 bytes of pixels each, 53 payload packets plus
    // leader and trailer per frame. With 200 µs between packets a frame takes
    // at least 54 gaps of 200 µs: at most 76800 B / 10.8 ms.
    const double limit = 76800.0 / (54 * 200e-6);
    const double paced = measure(200000);
    EXPECT_GT(paced, 0.0);
    EXPECT_LE(paced, limit * 1.05);
    std::printf("throughput: %.1f MB/s with a 200 us inter-packet delay (bound %.1f MB/s)\n", paced / 1e6, limit / 1e6);
}

TEST(GigEEmulation, ProbeFindsTheLargestPacketTheLinkCarries)
{
    // This test changes the loopback MTU: only inside its own namespace.
    if (!GigETest::g_privateNetwork)
        GTEST_SKIP() << "needs a private network namespace";
    const int fd = ::socket(AF_INET, SOCK_DGRAM, 0);
    ifreq request{};
    std::strncpy(request.ifr_name, "lo", IFNAMSIZ - 1);
    request.ifr_mtu = 9000;
    ASSERT_EQ(::ioctl(fd, SIOCSIFMTU, &request), 0);
    ::close(fd);
    const DeviceInfoList cameras = EmulatedCameras(1);
    ASSERT_EQ(cameras.size(), 1u);
    auto camera = Open(cameras[0]);
    Node<GenApi::ICommand>(camera->GetStreamGrabberNodeMap(), "ProbePacketSize")->Execute();
    // The largest size that fits the 9000-byte link; larger ones were refused.
    EXPECT_EQ(Node<GenApi::IInteger>(camera->GetNodeMap(), "GevSCPSPacketSize")->GetValue(), 9000);
    // And the stream runs with it.
    camera->StartGrabbing(3);
    CGrabResultPtr result;
    while (camera->IsGrabbing()) {
        ASSERT_TRUE(camera->RetrieveResult(5000, result, TimeoutHandling_Return));
        EXPECT_TRUE(result->GrabSucceeded());
    }
}

// The probe needs the stream channel: during a grab it is refused with the
// reason, and the grab goes on as before. Once the grab stops it probes.
TEST(GigEEmulation, ProbeWhileGrabbingIsRefusedAndTheGrabGoesOn)
{
    const DeviceInfoList cameras = EmulatedCameras(1);
    ASSERT_EQ(cameras.size(), 1u);
    auto camera = Open(cameras[0]);
    GenApi::INodeMap& map = camera->GetNodeMap();
    Node<GenApi::IInteger>(map, "GevSCPSPacketSize")->SetValue(1500);
    auto* probe = Node<GenApi::ICommand>(camera->GetStreamGrabberNodeMap(), "ProbePacketSize");
    const auto grabbed = [&](int count) {
        CGrabResultPtr result;
        for (int i = 0; i < count; ++i) {
            if (!camera->RetrieveResult(5000, result, TimeoutHandling_Return) || !result->GrabSucceeded())
                return false;
        }
        return true;
    };
    camera->StartGrabbing();
    ASSERT_TRUE(grabbed(2));
    std::string why;
    try {
        probe->Execute();
    } catch (const GenICam::AccessException& e) {
        why = e.GetDescription();
    }
    EXPECT_NE(why.find("cannot be probed while the camera grabs"), std::string::npos) << why;
    EXPECT_TRUE(camera->IsGrabbing());
    EXPECT_TRUE(grabbed(5));
    EXPECT_EQ(Node<GenApi::IInteger>(map, "GevSCPSPacketSize")->GetValue(), 1500);
    camera->StopGrabbing();
    EXPECT_NO_THROW(probe->Execute());
    EXPECT_GE(Node<GenApi::IInteger>(map, "GevSCPSPacketSize")->GetValue(), 1500);
    // And a grab after the probe runs.
    camera->StartGrabbing(3);
    EXPECT_TRUE(grabbed(3));
}

// A grab started from another thread while the packet size is probed waits
// for the probe: a camera whose grab has locked its transport parameters
// refuses the probe's packet sizes, and a probe that went on would settle on
// a size the link does not limit. So the probe finds what it finds on a
// quiet link, and the grab gets its images. Repeated with the grab started
// at different steps of the probe.
TEST(GigEEmulation, AGrabStartedWhileTheProbeRunsWaitsForIt)
{
    using namespace Internal::GigE;
    const DeviceInfoList cameras = EmulatedCameras(1);
    ASSERT_EQ(cameras.size(), 1u);
    auto camera = Open(cameras[0]);
    auto* packetSize = Node<GenApi::IInteger>(camera->GetNodeMap(), "GevSCPSPacketSize");
    auto* probe = Node<GenApi::ICommand>(camera->GetStreamGrabberNodeMap(), "ProbePacketSize");
    probe->Execute();
    const int64_t quiet = packetSize->GetValue();
    ASSERT_GT(quiet, 1500);
    // The test packets the camera was asked for so far, by its write log.
    const auto fired = [] {
        const auto writes = CGigEEmulation::WritesTo(0);
        return std::count_if(writes.begin(), writes.end(), [](const std::pair<uint32_t, uint32_t>& write) {
            return write.first == Bootstrap::StreamChannelPacketSize && (write.second & PacketSizeFireTest);
        });
    };
    for (int run = 0; run < 12; ++run) {
        SCOPED_TRACE("run " + std::to_string(run));
        packetSize->SetValue(1500);
        const auto before = fired();
        std::string failure;
        std::thread prober([&] {
            try {
                probe->Execute();
            } catch (const GenICam::GenericException& e) {
                failure = e.GetDescription();
            }
        });
        // The grab starts once the probe has had 1 to 6 test packets fired.
        EXPECT_TRUE(WaitUntil([&] { return fired() > before + run % 6; }));
        camera->StartGrabbing();
        int images = 0;
        CGrabResultPtr result;
        while (images < 3 && camera->RetrieveResult(5000, result, TimeoutHandling_Return) && result->GrabSucceeded())
            ++images;
        prober.join();
        EXPECT_EQ(images, 3);
        EXPECT_EQ(failure, "");
        EXPECT_EQ(packetSize->GetValue(), quiet);
        camera->StopGrabbing();
    }
}

namespace {
// Closes the camera from the removal notification, as a viewer may.
class CCloseOnRemoval : public CConfigurationEventHandler
{
public:
    void OnCameraDeviceRemoved(CInstantCamera& camera) override
    {
        camera.Close();
        closed = true;
    }
    std::atomic<bool> closed{false};
};
} // namespace

TEST(GigEEmulation, CameraThatStopsAnsweringIsReportedLost)
{
    const DeviceInfoList cameras = EmulatedCameras(1);
    ASSERT_EQ(cameras.size(), 1u);
    CCloseOnRemoval closer; // outlives the camera, which calls it until it is destroyed
    auto camera = Open(cameras[0]);
    camera->RegisterConfiguration(&closer, RegistrationMode_Append, Cleanup_None);
    Node<GenApi::IInteger>(camera->GetTLNodeMap(), "HeartbeatTimeout")->SetValue(1000);
    camera->StartGrabbing();
    // The camera goes away (the emulation stops it).
    EXPECT_EQ(EmulatedCameras(0).size(), 0u);
    // The removal is marked before the handlers hear of it: wait for both.
    WaitUntil([&] { return camera->IsCameraDeviceRemoved() && closer.closed; }, 15000);
    EXPECT_TRUE(camera->IsCameraDeviceRemoved());
    EXPECT_TRUE(closer.closed);
    // Grabbing ends cleanly.
    CGrabResultPtr result;
    camera->RetrieveResult(100, result, TimeoutHandling_Return);
    camera->StopGrabbing();
    EXPECT_FALSE(camera->IsGrabbing());
    camera->Close();
}

// A second application watches a camera that the first one controls and
// grabs from (monitor mode): it opens without taking the control, reads the
// features but cannot write them, and the first one's grab goes on while the
// monitor runs and after it closes. The first one closing frees the camera.
TEST(GigEEmulation, MonitorWatchesACameraAnotherApplicationControls)
{
    const DeviceInfoList cameras = EmulatedCameras(1);
    ASSERT_EQ(cameras.size(), 1u);
    auto controller = Open(cameras[0], 160, 120);
    controller->StartGrabbing();
    const auto grabs = [&](int count) {
        CGrabResultPtr result;
        for (int i = 0; i < count; ++i)
            if (!controller->RetrieveResult(5000, result, TimeoutHandling_Return) || !result->GrabSucceeded())
                return false;
        return true;
    };
    CInstantCamera second(CTlFactory::GetInstance().CreateDevice(cameras[0]));
    const auto refused = [&] {
        try {
            second.Open();
        } catch (const GenICam::GenericException& e) {
            return std::string(e.GetDescription()).find("controlled by another application") != std::string::npos;
        }
        second.Close();
        return false;
    };
    EXPECT_TRUE(refused());

    CInstantCamera monitor(CTlFactory::GetInstance().CreateDevice(cameras[0]));
    monitor.MonitorModeActive.SetValue(true);
    ASSERT_NO_THROW(monitor.Open());
    auto* width = Node<GenApi::IInteger>(monitor.GetNodeMap(), "Width");
    EXPECT_EQ(width->GetValue(), 160);
    EXPECT_THROW(width->SetValue(320), GenICam::AccessException);
    // The monitor's heartbeat checks the camera every 1/6 s meanwhile.
    Node<GenApi::IInteger>(monitor.GetTLNodeMap(), "HeartbeatTimeout")->SetValue(500);
    EXPECT_TRUE(grabs(45));
    EXPECT_FALSE(monitor.IsCameraDeviceRemoved());
    EXPECT_EQ(Node<GenApi::IInteger>(controller->GetTLNodeMap(), "HeartbeatTimeout")->GetValue(), 3000);
    monitor.Close();
    EXPECT_TRUE(grabs(10));
    EXPECT_FALSE(controller->IsCameraDeviceRemoved());
    EXPECT_TRUE(refused());

    controller->Close();
    EXPECT_NO_THROW(second.Open());
    EXPECT_EQ(Node<GenApi::IInteger>(second.GetNodeMap(), "Width")->GetValue(), 160);
    second.Close();
}

// The stream's packet size stays as it is while the camera streams (locked
// by TLParamsLocked, as on a real camera): the feature is read-only, the
// camera refuses the register write, and every frame keeps arriving whole,
// on both ways in. After the grab the new size is taken, and the next grab
// streams with it.
TEST(GigEEmulation, PacketSizeIsLockedWhileTheCameraStreams)
{
    for (const char* receiver : {"", "socket"}) {
        SCOPED_TRACE(*receiver ? receiver : "packet ring where it opens");
        if (*receiver)
            setenv("ZELTO_GIGE_RECEIVER", receiver, 1);
        else
            unsetenv("ZELTO_GIGE_RECEIVER");
        const DeviceInfoList cameras = EmulatedCameras(1);
        ASSERT_EQ(cameras.size(), 1u);
        auto camera = Open(cameras[0], 320, 240);
        GenApi::INodeMap& map = camera->GetNodeMap();
        auto* packetSize = Node<GenApi::IInteger>(map, "GevSCPSPacketSize");
        packetSize->SetValue(1500);
        const auto grabs = [&](int count) {
            CGrabResultPtr result;
            for (int i = 0; i < count; ++i)
                if (!camera->RetrieveResult(5000, result, TimeoutHandling_Return) || !result->GrabSucceeded()
                    || result->GetPayloadSize() != 320u * 240u)
                    return false;
            return true;
        };
        // Panes showing the feature hear of the lock.
        std::atomic<int> calls{0};
        GenApi::Register(map.GetNode("GevSCPSPacketSize"), [&](GenApi::INode*) { ++calls; });
        camera->StartGrabbing();
        EXPECT_TRUE(grabs(3));
        EXPECT_GT(calls.load(), 0);
        EXPECT_FALSE(GenApi::IsWritable(packetSize));
        EXPECT_THROW(packetSize->SetValue(3000), GenICam::AccessException);
        // The camera itself refuses a write of the register.
        auto* port = dynamic_cast<GenApi::IPort*>(map.GetNode("Device"));
        ASSERT_NE(port, nullptr);
        const uint8_t bigger[4] = {0, 0, 0x0B, 0xB8}; // 3000
        EXPECT_ANY_THROW(port->Write(bigger, Internal::GigE::Bootstrap::StreamChannelPacketSize, 4));
        EXPECT_TRUE(grabs(30));
        camera->StopGrabbing();
        EXPECT_EQ(packetSize->GetValue(), 1500);

        ASSERT_TRUE(GenApi::IsWritable(packetSize));
        packetSize->SetValue(3000);
        camera->StartGrabbing();
        EXPECT_TRUE(grabs(5));
        camera->StopGrabbing();
        EXPECT_EQ(packetSize->GetValue(), 3000);
        camera->Close();
    }
    unsetenv("ZELTO_GIGE_RECEIVER");
}

// Save Features writes the emulated camera's settings as a real camera's
// (what the user changes; nothing it only reports, no command, nothing the
// transport layer keeps for itself), and loading the file sets them again.
TEST(GigEEmulation, SavedFeaturesHoldTheSettingsAndLoadThemAgain)
{
    const DeviceInfoList cameras = EmulatedCameras(1);
    ASSERT_EQ(cameras.size(), 1u);
    auto camera = Open(cameras[0]);
    GenApi::INodeMap& map = camera->GetNodeMap();
    // Each setting: the value saved, then another one.
    const std::vector<std::array<const char*, 3>> settings = {
        {"DeviceUserID", "bench 2", "other"},
        {"DeviceLinkThroughputLimitMode", "On", "Off"},
        {"DeviceLinkThroughputLimit", "50000000", "125000000"},
        {"Width", "1024", "320"},
        {"Height", "768", "240"},
        {"PixelFormat", "Mono8", "Mono8"},
        {"AcquisitionMode", "Continuous", "Continuous"},
        {"AcquisitionFrameRate", "12.5", "30"},
        {"TriggerSelector", "FrameStart", "FrameStart"},
        {"TriggerMode", "On", "Off"},
        {"TriggerSource", "Action1", "Software"},
        {"GevSCPSPacketSize", "3000", "1500"},
        {"GevSCPD", "100", "0"},
        {"GevSCFTD", "2000", "0"},
        {"ActionDeviceKey", "4660", "0"},
        {"ActionSelector", "1", "1"},
        {"ActionGroupKey", "7", "0"},
        {"ActionGroupMask", "1", "0"},
        {"PtpEnable", "1", "0"},
        {"EmulationPacketLossPerMille", "20", "0"},
    };
    const auto set = [&](int column) {
        for (const auto& s : settings)
            Node<GenApi::IValue>(map, s[0])->FromString(s[column]);
    };
    const auto value = [&](const char* name) {
        auto* b = dynamic_cast<GenApi::IBoolean*>(map.GetNode(name));
        return b ? std::string(b->GetValue() ? "1" : "0") : std::string(Node<GenApi::IValue>(map, name)->ToString());
    };
    set(1);
    GenICam::gcstring text;
    CFeaturePersistence::SaveToString(text, &map);
    // The stream names each setting once, in the camera's order, and
    // nothing else.
    std::vector<std::string> saved;
    std::istringstream lines(text.c_str());
    for (std::string line; std::getline(lines, line);)
        if (!line.empty() && line[0] != '#')
            saved.push_back(line.substr(0, line.find('\t')));
    std::vector<std::string> expected;
    for (const auto& s : settings)
        expected.push_back(s[0]);
    EXPECT_EQ(saved, expected) << text;

    set(2);
    CFeaturePersistence::LoadFromString(text, &map);
    for (const auto& s : settings)
        EXPECT_EQ(value(s[0]), s[1]) << s[0];
    camera->Close();
}

// A monitor writes nothing to the camera it watches: not when its grab
// starts, not when it stops, also on a camera nobody controls (which would
// take the write).
TEST(GigEEmulation, MonitorGrabWritesNothingToTheCamera)
{
    const DeviceInfoList cameras = EmulatedCameras(1);
    ASSERT_EQ(cameras.size(), 1u);
    ASSERT_TRUE(Internal::GigE::CGigEEmulation::WritesTo(0).empty());
    CInstantCamera monitor(CTlFactory::GetInstance().CreateDevice(cameras[0]));
    monitor.MonitorModeActive.SetValue(true);
    ASSERT_NO_THROW(monitor.Open());
    for (const EGrabLoop loop : {GrabLoop_ProvidedByUser, GrabLoop_ProvidedByInstantCamera}) {
        monitor.StartGrabbing(GrabStrategy_OneByOne, loop);
        EXPECT_TRUE(monitor.IsGrabbing());
        monitor.StopGrabbing();
        EXPECT_FALSE(monitor.IsGrabbing());
    }
    monitor.Close();
    for (const auto& [address, value] : Internal::GigE::CGigEEmulation::WritesTo(0))
        ADD_FAILURE() << "the monitor wrote " << value << " to 0x" << std::hex << address;
    // The writes are seen: a controlling application's grab writes the lock.
    auto controller = Open(cameras[0], 160, 120);
    const uint32_t lock = 0x1050; // the emulated camera's TLParamsLocked (RegTLParamsLocked)
    controller->StartGrabbing();
    controller->StopGrabbing();
    controller->Close();
    const auto writes = Internal::GigE::CGigEEmulation::WritesTo(0);
    EXPECT_GT(std::count(writes.begin(), writes.end(), std::make_pair(lock, 1u)), 0);
    EXPECT_GT(std::count(writes.begin(), writes.end(), std::make_pair(lock, 0u)), 0);
}

// The camera's write log keeps the last 4096 writes, also when they are the
// control privilege: an application that takes and gives up control again
// and again leaves a log no longer than that, whose last entry is its last
// write.
TEST(GigEEmulation, WriteLogKeepsTheLast4096WritesAlsoOfTheControlPrivilege)
{
    using namespace Internal::GigE;
    const DeviceInfoList cameras = EmulatedCameras(1);
    ASSERT_EQ(cameras.size(), 1u);
    CGvcpChannel channel(0x7F000001u, CGigEEmulation::AddressOf(0));
    for (int i = 0; i < 2100; ++i) {
        channel.WriteReg(Bootstrap::ControlChannelPrivilege, PrivilegeControl);
        channel.WriteReg(Bootstrap::ControlChannelPrivilege, 0);
    }
    const auto writes = CGigEEmulation::WritesTo(0);
    EXPECT_EQ(writes.size(), 4096u);
    ASSERT_FALSE(writes.empty());
    EXPECT_EQ(writes.back(), std::make_pair(Bootstrap::ControlChannelPrivilege, 0u));
}

TEST(GigEEmulation, UnpluggedCameraIsLostAndComesBackWhenPluggedIn)
{
    char dirTemplate[] = "/tmp/zelto-unplugged-XXXXXX";
    ASSERT_NE(mkdtemp(dirTemplate), nullptr);
    const std::string dir = dirTemplate;
    // Set under the cameras' lock: those of the test before still answer.
    Zelto::SetGigEEmulationVariable("ZELTO_GIGE_EMULATION_UNPLUGGED", dir.c_str());
    const DeviceInfoList cameras = EmulatedCameras(2);
    ASSERT_EQ(cameras.size(), 2u);
    const std::string plug = dir + "/" + std::string(cameras[0].GetSerialNumber());
    auto listed = [] {
        ITransportLayer* tl = CTlFactory::GetInstance().CreateTl(GigEDeviceClass);
        DeviceInfoList list;
        tl->EnumerateDevices(list);
        CTlFactory::GetInstance().ReleaseTl(tl);
        std::vector<std::string> serials;
        for (const CDeviceInfo& info : list)
            if (std::string(info.GetSerialNumber()).rfind("GE", 0) == 0)
                serials.push_back(std::string(info.GetSerialNumber()));
        std::sort(serials.begin(), serials.end());
        return serials;
    };
    {
        CCloseOnRemoval closer;
        auto camera = Open(cameras[0]);
        camera->RegisterConfiguration(&closer, RegistrationMode_Append, Cleanup_None);
        Node<GenApi::IInteger>(camera->GetTLNodeMap(), "HeartbeatTimeout")->SetValue(1000);
        camera->StartGrabbing();
        CGrabResultPtr result;
        ASSERT_TRUE(camera->RetrieveResult(5000, result, TimeoutHandling_Return));
        std::fclose(std::fopen(plug.c_str(), "w")); // the cable is pulled
        WaitUntil([&] { return closer.closed.load(); }, 15000);
        EXPECT_TRUE(camera->IsCameraDeviceRemoved());
        EXPECT_EQ(listed(), std::vector<std::string>{"GE0001"});
        camera->StopGrabbing();
        camera->Close();
    }
    std::remove(plug.c_str()); // and plugged in again
    // It is found again, and opens and grabs once its old heartbeat ran out.
    EXPECT_EQ(listed(), (std::vector<std::string>{"GE0000", "GE0001"}));
    std::unique_ptr<CInstantCamera> again;
    WaitUntil(
        [&] {
            try {
                again = Open(cameras[0]);
                return true;
            } catch (const GenICam::GenericException&) {
                return false;
            }
        },
        15000);
    ASSERT_TRUE(again);
    again->StartGrabbing(2);
    CGrabResultPtr result;
    while (again->IsGrabbing()) {
        ASSERT_TRUE(again->RetrieveResult(5000, result, TimeoutHandling_Return));
        EXPECT_TRUE(result->GrabSucceeded());
    }
    Zelto::SetGigEEmulationVariable("ZELTO_GIGE_EMULATION_UNPLUGGED", nullptr);
    rmdir(dir.c_str());
}

// A fault variable whose text the emulation does not read is told once on
// standard error, and the camera goes on as without it: its frames whole,
// its registers answered.
TEST(GigEEmulation, FaultVariablesItCannotReadAreToldOnce)
{
    char path[] = "/tmp/zelto-stderr-XXXXXX";
    const int capture = mkstemp(path);
    ASSERT_GE(capture, 0);
    std::fflush(stderr);
    const int saved = dup(2);
    dup2(capture, 2);
    Zelto::SetGigEEmulationVariable("ZELTO_GIGE_EMULATION_FRAME_FAULT", "no-width");
    Zelto::SetGigEEmulationVariable("ZELTO_GIGE_EMULATION_VANISH_AT", "0xD04 ");
    Zelto::SetGigEEmulationVariable("ZELTO_GIGE_EMULATION_VANISH_AFTER", "-1");
    int succeeded = 0;
    {
        const DeviceInfoList cameras = EmulatedCameras(1);
        if (cameras.size() == 1) {
            auto camera = Open(cameras[0]);
            camera->StartGrabbing(5);
            CGrabResultPtr result;
            while (camera->IsGrabbing() && camera->RetrieveResult(5000, result, TimeoutHandling_Return))
                succeeded += result->GrabSucceeded();
            camera->Close();
        }
    }
    Zelto::SetGigEEmulationVariable("ZELTO_GIGE_EMULATION_FRAME_FAULT", nullptr);
    Zelto::SetGigEEmulationVariable("ZELTO_GIGE_EMULATION_VANISH_AT", nullptr);
    Zelto::SetGigEEmulationVariable("ZELTO_GIGE_EMULATION_VANISH_AFTER", nullptr);
    std::fflush(stderr);
    dup2(saved, 2);
    close(saved);
    std::string told;
    char buffer[4096];
    lseek(capture, 0, SEEK_SET);
    for (ssize_t n; (n = read(capture, buffer, sizeof buffer)) > 0;)
        told.append(buffer, size_t(n));
    close(capture);
    std::remove(path);
    EXPECT_EQ(succeeded, 5);
    const char* const notes[] = {
        "Zelto emulation: ZELTO_GIGE_EMULATION_FRAME_FAULT=\"no-width\" is not no_width, no_height or no_format: the "
        "frames describe their image.\n",
        "Zelto emulation: ZELTO_GIGE_EMULATION_VANISH_AT=\"0xD04 \" is not a register address (decimal or 0x hex): no "
        "camera vanishes.\n",
        "Zelto emulation: ZELTO_GIGE_EMULATION_VANISH_AFTER=\"-1\" is not a register address (decimal or 0x hex): no "
        "camera vanishes.\n",
    };
    for (const char* note : notes) {
        const size_t at = told.find(note);
        EXPECT_NE(at, std::string::npos) << note << "\n" << told;
        EXPECT_EQ(told.find(note, at + 1), std::string::npos) << "told more than once: " << note;
    }
}

namespace {
// Emulated cameras whose block id and clock start just below their limits.
DeviceInfoList CamerasNearTheirLimits(int count, uint16_t firstBlock, uint64_t clockStart)
{
    setenv("ZELTO_GIGE_EMULATION_BLOCK_ID", std::to_string(firstBlock).c_str(), 1);
    setenv("ZELTO_GIGE_EMULATION_TIMESTAMP", std::to_string(clockStart).c_str(), 1);
    DeviceInfoList cameras = EmulatedCameras(count);
    unsetenv("ZELTO_GIGE_EMULATION_BLOCK_ID");
    unsetenv("ZELTO_GIGE_EMULATION_TIMESTAMP");
    return cameras;
}

// A camera clock reading: the latched value as the 64-bit register holds it.
uint64_t LatchedTime(CInstantCamera& camera)
{
    Node<GenApi::ICommand>(camera.GetNodeMap(), "GevTimestampControlLatch")->Execute();
    return uint64_t(Node<GenApi::IInteger>(camera.GetNodeMap(), "GevTimestampValue")->GetValue());
}
} // namespace

// A camera that has run for weeks: its 16-bit block id wraps from 65535 to
// 1 and its 64-bit clock to 0 while it streams. Every frame comes in order
// with its pixels, nothing counts as missed, skipped or resynchronised; the
// frames the stream drops while the only buffer is held across the wrap
// are counted as skipped, as many as there were.
TEST(GigEEmulation, CountersRunAcrossTheirLimits)
{
    const uint64_t clockStart = ~uint64_t(0) - 200000000ull; // 0.2 s before the wrap
    const DeviceInfoList cameras = CamerasNearTheirLimits(1, 65528, clockStart);
    ASSERT_EQ(cameras.size(), 1u);
    auto camera = Open(cameras[0], 64, 48);
    EXPECT_GE(LatchedTime(*camera) - clockStart, 0u);
    Node<GenApi::IFloat>(camera->GetNodeMap(), "AcquisitionFrameRate")->SetValue(100.0);
    camera->StartGrabbing(40);
    CGrabResultPtr result;
    std::vector<uint64_t> ids;
    uint64_t previousTime = 0;
    while (camera->IsGrabbing()) {
        ASSERT_TRUE(camera->RetrieveResult(5000, result, TimeoutHandling_Return));
        ASSERT_TRUE(result->GrabSucceeded()) << result->GetErrorDescription();
        const uint64_t id = result->GetBlockID();
        EXPECT_EQ(result->GetNumberOfSkippedImages(), 0) << id;
        if (!ids.empty()) {
            EXPECT_EQ(result->GetFramesSkippedSince(ids.back()), 0u) << ids.back() << " then " << id;
        }
        // Later than the frame before, on the clock that wraps.
        if (!ids.empty()) {
            EXPECT_GT(int64_t(result->GetTimeStamp() - previousTime), 0) << id;
        }
        previousTime = result->GetTimeStamp();
        const auto* pixels = static_cast<const uint8_t*>(result->GetBuffer());
        int wrong = 0;
        for (uint32_t y = 0; y < 48; ++y)
            for (uint32_t x = 0; x < 64; ++x)
                wrong += pixels[y * 64 + x] != uint8_t(x + y + id);
        EXPECT_EQ(wrong, 0) << id;
        ids.push_back(id);
    }
    ASSERT_EQ(ids.size(), 40u);
    std::vector<uint64_t> expected;
    for (uint64_t id = 65528, n = 0; n < 40; ++n, id = id == 0xFFFF ? 1 : id + 1)
        expected.push_back(id);
    EXPECT_EQ(ids, expected);
    // The clock wrapped during the grab.
    EXPECT_LT(previousTime, clockStart);
    GenApi::INodeMap& stream = camera->GetStreamGrabberNodeMap();
    for (const char* counter : {"Statistic_Missed_Frame_Count", "Statistic_Resynchronization_Count",
                                "Statistic_Failed_Buffer_Count", "Statistic_Buffer_Underrun_Count"})
        EXPECT_EQ(Node<GenApi::IInteger>(stream, counter)->GetValue(), 0) << counter;
    camera->Close();

    // Frames dropped for want of a buffer, on both sides of the wrap.
    const DeviceInfoList again = CamerasNearTheirLimits(1, 65533, 0);
    ASSERT_EQ(again.size(), 1u);
    camera = Open(again[0], 64, 48);
    Node<GenApi::IFloat>(camera->GetNodeMap(), "AcquisitionFrameRate")->SetValue(100.0);
    camera->MaxNumBuffer.SetValue(1);
    camera->StartGrabbing(GrabStrategy_OneByOne, GrabLoop_ProvidedByUser);
    CGrabResultPtr held;
    ASSERT_TRUE(camera->RetrieveResult(5000, held));
    ASSERT_EQ(held->GetBlockID(), 65533u);
    auto* underruns = Node<GenApi::IInteger>(camera->GetStreamGrabberNodeMap(), "Statistic_Buffer_Underrun_Count");
    ASSERT_TRUE(WaitUntil([&] { return underruns->GetValue() >= 4; }));
    held.Release();
    ASSERT_TRUE(camera->RetrieveResult(5000, result));
    const uint64_t id = result->GetBlockID();
    ASSERT_LT(id, 65533u) << "the frame after the wrap";
    // 65534, 65535 and 1 .. id - 1.
    EXPECT_EQ(result->GetNumberOfSkippedImages(), int64_t(2 + id - 1)) << id;
    EXPECT_EQ(result->GetFramesSkippedSince(65533), 2 + id - 1) << id;
    camera->StopGrabbing();
    camera->Close();
}

// A scheduled action whose time lies beyond the wrap of the camera's clock
// fires at that time, not at once.
TEST(GigEEmulation, ScheduledActionAcrossTheClockWrapWaitsForItsTime)
{
    const DeviceInfoList cameras = CamerasNearTheirLimits(1, 1, ~uint64_t(0) - 2000000000ull);
    ASSERT_EQ(cameras.size(), 1u);
    auto camera = Open(cameras[0]);
    ArmForActions(*camera);
    camera->StartGrabbing();
    ASSERT_GT(LatchedTime(*camera), ~uint64_t(0) / 2) << "the clock wrapped before the action was sent";
    const uint64_t actionTime = 100000000ull; // 0.1 s after the wrap
    ITransportLayer* tl = CTlFactory::GetInstance().CreateTl(GigEDeviceClass);
    auto* gige = dynamic_cast<IGigETransportLayer*>(tl);
    ASSERT_NE(gige, nullptr);
    ActionCommandResult results[2] = {};
    uint32_t count = 2;
    ASSERT_TRUE(
        gige->IssueScheduledActionCommand(0x1234, 7, 0x1, actionTime, "255.255.255.255", 1000, &count, results));
    EXPECT_EQ(count, 1u);
    CGrabResultPtr result;
    ASSERT_TRUE(camera->RetrieveResult(5000, result, TimeoutHandling_Return));
    EXPECT_GE(int64_t(result->GetTimeStamp() - actionTime), 0)
        << "taken at " << result->GetTimeStamp() << ", scheduled for " << actionTime;
    CTlFactory::GetInstance().ReleaseTl(tl);
}

TEST(GigEEmulation, SkippedFramesBetweenBlockIds)
{
    const struct
    {
        uint64_t last, id;
        bool shortIds;
        uint64_t skipped;
    } cases[] = {
        {10, 11, true, 0},
        {10, 14, true, 3},
        {0xFFFF, 1, true, 0},
        {0xFFFE, 1, true, 1},
        {0xFFFD, 3, true, 4},
        {20002, 1, true, 0}, // started again
        {5, 5, true, 0},
        {10, 14, false, 3},
        {0xFFFF, 0x10000, false, 0},
        {0xFFFF, 1, false, 0}, // 64-bit ids going back: started again
        {~uint64_t(0) - 1, ~uint64_t(0), false, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Internal::FramesSkipped(c.last, c.id, c.shortIds), c.skipped)
            << c.last << " then " << c.id << (c.shortIds ? " (16-bit)" : "");
}
