// Runs the real launcher against fixture plug-ins, in a temporary home.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>

#include "launcher.h"

#include <string>

#include <csignal>
#include <cstring>

#include <pthread.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace {

QString env(const char* name) { return QString::fromLocal8Bit(qgetenv(name)); }

QString fixtures(const char* set) { return env("ZS_LAUNCHER_FIXTURES") + QLatin1Char('/') + QLatin1String(set); }

struct RunResult
{
    int exitCode = -1;
    QString out;
    QString err;
};

const QString kTime = QStringLiteral("\\[\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d\\.\\d{3}\\]");

// The launcher is copied into a folder of its own, so that the plug-ins of
// the build tree beside the real one stay out of these runs.
class LauncherTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(root.isValid());
        ASSERT_TRUE(QDir(root.path()).mkpath(QStringLiteral("bin")));
        ASSERT_TRUE(QDir(root.path()).mkpath(QStringLiteral("home")));
        program = root.path() + QStringLiteral("/bin/zeltoscope");
        ASSERT_TRUE(QFile::copy(env("ZS_LAUNCHER"), program));
    }

    QString home() const { return root.path() + QStringLiteral("/home"); }
    QString builtInFolder() const { return root.path() + QStringLiteral("/lib/zeltoscope/plugins"); }
    QString userFolder() const { return home() + QStringLiteral("/.local/share/data/Vardek/zeltoscope/plugins/6.2.3"); }

    // The launcher's environment: the test's home, the build's libraries.
    QProcessEnvironment launcherEnvironment() const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("HOME"), home());
        environment.remove(QStringLiteral("XDG_CONFIG_HOME"));
        environment.remove(QStringLiteral("XDG_DATA_HOME"));
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), root.path());
        environment.insert(QStringLiteral("LD_LIBRARY_PATH"), env("ZS_LIBRARY_DIR"));
        return environment;
    }

    RunResult run(const QStringList& arguments, const QStringList& extraEnvironment = {})
    {
        QProcess process;
        QProcessEnvironment environment = launcherEnvironment();
        // "NAME=value" sets a variable, a bare "NAME" removes it.
        for (const QString& entry : extraEnvironment) {
            if (entry.contains(QLatin1Char('=')))
                environment.insert(entry.section(QLatin1Char('='), 0, 0), entry.section(QLatin1Char('='), 1));
            else
                environment.remove(entry);
        }
        process.setProcessEnvironment(environment);
        process.start(program, arguments);
        RunResult result;
        if (!process.waitForFinished(30000)) {
            process.kill();
            process.waitForFinished();
            ADD_FAILURE() << "the launcher did not end";
        }
        result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
        result.out = QString::fromLocal8Bit(process.readAllStandardOutput());
        result.err = QString::fromLocal8Bit(process.readAllStandardError());
        return result;
    }

    // Starts the launcher on the main fixtures, offscreen; through nohup if asked.
    void startWithFixtures(QProcess& process, bool nohup = false)
    {
        process.setProcessEnvironment(launcherEnvironment());
        process.setReadChannel(QProcess::StandardError);
        QStringList arguments{QStringLiteral("-platform"), QStringLiteral("offscreen"), QStringLiteral("--pluginpath"),
                              fixtures("main")};
        // The launcher starts with the signals' default handling even where
        // this test runs as a background job (which ignores SIGINT).
        const int signals_[] = {SIGTERM, SIGHUP, SIGINT};
        struct sigaction saved[3] = {};
        for (int i = 0; i < 3; ++i)
            if (sigaction(signals_[i], nullptr, &saved[i]) == 0 && saved[i].sa_handler == SIG_IGN)
                signal(signals_[i], SIG_DFL);
        if (nohup) {
            arguments.prepend(program);
            process.start(QStringLiteral("nohup"), arguments);
        } else {
            process.start(program, arguments);
        }
        for (int i = 0; i < 3; ++i)
            if (saved[i].sa_handler == SIG_IGN)
                sigaction(signals_[i], &saved[i], nullptr);
    }

    // Standard error until the last plug-in says it runs.
    static QString untilRunning(QProcess& process)
    {
        QString err;
        while (!err.contains(QStringLiteral("postInitialize Leaf")) && process.waitForReadyRead(30000))
            err += QString::fromLocal8Bit(process.readAllStandardError());
        return err;
    }

    QVariant stored(const char* file, const char* key)
    {
        QSettings settings(home() + QStringLiteral("/.config/Vardek/") + QLatin1String(file), QSettings::IniFormat);
        return settings.value(QLatin1String(key));
    }

    QTemporaryDir root;
    QString program;
};

QStringList linesWith(const QString& text, const QString& marker)
{
    QStringList result;
    for (const QString& line : text.split(QLatin1Char('\n')))
        if (line.contains(marker))
            result << line;
    return result;
}

// The fixture plug-ins that logged the step, in the order they logged it.
QStringList fixturesThat(const QString& text, const char* step)
{
    QStringList names;
    for (const QString& line : linesWith(text, QStringLiteral("Fixture: %1 ").arg(QLatin1String(step))))
        names << line.section(QLatin1Char(' '), -1);
    return names;
}

} // namespace

TEST_F(LauncherTest, VersionAndHelpGoToStandardOutput)
{
    const QStringList base = {QStringLiteral("-platform"), QStringLiteral("offscreen"), QStringLiteral("--pluginpath"),
                              fixtures("main")};
    RunResult version = run(base + QStringList{QStringLiteral("--version")});
    EXPECT_EQ(version.exitCode, 0) << version.err.toStdString();
    const QString expected = QStringLiteral("\nZeltoscope 64-Bit 6.2.3 compiled against Qt %1\n\n"
                                            "  Frame 1.2.3 Window frame\n"
                                            "  Leaf 1.0.0 Depends on the main plug-in\n"
                                            "  NeedsGhost 1.0.0 Cannot load\n"
                                            "  Nodetree 6.2.3 Feature tree pane\n"
                                            "  Zeltoscope 6.2.3 Main window\n"
                                            "\n(C) 2026 Vardek test fixtures\n")
                                 .arg(QLatin1String(qVersion()));
    EXPECT_EQ(version.out.toStdString(), expected.toStdString());
    EXPECT_TRUE(version.err.isEmpty()) << version.err.toStdString();

    // A language without catalogues is no error and says nothing.
    {
        QSettings global(home() + QStringLiteral("/.config/Vardek/Global.conf"), QSettings::IniFormat);
        global.setValue(QStringLiteral("Language"), QStringLiteral("de"));
    }
    RunResult german = run(base + QStringList{QStringLiteral("--version")});
    EXPECT_EQ(german.exitCode, 0);
    EXPECT_EQ(german.out, version.out);
    EXPECT_TRUE(german.err.isEmpty()) << german.err.toStdString();

    RunResult both = run(base + QStringList{QStringLiteral("--help"), QStringLiteral("-v")});
    EXPECT_EQ(both.exitCode, 0);
    EXPECT_EQ(both.out, version.out) << "a version request wins over help";

    RunResult help = run(base + QStringList{QStringLiteral("-h")});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_TRUE(help.out.startsWith(QLatin1String("Usage: zeltoscope [OPTION]... [FILE]...\nOptions:\n")))
        << help.out.toStdString();
    EXPECT_TRUE(help.out.endsWith(QLatin1String("3D hardware acceleration\n")));

    RunResult badOpenGl = run(base + QStringList{QStringLiteral("--opengl"), QStringLiteral("fast")});
    EXPECT_EQ(badOpenGl.exitCode, 0);
    EXPECT_EQ(badOpenGl.out, help.out);
}

// A user asks for the version or the help in a terminal without a display:
// the answer needs none, so no platform plug-in may abort the run.
TEST_F(LauncherTest, VersionAndHelpNeedNoDisplay)
{
    const QStringList noDisplay = {QStringLiteral("DISPLAY="), QStringLiteral("WAYLAND_DISPLAY="),
                                   QStringLiteral("QT_QPA_PLATFORM=")};
    for (const QString& request : {QStringLiteral("--version"), QStringLiteral("--help")}) {
        RunResult result = run({QStringLiteral("--pluginpath"), fixtures("main"), request}, noDisplay);
        EXPECT_EQ(result.exitCode, 0) << request.toStdString() << ": " << result.err.toStdString();
        EXPECT_FALSE(result.out.isEmpty()) << request.toStdString();
    }
}

TEST_F(LauncherTest, RefusesToRunWithoutAUsableMainPlugin)
{
    QTemporaryDir empty;
    RunResult missing = run({QStringLiteral("-platform"), QStringLiteral("offscreen"), QStringLiteral("/p"),
                             empty.path(), QStringLiteral("--version")});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_TRUE(missing.out.isEmpty());
    const QString text =
        QStringLiteral("Could not find Core plugin in %1,%2,%3\n").arg(builtInFolder(), userFolder(), empty.path());
    EXPECT_TRUE(missing.err.contains(text)) << missing.err.toStdString() << "\nexpected: " << text.toStdString();

    RunResult broken = run(
        {QStringLiteral("-platform"), QStringLiteral("offscreen"), QStringLiteral("--pluginpath"), fixtures("broken")});
    EXPECT_EQ(broken.exitCode, 1);
    EXPECT_TRUE(broken.err.contains(QLatin1String("Ghost(2.0.0)"))) << broken.err.toStdString();

    {
        QSettings ventrix(home() + QStringLiteral("/.config/Vardek/Ventrix.conf"), QSettings::IniFormat);
        ventrix.setValue(QStringLiteral("Plugins/Disabled"), QStringList{QStringLiteral("Zeltoscope")});
    }
    RunResult disabled = run({QStringLiteral("-platform"), QStringLiteral("offscreen"), QStringLiteral("--pluginpath"),
                              fixtures("main"), QStringLiteral("--version")});
    EXPECT_EQ(disabled.exitCode, 1);
    EXPECT_TRUE(disabled.err.contains(QLatin1String("Core plugin is disabled.\n"))) << disabled.err.toStdString();
    EXPECT_TRUE(disabled.out.isEmpty());
}

TEST_F(LauncherTest, FirstStartDisablesTheFeatureTreePaneOnce)
{
    const QStringList version = {QStringLiteral("-platform"), QStringLiteral("offscreen"),
                                 QStringLiteral("--pluginpath"), fixtures("main"), QStringLiteral("--version")};
    EXPECT_FALSE(stored("Global.conf", "FirstStart_6-2-3").isValid());
    EXPECT_EQ(run(version).exitCode, 0);
    EXPECT_EQ(stored("Global.conf", "FirstStart_6-2-3").toString(), "false");
    EXPECT_EQ(stored("Ventrix.conf", "Plugins/Disabled").toStringList(), QStringList{"Nodetree"});

    // The user enables the pane again; later starts of this version leave it so.
    {
        QSettings ventrix(home() + QStringLiteral("/.config/Vardek/Ventrix.conf"), QSettings::IniFormat);
        ventrix.remove(QStringLiteral("Plugins/Disabled"));
    }
    EXPECT_EQ(run(version).exitCode, 0);
    EXPECT_FALSE(stored("Ventrix.conf", "Plugins/Disabled").isValid());
    EXPECT_EQ(stored("Global.conf", "FirstStart_6-2-3").toString(), "false");
}

// Settings files that cannot serve: a FIFO, a link to a device node (both of
// the test's own) and a file past the size bound. Each is named in one
// warning line and left exactly as it is; the run starts, and the usable
// files keep what the run writes.
TEST_F(LauncherTest, SettingsFilesThatCannotServeAreLeftAloneWithAWarning)
{
    const QStringList version = {QStringLiteral("-platform"), QStringLiteral("offscreen"),
                                 QStringLiteral("--pluginpath"), fixtures("main"), QStringLiteral("--version")};
    const QString folder = home() + QStringLiteral("/.config/Vardek");
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString global = folder + QStringLiteral("/Global.conf");
    const QString ventrix = folder + QStringLiteral("/Ventrix.conf");
    const QString node = root.path() + QStringLiteral("/device");
    auto warned = [](const RunResult& r, const QString& path) {
        return linesWith(r.err, QStringLiteral("The settings file %1 ").arg(path)).size();
    };

    // A FIFO as the global settings, a link to a device node as the plug-in
    // settings: neither is opened, the node stays a node.
    ASSERT_EQ(mkfifo(QFile::encodeName(global).constData(), 0600), 0);
    const bool asRoot = geteuid() == 0;
    if (asRoot) {
        ASSERT_EQ(mknod(QFile::encodeName(node).constData(), S_IFCHR | 0600, makedev(1, 3)), 0);
        ASSERT_TRUE(QFile::link(node, ventrix));
    }
    RunResult special = run(version);
    EXPECT_EQ(special.exitCode, 0) << special.err.toStdString();
    EXPECT_EQ(warned(special, global), 1) << special.err.toStdString();
    struct stat info
    {};
    ASSERT_EQ(lstat(QFile::encodeName(global).constData(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode));
    if (asRoot) {
        EXPECT_EQ(warned(special, ventrix), 1) << special.err.toStdString();
        ASSERT_EQ(lstat(QFile::encodeName(ventrix).constData(), &info), 0);
        EXPECT_TRUE(S_ISLNK(info.st_mode)) << "the link was replaced";
        ASSERT_EQ(lstat(QFile::encodeName(node).constData(), &info), 0);
        EXPECT_TRUE(S_ISCHR(info.st_mode)) << "the device node was replaced";
    }
    QFile::remove(global);
    QFile::remove(ventrix);

    // A global settings file past the bound is not read or written; the
    // plug-in settings, a link to a regular file, are written through it.
    const QString target = root.path() + QStringLiteral("/ventrix-target.conf");
    QFile(target).open(QIODevice::WriteOnly);
    ASSERT_TRUE(QFile::link(target, ventrix));
    {
        QFile file(global);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("[General]\nLanguage=de\nPadding=");
        ASSERT_TRUE(file.resize(Launcher::MaxSettingsFileSize + 1));
    }
    ASSERT_EQ(stat(QFile::encodeName(global).constData(), &info), 0);
    const auto before = info;
    RunResult big = run(version);
    EXPECT_EQ(big.exitCode, 0) << big.err.toStdString();
    EXPECT_EQ(warned(big, global), 1) << big.err.toStdString();
    EXPECT_EQ(linesWith(big.err, QStringLiteral("The settings file ")).size(), 1) << big.err.toStdString();
    ASSERT_EQ(stat(QFile::encodeName(global).constData(), &info), 0);
    EXPECT_EQ(info.st_ino, before.st_ino);
    EXPECT_EQ(info.st_size, before.st_size);
    EXPECT_EQ(info.st_mtim.tv_sec, before.st_mtim.tv_sec);
    EXPECT_EQ(info.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
    EXPECT_EQ(QSettings(target, QSettings::IniFormat).value("Plugins/Disabled").toStringList(),
              QStringList{"Nodetree"});
    ASSERT_EQ(lstat(QFile::encodeName(ventrix).constData(), &info), 0);
    EXPECT_TRUE(S_ISLNK(info.st_mode)) << "the link was replaced";
}

// The warning about a settings file that cannot serve reaches the message
// log (every listener of the logging core, once the plug-ins are loaded),
// and standard error once.
TEST_F(LauncherTest, ASettingsFileThatCannotServeIsNamedInTheMessageLog)
{
    const QString folder = home() + QStringLiteral("/.config/Vardek");
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString global = folder + QStringLiteral("/Global.conf");
    ASSERT_EQ(mkfifo(QFile::encodeName(global).constData(), 0600), 0);
    RunResult r = run(
        {QStringLiteral("-platform"), QStringLiteral("offscreen"), QStringLiteral("--pluginpath"), fixtures("main")},
        {QStringLiteral("ZS_FIXTURE_QUIT=Zeltoscope"), QStringLiteral("ZS_FIXTURE_LISTEN=Frame")});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    const QString warning = QStringLiteral("The settings file %1 ").arg(global);
    EXPECT_EQ(linesWith(r.err, warning).size(), 1) << r.err.toStdString();
    const QStringList heard = linesWith(r.out, QStringLiteral("heard Zeltoscope: ") + warning);
    ASSERT_EQ(heard.size(), 1) << r.out.toStdString();
    EXPECT_TRUE(heard.first().endsWith(QLatin1String("uses default settings in its place."))) << "whole";
    EXPECT_EQ(linesWith(r.out, QStringLiteral("heard Fixture: initialize Zeltoscope")).size(), 1)
        << "the listener hears the plug-ins' lines too";
    QFile::remove(global);
}

// A run whose settings files all serve makes nothing in the temporary
// folder, so that a run ended past its destructors (as Qt ends one whose X
// server went away) leaves nothing there either.
TEST_F(LauncherTest, ARunEndedWithoutItsDestructorsLeavesNothingInTheTemporaryFolder)
{
    const QString temp = root.path() + QStringLiteral("/tmp");
    ASSERT_TRUE(QDir().mkpath(temp));
    RunResult r = run(
        {QStringLiteral("-platform"), QStringLiteral("offscreen"), QStringLiteral("--pluginpath"), fixtures("main")},
        {QStringLiteral("ZS_FIXTURE_EXIT=Zeltoscope"), QStringLiteral("TMPDIR=") + temp});
    EXPECT_EQ(r.exitCode, 1) << r.err.toStdString();
    EXPECT_FALSE(linesWith(r.err, QStringLiteral("Fixture: postInitialize Zeltoscope")).isEmpty())
        << r.err.toStdString();
    EXPECT_EQ(QDir(temp).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
}

// Asked to end from outside (kill, a closed terminal, Ctrl+C in it), the
// viewer ends as Ctrl+Q ends it: every plug-in uninitialized, exit code 0.
TEST_F(LauncherTest, TermHangUpAndInterruptEndTheRunAsAQuitDoes)
{
    for (int signal : {SIGTERM, SIGHUP, SIGINT}) {
        SCOPED_TRACE(strsignal(signal));
        QProcess process;
        startWithFixtures(process);
        QString err = untilRunning(process);
        ASSERT_TRUE(err.contains(QStringLiteral("postInitialize Leaf"))) << err.toStdString();
        ASSERT_EQ(kill(pid_t(process.processId()), signal), 0);
        ASSERT_TRUE(process.waitForFinished(30000));
        err += QString::fromLocal8Bit(process.readAllStandardError());
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit) << err.toStdString();
        EXPECT_EQ(process.exitCode(), 0) << err.toStdString();
        EXPECT_EQ(linesWith(err, QStringLiteral("Asked to end")).size(), 1) << err.toStdString();
        EXPECT_EQ(
            linesWith(err, QStringLiteral("Asked to end (SIG%1)").arg(QLatin1String(sigabbrev_np(signal)))).size(), 1)
            << err.toStdString();
        EXPECT_EQ(fixturesThat(err, "unInitialize"), QStringList({"Leaf", "Zeltoscope", "Frame"})) << err.toStdString();
    }
}

// A signal that comes while the viewer starts, before it can take it (as
// one sent to a caller that holds it back), ends the run as a quit does once the viewer is
// up; a signal its caller ignores (`nohup`, a job a script started in the
// background) stays ignored, and the viewer ends only at the next one.
TEST_F(LauncherTest, SignalsThatComeWhileItStartsOrThatTheCallerIgnoresAreHandledAsTheCallerMeant)
{
    struct Case
    {
        const char* name;
        bool held;           // the caller blocks the signals; the first comes at once
        bool nohup;          // started through nohup: hang-ups ignored
        QList<int> signals_; // sent, in this order
        int asking;          // the one the viewer ends for
    };
    const Case cases[] = {
        {"sent at the start", true, false, {SIGTERM}, SIGTERM},
        {"hang-up ignored by the caller", false, true, {SIGHUP, SIGTERM}, SIGTERM},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QProcess process;
        sigset_t blocked, previous;
        sigemptyset(&blocked);
        for (int signal : {SIGTERM, SIGHUP, SIGINT})
            sigaddset(&blocked, signal);
        if (c.held) {
            ASSERT_EQ(pthread_sigmask(SIG_BLOCK, &blocked, &previous), 0);
        }
        startWithFixtures(process, c.nohup);
        if (c.held) {
            ASSERT_EQ(pthread_sigmask(SIG_SETMASK, &previous, nullptr), 0);
        }
        ASSERT_TRUE(process.waitForStarted(30000));
        QString err;
        if (!c.held) {
            err = untilRunning(process);
            ASSERT_TRUE(err.contains(QStringLiteral("postInitialize Leaf"))) << err.toStdString();
        }
        for (int signal : c.signals_)
            ASSERT_EQ(kill(pid_t(process.processId()), signal), 0);
        ASSERT_TRUE(process.waitForFinished(30000)) << "the viewer did not end";
        err += QString::fromLocal8Bit(process.readAllStandardError());
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit) << err.toStdString();
        EXPECT_EQ(process.exitCode(), 0) << err.toStdString();
        // The one line that says why the viewer ends names the signal it ends for.
        const QString asking = QStringLiteral("Asked to end (SIG%1)").arg(QLatin1String(sigabbrev_np(c.asking)));
        EXPECT_EQ(linesWith(err, QStringLiteral("Asked to end")).join(QLatin1Char('\n')).toStdString(),
                  linesWith(err, asking).join(QLatin1Char('\n')).toStdString());
        EXPECT_EQ(linesWith(err, QStringLiteral("Asked to end")).size(), 1) << err.toStdString();
        EXPECT_EQ(fixturesThat(err, "unInitialize"), QStringList({"Leaf", "Zeltoscope", "Frame"})) << err.toStdString();
    }
}

TEST_F(LauncherTest, RunsThePluginsAndUninitializesThemInReverseBeforeTheLoopEnds)
{
    RunResult r = run(
        {QStringLiteral("-platform"), QStringLiteral("offscreen"), QStringLiteral("--pluginpath"), fixtures("main")},
        {QStringLiteral("ZS_FIXTURE_QUIT=Zeltoscope")});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();

    // A plug-in's log line, in the logging core's format.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("(^|\\n)%1\\[Info\\] Fixture: initialize Zeltoscope\\n").arg(kTime))
                    .match(r.err)
                    .hasMatch())
        << r.err.toStdString();

    EXPECT_EQ(fixturesThat(r.err, "initialize"), QStringList({"Frame", "Zeltoscope", "Leaf"}))
        << "Nodetree is off after the first start";
    EXPECT_EQ(fixturesThat(r.err, "unInitialize"), QStringList({"Leaf", "Zeltoscope", "Frame"}));
    // Lines in the logging core's format were written before the log handler
    // was removed, that is before the event loop returned.
    for (const QString& line : linesWith(r.err, QStringLiteral("unInitialize ")))
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^%1\\[Info\\] Fixture: ").arg(kTime)).match(line).hasMatch())
            << line.toStdString();

    EXPECT_TRUE(linesWith(r.err, QStringLiteral("initialize NeedsGhost")).isEmpty());
    EXPECT_FALSE(linesWith(r.err, QStringLiteral("NeedsGhost: Could not resolve dependency 'Ghost(1.0.0)'")).isEmpty())
        << r.err.toStdString();
}

TEST_F(LauncherTest, PreparesQtBeforeThePluginsComeIn)
{
    const QStringList quit = {QStringLiteral("ZS_FIXTURE_QUIT=Zeltoscope"),
                              QStringLiteral("ZS_FIXTURE_REPORT_SETUP=Frame"), QStringLiteral("QT_XCB_GL_INTEGRATION="),
                              QStringLiteral("QT_QUICK_BACKEND=")};
    const QStringList base = {QStringLiteral("-platform"), QStringLiteral("offscreen"), QStringLiteral("/p"),
                              fixtures("main")};
    RunResult software = run(base, quit);
    EXPECT_EQ(software.exitCode, 0);
    EXPECT_EQ(linesWith(software.err, QStringLiteral("Fixture: setup[")).size(), 1);
    EXPECT_TRUE(software.err.contains(
        QLatin1String("Fixture: setup[Zeltoscope 64-Bit|Vardek|none|gl:software|software] Frame\n")))
        << software.err.toStdString();

    RunResult hardware = run(base + QStringList{QStringLiteral("--opengl"), QStringLiteral("hardware")}, quit);
    EXPECT_EQ(hardware.exitCode, 0) << hardware.err.toStdString();
    EXPECT_TRUE(hardware.err.contains(QLatin1String("Fixture: setup[Zeltoscope 64-Bit|Vardek||gl:desktop|] Frame\n")))
        << hardware.err.toStdString();
}

// The launcher runs once, as it was started: it does not start itself again
// with another heap setting. Its heap is on huge pages only when the caller
// asks for it, and its plug-ins see GLIBC_TUNABLES as the caller set it.
TEST_F(LauncherTest, RunsOnceAsTheCallerStartedIt)
{
    QFile mode(QStringLiteral("/sys/kernel/mm/transparent_hugepage/enabled"));
    [[maybe_unused]] const bool onRequest = mode.open(QIODevice::ReadOnly) && mode.readAll().contains("[madvise]");
#if defined(__SANITIZE_ADDRESS__)
    const bool heapFollows = false; // the sanitizer brings its own allocator
#else
    const bool heapFollows = onRequest;
#endif
    const QStringList base = {QStringLiteral("-platform"), QStringLiteral("offscreen"), QStringLiteral("--pluginpath"),
                              fixtures("main")};
    struct Case
    {
        QString tunables; // empty: unset
        QString seen;
        bool huge;
    };
    const Case cases[] = {
        {QString(), QStringLiteral("unset"), false},
        {QStringLiteral("glibc.malloc.arena_max=4"), QStringLiteral("glibc.malloc.arena_max=4"), false},
        {QStringLiteral("glibc.malloc.hugetlb=1"), QStringLiteral("glibc.malloc.hugetlb=1"), heapFollows},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seen.toStdString());
        RunResult r = run(
            base,
            {QStringLiteral("ZS_FIXTURE_QUIT=Zeltoscope"), QStringLiteral("ZS_FIXTURE_REPORT_HEAP=Frame"),
             c.tunables.isEmpty() ? QStringLiteral("GLIBC_TUNABLES") : QStringLiteral("GLIBC_TUNABLES=") + c.tunables});
        EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
        EXPECT_EQ(linesWith(r.err, QStringLiteral("Fixture: initialize Frame")).size(), 1) << r.err.toStdString();
        const QString expected = QStringLiteral("Fixture: heap[%1|%2] Frame")
                                     .arg(c.seen, c.huge ? QStringLiteral("huge") : QStringLiteral("small"));
        EXPECT_EQ(linesWith(r.err, QStringLiteral("Fixture: heap[")).size(), 1) << r.err.toStdString();
        EXPECT_TRUE(r.err.contains(expected)) << r.err.toStdString();
    }
}
