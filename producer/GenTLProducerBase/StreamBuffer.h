// A buffer of a data stream: memory of one image, the consumer's private
// pointer, the buffer information, up to ten parts, the capture layer's error
// code and message, and the links of the stream's queues.
#pragma once

#include "HandleRegistry.h"
#include "InfoUtilities.h"
#include "IntrusiveQueue.h"

#include <cstdlib>
#include <string>

// Holds one image buffer of a stream and answers the consumer's questions about it. Initialize
// attaches the consumer's memory or allocates its own, the capture side then fills in the public
// information fields, and GetInfo and GetPartInfo turn them into typed answers. ResetInfo returns
// those fields to their defaults, while Release, reached from Initialize, Close and the
// destructor, also gives up the memory and the handle. Nothing here locks, so readers and the
// capture side depend on the stream lock. The type is declared ahead because the queue alias names
// it before its definition.
class CQueueableStreamBuffer;
using CStreamBufferQueue = CIntrusiveQueue<CQueueableStreamBuffer, CIntrusiveQueueEvent>;

class CQueueableStreamBuffer : public IStreamBuffer
{
public:
    explicit CQueueableStreamBuffer(uint64_t bufferIndex) : index(bufferIndex) {}

    // The links sit in the buffer itself, so queueing needs no extra allocation. With a single set
    // of links a buffer can be in one queue at a time. Release and ResetInfo leave them alone.
    CQueueableStreamBuffer* next = nullptr;
    CQueueableStreamBuffer* previous = nullptr;
    CStreamBufferQueue* queue = nullptr;
    // Fixed at construction, so the index stays the same however often the buffer is initialized,
    // reset or queued.
    const uint64_t index;
};

// Producer-specific commands that GetInfo answers next to the standard ones. Their values must
// differ from the other case labels there, or the switch does not compile.
const uint32_t BUFFER_INFO_VARDEK_XAPI_ERROR_CODE = 1001;
const uint32_t BUFFER_INFO_VARDEK_XAPI_ERROR_MSG = 1002;

class CDefaultStreamBuffer : public CQueueableStreamBuffer
{
public:
    static const size_t kMaxParts = 10;

    // Plain values for one part. The base pointer is not owned: ResetInfo overwrites it and
    // Release frees only m_memory.
    struct PartInfo
    {
        void* base = nullptr;
        size_t dataSize = 0;
        int32_t dataType = 0;
        uint64_t sourceId = 0;
        uint64_t dataFormat = 0;
        size_t width = 0, height = 0, xoffset = 0, yoffset = 0, xpadding = 0;
    };

    CDefaultStreamBuffer(uint64_t bufferIndex, GenTLHandle_t parent)
        : CQueueableStreamBuffer(bufferIndex), m_parent(parent)
    {
        // Called from a constructor, this runs the version of this class even if a subclass
        // overrides ResetInfo.
        ResetInfo();
    }
    ~CDefaultStreamBuffer() override { Release(); }

    // A buffer has no port.
    GC_ERROR GetNumPortURLs(uint32_t*) override { return GC_ERR_NOT_IMPLEMENTED; }
    GC_ERROR GetPortInfo(int32_t, INFO_DATATYPE*, void*, size_t*) override { return GC_ERR_NOT_IMPLEMENTED; }
    GC_ERROR GetPortURL(char*, size_t*) override { return GC_ERR_NOT_IMPLEMENTED; }
    GC_ERROR GetPortURLInfo(uint32_t, int32_t, INFO_DATATYPE*, void*, size_t*) override
    {
        return GC_ERR_NOT_IMPLEMENTED;
    }
    GC_ERROR WritePort(uint64_t, const void*, size_t*) override { return GC_ERR_NOT_IMPLEMENTED; }
    GC_ERROR ReadPort(uint64_t, void*, size_t*) override { return GC_ERR_NOT_IMPLEMENTED; }
    GC_ERROR RegisterEvent(EVENT_TYPE, GenTLHandle_t*) override { return GC_ERR_NOT_IMPLEMENTED; }
    GC_ERROR UnregisterEvent(EVENT_TYPE) override { return GC_ERR_NOT_IMPLEMENTED; }

    GenTLHandle_t GetParent() override { return m_parent; }
    GenTLHandle_t GetGenTLModuleHandle() override { return m_handle; }
    void SetGenTLModuleHandle(GenTLHandle_t handle) override { m_handle = handle; }
    // A buffer cannot be set up without a size, so the form without arguments is refused and the
    // overload below does the work.
    GC_ERROR Initialize() override { return GC_ERR_NOT_IMPLEMENTED; }

    // With memory given, the buffer only borrows it and the consumer has to keep it alive until
    // Release; with null it allocates size bytes itself and owns them.
    GC_ERROR Initialize(size_t size, void* memory, void* userPointer) override
    {
        // Has to come first: it frees memory from an earlier Initialize before the pointer is
        // replaced. It also drops the module handle, so SetGenTLModuleHandle must be called after
        // Initialize, not before.
        Release();
        m_userPointer = userPointer;
        m_size = size;
        if (memory) {
            m_memory = memory;
            m_producerAllocated = false;
        } else {
            // malloc(0) may return null, which would look like a failed allocation, so a size of 0
            // still asks for one byte. m_size keeps the 0.
            m_memory = std::malloc(size ? size : 1);
            if (m_memory == nullptr) {
                m_size = 0;
                return GC_ERR_OUT_OF_MEMORY;
            }
            m_producerAllocated = true;
        }
        return GC_ERR_SUCCESS;
    }

    void Close() override { Release(); }

    // Refusals come in two kinds. Values that belong to a delivered frame give
    // GC_ERR_NOT_AVAILABLE until m_newData is set, and values that describe a single image give
    // GC_ERR_NO_DATA for a multi-part payload, where GetPartInfo has them for each part.
    GC_ERROR GetInfo(int32_t command, INFO_DATATYPE* type, void* buffer, size_t* size) override
    {
        const bool multiPart = m_payloadType == PAYLOAD_TYPE_MULTI_PART;
        switch (command) {
        case BUFFER_INFO_BASE:
            return CopyPtrInfo(type, buffer, size, m_memory, "-");
        case BUFFER_INFO_SIZE:
            return CopySizeTInfo(type, buffer, size, m_size, "BUFFER_INFO_SIZE");
        case BUFFER_INFO_USER_PTR:
            return CopyPtrInfo(type, buffer, size, m_userPointer, "-");
        case BUFFER_INFO_TIMESTAMP:
            // After ResetInfo the timestamp is 0, which a consumer could take for a real one, so
            // it is refused until a frame has arrived.
            if (!m_newData)
                return GC_ERR_NOT_AVAILABLE;
            return CopyUInt64Info(type, buffer, size, m_timestamp, "BUFFER_INFO_TIMESTAMP");
        case BUFFER_INFO_NEW_DATA:
            return CopyBool8Info(type, buffer, size, m_newData, "BUFFER_INFO_NEW_DATA");
        case BUFFER_INFO_IS_INCOMPLETE:
            return CopyBool8Info(type, buffer, size, m_isIncomplete, "BUFFER_INFO_IS_INCOMPLETE");
        case BUFFER_INFO_SIZE_FILLED:
            return CopySizeTInfo(type, buffer, size, m_sizeFilled, "BUFFER_INFO_SIZE_FILLED");
        case BUFFER_INFO_WIDTH:
            if (multiPart)
                return GC_ERR_NO_DATA;
            return CopySizeTInfo(type, buffer, size, m_width, "BUFFER_INFO_WIDTH");
        case BUFFER_INFO_HEIGHT:
            if (multiPart)
                return GC_ERR_NO_DATA;
            return CopySizeTInfo(type, buffer, size, m_height, "BUFFER_INFO_HEIGHT");
        case BUFFER_INFO_XOFFSET:
            if (multiPart)
                return GC_ERR_NO_DATA;
            return CopySizeTInfo(type, buffer, size, m_xoffset, "BUFFER_INFO_XOFFSET");
        case BUFFER_INFO_YOFFSET:
            if (multiPart)
                return GC_ERR_NO_DATA;
            return CopySizeTInfo(type, buffer, size, m_yoffset, "BUFFER_INFO_YOFFSET");
        case BUFFER_INFO_XPADDING:
            if (multiPart)
                return GC_ERR_NO_DATA;
            return CopySizeTInfo(type, buffer, size, m_xpadding, "BUFFER_INFO_XPADDING");
        case BUFFER_INFO_YPADDING:
            return CopySizeTInfo(type, buffer, size, m_ypadding, "BUFFER_INFO_YPADDING");
        case BUFFER_INFO_FRAMEID:
            if (!m_newData)
                return GC_ERR_NOT_AVAILABLE;
            return CopyUInt64Info(type, buffer, size, m_frameId, "BUFFER_INFO_FRAMEID");
        case BUFFER_INFO_IMAGEPRESENT:
            return CopyBool8Info(type, buffer, size, m_imagePresent, "BUFFER_INFO_IMAGEPRESENT");
        case BUFFER_INFO_IMAGEOFFSET:
            return CopySizeTInfo(type, buffer, size, m_imageOffset, "BUFFER_INFO_IMAGEOFFSET");
        case BUFFER_INFO_PAYLOADTYPE:
            return CopySizeTInfo(type, buffer, size, m_payloadType, "BUFFER_INFO_PAYLOADTYPE");
        case BUFFER_INFO_PIXELFORMAT:
            if (multiPart)
                return GC_ERR_NO_DATA;
            return CopyUInt64Info(type, buffer, size, m_pixelFormat, "BUFFER_INFO_PIXELFORMAT");
        case BUFFER_INFO_PIXELFORMAT_NAMESPACE:
            if (multiPart)
                return GC_ERR_NO_DATA;
            return CopyUInt64Info(type, buffer, size, m_pixelFormatNamespace, "BUFFER_INFO_PIXELFORMAT_NAMESPACE");
        case BUFFER_INFO_DELIVERED_IMAGEHEIGHT:
            // The order decides the answer when both conditions hold: a multi-part buffer without
            // new data reports GC_ERR_NOT_AVAILABLE, and GC_ERR_NO_DATA only once a frame is
            // there.
            if (!m_newData)
                return GC_ERR_NOT_AVAILABLE;
            if (multiPart)
                return GC_ERR_NO_DATA;
            return CopySizeTInfo(type, buffer, size, m_deliveredImageHeight, "BUFFER_INFO_DELIVERED_IMAGEHEIGHT");
        case BUFFER_INFO_DELIVERED_CHUNKPAYLOADSIZE:
            if (!m_newData)
                return GC_ERR_NOT_AVAILABLE;
            return CopySizeTInfo(type, buffer, size, m_deliveredChunkPayloadSize,
                                 "BUFFER_INFO_DELIVERED_CHUNKPAYLOADSIZE");
        case BUFFER_INFO_CHUNKLAYOUTID:
            return CopyUInt64Info(type, buffer, size, m_chunkLayoutId, "BUFFER_INFO_CHUNKLAYOUTID");
        case BUFFER_INFO_PIXEL_ENDIANNESS:
            return CopyInt32Info(type, buffer, size, m_pixelEndianness, "BUFFER_INFO_PIXEL_ENDIANNESS");
        case BUFFER_INFO_DATA_SIZE:
            return CopySizeTInfo(type, buffer, size, m_dataSize, "BUFFER_INFO_DATA_SIZE");
        case BUFFER_INFO_CONTAINS_CHUNKDATA:
            return CopyBool8Info(type, buffer, size, m_containsChunkData, "BUFFER_INFO_CONTAINS_CHUNKDATA");
        // The error code and message can be read at any time, without a look at m_newData, so they
        // are also available for a buffer that got no image.
        case BUFFER_INFO_VARDEK_XAPI_ERROR_CODE:
            return CopyUInt32Info(type, buffer, size, m_xapiErrorCode, "BUFFER_INFO_VARDEK_XAPI_ERROR_CODE");
        case BUFFER_INFO_VARDEK_XAPI_ERROR_MSG:
            return CopyStringInfo(type, buffer, size, m_xapiErrorMessage, "BUFFER_INFO_VARDEK_XAPI_ERROR_MSG");
        // These known commands return at once and leave type, buffer and size untouched, while
        // unknown ones go through NotImplementedInfo.
        case BUFFER_INFO_TIMESTAMP_NS:
        case BUFFER_INFO_DATA_LARGER_THAN_BUFFER:
            return GC_ERR_NOT_IMPLEMENTED;
        default:
            return NotImplementedInfo(type, size);
        }
    }

    GC_ERROR GetChunkData(SINGLE_CHUNK_DATA*, size_t*) override { return GC_ERR_NOT_IMPLEMENTED; }

    GC_ERROR GetNumParts(uint32_t* count) override
    {
        // No parts is reported as an error rather than as a count of 0, and count is then not
        // written.
        if (m_partCount == 0)
            return GC_ERR_NO_DATA;
        *count = static_cast<uint32_t>(m_partCount);
        return GC_ERR_SUCCESS;
    }

    GC_ERROR GetPartInfo(uint32_t part, int32_t command, INFO_DATATYPE* type, void* buffer, size_t* size) override
    {
        // Tested before the index, so a buffer without parts gives GC_ERR_NO_DATA for any part
        // number. With 3 parts, 0 to 2 are valid and 3 gives GC_ERR_INVALID_INDEX.
        if (m_partCount == 0)
            return GC_ERR_NO_DATA;
        if (part >= m_partCount)
            return GC_ERR_INVALID_INDEX;
        const PartInfo& p = m_parts[part];
        switch (command) {
        case BUFFER_PART_INFO_BASE:
            return CopyPtrInfo(type, buffer, size, p.base, "BUFFER_PART_INFO_BASE");
        case BUFFER_PART_INFO_DATA_SIZE:
            return CopySizeTInfo(type, buffer, size, p.dataSize, "BUFFER_PART_INFO_DATA_SIZE");
        case BUFFER_PART_INFO_DATA_TYPE:
            return CopyInt32Info(type, buffer, size, p.dataType, "BUFFER_PART_INFO_DATA_TYPE");
        case BUFFER_PART_INFO_DATA_FORMAT:
            return CopyUInt64Info(type, buffer, size, p.dataFormat, "BUFFER_PART_INFO_DATA_FORMAT");
        // The namespace is the same for all parts and not stored in PartInfo, so whoever fills
        // dataFormat has to use 32-bit PFNC values.
        case BUFFER_PART_INFO_DATA_FORMAT_NAMESPACE:
            return CopyUInt64Info(type, buffer, size, PIXELFORMAT_NAMESPACE_PFNC_32BIT,
                                  "BUFFER_PART_INFO_DATA_FORMAT_NAMESPACE");
        case BUFFER_PART_INFO_WIDTH:
            return CopySizeTInfo(type, buffer, size, p.width, "BUFFER_PART_INFO_WIDTH");
        case BUFFER_PART_INFO_HEIGHT:
            return CopySizeTInfo(type, buffer, size, p.height, "BUFFER_PART_INFO_HEIGHT");
        case BUFFER_PART_INFO_XOFFSET:
            return CopySizeTInfo(type, buffer, size, p.xoffset, "BUFFER_PART_INFO_XOFFSET");
        case BUFFER_PART_INFO_YOFFSET:
            return CopySizeTInfo(type, buffer, size, p.yoffset, "BUFFER_PART_INFO_YOFFSET");
        case BUFFER_PART_INFO_XPADDING:
            return CopySizeTInfo(type, buffer, size, p.xpadding, "BUFFER_PART_INFO_XPADDING");
        case BUFFER_PART_INFO_SOURCE_ID:
            return CopyUInt64Info(type, buffer, size, p.sourceId, "BUFFER_PART_INFO_SOURCE_ID");
        default:
            GENTL_TRACE(GENTL_TRACE_CALL, 5, "<-- Exit from %s:", "GetBufferPartInfo");
            GENTL_TRACE(GENTL_TRACE_CALL, 5, "status = GC_ERR_NOT_IMPLEMENTED,Info not implemented");
            return GC_ERR_NOT_IMPLEMENTED;
        }
    }

    void* GetMemory() override { return m_memory; }
    void* GetUserPointer() override { return m_userPointer; }
    bool IsProducerAllocated() override { return m_producerAllocated; }

    // Readies the information for another frame. Memory, user pointer, handles and the capture
    // layer's error code and message are not touched, so an error stays readable until it is
    // overwritten.
    void ResetInfo() override
    {
        m_newData = false;
        m_isIncomplete = false;
        m_imagePresent = true;
        m_containsChunkData = false;
        m_sizeFilled = m_dataSize = 0;
        m_timestamp = 0;
        // Width and height start at 1, not 0, the same as their member initializers; the two sets
        // of defaults have to be kept in step.
        m_width = m_height = 1;
        m_xoffset = m_yoffset = m_xpadding = m_ypadding = 0;
        m_frameId = 0;
        m_imageOffset = m_payloadType = 0;
        m_pixelFormat = m_pixelFormatNamespace = 0;
        m_pixelEndianness = 0;
        m_deliveredImageHeight = m_deliveredChunkPayloadSize = 0;
        m_chunkLayoutId = 0;
        // A count of 0 alone makes GetPartInfo refuse every part; clearing the entries as well
        // keeps old base pointers from showing up when the next frame fills only some fields.
        m_partCount = 0;
        for (auto& part : m_parts)
            part = PartInfo();
    }

    // Only stored here for the owner of the buffer; neither Release nor ResetInfo changes it.
    uint64_t GetLowLevelHandle() const { return m_lowLevelHandle; }
    void SetLowLevelHandle(uint64_t handle) { m_lowLevelHandle = handle; }

    // Frees memory the buffer allocated itself, drops its handle and resets its information.
    void Release()
    {
        // Only memory from our own malloc is freed, never the consumer's. Pointer and flag are
        // cleared right after, so a second Release, such as Close followed by the destructor,
        // frees nothing twice.
        if (m_producerAllocated)
            std::free(m_memory);
        m_memory = nullptr;
        m_userPointer = nullptr;
        m_producerAllocated = false;
        // Handles that IsBufferHandle recognises are just forgotten, all others are taken out of
        // the registry so that they no longer lead to this buffer. This must happen before
        // m_handle is set to 0.
        if (m_handle != 0 && !IsBufferHandle(m_handle))
            HandleRegistry::Instance().Remove(m_handle);
        m_handle = 0;
        ResetInfo();
    }

    // The buffer information, written by the capture side under the stream lock.
    size_t m_sizeFilled = 0, m_dataSize = 0;
    uint64_t m_timestamp = 0;
    // m_newData opens the frame-bound values in GetInfo, so the capture side has to fill in
    // timestamp, frame ID and delivered sizes along with it.
    bool m_newData = false, m_isIncomplete = false;
    size_t m_width = 1, m_height = 1, m_xoffset = 0, m_yoffset = 0, m_xpadding = 0, m_ypadding = 0;
    uint64_t m_frameId = 0;
    bool m_imagePresent = true;
    // m_payloadType also steers GetInfo: PAYLOAD_TYPE_MULTI_PART hides the single-image fields.
    size_t m_imageOffset = 0, m_payloadType = 0;
    uint64_t m_pixelFormat = 0, m_pixelFormatNamespace = 0;
    int32_t m_pixelEndianness = 0;
    size_t m_deliveredImageHeight = 0, m_deliveredChunkPayloadSize = 0;
    uint64_t m_chunkLayoutId = 0;
    bool m_containsChunkData = false;
    // Must not exceed kMaxParts, since GetPartInfo checks the index against this count and not
    // against the array size.
    size_t m_partCount = 0;
    PartInfo m_parts[kMaxParts];
    uint32_t m_xapiErrorCode = 0;
    std::string m_xapiErrorMessage;

protected:
    GenTLHandle_t m_handle = 0;
    GenTLHandle_t m_parent;
    void* m_memory = nullptr;
    // True only while m_memory comes from malloc in Initialize; Release relies on it to decide
    // about free.
    bool m_producerAllocated = false;
    void* m_userPointer = nullptr;
    size_t m_size = 0;
    uint64_t m_lowLevelHandle = 0;
};
