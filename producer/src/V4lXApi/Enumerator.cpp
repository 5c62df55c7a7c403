/*
 * Finds the capture nodes that belong to one camera model. Discover lists the candidate nodes, has
 * GetDeviceInfo open and question each one, compares the model name in the record and reports a
 * match to the callee. A node that cannot be opened or does not answer is skipped, and the pass
 * goes on with the next.
 */
#include "Enumerator.h"

#include "V4lXTrace.h"

#include <fcntl.h>
#include <glob.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace V4lX {

std::vector<std::string> Enumerator::GetFileList(const char* pattern)
{
    std::vector<std::string> files;
    // Zeroed so that globfree can be called on the failure path too. No match also counts as
    // failure and gives an empty list.
    glob_t found{};
    const int result = glob(pattern, 0, nullptr, &found);
    if (result != 0) {
        V4LX_TRACE(TraceDiscovery, 2, "%s: glob(%s) failed: ret = %d", "GetFileList", pattern, result);
    } else {
        // glob sorts by text, so /dev/video10 comes before /dev/video2.
        for (std::size_t i = 0; i < found.gl_pathc; ++i)
            files.emplace_back(found.gl_pathv[i]);
    }
    globfree(&found);
    return files;
}

std::uint32_t Enumerator::GetDeviceInfo(const std::string& path, DriverDeviceInformation& record)
{
    const int descriptor = ::open(path.c_str(), O_RDONLY);
    if (descriptor < 0) {
        V4LX_TRACE(TraceDiscovery, 5, "%s: open '%s' failed: %s", "GetDeviceInfo", path.c_str(), std::strerror(errno));
        return 0;
    }
    std::uint32_t result = 0;
    const std::uint32_t version = GetDriverInterfaceVersion(descriptor);
    // The order matters: version 0 means no answer and must stop here, or DriverVersionIsGood
    // would log a mismatch with 0.0 for each foreign node.
    if (version != 0 && DriverVersionIsGood(version) && GetDriverDeviceInformation(descriptor, record))
        result = 1;
    // A failed close turns the answer into 0 even when the record was filled.
    if (::close(descriptor) != 0) {
        V4LX_TRACE(TraceDiscovery, 2, "%s: close '%s' failed: %s", "GetDeviceInfo", path.c_str(), std::strerror(errno));
        return 0;
    }
    return result;
}

void Enumerator::Discover(Callee* callee) const
{
    if (!callee)
        return;
    const char* model = m_modelName.c_str();
    const std::vector<std::string> files = GetFileList("/dev/video*");
    bool found = false;
    for (const std::string& path : files) {
        V4LX_TRACE(TraceDiscovery, 5, "%s: trying %s for '%s'", "Discover", path.c_str(), model);
        DriverDeviceInformation record;
        // The record has no initialisers of its own; without this it would start with
        // indeterminate bytes.
        std::memset(&record, 0, sizeof record);
        if (GetDeviceInfo(path, record) == 0)
            continue;
        // The comparison is exact, including case.
        if (fieldText(record.modelName) != m_modelName)
            continue;
        DeviceDiscoveryInfo info;
        info.gencpVersion = record.gencpVersion;
        info.manufacturerName = fieldText(record.manufacturerName);
        info.modelName = fieldText(record.modelName);
        info.familyName = fieldText(record.familyName);
        info.deviceVersion = fieldText(record.deviceVersion);
        info.manufacturerInfo = fieldText(record.manufacturerInfo);
        info.serialNumber = fieldText(record.serialNumber);
        info.userDefinedName = fieldText(record.userDefinedName);
        info.devicePath = path;
        if (TraceEnabled(TraceDiscovery, 5)) {
            V4lXTrace("%s: using %s for '%s'", "Discover", path.c_str(), model);
            // The version packs major and minor like the interface version: 0x00010003 prints as
            // 1.3.
            V4lXTrace("%s:  gencpVersion=%d.%d", "Discover", int(info.gencpVersion >> 16),
                      int(info.gencpVersion & 0xFFFF));
            V4lXTrace("%s:  manufacturerName=%s", "Discover", info.manufacturerName.c_str());
            V4lXTrace("%s:  modelName=%s", "Discover", info.modelName.c_str());
            V4lXTrace("%s:  familyName=%s", "Discover", info.familyName.c_str());
            V4lXTrace("%s:  deviceVersion=%s", "Discover", info.deviceVersion.c_str());
            V4lXTrace("%s:  manufacturerInfo=%s", "Discover", info.manufacturerInfo.c_str());
            V4lXTrace("%s:  serialNumber=%s", "Discover", info.serialNumber.c_str());
            V4lXTrace("%s:  userDefinedName=%s", "Discover", info.userDefinedName.c_str());
        }
        // The info lives on this pass's stack; a callee that needs it later has to copy it, not
        // keep the pointer.
        callee->OnDeviceDiscovered(&info);
        found = true;
    }
    if (!found)
        V4LX_TRACE(TraceDiscovery, 4, "Didn't find a matching capture device for '%s'", model);
}

} // namespace V4lX
