#pragma once

#include "Tunables/ParameterData.h"
#include "Tunables/ParameterName.h"
#include "Tunables/TunablesExport.h"

#include <GenApi/GenApi.h>

#include <QList>
#include <QObject>
#include <QPointer>
#include <QSharedPointer>
#include <QStringList>
#include <QVersionNumber>

#include <functional>

// The parameter interfaces of libTunables: a device's parameter collection
// (ITunables), one interface per kind of GenICam feature and the descriptive
// properties of a feature's node.
//
// Ownership: the collection and its parameters are shared objects. A
// parameter is made on first look-up and kept by the collection; callers
// hold it as a QSharedPointer as long as they like. When the device closes,
// its node map is detached: the parameter then stands for no node until the
// map is attached again.
//
// Threads: every call may come from any thread. Calls that touch the device
// run under the recursive object-state lock of the collection's owner (the
// camera or interface), so they are serialised with the owner's open, close
// and grab operations. Signals are emitted in the thread named at each
// signal; connect with Qt::AutoConnection to receive them in your own thread.
//
// Errors: once the owner is disposed, calls that touch the device throw
// Core::Exception::ObjectDisposedException. Reads of an empty or unreadable
// parameter and writes of an empty or unwritable one throw
// Core::Exception::InvalidOperationException ("Node is empty.", "Node not
// readable.", "Node not writable."). Failures
// of the node itself are rethrown as the viewer's exceptions, see
// rethrowGenICamException() in Tunables/GenICamExceptions.h. The try...()
// calls check instead of throwing: they return false and change nothing when
// the parameter is empty or the node cannot be read or written now.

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

// How setValue(value, correction) and trySetValue(value, correction) of an
// integer mend a value off the node's grid: a value outside the range is
// clipped to the minimum or maximum in every mode; a value between two steps
// (minimum + n * increment) goes to the step below (Down), above (Up) or the
// nearer one (Nearest, the upper one at a tie). None writes the value as it
// stands and lets the node reject it.
enum class EIntegerValueCorrection : int
{
    None = 0,
    Up = 1,
    Down = 2,
    Nearest = 3,
};

// How a float value is mended before it is written: None writes it as it
// stands; ClipToRange clips it to the node's minimum and maximum.
enum class EFloatValueCorrection : int
{
    None = 0,
    ClipToRange = 3,
};

// Why a feature file was not loaded.
enum class EFeatureStreamFault : int
{
    None = 0,
    Unreadable = 1,        // no regular file, or it could not be read
    TooLarge = 2,          // more bytes or values than the camera's features can fill
    NotAFeatureStream = 3, // not the format, or damaged
    Refused = 4,           // the camera does not take its values (another model, features, values)
};

// Progress of a load: the values written of the pass, and its number of
// values. Called in the thread that loads.
using FeatureStreamProgress = std::function<void(qint64 done, qint64 total)>;

// One feature of a device's node map. Qt casts (qobject_cast) reach the
// typed interfaces below; a look-up by a typed name returns them directly.
class TUNABLES_EXPORT IParameter : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // The value as text, as GenApi gives it; throws when it cannot be read.
    virtual QString toString() = 0;
    // Writes a value given as text (for enumerations the symbolic name);
    // throws when the text does not parse or the write fails.
    virtual void parseAndSetValue(const QString& value) = 0;
    // True when the parameter stands for no node: its name was not found, or
    // the node map is detached. Never throws.
    virtual bool isEmpty() = 0;
    // The node's access mode now (readable, writable, implemented, available).
    // False for an empty parameter; these never throw.
    virtual bool isReadable() = 0;
    virtual bool isWriteable() = 0;
    virtual bool isImplemented() = 0;
    virtual bool isAvailable() = 0;
    virtual GenApi::EVisibility getVisibility() = 0;
    virtual EParameterType getParameterType() = 0;
    // The full name, as in "@CameraDevice/Gain", and the feature's short name
    // ("Gain"), both as stored when the parameter was made.
    virtual QString getFullName() const = 0;
    virtual QString getName() const = 0;
    // The node's descriptive properties; null for an empty parameter.
    virtual QSharedPointer<IAdvancedParameterAccess> getAdvancedParameterAccess() = 0;
    // The current snapshot of the parameter (value, limits, access). The
    // snapshot is immutable and may be kept and read in any thread.
    virtual QSharedPointer<const ParameterData> getParameterData() = 0;
    // The parts of a snapshot that need no value read (type, visibility,
    // access, whether a node is bound), read together under one lock: what
    // a feature tree needs to place a row. Throws as the single queries do.
    virtual void readState(ParameterData& state) = 0;
    // Queues a check of the parameter on the collection's decoupling thread;
    // when the data differ from the last snapshot, or force is true,
    // parameterDataChangedDecoupled() carries the new snapshot.
    virtual void scheduleParameterDataChangedCheck(bool force) = 0;
    // Counts a watcher that follows the parameter's snapshots through its
    // collection's watchedParameterDataChanged() instead of a connection of
    // its own: while one watches, node changes queue change checks as they
    // do for a connected receiver. Every watch() is undone by one unwatch().
    virtual void watch() = 0;
    virtual void unwatch() = 0;

signals:
    // The node reported a change (GenApi callback), in the thread that
    // touched the node.
    void parameterChanged();
    // A value is about to be written, in the writing thread, before the write.
    void parameterValueAboutToBeSet(const QString& setValue);
    // A new snapshot, emitted in the collection's decoupling thread.
    void parameterDataChangedDecoupled(QSharedPointer<const ParameterData> ptrParameterData);
};

// An integer feature (64 bits).
class TUNABLES_EXPORT IIntegerParameter : public IParameter
{
    Q_OBJECT
public:
    using IParameter::IParameter;
    // Writes the value; verify asks the node to check the write. Throws on
    // failure (see the errors at the top of this file).
    virtual void setValue(qint64 value, bool verify) = 0;
    // The value and the limits, read from the device; throw on failure.
    virtual qint64 getValue() = 0;
    virtual qint64 getMinimum() = 0;
    virtual qint64 getMaximum() = 0;
    virtual qint64 getIncrement() = 0;
    // Writes with verify; false, with nothing written, when the parameter is
    // empty or not writable. A failing write of a writable node still throws.
    virtual bool trySetValue(qint64 value) = 0;
    // The value when the node is readable, otherwise defaultValue.
    virtual qint64 getValueOrDefault(qint64 defaultValue) = 0;
    // As above, with the value first mended by correction (see
    // EIntegerValueCorrection); the try form also needs a readable node.
    virtual bool trySetValue(qint64 value, EIntegerValueCorrection correction) = 0;
    virtual void setValue(qint64 value, EIntegerValueCorrection correction) = 0;
    // Where the value stands in [minimum, maximum], 0 to 100 (100 when the
    // range is a single value).
    virtual double getValuePercentOfRange() = 0;
    // Writes the value at that percentage of the range, on the nearest step;
    // 0 or less writes the minimum, 100 or more the maximum.
    virtual void setValuePercentOfRange(double percent) = 0;
    virtual bool trySetValuePercentOfRange(double percent) = 0;
    // Write the node's maximum or minimum; the try forms return false when
    // the node is not readable and writable.
    virtual void setToMaximum() = 0;
    virtual void setToMinimum() = 0;
    virtual bool trySetToMaximum() = 0;
    virtual bool trySetToMinimum() = 0;
};

// A floating-point feature. The calls mean what they mean for integers;
// the increment is 0 when the node has none (hasIncrement() false).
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

// An enumeration feature; values are the entries' symbolic names.
class TUNABLES_EXPORT IEnumParameter : public IParameter
{
    Q_OBJECT
public:
    using IParameter::IParameter;
    // True when the node is writable and value names an entry that can be
    // set now.
    virtual bool canSetValue(const QString& value) = 0;
    // Writes the entry of that name; throws for an unknown or unavailable
    // entry and on failure.
    virtual void setValue(const QString& value) = 0;
    virtual QString getValue() = 0;
    // The entry's integer value, all 64 bits of it.
    virtual qint64 getIntValue(bool verify = false, bool ignoreCache = false) = 0;
    // Every entry, and the entries that can be set now, in the node's order.
    virtual QVector<QString> getAllValues() = 0;
    virtual QVector<QString> getSettableValues() = 0;
    virtual QString getValueOrDefault(const QString& defaultValue) = 0;
    virtual bool trySetValue(const QString& value) = 0;
    // Writes the first of values that can be set now; when none can, the
    // plain form throws Core::Exception::ArgumentException and the try form
    // returns false. An empty list throws in both forms.
    virtual void setValue(const QStringList& values) = 0;
    virtual bool trySetValue(const QStringList& values) = 0;
    // The descriptive properties of one entry.
    virtual QSharedPointer<IAdvancedParameterAccess> getAdvancedValueProperties(const QString& entryName) = 0;
};

// A boolean feature.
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

// A command feature.
class TUNABLES_EXPORT ICommandParameter : public IParameter
{
    Q_OBJECT
public:
    using IParameter::IParameter;
    // Executes the command; throws when it is not writable or fails.
    virtual void execute(bool verify = true) = 0;
    // isDone() is true once the device has finished the last execution;
    // isExecuting() is its opposite.
    virtual bool isExecuting() = 0;
    virtual bool isDone() = 0;
    // Executes when writable; false otherwise.
    virtual bool tryExecute() = 0;
};

// A string feature; texts travel as UTF-8.
class TUNABLES_EXPORT IStringParameter : public IParameter
{
    Q_OBJECT
public:
    using IParameter::IParameter;
    virtual QString getValue() = 0;
    virtual void setValue(const QString& value) = 0;
    // The longest text, in bytes, the node takes.
    virtual int getMaxLength() = 0;
    virtual bool trySetValue(const QString& value) = 0;
    virtual QString getValueOrDefault(const QString& defaultValue) = 0;
};

// A port: raw register access. The caller owns buffer, which must hold
// length bytes; failures throw.
class TUNABLES_EXPORT IPortParameter : public IParameter
{
    Q_OBJECT
public:
    using IParameter::IParameter;
    virtual void readRaw(long address, void* buffer, long length) = 0;
    virtual void writeRaw(long address, void* buffer, long length) = 0;
};

// A file of the device's file access, reached by a FileParameterName. The
// file is opened on the first read or write and stays open until close();
// while it is open for reading, write() fails, and the other way round.
class TUNABLES_EXPORT IFileParameter : public IParameter
{
    Q_OBJECT
public:
    using IParameter::IParameter;
    // Reads up to length bytes into buffer (owned by the caller); returns the
    // bytes read, 0 at the end of the file or when the file cannot be read.
    virtual long read(void* buffer, long length) = 0;
    // Writes length bytes from buffer; false when the file cannot be opened
    // for writing or the write failed.
    virtual bool write(void* buffer, long length) = 0;
    // Closes the file; false when it was not open or the close failed.
    virtual bool close() = 0;
};

// Descriptive properties of a parameter's node ("Description", "Unit",
// "DisplayName", "Representation", "Tooltip", "DocuURL", ...), as text.
class TUNABLES_EXPORT IAdvancedParameterAccess : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    virtual bool containsProperty(const QString& key) = 0;
    // The property; throws when the node has no such property.
    virtual QString getProperty(const QString& key) = 0;
    virtual QString getPropertyOrDefault(const QString& key, const QString& defaultValue) = 0;
    // Reads the properties anew from the node.
    virtual void refresh() = 0;
    // Imposes a "Visibility" ("Beginner", "Expert", "Guru", "Invisible") or an
    // "AccessMode" ("RW", "RO", "WO", "NA", "NI") on the node. Another value
    // throws Core::Exception::ArgumentException, another key
    // Core::Exception::OperationNotSupportedException.
    virtual void setProperty(const QString& key, const QString& value) = 0;
};

// The parameters of one device (a camera or an interface), looked up by
// full name. The owning device makes it and hands it out as a
// QSharedPointer; it outlives the device's open and close.
class TUNABLES_EXPORT ITunables : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // The parameter of that name. A full name is "@<node map>/<feature>"
    // (optionally followed by "/Alias"); a name without "@" is looked up in
    // the first node map of the collection. Several names may be joined by
    // "|": the first that names an existing node wins. The result is never
    // null: a name that is not found gives a parameter whose isEmpty() is
    // true. An empty name throws Core::Exception::ArgumentException. The
    // typed overloads return the typed interface for a typed name.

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
    // True when the collection has a parameter of that name (and, for the
    // typed names, of that type). Never throws.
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
    // The names of the node maps that hold a valid node map now
    // ("@CameraDevice", ...).
    virtual QStringList getTunablesNames() = 0;
    // The full names related to the node fullName (see EParameterRelation);
    // for Children, flag true lists every feature of the category. Empty when
    // the node map is unknown or the node has no such relation.
    virtual QStringList getParameterRelation(QString fullName, EParameterRelation relation, bool flag) = 0;
    // The parameters of every feature of the category fullName, in its
    // order: what get() gives for each name getParameterRelation(fullName,
    // Children, true) lists, in one pass and without a look-up by name each.
    virtual QList<QSharedPointer<IParameter>> getChildParameters(const QString& fullName)
    {
        QList<QSharedPointer<IParameter>> children;
        for (const QString& name : getParameterRelation(fullName, EParameterRelation::Children, true))
            children << get(name);
        return children;
    }
    // Every parameter of every announced node map.
    virtual QList<QSharedPointer<IParameter>> getAllParameter() = 0;
    // The device's feature-naming version, or Sfnc_VersionUndefined when the
    // device does not state one.
    virtual QVersionNumber getSfncVersion() = 0;
    // The persistent features of one node map as a feature stream; empty when
    // the node map is unknown or the save failed. values, when given, is the
    // number of feature values in the stream (0: the node map has no
    // streamable feature, the stream is its header alone).
    virtual QString saveFeatureStreamToString(const QString& nodeMapName, int* values = nullptr) = 0;
    // Writes a feature stream (given as text, or read from a file) to one node
    // map, then invalidates every node. False, with errorText set, when
    // features could not be written; false too when the node map is unknown.
    // A refused stream leaves the node map as it was, unless errorText says
    // that values could not be set back. written, when given, is the list of
    // values written ("Width = 640", in file order; empty for a stream that
    // holds none). A file is refused before it is read when it is larger
    // than the camera's features can fill, and before it is parsed when it
    // holds more values (a few times the values a save of the node map can
    // write); fault, when given, says why a load was refused, and progress,
    // when given, follows the values written.
    virtual bool loadFeatureStreamFromString(const QString& featureStream, QString& errorText,
                                             const QString& nodeMapName) = 0;
    virtual bool loadFeatureStream(const QString& fileName, QString& errorText, const QString& nodeMapName,
                                   QStringList* written = nullptr, EFeatureStreamFault* fault = nullptr,
                                   const FeatureStreamProgress& progress = {}) = 0;
    // Invalidates every attached node map: the next access reads anew.
    virtual void invalidate() = 0;
    // Calls the GenApi poll with the elapsed time on every attached node map.
    virtual void poll(long elapsedMilliseconds) = 0;

signals:
    // A node map was attached under that name (such as "@CameraDevice"), in
    // the thread that attached it.
    void nodeMapAttached(const QString& parameterPath);
    // A new snapshot of a watched parameter (see IParameter::watch()), emitted
    // in the collection's decoupling thread right after the parameter's own
    // parameterDataChangedDecoupled(). The parameter is null when it is gone
    // by the time a queued receiver gets the signal.
    void watchedParameterDataChanged(QPointer<Tunables::IParameter> parameter,
                                     QSharedPointer<const ParameterData> ptrParameterData);
};

} // namespace Tunables

Q_DECLARE_METATYPE(QSharedPointer<const Tunables::ParameterData>)
