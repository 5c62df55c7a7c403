// The firmware updater: reads firmware packages (*.guf), tells whether a
// package entry fits a device and applies an entry to a device through the
// device's standard file-access features.
//
// A package is a zip archive of our own format. It holds the text file
// "manifest.txt" and the firmware images it names:
//
//     PackageFormat: 1
//     [Update]
//     Version: 1.5.0
//     Description: Faster start-up.
//     ReleaseNotes: https://example.invalid/notes   (optional; "\n" is a line break)
//     Models: Mirrox Emulation, Other Model        (the device models it fits)
//     DeviceVersions: 1.*, 2.0.0                   (optional; installed versions it fits, * as wildcard)
//     Image: mirrox-1.5.0.bin                      (an entry of the archive)
//     Sha256: 64 hexadecimal digits of the image's SHA-256
//     RebootTime: 2000                             (optional; milliseconds the device needs to restart)
//
// The device checks the image itself when it restarts and keeps its old
// firmware when the image is not one of its own; the update then fails with
// "The camera reports firmware version ... instead of ...". The emulated
// cameras take only images of their own format (Zelto::Mirrox::
// MakeFirmwareImage); the tool zs_firmware_package (build/bin) writes a
// package with such an image:
//
//     build/bin/zs_firmware_package update-1.5.0.guf 1.5.0
//
// A package is untrusted input: it is checked completely before anything
// reaches a device. Entry names that are absolute or climb out of the
// archive, oversized or highly compressed entries, a wrong checksum and a
// manifest that does not parse are refused with FormatException; the image is
// checked again when it is applied.
#pragma once

#include <GenApi/Interfaces.h>
#include <GenICam/GCException.h>

#include <map>
#include <string>
#include <vector>

namespace GenApi {

// The steps of one update, as reported to the progress observer.
enum EFirmwareUpdateProgressStepType
{
    FirmwareUpdateProgressStep_CheckPreconditions = 0,
    FirmwareUpdateProgressStep_AcquireUpdateData = 1,
    FirmwareUpdateProgressStep_FeatureWrite = 2,
    FirmwareUpdateProgressStep_FeatureExecute = 3,
    FirmwareUpdateProgressStep_FeatureAssert = 4,
    FirmwareUpdateProgressStep_FileUpload = 5,
    FirmwareUpdateProgressStep_DeviceReset = 6,
    FirmwareUpdateProgressStep_Invalid = 7
};

// One update of a package: its texts and what it needs to be applied.
class CFirmwareUpdateInfo
{
public:
    CFirmwareUpdateInfo() = default;

    // "Version", "Description", "ReleaseNotes" (and any other manifest key);
    // the default when the entry lacks the key.
    gcstring GetInfo(const gcstring& key, const gcstring& defaultValue = gcstring()) const;
    // The package file the entry was read from.
    gcstring GetUpdateFilename() const { return m_packagePath; }
    // True for an entry read from a package.
    bool IsValid() const { return m_valid; }
    // The version part of a device's DeviceFirmwareVersion text: the first
    // run of digits and dots ("V1.4.0 build 7" gives "1.4.0"); the text
    // itself when it holds no digit.
    gcstring ExtractVersionFromDeviceFirmwareVersion(const gcstring& deviceFirmwareVersion) const;

    const std::vector<std::string>& Models() const { return m_models; }
    const std::vector<std::string>& DeviceVersions() const { return m_deviceVersions; }
    const std::string& ImageEntry() const { return m_image; }
    const std::string& ImageSha256() const { return m_sha256; }
    uint64_t ImageSize() const { return m_imageSize; }
    unsigned RebootTime() const { return m_rebootTimeMs; }

private:
    friend class CFirmwarePackageReader;
    bool m_valid = false;
    std::map<std::string, std::string> m_infos;
    std::string m_packagePath;
    std::vector<std::string> m_models;
    std::vector<std::string> m_deviceVersions;
    std::string m_image;
    std::string m_sha256;
    uint64_t m_imageSize = 0;
    unsigned m_rebootTimeMs = 0;
};

class IFirmwareUpdateInfoCollector
{
public:
    // Once per entry of the package, in manifest order; false stops reading.
    virtual bool OnUpdateRead(const CFirmwareUpdateInfo& info) = 0;

protected:
    virtual ~IFirmwareUpdateInfoCollector() = default;
};

// How a package's manifest reads its text, for the reader and for tools that
// write packages: a value is trimmed, "\n" in it is a line break and "\\" a
// backslash (false for any other escape); a list holds a value's
// comma-separated items, trimmed, without empty ones.
std::string FirmwareManifestTrimmed(const std::string& text);
bool FirmwareManifestValue(const std::string& text, std::string& value);
std::vector<std::string> FirmwareManifestList(const std::string& value);

// Told of every step of an update, in the thread that applies it. Numbers
// are estimated milliseconds; OnFirmwareUpdateProgressStepEnd passes the
// step's estimate again.
class IFirmwareUpdateProgressObserver
{
public:
    virtual void OnFirmwareUpdateBegin(const CFirmwareUpdateInfo& info, unsigned estimatedDuration) = 0;
    virtual void OnFirmwareUpdateProgressStepBegin(EFirmwareUpdateProgressStepType step, unsigned estimatedTime,
                                                   const char* description) = 0;
    virtual void OnFirmwareUpdateProgressStepPartialProgress(EFirmwareUpdateProgressStepType step,
                                                             double percentDone) = 0;
    virtual void OnFirmwareUpdateProgressStepEnd(EFirmwareUpdateProgressStepType step, unsigned estimatedTime) = 0;
    virtual void OnFirmwareUpdateEnd() = 0;
    virtual void OnFirmwareUpdateError(const GenICam::GenericException& error) = 0;

protected:
    virtual ~IFirmwareUpdateProgressObserver() = default;
};

// The device an update works on; the updater calls these in the thread that
// applies the update.
class IFirmwareUpdatableDevice
{
public:
    virtual void PrepareForFirmwareUpdate() = 0;
    virtual INodeMap* GetNodeMapOfDeviceToUpdate() = 0;
    // Restarts the device and answers the node map of the device found again.
    virtual INodeMap* DeviceResetWhileUpdatingFirmware(unsigned reserved, unsigned rebootTimeMs) = 0;
    virtual void CleanupAfterFirmwareUpdate() = 0;
    virtual gcstring GetDisplayName() = 0;
    virtual ~IFirmwareUpdatableDevice() = default;
};

class CFirmwareUpdater
{
public:
    // Limits of what a package may hold.
    static constexpr uint64_t MaxManifestSize = 64 * 1024;
    static constexpr uint64_t MaxImageSize = 16 * 1024 * 1024;
    static constexpr uint64_t MaxEntries = 64;
    // The longest device-version pattern a manifest may give.
    static constexpr uint64_t MaxVersionPatternLength = 64;
    // Above this ratio of unpacked to packed size an entry counts as a bomb.
    static constexpr uint64_t MaxCompressionRatio = 200;

    // Reads the package and calls the collector once per entry. option, when
    // given, keeps only the entries that fit that model name. Throws
    // FileNotFoundException, FileIOException or FormatException.
    void ReadFirmwareUpdateInfos(const gcstring& path, IFirmwareUpdateInfoCollector& collector,
                                 const char* option = nullptr);

    // True when the device's model is one of the entry's models and its
    // installed firmware version is one the entry accepts.
    bool FirmwareUpdateMatchesDevice(INodeMap& deviceNodeMap, const CFirmwareUpdateInfo& info);

    // Checks the device and the image again, uploads the image to the
    // device's "Firmware" file, restarts the device and checks the version it
    // reports afterwards. Progress and the outcome go to the observer: a
    // failure ends with OnFirmwareUpdateError and false (with no observer it
    // is thrown). The device is left with its old firmware unless the last
    // step confirmed the new one.
    bool ApplyUpdate(IFirmwareUpdatableDevice& device, const CFirmwareUpdateInfo& info,
                     IFirmwareUpdateProgressObserver* observer, const char* option = nullptr);
};

} // namespace GenApi
