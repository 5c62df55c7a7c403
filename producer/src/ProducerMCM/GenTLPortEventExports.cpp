// The exported GenTL functions of ports (register access and the XML
// description's URLs) and of events.

#include "GenTLCallFrame.h"

using namespace GenTLCallFrame;

/* ---------------------------------------------------------------- ports */

namespace {
// The common checks of the single port functions, in their order.
template <typename Body>
GC_ERROR PortCall(const char* name, ExceptionPolicy policy, PORT_HANDLE hPort, std::initializer_list<bool> nullArgs,
                  Body&& body)
{
    // The order of the checks decides which error wins. A null handle with a null argument gives
    // GC_ERR_INVALID_HANDLE; a non-null handle with a null argument gives GC_ERR_INVALID_PARAMETER
    // even when no system is open, because TLOpenNow is asked later.
    return Run(name, policy, [&]() -> GC_ERROR {
        if (hPort == nullptr)
            return Fail(GC_ERR_INVALID_HANDLE);
        // The caller has already compared its pointers with null, so only the results arrive here.
        // Each of them leads to the same code, so their order in the list does not matter.
        for (bool isNull : nullArgs)
            if (isNull)
                return Fail(GC_ERR_INVALID_PARAMETER);
        if (!TLOpenNow())
            return Fail(GC_ERR_INVALID_HANDLE);
        // Tested before the registry lookup, so a buffer handle is answered with "not implemented"
        // and not as an unknown handle. Buffers offer no port functions here.
        if (IsBufferHandle(H(hPort)))
            return Fail(GC_ERR_NOT_IMPLEMENTED);
        // The shared pointer is held until the body has returned, so the port object stays alive
        // during the access even if another thread closes its module.
        boost::shared_ptr<IPort> port = HandleRegistry::Instance().LookupPort(H(hPort));
        if (!port)
            return Fail(GC_ERR_INVALID_HANDLE);
        // The body returns the port's plain status and Finish is applied here, so the functions
        // below must not call Finish themselves.
        return Finish(body(*port));
    });
}
} // namespace

GC_API GCGetPortInfo(PORT_HANDLE hPort, PORT_INFO_CMD iInfoCmd, INFO_DATATYPE* piType, void* pBuffer, size_t* piSize)
{
    ENTRY_TRACE("GCGetPortInfo", "hPort=%p, iInfoCmd=%d, piType=%p, pBuffer=%p, piSize=%p", hPort, iInfoCmd,
                static_cast<void*>(piType), pBuffer, static_cast<void*>(piSize));
    // pBuffer is missing from the null list on purpose of the interface: GenTL callers pass a null
    // buffer to ask for the size, so it has to reach the port.
    return PortCall("GCGetPortInfo", ExceptionPolicy::General, hPort, {piSize == nullptr, piType == nullptr},
                    [&](IPort& port) { return port.GetPortInfo(iInfoCmd, piType, pBuffer, piSize); });
}

GC_API GCGetPortURL(PORT_HANDLE hPort, char* sURL, size_t* piSize)
{
    ENTRY_TRACE("GCGetPortURL", "hPort=%p, sURL=%p, piSize=%p", hPort, static_cast<void*>(sURL),
                static_cast<void*>(piSize));
    // Only piSize is required; a null sURL is passed on to the port, as in a size query.
    return PortCall("GCGetPortURL", ExceptionPolicy::General, hPort, {piSize == nullptr},
                    [&](IPort& port) { return port.GetPortURL(sURL, piSize); });
}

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
    // The URL index is not compared with the number of URLs here, so the port has to refuse one
    // that is out of range.
    return PortCall("GCGetPortURLInfo", ExceptionPolicy::General, hPort, {piSize == nullptr, piType == nullptr},
                    [&](IPort& port) { return port.GetPortURLInfo(iURLIndex, iInfoCmd, piType, pBuffer, piSize); });
}

GC_API GCReadPort(PORT_HANDLE hPort, uint64_t iAddress, void* pBuffer, size_t* piSize)
{
    // The size is printed by value before any argument has been checked, hence the guard: a null
    // piSize is traced as -1 and refused afterwards by PortCall.
    ENTRY_TRACE("GCReadPort", "hPort=%p, iAddress=0x%lx, pBuffer=%p, iSize=%d", hPort, UL(iAddress), pBuffer,
                piSize ? static_cast<int>(*piSize) : -1);
    // Unlike the information functions, a register access needs its buffer, so a null pBuffer is
    // refused. The four functions that read or write registers run under ExceptionPolicy::Port,
    // the others in this group under General.
    return PortCall("GCReadPort", ExceptionPolicy::Port, hPort, {piSize == nullptr, pBuffer == nullptr},
                    [&](IPort& port) { return port.ReadPort(iAddress, pBuffer, piSize); });
}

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
    // Spells out its checks instead of using PortCall, and in another order: the open system is
    // tested before the arguments. With no system open and a null pEntries the result is
    // GC_ERR_INVALID_HANDLE, where GCWritePort with a null buffer would give
    // GC_ERR_INVALID_PARAMETER.
    return Run("GCWritePortStacked", ExceptionPolicy::Port, [&]() -> GC_ERROR {
        if (hPort == nullptr || !TLOpenNow())
            return Fail(GC_ERR_INVALID_HANDLE);
        if (piNumEntries == nullptr || pEntries == nullptr)
            return Fail(GC_ERR_INVALID_PARAMETER);
        if (IsBufferHandle(H(hPort)))
            return Fail(GC_ERR_NOT_IMPLEMENTED);
        boost::shared_ptr<IPort> port = HandleRegistry::Instance().LookupPort(H(hPort));
        if (!port)
            return Fail(GC_ERR_INVALID_HANDLE);
        // Entries are written in array order up to the first failure, and nothing is rolled back.
        // If the second of three has a null buffer, the first is already written and the third is
        // not attempted. A count of 0 succeeds without any access.
        for (size_t i = 0; i < *piNumEntries; ++i) {
            if (pEntries[i].pBuffer == nullptr)
                return Fail(GC_ERR_INVALID_PARAMETER);
            // The port gets a pointer to the entry's own Size, so a size it changes shows up in
            // the caller's array.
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
    // Read before the checks in the body have run, so a null counter has to be handled here; it
    // counts as 0 until the body refuses it.
    const size_t requested = piNumEntries ? *piNumEntries : 0;
    // Declared outside the body so that the number of finished reads is still known after the body
    // has returned early.
    size_t done = 0;
    GC_ERROR status = Run("GCReadPortStacked", ExceptionPolicy::Port, [&]() -> GC_ERROR {
        if (IsBufferHandle(H(hPort)))
            return Fail(GC_ERR_NOT_IMPLEMENTED);
        if (hPort == nullptr || !TLOpenNow())
            return Fail(GC_ERR_INVALID_HANDLE);
        if (pEntries == nullptr || piNumEntries == nullptr)
            return Fail(GC_ERR_INVALID_PARAMETER);
        boost::shared_ptr<IPort> port = HandleRegistry::Instance().LookupPort(H(hPort));
        if (!port)
            return Fail(GC_ERR_INVALID_HANDLE);
        // The counter moves on only after a successful read, so it always equals the number of
        // entries read. If the third of five fails, done stays at 2 and entries four and five are
        // not attempted.
        for (; done < requested; ++done) {
            // Each buffer is tested only when its turn comes, so the entries before a null one
            // have already been read.
            if (pEntries[done].pBuffer == nullptr)
                return Fail(GC_ERR_INVALID_PARAMETER);
            GC_ERROR result = port->ReadPort(pEntries[done].Address, pEntries[done].pBuffer, &pEntries[done].Size);
            if (result != GC_ERR_SUCCESS)
                return Finish(result);
        }
        return Finish(GC_ERR_SUCCESS);
    });
    // Written on failure as well, so the caller can see how far the reads got: 0 if a check
    // refused the call, 2 in the case of a failing third entry, the full count on success. The
    // pointer is tested again because the body only returned an error for a null one.
    if (piNumEntries)
        *piNumEntries = done;
    return status;
}

/* ---------------------------------------------------------------- events */

GC_API GCRegisterEvent(EVENTSRC_HANDLE hEventSrc, EVENT_TYPE iEventID, EVENT_HANDLE* phEvent)
{
    ENTRY_TRACE("GCRegisterEvent", "hEventSrc=%p, iEventID=%d, phEvent=%p", hEventSrc, iEventID,
                static_cast<void*>(phEvent));
    return Run("GCRegisterEvent", ExceptionPolicy::General, [&]() -> GC_ERROR {
        if (hEventSrc == nullptr)
            return Fail(GC_ERR_INVALID_HANDLE);
        // Tested before the registration, so no event is registered whose handle could not be
        // returned.
        if (phEvent == nullptr)
            return Fail(GC_ERR_INVALID_PARAMETER);
        if (IsBufferHandle(H(hEventSrc)))
            return Fail(GC_ERR_NOT_IMPLEMENTED);
        // TLOpenNow is not asked for event sources; whether the handle is valid depends on the
        // registry lookup alone.
        auto source = HandleRegistry::Instance().LookupEventSource(H(hEventSrc));
        if (!source)
            return Fail(GC_ERR_INVALID_HANDLE);
        // The source fills a local handle, so *phEvent is written only when the registration
        // succeeded.
        GenTLHandle_t handle = 0;
        GC_ERROR status = source->RegisterEvent(iEventID, &handle);
        if (status == GC_ERR_SUCCESS)
            *phEvent = P(handle);
        return Finish(status);
    });
}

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
        // An event is removed by its source and type, not by the handle that GCRegisterEvent
        // returned.
        return Finish(source->UnregisterEvent(iEventID));
    });
}

namespace {
// The event counterpart of PortCall: handle, arguments, lookup, then the body, with Finish applied
// to the body's status. It has no test for an open system or for buffer handles, and the exception
// policy is fixed to General.
template <typename Body>
GC_ERROR EventCall(const char* name, EVENT_HANDLE hEvent, std::initializer_list<bool> nullArgs, Body&& body)
{
    return Run(name, ExceptionPolicy::General, [&]() -> GC_ERROR {
        if (hEvent == nullptr)
            return Fail(GC_ERR_INVALID_HANDLE);
        for (bool isNull : nullArgs)
            if (isNull)
                return Fail(GC_ERR_INVALID_PARAMETER);
        // Holding the shared pointer keeps the event object alive for the whole body, which
        // matters for EventGetData, where the body may wait until its timeout while another thread
        // unregisters the event.
        boost::shared_ptr<IEvent> event = HandleRegistry::Instance().LookupEvent(H(hEvent));
        if (!event)
            return Fail(GC_ERR_INVALID_HANDLE);
        return Finish(body(*event));
    });
}
} // namespace

GC_API EventGetData(EVENT_HANDLE hEvent, void* pBuffer, size_t* piSize, uint64_t iTimeout)
{
    ENTRY_TRACE("EventGetData", "hEvent=%p, pBuffer=%p, piSize=%p, iTimeout=%lu", hEvent, pBuffer,
                static_cast<void*>(piSize), UL(iTimeout));
    // A null pBuffer is not refused here; it goes to the event together with the size and the
    // timeout.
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

GC_API EventGetDataInfo(EVENT_HANDLE hEvent, const void* pInBuffer, size_t iInSize, EVENT_DATA_INFO_CMD iInfoCmd,
                        INFO_DATATYPE* piType, void* pOutBuffer, size_t* piOutSize)
{
    ENTRY_TRACE("EventGetDataInfo",
                "hEvent=%p, pInBuffer=%p, iInSize=%lu, iInfoCmd=%d, piType=%p, pOutBuffer=%p, piOutSize=%p", hEvent,
                pInBuffer, UL(iInSize), iInfoCmd, static_cast<void*>(piType), pOutBuffer,
                static_cast<void*>(piOutSize));
    // Interprets event data the caller already holds, so the input buffer is required and a length
    // of 0 is refused just like a null pointer. pOutBuffer is left to the event.
    return EventCall(
        "EventGetDataInfo", hEvent, {piOutSize == nullptr || pInBuffer == nullptr || iInSize == 0 || piType == nullptr},
        [&](IEvent& event) { return event.GetDataInfo(pInBuffer, iInSize, iInfoCmd, piType, pOutBuffer, piOutSize); });
}

GC_API EventFlush(EVENT_HANDLE hEvent)
{
    ENTRY_TRACE("EventFlush", "hEvent=%p", hEvent);
    return EventCall("EventFlush", hEvent, {}, [&](IEvent& event) { return event.Flush(); });
}

GC_API EventKill(EVENT_HANDLE hEvent)
{
    ENTRY_TRACE("EventKill", "hEvent=%p", hEvent);
    // In GenTL this ends a wait in EventGetData, so it is normally called from a second thread
    // while that wait is still running.
    return EventCall("EventKill", hEvent, {}, [&](IEvent& event) { return event.Kill(); });
}
