// Firmware packages as the GenApi updater reads them, and the emulated
// cameras' side of an update: the "Firmware" file, the restart that applies
// an image, the reboot time and the version kept per serial number.

#include "TestSupport.h"
#include "support/FirmwarePackageWriter.h"

#include <ZsTest/Polling.h>

#include <GenApi/Filestream.h>
#include <GenApi/FirmwareUpdate.h>
#include <Zelto/Mirrox.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

#include <stdlib.h>

using namespace Zelto;
using namespace ZeltoTest;
using namespace FirmwareTest;

namespace {

// Keeps a copy of each update the reader reports, in package order. Returning true lets the
// reading go on: a package of two updates delivers both.
struct SCollector : GenApi::IFirmwareUpdateInfoCollector
{
    bool OnUpdateRead(const GenApi::CFirmwareUpdateInfo& info) override
    {
        infos.push_back(info);
        return true;
    }
    std::vector<GenApi::CFirmwareUpdateInfo> infos;
};

// The packages of one run lie in a folder of their own, removed when the
// program ends: a run by another user, or one at the same time, meets none
// of them (a package left behind by another user cannot be written over).
struct SPackageFolder
{
    SPackageFolder()
    {
        // mkdtemp replaces the X characters in place, so it needs a writable string and not a
        // literal. If it fails, the path stays empty; FirmwareFile reports that, and the
        // destructor then has nothing to remove.
        std::string pattern = ::testing::TempDir() + "zelto-firmware-XXXXXX";
        if (::mkdtemp(&pattern[0]))
            path = pattern;
    }
    ~SPackageFolder()
    {
        if (!path.empty())
            std::filesystem::remove_all(path);
    }
    std::string path;
};

std::string FirmwareFile(const std::string& name)
{
    // Created at the first call and shared by all tests of the run. The same name gives the same
    // path each time, so a later test writes over a package of that name.
    static const SPackageFolder folder;
    EXPECT_FALSE(folder.path.empty()) << "no temporary folder for the packages";
    return folder.path + "/" + name;
}

// Without an option all updates in the package are returned; with a model name, only those for
// that model. Errors from the reader pass through as exceptions, which the tests on damaged
// packages rely on.
std::vector<GenApi::CFirmwareUpdateInfo> Read(const std::string& path, const char* option = nullptr)
{
    SCollector collector;
    GenApi::CFirmwareUpdater().ReadFirmwareUpdateInfos(path, collector, option);
    return collector.infos;
}

// Enumerates anew at each call, so it can be polled while a camera is away and notices when it
// comes back.
bool CameraListed(const std::string& serial)
{
    DeviceInfoList list;
    CTlFactory::GetInstance().EnumerateDevices(list);
    for (const CDeviceInfo& info : list)
        if (info.GetSerialNumber() == serial)
            return true;
    return false;
}

} // namespace

TEST(FirmwarePackage, ReadsEveryUpdateWithItsTextsAndFiltersByModel)
{
    const std::string path = FirmwareFile("good.guf");
    // The release notes hold a backslash and an n as two characters, the way a manifest line
    // spells a line break. The reader has to turn them into a real one, as the expected text below
    // shows. The second update leaves the optional fields out.
    ASSERT_TRUE(WritePackage(path,
                             {{"1.5.0", Mirrox::MakeFirmwareImage("1.5.0"), "Mirrox Emulation", "Faster",
                               "See https://example.invalid/notes\\nand more", "1.*", 1200},
                              {"2.0.0", Mirrox::MakeFirmwareImage("2.0.0", "Other"), "Other Model"}}));
    const auto infos = Read(path);
    ASSERT_EQ(infos.size(), 2u);
    EXPECT_TRUE(infos[0].IsValid());
    EXPECT_EQ(infos[0].GetInfo("Version"), "1.5.0");
    EXPECT_EQ(infos[0].GetInfo("Description"), "Faster");
    EXPECT_EQ(infos[0].GetInfo("ReleaseNotes"), "See https://example.invalid/notes\nand more");
    // The second argument is what GetInfo returns when the update has no such entry, so an absent
    // text can be told from an empty one.
    EXPECT_EQ(infos[1].GetInfo("ReleaseNotes", "none"), "none");
    EXPECT_EQ(infos[0].GetUpdateFilename(), path);
    EXPECT_EQ(infos[0].RebootTime(), 1200u);
    // Takes the bare version out of a longer text, "1.4.0" from "V1.4.0 build 7". This is the form
    // that version patterns can be compared with.
    EXPECT_EQ(infos[0].ExtractVersionFromDeviceFirmwareVersion("V1.4.0 build 7"), "1.4.0");

    // The same package read for one model gives only that model's update, and so shows that the
    // filter works on single updates, not on the package as a whole.
    const auto other = Read(path, "Other Model");
    ASSERT_EQ(other.size(), 1u);
    EXPECT_EQ(other[0].GetInfo("Version"), "2.0.0");
}

// A package is untrusted: whatever is wrong with it, reading it fails with a
// clear error and no update reaches the collector.
TEST(FirmwarePackage, RefusesDamagedAndHostilePackages)
{
    // The image and manifest from here are valid. Each case below changes one thing about them, so
    // that the expected error can only come from that change.
    const std::vector<uint8_t> image = Mirrox::MakeFirmwareImage("1.5.0");
    const std::string manifest = Manifest({{"1.5.0", image}});
    // The error is a part of the message, enough to show that the package was refused for the
    // intended reason and not for another.
    struct SCase
    {
        const char* name;
        std::vector<SEntry> entries;
        const char* error;
    };
    std::vector<uint8_t> wrong = image;
    // One flipped bit leaves the length as it was, so only the checksum can tell the difference.
    wrong.back() ^= 1;
    // Drops the first line together with its line break, which is the line giving the package
    // format.
    std::string noFormat = manifest.substr(manifest.find('\n') + 1);
    std::string badEscape = manifest + "ReleaseNotes: a\\q\n";
    std::string noVersion = manifest;
    // 14 is the length of "Version: 1.5.0". The key stays and only its value goes, so the manifest
    // is still well formed, but the update has no version.
    noVersion.replace(noVersion.find("Version: 1.5.0"), 14, "Version:");
    std::string escaping = manifest;
    escaping.replace(escaping.find("image0.bin"), 10, "../image0.bin");
    std::string folderImage = manifest;
    // The case that uses this also names its archive entry "image0.bin/", so the image cannot
    // simply be reported as missing; the name itself has to be refused.
    folderImage.replace(folderImage.find("image0.bin"), 10, "image0.bin/");
    // One character longer than allowed. The pattern test further down uses the full permitted
    // length, so both sides of the limit are covered.
    const std::string longPattern =
        Manifest({{"1.5.0", image, "Mirrox Emulation", "Emulated firmware", "",
                   std::string(GenApi::CFirmwareUpdater::MaxVersionPatternLength + 1, '*')}});
    const std::string emptyImage = Manifest({{"1.5.0", {}}});
    // Cases with an extra entry keep a valid manifest and image beside it: an entry the manifest
    // never mentions is enough to have the whole package refused. The 8 MiB of zeros shrink to
    // almost nothing, which is what sets off the compression check.
    const std::vector<SCase> cases = {
        {"entry leaving the archive",
         {{"manifest.txt", Bytes(manifest)}, {"image0.bin", image}, {"../evil", {1}}},
         "leaves the archive"},
        {"absolute entry",
         {{"manifest.txt", Bytes(manifest)}, {"image0.bin", image}, {"/tmp/evil", {1}}},
         "leaves the archive"},
        {"image named outside the archive",
         {{"manifest.txt", Bytes(escaping)}, {"image0.bin", image}},
         "names no image inside the archive"},
        {"image named like a folder",
         {{"manifest.txt", Bytes(folderImage)}, {"image0.bin/", image}},
         "names no image inside the archive"},
        {"compression bomb",
         {{"manifest.txt", Bytes(manifest)}, {"image0.bin", image}, {"zeros", std::vector<uint8_t>(8 << 20)}},
         "compressed beyond"},
        {"oversized entry",
         {{"manifest.txt", Bytes(manifest)},
          {"image0.bin", image},
          {"huge", std::vector<uint8_t>(GenApi::CFirmwareUpdater::MaxImageSize + 1), true}},
         "too large"},
        {"wrong checksum", {{"manifest.txt", Bytes(manifest)}, {"image0.bin", wrong}}, "checksum"},
        {"missing image", {{"manifest.txt", Bytes(manifest)}}, "is missing"},
        {"manifest without format line", {{"manifest.txt", Bytes(noFormat)}, {"image0.bin", image}}, "PackageFormat"},
        {"manifest with unknown escape", {{"manifest.txt", Bytes(badEscape)}, {"image0.bin", image}}, "unknown escape"},
        {"update without version", {{"manifest.txt", Bytes(noVersion)}, {"image0.bin", image}}, "no version"},
        {"no manifest", {{"image0.bin", image}}, "manifest.txt"},
        {"empty image", {{"manifest.txt", Bytes(emptyImage)}, {"image0.bin", {}}}, "is empty"},
        {"version pattern too long",
         {{"manifest.txt", Bytes(longPattern)}, {"image0.bin", image}},
         "device version pattern longer than"},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = FirmwareFile("bad.guf");
        ASSERT_TRUE(WriteZip(path, c.entries));
        SCollector collector;
        // Only FormatException is caught. An exception of another type would leave the test and
        // fail it, so the kind of error is checked along with its text.
        try {
            GenApi::CFirmwareUpdater().ReadFirmwareUpdateInfos(path, collector);
            ADD_FAILURE() << "accepted";
        } catch (const GenICam::FormatException& e) {
            EXPECT_NE(std::string(e.GetDescription()).find(c.error), std::string::npos) << e.GetDescription();
        }
        // Nothing may be reported before the failure either, so a caller never holds updates from
        // a package that was refused.
        EXPECT_TRUE(collector.infos.empty());
    }

    // A package cut short (a download that broke off) is refused whole.
    const std::string good = FirmwareFile("good.guf");
    ASSERT_TRUE(WriteZip(good, {{"manifest.txt", Bytes(manifest)}, {"image0.bin", image}}));
    std::ifstream in(good, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The cuts leave out a single byte, half of the file, and all but the first thirty bytes. Even
    // one missing byte at the end has to be noticed.
    for (const size_t kept : {bytes.size() - 1, bytes.size() / 2, size_t(30)}) {
        const std::string cut = FirmwareFile("cut.guf");
        std::ofstream(cut, std::ios::binary | std::ios::trunc).write(bytes.data(), std::streamsize(kept));
        EXPECT_THROW(Read(cut), GenICam::FormatException) << kept;
    }

    // Two entries of one name (written under two names, the second renamed
    // in its local and central headers): which one is meant is unknown.
    const std::string twice = FirmwareFile("twice.guf");
    ASSERT_TRUE(WriteZip(twice, {{"manifest.txt", Bytes(manifest)}, {"image0.bin", image}, {"image0.biX", wrong}}));
    {
        std::ifstream twiceIn(twice, std::ios::binary);
        std::string raw((std::istreambuf_iterator<char>(twiceIn)), std::istreambuf_iterator<char>());
        // Position 9 is the X at the end of the ten-character name. A renamed spot no longer
        // matches, so searching again from the same place moves on to the next header and ends
        // after the last one.
        for (size_t at = raw.find("image0.biX"); at != std::string::npos; at = raw.find("image0.biX", at))
            raw[at + 9] = 'n';
        std::ofstream(twice, std::ios::binary | std::ios::trunc).write(raw.data(), std::streamsize(raw.size()));
    }
    try {
        Read(twice);
        ADD_FAILURE() << "an entry given twice was accepted";
    } catch (const GenICam::FormatException& e) {
        // The message has to name the file as well as the reason, so the whole phrase with the
        // path is compared.
        EXPECT_NE(
            std::string(e.GetDescription()).find("'" + twice + "' is not valid: two of its entries have the same name"),
            std::string::npos)
            << e.GetDescription();
    }

    const std::string text = FirmwareFile("text.guf");
    FILE* file = std::fopen(text.c_str(), "w");
    std::fputs("not a zip archive", file);
    std::fclose(file);
    // A file that is not an archive counts as a format error, while a path with no file behind it
    // gets an exception of its own, so callers can tell the two apart.
    EXPECT_THROW(Read(text), GenICam::FormatException);
    EXPECT_THROW(Read(FirmwareFile("absent.guf")), GenICam::FileNotFoundException);
}

// The device versions an update accepts: a list of patterns where '*' is any
// run of characters, matched without backtracking into exponential time (a
// hostile run of stars answers at once).
TEST(FirmwarePackage, DeviceVersionPatternsMatchTheCamerasVersion)
{
    const std::string path = FirmwareFile("patterns.guf");
    const std::vector<uint8_t> image = Mirrox::MakeFirmwareImage("1.5.0");
    // One less than the limit, so that with an "x" appended the pattern has exactly the longest
    // length a package may carry.
    const std::string stars(GenApi::CFirmwareUpdater::MaxVersionPatternLength - 1, '*');
    struct SCase
    {
        std::string patterns;
        bool matches; // the emulated camera runs firmware 1.4.0
    };
    // The camera's version is 1.4.0. A list matches if one of its patterns does: "2.*" fails, but
    // "1.*.0" fits. A pattern must cover the whole version, so "1.4" does not match. A star may
    // also stand for nothing, as in "**1**.0". The long run of stars fails only at its final "x",
    // which a matcher that tries every split would take extremely long to find out.
    const std::vector<SCase> cases = {{stars + "x", false}, {stars, true}, {"2.*,1.*.0", true}, {"1.4.0", true},
                                      {"1.4", false},       {"*4*", true}, {"1.*.1", false},    {"**1**.0", true}};
    // One update for each case, in the same order, so infos[i] belongs to cases[i] when the
    // results are compared.
    std::vector<SUpdate> updates;
    for (const SCase& c : cases)
        updates.push_back({"1.5.0", image, "Mirrox Emulation", "Patterns", "", c.patterns});
    ASSERT_TRUE(WritePackage(path, updates));
    const auto infos = Read(path);
    ASSERT_EQ(infos.size(), cases.size());
    SetCameraCount("1");
    Mirrox::ResetEmulation();
    CDeviceInfo info;
    info.SetDeviceClass(MirroxDeviceClass);
    info.SetSerialNumber(Mirrox::SerialNumberOf(0));
    // Matching reads the version from a camera's node map, so a real emulated camera has to be
    // open for it.
    CInstantCamera camera(CTlFactory::GetInstance().CreateDevice(info));
    camera.Open();
    GenApi::CFirmwareUpdater updater;
    for (size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ(updater.FirmwareUpdateMatchesDevice(camera.GetNodeMap(), infos[i]), cases[i].matches)
            << cases[i].patterns;
    camera.Close();
    SetCameraCount(nullptr);
}

// Fixture for updates of the first of two emulated cameras; the second shows that an update does
// not spread. No camera is kept open here, because an update takes the camera away and each step
// has to open it anew.
class EmulatedFirmware : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SetCameraCount("2");
        Mirrox::ResetEmulation();
        serial = Mirrox::SerialNumberOf(0);
        // The emulated restart takes time, so after a reset the tests have to wait until the
        // camera is listed again before they look at its version.
        Mirrox::SetRebootTime(serial, 300);
    }
    void TearDown() override
    {
        SetCameraCount(nullptr);
        Mirrox::ResetEmulation();
    }
    // Throws while the camera is restarting, which one test checks. The caller owns the result: in
    // an expression such as Open()->GetNodeMap() the camera lives until the end of the statement
    // and is then let go again.
    std::unique_ptr<CInstantCamera> Open()
    {
        CDeviceInfo info;
        info.SetDeviceClass(MirroxDeviceClass);
        info.SetSerialNumber(serial);
        auto camera = std::make_unique<CInstantCamera>(CTlFactory::GetInstance().CreateDevice(info));
        camera->Open();
        return camera;
    }
    // Uploads the image to the Firmware file and resets the camera.
    bool UploadAndReset(const std::vector<uint8_t>& image)
    {
        auto camera = Open();
        GenApi::FileProtocolAdapter adapter;
        bool ok = adapter.attach(&camera->GetNodeMap())
            && adapter.openFile("Firmware", std::ios_base::out | std::ios_base::trunc);
        // The size the file access works with sets the length of each piece. If it were 1024, an
        // image of 2500 bytes would go out as 1024, 1024 and 452. After a failed attach or open
        // the loop does not run, so the value is not used then.
        const int64_t unit = adapter.getBufSize("Firmware", std::ios_base::out);
        for (size_t offset = 0; ok && offset < image.size(); offset += size_t(unit)) {
            const auto length = std::streamsize(std::min<size_t>(size_t(unit), image.size() - offset));
            ok = adapter.write(reinterpret_cast<const char*>(image.data()) + offset, std::streamoff(offset), length,
                               "Firmware")
                == length;
        }
        // closeFile stands first so that it runs even after a failed write; the other way round,
        // && would skip it and leave the file open.
        ok = adapter.closeFile("Firmware") && ok;
        // The reset follows whether or not the upload worked, so the camera restarts in both
        // cases. The return value speaks of the upload only and says nothing about whether the
        // image was applied.
        Node<GenApi::ICommand>(camera->GetNodeMap(), "DeviceReset")->Execute();
        return ok;
    }
    std::string serial;
};

TEST_F(EmulatedFirmware, RestartAppliesTheImageAfterTheRebootTimeAndKeepsTheVersionPerSerial)
{
    // Checks the starting version, without which the 1.5.0 found later would prove nothing.
    EXPECT_EQ(Node<GenApi::IString>(Open()->GetNodeMap(), "DeviceFirmwareVersion")->GetValue(), "1.4.0");
    Mirrox::HoldRestarts(serial, true); // away until released, however slow this test runs
    ASSERT_TRUE(UploadAndReset(Mirrox::MakeFirmwareImage("1.5.0")));
    EXPECT_FALSE(CameraListed(serial)) << "a restarting camera is away";
    // While away, the camera is neither listed nor can it be opened, so a caller has to wait and
    // try again.
    EXPECT_THROW(Open(), GenICam::RuntimeException);
    Mirrox::HoldRestarts(serial, false);
    // After the release the camera comes back in its own time, so the list is polled and not
    // checked just once.
    ASSERT_TRUE(WaitUntil([&] { return CameraListed(serial); }));
    EXPECT_EQ(Node<GenApi::IString>(Open()->GetNodeMap(), "DeviceFirmwareVersion")->GetValue(), "1.5.0");
    // The version is now the same in the camera's own feature and in the emulation's record for
    // this serial number, and the other camera still has the old one.
    EXPECT_EQ(Mirrox::FirmwareVersionOf(serial), "1.5.0");
    EXPECT_EQ(Mirrox::FirmwareVersionOf(Mirrox::SerialNumberOf(1)), "1.4.0");

    DeviceInfoList list;
    CTlFactory::GetInstance().EnumerateDevices(list);
    // The device list must show the new version too, without the camera being opened.
    EXPECT_EQ(list[0].GetDeviceVersion(), "1.5.0");
}

// Goes through four ways an update can fail. After each one the camera must come back and still
// run 1.4.0; since each image claims 1.6.0, an update applied by mistake would show.
TEST_F(EmulatedFirmware, RefusedImagesAndInjectedFaultsKeepTheOldFirmware)
{
    std::vector<uint8_t> damaged = Mirrox::MakeFirmwareImage("1.6.0");
    // Inverts the byte in the middle of the image. The upload still succeeds, because the camera
    // judges an image only when it restarts.
    damaged[damaged.size() / 2] ^= 0xFF;
    ASSERT_TRUE(UploadAndReset(damaged));
    ASSERT_TRUE(WaitUntil([&] { return CameraListed(serial); }));
    EXPECT_EQ(Mirrox::FirmwareVersionOf(serial), "1.4.0");

    // This image is intact but made for another model, so the camera has to look at what the image
    // is for and not only at whether it is undamaged.
    ASSERT_TRUE(UploadAndReset(Mirrox::MakeFirmwareImage("1.6.0", "Other Model")));
    ASSERT_TRUE(WaitUntil([&] { return CameraListed(serial); }));
    EXPECT_EQ(Mirrox::FirmwareVersionOf(serial), "1.4.0");

    // Here the image is good and the upload succeeds, but the restart is made to fail to apply it.
    Mirrox::FailFirmwareUpdate(serial, Mirrox::EFirmwareFault::DeviceReset);
    ASSERT_TRUE(UploadAndReset(Mirrox::MakeFirmwareImage("1.6.0")));
    ASSERT_TRUE(WaitUntil([&] { return CameraListed(serial); }));
    EXPECT_EQ(Mirrox::FirmwareVersionOf(serial), "1.4.0");

    // This time the upload itself reports the failure. The camera is reset all the same, so the
    // test has to wait for its return here as well.
    Mirrox::FailFirmwareUpdate(serial, Mirrox::EFirmwareFault::FileUpload);
    EXPECT_FALSE(UploadAndReset(Mirrox::MakeFirmwareImage("1.6.0")));
    ASSERT_TRUE(WaitUntil([&] { return CameraListed(serial); }));
    EXPECT_EQ(Mirrox::FirmwareVersionOf(serial), "1.4.0");
}
