// The whole road of a frame: the camera SDK's GenTL consumer finds the
// producers on GENICAM_GENTL64_PATH, lists the simulated camera and grabs
// through an instant camera.
#include <Zelto/Zelto.h>

#include <GenApi/GenApi.h>

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

using namespace Zelto;

namespace {

// The simulated module of a model among the cameras found, or none.
const CDeviceInfo* FindModel(DeviceInfoList& found, const char* model)
{
    CTlFactory::GetInstance().EnumerateDevices(found);
    const CDeviceInfo* camera = nullptr;
    for (const CDeviceInfo& info : found)
        if (info.GetModelName() == model)
            camera = &info;
    return camera;
}

const CDeviceInfo* FindAlder5C(DeviceInfoList& found) { return FindModel(found, "Alder5C"); }

// MIPISIM_DEVICES for one test, as it was again when the test ends.
class CDevices
{
public:
    explicit CDevices(const char* devices) : m_before(getenv("MIPISIM_DEVICES") ? getenv("MIPISIM_DEVICES") : "")
    {
        setenv("MIPISIM_DEVICES", devices, 1);
    }
    ~CDevices() { setenv("MIPISIM_DEVICES", m_before.c_str(), 1); }
    CDevices(const CDevices&) = delete;
    CDevices& operator=(const CDevices&) = delete;

private:
    std::string m_before;
};

// The camera of a model, opened; none where its module is not listed.
std::unique_ptr<CInstantCamera> OpenModel(const char* model)
{
    DeviceInfoList found;
    const CDeviceInfo* camera = FindModel(found, model);
    if (!camera)
        return nullptr;
    auto instant = std::make_unique<CInstantCamera>(CTlFactory::GetInstance().CreateDevice(*camera));
    instant->Open();
    return instant;
}

void SetInteger(GenApi::INodeMap& map, const char* name, int64_t value)
{
    dynamic_cast<GenApi::IInteger&>(*map.GetNode(name)).SetValue(value);
}

} // namespace

TEST(SdkEndToEnd, TheInstantCameraGrabsAHundredFramesFromTheSimulatedModule)
{
    DeviceInfoList found;
    const CDeviceInfo* camera = FindAlder5C(found);
    ASSERT_NE(camera, nullptr) << "the Alder5C module is listed";
    EXPECT_EQ(camera->GetSerialNumber(), "42");

    CInstantCamera instant(CTlFactory::GetInstance().CreateDevice(*camera));
    instant.Open();
    GenApi::INodeMap& map = instant.GetNodeMap();
    auto* width = dynamic_cast<GenApi::IInteger*>(map.GetNode("Width"));
    auto* height = dynamic_cast<GenApi::IInteger*>(map.GetNode("Height"));
    ASSERT_NE(width, nullptr);
    ASSERT_NE(height, nullptr);
    width->SetValue(640);
    height->SetValue(480);
    EXPECT_EQ(dynamic_cast<GenApi::IInteger*>(map.GetNode("PayloadSize"))->GetValue(), 640 * 480 * 2);

    instant.MaxNumBuffer.SetValue(5);
    instant.StartGrabbing(GrabStrategy_OneByOne, GrabLoop_ProvidedByUser);
    int64_t last = 0;
    for (int i = 0; i < 100; ++i) {
        CGrabResultPtr result;
        ASSERT_TRUE(instant.RetrieveResult(5000, result)) << "frame " << i;
        ASSERT_TRUE(result->GrabSucceeded());
        EXPECT_EQ(result->GetWidth(), 640u);
        EXPECT_EQ(result->GetHeight(), 480u);
        EXPECT_EQ(int32_t(result->GetPixelType()), 0x0210001F);
        EXPECT_GT(int64_t(result->GetBlockID()), last);
        last = int64_t(result->GetBlockID());
    }
    instant.StopGrabbing();
    instant.Close();
    instant.DestroyDevice();
}

// The driver fills frame 6 short of its image (half of it), or longer than
// its image. The short frame fails with the bytes it holds, though its
// buffer's rest holds an earlier frame; the longer one is cut to its image;
// the stream goes on. Every frame that succeeds is whole and its own: the
// simulated sensor sends every line of a frame alike, scrolled from the
// frame before, so a line of an earlier frame shows. Few buffers, so that
// each holds earlier frames, and a rate that leaves the grab time to take
// every frame.
TEST(SdkEndToEnd, AShortFrameFailsAndEveryFrameThatSucceedsIsWholeAndItsOwn)
{
    constexpr size_t Image = 640 * 480 * 2;
    const struct
    {
        const char* model;
        const char* devices;
        const char* reason; // of frame 6; empty: it succeeds
    } cases[] = {
        {"Alder5C", "video5=Alder5C,serial=SN:47,shortframe=6", "holds 307200 of 614400 bytes of its 640 x 480 image"},
        {"Birch13C", "video6=Birch13C,serial=SN:48,shortframe=6",
         "holds 307200 of 614400 bytes of its 640 x 480 image"},
        {"Alder5C", "video7=Alder5C,serial=SN:49,longframe=6", ""},
        {"Birch13C", "video8=Birch13C,serial=SN:50,longframe=6", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.devices);
        const CDevices devices(c.devices);
        const std::unique_ptr<CInstantCamera> camera = OpenModel(c.model);
        ASSERT_TRUE(camera) << "the module is listed";
        CInstantCamera& instant = *camera;
        GenApi::INodeMap& map = instant.GetNodeMap();
        SetInteger(map, "Width", 640);
        SetInteger(map, "Height", 480);
        dynamic_cast<GenApi::IBoolean&>(*map.GetNode("AcquisitionFrameRateEnable")).SetValue(true);
        dynamic_cast<GenApi::IFloat&>(*map.GetNode("AcquisitionFrameRate")).SetValue(15);
        instant.MaxNumBuffer.SetValue(3);
        instant.StartGrabbing(GrabStrategy_OneByOne, GrabLoop_ProvidedByUser);
        std::vector<uint8_t> lastLine;
        bool sixth = false;
        int succeeded = 0;
        while (succeeded < 10) {
            CGrabResultPtr result;
            ASSERT_TRUE(instant.RetrieveResult(10000, result)) << "a result after " << succeeded;
            const uint64_t id = result->GetBlockID();
            if (id == 6) {
                sixth = true;
                if (*c.reason && !result->GrabSucceeded()) {
                    EXPECT_NE(std::string(result->GetErrorDescription()).find(c.reason), std::string::npos)
                        << result->GetErrorDescription();
                    continue;
                }
                EXPECT_FALSE(*c.reason) << "the short frame succeeds";
            }
            ASSERT_TRUE(result->GrabSucceeded()) << "frame " << id << ": " << result->GetErrorDescription();
            ++succeeded;
            ASSERT_EQ(result->GetPayloadSize(), Image) << "frame " << id;
            const auto* pixels = static_cast<const uint8_t*>(result->GetBuffer());
            const size_t line = 640 * 2;
            size_t stale = 0;
            for (size_t y = 1; y < 480; ++y)
                stale += std::memcmp(pixels + y * line, pixels, line) != 0;
            EXPECT_EQ(stale, 0u) << "frame " << id << ": lines of another frame";
            const std::vector<uint8_t> first(pixels, pixels + line);
            EXPECT_NE(first, lastLine) << "frame " << id << " is the frame before";
            lastLine = first;
        }
        EXPECT_TRUE(sixth) << "frame 6 was delivered";
        instant.StopGrabbing();
        instant.Close();
        instant.DestroyDevice();
    }
}

// The producer cannot prepare capturing (the driver answers the format
// request with another size, format, line length, or no size): StartGrabbing
// throws the SDK's exception with the producer's reason, as a program that
// catches GenICam exceptions expects, and the camera is not grabbing.
TEST(SdkEndToEnd, AStartTheProducerCannotPrepareThrowsTheSdksExceptionWithItsReason)
{
    const struct
    {
        const char* model;
        const char* devices;
    } cases[] = {
        {"Alder5C", "video9=Alder5C,serial=SN:51,sfmt=size"},
        {"Alder5C", "video10=Alder5C,serial=SN:52,sfmt=format"},
        {"Alder5C", "video11=Alder5C,serial=SN:53,sfmt=line"},
        {"Alder5C", "video12=Alder5C,serial=SN:54,sfmt=nosize"},
        {"Birch13C", "video13=Birch13C,serial=SN:55,sfmt=size"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.devices);
        const CDevices devices(c.devices);
        const std::unique_ptr<CInstantCamera> camera = OpenModel(c.model);
        ASSERT_TRUE(camera) << "the module is listed";
        CInstantCamera& instant = *camera;
        try {
            instant.StartGrabbing(GrabStrategy_OneByOne, GrabLoop_ProvidedByUser);
            ADD_FAILURE() << "the grab starts";
        } catch (const GenICam::RuntimeException& e) {
            EXPECT_NE(std::string(e.GetDescription()).find("Failed to prepare capturing"), std::string::npos)
                << e.GetDescription();
        } catch (const std::exception& e) {
            ADD_FAILURE() << "not the SDK's exception: " << e.what();
        }
        EXPECT_FALSE(instant.IsGrabbing());
        instant.Close();
        instant.DestroyDevice();
    }
}

// The capture node vanishes (an unplug), or its driver fails every dequeue,
// while the instant camera grabs: the camera is reported removed and the
// grab ends, as the viewer needs to tell the user.
TEST(SdkEndToEnd, ACameraWhoseCaptureCannotGoOnIsReportedRemoved)
{
    const std::string before = getenv("MIPISIM_DEVICES") ? getenv("MIPISIM_DEVICES") : "";
    for (const char* devices : {"video1=Alder5C,serial=SN:43,vanish=20", "video2=Alder5C,serial=SN:44,eiostuck=20"}) {
        SCOPED_TRACE(devices);
        setenv("MIPISIM_DEVICES", devices, 1);
        DeviceInfoList found;
        const CDeviceInfo* camera = FindAlder5C(found);
        ASSERT_NE(camera, nullptr) << "the Alder5C module is listed";

        class CRemoved : public CConfigurationEventHandler
        {
        public:
            void OnCameraDeviceRemoved(CInstantCamera&) override { removed.Signal(); }
            void OnGrabStopped(CInstantCamera&) override { stopped.Signal(); }
            WaitObjectEx removed = WaitObjectEx::Create();
            WaitObjectEx stopped = WaitObjectEx::Create();
        } handler;
        CInstantCamera instant(CTlFactory::GetInstance().CreateDevice(*camera));
        instant.RegisterConfiguration(&handler, RegistrationMode_Append, Cleanup_None);
        instant.Open();
        instant.StartGrabbing(GrabStrategy_OneByOne, GrabLoop_ProvidedByInstantCamera);
        EXPECT_TRUE(handler.removed.Wait(60000)) << "the camera is reported removed";
        EXPECT_TRUE(handler.stopped.Wait(60000)) << "the grab ends";
        EXPECT_TRUE(instant.IsCameraDeviceRemoved());
        EXPECT_FALSE(instant.IsGrabbing());
        instant.DestroyDevice();
        instant.DeregisterConfiguration(&handler);
    }
    setenv("MIPISIM_DEVICES", before.c_str(), 1);
}

// A feature set of each model holds the camera's settings and brings them
// back; a set of the other model, and values the camera does not take, are
// refused with the reason and leave the camera as it was.
TEST(SdkEndToEnd, FeatureSetsOfBothModelsHoldTheSettingsAndARefusedOneChangesNothing)
{
    const std::string before = getenv("MIPISIM_DEVICES") ? getenv("MIPISIM_DEVICES") : "";
    setenv("MIPISIM_DEVICES", "video3=Alder5C,serial=SN:45;video4=Birch13C,serial=SN:46", 1);
    DeviceInfoList found;
    CTlFactory::GetInstance().EnumerateDevices(found);
    std::map<std::string, std::unique_ptr<CInstantCamera>> cameras;
    for (const CDeviceInfo& info : found)
        if (info.GetModelName() == "Alder5C" || info.GetModelName() == "Birch13C")
            cameras[info.GetModelName().c_str()] =
                std::make_unique<CInstantCamera>(CTlFactory::GetInstance().CreateDevice(info));
    ASSERT_EQ(cameras.size(), 2u);

    auto value = [](GenApi::INodeMap& map, const char* name) {
        return std::string(dynamic_cast<GenApi::IValue*>(map.GetNode(name))->ToString().c_str());
    };
    auto set = [](GenApi::INodeMap& map, const char* name, const char* text) {
        dynamic_cast<GenApi::IValue*>(map.GetNode(name))->FromString(text);
    };
    // The settings a user makes, in an order the camera takes them in.
    const std::vector<std::pair<const char*, const char*>> settings = {
        {"Width", "640"},
        {"Height", "480"},
        {"OffsetX", "16"},
        {"OffsetY", "8"},
        {"TestPattern", "Testimage2"},
        {"ExposureAuto", "Off"},
        {"ExposureTime", "20000"},
        {"GainAuto", "Off"},
        {"AcquisitionFrameRateEnable", "1"},
        {"AcquisitionFrameRate", "30"},
        {"Gain", "6"},
        {"BalanceWhiteAuto", "Off"},
    };
    std::map<std::string, GenICam::gcstring> saved;
    for (auto& [model, camera] : cameras) {
        SCOPED_TRACE(model);
        camera->Open();
        GenApi::INodeMap& map = camera->GetNodeMap();
        for (const auto& [name, text] : settings)
            set(map, name, text);
        std::map<std::string, std::string> made;
        for (const auto& [name, text] : settings)
            made[name] = value(map, name);
        CFeaturePersistence::SaveToString(saved[model], &map);
        for (const auto& [name, text] : settings)
            EXPECT_NE(saved[model].find((std::string(name) + "\t").c_str()), GenICam::gcstring::npos)
                << name << " is kept in the set:\n"
                << saved[model];

        // Other settings, then the set back: every value as saved.
        set(map, "Width", "800");
        set(map, "OffsetX", "0");
        set(map, "TestPattern", "Off");
        set(map, "ExposureTime", "1000");
        set(map, "ExposureAuto", "Continuous");
        set(map, "AcquisitionFrameRateEnable", "0");
        CFeaturePersistence::LoadFromString(saved[model], &map);
        for (const auto& [name, text] : settings)
            EXPECT_EQ(value(map, name), made[name]) << name;

        // Values past the camera's limits (as in a set edited by hand):
        // refused, nothing half-applied.
        try {
            CFeaturePersistence::LoadFromString(
                "# GenApi feature stream, format 1\nWidth\t96\nExposureTime\t99999999\n", &map);
            ADD_FAILURE() << "an exposure time past the maximum is taken";
        } catch (const GenICam::GenericException& e) {
            EXPECT_NE(std::string(e.GetDescription()).find("ExposureTime"), std::string::npos) << e.GetDescription();
        }
        EXPECT_EQ(value(map, "Width"), made["Width"]);
    }

    // A set of the other model names both models and changes nothing.
    GenApi::INodeMap& birch = cameras["Birch13C"]->GetNodeMap();
    const std::string width = value(birch, "Width");
    set(birch, "Width", "1024");
    try {
        CFeaturePersistence::LoadFromString(saved["Alder5C"], &birch);
        ADD_FAILURE() << "the Alder5C set is taken by the Birch13C camera";
    } catch (const GenICam::GenericException& e) {
        EXPECT_NE(std::string(e.GetDescription()).find("saved from model 'Alder5C'; this device is 'Birch13C'"),
                  std::string::npos)
            << e.GetDescription();
    }
    EXPECT_EQ(value(birch, "Width"), "1024");

    for (auto& [model, camera] : cameras) {
        camera->Close();
        camera->DestroyDevice();
    }
    setenv("MIPISIM_DEVICES", before.c_str(), 1);
}
