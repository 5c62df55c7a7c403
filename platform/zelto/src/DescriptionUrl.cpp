/*
 * Fetches the bytes of a device description from wherever its URL points. The scheme picks the
 * path: "local:" is parsed into an address and a length and read piecewise through the caller's
 * PortReader, "file:" is reduced to a path and read from disk. Both paths share one size limit,
 * and any other scheme ends in an exception.
 */
#include "DescriptionUrl.h"

#include <GenApi/RegularFile.h>
#include <GenICam/GCException.h>

#include <algorithm>
#include <cctype>

namespace Zelto::Internal {

namespace {
constexpr uint64_t MaxDescriptionSize = uint64_t(64) << 20;
} // namespace

std::string ReadDescriptionUrl(const std::string& url, const PortReader& read)
{
    // Used only to recognise the scheme; the path and the messages are cut from url, whose case
    // may matter.
    std::string lower = url;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](char c) { // ASCII, in any locale
        return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    });
    if (lower.compare(0, 6, "local:") == 0) {
        std::string rest = url.substr(6);
        const size_t query = rest.find('?');
        if (query != std::string::npos)
            rest.erase(query);
        while (!rest.empty() && rest.front() == '/')
            rest.erase(0, 1);
        const size_t first = rest.find(';');
        const size_t second = first == std::string::npos ? first : rest.find(';', first + 1);
        if (second == std::string::npos)
            throw GenICam::RuntimeException("Malformed description URL '" + url + "'.");
        uint64_t address = 0, length = 0;
        try {
            address = std::stoull(rest.substr(first + 1, second - first - 1), nullptr, 16);
            length = std::stoull(rest.substr(second + 1), nullptr, 16);
        } catch (const std::exception&) {
            throw GenICam::RuntimeException("Malformed description URL '" + url + "'.");
        }
        // Checked before the allocation below, because the length comes straight from the URL.
        if (length == 0 || length > MaxDescriptionSize)
            throw GenICam::RuntimeException("Description URL '" + url + "' gives an unusable size.");
        std::string data(length, '\0');
        for (uint64_t done = 0; done < length;) {
            // A length of 0x18000 is read as 65536 bytes, then 32768.
            const size_t chunk = size_t(std::min<uint64_t>(length - done, 64 * 1024));
            read(address + done, &data[done], chunk);
            done += chunk;
        }
        return data;
    }
    if (lower.compare(0, 5, "file:") == 0) {
        std::string path = url.substr(5);
        // "///tmp/a.xml" shrinks to "/tmp/a.xml": one slash stays, so the path remains absolute.
        while (path.size() > 1 && path[0] == '/' && path[1] == '/')
            path.erase(0, 1);
        const size_t query = path.find('?');
        if (query != std::string::npos)
            path.erase(query);
        // A device names this path: regular files only (no FIFO to block on,
        // no device), and no larger than a description can be.
        return GenApi::ReadRegularFile(path, MaxDescriptionSize, "The description file");
    }
    throw GenICam::RuntimeException("Description URL '" + url + "' has an unsupported scheme.");
}

} // namespace Zelto::Internal
