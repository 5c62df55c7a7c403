/*
 * Keeps a map from full feature names to display names, shared by the whole process and guarded by
 * one mutex. init() fills it from the settings and persist() writes it back as one text of
 * name:display; pairs, so lookups and additions belong between the two calls. Looking up an
 * unknown name gives a null string.
 */
#include "DisplayNameCache.h"

#include "Nodeseeker/Constants.h"

#include <QMutexLocker>
#include <QSettings>

namespace Plugin {
namespace Nodeseeker {
namespace Internal {

namespace {
const char* const kKey = "DisplayNameCache";
}

QMap<QString, QString> CDisplayNameCache::m_map;
QMutex CDisplayNameCache::m_mutex;

void CDisplayNameCache::init()
{
    QMutexLocker lock(&m_mutex);
    QSettings settings;
    settings.beginGroup(Constants::K_GROUP);
    const QString stored = settings.value(QLatin1String(kKey)).toString();
    settings.endGroup();
    // The closing semicolon leaves an empty last part, which has one piece and is skipped.
    for (const QString& part : stored.split(QLatin1Char(';'))) {
        const QStringList pieces = part.split(QLatin1Char(':'));
        if (pieces.size() == 2)
            m_map.insert(pieces[0], pieces[1]);
    }
}

QString CDisplayNameCache::getDisplayName(const QString& fullName)
{
    QMutexLocker lock(&m_mutex);
    return m_map.value(fullName);
}

void CDisplayNameCache::cacheDisplayName(const QString& fullName, const QString& displayName)
{
    QMutexLocker lock(&m_mutex);
    if (!m_map.contains(fullName))
        m_map.insert(fullName, displayName);
}

void CDisplayNameCache::persist()
{
    QMutexLocker lock(&m_mutex);
    QString value;
    const auto separator = [](const QString& text) {
        return text.contains(QLatin1Char(':')) || text.contains(QLatin1Char(';'));
    };
    // A name holding a separator would come back split in the wrong place, so its pair is left
    // out.
    for (auto it = m_map.cbegin(); it != m_map.cend(); ++it)
        if (!separator(it.key()) && !separator(it.value()))
            value += it.key() + QLatin1Char(':') + it.value() + QLatin1Char(';');
    QSettings settings;
    settings.beginGroup(Constants::K_GROUP);
    settings.setValue(QLatin1String(kKey), value);
    settings.endGroup();
}

} // namespace Internal
} // namespace Nodeseeker
} // namespace Plugin
