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

#include <vector>

namespace GenApi {

struct FeatureStreamOptions
{
    // Load: refuse a stream whose model differs from the node map's.
    bool checkModel = true;
    // Load: write the values a second time when a first pass left errors (for
    // features that depend on each other, such as Width and OffsetX).
    int passes = 2;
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

// The model name the stream header uses for this node map.
gcstring FeatureStreamModelName(INodeMap& map);

} // namespace GenApi
