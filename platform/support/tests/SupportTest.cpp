// The Support plug-in loaded by the plug-in manager: its service opens a help
// topic, from the offline help pages it carries or, when the user chose the
// online documentation, in the desktop's browser.

#include <Sidekick/HelpHelper.h>
#include <Support/ISupportService.h>
#include <Ventrix/PluginIid.h>
#include <Ventrix/PluginInfo.h>
#include <Ventrix/PluginService.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QDirIterator>
#include <QFile>
#include <QMessageBox>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QUrl>
#include <QWindow>

#include <gtest/gtest.h>

namespace {

// Takes the desktop's URL requests instead of a browser.
class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    void open(const QUrl& url) { urls.append(url); }
};

void makeApplication()
{
    static int argc = 1;
    static char name[] = "support_tests";
    static char* argv[] = {name, nullptr};
    if (QApplication::instance())
        return;
    new QApplication(argc, argv);
    static QTemporaryDir settingsDir;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsDir.path());
    QCoreApplication::setOrganizationName(QStringLiteral("SupportTest"));
}

// The help topics the viewer's code asks for, found in its sources.
QStringList topicsInTheSources()
{
    static const QRegularExpression call(
        QStringLiteral("(?:openHelpTopic|CallSoftwareHelp)\\(QStringLiteral\\(\"([^\"]+)\"\\)\\)"));
    QStringList topics;
    for (const char* folder : {"app", "core", "plugins", "platform", "widgetry"}) {
        QDirIterator files(QStringLiteral(ZS_SOURCE_DIR "/") + QLatin1String(folder),
                           {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString path = files.next();
            if (path.contains(QLatin1String("/tests/")))
                continue;
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly))
                continue;
            auto matches = call.globalMatch(QString::fromUtf8(file.readAll()));
            while (matches.hasNext()) {
                const QString topic = matches.next().captured(1);
                if (!topics.contains(topic))
                    topics << topic;
            }
        }
    }
    return topics;
}

QTextBrowser* helpBrowser()
{
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->objectName() == QLatin1String("SupportHelpWindow") && window->isVisible())
            return window->findChild<QTextBrowser*>();
    return nullptr;
}

// Answers every message box that comes up with `answer` and remembers its text.
class BoxAnswerer : public QObject
{
public:
    explicit BoxAnswerer(QMessageBox::StandardButton answer) : m_answer(answer)
    {
        m_timer.setInterval(20);
        connect(&m_timer, &QTimer::timeout, this, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            texts << box->text();
            if (QAbstractButton* button = box->button(m_answer))
                button->click();
            else
                box->reject();
        });
        m_timer.start();
    }
    QStringList texts;

private:
    QMessageBox::StandardButton m_answer;
    QTimer m_timer;
};

} // namespace

TEST(SupportPlugin, RegistersAHelpServiceThatOpensTheTopicAndWithdrawsIt)
{
    makeApplication();
    UrlCatcher catcher;
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &catcher, "open");
    DocumentationHelper::m_useOnlineDocumentation = true; // no question box
    DocumentationHelper::m_onlineBaseUrl = QStringLiteral("https://docs.example.invalid/");

    Core::Plugin::PluginService manager(QStringLiteral(ZELTOSCOPE_PLUGIN_IID));
    manager.setPluginPaths({QString::fromLocal8Bit(qgetenv("ZS_SUPPORT_PLUGINS"))});
    Core::Plugin::PluginInfo* info = manager.plugin(QStringLiteral("Support"));
    ASSERT_TRUE(info);
    EXPECT_EQ(info->version(), "6.2.3");
    manager.loadPlugins();
    ASSERT_FALSE(info->hasError()) << info->errorString().toStdString();

    auto service = manager.initializer()->getService<Plugin::Support::ISupportService>();
    ASSERT_TRUE(service);
    EXPECT_FALSE(service->openHelpTopic(QString()));
    EXPECT_TRUE(catcher.urls.isEmpty());
    ASSERT_TRUE(service->openHelpTopic(QStringLiteral("zeltoRecording")));
    ASSERT_EQ(catcher.urls.size(), 1);
    // The browser gets a local page that forwards to the topic's address.
    QFile page(catcher.urls.first().toLocalFile());
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    const QString text = QString::fromLocal8Bit(page.readAll());
    EXPECT_TRUE(text.contains(QStringLiteral("https://docs.example.invalid/?utm_campaign=zelto")));
    EXPECT_TRUE(text.contains(QStringLiteral("rhmapid=zeltoRecording"))) << text.toStdString();
    page.remove(); // it lives as long as the application object, which this program never ends

    manager.shutdown();
    EXPECT_FALSE(manager.initializer()->getService<Plugin::Support::ISupportService>());
    EXPECT_EQ(DocumentationHelper::m_offlineHelp, nullptr);
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
}

// Every help topic the tools pass opens a page of the offline help, without
// a question and without a browser, as long as no online documentation is
// configured; with one, the user is asked first and "No" keeps the offline
// page.
TEST(SupportPlugin, EveryHelpTopicInTheCodeOpensAnOfflinePage)
{
    makeApplication();
    UrlCatcher catcher;
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &catcher, "open");
    DocumentationHelper::m_useOnlineDocumentation = false;
    DocumentationHelper::m_showOnlineOfflineDialog = true;
    DocumentationHelper::m_onlineBaseUrl.clear();
    EXPECT_FALSE(DocumentationHelper::hasOnlineDocumentation());

    Core::Plugin::PluginService manager(QStringLiteral(ZELTOSCOPE_PLUGIN_IID));
    manager.setPluginPaths({QString::fromLocal8Bit(qgetenv("ZS_SUPPORT_PLUGINS"))});
    manager.loadPlugins();
    auto service = manager.initializer()->getService<Plugin::Support::ISupportService>();
    ASSERT_TRUE(service);
    ASSERT_TRUE(DocumentationHelper::m_offlineHelp);

    const QStringList topics = topicsInTheSources();
    for (const char* expected : {"zeltoRecording", "zeltoSignalcast", "zeltoFocusgauge", "Overview"})
        EXPECT_TRUE(topics.contains(QLatin1String(expected))) << expected << " is asked for by a tool";
    {
        BoxAnswerer noQuestions(QMessageBox::Ok);
        for (const QString& topic : topics) {
            SCOPED_TRACE(topic.toStdString());
            EXPECT_TRUE(DocumentationHelper::m_offlineHelp->hasTopic(topic));
            ASSERT_TRUE(service->openHelpTopic(topic));
            QTextBrowser* browser = helpBrowser();
            ASSERT_TRUE(browser);
            EXPECT_EQ(browser->source().fileName(), topic + QStringLiteral(".html"));
            EXPECT_FALSE(browser->documentTitle().isEmpty());
            EXPECT_GT(browser->toPlainText().size(), 300);
            EXPECT_TRUE(browser->window()->windowTitle().endsWith(browser->documentTitle()));
        }
        EXPECT_TRUE(noQuestions.texts.isEmpty()) << noQuestions.texts.join(QLatin1Char('\n')).toStdString();
    }
    EXPECT_TRUE(catcher.urls.isEmpty());
    for (const char* notATopic : {"noSuchTopic", "../Overview", "", "Overview.html"})
        EXPECT_FALSE(DocumentationHelper::m_offlineHelp->hasTopic(QLatin1String(notATopic))) << notATopic;

    // The pages link each other inside the window.
    QTextBrowser* browser = helpBrowser();
    ASSERT_TRUE(browser);
    browser->setSource(QUrl(QStringLiteral("Overview.html")));
    EXPECT_EQ(browser->source().fileName(), "Overview.html");
    EXPECT_TRUE(browser->toPlainText().contains(QStringLiteral("Devices")));

    // With an online address configured the user is asked; "No" stays offline.
    DocumentationHelper::m_onlineBaseUrl = QStringLiteral("https://docs.example.invalid/");
    {
        BoxAnswerer no(QMessageBox::No);
        browser->window()->hide();
        ASSERT_TRUE(service->openHelpTopic(QStringLiteral("zeltoRecording")));
        EXPECT_EQ(no.texts.size(), 1);
        ASSERT_TRUE(helpBrowser());
        EXPECT_EQ(helpBrowser()->source().fileName(), "zeltoRecording.html");
        EXPECT_TRUE(catcher.urls.isEmpty());
    }
    DocumentationHelper::m_onlineBaseUrl.clear();

    manager.shutdown();
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
}

// Help asked for from inside a modal dialog (F1 on an option page) opens over
// that dialog and takes the user's input while the dialog is open: the page's
// link can be followed with the keyboard. The same holds when the help window
// was already open before the dialog.
TEST(SupportPlugin, HelpOpenedFromAModalDialogTakesInput)
{
    makeApplication();
    DocumentationHelper::m_useOnlineDocumentation = false;
    DocumentationHelper::m_onlineBaseUrl.clear();

    Core::Plugin::PluginService manager(QStringLiteral(ZELTOSCOPE_PLUGIN_IID));
    manager.setPluginPaths({QString::fromLocal8Bit(qgetenv("ZS_SUPPORT_PLUGINS"))});
    manager.loadPlugins();
    auto service = manager.initializer()->getService<Plugin::Support::ISupportService>();
    ASSERT_TRUE(service);

    for (const bool openBefore : {false, true}) {
        SCOPED_TRACE(openBefore ? "help window open before the dialog" : "no help window before the dialog");
        if (openBefore) {
            ASSERT_TRUE(service->openHelpTopic(QStringLiteral("Overview")));
        }
        QDialog dialog;
        dialog.setWindowModality(Qt::ApplicationModal);
        dialog.show();
        ASSERT_EQ(QApplication::activeModalWidget(), &dialog);

        ASSERT_TRUE(service->openHelpTopic(QStringLiteral("zeltoCameraEmulation")));
        QTextBrowser* browser = helpBrowser();
        ASSERT_TRUE(browser);
        ASSERT_EQ(browser->source().fileName(), "zeltoCameraEmulation.html");
        QWindow* window = browser->window()->windowHandle();
        ASSERT_TRUE(window);
        browser->setFocus();
        QTest::keyClick(window, Qt::Key_Tab);
        QTest::keyClick(window, Qt::Key_Return);
        EXPECT_EQ(browser->source().fileName(), "Overview.html");
    }
    manager.shutdown();
}

#include "SupportTest.moc"
