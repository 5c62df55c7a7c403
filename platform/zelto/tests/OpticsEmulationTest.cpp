/*
 * Checks the emulated optics of one camera: vignetting and its correction by an uploaded table,
 * blur from the focus setting, and gamma. Most tests set up a scene through the node map, grab an
 * image and judge it by a number, such as a ratio of block means or the energy of its edges. For
 * the correction a flat image yields a table, the table goes to the camera as a file, and once it
 * is loaded and the mode is on, the next image comes out even. The file parser is also called
 * directly with damaged files.
 */
#include "TestSupport.h"

#include "mirrox/MirroxRegisters.h"
#include "mirrox/OpticsEmulation.h"

#include <Zelto/ShadefixParameter.h>
#include <Zelto/ZeltoImage.h>

#include <GenICam/GCException.h>

#include <cstring>
#include <string>
#include <vector>

using namespace Zelto;
using namespace ZeltoTest;
namespace Mx = Zelto::Internal::Mirrox;

namespace {

// Opens one emulated camera for each test with a 64 x 48 image and a fixed exposure, so that
// brightness depends on what the test itself changes.
class OpticsEmulation : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SetCameraCount("1");
        Mirrox::ResetEmulation();
        camera = OpenSmallCamera(0, 64, 48);
        Node<GenApi::IFloat>(Map(), "ExposureTime")->SetValue(10000.0);
    }
    void TearDown() override
    {
        // The camera goes before the emulation is reset, so no open camera is left on a state that
        // has been cleared.
        camera.reset();
        SetCameraCount(nullptr);
        Mirrox::ResetEmulation();
    }
    GenApi::INodeMap& Map() { return camera->GetNodeMap(); }

    CZeltoImage Grab()
    {
        CGrabResultPtr result;
        // Full-sensor frames are slow to render in a sanitizer build: wait long enough.
        EXPECT_TRUE(camera->GrabOne(30000, result));
        // Stays invalid when the grab fails, which callers check before they read pixels. The
        // result handle ends with this function; the attached image keeps the buffer.
        CZeltoImage image;
        if (result && result->GrabSucceeded())
            image.AttachGrabResultBuffer(result);
        return image;
    }

    // Writes a camera file through the file-access features; false when an
    // operation fails.
    bool WriteFile(const char* file, const std::vector<uint8_t>& data)
    {
        SetEnum(Map(), "FileSelector", file);
        auto* operation = Node<GenApi::IEnumeration>(Map(), "FileOperationSelector");
        auto* execute = Node<GenApi::ICommand>(Map(), "FileOperationExecute");
        auto* status = Node<GenApi::IEnumeration>(Map(), "FileOperationStatus");
        SetEnum(Map(), "FileOpenMode", "Write");
        operation->FromString("Open");
        execute->Execute();
        // ok carries the first failure: after a failed open the loop does not run, and after a
        // failed chunk it ends.
        bool ok = status->ToString() == "Success";
        operation->FromString("Write");
        // Sent in pieces of 1024 bytes: 2500 bytes make 1024, 1024 and 452. The buffer register
        // gets its full 1024 each time, padded with zeros, and FileAccessLength tells how many
        // count.
        for (size_t at = 0; ok && at < data.size(); at += 1024) {
            std::vector<uint8_t> chunk(1024, 0);
            const size_t n = std::min<size_t>(1024, data.size() - at);
            std::memcpy(chunk.data(), data.data() + at, n);
            Node<GenApi::IRegister>(Map(), "FileAccessBuffer")->Set(chunk.data(), 1024);
            SetInt(Map(), "FileAccessOffset", int64_t(at));
            SetInt(Map(), "FileAccessLength", int64_t(n));
            execute->Execute();
            ok = status->ToString() == "Success";
        }
        // Closes even after a failure, so that the file does not stay open; the return value
        // speaks of the open and the writes.
        operation->FromString("Close");
        execute->Execute();
        return ok;
    }

    std::unique_ptr<CInstantCamera> camera;
};

// The area is computed in double, so it cannot overflow 32 bits. The block must lie inside the
// image and must not be empty.
double BlockMean(const CZeltoImage& image, uint32_t x0, uint32_t y0, uint32_t w, uint32_t h)
{
    double sum = 0;
    for (uint32_t y = y0; y < y0 + h; ++y)
        for (uint32_t x = x0; x < x0 + w; ++x)
            sum += image.GetRow(y)[x];
    return sum / (double(w) * h);
}

// Mean of the top-left block over the mean of the centre block, blocks of a
// sixteenth of the image each way.
double CornerToCentre(const CZeltoImage& image)
{
    // Needs at least 16 pixels each way, or the blocks would be empty. At 64 x 48 they are 4 x 3,
    // and the centre one starts at column 30, row 23.
    const uint32_t w = image.GetWidth() / 16, h = image.GetHeight() / 16;
    return BlockMean(image, 0, 0, w, h)
        / BlockMean(image, image.GetWidth() / 2 - w / 2, image.GetHeight() / 2 - h / 2, w, h);
}

std::vector<uint8_t> ShadefixFile(uint32_t w, uint32_t h, const std::vector<uint8_t>& table)
{
    // The binary table follows the DATA_START line at once, so it begins at the file's size less
    // the table's size, which the parser test below uses to reach its first byte.
    const std::string header = "VARDEK AG 2018\r\n\"vignetting correction data\"\r\nVersion: 1.0\r\nAOI: "
        + std::to_string(w) + "x" + std::to_string(h) + "\r\n\r\nDATA_START:\r\n";
    std::vector<uint8_t> file(header.begin(), header.end());
    file.insert(file.end(), table.begin(), table.end());
    return file;
}

// Measures sharpness: four times a pixel less its four neighbours is 0 on an even area and large
// at an edge. A single pixel of 100 on black gives 400, squared 160000; blur spreads it into
// smaller differences, whose squares add up to less.
double LaplacianEnergy(const CZeltoImage& image)
{
    double sum = 0;
    // Border pixels lack a neighbour and are left out. Written as y + 1 < height, the test also
    // holds for a height of 0, where height - 1 would wrap.
    for (uint32_t y = 1; y + 1 < image.GetHeight(); ++y)
        for (uint32_t x = 1; x + 1 < image.GetWidth(); ++x) {
            const int l = 4 * image.GetRow(y)[x] - image.GetRow(y - 1)[x] - image.GetRow(y + 1)[x]
                - image.GetRow(y)[x - 1] - image.GetRow(y)[x + 1];
            sum += double(l) * l;
        }
    return sum;
}

} // namespace

TEST_F(OpticsEmulation, VignettingIsCorrectedByAnUploadedTable)
{
    // The camera loads a table only if it fits the sensor, so the image it is computed from has to
    // be of full size.
    SetInt(Map(), "Width", Mx::SensorWidth);
    SetInt(Map(), "Height", Mx::SensorHeight);
    SetEnum(Map(), "EmulatedScene", "FlatField");
    Node<GenApi::IFloat>(Map(), "EmulatedVignetting")->SetValue(0.4);
    const CZeltoImage flat = Grab();
    ASSERT_TRUE(flat.IsValid());
    EXPECT_NEAR(CornerToCentre(flat), 0.62, 0.03);

    unsigned long size = 0;
    double error = 0;
    CZeltoImage image = flat;
    // Called twice: without a buffer it reports the size, and the second call fills a table of
    // that size.
    internal::ComputeShadefixParameter(image, nullptr, size, error);
    std::vector<uint8_t> table(size);
    internal::ComputeShadefixParameter(image, table.data(), size, error);
    // The order matters: the file is written, then loaded, and only a loaded table lets the mode
    // be switched on.
    ASSERT_TRUE(WriteFile("Shadefix", ShadefixFile(Mx::SensorWidth, Mx::SensorHeight, table)));
    Node<GenApi::ICommand>(Map(), "ShadefixLoad")->Execute();
    SetEnum(Map(), "ShadefixMode", "On");
    const CZeltoImage corrected = Grab();
    ASSERT_TRUE(corrected.IsValid());
    EXPECT_GE(CornerToCentre(corrected), 0.97);
    EXPECT_LE(CornerToCentre(corrected), 1.03);

    // Switched off, the fall-off is back.
    SetEnum(Map(), "ShadefixMode", "Off");
    EXPECT_NEAR(CornerToCentre(Grab()), 0.62, 0.03);
}

// What the camera sees decides whether a vignetting table is made from it:
// flat fields are taken, through a lens whose fall-off spreads from the
// centre or gathers in the corners, grey or through a Bayer filter; the test
// images and the focus target, sharp or blurred, are refused with the reason.
TEST_F(OpticsEmulation, OnlyFlatFieldsMakeAVignettingTable)
{
    SetInt(Map(), "Width", Mx::SensorWidth);
    SetInt(Map(), "Height", Mx::SensorHeight);
    // Focus 50 is sharp, 0 and 100 are the blurred ends. The focus target also comes with a strong
    // fall-off, which must not pass it off as a flat field.
    const struct
    {
        const char* scene;
        const char* testImage;
        double focus;
        const char* fallOff;
        double vignetting;
        const char* pixelFormat;
        bool taken;
    } cases[] = {
        {"FlatField", "Off", 50, "Spread", 0.9, "Mono8", true},
        {"FlatField", "Off", 50, "Corners", 0.5, "Mono8", true},
        {"FlatField", "Off", 50, "Corners", 0.75, "Mono8", true},
        {"FlatField", "Off", 50, "Corners", 0.75, "BayerRG8", true},
        {"FocusTarget", "Off", 50, "Spread", 0.0, "Mono8", false},
        {"FocusTarget", "Off", 50, "Corners", 0.75, "Mono8", false},
        {"FocusTarget", "Off", 0, "Spread", 0.4, "Mono8", false},
        {"FocusTarget", "Off", 100, "Corners", 0.75, "BayerRG8", false},
        {"TestImage", "Testimage1", 50, "Spread", 0.0, "Mono8", false},
        {"TestImage", "Testimage2", 50, "Spread", 0.0, "Mono8", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.scene) + " " + c.testImage + ", focus " + std::to_string(c.focus) + ", " + c.fallOff
                     + " fall-off losing " + std::to_string(c.vignetting) + ", " + c.pixelFormat);
        SetEnum(Map(), "PixelFormat", c.pixelFormat);
        SetEnum(Map(), "EmulatedScene", c.scene);
        SetEnum(Map(), "TestImageSelector", c.testImage);
        SetEnum(Map(), "EmulatedFallOff", c.fallOff);
        Node<GenApi::IFloat>(Map(), "EmulatedVignetting")->SetValue(c.vignetting);
        Node<GenApi::IFloat>(Map(), "EmulatedFocus")->SetValue(c.focus);
        CZeltoImage image = Grab();
        ASSERT_TRUE(image.IsValid());
        unsigned long size = 0;
        double error = -1;
        // The size query stands outside the try block, so it has to work for refused scenes too;
        // the refusal is expected from the call that computes the table.
        internal::ComputeShadefixParameter(image, nullptr, size, error);
        std::vector<uint8_t> table(size);
        std::string refusal;
        try {
            internal::ComputeShadefixParameter(image, table.data(), size, error);
        } catch (const GenICam::GenericException& e) {
            refusal = e.GetDescription();
        }
        if (c.taken) {
            EXPECT_EQ(refusal, "");
            EXPECT_LT(error, 0.025);
        } else {
            EXPECT_NE(refusal.find("not of an evenly lit, featureless scene"), std::string::npos) << refusal;
        }
    }
}

TEST_F(OpticsEmulation, TheCameraRefusesFilesThatDoNotFitTheSensor)
{
    // Without a loaded table the correction cannot be switched on.
    EXPECT_THROW(SetEnum(Map(), "ShadefixMode", "On"), GenICam::GenericException);
    // The refused switch leaves the mode as it was.
    EXPECT_EQ(Node<GenApi::IEnumeration>(Map(), "ShadefixMode")->ToString(), "Off");

    // A table computed from a 640 x 480 image: written, but not loaded.
    CZeltoImage small(PixelType_Mono8, 640, 480);
    std::memset(small.GetBuffer(), 150, small.GetImageSize());
    unsigned long size = 0;
    double error = 0;
    internal::ComputeShadefixParameter(small, nullptr, size, error);
    std::vector<uint8_t> table(size);
    internal::ComputeShadefixParameter(small, table.data(), size, error);
    ASSERT_TRUE(WriteFile("Shadefix", ShadefixFile(640, 480, table)));
    // Writing does not judge the contents; the size is checked on loading, and a refused load
    // leaves no table behind for the mode.
    EXPECT_THROW(Node<GenApi::ICommand>(Map(), "ShadefixLoad")->Execute(), GenICam::GenericException);
    EXPECT_THROW(SetEnum(Map(), "ShadefixMode", "On"), GenICam::GenericException);

    // The parser's verdicts, one per fault.
    std::vector<uint8_t> sensorTable = table;
    // Makes the small table claim the sensor's size: width at bytes 12 and 13, height at 16 and
    // 17, low byte first. A width of 640, 0x0280, would be stored as 0x80, 0x02.
    sensorTable[12] = uint8_t(Mx::SensorWidth), sensorTable[13] = uint8_t(Mx::SensorWidth >> 8);
    sensorTable[16] = uint8_t(Mx::SensorHeight), sensorTable[17] = uint8_t(Mx::SensorHeight >> 8);
    const std::vector<uint8_t> good = ShadefixFile(Mx::SensorWidth, Mx::SensorHeight, sensorTable);
    // The unchanged file has to pass first; otherwise the refusals below would not show that the
    // damage caused them.
    EXPECT_NO_THROW(Mx::ParseShadefixFile(good, Mx::SensorWidth, Mx::SensorHeight));
    struct SCase
    {
        const char* what;
        std::vector<uint8_t> file;
    };
    std::vector<SCase> cases;
    cases.push_back({"empty", {}});
    std::vector<uint8_t> badHeader = good;
    badHeader[0] = 'X';
    cases.push_back({"header", badHeader});
    cases.push_back({"size", ShadefixFile(640, 480, table)});
    // One byte less here and one byte more in the next case: the parser wants the exact length.
    std::vector<uint8_t> shortTable(good.begin(), good.end() - 1);
    cases.push_back({"truncated", shortTable});
    std::vector<uint8_t> longTable = good;
    longTable.push_back(0);
    cases.push_back({"trailing", longTable});
    std::vector<uint8_t> magic = good;
    magic[good.size() - sensorTable.size()] = 'Q';
    cases.push_back({"magic", magic});
    std::vector<uint8_t> zero = good;
    // The last two bytes are the last gain, set to zero here.
    zero[zero.size() - 1] = 0, zero[zero.size() - 2] = 0;
    cases.push_back({"zero gain", zero});
    for (const SCase& c : cases)
        EXPECT_THROW(Mx::ParseShadefixFile(c.file, Mx::SensorWidth, Mx::SensorHeight), GenICam::GenericException)
            << c.what;
}

TEST_F(OpticsEmulation, TheFocusRingBlursTheTarget)
{
    SetInt(Map(), "Width", 256);
    SetInt(Map(), "Height", 256);
    // Centres the window: half the sensor less 128, which is half of 256.
    SetInt(Map(), "OffsetX", Mx::SensorWidth / 2 - 128);
    SetInt(Map(), "OffsetY", Mx::SensorHeight / 2 - 128);
    SetEnum(Map(), "EmulatedScene", "FocusTarget");
    std::vector<double> energy;
    // The order fixes the indices below: energy[0] is sharp focus, 1 to 3 move away from it on one
    // side, and energy[4] lies on the other side.
    for (double focus : {50.0, 45.0, 35.0, 10.0, 90.0}) {
        Node<GenApi::IFloat>(Map(), "EmulatedFocus")->SetValue(focus);
        const CZeltoImage image = Grab();
        ASSERT_TRUE(image.IsValid());
        energy.push_back(LaplacianEnergy(image));
    }
    // Five units off sharp focus must already cost more than half the edge energy.
    EXPECT_GT(energy[0], 2 * energy[1]);
    EXPECT_GT(energy[1], energy[2]);
    EXPECT_GT(energy[2], energy[3]);
    EXPECT_LT(energy[4], energy[1]) << "blurred on both sides of sharp focus";

    // The still scenes come in every pixel format; a Bayer frame of the
    // grey target has the same samples on every site.
    SetEnum(Map(), "PixelFormat", "BayerRG12p");
    EXPECT_TRUE(Grab().IsValid());
}

// Gamma bends the brightness curve the same way in every scene, as its
// documentation says and as the colour chart scene does: below 1 it lifts
// the mid-tones, above 1 it darkens them.
TEST_F(OpticsEmulation, GammaBelowOneBrightensAndAboveOneDarkensEveryScene)
{
    SetEnum(Map(), "TestImageSelector", "Testimage1"); // the still test image
    for (const char* scene : {"TestImage", "FlatField", "FocusTarget"}) {
        SCOPED_TRACE(scene);
        SetEnum(Map(), "EmulatedScene", scene);
        std::vector<double> means;
        // With output as input to the power of gamma, a level of 0.25 becomes 0.5 at gamma 0.5 and
        // 0.0625 at gamma 2. Only the order of the means is compared, so the scenes may differ in
        // brightness.
        for (const double gamma : {0.5, 1.0, 2.0}) {
            Node<GenApi::IFloat>(Map(), "Gamma")->SetValue(gamma);
            const CZeltoImage image = Grab();
            ASSERT_TRUE(image.IsValid());
            means.push_back(BlockMean(image, 0, 0, image.GetWidth(), image.GetHeight()));
        }
        EXPECT_GT(means[0], means[1]) << "gamma 0.5 against 1";
        EXPECT_GT(means[1], means[2]) << "gamma 1 against 2";
    }
}
