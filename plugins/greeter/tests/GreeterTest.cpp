/*
 * Exercises the greeter from its parts up to the whole plugin: the navigation controller alone,
 * the size calculation of the dialog, the plugin running over a real main window, its translation
 * resources and its QML list model. The plugin tests keep one order of calls: register the
 * services, initialize(), postInitialize(), then unInitialize(); pages are registered between the
 * first two plugin calls. Controller and plugin receive raw pointers to pages that live on the
 * test's stack. Stored choices go through QSettings, which is redirected to a temporary directory
 * shared by the fixture and has its Greeter group emptied before each test.
 */
#include "GreeterPlugin.h"
#include "MenuService.h"
#include "MoveableQQuickWidget.h"
#include "NavigationController.h"
#include "WindowService.h"

#include <Ventrix/IPluginInitializer.h>

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QMainWindow>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QReadWriteLock>
#include <QScreen>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace Plugin::Greeter;
using Plugin::Greeter::Internal::CMoveableQQuickWidget;
using Plugin::Greeter::Internal::NavigationController;

namespace {

// A plain registry in place of the real plugin host. It holds shared pointers, so a registered
// service lives at least as long as its entry in the list.
class Initializer : public Core::Plugin::IPluginInitializer
{
public:
    void registerService(const QSharedPointer<Core::Service::IService>& service) override { services.append(service); }
    void deRegisterService(const QSharedPointer<Core::Service::IService>& service) override
    {
        // Drops one entry at most: a service registered twice stays listed once, and an unknown
        // one changes nothing.
        services.removeOne(service);
    }
    QList<QSharedPointer<Core::Service::IService>> getServices() const override { return services; }
    void addFeature(const QSharedPointer<Core::Factory::IFeature>& feature) override { features.append(feature); }
    QList<QSharedPointer<Core::Factory::IFeature>> getFeatures() const override { return features; }
    QList<QSharedPointer<Core::Service::IService>> services;
    QList<QSharedPointer<Core::Factory::IFeature>> features;
};

// A page without content of its own: it counts how often it is initialized and lets the test raise
// or drop its apply request.
class FixtureTab : public IGreeterTab
{
public:
    FixtureTab(const QString& name, const QUrl& source)
    {
        setDisplayName(name);
        setScreenSource(source);
    }
    // The context is ignored, which is why the controller test may pass a null one.
    bool initializeTab(QQmlContext*) override
    {
        ++initialized;
        return true;
    }
    void needApply(bool needed) { setApplyIsNeeded(needed); }
    int initialized = 0;
};

class GreeterTest : public ::testing::Test
{
protected:
    // Runs once before the first test. The backend variable has to be in place before Qt Quick
    // starts up, and the application and its names before a widget or a default QSettings is
    // created.
    static void SetUpTestSuite()
    {
        // QApplication keeps a reference to argc and the argv pointer for its whole life, so these
        // must be static and not locals.
        static int argc = 1;
        static char name[] = "greeter_tests";
        static char* argv[] = {name, nullptr};
        // As the launcher does without hardware OpenGL.
        if (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND"))
            qputenv("QT_QUICK_BACKEND", "software");
        // The application is left alive until the process ends; the check keeps a second one from
        // being created.
        if (!QApplication::instance())
            new QApplication(argc, argv);
        // Static, so the directory outlasts the tests and is removed at program exit; settingsDir
        // only borrows it.
        static QTemporaryDir dir;
        settingsDir = &dir;
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.path());
        // A default-constructed QSettings finds its file through these two names.
        QCoreApplication::setOrganizationName(QStringLiteral("Vardek"));
        QCoreApplication::setApplicationName(QStringLiteral("GreeterTest"));
    }
    // Without this, a skip choice stored by one test would decide whether the dialog opens in the
    // next.
    void SetUp() override { QSettings().remove(QStringLiteral("Greeter")); }
    // Writes a one-colour page with its name as centred text and returns its file URL. The name is
    // also the file name, so using one twice overwrites the earlier page. The file is closed when
    // the function returns, before a caller can load it.
    static QUrl screen(const QString& name, const QString& color)
    {
        const QString path = settingsDir->filePath(name + QStringLiteral(".qml"));
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(QStringLiteral("import QtQuick 2.10\nRectangle { color: '%1'\n Text { anchors.centerIn: parent; "
                                  "font.pixelSize: 32; text: '%2' } }\n")
                       .arg(color, name)
                       .toUtf8());
        return QUrl::fromLocalFile(path);
    }
    static QVariant stored(const QString& key) { return QSettings().value(QStringLiteral("Greeter/") + key); }

    static QTemporaryDir* settingsDir;
};

QTemporaryDir* GreeterTest::settingsDir = nullptr;

// Returns the first greeter view among the top-level widgets, or null if there is none yet. Hidden
// views are found too, so callers test isVisible() separately.
CMoveableQQuickWidget* findView()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* view = qobject_cast<CMoveableQQuickWidget*>(widget))
            return view;
    return nullptr;
}

} // namespace

TEST_F(GreeterTest, ControllerIndexesScalesAndScreens)
{
    auto controller = NavigationController::create();
    EXPECT_EQ(controller->greeterService().data(), controller.data()); // one ownership, shared
    // The spies are attached before the first change, so their counts cover the whole test.
    QSignalSpy index(controller.data(), &NavigationController::currentScreenIndexChanged);
    QSignalSpy scale(controller.data(), &NavigationController::scaleFactorChanged);
    QSignalSpy show(controller.data(), &NavigationController::showView);

    EXPECT_EQ(controller->screensJson(), QStringLiteral("[]"));
    FixtureTab first(QStringLiteral("First"), QUrl(QStringLiteral("qrc:/a.qml")));
    FixtureTab second(QStringLiteral("Second"), QUrl(QStringLiteral("qrc:/b.qml")));
    FixtureTab stranger(QStringLiteral("Stranger"), QUrl());
    controller->registerTabPage(&first, false);
    controller->registerTabPage(&second, false);
    controller->registerTabPage(&second, false); // twice registered, twice shown
    EXPECT_EQ(controller->getAllTabPages().size(), 3);
    EXPECT_EQ(controller->screensJson(),
              QStringLiteral("[{\"screenDisplayName\":\"First\",\"screenSource\":\"qrc:/a.qml\"},"
                             "{\"screenDisplayName\":\"Second\",\"screenSource\":\"qrc:/b.qml\"},"
                             "{\"screenDisplayName\":\"Second\",\"screenSource\":\"qrc:/b.qml\"}]"));

    // With three pages the valid indexes are 0 to 2, so 3 is refused; 0 is already current.
    // Neither may emit a signal.
    controller->setCurrentScreenIndex(3);
    controller->setCurrentScreenIndex(0);
    EXPECT_EQ(index.count(), 0);
    // The factor starts at 1.0, so setting it again is no change; 1.25 below is the first real
    // one.
    controller->setScaleFactor(1.0);
    EXPECT_EQ(scale.count(), 0);
    controller->setScaleFactor(1.25);
    EXPECT_EQ(scale.count(), 1);

    controller->showWelcome(&stranger); // not registered: the current page
    EXPECT_EQ(controller->currentScreenIndex(), 0);
    // This page sits at indexes 1 and 2; the first match wins.
    controller->showWelcome(&second);
    EXPECT_EQ(controller->currentScreenIndex(), 1);
    // Both calls asked for the view, the one with the unregistered page included.
    EXPECT_EQ(show.count(), 2);

    // A page that needs applying pulls the view to itself.
    EXPECT_TRUE(controller->initializeTabs(nullptr));
    QSignalSpy apply(controller.data(), &NavigationController::applyFromTabsIsNeededChanged);
    // The view stands on page 1 here, so the jump to index 0 can only come from this request.
    first.needApply(true);
    EXPECT_EQ(apply.count(), 1);
    EXPECT_EQ(controller->applyFromTabIsNeededIndex(), 0);
    EXPECT_TRUE(controller->applyFromTabsIsNeeded());
    EXPECT_EQ(controller->currentScreenIndex(), 0);
    first.needApply(false);
    EXPECT_FALSE(controller->applyFromTabsIsNeeded());
}

// The unscaled dialog is 960 x 680. The table gives the wanted factor as dpi and the one expected
// after stepping down as factor.
TEST_F(GreeterTest, DialogRectangleStepsDownUntilItFits)
{
    struct Case
    {
        QRect screen;
        double dpi, factor;
        QSize size;
    };
    // In the third case 1.5 would need 1440 x 1020, 20 pixels more than the screen's height, so
    // 1.25 with 1200 x 850 is taken. In the fourth even 1200 is wider than 1100, which leaves 1.
    const Case cases[] = {
        {QRect(0, 0, 1920, 1080), 1.0, 1.0, QSize(960, 680)},   {QRect(0, 0, 2560, 1440), 1.5, 1.5, QSize(1440, 1020)},
        {QRect(0, 0, 1920, 1000), 1.5, 1.25, QSize(1200, 850)}, {QRect(0, 0, 1100, 800), 1.5, 1.0, QSize(960, 680)},
        {QRect(0, 0, 800, 600), 1.0, 1.0, QSize(960, 680)}, // too small: stays at 1
    };
    for (const Case& c : cases) {
        double factor = 0;
        const QRect rect = Internal::dialogRectangle(c.screen, c.dpi, &factor);
        EXPECT_DOUBLE_EQ(factor, c.factor);
        EXPECT_EQ(rect.size(), c.size);
        // A screen narrower than the dialog cannot contain it, so the 800 x 600 case is checked
        // for size and factor only.
        if (c.screen.width() >= c.size.width()) {
            EXPECT_TRUE(c.screen.contains(rect));
        }
    }
}

// The dialog over the main window with two pages; the start-up choice is stored.
TEST_F(GreeterTest, WelcomeDialogOpensAfterTheWindowAndStoresTheChoice)
{
    Initializer initializer;
    auto menus = QSharedPointer<Plugin::Hubrix::CMenuService>::create();
    // The window service gets a bare pointer; the shared pointers here and in the initializer keep
    // the menu service alive for it.
    auto windows = QSharedPointer<Plugin::Hubrix::CWindowService>::create(menus.data());
    initializer.registerService(menus);
    initializer.registerService(windows);

    // Declared outside the plugin's scope, so the pages outlive the plugin that points to them.
    FixtureTab first(QStringLiteral("First steps"), screen(QStringLiteral("First screen"), QStringLiteral("#cfe8ff")));
    FixtureTab second(QStringLiteral("News"), screen(QStringLiteral("Second screen"), QStringLiteral("#ffe0c0")));
    {
        CGreeterPlugin plugin;
        ASSERT_TRUE(plugin.initialize(&initializer));
        auto service = initializer.getService<IGreeterService>();
        ASSERT_TRUE(service);
        // The pages have to be known before postInitialize() and before the main window is shown.
        service->registerTabPage(&first, false);
        service->registerTabPage(&second, false);
        ASSERT_TRUE(plugin.postInitialize());
        windows->buildMainWindow();
        // Smaller than the unscaled dialog, while the expected rectangle below is worked out from
        // the screen and not from this window.
        windows->mainWindow()->setGeometry(0, 0, 700, 500);
        windows->showMainWindow();
        // The dialog comes up some time after showMainWindow() returns, so the test polls while
        // the event loop runs.
        QTRY_VERIFY_WITH_TIMEOUT(findView() && findView()->isVisible(), 5000);
        CMoveableQQuickWidget* view = findView();
        QTRY_VERIFY_WITH_TIMEOUT(view->rootObject() != nullptr, 5000);
        EXPECT_TRUE(view->errors().isEmpty()) << view->errors().value(0).toString().toStdString();
        EXPECT_EQ(first.initialized, 1);
        EXPECT_EQ(second.initialized, 1);
        QQuickItem* header = view->rootObject()->findChild<QQuickItem*>(QStringLiteral("headerBar"));
        ASSERT_NE(header, nullptr);
        EXPECT_EQ(header->height(), 64);
        // Scaled down until the dialog fits the screen under the main window.
        auto controller = initializer.getService<IGreeterService>().dynamicCast<NavigationController>();
        double factor = 0;
        // Computed from the actual screen, so the test does not depend on the resolution of the
        // machine it runs on.
        const QRect expected = Internal::dialogRectangle(QGuiApplication::primaryScreen()->geometry(),
                                                         controller->dpiScaleFactor(), &factor);
        EXPECT_DOUBLE_EQ(controller->scaleFactor(), factor);
        EXPECT_EQ(view->geometry(), expected);
        // Gives the scene time to be painted before it is grabbed.
        QTest::qWait(200);
        const QImage shot = view->grabFramebuffer();
        EXPECT_EQ(shot.size(), view->size());
        // Set this variable to a file path to keep the picture; unset, nothing is saved.
        const QByteArray path = qgetenv("ZS_GREETER_SCREENSHOT");
        if (!path.isEmpty())
            shot.save(QString::fromLocal8Bit(path));
        // The header is light grey; the first screen shows below it.
        EXPECT_EQ(shot.pixelColor(shot.width() - 40, 20), QColor(QStringLiteral("#f0f0f0")));
        // Left of the centred text, so this is pure background. The second page would give #ffe0c0
        // here.
        EXPECT_EQ(shot.pixelColor(60, shot.height() / 2), QColor(QStringLiteral("#cfe8ff")));

        // The user switches the dialog off for this version.
        initializer.getService<IGreeterService>().dynamicCast<NavigationController>()->setShowAtStartup(false);
        ASSERT_TRUE(plugin.unInitialize(&initializer));
    }
    // The stored flag is the inverse of the choice: showAtStartup false becomes skip true. It is
    // read after the plugin is gone, so it must have reached the settings.
    EXPECT_EQ(stored(QStringLiteral("SkipGreeter_6-2-3")), QVariant(true));
    EXPECT_FALSE(QSettings().contains(QStringLiteral("Greeter/SkipAllHints")));
}

// The paths start with a colon, so the files are looked up in the resources built into the program
// and not on disk.
TEST_F(GreeterTest, CarriesItsCatalogues)
{
    for (const char* language : {"en", "ja", "ko", "zh"})
        EXPECT_TRUE(QFile::exists(QStringLiteral(":/translation/Greeter_%1.qm").arg(QLatin1String(language))))
            << language;
}

TEST_F(GreeterTest, NothingIsStoredWithoutAChoice)
{
    Initializer initializer; // no window service: the dialog never had its chance
    CGreeterPlugin plugin;
    ASSERT_TRUE(plugin.initialize(&initializer));
    ASSERT_TRUE(plugin.postInitialize());
    ASSERT_TRUE(plugin.unInitialize(&initializer));
    // Asks whether the key exists, since a stored false would also be a choice that nobody made.
    EXPECT_FALSE(QSettings().contains(QStringLiteral("Greeter/SkipGreeter_6-2-3")));
}

TEST_F(GreeterTest, SkippedDialogOpensOnlyForAPageThatNeedsApplying)
{
    // Has to be stored before initialize(), so that the plugin meets it as an earlier choice.
    QSettings().setValue(QStringLiteral("Greeter/SkipGreeter_6-2-3"), true);
    Initializer initializer;
    auto menus = QSharedPointer<Plugin::Hubrix::CMenuService>::create();
    auto windows = QSharedPointer<Plugin::Hubrix::CWindowService>::create(menus.data());
    initializer.registerService(windows);
    FixtureTab first(QStringLiteral("A"), screen(QStringLiteral("A"), QStringLiteral("#ffffff")));
    FixtureTab second(QStringLiteral("B"), screen(QStringLiteral("B"), QStringLiteral("#ffffff")));
    CGreeterPlugin plugin;
    ASSERT_TRUE(plugin.initialize(&initializer));
    auto controller = initializer.getService<IGreeterService>().dynamicCast<NavigationController>();
    controller->registerTabPage(&first, false);
    controller->registerTabPage(&second, false);
    ASSERT_TRUE(plugin.postInitialize());
    QSignalSpy shown(controller.data(), &NavigationController::showView);
    windows->showMainWindow();
    // That something does not happen cannot be polled for; the wait gives a delayed opening time
    // to show itself.
    QTest::qWait(50);
    EXPECT_EQ(shown.count(), 0);
    EXPECT_FALSE(controller->showAtStartup());

    // The same call that showed nothing above must now open the dialog, on this page's index 1.
    second.needApply(true);
    windows->showMainWindow();
    QTRY_COMPARE(shown.count(), 1);
    EXPECT_EQ(controller->currentScreenIndex(), 1);
    // Closing is refused while the page needs applying.
    QTRY_VERIFY(findView() && findView()->isVisible());
    findView()->close();
    EXPECT_TRUE(findView()->isVisible());
    // Dropping the request lifts the refusal. The view is only hidden by closing, as findView()
    // still has to return it.
    second.needApply(false);
    findView()->close();
    EXPECT_FALSE(findView()->isVisible());
    ASSERT_TRUE(plugin.unInitialize(&initializer));
    // An opening forced by a page leaves the user's skip choice as it was.
    EXPECT_EQ(stored(QStringLiteral("SkipGreeter_6-2-3")), QVariant(true));
}

// The view's list model runs JSON path queries through the installed library.
TEST_F(GreeterTest, JsonListModelQueriesThroughTheJsonPathLibrary)
{
    // Declared first and so destroyed last: component and model depend on the engine.
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:///greeter/qml/imports"));
    QQmlComponent component(&engine);
    component.setData("import QtQuick 2.10\nimport Greeter 1.0\nJsonListModel {\n"
                      "  json: '[{\"screenDisplayName\":\"A\",\"n\":1},{\"screenDisplayName\":\"B\",\"n\":2}]'\n}\n",
                      QUrl());
    // The caller owns what create() returns. It is null when the inline QML fails to load, for
    // instance because the import path is wrong.
    QScopedPointer<QObject> model(component.create());
    ASSERT_TRUE(model) << component.errorString().toStdString();
    EXPECT_EQ(model->property("count").toInt(), 2);
    // Indexes count from 0, so this picks the entry B alone.
    model->setProperty("query", QStringLiteral("$[1]"));
    EXPECT_EQ(model->property("count").toInt(), 1);
    // Evaluated, the filter would match B and give 1; a count of 0 therefore shows the refusal.
    model->setProperty("query", QStringLiteral("$[?(@.n > 1)]")); // script expressions are refused
    EXPECT_EQ(model->property("count").toInt(), 0);
    // An empty query brings both entries back, so the refused one did not damage the data.
    model->setProperty("query", QString());
    EXPECT_EQ(model->property("count").toInt(), 2);
}
