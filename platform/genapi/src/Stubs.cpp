// Placeholder bodies until the engine lands.
#include <GenApi/GenApi.h>

namespace GenApi {

struct CNodeMapFactory::Impl
{
    gcstring xml;
};

CNodeMapFactory::CNodeMapFactory(EContentType, const gcstring&) { GCTHROW(RuntimeException, "not implemented"); }
CNodeMapFactory::CNodeMapFactory(EContentType, const void*, size_t) { GCTHROW(RuntimeException, "not implemented"); }
CNodeMapFactory::CNodeMapFactory(const CNodeMapFactory&) = default;
CNodeMapFactory& CNodeMapFactory::operator=(const CNodeMapFactory&) = default;
CNodeMapFactory::CNodeMapFactory(CNodeMapFactory&&) noexcept = default;
CNodeMapFactory& CNodeMapFactory::operator=(CNodeMapFactory&&) noexcept = default;
CNodeMapFactory::~CNodeMapFactory() = default;
std::unique_ptr<INodeMap> CNodeMapFactory::CreateNodeMap(const gcstring&) const { return nullptr; }
void CNodeMapFactory::ClearCache() {}
const gcstring& CNodeMapFactory::GetXml() const { return m_impl->xml; }
std::unique_ptr<INodeMap> CreateNodeMapFromXml(const gcstring& xml, const gcstring& name)
{
    return CNodeMapFactory::FromXmlString(xml).CreateNodeMap(name);
}
std::unique_ptr<INodeMap> CreateNodeMapFromFile(const gcstring& file, const gcstring& name)
{
    return CNodeMapFactory(ContentType_Auto, file).CreateNodeMap(name);
}
gcstring UnzipXml(const void*, size_t) { GCTHROW(RuntimeException, "not implemented"); }
bool Deregister(CallbackHandleType) { return false; }

gcstring SaveFeatureStream(INodeMap&) { return {}; }
void LoadFeatureStream(INodeMap&, const gcstring&, const FeatureStreamOptions&) {}
gcstring FeatureStreamModelName(INodeMap&) { return {}; }

struct FileProtocolAdapter::Impl
{};
FileProtocolAdapter::FileProtocolAdapter() = default;
FileProtocolAdapter::~FileProtocolAdapter() = default;
bool FileProtocolAdapter::attach(INodeMap*) { return false; }
bool FileProtocolAdapter::openFile(const char*, std::ios_base::openmode) { return false; }
bool FileProtocolAdapter::closeFile(const char*) { return false; }
std::streamsize FileProtocolAdapter::write(const char*, std::streamoff, std::streamsize, const char*) { return -1; }
std::streamsize FileProtocolAdapter::read(char*, std::streamoff, std::streamsize, const char*) { return -1; }
int64_t FileProtocolAdapter::getBufSize(const char*, std::ios_base::openmode) { return 0; }
int64_t FileProtocolAdapter::getFileSize(const char*) { return -1; }
bool FileProtocolAdapter::deleteFile(const char*) { return false; }

} // namespace GenApi
