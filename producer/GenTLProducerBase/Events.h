// GenTL events: one consumer thread waits with a timeout for data on a set of
// pipe pairs while other threads may abort the wait.
#pragma once

#include "HandleRegistry.h"
#include "InfoUtilities.h"
#include "PipePair.h"

#include <boost/chrono.hpp>
#include <boost/shared_ptr.hpp>
#include <boost/thread/lock_guard.hpp>
#include <boost/thread/locks.hpp>
#include <boost/thread/mutex.hpp>
#include <boost/thread/recursive_mutex.hpp>
#include <boost/thread/shared_mutex.hpp>
#include <boost/weak_ptr.hpp>

#include <atomic>
#include <cstring>
#include <ctime>
#include <deque>
#include <vector>

#include <unistd.h>

// Lets one thread at a time block for event data while others can abort the wait or close the
// event. SetWaitObjects() builds a list of pipes, GetData() polls it and, when a data pipe is
// readable, calls the derived class's ReadData() to fetch the item. Kill() and Close() wake the
// waiter through the first pipe. m_inUse is held for the whole of a GetData() call, while
// m_killLock guards the abort count and its pipe. The derived events differ in their source: a
// data stream, a provider object or a queue filled by Post(). They must be initialized before
// GetData() or Kill() can work.
class CDefaultEvent : public IEvent
{
public:
    CDefaultEvent() = default;
    CDefaultEvent(const CDefaultEvent&) = delete;
    CDefaultEvent& operator=(const CDefaultEvent&) = delete;
    // By now the derived part is gone and its Close() can no longer be reached. Each derived class
    // therefore calls its own Close() in its destructor, while ReadData() and its members still
    // exist.
    virtual ~CDefaultEvent() { CDefaultEvent::Close(); }

    // Entry 0 of the wait list is the event's own kill pipe; the given pipes are
    // duplicated behind it, so the event never depends on its owner's descriptors.
    virtual GC_ERROR SetWaitObjects(PipePair* const* pipes, size_t count)
    {
        // Without pipes the list stays empty and the event still counts as initialized: GetData()
        // then returns GC_ERR_ERROR and Kill() returns GC_ERR_NOT_IMPLEMENTED. Nothing is cleared
        // here, so call this only on a new or closed event.
        if (pipes != nullptr && count > 0) {
            m_waitList.push_back(CreatePipePair());
            m_killCount = 0;
            for (size_t i = 0; i < count; ++i)
                m_waitList.push_back(DuplicatePipePair(pipes[i]));
        }
        // Set after the list is complete, because GetData() tests this flag before it touches the
        // list.
        m_initialized = true;
        return GC_ERR_SUCCESS;
    }

    GC_ERROR GetData(void* buffer, size_t* size, uint64_t timeout) override
    {
        if (!m_initialized)
            return GC_ERR_NOT_INITIALIZED;
        // Values from 0xFFFFFFFF up mean waiting without limit; 0xFFFFFFFE is still a finite wait
        // of about 49 days.
        const bool unlimited = timeout >= 0xFFFFFFFFULL;
        const uint64_t effective = unlimited ? 0xFFFFFFFFULL : timeout;

        // A second caller queues here and spends at most its own timeout doing so. The lock is
        // released on each return path by its destructor.
        boost::unique_lock<boost::timed_mutex> inUse(m_inUse, boost::defer_lock);
        if (!inUse.try_lock()) {
            if (unlimited)
                inUse.lock();
            else if (!inUse.try_lock_for(boost::chrono::milliseconds(effective)))
                return GC_ERR_TIMEOUT;
        }
        // Closed while this thread queued behind another waiter.
        if (!m_initialized)
            return GC_ERR_NOT_INITIALIZED;
        // Entry 0 is the kill pipe, so fewer than two entries means there is no data source to
        // wait for.
        if (m_waitList.size() < 2)
            return GC_ERR_ERROR;

        // A wake-up can find nothing to deliver (a capture side that signalled a
        // result which an earlier call already took): such a wait goes on until
        // data comes or the time is up, rather than failing.
        const uint64_t deadline = unlimited ? 0 : NowMs() + effective;
        for (;;) {
            std::vector<pollfd> fds(m_waitList.size());
            // Positions in fds match those in m_waitList, which is why index 0 below identifies
            // the kill pipe.
            for (size_t i = 0; i < m_waitList.size(); ++i) {
                fds[i].fd = m_waitList[i] ? m_waitList[i]->readFd : -1; // poll ignores negative descriptors
                fds[i].events = POLLIN;
                fds[i].revents = 0;
            }

            int result;
            if (unlimited) {
                do {
                    result = poll(fds.data(), fds.size(), -1);
                } while (result < 0 && errno == EINTR);
            } else {
                // 64-bit milliseconds of the monotonic clock: no wrap-around.
                for (;;) {
                    // The remaining time is worked out anew after each signal interruption, so
                    // signals do not stretch the wait: with a timeout of 100 ms, an interruption
                    // after 40 ms leads to a new poll of 60 ms. poll takes an int, hence the upper
                    // bound.
                    const uint64_t now = NowMs();
                    const int remaining =
                        now >= deadline ? 0 : static_cast<int>(std::min<uint64_t>(deadline - now, 0x7FFFFFFF));
                    result = poll(fds.data(), fds.size(), remaining);
                    if (result >= 0 || errno != EINTR)
                        break;
                    // An interruption at or after the deadline counts as a timeout, not as an
                    // error.
                    if (NowMs() >= deadline) {
                        result = 0;
                        break;
                    }
                }
                if (result == 0)
                    return GC_ERR_TIMEOUT;
            }
            if (result <= 0) {
                GENTL_TRACE(
                    GENTL_TRACE_EVENT, 2,
                    "Error: CDefaultEvent::GetData failed, WaitExWaitMultipleObjectsWithTimeout returns %d. Only 0 or "
                    "Timeout expected\n",
                    -1);
                return GC_ERR_ERROR;
            }
            bool retry = false;
            // Entries are checked in order, so an abort wins over data that is ready at the same
            // moment. That data stays queued for a later call.
            for (size_t i = 0; i < fds.size(); ++i) {
                if (fds[i].revents == 0)
                    continue;
                if (i == 0) {
                    boost::lock_guard<boost::mutex> killLock(m_killLock);
                    // Each Kill() ends one GetData(), and the pipe is reset only when the last
                    // abort is used up. After two calls of Kill() the count is 2: the first wait
                    // aborts and leaves 1 with the pipe still set, the second aborts, reaches 0
                    // and resets it.
                    if (m_killCount > 0 && --m_killCount == 0)
                        ResetPipe(m_waitList[0]);
                    return GC_ERR_ABORT;
                }
                // Only GC_ERR_NO_DATA keeps the wait going. Any other result, such as a buffer
                // that is too small, goes straight back to the caller.
                GC_ERROR status = ReadData(buffer, size);
                if (status == GC_ERR_NO_DATA) {
                    // Nothing to deliver (a stopped or flushed stream can
                    // leave its signal set): the wait goes on. A signal that
                    // stays set would wake poll at once, so wait a slice on
                    // the kill pipe alone before looking again.
                    if (PipeIsReadable(m_waitList[i])) {
                        int slice = kStaleSignalSliceMs;
                        if (!unlimited) {
                            const uint64_t now = NowMs();
                            if (now >= deadline)
                                return GC_ERR_TIMEOUT;
                            // Never sleeps past the deadline: with 4 ms left the slice is 4 ms
                            // instead of 10.
                            slice = static_cast<int>(std::min<uint64_t>(deadline - now, kStaleSignalSliceMs));
                        }
                        pollfd kill{m_waitList[0] ? m_waitList[0]->readFd : -1, POLLIN, 0};
                        // The result is not needed. A kill signal stays set in the pipe, so the
                        // poll of the next round sees it and returns the abort.
                        poll(&kill, 1, slice);
                    }
                    retry = true;
                    // The other entries are not looked at in this round; the next poll reports
                    // afresh which of them are ready.
                    break;
                }
                // A call without a data buffer only asks for the size and consumes nothing.
                if (status == GC_ERR_SUCCESS && buffer != nullptr)
                    ++m_firedCount;
                return status;
            }
            if (!retry)
                break;
        }
        return GC_ERR_ERROR;
    }

    GC_ERROR Kill() override
    {
        if (!m_initialized)
            return GC_ERR_NOT_INITIALIZED;
        boost::lock_guard<boost::mutex> killLock(m_killLock);
        if (m_waitList.empty())
            return GC_ERR_NOT_IMPLEMENTED;
        // The count and the pipe change together under m_killLock. The abort is remembered: if
        // nobody is waiting, the next GetData() returns GC_ERR_ABORT.
        ++m_killCount;
        SetPipe(m_waitList[0]);
        return GC_ERR_SUCCESS;
    }

    // Aborts a waiting thread, waits (bounded) until it has left, then closes
    // the wait objects and leaves the handle registry.
    virtual void Close()
    {
        boost::unique_lock<boost::timed_mutex> inUse(m_inUse, boost::defer_lock);
        if (!inUse.try_lock()) {
            {
                boost::lock_guard<boost::mutex> killLock(m_killLock);
                if (!m_waitList.empty()) {
                    // So large that waiters cannot count it down to zero. The pipe thus stays set
                    // and wakes every thread that still gets as far as polling, not just the
                    // first.
                    m_killCount = 0x3FFFFFFFFFFFFFFFULL;
                    SetPipe(m_waitList[0]);
                }
            }
            GENTL_TRACE(GENTL_TRACE_EVENT, 2, "Event object in use by a thread is being deleted.");
            inUse.try_lock_for(boost::chrono::seconds(1));
        }
        {
            // When m_inUse was gained, it stays held to the end of this method. A thread queued in
            // GetData() gets in only afterwards, finds m_initialized false and leaves without
            // touching the list.
            boost::lock_guard<boost::mutex> killLock(m_killLock);
            for (PipePair* pair : m_waitList)
                ClosePipePair(pair);
            m_waitList.clear();
            m_initialized = false;
            m_firedCount = 0;
        }
        // With the handle zeroed and the list empty, a repeated Close() finds nothing left to
        // release. That happens regularly, since the derived and the base destructor both close.
        if (m_handle != 0)
            HandleRegistry::Instance().Remove(m_handle);
        m_handle = 0;
    }

    virtual void SetHandle(GenTLHandle_t handle) { m_handle = handle; }
    GenTLHandle_t Handle() const { return m_handle; }

protected:
    // Hands out the data of one signalled item.
    virtual GC_ERROR ReadData(void* buffer, size_t* size) = 0;

    static uint64_t NowMs()
    {
        timespec ts;
        // The monotonic clock does not jump when the system time is set, so deadlines stay valid.
        // Fractions are cut off: 5 s and 7,900,000 ns give 5007.
        clock_gettime(CLOCK_MONOTONIC, &ts);
        return static_cast<uint64_t>(ts.tv_sec) * 1000 + static_cast<uint64_t>(ts.tv_nsec) / 1000000;
    }

    // The copy has descriptors of its own for the same pipe, so a signal set through the source is
    // visible through the copy, and either side can close without affecting the other. On failure
    // it returns null with errno set; GetData() skips such an entry.
    static PipePair* DuplicatePipePair(const PipePair* source)
    {
        if (source == nullptr) {
            errno = EINVAL;
            return nullptr;
        }
        PipePair* pair = new PipePair;
        if (source->readFd >= 0 && (pair->readFd = dup(source->readFd)) < 0) {
            // Saved because the clean-up may overwrite errno before the caller reads it.
            const int error = errno;
            delete pair;
            errno = error;
            return nullptr;
        }
        if (source->writeFd >= 0 && (pair->writeFd = dup(source->writeFd)) < 0) {
            const int error = errno;
            // The read end is already duplicated at this point, so the pair must be closed and not
            // merely deleted.
            ClosePipePair(pair);
            errno = error;
            return nullptr;
        }
        return pair;
    }

    // How long a wait sleeps between looks while a signal is set with
    // nothing behind it.
    static constexpr int kStaleSignalSliceMs = 10;

    // Atomic because GetData() and Kill() read it without holding the lock under which Close()
    // clears it.
    std::atomic<bool> m_initialized{false};
    std::atomic<uint64_t> m_firedCount{0};
    // Zero means the event is not in the handle registry.
    std::atomic<GenTLHandle_t> m_handle{0};
    // Owned pairs, released in Close(). Entry 0 is the kill pipe and the data pipes follow; an
    // entry may be null.
    std::vector<PipePair*> m_waitList;
    // Timed, so that a queued GetData() can respect its timeout and Close() can limit how long it
    // waits for a thread to leave.
    boost::timed_mutex m_inUse;
    boost::mutex m_killLock;
    // Aborts still owed to GetData() calls; guarded by m_killLock.
    uint64_t m_killCount = 0;
};

// The new-buffer event of a data stream: its item is the buffer handle and the
// buffer's user pointer (16 bytes).
class CEventNewBuffer : public CDefaultEvent
{
public:
    ~CEventNewBuffer() override { Close(); }

    GC_ERROR Initialize(const boost::weak_ptr<IStream>& source, PipePair* const* pipes, size_t count)
    {
        {
            boost::lock_guard<boost::mutex> lock(m_sourceLock);
            // Stored before SetWaitObjects() marks the event as initialized, so a wait that starts
            // at once finds its stream. The weak pointer does not keep the stream alive.
            m_source = source;
        }
        return SetWaitObjects(pipes, count);
    }

    void Close() override
    {
        {
            boost::lock_guard<boost::mutex> lock(m_sourceLock);
            // The stream is let go first: a waiter that wakes up for data during the close then
            // gets GC_ERR_NOT_INITIALIZED from ReadData() instead of taking a buffer.
            m_source.reset();
        }
        CDefaultEvent::Close();
    }

    GC_ERROR GetInfo(int32_t command, INFO_DATATYPE* type, void* buffer, size_t* size) override
    {
        // Even the constant answers need a living stream. The strong pointer keeps it alive while
        // its queue length is queried.
        boost::shared_ptr<IStream> source = Source();
        if (!source)
            return GC_ERR_NOT_INITIALIZED;
        switch (command) {
        case EVENT_EVENT_TYPE:
            return CopyInt32Info(type, buffer, size, EVENT_NEW_BUFFER, "EVENT_EVENT_TYPE");
        case EVENT_NUM_IN_QUEUE:
            return source->GetInfo(STREAM_INFO_NUM_AWAIT_DELIVERY, type, buffer, size);
        case EVENT_NUM_FIRED:
            return CopyUInt64Info(type, buffer, size, m_firedCount, "EVENT_NUM_FIRED");
        case EVENT_SIZE_MAX:
            // Two 8-byte words, the buffer handle and the user pointer; the largest single value
            // in an item is therefore 8 bytes.
            return CopySizeTInfo(type, buffer, size, 16, "EVENT_SIZE_MAX");
        case EVENT_INFO_DATA_SIZE_MAX:
            return CopySizeTInfo(type, buffer, size, 8, "EVENT_INFO_DATA_SIZE_MAX");
        default:
            return NotImplementedInfo(type, size);
        }
    }

    GC_ERROR GetDataInfo(const void* input, size_t inputSize, int32_t command, INFO_DATATYPE* type, void* output,
                         size_t* outputSize) override
    {
        if (inputSize < 8)
            return GC_ERR_INVALID_PARAMETER;
        uint64_t words[2] = {0, 0};
        // Copied bytewise because the caller's buffer need not be aligned for 64-bit access. For
        // an item with the words 0x1000 and 0x2000, EVENT_DATA_ID gives the pointer 0x1000,
        // EVENT_DATA_NUMID the number 4096 and EVENT_DATA_VALUE the pointer 0x2000.
        std::memcpy(&words[0], input, 8);
        switch (command) {
        case EVENT_DATA_ID:
            return CopyPtrInfo(type, output, outputSize, reinterpret_cast<void*>(words[0]), "-");
        case EVENT_DATA_VALUE:
            // The user pointer is the second word; a shorter item does not hold it.
            if (inputSize < 16)
                return GC_ERR_INVALID_PARAMETER;
            std::memcpy(&words[1], static_cast<const uint8_t*>(input) + 8, 8);
            return CopyPtrInfo(type, output, outputSize, reinterpret_cast<void*>(words[1]), "-");
        case EVENT_DATA_NUMID:
            return CopyUInt64Info(type, output, outputSize, words[0], "EVENT_DATA_NUMID");
        default:
            return NotImplementedInfo(type, outputSize);
        }
    }

    GC_ERROR Flush() override
    {
        boost::shared_ptr<IStream> source = Source();
        if (!source)
            return GC_ERR_NOT_INITIALIZED;
        // Empties the stream's output queue but does not touch the wait pipes here. A signal left
        // behind is handled by the retry in GetData().
        return source->FlushQueue(ACQ_QUEUE_OUTPUT_DISCARD);
    }

protected:
    GC_ERROR ReadData(void* buffer, size_t* size) override
    {
        boost::shared_ptr<IStream> source = Source();
        if (!source)
            return GC_ERR_NOT_INITIALIZED;
        return source->DeliverBuffer(buffer, size);
    }

private:
    boost::shared_ptr<IStream> Source()
    {
        // The lock protects the weak pointer against a simultaneous Close() and is held only for
        // the promotion, so calls into the stream run without it.
        boost::lock_guard<boost::mutex> lock(m_sourceLock);
        return m_source.lock();
    }

    boost::mutex m_sourceLock;
    boost::weak_ptr<IStream> m_source;
};

// What a feature or device event reads its items from.
class IEventDataProvider
{
public:
    virtual ~IEventDataProvider() = default;
    // Returning GC_ERR_NO_DATA makes GetData() continue to wait; other results end the call.
    virtual GC_ERROR ReadEventData(void* buffer, size_t* size) = 0;
    virtual GC_ERROR FlushEvents() = 0;
    virtual uint32_t GetNumEventsInQueue() = 0;
    virtual uint32_t GetEventSizeInfo(int32_t command) = 0;
    // The meaning of the result depends on the command: a number for EVENT_DATA_NUMID, the address
    // of the payload for EVENT_DATA_VALUE and its length in bytes for 1000.
    virtual uint64_t GetEventDataInfo(int32_t command, const void* input, size_t inputSize) = 0;
};

// An event whose items come from a provider (remote-device events).
class CEventFeatureDevEvent : public CDefaultEvent
{
public:
    ~CEventFeatureDevEvent() override { Close(); }

    GC_ERROR Initialize(IEventDataProvider* source, PipePair* const* pipes, size_t count)
    {
        // Not owned: the provider must stay valid at least until Close() has cleared this pointer
        // and waited for the reader.
        m_source = source;
        return SetWaitObjects(pipes, count);
    }

    void Close() override
    {
        m_source = nullptr;
        CDefaultEvent::Close();
    }

    GC_ERROR GetInfo(int32_t command, INFO_DATATYPE* type, void* buffer, size_t* size) override
    {
        // Read once into a local, so that the test and the calls below use the same pointer even
        // if Close() clears the member in between.
        IEventDataProvider* source = m_source;
        if (!source)
            return GC_ERR_NOT_INITIALIZED;
        switch (command) {
        case EVENT_EVENT_TYPE:
            return CopyInt32Info(type, buffer, size, EVENT_REMOTE_DEVICE, "EVENT_EVENT_TYPE");
        case EVENT_NUM_IN_QUEUE:
            return CopyInt32Info(type, buffer, size, static_cast<int32_t>(source->GetNumEventsInQueue()),
                                 "EVENT_NUM_IN_QUEUE");
        case EVENT_NUM_FIRED:
            return CopyUInt64Info(type, buffer, size, m_firedCount, "EVENT_NUM_FIRED");
        case EVENT_SIZE_MAX:
        case EVENT_INFO_DATA_SIZE_MAX:
            return CopySizeTInfo(type, buffer, size, source->GetEventSizeInfo(command),
                                 command == EVENT_SIZE_MAX ? "EVENT_SIZE_MAX" : "EVENT_INFO_DATA_SIZE_MAX");
        default:
            return NotImplementedInfo(type, size);
        }
    }

    GC_ERROR GetDataInfo(const void* input, size_t inputSize, int32_t command, INFO_DATATYPE* type, void* output,
                         size_t* outputSize) override
    {
        IEventDataProvider* source = m_source;
        if (!source)
            return GC_ERR_NOT_INITIALIZED;
        switch (command) {
        case EVENT_DATA_ID: {
            // Room for the 16 hex digits of a 64-bit number and the terminator. The text has no
            // prefix or leading zeros: 0x1F becomes "1f".
            char text[17];
            std::snprintf(
                text, sizeof text, "%llx",
                static_cast<unsigned long long>(source->GetEventDataInfo(EVENT_DATA_NUMID, input, inputSize)));
            return CopyStringInfo(type, output, outputSize, text, "EVENT_DATA_ID");
        }
        case EVENT_DATA_VALUE: {
            // The provider returns the address as an integer; the bytes behind it must remain
            // valid until the copy below is done.
            const auto* address =
                reinterpret_cast<const uint8_t*>(source->GetEventDataInfo(EVENT_DATA_VALUE, input, inputSize));
            const size_t length = source->GetEventDataInfo(1000, input, inputSize);
            *type = INFO_DATATYPE_BUFFER;
            // A call without an output buffer is a size query. The type is already set by then, so
            // the caller learns both.
            if (output == nullptr) {
                *outputSize = length;
                return GC_ERR_SUCCESS;
            }
            if (*outputSize < length)
                return GC_ERR_BUFFER_TOO_SMALL;
            // For an empty payload the address may be null, which memcpy does not allow even for a
            // length of 0.
            if (length)
                std::memcpy(output, address, length);
            *outputSize = length;
            return GC_ERR_SUCCESS;
        }
        case EVENT_DATA_NUMID:
            return CopyUInt64Info(type, output, outputSize,
                                  source->GetEventDataInfo(EVENT_DATA_NUMID, input, inputSize), "EVENT_DATA_NUMID");
        default:
            return NotImplementedInfo(type, outputSize);
        }
    }

    GC_ERROR Flush() override
    {
        IEventDataProvider* source = m_source;
        return source ? source->FlushEvents() : GC_ERR_NOT_INITIALIZED;
    }

protected:
    GC_ERROR ReadData(void* buffer, size_t* size) override
    {
        IEventDataProvider* source = m_source;
        return source ? source->ReadEventData(buffer, size) : GC_ERR_NOT_INITIALIZED;
    }

private:
    std::atomic<IEventDataProvider*> m_source{nullptr};
};

// An event whose items are posted by the module itself: a magic word, the
// event id and the payload padded to the maximum payload size.
class CNodemapDeliveredEvent : public CDefaultEvent
{
public:
    // Stands in the first four bytes of each posted item, so GetDataInfo() can reject data that
    // did not come from this event.
    static const uint32_t kMagic = 0x84f29e31;

    explicit CNodemapDeliveredEvent(uint64_t maxPayloadSize) : m_maxPayloadSize(maxPayloadSize) {}
    ~CNodemapDeliveredEvent() override { Close(); }

    GC_ERROR Initialize()
    {
        boost::lock_guard<boost::recursive_mutex> lock(m_mutex);
        // A data pipe marks the event as initialized. Close() sets it back to null, after which
        // the event can be initialized again.
        if (m_dataPipe != nullptr)
            return GC_ERR_RESOURCE_IN_USE;
        m_dataPipe = CreatePipePair();
        PipePair* pipes[1] = {m_dataPipe};
        return SetWaitObjects(pipes, 1);
    }

    void Post(uint32_t id, const void* payload, size_t length)
    {
        boost::lock_guard<boost::recursive_mutex> lock(m_mutex);
        // An oversized payload is dropped without a report and without being counted, because a
        // longer item would break the fixed size given as EVENT_SIZE_MAX.
        if (length > m_maxPayloadSize)
            return;
        // Items have the same size whatever the payload. With a maximum of 16 and a payload of 4
        // bytes, the item has 24: magic in 0 to 3, id in 4 to 7, payload in 8 to 11 and zeros up
        // to 23.
        std::vector<uint8_t> item(m_maxPayloadSize + 8, 0);
        std::memcpy(item.data(), &kMagic, 4);
        std::memcpy(item.data() + 4, &id, 4);
        if (length)
            std::memcpy(item.data() + 8, payload, length);
        m_items.push_back(std::move(item));
        ++m_firedCount;
        // Signalled after the item is queued and still under the lock, so a reader woken by it
        // finds the item.
        SetPipe(m_dataPipe);
    }

    void Close() override
    {
        Kill();
        Flush();
        // Called without m_mutex, because a waiter inside ReadData() needs that mutex to finish;
        // holding it here would stall the close until its one-second limit. The pipe is closed
        // afterwards, when the base class has given up its duplicate.
        CDefaultEvent::Close();
        boost::lock_guard<boost::recursive_mutex> lock(m_mutex);
        ClosePipePair(m_dataPipe);
        m_dataPipe = nullptr;
    }

    GC_ERROR GetInfo(int32_t command, INFO_DATATYPE* type, void* buffer, size_t* size) override
    {
        boost::lock_guard<boost::recursive_mutex> lock(m_mutex);
        switch (command) {
        case EVENT_EVENT_TYPE:
            return CopyInt32Info(type, buffer, size, EVENT_MODULE, "EVENT_EVENT_TYPE");
        case EVENT_NUM_IN_QUEUE:
            return CopyUInt64Info(type, buffer, size, m_items.size(), "EVENT_NUM_IN_QUEUE");
        case EVENT_NUM_FIRED:
            return CopyUInt64Info(type, buffer, size, m_firedCount, "EVENT_NUM_FIRED");
        case EVENT_SIZE_MAX:
            return CopySizeTInfo(type, buffer, size, m_maxPayloadSize + 8, "EVENT_SIZE_MAX");
        case EVENT_INFO_DATA_SIZE_MAX:
            return CopySizeTInfo(type, buffer, size, 4, "EVENT_INFO_DATA_SIZE_MAX");
        default:
            return NotImplementedInfo(type, size);
        }
    }

    GC_ERROR GetDataInfo(const void* input, size_t inputSize, int32_t command, INFO_DATATYPE* type, void* output,
                         size_t* outputSize) override
    {
        if (inputSize != 8)
            return GC_ERR_INVALID_PARAMETER;
        uint32_t header[2];
        std::memcpy(header, input, 8);
        if (header[0] != kMagic)
            return GC_ERR_INVALID_BUFFER;
        switch (command) {
        case EVENT_DATA_ID:
            return CopyInt32Info(type, output, outputSize, static_cast<int32_t>(header[1]), "EVENT_DATA_ID");
        case EVENT_DATA_NUMID:
            // Sign-extended so that the number agrees with the signed EVENT_DATA_ID: an id of
            // 0xFFFFFFFF is -1 there and 0xFFFFFFFFFFFFFFFF here.
            return CopyUInt64Info(type, output, outputSize,
                                  static_cast<uint64_t>(static_cast<int64_t>(static_cast<int32_t>(header[1]))),
                                  "EVENT_DATA_NUMID");
        default:
            return NotImplementedInfo(type, outputSize);
        }
    }

    GC_ERROR Flush() override
    {
        boost::lock_guard<boost::recursive_mutex> lock(m_mutex);
        m_items.clear();
        // The queue and its signal are cleared in one locked step; otherwise waiters would keep
        // waking up for an empty queue.
        ResetPipe(m_dataPipe);
        return GC_ERR_SUCCESS;
    }

protected:
    GC_ERROR ReadData(void* buffer, size_t* size) override
    {
        boost::lock_guard<boost::recursive_mutex> lock(m_mutex);
        if (size == nullptr)
            return GC_ERR_INVALID_PARAMETER;
        if (m_items.empty())
            return GC_ERR_NOT_AVAILABLE;
        const std::vector<uint8_t>& item = m_items.front();
        // A size query leaves the item and the signal in place, so the next call can fetch the
        // same item.
        if (buffer == nullptr) {
            *size = item.size();
            return GC_ERR_SUCCESS;
        }
        // The item also stays queued here, and the caller can try again with a larger buffer.
        if (*size < item.size())
            return GC_ERR_BUFFER_TOO_SMALL;
        std::memcpy(buffer, item.data(), item.size());
        *size = item.size();
        // Ends the life of the item reference, so the copy and the size must be finished before
        // this.
        m_items.pop_front();
        // The signal stays set while items remain. With two queued, the next GetData() returns at
        // once; only taking the last one resets the pipe.
        if (m_items.empty())
            ResetPipe(m_dataPipe);
        return GC_ERR_SUCCESS;
    }

private:
    // Guards the queue together with the data pipe, so that the pipe is signalled exactly while
    // items are waiting.
    boost::recursive_mutex m_mutex;
    std::deque<std::vector<uint8_t>> m_items;
    uint64_t m_maxPayloadSize;
    // The event's own pair, which Post() sets and ReadData() resets; the wait list holds a
    // duplicate of it.
    PipePair* m_dataPipe = nullptr;
};
