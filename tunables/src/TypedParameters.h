#pragma once

#include "Parameter.h"

namespace Tunables {
namespace Internal {

using CPlainParameter = CParameter<IParameter>;

class TUNABLES_EXPORT CIntegerParameter : public CParameter<IIntegerParameter>
{
    Q_OBJECT
public:
    CIntegerParameter(const QString& name, const QString& nodeMapName, QSharedPointer<CObjectState> objectState,
                      QSharedPointer<CModeratedCallbackDecouplerThread> decoupler, QObject* parent = nullptr);

    EParameterType getParameterType() override { return EParameterType::Integer; }

    void setValue(qint64 value, bool verify) override;
    qint64 getValue() override;
    qint64 getMinimum() override;
    qint64 getMaximum() override;
    qint64 getIncrement() override;
    bool trySetValue(qint64 value) override;
    qint64 getValueOrDefault(qint64 defaultValue) override;
    bool trySetValue(qint64 value, EIntegerValueCorrection correction) override;
    void setValue(qint64 value, EIntegerValueCorrection correction) override;
    double getValuePercentOfRange() override;
    void setValuePercentOfRange(double percent) override;
    bool trySetValuePercentOfRange(double percent) override;
    void setToMaximum() override;
    void setToMinimum() override;
    bool trySetToMaximum() override;
    bool trySetToMinimum() override;

    bool attach(GenApi::INodeMap* map) override;
    bool updateCachedParameterData() override;
    QSharedPointer<const ParameterData> getCachedParameterData() override;

    // The corrected value on the grid [minimum, maximum] with the increment.
    static qint64 correctValue(qint64 value, qint64 minimum, qint64 maximum, qint64 increment,
                               EIntegerValueCorrection correction);
    // The value at percent of the range, on the grid.
    static qint64 valueAtPercent(double percent, qint64 minimum, qint64 maximum, qint64 increment);

private:
    GenApi::IInteger& typedNode();
    bool typedWritable() const;
    bool typedReadable() const;
    void writePercent(double percent);

    GenApi::IInteger* m_typed = nullptr;
};

class TUNABLES_EXPORT CFloatParameter : public CParameter<IFloatParameter>
{
    Q_OBJECT
public:
    CFloatParameter(const QString& name, const QString& nodeMapName, QSharedPointer<CObjectState> objectState,
                    QSharedPointer<CModeratedCallbackDecouplerThread> decoupler, QObject* parent = nullptr);

    EParameterType getParameterType() override { return EParameterType::Float; }

    void setValue(double value) override;
    double getValue() override;
    double getMinimum() override;
    double getMaximum() override;
    double getIncrement() override;
    bool hasIncrement() override;
    bool trySetValue(double value) override;
    double getValueOrDefault(double defaultValue) override;
    bool trySetValue(double value, EFloatValueCorrection correction) override;
    void setValue(double value, EFloatValueCorrection correction) override;
    double getValuePercentOfRange() override;
    void setValuePercentOfRange(double percent) override;
    bool trySetValuePercentOfRange(double percent) override;
    void setToMaximum() override;
    void setToMinimum() override;
    bool trySetToMaximum() override;
    bool trySetToMinimum() override;

    bool attach(GenApi::INodeMap* map) override;
    bool updateCachedParameterData() override;
    QSharedPointer<const ParameterData> getCachedParameterData() override;

    static double percentOfRange(double value, double minimum, double maximum);

private:
    GenApi::IFloat& typedNode();
    bool typedWritable() const;
    bool typedReadable() const;
    void writePercent(double percent);

    GenApi::IFloat* m_typed = nullptr;
};

// Serves the advanced properties of enumeration entries.
class IEnumValueAdvancedParameterAccessSource
{
public:
    virtual ~IEnumValueAdvancedParameterAccessSource() = default;
    virtual QSharedPointer<IAdvancedParameterAccess> getAdvancedParameterAccess(const QString& enumerationName,
                                                                                const QString& entryName) = 0;
};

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

class TUNABLES_EXPORT CPortParameter : public CParameter<IPortParameter>
{
    Q_OBJECT
public:
    CPortParameter(const QString& name, const QString& nodeMapName, QSharedPointer<CObjectState> objectState,
                   QSharedPointer<CModeratedCallbackDecouplerThread> decoupler, QObject* parent = nullptr);

    EParameterType getParameterType() override { return EParameterType::Port; }
    void parseAndSetValue(const QString& value) override;
    void readRaw(long address, void* buffer, long length) override;
    void writeRaw(long address, void* buffer, long length) override;
    bool attach(GenApi::INodeMap* map) override;

private:
    GenApi::IPort& typedNode();
    GenApi::IPort* m_typed = nullptr;
};

} // namespace Internal
} // namespace Tunables
