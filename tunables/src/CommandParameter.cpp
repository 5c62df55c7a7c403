/*
 * Runs a device command through its typed node and tells whether it has finished. Execution goes
 * through guardedWrite, while the state queries take the object-state lock themselves. A refresh
 * of the cached data asks isDone and keeps the answer in the snapshot that getCachedParameterData
 * copies.
 */
#include "TypedNodeAccess.h"

namespace Tunables {
namespace Internal {

CCommandParameter::CCommandParameter(const QString& name, const QString& nodeMapName,
                                     QSharedPointer<CObjectState> objectState,
                                     QSharedPointer<CModeratedCallbackDecouplerThread> decoupler, QObject* parent)
    : CParameter(name, nodeMapName, std::move(objectState), std::move(decoupler), parent)
{}

void CCommandParameter::execute(bool verify)
{
    guardedWrite([&] {
        if (!m_typed)
            throwFeatureNotPresent();
        m_typed->Execute(verify);
    });
}

bool CCommandParameter::isExecuting()
{
    CScopedObjectStateLock lock(m_objectState.data());
    // Answered from the name alone, without asking the node.
    if (m_name == QLatin1String("DeviceReset"))
        return false;
    return translateGenICamExceptions([&] { return modeOf(m_typed, isReadableMode) ? !m_typed->IsDone(true) : false; });
}

bool CCommandParameter::isDone()
{
    CScopedObjectStateLock lock(m_objectState.data());
    // When the readable check fails the command counts as done, in step with isExecuting, which
    // then answers false, so a caller polling either one stops.
    return translateGenICamExceptions([&] { return modeOf(m_typed, isReadableMode) ? m_typed->IsDone(true) : true; });
}

bool CCommandParameter::tryExecute()
{
    CScopedObjectStateLock lock(m_objectState.data());
    if (isEmpty() || !modeOf(m_typed, isWritableMode))
        return false;
    m_typed->Execute(true);
    return true;
}

bool CCommandParameter::attach(GenApi::INodeMap* map) { return typedAttach(map, m_typed); }

bool CCommandParameter::updateCachedParameterData()
{
    CScopedObjectStateLock lock(m_objectState.data());
    CNodeMapLockGuard mapLock(m_typed ? m_node.load() : nullptr);
    auto& snapshot = ensureSnapshot<CommandParameterData>();
    // Read before the base update, so the test below goes by the state the previous refresh left.
    const bool wasValid = m_snapshotValid;
    bool changed = CParameter::updateCachedParameterData();
    bool done;
    try {
        done = isDone();
    } catch (...) {
        // Makes the next refresh store done and report a change even if the value is the same.
        m_snapshotValid = false;
        throw;
    }
    mapLock.release();
    if (!wasValid || done != snapshot.done) {
        snapshot.done = done;
        changed = true;
    }
    return changed;
}

QSharedPointer<const ParameterData> CCommandParameter::getCachedParameterData()
{
    return copySnapshot<CommandParameterData>();
}

} // namespace Internal
} // namespace Tunables
