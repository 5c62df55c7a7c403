// Loading descriptions: XML text, files and zip archives; parsed
// descriptions are kept for reuse until ClearCache.
#include "Engine.h"

#include <GenApi/RegularFile.h>

#include <GenApi/NodeMapFactory.h>

#include <zip.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <mutex>
#include <sstream>

namespace GenApi {

using namespace Detail;

// What one factory holds: the XML as it was parsed and the description parsed from it. Make fills
// it and returns it as const, so several node maps can be built over one description.
struct CNodeMapFactory::Impl
{
    gcstring xml;
    std::shared_ptr<const Description> description;
};

namespace {

// Uncompressed XML larger than this is refused (a zip can claim anything).
constexpr zip_uint64_t kMaxXmlSize = 256u << 20;

// Guards Cache(). Both are function-local statics, built on first use, so a factory created during
// static initialisation finds them ready.
std::mutex& CacheMutex()
{
    static std::mutex m;
    return m;
}
// The key is the full XML text, not a file name: the same text from a file, a zip or a string
// shares one entry, and one changed byte gives another.
std::unordered_map<std::string, std::shared_ptr<const Description>>& Cache()
{
    static std::unordered_map<std::string, std::shared_ptr<const Description>> c;
    return c;
}

bool LooksZipped(const void* data, size_t size) { return size >= 4 && std::memcmp(data, "PK\x03\x04", 4) == 0; }

// Parsing runs between two short locked sections, so a long parse does not hold up other threads.
// Two threads that miss on the same text both parse it; emplace keeps the first entry and the
// other thread goes on with its own description. A parse that throws caches nothing.
std::shared_ptr<const CNodeMapFactory::Impl> Make(gcstring xml)
{
    auto impl = std::make_shared<CNodeMapFactory::Impl>();
    {
        std::lock_guard<std::mutex> guard(CacheMutex());
        const auto it = Cache().find(xml);
        if (it != Cache().end()) {
            impl->description = it->second;
            impl->xml = std::move(xml);
            return impl;
        }
    }
    impl->description = ParseDescription(xml);
    {
        std::lock_guard<std::mutex> guard(CacheMutex());
        Cache().emplace(xml, impl->description);
    }
    // Moved last, because the parser and the cache key both still needed the text.
    impl->xml = std::move(xml);
    return impl;
}

} // namespace

// Returns the first entry whose name ends in .xml in any letter case, and throws when there is
// none.
gcstring UnzipXml(const void* data, size_t size)
{
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* source = zip_source_buffer_create(data, size, 0, &error);
    if (!source) {
        zip_error_fini(&error);
        GCTHROW(RuntimeException, "Zipped description: cannot read the buffer");
    }
    zip_t* archive = zip_open_from_source(source, ZIP_RDONLY, &error);
    if (!archive) {
        const std::string why = zip_error_strerror(&error);
        // After a failed open the source still belongs to the caller; after a successful one the
        // archive owns it. The error text is copied first because it lives in the zip_error_t.
        zip_source_free(source);
        zip_error_fini(&error);
        GCTHROW(RuntimeException, "Zipped description is not a zip archive: " + why);
    }
    zip_error_fini(&error);
    // Closes the archive on every way out, including the throws below.
    struct Closer
    {
        zip_t* a;
        ~Closer() { zip_discard(a); }
    } closer{archive};
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t st;
        zip_stat_init(&st);
        if (zip_stat_index(archive, static_cast<zip_uint64_t>(i), 0, &st) != 0 || !st.name)
            continue;
        const size_t len = std::strlen(st.name);
        if (len < 4 || strcasecmp(st.name + len - 4, ".xml") != 0)
            continue;
        // Checked before the string is allocated, so an entry that claims more than 256 MiB fails
        // here and not in the allocation.
        if (!(st.valid & ZIP_STAT_SIZE) || st.size > kMaxXmlSize)
            GCTHROW(RuntimeException, std::string("Zipped description: '") + st.name + "' is too large");
        zip_file_t* file = zip_fopen_index(archive, static_cast<zip_uint64_t>(i), 0);
        if (!file)
            GCTHROW(RuntimeException, std::string("Zipped description: cannot open '") + st.name + "'");
        std::string xml(static_cast<size_t>(st.size), '\0');
        const zip_int64_t n = zip_fread(file, &xml[0], st.size);
        zip_fclose(file);
        // A short read is an error, so the parser does not get text padded with zero bytes.
        if (n < 0 || static_cast<zip_uint64_t>(n) != st.size)
            GCTHROW(RuntimeException, std::string("Zipped description: '") + st.name + "' is damaged");
        return xml;
    }
    GCTHROW(RuntimeException, "Zipped description holds no .xml file");
}

CNodeMapFactory::CNodeMapFactory(EContentType type, const gcstring& fileName)
{
    // Descriptions are text of a few megabytes at most.
    const std::string data = ReadRegularFile(fileName.c_str(), uint64_t(256) << 20, "Description file");
    *this = CNodeMapFactory(type, data.data(), data.size());
}

CNodeMapFactory::CNodeMapFactory(EContentType type, const void* data, size_t size)
{
    if (!data && size)
        GCTHROW(InvalidArgumentException, "Description: null data");
    if (type == ContentType_ZippedXml || (type == ContentType_Auto && LooksZipped(data, size)))
        m_impl = Make(UnzipXml(data, size));
    else
        m_impl = Make(gcstring(static_cast<const char*>(data), size));
}

CNodeMapFactory::CNodeMapFactory(const CNodeMapFactory&) = default;
CNodeMapFactory& CNodeMapFactory::operator=(const CNodeMapFactory&) = default;
CNodeMapFactory::CNodeMapFactory(CNodeMapFactory&&) noexcept = default;
CNodeMapFactory& CNodeMapFactory::operator=(CNodeMapFactory&&) noexcept = default;
CNodeMapFactory::~CNodeMapFactory() = default;

// Each call builds a separate map with its own nodes and values; the description is shared.
std::unique_ptr<INodeMap> CNodeMapFactory::CreateNodeMap(const gcstring& deviceName) const
{
    return std::make_unique<CNodeMap>(m_impl->description, deviceName);
}

// Factories and node maps that exist keep their description through their shared pointers. The
// next load of the same text parses it again.
void CNodeMapFactory::ClearCache()
{
    std::lock_guard<std::mutex> guard(CacheMutex());
    Cache().clear();
}

const gcstring& CNodeMapFactory::GetXml() const { return m_impl->xml; }

std::unique_ptr<INodeMap> CreateNodeMapFromXml(const gcstring& xml, const gcstring& deviceName)
{
    return CNodeMapFactory::FromXmlString(xml).CreateNodeMap(deviceName);
}

std::unique_ptr<INodeMap> CreateNodeMapFromFile(const gcstring& fileName, const gcstring& deviceName)
{
    return CNodeMapFactory(ContentType_Auto, fileName).CreateNodeMap(deviceName);
}

} // namespace GenApi
