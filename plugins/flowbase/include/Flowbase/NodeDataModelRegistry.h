#pragma once

#include "Flowbase/FlowbaseGlobal.h"
#include "Flowbase/NodeDataModel.h"

#include <QHash>
#include <QString>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <unordered_map>

namespace Plugin {
namespace Flowbase {

// Hashes texts with Qt's own text hash.
struct SQStringHasher
{
    size_t operator()(const QString& text) const noexcept { return qHash(text); }
};

// Every kind of node model by name, and the converters between data types.
// One registry serves the whole application; the node service owns it and
// shares it with its scenes. Filled and read in the GUI thread only.
class FLOWBASE_EXPORT CNodeDataModelRegistry
{
public:
    using RegistryItemPtr = std::unique_ptr<CNodeDataModel>;
    using RegistryItemCreator = std::function<RegistryItemPtr()>;
    using RegisteredModelCreatorsMap = std::unordered_map<QString, RegistryItemCreator, SQStringHasher>;
    using RegisteredModelsCategoryMap = std::unordered_map<QString, QString, SQStringHasher>;
    using CategoriesSet = std::set<QString>;
    using RegisteredTypeConvertersMap = std::map<TypeConverterId, TypeConverter>;

    // Registers model class T under its name(); the first registration of a
    // name wins, a later one (and its category) is ignored.
    template <typename T>
    void registerModel(const QString& category = QStringLiteral("Nodes"))
    {
        RegistryItemCreator creator = []() { return RegistryItemPtr(new T()); };
        const QString name = creator()->name();
        if (m_registeredModelCreators.count(name))
            return;
        m_registeredModelCreators[name] = std::move(creator);
        m_categories.insert(category);
        m_registeredModelsCategory[name] = category;
    }

    // A new model of that name, owned by the caller; null when none is registered.
    RegistryItemPtr create(const QString& modelName) const;

    const RegisteredModelCreatorsMap& registeredModelCreators() const { return m_registeredModelCreators; }
    const RegisteredModelsCategoryMap& registeredModelsCategoryAssociation() const
    {
        return m_registeredModelsCategory;
    }
    const CategoriesSet& categories() const { return m_categories; }

    // Stores the converter under (from, to), replacing an earlier one.
    void registerTypeConverter(const TypeConverterId& id, TypeConverter converter);
    // The converter from one type to another; empty when there is none.
    TypeConverter getTypeConverter(const SNodeDataType& from, const SNodeDataType& to) const;

private:
    RegisteredModelsCategoryMap m_registeredModelsCategory;
    CategoriesSet m_categories;
    RegisteredModelCreatorsMap m_registeredModelCreators;
    RegisteredTypeConvertersMap m_registeredTypeConverters;
};

} // namespace Flowbase
} // namespace Plugin
