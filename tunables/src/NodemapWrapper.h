#pragma once

#include "FileParameter.h"
#include "TypedParameters.h"

#include <QHash>

namespace Tunables {
namespace Internal {

// Stands between the collection and one node map: creates parameters on
// demand, keeps those it could bind (so a name always gives the same
// object) and re-binds them when the map changes. It takes no lock: the
// collection calls it under the object-state lock.
class CNodemapWrapper : public IEnumValueAdvancedParameterAccessSource
{
public:
    CNodemapWrapper(const QString& name, QSharedPointer<CModeratedCallbackDecouplerThread> decoupler,
                    QSharedPointer<CObjectState> objectState);
    ~CNodemapWrapper() override;

    QString GetWrapperName() const { return m_name; }
    bool isValid() const { return m_nodeMap != nullptr; }
    GenApi::INodeMap* nodeMap() const { return m_nodeMap; }

    // Re-binds every kept parameter to map (null detaches). False when a
    // parameter failed to re-bind; the map is then left detached.
    bool Attach(GenApi::INodeMap* map);
    void setCallbacksEnabled(bool enabled);
    void enableCallbacks() { setCallbacksEnabled(true); }
    void disableCallbacks() { setCallbacksEnabled(false); }

    // named: the node of name in the bound map when the caller has found it
    // already (it is then not looked up again).
    QSharedPointer<IParameter> lookUpWithUnknownTypeInTunables(const QString& name, bool alias,
                                                               GenApi::INode* named = nullptr);
    template <typename T>
    QSharedPointer<T> lookUpWithKnownTypeInTunables(const QString& name);
    bool containsWithUnknownTypeInTunables(const QString& name, bool alias) const;
    template <typename T>
    bool containsWithKnownType(const QString& name) const;

    QSharedPointer<IAdvancedParameterAccess> getAdvancedParameterAccess(const QString& enumName,
                                                                        const QString& entryName) override;

    bool loadFeatureStreamFromString(const QString& text, QString& errorMessage);
    bool loadFeatureStream(const QString& fileName, QString& errorMessage, QStringList* written = nullptr,
                           EFeatureStreamFault* fault = nullptr, const FeatureStreamProgress& progress = {});
    QString saveFeatureStreamToString(int* values = nullptr);

    QString buildPath(GenApi::INode* node) const;
    QStringList getParameterRelationFromTunables(const QString& name, EParameterRelation relation, bool flag);
    // The parameters of the features of the category name, in its order.
    QList<QSharedPointer<IParameter>> getChildParametersFromTunables(const QString& name);
    QString depthSearch(const QString& name, bool& found, const QString& category);
    QStringList getParameterPaths() const;
    void invalidate();
    void poll(long elapsedTime);

    QSharedPointer<IFileParameter> createFileParameter(const QString& fileName);

    static void raiseExceptionIfArgumentNull(const QString& value, const QString& message);

private:
    template <typename T>
    QSharedPointer<T> createAndAddToListIfNoDummy(const QString& name, bool alias, GenApi::INode* named = nullptr);
    template <typename Body>
    bool loadWithCallbacksOff(Body&& body, QString& errorMessage);

    // Looked up by name for every feature a tree shows: hashed, not ordered.
    QHash<QString, QSharedPointer<IParameter>> m_parameters;
    // The features of the categories asked for so far, for the node map bound
    // now (a category's features are fixed within one node map): a feature
    // tree asks for them each time it is built.
    QHash<QString, QList<QSharedPointer<IParameter>>> m_childParameters;
    GenApi::INodeMap* m_nodeMap = nullptr;
    QSharedPointer<CObjectState> m_objectState;
    QString m_name;
    QSharedPointer<CModeratedCallbackDecouplerThread> m_decoupler;
};

// The GenApi interface a typed parameter class binds.
template <typename T>
struct GenApiInterfaceOf;
template <>
struct GenApiInterfaceOf<CIntegerParameter>
{
    using type = GenApi::IInteger;
};
template <>
struct GenApiInterfaceOf<CFloatParameter>
{
    using type = GenApi::IFloat;
};
template <>
struct GenApiInterfaceOf<CBooleanParameter>
{
    using type = GenApi::IBoolean;
};
template <>
struct GenApiInterfaceOf<CEnumParameter>
{
    using type = GenApi::IEnumeration;
};
template <>
struct GenApiInterfaceOf<CStringParameter>
{
    using type = GenApi::IString;
};
template <>
struct GenApiInterfaceOf<CCommandParameter>
{
    using type = GenApi::ICommand;
};
template <>
struct GenApiInterfaceOf<CPortParameter>
{
    using type = GenApi::IPort;
};

template <typename T>
QSharedPointer<T> CNodemapWrapper::createAndAddToListIfNoDummy(const QString& name, bool alias, GenApi::INode* named)
{
    QSharedPointer<T> parameter(new T(name, m_name, m_objectState, m_decoupler, nullptr));
    parameter->setAlias(alias);
    const bool bound = named && m_nodeMap ? parameter->attachNamed(m_nodeMap, named) : parameter->attach(m_nodeMap);
    if constexpr (std::is_same_v<T, CEnumParameter>)
        parameter->setEnumValueAdvancedParameterAccessSource(this);
    if (bound)
        m_parameters.insert(alias ? name + QStringLiteral("/Alias") : name, parameter);
    return parameter;
}

template <typename T>
QSharedPointer<T> CNodemapWrapper::lookUpWithKnownTypeInTunables(const QString& name)
{
    raiseExceptionIfArgumentNull(name, QStringLiteral("parameterName"));
    auto it = m_parameters.constFind(name);
    if (it != m_parameters.constEnd()) {
        // Held under another class: this look-up yields nothing for the name.
        return it.value().template dynamicCast<T>();
    }
    return createAndAddToListIfNoDummy<T>(name, false);
}

template <typename T>
bool CNodemapWrapper::containsWithKnownType(const QString& name) const
{
    auto it = m_parameters.constFind(name);
    if (it != m_parameters.constEnd())
        return !it.value().template dynamicCast<T>().isNull();
    if (!m_nodeMap)
        return false;
    GenApi::INode* node = m_nodeMap->GetNode(toGc(name));
    return node && dynamic_cast<typename GenApiInterfaceOf<T>::type*>(node) != nullptr;
}

} // namespace Internal
} // namespace Tunables
