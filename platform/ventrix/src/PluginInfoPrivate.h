/*
 * Holds the data behind a PluginInfo: what the plug-in's meta data says, what the settings make of
 * it, and how far loading has got.
 */
#pragma once

#include "Ventrix/PluginInfo.h"

#include <QPair>
#include <QPointer>

namespace Core {
namespace Plugin {
namespace Internal {

class PluginInfoPrivate
{
public:
    QString name, version, compatVersion, vendor, copyright, license, url, description;
    bool required = false;
    QVector<PluginDependency> dependencies;
    QString filePath, location;

    bool enabled = true;
    // Also false when a required dependency is effectively disabled, while enabled keeps the
    // plug-in's own setting.
    bool effectivelyEnabled = true;
    QString disabledReason;
    QString errorString;
    PluginInfo::State state = PluginInfo::Invalid;
    IPlugin* plugin = nullptr;

    // The plug-ins that satisfy the dependencies (present ones only).
    QVector<QPair<PluginDependency, PluginInfo*>> resolved;

    bool hasError() const { return !errorString.isEmpty(); }
    void addError(const QString& text)
    {
        // Errors add up, one per line, so a later one never hides the first.
        if (!errorString.isEmpty())
            errorString += QLatin1Char('\n');
        errorString += text;
    }
};

} // namespace Internal
} // namespace Plugin
} // namespace Core
