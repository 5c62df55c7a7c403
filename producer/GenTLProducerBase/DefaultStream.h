// The data-stream module: the table of announced buffers and the five buffer
// queues, announcing, queueing, acquisition start and stop, delivery through
// the new-buffer event, stream information and the stream's register map.
// Everything that touches the acquisition engine is left to the LowLevel hooks
// of a concrete stream.
#pragma once

#include "DefaultModule.h"
#include "Events.h"
#include "IntrusiveQueue.h"
#include "StreamBuffer.h"

#include <boost/enable_shared_from_this.hpp>
#include <boost/make_shared.hpp>

#include <memory>
#include <stdexcept>
#include <unordered_map>
#include <vector>

// A buffer's state is the queue it sits in, and methods test buffer->queue to decide what is
// allowed. The usual round is free, unqueued on AnnounceBuffer, then into the acquisition queues
// through LowLevelQueueBuffer, output once filled, unqueued again on DeliverBuffer and free again
// on RevokeBuffer. The queues hold raw pointers to objects owned by m_buffers, so the table must
// outlive their contents.
class CDefaultStream
    : public CDefaultModule<IStream>
    , public IRegisterSpace
    , public boost::enable_shared_from_this<CDefaultStream>
{
public:
    // The addressable queues; single bits, so a set of queues is a mask.
    enum Queue : uint32_t
    {
        UnqueuedQueue = 1,
        InputQueue = 2,
        ToBeFilledQueue = 4,
        OutputQueue = 8
    };
    // Selects the end of the destination at which MoveBuffer inserts. Buffers are taken from the
    // front of a queue first, so QueueFront means used next and QueueBack means used last.
    enum QueueEnd : uint32_t
    {
        QueueFront = 0,
        QueueBack = 1
    };

    // Addresses in the stream's register map. An address declared with this as its last argument
    // in Initialize needs a case in OnRegisterRead, and a writable one needs a case in
    // OnRegisterWrite as well. The ID string takes 256 bytes from 0x0, which is why the type
    // register starts at 0x100.
    enum : uint64_t
    {
        REG_STREAM_ID = 0x0,
        REG_STREAM_TYPE = 0x100,
        REG_ANNOUNCED_COUNT = 0x104,
        REG_BUFFER_HANDLING_MODE = 0x108,
        REG_ANNOUNCE_MINIMUM = 0x10C,
        REG_DELIVERED_COUNT = 0x110,
        REG_INPUT_COUNT = 0x118,
        REG_OUTPUT_COUNT = 0x11C,
        REG_STARTED_COUNT = 0x120,
        REG_PAYLOAD_SIZE = 0x124,
        REG_IS_GRABBING = 0x128,
        REG_BUFFER_ALIGNMENT = 0x130,
        REG_ANNOUNCE_ANYTIME = 0x134,
        REG_AUTO_BUFFER_PROPERTIES = 0x138,
        REG_MAX_NUM_BUFFER = 0x13C,
        REG_MAX_BUFFER_SIZE = 0x140,
        REG_UNDERRUN_COUNT = 0xA00,
        REG_XML = 0x1000,
    };

    // As the number to acquire this means no limit: DeliverBuffer then never ends the acquisition
    // by itself.
    static const uint64_t kInfinite = 0xFFFFFFFFFFFFFFFFULL;

    CDefaultStream(const boost::shared_ptr<IEnumerationInfo>& streamInfo, GenTLHandle_t parent)
        : CDefaultModule<IStream>(parent), m_streamInfo(streamInfo)
    {}

    // Members are destroyed in reverse order of declaration, so m_outputQueueEvent goes before
    // m_outputQueue. The queue holds only a raw pointer to that event and has to drop it here,
    // while both still exist.
    ~CDefaultStream() override
    {
        for (CStreamBufferQueue* queue :
             {&m_toBeFilledQueue, &m_outputQueue, &m_inputQueue, &m_unqueuedQueue, &m_freeQueue})
            queue->clear();
        m_outputQueue.SetEvent(nullptr);
    }

    // Declares the registers, then builds the event that signals the output queue. ID and type are
    // taken once from the enumeration info and have no read case, while the registers declared
    // with this are answered from the live members in OnRegisterRead.
    GC_ERROR Initialize() override
    {
        RecursiveLock lock(m_lock);
        CRegisterMap& map = m_registerMap;
        map.DeclareString(REG_STREAM_ID, REGISTER_ACCESS_READ, GetInfoString(m_streamInfo, STREAM_INFO_ID, false), 256,
                          nullptr);
        map.DeclareUInt32(REG_STREAM_TYPE, REGISTER_ACCESS_READ, static_cast<uint32_t>(GetTLTypeValue(m_streamInfo)),
                          nullptr);
        map.DeclareUInt32(REG_ANNOUNCED_COUNT, REGISTER_ACCESS_READ, 0, this);
        map.DeclareUInt32(REG_BUFFER_HANDLING_MODE, REGISTER_ACCESS_READ, 0, this);
        map.DeclareUInt32(REG_ANNOUNCE_MINIMUM, REGISTER_ACCESS_READ, 1, this);
        map.DeclareUInt32(REG_DELIVERED_COUNT, REGISTER_ACCESS_READ, 0, this);
        map.DeclareUInt32(REG_INPUT_COUNT, REGISTER_ACCESS_READ, 0, this);
        map.DeclareUInt32(REG_OUTPUT_COUNT, REGISTER_ACCESS_READ, 0, this);
        map.DeclareUInt32(REG_STARTED_COUNT, REGISTER_ACCESS_READ, 0, this);
        map.DeclareUInt32(REG_PAYLOAD_SIZE, REGISTER_ACCESS_READ, static_cast<uint32_t>(m_payloadSize), this);
        map.DeclareUInt32(REG_IS_GRABBING, REGISTER_ACCESS_READ, 0, this);
        map.DeclareUInt32(REG_BUFFER_ALIGNMENT, REGISTER_ACCESS_READ, 1, this);
        map.DeclareUInt32(REG_ANNOUNCE_ANYTIME, REGISTER_ACCESS_RW, m_announceAnytime ? 1 : 0, this);
        map.DeclareUInt32(REG_AUTO_BUFFER_PROPERTIES, REGISTER_ACCESS_RW, m_autoBufferProperties ? 1 : 0, this);
        map.DeclareUInt32(REG_MAX_NUM_BUFFER, REGISTER_ACCESS_RW, m_maxNumBuffer, this);
        map.DeclareUInt32(REG_MAX_BUFFER_SIZE, REGISTER_ACCESS_RW, m_maxBufferSize, this);
        // The description's StreamLostFrameCount reads the underrun count here.
        map.DeclareUInt32(REG_UNDERRUN_COUNT, REGISTER_ACCESS_READ, 0, this);
        CreatePortInfo();
        MapModuleXml(REG_XML);

        // The queue must let go of the old event before reset() deletes it, which matters when
        // Initialize runs a second time.
        m_outputQueue.SetEvent(nullptr);
        m_outputQueueEvent.reset(new CIntrusiveQueueEvent);
        if (m_outputQueueEvent->IsValid()) {
            m_outputQueue.SetEvent(m_outputQueueEvent.get());
            // Buffers that reached the output queue before the event was attached raised no signal
            // on it, so it is set by hand. Otherwise a waiter would not learn of them until a
            // further buffer arrived.
            if (!m_outputQueue.empty())
                m_outputQueueEvent->Set();
        } else {
            // An event that could not be created is not an error: the stream works without it, and
            // RegisterEvent then passes a null pipe in its place.
            m_outputQueueEvent.reset();
        }
        // Set last, because the public methods test this flag and must not run on a half-built
        // register map.
        m_initialized = true;
        return GC_ERR_SUCCESS;
    }

    // Tears down in dependency order: the engine gives up its buffers while they still exist, the
    // event is closed before the queues it waits on are emptied, and the queues are emptied before
    // m_buffers frees the objects they point to.
    void Close() override
    {
        RecursiveLock lock(m_lock);
        // Called whether or not an acquisition is running, so the hook has to cope with having
        // nothing to finish.
        LowLevelFinishGrab();
        if (m_newBufferEvent) {
            m_newBufferEvent->Close();
            m_newBufferEvent.reset();
        }
        for (CStreamBufferQueue* queue :
             {&m_freeQueue, &m_unqueuedQueue, &m_inputQueue, &m_outputQueue, &m_toBeFilledQueue})
            queue->clear();
        m_buffers.clear();
        m_bufferIndex.clear();
        m_streamInfo.reset();
        HandleRegistry::Instance().Remove(m_handle);
        CDefaultModule<IStream>::Close();
    }

    // Null memory marks the buffer as one without caller memory; it also skips the duplicate check
    // in AnnounceBuffer, which concerns caller memory alone.
    GC_ERROR AllocAndAnnounceBuffer(size_t size, void* userPointer, GenTLHandle_t* handle) override
    {
        return AnnounceBuffer(nullptr, size, userPointer, handle);
    }

    // Takes a slot from the free queue, or adds one to the table when none is free, fills it and
    // moves it to the unqueued queue. The slot leaves the free queue only after both the buffer
    // and the engine have accepted it, so a failure leaves it there for the next announcement and
    // *handle stays 0.
    GC_ERROR AnnounceBuffer(void* memory, size_t size, void* userPointer, GenTLHandle_t* handle) override
    {
        RecursiveLock lock(m_lock);
        if (!m_initialized)
            return GC_ERR_NOT_INITIALIZED;
        *handle = 0;
        // During an acquisition the set of buffers is fixed unless the announce-anytime register
        // has been switched on.
        if (m_acquiring && !m_announceAnytime)
            return GC_ERR_BUSY;
        if (memory != nullptr) {
            // The same memory may not be announced twice at once. Slots in the free queue are
            // passed over because they belong to revoked buffers, so memory can be announced again
            // after a revoke.
            for (const auto& buffer : m_buffers) {
                if (buffer->queue != &m_freeQueue && buffer->GetMemory() == memory)
                    return GC_ERR_RESOURCE_IN_USE;
            }
        }
        if (m_freeQueue.empty()) {
            // The new buffer's index is its position in m_buffers. Slots are not removed before
            // Close, so that index stays valid across revoke and reuse.
            boost::shared_ptr<CDefaultStreamBuffer> created = CreateBuffer(m_buffers.size());
            m_buffers.push_back(created);
            m_freeQueue.move_back(created.get());
        }
        auto* buffer = static_cast<CDefaultStreamBuffer*>(m_freeQueue.front());
        GC_ERROR status = buffer->Initialize(size, memory, userPointer);
        if (status != GC_ERR_SUCCESS)
            return status;
        status = LowLevelRegisterBuffer(buffer);
        if (status != GC_ERR_SUCCESS) {
            // The engine refused the buffer, so its own setup is undone; it was never moved and is
            // still at the front of the free queue.
            buffer->Close();
            return status;
        }
        m_unqueuedQueue.move_back(buffer);
        // Each announcement gets a handle of its own, even when the slot is reused, so a handle
        // belongs to one announcement and not to the slot.
        const GenTLHandle_t bufferHandle = HandleRegistry::NewBufferHandle();
        buffer->SetGenTLModuleHandle(bufferHandle);
        m_bufferIndex[bufferHandle] = buffer->index;
        *handle = bufferHandle;
        return GC_ERR_SUCCESS;
    }

    // Reverses AnnounceBuffer. Only a buffer in the unqueued queue may go; one that is waiting,
    // being filled or not yet delivered gives GC_ERR_BUSY and has to be flushed or delivered
    // first.
    GC_ERROR RevokeBuffer(GenTLHandle_t handle, void** memory, void** userPointer) override
    {
        RecursiveLock lock(m_lock);
        if (!m_initialized)
            return GC_ERR_NOT_INITIALIZED;
        CDefaultStreamBuffer* buffer = BufferAt(BufferFromHandle(handle));
        if (buffer == nullptr)
            return GC_ERR_INVALID_HANDLE;
        if (buffer->queue != &m_unqueuedQueue)
            return GC_ERR_BUSY;
        // Asked before anything changes, so if the engine refuses, the buffer remains announced
        // under the same handle.
        GC_ERROR status = LowLevelDeregisterBuffer(buffer);
        if (status != GC_ERR_SUCCESS)
            return status;
        // User pointer, memory and handle have to be read before Close() resets the buffer.
        if (userPointer)
            *userPointer = buffer->GetUserPointer();
        // Memory the producer allocated is reported as null, so the caller does not take it for
        // its own and free it.
        if (memory)
            *memory = buffer->IsProducerAllocated() ? nullptr : buffer->GetMemory();
        m_bufferIndex.erase(buffer->GetGenTLModuleHandle());
        buffer->Close();
        // The object is kept for reuse. From here on it no longer counts as announced, and
        // LiveBuffer rejects it.
        m_freeQueue.move_back(buffer);
        return GC_ERR_SUCCESS;
    }

    // The index counts announced buffers in table order, not table slots. With slots 0, 1 and 2
    // and slot 1 revoked, index 1 yields slot 2 and index 2 gives GC_ERR_INVALID_INDEX. Indices
    // can therefore shift after a revoke or a new announcement.
    GC_ERROR GetBufferID(uint32_t index, GenTLHandle_t* handle) override
    {
        RecursiveLock lock(m_lock);
        if (!m_initialized)
            return GC_ERR_NOT_INITIALIZED;
        uint32_t position = 0;
        for (const auto& buffer : m_buffers) {
            if (buffer->queue == &m_freeQueue)
                continue;
            if (position++ == index) {
                *handle = buffer->GetGenTLModuleHandle();
                return GC_ERR_SUCCESS;
            }
        }
        return GC_ERR_INVALID_INDEX;
    }

    // Answers from the live members, except that ID and type are passed on to the enumeration info
    // with the same command number. That works because these two commands are ones the info object
    // is asked for directly.
    GC_ERROR GetInfo(int32_t command, INFO_DATATYPE* type, void* buffer, size_t* size) override
    {
        RecursiveLock lock(m_lock);
        if (!m_initialized)
            return GC_ERR_NOT_INITIALIZED;
        switch (command) {
        case STREAM_INFO_ID:
        case STREAM_INFO_TLTYPE:
            if (!m_streamInfo)
                return NotImplementedInfo(type, size);
            return m_streamInfo->GetInfo(command, type, buffer, size);
        case STREAM_INFO_NUM_DELIVERED:
            return CopyUInt64Info(type, buffer, size, m_deliveredCount, "STREAM_INFO_NUM_DELIVERED");
        case STREAM_INFO_NUM_UNDERRUN:
            return CopyUInt64Info(type, buffer, size, m_underrunCount, "STREAM_INFO_NUM_UNDERRUN");
        case STREAM_INFO_NUM_ANNOUNCED:
            return CopySizeTInfo(type, buffer, size, AnnouncedCount(), "STREAM_INFO_NUM_ANNOUNCED");
        case STREAM_INFO_NUM_QUEUED:
            // Lets the engine's progress reach the queues first, so a buffer finished in the
            // meantime is no longer counted as queued. With 3 buffers in the input queue and 2
            // being filled, the result is 5.
            LowLevelUpdateQueues();
            return CopySizeTInfo(type, buffer, size, m_inputQueue.size() + m_toBeFilledQueue.size(),
                                 "STREAM_INFO_NUM_QUEUED");
        case STREAM_INFO_NUM_AWAIT_DELIVERY:
            LowLevelUpdateQueues();
            return CopySizeTInfo(type, buffer, size, m_outputQueue.size(), "STREAM_INFO_NUM_AWAIT_DELIVERY");
        case STREAM_INFO_NUM_STARTED:
            return CopyUInt64Info(type, buffer, size, m_toBeFilledQueue.size(), "STREAM_INFO_NUM_STARTED");
        case STREAM_INFO_PAYLOAD_SIZE:
            return CopySizeTInfo(type, buffer, size, GetPayloadSize(), "STREAM_INFO_PAYLOAD_SIZE");
        case STREAM_INFO_IS_GRABBING:
            return CopyBool8Info(type, buffer, size, m_acquiring, "STREAM_INFO_IS_GRABBING");
        case STREAM_INFO_DEFINES_PAYLOADSIZE:
            return CopyBool8Info(type, buffer, size, false, "STREAM_INFO_DEFINES_PAYLOADSIZE");
        case STREAM_INFO_NUM_CHUNKS_MAX:
            return CopySizeTInfo(type, buffer, size, 0, "STREAM_INFO_NUM_CHUNKS_MAX");
        case STREAM_INFO_BUF_ANNOUNCE_MIN:
            return CopySizeTInfo(type, buffer, size, 1, "STREAM_INFO_BUF_ANNOUNCE_MIN");
        case STREAM_INFO_BUF_ALIGNMENT:
            return CopySizeTInfo(type, buffer, size, 1, "STREAM_INFO_BUF_ALIGNMENT");
        default:
            return NotImplementedInfo(type, size);
        }
    }

    // Only an unqueued buffer can be queued. This method does not move it: the hook has to take it
    // out of the unqueued queue, otherwise the same buffer could be queued again.
    GC_ERROR QueueBuffer(GenTLHandle_t handle) override
    {
        RecursiveLock lock(m_lock);
        if (!m_initialized)
            return GC_ERR_NOT_INITIALIZED;
        CDefaultStreamBuffer* buffer = BufferAt(BufferFromHandle(handle));
        if (buffer == nullptr)
            return GC_ERR_INVALID_HANDLE;
        if (buffer->queue != &m_unqueuedQueue)
            return GC_ERR_RESOURCE_IN_USE;
        return LowLevelQueueBuffer(buffer);
    }

    // Maps each flush operation to MoveBuffer calls whose insertion end keeps older buffers ahead
    // of newer ones.
    GC_ERROR FlushQueue(int32_t operation) override
    {
        RecursiveLock lock(m_lock);
        if (!m_initialized)
            return GC_ERR_NOT_INITIALIZED;
        // Buffers the engine has already finished should be in the output queue before whole
        // queues are moved, or they would be treated as unfilled.
        LowLevelUpdateQueues();
        GC_ERROR status;
        switch (operation) {
        case ACQ_QUEUE_INPUT_TO_OUTPUT:
            return MoveBuffer(InputQueue | ToBeFilledQueue, OutputQueue, QueueBack);
        case ACQ_QUEUE_OUTPUT_DISCARD:
            return MoveBuffer(OutputQueue, UnqueuedQueue, QueueFront);
        // Unqueued buffers go behind the input queue, while output and to-be-filled ones go in
        // front of it. The final order is output, to be filled, input, unqueued. Both moves run
        // even if the first fails, and the first error is the one returned.
        case ACQ_QUEUE_ALL_TO_INPUT: {
            GC_ERROR first = MoveBuffer(UnqueuedQueue, InputQueue, QueueBack);
            GC_ERROR second = MoveBuffer(ToBeFilledQueue | OutputQueue, InputQueue, QueueFront);
            // Runs again after the move so the hook can act on the refilled input queue.
            LowLevelUpdateQueues();
            return first != GC_ERR_SUCCESS ? first : second;
        }
        case ACQ_QUEUE_UNQUEUED_TO_INPUT:
            status = MoveBuffer(UnqueuedQueue, InputQueue, QueueBack);
            LowLevelUpdateQueues();
            return status;
        case ACQ_QUEUE_ALL_DISCARD:
            // The full mask is fine here because MoveBuffer strips the destination bit; what
            // remains selects output, to be filled and input. Free slots have no bit and are not
            // touched.
            status = MoveBuffer(0xFFFFFFFFu, UnqueuedQueue, QueueFront);
            LowLevelUpdateQueues();
            return status;
        default:
            return GC_ERR_NOT_IMPLEMENTED;
        }
    }

    // Checks the request, sets the acquisition state, then runs the hooks in the order prepare,
    // update queues, start. Starting with no announced buffer is allowed only if buffers may be
    // announced later, during the acquisition.
    GC_ERROR StartAcquisition(int32_t flags, uint64_t numToAcquire) override
    {
        RecursiveLock lock(m_lock);
        if (!m_initialized)
            return GC_ERR_NOT_INITIALIZED;
        if (m_acquiring)
            return GC_ERR_RESOURCE_IN_USE;
        if (numToAcquire == 0)
            return GC_ERR_INVALID_PARAMETER;
        if (!m_announceAnytime && AnnouncedCount() == 0)
            return GC_ERR_INVALID_BUFFER;
        if (flags != ACQ_START_FLAGS_DEFAULT)
            return GC_ERR_NOT_IMPLEMENTED;
        // State is set before the hooks run, so they already see IsAcquiring() and NumToAcquire()
        // with the new values.
        m_acquiring = true;
        m_numToAcquire = numToAcquire;
        // DeliverBuffer compares this count with m_numToAcquire, so each acquisition has to start
        // from zero.
        m_deliveredCount = 0;
        GC_ERROR status = LowLevelPrepare();
        if (status == GC_ERR_SUCCESS) {
            LowLevelUpdateQueues();
            status = LowLevelStartAcquisition();
        }
        if (status != GC_ERR_SUCCESS) {
            // A start that failed leaves no acquisition behind: the engine gives its
            // buffers back and the stream does not report grabbing.
            m_acquiring = false;
            LowLevelFinishGrab();
        }
        return status;
    }

    // Stops the engine and then makes it return its buffers. The second step runs even when the
    // first fails, so buffers are not left with the engine; the stop error takes precedence in the
    // result.
    GC_ERROR StopAcquisition(int32_t flags) override
    {
        RecursiveLock lock(m_lock);
        if (!m_initialized)
            return GC_ERR_NOT_INITIALIZED;
        if (!m_acquiring)
            return GC_ERR_RESOURCE_IN_USE;
        LowLevelUpdateQueues();
        // Accepts the flag values from 0 up to ACQ_STOP_FLAGS_KILL and treats them alike. Rejected
        // flags leave the acquisition running.
        if (flags > ACQ_STOP_FLAGS_KILL || flags < 0)
            return GC_ERR_NOT_IMPLEMENTED;
        m_acquiring = false;
        GC_ERROR r1 = LowLevelStopAcquisition();
        GC_ERROR r2 = LowLevelFinishGrab();
        return r1 != GC_ERR_SUCCESS ? r1 : r2;
    }

    // Answers what depends on the queue or the stream here, and leaves the other commands to the
    // buffer, which does not decide those itself.
    GC_ERROR GetBufferInfo(GenTLHandle_t handle, int32_t command, INFO_DATATYPE* type, void* buffer,
                           size_t* size) override
    {
        RecursiveLock lock(m_lock);
        if (!m_initialized)
            return GC_ERR_NOT_INITIALIZED;
        CDefaultStreamBuffer* item = LiveBuffer(handle);
        if (item == nullptr)
            return GC_ERR_INVALID_HANDLE;
        switch (command) {
        case BUFFER_INFO_IS_QUEUED:
            // A filled buffer still waiting in the output queue counts as queued. The answer turns
            // false once DeliverBuffer has moved it to the unqueued queue.
            return CopyBool8Info(type, buffer, size,
                                 item->queue == &m_inputQueue || item->queue == &m_toBeFilledQueue
                                     || item->queue == &m_outputQueue,
                                 "BUFFER_INFO_IS_QUEUED");
        case BUFFER_INFO_IS_ACQUIRING:
            return CopyBool8Info(type, buffer, size, item->queue == &m_toBeFilledQueue, "BUFFER_INFO_IS_ACQUIRING");
        case BUFFER_INFO_TLTYPE:
            if (!m_streamInfo)
                return NotImplementedInfo(type, size);
            return m_streamInfo->GetInfo(STREAM_INFO_TLTYPE, type, buffer, size);
        default:
            return item->GetInfo(command, type, buffer, size);
        }
    }

    GC_ERROR GetBufferChunkData(GenTLHandle_t handle, SINGLE_CHUNK_DATA* chunks, size_t* count) override
    {
        RecursiveLock lock(m_lock);
        if (!m_initialized)
            return GC_ERR_NOT_INITIALIZED;
        CDefaultStreamBuffer* item = LiveBuffer(handle);
        if (item == nullptr)
            return GC_ERR_INVALID_HANDLE;
        return item->GetChunkData(chunks, count);
    }

    GC_ERROR GetNumBufferParts(GenTLHandle_t handle, uint32_t* count) override
    {
        RecursiveLock lock(m_lock);
        if (!m_initialized)
            return GC_ERR_NOT_INITIALIZED;
        CDefaultStreamBuffer* item = LiveBuffer(handle);
        if (item == nullptr)
            return GC_ERR_INVALID_HANDLE;
        return item->GetNumParts(count);
    }

    GC_ERROR GetBufferPartInfo(GenTLHandle_t handle, uint32_t part, int32_t command, INFO_DATATYPE* type, void* buffer,
                               size_t* size) override
    {
        RecursiveLock lock(m_lock);
        if (!m_initialized)
            return GC_ERR_NOT_INITIALIZED;
        CDefaultStreamBuffer* item = LiveBuffer(handle);
        if (item == nullptr)
            return GC_ERR_INVALID_HANDLE;
        return item->GetPartInfo(part, command, type, buffer, size);
    }

    // Hands the oldest filled buffer to the new-buffer event: its handle and
    // user pointer as a 16-byte item. Without an item buffer only the size is
    // reported and the buffer stays in the output queue, so it is never lost.
    GC_ERROR DeliverBuffer(void* item, size_t* size) override
    {
        RecursiveLock lock(m_lock);
        if (!m_initialized)
            return GC_ERR_NOT_INITIALIZED;
        // Fetches finished buffers from the engine first; without this the output queue could look
        // empty although data is ready.
        GC_ERROR status = LowLevelUpdateQueues();
        if (status != GC_ERR_SUCCESS)
            return status;
        if (m_outputQueue.empty())
            return GC_ERR_NO_DATA;
        if (size == nullptr)
            return GC_ERR_INVALID_PARAMETER;
        // A size query ends before the buffer is touched, so the next call with an item buffer
        // gets the same one. It still needs a waiting buffer, since an empty queue has already
        // returned GC_ERR_NO_DATA.
        if (item == nullptr) {
            *size = 16;
            return GC_ERR_SUCCESS;
        }
        if (*size < 16)
            return GC_ERR_BUFFER_TOO_SMALL;
        auto* buffer = static_cast<CDefaultStreamBuffer*>(m_outputQueue.front());
        const uint64_t handle = buffer->GetGenTLModuleHandle();
        void* userPointer = buffer->GetUserPointer();
        // Item layout: bytes 0 to 7 hold the buffer handle, bytes 8 to 15 the user pointer.
        std::memcpy(item, &handle, 8);
        std::memcpy(static_cast<uint8_t*>(item) + 8, &userPointer, 8);
        *size = 16;
        ++m_deliveredCount;
        status = GC_ERR_SUCCESS;
        // Ends a limited acquisition with its last buffer. With a limit of 3, the third delivery
        // raises the count from 2 to 3 and stops the engine within this same call.
        if (m_numToAcquire != kInfinite && m_deliveredCount == m_numToAcquire) {
            LowLevelUpdateQueues();
            GC_ERROR r1 = LowLevelStopAcquisition();
            GC_ERROR r2 = LowLevelFinishGrab();
            status = r1 != GC_ERR_SUCCESS ? r1 : r2;
        }
        // Done after a possible stop and whatever its result, because the item has already been
        // written. From here the caller may requeue or revoke the buffer.
        m_unqueuedQueue.move_back(buffer);
        return status;
    }

    std::string GetID() override
    {
        RecursiveLock lock(m_lock);
        return GetInfoString(m_streamInfo, STREAM_INFO_ID, false);
    }

    // Creates the single new-buffer event of this stream; a second registration is refused until
    // UnregisterEvent. The member is set only after the event has initialized, so a failed attempt
    // can be repeated.
    GC_ERROR RegisterEvent(EVENT_TYPE type, GenTLHandle_t* handle) override
    {
        RecursiveLock lock(m_lock);
        if (!m_initialized)
            return GC_ERR_NOT_INITIALIZED;
        if (type != EVENT_NEW_BUFFER)
            return GC_ERR_NOT_IMPLEMENTED;
        if (m_newBufferEvent)
            return GC_ERR_RESOURCE_IN_USE;
        auto event = boost::make_shared<CEventNewBuffer>();
        std::vector<PipePair*> pipes;
        // The event waits on one or two pipes: first that of the output queue, which may be null,
        // then the engine's own if it offers one.
        pipes.push_back(m_outputQueueEvent ? m_outputQueueEvent->Pipe() : nullptr);
        if (PipePair* available = GetBufferAvailablePipe())
            pipes.push_back(available);
        // The stream owns the event, so the event gets only a weak reference back; a shared one
        // would form a cycle that keeps both alive. shared_from_this() requires that the stream is
        // itself held by a shared_ptr.
        GC_ERROR status = event->Initialize(boost::weak_ptr<IStream>(shared_from_this()), pipes.data(), pipes.size());
        if (status != GC_ERR_SUCCESS)
            return status;
        const GenTLHandle_t eventHandle = HandleRegistry::Instance().InsertEvent(event);
        *handle = eventHandle;
        event->SetHandle(eventHandle);
        m_newBufferEvent = event;
        return GC_ERR_SUCCESS;
    }

    GC_ERROR UnregisterEvent(EVENT_TYPE type) override
    {
        RecursiveLock lock(m_lock);
        if (!m_initialized)
            return GC_ERR_NOT_INITIALIZED;
        if (type != EVENT_NEW_BUFFER)
            return GC_ERR_NOT_IMPLEMENTED;
        if (!m_newBufferEvent)
            return GC_ERR_INVALID_PARAMETER;
        // Closed explicitly before the reference is dropped, so that the event ends here even if
        // something else still refers to it.
        m_newBufferEvent->Close();
        m_newBufferEvent.reset();
        return GC_ERR_SUCCESS;
    }

    // Stores the settings a client may change. The announce-anytime value is consulted at the next
    // AnnounceBuffer or StartAcquisition, not applied to anything already running. An address
    // without a case returns false.
    bool OnRegisterWrite(uint64_t address, uint8_t* data, size_t size) override
    {
        switch (address) {
        case REG_ANNOUNCE_ANYTIME:
            m_announceAnytime = GetRegisterDataUInt32(data, size) != 0;
            return true;
        case REG_AUTO_BUFFER_PROPERTIES:
            m_autoBufferProperties = GetRegisterDataUInt32(data, size) != 0;
            return true;
        case REG_MAX_NUM_BUFFER:
            m_maxNumBuffer = GetRegisterDataUInt32(data, size);
            return true;
        case REG_MAX_BUFFER_SIZE:
            m_maxBufferSize = GetRegisterDataUInt32(data, size);
            return true;
        default:
            return false;
        }
    }

    // Computes the register value at the time of the read, so the initial values given in
    // Initialize do not go stale. An address without a case returns false and leaves data
    // untouched.
    bool OnRegisterRead(uint64_t address, uint8_t* data, size_t size) override
    {
        uint32_t value;
        switch (address) {
        case REG_ANNOUNCED_COUNT:
            value = static_cast<uint32_t>(AnnouncedCount());
            break;
        case REG_BUFFER_HANDLING_MODE:
            value = m_bufferHandlingMode;
            break;
        case REG_ANNOUNCE_MINIMUM:
            value = 1;
            break;
        case REG_DELIVERED_COUNT:
            // The register is 32 bits wide and carries the low half of the 64-bit count:
            // 4294967297 deliveries read as 1. STREAM_INFO_NUM_DELIVERED gives the full value.
            value = static_cast<uint32_t>(m_deliveredCount);
            break;
        case REG_INPUT_COUNT:
            value = static_cast<uint32_t>(m_inputQueue.size() + m_toBeFilledQueue.size());
            break;
        case REG_OUTPUT_COUNT:
            value = static_cast<uint32_t>(m_outputQueue.size());
            break;
        case REG_STARTED_COUNT:
            value = static_cast<uint32_t>(m_toBeFilledQueue.size());
            break;
        case REG_PAYLOAD_SIZE:
            // Asks the concrete stream each time and keeps the answer, since the payload size can
            // change after Initialize.
            m_payloadSize = GetPayloadSize();
            value = static_cast<uint32_t>(m_payloadSize);
            break;
        case REG_IS_GRABBING:
            value = m_acquiring ? 1 : 0;
            break;
        case REG_BUFFER_ALIGNMENT:
            value = 1;
            break;
        case REG_ANNOUNCE_ANYTIME:
            value = m_announceAnytime ? 1 : 0;
            break;
        case REG_AUTO_BUFFER_PROPERTIES:
            value = m_autoBufferProperties ? 1 : 0;
            break;
        case REG_MAX_NUM_BUFFER:
            value = m_maxNumBuffer;
            break;
        case REG_MAX_BUFFER_SIZE:
            value = m_maxBufferSize;
            break;
        case REG_UNDERRUN_COUNT:
            value = static_cast<uint32_t>(m_underrunCount);
            break;
        default:
            return false;
        }
        SetRegisterDataUInt32(value, data, size);
        return true;
    }

    // The table index of a buffer handle of this stream, or -1 when there is
    // none (another stream's handle, or a revoked one).
    int64_t BufferFromHandle(GenTLHandle_t handle)
    {
        // Handles given out by AnnounceBuffer are resolved through this stream's own map, so one
        // from another stream or one already revoked is simply not found.
        if (IsBufferHandle(handle)) {
            auto it = m_bufferIndex.find(handle);
            return it == m_bufferIndex.end() ? -1 : static_cast<int64_t>(it->second);
        }
        boost::shared_ptr<IModule> module = HandleRegistry::Instance().LookupModule(handle);
        auto* buffer = dynamic_cast<CDefaultStreamBuffer*>(module.get());
        // Other handles go through the registry, which covers the whole producer. The module must
        // be a buffer, have this stream as parent and be the very object in its table slot; the
        // range check has to come before the table is indexed.
        if (buffer && buffer->GetParent() == m_handle && buffer->index < m_buffers.size()
            && m_buffers[buffer->index].get() == buffer)
            return static_cast<int64_t>(buffer->index);
        return -1;
    }

    // Moves every buffer of the source queues to the destination at the given end.
    GC_ERROR MoveBuffer(uint32_t sources, uint32_t destination, uint32_t end)
    {
        CStreamBufferQueue& target = GetQueue(destination);
        // A queue must not be its own source: moving its front to its own back would never empty
        // it and the loop below would not end.
        sources &= ~destination;
        GC_ERROR status = GC_ERR_SUCCESS;
        if (end == QueueBack) {
            for (uint32_t source :
                 {uint32_t(OutputQueue), uint32_t(ToBeFilledQueue), uint32_t(InputQueue), uint32_t(UnqueuedQueue)}) {
                if ((sources & source) == 0)
                    continue;
                // The engine holds these buffers, so they cannot just be relinked; the hook takes
                // them back and places them. An error is remembered, but the remaining queues are
                // still moved.
                if (source == ToBeFilledQueue) {
                    status = LowLevelFlushToBeFilledQueue(static_cast<Queue>(destination), QueueBack);
                    continue;
                }
                CStreamBufferQueue& from = GetQueue(source);
                while (!from.empty())
                    target.move_back(from.front());
            }
        } else {
            // The order is the reverse of the branch above, and each queue is taken from its back,
            // because every insertion at the front lands ahead of the earlier ones.
            for (uint32_t source :
                 {uint32_t(UnqueuedQueue), uint32_t(InputQueue), uint32_t(ToBeFilledQueue), uint32_t(OutputQueue)}) {
                if ((sources & source) == 0)
                    continue;
                if (source == ToBeFilledQueue) {
                    status = LowLevelFlushToBeFilledQueue(static_cast<Queue>(destination), static_cast<QueueEnd>(end));
                    continue;
                }
                CStreamBufferQueue& from = GetQueue(source);
                while (!from.empty())
                    target.move_front(from.back());
            }
        }
        return status;
    }

    // Expects exactly one queue bit. Zero or a combined mask such as InputQueue | ToBeFilledQueue
    // throws std::invalid_argument.
    CStreamBufferQueue& GetQueue(uint32_t queue)
    {
        switch (queue) {
        case UnqueuedQueue:
            return m_unqueuedQueue;
        case InputQueue:
            return m_inputQueue;
        case ToBeFilledQueue:
            return m_toBeFilledQueue;
        case OutputQueue:
            return m_outputQueue;
        default:
            throw std::invalid_argument("Argument for GetQueue() is invalid.");
        }
    }

    bool IsAcquiring() const { return m_acquiring; }
    uint64_t NumToAcquire() const { return m_numToAcquire; }

protected:
    // Hooks of the concrete stream; each is called with the stream lock held.
    virtual boost::shared_ptr<CDefaultStreamBuffer> CreateBuffer(uint64_t index) = 0;
    // Runs at the start of an acquisition, before the first queue update and before
    // LowLevelStartAcquisition. If it fails, the start is skipped and LowLevelFinishGrab follows.
    virtual GC_ERROR LowLevelPrepare() = 0;
    // Has to move the to-be-filled buffers to the given end of the destination itself, keeping
    // their order, since MoveBuffer does nothing more for that queue.
    virtual GC_ERROR LowLevelFlushToBeFilledQueue(Queue destination, QueueEnd end) = 0;
    // Reached from Close, StopAcquisition, a failed start and the last delivery of a limited
    // acquisition, so it may be called more than once in a row.
    virtual GC_ERROR LowLevelFinishGrab() = 0;
    virtual GC_ERROR LowLevelStartAcquisition() = 0;
    virtual GC_ERROR LowLevelStopAcquisition() = 0;
    virtual GC_ERROR LowLevelRegisterBuffer(CDefaultStreamBuffer* buffer) = 0;
    virtual GC_ERROR LowLevelDeregisterBuffer(CDefaultStreamBuffer* buffer) = 0;
    virtual GC_ERROR LowLevelQueueBuffer(CDefaultStreamBuffer* buffer) = 0;
    // May return null, in which case the new-buffer event waits on the output queue's pipe alone.
    virtual PipePair* GetBufferAvailablePipe() = 0;
    // Brings the queues up to date with the engine. It is called from queries, flushes and
    // deliveries, also when no acquisition is running.
    virtual GC_ERROR LowLevelUpdateQueues() = 0;
    virtual uint64_t GetPayloadSize() = 0;

    // Turns the -1 of BufferFromHandle, or an index outside the table, into null, which callers
    // report as GC_ERR_INVALID_HANDLE.
    CDefaultStreamBuffer* BufferAt(int64_t index)
    {
        if (index < 0 || static_cast<uint64_t>(index) >= m_buffers.size())
            return nullptr;
        return m_buffers[static_cast<size_t>(index)].get();
    }

    // A buffer of this stream that is announced (not revoked), or null.
    CDefaultStreamBuffer* LiveBuffer(GenTLHandle_t handle)
    {
        CDefaultStreamBuffer* buffer = BufferAt(BufferFromHandle(handle));
        return buffer && buffer->queue != &m_freeQueue ? buffer : nullptr;
    }

    // Free slots are left out, so this can be less than m_buffers.size(): with 5 slots of which 2
    // are revoked it returns 3.
    size_t AnnouncedCount() const
    {
        return m_unqueuedQueue.size() + m_inputQueue.size() + m_toBeFilledQueue.size() + m_outputQueue.size();
    }

    boost::shared_ptr<IEnumerationInfo> m_streamInfo;
    // Owns the buffer objects, with each one's index as its position. Grows in AnnounceBuffer when
    // no free slot is left and is emptied in Close.
    std::vector<boost::shared_ptr<CDefaultStreamBuffer>> m_buffers;
    std::unordered_map<GenTLHandle_t, size_t> m_bufferIndex; // announced buffers by handle
    // Slots ready for reuse, revoked or not yet announced. It has no bit in Queue, so MoveBuffer
    // and FlushQueue cannot reach it.
    CStreamBufferQueue m_freeQueue;
    CStreamBufferQueue m_unqueuedQueue;
    CStreamBufferQueue m_outputQueue;
    CStreamBufferQueue m_inputQueue;
    CStreamBufferQueue m_toBeFilledQueue;
    // m_outputQueue keeps a raw pointer to this object, so it has to be detached with
    // SetEvent(nullptr) before the event is replaced or destroyed.
    std::unique_ptr<CIntrusiveQueueEvent> m_outputQueueEvent;
    uint64_t m_numToAcquire = 0;
    uint64_t m_payloadSize = 0;
    // Counts deliveries since the last StartAcquisition and serves both as a statistic and as the
    // limit check in DeliverBuffer.
    uint64_t m_deliveredCount = 0;
    uint64_t m_underrunCount = 0;
    uint32_t m_bufferHandlingMode = 0;
    bool m_acquiring = false;
    // When set, buffers may be announced during an acquisition, and an acquisition may start with
    // none announced.
    bool m_announceAnytime = false;
    bool m_autoBufferProperties = true;
    uint32_t m_maxNumBuffer = 100;
    uint32_t m_maxBufferSize = 1;
    boost::shared_ptr<CEventNewBuffer> m_newBufferEvent;
};
