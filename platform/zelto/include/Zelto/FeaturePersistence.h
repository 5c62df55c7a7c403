// Feature sets: the streamable features of a node map as a text file
// (".zefs"). The text names the camera model; loading a set of another
// model is refused and changes nothing, as is a damaged set.
#pragma once

#include <Zelto/ZeltoExport.h>

#include <GenICam/GCString.h>

namespace GenApi {
class INodeMap;
}

namespace Zelto {

class ZELTO_API CFeaturePersistence
{
public:
    // Throws FileIOException (unreadable file) or the engine's exceptions
    // (RuntimeException for a damaged set, InvalidArgumentException for one
    // of another model). With validate, values the camera adjusts on a first
    // pass (dependent features) are written a second time.
    static void Load(const GenICam::gcstring& fileName, GenApi::INodeMap* nodeMap, bool validate = true);
    // Writes the file atomically: a failed save leaves an existing file as it was.
    static void Save(const GenICam::gcstring& fileName, GenApi::INodeMap* nodeMap);
    // As Load; text longer than a feature set file may be (256 MiB) is
    // refused with InvalidArgumentException.
    static void LoadFromString(const GenICam::gcstring& features, GenApi::INodeMap* nodeMap, bool validate = true);
    static void SaveToString(GenICam::gcstring& features, GenApi::INodeMap* nodeMap);
};

} // namespace Zelto
