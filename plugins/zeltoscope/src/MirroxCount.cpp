#include "MirroxCount.h"

#include <QSettings>

#include <cerrno>
#include <cstdlib>

namespace Plugin {
namespace Zeltoscope {

int parseMirroxCount(const QByteArray& text)
{
    if (text.isEmpty())
        return 0;
    const QByteArray terminated = text + '\0';
    const char* begin = terminated.constData();
    char* end = nullptr;
    errno = 0;
    const long value = std::strtol(begin, &end, 10);
    if (end == begin || *end != '\0')
        return 0;
    if (errno == ERANGE)
        return value < 0 ? 0 : 256;
    return int(qBound(0L, value, 256L));
}

int applyMirroxCount()
{
    QSettings settings;
    settings.beginGroup(QStringLiteral("Mirrox"));
    const QByteArray environment =
        qEnvironmentVariableIsSet("ZELTO_MIRROX") ? qgetenv("ZELTO_MIRROX") : QByteArray("1");
    const int defaultCount = parseMirroxCount(environment);
    bool ok = false;
    const QVariant stored = settings.value(QStringLiteral("Count"));
    int count = stored.isValid() ? stored.toInt(&ok) : defaultCount;
    if (!ok && stored.isValid())
        count = defaultCount;
    count = qBound(0, count, 256);
    // Every write rewrites the whole settings file: only a new value is written.
    if (!stored.isValid() || stored.toString() != QString::number(count))
        settings.setValue(QStringLiteral("Count"), count);
    settings.endGroup();
    qputenv("ZELTO_MIRROX", QByteArray::number(count));
    return count;
}

} // namespace Zeltoscope
} // namespace Plugin
