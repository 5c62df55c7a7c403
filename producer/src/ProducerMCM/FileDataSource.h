// The GenICam descriptions embedded in the producer: the file table, the
// look-up by name and the description-file service of the module ports.
#pragma once

#include "InfoUtilities.h"

#include <cstdint>
#include <string>
#include <vector>

struct EmbeddedFileEntry
{
    const char* name;
    int64_t offset;
    uint64_t size;
    const char* sha1;
};

// Generated at build time: five files back to back, each followed by a NUL.
extern const EmbeddedFileEntry EmbeddedFileTable[5];
extern const uint8_t EmbeddedFileData[];

// The file's bytes and size, or null when the name is not in the table.
const uint8_t* FindEmbeddedFile(const char* name, uint64_t* size);
// The file's SHA1 as 40 lower-case hex digits, or empty when the name is unknown.
std::string GetEmbeddedFileSha1(const char* name);
// Replaces the vector's contents with the file's bytes; the name must be in the table.
void XmlHelper(std::vector<uint8_t>& bytes, const char* name);
// For a port id of the table, fills the bytes of its description file and a URL
// info for them at the given address; false (nothing changed) for any other id.
bool LoadModuleXml(const char* portId, std::vector<uint8_t>& bytes, boost::shared_ptr<IEnumerationInfo>& urlInfo,
                   uint64_t address);
