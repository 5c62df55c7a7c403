// Placeholder bodies until the engine lands.
#include <GenApi/GenApi.h>

namespace GenApi {

gcstring SaveFeatureStream(INodeMap&) { return {}; }
void LoadFeatureStream(INodeMap&, const gcstring&, const FeatureStreamOptions&) {}
gcstring FeatureStreamModelName(INodeMap&) { return {}; }

// The nested type is completed ahead of the constructor and destructor, because an owning smart
// pointer cannot destroy an incomplete type.
struct FileProtocolAdapter::Impl
{};
FileProtocolAdapter::FileProtocolAdapter() = default;
FileProtocolAdapter::~FileProtocolAdapter() = default;
// Takes no hold of the node map and answers false.
bool FileProtocolAdapter::attach(INodeMap*) { return false; }
bool FileProtocolAdapter::openFile(const char*, std::ios_base::openmode) { return false; }
bool FileProtocolAdapter::closeFile(const char*) { return false; }
// A transfer answers -1 rather than 0, so that it cannot be taken for a successful transfer of no
// bytes.
std::streamsize FileProtocolAdapter::write(const char*, std::streamoff, std::streamsize, const char*) { return -1; }
std::streamsize FileProtocolAdapter::read(char*, std::streamoff, std::streamsize, const char*) { return -1; }
int64_t FileProtocolAdapter::getBufSize(const char*, std::ios_base::openmode) { return 0; }
int64_t FileProtocolAdapter::getFileSize(const char*) { return -1; }
bool FileProtocolAdapter::deleteFile(const char*) { return false; }

} // namespace GenApi
