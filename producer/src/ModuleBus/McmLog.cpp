/*
 * Filters each message by severity and trace flags, then writes it to up to three destinations,
 * each with its own threshold. Lower levels are more severe, so a destination takes a message when
 * its threshold is at least the message's level. mcmLog() tests the flags itself, while LogStream
 * tests only the levels, so its users ask mcmTraceEnabled() or mcmLogEnabled() first. The
 * settings, the kernel stream and the time origin are shared by all callers.
 */
#include "McmLog.h"

#include <syslog.h>
#include <time.h>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <mutex>

namespace {

// The %i conversion takes decimal, hexadecimal and octal text: "0x6" gives 6 and "010" gives 8. An
// unset variable or text that does not start with a number gives the fallback.
int32_t readTraceVariable(const char* name, int32_t fallback)
{
    const char* text = std::getenv(name);
    int value = 0;
    if (text && std::sscanf(text, "%i", &value) == 1)
        return value;
    return fallback;
}

McmTraceSettings loadMcmTraceSettings()
{
    // By default the system and kernel logs take level 2 and below, standard error takes 5 and
    // below, and flags of -1 turn every trace group on.
    return {readTraceVariable("MCM_TRACE_LEVEL_SYSLOG", 2), readTraceVariable("MCM_TRACE_LEVEL_CONSOLE", 5),
            readTraceVariable("MCM_TRACE_LEVEL_KERNEL", 2), readTraceVariable("MCM_TRACE_FLAGS", -1)};
}

const McmTraceSettings g_settings = loadMcmTraceSettings();

// Opened on first use and kept open. If the open fails the result stays null and is not retried,
// so callers must test it.
FILE* kernelLogStream()
{
    static FILE* stream = std::fopen("/dev/kmsg", "w");
    return stream;
}

std::once_flag g_originOnce;
timespec g_origin{}; // the monotonic clock at the first line

} // namespace

const McmTraceSettings& mcmTraceSettings() { return g_settings; }

bool mcmLogEnabled(int level)
{
    return g_settings.levelSyslog >= level || g_settings.levelConsole >= level || g_settings.levelKernel >= level;
}

// One matching flag bit is enough here, whereas mcmLog() needs every bit of its flags to be
// enabled.
bool mcmTraceEnabled(std::uint32_t flag, int level)
{
    return (static_cast<std::uint32_t>(g_settings.flags) & flag) != 0
        && (g_settings.levelSyslog >= level || g_settings.levelConsole >= level);
}

std::string relativeTimestamp()
{
    // The time since the first line, on the monotonic clock: the wall clock
    // may be set back or jump while the module runs.
    std::call_once(g_originOnce, [] { clock_gettime(CLOCK_MONOTONIC, &g_origin); });
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    long seconds = now.tv_sec - g_origin.tv_sec;
    long micros = (now.tv_nsec - g_origin.tv_nsec) / 1000;
    // Borrow a second when the fraction is negative: from 10.9 s to 12.1 s gives 2 s and -800000
    // us, which becomes 1 s and 200000 us, printed as "+    1.200000".
    if (micros < 0) {
        micros += 1000000;
        seconds -= 1;
    }
    char text[48];
    std::snprintf(text, sizeof text, "+% 5ld.%06ld", seconds, micros);
    return text;
}

void mcmLog(int level, std::uint32_t flags, const char* format, ...)
{
    // Flags of 0 pass under every setting, so messages outside the trace groups are filtered by
    // level alone.
    if ((flags & ~static_cast<std::uint32_t>(g_settings.flags)) != 0)
        return;
    va_list args;
    if (g_settings.levelSyslog >= level) {
        // Each destination restarts the argument list, because the v-functions use it up.
        va_start(args, format);
        vsyslog(level, format, args);
        va_end(args);
    }
    if (g_settings.levelConsole >= level) {
        char* composed = nullptr;
        // The caller's format is copied unexpanded behind the prefix, and vfprintf then fills in
        // its conversions. When asprintf fails, composed is undefined and must not be freed.
        if (asprintf(&composed, "[%s][%06x][%-12s] %s", relativeTimestamp().c_str(), flags, "", format) >= 0) {
            va_start(args, format);
            std::vfprintf(stderr, composed, args);
            va_end(args);
            std::fflush(stderr);
            std::free(composed);
        }
    }
    if (g_settings.levelKernel >= level) {
        FILE* kernel = kernelLogStream();
        char* composed = nullptr;
        if (kernel && asprintf(&composed, "\n[%-12s] %s", "", format) >= 0) {
            va_start(args, format);
            std::vfprintf(kernel, composed, args);
            va_end(args);
            std::fflush(kernel);
            std::free(composed);
        }
    }
}

LogStream::~LogStream()
{
    const std::string text = str();
    if (g_settings.levelConsole >= m_level) {
        std::fprintf(stderr, "[%s][%06x] %s", relativeTimestamp().c_str(), m_flags, text.c_str());
        std::fflush(stderr);
    }
    // Passed through "%s" so that a percent sign in the message is not taken as a conversion.
    if (g_settings.levelSyslog >= m_level)
        syslog(m_level, "%s", text.c_str());
    if (g_settings.levelKernel >= m_level) {
        if (FILE* kernel = kernelLogStream()) {
            std::fprintf(kernel, "\n] %s", text.c_str());
            std::fflush(kernel);
        }
    }
}
