#pragma once

#include "Ventrix/VentrixGlobal.h"

#include <QString>
#include <QStringList>
#include <QVector>

namespace Core {
namespace Plugin {

class IPlugin;
namespace Internal {
class PluginInfoPrivate;
class PluginServicePrivate;
} // namespace Internal

// One entry of a plug-in's "Dependencies": the plug-in named must be present,
// enabled and load without error, in a version that is compatible with Version:
// at least Version, and, when it declares a CompatVersion, with CompatVersion
// <= Version. An optional dependency only orders loading when present.
struct VENTRIX_EXPORT PluginDependency
{
    enum Type
    {
        Required,
        Optional
    };
    QString name;
    QString version;
    Type type = Required;

    QString toString() const; // "Name(1.2.3)"
    bool operator==(const PluginDependency& other) const;
};

// What the manager knows about one plug-in library: its metadata (readable
// before anything is loaded), its enabled state and its error state. The
// manager owns these objects; pointers stay valid while it lives.
class VENTRIX_EXPORT PluginInfo
{
public:
    enum State
    {
        Invalid,     // metadata missing or malformed
        Read,        // metadata read
        Resolved,    // dependencies looked up
        Loaded,      // library loaded, root object created
        Initialized, // initialize() succeeded
        Running,     // postInitialize() done
        Stopped,     // unInitialize() done
        Deleted      // root object destroyed
    };

    ~PluginInfo();

    QString name() const;
    QString version() const;
    QString compatVersion() const;
    QString vendor() const;
    QString copyright() const;
    QString license() const;
    QString url() const;
    QString description() const;
    // Required plug-ins cannot be disabled.
    bool isRequired() const;
    QVector<PluginDependency> dependencies() const;

    QString filePath() const; // the library file
    QString location() const; // its folder

    // Whether the plug-in is enabled in the manager's settings (or by
    // enablePlugin/disablePlugin for this run).
    bool isEnabled() const;
    // Whether the manager will load it: enabled, and every required
    // dependency effectively enabled as well.
    bool isEffectivelyEnabled() const;
    // When enabled but not effectively enabled: which dependency keeps it off.
    QString disabledReason() const;

    bool hasError() const;
    QString errorString() const;

    State state() const;
    // The plug-in's root object once loaded, else null.
    IPlugin* plugin() const;

    // Whether this plug-in satisfies a dependency on (name, version).
    bool provides(const QString& name, const QString& version) const;

    // Versions are one to four dot-separated numbers with an optional
    // "_<build>" suffix ("6.2.3", "1.2", "4.0.0_12").
    static bool isValidVersion(const QString& version);
    // <0, 0, >0 like strcmp; missing parts count as 0.
    static int versionCompare(const QString& a, const QString& b);

private:
    PluginInfo();
    Q_DISABLE_COPY(PluginInfo)
    friend class Internal::PluginServicePrivate;
    Internal::PluginInfoPrivate* d;
};

} // namespace Plugin
} // namespace Core
