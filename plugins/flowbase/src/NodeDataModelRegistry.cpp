/*
 * Looks up model creators by name and type converters by their pair of types; an unknown key
 * yields an empty result, not an error.
 */
#include "Flowbase/NodeDataModelRegistry.h"

namespace Plugin {
namespace Flowbase {

CNodeDataModelRegistry::RegistryItemPtr CNodeDataModelRegistry::create(const QString& modelName) const
{
    auto it = m_registeredModelCreators.find(modelName);
    if (it == m_registeredModelCreators.end())
        return nullptr;
    return it->second();
}

void CNodeDataModelRegistry::registerTypeConverter(const TypeConverterId& id, TypeConverter converter)
{
    // Registering the same id again replaces the earlier converter.
    m_registeredTypeConverters[id] = std::move(converter);
}

TypeConverter CNodeDataModelRegistry::getTypeConverter(const SNodeDataType& from, const SNodeDataType& to) const
{
    auto it = m_registeredTypeConverters.find(TypeConverterId(from, to));
    // Callers get a default-constructed converter for an unregistered pair.
    if (it == m_registeredTypeConverters.end())
        return TypeConverter();
    return it->second;
}

} // namespace Flowbase
} // namespace Plugin
