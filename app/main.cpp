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
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QTranslator>
#include <QWidget>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>

#include <fcntl.h>
#include <unistd.h>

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

// When the connection to the X server breaks (the session ended, a remote
// display dropped), Qt writes a warning and ends the process with exit(1):
// the plug-ins would then be destroyed by the libraries' cleanup, after
// objects they still use (a crash), and grabbing cameras and running
// recordings would never be closed (a video without its index). At that
// warning, a handler is registered with exit that runs before any cleanup
// registered earlier: it ends the run as a quit does, without the display,
// and the process ends right after. Should the display be asked for again
// meanwhile (Qt writes the warning once more, then it would exit again), the
// process ends at once.
std::function<void()> g_endAtLostDisplay;
QtMessageHandler g_forwardMessage = nullptr;
bool g_ending = false;

void endAtLostDisplay()
{
    g_ending = true;
    if (g_endAtLostDisplay)
        g_endAtLostDisplay();
    std::_Exit(1);
}

void watchForLostDisplay(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (g_forwardMessage)
        g_forwardMessage(type, context, message);
    if (type != QtWarningMsg || !message.startsWith(QLatin1String("The X11 connection broke")))
        return;
    if (g_ending)
        std::_Exit(1);
    static bool registered = false;
    if (!registered && g_endAtLostDisplay && QThread::currentThread() == QCoreApplication::instance()->thread())
        registered = std::atexit(endAtLostDisplay) == 0;
}

// A polite end asked for from outside (SIGTERM from `kill` or a session
// that ends, SIGHUP from a closed terminal, SIGINT from Ctrl+C in it) ends
// the run as Ctrl+Q does: cameras closed, recordings finished, settings
// written. The signal handler only writes the signal's number to a pipe that
// the event loop watches; a second signal of the same kind ends the process
// at once. A signal the caller had ignored (`nohup`, a job started in the
// background by a script) stays ignored, as the caller asked.
const int kQuitSignals[] = {SIGTERM, SIGHUP, SIGINT};
int g_quitPipe[2] = {-1, -1};

void onQuitSignal(int signal)
{
    const char byte = char(signal);
    const ssize_t written = write(g_quitPipe[1], &byte, 1);
    (void)written;
}

sigset_t quitSignalSet()
{
    sigset_t set;
    sigemptyset(&set);
    for (int signal : kQuitSignals)
        sigaddset(&set, signal);
    return set;
}

// First thing in main(): the signals wait, blocked, until catchQuitSignals()
// takes them, so that one sent while the viewer starts is not its death.
void holdQuitSignals()
{
    const sigset_t set = quitSignalSet();
    sigprocmask(SIG_BLOCK, &set, nullptr);
}

void catchQuitSignals()
{
    if (pipe2(g_quitPipe, O_CLOEXEC | O_NONBLOCK) == 0) {
        for (int signal : kQuitSignals) {
            struct sigaction previous
            {};
            if (sigaction(signal, nullptr, &previous) == 0 && previous.sa_handler == SIG_IGN)
                continue;
            struct sigaction action
            {};
            action.sa_handler = onQuitSignal;
            sigemptyset(&action.sa_mask);
            action.sa_flags = SA_RESTART | SA_RESETHAND;
            sigaction(signal, &action, nullptr);
        }
    }
    // Those that came meanwhile are handled now (their bytes wait in the
    // pipe until the event loop reads them).
    const sigset_t set = quitSignalSet();
    sigprocmask(SIG_UNBLOCK, &set, nullptr);
}

void quitOnSignals(QCoreApplication& app)
{
    if (g_quitPipe[0] < 0)
        return;
    auto* notifier = new QSocketNotifier(g_quitPipe[0], QSocketNotifier::Read, &app);
    QObject::connect(notifier, &QSocketNotifier::activated, &app, [notifier] {
        char byte = 0;
        char first = 0;
        while (read(g_quitPipe[0], &byte, 1) > 0)
            if (!first)
                first = byte;
        notifier->setEnabled(false);
        const char* name = sigabbrev_np(first);
        qWarning("Asked to end (SIG%s): the viewer closes its cameras and recordings and ends.", name ? name : "?");
        QCoreApplication::quit();
    });
}

} // namespace

int main(int argc, char** argv)
{
    holdQuitSignals();
    catchQuitSignals();
    Options options = parseCommandLine(argc, argv);

    if (!options.hardwareOpenGL)
        qputenv("QT_XCB_GL_INTEGRATION", "none");
    if (!options.platformGiven) {
        // Qt keeps using its argument strings until the process ends: they
        // live as long (static storage, nothing to free). A version or help
        // request only prints: it needs no display, so it must not fail for
        // want of one.
        static char platformOption[] = "-platform";
        static char offscreen[] = "offscreen";
        static char xcb[] = "xcb";
        const bool printOnly = options.versionRequested || options.helpRequested;
        options.qtArguments.push_back(platformOption);
        options.qtArguments.push_back(printOnly ? offscreen : xcb);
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
    quitOnSignals(app);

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
    // The warnings go to the message log once the plug-ins are loaded (its
    // pane listens from then on), and to standard error with them; a run
    // that ends before says them on its way out.
    struct SSettingsWarnings
    {
        QStringList texts;
        void say()
        {
            for (const QString& text : qAsConst(texts))
                Core::Logging::log(Core::Logging::ELogLevel::Warning, text, QStringLiteral("Zeltoscope"));
            texts.clear();
        }
        ~SSettingsWarnings() { say(); }
    } settingsWarnings;
    guardSettingsFiles(
        QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation), QLatin1String(organizationName),
        {QStringLiteral("Global.conf"), QStringLiteral("Ventrix.conf"), applicationTitle() + QStringLiteral(".conf")},
        [&runSettings] {
            runSettings =
                std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/zeltoscope-settings-XXXXXX"));
            return runSettings->path();
        },
        settingsWarnings.texts);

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
    settingsWarnings.say();
    if (corePlugin->hasError()) {
        showError(corePlugin->errorString());
        return 1;
    }

    QObject::connect(&app, &QCoreApplication::aboutToQuit, &pluginService, &Core::Plugin::PluginService::shutdown);
    g_endAtLostDisplay = [&] {
        qWarning("The display is gone: the viewer closes its cameras and recordings and ends.");
        // Plug-ins that would show a window while they end (the recordings'
        // progress) see that there is none to show.
        app.setProperty("zeltoscope.displayLost", true);
        // A modal dialog or a menu open at this moment runs its own event
        // loop further down this call, often as an object of the function
        // that opened it, and that function never gets control back: such
        // windows are taken out of the windows that end, which would
        // destroy them under it.
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window->parentWidget()
                && (window->testAttribute(Qt::WA_ShowModal) || window->windowType() == Qt::Popup))
                window->setParent(nullptr);
        pluginService.shutdown();
        settings.sync();
    };
    g_forwardMessage = qInstallMessageHandler(watchForLostDisplay);
    const int result = QApplication::exec();
    qInstallMessageHandler(g_forwardMessage);
    g_endAtLostDisplay = nullptr;
    Core::Logging::unInitLogger();
    return result;
}
