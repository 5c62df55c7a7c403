/*
 * Gives integer parameters their plain, corrected and percent access to a GenApi IInteger node,
 * and refreshes their cached snapshot. Writes end in setValue(value, verify), which posts the
 * value as text and then writes the node; the correcting overloads first read the node's limits
 * and pass the value through correctValue. Corrected writes, the percent read and the snapshot
 * refresh hold the object-state lock across their node calls. Some of them call methods that take
 * the same lock again, so it has to be re-entrant.
 */
#include "TypedNodeAccess.h"

#include <cmath>
#include <limits>

namespace Tunables {
namespace Internal {

namespace {

// The limits are tested before the cast because converting a double outside the qint64 range is
// undefined. The literal 9223372036854775807.0 has no exact double and becomes 2^63, hence the
// strict comparison. Its negated form also sends NaN to the maximum.
qint64 roundSaturated(double x)
{
    const double r = std::round(x); // halves away from zero
    if (!(r < 9223372036854775807.0))
        return std::numeric_limits<qint64>::max();
    if (r <= -9223372036854775808.0)
        return std::numeric_limits<qint64>::min();
    return static_cast<qint64>(r);
}

} // namespace

CIntegerParameter::CIntegerParameter(const QString& name, const QString& nodeMapName,
                                     QSharedPointer<CObjectState> objectState,
                                     QSharedPointer<CModeratedCallbackDecouplerThread> decoupler, QObject* parent)
    : CRangedParameter(name, nodeMapName, std::move(objectState), std::move(decoupler), parent)
{}

// Clamps first, then snaps to a grid that starts at minimum, not at zero. With minimum 1 and
// increment 4, the value 8 gives r = 3, down = 5 and up = 9.
qint64 CIntegerParameter::correctValue(qint64 value, qint64 minimum, qint64 maximum, qint64 increment,
                                       EIntegerValueCorrection correction)
{
    if (value < minimum)
        return minimum;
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
        // A tie goes up: 7 on a grid from 1 in steps of 4 has r = 2, and 2 < 2 is false, so the
        // result is 9.
        return r < increment - r ? down : up;
    default:
        return down;
    }
}

qint64 CIntegerParameter::valueAtPercent(double percent, qint64 minimum, qint64 maximum, qint64 increment)
{
    const double t = percent / 100.0;
    // The two steps build (1 - t) * minimum + t * maximum without a qint64 difference of the
    // limits, which could overflow. For 25 percent of 10 to 20 with increment 5, x becomes 7.5,
    // then 12.5; target is 13 and the result 15.
    double x = std::fma(-t, static_cast<double>(minimum), static_cast<double>(minimum));
    x = std::fma(t, static_cast<double>(maximum), x);
    const qint64 target = roundSaturated(x);
    return correctValue(target, minimum, maximum, increment, EIntegerValueCorrection::Nearest);
}

void CIntegerParameter::setValue(qint64 value, bool verify)
{
    guardedWrite([&] {
        GenApi::IInteger& node = typedNode(); // a node of another kind is a failed write
        // Comes after typedNode, so nothing is posted when the node lookup throws.
        postSetValue(QString::number(value));
        node.SetValue(value, verify);
    });
}

qint64 CIntegerParameter::getValue()
{
    return guardedRead([&] { return typedNode().GetValue(false, false); });
}

qint64 CIntegerParameter::getIncrement()
{
    return guardedRead([&] { return typedNode().GetInc(); });
}

bool CIntegerParameter::trySetValue(qint64 value)
{
    return tryGuarded([this] { return typedWritable(); }, [&] { setValue(value, true); });
}

// The default stands in for an unreadable node; an exception from GetValue itself still reaches
// the caller.
qint64 CIntegerParameter::getValueOrDefault(qint64 defaultValue)
{
    CScopedObjectStateLock lock(m_objectState.data());
    return typedReadable() ? m_typed->GetValue(false, false) : defaultValue;
}

bool CIntegerParameter::trySetValue(qint64 value, EIntegerValueCorrection correction)
{
    if (correction == EIntegerValueCorrection::None)
        return trySetValue(value);
    CScopedObjectStateLock lock(m_objectState.data());
    // Correction reads the limits from the node, so it needs a readable node as well as a writable
    // one.
    if (!typedReadable() || !typedWritable())
        return false;
    setValue(value, correction);
    return true;
}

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

double CIntegerParameter::getValuePercentOfRange()
{
    CScopedObjectStateLock lock(m_objectState.data());
    raiseExceptionIfDisposed();
    raiseExceptionIfNotReadable();
    GenApi::IInteger& node = typedNode();
    const qint64 minimum = node.GetMin();
    const qint64 maximum = node.GetMax();
    const qint64 value = node.GetValue(false, false);
    // Equal limits leave here, which keeps the division below from having a zero divisor.
    if (minimum == maximum || value == maximum)
        return 100.0;
    if (value == minimum)
        return 0.0;
    // Both operands become double before the subtraction, so a range wider than qint64 cannot
    // overflow. A value of 50 in 0 to 200 gives 25.
    const double percent = (static_cast<double>(value) - static_cast<double>(minimum))
        / (static_cast<double>(maximum) - static_cast<double>(minimum)) * 100.0;
    return percent > 100.0 ? 100.0 : percent;
}

qint64 CIntegerParameter::valueAtPercentOf(double percent, GenApi::IInteger& node)
{
    return valueAtPercent(percent, node.GetMin(), node.GetMax(), node.GetInc());
}

bool CIntegerParameter::updateCachedParameterData()
{
    CScopedObjectStateLock lock(m_objectState.data());
    CNodeMapLockGuard mapLock(m_typed ? m_node.load() : nullptr);
    auto& snapshot = ensureSnapshot<IntegerParameterData>();
    // Taken before the base class refresh, so it tells whether the fields compared below came from
    // an earlier complete refresh.
    const bool wasValid = m_snapshotValid;
    const bool changed = CParameter::updateCachedParameterData();
    if (!snapshot.readable)
        return changed;
    // Everything is read into locals first: a read that throws halfway leaves the integer fields
    // of the snapshot as they were.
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
        m_snapshotValid = false;
        throw;
    }
    // The node calls are done; the rest works on locals and the snapshot, still under the
    // object-state lock.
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

} // namespace Internal
} // namespace Tunables
