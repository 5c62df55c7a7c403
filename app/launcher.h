#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <Qt>

#include <vector>

namespace Core {
namespace Plugin {
class PluginInfo;
}
} // namespace Core

namespace Launcher {

// What the command line asks for. qtArguments points into the process's own
// argument vector (and at the two strings main() adds for the platform).
struct Options
{
    bool helpRequested = false;
    bool versionRequested = false;
    bool platformGiven = false;
    bool softwareOpenGL = false;
    bool hardwareOpenGL = false;
    QStringList pluginPaths;
    std::vector<char*> qtArguments;
    std::vector<Qt::ApplicationAttribute> attributes;
};

// Never fails: whatever is no option of ours goes to Qt.
Options parseCommandLine(int argc, char** argv);

// The built-in plug-in folder beside the program and the per-user one.
QStringList getPluginPaths();

// Information for the user (usage, version): standard output.
void showHelp(const QString& text);
// A refusal: standard error.
void showError(const QString& text);

QString applicationTitle(); // "Zeltoscope 64-Bit"
QString helpText(const QString& programName);
QString versionText(const Core::Plugin::PluginInfo* corePlugin, const QList<Core::Plugin::PluginInfo*>& plugins);
void printHelp(const QString& programName);
void printVersion(const Core::Plugin::PluginInfo* corePlugin, QList<Core::Plugin::PluginInfo*>& plugins);

} // namespace Launcher
