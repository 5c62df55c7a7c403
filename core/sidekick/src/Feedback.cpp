/*
 * Builds the feedback address, the support mail and the support text, and passes them, or a local
 * file, to the desktop through QDesktopServices. ReplaceStrings fills the $(zeltoVer) and $(OSVer)
 * marks, and for a mail it does so before the text is encoded. The functions in Internal lend the
 * version text and the contact address to the help code. A true result means that the desktop
 * accepted the request, not that a page was shown or a mail sent.
 */
#include "Sidekick/Feedback.h"

#include "SidekickPrivate.h"

#include <Zelto/ZeltoBase.h>

#include <QDesktopServices>
#include <QFileInfo>
#include <QSysInfo>
#include <QUrlQuery>

namespace {

const char strSupportEMail[] = "support.vision@vardek.example";
const char strFeedbackUrl[] = "https://www.vardek.example/zeltofeedback";
const char strVardekUrl[] = "https://www.vardek.example";

struct FeedbackUrl : QUrl
{
    FeedbackUrl()
    {
        unsigned int major = 0, minor = 0, subminor = 0, build = 0;
        Zelto::GetZeltoVersion(&major, &minor, &subminor, &build);
        // setUrl replaces the whole address, so the query can only be set after it. Version 7.1
        // would give the item "zelto 7.1".
        setUrl(QLatin1String(strFeedbackUrl), QUrl::TolerantMode);
        QUrlQuery query;
        query.addQueryItem(QStringLiteral("zeltover"), QStringLiteral("zelto %1.%2").arg(major).arg(minor));
        query.addQueryItem(QStringLiteral("os"), QStringLiteral("%1 ARM").arg(QStringLiteral("Linux")));
        setQuery(query);
    }
};

} // namespace

namespace Sidekick {
namespace Internal {

QString zeltoVersionText()
{
    const char* version = Zelto::GetZeltoVersionString();
    return version ? QString::fromUtf8(version) : QString();
}

QString supportContactUrl() { return QLatin1String(strVardekUrl) + QStringLiteral("/en/support/support-contact/"); }

} // namespace Internal
} // namespace Sidekick

// Replaces each occurrence of the two marks and leaves other text alone. With the version text
// "7.1", $(zeltoVer) becomes "7.1-Linux64".
QString ReplaceStrings(const QString& text)
{
    QString result = text;
    const QString zeltoVer = QStringLiteral("$(zeltoVer)");
    const QString osVer = QStringLiteral("$(OSVer)");
    if (result.contains(zeltoVer))
        result.replace(zeltoVer,
                       Sidekick::Internal::zeltoVersionText() + QStringLiteral("-Linux") + QStringLiteral("64"));
    if (result.contains(osVer))
        result.replace(osVer, QSysInfo::prettyProductName());
    return result;
}

QUrl GetFeedbackUrl(bool withQuery)
{
    // Built on the first call, with or without the query, and kept for the process. FeedbackUrl
    // adds no data of its own, so returning it as a plain QUrl loses nothing.
    static const FeedbackUrl url;
    if (withQuery)
        return url;
    return QUrl(QLatin1String(strFeedbackUrl), QUrl::TolerantMode);
}

QString GetVardekUrl() { return QLatin1String(strVardekUrl); }

bool OpenFeedbackUrl() { return QDesktopServices::openUrl(GetFeedbackUrl(true)); }

bool ContactVardekSupport2(const QString& subject, const QString& body)
{
    QUrl mail(QStringLiteral("mailto:") + QLatin1String(strSupportEMail), QUrl::TolerantMode);
    QUrlQuery query;
    // Percent-encode everything but the unreserved characters: a '&' or '+' in
    // the text must not split or change the query.
    query.addQueryItem(QStringLiteral("subject"),
                       QString::fromLatin1(QUrl::toPercentEncoding(ReplaceStrings(subject))));
    // Line breaks in the body travel as %0A, so the paragraphs of the support text survive in the
    // address.
    query.addQueryItem(QStringLiteral("body"), QString::fromLatin1(QUrl::toPercentEncoding(ReplaceStrings(body))));
    mail.setQuery(query);
    return QDesktopServices::openUrl(mail);
}

QString GetVardekSupportInfo(bool withMailHeader)
{
    QString text;
    if (withMailHeader)
        text += QStringLiteral("To: ") + QLatin1String(strSupportEMail) + QStringLiteral("\n")
            + QStringLiteral("Subject: ") + QStringLiteral("zelto Support Request\n\n");
    text += QStringLiteral("Hello Support,\n\n");
    text += QStringLiteral("I'm using zelto $(zeltoVer) running on $(OSVer).\n\n");
    text += QStringLiteral("<Please add camera model, serial number and problem description here>");
    return ReplaceStrings(text);
}

bool ContactVardekSupport()
{
    // Asks for the text without header lines, since the subject is passed separately and the
    // recipient is part of the mailto address.
    return ContactVardekSupport2(QStringLiteral("zelto Support Request"), GetVardekSupportInfo(false));
}

bool LaunchExternal(const QString& path)
{
    // A relative path is resolved against the current directory, and absoluteFilePath() below
    // makes it complete for the file address.
    const QFileInfo file(path);
    if (!file.exists())
        return false;
    // Opened with the handler for its type, never executed: the path may come
    // from a user-editable setting.
    return QDesktopServices::openUrl(QUrl::fromLocalFile(file.absoluteFilePath()));
}
