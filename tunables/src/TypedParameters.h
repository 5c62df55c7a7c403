/*
 * Puts one class per GenApi node kind over the shared CParameter base, so callers work with typed
 * values and not with raw nodes. Each class keeps a raw pointer to its node, null until attach has
 * bound a node map. presentNode turns a null pointer into an exception, for calls that must
 * succeed, and modeOf turns it into false, for the calls that only try. The integer and float
 * classes also share CRangedParameter, which does the locking, checks and range ends and asks them
 * through virtual functions how to write and how to round.
 */
#pragma once

#include "Parameter.h"

namespace Tunables {
namespace Internal {

using CPlainParameter = CParameter<IParameter>;

// Because of [[noreturn]] the compiler knows that control does not come back, so presentNode
// reaches its dereference only with a non-null pointer.
[[noreturn]] inline void throwFeatureNotPresent()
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

// Applies test to the node's current access mode; without an attached node the answer is false, so
// a missing feature counts as neither readable nor writable. The mode is asked again on each call,
// since in GenApi it can change while the node stays attached.
template <typename T>
bool modeOf(T* typed, bool (*test)(GenApi::EAccessMode))
{
    // The cast gives null for an object that is not also an IBase, and the call would then go
    // through null. T must therefore belong to a node object that implements IBase.
    return typed && test(dynamic_cast<GenApi::IBase*>(typed)->GetAccessMode());
}

// What the integer and the float parameter share: the attached node of kind
// Node, its range, and the writes at the ends of the range and at a percent
// of it. A class over it says how a value is written (writeValue) and which
// value lies at a percent strictly between the ends (valueAtPercentOf).
template <typename Interface, typename Node, typename Value>
class CRangedParameter : public CParameter<Interface>
{
public:
    using CParameter<Interface>::CParameter;

    Value getMinimum() override
    {
        // typedNode is called inside the lambda, so the null test and the read both take place
        // within guardedRead and not ahead of it.
        return this->guardedRead([&] { return typedNode().GetMin(); });
    }
    Value getMaximum() override
    {
        return this->guardedRead([&] { return typedNode().GetMax(); });
    }
    // Writes straight to the node through writePercent, so writeValue and the subclass's setValue
    // take no part. A percent outside 0 to 100 is not refused but lands on the nearer end: -5
    // writes the minimum, 150 the maximum.
    void setValuePercentOfRange(double percent) override
    {
        CScopedObjectStateLock lock(this->m_objectState.data());
        writePercent(percent);
    }
    bool trySetValuePercentOfRange(double percent) override
    {
        // The first lambda is the condition, the second the work. Readable is asked for along with
        // writable because writePercent reads the ends of the range from the node before it
        // writes.
        return this->tryGuarded([this] { return typedWritable() && typedReadable(); }, [&] { writePercent(percent); });
    }
    void setToMaximum() override
    {
        // The lock spans the checks and the write, so no other holder of the same lock can change
        // the state in between. Calls made from here run while this thread holds it, so a lock
        // they take on the same state has to be re-entrant.
        CScopedObjectStateLock lock(this->m_objectState.data());
        this->raiseExceptionIfDisposed();
        this->raiseExceptionIfNotWritable();
        writeValue(maximumToWrite());
    }
    void setToMinimum() override
    {
        CScopedObjectStateLock lock(this->m_objectState.data());
        this->raiseExceptionIfDisposed();
        this->raiseExceptionIfNotWritable();
        writeValue(getMinimum());
    }
    bool trySetToMaximum() override
    {
        // Takes the maximum from getMaximum and not from maximumToWrite, so overriding the latter
        // has no effect on this path.
        return this->tryGuarded([this] { return typedWritable() && typedReadable(); },
                                [&] { writeValue(getMaximum()); });
    }
    bool trySetToMinimum() override
    {
        return this->tryGuarded([this] { return typedWritable() && typedReadable(); },
                                [&] { writeValue(getMinimum()); });
    }
    bool attach(GenApi::INodeMap* map) override { return this->typedAttach(map, m_typed); }

protected:
    // Writes value the way the parameter's own setValue does.
    virtual void writeValue(Value value) = 0;
    // The value at percent (strictly between 0 and 100) of [minimum, maximum].
    virtual Value valueAtPercentOf(double percent, Node& node) = 0;
    // What setToMaximum writes (the integer reads the node itself).
    virtual Value maximumToWrite() { return getMaximum(); }

    Node& typedNode() { return presentNode(m_typed); }
    bool typedWritable() const { return modeOf(m_typed, isWritableMode); }
    bool typedReadable() const { return modeOf(m_typed, isReadableMode); }

    // The ends of the range exactly, the values between them on the node's
    // terms.
    void writePercent(double percent)
    {
        // Takes no lock of its own; both callers guard the call. One reference serves for the
        // range and for the write, and typedNode throws here if nothing is attached.
        Node& node = typedNode();
        // The ends are handled first, with the node's own numbers, so rounding in valueAtPercentOf
        // can never miss them. It also keeps that function's promise that its percent lies
        // strictly between 0 and 100.
        if (percent <= 0) {
            // The second argument switches on the node's own access and range verification, so a
            // value it does not accept raises an exception.
            node.SetValue(node.GetMin(), true);
            return;
        }
        if (percent >= 100) {
            node.SetValue(node.GetMax(), true);
            return;
        }
        node.SetValue(valueAtPercentOf(percent, node), true);
    }

    // Points into the attached node map, which owns the node, so the map has to outlive the
    // attachment.
    Node* m_typed = nullptr;
};

// Integer values lie on a grid that starts at the minimum and goes up in steps of the increment.
// The two static functions take that grid as plain numbers, so they can be used without a node.
class TUNABLES_EXPORT CIntegerParameter : public CRangedParameter<IIntegerParameter, GenApi::IInteger, qint64>
{
    Q_OBJECT
public:
    CIntegerParameter(const QString& name, const QString& nodeMapName, QSharedPointer<CObjectState> objectState,
                      QSharedPointer<CModeratedCallbackDecouplerThread> decoupler, QObject* parent = nullptr);

    EParameterType getParameterType() override { return EParameterType::Integer; }

    // The type of the second argument picks the overload: a bool asks for verification, an
    // EIntegerValueCorrection for a correction of the value.
    void setValue(qint64 value, bool verify) override;
    qint64 getValue() override;
    qint64 getIncrement() override;
    bool trySetValue(qint64 value) override;
    qint64 getValueOrDefault(qint64 defaultValue) override;
    bool trySetValue(qint64 value, EIntegerValueCorrection correction) override;
    void setValue(qint64 value, EIntegerValueCorrection correction) override;
    double getValuePercentOfRange() override;

    bool updateCachedParameterData() override;
    QSharedPointer<const ParameterData> getCachedParameterData() override;

    // The corrected value on the grid [minimum, maximum] with the increment.
    static qint64 correctValue(qint64 value, qint64 minimum, qint64 maximum, qint64 increment,
                               EIntegerValueCorrection correction);
    // The value at percent of the range, on the grid.
    static qint64 valueAtPercent(double percent, qint64 minimum, qint64 maximum, qint64 increment);

protected:
    // Verification is on, so a range end written by setToMaximum or setToMinimum takes the same
    // path as a value handed in by a caller with verify set.
    void writeValue(qint64 value) override { setValue(value, true); }
    qint64 valueAtPercentOf(double percent, GenApi::IInteger& node) override;
    // setToMaximum calls this with its lock held and its checks done, so the node is read
    // directly, without a second pass through guardedRead.
    qint64 maximumToWrite() override { return typedNode().GetMax(); }
};

// Unlike an integer, a float node may have no increment at all, so hasIncrement has to be asked
// before getIncrement is relied on.
class TUNABLES_EXPORT CFloatParameter : public CRangedParameter<IFloatParameter, GenApi::IFloat, double>
{
    Q_OBJECT
public:
    CFloatParameter(const QString& name, const QString& nodeMapName, QSharedPointer<CObjectState> objectState,
                    QSharedPointer<CModeratedCallbackDecouplerThread> decoupler, QObject* parent = nullptr);

    EParameterType getParameterType() override { return EParameterType::Float; }

    void setValue(double value) override;
    double getValue() override;
    double getIncrement() override;
    bool hasIncrement() override;
    bool trySetValue(double value) override;
    double getValueOrDefault(double defaultValue) override;
    bool trySetValue(double value, EFloatValueCorrection correction) override;
    void setValue(double value, EFloatValueCorrection correction) override;
    double getValuePercentOfRange() override;

    bool updateCachedParameterData() override;
    QSharedPointer<const ParameterData> getCachedParameterData() override;

    static double percentOfRange(double value, double minimum, double maximum);

protected:
    void writeValue(double value) override { setValue(value); }
    double valueAtPercentOf(double percent, GenApi::IFloat& node) override;
};

// Serves the advanced properties of enumeration entries.
class IEnumValueAdvancedParameterAccessSource
{
public:
    virtual ~IEnumValueAdvancedParameterAccessSource() = default;
    virtual QSharedPointer<IAdvancedParameterAccess> getAdvancedParameterAccess(const QString& enumerationName,
                                                                                const QString& entryName) = 0;
};

// Works with entries by their symbolic names. It depends on two pointers set independently: the
// node, through attach, and the source of the entries' advanced properties, through its setter.
class TUNABLES_EXPORT CEnumParameter : public CParameter<IEnumParameter>
{
    Q_OBJECT
public:
    CEnumParameter(const QString& name, const QString& nodeMapName, QSharedPointer<CObjectState> objectState,
                   QSharedPointer<CModeratedCallbackDecouplerThread> decoupler, QObject* parent = nullptr);

    EParameterType getParameterType() override { return EParameterType::Enumeration; }

    bool canSetValue(const QString& value) override;
    void setValue(const QString& value) override;
    QString getValue() override;
    // Default arguments follow the static type of the expression, not the override that runs.
    // These must stay equal to those in IEnumParameter, or a call through the interface would
    // behave differently from one on this class.
    qint64 getIntValue(bool verify = false, bool ignoreCache = false) override;
    QVector<QString> getAllValues() override;
    QVector<QString> getSettableValues() override;
    QString getValueOrDefault(const QString& defaultValue) override;
    bool trySetValue(const QString& value) override;
    void setValue(const QStringList& values) override;
    bool trySetValue(const QStringList& values) override;
    QSharedPointer<IAdvancedParameterAccess> getAdvancedValueProperties(const QString& entryName) override;

    void setEnumValueAdvancedParameterAccessSource(IEnumValueAdvancedParameterAccessSource* source)
    {
        // Only the pointer is kept, so the source must outlive its use here or be replaced first.
        // No lock is taken, so this belongs before the parameter is shared between threads.
        m_source = source;
    }

    bool attach(GenApi::INodeMap* map) override;
    bool updateCachedParameterData() override;
    QSharedPointer<const ParameterData> getCachedParameterData() override;

private:
    GenApi::IEnumeration& typedNode();
    QVector<QString> entryNames(bool settableOnly);

    GenApi::IEnumeration* m_typed = nullptr;
    IEnumValueAdvancedParameterAccessSource* m_source = nullptr;
};

// Display name of the entry symbolicName of enumeration; the symbolic name
// itself when it cannot be looked up.
void lookDisplayUpDisplayName(GenApi::IEnumeration* enumeration, const QString& symbolicName, QString& displayName);

class TUNABLES_EXPORT CBooleanParameter : public CParameter<IBooleanParameter>
{
    Q_OBJECT
public:
    CBooleanParameter(const QString& name, const QString& nodeMapName, QSharedPointer<CObjectState> objectState,
                      QSharedPointer<CModeratedCallbackDecouplerThread> decoupler, QObject* parent = nullptr);

    EParameterType getParameterType() override { return EParameterType::Boolean; }

    // As with getIntValue of the enumeration, the defaults here and in IBooleanParameter have to
    // agree, since the caller's static type decides which apply.
    void setValue(bool value, bool verify = true) override;
    bool getValue(bool verify = false, bool ignoreCache = false) override;
    bool trySetValue(bool value) override;
    bool getValueOrDefault(bool defaultValue) override;

    bool attach(GenApi::INodeMap* map) override;
    bool updateCachedParameterData() override;
    QSharedPointer<const ParameterData> getCachedParameterData() override;

private:
    GenApi::IBoolean* m_typed = nullptr;
};

// A command carries no value. In GenApi it may still be running when execute returns, so
// completion is asked for separately, through isDone or isExecuting.
class TUNABLES_EXPORT CCommandParameter : public CParameter<ICommandParameter>
{
    Q_OBJECT
public:
    CCommandParameter(const QString& name, const QString& nodeMapName, QSharedPointer<CObjectState> objectState,
                      QSharedPointer<CModeratedCallbackDecouplerThread> decoupler, QObject* parent = nullptr);

    EParameterType getParameterType() override { return EParameterType::Command; }

    void execute(bool verify = true) override;
    bool isExecuting() override;
    bool isDone() override;
    bool tryExecute() override;

    bool attach(GenApi::INodeMap* map) override;
    bool updateCachedParameterData() override;
    QSharedPointer<const ParameterData> getCachedParameterData() override;

private:
    GenApi::ICommand* m_typed = nullptr;
};

// A string is bounded by a length and not by a minimum and maximum, so it builds on CParameter
// directly and shares none of the percent logic.
class TUNABLES_EXPORT CStringParameter : public CParameter<IStringParameter>
{
    Q_OBJECT
public:
    CStringParameter(const QString& name, const QString& nodeMapName, QSharedPointer<CObjectState> objectState,
                     QSharedPointer<CModeratedCallbackDecouplerThread> decoupler, QObject* parent = nullptr);

    EParameterType getParameterType() override { return EParameterType::String; }

    QString getValue() override;
    void setValue(const QString& value) override;
    int getMaxLength() override;
    bool trySetValue(const QString& value) override;
    QString getValueOrDefault(const QString& defaultValue) override;

    bool attach(GenApi::INodeMap* map) override;
    bool updateCachedParameterData() override;
    QSharedPointer<const ParameterData> getCachedParameterData() override;

private:
    GenApi::IString& typedNode();
    GenApi::IString* m_typed = nullptr;
};

// Gives raw access to a register space. Alone among the classes here it overrides neither
// updateCachedParameterData nor getCachedParameterData, so the inherited versions serve it.
class TUNABLES_EXPORT CPortParameter : public CParameter<IPortParameter>
{
    Q_OBJECT
public:
    CPortParameter(const QString& name, const QString& nodeMapName, QSharedPointer<CObjectState> objectState,
                   QSharedPointer<CModeratedCallbackDecouplerThread> decoupler, QObject* parent = nullptr);

    EParameterType getParameterType() override { return EParameterType::Port; }
    void parseAndSetValue(const QString& value) override;
    // buffer must hold at least length bytes, since nothing else tells its size. The width of long
    // depends on the platform: 64 bits on 64-bit Linux, 32 on Windows, which limits the addresses
    // that can be passed.
    void readRaw(long address, void* buffer, long length) override;
    void writeRaw(long address, void* buffer, long length) override;
    bool attach(GenApi::INodeMap* map) override;

private:
    GenApi::IPort& typedNode();
    GenApi::IPort* m_typed = nullptr;
};

} // namespace Internal
} // namespace Tunables
