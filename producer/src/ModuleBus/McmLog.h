#pragma once
// The camera-module log: printf-style lines (mcmLog) and stream lines
// (LogStream) with a syslog level and a trace-flag word, written to the
// system log, standard error and the kernel log under the thresholds of
// MCM_TRACE_LEVEL_SYSLOG, MCM_TRACE_LEVEL_CONSOLE and MCM_TRACE_LEVEL_KERNEL;
// MCM_TRACE_FLAGS selects the trace groups. The settings are read once when
// the producer loads.
#include <cstdint>
#include <sstream>
#include <string>

enum : std::uint32_t
{
    MCM_FLAG_FIRMWARE = 0x1,
    MCM_FLAG_MODULE = 0x2,
    MCM_FLAG_BUS = 0x4,
    MCM_FLAG_MAPPING = 0x8,
};

struct McmTraceSettings
{
    int32_t levelSyslog;
    int32_t levelConsole;
    int32_t levelKernel;
    int32_t flags;
};
const McmTraceSettings& mcmTraceSettings();

__attribute__((format(printf, 3, 4))) void mcmLog(int level, std::uint32_t flags, const char* format, ...);
// True when some destination takes lines of this level.
bool mcmLogEnabled(int level);
// True when the trace group is on and standard error or the system log takes the level.
bool mcmTraceEnabled(std::uint32_t flag, int level);
// The time since the first console line, as "+    0.001234".
std::string relativeTimestamp();

// One message: filled with stream insertions, written when destroyed.
class LogStream : public std::ostringstream
{
public:
    LogStream(std::uint32_t flags, int level) : m_flags(flags), m_level(level) {}
    ~LogStream() override;

private:
    std::uint32_t m_flags;
    int m_level;
};
