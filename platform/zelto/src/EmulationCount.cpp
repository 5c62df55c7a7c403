/*
 * Decides how many cameras to emulate from environment variables. A lookup in a fixed table
 * supplies the default and the maximum, the parser turns the text into a count within range plus a
 * note on any correction, and the note goes to stderr. Parsing itself prints nothing; the memory
 * of what was told is shared by all threads under a mutex.
 */
#include <Zelto/EmulationCount.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <mutex>
#include <string>

namespace Zelto {

namespace {

struct SVariable
{
    const char* name;
    int unset; // the default, also for a text that is no whole number
    int maximum;
};

constexpr SVariable Variables[] = {
    {"ZELTO_MIRROX", 1, 256},
    {"ZELTO_GIGE_EMULATION", 0, 16},
    {"ZELTO_USB_EMULATION", 0, 16},
};

std::string cameras(int count) { return std::to_string(count) + (count == 1 ? " camera" : " cameras"); }

} // namespace

void TellEmulationNote(const char* variable, const char* text, const gcstring& note)
{
    static std::mutex mutex;
    static std::map<std::string, std::string> told;
    std::lock_guard<std::mutex> lock(mutex);
    auto it = told.find(variable);
    if (it != told.end() && it->second == text)
        return;
    // Stored even when the note is empty, and only the latest text is kept: "99", "4", "99" for a
    // maximum of 16 prints the note for "99" twice.
    told[variable] = text;
    if (!note.empty())
        std::fprintf(stderr, "Zelto emulation: %s\n", note.c_str());
}

SEmulationCount ParseEmulationCount(const char* variable, const char* text, int otherwise, int maximum)
{
    SEmulationCount result;
    const std::string shown = std::string(variable) + "=\"" + (text ? text : "") + "\"";
    char* end = nullptr;
    // strtol sets errno on overflow but does not clear it on success, so a stale ERANGE would look
    // like a huge number.
    errno = 0;
    const long value = text ? std::strtol(text, &end, 10) : 0;
    // The null test must come first, as end is then null too. No digits, or characters left over
    // as in "4x", give the default; leading blanks pass.
    if (!text || end == text || *end != '\0') {
        result.count = otherwise;
        result.note = shown + " is not a whole number: " + cameras(otherwise) + " emulated instead.";
    } else if (value < 0) {
        // Tested before ERANGE, so a negative overflow also ends at 0 and not at the maximum.
        result.count = 0;
        result.note = shown + " is negative: no camera emulated instead.";
    } else if (errno == ERANGE || value > maximum) {
        result.count = maximum;
        result.note = shown + " is more than the " + std::to_string(maximum)
            + " emulated cameras allowed: " + cameras(maximum) + " emulated instead.";
    } else {
        result.count = int(value);
    }
    return result;
}

SEmulationCount EmulationCountFromEnvironment(const char* variable)
{
    for (const SVariable& known : Variables)
        if (std::strcmp(known.name, variable) == 0) {
            // An unset variable takes the default silently, while one set to empty text is parsed
            // and gets a note.
            const char* text = std::getenv(known.name);
            if (!text)
                return SEmulationCount{known.unset, gcstring()};
            SEmulationCount result = ParseEmulationCount(known.name, text, known.unset, known.maximum);
            TellEmulationNote(known.name, text, result.note);
            return result;
        }
    // This note is only returned, not printed.
    return SEmulationCount{0, std::string(variable) + " names no emulation."};
}

} // namespace Zelto
