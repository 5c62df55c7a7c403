// Byte strings of the GenICam world. Texts are UTF-8.
#pragma once

#include <cstring>
#include <string>
#include <vector>

namespace GenICam {

// A std::string with the constructors GenICam code expects (NUL-terminated
// C strings, null pointers as empty text).
class gcstring : public std::string
{
public:
    gcstring() = default;
    gcstring(const char* text) : std::string(text ? text : "") {}
    gcstring(const char* text, size_t length) : std::string(text ? text : "", text ? length : 0) {}
    gcstring(const std::string& text) : std::string(text) {}
    gcstring(std::string&& text) noexcept : std::string(std::move(text)) {}
    gcstring(size_t count, char c) : std::string(count, c) {}

    using std::string::operator=;
    gcstring& operator=(const char* text)
    {
        std::string::operator=(text ? text : "");
        return *this;
    }

    operator const char*() const { return c_str(); }
};

using gcstring_vector = std::vector<gcstring>;

} // namespace GenICam
