// The exported GenTL functions of the data stream module: buffers, their
// queues and information, and acquisition.

#include "GenTLCallFrame.h"

#include "DefaultDevice.h"
#include "DefaultStream.h"

using namespace GenTLCallFrame;

namespace {

// Serves the trace text of DSFlushQueue only. It takes a plain integer, so values outside the
// enumeration can arrive; they give "<...>" and not a null pointer, which keeps the %s in the
// trace valid.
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

// Fixes the module type to IStream, so the functions below supply just their null checks and a
// body. Unlike the bodies given to PortCall and EventCall, these call Finish themselves, and a new
// one has to do the same.
template <typename Body>
GC_ERROR StreamCall(const char* name, DS_HANDLE hDataStream, std::initializer_list<bool> nullArgs, Body&& body)
{
    return ModuleCall<IStream, false>(name, hDataStream, nullArgs, std::forward<Body>(body));
}
} // namespace

GC_API DSClose(DS_HANDLE hDataStream)
{
    ENTRY_TRACE("DSClose", "hDataStream=%p", hDataStream);
    // The stream does not close itself. Its parent handle leads to the device, which closes the
    // stream by ID.
    return StreamCall("DSClose", hDataStream, {}, [&](IStream& stream) -> GC_ERROR {
        // If the parent handle no longer resolves to a device, the call fails here and the stream
        // is left as it was.
        auto device = LookupModuleAs<IDevice>(stream.GetParent());
        if (!device)
            return Fail(GC_ERR_INVALID_HANDLE);
        // The pointer from c_str() stays valid until the whole call expression has ended, even if
        // GetID returns a temporary string. CloseDataStream may use it during the call but must
        // not keep it.
        return Finish(device->CloseDataStream(stream.GetID().c_str()));
    });
}

GC_API DSGetInfo(DS_HANDLE hDataStream, STREAM_INFO_CMD iInfoCmd, INFO_DATATYPE* piType, void* pBuffer, size_t* piSize)
{
    ENTRY_TRACE("DSGetInfo", "hDataStream=%p, iInfoCmd=%d, piType=%p, pBuffer=%p, piSize=%p", hDataStream, iInfoCmd,
                static_cast<void*>(piType), pBuffer, static_cast<void*>(piSize));
    // The type and size pointers are required, while a null pBuffer goes on to the stream, as in a
    // GenTL size query.
    return StreamCall("DSGetInfo", hDataStream, {piType == nullptr || piSize == nullptr},
                      [&](IStream& stream) { return Finish(stream.GetInfo(iInfoCmd, piType, pBuffer, piSize)); });
}

GC_API DSAllocAndAnnounceBuffer(DS_HANDLE hDataStream, size_t iSize, void* pPrivate, BUFFER_HANDLE* phBuffer)
{
    ENTRY_TRACE("DSAllocAndAnnounceBuffer", "hDataStream=%p, iSize=%lu, pPrivate=%p, phBuffer=%p", hDataStream,
                UL(iSize), pPrivate, static_cast<void*>(phBuffer));
    // The null pointer and the zero size are joined into one flag, so the caller gets the same
    // error for both.
    return StreamCall("DSAllocAndAnnounceBuffer", hDataStream, {phBuffer == nullptr || iSize == 0},
                      [&](IStream& stream) -> GC_ERROR {
                          // The handle starts at 0 and is copied to *phBuffer whatever the status,
                          // so a failed call overwrites the caller's old value, with the zero
                          // handle if the stream did not set one.
                          GenTLHandle_t handle = 0;
                          GC_ERROR status = stream.AllocAndAnnounceBuffer(iSize, pPrivate, &handle);
                          *phBuffer = P(handle);
                          return Finish(status);
                      });
}

GC_API DSAnnounceBuffer(DS_HANDLE hDataStream, void* pBuffer, size_t iSize, void* pPrivate, BUFFER_HANDLE* phBuffer)
{
    ENTRY_TRACE("DSAnnounceBuffer", "hDataStream=%p, pBuffer=%p, iSize=%llu, pPrivate=%p, phBuffer=%p", hDataStream,
                pBuffer, static_cast<unsigned long long>(iSize), pPrivate, static_cast<void*>(phBuffer));
    // Here the caller brings the memory, so pBuffer is required in addition to the checks of
    // DSAllocAndAnnounceBuffer, where the stream provides it.
    return StreamCall("DSAnnounceBuffer", hDataStream, {phBuffer == nullptr || iSize == 0 || pBuffer == nullptr},
                      [&](IStream& stream) -> GC_ERROR {
                          GenTLHandle_t handle = 0;
                          // As with the allocating variant, *phBuffer is written on failure too,
                          // so callers must go by the status and not by an unchanged handle.
                          GC_ERROR status = stream.AnnounceBuffer(pBuffer, iSize, pPrivate, &handle);
                          *phBuffer = P(handle);
                          return Finish(status);
                      });
}

GC_API DSFlushQueue(DS_HANDLE hDataStream, ACQ_QUEUE_TYPE iOperation)
{
    ENTRY_TRACE("DSFlushQueue", "hDataStream=%p, iOperation=%d:%s", hDataStream, iOperation,
                QueueOperationName(iOperation));
    // The operation is not validated here. An unknown value is traced as "<...>" and still reaches
    // the stream, which has to decide about it.
    return StreamCall("DSFlushQueue", hDataStream, {},
                      [&](IStream& stream) { return Finish(stream.FlushQueue(iOperation)); });
}

GC_API DSGetBufferID(DS_HANDLE hDataStream, uint32_t iIndex, BUFFER_HANDLE* phBuffer)
{
    ENTRY_TRACE("DSGetBufferID", "hDataStream=%p, iIndex=%d, phBuffer=%p", hDataStream, static_cast<int>(iIndex),
                static_cast<void*>(phBuffer));
    return StreamCall("DSGetBufferID", hDataStream, {phBuffer == nullptr}, [&](IStream& stream) -> GC_ERROR {
        // In contrast to the two announce functions, the caller's handle is written on success
        // only, so an index the stream refuses leaves *phBuffer unchanged.
        GenTLHandle_t handle = 0;
        GC_ERROR status = stream.GetBufferID(iIndex, &handle);
        if (status == GC_ERR_SUCCESS)
            *phBuffer = P(handle);
        return Finish(status);
    });
}

GC_API DSGetBufferInfo(DS_HANDLE hDataStream, BUFFER_HANDLE hBuffer, BUFFER_INFO_CMD iInfoCmd, INFO_DATATYPE* piType,
                       void* pBuffer, size_t* piSize)
{
    ENTRY_TRACE("DSGetBufferInfo", "hDataStream=%p, hBuffer=%p, iInfoCmd=%d, piType=%p, pBuffer=%p, piSize=%p",
                hDataStream, hBuffer, iInfoCmd, static_cast<void*>(piType), pBuffer, static_cast<void*>(piSize));
    // A buffer handle with all bits set is refused along with the null pointers; for a 64-bit
    // handle type that is 0xFFFFFFFFFFFFFFFF. Other values, including 0, are passed to the stream
    // for lookup.
    return StreamCall(
        "DSGetBufferInfo", hDataStream, {piType == nullptr || piSize == nullptr || H(hBuffer) == ~GenTLHandle_t(0)},
        [&](IStream& stream) { return Finish(stream.GetBufferInfo(H(hBuffer), iInfoCmd, piType, pBuffer, piSize)); });
}

GC_API DSQueueBuffer(DS_HANDLE hDataStream, BUFFER_HANDLE hBuffer)
{
    ENTRY_TRACE("DSQueueBuffer", "hDataStream=%p, hBuffer=%p", hDataStream, hBuffer);
    // Uses Run directly instead of StreamCall, so a null buffer handle is reported as
    // GC_ERR_INVALID_HANDLE, the same code as for a null or unknown stream.
    return Run("DSQueueBuffer", ExceptionPolicy::General, [&]() -> GC_ERROR {
        if (hDataStream == nullptr || hBuffer == nullptr)
            return Fail(GC_ERR_INVALID_HANDLE);
        auto stream = LookupModuleAs<IStream>(hDataStream);
        if (!stream)
            return Fail(GC_ERR_INVALID_HANDLE);
        // Whether the buffer belongs to this stream is not tested here; the stream receives the
        // bare handle value and has to judge it.
        return Finish(stream->QueueBuffer(H(hBuffer)));
    });
}

GC_API DSRevokeBuffer(DS_HANDLE hDataStream, BUFFER_HANDLE hBuffer, void** ppBuffer, void** ppPrivate)
{
    ENTRY_TRACE("DSRevokeBuffer", "hDataStream=%p, hBuffer=%p", hDataStream, hBuffer);
    // The null buffer handle is tested through the argument list. ppBuffer and ppPrivate are
    // neither tested nor traced, so the stream has to cope with null for either of them.
    return StreamCall("DSRevokeBuffer", hDataStream, {hBuffer == nullptr},
                      [&](IStream& stream) { return Finish(stream.RevokeBuffer(H(hBuffer), ppBuffer, ppPrivate)); });
}

GC_API DSStartAcquisition(DS_HANDLE hDataStream, ACQ_START_FLAGS iStartFlags, uint64_t iNumToAcquire)
{
    ENTRY_TRACE("DSStartAcquisition", "hDataStream=%p, iStartFlags%d, iNumToAcquire=%lu", hDataStream, iStartFlags,
                UL(iNumToAcquire));
    // Flags and frame count are handed over unchecked; any rule about their values, or about
    // starting twice, has to be kept by the stream.
    return StreamCall("DSStartAcquisition", hDataStream, {},
                      [&](IStream& stream) { return Finish(stream.StartAcquisition(iStartFlags, iNumToAcquire)); });
}

GC_API DSStopAcquisition(DS_HANDLE hDataStream, ACQ_STOP_FLAGS iStopFlags)
{
    ENTRY_TRACE("DSStopAcquisition", "hDataStream=%p, iStopFlags=%d", hDataStream, iStopFlags);
    // The stop flags go through unchanged, and the stream also decides what stopping an idle
    // acquisition returns.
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
        // Success with no chunks becomes GC_ERR_NO_DATA: a count of 3 stays a success, a count of
        // 0 does not. The change is made before Finish, so Finish sees the final code. Reading
        // *piNumChunks is possible because the null list has already refused a null pointer.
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
        // The parent handle is returned without looking the device up, so success does not show
        // that it still resolves; DSClose does that lookup itself.
        return Finish(GC_ERR_SUCCESS);
    });
}

GC_API DSGetNumBufferParts(DS_HANDLE hDataStream, BUFFER_HANDLE hBuffer, uint32_t* piNumParts)
{
    ENTRY_TRACE("DSGetNumBufferParts", "hDataStream=%p, hBuffer=%p, piNumParts=%p", hDataStream, hBuffer,
                static_cast<void*>(piNumParts));
    // Only the output pointer is tested here; the buffer handle is left to the stream.
    return StreamCall("DSGetNumBufferParts", hDataStream, {piNumParts == nullptr},
                      [&](IStream& stream) { return Finish(stream.GetNumBufferParts(H(hBuffer), piNumParts)); });
}

GC_API DSGetBufferPartInfo(DS_HANDLE hDataStream, BUFFER_HANDLE hBuffer, uint32_t iPartIndex,
                           BUFFER_PART_INFO_CMD iInfoCmd, INFO_DATATYPE* piType, void* pBuffer, size_t* piSize)
{
    ENTRY_TRACE("DSGetBufferPartInfo",
                "hDataStream=%p, hBuffer=%p, iPartIndex=%d, iInfoCmd=%d, piType=%p, pBuffer=%p, piSize=%p", hDataStream,
                hBuffer, static_cast<int>(iPartIndex), iInfoCmd, static_cast<void*>(piType), pBuffer,
                static_cast<void*>(piSize));
    // Neither the buffer handle nor the part index is tested here, and unlike in DSGetBufferInfo a
    // handle with all bits set is passed on too. The stream has to refuse an index beyond the
    // number of parts.
    return StreamCall(
        "DSGetBufferPartInfo", hDataStream, {piType == nullptr || piSize == nullptr}, [&](IStream& stream) {
            return Finish(stream.GetBufferPartInfo(H(hBuffer), iPartIndex, iInfoCmd, piType, pBuffer, piSize));
        });
}
