#include "Hubrix/LanguageHelper.h"

#include <QSettings>

namespace Plugin {
namespace Hubrix {

bool LanguageHelper::isPlainLanguageCode(const QString& code)
{
    if (code.isEmpty() || code.size() > 10)
        return false;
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

} // namespace Hubrix
} // namespace Plugin
