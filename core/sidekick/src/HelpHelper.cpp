/*
 * Finds the installed help files and opens them, and builds and opens addresses in the product
 * documentation. CHelpHelper fills a static path table on first use, and its lookups run init()
 * first. DocumentationHelper picks a base address from its static settings, appends a campaign
 * query and a topic, and hands the result to OpenUrl, which opens it by way of a temporary
 * redirect page. CallSoftwareHelp tries the registered offline help before taking that route. A
 * Yes to the online question changes a shared static setting and so affects later calls too.
 */
#include "Sidekick/HelpHelper.h"

#include "Sidekick/Feedback.h"
#include "SidekickPrivate.h"

#include <Widgetry/MessageBoxCheckable.h>

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QPixmap>
#include <QSettings>
#include <QTemporaryFile>
#include <QTimer>
#include <QUrl>

// Indexed by HelpType, whose largest value is 8. The enum has no 3 or 5, so those entries stay
// empty and count as not available.
QString CHelpHelper::m_pathnames[9];
bool CHelpHelper::m_isInitialised = false;

bool DocumentationHelper::m_useOnlineDocumentation = false;
bool DocumentationHelper::m_showOnlineOfflineDialog = true;
// When this is empty, hasOnlineDocumentation() is false and the online question is not asked.
QString DocumentationHelper::m_onlineBaseUrl = QString::fromUtf8(ZS_ONLINE_DOCUMENTATION_URL);
// While this is empty and the online documentation is not chosen, GetHelpUrl and GetProductHelpUrl
// return "".
QString DocumentationHelper::m_offlineBaseUrl;
// CallSoftwareHelp checks this only for null, so it has to be reset before the object it points to
// is destroyed.
IOfflineHelp* DocumentationHelper::m_offlineHelp = nullptr;

IOfflineHelp::~IOfflineHelp() = default;

namespace {

const char infoIcon[] = ":/widgetry/Resources/Info_32.png";

// An empty result stands for a file that is not there, which is the test isHelpAvailable() makes
// later.
QString absoluteIfExists(const QDir& dir, const QString& name)
{
    return dir.exists(name) ? QFileInfo(dir.filePath(name)).absoluteFilePath() : QString();
}

void showInformation(const QString& text)
{
    QMessageBox box(QMessageBox::Information, QStringLiteral("zelto"), text, QMessageBox::Ok);
    box.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    box.setIconPixmap(QPixmap(QLatin1String(infoIcon)));
    box.exec();
}

// Text for an HTML attribute or element content.
QString htmlEscaped(const QString& text)
{
    // toHtmlEscaped() leaves the single quote alone, but the redirect page puts its attributes in
    // single quotes. Without the extra replacement a quote in the address would end the attribute.
    QString escaped = text.toHtmlEscaped();
    escaped.replace(QLatin1Char('\''), QStringLiteral("&#39;"));
    return escaped;
}

// Text for a single-quoted JavaScript string inside a script element.
QString jsEscaped(const QString& text)
{
    QString escaped;
    for (const QChar c : text) {
        const ushort u = c.unicode();
        if (u == '\\' || u == '\'' || u == '"' || u == '<' || u == '>' || u == '&' || u < 0x20 || u == 0x2028
            || u == 0x2029)
            escaped += QStringLiteral("\\u%1").arg(u, 4, 16, QLatin1Char('0'));
        else
            escaped += c;
    }
    return escaped;
}

QString campaignQuery(const QString& medium)
{
    // Starts with '?', so callers append this straight to a base address and add further items
    // with '&'. The version is encoded here; the medium is inserted as given.
    return QStringLiteral("?utm_campaign=zelto&utm_source=%1&utm_medium=%2")
        .arg(QString::fromLatin1(QUrl::toPercentEncoding(Sidekick::Internal::zeltoVersionText())), medium);
}

QString baseUrl()
{
    return DocumentationHelper::m_useOnlineDocumentation ? DocumentationHelper::m_onlineBaseUrl
                                                         : DocumentationHelper::m_offlineBaseUrl;
}

QString encoded(const QString& value) { return QString::fromLatin1(QUrl::toPercentEncoding(value)); }

} // namespace

// Needs an existing application object, since the paths are relative to the program's directory.
// Files installed after the first call are not noticed until the next start.
void CHelpHelper::init()
{
    if (m_isInitialised)
        return;
    for (QString& path : m_pathnames)
        path.clear();
    const QString programDir = QCoreApplication::applicationDirPath();

    QDir share(programDir);
    // cd() leaves the directory unchanged on failure, so the names are looked up only after it has
    // succeeded.
    if (share.cd(QStringLiteral("../share/zelto"))) {
        m_pathnames[ReleaseNotes] = absoluteIfExists(share, QStringLiteral("ReleaseNotes.txt"));
        m_pathnames[DataPrivacy] = absoluteIfExists(share, QStringLiteral("DataPrivacy.txt"));
    }

    QDir files(programDir);
    const bool haveFiles = files.cd(QStringLiteral("../share/zelto/doc/VDX/files"));
    QString defaultLocation;
    if (haveFiles) {
        defaultLocation = absoluteIfExists(files, QStringLiteral("index.htm"));
        // index.htm wins over index.html when both exist.
        if (defaultLocation.isEmpty())
            defaultLocation = absoluteIfExists(files, QStringLiteral("index.html"));
    }
    // Reads under the application's organization and application names, so those must be set
    // before the first lookup. A stored VDX/Location replaces the default found above.
    const QSettings settings;
    const QString location = settings.value(QStringLiteral("VDX/Location"), defaultLocation).toString();
    // A stored location is accepted only if it names a file and the installed files directory
    // exists as well.
    if (haveFiles && !location.isEmpty() && QFileInfo(location).isFile())
        m_pathnames[ProductDocumentation] = location;
    // Set before the last directory check, because that one may return early. An installation
    // without a doc directory would otherwise be searched again on each call.
    m_isInitialised = true;

    QDir doc(programDir);
    if (!doc.cd(QStringLiteral("../share/zelto/doc")))
        return;
    m_pathnames[CppApiDocumentation] = absoluteIfExists(doc, QStringLiteral("C++/index.html"));
    m_pathnames[CApiDocumentation] = absoluteIfExists(doc, QStringLiteral("C/index.html"));
    m_pathnames[KlixDocumentation] = absoluteIfExists(doc, QStringLiteral("KLIX/index.html"));
    m_pathnames[SamplesManual] = absoluteIfExists(doc, QStringLiteral("zelto SDK Samples Manual.pdf"));
}

bool CHelpHelper::isHelpAvailable(HelpType type)
{
    init();
    // The range test comes first, so a value cast from an arbitrary integer can't index outside
    // the table.
    return int(type) >= 0 && int(type) <= 8 && !m_pathnames[type].isEmpty();
}

QString CHelpHelper::getHelpPath(HelpType type)
{
    init();
    return int(type) >= 0 && int(type) <= 8 ? m_pathnames[type] : QString();
}

bool CHelpHelper::showHelp(HelpType type)
{
    init();
    if (int(type) < 0 || int(type) > 8)
        return false;
    return LaunchExternalHelp(m_pathnames[type]);
}

// For .html, .pdf and .txt files the result is true once the file exists, even if the desktop
// refuses it, because the user is then shown the path in a dialog. Other types return the result
// of LaunchExternal without a dialog.
bool CHelpHelper::LaunchExternalHelp(const QString& path)
{
    const QFileInfo file(path);
    if (path.isEmpty() || !file.exists())
        return false;
    const QString lower = path.toLower();
    QString refusedText;
    if (lower.endsWith(QLatin1String(".html")))
        refusedText = QCoreApplication::translate("QObject", "Please open this file in a webbrowser:\n\n%1");
    else if (lower.endsWith(QLatin1String(".pdf")))
        refusedText = QCoreApplication::translate("QObject", "Please open this PDF file:\n\n%1");
    else if (lower.endsWith(QLatin1String(".txt")))
        refusedText = QCoreApplication::translate("QObject", "Please open this TXT file:\n\n%1");
    else
        return LaunchExternal(path); // the desktop's handler; never run as a program

    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(file.absoluteFilePath())))
        showInformation(refusedText.arg(path));
    return true;
}

// Accepts three combinations: camera with topic, camera alone, or software topic alone. Any other
// mix gives "". Values are percent-encoded, so the topic "a b" ends up as rhmapid=a%20b.
QString DocumentationHelper::GetHelpUrl(const QString& cameraText, const QString& cameraTopic,
                                        const QString& softwareTopic)
{
    const QString base = baseUrl();
    if (base.isEmpty())
        return QString(); // no documentation to point into
    const QString campaign = campaignQuery(QStringLiteral("zeltoscope"));
    if (!cameraText.isEmpty() && !cameraTopic.isEmpty() && softwareTopic.isEmpty())
        return QStringLiteral("%1%2&rhcsh=1&filter=Camera:%3&rhmapid=%4")
            .arg(base, campaign, encoded(cameraText), encoded(cameraTopic));
    if (!cameraText.isEmpty() && cameraTopic.isEmpty() && softwareTopic.isEmpty())
        return QStringLiteral("%1%2&filter=Camera:%3").arg(base, campaign, encoded(cameraText));
    if (cameraText.isEmpty() && cameraTopic.isEmpty() && !softwareTopic.isEmpty())
        return QStringLiteral("%1%2&rhmapid=%3").arg(base, campaign, encoded(softwareTopic));
    return QString();
}

QString DocumentationHelper::GetProductHelpUrl(HelpSource source)
{
    // Both tables are indexed by HelpSource 0 to 2 and must keep the order of that enum.
    static const char* const media[] = {"zeltoscope", "netsetter", "portsetter"};
    static const char* const maps[] = {"zeltoOverviewViewer", "zeltoOverviewNetsetter", "zeltoOverviewPortsetter"};
    if (baseUrl().isEmpty())
        return QString();
    const int index = int(source);
    const bool known = index >= 0 && index <= 2;
    const QString campaign = campaignQuery(known ? QLatin1String(media[index]) : QStringLiteral("unknown"));
    if (known)
        return QStringLiteral("%1%2&rhmapid=%3").arg(baseUrl(), campaign, QLatin1String(maps[index]));
    // Unknown and out-of-range sources open the general start page, given as a fragment instead of
    // a topic id.
    return QStringLiteral("%1%2#t=en/vardek_product_documentation.htm").arg(baseUrl(), campaign);
}

QString DocumentationHelper::RedirectPage(const QString& target)
{
    const QUrl url(target, QUrl::TolerantMode);
    // A relative path has an empty scheme and is refused here, as is a javascript address.
    const QString scheme = url.scheme().toLower();
    if (!url.isValid()
        || (scheme != QLatin1String("http") && scheme != QLatin1String("https") && scheme != QLatin1String("file")))
        return QString();
    const QString address = QString::fromLatin1(url.toEncoded());
    const QString attribute = htmlEscaped(address);
    return QStringLiteral(
               "<!DOCTYPE HTML><html lang='en-US'>    <head>        <meta charset='UTF-8'>        "
               "<meta http-equiv='refresh' content='0; url=%1'>        <script type='text/javascript'>            "
               "window.location.href='%2'        </script>        <title>Page Redirection</title>    </head>    "
               "<body>         If you are not redirected automatically, please follow <a href='%1'>this link</a>.    "
               "</body></html>")
        .arg(attribute, jsEscaped(address));
}

bool DocumentationHelper::hasOnlineDocumentation() { return !m_onlineBaseUrl.isEmpty(); }

bool DocumentationHelper::offerOnlineDocumentation(bool interactive)
{
    // Returns without asking when the question is switched off, the online version is already in
    // use, the caller is not interactive or there is no online address. This also keeps a single
    // help call from asking twice after a Yes.
    if (!m_showOnlineOfflineDialog || m_useOnlineDocumentation || !interactive || !hasOnlineDocumentation())
        return false;
    MessageBoxCheckable question(QStringLiteral("DocumentationHelper"), nullptr);
    question.setWindowTitle(QCoreApplication::translate("QObject", "Vardek Product Documentation"));
    question.setText(QCoreApplication::translate(
        "QObject",
        "<p>Opening the offline version of the Vardek Product Documentation.</p> <p>An online version, which is "
        "updated regularly, is available as well. This offers the most up-to-date information.</p><p>Do you want to "
        "open the online version instead?</p><p>To change your preferences at a later stage, go to the "
        "<b>Options</b> dialog.</p>"));
    question.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    question.setDefaultButton(QMessageBox::Yes);
    // Leaving the box with Escape counts as No and keeps the offline documentation.
    question.setEscapeButton(QMessageBox::No);
    question.setIconPixmap(QPixmap(QLatin1String(infoIcon)));
    question.setSaveResultOnButton(QMessageBox::Yes | QMessageBox::No);
    const int answer = question.exec();
    if (answer == QMessageBox::Yes) {
        // Takes effect at once for the whole process: baseUrl() returns the online base from now
        // on.
        m_useOnlineDocumentation = true;
        question.saveDoNotShowAgain(answer);
        return true;
    }
    if (answer == QMessageBox::No)
        question.saveDoNotShowAgain(answer);
    return false;
}

// Returns whether the desktop accepted the redirect page. Without interactive it neither asks nor
// reports an error, so the caller has only the result to go by.
bool DocumentationHelper::OpenUrl(const QString& url, bool interactive)
{
    QString target = url;
    QString onlineForm = url;
    // The online form is prepared before asking, because the address passed in was built from the
    // base in use until then. Normally just the base is swapped and the query stays. Without an
    // offline base the address functions return "", which leaves the online base alone.
    if (m_offlineBaseUrl.isEmpty())
        onlineForm = m_onlineBaseUrl + url;
    else
        onlineForm.replace(m_offlineBaseUrl, m_onlineBaseUrl);
    if (offerOnlineDocumentation(interactive))
        target = onlineForm;
    // Encodes the slash in the start page's fragment, so "#t=en/x.htm" becomes "#t=en%2Fx.htm".
    target.replace(QStringLiteral("t=en/"), QStringLiteral("t=en%2F"));

    // An offline page that is not there is named as missing: no browser
    // could show it. Nor is there anything to show for a topic without an
    // address (no documentation holds it).
    const QUrl targetUrl(target, QUrl::TolerantMode);
    // toLocalFile() drops the query and fragment, so the check looks at the page file itself.
    const bool missing = targetUrl.isLocalFile() && !QFileInfo::exists(targetUrl.toLocalFile());
    const bool noPage = target.isEmpty();
    const QString page = missing || noPage ? QString() : RedirectPage(target);
    bool opened = false;
    if (!page.isEmpty()) {
        // The application owns the file object, so it is also removed if the program ends before
        // the timer fires.
        auto* file =
            new QTemporaryFile(QDir::tempPath() + QStringLiteral("/VDX_XXXXXX.htm"), QCoreApplication::instance());
        if (file->open()) {
            file->write(page.toLocal8Bit());
            file->close();
            // openUrl() returns before the browser has read the page, so the file is kept for
            // 120000 ms, that is two minutes. Deleting the object also deletes the file.
            QTimer::singleShot(120000, file, &QObject::deleteLater);
            opened = QDesktopServices::openUrl(QUrl::fromLocalFile(file->fileName()));
        } else {
            delete file;
        }
    }
    if (!opened && interactive) {
        const QString contact = Sidekick::Internal::supportContactUrl();
        // The order of the cases matters: an empty target is reported first, then a missing local
        // page, and other failures get the general text. The page path is escaped because the box
        // shows rich text.
        const QString text = noPage ? QCoreApplication::translate(
                                 "QObject",
                                 "<p>This help topic has no page in the Vardek Product Documentation.</p><p>If "
                                 "you need help on it, please contact the Vardek support:</p>")
            : missing
            ? QCoreApplication::translate("QObject",
                                          "<p>Error opening the Vardek Product Documentation.</p><p>The page %1 is "
                                          "missing.</p><p>Please check your installation. If you can't determine the "
                                          "source of the problem, please contact the Vardek support:</p>")
                  .arg(QDir::toNativeSeparators(targetUrl.toLocalFile()).toHtmlEscaped())
            : QCoreApplication::translate(
                "QObject",
                "<p>Error opening the Vardek Product Documentation.</p><p>Possible causes :<ul><li>no "
                "internet connection</li><li>no browser installed</li></ul></p><p>Please check your "
                "system for any problems. If you can't determine the source of the problem, please "
                "contact the Vardek support:</p>");
        QMessageBox box(QMessageBox::Information,
                        QCoreApplication::translate("QObject", "Vardek Product Documentation"),
                        text + QStringLiteral("<a href=\"%1\">%1</a>").arg(contact), QMessageBox::Ok);
        box.setDefaultButton(QMessageBox::Ok);
        box.setEscapeButton(QMessageBox::Ok);
        box.setIconPixmap(QPixmap(QLatin1String(infoIcon)));
        box.exec();
    }
    return opened;
}

bool DocumentationHelper::CallHelp(const QString& cameraText, const QString& cameraTopic)
{
    return OpenUrl(GetHelpUrl(cameraText, cameraTopic, QString()), true);
}

bool DocumentationHelper::CallSoftwareHelp(const QString& softwareTopic)
{
    // The topic is looked up before the question is asked. After a Yes the code falls through to
    // OpenUrl with an online address, and the question is not repeated because the online setting
    // is now on. After a No the offline page opens.
    if (!m_useOnlineDocumentation && m_offlineHelp && m_offlineHelp->hasTopic(softwareTopic)
        && !offerOnlineDocumentation(true))
        return m_offlineHelp->openTopic(softwareTopic);
    return OpenUrl(GetHelpUrl(QString(), QString(), softwareTopic), true);
}

// An empty address is passed on as well, so OpenUrl can tell the user that there is no page.
bool DocumentationHelper::CallProductHelp(HelpSource source) { return OpenUrl(GetProductHelpUrl(source), true); }
