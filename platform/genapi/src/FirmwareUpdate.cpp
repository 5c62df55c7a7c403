/*
 * Reads firmware packages, zip archives that hold a text manifest and firmware images, and
 * installs one image on a camera. The package reader checks the archive's entries when it is
 * constructed, then parses the manifest into update descriptions and verifies the image that each
 * of them names. Those descriptions go to a collector, can be matched against a camera's model and
 * firmware version, and can be handed back for installation. Installing runs in a fixed order:
 * check the camera, reread and recheck the image, upload it in pieces, restart the camera, compare
 * the reported version. Failures travel as exceptions until the installer hands them to its
 * observer or, without one, to the caller.
 */
#include <GenApi/Filestream.h>
#include <GenApi/FirmwareUpdate.h>
#include <GenApi/Pointer.h>

#include <openssl/evp.h>
#include <zip.h>

#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <sstream>

namespace GenApi {

// Moves both ends inwards; for text that is all white space begin meets end and the result is
// empty. The cast is needed because isspace is undefined for negative char values.
std::string FirmwareManifestTrimmed(const std::string& text)
{
    size_t begin = 0, end = text.size();
    while (begin < end && std::isspace(static_cast<unsigned char>(text[begin])))
        ++begin;
    while (end > begin && std::isspace(static_cast<unsigned char>(text[end - 1])))
        --end;
    return text.substr(begin, end - begin);
}

// Decodes one manifest value. Two escapes exist, backslash-n for a line break and a doubled
// backslash for a single one. Trimming comes before decoding, so a line break written as an escape
// at the end of a value survives. On false, value holds the part decoded so far and must not be
// used.
bool FirmwareManifestValue(const std::string& text, std::string& value)
{
    const std::string trimmed = FirmwareManifestTrimmed(text);
    value.clear();
    for (size_t i = 0; i < trimmed.size(); ++i) {
        if (trimmed[i] != '\\') {
            value += trimmed[i];
            continue;
        }
        // The increment steps onto the escaped character. A backslash at the very end has none and
        // is refused, and the size test has to come first so that the index is not read past the
        // end.
        if (++i == trimmed.size() || (trimmed[i] != 'n' && trimmed[i] != '\\'))
            return false;
        value += trimmed[i] == 'n' ? '\n' : '\\';
    }
    return true;
}

// Splits at commas and drops items that are blank after trimming: "A, ,B," gives A and B. An empty
// value gives an empty list, which complete() treats as a missing key.
std::vector<std::string> FirmwareManifestList(const std::string& value)
{
    std::vector<std::string> items;
    std::stringstream stream(value);
    std::string item;
    while (std::getline(stream, item, ','))
        if (!(item = FirmwareManifestTrimmed(item)).empty())
            items.push_back(item);
    return items;
}

namespace {

const char* const ManifestName = "manifest.txt";
const char* const DeviceFileName = "Firmware";
constexpr uint64_t BombFloor = 1024 * 1024; // small entries may compress well

// Declared noreturn because callers go on to use a pointer or iterator that they have just tested,
// without a return of their own.
[[noreturn]] void formatError(const std::string& path, const std::string& what)
{
    GCTHROW(FormatException, "The firmware package '" + path + "' is not valid: " + what);
}

// An entry name that stays inside the archive: relative, forward slashes,
// no empty, "." or ".." component.
bool isSafeEntryName(const std::string& name)
{
    // Backslashes and colons are refused as well, since they act as separator or drive mark in
    // Windows paths; an embedded zero would cut the name short for C functions.
    if (name.empty() || name.front() == '/' || name.find('\\') != std::string::npos
        || name.find(':') != std::string::npos || name.find('\0') != std::string::npos)
        return false;
    std::stringstream stream(name);
    std::string part;
    bool any = false;
    while (std::getline(stream, part, '/')) {
        if (part.empty() || part == "." || part == "..")
            return false;
        any = true;
    }
    // A folder entry ends with '/', which getline does not report as empty.
    return any;
}

// '*' stands for any run of characters. Linear in practice and never worse
// than the product of the two lengths: a mismatch after a star only moves
// the text position of that star on, it never retries the earlier stars.
bool globMatch(const std::string& pattern, const std::string& text)
{
    size_t p = 0, t = 0;
    size_t star = std::string::npos, resume = 0;
    while (t < text.size()) {
        // The star is tested before the literal comparison, so a '*' in the pattern is a wildcard
        // even where the text has a '*' too. Traced with "1.*" on "1.20": '1' and '.' match, the
        // star sets resume to 2, then two mismatches move t to 3 and 4, and the pattern is used
        // up, so it matches.
        if (p < pattern.size() && pattern[p] == '*') {
            star = p++;
            resume = t;
        } else if (p < pattern.size() && pattern[p] == text[t]) {
            ++p;
            ++t;
        } else if (star != std::string::npos) {
            p = star + 1;
            t = ++resume;
        } else {
            return false;
        }
    }
    // The text is used up here; stars left over match an empty run, anything else left in the
    // pattern is a mismatch.
    while (p < pattern.size() && pattern[p] == '*')
        ++p;
    return p == pattern.size();
}

// Gives 64 lower-case digits, high half of each byte first, so 0xA5 becomes "a5". readImage()
// compares this text directly with the manifest's checksum, so the letter case has to agree with
// what complete() stores.
std::string sha256Hex(const std::vector<uint8_t>& data)
{
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (!EVP_Digest(data.data(), data.size(), digest, &length, EVP_sha256(), nullptr))
        GCTHROW(RuntimeException, "The SHA-256 checksum could not be computed.");
    static const char hex[] = "0123456789abcdef";
    std::string text;
    for (unsigned i = 0; i < length; ++i) {
        text += hex[digest[i] >> 4];
        text += hex[digest[i] & 15];
    }
    return text;
}

struct ZipCloser
{
    // zip_discard closes the archive without writing changes back, which suits a package that is
    // only read.
    void operator()(zip_t* archive) const { zip_discard(archive); }
};

// What the constructor keeps of a checked entry: its position in the archive, by which read()
// opens it, and the unpacked size it declares, against which read() measures the real data.
struct SEntry
{
    zip_uint64_t index = 0;
    uint64_t size = 0;
};

} // namespace

// Opens a package, checks every entry and reads the manifest and images.
class CFirmwarePackageReader
{
public:
    explicit CFirmwarePackageReader(const std::string& path) : m_path(path)
    {
        struct stat info;
        // Tested before libzip sees the path, so that a missing file and a folder get their own
        // exception types instead of a complaint about the format.
        if (::stat(path.c_str(), &info) != 0)
            GCTHROW(FileNotFoundException, "The firmware package '" + path + "' does not exist.");
        if (!S_ISREG(info.st_mode))
            GCTHROW(FileIOException, "The firmware package '" + path + "' is not a file.");
        int error = 0;
        // ZIP_CHECKCONS asks libzip for stricter consistency checks on opening, so some damaged
        // archives fail here and not at the first read.
        m_archive.reset(zip_open(path.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &error));
        if (!m_archive) {
            zip_error_t zipError;
            zip_error_init_with_code(&zipError, error);
            // Copied into a string first, because the text belongs to zipError and zip_error_fini
            // may release it.
            const std::string text = zip_error_strerror(&zipError);
            zip_error_fini(&zipError);
            if (error == ZIP_ER_NOENT)
                GCTHROW(FileNotFoundException, "The firmware package '" + path + "' does not exist.");
            if (error == ZIP_ER_OPEN || error == ZIP_ER_READ || error == ZIP_ER_MEMORY)
                GCTHROW(FileIOException, "The firmware package '" + path + "' cannot be read: " + text);
            // The consistency check meets a name given twice before the
            // entries are looked at here.
            if (error == ZIP_ER_EXISTS)
                formatError(path, "two of its entries have the same name.");
            formatError(path, "it is no zip archive (" + text + ").");
        }
        const zip_int64_t count = zip_get_num_entries(m_archive.get(), 0);
        // The sign is tested before the cast; a negative count would otherwise turn into a huge
        // unsigned number.
        if (count < 0 || uint64_t(count) > CFirmwareUpdater::MaxEntries)
            formatError(path, "it holds too many entries.");
        uint64_t total = 0;
        for (zip_int64_t i = 0; i < count; ++i) {
            zip_stat_t stat;
            zip_stat_init(&stat);
            // The valid bits tell which fields libzip has filled in. Without the name and both
            // sizes the checks below would work on unset values.
            if (zip_stat_index(m_archive.get(), zip_uint64_t(i), 0, &stat) != 0 || !(stat.valid & ZIP_STAT_NAME)
                || !(stat.valid & ZIP_STAT_SIZE) || !(stat.valid & ZIP_STAT_COMP_SIZE))
                formatError(path, "an entry cannot be read.");
            const std::string name = stat.name;
            if (!isSafeEntryName(name))
                formatError(path, "the entry name '" + name + "' leaves the archive.");
            if (m_entries.count(name))
                formatError(path, "the entry '" + name + "' appears twice.");
            if (stat.size > CFirmwareUpdater::MaxImageSize)
                formatError(path, "the entry '" + name + "' is too large.");
            // A packed size of zero is caught first, which also keeps the division from dividing
            // by zero. The quotient is a whole number: 2 MiB packed into 1 KiB gives 2048. Entries
            // of up to 1 MiB skip this test and are bounded by the size limits alone.
            if (stat.size > BombFloor
                && (stat.comp_size == 0 || stat.size / stat.comp_size > CFirmwareUpdater::MaxCompressionRatio))
                formatError(path, "the entry '" + name + "' is compressed beyond any plausible ratio.");
            total += stat.size;
            // Tested after each addition. The sum was at most twice MaxImageSize before and one
            // entry adds at most MaxImageSize, so it stays within three times that limit.
            if (total > 2 * CFirmwareUpdater::MaxImageSize)
                formatError(path, "its entries are too large together.");
            // Reached after all checks have passed, so read() finds accepted names here and
            // nothing else.
            m_entries[name] = SEntry{zip_uint64_t(i), stat.size};
        }
    }

    // The entry's bytes, never more than it declared and at most limit.
    std::vector<uint8_t> read(const std::string& name, uint64_t limit)
    {
        auto it = m_entries.find(name);
        if (it == m_entries.end())
            formatError(m_path, "the entry '" + name + "' is missing.");
        if (it->second.size > limit)
            formatError(m_path, "the entry '" + name + "' is too large.");
        zip_file_t* file = zip_fopen_index(m_archive.get(), it->second.index, 0);
        if (!file)
            formatError(m_path, "the entry '" + name + "' cannot be opened.");
        // One byte more than declared, so that an entry which unpacks to more than it said is
        // noticed: with 10 declared bytes the buffer has 11, and done reaches 11 instead of 10. It
        // also leaves the buffer non-empty for an empty entry.
        std::vector<uint8_t> data(size_t(it->second.size) + 1);
        uint64_t done = 0;
        bool failed = false;
        while (done < data.size()) {
            // A call may deliver less than was asked for, so reading goes on until the buffer is
            // full, the data ends or an error is reported.
            const zip_int64_t n = zip_fread(file, data.data() + done, data.size() - done);
            if (n < 0) {
                failed = true;
                break;
            }
            if (n == 0)
                break;
            done += uint64_t(n);
        }
        // Closed before the result is judged, because formatError throws and nothing else owns
        // this handle.
        zip_fclose(file);
        if (failed || done != it->second.size)
            formatError(m_path, "the entry '" + name + "' is damaged.");
        data.resize(size_t(done));
        return data;
    }

    // Reads the manifest line by line. The format line has to come first, then each [Update] line
    // opens a new description that takes the keys after it. Any error throws, so the caller gets
    // all updates or none.
    std::vector<CFirmwareUpdateInfo> readManifest()
    {
        const std::vector<uint8_t> bytes = read(ManifestName, CFirmwareUpdater::MaxManifestSize);
        std::stringstream stream(std::string(bytes.begin(), bytes.end()));
        std::vector<CFirmwareUpdateInfo> infos;
        std::string line;
        int number = 0;
        bool haveFormat = false;
        while (std::getline(stream, line)) {
            ++number;
            // Trimming also removes the carriage return of files with Windows line ends.
            line = FirmwareManifestTrimmed(line);
            if (line.empty() || line[0] == '#')
                continue;
            const std::string where = "manifest line " + std::to_string(number);
            if (line == "[Update]") {
                if (!haveFormat)
                    formatError(m_path, where + ": an update before \"PackageFormat: 1\".");
                infos.emplace_back();
                infos.back().m_packagePath = m_path;
                continue;
            }
            // The first colon divides the line, so a value may contain more of them: "A: b:c"
            // gives the key A and the value "b:c". As the line is already trimmed, a colon beyond
            // position 0 means that the key is not blank.
            const size_t colon = line.find(':');
            if (colon == std::string::npos || colon == 0)
                formatError(m_path, where + " is no \"Key: value\" line.");
            const std::string key = FirmwareManifestTrimmed(line.substr(0, colon));
            std::string value;
            if (!FirmwareManifestValue(line.substr(colon + 1), value))
                formatError(m_path, where + " holds an unknown escape.");
            if (key == "PackageFormat") {
                // The format line is accepted once and before the first update; a second one is
                // refused even if it repeats the same number.
                if (value != "1" || !infos.empty() || haveFormat)
                    formatError(m_path, where + ": only package format 1 is known.");
                haveFormat = true;
                continue;
            }
            if (infos.empty())
                formatError(m_path, where + ": \"" + key + "\" outside an [Update] section.");
            CFirmwareUpdateInfo& info = infos.back();
            // A repeated key is an error, so neither the first nor the last value wins silently.
            if (info.m_infos.count(key))
                formatError(m_path, where + ": \"" + key + "\" given twice.");
            info.m_infos[key] = value;
        }
        if (!haveFormat)
            formatError(m_path, "the manifest has no \"PackageFormat: 1\" line.");
        // Done after the last line, since the keys of an update may come in any order and
        // complete() needs them together.
        for (CFirmwareUpdateInfo& info : infos)
            complete(info);
        return infos;
    }

    // The entry's image, checked against its size and checksum.
    std::vector<uint8_t> readImage(const CFirmwareUpdateInfo& info)
    {
        std::vector<uint8_t> image = read(info.m_image, CFirmwareUpdater::MaxImageSize);
        if (image.empty())
            formatError(m_path, "the image '" + info.m_image + "' is empty.");
        // The expected checksum comes from info, not from the archive at hand. When ApplyUpdate
        // opens the package anew, the image must therefore still be the one described when the
        // manifest was read.
        if (sha256Hex(image) != info.m_sha256)
            formatError(m_path, "the checksum of '" + info.m_image + "' does not match its manifest.");
        return image;
    }

    // The size of a checked image; an image that many updates name is
    // inflated and hashed once.
    uint64_t checkedImageSize(const CFirmwareUpdateInfo& info)
    {
        // The checksum is part of the key: two updates that name one image with different
        // checksums are checked separately, and the wrong one is refused.
        const std::pair<std::string, std::string> key(info.m_image, info.m_sha256);
        auto it = m_checkedImages.find(key);
        // readImage() throws on a bad image before anything is stored, so the map holds the sizes
        // of verified images alone.
        if (it == m_checkedImages.end())
            it = m_checkedImages.emplace(key, readImage(info).size()).first;
        return it->second;
    }

private:
    // Turns the raw keys of one update into its typed fields and throws at the first one that is
    // missing or malformed.
    void complete(CFirmwareUpdateInfo& info)
    {
        // A missing key and a key with an empty value look the same to the checks below.
        auto value = [&](const char* key) {
            auto it = info.m_infos.find(key);
            return it == info.m_infos.end() ? std::string() : it->second;
        };
        // Taken first, because the messages for the remaining keys name the update by its version.
        const std::string version = value("Version");
        if (version.empty())
            formatError(m_path, "an update has no version.");
        const std::string context = "the update to version " + version;
        info.m_models = FirmwareManifestList(value("Models"));
        if (info.m_models.empty())
            formatError(m_path, context + " names no camera model.");
        // Without this key the update may go over any installed version, written as the pattern
        // "*".
        info.m_deviceVersions = FirmwareManifestList(value("DeviceVersions"));
        if (info.m_deviceVersions.empty())
            info.m_deviceVersions.push_back("*");
        // The limit also bounds the work of globMatch(), which grows with the pattern's length.
        for (const std::string& pattern : info.m_deviceVersions)
            if (pattern.size() > CFirmwareUpdater::MaxVersionPatternLength)
                formatError(m_path,
                            context + " has a device version pattern longer than "
                                + std::to_string(CFirmwareUpdater::MaxVersionPatternLength) + " characters.");
        // isSafeEntryName() refuses an empty name, and it runs first in the test below, so back()
        // has a character to look at.
        info.m_image = value("Image");
        // A name ending in '/' is a folder entry, whatever bytes it carries.
        if (!isSafeEntryName(info.m_image) || info.m_image == ManifestName || info.m_image.back() == '/')
            formatError(m_path, context + " names no image inside the archive.");
        std::string sha = value("Sha256");
        // Manifests may write the digits in capitals; sha256Hex() does not, and the later
        // comparison is exact.
        std::transform(sha.begin(), sha.end(), sha.begin(), [](char c) { return char(std::tolower(c)); });
        if (sha.size() != 64 || sha.find_first_not_of("0123456789abcdef") != std::string::npos)
            formatError(m_path, context + " has no SHA-256 checksum of 64 hexadecimal digits.");
        info.m_sha256 = sha;
        const std::string reboot = value("RebootTime");
        if (!reboot.empty()) {
            // Six digits at most, so the largest value is 999999 and stoul can neither overflow
            // nor meet a character it does not know.
            if (reboot.size() > 6 || reboot.find_first_not_of("0123456789") != std::string::npos)
                formatError(m_path, context + " has a reboot time that is no number of milliseconds below 10^6.");
            info.m_rebootTimeMs = unsigned(std::stoul(reboot));
        }
        // The image is checked now, so that a damaged package is refused
        // before any camera is asked.
        info.m_imageSize = checkedImageSize(info);
        // Set last, after each check has passed; ApplyUpdate and FirmwareUpdateMatchesDevice rely
        // on it before they use the other fields.
        info.m_valid = true;
    }

    std::string m_path;
    std::unique_ptr<zip_t, ZipCloser> m_archive;
    std::map<std::string, SEntry> m_entries;
    // Image name and expected checksum, mapped to the size of the verified image.
    std::map<std::pair<std::string, std::string>, uint64_t> m_checkedImages;
};

gcstring CFirmwareUpdateInfo::GetInfo(const gcstring& key, const gcstring& defaultValue) const
{
    auto it = m_infos.find(key);
    return it == m_infos.end() ? defaultValue : gcstring(it->second);
}

// Cuts out the first run of digits and dots, so "V1.20-3" gives "1.20". Text without a digit comes
// back unchanged.
gcstring CFirmwareUpdateInfo::ExtractVersionFromDeviceFirmwareVersion(const gcstring& text) const
{
    const size_t begin = text.find_first_of("0123456789");
    if (begin == std::string::npos)
        return text;
    size_t end = text.find_first_not_of("0123456789.", begin);
    if (end == std::string::npos)
        end = text.size();
    return text.substr(begin, end - begin);
}

// The whole package is read and verified before the collector hears of the first update, so a
// damaged package reports none. The descriptions live in a local vector: a collector that needs
// one later has to copy it. Returning false from OnUpdateRead ends the listing without an error.
void CFirmwareUpdater::ReadFirmwareUpdateInfos(const gcstring& path, IFirmwareUpdateInfoCollector& collector,
                                               const char* option)
{
    CFirmwarePackageReader reader(path);
    const std::vector<CFirmwareUpdateInfo> infos = reader.readManifest();
    for (const CFirmwareUpdateInfo& info : infos) {
        // option names a camera model that has to appear exactly in the update's list; null or an
        // empty text lists all updates.
        if (option && *option
            && std::find(info.Models().begin(), info.Models().end(), std::string(option)) == info.Models().end())
            continue;
        if (!collector.OnUpdateRead(info))
            break;
    }
}

namespace {

// A node that does not exist and one that cannot be read end in the same AccessException.
std::string readString(INodeMap& map, const char* name)
{
    CValuePtr value = map.GetNode(name);
    if (!value.IsValid() || !IsReadable(value))
        GCTHROW(AccessException, std::string("The camera offers no readable ") + name + ".");
    return value->ToString();
}

// The model must equal a listed name, while for the version one matching pattern is enough.
// Patterns see the extracted number and not the camera's full text, so "1.*" fits a camera that
// reports "V1.20-3". reason is set when the answer is false.
bool fits(INodeMap& map, const CFirmwareUpdateInfo& info, std::string& reason)
{
    const std::string model = readString(map, "DeviceModelName");
    if (std::find(info.Models().begin(), info.Models().end(), model) == info.Models().end()) {
        reason = "The update is not meant for the camera model '" + model + "'.";
        return false;
    }
    const std::string version = info.ExtractVersionFromDeviceFirmwareVersion(readString(map, "DeviceFirmwareVersion"));
    for (const std::string& pattern : info.DeviceVersions())
        if (globMatch(pattern, version))
            return true;
    reason = "The update cannot be installed over firmware version " + version + ".";
    return false;
}

// Sends one step's begin and end around the work, with its estimate.
class CStep
{
public:
    // Construction reports the begin of a step, but its end is reported by done() and not by a
    // destructor. A step that throws therefore stays without an end message, and the observer
    // hears of the error instead. A null observer makes all calls do nothing.
    CStep(IFirmwareUpdateProgressObserver* observer, EFirmwareUpdateProgressStepType step, unsigned estimate,
          const char* description)
        : m_observer(observer), m_step(step), m_estimate(estimate)
    {
        if (m_observer)
            m_observer->OnFirmwareUpdateProgressStepBegin(step, estimate, description);
    }
    void progress(double percent)
    {
        if (m_observer)
            m_observer->OnFirmwareUpdateProgressStepPartialProgress(m_step, percent);
    }
    void done()
    {
        if (m_observer)
            m_observer->OnFirmwareUpdateProgressStepEnd(m_step, m_estimate);
    }

private:
    IFirmwareUpdateProgressObserver* m_observer;
    EFirmwareUpdateProgressStepType m_step;
    unsigned m_estimate;
};

// Estimates are in milliseconds, as they are added to the reboot time. They feed the progress
// display and limit nothing.
constexpr unsigned CheckEstimate = 200;
constexpr unsigned ReadEstimate = 300;
constexpr unsigned AssertEstimate = 200;
constexpr double UploadBytesPerMs = 4000.0;

} // namespace

// Answers false for a misfit or a description that is not valid, but a camera whose model or
// version cannot be read still raises an exception.
bool CFirmwareUpdater::FirmwareUpdateMatchesDevice(INodeMap& deviceNodeMap, const CFirmwareUpdateInfo& info)
{
    if (!info.IsValid())
        return false;
    std::string reason;
    return fits(deviceNodeMap, info, reason);
}

// With an observer, a GenICam failure is sent to OnFirmwareUpdateError and the result is false;
// without one the exception reaches the caller. True means that the camera came back with the
// wanted version.
bool CFirmwareUpdater::ApplyUpdate(IFirmwareUpdatableDevice& device, const CFirmwareUpdateInfo& info,
                                   IFirmwareUpdateProgressObserver* observer, const char*)
{
    // An image of 8,000,000 bytes gives 2000 + 100 = 2100 ms.
    const unsigned uploadEstimate = unsigned(double(info.ImageSize()) / UploadBytesPerMs) + 100;
    // Short or absent reboot times count as one second, so the estimate is at least 1500 ms; a
    // reboot time of 20000 gives 20500.
    const unsigned resetEstimate = std::max(1000u, info.RebootTime()) + 500;
    try {
        // Inside the try, so that this failure is reported like the others.
        // CleanupAfterFirmwareUpdate then runs although PrepareForFirmwareUpdate has not been
        // called, and no begin message has been sent.
        if (!info.IsValid())
            GCTHROW(InvalidArgumentException, "The firmware update was not read from a package.");
        if (observer)
            observer->OnFirmwareUpdateBegin(
                info, CheckEstimate + ReadEstimate + uploadEstimate + resetEstimate + AssertEstimate);
        INodeMap* map = nullptr;
        {
            CStep step(observer, FirmwareUpdateProgressStep_CheckPreconditions, CheckEstimate, "Checking the camera.");
            device.PrepareForFirmwareUpdate();
            map = device.GetNodeMapOfDeviceToUpdate();
            if (!map)
                GCTHROW(LogicalErrorException, "The camera has no node map.");
            std::string reason;
            // The model, the version and the firmware file are checked before a byte is written,
            // so a refusal here leaves the camera's firmware untouched.
            if (!fits(*map, info, reason))
                GCTHROW(RuntimeException, reason);
            CEnumerationPtr selector = map->GetNode("FileSelector");
            if (!selector.IsValid() || !selector->GetEntryByName(DeviceFileName))
                GCTHROW(RuntimeException, "The camera offers no firmware file.");
            step.done();
        }
        std::vector<uint8_t> image;
        {
            CStep step(observer, FirmwareUpdateProgressStep_AcquireUpdateData, ReadEstimate,
                       "Reading and checking the firmware image.");
            // The package may have changed since it was read: check it again.
            CFirmwarePackageReader reader(info.GetUpdateFilename());
            image = reader.readImage(info);
            step.done();
        }
        {
            CStep step(observer, FirmwareUpdateProgressStep_FileUpload, uploadEstimate,
                       "Uploading the firmware image to the camera.");
            FileProtocolAdapter adapter;
            if (!adapter.attach(map) || !adapter.openFile(DeviceFileName, std::ios_base::out | std::ios_base::trunc))
                GCTHROW(RuntimeException, "The camera's firmware file cannot be opened for writing.");
            // The largest piece one write may carry. From here to the final close, each failure
            // path closes the file before it throws.
            const int64_t unit = adapter.getBufSize(DeviceFileName, std::ios_base::out);
            if (unit <= 0) {
                adapter.closeFile(DeviceFileName);
                GCTHROW(RuntimeException, "The camera's firmware file takes no data.");
            }
            size_t offset = 0;
            int lastPercent = -1;
            while (offset < image.size()) {
                // The last piece may be shorter: 1000 bytes with a unit of 512 go out as 512 and
                // 488.
                const std::streamsize length = std::streamsize(std::min<size_t>(size_t(unit), image.size() - offset));
                // A partial write counts as a refusal and is not resumed.
                if (adapter.write(reinterpret_cast<const char*>(image.data()) + offset, std::streamoff(offset), length,
                                  DeviceFileName)
                    != length) {
                    adapter.closeFile(DeviceFileName);
                    GCTHROW(RuntimeException,
                            "The camera refused the firmware image at byte " + std::to_string(offset) + ".");
                }
                offset += size_t(length);
                const int percent = int(100.0 * double(offset) / double(image.size()));
                // Reports when a new step of five percent is reached, not for each piece. The
                // initial -1 divided by 5 is 0 in C++, so nothing is sent below 5 percent.
                if (percent / 5 != lastPercent / 5) {
                    step.progress(percent);
                    lastPercent = percent;
                }
            }
            // A failed close fails the update even though all writes went through.
            if (!adapter.closeFile(DeviceFileName))
                GCTHROW(RuntimeException, "The camera could not store the firmware image.");
            step.done();
        }
        {
            CStep step(observer, FirmwareUpdateProgressStep_DeviceReset, resetEstimate,
                       "Restarting the camera with the new firmware.");
            // The node map returned after the restart replaces the earlier one, and the version
            // check below has to use it.
            map = device.DeviceResetWhileUpdatingFirmware(0, info.RebootTime());
            if (!map)
                GCTHROW(RuntimeException, "The camera did not come back after its restart.");
            step.done();
        }
        {
            CStep step(observer, FirmwareUpdateProgressStep_FeatureAssert, AssertEstimate,
                       "Checking the firmware version.");
            // Drops cached values, so that the version is read from the restarted camera and not
            // remembered from before.
            map->InvalidateNodes();
            const std::string now =
                info.ExtractVersionFromDeviceFirmwareVersion(readString(*map, "DeviceFirmwareVersion"));
            // Compared as the manifest writes it, whereas the camera's text is reduced to digits
            // and dots first. A Version of "V1.2" would not equal a reported "1.2".
            const std::string wanted = info.GetInfo("Version");
            if (now != wanted)
                GCTHROW(RuntimeException,
                        "The camera reports firmware version " + now + " instead of " + wanted
                            + " after the update; it kept its previous firmware.");
            step.done();
        }
        device.CleanupAfterFirmwareUpdate();
        if (observer)
            observer->OnFirmwareUpdateEnd();
        return true;
    } catch (const GenICam::GenericException& e) {
        // Cleanup is attempted after a failure too. Its own exception is swallowed here, so that e
        // stays the one being handled and the plain throw below passes it on.
        try {
            device.CleanupAfterFirmwareUpdate();
        } catch (const GenICam::GenericException&) {
            // The failure that ended the update is the one to report.
        }
        if (!observer)
            throw;
        observer->OnFirmwareUpdateError(e);
        return false;
    }
}

} // namespace GenApi
