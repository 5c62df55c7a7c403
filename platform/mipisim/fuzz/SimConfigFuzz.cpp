// Fuzz target: the simulated capture device's configuration text
// (MIPISIM_DEVICES), as a test or a developer sets it.
//
// Besides "no crash" it checks what the parser promises of every node it
// takes: a name that is a file name under /dev, a kind it knows, a frame
// rate of 0 or within the sensor's range, a finite speed-up above 0, its own
// text as its spec; at most one node per entry; and that an entry is read
// alike on its own and among others.
#include "SimConfig.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

[[noreturn]] void broken(const char* what)
{
    std::fprintf(stderr, "invariant broken: %s\n", what);
    std::abort();
}

#define CHECK(condition)                                                                                               \
    do {                                                                                                               \
        if (!(condition))                                                                                              \
            broken(#condition);                                                                                        \
    } while (0)

bool same(const mipisim::NodeConfig& a, const mipisim::NodeConfig& b)
{
    return a.name == b.name && a.spec == b.spec && a.foreign == b.foreign && a.model == b.model && a.serial == b.serial
        && a.userName == b.userName && a.manufacturer == b.manufacturer && a.versionMajor == b.versionMajor
        && a.versionMinor == b.versionMinor && a.badMagic == b.badMagic && a.klixMajor == b.klixMajor
        && a.klixMinor == b.klixMinor && a.zeroSection == b.zeroSection && a.noCsi == b.noCsi && a.lanes == b.lanes
        && a.linkFrequency == b.linkFrequency && a.maxBuffers == b.maxBuffers && a.fps == b.fps
        && a.speedUp == b.speedUp && a.firstSequence == b.firstSequence && a.firstTimestampUs == b.firstTimestampUs
        && a.vanishAfter == b.vanishAfter && a.eioAfter == b.eioAfter && a.eioStuckAfter == b.eioStuckAfter
        && a.errorFrame == b.errorFrame && a.shortFrame == b.shortFrame && a.longFrame == b.longFrame
        && a.formatFault == b.formatFault;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::vector<mipisim::NodeConfig> nodes = mipisim::parseNodeConfigs(text);
    size_t entries = 1;
    for (char c : text)
        entries += c == ';';
    CHECK(nodes.size() <= entries);
    for (const mipisim::NodeConfig& node : nodes) {
        CHECK(!node.name.empty() && node.name.find('/') == std::string::npos);
        CHECK(node.foreign ? node.model.empty() : (node.model == "Alder5C" || node.model == "Birch13C"));
        CHECK(std::isfinite(node.fps));
        CHECK(node.fps == 0 || (node.fps >= mipisim::kMinFps && node.fps <= mipisim::kMaxFps));
        CHECK(node.speedUp >= mipisim::kMinSpeedUp && node.speedUp <= mipisim::kMaxSpeedUp);
        CHECK(node.firstTimestampUs < 0 || std::uint64_t(node.firstTimestampUs) <= mipisim::kMaxTimestampUs);
        CHECK(!node.spec.empty() && text.find(node.spec) != std::string::npos);
        CHECK(node.spec.find(';') == std::string::npos);
        // The entry on its own gives the same node.
        const std::vector<mipisim::NodeConfig> alone = mipisim::parseNodeConfigs(node.spec);
        CHECK(alone.size() == 1 && same(alone[0], node));
    }
    return 0;
}
