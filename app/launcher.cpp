/*
 * Turns the command line into Options, screens the settings files, builds the plug-in search paths
 * and words the texts for the user. parseCommandLine needs no application object, because its
 * result decides the arguments and attributes that object starts with; getPluginPaths does need
 * one, to find the program's folder. guardSettingsFiles must run before the first QSettings is
 * created, since it may redirect the user settings path for the whole process. printHelp and
 * printVersion compose a text and pass it to showHelp, which picks a message box or the console.
 */
#include "launcher.h"

#include "constants.h"

#include <Utils/RegularFile.h>
#include <Ventrix/PluginInfo.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QSettings>
#include <QStandardPaths>
#include <QSysInfo>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace Launcher {

namespace {

bool is(const char* argument, const char* option) { return std::strcmp(argument, option) == 0; }

bool onWindows() { return QSysInfo::productType().contains(QLatin1String("windows")); }

void toConsole(FILE* stream, const QString& text)
{
    const QByteArray bytes = text.toLocal8Bit();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
    // A stream that leads to a pipe or file is buffered in full; the flush puts the text out at
    // once.
    std::fflush(stream);
}

} // namespace

Options parseCommandLine(int argc, char** argv)
{
    Options options;
    // Collected here rather than set: main() applies them before it creates the application
    // object, which Qt requires for scaling and context sharing.
    options.attributes = {Qt::AA_UseHighDpiPixmaps, Qt::AA_EnableHighDpiScaling, Qt::AA_ShareOpenGLContexts};
    // Starts at the program name: it matches no option and so becomes the first Qt argument, where
    // QApplication expects it.
    int i = 0;
    while (i < argc) {
        const char* argument = argv[i];
        const bool hasNext = i + 1 < argc;
        // The next argument is taken as the path whatever it looks like, even if it is an option.
        // With no next argument the option falls through to the last branch.
        if ((is(argument, PLUGINPATH_OPTION_ONE) || is(argument, PLUGINPATH_OPTION_TWO)) && hasNext) {
            options.pluginPaths << QDir::fromNativeSeparators(QString::fromLocal8Bit(argv[i + 1]));
            i += 2;
        } else if (is(argument, HELP_OPTION_ONE) || is(argument, HELP_OPTION_TWO) || is(argument, HELP_OPTION_THREE)) {
            options.helpRequested = true;
            ++i;
        } else if (is(argument, VERSION_OPTION_ONE) || is(argument, VERSION_OPTION_TWO)
                   || is(argument, VERSION_OPTION_THREE)) {
            options.versionRequested = true;
            ++i;
        } else if ((is(argument, OPENGL_OPTION_ONE) || is(argument, OPENGL_OPTION_TWO)) && hasNext) {
            // The value stays in the vector and, being no option, goes to Qt next round.
            const QString value = QString::fromLocal8Bit(argv[i + 1]);
            // Any value containing the word counts, and software is looked for first:
            // "hardware-or-software" selects software.
            if (value.contains(QLatin1String("software"), Qt::CaseInsensitive)) {
                options.attributes.push_back(Qt::AA_UseSoftwareOpenGL);
                options.softwareOpenGL = true;
            } else if (value.contains(QLatin1String("hardware"), Qt::CaseInsensitive)) {
                options.attributes.push_back(Qt::AA_UseDesktopOpenGL);
                options.hardwareOpenGL = true;
            } else {
                options.helpRequested = true;
            }
            ++i;
        } else {
            options.qtArguments.push_back(argv[i]);
            // The option itself stays among the Qt arguments; the flag only keeps main() from
            // adding a platform of its own.
            if (is(argument, PLATFORM_OPTION))
                options.platformGiven = true;
            ++i;
        }
    }
    return options;
}

QStringList guardSettingsFiles(const QString& configFolder, const QString& organization, const QStringList& knownFiles,
                               const std::function<QString()>& makeRunFolder, QStringList& warnings)
{
    const QDir folder(configFolder + QLatin1Char('/') + organization);
    QStringList refused;
    QStringList usable = knownFiles;
    // QDir::System is what lists FIFOs, device files and dangling links; without it they would
    // escape the check below. Sorting by name keeps the warnings in a steady order.
    const QFileInfoList entries =
        folder.entryInfoList({QStringLiteral("*.conf")}, QDir::Files | QDir::System | QDir::Hidden, QDir::Name);
    for (const QFileInfo& entry : entries) {
        const QString path = entry.absoluteFilePath();
        if (!entry.exists()) { // a link to a file still to be made
            usable << entry.fileName();
            continue;
        }
        QString why;
        if (Utils::isRegularFile(path, &why)) {
            // The limit itself still passes: 16777216 bytes are usable, one more is refused.
            if (entry.size() <= MaxSettingsFileSize) {
                usable << entry.fileName();
                continue;
            }
            why = QStringLiteral("is larger than %1 MB").arg(MaxSettingsFileSize / (1024 * 1024));
        }
        refused << path;
        const QString warning =
            QStringLiteral("The settings file %1 %2; it is left as it is, and this run uses default settings in its "
                           "place.")
                .arg(QDir::toNativeSeparators(path), why);
        warnings << warning;
    }
    if (refused.isEmpty())
        return refused;
    const QString runFolder = makeRunFolder();
    const QString runOrganization = runFolder + QLatin1Char('/') + organization;
    QDir().mkpath(runOrganization);
    // A known file that also exists is in the list twice, and QFile::link does not replace a link
    // already made.
    usable.removeDuplicates();
    for (const QString& name : qAsConst(usable)) {
        const QString real = folder.absoluteFilePath(name);
        // The known names were put in the list before any check, so a refused one is still there;
        // linking it would lead this run straight back to the refused file. Both sides are
        // absolute paths and compare as text.
        if (!refused.contains(real))
            QFile::link(real, runOrganization + QLatin1Char('/') + name);
    }
    // QSettings looks in a subfolder named after the organization, hence the links in
    // runOrganization. The new path holds only for QSettings objects created from here on.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, runFolder);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, runFolder);
    return refused;
}

// On Linux, with the usual data folder, a program in /opt/z/bin gives
// /opt/z/lib/zeltoscope/plugins and then ~/.local/share/data/Vardek/zeltoscope/plugins/6.2.3. The
// version in the per-user path keeps plug-ins of different releases apart.
QStringList getPluginPaths()
{
    const QString productType = QSysInfo::productType();
    const bool windows = productType.contains(QLatin1String("windows"));
    // Qt reports macOS under either name, depending on its version.
    const bool mac = productType.contains(QLatin1String("osx")) || productType.contains(QLatin1String("macos"));
    const QChar sep = QDir::separator();

    QStringList paths;
    paths << QDir::cleanPath(QCoreApplication::applicationDirPath() + sep + QLatin1String("../lib/zeltoscope/plugins"));

    QString user = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (!windows && !mac)
        user += QLatin1String("/data");
    user += sep + QLatin1String(organizationName);
    user += sep + QLatin1String(mac ? Core::Constants::ZELTOSCOPE_DISPLAY_NAME : Core::Constants::ZELTOSCOPE_ID);
    if (windows)
        user += sep + QLatin1String("x64");
    user += sep + QLatin1String("plugins") + sep + QLatin1String(applicationVersion);
    paths << user;
    return paths;
}

// main() also uses this as the application name and to name a settings file, so a new wording
// changes more than window titles.
QString applicationTitle()
{
    return QStringLiteral("%1 %2-Bit")
        .arg(QLatin1String(Core::Constants::ZELTOSCOPE_DISPLAY_NAME))
        .arg(applicationBits);
}

// The texts also go to the console on release builds of Qt, which drop debug
// messages: help and version to standard output, refusals to standard error.
void showHelp(const QString& text)
{
    if (onWindows()) {
        QMessageBox::information(nullptr, applicationTitle(), text, QMessageBox::Ok);
        return;
    }
    toConsole(stdout, text);
}

void showError(const QString& text)
{
    if (onWindows()) {
        QMessageBox::critical(nullptr, applicationTitle(), text, QMessageBox::Ok);
        return;
    }
    // Error texts may come without a line end; one is added so that later output starts on its own
    // line.
    toConsole(stderr, text.endsWith(QLatin1Char('\n')) ? text : text + QLatin1Char('\n'));
}

QString helpText(const QString& programName)
{
    return QStringLiteral("Usage: ") + programName + QLatin1String(exeOptionsHelp);
}

// corePlugin is dereferenced unchecked and must not be null; main() returns earlier when it found
// none. Plug-ins are listed in the order given, disabled ones included if the list has them.
QString versionText(const Core::Plugin::PluginInfo* corePlugin, const QList<Core::Plugin::PluginInfo*>& plugins)
{
    QString text;
    text += QLatin1Char('\n');
    text += applicationTitle() + QLatin1Char(' ') + corePlugin->version() + QLatin1String(" compiled against Qt ")
        + QLatin1String(qVersion()) + QLatin1String("\n\n");
    for (const Core::Plugin::PluginInfo* plugin : plugins)
        text += QLatin1String("  ") + plugin->name() + QLatin1Char(' ') + plugin->version() + QLatin1Char(' ')
            + plugin->description() + QLatin1Char('\n');
    text += QLatin1Char('\n') + corePlugin->copyright() + QLatin1Char('\n');
    return text;
}

void printHelp(const QString& programName) { showHelp(helpText(programName)); }

void printVersion(const Core::Plugin::PluginInfo* corePlugin, QList<Core::Plugin::PluginInfo*>& plugins)
{
    showHelp(versionText(corePlugin, plugins));
}

} // namespace Launcher
