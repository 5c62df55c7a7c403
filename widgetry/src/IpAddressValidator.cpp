// The check of the IP address fields. It reads a text exactly as the SDK
// does (Zelto::ParseIpAddress, dotted decimal), so that the address a field
// accepts is the address the SDK contacts. Kept apart from the dialog so
// that the fuzz target of the address text builds it without the widgets.
#include "Widgetry/IpAddressWidget.h"

#include <Zelto/GigE.h>

QIpAddressValidator::QIpAddressValidator(QObject* parent) : QValidator(parent) {}

bool QIpAddressValidator::parse(const QString& text, quint32& address)
{
    QByteArray latin1;
    latin1.reserve(text.size());
    for (const QChar c : text) {
        if (c.unicode() > 0x7F)
            return false;
        latin1.append(char(c.unicode()));
    }
    uint32_t ip = 0;
    if (!Zelto::ParseIpAddress(latin1.constData(), size_t(latin1.size()), ip))
        return false;
    address = ip;
    return true;
}

QValidator::State QIpAddressValidator::validate(QString& input, int&) const
{
    // A character, a part or a value that no more typing can mend is refused
    // at once (the field does not take the keystroke): anything but digits
    // and dots, a fourth dot, a part of four digits or above 255, and a
    // leading zero ("012" reads as octal in some programs, as decimal in
    // others).
    int dots = 0;
    int digits = 0;
    int value = 0;
    bool leadingZero = false;
    bool emptyPart = false;
    for (const QChar c : input) {
        if (c == QLatin1Char('.')) {
            if (++dots > 3)
                return Invalid;
            emptyPart = emptyPart || digits == 0;
            digits = value = 0;
            leadingZero = false;
        } else if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
            if (leadingZero)
                return Invalid;
            leadingZero = digits == 0 && c == QLatin1Char('0');
            value = value * 10 + (c.unicode() - '0');
            if (++digits > 3 || value > 255)
                return Invalid;
        } else {
            return Invalid;
        }
    }
    if (dots < 3 || emptyPart || digits == 0)
        return Intermediate;
    quint32 address = 0;
    if (!parse(input, address))
        return Invalid;
    return address < 0x100u ? Intermediate : Acceptable;
}
