#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <Qt>

#include <functional>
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

// Settings files larger than this are not read: a settings file of a few
// hundred kilobytes is large, and reading and rewriting a huge one at every
// start and exit took minutes.
constexpr qint64 MaxSettingsFileSize = 16 * 1024 * 1024;

// Checks the settings files of the organization's folder in configFolder
// before anything reads them. A file that is no regular file (a FIFO, a
// link to a device node) or is larger than MaxSettingsFileSize is named in
// one warning, added to `warnings`, and left exactly as it is; this run then keeps its
// settings in the folder makeRunFolder gives (asked for only then), where every usable file (and each of knownFiles, to
// be made) appears as a link to the real one, so that only the refused files
// start from their defaults. Returns the refused files.
QStringList guardSettingsFiles(const QString& configFolder, const QString& organization, const QStringList& knownFiles,
                               const std::function<QString()>& makeRunFolder, QStringList& warnings);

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
