/*
 * Reads, writes and caches the value of a boolean node. attach() fills the typed pointer that the
 * other methods use; getValue() and setValue() throw when it is missing, while trySetValue() and
 * getValueOrDefault() test the access mode first and fall back quietly.
 */
#include "TypedNodeAccess.h"

namespace Tunables {
namespace Internal {

CBooleanParameter::CBooleanParameter(const QString& name, const QString& nodeMapName,
                                     QSharedPointer<CObjectState> objectState,
                                     QSharedPointer<CModeratedCallbackDecouplerThread> decoupler, QObject* parent)
    : CParameter(name, nodeMapName, std::move(objectState), std::move(decoupler), parent)
{}

bool CBooleanParameter::getValue(bool verify, bool ignoreCache)
{
    return guardedRead([&] {
        if (!m_typed)
            throwFeatureNotPresent();
        return m_typed->GetValue(verify, ignoreCache);
    });
}

void CBooleanParameter::setValue(bool value, bool verify)
{
    guardedWrite([&] {
        if (!m_typed) // a node of another kind is a failed write
            throwFeatureNotPresent();
        postSetValue(value ? QStringLiteral("1") : QStringLiteral("0"));
        m_typed->SetValue(value, verify);
    });
}

bool CBooleanParameter::trySetValue(bool value)
{
    CScopedObjectStateLock lock(m_objectState.data());
    if (isEmpty() || !modeOf(m_typed, isWritableMode))
        return false;
    postSetValue(value ? QStringLiteral("1") : QStringLiteral("0"));
    // The quiet fallback covers access only: an error during the write itself still reaches the
    // caller.
    m_typed->SetValue(value, true);
    return true;
}

bool CBooleanParameter::getValueOrDefault(bool defaultValue)
{
    CScopedObjectStateLock lock(m_objectState.data());
    return modeOf(m_typed, isReadableMode) ? m_typed->GetValue(false, false) : defaultValue;
}

bool CBooleanParameter::attach(GenApi::INodeMap* map) { return typedAttach(map, m_typed); }

bool CBooleanParameter::updateCachedParameterData()
{
    CScopedObjectStateLock lock(m_objectState.data());
    // Holds the node map from the base class update to the value read, so both describe the same
    // state. Without a typed node, null is passed.
    CNodeMapLockGuard mapLock(m_typed ? m_node.load() : nullptr);
    auto& snapshot = ensureSnapshot<BooleanParameterData>();
    const bool wasValid = m_snapshotValid;
    bool changed = CParameter::updateCachedParameterData();
    if (!snapshot.readable)
        return changed;
    bool value;
    try {
        value = getValue(false, false);
    } catch (...) {
        // After a failed read the next update sees an invalid snapshot and stores the value even
        // if it equals the old one.
        m_snapshotValid = false;
        throw;
    }
    if (!wasValid || value != snapshot.value) {
        snapshot.value = value;
        changed = true;
    }
    return changed;
}

QSharedPointer<const ParameterData> CBooleanParameter::getCachedParameterData()
{
    return copySnapshot<BooleanParameterData>();
}

} // namespace Internal
} // namespace Tunables
