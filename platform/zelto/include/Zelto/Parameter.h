// Convenience access to one boolean feature of a node map.
#pragma once

#include <Zelto/ZeltoExport.h>

#include <GenICam/GCString.h>

namespace GenApi {
class INodeMap;
class IBoolean;
} // namespace GenApi

namespace Zelto {

class ZELTO_API CBooleanParameter
{
public:
    // A parameter that refers to no feature when the map has none of that
    // name or it is not a boolean.
    CBooleanParameter(GenApi::INodeMap& nodeMap, const char* name);
    bool IsValid() const { return m_node != nullptr; }
    bool IsReadable() const;
    bool IsWritable() const;
    // Throw the node's GenICam exceptions (AccessException when missing).
    bool GetValue() const;
    void SetValue(bool value);
    // Writes when the feature exists and is writable; false otherwise.
    bool TrySetValue(bool value);
    // The value when readable, else `defaultValue`.
    bool GetValueOrDefault(bool defaultValue) const;

private:
    GenApi::IBoolean* m_node = nullptr;
    GenICam::gcstring m_name;
};

} // namespace Zelto
