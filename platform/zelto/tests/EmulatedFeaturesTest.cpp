/*
 * Drives an emulated Mirrox camera through its GenApi node maps and checks that its features
 * behave as one consistent device. A fixture opens a fresh 128 x 64 camera for each test. The
 * tests write settings by node name, then read the features that follow from them, grab frames, or
 * pass files and feature sets through the camera. State that outlives a camera object sits in the
 * emulation, so it is reset before and after each test. Within a test the order of writes matters,
 * because later expectations build on earlier settings.
 */
#include "TestSupport.h"

#if __has_include(<Zelto/ImageDecompressor.h>)
#include <Zelto/ImageDecompressor.h>
// The decompression test is built only where the decompressor header can be found; without this
// macro the rest of the file still compiles.
#define ZELTO_TEST_COMPRESSION 1
#endif

#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

using namespace Zelto;
using namespace ZeltoTest;

namespace {

// Fixture with two emulated cameras, of which the first is open while a test runs. The tests rely
// on its starting state: 128 x 64 pixels at one byte each, and an exposure of 1000 us.
class EmulatedFeatures : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The count has to be set before the camera is opened, since the emulation reads it anew
        // at each enumeration. The reset then clears what an earlier test may have left behind,
        // such as a user-defined name.
        SetCameraCount("2");
        Mirrox::ResetEmulation();
        camera = OpenSmallCamera(0, 128, 64);
    }
    void TearDown() override
    {
        // The camera goes first, so that no open camera is left when the count is cleared and the
        // emulation reset.
        camera.reset();
        SetCameraCount(nullptr);
        Mirrox::ResetEmulation();
    }
    GenApi::INodeMap& Map() { return camera->GetNodeMap(); }
    std::unique_ptr<CInstantCamera> camera;
};

// The process id is appended after the whole name, so "features.zefs" in process 1234 becomes
// "features.zefs1234". Two runs at the same time therefore do not write over each other's files.
std::string TempPath(const char* name)
{
    return std::string(testing::TempDir()) + "/" + name + std::to_string(getpid());
}

} // namespace

TEST_F(EmulatedFeatures, TheDescriptionHasTheFeaturesTheViewerUses)
{
    const char* names[] = {"Width",
                           "Height",
                           "OffsetX",
                           "OffsetY",
                           "PixelFormat",
                           "ExposureTime",
                           "Gain",
                           "BlackLevel",
                           "Gamma",
                           "AcquisitionMode",
                           "AcquisitionStart",
                           "AcquisitionStop",
                           "AcquisitionFrameRate",
                           "AcquisitionFrameRateEnable",
                           "ResultingFrameRate",
                           "TriggerMode",
                           "TriggerSource",
                           "TriggerSoftware",
                           "PayloadSize",
                           "DeviceVendorName",
                           "DeviceModelName",
                           "DeviceSerialNumber",
                           "DeviceFirmwareVersion",
                           "DeviceUserID",
                           "DeviceReset",
                           "TestImageSelector",
                           "ChunkModeActive",
                           "DeviceColorPipelineVersion",
                           "FileSelector",
                           "FileOperationSelector",
                           "FileOperationExecute",
                           "FileOpenMode",
                           "FileAccessBuffer",
                           "FileAccessOffset",
                           "FileAccessLength",
                           "FileOperationStatus",
                           "FileOperationResult",
                           "FileSize"};
    // The name is added to each message because the loop goes on after a failed lookup; one run
    // then lists every feature that is absent.
    for (const char* name : names)
        EXPECT_NE(Map().GetNode(name), nullptr) << name;
    EXPECT_EQ(Node<GenApi::IInteger>(Map(), "DeviceColorPipelineVersion")->GetValue(), 1);
    EXPECT_EQ(Node<GenApi::IString>(Map(), "DeviceSerialNumber")->GetValue(), Mirrox::SerialNumberOf(0));
    EXPECT_NE(Node<GenApi::IString>(Map(), "DeviceModelName")->GetValue().find("Emulation"), std::string::npos);

    // The symbolic names are read into a list and searched one by one, so extra formats do no
    // harm, while a renamed or dropped one is reported by name.
    GenApi::StringList_t formats;
    Node<GenApi::IEnumeration>(Map(), "PixelFormat")->GetSymbolics(formats);
    for (const char* format : {"Mono8", "Mono10", "Mono12", "Mono16", "Mono10p", "Mono12p", "Mono12Packed", "BayerRG8",
                               "BayerBG10", "BayerGB12p", "BayerGR16", "BayerRG12Packed", "RGB8", "BGR8", "YUV422_8"})
        EXPECT_NE(std::find(formats.begin(), formats.end(), gcstring(format)), formats.end()) << format;
    for (const char* map : {"@DeviceTransportLayer", "@StreamGrabber0", "@EventGrabber"}) {
        // The names are compared as std::string because comparing two char pointers would compare
        // addresses, not text. Whatever is not one of the first two names falls through to the
        // event grabber's map.
        GenApi::INodeMap& m = std::string(map) == "@DeviceTransportLayer" ? camera->GetTLNodeMap()
            : std::string(map) == "@StreamGrabber0"                       ? camera->GetStreamGrabberNodeMap()
                                                                          : camera->GetEventGrabberNodeMap();
        EXPECT_GT(m.GetNumNodes(), 0u) << map;
    }
    EXPECT_NE(camera->GetStreamGrabberNodeMap().GetNode("PayloadSize"), nullptr);
}

TEST_F(EmulatedFeatures, PayloadAndFrameRateFollowTheSettings)
{
    // The node pointer is fetched once and read again after each format change, so the node itself
    // has to give the new value. For 128 x 64 = 8192 pixels, the first format gives 8192 bytes,
    // RGB8 gives 24576, and Mono12p, with 12 bits a pixel and no padding, gives 12288.
    auto* payload = Node<GenApi::IInteger>(Map(), "PayloadSize");
    EXPECT_EQ(payload->GetValue(), 128 * 64);
    SetEnum(Map(), "PixelFormat", "RGB8");
    EXPECT_EQ(payload->GetValue(), 128 * 64 * 3);
    SetEnum(Map(), "PixelFormat", "Mono12p");
    EXPECT_EQ(payload->GetValue(), 128 * 64 * 12 / 8);
    EXPECT_EQ(Node<GenApi::IInteger>(camera->GetStreamGrabberNodeMap(), "PayloadSize")->GetValue(),
              payload->GetValue());

    auto* resulting = Node<GenApi::IFloat>(Map(), "ResultingFrameRate");
    EXPECT_NEAR(resulting->GetValue(), 1000.0, 1e-6); // exposure 1000 us, no limit
    // The limit only counts once it is enabled. An exposure of 1000 us would allow 1000 frames a
    // second, so with a limit of 25 the lower number wins.
    Node<GenApi::IBoolean>(Map(), "AcquisitionFrameRateEnable")->SetValue(true);
    Node<GenApi::IFloat>(Map(), "AcquisitionFrameRate")->SetValue(25.0);
    EXPECT_NEAR(resulting->GetValue(), 25.0, 1e-6);

    // Width is limited by the offset and locked while grabbing.
    SetInt(Map(), "OffsetX", 3968);
    // 3968 + 136 = 4104 would reach past the sensor, while the present 3968 + 128 = 4096 still
    // fits. The write is refused with an exception; the width is not quietly cut to what fits.
    EXPECT_THROW(SetInt(Map(), "Width", 136), GenICam::OutOfRangeException);
    SetInt(Map(), "OffsetX", 0);
    // Width is locked only between start and stop. Checking it again after StopGrabbing shows that
    // the lock is released and not left behind.
    camera->StartGrabbing();
    EXPECT_FALSE(GenApi::IsWritable(Map().GetNode("Width")));
    camera->StopGrabbing();
    EXPECT_TRUE(GenApi::IsWritable(Map().GetNode("Width")));
}

// A feature pane shows a value anew when its node calls back: a feature
// that the camera works out from others (the payload size, the resulting
// frame rate, the limit of an offset, what a file operation leaves) calls
// back when one of them is written, and reads the new value at once.
TEST_F(EmulatedFeatures, DependentFeaturesCallBackWhenWhatTheyFollowIsWritten)
{
    // Looks the node up at each call, so it can read whichever integer feature a table row names.
    const auto integer = [this](const char* name) { return Node<GenApi::IInteger>(Map(), name)->GetValue(); };
    const auto rate = [this] { return Node<GenApi::IFloat>(Map(), "ResultingFrameRate")->GetValue(); };
    // The rows form one sequence, not separate cases: each starts from the settings the rows
    // before it left. Height 32 gives 64 * 32 only because the width is already 64, and RGB8 then
    // gives 64 * 32 * 3 = 6144. Adding, removing or moving a row changes the values expected
    // further down.
    const struct
    {
        // The feature to write and its value as text. The frame rate rows show the order at work:
        // 50000 us gives 20 frames a second, a limit of 5 changes nothing until it is enabled, and
        // then it holds at 5 even when the exposure drops to 1000 us.
        const char* feature;
        const char* value;
        const char* dependent;
        // A function for each row, because what is compared differs: an integer value, a float
        // value or, for OffsetX, the node's maximum instead of its value.
        std::function<double()> read;
        double expected;
    } changes[] = {
        {"Width", "64", "PayloadSize", [&] { return double(integer("PayloadSize")); }, 64 * 64},
        {"Height", "32", "PayloadSize", [&] { return double(integer("PayloadSize")); }, 64 * 32},
        {"PixelFormat", "RGB8", "PayloadSize", [&] { return double(integer("PayloadSize")); }, 64 * 32 * 3},
        {"Width", "128", "OffsetX", [&] { return double(Node<GenApi::IInteger>(Map(), "OffsetX")->GetMax()); },
         double(integer("SensorWidth") - 128)},
        {"ExposureTime", "50000", "ResultingFrameRate", rate, 20.0},
        {"AcquisitionFrameRate", "5", "ResultingFrameRate", rate, 20.0},
        {"AcquisitionFrameRateEnable", "1", "ResultingFrameRate", rate, 5.0},
        {"ExposureTime", "1000", "ResultingFrameRate", rate, 5.0},
        {"AcquisitionFrameRateEnable", "0", "ResultingFrameRate", rate, 1000.0},
    };
    // A callback is expected in each row, even where the value stays the same, as when the frame
    // rate limit is written while it is disabled, or when the exposure changes below an active
    // limit.
    for (const auto& change : changes) {
        SCOPED_TRACE(std::string(change.feature) + " -> " + change.dependent);
        int calls = 0;
        const GenApi::CallbackHandleType handle =
            GenApi::Register(Map().GetNode(change.dependent), [&calls](GenApi::INode*) { ++calls; });
        // FromString on IValue takes integers, floats, booleans and enumerations alike, which lets
        // one table cover all four kinds of feature.
        Node<GenApi::IValue>(Map(), change.feature)->FromString(change.value);
        EXPECT_GT(calls, 0);
        EXPECT_NEAR(change.read(), change.expected, 1e-6);
        // The callback holds a reference to calls, which ends with this pass of the loop, so it
        // has to be deregistered before that. It also keeps earlier registrations from running in
        // later rows.
        GenApi::Deregister(handle);
    }
    // A file operation, and another file selected, show the file's size anew.
    int calls = 0;
    const GenApi::CallbackHandleType handle =
        GenApi::Register(Map().GetNode("FileSize"), [&calls](GenApi::INode*) { ++calls; });
    Node<GenApi::IEnumeration>(Map(), "FileSelector")->FromString("Shadefix");
    EXPECT_GT(calls, 0);
    for (const char* operation : {"Open", "Close"}) {
        // Set back to zero so that callbacks from the file selection or from the operation before
        // cannot satisfy the check for this one.
        calls = 0;
        Node<GenApi::IEnumeration>(Map(), "FileOperationSelector")->FromString(operation);
        Node<GenApi::ICommand>(Map(), "FileOperationExecute")->Execute();
        EXPECT_GT(calls, 0) << operation;
    }
    GenApi::Deregister(handle);
}

// The name written through the node has to show up in the device list as well, while the camera is
// still open. There the friendly name is built from it as "Left (serial number)".
TEST_F(EmulatedFeatures, UserDefinedNameIsKeptAndEnumerated)
{
    Node<GenApi::IString>(Map(), "DeviceUserID")->SetValue("Left");
    DeviceInfoList devices;
    CDeviceInfo filter;
    // The serial number narrows the list to one of the two emulated cameras, so devices[0] is
    // certain to be the camera that was renamed.
    filter.SetSerialNumber(Mirrox::SerialNumberOf(0));
    CTlFactory::GetInstance().EnumerateDevices(devices, DeviceInfoList{filter});
    ASSERT_EQ(devices.size(), 1u);
    EXPECT_EQ(devices[0].GetUserDefinedName(), "Left");
    EXPECT_EQ(devices[0].GetFriendlyName(), "Left (" + std::string(Mirrox::SerialNumberOf(0)) + ")");
    // Closing and opening again shows that the name belongs to the emulated device and does not
    // end with the connection.
    camera->Close();
    camera->Open();
    EXPECT_EQ(Node<GenApi::IString>(Map(), "DeviceUserID")->GetValue(), "Left");
}

// Runs the file protocol by hand. The selectors only choose the file, the operation and the open
// mode; nothing happens until FileOperationExecute runs, and its outcome is then read from the
// status and result nodes.
TEST_F(EmulatedFeatures, UserDataFileIsWrittenAndReadBack)
{
    auto* selector = Node<GenApi::IEnumeration>(Map(), "FileSelector");
    auto* operation = Node<GenApi::IEnumeration>(Map(), "FileOperationSelector");
    auto* mode = Node<GenApi::IEnumeration>(Map(), "FileOpenMode");
    auto* execute = Node<GenApi::ICommand>(Map(), "FileOperationExecute");
    auto* buffer = Node<GenApi::IRegister>(Map(), "FileAccessBuffer");
    auto* status = Node<GenApi::IEnumeration>(Map(), "FileOperationStatus");
    auto* result = Node<GenApi::IInteger>(Map(), "FileOperationResult");
    selector->FromString("UserData");
    // As an array its sizeof is 18: 17 characters and the closing zero. The zero is written to the
    // file too, which is what lets the text read back be compared as a C string.
    const char text[] = "calibration table";

    // The open mode must be chosen before Open is executed, as it decides what the later
    // operations on the file may do.
    mode->FromString("Write");
    operation->FromString("Open");
    execute->Execute();
    EXPECT_EQ(status->ToString(), "Success");
    // The buffer register is written at its full 1024 bytes, so the text is first copied into a
    // block of that size. FileAccessLength then says that only the first 18 bytes belong to the
    // file.
    std::vector<uint8_t> data(1024, 0);
    std::memcpy(data.data(), text, sizeof text);
    buffer->Set(data.data(), 1024);
    SetInt(Map(), "FileAccessOffset", 0);
    SetInt(Map(), "FileAccessLength", sizeof text);
    operation->FromString("Write");
    execute->Execute();
    // After a write, the result node holds the number of bytes written, 18 here, and after the
    // read further down the number of bytes read.
    EXPECT_EQ(result->GetValue(), int64_t(sizeof text));
    operation->FromString("Close");
    execute->Execute();
    EXPECT_EQ(Node<GenApi::IInteger>(Map(), "FileSize")->GetValue(), int64_t(sizeof text));

    // The file was closed after writing and is opened anew in the other mode. Offset and length
    // are not written again, and the read still has to return the 18 bytes from the start.
    mode->FromString("Read");
    operation->FromString("Open");
    execute->Execute();
    operation->FromString("Read");
    execute->Execute();
    EXPECT_EQ(result->GetValue(), int64_t(sizeof text));
    // Starts out zeroed, so the text compared can only have come from the buffer register.
    std::vector<uint8_t> back(1024, 0);
    buffer->Get(back.data(), 1024);
    EXPECT_STREQ(reinterpret_cast<const char*>(back.data()), text);
    // Reading while open for reading only: writes fail.
    operation->FromString("Write");
    // The refusal is reported through the status node. Execute itself is expected to return
    // normally, so a caller has to read the status to learn that the write failed.
    execute->Execute();
    EXPECT_EQ(status->ToString(), "Failure");
    operation->FromString("Close");
    execute->Execute();
}

// With chunk mode on, each frame carries extra data behind the image. The payload grows from 8192
// to 8224 bytes, and the Chunk features take their values from a grabbed buffer once a parser has
// been attached to it.
TEST_F(EmulatedFeatures, ChunkDataReachesTheChunkFeatures)
{
    Node<GenApi::IBoolean>(Map(), "ChunkModeActive")->SetValue(true);
    EXPECT_EQ(Node<GenApi::IInteger>(Map(), "PayloadSize")->GetValue(), 128 * 64 + 32);
    CGrabResultPtr result;
    ASSERT_TRUE(camera->GrabOne(2000, result));
    EXPECT_EQ(result->GetPayloadType(), PayloadType_ChunkData);
    // The parser comes from the device and goes back to it through DestroyChunkParser. The grab
    // result must stay alive while it is attached, because the parser is handed the result's own
    // buffer.
    IChunkParser* parser = camera->GetDevice()->CreateChunkParser();
    parser->AttachBuffer(result->GetBuffer(), int64_t(result->GetPayloadSize()));
    // Compared with the block id of the same result, which ties the chunk value to this very
    // frame. The node is signed and the block id unsigned, hence the cast.
    EXPECT_EQ(uint64_t(Node<GenApi::IInteger>(Map(), "ChunkFrameID")->GetValue()), result->GetBlockID());
    EXPECT_DOUBLE_EQ(Node<GenApi::IFloat>(Map(), "ChunkExposureTime")->GetValue(), 1000.0);
    parser->DetachBuffer();
    camera->GetDevice()->DestroyChunkParser(parser);
}

TEST_F(EmulatedFeatures, DeviceResetLosesTheConnection)
{
    // Counts the removal notices, so that the test can tell exactly one from none or several.
    class CRemoved : public CConfigurationEventHandler
    {
    public:
        void OnCameraDeviceRemoved(CInstantCamera&) override { ++count; }
        int count = 0;
    } removed;
    // Cleanup_None keeps the camera from deleting the handler, which lives on this function's
    // stack.
    camera->RegisterConfiguration(&removed, RegistrationMode_Append, Cleanup_None);
    // Passing false leaves out GenApi's checks around the command. The test does not wait
    // afterwards: the loss has to be known, and the handler called once, by the time Execute
    // returns.
    Node<GenApi::ICommand>(Map(), "DeviceReset")->Execute(false);
    EXPECT_TRUE(camera->IsCameraDeviceRemoved());
    EXPECT_EQ(removed.count, 1);
    camera->DestroyDevice();
    // The camera object lives on until TearDown, longer than the handler, so the handler has to be
    // taken off before this function ends.
    camera->DeregisterConfiguration(&removed);
}

// Follows one feature set through saving, loading, refusal and file handling. The gain serves as
// the marker: it is set to another value before each load, so its value afterwards tells whether
// the load took effect.
TEST_F(EmulatedFeatures, FeatureSetRestoresGainAndRefusesAnotherModel)
{
    auto* gain = Node<GenApi::IFloat>(Map(), "Gain");
    gain->SetValue(6.0);
    const std::string path = TempPath("features.zefs");
    CFeaturePersistence::Save(path, &Map());
    // Moved away from the saved 6.0 first; otherwise a load that did nothing would pass as well.
    gain->SetValue(12.0);
    CFeaturePersistence::Load(path, &Map());
    EXPECT_DOUBLE_EQ(gain->GetValue(), 6.0);

    // The same set claiming another model is refused and changes nothing.
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    std::string foreign = text.str();
    // The saved text names the camera's model. Only that name is exchanged, so the rest of the set
    // stays loadable and the model alone can be the reason for the refusal.
    const size_t model = foreign.find("Mirrox Emulation");
    ASSERT_NE(model, std::string::npos);
    foreign.replace(model, std::strlen("Mirrox Emulation"), "Other Model");
    // The text still holds a gain of 6.0, so a set that was applied in part before being refused
    // would show here.
    gain->SetValue(12.0);
    try {
        CFeaturePersistence::LoadFromString(foreign, &Map());
        FAIL() << "a feature set of another model was loaded";
    } catch (const GenICam::GenericException& e) {
        // The message has to name the foreign model, so that a user can see which camera the set
        // belongs to.
        EXPECT_NE(std::string(e.GetDescription()).find("Other Model"), std::string::npos) << e.GetDescription();
    }
    EXPECT_DOUBLE_EQ(gain->GetValue(), 12.0);

    // Text past the size a feature set file may have is refused as the file
    // would be, before anything is read from it.
    GenICam::gcstring before, after;
    CFeaturePersistence::SaveToString(before, &Map());
    {
        // The text starts with a complete, loadable set and is padded with '#' to 256 * 1048576 +
        // 1 = 268435457 bytes, one more than the limit. The inner block frees this large string
        // before the test goes on.
        std::string huge = text.str();
        huge.resize((size_t(256) << 20) + 1, '#');
        try {
            CFeaturePersistence::LoadFromString(huge, &Map());
            FAIL() << "an oversized feature set was loaded";
        } catch (const GenICam::InvalidArgumentException& e) {
            EXPECT_NE(std::string(e.GetDescription()).find("too large (268435457 bytes"), std::string::npos)
                << e.GetDescription();
        }
    }
    // All saved settings are compared before and after, not just the gain, to show that the
    // refused text changed none of them.
    CFeaturePersistence::SaveToString(after, &Map());
    EXPECT_EQ(after, before);

    // A file that does not exist and a folder that does not exist give the same exception type,
    // for loading and for saving.
    EXPECT_THROW(CFeaturePersistence::Load(path + ".missing", &Map()), GenICam::FileIOException);
    EXPECT_THROW(CFeaturePersistence::Save("/nonexistent-dir/x.zefs", &Map()), GenICam::FileIOException);

    // Saved with the user's umask like any other file, under names up to
    // the longest a folder allows; FIFOs, devices and folders are refused.
    const mode_t old = umask(027);
    // The mask takes group write and all rights of others away, so 0666 becomes 0640. The path
    // already exists from the first save, which means that saving over an old file has to give
    // these rights too. The mask belongs to the whole process and is put back at once.
    CFeaturePersistence::Save(path, &Map());
    umask(old);
    struct stat info
    {};
    ASSERT_EQ(stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0640u);
    // Keeps the closing slash, so file names can be appended directly, and so the folder itself
    // can serve as a path to load from further down.
    const std::string folder = path.substr(0, path.rfind('/') + 1);
    // 250 letters and the five characters of ".zefs" make 255, the longest file name common Linux
    // file systems allow. Saving must therefore also work where nothing can be added to the name.
    const std::string longest = folder + std::string(250, 'f') + ".zefs";
    EXPECT_NO_THROW(CFeaturePersistence::Save(longest, &Map()));
    EXPECT_NO_THROW(CFeaturePersistence::Load(longest, &Map()));
    std::remove(longest.c_str());
    const std::string fifo = folder + "fifo.zefs";
    // Opening a FIFO that nobody writes to would normally block, and /dev/zero never comes to an
    // end. Loading has to refuse both by what they are, before it tries to read them to the end.
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    for (const std::string& bad : {fifo, std::string("/dev/zero"), folder})
        EXPECT_THROW(CFeaturePersistence::Load(bad, &Map()), GenICam::FileIOException) << bad;
    std::remove(fifo.c_str());
    std::remove(path.c_str());
}

#ifdef ZELTO_TEST_COMPRESSION
// Grabs the same still image twice, first plain and then compressed, and checks that decompressing
// gives back the plain bytes. This works only because the test image does not change from frame to
// frame.
TEST_F(EmulatedFeatures, CompressedFramesDecompressToTheImage)
{
    SetEnum(Map(), "TestImageSelector", "Testimage1"); // a still image
    CGrabResultPtr plain;
    ASSERT_TRUE(camera->GrabOne(2000, plain));
    CompressionInfo_t info;
    EXPECT_FALSE(CImageDecompressor::GetCompressionInfo(info, plain));

    // There is no descriptor until a compression mode is chosen, so the mode must be set before
    // the size and the descriptor are read.
    EXPECT_EQ(Node<GenApi::IInteger>(Map(), "CompressionDescriptorSize")->GetValue(), 0);
    SetEnum(Map(), "ImageCompressionMode", "Lossless");
    const auto size = Node<GenApi::IInteger>(Map(), "CompressionDescriptorSize")->GetValue();
    ASSERT_GT(size, 0);
    // The register is read at its full 256 bytes and then cut to the size the camera reports, so
    // the decompressor gets only the valid part.
    std::vector<uint8_t> descriptor(256);
    Node<GenApi::IRegister>(Map(), "CompressionDescriptor")->Get(descriptor.data(), 256);
    descriptor.resize(size_t(size));
    const CImageDecompressor decompressor(descriptor.data(), descriptor.size());
    EXPECT_EQ(decompressor.GetCompressionMode(), CompressionMode_Lossless);

    CGrabResultPtr compressed;
    ASSERT_TRUE(camera->GrabOne(2000, compressed));
    ASSERT_TRUE(compressed->GrabSucceeded()) << compressed->GetErrorDescription();
    ASSERT_TRUE(CImageDecompressor::GetCompressionInfo(info, compressed));
    EXPECT_TRUE(info.hasCompressedImage);
    EXPECT_EQ(info.compressionStatus, CompressionStatus_Ok);
    EXPECT_EQ(info.decompressedImageSize, plain->GetPayloadSize());
    EXPECT_LT(compressed->GetPayloadSize(), plain->GetPayloadSize());
    std::vector<uint8_t> image(info.decompressedImageSize);
    // Passed by address: it goes in as the room available and comes back as the number of bytes
    // written, which is then compared with the plain frame before the bytes are.
    size_t imageSize = image.size();
    decompressor.DecompressImage(image.data(), &imageSize, compressed->GetBuffer(), compressed->GetPayloadSize());
    ASSERT_EQ(imageSize, plain->GetPayloadSize());
    EXPECT_EQ(std::memcmp(image.data(), plain->GetBuffer(), imageSize), 0);
}
#endif

// The emulated automatic functions settle on the target brightness while
// frames are acquired, exposure first, and "Once" returns to Off.
TEST_F(EmulatedFeatures, AutoFunctionsOnceConvergeAndReturnToOff)
{
    auto* exposureAuto = Node<GenApi::IEnumeration>(Map(), "ExposureAuto");
    auto* gainAuto = Node<GenApi::IEnumeration>(Map(), "GainAuto");
    auto* balanceAuto = Node<GenApi::IEnumeration>(Map(), "BalanceWhiteAuto");
    auto* exposure = Node<GenApi::IFloat>(Map(), "ExposureTime");
    auto* gain = Node<GenApi::IFloat>(Map(), "Gain");
    // Chosen before the gain is written further down, because the selector decides which gain that
    // node stands for.
    Node<GenApi::IEnumeration>(Map(), "GainSelector")->FromString("All");
    Node<GenApi::IFloat>(Map(), "AutoTargetBrightness")->SetValue(0.3);
    exposure->SetValue(10000.0);
    gain->SetValue(0.0);
    exposureAuto->FromString("Once");
    gainAuto->FromString("Once");
    balanceAuto->FromString("Once");
    EXPECT_EQ(std::string(exposureAuto->ToString()), "Once");

    camera->StartGrabbing();
    // The functions adjust only while frames are acquired, so the loop keeps grabbing until the
    // exposure function is done. The bound of 200 frames ends the test if it never is.
    // TimeoutHandling_Return makes a late frame cost one turn instead of throwing.
    for (int i = 0; i < 200 && std::string(exposureAuto->ToString()) != "Off"; ++i) {
        CGrabResultPtr result;
        camera->RetrieveResult(2000, result, TimeoutHandling_Return);
    }
    camera->StopGrabbing();
    EXPECT_EQ(std::string(exposureAuto->ToString()), "Off");
    // The loop waited for the exposure alone, so gain and white balance must have finished by the
    // same time.
    EXPECT_EQ(std::string(gainAuto->ToString()), "Off");
    EXPECT_EQ(std::string(balanceAuto->ToString()), "Off");
    // Half of full scale at 10 ms: 0.3 needs 6 ms without gain.
    EXPECT_NEAR(exposure->GetValue(), 6000.0, 6000.0 * 0.02);
    // The exposure can reach the target by itself, so the gain must not have been touched.
    EXPECT_NEAR(gain->GetValue(), 0.0, 1e-9);

    // Continuous keeps following a new target.
    exposureAuto->FromString("Continuous");
    // By the same proportion as before, a target of 0.5 calls for 10000 us, so the exposure has to
    // climb back from about 6000.
    Node<GenApi::IFloat>(Map(), "AutoTargetBrightness")->SetValue(0.5);
    camera->StartGrabbing();
    for (int i = 0; i < 200 && std::abs(exposure->GetValue() - 10000.0) > 100.0; ++i) {
        CGrabResultPtr result;
        camera->RetrieveResult(2000, result, TimeoutHandling_Return);
    }
    camera->StopGrabbing();
    // Unlike "Once", this mode must stay switched on after the target has been reached.
    EXPECT_EQ(std::string(exposureAuto->ToString()), "Continuous");
    EXPECT_NEAR(exposure->GetValue(), 10000.0, 200.0);
}
