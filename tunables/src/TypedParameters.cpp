/*
 * Wraps GenApi integer, float, enumeration, boolean, command, string and port nodes as Qt
 * parameter objects. Each class passes its own m_typed pointer to typedAttach; while that pointer
 * is null, code that needs the node throws, and the try and default-value calls fall back to false
 * or the given default. setValue finds the node first, posts the new value as text, and only then
 * sets the node. Calls made of several steps hold the lock of m_objectState throughout and call
 * other methods that take it again, so one thread must be able to nest it. The
 * updateCachedParameterData methods refresh a snapshot and report whether it changed, and
 * getCachedParameterData returns what copySnapshot makes of it.
 */
#include "TypedParameters.h"

#include <cmath>
#include <limits>

namespace Tunables {
namespace Internal {

namespace {

// The noreturn mark matters to callers such as presentNode, which use the pointer right after the
// null test without an else branch.
[[noreturn]] void throwFeatureNotPresent()
{
    throw Core::Exception::AccessException(QStringLiteral("Feature not present (reference not valid)"));
}

// The attached typed node, or the "feature not present" error.
template <typename T>
T& presentNode(T* typed)
{
    if (!typed)
        throwFeatureNotPresent();
    return *typed;
}

// Returns false for a null node without running the test. A caller that has seen true may
// therefore dereference m_typed directly, which the default-value and try methods rely on.
template <typename T>
bool modeOf(T* typed, bool (*test)(GenApi::EAccessMode))
{
    return typed && test(dynamic_cast<GenApi::IBase*>(typed)->GetAccessMode());
}

// Rounds to the nearest integer and clamps to the qint64 range, because casting an out-of-range
// double to an integer is undefined behaviour. For example 12.5 becomes 13 and 1e19 becomes the
// largest qint64.
qint64 roundSaturated(double x)
{
    const double r = std::round(x); // halves away from zero
    // As a double this literal is exactly 2 to the power 63, one more than the largest qint64, so
    // every r that passes is small enough for the cast. The negated form also catches NaN, for
    // which any comparison is false.
    if (!(r < 9223372036854775807.0))
        return std::numeric_limits<qint64>::max();
    if (r <= -9223372036854775808.0)
        return std::numeric_limits<qint64>::min();
    return static_cast<qint64>(r);
}

} // namespace

// --- integer -----------------------------------------------------------------

CIntegerParameter::CIntegerParameter(const QString& name, const QString& nodeMapName,
                                     QSharedPointer<CObjectState> objectState,
                                     QSharedPointer<CModeratedCallbackDecouplerThread> decoupler, QObject* parent)
    : CParameter(name, nodeMapName, std::move(objectState), std::move(decoupler), parent)
{}

GenApi::IInteger& CIntegerParameter::typedNode() { return presentNode(m_typed); }

bool CIntegerParameter::typedWritable() const { return modeOf(m_typed, isWritableMode); }
bool CIntegerParameter::typedReadable() const { return modeOf(m_typed, isReadableMode); }

// Clamps to the limits first, then snaps to the grid that starts at minimum, not at zero. With
// minimum 2, maximum 20 and increment 4 the grid is 2, 6, 10 and so on, so 9 has remainder 3, down
// 6 and up 10. Up and Nearest then give 10, and the default branch gives 6.
qint64 CIntegerParameter::correctValue(qint64 value, qint64 minimum, qint64 maximum, qint64 increment,
                                       EIntegerValueCorrection correction)
{
    if (value < minimum)
        return minimum;
    // A value beyond a limit returns that limit as it is, without a grid check, since the snapping
    // below is reached only by values within the range.
    if (value > maximum)
        return maximum;
    if (increment <= 1) // an increment of 0 or less has no grid to snap to
        return value;
    const qint64 r = (value - minimum) % increment;
    if (r == 0)
        return value;
    const qint64 down = value - r;
    const qint64 up = down + increment;
    switch (correction) {
    case EIntegerValueCorrection::Up:
        return up;
    case EIntegerValueCorrection::Nearest:
        // A tie goes up: with minimum 2 and increment 4, the value 8 has remainder 2 on both sides
        // and becomes 10, while 7 has remainder 1 against 3 and becomes 6.
        return r < increment - r ? down : up;
    default:
        // Any correction other than Up and Nearest ends here and rounds down. None is filtered out
        // by the callers that take a correction, before they get this far.
        return down;
    }
}

// Interpolates between the limits, rounds to an integer and snaps to the nearest grid value. For
// 25 percent of 10 to 20 with increment 4, x goes from 7.5 to 12.5, rounds to 13, and the grid 10,
// 14, 18 turns that into 14.
qint64 CIntegerParameter::valueAtPercent(double percent, qint64 minimum, qint64 maximum, qint64 increment)
{
    const double t = percent / 100.0;
    // Computes minimum minus t times minimum, and the next line adds t times maximum. Each fma
    // rounds once, and the difference of the two limits is never formed, so a very wide range
    // cannot overflow as an integer subtraction would.
    double x = std::fma(-t, static_cast<double>(minimum), static_cast<double>(minimum));
    x = std::fma(t, static_cast<double>(maximum), x);
    const qint64 target = roundSaturated(x);
    return correctValue(target, minimum, maximum, increment, EIntegerValueCorrection::Nearest);
}

void CIntegerParameter::setValue(qint64 value, bool verify)
{
    guardedWrite([&] {
        GenApi::IInteger& node = typedNode(); // a node of another kind is a failed write
        // Posted only after typedNode has succeeded, so a missing node leaves no text behind, and
        // before the node is set, so the text is already posted when SetValue throws.
        postSetValue(QString::number(value));
        node.SetValue(value, verify);
    });
}

qint64 CIntegerParameter::getValue()
{
    return guardedRead([&] { return typedNode().GetValue(false, false); });
}

qint64 CIntegerParameter::getMinimum()
{
    return guardedRead([&] { return typedNode().GetMin(); });
}

qint64 CIntegerParameter::getMaximum()
{
    return guardedRead([&] { return typedNode().GetMax(); });
}

qint64 CIntegerParameter::getIncrement()
{
    return guardedRead([&] { return typedNode().GetInc(); });
}

// Needs write access only, since the value is passed on without reading any limit. The overload
// that corrects the value also asks for read access.
bool CIntegerParameter::trySetValue(qint64 value)
{
    return tryGuarded([this] { return typedWritable(); }, [&] { setValue(value, true); });
}

qint64 CIntegerParameter::getValueOrDefault(qint64 defaultValue)
{
    CScopedObjectStateLock lock(m_objectState.data());
    // typedReadable is false for a null node too, so the default covers both a missing and an
    // unreadable one, and m_typed is dereferenced only after the test has passed.
    return typedReadable() ? m_typed->GetValue(false, false) : defaultValue;
}

bool CIntegerParameter::trySetValue(qint64 value, EIntegerValueCorrection correction)
{
    if (correction == EIntegerValueCorrection::None)
        return trySetValue(value);
    CScopedObjectStateLock lock(m_objectState.data());
    // The correcting setValue reads the limits and the increment before it writes, so both kinds
    // of access are tested here. The lock stays held from the test to the write.
    if (!typedReadable() || !typedWritable())
        return false;
    setValue(value, correction);
    return true;
}

// With None the value goes to the node unchanged and is left to the node's own verification.
// Otherwise the limits are read, the value is corrected and the result is written, all under one
// lock, so that others who take the same lock cannot come between the reading and the writing.
void CIntegerParameter::setValue(qint64 value, EIntegerValueCorrection correction)
{
    if (correction == EIntegerValueCorrection::None) {
        setValue(value, true);
        return;
    }
    CScopedObjectStateLock lock(m_objectState.data());
    GenApi::IInteger& node = typedNode();
    const qint64 minimum = node.GetMin();
    const qint64 maximum = node.GetMax();
    const qint64 increment = node.GetInc();
    setValue(correctValue(value, minimum, maximum, increment, correction), true);
}

// Gives the position of the value between the limits, for example 25 for a value of 15 between 10
// and 30. The checks for a disposed object and for read access come before the node is touched, so
// those errors are reported first.
double CIntegerParameter::getValuePercentOfRange()
{
    CScopedObjectStateLock lock(m_objectState.data());
    raiseExceptionIfDisposed();
    raiseExceptionIfNotReadable();
    GenApi::IInteger& node = typedNode();
    const qint64 minimum = node.GetMin();
    const qint64 maximum = node.GetMax();
    const qint64 value = node.GetValue(false, false);
    // A range of a single value counts as 100 percent. This test also keeps the division below
    // from dividing by zero, so it must stay ahead of it.
    if (minimum == maximum || value == maximum)
        return 100.0;
    if (value == minimum)
        return 0.0;
    // Each operand is converted before the subtraction. Subtracting as qint64 could overflow when
    // the limits span nearly the whole 64-bit range.
    const double percent = (static_cast<double>(value) - static_cast<double>(minimum))
        / (static_cast<double>(maximum) - static_cast<double>(minimum)) * 100.0;
    return percent > 100.0 ? 100.0 : percent;
}

// Shared by the plain and the try variant. It sets the node directly instead of going through
// setValue, so postSetValue is not called on this path. It takes no lock itself;
// setValuePercentOfRange holds one around the call.
void CIntegerParameter::writePercent(double percent)
{
    GenApi::IInteger& node = typedNode();
    // The two ends are handled apart from the interpolation, so 0 percent or less gives exactly
    // the minimum and 100 percent or more exactly the maximum, with no rounding or grid snapping.
    // Percentages outside 0 to 100 are thus accepted and clamped.
    if (percent <= 0) {
        node.SetValue(node.GetMin(), true);
        return;
    }
    if (percent >= 100) {
        node.SetValue(node.GetMax(), true);
        return;
    }
    node.SetValue(valueAtPercent(percent, node.GetMin(), node.GetMax(), node.GetInc()), true);
}

void CIntegerParameter::setValuePercentOfRange(double percent)
{
    CScopedObjectStateLock lock(m_objectState.data());
    writePercent(percent);
}

bool CIntegerParameter::trySetValuePercentOfRange(double percent)
{
    return tryGuarded([this] { return typedWritable() && typedReadable(); }, [&] { writePercent(percent); });
}

void CIntegerParameter::setToMaximum()
{
    CScopedObjectStateLock lock(m_objectState.data());
    // Checked before the limit is read, so that a disposed or read-only parameter is reported as
    // such. Being disposed takes precedence over not being writable.
    raiseExceptionIfDisposed();
    raiseExceptionIfNotWritable();
    setValue(typedNode().GetMax(), true);
}

void CIntegerParameter::setToMinimum()
{
    CScopedObjectStateLock lock(m_objectState.data());
    raiseExceptionIfDisposed();
    raiseExceptionIfNotWritable();
    setValue(getMinimum(), true);
}

bool CIntegerParameter::trySetToMaximum()
{
    // Read access is required as well as write access, because the maximum is read before it is
    // written.
    return tryGuarded([this] { return typedWritable() && typedReadable(); }, [&] { setValue(getMaximum(), true); });
}

bool CIntegerParameter::trySetToMinimum()
{
    return tryGuarded([this] { return typedWritable() && typedReadable(); }, [&] { setValue(getMinimum(), true); });
}

bool CIntegerParameter::attach(GenApi::INodeMap* map) { return typedAttach(map, m_typed); }

// Reads the node into local variables first and copies them to the snapshot only when all reads
// have succeeded, so a failing read leaves these fields at their former values. Returns true when
// the base update reports a change, when one of the fields differs, or when the snapshot was not
// valid before.
bool CIntegerParameter::updateCachedParameterData()
{
    CScopedObjectStateLock lock(m_objectState.data());
    CNodeMapLockGuard mapLock(m_typed ? m_node.load() : nullptr);
    auto& snapshot = ensureSnapshot<IntegerParameterData>();
    // Taken before the base update runs, so that it tells whether the old field values were valid.
    // Without a valid snapshot, equal values must not be mistaken for no change.
    const bool wasValid = m_snapshotValid;
    const bool changed = CParameter::updateCachedParameterData();
    // An unreadable parameter keeps its last value and limits in the snapshot, and only the result
    // of the base update counts.
    if (!snapshot.readable)
        return changed;
    qint64 value, minimum, maximum, increment;
    QString representation;
    try {
        value = getValue();
        minimum = getMinimum();
        maximum = getMaximum();
        increment = getIncrement();
        if (auto access = getAdvancedParameterAccess())
            representation =
                access->getPropertyOrDefault(QStringLiteral("Representation"), QStringLiteral("undefined"));
    } catch (...) {
        // Marks the snapshot invalid before passing the error on, so a later update does not take
        // the old numbers as a basis for comparison.
        m_snapshotValid = false;
        throw;
    }
    // The remaining steps work on local copies, so the node map need not stay locked for them. The
    // object state lock is still held and covers the snapshot.
    mapLock.release();
    if (wasValid && value == snapshot.value && minimum == snapshot.minimum && maximum == snapshot.maximum
        && increment == snapshot.increment && representation == snapshot.representation)
        return changed;
    snapshot.value = value;
    snapshot.minimum = minimum;
    snapshot.maximum = maximum;
    snapshot.increment = increment;
    snapshot.representation = representation;
    return true;
}

QSharedPointer<const ParameterData> CIntegerParameter::getCachedParameterData()
{
    return copySnapshot<IntegerParameterData>();
}

// --- float -------------------------------------------------------------------

CFloatParameter::CFloatParameter(const QString& name, const QString& nodeMapName,
                                 QSharedPointer<CObjectState> objectState,
                                 QSharedPointer<CModeratedCallbackDecouplerThread> decoupler, QObject* parent)
    : CParameter(name, nodeMapName, std::move(objectState), std::move(decoupler), parent)
{}

GenApi::IFloat& CFloatParameter::typedNode() { return presentNode(m_typed); }

bool CFloatParameter::typedWritable() const { return modeOf(m_typed, isWritableMode); }
bool CFloatParameter::typedReadable() const { return modeOf(m_typed, isReadableMode); }

void CFloatParameter::setValue(double value)
{
    guardedWrite([&] {
        GenApi::IFloat& node = typedNode(); // a node of another kind is a failed write
        // Only the posted text is shortened to six significant digits, so 1234.5678 is posted as
        // 1234.57 while the node receives the full double.
        postSetValue(QString::number(value, 'g', 6));
        node.SetValue(value, true);
    });
}

double CFloatParameter::getValue()
{
    return guardedRead([&] { return typedNode().GetValue(false, false); });
}

double CFloatParameter::getMinimum()
{
    return guardedRead([&] { return typedNode().GetMin(); });
}

double CFloatParameter::getMaximum()
{
    return guardedRead([&] { return typedNode().GetMax(); });
}

double CFloatParameter::getIncrement()
{
    return guardedRead([&] {
        GenApi::IFloat& node = typedNode();
        // Minus one stands for a node without an increment. Callers that need to tell the cases
        // apart can ask hasIncrement first, as the snapshot update does.
        return node.HasInc() ? node.GetInc() : -1.0;
    });
}

bool CFloatParameter::hasIncrement()
{
    return guardedRead([&] { return typedNode().HasInc(); });
}

bool CFloatParameter::trySetValue(double value)
{
    return tryGuarded([this] { return typedWritable(); }, [&] { setValue(value); });
}

double CFloatParameter::getValueOrDefault(double defaultValue)
{
    return typedReadable() ? m_typed->GetValue(false, false) : defaultValue;
}

bool CFloatParameter::trySetValue(double value, EFloatValueCorrection correction)
{
    if (correction == EFloatValueCorrection::None)
        return trySetValue(value);
    CScopedObjectStateLock lock(m_objectState.data());
    if (!isWriteable())
        return false;
    // An unknown correction writes nothing: report that as a failure.
    if (correction != EFloatValueCorrection::ClipToRange)
        return false;
    setValue(value, correction);
    return true;
}

// Clips to the limits only and does not snap to an increment. The limits are read before the
// correction is checked, so a failure to read them is reported ahead of an unsupported correction.
void CFloatParameter::setValue(double value, EFloatValueCorrection correction)
{
    if (correction == EFloatValueCorrection::None) {
        setValue(value);
        return;
    }
    CScopedObjectStateLock lock(m_objectState.data());
    if (!m_typed)
        throwFeatureNotPresent();
    const double minimum = getMinimum();
    const double maximum = getMaximum();
    if (correction != EFloatValueCorrection::ClipToRange)
        throw Core::Exception::ArgumentException(QStringLiteral("Unsupported value correction %1 for %2.")
                                                     .arg(static_cast<int>(correction))
                                                     .arg(getFullName()));
    // With limits 0.5 and 8, a value of 0.1 becomes 0.5, 9.2 becomes 8 and 3 stays 3. The plain
    // setValue then does the posting and the write.
    setValue(value < minimum ? minimum : std::min(value, maximum));
}

// Works on halved numbers, which leaves the quotient the same but keeps the difference finite for
// huge limits: from -1e308 to 1e308 the full span would exceed the range of a double. For value 3
// between 1 and 9, h is 0.5 and the quotient is 1 over 4, giving 25.
double CFloatParameter::percentOfRange(double value, double minimum, double maximum)
{
    const double epsilon = std::numeric_limits<double>::epsilon();
    // A collapsed range returns 100 here, which also keeps the divisor below from being zero. The
    // tolerance is absolute, about 2.2e-16, and does not scale with the size of the limits.
    if (std::fabs(minimum - maximum) < epsilon || std::fabs(value - maximum) < epsilon)
        return 100.0;
    if (std::fabs(value - minimum) < epsilon)
        return 0.0;
    const double h = minimum * 0.5;
    const double percent = std::fma(value, 0.5, -h) / std::fma(maximum, 0.5, -h) * 100.0;
    return percent > 100.0 ? 100.0 : percent;
}

double CFloatParameter::getValuePercentOfRange()
{
    CScopedObjectStateLock lock(m_objectState.data());
    raiseExceptionIfDisposed();
    raiseExceptionIfNotReadable();
    const double minimum = getMinimum();
    const double maximum = getMaximum();
    return percentOfRange(typedNode().GetValue(false, false), minimum, maximum);
}

void CFloatParameter::writePercent(double percent)
{
    // Follows the integer variant, with the exact limits at both ends and a direct write to the
    // node, but the result is not snapped to an increment.
    GenApi::IFloat& node = typedNode();
    if (percent <= 0) {
        node.SetValue(node.GetMin(), true);
        return;
    }
    if (percent >= 100) {
        node.SetValue(node.GetMax(), true);
        return;
    }
    const double minimum = node.GetMin();
    const double maximum = node.GetMax();
    const double t = percent / 100.0;
    // For 25 percent of 2 to 10, x is first 1.5 and then 4.
    double x = std::fma(-minimum, t, minimum);
    x = std::fma(maximum, t, x);
    // Rounding in the two fma steps can push the result slightly past a limit near the ends, and
    // the verified write could then be refused, so it is clamped once more.
    node.SetValue(x < minimum ? minimum : (x > maximum ? maximum : x), true);
}

void CFloatParameter::setValuePercentOfRange(double percent)
{
    CScopedObjectStateLock lock(m_objectState.data());
    writePercent(percent);
}

bool CFloatParameter::trySetValuePercentOfRange(double percent)
{
    return tryGuarded([this] { return typedWritable() && typedReadable(); }, [&] { writePercent(percent); });
}

void CFloatParameter::setToMaximum()
{
    CScopedObjectStateLock lock(m_objectState.data());
    raiseExceptionIfDisposed();
    raiseExceptionIfNotWritable();
    setValue(getMaximum());
}

void CFloatParameter::setToMinimum()
{
    CScopedObjectStateLock lock(m_objectState.data());
    raiseExceptionIfDisposed();
    raiseExceptionIfNotWritable();
    setValue(getMinimum());
}

bool CFloatParameter::trySetToMaximum()
{
    return tryGuarded([this] { return typedWritable() && typedReadable(); }, [&] { setValue(getMaximum()); });
}

bool CFloatParameter::trySetToMinimum()
{
    return tryGuarded([this] { return typedWritable() && typedReadable(); }, [&] { setValue(getMinimum()); });
}

bool CFloatParameter::attach(GenApi::INodeMap* map) { return typedAttach(map, m_typed); }

bool CFloatParameter::updateCachedParameterData()
{
    CScopedObjectStateLock lock(m_objectState.data());
    CNodeMapLockGuard mapLock(m_typed ? m_node.load() : nullptr);
    auto& snapshot = ensureSnapshot<FloatParameterData>();
    const bool wasValid = m_snapshotValid;
    const bool changed = CParameter::updateCachedParameterData();
    if (!snapshot.readable)
        return changed;
    // The increment starts at 0 because it is read only when the node has one. Two updates without
    // an increment then compare equal, and the minus one of getIncrement does not get into the
    // snapshot.
    double value, minimum, maximum, increment = 0.0;
    bool hasInc;
    qint64 precision;
    QString representation;
    try {
        value = getValue();
        minimum = getMinimum();
        maximum = getMaximum();
        hasInc = hasIncrement();
        if (hasInc)
            increment = getIncrement();
        precision = typedNode().GetDisplayPrecision();
        if (auto access = getAdvancedParameterAccess())
            representation =
                access->getPropertyOrDefault(QStringLiteral("Representation"), QStringLiteral("undefined"));
    } catch (...) {
        m_snapshotValid = false;
        throw;
    }
    mapLock.release();
    if (wasValid && value == snapshot.value && minimum == snapshot.minimum && maximum == snapshot.maximum
        && hasInc == snapshot.hasIncrement && increment == snapshot.increment
        && representation == snapshot.representation && precision == snapshot.displayPrecision)
        return changed;
    snapshot.value = value;
    snapshot.minimum = minimum;
    snapshot.maximum = maximum;
    snapshot.hasIncrement = hasInc;
    snapshot.increment = increment;
    snapshot.displayPrecision = precision;
    snapshot.representation = representation;
    return true;
}

QSharedPointer<const ParameterData> CFloatParameter::getCachedParameterData()
{
    return copySnapshot<FloatParameterData>();
}

// --- enumeration -------------------------------------------------------------

void lookDisplayUpDisplayName(GenApi::IEnumeration* enumeration, const QString& symbolicName, QString& displayName)
{
    // Set first, so that a null enumeration or an unknown entry leaves the symbolic name as a
    // usable text. Errors from the lookup are swallowed for the same reason, which means a missing
    // display name cannot make a snapshot update fail.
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

// True only if the enumeration is writable and the named entry exists and is available at the
// moment. An unknown name gives false, while a disposed object still throws.
bool CEnumParameter::canSetValue(const QString& value)
{
    CScopedObjectStateLock lock(m_objectState.data());
    raiseExceptionIfDisposed();
    return translateGenICamExceptions([&] {
        if (!modeOf(m_typed, isWritableMode))
            return false;
        GenApi::IEnumEntry* entry = m_typed->GetEntryByName(toGc(value));
        return entry && isAvailableMode(entry->GetAccessMode());
    });
}

void CEnumParameter::setValue(const QString& value)
{
    guardedWrite([&] {
        GenApi::IEnumeration& node = typedNode(); // a node of another kind is a failed write
        postSetValue(notificationText(value));
        node.FromString(toGc(value), true);
    });
}

QString CEnumParameter::getValue()
{
    return guardedRead([&] {
        GenApi::IEnumEntry* entry = typedNode().GetCurrentEntry(false, false);
        // The node may have no entry that matches its current value. That is reported as an error,
        // so callers need not interpret an empty name. Otherwise the symbolic name is returned,
        // not the display name.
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

// Collects symbolic names in the order the node lists them. Entries that are not implemented are
// always dropped, and entries that are not available only when settableOnly is set, so an entry in
// mode NA appears in getAllValues but not in getSettableValues. Without a node the list is empty.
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
    CScopedObjectStateLock lock(m_objectState.data());
    return isReadable() ? getValue() : defaultValue;
}

bool CEnumParameter::trySetValue(const QString& value)
{
    CScopedObjectStateLock lock(m_objectState.data());
    if (isEmpty())
        return false;
    // Tested under the lock already held, so the answer still applies to the write below for
    // others who take the same lock.
    if (!canSetValue(value))
        return false;
    setValue(value);
    return true;
}

// The order of the list is the order of preference: the first candidate that can be set is written
// and the rest are ignored. With A unavailable and B available, the list A, B writes B. If the
// write itself throws, the error goes to the caller and later candidates are not tried.
void CEnumParameter::setValue(const QStringList& values)
{
    if (values.isEmpty())
        throw Core::Exception::InvalidArgumentException(QStringLiteral("The passed parameter list must not be empty."));
    CScopedObjectStateLock lock(m_objectState.data());
    // QStringList is implicitly shared, so the copy is cheap, and the loop keeps its own list even
    // if the caller's list changes during a write.
    const QStringList candidates = values;
    for (const QString& candidate : candidates) {
        if (canSetValue(candidate)) {
            setValue(candidate);
            return;
        }
    }
    throw Core::Exception::ArgumentException(QStringLiteral("Invalid enumeration values."));
}

bool CEnumParameter::trySetValue(const QStringList& values)
{
    // An empty list is a calling error and throws even in the try variant. False is reserved for
    // an empty parameter or a list in which no candidate can be set.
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
    return false;
}

QSharedPointer<IAdvancedParameterAccess> CEnumParameter::getAdvancedValueProperties(const QString& entryName)
{
    // A null QString also counts as empty, so this test must come before isEmpty for the two cases
    // to raise different exceptions. The null case is decided before the lock and the state
    // checks, the empty case after them.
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
    CNodeMapLockGuard mapLock(m_typed ? m_node.load() : nullptr);
    auto& snapshot = ensureSnapshot<EnumParameterData>();
    const bool wasValid = m_snapshotValid;
    bool changed = CParameter::updateCachedParameterData();
    if (!snapshot.readable)
        return changed;
    try {
        const QVector<QString> settable = getSettableValues();
        // The names have been copied by now, so the node map lock is given up before the display
        // names are looked up.
        mapLock.release();
        if (!wasValid || settable != snapshot.settableValues) {
            snapshot.settableValues = settable;
            // The display names run parallel to settableValues, index by index, so both lists must
            // be replaced together.
            snapshot.settableValueDisplayNames.resize(settable.size());
            for (int i = 0; i < settable.size(); ++i)
                lookDisplayUpDisplayName(m_typed, settable.at(i), snapshot.settableValueDisplayNames[i]);
            changed = true;
        }
    } catch (...) {
        m_snapshotValid = false;
        throw;
    }
    // Refreshed on every readable update, because valueText may have changed while the settable
    // entries stayed the same. The display name is not compared, so it does not set the changed
    // flag by itself.
    lookDisplayUpDisplayName(m_typed, snapshot.valueText, snapshot.valueDisplayName);
    return changed;
}

QSharedPointer<const ParameterData> CEnumParameter::getCachedParameterData()
{
    return copySnapshot<EnumParameterData>();
}

// --- boolean -----------------------------------------------------------------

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
        // The posted text is the digit 1 or 0, not a word. trySetValue posts the same two texts,
        // so a change here has to be made there too.
        postSetValue(value ? QStringLiteral("1") : QStringLiteral("0"));
        m_typed->SetValue(value, verify);
    });
}

bool CBooleanParameter::trySetValue(bool value)
{
    CScopedObjectStateLock lock(m_objectState.data());
    // Testing the mode also rules out a null m_typed, which is used directly below.
    if (isEmpty() || !modeOf(m_typed, isWritableMode))
        return false;
    postSetValue(value ? QStringLiteral("1") : QStringLiteral("0"));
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
        m_snapshotValid = false;
        throw;
    }
    // The old value counts only if the snapshot was valid before this update; otherwise the value
    // is stored and reported as changed even when it happens to be equal.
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

// --- command -----------------------------------------------------------------

CCommandParameter::CCommandParameter(const QString& name, const QString& nodeMapName,
                                     QSharedPointer<CObjectState> objectState,
                                     QSharedPointer<CModeratedCallbackDecouplerThread> decoupler, QObject* parent)
    : CParameter(name, nodeMapName, std::move(objectState), std::move(decoupler), parent)
{}

// A command has no value, so unlike the setValue methods this one posts no text before it acts on
// the node.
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
    // DeviceReset is reported as not executing without asking the node. The other commands are
    // polled with IsDone.
    if (m_name == QLatin1String("DeviceReset"))
        return false;
    return translateGenICamExceptions([&] { return modeOf(m_typed, isReadableMode) ? !m_typed->IsDone(true) : false; });
}

bool CCommandParameter::isDone()
{
    CScopedObjectStateLock lock(m_objectState.data());
    // A command that is missing or cannot be read counts as done, which matches isExecuting
    // returning false for it, so a caller waiting for completion does not wait forever.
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
    const bool wasValid = m_snapshotValid;
    bool changed = CParameter::updateCachedParameterData();
    bool done;
    try {
        // Unlike the value types there is no early return for an unreadable parameter, because
        // isDone has an answer for that case.
        done = isDone();
    } catch (...) {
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

// --- string ------------------------------------------------------------------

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
    // Only a null string is refused. An empty but non-null string passes and is written as an
    // empty value.
    if (value.isNull())
        throw Core::Exception::ArgumentNullException(QStringLiteral("Value is null"));
    guardedWrite([&] {
        GenApi::IString& node = typedNode(); // a node of another kind is a failed write
        // Kept in a named variable because constData points into this array, which must live until
        // the gcstring has been built from it.
        const QByteArray utf8 = value.toUtf8();
        postSetValue(QString::fromLatin1(utf8));
        node.SetValue(GenICam::gcstring(utf8.constData()), true);
    });
}

int CStringParameter::getMaxLength()
{
    // The node reports a 64-bit length, of which only the low 32 bits are kept for the int result.
    return guardedRead([&] { return static_cast<int>(static_cast<quint32>(typedNode().GetMaxLength())); });
}

bool CStringParameter::trySetValue(const QString& value)
{
    CScopedObjectStateLock lock(m_objectState.data());
    // Access is tested before the value, so a null string gives false on a parameter that cannot
    // be written and the exception from setValue on one that can.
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
    // Makes sure the snapshot has the string type before the base update runs. No further fields
    // are read here, so the result of the base update is returned as it is.
    ensureSnapshot<StringParameterData>();
    return CParameter::updateCachedParameterData();
}

QSharedPointer<const ParameterData> CStringParameter::getCachedParameterData()
{
    return copySnapshot<StringParameterData>();
}

// --- port --------------------------------------------------------------------

CPortParameter::CPortParameter(const QString& name, const QString& nodeMapName,
                               QSharedPointer<CObjectState> objectState,
                               QSharedPointer<CModeratedCallbackDecouplerThread> decoupler, QObject* parent)
    : CParameter(name, nodeMapName, std::move(objectState), std::move(decoupler), parent)
{}

GenApi::IPort& CPortParameter::typedNode() { return presentNode(m_typed); }

// A port has no value that could be parsed from text, so the call always throws; a disposed object
// is reported first.
void CPortParameter::parseAndSetValue(const QString&)
{
    raiseExceptionIfDisposed();
    throw Core::Exception::OperationNotSupportedException(QStringLiteral("This operation is not supported."));
}

void CPortParameter::readRaw(long address, void* buffer, long length)
{
    // A length of zero succeeds at once, before the buffer and the object state are looked at, so
    // a null buffer is accepted in that case.
    if (length == 0)
        return;
    if (length < 0)
        throw Core::Exception::ArgumentException(
            QStringLiteral("CPortParameter::readRaw Argument must not be negative."));
    if (!buffer)
        throw Core::Exception::ArgumentException(QStringLiteral("CPortParameter::readRaw Invalid buffer passed."));
    // The arguments have been checked by now, so invalid ones are refused without waiting for the
    // lock. The buffer belongs to the caller and must have room for length bytes.
    CScopedObjectStateLock lock(m_objectState.data());
    raiseExceptionIfDisposed();
    translateGenICamExceptions([&] { typedNode().Read(buffer, address, length); });
}

void CPortParameter::writeRaw(long address, void* buffer, long length)
{
    if (length == 0)
        return;
    if (length < 0)
        throw Core::Exception::ArgumentException(
            QStringLiteral("CPortParameter::writeRaw Argument must not be negative."));
    if (!buffer)
        throw Core::Exception::ArgumentException(QStringLiteral("CPortParameter::writeRaw Invalid buffer passed."));
    CScopedObjectStateLock lock(m_objectState.data());
    raiseExceptionIfDisposed();
    // The same order of checks as in readRaw applies, but here the buffer is the source and must
    // hold at least length bytes.
    translateGenICamExceptions([&] { typedNode().Write(buffer, address, length); });
}

bool CPortParameter::attach(GenApi::INodeMap* map) { return typedAttach(map, m_typed); }

} // namespace Internal
} // namespace Tunables
