/*
 * Reads two trace settings once at load, writes formatted trace lines with local time to standard
 * error, and turns capture statuses into GenTL error codes.
 */
#include "V4lXTrace.h"

#include <sys/time.h>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {

int32_t readVariable(const char* name, int32_t fallback)
{
    // %i takes decimal, 0x hex or leading-zero octal, so "0x4" reads as 4; an unset or non-numeric
    // variable gives the fallback.
    const char* text = std::getenv(name);
    int value = 0;
    if (text && std::sscanf(text, "%i", &value) == 1)
        return value;
    return fallback;
}

// -1 casts to 0xFFFFFFFF, so by default every group passes the mask.
const int32_t g_flags = readVariable("V4LXAPI_TRACE_FLAGS", -1);
const int32_t g_level = readVariable("V4LXAPI_TRACE_LEVEL", 3);

} // namespace

bool V4lX::TraceEnabled(std::uint32_t flag, int level)
{
    return (static_cast<std::uint32_t>(g_flags) & flag) != 0 && g_level >= level;
}

void V4lXTrace(const char* format, ...)
{
    // Longer messages are cut to 511 characters.
    char message[512];
    va_list args;
    va_start(args, format);
    std::vsnprintf(message, sizeof message, format, args);
    va_end(args);
    timeval now{};
    gettimeofday(&now, nullptr);
    std::tm local{};
    localtime_r(&now.tv_sec, &local);
    std::fprintf(stderr, "%02d.%02d.%04d %02d:%02d:%02d.%06d %s\n", local.tm_mday, local.tm_mon + 1,
                 local.tm_year + 1900, local.tm_hour, local.tm_min, local.tm_sec, static_cast<int>(now.tv_usec),
                 message);
}

GC_ERROR toGenTLError(V4lX::STATUS status)
{
    switch (status) {
    case 5:
        return GC_ERR_TIMEOUT;
    case 6:
    case 7:
        return GC_ERR_NOT_AVAILABLE;
    default:
        return GC_ERR_ERROR;
    }
}
