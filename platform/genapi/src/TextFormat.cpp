// Integers and floating-point numbers as text: the representations and
// notations the nodes show, and the parsing of what users and descriptions write.
#include "Engine.h"

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <locale.h>

namespace GenApi {
namespace Detail {

namespace {

// The numbers of descriptions, formulas and feature files are written with a
// decimal point and no grouping, whatever locale the hosting program set.
locale_t ClassicLocale()
{
    // Created once, on first use, and kept for the life of the process. newlocale can fail and
    // return null, so users of the result test it.
    static const locale_t classic = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    return classic;
}

// Puts the "C" locale on the calling thread for the lifetime of the scope.
class ClassicNumbers
{
public:
    // snprintf takes no locale argument, so the thread's own locale is switched; uselocale leaves
    // other threads alone and returns the previous setting. A null m_previous means that nothing
    // was switched.
    ClassicNumbers() : m_previous(ClassicLocale() ? uselocale(ClassicLocale()) : locale_t(nullptr)) {}
    ~ClassicNumbers()
    {
        if (m_previous)
            uselocale(m_previous);
    }
    // A copy would restore the previous locale a second time, possibly in the middle of another
    // scope.
    ClassicNumbers(const ClassicNumbers&) = delete;
    ClassicNumbers& operator=(const ClassicNumbers&) = delete;

private:
    locale_t m_previous;
};

} // namespace

// Works from the right, so an inserted comma never shifts a position still to be visited: 1234567
// becomes 1234,567 at i = 7, then 1,234,567 at i = 4, and i = 1 ends the loop.
std::string Grouped(uint64_t n)
{
    std::string digits = std::to_string(n);
    for (size_t i = digits.size(); i > 3; i -= 3)
        digits.insert(i - 3, ",");
    return digits;
}

std::string Quoted(const std::string& text)
{
    // Up to this many bytes a value is quoted whole; a longer one shows
    // its first kQuotedHead bytes.
    constexpr size_t kQuotedWhole = 48;
    constexpr size_t kQuotedHead = 32;
    if (text.size() <= kQuotedWhole)
        return "'" + text + "'";
    size_t head = kQuotedHead;
    // Bytes of the form 10xxxxxx continue a UTF-8 character. If the first byte to be cut off is
    // one, the cut moves back to the start of that character, so no half character is shown.
    while (head > 0 && (static_cast<unsigned char>(text[head]) & 0xC0) == 0x80)
        --head;
    return "'" + text.substr(0, head) + "...' (" + Grouped(text.size()) + " bytes)";
}

double StrToDouble(const char* text, char** end)
{
    if (const locale_t classic = ClassicLocale())
        return strtod_l(text, end, classic);
    return std::strtod(text, end);
}

std::string FormatInt(int64_t value, ERepresentation representation)
{
    char text[64];
    // Shifts and hexadecimal output work on the unsigned bit pattern, so -1 as HexNumber prints
    // 0xFFFFFFFFFFFFFFFF.
    const uint64_t u = static_cast<uint64_t>(value);
    switch (representation) {
    case HexNumber:
        std::snprintf(text, sizeof text, "0x%llX", static_cast<unsigned long long>(u));
        break;
    case IPV4Address:
        // Shows the low 32 bits, highest byte first: 0xC0A80001 gives 192.168.0.1. Higher bits are
        // ignored, as MACAddress ignores those above its 48.
        std::snprintf(text, sizeof text, "%u.%u.%u.%u", unsigned((u >> 24) & 255), unsigned((u >> 16) & 255),
                      unsigned((u >> 8) & 255), unsigned(u & 255));
        break;
    case MACAddress:
        std::snprintf(text, sizeof text, "%02X:%02X:%02X:%02X:%02X:%02X", unsigned((u >> 40) & 255),
                      unsigned((u >> 32) & 255), unsigned((u >> 24) & 255), unsigned((u >> 16) & 255),
                      unsigned((u >> 8) & 255), unsigned(u & 255));
        break;
    default:
        std::snprintf(text, sizeof text, "%lld", static_cast<long long>(value));
    }
    return text;
}

std::string Trimmed(const char* text)
{
    const char* b = text;
    // strchr also finds the terminating NUL, so *b is tested first; without that the loop would
    // run past the end of the text.
    while (*b && std::strchr(" \t\r\n", *b))
        ++b;
    const char* e = b + std::strlen(b);
    while (e > b && std::strchr(" \t\r\n", e[-1]))
        --e;
    return std::string(b, e);
}

namespace {

bool ParseParts(const std::string& t, char sep, int base, int count, int maxPart, uint64_t& out)
{
    uint64_t v = 0;
    int parts = 0;
    size_t pos = 0;
    // The <= lets a trailing separator produce one more, empty part, which is refused: in "1.2.3."
    // pos reaches 6, the length of the text.
    while (pos <= t.size()) {
        size_t end = t.find(sep, pos);
        if (end == std::string::npos)
            end = t.size();
        const std::string part = t.substr(pos, end - pos);
        if (part.empty() || part.size() > 3)
            return false;
        char* stop = nullptr;
        const unsigned long p = std::strtoul(part.c_str(), &stop, base);
        if (*stop || p > static_cast<unsigned long>(maxPart))
            return false;
        v = (v << 8) | p;
        ++parts;
        pos = end + 1;
        if (end == t.size())
            break;
    }
    if (parts != count)
        return false;
    out = v;
    return true;
}

} // namespace

// Accepts dotted IPv4, colon-separated MAC, signed decimal and 0x hexadecimal text, with blanks
// around it. value is written only on success.
bool ParseInt(const std::string& raw, int64_t& value)
{
    if (raw.find('\0') != std::string::npos)
        return false; // junk behind a NUL is still junk
    const std::string t = Trimmed(raw.c_str());
    if (t.empty())
        return false;
    uint64_t parts = 0;
    if (t.find('.') != std::string::npos)
        return ParseParts(t, '.', 10, 4, 255, parts) ? (value = static_cast<int64_t>(parts), true) : false;
    if (t.find(':') != std::string::npos)
        return ParseParts(t, ':', 16, 6, 255, parts) ? (value = static_cast<int64_t>(parts), true) : false;
    const char* s = t.c_str();
    bool negative = false;
    if (*s == '-' || *s == '+') {
        negative = *s == '-';
        ++s;
    }
    int base = 10;
    if (s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) {
        base = 16;
        s += 2;
    }
    // strtoull would itself skip blanks and take a sign, so "--5" or "0x-5" must be stopped here.
    // A bare "0x" or "-" has nothing left and is refused too.
    if (!*s || *s == '-' || *s == '+' || std::isspace(static_cast<unsigned char>(*s)))
        return false;
    errno = 0;
    char* end = nullptr;
    const unsigned long long u = std::strtoull(s, &end, base);
    if (*end || errno == ERANGE)
        return false;
    // Only decimal text is held to INT64_MAX. Hexadecimal text may use all 64 bits, so
    // 0xFFFFFFFFFFFFFFFF reads as -1 and text made by FormatInt can be read back.
    if (base == 10 && !negative && u > static_cast<unsigned long long>(INT64_MAX))
        return false;
    // The negative range reaches one further: the magnitude 9223372036854775808 is allowed and
    // yields INT64_MIN. Negating in unsigned arithmetic avoids signed overflow.
    if (negative && u > static_cast<unsigned long long>(INT64_MAX) + 1ULL)
        return false;
    value = negative ? static_cast<int64_t>(0 - u) : static_cast<int64_t>(u);
    return true;
}

std::string FormatDouble(double value, EDisplayNotation notation, int64_t precision)
{
    char text[64];
    // A negative precision selects 6, which is also printf's default, and 30 is the ceiling. It
    // counts decimals for fixed and scientific but significant digits for the automatic form:
    // 1234.5 at precision 3 is 1234.500 or 1.23e+03.
    const int p = precision < 0 ? 6 : precision > 30 ? 30 : static_cast<int>(precision);
    const ClassicNumbers classic;
    switch (notation) {
    case fnFixed:
        std::snprintf(text, sizeof text, "%.*f", p, value);
        break;
    case fnScientific:
        std::snprintf(text, sizeof text, "%.*e", p, value);
        break;
    default:
        std::snprintf(text, sizeof text, "%.*g", p, value);
    }
    return text;
}

bool ParseDouble(const std::string& raw, double& value)
{
    if (raw.find('\0') != std::string::npos)
        return false; // junk behind a NUL is still junk
    const std::string t = Trimmed(raw.c_str());
    if (t.empty())
        return false;
    // strtod would read hexadecimal floating-point text, so such text goes through ParseInt
    // instead: "0x10" gives 16.0, while "0x1.8p1" is refused.
    if (t.find("0x") != std::string::npos || t.find("0X") != std::string::npos) {
        int64_t i = 0;
        if (!ParseInt(t, i))
            return false;
        value = static_cast<double>(i);
        return true;
    }
    char* end = nullptr;
    // value is assigned before the rest of the text is checked, so it means something only when
    // the result is true.
    value = StrToDouble(t.c_str(), &end);
    return *end == 0;
}
} // namespace Detail
} // namespace GenApi
