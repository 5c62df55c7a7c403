// Fuzz target: the text of an IP address field. The field's check
// (QIpAddressValidator, as "Add Remote GigE Camera" uses it) and the SDK's
// reading (Zelto::ParseIpAddress) must agree on every text: what the field
// accepts the SDK reads, as the very address the text writes in dotted
// decimal, and what the SDK reads as a host address the field accepts. A text
// the field accepts can be typed key by key (no prefix of it is refused).
#include <Widgetry/IpAddressWidget.h>
#include <Zelto/GigE.h>

#include <QString>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

[[noreturn]] void fail(const char* what, const QString& text)
{
    std::fprintf(stderr, "IP address text \"%s\": %s\n", text.toUtf8().constData(), what);
    std::abort();
}

QValidator::State check(const QValidator& validator, QString text)
{
    int pos = 0;
    return validator.validate(text, pos);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > 64)
        return 0;
    const char* bytes = reinterpret_cast<const char*>(data);
    const QString text = QString::fromLatin1(bytes, int(size));
    const QIpAddressValidator field;
    const QValidator::State state = check(field, text);

    uint32_t ip = 0;
    const bool read = Zelto::ParseIpAddress(bytes, size, ip);
    quint32 fieldIp = 0;
    const bool fieldRead = QIpAddressValidator::parse(text, fieldIp);
    if (read != fieldRead || (read && fieldIp != ip))
        fail("the field's reading and the SDK's differ", text);
    if (read) {
        char dotted[16];
        std::snprintf(dotted, sizeof dotted, "%u.%u.%u.%u", ip >> 24, (ip >> 16) & 0xFF, (ip >> 8) & 0xFF, ip & 0xFF);
        if (std::strlen(dotted) != size || std::memcmp(dotted, bytes, size) != 0)
            fail("the SDK reads an address that the text does not write in dotted decimal", text);
    }
    switch (state) {
    case QValidator::Acceptable:
        if (!read)
            fail("the field accepts a text the SDK cannot read", text);
        if (ip < 0x100u)
            fail("the field accepts an address below 0.0.1.0", text);
        for (int n = 0; n < text.size(); ++n)
            if (check(field, text.left(n)) == QValidator::Invalid)
                fail("the field refuses a prefix of a text it accepts", text);
        break;
    case QValidator::Intermediate:
        if (read && ip >= 0x100u)
            fail("the field leaves a host address the SDK reads unfinished", text);
        break;
    case QValidator::Invalid:
        if (read)
            fail("the field refuses a text the SDK reads", text);
        break;
    }
    return 0;
}
