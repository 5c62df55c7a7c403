// Writes firmware packages (*.guf) for the tests and the zs_firmware_package
// tool: well-formed ones from a list of updates, and damaged ones from raw
// entries.
#pragma once

#include <openssl/evp.h>
#include <zip.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace FirmwareTest {

// The data must stay alive and unchanged for as long as WriteZip runs, since the archive refers to
// the bytes instead of copying them.
struct SEntry
{
    std::string name;
    std::vector<uint8_t> data;
    bool store = false; // uncompressed
};

// Turns each digest byte into two lower-case digits, high half first, so 0x3f becomes "3f" and the
// 32 bytes give 64 characters.
inline std::string Sha256Hex(const std::vector<uint8_t>& data)
{
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_Digest(data.data(), data.size(), digest, &length, EVP_sha256(), nullptr);
    static const char hex[] = "0123456789abcdef";
    std::string text;
    for (unsigned i = 0; i < length; ++i) {
        text += hex[digest[i] >> 4];
        text += hex[digest[i] & 15];
    }
    return text;
}

inline std::vector<uint8_t> Bytes(const std::string& text) { return std::vector<uint8_t>(text.begin(), text.end()); }

// False when the archive could not be written.
inline bool WriteZip(const std::string& path, const std::vector<SEntry>& entries)
{
    int error = 0;
    // ZIP_TRUNCATE drops the entries of an archive already at the path, so the result holds just
    // the given ones.
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!archive)
        return false;
    for (const SEntry& entry : entries) {
        // The last argument 0 leaves the buffer with the caller. libzip reads it as late as
        // zip_close, which is why the entries are taken by reference and not copied into a local.
        zip_source_t* source = zip_source_buffer(archive, entry.data.data(), entry.data.size(), 0);
        const zip_int64_t index = source ? zip_file_add(archive, entry.name.c_str(), source, ZIP_FL_ENC_UTF_8) : -1;
        // A source belongs to the archive only once zip_file_add has succeeded, so on failure it
        // is freed here; zip_source_free accepts null. Discarding the archive leaves the path as
        // it was.
        if (index < 0) {
            zip_source_free(source);
            zip_discard(archive);
            return false;
        }
        if (entry.store)
            zip_set_file_compression(archive, zip_uint64_t(index), ZIP_CM_STORE, 0);
    }
    return zip_close(archive) == 0;
}

struct SUpdate
{
    SUpdate(std::string version_, std::vector<uint8_t> image_, std::string models_ = "Mirrox Emulation",
            std::string description_ = "Emulated firmware", std::string releaseNotes_ = std::string(),
            std::string deviceVersions_ = std::string(), unsigned rebootTime_ = 0)
        : version(std::move(version_))
        , image(std::move(image_))
        , models(std::move(models_))
        , description(std::move(description_))
        , releaseNotes(std::move(releaseNotes_))
        , deviceVersions(std::move(deviceVersions_))
        , rebootTime(rebootTime_)
    {}
    std::string version;
    std::vector<uint8_t> image;
    std::string models;
    std::string description;
    std::string releaseNotes;
    std::string deviceVersions;
    unsigned rebootTime;
};

// Values go in as given, without escaping, so a line break in one would start a new key. Images
// are numbered from 0 in list order: the second update names image1.bin. The optional keys are
// left out when empty or 0.
inline std::string Manifest(const std::vector<SUpdate>& updates)
{
    std::string text = "PackageFormat: 1\n";
    int n = 0;
    for (const SUpdate& u : updates) {
        text += "[Update]\nVersion: " + u.version + "\nDescription: " + u.description + "\nModels: " + u.models
            + "\nImage: image" + std::to_string(n++) + ".bin\nSha256: " + Sha256Hex(u.image) + "\n";
        if (!u.releaseNotes.empty())
            text += "ReleaseNotes: " + u.releaseNotes + "\n";
        if (!u.deviceVersions.empty())
            text += "DeviceVersions: " + u.deviceVersions + "\n";
        if (u.rebootTime)
            text += "RebootTime: " + std::to_string(u.rebootTime) + "\n";
    }
    return text;
}

inline bool WritePackage(const std::string& path, const std::vector<SUpdate>& updates)
{
    std::vector<SEntry> entries{{"manifest.txt", Bytes(Manifest(updates))}};
    // This count must run as the one in Manifest does, or an update would name another update's
    // image and its Sha256 would not match.
    int n = 0;
    for (const SUpdate& u : updates)
        entries.push_back({"image" + std::to_string(n++) + ".bin", u.image});
    return WriteZip(path, entries);
}

} // namespace FirmwareTest
