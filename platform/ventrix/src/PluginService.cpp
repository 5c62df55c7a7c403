/*
 * Finds plug-ins in the given folders, works out a load order from their dependencies, and takes
 * them through loading, initialization and shutdown. setPluginPaths builds two lists: plugins, in
 * search order, owns the PluginInfo objects, and loadQueue holds the same pointers in dependency
 * order. loadPlugins walks loadQueue once per phase, and shutdown walks it backwards. A failure is
 * kept as text in the plug-in's PluginInfo, where later phases and dependents check it. Enabling
 * and disabling change flags in memory until writeSettings stores them.
 */
#include "Ventrix/PluginService.h"

#include "PluginInfoPrivate.h"
#include "PluginInitializer.h"
#include "Ventrix/IPlugin.h"
#include "Ventrix/IPluginInfoService.h"

#include <Utils/Exceptions.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QLibrary>
#include <QLoggingCategory>
#include <QPluginLoader>
#include <QSet>
#include <QSettings>

#include <exception>
#include <new>

namespace Core {
namespace Plugin {
namespace Internal {

Q_LOGGING_CATEGORY(ventrixLog, "Ventrix", QtInfoMsg)

namespace {
// Also stands in as the organization name when the application has set none.
const char kSettingsApplication[] = "Ventrix";
const char kSettingsGroup[] = "Plugins";
const char kDisabledKey[] = "Disabled";

QString text(const QJsonObject& o, const char* key) { return o.value(QLatin1String(key)).toString(); }

// Runs one life-cycle step of a plug-in. An exception that escapes the
// plug-in marks the step failed instead of ending the whole application.
// The user reads the exception's description; its kind goes to standard
// error with the plug-in and the step.
template <class Step>
bool guarded(Step step, const QString& pluginName, const char* stepName, QString* exceptionText)
{
    try {
        // A plain false from the step leaves exceptionText untouched, which is how callers tell a
        // refusal from a throw.
        return step();
    } catch (const Core::Exception::BaseException& e) {
        qCWarning(ventrixLog, "Plugin %s: %s threw %s: %s", qUtf8Printable(pluginName), stepName, e.typeName(),
                  qUtf8Printable(e.message()));
        *exceptionText = e.message().trimmed();
    } catch (const std::bad_alloc& e) {
        // std::bad_alloc derives from std::exception, so its handler has to stand before that one
        // to be reached.
        qCWarning(ventrixLog, "Plugin %s: %s threw %s", qUtf8Printable(pluginName), stepName, e.what());
        *exceptionText = QStringLiteral("there is not enough memory");
    } catch (const std::exception& e) {
        qCWarning(ventrixLog, "Plugin %s: %s threw %s", qUtf8Printable(pluginName), stepName, e.what());
        *exceptionText = QString::fromLocal8Bit(e.what()).trimmed();
    } catch (...) {
        qCWarning(ventrixLog, "Plugin %s: %s threw an exception of no known kind", qUtf8Printable(pluginName),
                  stepName);
        *exceptionText = QStringLiteral("an unexpected error occurred");
    }
    // A throw must leave some text behind, because failureReason and shutdown take an empty string
    // to mean that nothing was thrown.
    if (exceptionText->isEmpty())
        *exceptionText = QStringLiteral("no reason was given");
    return false;
}
} // namespace

class PluginInfoService;

// The methods build on each other in the order scan, resolve, readSettings and then the load
// phases: each relies on the lists and states that the one before has left.
class PluginServicePrivate
{
public:
    explicit PluginServicePrivate(PluginService* owner) : q(owner) {}
    // PluginService::shutdown uses this to set the state and plugin pointer of a PluginInfo, which
    // have to change together with the plug-in object.
    static PluginInfoPrivate* priv(PluginInfo* info) { return info->d; }

    PluginService* q;
    QString iid;
    QStringList paths;
    QString language;
    QList<PluginInfo*> plugins;   // search order
    QList<PluginInfo*> loadQueue; // dependency order
    // A QObject child of the PluginService, which deletes it; nothing here does.
    CPluginInitializer* initializer = nullptr;
    QSharedPointer<PluginInfoService> infoService;
    // Plug-ins disabled by name although not on this run's folders.
    QSet<QString> absentDisabled;
    // Names enabled while absent. writeSettings drops their stored entries, which it would
    // otherwise keep. setEnabled moves a name between the two sets, so it is never in both.
    QSet<QString> absentEnabled;
    bool loaded = false;
    bool shutDown = false;

    // loadQueue shares its pointers with plugins and has to be emptied along with it. Any
    // PluginInfo pointer handed out earlier is invalid afterwards.
    void clear()
    {
        qDeleteAll(plugins);
        plugins.clear();
        loadQueue.clear();
    }

    // The caller owns the result; both callers put it in a QScopedPointer.
    QSettings* openSettings() const
    {
        QString org = QCoreApplication::organizationName();
        if (org.isEmpty())
            org = QString::fromLatin1(kSettingsApplication);
        return new QSettings(QSettings::NativeFormat, QSettings::UserScope, org,
                             QString::fromLatin1(kSettingsApplication));
    }

    PluginInfo* find(const QString& name) const
    {
        for (PluginInfo* p : plugins)
            if (p->d->name == name)
                return p;
        return nullptr;
    }

    void scan()
    {
        clear();
        // Canonical paths resolve symbolic links, so a libfoo.so that links to libfoo.so.1 in the
        // same folder is read once, under the name that sorts first.
        QSet<QString> seen;
        for (const QString& folder : paths) {
            QDir dir(folder);
            if (!dir.exists())
                continue;
            const QFileInfoList files = dir.entryInfoList(QDir::Files, QDir::Name);
            for (const QFileInfo& file : files) {
                const QString path = file.absoluteFilePath();
                if (!QLibrary::isLibrary(path) || seen.contains(file.canonicalFilePath()))
                    continue;
                seen.insert(file.canonicalFilePath());
                readPlugin(path);
            }
        }
    }

    // Reads the meta data without creating the plug-in object. Faults in the meta data don't drop
    // the plug-in: it stays in the list as Invalid with its errors, so that they can be shown.
    void readPlugin(const QString& path)
    {
        QPluginLoader loader(path);
        const QJsonObject meta = loader.metaData();
        // Libraries beside the plug-ins that are no plug-ins of ours are skipped quietly.
        if (meta.isEmpty() || meta.value(QLatin1String("IID")).toString() != iid)
            return;
        const QJsonObject data = meta.value(QLatin1String("MetaData")).toObject();

        auto* info = new PluginInfo;
        PluginInfoPrivate* p = info->d;
        p->filePath = path;
        p->location = QFileInfo(path).absolutePath();
        p->name = text(data, "Name");
        p->version = text(data, "Version");
        p->compatVersion = text(data, "CompatVersion");
        p->vendor = text(data, "Vendor");
        p->copyright = text(data, "Copyright");
        p->license = text(data, "License");
        p->url = text(data, "Url");
        p->description = text(data, "Description");
        p->required = data.value(QLatin1String("Required")).toBool(false);
        p->state = PluginInfo::Read;

        if (p->name.isEmpty()) {
            // A name is needed for lookup and messages, so the file name up to its first dot
            // serves: libfoo.1.so gives libfoo. The error still makes the plug-in Invalid.
            p->name = QFileInfo(path).baseName();
            p->addError(QStringLiteral("Plugin meta data has no \"Name\" (%1).").arg(path));
        }
        if (!PluginInfo::isValidVersion(p->version))
            p->addError(QStringLiteral("Invalid plugin version \"%1\".").arg(p->version));
        // Without a CompatVersion every older version is taken as compatible.
        if (!p->compatVersion.isEmpty() && !PluginInfo::isValidVersion(p->compatVersion))
            p->addError(QStringLiteral("Invalid plugin compatibility version \"%1\".").arg(p->compatVersion));

        const QJsonValue deps = data.value(QLatin1String("Dependencies"));
        if (!deps.isUndefined() && !deps.isArray())
            p->addError(QStringLiteral("\"Dependencies\" is not a list."));
        // A faulty entry is left out of the dependencies but its error stays, so the whole plug-in
        // becomes Invalid. A missing "Type" means required.
        for (const QJsonValue& v : deps.toArray()) {
            const QJsonObject o = v.toObject();
            PluginDependency dep;
            dep.name = text(o, "Name");
            dep.version = text(o, "Version");
            const QString type = text(o, "Type");
            if (dep.name.isEmpty()) {
                p->addError(QStringLiteral("A dependency has no \"Name\"."));
                continue;
            }
            if (!dep.version.isEmpty() && !PluginInfo::isValidVersion(dep.version)) {
                p->addError(QStringLiteral("Dependency %1 has an invalid version \"%2\".").arg(dep.name, dep.version));
                continue;
            }
            if (type.isEmpty() || type.compare(QLatin1String("required"), Qt::CaseInsensitive) == 0)
                dep.type = PluginDependency::Required;
            else if (type.compare(QLatin1String("optional"), Qt::CaseInsensitive) == 0)
                dep.type = PluginDependency::Optional;
            else {
                p->addError(QStringLiteral("Dependency %1 has an unknown \"Type\" \"%2\".").arg(dep.name, type));
                continue;
            }
            p->dependencies.append(dep);
        }
        if (p->hasError())
            p->state = PluginInfo::Invalid;

        // The first plug-in found under a name wins, by folder order and then file name, even when
        // it is Invalid. This check comes last so that a name taken from the file counts too.
        if (PluginInfo* other = find(p->name)) {
            qCWarning(ventrixLog, "Plugin %s in %s is hidden by the one in %s.", qUtf8Printable(p->name),
                      qUtf8Printable(path), qUtf8Printable(other->filePath()));
            delete info;
            return;
        }
        plugins.append(info);
    }

    // Pairs each dependency with the first plug-in in search order that provides it. A missing
    // optional dependency is passed over without an error and gets no entry in resolved, so later
    // steps never see it.
    void resolve()
    {
        for (PluginInfo* info : plugins) {
            PluginInfoPrivate* p = info->d;
            if (p->state != PluginInfo::Read)
                continue;
            for (const PluginDependency& dep : p->dependencies) {
                PluginInfo* provider = nullptr;
                // Candidates are not filtered by state, so an Invalid plug-in can be chosen here.
                // Its error then stops the dependent in dependenciesOk, with the real reason in
                // the message.
                for (PluginInfo* candidate : plugins)
                    if (candidate != info && candidate->provides(dep.name, dep.version)) {
                        provider = candidate;
                        break;
                    }
                if (provider)
                    p->resolved.append(qMakePair(dep, provider));
                else if (dep.type == PluginDependency::Required) {
                    // Tells a plug-in that is present in an unsuitable version from one that is
                    // not there at all.
                    PluginInfo* named = find(dep.name);
                    if (named && named != info)
                        p->addError(QStringLiteral("Could not resolve dependency '%1': version %2 is not compatible.")
                                        .arg(dep.toString(), named->version()));
                    else
                        p->addError(QStringLiteral("Could not resolve dependency '%1'.").arg(dep.toString()));
                }
            }
            if (!p->hasError())
                p->state = PluginInfo::Resolved;
        }
        buildLoadQueue();
    }

    // Depth first: dependencies before dependents. A plug-in met again while
    // its own dependencies are being visited closes a cycle.
    void buildLoadQueue()
    {
        loadQueue.clear();
        QSet<PluginInfo*> done;
        QList<PluginInfo*> path;
        for (PluginInfo* info : plugins)
            visit(info, done, path);
    }

    // The path holds the plug-ins whose dependencies are being visited right now, and done holds
    // the finished ones. If A needs B and B needs C, visiting A queues C, B, A. Optional
    // dependencies that were found are followed as well, so they also shape the order and can
    // close a cycle.
    bool visit(PluginInfo* info, QSet<PluginInfo*>& done, QList<PluginInfo*>& path)
    {
        if (done.contains(info))
            return true;
        const int at = path.indexOf(info);
        // Only the part of the path from the repeated plug-in onwards is the cycle. With the path
        // X, A, B and A met again, at is 1: the chain reads A, B, A, and X gets no error from it.
        if (at >= 0) {
            QStringList chain;
            for (int i = at; i < path.size(); ++i)
                chain << QStringLiteral("%1(%2)").arg(path.at(i)->name(), path.at(i)->version());
            chain << QStringLiteral("%1(%2)").arg(info->name(), info->version());
            const QString message =
                QStringLiteral("Circular dependency detected:\n%1").arg(chain.join(QStringLiteral(" depends on\n")));
            // A plug-in that lies on several cycles keeps the first message only.
            for (int i = at; i < path.size(); ++i)
                if (!path.at(i)->d->errorString.contains(QLatin1String("Circular dependency")))
                    path.at(i)->d->addError(message);
            return false;
        }
        path.append(info);
        // The result is not needed: members of a cycle are still queued, and loadLibrary skips
        // them because of their error.
        for (const auto& dep : info->d->resolved)
            visit(dep.second, done, path);
        path.removeLast();
        done.insert(info);
        loadQueue.append(info);
        return true;
    }

    void readSettings()
    {
        QScopedPointer<QSettings> settings(openSettings());
        settings->beginGroup(QLatin1String(kSettingsGroup));
        const QStringList disabled = settings->value(QLatin1String(kDisabledKey)).toStringList();
        // A stored entry cannot switch off a required plug-in, for example one that became
        // required after the user had disabled it.
        for (PluginInfo* info : plugins)
            info->d->enabled = info->d->required || !disabled.contains(info->d->name);
        updateEffectiveStates();
    }

    // In load order, so a plug-in's required dependencies are settled before it.
    void updateEffectiveStates()
    {
        for (PluginInfo* info : loadQueue) {
            PluginInfoPrivate* p = info->d;
            // Recomputed from scratch on each call, so enabling a plug-in again also frees its
            // dependents. If A requires B, B requires C and C is disabled, B is disabled because
            // of C and A because of B. A plug-in disabled by its own setting has no reason text.
            p->disabledReason.clear();
            p->effectivelyEnabled = p->enabled;
            if (!p->enabled)
                continue;
            for (const auto& dep : p->resolved) {
                if (dep.first.type != PluginDependency::Required || dep.second->d->effectivelyEnabled)
                    continue;
                p->effectivelyEnabled = false;
                p->disabledReason =
                    QStringLiteral("Disabled because the required plugin %1 is disabled.").arg(dep.second->name());
                break;
            }
        }
    }

    // An exception's text goes first, then the plug-in's own errorString, then a fixed phrase, so
    // the message never ends without a reason.
    static QString failureReason(IPlugin* plugin, const QString& exception)
    {
        if (!exception.isEmpty())
            return exception;
        return plugin->errorString().isEmpty() ? QStringLiteral("no reason given") : plugin->errorString();
    }

    // A required dependency that failed keeps the dependent from loading.
    bool dependenciesOk(PluginInfo* info, PluginInfo::State atLeast)
    {
        for (const auto& dep : info->d->resolved) {
            if (dep.first.type != PluginDependency::Required)
                continue;
            PluginInfo* provider = dep.second;
            if (provider->hasError() || provider->state() < atLeast) {
                info->d->addError(
                    QStringLiteral("Cannot load plugin because dependency failed to load: %1\nReason: %2")
                        .arg(dep.first.toString(),
                             provider->hasError() ? provider->errorString() : QStringLiteral("not loaded")));
                return false;
            }
        }
        return true;
    }

    // The library stays in memory after the temporary loader is gone, since destroying a
    // QPluginLoader does not unload it.
    void preloadLibrary(PluginInfo* info)
    {
        PluginInfoPrivate* p = info->d;
        if (p->state != PluginInfo::Resolved || p->hasError() || !p->effectivelyEnabled)
            return;
        // A failure is reported by loadLibrary, which tries again.
        QPluginLoader(p->filePath).load();
    }

    void loadLibrary(PluginInfo* info)
    {
        PluginInfoPrivate* p = info->d;
        if (p->state != PluginInfo::Resolved || p->hasError() || !p->effectivelyEnabled)
            return;
        // A provider that is disabled or failed never reaches Loaded, so this plug-in's library is
        // not asked for an object.
        if (!dependenciesOk(info, PluginInfo::Loaded))
            return;
        QPluginLoader loader(p->filePath);
        if (!loader.load()) {
            p->addError(QStringLiteral("Could not load %1: %2").arg(p->filePath, loader.errorString()));
            return;
        }
        QObject* root = loader.instance();
        auto* plugin = qobject_cast<IPlugin*>(root);
        if (!plugin) {
            // Nothing else keeps this object; a null root is fine here, as deleting null does
            // nothing.
            delete root;
            p->addError(
                QStringLiteral("Plugin %1 is not valid: its root object is no Core::Plugin::IPlugin.").arg(p->name));
            return;
        }
        // The name and language are set before the state becomes Loaded, so the plug-in has both
        // by the time initialize runs.
        p->plugin = plugin;
        plugin->m_pluginName = p->name;
        plugin->setLanguage(language);
        p->state = PluginInfo::Loaded;
    }

    void initializePlugin(PluginInfo* info)
    {
        PluginInfoPrivate* p = info->d;
        // A plug-in stopped here or by a failed initialize stays in Loaded: shutdown deletes its
        // object but does not call unInitialize on it.
        if (p->state != PluginInfo::Loaded || !dependenciesOk(info, PluginInfo::Initialized))
            return;
        QString exception;
        IPlugin* plugin = p->plugin;
        QPointer<IPluginInitializer> registry(initializer);
        if (!guarded([&] { return plugin->initialize(registry); }, info->name(), "initialize", &exception)) {
            p->addError(QStringLiteral("Plugin initialization failed: %1").arg(failureReason(plugin, exception)));
            return;
        }
        p->state = PluginInfo::Initialized;
    }

    void postInitializePlugin(PluginInfo* info)
    {
        PluginInfoPrivate* p = info->d;
        if (p->state != PluginInfo::Initialized)
            return;
        QString exception;
        IPlugin* plugin = p->plugin;
        if (!guarded([&] { return plugin->postInitialize(); }, info->name(), "postInitialize", &exception))
            p->addError(QStringLiteral("Plugin post-initialization failed: %1").arg(failureReason(plugin, exception)));
        // Reached after a failed postInitialize as well: initialize did succeed, so the plug-in
        // counts as running and shutdown has to uninitialize it.
        p->state = PluginInfo::Running;
    }

    // Returns true only if a plug-in that is present took the setting. An absent name is
    // remembered for writeSettings but still gives false. No plug-in is loaded or unloaded by
    // this.
    bool setEnabled(const QString& name, bool enabled)
    {
        PluginInfo* info = find(name);
        if (!info) {
            // Remembered, so that the plug-in starts disabled once it is installed.
            if (enabled) {
                absentDisabled.remove(name);
                absentEnabled.insert(name);
            } else if (!name.isEmpty()) {
                absentDisabled.insert(name);
                absentEnabled.remove(name);
            }
            return false;
        }
        if (!enabled && info->d->required) {
            qCWarning(ventrixLog, "Plugin %s is required and cannot be disabled.", qUtf8Printable(name));
            return false;
        }
        info->d->enabled = enabled;
        updateEffectiveStates();
        return true;
    }

    void writeSettings()
    {
        QStringList disabled;
        // Uses the plug-in's own setting, not effectivelyEnabled: one that is off only because of
        // a dependency must come back once that dependency is enabled.
        for (PluginInfo* info : plugins)
            if (!info->d->enabled)
                disabled << info->d->name;
        QScopedPointer<QSettings> settings(openSettings());
        settings->beginGroup(QLatin1String(kSettingsGroup));
        // Keep the entries of plug-ins that are not on this run's folders.
        const QStringList stored = settings->value(QLatin1String(kDisabledKey)).toStringList();
        // If X and Y are stored, X is absent and Y is present and enabled, X is kept and Y
        // dropped. X goes too once it has been enabled by name.
        for (const QString& name : stored)
            if (!find(name) && !disabled.contains(name) && !absentEnabled.contains(name))
                disabled << name;
        for (const QString& name : absentDisabled)
            if (!disabled.contains(name))
                disabled << name;
        // absentDisabled is a hash set without a fixed order; sorting makes the stored list the
        // same for the same names.
        disabled.sort();
        if (disabled.isEmpty())
            settings->remove(QLatin1String(kDisabledKey));
        else
            settings->setValue(QLatin1String(kDisabledKey), disabled);
        settings->endGroup();
        // Writing is deferred by QSettings, so status can report a failed write only after the
        // sync.
        settings->sync();
        if (settings->status() != QSettings::NoError)
            qCWarning(ventrixLog, "Could not store the plugin settings in %s.", qUtf8Printable(settings->fileName()));
    }
};

// The view of the manager that plug-ins get as a service. Holders of the shared pointer may
// outlive the manager, so after detach every query answers empty, null or false.
class PluginInfoService : public IPluginInfoService
{
public:
    explicit PluginInfoService(PluginServicePrivate* manager) : m_manager(manager) {}
    QList<PluginInfo*> plugins() const override { return m_manager ? m_manager->plugins : QList<PluginInfo*>(); }
    PluginInfo* plugin(const QString& name) const override { return m_manager ? m_manager->find(name) : nullptr; }
    bool setPluginEnabled(const QString& name, bool enabled) override
    {
        return m_manager && m_manager->setEnabled(name, enabled);
    }
    void writeSettings() override
    {
        if (m_manager)
            m_manager->writeSettings();
    }
    void detach() { m_manager = nullptr; }

private:
    PluginServicePrivate* m_manager;
};

} // namespace Internal

using Internal::ventrixLog;

// The starting language comes from the organization's "Global" settings. Without an organization
// name or a stored value it is "en".
PluginService::PluginService(const QString& pluginIid, QObject* parent)
    : QObject(parent), d(new Internal::PluginServicePrivate(this))
{
    d->iid = pluginIid;
    d->initializer = new Internal::CPluginInitializer(this);
    const QString org = QCoreApplication::organizationName();
    QString language = QStringLiteral("en");
    if (!org.isEmpty())
        language = QSettings(org, QStringLiteral("Global")).value(QStringLiteral("Language"), language).toString();
    d->language = language;
}

PluginService::~PluginService()
{
    // Has to run before clear, because it walks the PluginInfo objects that clear deletes.
    shutdown();
    if (d->infoService)
        d->infoService->detach();
    d->clear();
    delete d;
}

QString PluginService::pluginIid() const { return d->iid; }

// Can be called repeatedly before loading, but each call rebuilds the list: earlier PluginInfo
// pointers become invalid, and enabled states that were not written are replaced by the stored
// ones.
void PluginService::setPluginPaths(const QStringList& paths)
{
    // Scanning again would delete the PluginInfo objects that own the record of the running
    // plug-ins.
    if (d->loaded) {
        qCWarning(ventrixLog, "Plugin paths cannot change after the plugins were loaded.");
        return;
    }
    d->paths = paths;
    d->scan();
    d->resolve();
    d->readSettings();
}

QStringList PluginService::pluginPaths() const { return d->paths; }

QList<PluginInfo*> PluginService::plugins() const { return d->plugins; }

PluginInfo* PluginService::plugin(const QString& name) const { return d->find(name); }

bool PluginService::disablePlugin(const QString& name) { return d->setEnabled(name, false); }

bool PluginService::enablePlugin(const QString& name) { return d->setEnabled(name, true); }

void PluginService::writeSettings() { d->writeSettings(); }

// Reaches only plug-ins created afterwards, since loadLibrary passes the language on; call it
// before loadPlugins.
void PluginService::setLanguage(const QString& language) { d->language = language; }

QString PluginService::language() const { return d->language; }

IPluginInitializer* PluginService::initializer() const { return d->initializer; }

void PluginService::loadPlugins()
{
    if (d->loaded || d->shutDown)
        return;
    // Set before any plug-in code runs, so that a plug-in calling loadPlugins or setPluginPaths
    // can't start a second pass or delete the list under these loops.
    d->loaded = true;
    // Registered ahead of the plug-ins, so that it can be found from the first initialize on.
    d->infoService.reset(new Internal::PluginInfoService(d));
    d->initializer->registerService(d->infoService);

    // Every library is in memory before the first plug-in object is made: a
    // plug-in's constructor may touch the settings, and the settings store
    // can only keep the values whose types the libraries register when they
    // are loaded.
    for (PluginInfo* info : d->loadQueue)
        d->preloadLibrary(info);
    for (PluginInfo* info : d->loadQueue)
        d->loadLibrary(info);
    // Each phase finishes for the whole queue before the next begins. A plug-in's initialize can
    // count on its required dependencies being initialized, and its postInitialize on every
    // initialize having been tried, including those of its dependents.
    for (PluginInfo* info : d->loadQueue)
        d->initializePlugin(info);
    for (PluginInfo* info : d->loadQueue)
        d->postInitializePlugin(info);
    emit d->initializer->initializationDone();

    for (PluginInfo* info : d->plugins)
        if (info->hasError())
            qCWarning(ventrixLog, "Plugin %s: %s", qUtf8Printable(info->name()), qUtf8Printable(info->errorString()));
}

// Runs once, and also ends the chance to load: after a shutdown without loading, loadPlugins does
// nothing.
void PluginService::shutdown()
{
    if (d->shutDown)
        return;
    d->shutDown = true;
    if (!d->loaded)
        return;
    // Walked backwards below, so dependents are stopped and deleted while the plug-ins they rely
    // on still exist.
    const QList<PluginInfo*> queue = d->loadQueue;
    for (auto it = queue.crbegin(); it != queue.crend(); ++it) {
        PluginInfo* info = *it;
        if (info->state() >= PluginInfo::Initialized && info->plugin()) {
            IPlugin* plugin = info->plugin();
            QString exception;
            // The returned value is not used; only an exception is logged, and shutdown goes on
            // either way.
            Internal::guarded([&] { return plugin->aboutToUninitialize(); }, info->name(), "aboutToUninitialize",
                              &exception);
            if (!exception.isEmpty())
                qCWarning(ventrixLog, "Plugin %s: %s", qUtf8Printable(info->name()), qUtf8Printable(exception));
        }
    }
    // A separate pass, so every initialized plug-in has had its notice before the first one is
    // uninitialized.
    for (auto it = queue.crbegin(); it != queue.crend(); ++it) {
        PluginInfo* info = *it;
        if (info->state() < PluginInfo::Initialized || !info->plugin())
            continue;
        IPlugin* plugin = info->plugin();
        QPointer<IPluginInitializer> registry(d->initializer);
        QString exception;
        if (!Internal::guarded([&] { return plugin->unInitialize(registry); }, info->name(), "unInitialize",
                               &exception))
            qCWarning(ventrixLog, "Plugin %s did not uninitialize cleanly%s%s", qUtf8Printable(info->name()),
                      exception.isEmpty() ? "." : ": ", qUtf8Printable(exception));
        // Set even after a failure, as there is no second attempt.
        Internal::PluginServicePrivate::priv(info)->state = PluginInfo::Stopped;
    }
    // The registry lets go of services and features before their plug-ins
    // are destroyed; the libraries stay loaded, so code that still holds a
    // service keeps valid code behind it.
    d->initializer->clear();
    // Someone may still hold the service after the reset below, so it is cut off from the manager
    // first.
    if (d->infoService)
        d->infoService->detach();
    d->infoService.reset();
    for (auto it = queue.crbegin(); it != queue.crend(); ++it) {
        PluginInfo* info = *it;
        // Takes each plug-in that has an object, including those that were loaded but never
        // initialized.
        if (!info->plugin())
            continue;
        delete info->plugin();
        Internal::PluginServicePrivate::priv(info)->plugin = nullptr;
        Internal::PluginServicePrivate::priv(info)->state = PluginInfo::Deleted;
    }
}

} // namespace Plugin
} // namespace Core
