/*
 * Reads and writes an enumeration node by the symbolic names of its entries and keeps a snapshot
 * of the settable names with their display names. Writes by name end in setValue(const QString&);
 * the list and try variants first pick a name with canSetValue, holding the object-state lock over
 * both steps. These methods take that lock again inside one another, so it has to be one that a
 * thread can take repeatedly. Both name lists come from entryNames.
 */
#include "TypedNodeAccess.h"

namespace Tunables {
namespace Internal {

void lookDisplayUpDisplayName(GenApi::IEnumeration* enumeration, const QString& symbolicName, QString& displayName)
{
    // Set first as the fallback: a null enumeration or an unknown entry leaves the symbolic name
    // in place, and the handler below restores it after an exception.
    displayName = symbolicName;
    if (!enumeration)
        return;
    try {
        if (GenApi::IEnumEntry* entry = enumeration->GetEntryByName(toGc(symbolicName)))
            displayName = fromGc(entry->GetNode()->GetDisplayName());
    } catch (...) {
        displayName = symbolicName;
    }
}

CEnumParameter::CEnumParameter(const QString& name, const QString& nodeMapName,
                               QSharedPointer<CObjectState> objectState,
                               QSharedPointer<CModeratedCallbackDecouplerThread> decoupler, QObject* parent)
    : CParameter(name, nodeMapName, std::move(objectState), std::move(decoupler), parent)
{}

GenApi::IEnumeration& CEnumParameter::typedNode() { return presentNode(m_typed); }

bool CEnumParameter::canSetValue(const QString& value)
{
    CScopedObjectStateLock lock(m_objectState.data());
    raiseExceptionIfDisposed();
    return translateGenICamExceptions([&] {
        if (!modeOf(m_typed, isWritableMode))
            return false;
        GenApi::IEnumEntry* entry = m_typed->GetEntryByName(toGc(value));
        // An entry has to exist and be neither NI nor NA; a writable node alone is not enough.
        return entry && isAvailableMode(entry->GetAccessMode());
    });
}

void CEnumParameter::setValue(const QString& value)
{
    guardedWrite([&] {
        GenApi::IEnumeration& node = typedNode(); // a node of another kind is a failed write
        // Posted before the write, once typedNode has returned a node. For the value "é" the
        // posted text is the two characters "Ã©", while the node gets the proper UTF-8 name.
        postSetValue(notificationText(value));
        node.FromString(toGc(value), true);
    });
}

QString CEnumParameter::getValue()
{
    return guardedRead([&] {
        GenApi::IEnumEntry* entry = typedNode().GetCurrentEntry(false, false);
        // A node can hold a value that matches no entry; that becomes an exception here rather
        // than an empty name.
        if (!entry)
            throw Core::Exception::InvalidOperationException(
                QStringLiteral("%1 has no current entry.").arg(getFullName()));
        return fromGc(entry->GetSymbolic());
    });
}

qint64 CEnumParameter::getIntValue(bool verify, bool ignoreCache)
{
    return guardedRead([&] { return typedNode().GetIntValue(verify, ignoreCache); });
}

// Takes no lock and translates no exceptions itself. With entries Off (RW), Once (NA) and
// Continuous (NI), settableOnly gives just Off, otherwise the result is Off and Once. An unbound
// parameter gives an empty list.
QVector<QString> CEnumParameter::entryNames(bool settableOnly)
{
    QVector<QString> names;
    if (!m_typed)
        return names;
    GenApi::NodeList_t entries;
    m_typed->GetEntries(entries);
    for (GenApi::INode* node : entries) {
        auto* entry = dynamic_cast<GenApi::IEnumEntry*>(node);
        if (!entry)
            continue;
        const GenApi::EAccessMode mode = node->GetAccessMode();
        if (mode == GenApi::NI || (settableOnly && mode == GenApi::NA))
            continue;
        names.append(fromGc(entry->GetSymbolic()));
    }
    return names;
}

QVector<QString> CEnumParameter::getAllValues()
{
    CScopedObjectStateLock lock(m_objectState.data());
    raiseExceptionIfDisposed();
    return translateGenICamExceptions([&] { return entryNames(false); });
}

QVector<QString> CEnumParameter::getSettableValues()
{
    return guardedRead([&] { return entryNames(true); });
}

QString CEnumParameter::getValueOrDefault(const QString& defaultValue)
{
    // Held over the check and the read, so the access mode cannot change in between through
    // another holder of this lock.
    CScopedObjectStateLock lock(m_objectState.data());
    return isReadable() ? getValue() : defaultValue;
}

bool CEnumParameter::trySetValue(const QString& value)
{
    CScopedObjectStateLock lock(m_objectState.data());
    if (isEmpty())
        return false;
    if (!canSetValue(value))
        return false;
    setValue(value);
    return true;
}

void CEnumParameter::setValue(const QStringList& values)
{
    if (values.isEmpty())
        throw Core::Exception::InvalidArgumentException(QStringLiteral("The passed parameter list must not be empty."));
    CScopedObjectStateLock lock(m_objectState.data());
    // The copy keeps the loop on the same names even if code run by setValue changes the caller's
    // list.
    const QStringList candidates = values;
    for (const QString& candidate : candidates) {
        // The first settable name wins and ends the search. If writing it throws, the exception
        // goes to the caller and the later names are not tried.
        if (canSetValue(candidate)) {
            setValue(candidate);
            return;
        }
    }
    throw Core::Exception::ArgumentException(QStringLiteral("Invalid enumeration values."));
}

bool CEnumParameter::trySetValue(const QStringList& values)
{
    if (values.isEmpty())
        throw Core::Exception::InvalidArgumentException(QStringLiteral("The passed parameter list must not be empty."));
    CScopedObjectStateLock lock(m_objectState.data());
    if (isEmpty())
        return false;
    const QStringList candidates = values;
    for (const QString& candidate : candidates) {
        if (canSetValue(candidate)) {
            setValue(candidate);
            return true;
        }
    }
    // Finding no settable name is an ordinary false here, whereas setValue with the same list
    // throws; an empty list throws in both.
    return false;
}

QSharedPointer<IAdvancedParameterAccess> CEnumParameter::getAdvancedValueProperties(const QString& entryName)
{
    // A null name is refused before the lock is taken. An empty one is refused only after the
    // disposed and readable checks, so those errors come first.
    if (entryName.isNull())
        throw Core::Exception::ArgumentNullException(QStringLiteral("Provided argument is null"));
    CScopedObjectStateLock lock(m_objectState.data());
    raiseExceptionIfDisposed();
    raiseExceptionIfNotReadable();
    if (entryName.isEmpty())
        throw Core::Exception::ArgumentException(QStringLiteral("Provided argument is empty"));
    if (!m_source)
        throw Core::Exception::ArgumentException(QStringLiteral("Invalid enumeration value."));
    return translateGenICamExceptions([&] { return m_source->getAdvancedParameterAccess(getName(), entryName); });
}

bool CEnumParameter::attach(GenApi::INodeMap* map) { return typedAttach(map, m_typed); }

bool CEnumParameter::updateCachedParameterData()
{
    CScopedObjectStateLock lock(m_objectState.data());
    // Taken after the object-state lock, and held until the base data and the settable names have
    // been read, so both belong to one state of the node map.
    CNodeMapLockGuard mapLock(m_typed ? m_node.load() : nullptr);
    auto& snapshot = ensureSnapshot<EnumParameterData>();
    const bool wasValid = m_snapshotValid;
    bool changed = CParameter::updateCachedParameterData();
    // Without read access the settable names from the last readable refresh stay in the snapshot.
    if (!snapshot.readable)
        return changed;
    try {
        const QVector<QString> settable = getSettableValues();
        mapLock.release();
        if (!wasValid || settable != snapshot.settableValues) {
            snapshot.settableValues = settable;
            // Both lists have the same length, and index i in one belongs to index i in the other,
            // so they are rebuilt together.
            snapshot.settableValueDisplayNames.resize(settable.size());
            for (int i = 0; i < settable.size(); ++i)
                lookDisplayUpDisplayName(m_typed, settable.at(i), snapshot.settableValueDisplayNames[i]);
            changed = true;
        }
    } catch (...) {
        m_snapshotValid = false;
        throw;
    }
    lookDisplayUpDisplayName(m_typed, snapshot.valueText, snapshot.valueDisplayName);
    return changed;
}

QSharedPointer<const ParameterData> CEnumParameter::getCachedParameterData()
{
    return copySnapshot<EnumParameterData>();
}

} // namespace Internal
} // namespace Tunables
