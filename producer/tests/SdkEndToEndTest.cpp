// The whole road of a frame: the camera SDK's GenTL consumer finds the
// producers on GENICAM_GENTL64_PATH, lists the simulated camera and grabs
// through an instant camera.
#include <Zelto/Zelto.h>

#include <GenApi/GenApi.h>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

using namespace Zelto;

namespace {

// The simulated Alder5C module among the cameras found, or none.
const CDeviceInfo* FindAlder5C(DeviceInfoList& found)
{
    CTlFactory::GetInstance().EnumerateDevices(found);
    const CDeviceInfo* camera = nullptr;
    for (const CDeviceInfo& info : found)
        if (info.GetModelName() == "Alder5C")
            camera = &info;
    return camera;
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
