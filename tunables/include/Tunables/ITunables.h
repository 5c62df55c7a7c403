#pragma once

#include "Tunables/ParameterData.h"
#include "Tunables/ParameterName.h"
#include "Tunables/TunablesExport.h"

#include <GenApi/GenApi.h>

#include <QList>
#include <QObject>
#include <QSharedPointer>
#include <QStringList>
#include <QVersionNumber>

namespace Tunables {

class IAdvancedParameterAccess;

// Which nodes getParameterRelation lists for a node.
enum class EParameterRelation : int
{
    Children = 0,          // features of a category
    SelectedFeatures = 1,  // nodes a selector selects
    SelectingFeatures = 2, // selectors that select the node
    CategoryPath = 3,      // "Root/A/B" paths to the node
};

enum class EIntegerValueCorrection : int
{
    None = 0,
    Up = 1,
    Down = 2,
    Nearest = 3,
};

enum class EFloatValueCorrection : int
{
    None = 0,
    ClipToRange = 3,
};

// One feature of a device's node map.
class TUNABLES_EXPORT IParameter : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    virtual QString toString() = 0;
    virtual void parseAndSetValue(const QString& value) = 0;
    virtual bool isEmpty() = 0;
    virtual bool isReadable() = 0;
    virtual bool isWriteable() = 0;
    virtual bool isImplemented() = 0;
    virtual bool isAvailable() = 0;
    virtual GenApi::EVisibility getVisibility() = 0;
    virtual EParameterType getParameterType() = 0;
    virtual QString getFullName() const = 0;
    virtual QString getName() const = 0;
    virtual QSharedPointer<IAdvancedParameterAccess> getAdvancedParameterAccess() = 0;
    virtual QSharedPointer<const ParameterData> getParameterData() = 0;
    virtual void scheduleParameterDataChangedCheck(bool force) = 0;

signals:
    void parameterChanged();
    void parameterValueAboutToBeSet(const QString& setValue);
    void parameterDataChangedDecoupled(QSharedPointer<const ParameterData> ptrParameterData);
};

class TUNABLES_EXPORT IIntegerParameter : public IParameter
{
    Q_OBJECT
public:
    using IParameter::IParameter;
    virtual void setValue(qint64 value, bool verify) = 0;
    virtual qint64 getValue() = 0;
    virtual qint64 getMinimum() = 0;
    virtual qint64 getMaximum() = 0;
    virtual qint64 getIncrement() = 0;
    virtual bool trySetValue(qint64 value) = 0;
    virtual qint64 getValueOrDefault(qint64 defaultValue) = 0;
    virtual bool trySetValue(qint64 value, EIntegerValueCorrection correction) = 0;
    virtual void setValue(qint64 value, EIntegerValueCorrection correction) = 0;
    virtual double getValuePercentOfRange() = 0;
    virtual void setValuePercentOfRange(double percent) = 0;
    virtual bool trySetValuePercentOfRange(double percent) = 0;
    virtual void setToMaximum() = 0;
    virtual void setToMinimum() = 0;
    virtual bool trySetToMaximum() = 0;
    virtual bool trySetToMinimum() = 0;
};

class TUNABLES_EXPORT IFloatParameter : public IParameter
{
    Q_OBJECT
public:
    using IParameter::IParameter;
    virtual void setValue(double value) = 0;
    virtual double getValue() = 0;
    virtual double getMinimum() = 0;
    virtual double getMaximum() = 0;
    virtual double getIncrement() = 0;
    virtual bool hasIncrement() = 0;
    virtual bool trySetValue(double value) = 0;
    virtual double getValueOrDefault(double defaultValue) = 0;
    virtual bool trySetValue(double value, EFloatValueCorrection correction) = 0;
    virtual void setValue(double value, EFloatValueCorrection correction) = 0;
    virtual double getValuePercentOfRange() = 0;
    virtual void setValuePercentOfRange(double percent) = 0;
    virtual bool trySetValuePercentOfRange(double percent) = 0;
    virtual void setToMaximum() = 0;
    virtual void setToMinimum() = 0;
    virtual bool trySetToMaximum() = 0;
    virtual bool trySetToMinimum() = 0;
};

class TUNABLES_EXPORT IEnumParameter : public IParameter
{
    Q_OBJECT
public:
    using IParameter::IParameter;
    virtual bool canSetValue(const QString& value) = 0;
    virtual void setValue(const QString& value) = 0;
    virtual QString getValue() = 0;
    // The entry's integer value, all 64 bits of it.
    virtual qint64 getIntValue(bool verify = false, bool ignoreCache = false) = 0;
    virtual QVector<QString> getAllValues() = 0;
    virtual QVector<QString> getSettableValues() = 0;
    virtual QString getValueOrDefault(const QString& defaultValue) = 0;
    virtual bool trySetValue(const QString& value) = 0;
    virtual void setValue(const QStringList& values) = 0;
    virtual bool trySetValue(const QStringList& values) = 0;
    virtual QSharedPointer<IAdvancedParameterAccess> getAdvancedValueProperties(const QString& entryName) = 0;
};

class TUNABLES_EXPORT IBooleanParameter : public IParameter
{
    Q_OBJECT
public:
    using IParameter::IParameter;
    virtual void setValue(bool value, bool verify = true) = 0;
    virtual bool getValue(bool verify = false, bool ignoreCache = false) = 0;
    virtual bool trySetValue(bool value) = 0;
    virtual bool getValueOrDefault(bool defaultValue) = 0;
};

class TUNABLES_EXPORT ICommandParameter : public IParameter
{
    Q_OBJECT
public:
    using IParameter::IParameter;
    virtual void execute(bool verify = true) = 0;
    virtual bool isExecuting() = 0;
    virtual bool isDone() = 0;
    virtual bool tryExecute() = 0;
};

class TUNABLES_EXPORT IStringParameter : public IParameter
{
    Q_OBJECT
public:
    using IParameter::IParameter;
    virtual QString getValue() = 0;
    virtual void setValue(const QString& value) = 0;
    virtual int getMaxLength() = 0;
    virtual bool trySetValue(const QString& value) = 0;
    virtual QString getValueOrDefault(const QString& defaultValue) = 0;
};

class TUNABLES_EXPORT IPortParameter : public IParameter
{
    Q_OBJECT
public:
    using IParameter::IParameter;
    virtual void readRaw(long address, void* buffer, long length) = 0;
    virtual void writeRaw(long address, void* buffer, long length) = 0;
};

class TUNABLES_EXPORT IFileParameter : public IParameter
{
    Q_OBJECT
public:
    using IParameter::IParameter;
    virtual long read(void* buffer, long length) = 0;
    virtual bool write(void* buffer, long length) = 0;
    virtual bool close() = 0;
};

// Descriptive properties of a parameter's node ("Description", "Unit", ...).
class TUNABLES_EXPORT IAdvancedParameterAccess : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    virtual bool containsProperty(const QString& key) = 0;
    virtual QString getProperty(const QString& key) = 0;
    virtual QString getPropertyOrDefault(const QString& key, const QString& defaultValue) = 0;
    virtual void refresh() = 0;
    virtual void setProperty(const QString& key, const QString& value) = 0;
};

// The parameters of one device, looked up by full name.
class TUNABLES_EXPORT ITunables : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    virtual QSharedPointer<IParameter> get(const QString& fullName) = 0;
    virtual QSharedPointer<IParameter> get(const ParameterName& name) = 0;
    virtual QSharedPointer<IIntegerParameter> get(const IntegerParameterName& name) = 0;
    virtual QSharedPointer<IBooleanParameter> get(const BooleanParameterName& name) = 0;
    virtual QSharedPointer<IEnumParameter> get(const EnumParameterName& name) = 0;
    virtual QSharedPointer<IFloatParameter> get(const FloatParameterName& name) = 0;
    virtual QSharedPointer<IStringParameter> get(const StringParameterName& name) = 0;
    virtual QSharedPointer<IPortParameter> get(const PortParameterName& name) = 0;
    virtual QSharedPointer<IFileParameter> get(const FileParameterName& name) = 0;
    virtual QSharedPointer<ICommandParameter> get(const CommandParameterName& name) = 0;
    virtual bool contains(const QString& fullName) = 0;
    virtual bool contains(const ParameterName& name) = 0;
    virtual bool contains(const IntegerParameterName& name) = 0;
    virtual bool contains(const BooleanParameterName& name) = 0;
    virtual bool contains(const EnumParameterName& name) = 0;
    virtual bool contains(const StringParameterName& name) = 0;
    virtual bool contains(const FloatParameterName& name) = 0;
    virtual bool contains(const PortParameterName& name) = 0;
    virtual bool contains(const CommandParameterName& name) = 0;
    virtual bool contains(const FileParameterName& name) = 0;
    virtual QStringList getTunablesNames() = 0;
    virtual QStringList getParameterRelation(QString fullName, EParameterRelation relation, bool flag) = 0;
    virtual QList<QSharedPointer<IParameter>> getAllParameter() = 0;
    virtual QVersionNumber getSfncVersion() = 0;
    virtual QString saveFeatureStreamToString(const QString& nodeMapName) = 0;
    virtual bool loadFeatureStreamFromString(const QString& featureStream, QString& errorText,
                                             const QString& nodeMapName) = 0;
    virtual bool loadFeatureStream(const QString& fileName, QString& errorText, const QString& nodeMapName) = 0;
    virtual void invalidate() = 0;
    virtual void poll(long elapsedMilliseconds) = 0;

signals:
    void nodeMapAttached(const QString& parameterPath);
};

} // namespace Tunables

Q_DECLARE_METATYPE(QSharedPointer<const Tunables::ParameterData>)
