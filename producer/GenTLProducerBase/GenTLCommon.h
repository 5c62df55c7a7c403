// Shared basics of the GenTL producer framework: handle type, trace switches
// and the trace printer, error texts and the per-thread last error.
#pragma once

#include <GenTL/GenTL.h>

#include <boost/thread/lock_guard.hpp>
#include <boost/thread/recursive_mutex.hpp>

#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

// The scoped lock of the registry, module and library mutexes.
using RecursiveLock = boost::lock_guard<boost::recursive_mutex>;

// A GenTL handle as the producer sees it: low four bits the kind, the rest an index.
typedef uintptr_t GenTLHandle_t;

// The producer's marker status: the specific code and text are already stored
// as the calling thread's last error and must be passed on unchanged.
const GC_ERROR GC_ERR_STORED_ERROR = -10001;

// Private info command answered by the system, interface, device and stream infos.
const int32_t MODULE_PRIVATE_INFO_TL_TYPE_VALUE = 30000;

// Trace flag bits of GENTL_TRACE_FLAGS.
enum : uint32_t
{
    GENTL_TRACE_ERROR = 0x2,
    GENTL_TRACE_LOADER = 0x4,
    GENTL_TRACE_DEVICE_FAILURE = 0x10,
    GENTL_TRACE_DEVICE = 0x20,
    GENTL_TRACE_QUEUE = 0x40,
    GENTL_TRACE_EVENT = 0x200,
    GENTL_TRACE_CALL = 0x400,
};

namespace GenTLDetail {
inline uint32_t ReadTraceVariable(const char* name)
{
    const char* text = std::getenv(name);
    if (text == nullptr)
        return 0;
    // "%i" accepts decimal, octal with a leading 0 and hexadecimal with 0x;
    // a negative value wraps, so -1 switches on every level.
    int value = 0;
    if (std::sscanf(text, "%i", &value) != 1)
        return 0;
    return static_cast<uint32_t>(value);
}

struct TraceSettings
{
    uint32_t flags = ReadTraceVariable("GENTL_TRACE_FLAGS");
    uint32_t level = ReadTraceVariable("GENTL_TRACE_LEVEL");
};
// Read once when the producer is loaded; only read afterwards.
inline const TraceSettings g_traceSettings;
} // namespace GenTLDetail

// True when lines of the given flag bit and minimum level are switched on.
inline bool GenTLTraceEnabled(uint32_t flag, uint32_t minLevel)
{
    return (GenTLDetail::g_traceSettings.flags & flag) != 0 && GenTLDetail::g_traceSettings.level >= minLevel;
}

// Writes one trace line to standard error, cut to 511 characters.
__attribute__((format(printf, 1, 2))) inline void GenTLTrace(const char* format, ...)
{
    char line[512];
    va_list args;
    va_start(args, format);
    std::vsnprintf(line, sizeof line, format, args);
    va_end(args);
    line[sizeof line - 1] = '\0';
    std::fprintf(stderr, "%s\n", line);
}

#define GENTL_TRACE(flag, level, ...)                                                                                  \
    do {                                                                                                               \
        if (GenTLTraceEnabled((flag), (level)))                                                                        \
            GenTLTrace(__VA_ARGS__);                                                                                   \
    } while (0)

// The constant text of a GenTL status.
inline const char* GetErrorText(GC_ERROR code)
{
    if (code == GC_ERR_SUCCESS)
        return "No Error";
    if (code > 0)
        return "Invalid error code";
    if (code < -9999)
        return "Implementation specific error occurred";
    switch (code) {
    case GC_ERR_ERROR:
        return "Unspecified runtime error";
    case GC_ERR_NOT_INITIALIZED:
        return "Module not initialized";
    case GC_ERR_NOT_IMPLEMENTED:
        return "Requested operation is not implemented";
    case GC_ERR_RESOURCE_IN_USE:
        return "Requested resource is already in use";
    case GC_ERR_ACCESS_DENIED:
        return "Requested operation is not allowed";
    case GC_ERR_INVALID_HANDLE:
        return "Given handle does not support the operation";
    case GC_ERR_INVALID_ID:
        return "ID could not be connected to a resource";
    case GC_ERR_NO_DATA:
        return "The function has no data to work on";
    case GC_ERR_INVALID_PARAMETER:
        return "One of the parameter given was not valid or out of range";
    case GC_ERR_IO:
        return "Communication error has occurred";
    case GC_ERR_TIMEOUT:
        return "An operation's timeout time expired before it could be completed";
    case GC_ERR_ABORT:
        return "An operation has been aborted before it could be completed";
    case GC_ERR_INVALID_BUFFER:
        return "No Buffer announced or one or more buffers with invalid buffer size";
    case GC_ERR_NOT_AVAILABLE:
        return "Resource or information is not available at a given time in a current state";
    case GC_ERR_INVALID_ADDRESS:
        return "A given address is out of range or invalid for internal reasons";
    default:
        return "Unknown error";
    }
}

// The last error of one thread.
struct ThreadSpecificErrorData
{
    std::string text;
    bool hasText = false;
    GC_ERROR code = GC_ERR_SUCCESS;
};

namespace GenTLDetail {
// One record per thread, created on the thread's first store and deleted when
// the thread ends.
inline std::unique_ptr<ThreadSpecificErrorData>& LastErrorStore()
{
    static thread_local std::unique_ptr<ThreadSpecificErrorData> store;
    return store;
}
} // namespace GenTLDetail

// Stores code and text (text may be null) as the calling thread's last error.
// The stored-error marker leaves the record as it is. Never throws.
inline void SetLastError(GC_ERROR code, const char* text) noexcept
{
    if (code == GC_ERR_STORED_ERROR)
        return;
    try {
        auto& store = GenTLDetail::LastErrorStore();
        ThreadSpecificErrorData* record = store.get();
        if (record == nullptr) {
            record = new ThreadSpecificErrorData;
            store.reset(record);
        }
        record->text = text ? text : "";
        record->hasText = text != nullptr;
        record->code = code;
    } catch (...) {
        // Memory exhaustion: the caller's status stays what it is.
    }
}

// A copy of the calling thread's last error; code 0 without text when none was stored.
inline ThreadSpecificErrorData GetLastErrorRecord()
{
    const ThreadSpecificErrorData* record = GenTLDetail::LastErrorStore().get();
    return record ? *record : ThreadSpecificErrorData();
}

// Deletes the calling thread's last-error record.
inline void ClearLastError() { GenTLDetail::LastErrorStore().reset(); }
