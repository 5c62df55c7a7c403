#include "MirroxCount.h"

#include <Zelto/EmulationCount.h>

#include <QSettings>

namespace Plugin {
namespace Zeltoscope {

int parseMirroxCount(const QByteArray& text, QString* note)
{
    const Zelto::SEmulationCount read = Zelto::ParseEmulationCount("ZELTO_MIRROX", text.constData(), 0, 256);
    if (note)
        *note = QString::fromUtf8(read.note.c_str());
    return read.count;
}

int applyMirroxCount(QString* note)
{
    if (note)
        note->clear();
    QSettings settings;
    settings.beginGroup(QStringLiteral("Mirrox"));
    const QByteArray environment =
        qEnvironmentVariableIsSet("ZELTO_MIRROX") ? qgetenv("ZELTO_MIRROX") : QByteArray("1");
    const QVariant stored = settings.value(QStringLiteral("Count"));
    bool ok = false;
    const int storedCount = stored.isValid() ? stored.toInt(&ok) : 0;
    // The variable's text matters (and is told about) only where it gives
    // the count.
    const int count = qBound(0, ok ? storedCount : parseMirroxCount(environment, note), 256);
    // Every write rewrites the whole settings file: only a new value is written.
    if (!stored.isValid() || stored.toString() != QString::number(count))
        settings.setValue(QStringLiteral("Count"), count);
    settings.endGroup();
    qputenv("ZELTO_MIRROX", QByteArray::number(count));
    return count;
}

} // namespace Zeltoscope
} // namespace Plugin
