#pragma once

#include "Ventrix/IPluginInitializer.h"
#include "Ventrix/PluginInfo.h"

#include <QList>
#include <QObject>
#include <QStringList>

namespace Core {
namespace Plugin {
namespace Internal {
class PluginServicePrivate;
}

// The plug-in manager. Typical use (the launcher):
//
//     PluginService manager(ZELTOSCOPE_PLUGIN_IID, nullptr);
//     manager.setPluginPaths(folders);        // scans, reads metadata, resolves
//     manager.plugins();                      // readable before anything loads
//     manager.loadPlugins();                  // initialize all, then postInitialize all
//     connect(app, &QCoreApplication::aboutToQuit, &manager, &PluginService::shutdown);
//
// Only libraries whose metadata declares the given interface identifier are
// taken. Plug-ins load in dependency order; a dependency cycle, a missing,
// incompatible, disabled or failed required dependency keeps a plug-in from
// loading, and its errorString() (or disabledReason()) says why.
//
// Enabled states live in the manager's own settings (QSettings of the
// application's organization, application "Ventrix", group "Plugins").
class VENTRIX_EXPORT PluginService : public QObject
{
    Q_OBJECT
public:
    explicit PluginService(const QString& pluginIid, QObject* parent = nullptr);
    // Shuts the plug-ins down if that has not happened yet.
    ~PluginService() override;

    QString pluginIid() const;

    // Folders to search, in order; the first plug-in of a name wins. Scans
    // them at once and applies the stored enabled states.
    void setPluginPaths(const QStringList& paths);
    QStringList pluginPaths() const;

    // Every plug-in found, in search order (folder order, then file name).
    QList<PluginInfo*> plugins() const;
    PluginInfo* plugin(const QString& name) const;

    // Leaves a plug-in out of this run's loading; writeSettings() keeps it
    // so. A required plug-in cannot be disabled (returns false). A name not
    // on the folders returns false but is remembered: writeSettings() stores
    // it, and the plug-in starts disabled once it is installed.
    bool disablePlugin(const QString& name);
    bool enablePlugin(const QString& name);
    void writeSettings();

    // The language passed to every plug-in's setLanguage(). Defaults to the
    // "Language" key of the organization's "Global" settings, else "en".
    void setLanguage(const QString& language);
    QString language() const;

    // Loads the effectively enabled plug-ins, calls initialize on each in
    // dependency order, then postInitialize on each. Runs once.
    void loadPlugins();

    // The registry handed to the plug-ins.
    IPluginInitializer* initializer() const;

public slots:
    // Reverse order: aboutToUninitialize on all, unInitialize on all, then the
    // registry is emptied and the plug-in objects are destroyed. A second
    // call does nothing.
    void shutdown();

private:
    Q_DISABLE_COPY(PluginService)
    Internal::PluginServicePrivate* d;
};

} // namespace Plugin
} // namespace Core
