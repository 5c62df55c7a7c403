#include "constants.h"
#include "customizedapplication.h"
#include "launcher.h"

#include <Diarist/Logging.h>
#include <Ventrix/PluginService.h>

#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QScopedPointer>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTranslator>

#include <cstdlib>
#include <cstring>
#include <memory>

using namespace Launcher;

namespace {

// Language codes become part of a resource path: plain codes only.
bool isPlainLanguageCode(const QString& code)
{
    if (code.isEmpty() || code.size() > 10)
        return false;
    for (const QChar c : code)
        if (!(c.isLetter() && c.unicode() < 128) && c != QLatin1Char('_'))
            return false;
    return true;
}

void installQtTranslator(QTranslator& translator, const QString& prefix, const QString& language)
{
    if (isPlainLanguageCode(language) && translator.load(prefix + language))
        QCoreApplication::installTranslator(&translator);
}

QString firstStartKey()
{
    return QStringLiteral("FirstStart_")
        + QString::fromLatin1(applicationVersion).replace(QLatin1Char('.'), QLatin1Char('-'));
}

} // namespace

int main(int argc, char** argv)
{
    restartWithHugePageHeap(argv);
    Options options = parseCommandLine(argc, argv);

    if (!options.hardwareOpenGL)
        qputenv("QT_XCB_GL_INTEGRATION", "none");
    if (!options.platformGiven) {
        // Qt keeps using its argument strings until the process ends. A
        // version or help request only prints: it needs no display, so it
        // must not fail for want of one.
        const bool printOnly = options.versionRequested || options.helpRequested;
        options.qtArguments.push_back(strdup("-platform"));
        options.qtArguments.push_back(strdup(printOnly ? "offscreen" : "xcb"));
    }
    // Software OpenGL unless hardware OpenGL was asked for.
    if (!options.softwareOpenGL && !options.hardwareOpenGL) {
        options.attributes.push_back(Qt::AA_UseSoftwareOpenGL);
        options.softwareOpenGL = true;
    }
    if (options.softwareOpenGL)
        qputenv("QT_QUICK_BACKEND", "software");
    for (Qt::ApplicationAttribute attribute : options.attributes)
        QCoreApplication::setAttribute(attribute, true);

    // Lives for the whole run: Qt keeps a reference to the count.
    int qtArgc = int(options.qtArguments.size());
    options.qtArguments.push_back(nullptr); // not counted; some platform code expects it
    CCustomizedApplication app(qtArgc, options.qtArguments.data());

    QCoreApplication::setApplicationName(applicationTitle());
    QCoreApplication::setOrganizationName(QLatin1String(organizationName));
    QCoreApplication::setOrganizationDomain(QLatin1String(organizationDomain));

    QIcon icon;
    for (const char* file : {":/zeltoscope/resources/icon_256x256.png", ":/zeltoscope/resources/icon_128x128.png",
                             ":/zeltoscope/resources/icon_32x32@2x.png", ":/zeltoscope/resources/icon_32x32.png",
                             ":/zeltoscope/resources/icon_16x16.png"})
        icon.addFile(QLatin1String(file));
    QApplication::setWindowIcon(icon);

    // Before anything reads a settings file: one that cannot serve is left
    // alone, and the settings live in a folder of the run's own. The folder
    // is made only then: a run that ends without its destructors (the X
    // server gone, a signal) leaves nothing behind otherwise.
    std::unique_ptr<QTemporaryDir> runSettings;
    guardSettingsFiles(
        QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation), QLatin1String(organizationName),
        {QStringLiteral("Global.conf"), QStringLiteral("Ventrix.conf"), applicationTitle() + QStringLiteral(".conf")},
        [&runSettings] {
            runSettings =
                std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/zeltoscope-settings-XXXXXX"));
            return runSettings->path();
        });

    QSettings settings(QLatin1String(organizationName), QStringLiteral("Global"));

    QTranslator qtTranslator;
    installQtTranslator(qtTranslator, QStringLiteral(":/zeltoscope/qt_"),
                        settings.value(QStringLiteral("Language"), QStringLiteral("en")).toString());
    QTranslator qtBaseTranslator;
    installQtTranslator(qtBaseTranslator, QStringLiteral(":/zeltoscope/languages/qtbase_"),
                        settings.value(QStringLiteral("Language"), QStringLiteral("en")).toString());

    Core::Logging::initLogger();

    Core::Plugin::PluginService pluginService(QLatin1String(pluginIid), nullptr);
    const QStringList pluginPaths = getPluginPaths() + options.pluginPaths;
    pluginService.setPluginPaths(pluginPaths);

    QList<Core::Plugin::PluginInfo*> plugins = pluginService.plugins();
    Core::Plugin::PluginInfo* corePlugin = nullptr;
    for (Core::Plugin::PluginInfo* plugin : plugins) {
        if (plugin->name() == QLatin1String(corePluginName)) {
            corePlugin = plugin;
            break;
        }
    }

    // The feature tree pane starts disabled after every new version until
    // the user enables it.
    const QString firstStart = firstStartKey();
    if (settings.value(firstStart, true).toBool()) {
        pluginService.disablePlugin(QLatin1String(featureTreePanePluginName));
        pluginService.writeSettings();
        settings.setValue(firstStart, false);
    }

    if (!corePlugin) {
        showError(QStringLiteral("Could not find Core plugin in %1")
                      .arg(QDir::toNativeSeparators(pluginPaths.join(QLatin1Char(',')))));
        return 1;
    }
    if (!corePlugin->isEffectivelyEnabled()) {
        showError(QStringLiteral("Core plugin is disabled."));
        return 1;
    }
    if (corePlugin->hasError()) {
        showError(corePlugin->errorString());
        return 1;
    }
    if (options.versionRequested) {
        printVersion(corePlugin, plugins);
        return 0;
    }
    if (options.helpRequested) {
        printHelp(QFileInfo(QCoreApplication::applicationFilePath()).baseName());
        return 0;
    }

    pluginService.loadPlugins();
    if (corePlugin->hasError()) {
        showError(corePlugin->errorString());
        return 1;
    }

    QObject::connect(&app, &QCoreApplication::aboutToQuit, &pluginService, &Core::Plugin::PluginService::shutdown);
    const int result = QApplication::exec();
    Core::Logging::unInitLogger();
    return result;
}
