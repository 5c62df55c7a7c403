/*
 * Loads a GenTL producer and makes it ready for use in the constructor: the shared object is
 * opened, its entry points are copied into a table, the library is initialised and the system
 * module opened. A failure in any of these steps throws std::runtime_error, so an object that
 * exists has its mandatory entry points and a system handle. Afterwards other code calls through
 * the table and passes the results to Check, which throws a GenICam exception with the text
 * LastError builds.
 */
#include "GenTLLibrary.h"

#include <GenICam/GCException.h>

#include <cstring>
#include <dlfcn.h>

namespace Zelto::Internal::GenTL {

namespace {

// T is deduced from the table's member, so the untyped address gets exactly that member's function
// pointer type.
template <class T>
void Resolve(void* handle, T& target, const char* name)
{
    target = reinterpret_cast<T>(dlsym(handle, name));
    if (!target)
        throw std::runtime_error(std::string("it does not export ") + name);
}

} // namespace

CLibrary::CLibrary(const std::string& path) : m_path(path)
{
    // RTLD_NOW reports unresolved symbols here instead of at a later call. RTLD_LOCAL keeps this
    // producer's exports, whose names other producers share, out of later symbol lookups.
    m_handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!m_handle) {
        const char* error = dlerror();
        throw std::runtime_error(std::string("cannot load it: ") + (error ? error : "unknown reason"));
    }
#define ZS_RESOLVE(name) Resolve(m_handle, m_f.name, #name)
    ZS_RESOLVE(GCInitLib);
    ZS_RESOLVE(GCCloseLib);
    ZS_RESOLVE(GCGetLastError);
    ZS_RESOLVE(GCReadPort);
    ZS_RESOLVE(GCWritePort);
    ZS_RESOLVE(GCGetPortURL);
    ZS_RESOLVE(GCRegisterEvent);
    ZS_RESOLVE(GCUnregisterEvent);
    ZS_RESOLVE(EventGetData);
    ZS_RESOLVE(EventKill);
    ZS_RESOLVE(EventFlush);
    ZS_RESOLVE(TLOpen);
    ZS_RESOLVE(TLClose);
    ZS_RESOLVE(TLGetInfo);
    ZS_RESOLVE(TLGetNumInterfaces);
    ZS_RESOLVE(TLGetInterfaceID);
    ZS_RESOLVE(TLGetInterfaceInfo);
    ZS_RESOLVE(TLOpenInterface);
    ZS_RESOLVE(TLUpdateInterfaceList);
    ZS_RESOLVE(IFClose);
    ZS_RESOLVE(IFGetNumDevices);
    ZS_RESOLVE(IFGetDeviceID);
    ZS_RESOLVE(IFUpdateDeviceList);
    ZS_RESOLVE(IFGetDeviceInfo);
    ZS_RESOLVE(IFOpenDevice);
    ZS_RESOLVE(DevGetPort);
    ZS_RESOLVE(DevGetNumDataStreams);
    ZS_RESOLVE(DevGetDataStreamID);
    ZS_RESOLVE(DevOpenDataStream);
    ZS_RESOLVE(DevClose);
    ZS_RESOLVE(DSAnnounceBuffer);
    ZS_RESOLVE(DSFlushQueue);
    ZS_RESOLVE(DSStartAcquisition);
    ZS_RESOLVE(DSStopAcquisition);
    ZS_RESOLVE(DSGetInfo);
    ZS_RESOLVE(DSClose);
    ZS_RESOLVE(DSRevokeBuffer);
    ZS_RESOLVE(DSQueueBuffer);
    ZS_RESOLVE(DSGetBufferInfo);
#undef ZS_RESOLVE
    // Optional (GenTL 1.1 and later).
    m_f.GCGetNumPortURLs = reinterpret_cast<PGCGetNumPortURLs>(dlsym(m_handle, "GCGetNumPortURLs"));
    // Both stay null where they are not exported; NodeMapOfPort tests them and otherwise uses
    // GCGetPortURL.
    m_f.GCGetPortURLInfo = reinterpret_cast<PGCGetPortURLInfo>(dlsym(m_handle, "GCGetPortURLInfo"));

    const GC_ERROR init = m_f.GCInitLib();
    if (init != GC_ERR_SUCCESS && init != GC_ERR_RESOURCE_IN_USE)
        throw std::runtime_error("GCInitLib failed: " + LastError(init));
    const GC_ERROR open = m_f.TLOpen(&m_tl);
    if (open != GC_ERR_SUCCESS) {
        // The text is fetched before GCCloseLib, while the library is still initialised. The
        // library is closed only if this constructor initialised it, not when GCInitLib answered
        // that it was in use already.
        const std::string reason = LastError(open);
        if (init == GC_ERR_SUCCESS)
            m_f.GCCloseLib();
        throw std::runtime_error("TLOpen failed: " + reason);
    }
}

std::string CLibrary::LastError(GC_ERROR error) const
{
    if (!m_f.GCGetLastError)
        return "error " + std::to_string(error);
    GC_ERROR code = 0;
    char message[512] = {};
    size_t size = sizeof message;
    // Without a stored text the caller's own code is all there is to report.
    if (m_f.GCGetLastError(&code, message, &size) != GC_ERR_SUCCESS || !message[0])
        return "error " + std::to_string(error);
    // The thread's last error is the failure's own code and text: a producer
    // may answer the call with a marker of its own (a code in the range left
    // to producers) that only says it stored them.
    if (code != GC_ERR_SUCCESS && error <= GC_ERR_CUSTOM_ID)
        error = code;
    return "error " + std::to_string(error) + " (" + std::string(message, strnlen(message, sizeof message)) + ")";
}

void CLibrary::Check(GC_ERROR error, const char* what) const
{
    if (error != GC_ERR_SUCCESS)
        throw GenICam::RuntimeException(std::string(what) + " failed: " + LastError(error));
}

std::string CLibrary::TlString(TL_INFO_CMD cmd) const
{
    // InfoString runs this lambda twice, for the size and then for the data. A failed query gives
    // an empty string, not an exception.
    return InfoString(
        [&](INFO_DATATYPE* type, void* buffer, size_t* size) { return m_f.TLGetInfo(m_tl, cmd, type, buffer, size); });
}

} // namespace Zelto::Internal::GenTL
