/*
 * Gives typed access to a string node. Reads and writes pass through the guards of the base class,
 * which hold the object-state lock and test disposal and access mode before the node is used.
 */
#include "TypedNodeAccess.h"

namespace Tunables {
namespace Internal {

CStringParameter::CStringParameter(const QString& name, const QString& nodeMapName,
                                   QSharedPointer<CObjectState> objectState,
                                   QSharedPointer<CModeratedCallbackDecouplerThread> decoupler, QObject* parent)
    : CParameter(name, nodeMapName, std::move(objectState), std::move(decoupler), parent)
{}

GenApi::IString& CStringParameter::typedNode() { return presentNode(m_typed); }

QString CStringParameter::getValue()
{
    return guardedRead([&] { return fromGc(typedNode().GetValue(false, false)); });
}

void CStringParameter::setValue(const QString& value)
{
    // Only a null string is refused; an empty one is a valid value and is written.
    if (value.isNull())
        throw Core::Exception::ArgumentNullException(QStringLiteral("Value is null"));
    guardedWrite([&] {
        GenApi::IString& node = typedNode(); // a node of another kind is a failed write
        const QByteArray utf8 = value.toUtf8();
        // Announced after typedNode() has succeeded and before the write, so listeners hear
        // nothing when the node is of the wrong kind.
        postSetValue(QString::fromLatin1(utf8));
        node.SetValue(GenICam::gcstring(utf8.constData()), true);
    });
}

int CStringParameter::getMaxLength()
{
    return guardedRead([&] { return static_cast<int>(static_cast<quint32>(typedNode().GetMaxLength())); });
}

bool CStringParameter::trySetValue(const QString& value)
{
    CScopedObjectStateLock lock(m_objectState.data());
    // These cases give false, but a null value or a failing write still throws from setValue().
    if (isEmpty() || !m_typed || !modeOf(m_typed, isWritableMode))
        return false;
    setValue(value);
    return true;
}

QString CStringParameter::getValueOrDefault(const QString& defaultValue)
{
    CScopedObjectStateLock lock(m_objectState.data());
    return modeOf(m_typed, isReadableMode) ? fromGc(m_typed->GetValue(false, false)) : defaultValue;
}

bool CStringParameter::attach(GenApi::INodeMap* map) { return typedAttach(map, m_typed); }

bool CStringParameter::updateCachedParameterData()
{
    CScopedObjectStateLock lock(m_objectState.data());
    CNodeMapLockGuard mapLock(m_typed ? m_node.load() : nullptr);
    // Must come before the base refresh, which would otherwise create a plain ParameterData and
    // break the cast in copySnapshot().
    ensureSnapshot<StringParameterData>();
    return CParameter::updateCachedParameterData();
}

QSharedPointer<const ParameterData> CStringParameter::getCachedParameterData()
{
    return copySnapshot<StringParameterData>();
}

} // namespace Internal
} // namespace Tunables
