// The call frame shared by the exported GenTL C functions: entry and exit
// trace, the library-initialised check, argument and handle checks, and the
// translation of failures and exceptions into GenTL status codes with the
// calling thread's last error. Every export runs in it.
#pragma once

#ifndef GC_IMPORT_EXPORT
#error "A producer target defines GC_IMPORT_EXPORT, the functions' export attribute (producer/producer.cmake)"
#endif

#include "DefaultSystem.h"
#include "GenTLCommon.h"
#include "HandleRegistry.h"

#include <boost/thread/recursive_mutex.hpp>

#include <atomic>
#include <initializer_list>

namespace GenTLCallFrame {

// Library state. Initialisation, close and the open transport layer change
// under the library mutex; the flags are atomic so that every exported
// function may run on any consumer thread at any time.
struct LibraryState
{
    boost::recursive_mutex mutex;
    std::atomic<bool> initialized{false};
    boost::shared_ptr<CDefaultSystemInfo> systemInfo;
    std::atomic<GenTLHandle_t> tlHandle{0};
    bool firstInitDone = false;
};

LibraryState& Library();

inline GenTLHandle_t H(const void* handle) { return reinterpret_cast<GenTLHandle_t>(handle); }
inline void* P(GenTLHandle_t handle) { return reinterpret_cast<void*>(handle); }

enum class ExceptionPolicy
{
    General,
    Port
};

#define ENTRY_TRACE(name, ...)                                                                                         \
    do {                                                                                                               \
        if (GenTLTraceEnabled(GENTL_TRACE_CALL, 4))                                                                    \
            GenTLTrace("--> Entry to %s:", name);                                                                      \
        if (GenTLTraceEnabled(GENTL_TRACE_CALL, 4))                                                                    \
            GenTLTrace(__VA_ARGS__);                                                                                   \
    } while (0)

inline void ExitTrace(const char* name, GC_ERROR status)
{
    if (GenTLTraceEnabled(GENTL_TRACE_CALL, 5))
        GenTLTrace("<-- Exit from %s:", name);
    if (GenTLTraceEnabled(GENTL_TRACE_CALL, 5))
        GenTLTrace("Status = 0x%08x", static_cast<unsigned>(status));
}

inline void ExitTraceNum(const char* name, GC_ERROR status, uint32_t num)
{
    if (GenTLTraceEnabled(GENTL_TRACE_CALL, 5))
        GenTLTrace("<-- Exit from %s:", name);
    if (GenTLTraceEnabled(GENTL_TRACE_CALL, 5))
        GenTLTrace("Status = 0x%08x  Num=%u", static_cast<unsigned>(status), num);
}

// A failed check: error line and the code stored without text.
inline GC_ERROR Fail(GC_ERROR code)
{
    GENTL_TRACE(GENTL_TRACE_ERROR, 2, "%s", GetErrorText(code));
    SetLastError(code, nullptr);
    return code;
}

// The status of a module call.
inline GC_ERROR Finish(GC_ERROR status)
{
    if (status != GC_ERR_SUCCESS) {
        GENTL_TRACE(GENTL_TRACE_ERROR, 2, "%s", GetErrorText(status));
        if (status < 0)
            SetLastError(status, nullptr);
    } else {
        GENTL_TRACE(GENTL_TRACE_ERROR, 5, "%s", GetErrorText(status));
    }
    return status;
}

inline GC_ERROR FailWith(GC_ERROR code, const char* text)
{
    GENTL_TRACE(GENTL_TRACE_ERROR, 2, "%s", text);
    SetLastError(code, nullptr);
    return code;
}

// Runs the body of an export after the initialisation check, turning every
// exception into a status; no exception leaves an exported function.
template <typename Body>
GC_ERROR Guarded(ExceptionPolicy policy, Body&& body)
{
    if (!Library().initialized) {
        GENTL_TRACE(GENTL_TRACE_ERROR, 2, "Module not initialized");
        return GC_ERR_NOT_INITIALIZED;
    }
    if (policy == ExceptionPolicy::Port) {
        try {
            return body();
        } catch (const std::invalid_argument& e) {
            return FailWith(GC_ERR_INVALID_ADDRESS, e.what());
        } catch (const std::out_of_range& e) {
            return FailWith(GC_ERR_INVALID_ADDRESS, e.what());
        } catch (const CRegisterMap::access_error& e) {
            return FailWith(GC_ERR_ACCESS_DENIED, e.what());
        } catch (...) {
            return FailWith(GC_ERR_ERROR, "Unknown exception.");
        }
    }
    try {
        return body();
    } catch (const std::exception& e) {
        return FailWith(GC_ERR_ERROR, e.what());
    } catch (...) {
        return FailWith(GC_ERR_ERROR, "Unknown exception.");
    }
}

// An export's frame: the guarded body and the exit trace.
template <typename Body>
GC_ERROR Run(const char* name, ExceptionPolicy policy, Body&& body)
{
    const GC_ERROR status = Guarded(policy, std::forward<Body>(body));
    ExitTrace(name, status);
    return status;
}

// The frame of an export that reports a count: its exit trace shows the
// count (0 when the call failed).
template <typename Body>
GC_ERROR RunCounting(const char* name, const uint32_t* count, Body&& body)
{
    const GC_ERROR status = Guarded(ExceptionPolicy::General, std::forward<Body>(body));
    ExitTraceNum(name, status, count && status == GC_ERR_SUCCESS ? *count : 0);
    return status;
}

inline bool TLOpenNow() { return Library().tlHandle.load() != 0; }

template <typename T>
boost::shared_ptr<T> LookupModuleAs(GenTLHandle_t handle)
{
    return boost::dynamic_pointer_cast<T>(HandleRegistry::Instance().LookupModule(handle));
}

template <typename T>
boost::shared_ptr<T> LookupModuleAs(const void* handle)
{
    return LookupModuleAs<T>(H(handle));
}

// The checks of a call on the module of a handle of kind T, in their order,
// then body on the module. Device and stream handles need no open-TL check
// of their own (RequireOpenTL false): they are registered only while their
// interface, and so the TL, is open.
template <typename T, bool RequireOpenTL, typename Body>
GC_ERROR CheckedModuleCall(const void* handle, std::initializer_list<bool> nullArgs, Body& body)
{
    if ((RequireOpenTL && !TLOpenNow()) || handle == nullptr)
        return Fail(GC_ERR_INVALID_HANDLE);
    for (bool isNull : nullArgs)
        if (isNull)
            return Fail(GC_ERR_INVALID_PARAMETER);
    boost::shared_ptr<T> module = LookupModuleAs<T>(handle);
    if (!module)
        return Fail(GC_ERR_INVALID_HANDLE);
    return body(*module);
}

// Runs body on the module of a handle of kind T, in an export's frame.
template <typename T, bool RequireOpenTL = true, typename Body>
GC_ERROR ModuleCall(const char* name, const void* handle, std::initializer_list<bool> nullArgs, Body&& body)
{
    return Run(name, ExceptionPolicy::General,
               [&]() -> GC_ERROR { return CheckedModuleCall<T, RequireOpenTL>(handle, nullArgs, body); });
}

// ModuleCall for an export that reports a count into *count.
template <typename T, bool RequireOpenTL = true, typename Body>
GC_ERROR ModuleCountCall(const char* name, const void* handle, uint32_t* count, Body&& body)
{
    return RunCounting(name, count, [&]() -> GC_ERROR {
        return CheckedModuleCall<T, RequireOpenTL>(handle, {count == nullptr}, body);
    });
}

inline const char* Quoted(const char* text) { return text ? text : "NULL"; }
inline unsigned long UL(uint64_t value) { return static_cast<unsigned long>(value); }

} // namespace GenTLCallFrame
