// zs_firmware_package: writes a firmware package (*.guf) that the emulated
// cameras take, for trying the Firmware Updater without hardware.
//
//   zs_firmware_package <package.guf> <version> [--model NAME]
//                       [--description TEXT] [--device-versions LIST]
//
// The package holds the manifest that GenApi/FirmwareUpdate.h describes and
// one image in the emulated cameras' format (Zelto::Mirrox::MakeFirmwareImage):
// the camera checks that format when it restarts, so an image of any other
// content is refused and the camera keeps its version.
//
// What would give a package that cannot work is refused with the reason and
// exit status 2, nothing written: a version the camera cannot report back as
// the manifest gives it (longer than the image holds, only white space,
// control characters, a backslash), texts beyond what the package reader
// takes, a model list that does not name the model the image is made for,
// and an output path that is no regular file or lies in no folder.
#include "FirmwarePackageWriter.h"

#include <GenApi/FirmwareUpdate.h>
#include <GenApi/RegularFile.h>
#include <Zelto/Mirrox.h>

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

using GenApi::CFirmwareUpdater;

int Usage()
{
    std::fprintf(stderr,
                 "usage: zs_firmware_package <package.guf> <version> [--model NAME] "
                 "[--description TEXT] [--device-versions LIST]\n"
                 "Writes a firmware package the emulated cameras (model \"Mirrox Emulation\") take.\n");
    return 2;
}

int Refuse(const std::string& why)
{
    std::fprintf(stderr, "zs_firmware_package: %s; nothing was written\n", why.c_str());
    return 2;
}

bool PlainText(const std::string& text)
{
    for (const char c : text)
        if (c == '\n' || c == '\r')
            return false;
    return true;
}

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

// Why the version cannot go into a package, or empty.
std::string VersionFault(const std::string& version)
{
    if (GenApi::FirmwareManifestTrimmed(version).empty())
        return "the version is empty or only white space";
    for (const char c : version)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f)
            return "the version holds a control character";
    if (version.find('\\') != std::string::npos)
        return "the version " + Quoted(version) + " holds a backslash, which the package's manifest reads as an escape";
    if (version.size() > Zelto::Mirrox::FirmwareTextLength)
        return "the version " + Quoted(version) + " is longer than " + std::to_string(Zelto::Mirrox::FirmwareTextLength)
            + " characters: the camera would install it cut and report another version";
    // The updater compares the version the camera then reports (its run of
    // digits and dots) with the manifest's.
    const std::string reported = GenApi::CFirmwareUpdateInfo().ExtractVersionFromDeviceFirmwareVersion(version);
    if (reported != GenApi::FirmwareManifestTrimmed(version))
        return "the camera would report the version " + Quoted(version) + " as " + Quoted(reported)
            + ", and the update would count as failed";
    return std::string();
}

// Why the package cannot be written at path, or empty.
std::string OutputFault(const std::string& path)
{
    struct stat info
    {};
    if (::stat(path.c_str(), &info) == 0) {
        std::string why;
        return GenApi::IsRegularFile(path, &why) ? std::string() : "the output path " + path + " " + why;
    }
    if (errno != ENOENT && errno != ENOTDIR)
        return "the output path " + path + " cannot be written: " + std::strerror(errno);
    const size_t slash = path.find_last_of('/');
    const std::string folder = slash == std::string::npos ? std::string(".") : path.substr(0, slash ? slash : 1);
    if (::stat(folder.c_str(), &info) != 0)
        return "the folder " + folder + " of the output path does not exist";
    if (!S_ISDIR(info.st_mode))
        return "the output path " + path + " lies in " + folder + ", which is no folder";
    return std::string();
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3 || argc % 2 == 0)
        return Usage();
    const std::string path = argv[1];
    const std::string version = argv[2];
    std::string model = "Mirrox Emulation";
    std::string description = "Emulated firmware " + version;
    std::string deviceVersions;
    for (int i = 3; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--model") == 0)
            model = argv[i + 1];
        else if (std::strcmp(argv[i], "--description") == 0)
            description = argv[i + 1];
        else if (std::strcmp(argv[i], "--device-versions") == 0)
            deviceVersions = argv[i + 1];
        else
            return Usage();
    }
    // One manifest line each: a line break would start another key.
    if (version.empty() || model.empty() || !PlainText(version) || !PlainText(model) || !PlainText(description)
        || !PlainText(deviceVersions)) {
        std::fprintf(stderr, "zs_firmware_package: the version, model and texts must be single, non-empty lines\n");
        return 2;
    }
    const std::string versionFault = VersionFault(version);
    if (!versionFault.empty())
        return Refuse(versionFault);
    std::string models, descriptionRead, patterns;
    if (!GenApi::FirmwareManifestValue(model, models) || !GenApi::FirmwareManifestValue(description, descriptionRead)
        || !GenApi::FirmwareManifestValue(deviceVersions, patterns))
        return Refuse("a backslash in the model, description or device versions starts an escape other than \"\\n\" "
                      "or \"\\\\\", which the package reader refuses");
    // The image holds one model, cut to its length; the camera takes it only
    // when that is its own model name, and the package is offered only to
    // the models it lists.
    const std::string imageModel = model.substr(0, Zelto::Mirrox::FirmwareTextLength);
    bool fits = false;
    for (const std::string& listed : GenApi::FirmwareManifestList(models))
        fits = fits || listed == imageModel;
    if (!fits)
        return Refuse("the image is made for the model " + Quoted(imageModel) + ", which the model list "
                      + Quoted(model) + " does not name: give one model name of at most "
                      + std::to_string(Zelto::Mirrox::FirmwareTextLength) + " characters");
    for (const std::string& pattern : GenApi::FirmwareManifestList(patterns))
        if (pattern.size() > CFirmwareUpdater::MaxVersionPatternLength)
            return Refuse("the device version pattern " + Quoted(pattern) + " is longer than "
                          + std::to_string(CFirmwareUpdater::MaxVersionPatternLength)
                          + " characters, which the package reader refuses");
    const FirmwareTest::SUpdate update(version, Zelto::Mirrox::MakeFirmwareImage(version.c_str(), model.c_str()), model,
                                       description, std::string(), deviceVersions);
    const std::string manifest = FirmwareTest::Manifest({update});
    if (manifest.size() > CFirmwareUpdater::MaxManifestSize)
        return Refuse("the description is too long: the package's manifest would hold "
                      + std::to_string(manifest.size()) + " bytes, and the package reader takes at most "
                      + std::to_string(CFirmwareUpdater::MaxManifestSize));
    const std::string outputFault = OutputFault(path);
    if (!outputFault.empty())
        return Refuse(outputFault);
    if (!FirmwareTest::WritePackage(path, {update})) {
        std::fprintf(stderr, "zs_firmware_package: could not write %s\n", path.c_str());
        return 1;
    }
    std::printf("%s: version %s for the model \"%s\"\n", path.c_str(), version.c_str(), model.c_str());
    return 0;
}
