/*
 * Reads and writes a float node, clips values to its range on request and converts between values
 * and percentages of the range. The correcting overloads read the limits and pass the clipped
 * value to the plain setValue, so there is one path to the node. A refresh gathers the node's data
 * in local variables under the node map's lock and then compares it with the snapshot to decide
 * whether anything changed.
 */
#include "TypedNodeAccess.h"

#include <cmath>

namespace Tunables {
namespace Internal {

CFloatParameter::CFloatParameter(const QString& name, const QString& nodeMapName,
                                 QSharedPointer<CObjectState> objectState,
                                 QSharedPointer<CModeratedCallbackDecouplerThread> decoupler, QObject* parent)
    : CRangedParameter(name, nodeMapName, std::move(objectState), std::move(decoupler), parent)
{}

void CFloatParameter::setValue(double value)
{
    guardedWrite([&] {
        GenApi::IFloat& node = typedNode(); // a node of another kind is a failed write
        // The posted text has six significant digits, so 1234.5678 is announced as 1234.57; the
        // node gets the full value.
        postSetValue(QString::number(value, 'g', 6));
        node.SetValue(value, true);
    });
}

double CFloatParameter::getValue()
{
    return guardedRead([&] { return typedNode().GetValue(false, false); });
}

double CFloatParameter::getIncrement()
{
    return guardedRead([&] {
        GenApi::IFloat& node = typedNode();
        // -1.0 stands for a node without an increment; hasIncrement gives the same answer
        // directly.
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
    // Covers the writable check and the write, so no other holder of this lock can come between
    // them. Exceptions from setValue still reach the caller.
    CScopedObjectStateLock lock(m_objectState.data());
    if (!isWriteable())
        return false;
    // An unknown correction writes nothing: report that as a failure.
    if (correction != EFloatValueCorrection::ClipToRange)
        return false;
    setValue(value, correction);
    return true;
}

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
    // With a range of 10 to 100, 5 becomes 10, 250 becomes 100 and 42 stays as it is.
    setValue(value < minimum ? minimum : std::min(value, maximum));
}

double CFloatParameter::percentOfRange(double value, double minimum, double maximum)
{
    const double epsilon = std::numeric_limits<double>::epsilon();
    // Tested first, so a range of a single value gives 100 and the division below never sees equal
    // limits.
    if (std::fabs(minimum - maximum) < epsilon || std::fabs(value - maximum) < epsilon)
        return 100.0;
    if (std::fabs(value - minimum) < epsilon)
        return 0.0;
    // Halving every term keeps maximum - minimum from overflowing when the limits are near the
    // ends of double. For 20 in a range of 10 to 60, h is 5 and the result is 5 / 25 * 100 = 20.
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

// The reverse of percentOfRange: 20 percent of a range of 10 to 60 gives 8 in the first step and
// 20 in the second.
double CFloatParameter::valueAtPercentOf(double percent, GenApi::IFloat& node)
{
    const double minimum = node.GetMin();
    const double maximum = node.GetMax();
    const double t = percent / 100.0;
    // Computes minimum - minimum * t and then adds maximum * t, so the difference of the limits,
    // which could overflow, is never formed.
    double x = std::fma(-minimum, t, minimum);
    x = std::fma(maximum, t, x);
    // Percentages below 0 or above 100 end at the nearer limit, and rounding cannot push the
    // result outside the range.
    return x < minimum ? minimum : (x > maximum ? maximum : x);
}

bool CFloatParameter::updateCachedParameterData()
{
    CScopedObjectStateLock lock(m_objectState.data());
    // Held across all the reads below, so that value, limits and increment fit together.
    CNodeMapLockGuard mapLock(m_typed ? m_node.load() : nullptr);
    auto& snapshot = ensureSnapshot<FloatParameterData>();
    const bool wasValid = m_snapshotValid;
    const bool changed = CParameter::updateCachedParameterData();
    if (!snapshot.readable)
        return changed;
    // Filled completely before the snapshot is touched, so an exception halfway leaves no mix of
    // old and new numbers in these fields. The increment stays 0.0 when the node has none, unlike
    // the -1.0 of getIncrement.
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
        // Without an access object the representation stays empty; with one that lacks the
        // property it becomes "undefined".
        if (auto access = getAdvancedParameterAccess())
            representation =
                access->getPropertyOrDefault(QStringLiteral("Representation"), QStringLiteral("undefined"));
    } catch (...) {
        m_snapshotValid = false;
        throw;
    }
    mapLock.release();
    // After a failed refresh wasValid is false, so everything is stored and reported as changed
    // even if the numbers are equal. With equal numbers a change found by the base class is still
    // passed on.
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

} // namespace Internal
} // namespace Tunables
