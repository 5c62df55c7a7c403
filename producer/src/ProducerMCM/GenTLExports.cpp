// The exported GenTL C interface. Every function runs in one call frame:
// entry and exit trace, the library-initialised check, argument and handle
// checks, the module call, and the translation of failures and exceptions into
// GenTL status codes with the calling thread's last error.

#define GC_IMPORT_EXPORT extern "C" __attribute__((visibility("default")))

#include "DefaultDevice.h"
#include "DefaultStream.h"
#include "DefaultSystem.h"
#include "GenTLCommon.h"
#include "HandleRegistry.h"
#include "ProducerModel.h"
#include "SystemMCM.h"

#include <boost/make_shared.hpp>
#include <boost/thread/recursive_mutex.hpp>

#include <atomic>
#include <cstring>

namespace {

// Library state. Initialisation, close and the open transport layer change
// under the library mutex; the flags are atomic so that every exported
// function may run on any consumer thread at any time.
struct LibraryState
{
    // Recursive because GCCloseLib holds it while calling TLClose, which locks it again on the
    // same thread. A plain mutex would deadlock there.
    boost::recursive_mutex mutex;
    // Run tests this without the mutex. GCInitLib sets it after systemInfo, and GCCloseLib clears
    // it before resetting systemInfo.
    std::atomic<bool> initialized{false};
    boost::shared_ptr<CDefaultSystemInfo> systemInfo;
    // Handle of the one transport layer that can be open at a time, 0 when none is. TLOpen sets it
    // and TLClose clears it; other exports only compare with it or look it up.
    std::atomic<GenTLHandle_t> tlHandle{0};
    // Stays true across GCCloseLib, so the "No Error" record is written only once, by the first
    // successful GCInitLib.
    bool firstInitDone = false;
};

// The function-local static is constructed on the first call, in a thread-safe way, so no caller
// depends on the construction order of globals in different source files.
LibraryState& Library()
{
    static LibraryState state;
    return state;
}

// Copies the shared pointer under the mutex, so the info object survives a GCCloseLib that resets
// the library's own pointer meanwhile. The result is null while the library is not initialised,
// and callers must test it.
boost::shared_ptr<CDefaultSystemInfo> SystemInfo()
{
    LibraryState& lib = Library();
    RecursiveLock lock(lib.mutex);
    return lib.systemInfo;
}

// At load: the loading thread starts with "not initialised" as its last error.
struct LoadTimeSetup
{
    LoadTimeSetup()
    {
        Library();
        HandleRegistry::Instance();
        SetLastError(GC_ERR_NOT_INITIALIZED, nullptr);
    }
} g_loadTimeSetup;

// Handles are numbers carried inside opaque pointers. H and P convert between the two forms
// without any look-up, and a null pointer stands for handle 0.
GenTLHandle_t H(const void* handle) { return reinterpret_cast<GenTLHandle_t>(handle); }
void* P(GenTLHandle_t handle) { return reinterpret_cast<void*>(handle); }

// Chooses how Run translates exceptions. General turns them all into GC_ERR_ERROR; Port, used by
// the register reads and writes, tells bad addresses and denied access apart from other failures.
enum class ExceptionPolicy
{
    General,
    Port
};

// The arguments after name are a printf-style format and its values. They are evaluated only when
// call tracing at level 4 is on, so they must have no side effects that the function relies on.
// The do/while(0) makes the macro a single statement.
#define ENTRY_TRACE(name, ...)                                                                                         \
    do {                                                                                                               \
        if (GenTLTraceEnabled(GENTL_TRACE_CALL, 4))                                                                    \
            GenTLTrace("--> Entry to %s:", name);                                                                      \
        if (GenTLTraceEnabled(GENTL_TRACE_CALL, 4))                                                                    \
            GenTLTrace(__VA_ARGS__);                                                                                   \
    } while (0)

void ExitTrace(const char* name, GC_ERROR status)
{
    if (GenTLTraceEnabled(GENTL_TRACE_CALL, 5))
        GenTLTrace("<-- Exit from %s:", name);
    if (GenTLTraceEnabled(GENTL_TRACE_CALL, 5))
        GenTLTrace("Status = 0x%08x", static_cast<unsigned>(status));
}

void ExitTraceNum(const char* name, GC_ERROR status, uint32_t num)
{
    if (GenTLTraceEnabled(GENTL_TRACE_CALL, 5))
        GenTLTrace("<-- Exit from %s:", name);
    if (GenTLTraceEnabled(GENTL_TRACE_CALL, 5))
        GenTLTrace("Status = 0x%08x  Num=%u", static_cast<unsigned>(status), num);
}

// A failed check: error line and the code stored without text.
GC_ERROR Fail(GC_ERROR code)
{
    GENTL_TRACE(GENTL_TRACE_ERROR, 2, "%s", GetErrorText(code));
    SetLastError(code, nullptr);
    return code;
}

// The status of a module call.
GC_ERROR Finish(GC_ERROR status)
{
    if (status != GC_ERR_SUCCESS) {
        GENTL_TRACE(GENTL_TRACE_ERROR, 2, "%s", GetErrorText(status));
        // Only negative statuses become the last error. A positive one is traced and returned but
        // leaves the thread's record as it was.
        if (status < 0)
            SetLastError(status, nullptr);
    } else {
        GENTL_TRACE(GENTL_TRACE_ERROR, 5, "%s", GetErrorText(status));
    }
    return status;
}

// Used for caught exceptions. The text goes to the trace only; the last error keeps just the code,
// so a consumer who asks for it gets the general message for that code.
GC_ERROR FailWith(GC_ERROR code, const char* text)
{
    GENTL_TRACE(GENTL_TRACE_ERROR, 2, "%s", text);
    SetLastError(code, nullptr);
    return code;
}

// Runs the body of an export after the initialisation check, turning every
// exception into a status; no exception leaves an exported function.
template <typename Body>
GC_ERROR Run(const char* name, ExceptionPolicy policy, Body&& body)
{
    GC_ERROR status;
    // This refusal is traced and returned but, unlike failures that go through Fail, does not
    // change the last error.
    if (!Library().initialized) {
        GENTL_TRACE(GENTL_TRACE_ERROR, 2, "Module not initialized");
        status = GC_ERR_NOT_INITIALIZED;
    } else if (policy == ExceptionPolicy::Port) {
        // Handlers are tried in order, so the catch-all must stay last. An exception of a type not
        // listed here becomes GC_ERR_ERROR with a fixed text, whereas the General branch traces
        // the exception's own message.
        try {
            status = body();
        } catch (const std::invalid_argument& e) {
            status = FailWith(GC_ERR_INVALID_ADDRESS, e.what());
        } catch (const std::out_of_range& e) {
            status = FailWith(GC_ERR_INVALID_ADDRESS, e.what());
        } catch (const CRegisterMap::access_error& e) {
            status = FailWith(GC_ERR_ACCESS_DENIED, e.what());
        } catch (...) {
            status = FailWith(GC_ERR_ERROR, "Unknown exception.");
        }
    } else {
        try {
            status = body();
        } catch (const std::exception& e) {
            status = FailWith(GC_ERR_ERROR, e.what());
        } catch (...) {
            status = FailWith(GC_ERR_ERROR, "Unknown exception.");
        }
    }
    // The branches above assign status instead of returning, so the exit trace also covers refused
    // and failed calls.
    ExitTrace(name, status);
    return status;
}

// A snapshot taken without the mutex: the TL may close right after this returns true. That is why
// the exports still test each module look-up for null.
bool TLOpenNow() { return Library().tlHandle.load() != 0; }

// Resolves a handle to a module of the wanted kind. The dynamic cast gives null for a module of
// another kind, so a device handle passed to an interface function is refused as invalid. The
// returned shared pointer keeps the module alive while the caller holds it.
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

// Serves only the DSFlushQueue trace. An operation that is not listed gets the default text and is
// still passed on to the stream.
const char* QueueOperationName(int32_t operation)
{
    switch (operation) {
    case ACQ_QUEUE_INPUT_TO_OUTPUT:
        return "ACQ_QUEUE_INPUT_TO_OUTPUT";
    case ACQ_QUEUE_OUTPUT_DISCARD:
        return "ACQ_QUEUE_OUTPUT_DISCARD";
    case ACQ_QUEUE_ALL_TO_INPUT:
        return "ACQ_QUEUE_ALL_TO_INPUT";
    case ACQ_QUEUE_UNQUEUED_TO_INPUT:
        return "ACQ_QUEUE_UNQUEUED_TO_INPUT";
    case ACQ_QUEUE_ALL_DISCARD:
        return "ACQ_QUEUE_ALL_DISCARD";
    default:
        return "<...>";
    }
}

// Keeps null strings out of the %s conversions in the traces, where printf-style formatting has
// undefined behaviour.
const char* Quoted(const char* text) { return text ? text : "NULL"; }
unsigned long UL(uint64_t value) { return static_cast<unsigned long>(value); }

} // namespace

// The library's identity.
boost::shared_ptr<CDefaultSystemInfo> CreateDefaultSystemInfo()
{
    // Makes a new object on each call. GCInitLib stores it, and both GCGetInfo and the system
    // module created in TLOpen are given that stored object.
    return boost::make_shared<CDefaultSystemInfo>("GenTLProducerKlixSystem", "Vardek", ProducerModel::kModelName,
                                                  "1.0.0.0", "Custom", 6, "Vardek Klix GenTL Producer");
}

/* ---------------------------------------------------------------- library */

GC_API GCInitLib(void)
{
    // Initialisation cannot go through Run, whose first test would refuse it, so tracing and
    // exception handling are done here. The mutex makes two simultaneous callers take turns: one
    // initialises, the other gets GC_ERR_RESOURCE_IN_USE.
    if (GenTLTraceEnabled(GENTL_TRACE_CALL, 4))
        GenTLTrace("--> Entry to %s", "GCInitLib");
    LibraryState& lib = Library();
    GC_ERROR status = GC_ERR_SUCCESS;
    try {
        RecursiveLock lock(lib.mutex);
        if (lib.initialized) {
            status = Fail(GC_ERR_RESOURCE_IN_USE);
        } else {
            // Set before the flag turns true, so an export that sees the flag does not run ahead
            // of the info object. If the creation throws, initialized stays false and GCInitLib
            // can be called again.
            lib.systemInfo = CreateDefaultSystemInfo();
            lib.initialized = true;
            if (!lib.firstInitDone) {
                SetLastError(GC_ERR_SUCCESS, "No Error");
                lib.firstInitDone = true;
            }
        }
    } catch (...) {
        status = GC_ERR_ERROR;
    }
    ExitTrace("GCInitLib", status);
    return status;
}

// Shuts down in a fixed order under the mutex: transport layer, flag and info, last error, handle
// registry. The last two steps have separate try blocks, so a failure while clearing the error
// still lets the registry clean-up run and only changes the result to GC_ERR_ERROR.
GC_API GCCloseLib(void)
{
    if (GenTLTraceEnabled(GENTL_TRACE_CALL, 4))
        GenTLTrace("--> Entry to %s", "GCCloseLib");
    LibraryState& lib = Library();
    GC_ERROR status = GC_ERR_SUCCESS;
    RecursiveLock lock(lib.mutex);
    if (!lib.initialized) {
        GENTL_TRACE(GENTL_TRACE_ERROR, 2, "Module not initialized");
        ExitTrace("GCCloseLib", GC_ERR_NOT_INITIALIZED);
        return GC_ERR_NOT_INITIALIZED;
    }
    // Must happen while initialized is still true, because Run would otherwise refuse TLClose. The
    // shutdown goes on whatever TLClose returns.
    const GenTLHandle_t tl = lib.tlHandle.load();
    if (tl != 0)
        TLClose(P(tl));
    lib.initialized = false;
    lib.systemInfo.reset();
    try {
        ClearLastError();
    } catch (...) {
        status = GC_ERR_ERROR;
    }
    try {
        // Comes last because TLClose still needs the registry to find the system module.
        HandleRegistry::Cleanup();
    } catch (...) {
        status = GC_ERR_ERROR;
    }
    ExitTrace("GCCloseLib", status);
    return status;
}

// Works without an open transport layer, since the answer comes from the library's own info object
// and not from a system module.
GC_API GCGetInfo(TL_INFO_CMD iInfoCmd, INFO_DATATYPE* piType, void* pBuffer, size_t* piSize)
{
    ENTRY_TRACE("GCGetInfo", "iInfoCmd=%d, piType=%p, pBuffer=%p, piSize=%p", iInfoCmd, static_cast<void*>(piType),
                pBuffer, static_cast<void*>(piSize));
    return Run("GCGetInfo", ExceptionPolicy::General, [&]() -> GC_ERROR {
        boost::shared_ptr<CDefaultSystemInfo> info = SystemInfo();
        // Possible even after Run's check, when another thread closes the library in between.
        if (!info) {
            GENTL_TRACE(GENTL_TRACE_ERROR, 2, "Module not initialized");
            return GC_ERR_NOT_INITIALIZED;
        }
        if (piType == nullptr || piSize == nullptr)
            return Fail(GC_ERR_INVALID_PARAMETER);
        return Finish(info->GetInfo(iInfoCmd, piType, pBuffer, piSize));
    });
}

// Avoids Run, Fail and Finish, because they store errors of their own and would overwrite the
// record being read. Failures here are returned and traced only, so a consumer can ask for the
// size first and the text next and still see the same error.
GC_API GCGetLastError(GC_ERROR* piErrorCode, char* sErrText, size_t* piSize)
{
    ENTRY_TRACE("GCGetLastError", "piErrorCode=%p, sErrText=%p, piSize=%p", static_cast<void*>(piErrorCode),
                static_cast<void*>(sErrText), static_cast<void*>(piSize));
    GC_ERROR status = GC_ERR_SUCCESS;
    try {
        if (!Library().initialized) {
            status = GC_ERR_NOT_INITIALIZED;
        } else if (piErrorCode == nullptr || piSize == nullptr) {
            status = GC_ERR_INVALID_PARAMETER;
        } else {
            const ThreadSpecificErrorData record = GetLastErrorRecord();
            *piErrorCode = record.code;
            const std::string text = record.hasText ? record.text : GetErrorText(record.code);
            // One byte more than the text, for the NUL. "No Error" has 8 characters, so 9 is
            // needed: a null buffer just reports 9, and a buffer of 9 bytes or more receives the
            // whole text.
            const size_t needed = text.size() + 1;
            if (sErrText == nullptr) {
                *piSize = needed;
            } else if (*piSize >= needed) {
                std::memcpy(sErrText, text.c_str(), needed);
                *piSize = needed;
            } else {
                if (*piSize != 0) {
                    // *piSize is smaller than needed here, so the copy stays inside the text. With
                    // "No Error" and 4 bytes, "No E" is copied, its last byte becomes the NUL, and
                    // the caller gets "No " with *piSize set to 9. A size of 0 is left out because
                    // there is no last byte to terminate.
                    std::memcpy(sErrText, text.c_str(), *piSize);
                    sErrText[*piSize - 1] = '\0';
                }
                *piSize = needed;
                status = GC_ERR_BUFFER_TOO_SMALL;
            }
        }
        if (status != GC_ERR_SUCCESS)
            GENTL_TRACE(GENTL_TRACE_ERROR, 2, "%s", GetErrorText(status));
    } catch (...) {
        status = GC_ERR_ERROR;
    }
    ExitTrace("GCGetLastError", status);
    return status;
}

/* ---------------------------------------------------------------- transport layer */

GC_API TLOpen(TL_HANDLE* phTL)
{
    // Creates, initialises and registers the system module under the library mutex, so of two
    // threads opening at once the second finds the handle already set and gets
    // GC_ERR_RESOURCE_IN_USE.
    ENTRY_TRACE("TLOpen", "phTL=%p", static_cast<void*>(phTL));
    return Run("TLOpen", ExceptionPolicy::General, [&]() -> GC_ERROR {
        LibraryState& lib = Library();
        RecursiveLock lock(lib.mutex);
        // The library may have been closed between Run's check and the lock. With the mutex held,
        // systemInfo can no longer change.
        if (!lib.systemInfo) {
            GENTL_TRACE(GENTL_TRACE_ERROR, 2, "Module not initialized");
            return GC_ERR_NOT_INITIALIZED;
        }
        if (lib.tlHandle.load() != 0)
            return Fail(GC_ERR_RESOURCE_IN_USE);
        if (phTL == nullptr)
            return Fail(GC_ERR_INVALID_PARAMETER);
        boost::shared_ptr<ISystem> system = CreateSystemModule(lib.systemInfo);
        // Done before registration. If it fails, no handle has been given out, tlHandle is still 0
        // and the local reference is released, so TLOpen can be tried again.
        GC_ERROR status = system->Initialize();
        if (status != GC_ERR_SUCCESS)
            return Finish(status);
        const GenTLHandle_t handle = HandleRegistry::Instance().InsertModule(system);
        lib.tlHandle = handle;
        system->SetGenTLModuleHandle(handle);
        *phTL = P(handle);
        return Finish(GC_ERR_SUCCESS);
    });
}

// Accepts only the handle of the TL that is open now; a null handle, any other value or a second
// close gives GC_ERR_INVALID_HANDLE. GCCloseLib calls this while already holding the mutex.
GC_API TLClose(TL_HANDLE hTL)
{
    ENTRY_TRACE("TLClose", "hTL=%p", hTL);
    return Run("TLClose", ExceptionPolicy::General, [&]() -> GC_ERROR {
        LibraryState& lib = Library();
        RecursiveLock lock(lib.mutex);
        if (lib.tlHandle.load() == 0 || hTL == nullptr || H(hTL) != lib.tlHandle.load())
            return Fail(GC_ERR_INVALID_HANDLE);
        auto system = LookupModuleAs<ISystem>(hTL);
        if (!system)
            return Fail(GC_ERR_INVALID_HANDLE);
        // Cleared before Close, so exports that test for an open TL are refused as soon as the
        // shutdown starts. The local shared pointer keeps the system alive until Close has
        // returned.
        lib.tlHandle = 0;
        system->Close();
        return Finish(GC_ERR_SUCCESS);
    });
}

// A wrong handle is reported as GC_ERR_INVALID_PARAMETER here, together with the null pointers,
// while the other TL functions answer it with GC_ERR_INVALID_HANDLE. Sharing one set of checks
// would change the codes that consumers see.
GC_API TLGetInfo(TL_HANDLE hTL, TL_INFO_CMD iInfoCmd, INFO_DATATYPE* piType, void* pBuffer, size_t* piSize)
{
    ENTRY_TRACE("TLGetInfo", "hTL=%p, iInfoCmd=%d, piType=%p, pBuffer=%p, piSize=%p", hTL, iInfoCmd,
                static_cast<void*>(piType), pBuffer, static_cast<void*>(piSize));
    return Run("TLGetInfo", ExceptionPolicy::General, [&]() -> GC_ERROR {
        if (!TLOpenNow())
            return Fail(GC_ERR_NOT_INITIALIZED);
        if (hTL == nullptr || H(hTL) != Library().tlHandle.load() || piType == nullptr || piSize == nullptr)
            return Fail(GC_ERR_INVALID_PARAMETER);
        auto system = LookupModuleAs<ISystem>(hTL);
        if (!system)
            return Fail(GC_ERR_INVALID_HANDLE);
        return Finish(system->GetInfo(iInfoCmd, piType, pBuffer, piSize));
    });
}

// The open-TL test comes before the handle test, so a null handle on a closed TL gives
// GC_ERR_NOT_INITIALIZED. pbChanged goes to the system unchecked.
GC_API TLUpdateInterfaceList(TL_HANDLE hTL, bool8_t* pbChanged, uint64_t iTimeout)
{
    ENTRY_TRACE("TLUpdateInterfaceList", "hTL=%p, pbChanged=%p, iTimeout=%lu", hTL, static_cast<void*>(pbChanged),
                UL(iTimeout));
    return Run("TLUpdateInterfaceList", ExceptionPolicy::General, [&]() -> GC_ERROR {
        if (!TLOpenNow())
            return Fail(GC_ERR_NOT_INITIALIZED);
        if (hTL == nullptr || H(hTL) != Library().tlHandle.load())
            return Fail(GC_ERR_INVALID_HANDLE);
        auto system = LookupModuleAs<ISystem>(hTL);
        if (!system)
            return Fail(GC_ERR_INVALID_HANDLE);
        return Finish(system->UpdateInterfaceList(pbChanged, iTimeout));
    });
}

// Writes out the frame of Run by hand because its exit trace also carries the count. The
// conditions form one chain, so exactly one branch sets status and the order decides the code: a
// closed TL combined with a null piNumIfaces gives GC_ERR_NOT_INITIALIZED.
GC_API TLGetNumInterfaces(TL_HANDLE hTL, uint32_t* piNumIfaces)
{
    ENTRY_TRACE("TLGetNumInterfaces", "hTL=%p, piNumIfaces=%p", hTL, static_cast<void*>(piNumIfaces));
    GC_ERROR status;
    if (!Library().initialized) {
        GENTL_TRACE(GENTL_TRACE_ERROR, 2, "Module not initialized");
        status = GC_ERR_NOT_INITIALIZED;
    } else {
        try {
            if (!TLOpenNow())
                status = Fail(GC_ERR_NOT_INITIALIZED);
            else if (hTL == nullptr || H(hTL) != Library().tlHandle.load())
                status = Fail(GC_ERR_INVALID_HANDLE);
            else if (piNumIfaces == nullptr)
                status = Fail(GC_ERR_INVALID_PARAMETER);
            else if (auto system = LookupModuleAs<ISystem>(hTL))
                status = Finish(system->GetNumInterfaces(piNumIfaces));
            else
                status = Fail(GC_ERR_INVALID_HANDLE);
        } catch (const std::exception& e) {
            status = FailWith(GC_ERR_ERROR, e.what());
        } catch (...) {
            status = FailWith(GC_ERR_ERROR, "Unknown exception.");
        }
    }
    ExitTraceNum("TLGetNumInterfaces", status, piNumIfaces && status == GC_ERR_SUCCESS ? *piNumIfaces : 0);
    return status;
}

// Unlike in TLGetNumInterfaces, a closed TL counts as an invalid handle here. A null sID is passed
// on, and iIndex is not range-checked in this frame.
GC_API TLGetInterfaceID(TL_HANDLE hTL, uint32_t iIndex, char* sID, size_t* piSize)
{
    ENTRY_TRACE("TLGetInterfaceID", "hTL=%p, iIndex=%d, sID=%p, piSize=%p", hTL, static_cast<int>(iIndex),
                static_cast<void*>(sID), static_cast<void*>(piSize));
    return Run("TLGetInterfaceID", ExceptionPolicy::General, [&]() -> GC_ERROR {
        if (!TLOpenNow() || hTL == nullptr || H(hTL) != Library().tlHandle.load())
            return Fail(GC_ERR_INVALID_HANDLE);
        if (piSize == nullptr)
            return Fail(GC_ERR_INVALID_PARAMETER);
        auto system = LookupModuleAs<ISystem>(hTL);
        if (!system)
            return Fail(GC_ERR_INVALID_HANDLE);
        return Finish(system->GetInterfaceID(iIndex, sID, piSize));
    });
}

// A null interface ID has its own code, GC_ERR_INVALID_ID, and is tested before the output
// pointers; TLOpenInterface reports the same case as GC_ERR_INVALID_PARAMETER. The interface is
// named by ID, so no interface handle is needed.
GC_API TLGetInterfaceInfo(TL_HANDLE hTL, const char* sIfaceID, INTERFACE_INFO_CMD iInfoCmd, INFO_DATATYPE* piType,
                          void* pBuffer, size_t* piSize)
{
    ENTRY_TRACE("TLGetInterfaceInfo", "hTL=%p, sIfaceID='%s', iInfoCmd=%d, piType=%p, pBuffer=%p, piSize=%p", hTL,
                Quoted(sIfaceID), iInfoCmd, static_cast<void*>(piType), pBuffer, static_cast<void*>(piSize));
    return Run("TLGetInterfaceInfo", ExceptionPolicy::General, [&]() -> GC_ERROR {
        if (!TLOpenNow() || hTL == nullptr || H(hTL) != Library().tlHandle.load())
            return Fail(GC_ERR_INVALID_HANDLE);
        if (sIfaceID == nullptr)
            return Fail(GC_ERR_INVALID_ID);
        if (piType == nullptr || piSize == nullptr)
            return Fail(GC_ERR_INVALID_PARAMETER);
        auto system = LookupModuleAs<ISystem>(hTL);
        if (!system)
            return Fail(GC_ERR_INVALID_HANDLE);
        return Finish(system->GetInterfaceInfo(sIfaceID, iInfoCmd, piType, pBuffer, piSize));
    });
}

GC_API TLOpenInterface(TL_HANDLE hTL, const char* sIfaceID, IF_HANDLE* phIface)
{
    ENTRY_TRACE("TLOpenInterface", "hTL=%p, phIface=%p", hTL, static_cast<void*>(phIface));
    return Run("TLOpenInterface", ExceptionPolicy::General, [&]() -> GC_ERROR {
        if (!TLOpenNow() || hTL == nullptr || H(hTL) != Library().tlHandle.load())
            return Fail(GC_ERR_INVALID_HANDLE);
        if (sIfaceID == nullptr || phIface == nullptr)
            return Fail(GC_ERR_INVALID_PARAMETER);
        auto system = LookupModuleAs<ISystem>(hTL);
        if (!system)
            return Fail(GC_ERR_INVALID_HANDLE);
        // A local handle takes the result, so a failed open leaves the caller's *phIface as it
        // was.
        GenTLHandle_t handle = 0;
        GC_ERROR status = system->OpenInterface(sIfaceID, &handle);
        if (status == GC_ERR_SUCCESS)
            *phIface = P(handle);
        return Finish(status);
    });
}

/* ---------------------------------------------------------------- ports */

namespace {
// The common checks of the single port functions, in their order.
template <typename Body>
GC_ERROR PortCall(const char* name, ExceptionPolicy policy, PORT_HANDLE hPort, std::initializer_list<bool> nullArgs,
                  Body&& body)
{
    // Null handle and null arguments are refused before the open-TL test, and buffer handles are
    // turned away before the registry is asked. The result of body goes through Finish here, so
    // bodies return the raw port status; calling Finish in them as well would trace it twice.
    return Run(name, policy, [&]() -> GC_ERROR {
        if (hPort == nullptr)
            return Fail(GC_ERR_INVALID_HANDLE);
        // The list was evaluated at the call site, before Run tested the initialised flag, so its
        // conditions should do no more than compare pointers and plain values.
        for (bool isNull : nullArgs)
            if (isNull)
                return Fail(GC_ERR_INVALID_PARAMETER);
        if (!TLOpenNow())
            return Fail(GC_ERR_INVALID_HANDLE);
        if (IsBufferHandle(H(hPort)))
            return Fail(GC_ERR_NOT_IMPLEMENTED);
        boost::shared_ptr<IPort> port = HandleRegistry::Instance().LookupPort(H(hPort));
        if (!port)
            return Fail(GC_ERR_INVALID_HANDLE);
        return Finish(body(*port));
    });
}
} // namespace

GC_API GCGetPortInfo(PORT_HANDLE hPort, PORT_INFO_CMD iInfoCmd, INFO_DATATYPE* piType, void* pBuffer, size_t* piSize)
{
    ENTRY_TRACE("GCGetPortInfo", "hPort=%p, iInfoCmd=%d, piType=%p, pBuffer=%p, piSize=%p", hPort, iInfoCmd,
                static_cast<void*>(piType), pBuffer, static_cast<void*>(piSize));
    return PortCall("GCGetPortInfo", ExceptionPolicy::General, hPort, {piSize == nullptr, piType == nullptr},
                    [&](IPort& port) { return port.GetPortInfo(iInfoCmd, piType, pBuffer, piSize); });
}

GC_API GCGetPortURL(PORT_HANDLE hPort, char* sURL, size_t* piSize)
{
    ENTRY_TRACE("GCGetPortURL", "hPort=%p, sURL=%p, piSize=%p", hPort, static_cast<void*>(sURL),
                static_cast<void*>(piSize));
    return PortCall("GCGetPortURL", ExceptionPolicy::General, hPort, {piSize == nullptr},
                    [&](IPort& port) { return port.GetPortURL(sURL, piSize); });
}

// The count appears only in *piNumURLs: this goes through PortCall, whose exit trace shows the
// status alone.
GC_API GCGetNumPortURLs(PORT_HANDLE hPort, uint32_t* piNumURLs)
{
    ENTRY_TRACE("GCGetNumPortURLs", "hPort=%p, piNumURLs=%p", hPort, static_cast<void*>(piNumURLs));
    return PortCall("GCGetNumPortURLs", ExceptionPolicy::General, hPort, {piNumURLs == nullptr},
                    [&](IPort& port) { return port.GetNumPortURLs(piNumURLs); });
}

GC_API GCGetPortURLInfo(PORT_HANDLE hPort, uint32_t iURLIndex, URL_INFO_CMD iInfoCmd, INFO_DATATYPE* piType,
                        void* pBuffer, size_t* piSize)
{
    ENTRY_TRACE("GCGetPortURLInfo", "hPort=%p, iURLIndex=%u, iInfoCmd=%d, piType=%p, pBuffer=%p, piSize=%p", hPort,
                iURLIndex, iInfoCmd, static_cast<void*>(piType), pBuffer, static_cast<void*>(piSize));
    return PortCall("GCGetPortURLInfo", ExceptionPolicy::General, hPort, {piSize == nullptr, piType == nullptr},
                    [&](IPort& port) { return port.GetPortURLInfo(iURLIndex, iInfoCmd, piType, pBuffer, piSize); });
}

// With the Port policy, a std::out_of_range or std::invalid_argument thrown by the port comes back
// as GC_ERR_INVALID_ADDRESS. The trace runs before the null checks, so it prints -1 as the size
// when piSize is null.
GC_API GCReadPort(PORT_HANDLE hPort, uint64_t iAddress, void* pBuffer, size_t* piSize)
{
    ENTRY_TRACE("GCReadPort", "hPort=%p, iAddress=0x%lx, pBuffer=%p, iSize=%d", hPort, UL(iAddress), pBuffer,
                piSize ? static_cast<int>(*piSize) : -1);
    return PortCall("GCReadPort", ExceptionPolicy::Port, hPort, {piSize == nullptr, pBuffer == nullptr},
                    [&](IPort& port) { return port.ReadPort(iAddress, pBuffer, piSize); });
}

// Uses the same checks and exception mapping as GCReadPort; a CRegisterMap::access_error from the
// write becomes GC_ERR_ACCESS_DENIED.
GC_API GCWritePort(PORT_HANDLE hPort, uint64_t iAddress, const void* pBuffer, size_t* piSize)
{
    ENTRY_TRACE("GCWritePort", "hPort=%p, iAddress=0x%lx, pBuffer=%p, iSize=%d", hPort, UL(iAddress), pBuffer,
                piSize ? static_cast<int>(*piSize) : -1);
    return PortCall("GCWritePort", ExceptionPolicy::Port, hPort, {piSize == nullptr, pBuffer == nullptr},
                    [&](IPort& port) { return port.WritePort(iAddress, pBuffer, piSize); });
}

GC_API GCWritePortStacked(PORT_HANDLE hPort, PORT_REGISTER_STACK_ENTRY* pEntries, size_t* piNumEntries)
{
    ENTRY_TRACE("GCWritePortStacked", "hPort=%p, pEntries=%p, piNumEntries=%p", hPort, static_cast<void*>(pEntries),
                static_cast<void*>(piNumEntries));
    return Run("GCWritePortStacked", ExceptionPolicy::Port, [&]() -> GC_ERROR {
        // The order differs from PortCall: the open-TL test comes before the null arguments, so
        // with both wrong the result is GC_ERR_INVALID_HANDLE.
        if (hPort == nullptr || !TLOpenNow())
            return Fail(GC_ERR_INVALID_HANDLE);
        if (piNumEntries == nullptr || pEntries == nullptr)
            return Fail(GC_ERR_INVALID_PARAMETER);
        if (IsBufferHandle(H(hPort)))
            return Fail(GC_ERR_NOT_IMPLEMENTED);
        boost::shared_ptr<IPort> port = HandleRegistry::Instance().LookupPort(H(hPort));
        if (!port)
            return Fail(GC_ERR_INVALID_HANDLE);
        // Entries are written in order and the first failure ends the call, without undoing
        // anything. If the second of three entries fails, the first stays written and the third is
        // not tried.
        for (size_t i = 0; i < *piNumEntries; ++i) {
            if (pEntries[i].pBuffer == nullptr)
                return Fail(GC_ERR_INVALID_PARAMETER);
            GC_ERROR status = port->WritePort(pEntries[i].Address, pEntries[i].pBuffer, &pEntries[i].Size);
            if (status != GC_ERR_SUCCESS)
                return Finish(status);
        }
        return Finish(GC_ERR_SUCCESS);
    });
}

GC_API GCReadPortStacked(PORT_HANDLE hPort, PORT_REGISTER_STACK_ENTRY* pEntries, size_t* piNumEntries)
{
    ENTRY_TRACE("GCReadPortStacked", "hPort=%p, pEntries=%p, piNumEntries=%p", hPort, static_cast<void*>(pEntries),
                static_cast<void*>(piNumEntries));
    // Read before the run because *piNumEntries is overwritten at the end. A null pointer counts
    // as 0 here and is refused inside the body.
    const size_t requested = piNumEntries ? *piNumEntries : 0;
    // Lives outside the body, so the number of finished reads survives an early return or an
    // exception.
    size_t done = 0;
    GC_ERROR status = Run("GCReadPortStacked", ExceptionPolicy::Port, [&]() -> GC_ERROR {
        // Tested first here, so a buffer handle gives GC_ERR_NOT_IMPLEMENTED even when no TL is
        // open; GCWritePortStacked answers GC_ERR_INVALID_HANDLE in that case.
        if (IsBufferHandle(H(hPort)))
            return Fail(GC_ERR_NOT_IMPLEMENTED);
        if (hPort == nullptr || !TLOpenNow())
            return Fail(GC_ERR_INVALID_HANDLE);
        if (pEntries == nullptr || piNumEntries == nullptr)
            return Fail(GC_ERR_INVALID_PARAMETER);
        boost::shared_ptr<IPort> port = HandleRegistry::Instance().LookupPort(H(hPort));
        if (!port)
            return Fail(GC_ERR_INVALID_HANDLE);
        // done goes up only after a read has succeeded. With 5 entries requested and the read at
        // index 2 failing, it stays at 2.
        for (; done < requested; ++done) {
            if (pEntries[done].pBuffer == nullptr)
                return Fail(GC_ERR_INVALID_PARAMETER);
            GC_ERROR result = port->ReadPort(pEntries[done].Address, pEntries[done].pBuffer, &pEntries[done].Size);
            if (result != GC_ERR_SUCCESS)
                return Finish(result);
        }
        return Finish(GC_ERR_SUCCESS);
    });
    // Runs for every outcome: the caller gets the number of good reads, 2 in the example above, or
    // 0 when the call was refused before the loop, which includes a library that is not
    // initialised.
    if (piNumEntries)
        *piNumEntries = done;
    return status;
}

/* ---------------------------------------------------------------- events */

GC_API GCRegisterEvent(EVENTSRC_HANDLE hEventSrc, EVENT_TYPE iEventID, EVENT_HANDLE* phEvent)
{
    ENTRY_TRACE("GCRegisterEvent", "hEventSrc=%p, iEventID=%d, phEvent=%p", hEventSrc, iEventID,
                static_cast<void*>(phEvent));
    // There is no open-TL test; the registry look-up alone decides whether the handle is an event
    // source. Buffer handles are refused with GC_ERR_NOT_IMPLEMENTED, and *phEvent is written only
    // on success.
    return Run("GCRegisterEvent", ExceptionPolicy::General, [&]() -> GC_ERROR {
        if (hEventSrc == nullptr)
            return Fail(GC_ERR_INVALID_HANDLE);
        if (phEvent == nullptr)
            return Fail(GC_ERR_INVALID_PARAMETER);
        if (IsBufferHandle(H(hEventSrc)))
            return Fail(GC_ERR_NOT_IMPLEMENTED);
        auto source = HandleRegistry::Instance().LookupEventSource(H(hEventSrc));
        if (!source)
            return Fail(GC_ERR_INVALID_HANDLE);
        GenTLHandle_t handle = 0;
        GC_ERROR status = source->RegisterEvent(iEventID, &handle);
        if (status == GC_ERR_SUCCESS)
            *phEvent = P(handle);
        return Finish(status);
    });
}

// Takes the source and the event type, not the event handle, since that pair names the
// registration. The checks follow GCRegisterEvent without the output pointer.
GC_API GCUnregisterEvent(EVENTSRC_HANDLE hEventSrc, EVENT_TYPE iEventID)
{
    ENTRY_TRACE("GCUnregisterEvent", "hEventSrc=%p, iEventID=%d", hEventSrc, iEventID);
    return Run("GCUnregisterEvent", ExceptionPolicy::General, [&]() -> GC_ERROR {
        if (hEventSrc == nullptr)
            return Fail(GC_ERR_INVALID_HANDLE);
        if (IsBufferHandle(H(hEventSrc)))
            return Fail(GC_ERR_NOT_IMPLEMENTED);
        auto source = HandleRegistry::Instance().LookupEventSource(H(hEventSrc));
        if (!source)
            return Fail(GC_ERR_INVALID_HANDLE);
        return Finish(source->UnregisterEvent(iEventID));
    });
}

namespace {
// The common frame of the functions that take an event handle. The local shared pointer keeps the
// event alive while body runs, so an unregistration on another thread cannot destroy it during a
// wait. As in PortCall, body returns the raw status and Finish is applied here.
template <typename Body>
GC_ERROR EventCall(const char* name, EVENT_HANDLE hEvent, std::initializer_list<bool> nullArgs, Body&& body)
{
    return Run(name, ExceptionPolicy::General, [&]() -> GC_ERROR {
        if (hEvent == nullptr)
            return Fail(GC_ERR_INVALID_HANDLE);
        for (bool isNull : nullArgs)
            if (isNull)
                return Fail(GC_ERR_INVALID_PARAMETER);
        boost::shared_ptr<IEvent> event = HandleRegistry::Instance().LookupEvent(H(hEvent));
        if (!event)
            return Fail(GC_ERR_INVALID_HANDLE);
        return Finish(body(*event));
    });
}
} // namespace

// Only piSize is required; pBuffer goes to the event even when null. The library mutex is not held
// during GetData, so a long wait does not block exports on other threads that need it.
GC_API EventGetData(EVENT_HANDLE hEvent, void* pBuffer, size_t* piSize, uint64_t iTimeout)
{
    ENTRY_TRACE("EventGetData", "hEvent=%p, pBuffer=%p, piSize=%p, iTimeout=%lu", hEvent, pBuffer,
                static_cast<void*>(piSize), UL(iTimeout));
    return EventCall("EventGetData", hEvent, {piSize == nullptr},
                     [&](IEvent& event) { return event.GetData(pBuffer, piSize, iTimeout); });
}

GC_API EventGetInfo(EVENT_HANDLE hEvent, EVENT_INFO_CMD iInfoCmd, INFO_DATATYPE* piType, void* pBuffer, size_t* piSize)
{
    ENTRY_TRACE("EventGetInfo", "hEvent=%p, iInfoCmd=%d, piType=%p, pBuffer=%p, piSize=%p", hEvent, iInfoCmd,
                static_cast<void*>(piType), pBuffer, static_cast<void*>(piSize));
    return EventCall("EventGetInfo", hEvent, {piSize == nullptr || piType == nullptr},
                     [&](IEvent& event) { return event.GetInfo(iInfoCmd, piType, pBuffer, piSize); });
}

// pInBuffer is an input, a block of event data to be interpreted, so it must be present with a
// size above 0. pOutBuffer is not checked.
GC_API EventGetDataInfo(EVENT_HANDLE hEvent, const void* pInBuffer, size_t iInSize, EVENT_DATA_INFO_CMD iInfoCmd,
                        INFO_DATATYPE* piType, void* pOutBuffer, size_t* piOutSize)
{
    ENTRY_TRACE("EventGetDataInfo",
                "hEvent=%p, pInBuffer=%p, iInSize=%lu, iInfoCmd=%d, piType=%p, pOutBuffer=%p, piOutSize=%p", hEvent,
                pInBuffer, UL(iInSize), iInfoCmd, static_cast<void*>(piType), pOutBuffer,
                static_cast<void*>(piOutSize));
    return EventCall(
        "EventGetDataInfo", hEvent, {piOutSize == nullptr || pInBuffer == nullptr || iInSize == 0 || piType == nullptr},
        [&](IEvent& event) { return event.GetDataInfo(pInBuffer, iInSize, iInfoCmd, piType, pOutBuffer, piOutSize); });
}

GC_API EventFlush(EVENT_HANDLE hEvent)
{
    ENTRY_TRACE("EventFlush", "hEvent=%p", hEvent);
    return EventCall("EventFlush", hEvent, {}, [&](IEvent& event) { return event.Flush(); });
}

// Can run while another thread is inside EventGetData on the same event: each frame holds its own
// shared pointer and neither takes the library mutex.
GC_API EventKill(EVENT_HANDLE hEvent)
{
    ENTRY_TRACE("EventKill", "hEvent=%p", hEvent);
    return EventCall("EventKill", hEvent, {}, [&](IEvent& event) { return event.Kill(); });
}

/* ---------------------------------------------------------------- interface */

namespace {
// Runs body on the module of a handle of kind T. Device and stream handles
// need no open-TL check of their own (RequireOpenTL false): they are
// registered only while their interface, and so the TL, is open.
template <typename T, bool RequireOpenTL = true, typename Body>
GC_ERROR ModuleCall(const char* name, const void* handle, std::initializer_list<bool> nullArgs, Body&& body)
{
    // Returns the body's status untouched, so unlike in PortCall and EventCall the body must call
    // Finish or Fail itself. Arguments are tested before the look-up, so a null argument with an
    // unknown handle gives GC_ERR_INVALID_PARAMETER.
    return Run(name, ExceptionPolicy::General, [&]() -> GC_ERROR {
        if ((RequireOpenTL && !TLOpenNow()) || handle == nullptr)
            return Fail(GC_ERR_INVALID_HANDLE);
        for (bool isNull : nullArgs)
            if (isNull)
                return Fail(GC_ERR_INVALID_PARAMETER);
        boost::shared_ptr<T> module = LookupModuleAs<T>(handle);
        if (!module)
            return Fail(GC_ERR_INVALID_HANDLE);
        return body(*module);
    });
}

// Looks the system up afresh from the stored handle. The TL can close after ModuleCall has tested
// it, so IFClose and IFGetInfo check the result for null.
boost::shared_ptr<ISystem> OpenSystem() { return LookupModuleAs<ISystem>(Library().tlHandle.load()); }
} // namespace

// The parent system closes the interface by ID. The string behind c_str() lives until
// CloseInterface has returned, even if GetID gives a temporary, because the call is one full
// expression.
GC_API IFClose(IF_HANDLE hIface)
{
    ENTRY_TRACE("IFClose", "hIface=%p", hIface);
    return ModuleCall<IInterface>("IFClose", hIface, {}, [&](IInterface& iface) -> GC_ERROR {
        auto system = OpenSystem();
        if (!system)
            return Fail(GC_ERR_INVALID_HANDLE);
        return Finish(system->CloseInterface(iface.GetID().c_str()));
    });
}

// The system answers for the interface's ID, not the interface itself, which is the route
// TLGetInterfaceInfo takes too.
GC_API IFGetInfo(IF_HANDLE hIface, INTERFACE_INFO_CMD iInfoCmd, INFO_DATATYPE* piType, void* pBuffer, size_t* piSize)
{
    ENTRY_TRACE("IFGetInfo", "hIface=%p, iInfoCmd=%d, piType=%p, pBuffer=%p, piSize=%p", hIface, iInfoCmd,
                static_cast<void*>(piType), pBuffer, static_cast<void*>(piSize));
    return ModuleCall<IInterface>(
        "IFGetInfo", hIface, {piType == nullptr || piSize == nullptr}, [&](IInterface& iface) -> GC_ERROR {
            auto system = OpenSystem();
            if (!system)
                return Fail(GC_ERR_INVALID_HANDLE);
            return Finish(system->GetInterfaceInfo(iface.GetID().c_str(), iInfoCmd, piType, pBuffer, piSize));
        });
}

// The changed flag is optional as far as this frame goes: a null pbChanged is passed on.
GC_API IFUpdateDeviceList(IF_HANDLE hIface, bool8_t* pbChanged, uint64_t iTimeout)
{
    ENTRY_TRACE("IFUpdateDeviceList", "hIface=%p, pbChanged=%p, iTimeout=%lu", hIface, static_cast<void*>(pbChanged),
                UL(iTimeout));
    return ModuleCall<IInterface>("IFUpdateDeviceList", hIface, {}, [&](IInterface& iface) {
        return Finish(iface.UpdateDeviceList(pbChanged, iTimeout));
    });
}

// The frame is written out as in TLGetNumInterfaces so that the exit trace can show the count. A
// closed TL gives GC_ERR_INVALID_HANDLE here, not GC_ERR_NOT_INITIALIZED.
GC_API IFGetNumDevices(IF_HANDLE hIface, uint32_t* piNumDevices)
{
    ENTRY_TRACE("IFGetNumDevices", "hIface=%p, piNumDevices=%p", hIface, static_cast<void*>(piNumDevices));
    GC_ERROR status;
    if (!Library().initialized) {
        GENTL_TRACE(GENTL_TRACE_ERROR, 2, "Module not initialized");
        status = GC_ERR_NOT_INITIALIZED;
    } else {
        try {
            // Declared ahead of the chain because it is assigned inside one of the conditions,
            // where the doubled parentheses mark the assignment as intended.
            boost::shared_ptr<IInterface> iface;
            if (!TLOpenNow() || hIface == nullptr)
                status = Fail(GC_ERR_INVALID_HANDLE);
            else if (piNumDevices == nullptr)
                status = Fail(GC_ERR_INVALID_PARAMETER);
            else if ((iface = LookupModuleAs<IInterface>(hIface)))
                status = Finish(iface->GetNumDevices(piNumDevices));
            else
                status = Fail(GC_ERR_INVALID_HANDLE);
        } catch (const std::exception& e) {
            status = FailWith(GC_ERR_ERROR, e.what());
        } catch (...) {
            status = FailWith(GC_ERR_ERROR, "Unknown exception.");
        }
    }
    ExitTraceNum("IFGetNumDevices", status, piNumDevices && status == GC_ERR_SUCCESS ? *piNumDevices : 0);
    return status;
}

GC_API IFGetDeviceID(IF_HANDLE hIface, uint32_t iIndex, char* sIDeviceID, size_t* piSize)
{
    ENTRY_TRACE("IFGetDeviceID", "hIface=%p, iIndex=%d, sIDeviceID=%p, piSize=%p", hIface, static_cast<int>(iIndex),
                static_cast<void*>(sIDeviceID), static_cast<void*>(piSize));
    return ModuleCall<IInterface>("IFGetDeviceID", hIface, {piSize == nullptr}, [&](IInterface& iface) {
        return Finish(iface.GetDeviceID(iIndex, sIDeviceID, piSize));
    });
}

// A null device ID has no code of its own, unlike a null interface ID in TLGetInterfaceInfo: the
// three conditions share GC_ERR_INVALID_PARAMETER.
GC_API IFGetDeviceInfo(IF_HANDLE hIface, const char* sDeviceID, DEVICE_INFO_CMD iInfoCmd, INFO_DATATYPE* piType,
                       void* pBuffer, size_t* piSize)
{
    ENTRY_TRACE("IFGetDeviceInfo", "hIface=%p, sDeviceID='%s', iInfoCmd=%d, piType=%p, pBuffer=%p, piSize=%p", hIface,
                Quoted(sDeviceID), iInfoCmd, static_cast<void*>(piType), pBuffer, static_cast<void*>(piSize));
    return ModuleCall<IInterface>(
        "IFGetDeviceInfo", hIface, {sDeviceID == nullptr || piType == nullptr || piSize == nullptr},
        [&](IInterface& iface) { return Finish(iface.GetDeviceInfo(sDeviceID, iInfoCmd, piType, pBuffer, piSize)); });
}

GC_API IFOpenDevice(IF_HANDLE hIface, const char* sDeviceID, DEVICE_ACCESS_FLAGS iOpenFlags, DEV_HANDLE* phDevice)
{
    ENTRY_TRACE("IFOpenDevice", "hIface=%p, sDeviceID='%s', iOpenFlags=%d, phDevice=%p", hIface, Quoted(sDeviceID),
                iOpenFlags, static_cast<void*>(phDevice));
    // Values from 5 to 999 are refused as a bad parameter; the rest are left to the interface. So
    // 4 and 1000 pass, while 5 and 999 do not. The cast makes the comparison unsigned.
    const uint32_t flags = static_cast<uint32_t>(iOpenFlags);
    return ModuleCall<IInterface>("IFOpenDevice", hIface,
                                  {sDeviceID == nullptr || phDevice == nullptr || (flags >= 5 && flags <= 999)},
                                  [&](IInterface& iface) -> GC_ERROR {
                                      GenTLHandle_t handle = 0;
                                      GC_ERROR status = iface.OpenDevice(sDeviceID, iOpenFlags, &handle);
                                      if (status == GC_ERR_SUCCESS)
                                          *phDevice = P(handle);
                                      return Finish(status);
                                  });
}

GC_API IFGetParentTL(IF_HANDLE hIface, TL_HANDLE* phSystem)
{
    ENTRY_TRACE("IFGetParentTL", "hIface=%p, phSystem=%p", hIface, static_cast<void*>(phSystem));
    return ModuleCall<IInterface>("IFGetParentTL", hIface, {phSystem == nullptr}, [&](IInterface& iface) {
        *phSystem = P(iface.GetParent());
        return Finish(GC_ERR_SUCCESS);
    });
}

/* ---------------------------------------------------------------- device */

namespace {
// Device functions need no open transport layer check of their own: a device
// handle is registered only while its interface (and so the TL) is open.
template <typename Body>
GC_ERROR DeviceCall(const char* name, DEV_HANDLE hDevice, std::initializer_list<bool> nullArgs, Body&& body)
{
    // Passing false drops only the TLOpenNow test. A handle that no longer resolves to an IDevice
    // is caught by the look-up and gives GC_ERR_INVALID_HANDLE.
    return ModuleCall<IDevice, false>(name, hDevice, nullArgs, std::forward<Body>(body));
}
} // namespace

// The parent interface closes the device by ID. ModuleCall holds a shared pointer to the device
// for the whole body, so the object stays valid even if the interface releases it.
GC_API DevClose(DEV_HANDLE hDevice)
{
    ENTRY_TRACE("DevClose", "hDevice=%p", hDevice);
    return DeviceCall("DevClose", hDevice, {}, [&](IDevice& device) -> GC_ERROR {
        auto iface = LookupModuleAs<IInterface>(device.GetParent());
        if (!iface)
            return Fail(GC_ERR_INVALID_HANDLE);
        return Finish(iface->CloseDevice(device.GetID().c_str()));
    });
}

// Answered by the parent interface for the device's ID, as in IFGetDeviceInfo. Without a parent
// there is nothing to ask, so the result is GC_ERR_INVALID_HANDLE even though hDevice itself was
// found.
GC_API DevGetInfo(DEV_HANDLE hDevice, DEVICE_INFO_CMD iInfoCmd, INFO_DATATYPE* piType, void* pBuffer, size_t* piSize)
{
    ENTRY_TRACE("DevGetInfo", "hDevice=%p, iInfoCmd=%d, piType=%p, pBuffer=%p, piSize=%p", hDevice, iInfoCmd,
                static_cast<void*>(piType), pBuffer, static_cast<void*>(piSize));
    return DeviceCall(
        "DevGetInfo", hDevice, {piType == nullptr || piSize == nullptr}, [&](IDevice& device) -> GC_ERROR {
            auto iface = LookupModuleAs<IInterface>(device.GetParent());
            if (!iface)
                return Fail(GC_ERR_INVALID_HANDLE);
            return Finish(iface->GetDeviceInfo(device.GetID().c_str(), iInfoCmd, piType, pBuffer, piSize));
        });
}

// Another written-out counting frame, but without the open-TL test, in line with DeviceCall. The
// handle is tested before the pointer, so two nulls give GC_ERR_INVALID_HANDLE.
GC_API DevGetNumDataStreams(DEV_HANDLE hDevice, uint32_t* piNumDataStreams)
{
    ENTRY_TRACE("DevGetNumDataStreams", "hDevice=%p, piNumDataStreams=%p", hDevice,
                static_cast<void*>(piNumDataStreams));
    GC_ERROR status;
    if (!Library().initialized) {
        GENTL_TRACE(GENTL_TRACE_ERROR, 2, "Module not initialized");
        status = GC_ERR_NOT_INITIALIZED;
    } else {
        try {
            boost::shared_ptr<IDevice> device;
            if (hDevice == nullptr)
                status = Fail(GC_ERR_INVALID_HANDLE);
            else if (piNumDataStreams == nullptr)
                status = Fail(GC_ERR_INVALID_PARAMETER);
            else if ((device = LookupModuleAs<IDevice>(hDevice)))
                status = Finish(device->GetNumDataStreams(piNumDataStreams));
            else
                status = Fail(GC_ERR_INVALID_HANDLE);
        } catch (const std::exception& e) {
            status = FailWith(GC_ERR_ERROR, e.what());
        } catch (...) {
            status = FailWith(GC_ERR_ERROR, "Unknown exception.");
        }
    }
    ExitTraceNum("DevGetNumDataStreams", status, piNumDataStreams && status == GC_ERR_SUCCESS ? *piNumDataStreams : 0);
    return status;
}

GC_API DevGetDataStreamID(DEV_HANDLE hDevice, uint32_t iIndex, char* sDataStreamID, size_t* piSize)
{
    ENTRY_TRACE("DevGetDataStreamID", "hDevice=%p, iIndex=%u, sDataStreamID=%p, piSize=%p", hDevice, iIndex,
                static_cast<void*>(sDataStreamID), static_cast<void*>(piSize));
    return DeviceCall("DevGetDataStreamID", hDevice, {piSize == nullptr},
                      [&](IDevice& device) { return Finish(device.GetDataStreamID(iIndex, sDataStreamID, piSize)); });
}

// Gives out a port handle, to be used with GCReadPort and the other port functions and not with
// the device functions.
GC_API DevGetPort(DEV_HANDLE hDevice, PORT_HANDLE* phRemoteDevice)
{
    ENTRY_TRACE("DevGetPort", "hDevice=%p, phRemoteDevice=%p", hDevice, static_cast<void*>(phRemoteDevice));
    return DeviceCall("DevGetPort", hDevice, {phRemoteDevice == nullptr}, [&](IDevice& device) -> GC_ERROR {
        GenTLHandle_t handle = 0;
        GC_ERROR status = device.GetPort(&handle);
        if (status == GC_ERR_SUCCESS)
            *phRemoteDevice = P(handle);
        return Finish(status);
    });
}

// A null ID is refused here, while an ID the device does not accept is reported through the status
// of OpenDataStream. *phDataStream changes only on success.
GC_API DevOpenDataStream(DEV_HANDLE hDevice, const char* sDataStreamID, DS_HANDLE* phDataStream)
{
    ENTRY_TRACE("DevOpenDataStream", "hDevice=%p, sDataStreamID='%s', phDataStream=%p", hDevice, Quoted(sDataStreamID),
                static_cast<void*>(phDataStream));
    return DeviceCall("DevOpenDataStream", hDevice, {sDataStreamID == nullptr || phDataStream == nullptr},
                      [&](IDevice& device) -> GC_ERROR {
                          GenTLHandle_t handle = 0;
                          GC_ERROR status = device.OpenDataStream(sDataStreamID, &handle);
                          if (status == GC_ERR_SUCCESS)
                              *phDataStream = P(handle);
                          return Finish(status);
                      });
}

GC_API DevGetParentIF(DEV_HANDLE hDevice, IF_HANDLE* phIface)
{
    ENTRY_TRACE("DevGetParentIF", "hDevice=%p, phIface=%p", hDevice, static_cast<void*>(phIface));
    return DeviceCall("DevGetParentIF", hDevice, {phIface == nullptr}, [&](IDevice& device) {
        *phIface = P(device.GetParent());
        return Finish(GC_ERR_SUCCESS);
    });
}

/* ---------------------------------------------------------------- data stream */

namespace {
// Stream counterpart of DeviceCall. A handle that does not resolve to an IStream, such as a device
// handle passed by mistake, gives GC_ERR_INVALID_HANDLE.
template <typename Body>
GC_ERROR StreamCall(const char* name, DS_HANDLE hDataStream, std::initializer_list<bool> nullArgs, Body&& body)
{
    return ModuleCall<IStream, false>(name, hDataStream, nullArgs, std::forward<Body>(body));
}
} // namespace

// Goes up to the parent device, which closes the stream by ID, the same pattern as DevClose and
// IFClose one and two levels higher.
GC_API DSClose(DS_HANDLE hDataStream)
{
    ENTRY_TRACE("DSClose", "hDataStream=%p", hDataStream);
    return StreamCall("DSClose", hDataStream, {}, [&](IStream& stream) -> GC_ERROR {
        auto device = LookupModuleAs<IDevice>(stream.GetParent());
        if (!device)
            return Fail(GC_ERR_INVALID_HANDLE);
        return Finish(device->CloseDataStream(stream.GetID().c_str()));
    });
}

// Unlike IFGetInfo and DevGetInfo, this asks the module itself and needs no parent.
GC_API DSGetInfo(DS_HANDLE hDataStream, STREAM_INFO_CMD iInfoCmd, INFO_DATATYPE* piType, void* pBuffer, size_t* piSize)
{
    ENTRY_TRACE("DSGetInfo", "hDataStream=%p, iInfoCmd=%d, piType=%p, pBuffer=%p, piSize=%p", hDataStream, iInfoCmd,
                static_cast<void*>(piType), pBuffer, static_cast<void*>(piSize));
    return StreamCall("DSGetInfo", hDataStream, {piType == nullptr || piSize == nullptr},
                      [&](IStream& stream) { return Finish(stream.GetInfo(iInfoCmd, piType, pBuffer, piSize)); });
}

// A size of 0 is refused just like a null phBuffer. pPrivate is not examined, only handed to the
// stream.
GC_API DSAllocAndAnnounceBuffer(DS_HANDLE hDataStream, size_t iSize, void* pPrivate, BUFFER_HANDLE* phBuffer)
{
    ENTRY_TRACE("DSAllocAndAnnounceBuffer", "hDataStream=%p, iSize=%lu, pPrivate=%p, phBuffer=%p", hDataStream,
                UL(iSize), pPrivate, static_cast<void*>(phBuffer));
    return StreamCall("DSAllocAndAnnounceBuffer", hDataStream, {phBuffer == nullptr || iSize == 0},
                      [&](IStream& stream) -> GC_ERROR {
                          // Starts at 0 because *phBuffer is written whatever the status is. If
                          // the stream fails without setting handle, the caller gets a null buffer
                          // handle instead of an old value.
                          GenTLHandle_t handle = 0;
                          GC_ERROR status = stream.AllocAndAnnounceBuffer(iSize, pPrivate, &handle);
                          *phBuffer = P(handle);
                          return Finish(status);
                      });
}

// The memory comes from the caller here, so pBuffer is required along with the size. As in
// DSAllocAndAnnounceBuffer, *phBuffer is written after a failure status too.
GC_API DSAnnounceBuffer(DS_HANDLE hDataStream, void* pBuffer, size_t iSize, void* pPrivate, BUFFER_HANDLE* phBuffer)
{
    ENTRY_TRACE("DSAnnounceBuffer", "hDataStream=%p, pBuffer=%p, iSize=%llu, pPrivate=%p, phBuffer=%p", hDataStream,
                pBuffer, static_cast<unsigned long long>(iSize), pPrivate, static_cast<void*>(phBuffer));
    return StreamCall("DSAnnounceBuffer", hDataStream, {phBuffer == nullptr || iSize == 0 || pBuffer == nullptr},
                      [&](IStream& stream) -> GC_ERROR {
                          GenTLHandle_t handle = 0;
                          GC_ERROR status = stream.AnnounceBuffer(pBuffer, iSize, pPrivate, &handle);
                          *phBuffer = P(handle);
                          return Finish(status);
                      });
}

// The operation is not validated; its name is looked up only for the trace, and any value goes on
// to FlushQueue.
GC_API DSFlushQueue(DS_HANDLE hDataStream, ACQ_QUEUE_TYPE iOperation)
{
    ENTRY_TRACE("DSFlushQueue", "hDataStream=%p, iOperation=%d:%s", hDataStream, iOperation,
                QueueOperationName(iOperation));
    return StreamCall("DSFlushQueue", hDataStream, {},
                      [&](IStream& stream) { return Finish(stream.FlushQueue(iOperation)); });
}

// Unlike the two announce functions, this leaves *phBuffer alone when the stream reports a
// failure.
GC_API DSGetBufferID(DS_HANDLE hDataStream, uint32_t iIndex, BUFFER_HANDLE* phBuffer)
{
    ENTRY_TRACE("DSGetBufferID", "hDataStream=%p, iIndex=%d, phBuffer=%p", hDataStream, static_cast<int>(iIndex),
                static_cast<void*>(phBuffer));
    return StreamCall("DSGetBufferID", hDataStream, {phBuffer == nullptr}, [&](IStream& stream) -> GC_ERROR {
        GenTLHandle_t handle = 0;
        GC_ERROR status = stream.GetBufferID(iIndex, &handle);
        if (status == GC_ERR_SUCCESS)
            *phBuffer = P(handle);
        return Finish(status);
    });
}

// A buffer handle with all bits set is refused as a bad parameter. A null hBuffer is not tested
// and reaches the stream as handle 0.
GC_API DSGetBufferInfo(DS_HANDLE hDataStream, BUFFER_HANDLE hBuffer, BUFFER_INFO_CMD iInfoCmd, INFO_DATATYPE* piType,
                       void* pBuffer, size_t* piSize)
{
    ENTRY_TRACE("DSGetBufferInfo", "hDataStream=%p, hBuffer=%p, iInfoCmd=%d, piType=%p, pBuffer=%p, piSize=%p",
                hDataStream, hBuffer, iInfoCmd, static_cast<void*>(piType), pBuffer, static_cast<void*>(piSize));
    return StreamCall(
        "DSGetBufferInfo", hDataStream, {piType == nullptr || piSize == nullptr || H(hBuffer) == ~GenTLHandle_t(0)},
        [&](IStream& stream) { return Finish(stream.GetBufferInfo(H(hBuffer), iInfoCmd, piType, pBuffer, piSize)); });
}

// Uses Run directly because a null hBuffer gives GC_ERR_INVALID_HANDLE here, while the argument
// list of StreamCall can only lead to GC_ERR_INVALID_PARAMETER. DSRevokeBuffer takes that second
// route, so the two answer a null buffer differently.
GC_API DSQueueBuffer(DS_HANDLE hDataStream, BUFFER_HANDLE hBuffer)
{
    ENTRY_TRACE("DSQueueBuffer", "hDataStream=%p, hBuffer=%p", hDataStream, hBuffer);
    return Run("DSQueueBuffer", ExceptionPolicy::General, [&]() -> GC_ERROR {
        if (hDataStream == nullptr || hBuffer == nullptr)
            return Fail(GC_ERR_INVALID_HANDLE);
        auto stream = LookupModuleAs<IStream>(hDataStream);
        if (!stream)
            return Fail(GC_ERR_INVALID_HANDLE);
        return Finish(stream->QueueBuffer(H(hBuffer)));
    });
}

// ppBuffer and ppPrivate go to the stream untested and do not appear in the trace.
GC_API DSRevokeBuffer(DS_HANDLE hDataStream, BUFFER_HANDLE hBuffer, void** ppBuffer, void** ppPrivate)
{
    ENTRY_TRACE("DSRevokeBuffer", "hDataStream=%p, hBuffer=%p", hDataStream, hBuffer);
    return StreamCall("DSRevokeBuffer", hDataStream, {hBuffer == nullptr},
                      [&](IStream& stream) { return Finish(stream.RevokeBuffer(H(hBuffer), ppBuffer, ppPrivate)); });
}

// Only the stream handle is checked; the flags and the number to acquire are left to the stream.
GC_API DSStartAcquisition(DS_HANDLE hDataStream, ACQ_START_FLAGS iStartFlags, uint64_t iNumToAcquire)
{
    ENTRY_TRACE("DSStartAcquisition", "hDataStream=%p, iStartFlags%d, iNumToAcquire=%lu", hDataStream, iStartFlags,
                UL(iNumToAcquire));
    return StreamCall("DSStartAcquisition", hDataStream, {},
                      [&](IStream& stream) { return Finish(stream.StartAcquisition(iStartFlags, iNumToAcquire)); });
}

GC_API DSStopAcquisition(DS_HANDLE hDataStream, ACQ_STOP_FLAGS iStopFlags)
{
    ENTRY_TRACE("DSStopAcquisition", "hDataStream=%p, iStopFlags=%d", hDataStream, iStopFlags);
    return StreamCall("DSStopAcquisition", hDataStream, {},
                      [&](IStream& stream) { return Finish(stream.StopAcquisition(iStopFlags)); });
}

GC_API DSGetBufferChunkData(DS_HANDLE hDataStream, BUFFER_HANDLE hBuffer, SINGLE_CHUNK_DATA* pChunkData,
                            size_t* piNumChunks)
{
    ENTRY_TRACE("DSGetBufferChunkData", "hDataStream=%p, hBuffer=%p, pChunkData=%p, piNumChunks=%p", hDataStream,
                hBuffer, static_cast<void*>(pChunkData), static_cast<void*>(piNumChunks));
    return StreamCall("DSGetBufferChunkData", hDataStream, {piNumChunks == nullptr}, [&](IStream& stream) {
        GC_ERROR status = stream.GetBufferChunkData(H(hBuffer), pChunkData, piNumChunks);
        // Success with no chunks is turned into GC_ERR_NO_DATA, so a successful return means that
        // at least one chunk was reported. *piNumChunks can be read because the null check has
        // already passed.
        if (status == GC_ERR_SUCCESS && *piNumChunks == 0)
            status = GC_ERR_NO_DATA;
        return Finish(status);
    });
}

GC_API DSGetParentDev(DS_HANDLE hDataStream, DEV_HANDLE* phDevice)
{
    ENTRY_TRACE("DSGetParentDev", "hDataStream=%p, phDevice=%p", hDataStream, static_cast<void*>(phDevice));
    return StreamCall("DSGetParentDev", hDataStream, {phDevice == nullptr}, [&](IStream& stream) {
        *phDevice = P(stream.GetParent());
        return Finish(GC_ERR_SUCCESS);
    });
}

// The number of parts is not in the exit trace, because StreamCall logs only the status.
GC_API DSGetNumBufferParts(DS_HANDLE hDataStream, BUFFER_HANDLE hBuffer, uint32_t* piNumParts)
{
    ENTRY_TRACE("DSGetNumBufferParts", "hDataStream=%p, hBuffer=%p, piNumParts=%p", hDataStream, hBuffer,
                static_cast<void*>(piNumParts));
    return StreamCall("DSGetNumBufferParts", hDataStream, {piNumParts == nullptr},
                      [&](IStream& stream) { return Finish(stream.GetNumBufferParts(H(hBuffer), piNumParts)); });
}

// A part is named by its buffer handle and index. Neither is checked here; only piType and piSize
// are required.
GC_API DSGetBufferPartInfo(DS_HANDLE hDataStream, BUFFER_HANDLE hBuffer, uint32_t iPartIndex,
                           BUFFER_PART_INFO_CMD iInfoCmd, INFO_DATATYPE* piType, void* pBuffer, size_t* piSize)
{
    ENTRY_TRACE("DSGetBufferPartInfo",
                "hDataStream=%p, hBuffer=%p, iPartIndex=%d, iInfoCmd=%d, piType=%p, pBuffer=%p, piSize=%p", hDataStream,
                hBuffer, static_cast<int>(iPartIndex), iInfoCmd, static_cast<void*>(piType), pBuffer,
                static_cast<void*>(piSize));
    return StreamCall(
        "DSGetBufferPartInfo", hDataStream, {piType == nullptr || piSize == nullptr}, [&](IStream& stream) {
            return Finish(stream.GetBufferPartInfo(H(hBuffer), iPartIndex, iInfoCmd, piType, pBuffer, piSize));
        });
}
