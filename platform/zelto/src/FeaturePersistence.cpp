#include <Zelto/FeaturePersistence.h>

#include <GenApi/RegularFile.h>

#include <GenApi/FeatureStream.h>
#include <GenICam/GCException.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace Zelto {

namespace {

// Feature sets are text; a few hundred megabytes is past any real one.
const uint64_t kMaxFeatureSetSize = uint64_t(256) << 20;

GenApi::INodeMap& Require(GenApi::INodeMap* map)
{
    if (!map)
        throw GenICam::InvalidArgumentException("Feature persistence: no node map given.");
    return *map;
}

} // namespace

void CFeaturePersistence::LoadFromString(const GenICam::gcstring& features, GenApi::INodeMap* nodeMap, bool validate)
{
    if (features.size() > kMaxFeatureSetSize)
        throw GenICam::InvalidArgumentException("Feature set is too large (" + std::to_string(features.size())
                                                + " bytes; at most " + std::to_string(kMaxFeatureSetSize) + " bytes)");
    GenApi::FeatureStreamOptions options;
    options.passes = validate ? 2 : 1;
    GenApi::LoadFeatureStream(Require(nodeMap), features, options);
}

void CFeaturePersistence::SaveToString(GenICam::gcstring& features, GenApi::INodeMap* nodeMap)
{
    features = GenApi::SaveFeatureStream(Require(nodeMap));
}

void CFeaturePersistence::Load(const GenICam::gcstring& fileName, GenApi::INodeMap* nodeMap, bool validate)
{
    Require(nodeMap);
    const std::string text = GenApi::ReadRegularFile(fileName.c_str(), kMaxFeatureSetSize, "Feature set");
    LoadFromString(text.c_str(), nodeMap, validate);
}

void CFeaturePersistence::Save(const GenICam::gcstring& fileName, GenApi::INodeMap* nodeMap)
{
    const GenICam::gcstring text = GenApi::SaveFeatureStream(Require(nodeMap));
    // A temporary file beside the target, created exclusively, then renamed
    // over it: the target is either the old or the complete new set.
    // The temporary name is short, so that a target name of any allowed
    // length still leaves room for it.
    const std::string target = fileName.c_str();
    const size_t slash = target.rfind('/');
    std::string temp = (slash == std::string::npos ? std::string() : target.substr(0, slash + 1)) + ".fs-XXXXXX";
    const int fd = mkstemp(temp.data());
    if (fd < 0)
        throw GenICam::FileIOException("Cannot write the feature set '" + fileName + "': " + std::strerror(errno));
    // mkstemp makes the file private; a feature set gets the mode any new
    // file of the user gets.
    ::fchmod(fd, 0666 & ~GenApi::CurrentUmask());
    size_t written = 0;
    while (written < text.size()) {
        const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        written += size_t(n);
    }
    const bool ok = written == text.size() && ::fsync(fd) == 0;
    const int savedErrno = errno;
    ::close(fd);
    if (!ok || std::rename(temp.c_str(), fileName.c_str()) != 0) {
        const int error = ok ? errno : savedErrno;
        ::unlink(temp.c_str());
        throw GenICam::FileIOException("Cannot write the feature set '" + fileName + "': " + std::strerror(error));
    }
}

} // namespace Zelto
