/*
 * Drives PluginService over folders of fixture plug-ins and checks what it reads, loads, starts,
 * stops and stores. The fixture plug-ins leave entries of the form "step name" in a shared log;
 * the helpers turn these and the manager's list into plain name lists, so an expected order is one
 * comparison. That log outlives a manager, so it is cleared before each test and again before a
 * shutdown whose order is checked. A test sets the plug-in paths first, then loads, then shuts
 * down. Stored settings are checked by building a second manager over the same settings folder.
 */
#include "FixturePluginBase.h"

#include <Foundry/CFeature.h>
#include <Ventrix/ALocalizedPlugin.h>
#include <Ventrix/IPluginInfoService.h>
#include <Ventrix/PluginService.h>

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QSettings>
#include <QTemporaryDir>

// GoogleTest finds PrintTo by argument-dependent lookup, so the overload has to stand in the
// namespace of QString. That is the global one unless Qt is built with a namespace, which these
// macros then open.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
QT_END_NAMESPACE

using namespace Core::Plugin;
using VentrixFixtures::recorded;

namespace {

// The root folder comes from the environment, so the tests need ZS_VENTRIX_FIXTURES set. Without
// it the path for "good" would be just "/good".
QString fixtures(const char* set)
{
    return QString::fromLocal8Bit(qgetenv("ZS_VENTRIX_FIXTURES")) + QLatin1Char('/') + QLatin1String(set);
}

// Keeps the order of the given list, because callers compare the result with an ordered list.
QStringList names(const QList<PluginInfo*>& plugins)
{
    QStringList result;
    for (PluginInfo* p : plugins)
        result << p->name();
    return result;
}

// Picks the log entries of one step and cuts the step off: for "initialize", the entry "initialize
// Base" gives "Base". The space belongs to the match, so a step whose name merely begins with the
// same letters is not taken. Log order is kept.
QStringList steps(const QString& step)
{
    QStringList result;
    for (const QString& entry : recorded())
        if (entry.startsWith(step + QLatin1Char(' ')))
            result << entry.mid(step.size() + 1);
    return result;
}

class PluginServiceTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Each test keeps its settings in a folder of its own, so tests that
        // run in parallel never share the manager's settings file.
        ASSERT_TRUE(m_settingsDir.isValid());
        // The paths must be set before a QSettings is constructed, since setPath does not affect
        // objects that already exist. Both formats are redirected, so the folder is used whichever
        // of them a settings object asks for.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_settingsDir.path());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_settingsDir.path());
        QCoreApplication::setOrganizationName(QStringLiteral("VentrixTest"));
        QSettings(QStringLiteral("VentrixTest"), QStringLiteral("Ventrix")).clear();
        VentrixFixtures::clearRecorded();
    }

    QTemporaryDir m_settingsDir;
    // QCoreApplication keeps references to argc and argv, so these members are declared before
    // app: they are built earlier and destroyed later. The array of 8 holds the seven letters of
    // the name and the terminating zero.
    int argc = 1;
    char name[8] = "ventrix";
    char* argv[1] = {name};
    QCoreApplication app{argc, argv};
};

} // namespace

TEST_F(PluginServiceTest, ReadsMetadataBeforeLoadingAndTakesOnlyItsInterface)
{
    PluginService manager(QStringLiteral(ZELTOSCOPE_PLUGIN_IID));
    // The same folder twice and a folder that does not exist: the list must still hold each
    // plug-in once, with no error from the missing path.
    manager.setPluginPaths({fixtures("good"), fixtures("good"), QStringLiteral("/nonexistent")});
    EXPECT_EQ(names(manager.plugins()), QStringList({"Base", "Extra", "Middle", "Top"}));

    PluginInfo* top = manager.plugin(QStringLiteral("Top"));
    // ASSERT rather than EXPECT, so the test ends here instead of dereferencing null below. The
    // size check before at(1) is there for the same reason.
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->version(), "2.1.0");
    EXPECT_EQ(top->compatVersion(), "2.0.0");
    EXPECT_EQ(top->vendor(), "Vardek");
    EXPECT_EQ(top->copyright(), "(C) Vardek");
    EXPECT_EQ(top->license(), "Test");
    EXPECT_EQ(top->url(), "https://example.invalid");
    EXPECT_EQ(top->description(), "Top of the chain");
    EXPECT_FALSE(top->isRequired());
    ASSERT_EQ(top->dependencies().size(), 2);
    EXPECT_EQ(top->dependencies().at(1).type, PluginDependency::Optional);
    EXPECT_EQ(top->state(), PluginInfo::Resolved);
    // Resolved means the metadata and dependencies are settled while no plug-in object exists yet.
    EXPECT_EQ(top->plugin(), nullptr);
    for (PluginInfo* p : manager.plugins()) {
        EXPECT_FALSE(p->hasError()) << p->name().toStdString() << ": " << p->errorString().toStdString();
        EXPECT_TRUE(p->isEffectivelyEnabled());
    }
    EXPECT_TRUE(recorded().isEmpty()) << "nothing is loaded by reading the list";
}

TEST_F(PluginServiceTest, InitializesInDependencyOrderAndUninitializesInReverse)
{
    {
        PluginService manager(QStringLiteral(ZELTOSCOPE_PLUGIN_IID));
        manager.setPluginPaths({fixtures("good")});
        QStringList seenAtDone;
        int done = 0;
        // Connected before loadPlugins, or the signal would be missed. The slot copies the
        // postInitialize entries present at the moment of the signal; reading them afterwards
        // could not show whether the signal came too early.
        QObject::connect(manager.initializer(), &IPluginInitializer::initializationDone, [&] {
            ++done;
            seenAtDone = steps("postInitialize");
        });
        manager.loadPlugins();
        // The repeated call must change nothing: a second start would double the entries in the
        // order checks and raise done to 2.
        manager.loadPlugins();

        const QStringList order({"Base", "Extra", "Middle", "Top"});
        EXPECT_EQ(steps("initialize"), order);
        EXPECT_EQ(steps("postInitialize"), order);
        EXPECT_EQ(done, 1) << "initializationDone comes once";
        EXPECT_EQ(seenAtDone, order) << "and only after every postInitialize";
        // The whole bracketed text is the step here, so an entry counts only if that plug-in saw
        // all four services. "sees[Base,Extra,Middle,Top] Base" gives "Base"; a plug-in that saw
        // fewer would be absent from the result.
        EXPECT_EQ(steps("sees[Base,Extra,Middle,Top]"), order) << "every service is there at postInitialize";
        for (PluginInfo* p : manager.plugins()) {
            EXPECT_EQ(p->state(), PluginInfo::Running);
            EXPECT_EQ(p->plugin()->pluginName(), p->name());
        }

        auto info = manager.initializer()->getService<IPluginInfoService>();
        ASSERT_TRUE(info);
        EXPECT_EQ(names(info->plugins()), order);
        EXPECT_EQ(info->plugin(QStringLiteral("Middle"))->version(), "1.6.0");
        EXPECT_EQ(manager.initializer()->getServices<VentrixFixtures::IFixtureService>().size(), 4);

        VentrixFixtures::clearRecorded();
        manager.shutdown();
        const QStringList reverse({"Top", "Middle", "Extra", "Base"});
        EXPECT_EQ(steps("aboutToUninitialize"), reverse);
        EXPECT_EQ(steps("unInitialize"), reverse);
        EXPECT_EQ(steps("destroy"), reverse);
        // Base is the last to be uninitialized and Top the first to be destroyed, so their entries
        // must be neighbours. Any destroy entry in between the uninitialize calls would break the
        // adjacency.
        EXPECT_EQ(recorded().indexOf("unInitialize Base") + 1, recorded().indexOf("destroy Top"))
            << "every plug-in is uninitialized before the first is destroyed";
        EXPECT_TRUE(manager.initializer()->getServices().isEmpty());

        VentrixFixtures::clearRecorded();
        manager.shutdown();
    }
    // Checked outside the block, so the manager's destructor has run by now and would have left
    // its entries in the log.
    EXPECT_TRUE(recorded().isEmpty()) << "a second shutdown (and the destructor) do nothing";
}

TEST_F(PluginServiceTest, DisabledPluginsStayOutAndTheirStateIsStored)
{
    {
        PluginService manager(QStringLiteral(ZELTOSCOPE_PLUGIN_IID));
        manager.setPluginPaths({fixtures("good")});
        EXPECT_FALSE(manager.disablePlugin(QStringLiteral("Base"))) << "Base is required";
        EXPECT_FALSE(manager.disablePlugin(QStringLiteral("Nobody")));
        EXPECT_TRUE(manager.disablePlugin(QStringLiteral("Middle")));
        // Top keeps its own enabled flag but is effectively off, because it depends on the
        // disabled Middle. That is a reason for being disabled and not an error, hence the
        // separate disabledReason.
        PluginInfo* top = manager.plugin(QStringLiteral("Top"));
        EXPECT_TRUE(top->isEnabled());
        EXPECT_FALSE(top->isEffectivelyEnabled());
        EXPECT_TRUE(top->disabledReason().contains("Middle"));
        EXPECT_FALSE(top->hasError());
        manager.writeSettings();
    }
    {
        PluginService manager(QStringLiteral(ZELTOSCOPE_PLUGIN_IID));
        manager.setPluginPaths({fixtures("good")});
        EXPECT_FALSE(manager.plugin(QStringLiteral("Middle"))->isEffectivelyEnabled()) << "read back from the settings";
        manager.loadPlugins();
        EXPECT_EQ(steps("initialize"), QStringList({"Base", "Extra"}));
        // Top was never started, so it stays at Resolved, the state it had before loading.
        EXPECT_EQ(manager.plugin(QStringLiteral("Top"))->state(), PluginInfo::Resolved);
        // Enabling after loadPlugins is meant for the stored settings; the next manager shows the
        // effect on Top as well, whose own flag was never cleared.
        manager.enablePlugin(QStringLiteral("Middle"));
        manager.writeSettings();
    }
    PluginService manager(QStringLiteral(ZELTOSCOPE_PLUGIN_IID));
    manager.setPluginPaths({fixtures("good")});
    EXPECT_TRUE(manager.plugin(QStringLiteral("Top"))->isEffectivelyEnabled());
}

TEST_F(PluginServiceTest, FaultyPluginsAreNotLoadedAndSayWhy)
{
    PluginService manager(QStringLiteral(ZELTOSCOPE_PLUGIN_IID));
    manager.setPluginPaths({fixtures("faults")});
    // Looks the plug-in up on each call, so the same name can be asked before and after loading. A
    // missing plug-in yields a non-empty text, so it cannot pass an isEmpty check as a plug-in
    // without errors.
    auto error = [&](const char* pluginName) {
        PluginInfo* p = manager.plugin(QString::fromLatin1(pluginName));
        return p ? p->errorString() : QStringLiteral("<no such plug-in>");
    };
    // Known before anything loads.
    EXPECT_TRUE(error("CycleA").contains("Circular dependency")) << error("CycleA").toStdString();
    EXPECT_TRUE(error("CycleB").contains("Circular dependency"));
    EXPECT_TRUE(error("NeedsGhost").contains("Ghost(1.0.0)")) << error("NeedsGhost").toStdString();
    // Failing is present, but not in the version asked for, so the message names the wanted 3.0.0.
    // Failing itself has no error yet, because its fault shows only when it is initialized.
    EXPECT_TRUE(error("NeedsNewer").contains("Failing(3.0.0)")) << error("NeedsNewer").toStdString();
    EXPECT_TRUE(error("BadVersion").contains("Invalid plugin version")) << error("BadVersion").toStdString();
    EXPECT_TRUE(error("Failing").isEmpty());
    EXPECT_TRUE(error("NeedsAncient").contains("Modern(1.9.0)")) << "below Modern's CompatVersion";
    EXPECT_TRUE(error("NeedsOlder").isEmpty()) << error("NeedsOlder").toStdString();

    manager.loadPlugins();
    EXPECT_TRUE(error("Failing").contains("told to fail")) << error("Failing").toStdString();
    EXPECT_EQ(error("Thrower"), QStringLiteral("Plugin initialization failed: thrown on purpose"));
    // A failure passes on to dependants: OnFailing needs a plug-in that failed while starting,
    // OnCycle one that was refused before loading.
    EXPECT_TRUE(error("OnFailing").contains("Failing(1.0.0)")) << error("OnFailing").toStdString();
    EXPECT_TRUE(error("OnCycle").contains("CycleA(1.0.0)")) << error("OnCycle").toStdString();
    // Failing and Thrower are listed because their initialize was entered, though it did not
    // succeed. OnFailing is absent, since its dependency had already failed.
    EXPECT_EQ(steps("initialize"), QStringList({"Failing", "Healthy", "Modern", "NeedsOlder", "Thrower"}));
    EXPECT_EQ(manager.plugin(QStringLiteral("Healthy"))->state(), PluginInfo::Running);
    EXPECT_EQ(manager.plugin(QStringLiteral("NeedsGhost"))->plugin(), nullptr);

    VentrixFixtures::clearRecorded();
    manager.shutdown();
    EXPECT_EQ(steps("unInitialize"), QStringList({"NeedsOlder", "Modern", "Healthy"}))
        << "only initialized plug-ins are uninitialized";
    // OnFailing appears here although it was never initialized: it had been loaded, and
    // destruction follows loading, not initialization. Failing and Thrower are destroyed too,
    // without an uninitialize call.
    EXPECT_EQ(steps("destroy"), QStringList({"Thrower", "OnFailing", "NeedsOlder", "Modern", "Healthy", "Failing"}))
        << "loaded plug-ins are destroyed";
}

// A plug-in whose initialize() throws: the user reads a plain description,
// the exception's kind goes to standard error with the plug-in's name.
TEST_F(PluginServiceTest, ThrowingPluginTellsTheUserNoExceptionKind)
{
    struct Case
    {
        const char* kind;
        const char* userText;
        const char* logged;
    };
    const Case cases[] = {
        {"", "Plugin initialization failed: thrown on purpose", "InvalidOperationException: thrown on purpose"},
        {"bad_alloc", "Plugin initialization failed: there is not enough memory", "std::bad_alloc"},
        {"std", "Plugin initialization failed: thrown on purpose", "initialize threw thrown on purpose"},
    };
    // Static because qInstallMessageHandler takes a plain function pointer: the lambda may not
    // capture, but it can use a static local. The list therefore survives from case to case and is
    // cleared for each one.
    static QStringList logged;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        // Set before the manager loads the plug-ins, since initialize throws during loadPlugins.
        qputenv("ZS_FIXTURE_THROW_KIND", c.kind);
        logged.clear();
        const QtMessageHandler previous = qInstallMessageHandler(
            [](QtMsgType, const QMessageLogContext&, const QString& message) { logged << message; });
        {
            PluginService manager(QStringLiteral(ZELTOSCOPE_PLUGIN_IID));
            manager.setPluginPaths({fixtures("faults")});
            manager.loadPlugins();
            const QString error = manager.plugin(QStringLiteral("Thrower"))->errorString();
            EXPECT_EQ(error, QString::fromLatin1(c.userText));
            EXPECT_FALSE(error.contains(QLatin1String("Exception")) || error.contains(QLatin1String("std::")));
            manager.shutdown();
        }
        // Restored only after the manager's block, so messages from shutdown and destruction are
        // collected as well.
        qInstallMessageHandler(previous);
        // The two filters are chained, so one single message has to hold both the plug-in's name
        // and the exception's kind.
        EXPECT_TRUE(logged.filter(QStringLiteral("Plugin Thrower: ")).filter(QLatin1String(c.logged)).size() == 1)
            << logged.join(QLatin1Char('\n')).toStdString();
    }
    // The environment belongs to the whole process; left set, it would change what Thrower does in
    // tests that run later.
    qunsetenv("ZS_FIXTURE_THROW_KIND");
}

TEST(PluginVersion, ComparesNumericallyAndChecksCompatibility)
{
    EXPECT_TRUE(PluginInfo::isValidVersion("6.2.3"));
    EXPECT_TRUE(PluginInfo::isValidVersion("1.2.3.4_5"));
    // Four dotted numbers with a suffix after the underscore are accepted above; a fifth dotted
    // number is not.
    EXPECT_FALSE(PluginInfo::isValidVersion("1.2.3.4.5"));
    EXPECT_FALSE(PluginInfo::isValidVersion(""));
    EXPECT_FALSE(PluginInfo::isValidVersion("1.x"));
    // Parts compare as numbers: 9 is less than 10, while as text "1.9" would come after "1.10". A
    // missing part counts as zero, and a suffix ranks above the same version without one.
    EXPECT_LT(PluginInfo::versionCompare("1.9", "1.10"), 0);
    EXPECT_EQ(PluginInfo::versionCompare("1.2", "1.2.0"), 0);
    EXPECT_GT(PluginInfo::versionCompare("1.2.3_2", "1.2.3"), 0);
}

TEST_F(PluginServiceTest, LocalizedPluginsInstallTheirCatalogueForTheLanguage)
{
    const char* source = "Hello";
    // None of these may install a catalogue: the source language, a name with a path in it, and no
    // language. A fresh manager each time keeps one case from affecting the next.
    for (const char* language : {"en", "../de", ""}) {
        PluginService manager(QStringLiteral(ZELTOSCOPE_PLUGIN_IID));
        manager.setLanguage(QString::fromLatin1(language));
        manager.setPluginPaths({fixtures("localized")});
        manager.loadPlugins();
        EXPECT_EQ(QCoreApplication::translate("Fixture", source), "Hello") << language;
    }
    PluginService manager(QStringLiteral(ZELTOSCOPE_PLUGIN_IID));
    manager.setLanguage(QStringLiteral("de"));
    manager.setPluginPaths({fixtures("localized")});
    manager.loadPlugins();
    EXPECT_EQ(QCoreApplication::translate("Fixture", source), "Hallo");
    auto* plugin = qobject_cast<ALocalizedPlugin*>(manager.plugin(QStringLiteral("Localized"))->plugin());
    ASSERT_NE(plugin, nullptr);
    plugin->setLanguage(QStringLiteral("ko"));
    EXPECT_EQ(plugin->translator(), nullptr) << "no Korean catalogue: the German one is removed, none installed";
    EXPECT_EQ(QCoreApplication::translate("Fixture", source), "Hello");
    // German is installed again so that shutdown has a catalogue to remove; otherwise the last
    // check would hold without shutdown doing anything.
    plugin->setLanguage(QStringLiteral("de"));
    manager.shutdown();
    EXPECT_EQ(QCoreApplication::translate("Fixture", source), "Hello") << "the catalogue goes with the plug-in";
}

TEST_F(PluginServiceTest, TheRegistryFindsServicesByInterfaceAndOwnsFeaturesAlone)
{
    PluginService manager(QStringLiteral(ZELTOSCOPE_PLUGIN_IID));
    IPluginInitializer* registry = manager.initializer();
    EXPECT_FALSE(registry->getService<IPluginInfoService>()) << "registered when the plug-ins load";

    int added = 0;
    QObject::connect(registry, &IPluginInitializer::featureAdded,
                     [&](const QSharedPointer<Core::Factory::IFeature>&) { ++added; });
    // The feature starts with a QObject parent, which would delete it independently of the shared
    // pointer. addFeature has to clear the parent so that the object has only one kind of owner.
    QObject owner;
    // A QPointer does not keep the object alive and turns null when it is deleted. After the inner
    // block the test holds no strong reference, so the pointer shows how long the registry keeps
    // the feature.
    QPointer<Core::Factory::IFeature> watched;
    {
        QSharedPointer<Core::Factory::IFeature> feature(new Core::Factory::CFeature(Core::CId("Test.Feature"), &owner));
        watched = feature.data();
        registry->addFeature(feature);
    }
    EXPECT_EQ(added, 1);
    EXPECT_EQ(watched->parent(), nullptr);
    ASSERT_EQ(registry->getFeatures().size(), 1);

    auto plain = QSharedPointer<Core::Service::IService>(new Core::Service::IService);
    registry->registerService(plain);
    // Registering the same object twice makes two entries, and one deRegisterService call takes
    // away just one of them.
    registry->registerService(plain);
    EXPECT_TRUE(registry->getServices<IPluginInfoService>().isEmpty());
    EXPECT_EQ(registry->getServices<Core::Service::IService>().size(), 2);
    registry->deRegisterService(plain);
    EXPECT_EQ(registry->getServices().size(), 1);

    manager.setPluginPaths({fixtures("good")});
    manager.loadPlugins();
    EXPECT_TRUE(registry->getService<IPluginInfoService>());
    manager.shutdown();
    // The manager still exists here, so it is shutdown and not the destructor that released the
    // feature. The remaining plain service has to be gone as well.
    EXPECT_TRUE(watched.isNull()) << "shutdown lets go of the features";
    EXPECT_TRUE(registry->getServices().isEmpty());
}
