#pragma once

#include <QMap>
#include <QMutex>
#include <QString>

namespace Plugin {
namespace Nodeseeker {
namespace Internal {

// Display names of the features the explorer has shown, by full name, kept
// across runs, so the options window can label features of any camera.
class CDisplayNameCache
{
public:
    static void init();
    static QString getDisplayName(const QString& fullName);
    // The first display name of a feature stays.
    static void cacheDisplayName(const QString& fullName, const QString& displayName);
    static void persist();

private:
    static QMap<QString, QString> m_map;
    static QMutex m_mutex;
};

} // namespace Internal
} // namespace Nodeseeker
} // namespace Plugin
