/*
 * Looks up feature texts in the translators installed in the application. GetNodemapName turns a
 * parameter into a catalogue context, and TranslateGenicamProperty takes a context and a key and
 * returns the translation or the caller's own text. No state is kept, so an answer follows the
 * catalogue installed at the moment of the call.
 */
#include "FeatureTexts.h"

#include <QCoreApplication>

QString TranslateGenicamProperty(const QString& context, const QString& key, const QString& fallback)
{
    const QByteArray contextBytes = context.toLatin1();
    const QByteArray keyBytes = key.toLatin1();
    const QString answer = QCoreApplication::translate(contextBytes.constData(), keyBytes.constData());
    // An answer equal to the key means no catalogue carries it.
    if (answer.toLatin1() == keyBytes)
        return fallback;
    return answer;
}

QString GetNodemapName(const QSharedPointer<Tunables::IParameter>& parameter)
{
    if (!parameter)
        return QString();
    const QString path = parameter->getFullName().split(QLatin1Char('/')).value(0);
    static const struct
    {
        const char* contains;
        const char* context;
    } table[] = {
        {"@Invalid", "Invalid"},
        {"@CameraDevice", "GenICam"},
        {"@DeviceTransportLayer", "HostTransportLayer"},
        {"@StreamGrabber0", "StreamGrabber"},
        {"@Tabulon", "Tabulon"},
        {"@Converter", "ImageFormatConverter"},
        {"@Netgazer", "Netgazer"},
        {"@ExtensionPlugin", "ExtensionPlugin"},
        {"@Interface", "Interface"},
        {"@ImageFormatConverter", "ImageFormatConverter"},
    };
    // The first match wins. "@Converter" does not occur within "@ImageFormatConverter", because of
    // the @ in front, so each needs its own row.
    for (const auto& row : table)
        if (path.contains(QLatin1String(row.contains)))
            return QString::fromLatin1(row.context);
    return QString();
}
