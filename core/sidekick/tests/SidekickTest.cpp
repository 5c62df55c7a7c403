/*
 * Checks the texts, help links and support addresses that Sidekick builds, and what it hands to
 * the desktop. The pure formatting functions run as plain tests, while everything that could open
 * a page or a box runs in a fixture whose URL handler records requests. The help settings are
 * static members of DocumentationHelper, so the fixture sets them again before each test and a
 * test changes just what it needs. Tests of message boxes start a timer first, because the call
 * under test blocks until its box is closed.
 */
#include <Sidekick/Feedback.h>
#include <Sidekick/Formatting.h>
#include <Sidekick/HelpHelper.h>

#include "SidekickPrivate.h"

#include <Zelto/Info.h>
#include <Zelto/ZeltoBase.h>

#include <QApplication>
#include <QDesktopServices>
#include <QFile>
#include <QMessageBox>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QTranslator>
#include <QUrl>
#include <QUrlQuery>

#include <gtest/gtest.h>

namespace {

// Takes the desktop's URL requests instead of a browser or mail program.
class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    // QDesktopServices calls this by its name "open", so it has to stay a slot of that name taking
    // a QUrl; renaming it breaks the registration at run time, not at compile time.
    void open(const QUrl& url) { urls.append(url); }
};

// The user reads each message box that comes up and presses OK; `shown`
// holds the last one's text.
struct CMessageReader
{
    // Create the reader before the call that shows a box: a modal box runs its own event loop, and
    // the timer fires inside that loop while the caller still waits.
    CMessageReader()
    {
        QObject::connect(&answer, &QTimer::timeout, [this] {
            // Between boxes there is no active modal widget, or one that is no message box; the
            // cast then gives null and the tick does nothing.
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                // The text is copied before accept(), since the box may be gone once its caller
                // continues.
                shown = box->text();
                box->accept();
            }
        });
        answer.start(10);
    }
    QString shown;
    // Declared after `shown`, so the timer and its connection are destroyed first and no tick can
    // write to a dead string.
    QTimer answer;
};

class SidekickTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        // QApplication keeps references to argc and argv for its whole life, so both need static
        // storage rather than the stack of this function.
        static int argc = 1;
        static char name[] = "sidekick_tests";
        static char* argv[] = {name, nullptr};
        if (!QApplication::instance())
            new QApplication(argc, argv);
        static QTemporaryDir dir;
        // Redirects user settings into a temporary directory, so that the tests neither read nor
        // change those of the person running them. The path has to be set before a QSettings
        // object is created, as existing ones keep theirs.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.path());
        QCoreApplication::setOrganizationName(QStringLiteral("SidekickTest"));
        static UrlCatcher theCatcher;
        catcher = &theCatcher;
        for (const char* scheme : {"file", "http", "https", "mailto"})
            QDesktopServices::setUrlHandler(QLatin1String(scheme), catcher, "open");
    }
    void SetUp() override
    {
        // The catcher outlives each test, so requests left by the one before would spoil the size
        // checks.
        catcher->urls.clear();
        // Start state of each test: offline pages preferred, the question about online or offline
        // pages still enabled, both addresses filled in and no offline help registered.
        DocumentationHelper::m_useOnlineDocumentation = false;
        DocumentationHelper::m_showOnlineOfflineDialog = true;
        // An offline documentation that is there: pages in it open.
        static QTemporaryDir docs;
        // The closing slash lets tests append a relative page name directly, as in base +
        // "absent/index.htm".
        DocumentationHelper::m_offlineBaseUrl = QUrl::fromLocalFile(docs.path()).toString() + QLatin1Char('/');
        DocumentationHelper::m_onlineBaseUrl = QStringLiteral("https://docs.example.invalid/");
        DocumentationHelper::m_offlineHelp = nullptr;
    }
    // Not owned: it points to the static object in SetUpTestSuite, which is also the registered
    // URL handler.
    static UrlCatcher* catcher;
};

UrlCatcher* SidekickTest::catcher = nullptr;

} // namespace

TEST(FormattingTest, IpConfigurationMethods)
{
    struct Case
    {
        unsigned int configuration, options;
        const char* expected;
    };
    // Bit 0 stands for the static address, bit 1 for DHCP and bit 2 for Auto IP, listed in that
    // order. Option bit 0 keeps just the first method present: 3 gives "Static IP, DHCP" with
    // option 0 but "Static IP" with option 1, and 6 becomes "DHCP".
    const Case cases[] = {
        {7, 0, "Static IP, DHCP, Auto IP"},
        {6, 0, "DHCP, Auto IP"},
        {4, 0, "Auto IP"},
        {3, 0, "Static IP, DHCP"}, // both methods present: both listed
        {3, 1, "Static IP"},
        {2, 1, "DHCP"},
        {6, 1, "DHCP"},
        {0, 0, ""},
        {0, 1, ""},
        {0xF8 | 4, 0, "Auto IP"},     // higher bits are ignored
        {5, 2, "Static IP, Auto IP"}, // option bits other than bit 0 are ignored
    };
    for (const Case& c : cases)
        EXPECT_EQ(formatIPConfiguration(c.configuration, c.options), QString::fromLatin1(c.expected))
            << c.configuration << "/" << c.options;

    EXPECT_EQ(formatIPConfiguration("6", 0), formatIPConfiguration(6u, 0));
    // The text form skips leading blanks and stops at the first non-digit, so "  5x" counts as 5;
    // option 1 then leaves the first of its two methods.
    EXPECT_EQ(formatIPConfiguration("  5x", 1), QStringLiteral("Static IP"));
    // Text without a number, null and empty text all give an empty result. A null QString equals
    // an empty one, so these checks do not tell the two apart.
    EXPECT_EQ(formatIPConfiguration("abc", 0), QString());
    EXPECT_EQ(formatIPConfiguration(static_cast<const char*>(nullptr), 0), QString());
    EXPECT_EQ(formatIPConfiguration("", 0), QString());
}

TEST(FormattingTest, MacAddresses)
{
    struct Case
    {
        const char* address;
        const char* separator;
        const char* expected;
    };
    // Separators in the input are dropped and the twelve digits regrouped in pairs, keeping their
    // letter case. A null separator means "-", while an empty one joins the digits. Eleven or
    // thirteen digits give an empty text.
    const Case cases[] = {
        {"00:30:53:0A:bc:1F", nullptr, "00-30-53-0A-bc-1F"},
        {"00-30-53-0A-bc-1F", ":", "00:30:53:0A:bc:1F"},
        {"0030530Abc1F", "-", "00-30-53-0A-bc-1F"},
        {"0030530Abc1F", "", "0030530Abc1F"},
        {"0030530Abc1", nullptr, ""},
        {"0030530Abc1F0", nullptr, ""},
        {"", nullptr, ""},
        {nullptr, nullptr, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(formatMACAddress(c.address, c.separator), QString::fromLatin1(c.expected))
            << (c.address ? c.address : "(null)");
}

TEST(FormattingTest, DeviceCharacterSetAndProperties)
{
    EXPECT_FALSE(IsUtf8Device(nullptr));
    Zelto::CDeviceInfo gige;
    gige.SetDeviceClass("VardekGigE");
    // The two escaped bytes are one character in UTF-8; read as Latin-1 they would become two, and
    // the comparison with fromUtf8 below would fail.
    gige.SetFriendlyName("Kamera \xC3\xBC");
    Zelto::CDeviceInfo usb;
    usb.SetDeviceClass("VardekUsb");
    EXPECT_TRUE(IsUtf8Device(&gige));
    EXPECT_FALSE(IsUtf8Device(&usb));
    EXPECT_EQ(GetUtf8Property(&gige, "FriendlyName"), QString::fromUtf8("Kamera \xC3\xBC"));
    // An unknown property, a null device and a null property name all read as empty text instead
    // of failing.
    EXPECT_EQ(GetUtf8Property(&gige, "Missing"), QString());
    EXPECT_EQ(GetUtf8Property(nullptr, "FriendlyName"), QString());
    EXPECT_EQ(GetUtf8Property(&gige, nullptr), QString());
}

TEST_F(SidekickTest, HelpUrlForms)
{
    // The version is encoded here too, because it is part of the query and the comparison below is
    // for the exact text.
    const QString version =
        QString::fromLatin1(QUrl::toPercentEncoding(QString::fromUtf8(Zelto::GetZeltoVersionString())));
    const QString campaign =
        QStringLiteral("?utm_campaign=zelto&utm_source=") + version + QStringLiteral("&utm_medium=zeltoscope");
    const QString base = DocumentationHelper::m_offlineBaseUrl;
    struct Case
    {
        const char *text, *topic, *software, *expected;
    };
    // Three combinations make a link: camera text with a topic, camera text alone, and a software
    // topic alone. The others, marked with a null expectation, have to give an empty string rather
    // than a link to a wrong page.
    const Case cases[] = {
        {"acA1300", "topicX", "", "&rhcsh=1&filter=Camera:acA1300&rhmapid=topicX"},
        {"acA1300", "", "", "&filter=Camera:acA1300"},
        {"", "", "softTopic", "&rhmapid=softTopic"},
        {"a&b c", "", "", "&filter=Camera:a%26b%20c"}, // values are percent-encoded
        {"", "", "", nullptr},
        {"", "topicX", "", nullptr},
        {"acA1300", "", "softTopic", nullptr},
        {"acA1300", "topicX", "softTopic", nullptr},
    };
    for (const Case& c : cases) {
        const QString url = DocumentationHelper::GetHelpUrl(QString::fromLatin1(c.text), QString::fromLatin1(c.topic),
                                                            QString::fromLatin1(c.software));
        EXPECT_EQ(url, c.expected ? base + campaign + QLatin1String(c.expected) : QString())
            << c.text << "|" << c.topic;
    }
    // The flag changes the base address at the next call, with no other step; SetUp puts it back
    // for the next test.
    DocumentationHelper::m_useOnlineDocumentation = true;
    EXPECT_TRUE(
        DocumentationHelper::GetHelpUrl(QStringLiteral("x"), {}, {}).startsWith(DocumentationHelper::m_onlineBaseUrl));
    EXPECT_TRUE(DocumentationHelper::GetProductHelpUrl(DocumentationHelper::HelpSource::Netsetter)
                    .endsWith(QStringLiteral("utm_medium=netsetter&rhmapid=zeltoOverviewNetsetter")));
    // A source number cast in as 7 still gives a usable link, with "unknown" as its medium and the
    // product documentation as its page.
    EXPECT_TRUE(DocumentationHelper::GetProductHelpUrl(DocumentationHelper::HelpSource(7))
                    .endsWith(QStringLiteral("utm_medium=unknown#t=en/vardek_product_documentation.htm")));
}

// Without any documentation address there is nothing to link to and nothing
// to ask; software topics of the offline help open from there.
TEST_F(SidekickTest, WithoutDocumentationAddressesOnlyTheOfflineHelpOpens)
{
    DocumentationHelper::m_offlineBaseUrl.clear();
    DocumentationHelper::m_onlineBaseUrl.clear();
    EXPECT_FALSE(DocumentationHelper::hasOnlineDocumentation());
    EXPECT_TRUE(DocumentationHelper::GetHelpUrl(QStringLiteral("acA1300"), QStringLiteral("Gain"), {}).isEmpty());
    EXPECT_TRUE(DocumentationHelper::GetProductHelpUrl(DocumentationHelper::HelpSource::Zeltoscope).isEmpty());

    // Knows a single topic and records what it is asked to open, so the test sees that the topic
    // arrives unchanged.
    struct COfflineHelp : IOfflineHelp
    {
        QStringList opened;
        bool hasTopic(const QString& topic) const override { return topic == QLatin1String("known"); }
        bool openTopic(const QString& topic) override
        {
            opened << topic;
            return true;
        }
    } offline;
    DocumentationHelper::m_offlineHelp = &offline;
    // SetUp left the question enabled and no CMessageReader is running, so a box shown here would
    // keep the test waiting.
    EXPECT_TRUE(DocumentationHelper::CallSoftwareHelp(QStringLiteral("known"))); // no question: nothing online
    EXPECT_EQ(offline.opened, QStringList{QStringLiteral("known")});
    EXPECT_TRUE(catcher->urls.isEmpty());
    // DocumentationHelper holds a plain pointer to the local object, which has to be taken back
    // before that object goes out of scope. The checks above are EXPECTs, so a failing one does
    // not skip this.
    DocumentationHelper::m_offlineHelp = nullptr;
}

TEST_F(SidekickTest, RedirectPageEscapesTargetAndAcceptsWebAndFileOnly)
{
    // The target tries to end a single-quoted attribute, a double-quoted one and the script
    // element in turn.
    const QString page = DocumentationHelper::RedirectPage(QStringLiteral("https://docs.example/a?x='\"><script>y"));
    EXPECT_FALSE(page.isEmpty());
    EXPECT_FALSE(page.contains(QStringLiteral("<script>y")));
    EXPECT_FALSE(page.contains(QStringLiteral("x='")));
    // The page names its target three times inside single quotes. Its fixed part holds 14 of them,
    // so one unescaped quote in the target would raise the count to 17.
    EXPECT_EQ(
        page.count(QStringLiteral("'")),
        QStringLiteral("<!DOCTYPE HTML><html lang='en-US'><meta charset='UTF-8'><meta http-equiv='refresh' content='0; "
                       "url=%1'><script type='text/javascript'>window.location.href='%1'</script><a href='%1'>")
            .count(QStringLiteral("'")));
    // "?utm_campaign=zelto" is what a link looks like when its base address is empty; having no
    // scheme, it is refused like the foreign schemes.
    for (const char* target : {"javascript:alert(1)", "data:text/html,hi", "ftp://host/x", "?utm_campaign=zelto", ""})
        EXPECT_TRUE(DocumentationHelper::RedirectPage(QLatin1String(target)).isEmpty()) << target;
    EXPECT_FALSE(DocumentationHelper::RedirectPage(QStringLiteral("file:///opt/zelto/doc/index.htm")).isEmpty());
}

TEST_F(SidekickTest, OpenUrlHandsALocalRedirectPageToTheDesktop)
{
    const QString product = DocumentationHelper::GetProductHelpUrl(DocumentationHelper::HelpSource::Unknown);
    EXPECT_TRUE(DocumentationHelper::OpenUrl(product, false));
    ASSERT_EQ(catcher->urls.size(), 1);
    const QUrl opened = catcher->urls.first();
    // The desktop gets a local page that forwards to the link, not the link itself.
    EXPECT_TRUE(opened.isLocalFile());
    EXPECT_TRUE(opened.fileName().startsWith(QStringLiteral("VDX_")));
    QFile page(opened.toLocalFile());
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    const QString html = QString::fromLocal8Bit(page.readAll());
    // The slash in the fragment is encoded on its way into the page: "#t=en/" from
    // GetProductHelpUrl appears as "#t=en%2F".
    EXPECT_TRUE(html.contains(QStringLiteral("#t=en%2Fvardek_product_documentation.htm")));
    EXPECT_FALSE(DocumentationHelper::m_useOnlineDocumentation); // not interactive: no question
    // The page lives as long as the application object, which this program
    // never ends: it goes here.
    page.remove();

    catcher->urls.clear();
    EXPECT_FALSE(DocumentationHelper::OpenUrl(QStringLiteral("javascript:alert(1)"), false));
    EXPECT_TRUE(catcher->urls.isEmpty());
}

// A page of the offline documentation that is not installed is named as
// missing; nothing is handed to a browser.
TEST_F(SidekickTest, AMissingOfflinePageIsNamedAsMissing)
{
    // The reader keeps just the last text and accepts whatever comes up, so the online or offline
    // question is kept out of the way.
    DocumentationHelper::m_showOnlineOfflineDialog = false;
    // The message names a local path without the query, so the base is turned from a URL into a
    // path for the comparison.
    const QString base = QUrl(DocumentationHelper::m_offlineBaseUrl).toLocalFile();
    CMessageReader reader;
    const QString& shown = reader.shown;
    EXPECT_FALSE(DocumentationHelper::OpenUrl(
        DocumentationHelper::m_offlineBaseUrl + QStringLiteral("absent/index.htm?utm_campaign=zelto"), true));
    EXPECT_TRUE(shown.contains(QStringLiteral("The page %1absent/index.htm is missing.").arg(base)))
        << shown.toStdString();
    EXPECT_FALSE(shown.contains(QStringLiteral("internet"))) << shown.toStdString();
    EXPECT_TRUE(catcher->urls.isEmpty());
}

// A help topic that neither the offline help nor any documentation address
// holds has no page: that is what the message says, not that the internet
// or a browser failed.
TEST_F(SidekickTest, AHelpTopicWithoutAPageSaysSo)
{
    DocumentationHelper::m_offlineBaseUrl.clear();
    DocumentationHelper::m_onlineBaseUrl.clear();
    struct COfflineHelp : IOfflineHelp
    {
        bool hasTopic(const QString&) const override { return false; }
        bool openTopic(const QString&) override { return false; }
    } offline;
    DocumentationHelper::m_offlineHelp = &offline;
    CMessageReader reader;
    const QString& shown = reader.shown;
    EXPECT_FALSE(DocumentationHelper::CallSoftwareHelp(QStringLiteral("zeltoNoSuchTopic")));
    // Taken back right after the call, before the checks, because `offline` is a local object.
    DocumentationHelper::m_offlineHelp = nullptr;
    EXPECT_TRUE(shown.contains(QStringLiteral("This help topic has no page"))) << shown.toStdString();
    EXPECT_FALSE(shown.contains(QStringLiteral("internet"))) << shown.toStdString();
    EXPECT_FALSE(shown.contains(QStringLiteral("browser"))) << shown.toStdString();
    EXPECT_TRUE(catcher->urls.isEmpty());
}

TEST_F(SidekickTest, HelpFilesOpenWithTheDesktopAndAreNeverRun)
{
    QTemporaryDir dir;
    const QString script = dir.filePath(QStringLiteral("index.htm"));
    const QString marker = dir.filePath(QStringLiteral("ran"));
    {
        QFile file(script);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // A shell script under the name of a help page: if it were executed instead of opened, it
        // would create the marker file. The execute permission below makes that possible in the
        // first place.
        file.write(QStringLiteral("#!/bin/sh\ntouch '%1'\n").arg(marker).toLocal8Bit());
        file.setPermissions(file.permissions() | QFileDevice::ExeUser);
    }
    EXPECT_TRUE(CHelpHelper::LaunchExternalHelp(script));
    EXPECT_TRUE(LaunchExternal(script));
    const QString notes = dir.filePath(QStringLiteral("NOTES.TXT"));
    // Opening for writing creates an empty file, and the temporary QFile closes it at once. The
    // upper-case extension checks that letter case does not matter.
    QFile(notes).open(QIODevice::WriteOnly);
    EXPECT_TRUE(CHelpHelper::LaunchExternalHelp(notes));
    // Two requests for the script, one from each launch function, and one for the notes.
    ASSERT_EQ(catcher->urls.size(), 3);
    EXPECT_EQ(catcher->urls.at(0), QUrl::fromLocalFile(script));
    EXPECT_EQ(catcher->urls.at(2), QUrl::fromLocalFile(notes));
    EXPECT_FALSE(QFile::exists(marker));
    EXPECT_FALSE(CHelpHelper::LaunchExternalHelp(dir.filePath(QStringLiteral("absent.pdf"))));
    EXPECT_FALSE(LaunchExternal(dir.filePath(QStringLiteral("absent"))));

    // Numbers without an available help document, negative ones included, are answered with false
    // or an empty path.
    EXPECT_FALSE(CHelpHelper::isHelpAvailable(CHelpHelper::HelpType(3)));
    EXPECT_FALSE(CHelpHelper::isHelpAvailable(CHelpHelper::HelpType(5)));
    EXPECT_FALSE(CHelpHelper::isHelpAvailable(CHelpHelper::HelpType(9)));
    EXPECT_FALSE(CHelpHelper::isHelpAvailable(CHelpHelper::HelpType(-1)));
    EXPECT_EQ(CHelpHelper::getHelpPath(CHelpHelper::HelpType(9)), QString());
    EXPECT_FALSE(CHelpHelper::showHelp(CHelpHelper::HelpType(9)));
}

TEST_F(SidekickTest, SupportTextsAndAddresses)
{
    const QString plain = GetVardekSupportInfo(false);
    EXPECT_TRUE(plain.startsWith(QStringLiteral("Hello Support,\n\n")));
    EXPECT_TRUE(
        plain.endsWith(QStringLiteral("<Please add camera model, serial number and problem description here>")));
    // No placeholder may survive in the finished text.
    EXPECT_FALSE(plain.contains(QStringLiteral("$(")));
    // The mail form puts address and subject lines, then a blank line, before the same greeting.
    const QString mail = GetVardekSupportInfo(true);
    EXPECT_TRUE(mail.startsWith(QStringLiteral("To: ")));
    EXPECT_TRUE(mail.contains(QStringLiteral("\nSubject: zelto Support Request\n\nHello Support,")));

    const QString version = QString::fromUtf8(Zelto::GetZeltoVersionString()) + QStringLiteral("-Linux64");
    // Each occurrence is replaced, not just the first, and the upper-case spelling stays as it is.
    EXPECT_EQ(ReplaceStrings(QStringLiteral("$(zeltoVer)/$(zeltoVer)/$(ZELTOVER)")),
              version + QLatin1Char('/') + version + QStringLiteral("/$(ZELTOVER)"));
    EXPECT_EQ(ReplaceStrings(QStringLiteral("plain")), QStringLiteral("plain"));

    EXPECT_FALSE(GetFeedbackUrl(false).hasQuery());
    const QList<QPair<QString, QString>> items = QUrlQuery(GetFeedbackUrl(true)).queryItems(QUrl::FullyDecoded);
    // An ASSERT, because at() below needs both items to exist.
    ASSERT_EQ(items.size(), 2);
    unsigned int major = 0, minor = 0, sub = 0, build = 0;
    Zelto::GetZeltoVersion(&major, &minor, &sub, &build);
    EXPECT_EQ(items.at(0), qMakePair(QStringLiteral("zeltover"), QStringLiteral("zelto %1.%2").arg(major).arg(minor)));
    EXPECT_EQ(items.at(1), qMakePair(QStringLiteral("os"), QStringLiteral("Linux ARM")));
    // Checks the encoded form as well: the blank has to travel as %20, which the decoded
    // comparison above cannot show.
    EXPECT_TRUE(GetFeedbackUrl(true).toEncoded().contains("os=Linux%20ARM"));

    // Both texts hold characters that separate query items. Without encoding, the subject would
    // end at "a" and the body at "x=1 ".
    EXPECT_TRUE(ContactVardekSupport2(QStringLiteral("a&b"), QStringLiteral("x=1 & y")));
    ASSERT_EQ(catcher->urls.size(), 1);
    const QUrlQuery query(catcher->urls.first());
    EXPECT_EQ(query.queryItemValue(QStringLiteral("subject"), QUrl::FullyDecoded), QStringLiteral("a&b"));
    EXPECT_EQ(query.queryItemValue(QStringLiteral("body"), QUrl::FullyDecoded), QStringLiteral("x=1 & y"));
}

TEST_F(SidekickTest, MethodNamesFollowTheInstalledCatalogue)
{
    QTranslator translator;
    ASSERT_TRUE(translator.load(QStringLiteral(":/translation/Sidekick_ja.qm")));
    QCoreApplication::installTranslator(&translator);
    EXPECT_EQ(formatIPConfiguration(5u, 0),
              QString::fromUtf8("\xE5\x9B\xBA\xE5\xAE\x9A IP, \xE8\x87\xAA\xE5\x8B\x95 IP"));
    // The same call gives English again once the catalogue is removed, so names have to be looked
    // up at each call and not kept from the first.
    QCoreApplication::removeTranslator(&translator);
    EXPECT_EQ(formatIPConfiguration(5u, 0), QStringLiteral("Static IP, Auto IP"));
    for (const char* language : {"en", "zh", "ko"})
        EXPECT_TRUE(QFile::exists(QStringLiteral(":/translation/Sidekick_%1.qm").arg(QLatin1String(language))));
}

#include "SidekickTest.moc"
