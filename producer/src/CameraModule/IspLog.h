#pragma once

// The module log as the image-processor code uses it: one line per call,
// with a syslog-style level (3 error, 4 warning, 5 notice, 6 info, 7 debug)
// and a trace-flag word. Texts begin with their level word ("DEBUG: ", ...).
//
// By default lines go to standard error and the system log under the
// MCM_TRACE_* thresholds; the producer's module log (or a test) takes them
// over by installing a sink.

#include <functional>
#include <sstream>
#include <string>

namespace mcm {

enum : int
{
    LevelError = 3,
    LevelWarning = 4,
    LevelNotice = 5,
    LevelInfo = 6,
    LevelDebug = 7
};
enum : unsigned
{
    FlagFirmware = 0x1,
    FlagModule = 0x2,
    FlagBus = 0x4
};

// Whether a line of this level and flag word would be emitted; callers test
// it before they compose a line.
bool ispLogEnabled(int level, unsigned flags);

// Emits one line (the text as composed, line end included).
void ispLog(int level, unsigned flags, const std::string& text);

using IspLogSink = std::function<void(int level, unsigned flags, const std::string& text)>;

// Routes every line to `sink` (all levels and flags are then enabled); an
// empty sink restores the default outputs. Returns the previous sink.
IspLogSink setIspLogSink(IspLogSink sink);

} // namespace mcm

// Composes and emits one line only when it would be emitted: ISP_LOG(level,
// flags, "DEBUG: " << name << '(' << value << ")\n").
#define ISP_LOG(level, flags, expression)                                                                              \
    do {                                                                                                               \
        if (::mcm::ispLogEnabled((level), (flags))) {                                                                  \
            std::ostringstream ispLogLine_;                                                                            \
            ispLogLine_ << expression;                                                                                 \
            ::mcm::ispLog((level), (flags), ispLogLine_.str());                                                        \
        }                                                                                                              \
    } while (false)
