/*
 * Turns the configuration text into a list of nodes, in the order written. Entries are separated
 * by ';' and their fields by ','; the first field is name=model and the rest are key=value
 * options. Each entry is built in a local node that joins the result only when all its fields were
 * understood. A bad field drops its whole entry with a message on stderr, and parsing goes on with
 * the next one.
 */
#include "SimConfig.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sstream>

#include <locale.h>

namespace mipisim {

namespace {

// The variable is read in the program that loaded the simulator, after that
// program may have set a locale with a decimal comma; its numbers keep the
// decimal point (a ',' separates the options).
double toDouble(const std::string& text, char** end)
{
    // Created once and kept for the life of the process; if that fails, strtod with the program's
    // current locale is the fallback.
    static const locale_t classic = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    return classic ? strtod_l(text.c_str(), end, classic) : std::strtod(text.c_str(), end);
}

// Empty parts are dropped, so doubled or trailing separators do no harm: "a;;b;" gives a and b.
std::vector<std::string> split(const std::string& text, char separator)
{
    std::vector<std::string> parts;
    std::string part;
    std::istringstream stream(text);
    while (std::getline(stream, part, separator))
        if (!part.empty())
            parts.push_back(part);
    return parts;
}

// Needs two numbers joined by a dot, each at most 65535. Text after the second is not looked at,
// so "2.3.1" gives 2 and 3. On failure the outputs keep their values.
bool parseVersion(const std::string& text, std::uint16_t& major, std::uint16_t& minor)
{
    unsigned a = 0, b = 0;
    if (std::sscanf(text.c_str(), "%u.%u", &a, &b) != 2 || a > 0xFFFF || b > 0xFFFF)
        return false;
    major = static_cast<std::uint16_t>(a);
    minor = static_cast<std::uint16_t>(b);
    return true;
}

} // namespace

std::vector<NodeConfig> parseNodeConfigs(const std::string& text)
{
    std::vector<NodeConfig> nodes;
    for (const std::string& entry : split(text, ';')) {
        const std::vector<std::string> fields = split(entry, ',');
        NodeConfig node;
        // The preloaded library compares this text to decide whether a node keeps its state, so
        // even reordered options make a new node.
        node.spec = entry;
        // An entry made only of commas has no fields and is rejected here.
        bool good = !fields.empty();
        std::size_t i = 0;
        for (; good && i < fields.size(); ++i) {
            // Only the first '=' divides the field, so a value may contain more of them.
            const std::size_t eq = fields[i].find('=');
            if (eq == std::string::npos) {
                good = false;
                break;
            }
            const std::string key = fields[i].substr(0, eq);
            const std::string value = fields[i].substr(eq + 1);
            if (i == 0) {
                node.name = key;
                if (value == "foreign")
                    node.foreign = true;
                else if (value == "Alder5C" || value == "Birch13C")
                    node.model = value;
                else
                    good = false;
                // The name is matched against whatever follows "/dev/" in a path, so it must be a
                // single path component. An unknown model has already cleared good, which this
                // keeps.
                good = good && !key.empty() && key.find('/') == std::string::npos;
            } else if (key == "serial") {
                node.serial = value;
            } else if (key == "user") {
                node.userName = value;
            } else if (key == "manufacturer") {
                node.manufacturer = value;
            } else if (key == "version") {
                good = parseVersion(value, node.versionMajor, node.versionMinor);
            } else if (key == "magic") {
                node.badMagic = value == "bad";
            } else if (key == "klix") {
                good = parseVersion(value, node.klixMajor, node.klixMinor);
            } else if (key == "zerosection") {
                // Only "1" switches this on; any other value means off and is not an error.
                node.zeroSection = value == "1";
            } else if (key == "nocsi") {
                node.noCsi = value == "1";
            } else if (key == "lanes") {
                // Base 0 reads "0x10" as 16 and "010" as 8. Text without a number gives 0 and does
                // not reject the entry.
                node.lanes = static_cast<unsigned>(std::strtoul(value.c_str(), nullptr, 0));
            } else if (key == "linkfreq") {
                node.linkFrequency = std::strtoull(value.c_str(), nullptr, 0);
            } else if (key == "buffers") {
                node.maxBuffers = static_cast<unsigned>(std::strtoul(value.c_str(), nullptr, 0));
            } else if (key == "fps") {
                // 0: as fast as buffers return; else a rate the sensor can run at.
                char* end = nullptr;
                node.fps = toDouble(value, &end);
                // The two checks on end refuse an empty value and trailing text such as "30x";
                // isfinite refuses the "inf" and "nan" that strtod accepts. Zero is let through
                // separately because it lies outside the range of rates.
                good = end != value.c_str() && *end == '\0' && std::isfinite(node.fps)
                    && (node.fps == 0 || (node.fps >= kMinFps && node.fps <= kMaxFps));
            } else if (key == "vanish" || key == "eio" || key == "eiostuck" || key == "errorframe"
                       || key == "shortframe" || key == "longframe") {
                char* end = nullptr;
                // These are always decimal, so "010" means 10 here, unlike in the options read
                // with base 0.
                const std::uint64_t frame = std::strtoull(value.c_str(), &end, 10);
                good = end != value.c_str() && *end == '\0';
                // The six options share one parser, and the reference picks the field to set. A
                // new key needs a place both in the condition above and in this chain, or it lands
                // in longFrame.
                std::uint64_t& target = key == "vanish" ? node.vanishAfter
                    : key == "eio"                      ? node.eioAfter
                    : key == "eiostuck"                 ? node.eioStuckAfter
                    : key == "errorframe"               ? node.errorFrame
                    : key == "shortframe"               ? node.shortFrame
                                                        : node.longFrame;
                target = frame;
            } else if (key == "sequence" || key == "timestamp") {
                char* end = nullptr;
                // strtoull reports overflow through errno but does not clear it on success, so an
                // old error would otherwise reject a good number.
                errno = 0;
                const unsigned long long number = std::strtoull(value.c_str(), &end, 0);
                // strtoull accepts a minus sign and wraps the result: "-18446744073709551615"
                // would come out as 1 and pass the range check.
                good = end != value.c_str() && *end == '\0' && value[0] != '-' && errno == 0
                    && (key == "timestamp" ? number <= kMaxTimestampUs : number <= 0xFFFFFFFFull);
                if (key == "sequence")
                    node.firstSequence = std::uint32_t(number);
                else
                    node.firstTimestampUs = std::int64_t(number);
            } else if (key == "sfmt") {
                using Fault = NodeConfig::FormatFault;
                // An unknown word becomes None, which the next check treats as an error; there is
                // no way to spell "no fault" other than leaving the option out.
                node.formatFault = value == "size" ? Fault::Size
                    : value == "format"            ? Fault::PixelFormat
                    : value == "line"              ? Fault::Line
                    : value == "nosize"            ? Fault::NoSize
                                                   : Fault::None;
                good = node.formatFault != Fault::None;
            } else if (key == "speedup") {
                char* end = nullptr;
                node.speedUp = toDouble(value, &end);
                // Unlike fps, 0 has no special meaning and must satisfy the range like any other
                // value.
                good = end != value.c_str() && *end == '\0' && std::isfinite(node.speedUp)
                    && node.speedUp >= kMinSpeedUp && node.speedUp <= kMaxSpeedUp;
            } else {
                good = false;
            }
            if (!good)
                break;
        }
        // The loop breaks before advancing, so i still points at the field that failed. With
        // "video0=Alder5C,video1=Birch13C" it is 1, the message names "video1=Birch13C" with the
        // hint about ';', and neither node is created.
        if (!good) {
            // Name the part not understood: a ',' between two nodes makes
            // the second node look like an option of the first.
            const std::string part = i < fields.size() ? fields[i] : entry;
            // The first field is left out because a model name is expected there.
            const bool looksLikeNode = i > 0
                && (part.find("=Alder5C") != std::string::npos || part.find("=Birch13C") != std::string::npos
                    || part.find("=foreign") != std::string::npos);
            std::fprintf(stderr, "mipisim: ignoring the node entry '%s': '%s' is not understood%s\n", entry.c_str(),
                         part.c_str(), looksLikeNode ? " (separate nodes with ';', a node's options with ',')" : "");
            continue;
        }
        // Names are not compared with earlier entries; when two are equal, a lookup that walks the
        // list in order finds the first.
        nodes.push_back(node);
    }
    return nodes;
}

} // namespace mipisim
