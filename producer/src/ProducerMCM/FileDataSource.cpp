/*
 * Finds the GenICam description files embedded in the producer and loads the one that belongs to a
 * module port. LoadModuleXml matches the port id in kPortFiles, XmlHelper copies that file's bytes
 * out of the embedded data, and a URL info is built from their size and SHA1. Look-ups by file
 * name go through FindEntry, a linear, case-sensitive search.
 */
#include "FileDataSource.h"

#include "UrlInfoVector.h"

#include <boost/make_shared.hpp>

#include <cassert>
#include <cstring>

namespace {
// fileName must exist in EmbeddedFileTable, because XmlHelper throws for a name it cannot find;
// urlName is only what the URL info carries.
struct PortFile
{
    const char* portId;
    const char* fileName;
    const char* urlName;
};

const PortFile kPortFiles[] = {
    {"Vardek Klix GenTL System Module", "System.xml", "GenTLSystem.xml"},
    {"Vardek Klix GenTL Interface Module", "Interface.xml", "GenTLInterface.xml"},
    {"Vardek Klix GenTL Device Port", "DeviceMCM.xml", "GenTLDevice.xml"},
    {"Vardek Klix GenTL Stream Port", "DataStreamMCM.xml", "GenTLStream.xml"},
    {"Vardek Klix Device Port", "genicam.xml", "RemoteDevice.xml"},
};

const EmbeddedFileEntry* FindEntry(const char* name)
{
    if (name == nullptr)
        return nullptr;
    for (const auto& entry : EmbeddedFileTable) {
        if (std::strcmp(entry.name, name) == 0)
            return &entry;
    }
    return nullptr;
}
} // namespace

const uint8_t* FindEmbeddedFile(const char* name, uint64_t* size)
{
    const EmbeddedFileEntry* entry = FindEntry(name);
    if (entry == nullptr)
        return nullptr;
    if (size)
        *size = entry->size;
    return EmbeddedFileData + entry->offset;
}

std::string GetEmbeddedFileSha1(const char* name)
{
    const EmbeddedFileEntry* entry = FindEntry(name);
    return entry ? entry->sha1 : std::string();
}

void XmlHelper(std::vector<uint8_t>& bytes, const char* name)
{
    uint64_t size = 0;
    const uint8_t* data = FindEmbeddedFile(name, &size);
    // Debug builds stop here; with NDEBUG the test below throws instead.
    assert(data != NULL && "Could not find resource name");
    if (data == nullptr)
        throw std::logic_error("Could not find resource name");
    bytes.assign(data, data + size);
}

bool LoadModuleXml(const char* portId, std::vector<uint8_t>& bytes, boost::shared_ptr<IEnumerationInfo>& urlInfo,
                   uint64_t address)
{
    if (portId == nullptr)
        return false;
    for (const auto& port : kPortFiles) {
        if (std::strcmp(port.portId, portId) != 0)
            continue;
        // Filled before the URL info is made, because bytes.size() goes into it.
        XmlHelper(bytes, port.fileName);
        const std::string sha1 = GetEmbeddedFileSha1(port.fileName);
        urlInfo = boost::make_shared<CDefaultUrlInfo>(port.urlName, address, bytes.size(), 1, 1, 0, 1, 0, false,
                                                      sha1.c_str());
        return true;
    }
    return false;
}
