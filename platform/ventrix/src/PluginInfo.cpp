/*
 * Holds the version rules by which plug-in dependencies are judged, and the read access to a
 * plug-in's metadata and state. The getters return what the private data object holds, which
 * PluginInfo creates and deletes. Matching a dependency relies on the version comparison, which in
 * turn shares one pattern with the validity check.
 */
#include "PluginInfoPrivate.h"

#include <QRegularExpression>

namespace Core {
namespace Plugin {

QString PluginDependency::toString() const { return QStringLiteral("%1(%2)").arg(name, version); }

// The type counts too, so a required and an optional entry for the same plug-in and version
// differ.
bool PluginDependency::operator==(const PluginDependency& other) const
{
    return name == other.name && version == other.version && type == other.type;
}

PluginInfo::PluginInfo() : d(new Internal::PluginInfoPrivate) {}
PluginInfo::~PluginInfo() { delete d; }

QString PluginInfo::name() const { return d->name; }
QString PluginInfo::version() const { return d->version; }
QString PluginInfo::compatVersion() const { return d->compatVersion; }
QString PluginInfo::vendor() const { return d->vendor; }
QString PluginInfo::copyright() const { return d->copyright; }
QString PluginInfo::license() const { return d->license; }
QString PluginInfo::url() const { return d->url; }
QString PluginInfo::description() const { return d->description; }
bool PluginInfo::isRequired() const { return d->required; }
QVector<PluginDependency> PluginInfo::dependencies() const { return d->dependencies; }
QString PluginInfo::filePath() const { return d->filePath; }
QString PluginInfo::location() const { return d->location; }
bool PluginInfo::isEnabled() const { return d->enabled; }
bool PluginInfo::isEffectivelyEnabled() const { return d->effectivelyEnabled; }
QString PluginInfo::disabledReason() const { return d->disabledReason; }
bool PluginInfo::hasError() const { return d->hasError(); }
QString PluginInfo::errorString() const { return d->errorString; }
PluginInfo::State PluginInfo::state() const { return d->state; }
IPlugin* PluginInfo::plugin() const { return d->plugin; }

// The requested version must lie between compatVersion and version, both included. With version
// 6.2.3 and compatVersion 6.0, a request for 6.1 is met, 6.3 is too new and 5.9 too old. Without a
// compatVersion there is no lower limit, and an empty request accepts any version.
bool PluginInfo::provides(const QString& name, const QString& version) const
{
    if (name != d->name)
        return false;
    if (version.isEmpty())
        return true;
    if (versionCompare(d->version, version) < 0)
        return false;
    return d->compatVersion.isEmpty() || versionCompare(d->compatVersion, version) <= 0;
}

// Groups 1 to 4 capture the dotted numbers and group 5 the build suffix, an order versionCompare
// depends on.
static const QRegularExpression& versionPattern()
{
    static const QRegularExpression re(
        QStringLiteral("^(\\d+)(?:\\.(\\d+))?(?:\\.(\\d+))?(?:\\.(\\d+))?(?:_(\\d+))?$"));
    return re;
}

bool PluginInfo::isValidVersion(const QString& version) { return versionPattern().match(version).hasMatch(); }

int PluginInfo::versionCompare(const QString& a, const QString& b)
{
    const auto ma = versionPattern().match(a);
    const auto mb = versionPattern().match(b);
    // If either text is not a valid version, both are compared as plain strings.
    if (!ma.hasMatch() || !mb.hasMatch())
        return a.compare(b);
    // Parts are compared as numbers from the left, so "6.2.3" is below "6.10" because 2 < 10. A
    // group that did not take part converts to 0, which makes "1.2" equal to "1.2.0" and puts
    // "4.0.0_12" above "4.0.0".
    for (int i = 1; i <= 5; ++i) {
        const qlonglong x = ma.captured(i).toLongLong();
        const qlonglong y = mb.captured(i).toLongLong();
        if (x != y)
            return x < y ? -1 : 1;
    }
    return 0;
}

} // namespace Plugin
} // namespace Core
