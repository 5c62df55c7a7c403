// libFuzzer target: the files a user hands to the library (firmware
// packages, feature streams, zipped descriptions) must give GenICam
// exceptions, never crashes, hangs or unbounded allocations. Run by hand,
// e.g.
//   build-fuzz/bin/genapi_files_fuzz -max_total_time=600 -rss_limit_mb=2048
// The first input byte picks the reader:
//   0  the bytes are a firmware package file as it is;
//   1  the bytes are "manifest\n--\nname\nbytes\n--\nname\nbytes...", packed
//      into a zip here; "SHA" in the manifest stands for the SHA-256 of the
//      entry "img", so that checked images are reached;
//   2  the bytes are a feature stream loaded into a small camera;
//   3  the bytes are a zip archive holding a description;
//   4  the bytes are the description XML, packed into a zip here.
#include "FuzzCameraDescription.h"

#include <GenApi/FeatureStream.h>
#include <GenApi/FirmwareUpdate.h>
#include <GenApi/GenApi.h>

#include <openssl/evp.h>
#include <zip.h>

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

using namespace GenApi;

namespace {

// The scratch file's name sits in a plain array, which no destructor ends
// before the exit handler that removes the file reads it. The file goes into
// $TMPDIR (else /tmp).
char g_scratchName[4096];

const char* ScratchPath()
{
    static const bool made = [] {
        const char* folder = std::getenv("TMPDIR");
        if (!folder || !*folder)
            folder = "/tmp";
        const int length = std::snprintf(g_scratchName, sizeof g_scratchName, "%s/genapi-files-fuzz-XXXXXX", folder);
        if (length < 0 || size_t(length) >= sizeof g_scratchName)
            std::abort();
        const int fd = mkstemp(g_scratchName);
        if (fd < 0)
            std::abort();
        close(fd);
        std::atexit([] { unlink(g_scratchName); });
        return true;
    }();
    (void)made;
    return g_scratchName;
}

void WriteScratch(const std::string& bytes)
{
    std::ofstream out(ScratchPath(), std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), std::streamsize(bytes.size()));
}

std::string Sha256Hex(const std::string& data)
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

// Packs (name, bytes) pairs into a zip archive at the scratch path.
bool WriteZip(const std::vector<std::pair<std::string, std::string>>& entries)
{
    int error = 0;
    zip_t* archive = zip_open(ScratchPath(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!archive)
        return false;
    for (const auto& entry : entries) {
        // libzip keeps no buffer of a zero-length source and so never frees
        // one handed to it: an empty entry gets none.
        void* copy = nullptr;
        if (!entry.second.empty()) {
            copy = std::malloc(entry.second.size());
            if (!copy)
                std::abort();
            std::copy(entry.second.begin(), entry.second.end(), static_cast<char*>(copy));
        }
        zip_source_t* source = zip_source_buffer(archive, copy, entry.second.size(), copy ? 1 : 0);
        if (!source) {
            std::free(copy);
            continue;
        }
        if (zip_file_add(archive, entry.first.c_str(), source, ZIP_FL_ENC_UTF_8) < 0)
            zip_source_free(source);
    }
    if (zip_close(archive) != 0) {
        zip_discard(archive);
        return false;
    }
    return true;
}

std::string ReadScratch()
{
    std::ifstream in(ScratchPath(), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

struct Collector : IFirmwareUpdateInfoCollector
{
    bool OnUpdateRead(const CFirmwareUpdateInfo& info) override
    {
        info.GetInfo("Version");
        info.ExtractVersionFromDeviceFirmwareVersion(info.GetInfo("Version"));
        return true;
    }
};

void ReadPackage()
{
    Collector collector;
    try {
        CFirmwareUpdater().ReadFirmwareUpdateInfos(ScratchPath(), collector);
    } catch (const GenICam::GenericException&) {
    }
}

void PackedPackage(const std::string& text)
{
    std::vector<std::pair<std::string, std::string>> entries;
    size_t pos = 0;
    bool first = true;
    while (pos <= text.size()) {
        size_t end = text.find("\n--\n", pos);
        if (end == std::string::npos)
            end = text.size();
        const std::string part = text.substr(pos, end - pos);
        if (first) {
            entries.emplace_back("manifest.txt", part);
            first = false;
        } else {
            const size_t newline = part.find('\n');
            entries.emplace_back(part.substr(0, newline),
                                 newline == std::string::npos ? std::string() : part.substr(newline + 1));
        }
        pos = end + 4;
    }
    for (const auto& entry : entries)
        if (entry.first == "img") {
            std::string& manifest = entries.front().second;
            const std::string sha = Sha256Hex(entry.second);
            for (size_t at = manifest.find("SHA"); at != std::string::npos; at = manifest.find("SHA", at + 64))
                manifest.replace(at, 3, sha);
            break;
        }
    if (WriteZip(entries))
        ReadPackage();
}

void LoadStream(const std::string& text)
{
    static CMemoryPort port(256);
    static std::unique_ptr<INodeMap> map = [] {
        auto m = CreateNodeMapFromXml(FuzzCameraDescription());
        m->Connect(&port);
        CIntegerPtr(m->GetNode("Width"))->SetValue(640);
        return m;
    }();
    std::vector<uint8_t> before(port.Size()), after(port.Size());
    port.Peek(0, before.data(), before.size());
    try {
        LoadFeatureStream(*map, gcstring(text.data(), text.size()));
        return;
    } catch (const GenICam::GenericException& e) {
        // Only a refusal that says so may have left values changed.
        if (std::string(e.GetDescription()).find("could not be set back") != std::string::npos)
            return;
    }
    // A refused stream leaves the camera as it was.
    port.Peek(0, after.data(), after.size());
    if (before != after)
        std::abort();
}

void LoadDescription(const std::string& zipped)
{
    try {
        CNodeMapFactory factory(ContentType_ZippedXml, zipped.data(), zipped.size());
        factory.CreateNodeMap();
    } catch (const GenICam::GenericException&) {
    }
    CNodeMapFactory::ClearCache();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    switch (data[0] % 5) {
    case 0:
        WriteScratch(text);
        ReadPackage();
        break;
    case 1:
        PackedPackage(text);
        break;
    case 2:
        LoadStream(text);
        break;
    case 3:
        LoadDescription(text);
        break;
    default:
        if (WriteZip({{"camera.xml", text}}))
            LoadDescription(ReadScratch());
        break;
    }
    return 0;
}
