// The exported GenTL functions of the library and the transport layer
// module: initialisation and close, the library's information and last
// error, opening the system and its interfaces.

#include "GenTLCallFrame.h"

#include "DefaultDevice.h"
#include "DefaultStream.h"
#include "ProducerModel.h"
#include "SystemMCM.h"

#include <boost/make_shared.hpp>

#include <cstring>

using namespace GenTLCallFrame;

// The state is a function-local static, so it is built on the first call, whichever static
// initialiser or export asks first, and C++11 makes that construction thread-safe. The library and
// system functions below share this one object for the mutex, the initialised flag, the system
// info and the handle of the open system.
GenTLCallFrame::LibraryState& GenTLCallFrame::Library()
{
    static LibraryState state;
    return state;
}

namespace {

// Copies the shared pointer under the library mutex, so the caller keeps the info object alive
// even if GCCloseLib resets the member a moment later. The result is empty before GCInitLib and
// after GCCloseLib.
boost::shared_ptr<CDefaultSystemInfo> SystemInfo()
{
    LibraryState& lib = Library();
    RecursiveLock lock(lib.mutex);
    return lib.systemInfo;
}

// At load: the loading thread starts with "not initialised" as its last error.
struct LoadTimeSetup
{
    // Builds the shared state and fetches the handle registry while the library loads, not inside
    // the first exported call.
    LoadTimeSetup()
    {
        Library();
        HandleRegistry::Instance();
        SetLastError(GC_ERR_NOT_INITIALIZED, nullptr);
    }
} g_loadTimeSetup;

} // namespace

// The library's identity.
boost::shared_ptr<CDefaultSystemInfo> CreateDefaultSystemInfo()
{
    // The object made here is used twice: GCGetInfo answers its queries from it, and TLOpen passes
    // it to the system module.
    return boost::make_shared<CDefaultSystemInfo>("GenTLProducerKlixSystem", "Vardek", ProducerModel::kModelName,
                                                  "1.0.0.0", "Custom", 6, "Vardek Klix GenTL Producer");
}

/* ---------------------------------------------------------------- library */

GC_API GCInitLib(void)
{
    // GCInitLib and GCCloseLib do not go through Run. They trace entry and exit themselves and
    // turn exceptions into a status with their own try blocks.
    if (GenTLTraceEnabled(GENTL_TRACE_CALL, 4))
        GenTLTrace("--> Entry to %s", "GCInitLib");
    LibraryState& lib = Library();
    GC_ERROR status = GC_ERR_SUCCESS;
    try {
        RecursiveLock lock(lib.mutex);
        // Initialisation is not counted. A second GCInitLib is refused, and a single GCCloseLib
        // closes the library: the sequence init, init, close leaves it uninitialised.
        if (lib.initialized) {
            status = Fail(GC_ERR_RESOURCE_IN_USE);
        } else {
            // The info object is made before the flag is set. If its creation throws, the library
            // still counts as uninitialised and GCInitLib can be called again.
            lib.systemInfo = CreateDefaultSystemInfo();
            lib.initialized = true;
            // GCCloseLib does not reset firstInitDone, so only the first initialisation replaces
            // the load-time error record with "No Error". After a later close and init this step
            // is skipped.
            if (!lib.firstInitDone) {
                SetLastError(GC_ERR_SUCCESS, "No Error");
                lib.firstInitDone = true;
            }
        }
    } catch (...) {
        // Exceptions must not cross the C interface, so whatever was thrown reaches the caller as
        // GC_ERR_ERROR.
        status = GC_ERR_ERROR;
    }
    ExitTrace("GCInitLib", status);
    return status;
}

GC_API GCCloseLib(void)
{
    if (GenTLTraceEnabled(GENTL_TRACE_CALL, 4))
        GenTLTrace("--> Entry to %s", "GCCloseLib");
    LibraryState& lib = Library();
    GC_ERROR status = GC_ERR_SUCCESS;
    // Held until the function returns, so GCInitLib and TLOpen in other threads wait for the whole
    // teardown. TLClose takes the same mutex again below, which works only because the lock is
    // recursive.
    RecursiveLock lock(lib.mutex);
    // A close before GCInitLib, or a second close in a row, ends here and changes nothing.
    if (!lib.initialized) {
        GENTL_TRACE(GENTL_TRACE_ERROR, 2, "Module not initialized");
        ExitTrace("GCCloseLib", GC_ERR_NOT_INITIALIZED);
        return GC_ERR_NOT_INITIALIZED;
    }
    // A system the application left open is closed for it. TLClose also sets tlHandle back to 0;
    // otherwise TLOpen would answer GC_ERR_RESOURCE_IN_USE after the next initialisation. Its
    // status is dropped, so a failure there does not stop the library from closing.
    const GenTLHandle_t tl = lib.tlHandle.load();
    if (tl != 0)
        TLClose(P(tl));
    lib.initialized = false;
    // GCGetInfo and TLOpen test this pointer, while GCGetLastError tests the flag, so both have to
    // be reset for all three to report "not initialised".
    lib.systemInfo.reset();
    // Clearing the error and cleaning up the registry have separate try blocks, so an exception in
    // the first does not skip the second. Either one changes the result to GC_ERR_ERROR, but the
    // library is closed by then in any case.
    try {
        ClearLastError();
    } catch (...) {
        status = GC_ERR_ERROR;
    }
    try {
        // The registry has to come after TLClose, which still looks the system up in it.
        HandleRegistry::Cleanup();
    } catch (...) {
        status = GC_ERR_ERROR;
    }
    ExitTrace("GCCloseLib", status);
    return status;
}

GC_API GCGetInfo(TL_INFO_CMD iInfoCmd, INFO_DATATYPE* piType, void* pBuffer, size_t* piSize)
{
    ENTRY_TRACE("GCGetInfo", "iInfoCmd=%d, piType=%p, pBuffer=%p, piSize=%p", iInfoCmd, static_cast<void*>(piType),
                pBuffer, static_cast<void*>(piSize));
    return Run("GCGetInfo", ExceptionPolicy::General, [&]() -> GC_ERROR {
        // The mutex is already released when this returns; the local shared pointer alone keeps
        // the info object valid while GetInfo runs.
        boost::shared_ptr<CDefaultSystemInfo> info = SystemInfo();
        if (!info) {
            GENTL_TRACE(GENTL_TRACE_ERROR, 2, "Module not initialized");
            return GC_ERR_NOT_INITIALIZED;
        }
        // Checked after the library state, so null pointers passed to an uninitialised library
        // give GC_ERR_NOT_INITIALIZED. pBuffer is not tested and goes on to GetInfo as it is.
        if (piType == nullptr || piSize == nullptr)
            return Fail(GC_ERR_INVALID_PARAMETER);
        return Finish(info->GetInfo(iInfoCmd, piType, pBuffer, piSize));
    });
}

// Sets its status directly instead of using Run, Fail and Finish. It returns and traces its own
// failures but does not call SetLastError, so asking for the last error does not itself store a
// new one.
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
            // Works on a local copy, so the code and the text returned belong to the same error.
            // The code is written before the text is handled, so the caller gets it even when the
            // text buffer is too small.
            const ThreadSpecificErrorData record = GetLastErrorRecord();
            *piErrorCode = record.code;
            // A text stored with the error takes precedence; without one, the general wording for
            // the code is used.
            const std::string text = record.hasText ? record.text : GetErrorText(record.code);
            // The terminating zero counts: "No Error" has 8 characters and needs 9 bytes.
            const size_t needed = text.size() + 1;
            // A null text buffer is a size query: it succeeds and only reports the bytes needed.
            if (sErrText == nullptr) {
                *piSize = needed;
            } else if (*piSize >= needed) {
                std::memcpy(sErrText, text.c_str(), needed);
                *piSize = needed;
            } else {
                // Gives a short buffer as much text as fits, still zero-terminated. With "No
                // Error" and a size of 4 the caller gets "No " and the zero, *piSize becomes 9 and
                // the result is GC_ERR_BUFFER_TOO_SMALL. Size 0 is left out because *piSize - 1
                // would wrap round and write outside the buffer.
                if (*piSize != 0) {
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
    ENTRY_TRACE("TLOpen", "phTL=%p", static_cast<void*>(phTL));
    return Run("TLOpen", ExceptionPolicy::General, [&]() -> GC_ERROR {
        LibraryState& lib = Library();
        // Held from the in-use test until the new handle is stored, so two threads cannot both
        // open a system.
        RecursiveLock lock(lib.mutex);
        if (!lib.systemInfo) {
            GENTL_TRACE(GENTL_TRACE_ERROR, 2, "Module not initialized");
            return GC_ERR_NOT_INITIALIZED;
        }
        if (lib.tlHandle.load() != 0)
            return Fail(GC_ERR_RESOURCE_IN_USE);
        if (phTL == nullptr)
            return Fail(GC_ERR_INVALID_PARAMETER);
        boost::shared_ptr<ISystem> system = CreateSystemModule(lib.systemInfo);
        // Initialisation comes before registration. If it fails, no handle has been issued and
        // tlHandle is still 0, so the caller can simply try TLOpen again.
        GC_ERROR status = system->Initialize();
        if (status != GC_ERR_SUCCESS)
            return Finish(status);
        // The handle exists only once the module is in the registry, so the system is told its own
        // handle afterwards. The caller's variable is written last, when everything is in place.
        const GenTLHandle_t handle = HandleRegistry::Instance().InsertModule(system);
        lib.tlHandle = handle;
        system->SetGenTLModuleHandle(handle);
        *phTL = P(handle);
        return Finish(GC_ERR_SUCCESS);
    });
}

GC_API TLClose(TL_HANDLE hTL)
{
    ENTRY_TRACE("TLClose", "hTL=%p", hTL);
    return Run("TLClose", ExceptionPolicy::General, [&]() -> GC_ERROR {
        LibraryState& lib = Library();
        RecursiveLock lock(lib.mutex);
        // Only the handle of the currently open system is accepted. After a close tlHandle is 0,
        // so closing twice gives GC_ERR_INVALID_HANDLE.
        if (lib.tlHandle.load() == 0 || hTL == nullptr || H(hTL) != lib.tlHandle.load())
            return Fail(GC_ERR_INVALID_HANDLE);
        auto system = LookupModuleAs<ISystem>(hTL);
        if (!system)
            return Fail(GC_ERR_INVALID_HANDLE);
        // Cleared before Close, so functions that compare their handle with tlHandle already
        // refuse it while the system is being taken apart. A TLOpen from another thread waits for
        // the mutex until Close has returned.
        lib.tlHandle = 0;
        system->Close();
        return Finish(GC_ERR_SUCCESS);
    });
}

GC_API TLGetInfo(TL_HANDLE hTL, TL_INFO_CMD iInfoCmd, INFO_DATATYPE* piType, void* pBuffer, size_t* piSize)
{
    ENTRY_TRACE("TLGetInfo", "hTL=%p, iInfoCmd=%d, piType=%p, pBuffer=%p, piSize=%p", hTL, iInfoCmd,
                static_cast<void*>(piType), pBuffer, static_cast<void*>(piSize));
    return Run("TLGetInfo", ExceptionPolicy::General, [&]() -> GC_ERROR {
        if (!TLOpenNow())
            return Fail(GC_ERR_NOT_INITIALIZED);
        // A null or foreign handle shares the code of the null pointers here;
        // GC_ERR_INVALID_HANDLE is left for a matching handle that does not resolve to a system.
        if (hTL == nullptr || H(hTL) != Library().tlHandle.load() || piType == nullptr || piSize == nullptr)
            return Fail(GC_ERR_INVALID_PARAMETER);
        auto system = LookupModuleAs<ISystem>(hTL);
        if (!system)
            return Fail(GC_ERR_INVALID_HANDLE);
        return Finish(system->GetInfo(iInfoCmd, piType, pBuffer, piSize));
    });
}

GC_API TLUpdateInterfaceList(TL_HANDLE hTL, bool8_t* pbChanged, uint64_t iTimeout)
{
    ENTRY_TRACE("TLUpdateInterfaceList", "hTL=%p, pbChanged=%p, iTimeout=%lu", hTL, static_cast<void*>(pbChanged),
                UL(iTimeout));
    return Run("TLUpdateInterfaceList", ExceptionPolicy::General, [&]() -> GC_ERROR {
        // With no system open, this function, TLGetInfo and TLGetNumInterfaces answer
        // GC_ERR_NOT_INITIALIZED, whereas the interface ID, info and open functions answer
        // GC_ERR_INVALID_HANDLE.
        if (!TLOpenNow())
            return Fail(GC_ERR_NOT_INITIALIZED);
        if (hTL == nullptr || H(hTL) != Library().tlHandle.load())
            return Fail(GC_ERR_INVALID_HANDLE);
        auto system = LookupModuleAs<ISystem>(hTL);
        if (!system)
            return Fail(GC_ERR_INVALID_HANDLE);
        // pbChanged is passed on untested, so handling a null pointer is up to the system.
        return Finish(system->UpdateInterfaceList(pbChanged, iTimeout));
    });
}

GC_API TLGetNumInterfaces(TL_HANDLE hTL, uint32_t* piNumIfaces)
{
    ENTRY_TRACE("TLGetNumInterfaces", "hTL=%p, piNumIfaces=%p", hTL, static_cast<void*>(piNumIfaces));
    return RunCounting("TLGetNumInterfaces", piNumIfaces, [&]() -> GC_ERROR {
        if (!TLOpenNow())
            return Fail(GC_ERR_NOT_INITIALIZED);
        if (hTL == nullptr || H(hTL) != Library().tlHandle.load())
            return Fail(GC_ERR_INVALID_HANDLE);
        // The handle is judged first: a wrong handle together with a null counter gives
        // GC_ERR_INVALID_HANDLE.
        if (piNumIfaces == nullptr)
            return Fail(GC_ERR_INVALID_PARAMETER);
        auto system = LookupModuleAs<ISystem>(hTL);
        if (!system)
            return Fail(GC_ERR_INVALID_HANDLE);
        return Finish(system->GetNumInterfaces(piNumIfaces));
    });
}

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
        // Neither the index nor sID is tested here; the system decides about an index out of range
        // and a null buffer.
        return Finish(system->GetInterfaceID(iIndex, sID, piSize));
    });
}

GC_API TLGetInterfaceInfo(TL_HANDLE hTL, const char* sIfaceID, INTERFACE_INFO_CMD iInfoCmd, INFO_DATATYPE* piType,
                          void* pBuffer, size_t* piSize)
{
    ENTRY_TRACE("TLGetInterfaceInfo", "hTL=%p, sIfaceID='%s', iInfoCmd=%d, piType=%p, pBuffer=%p, piSize=%p", hTL,
                Quoted(sIfaceID), iInfoCmd, static_cast<void*>(piType), pBuffer, static_cast<void*>(piSize));
    return Run("TLGetInterfaceInfo", ExceptionPolicy::General, [&]() -> GC_ERROR {
        if (!TLOpenNow() || hTL == nullptr || H(hTL) != Library().tlHandle.load())
            return Fail(GC_ERR_INVALID_HANDLE);
        // A missing ID has its own code here, while TLOpenInterface reports it as
        // GC_ERR_INVALID_PARAMETER.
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
        // The system fills a local handle, so *phIface keeps its old value unless the interface
        // was opened.
        GenTLHandle_t handle = 0;
        GC_ERROR status = system->OpenInterface(sIfaceID, &handle);
        if (status == GC_ERR_SUCCESS)
            *phIface = P(handle);
        return Finish(status);
    });
}
