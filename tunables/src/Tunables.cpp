/*
 * Collects the parameters of several named node maps behind one look-up by name. Node maps are
 * first announced, which creates a wrapper for each, and can then be attached and detached
 * repeatedly while the wrapper stays. A look-up splits the text into alternatives, parses each
 * into map, feature and alias, and asks the wrapper; if none has the feature, the caller gets an
 * unattached parameter instead of null. The object state is shared with the wrappers and
 * parameters, and its lock guards the list of wrappers.
 */
#include "Tunables/Tunables.h"

#include "NodemapWrapper.h"

#include <QMap>
#include <QScopeGuard>
#include <QVector>

namespace Tunables {

using namespace Internal;

// Holds the wrappers and does the name parsing and look-ups for CTunables. parseFullName(),
// forEachAlternative() and invalidate() take no lock themselves, so callers must hold it.
class CTunablesImpl
{
public:
    explicit CTunablesImpl(QSharedPointer<CObjectState> state) : objectState(std::move(state)) {}

    void raiseExceptionIfDisposed() const
    {
        if (objectState->getState() == EObjectState::Disposed)
            throw Core::Exception::InvalidOperationException(
                QStringLiteral("The parent object of the parameter collection has already been disposed."));
    }

    // Resolves one full name ("@Map/Feature", "@Map/Feature/Alias" or a bare
    // feature name of the first map) to its wrapper.
    CNodemapWrapper* parseFullName(QString& parameterName, QString& nodeMapName, bool& isAlias,
                                   const QString& fullName) const
    {
        // Null and empty are told apart by the exception type.
        if (fullName.isNull())
            throw Core::Exception::ArgumentNullException(QStringLiteral("name"));
        if (fullName.isEmpty())
            throw Core::Exception::ArgumentException(QStringLiteral("The parameter name must not be empty."));
        isAlias = false;
        if (fullName.at(0) == QLatin1Char('@')) {
            // "@Map/Feature[/Alias]", taken apart without a list of parts:
            // the feature tree looks up every feature it shows this way.
            const int first = fullName.indexOf(QLatin1Char('/'));
            // "@Map" alone names no feature. The output names are left as they were.
            if (first < 0)
                return nullptr;
            const int second = fullName.indexOf(QLatin1Char('/'), first + 1);
            nodeMapName = fullName.left(first);
            // For "@Cam/Gain/Alias" the slashes are at 4 and 9, so the map is "@Cam" and the
            // feature is the 4 characters from 5, "Gain". Without a second slash, the length -1
            // takes the rest of the text.
            parameterName = fullName.mid(first + 1, second < 0 ? -1 : second - first - 1);
            // The suffix counts only if it is exactly "Alias" and ends the name:
            // "@Cam/Gain/Alias/X" still gives "Gain", but not as an alias. Other suffixes are
            // dropped without an error.
            if (second >= 0 && fullName.indexOf(QLatin1Char('/'), second + 1) < 0
                && QStringRef(&fullName, second + 1, fullName.size() - second - 1) == QLatin1String("Alias"))
                isAlias = true;
            // An unknown map gives null, but both names are already set, so the caller can still
            // build a placeholder from them.
            return wrappersByName.value(nodeMapName, nullptr);
        }
        // A bare name belongs to the map announced first, so the order of announcement matters.
        if (wrappers.isEmpty())
            return nullptr;
        parameterName = fullName;
        nodeMapName = wrappers.first()->GetWrapperName();
        return wrappers.first();
    }

    // Tries the "|" alternatives of text from left to right under the lock;
    // visit(wrapper, parameterName, isAlias) answers true to stop. The names
    // of the last alternative parsed stay in parameterName and nodeMapName.
    template <typename Visit>
    bool forEachAlternative(const QString& text, QString& parameterName, QString& nodeMapName, Visit&& visit)
    {
        bool isAlias = false;
        // The usual single name takes this short way and saves building a list.
        if (!text.isNull() && !text.contains(QLatin1Char('|'))) {
            CNodemapWrapper* wrapper = parseFullName(parameterName, nodeMapName, isAlias, text);
            return wrapper && visit(*wrapper, parameterName, isAlias);
        }
        // With "@Cam/Gain|@Cam/GainRaw" the second name is tried only if visit() refuses the first
        // or its map is unknown. An empty part, as in "A||B", makes parseFullName() throw once it
        // is reached.
        for (const QString& alternative : text.split(QLatin1Char('|'))) {
            CNodemapWrapper* wrapper = parseFullName(parameterName, nodeMapName, isAlias, alternative);
            if (wrapper && visit(*wrapper, parameterName, isAlias))
                return true;
        }
        return false;
    }

    QSharedPointer<IParameter> lookUpWithUnknownType(const QString& text)
    {
        CScopedObjectStateLock lock(objectState.data());
        raiseExceptionIfDisposed();
        QString parameterName, nodeMapName;
        QSharedPointer<IParameter> found;
        if (forEachAlternative(text, parameterName, nodeMapName,
                               [&](CNodemapWrapper& w, const QString& name, bool alias) {
                                   found = w.lookUpWithUnknownTypeInTunables(name, alias);
                                   // A parameter that exists but has no node does not end the
                                   // search, so a later alternative can still supply one that has.
                                   return found && !found->isEmpty();
                               }))
            return found;
        // Callers get an object rather than null when nothing matched, and can test isEmpty(). It
        // carries the names of the last alternative and has no QObject parent, since the shared
        // pointer is its owner.
        return QSharedPointer<IParameter>(
            new CPlainParameter(parameterName, nodeMapName, objectState, decoupler, nullptr));
    }

    bool containsWithUnknownType(const QString& text)
    {
        CScopedObjectStateLock lock(objectState.data());
        raiseExceptionIfDisposed();
        QString parameterName, nodeMapName;
        // Uses the same parsing as the look-up but creates no placeholder when nothing matches.
        return forEachAlternative(text, parameterName, nodeMapName,
                                  [](CNodemapWrapper& w, const QString& name, bool alias) {
                                      return w.containsWithUnknownTypeInTunables(name, alias);
                                  });
    }

    // Typed look-ups never use an alias: a "/Alias" suffix is parsed and ignored.
    template <typename C>
    QSharedPointer<C> lookUpWithKnownType(const QString& text)
    {
        CScopedObjectStateLock lock(objectState.data());
        raiseExceptionIfDisposed();
        QString parameterName, nodeMapName;
        QSharedPointer<C> found;
        if (forEachAlternative(text, parameterName, nodeMapName, [&](CNodemapWrapper& w, const QString& name, bool) {
                found = w.lookUpWithKnownTypeInTunables<C>(name);
                return found && !found->isEmpty();
            }))
            return found;
        // The placeholder is of the requested class, so the caller can use the typed interface
        // without a cast.
        return QSharedPointer<C>(new C(parameterName, nodeMapName, objectState, decoupler, nullptr));
    }

    template <typename C>
    bool containsWithKnownType(const QString& text)
    {
        CScopedObjectStateLock lock(objectState.data());
        raiseExceptionIfDisposed();
        QString parameterName, nodeMapName;
        // Asks for a feature of the kind that C stands for, so the same name may be contained for
        // one name type and not for another.
        return forEachAlternative(text, parameterName, nodeMapName, [](CNodemapWrapper& w, const QString& name, bool) {
            return w.containsWithKnownType<C>(name);
        });
    }

    QSharedPointer<IFileParameter> getCameraFileParameter(const QString& fileName)
    {
        CScopedObjectStateLock lock(objectState.data());
        // File names are not parsed as full names: they always refer to the camera device map, and
        // a "/" or "|" in them has no meaning here. If that map was not announced, the result is a
        // placeholder with no map name.
        if (CNodemapWrapper* wrapper = wrappersByName.value(ParameterPath::CameraDevice, nullptr))
            return wrapper->createFileParameter(fileName);
        return QSharedPointer<IFileParameter>(new CFileParameter(fileName, QString(), objectState, decoupler, nullptr));
    }

    void invalidate()
    {
        // Throws before the first wrapper is touched, so a disposed parent leaves the wrappers as
        // they are.
        raiseExceptionIfDisposed();
        for (CNodemapWrapper* wrapper : qAsConst(wrappersByName))
            wrapper->invalidate();
    }

    QSharedPointer<CObjectState> objectState;
    // Owns the wrappers, in the order of announcement; the first one answers bare feature names.
    QVector<CNodemapWrapper*> wrappers;
    // The same wrappers by map name, including the leading "@"; this map does not own them.
    QMap<QString, CNodemapWrapper*> wrappersByName;
    QSharedPointer<CModeratedCallbackDecouplerThread> decoupler;
};

CTunables::CTunables(QSharedPointer<CObjectState> objectState) : ITunables(nullptr), d(new CTunablesImpl(objectState))
{
    // Has to exist before the first announceNodeMap(), which passes it on to the new wrapper.
    d->decoupler =
        QSharedPointer<CModeratedCallbackDecouplerThread>(new CModeratedCallbackDecouplerThread(objectState));
    // The decoupling thread emits it; passed on in that thread.
    connect(d->decoupler.data(), &CModeratedCallbackDecouplerThread::watchedParameterDataChanged, this,
            &ITunables::watchedParameterDataChanged, Qt::DirectConnection);
}

CTunables::~CTunables()
{
    {
        // The lock is held only while detaching. It has to be free again before shutdown(),
        // because a change check in the decoupling thread needs the same lock to finish.
        CScopedObjectStateLock lock(d->objectState.data());
        for (CNodemapWrapper* wrapper : qAsConst(d->wrappersByName))
            wrapper->Attach(nullptr);
    }
    // Comes before the wrappers are deleted, so that the decoupler is stopped while they still
    // exist.
    d->decoupler->shutdown();
    qDeleteAll(d->wrappers);
    delete d;
}

void CTunables::announceNodeMap(const QString& name)
{
    CScopedObjectStateLock lock(d->objectState.data());
    // Announcing a name again keeps the existing wrapper with its parameters and its place in the
    // order.
    if (d->wrappersByName.contains(name))
        return;
    // The wrapper starts without a node map; attachNodeMap() supplies it later.
    auto* wrapper = new CNodemapWrapper(name, d->decoupler, d->objectState);
    d->wrappersByName.insert(name, wrapper);
    d->wrappers.append(wrapper);
}

void CTunables::attachNodeMap(const QString& name, GenApi::INodeMap* nodeMap)
{
    {
        CScopedObjectStateLock lock(d->objectState.data());
        // A name that was not announced has no wrapper, and none is created here.
        if (CNodemapWrapper* wrapper = d->wrappersByName.value(name, nullptr))
            wrapper->Attach(nodeMap);
    }
    // Emitted after the scope above has released its lock, so slots do not run under it on account
    // of this call. Detaching with null emits nothing.
    if (nodeMap)
        emit nodeMapAttached(name);
}

void CTunables::detachNodeMap(const QString& name)
{
    // The wrapper stays in the collection, so the same name can be attached again without a new
    // announcement.
    CScopedObjectStateLock lock(d->objectState.data());
    if (CNodemapWrapper* wrapper = d->wrappersByName.value(name, nullptr))
        wrapper->Attach(nullptr);
}

void CTunables::detachAllNodeMaps()
{
    // One lock for the whole loop, so other threads that take it never see some maps detached and
    // others not.
    CScopedObjectStateLock lock(d->objectState.data());
    for (CNodemapWrapper* wrapper : qAsConst(d->wrappersByName))
        wrapper->Attach(nullptr);
}

QSharedPointer<IParameter> CTunables::get(const QString& fullName) { return d->lookUpWithUnknownType(fullName); }
QSharedPointer<IParameter> CTunables::get(const ParameterName& name) { return d->lookUpWithUnknownType(name.text()); }
// The type of the name picks the parameter class, and with it the interface the caller receives.
// This applies to the other typed overloads as well, except for files, which have their own
// look-up.
QSharedPointer<IIntegerParameter> CTunables::get(const IntegerParameterName& name)
{
    return d->lookUpWithKnownType<CIntegerParameter>(name.text());
}
QSharedPointer<IBooleanParameter> CTunables::get(const BooleanParameterName& name)
{
    return d->lookUpWithKnownType<CBooleanParameter>(name.text());
}
QSharedPointer<IEnumParameter> CTunables::get(const EnumParameterName& name)
{
    return d->lookUpWithKnownType<CEnumParameter>(name.text());
}
QSharedPointer<IFloatParameter> CTunables::get(const FloatParameterName& name)
{
    return d->lookUpWithKnownType<CFloatParameter>(name.text());
}
QSharedPointer<IStringParameter> CTunables::get(const StringParameterName& name)
{
    return d->lookUpWithKnownType<CStringParameter>(name.text());
}
QSharedPointer<IPortParameter> CTunables::get(const PortParameterName& name)
{
    return d->lookUpWithKnownType<CPortParameter>(name.text());
}
QSharedPointer<IFileParameter> CTunables::get(const FileParameterName& name)
{
    return d->getCameraFileParameter(name.text());
}
QSharedPointer<ICommandParameter> CTunables::get(const CommandParameterName& name)
{
    return d->lookUpWithKnownType<CCommandParameter>(name.text());
}

bool CTunables::contains(const QString& fullName) { return d->containsWithUnknownType(fullName); }
bool CTunables::contains(const ParameterName& name) { return d->containsWithUnknownType(name.text()); }
bool CTunables::contains(const IntegerParameterName& name)
{
    return d->containsWithKnownType<CIntegerParameter>(name.text());
}
bool CTunables::contains(const BooleanParameterName& name)
{
    return d->containsWithKnownType<CBooleanParameter>(name.text());
}
bool CTunables::contains(const EnumParameterName& name)
{
    return d->containsWithKnownType<CEnumParameter>(name.text());
}
bool CTunables::contains(const StringParameterName& name)
{
    return d->containsWithKnownType<CStringParameter>(name.text());
}
bool CTunables::contains(const FloatParameterName& name)
{
    return d->containsWithKnownType<CFloatParameter>(name.text());
}
bool CTunables::contains(const PortParameterName& name)
{
    return d->containsWithKnownType<CPortParameter>(name.text());
}
bool CTunables::contains(const CommandParameterName& name)
{
    return d->containsWithKnownType<CCommandParameter>(name.text());
}
bool CTunables::contains(const FileParameterName& name)
{
    // Unlike the other overloads this obtains the file parameter and asks whether it is available,
    // instead of searching a map for a node of that name.
    return d->getCameraFileParameter(name.text())->isAvailable();
}

QStringList CTunables::getTunablesNames()
{
    CScopedObjectStateLock lock(d->objectState.data());
    QStringList names;
    for (CNodemapWrapper* wrapper : qAsConst(d->wrappers))
        if (wrapper->isValid())
            names << wrapper->GetWrapperName();
    return names;
}

QStringList CTunables::getParameterRelation(QString fullName, EParameterRelation relation, bool flag)
{
    CScopedObjectStateLock lock(d->objectState.data());
    d->raiseExceptionIfDisposed();
    QString parameterName, nodeMapName;
    bool isAlias = false;
    // Takes one full name: "|" alternatives are not split here, and an alias suffix is parsed but
    // has no effect. An unknown map gives an empty list.
    CNodemapWrapper* wrapper = d->parseFullName(parameterName, nodeMapName, isAlias, fullName);
    return wrapper ? wrapper->getParameterRelationFromTunables(parameterName, relation, flag) : QStringList();
}

QList<QSharedPointer<IParameter>> CTunables::getChildParameters(const QString& fullName)
{
    CScopedObjectStateLock lock(d->objectState.data());
    d->raiseExceptionIfDisposed();
    QString parameterName, nodeMapName;
    bool isAlias = false;
    // The name is handled as in getParameterRelation(), so a bare name again means the first map.
    CNodemapWrapper* wrapper = d->parseFullName(parameterName, nodeMapName, isAlias, fullName);
    return wrapper ? wrapper->getChildParametersFromTunables(parameterName) : QList<QSharedPointer<IParameter>>();
}

QList<QSharedPointer<IParameter>> CTunables::getAllParameter()
{
    CScopedObjectStateLock lock(d->objectState.data());
    QList<QSharedPointer<IParameter>> all;
    for (CNodemapWrapper* wrapper : qAsConst(d->wrappers))
        for (const QString& path : wrapper->getParameterPaths())
            all << get(path);
    return all;
}

QVersionNumber CTunables::getSfncVersion()
{
    // Bare names, so the version is read from the first announced map.
    auto major = get(IntegerParameterName(QStringLiteral("DeviceSFNCVersionMajor")));
    // Without a major number there is no version to report, so the other two are not looked up.
    if (major->isEmpty())
        return Sfnc_VersionUndefined;
    auto minor = get(IntegerParameterName(QStringLiteral("DeviceSFNCVersionMinor")));
    auto subMinor = get(IntegerParameterName(QStringLiteral("DeviceSFNCVersionSubMinor")));
    try {
        // Values of 2, 3 and 0 give version 2.3.0. A GenICam exception from one of the reads makes
        // the whole version undefined rather than partly filled.
        return QVersionNumber(static_cast<int>(major->getValueOrDefault(0)),
                              static_cast<int>(minor->getValueOrDefault(0)),
                              static_cast<int>(subMinor->getValueOrDefault(0)));
    } catch (const GenICam::GenericException&) {
        return Sfnc_VersionUndefined;
    }
}

QString CTunables::saveFeatureStreamToString(const QString& nodeMapName, int* values)
{
    CScopedObjectStateLock lock(d->objectState.data());
    CNodemapWrapper* wrapper = d->wrappersByName.value(nodeMapName, nullptr);
    // Set to 0 first, so that the count is defined even when the map is unknown and nothing is
    // saved.
    if (values)
        *values = 0;
    return wrapper ? wrapper->saveFeatureStreamToString(values) : QString(QLatin1String(""));
}

bool CTunables::loadFeatureStreamFromString(const QString& featureStream, QString& errorText,
                                            const QString& nodeMapName)
{
    CScopedObjectStateLock lock(d->objectState.data());
    CNodemapWrapper* wrapper = d->wrappersByName.value(nodeMapName, nullptr);
    // An unknown map gives false and leaves errorText untouched.
    if (!wrapper)
        return false;
    const bool ok = wrapper->loadFeatureStreamFromString(featureStream, errorText);
    // Runs whether or not the load succeeded, and for every announced map rather than just the
    // loaded one.
    d->invalidate();
    return ok;
}

bool CTunables::loadFeatureStream(const QString& fileName, QString& errorText, const QString& nodeMapName,
                                  QStringList* written, EFeatureStreamFault* fault,
                                  const FeatureStreamProgress& progress)
{
    CScopedObjectStateLock lock(d->objectState.data());
    // The optional results are reset before anything can fail, so a caller never sees entries from
    // an earlier load.
    if (written)
        written->clear();
    if (fault)
        *fault = EFeatureStreamFault::None;
    CNodemapWrapper* wrapper = d->wrappersByName.value(nodeMapName, nullptr);
    if (!wrapper) {
        // An unknown map is reported as Refused, which tells it apart from faults that the wrapper
        // reports during the load itself.
        if (fault)
            *fault = EFeatureStreamFault::Refused;
        return false;
    }
    const bool ok = wrapper->loadFeatureStream(fileName, errorText, written, fault, progress);
    // As in loadFeatureStreamFromString(), this also follows a failed load.
    d->invalidate();
    return ok;
}

void CTunables::invalidate()
{
    CScopedObjectStateLock lock(d->objectState.data());
    // Throws if the parent is disposed, unlike the detach methods, which have no such test.
    d->invalidate();
}

void CTunables::poll(long elapsedMilliseconds)
{
    // Polling comes round again: while another thread holds the collection
    // (a feature file loading), this round is left out rather than waited
    // for, so that the polling thread (the GUI's) keeps answering.
    CObjectState* state = d->objectState.data();
    // Returning here skips the round for all maps. The elapsed time passed in is not kept, so the
    // next round does not include it.
    if (state && !state->tryLock())
        return;
    // Releases the lock taken by tryLock() on each way out, including the exception below for a
    // disposed parent.
    const auto unlock = qScopeGuard([state] {
        if (state)
            state->unlock();
    });
    // A second, nested hold on the same lock. It is released before the guard above runs, as
    // locals are destroyed in reverse order.
    CScopedObjectStateLock lock(state);
    d->raiseExceptionIfDisposed();
    for (CNodemapWrapper* wrapper : qAsConst(d->wrappersByName))
        wrapper->poll(elapsedMilliseconds);
}

} // namespace Tunables
