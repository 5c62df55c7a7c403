// One loaded GenTL producer: its entry points and its opened system module.
#pragma once

#include <GenTL/GenTL.h>

#include <algorithm>
#include <cstring>
#include <mutex>
#include <stdexcept>
#include <string>

namespace Zelto::Internal::GenTL {

struct SFunctions
{
    PGCInitLib GCInitLib = nullptr;
    PGCCloseLib GCCloseLib = nullptr;
    PGCGetLastError GCGetLastError = nullptr;
    PGCReadPort GCReadPort = nullptr;
    PGCWritePort GCWritePort = nullptr;
    PGCGetPortURL GCGetPortURL = nullptr;
    PGCGetNumPortURLs GCGetNumPortURLs = nullptr;
    PGCGetPortURLInfo GCGetPortURLInfo = nullptr;
    PGCRegisterEvent GCRegisterEvent = nullptr;
    PGCUnregisterEvent GCUnregisterEvent = nullptr;
    PEventGetData EventGetData = nullptr;
    PEventKill EventKill = nullptr;
    PEventFlush EventFlush = nullptr;
    PTLOpen TLOpen = nullptr;
    PTLClose TLClose = nullptr;
    PTLGetInfo TLGetInfo = nullptr;
    PTLGetNumInterfaces TLGetNumInterfaces = nullptr;
    PTLGetInterfaceID TLGetInterfaceID = nullptr;
    PTLGetInterfaceInfo TLGetInterfaceInfo = nullptr;
    PTLOpenInterface TLOpenInterface = nullptr;
    PTLUpdateInterfaceList TLUpdateInterfaceList = nullptr;
    PIFClose IFClose = nullptr;
    PIFGetNumDevices IFGetNumDevices = nullptr;
    PIFGetDeviceID IFGetDeviceID = nullptr;
    PIFUpdateDeviceList IFUpdateDeviceList = nullptr;
    PIFGetDeviceInfo IFGetDeviceInfo = nullptr;
    PIFOpenDevice IFOpenDevice = nullptr;
    PDevGetPort DevGetPort = nullptr;
    PDevGetNumDataStreams DevGetNumDataStreams = nullptr;
    PDevGetDataStreamID DevGetDataStreamID = nullptr;
    PDevOpenDataStream DevOpenDataStream = nullptr;
    PDevClose DevClose = nullptr;
    PDSAnnounceBuffer DSAnnounceBuffer = nullptr;
    PDSFlushQueue DSFlushQueue = nullptr;
    PDSStartAcquisition DSStartAcquisition = nullptr;
    PDSStopAcquisition DSStopAcquisition = nullptr;
    PDSGetInfo DSGetInfo = nullptr;
    PDSClose DSClose = nullptr;
    PDSRevokeBuffer DSRevokeBuffer = nullptr;
    PDSQueueBuffer DSQueueBuffer = nullptr;
    PDSGetBufferInfo DSGetBufferInfo = nullptr;
};

class CLibrary
{
public:
    // Loads, initialises and opens the system module; throws
    // std::runtime_error with the reason.
    explicit CLibrary(const std::string& path);
    CLibrary(const CLibrary&) = delete;
    CLibrary& operator=(const CLibrary&) = delete;
    // The producer stays loaded: its threads and handles may outlive us.
    ~CLibrary() = default;

    const SFunctions& F() const { return m_f; }
    TL_HANDLE System() const { return m_tl; }
    const std::string& Path() const { return m_path; }

    // Throws GenICam::RuntimeException with the producer's last error text
    // when `error` is not success: the SDK's callers catch the GenICam
    // exceptions.
    void Check(GC_ERROR error, const char* what) const;
    std::string LastError(GC_ERROR error) const;

    std::string TlString(TL_INFO_CMD cmd) const;

private:
    std::string m_path;
    void* m_handle = nullptr;
    SFunctions m_f;
    TL_HANDLE m_tl = nullptr;
};

// The longest text a producer's info string, id or URL may be; a size query
// answering more is taken as a failure rather than allocated.
constexpr size_t MaxInfoStringSize = 64 * 1024;

// Reads a string answer of a GenTL info function: size query, then data.
// The text ends at its first NUL or at the size the producer gave, whichever
// comes first, never beyond the buffer.
template <class Query>
std::string InfoString(Query&& query)
{
    INFO_DATATYPE type = INFO_DATATYPE_UNKNOWN;
    size_t size = 0;
    if (query(&type, nullptr, &size) != GC_ERR_SUCCESS || size == 0 || size > MaxInfoStringSize)
        return {};
    std::string text(size, '\0');
    if (query(&type, &text[0], &size) != GC_ERR_SUCCESS)
        return {};
    text.resize(std::min(size, text.size()));
    text.resize(std::strlen(text.c_str()));
    return text;
}

} // namespace Zelto::Internal::GenTL
