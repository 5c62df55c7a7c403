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
#include "FirmwarePackageWriter.h"

#include <Zelto/Mirrox.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace {

int Usage()
{
    std::fprintf(stderr,
                 "usage: zs_firmware_package <package.guf> <version> [--model NAME] "
                 "[--description TEXT] [--device-versions LIST]\n"
                 "Writes a firmware package the emulated cameras (model \"Mirrox Emulation\") take.\n");
    return 2;
}

bool PlainText(const std::string& text)
{
    for (const char c : text)
        if (c == '\n' || c == '\r')
            return false;
    return true;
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
    const FirmwareTest::SUpdate update(version, Zelto::Mirrox::MakeFirmwareImage(version.c_str(), model.c_str()), model,
                                       description, std::string(), deviceVersions);
    if (!FirmwareTest::WritePackage(path, {update})) {
        std::fprintf(stderr, "zs_firmware_package: could not write %s\n", path.c_str());
        return 1;
    }
    std::printf("%s: version %s for the model \"%s\"\n", path.c_str(), version.c_str(), model.c_str());
    return 0;
}
