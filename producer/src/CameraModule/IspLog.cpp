/*
 * Passes each log line to the installed sink or, without one, to standard error and the system log
 * according to thresholds read once from the environment. ispLogEnabled and ispLog each look up
 * the sink for themselves, so a sink changed between the two calls takes effect at once.
 */
#include "IspLog.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <syslog.h>

namespace mcm {

namespace {

int environment(const char* name, int fallback)
{
    // "%i" also takes hexadecimal and octal, so "0x10" reads as 16 and "010" as 8.
    const char* text = std::getenv(name);
    int value = 0;
    if (text && std::sscanf(text, "%i", &value) == 1)
        return value;
    return fallback;
}

struct Thresholds
{
    // The fallback -1 becomes a word with all bits set, which lets every flag through.
    unsigned flags = static_cast<unsigned>(environment("MCM_TRACE_FLAGS", -1));
    int syslog = environment("MCM_TRACE_LEVEL_SYSLOG", 2);
    int console = environment("MCM_TRACE_LEVEL_CONSOLE", 5);
};

const Thresholds& thresholds()
{
    static const Thresholds values;
    return values;
}

std::mutex& sinkMutex()
{
    static std::mutex mutex;
    return mutex;
}

std::shared_ptr<IspLogSink>& currentSink()
{
    static std::shared_ptr<IspLogSink> sink;
    return sink;
}

std::shared_ptr<IspLogSink> sink()
{
    // Returns a shared copy, so the sink runs outside the lock and stays alive if it is replaced
    // meanwhile.
    std::lock_guard<std::mutex> lock(sinkMutex());
    return currentSink();
}

} // namespace

bool ispLogEnabled(int level, unsigned flags)
{
    if (sink())
        return true;
    const Thresholds& t = thresholds();
    // All bits of the line's flags must be in the mask; a flag word of 0 passes any mask.
    if ((flags & t.flags) != flags)
        return false;
    return level <= t.console || level <= t.syslog;
}

void ispLog(int level, unsigned flags, const std::string& text)
{
    if (const auto s = sink()) {
        (*s)(level, flags, text);
        return;
    }
    const Thresholds& t = thresholds();
    if ((flags & t.flags) != flags)
        return;
    if (level <= t.console) {
        std::fprintf(stderr, "[%06x] %s%s", flags, text.c_str(), (!text.empty() && text.back() == '\n') ? "" : "\n");
        std::fflush(stderr);
    }
    if (level <= t.syslog)
        ::syslog(level, "%s", text.c_str());
}

IspLogSink setIspLogSink(IspLogSink newSink)
{
    std::lock_guard<std::mutex> lock(sinkMutex());
    std::shared_ptr<IspLogSink> previous = currentSink();
    currentSink() = newSink ? std::make_shared<IspLogSink>(std::move(newSink)) : nullptr;
    return previous ? *previous : IspLogSink();
}

} // namespace mcm
