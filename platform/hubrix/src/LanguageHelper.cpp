/*
 * Reads and stores the user's language and installs the matching translation files. The setting is
 * shared through one global QSettings store, with "en" as the default. Since an id ends up in a
 * resource path, it is checked both before saving and before loading.
 */
#include "Hubrix/LanguageHelper.h"

#include <QCoreApplication>
#include <QSettings>
#include <QTranslator>

namespace Plugin {
namespace Hubrix {

bool LanguageHelper::isPlainLanguageCode(const QString& code)
{
    if (code.isEmpty() || code.size() > 10)
        return false;
    // ASCII letters and underscores pass, so "de" and "pt_BR" are accepted, while "zh-Hans" and
    // "../de" are refused.
    for (const QChar c : code)
        if (!(c.isLetter() && c.unicode() < 128) && c != QLatin1Char('_'))
            return false;
    return true;
}

QString LanguageHelper::currentLanguage()
{
    const QSettings global(QStringLiteral("Vardek"), QStringLiteral("Global"));
    const QString language = global.value(QStringLiteral("Language"), QStringLiteral("en")).toString();
    return isPlainLanguageCode(language) ? language : QStringLiteral("en");
}

QString LanguageHelper::loadLanguageId()
{
    // Returns the stored text unchecked, unlike currentLanguage, which falls back to "en" for
    // anything but a plain code.
    const QSettings global(QStringLiteral("Vardek"), QStringLiteral("Global"));
    return global.value(QStringLiteral("Language"), QStringLiteral("en")).toString();
}

bool LanguageHelper::saveLanguageId(const QString& id)
{
    if (!isPlainLanguageCode(id))
        return false;
    QSettings global(QStringLiteral("Vardek"), QStringLiteral("Global"));
    global.setValue(QStringLiteral("Language"), id);
    // Writes the value out now, so that the status below covers the write itself.
    global.sync();
    return global.status() == QSettings::NoError;
}

bool LanguageHelper::loadLanguageFile(const QString& folder, const QString& baseName, const QString& languageId)
{
    // The language id becomes part of a resource path: only plain codes.
    if (!isPlainLanguageCode(languageId) || !QCoreApplication::instance())
        return false;
    auto* translator = new QTranslator(QCoreApplication::instance());
    // Folder "i18n", base name "app" and id "de" give ":/i18n/app_de.qm".
    const QString path = QStringLiteral(":/%1/%2_%3.qm").arg(folder, baseName, languageId);
    if (!translator->load(path) || !QCoreApplication::installTranslator(translator)) {
        delete translator;
        return false;
    }
    return true;
}

} // namespace Hubrix
} // namespace Plugin
