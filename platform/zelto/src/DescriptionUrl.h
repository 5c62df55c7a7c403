// Where a device keeps its GenICam description: "local:" URLs point into the
// device's own register space ("local:///name.xml;address;length", numbers
// in hex, an optional "?SchemaVersion=..."), "file:" URLs to a file on this
// computer. The text read may be plain XML or a zip archive; the node-map
// factory tells them apart.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace Zelto::Internal {

// Reads length bytes at address of the device; throws on failure.
using PortReader = std::function<void(uint64_t address, void* buffer, size_t length)>;

// Throws GenICam RuntimeException for a malformed or unsupported URL and
// FileIOException for a file that cannot be read.
std::string ReadDescriptionUrl(const std::string& url, const PortReader& read);

} // namespace Zelto::Internal
