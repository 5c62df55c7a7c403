// Saving and loading the streamable features of a node map as text.
//
// Format (UTF-8, one item per line):
//   # GenApi feature stream 1
//   # Model: <DeviceModelName, or the description's ModelName>
//   # Vendor: <DeviceVendorName, or the description's VendorName>
//   <FeatureName>\t<value as IValue::ToString writes it>
// Features behind selectors are written once per selector value, each group
// preceded by the selector line that selects it, so loading replays the walk.
// Lines starting with '#' after the header are comments.
#pragma once

#include <GenApi/Interfaces.h>

#include <cstddef>
#include <functional>
#include <vector>

namespace GenApi {

// Why a load refused a stream.
enum class FeatureStreamFault
{
    None,
    TooManyValues, // more value lines than FeatureStreamOptions::maxValues
    NotAStream,    // not the format, or damaged (cut short, checksum)
    Refused,       // the device does not take its values (model, features, values)
};

struct FeatureStreamOptions
{
    // Load: refuse a stream whose model differs from the node map's.
    bool checkModel = true;
    // Load: write the values a second time when a first pass left errors (for
    // features that depend on each other, such as Width and OffsetX).
    int passes = 2;
    // Load: refuse, before anything is parsed, a stream of more value lines
    // (0: no bound).
    size_t maxValues = 0;
    // Load: called after each value written, with the values of the pass
    // done and its number of values; it must not throw.
    std::function<void(size_t done, size_t total)> progress;
    // Load: when set, why a refused stream was refused (None otherwise).
    FeatureStreamFault* fault = nullptr;
};

// What a load wrote: each value line of the stream, in file order (a
// feature behind a selector once per selector position it was written at).
struct FeatureStreamValue
{
    gcstring name;
    gcstring value;
};
using FeatureStreamValues = std::vector<FeatureStreamValue>;

// Writes every streamable, readable-and-writable feature. Throws GenICam
// exceptions on node failures (AccessException etc.). values, when given,
// is the number of feature values the stream holds (0: a stream of its
// header and checksum alone, as for a device without streamable features).
gcstring SaveFeatureStream(INodeMap& map, size_t* values = nullptr);

// Parses and checks the whole text first (header, model, known and writable
// features, value syntax); a bad stream throws RuntimeException (or
// InvalidArgumentException for a foreign model) and changes nothing. Then
// writes the values in file order under the node map's lock. Returns the
// values written (empty for a stream that holds none).
FeatureStreamValues LoadFeatureStream(INodeMap& map, const gcstring& text, const FeatureStreamOptions& options = {});

// The most value lines a save of this node map can write (every streamable
// feature once, those behind selectors once per selector position), counted
// without writing anything.
size_t FeatureStreamCapacity(INodeMap& map);

// The model name the stream header uses for this node map.
gcstring FeatureStreamModelName(INodeMap& map);

} // namespace GenApi
