// The Support plug-in loaded by the plug-in manager: its service opens a help
// topic of the documentation in the desktop's browser.

#include <Sidekick/HelpHelper.h>
#include <Support/ISupportService.h>
#include <Ventrix/PluginIid.h>
#include <Ventrix/PluginInfo.h>
#include <Ventrix/PluginService.h>

#include <QApplication>
#include <QDesktopServices>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QUrl>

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

} // namespace

TEST(SupportPlugin, RegistersAHelpServiceThatOpensTheTopicAndWithdrawsIt)
{
    static int argc = 1;
    static char name[] = "support_tests";
    static char* argv[] = {name, nullptr};
    QApplication app(argc, argv);
    QTemporaryDir settingsDir;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsDir.path());
    QCoreApplication::setOrganizationName(QStringLiteral("SupportTest"));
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

    manager.shutdown();
    EXPECT_FALSE(manager.initializer()->getService<Plugin::Support::ISupportService>());
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
}

#include "SupportTest.moc"
