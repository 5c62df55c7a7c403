// The buffer pool and result queue of one grab (StartGrabbing to the end of
// the grab). Grab results lease their buffer from the session; the last
// release queues it again while the session runs, or frees it afterwards.
#pragma once

#include "DeviceBase.h"

#include <Zelto/FrameIds.h>
#include <Zelto/GrabResult.h>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace Zelto::Internal {

struct SPoolBuffer
{
    explicit SPoolBuffer(size_t bytes, size_t poolIndex);
    ~SPoolBuffer();
    SPoolBuffer(const SPoolBuffer&) = delete;
    SPoolBuffer& operator=(const SPoolBuffer&) = delete;

    std::unique_ptr<uint8_t[]> memory;
    size_t size;
    size_t index;
    void* handle = nullptr; // the stream's handle while announced

    // Buffers alive in the process (for leak checks in tests).
    static std::atomic<int64_t> live;
};

class CGrabSession;

// The frames a camera sent between frame ids `last` and `id` of two results
// in a row, where their times are not known (CFrameIdFollower): 0 where the
// counter started again. `shortIds`: 16-bit GigE Vision block ids, which
// wrap from 65535 to 1.
uint64_t FramesSkipped(uint64_t last, uint64_t id, bool shortIds);
// The steps from block id `from` to `id`: positive ahead, negative behind,
// across the wrap of 16-bit ids (65535 to 1).
int64_t BlockIdSteps(uint64_t from, uint64_t id, bool shortIds);

// What a CGrabResultData holds.
struct SGrabResultState
{
    SFilledBuffer info;
    int64_t imageNumber = 0;
    int64_t skipped = 0;
    std::shared_ptr<SPoolBuffer> buffer;
    std::weak_ptr<CGrabSession> session;
    ~SGrabResultState();
    static SGrabResultState& Of(const CGrabResultData& data) { return *data.m_state; }
};

struct SGrabSettings
{
    size_t bufferCount = 10;
    size_t maxQueued = 10;
    size_t bufferSize = 0;
    size_t maxImages = 0; // 0: no limit
    bool clearBuffers = false;
    bool monitorMode = false;
};

class CGrabSession : public std::enable_shared_from_this<CGrabSession>
{
public:
    CGrabSession(IStreamSource* stream, const SGrabSettings& settings);
    ~CGrabSession();

    // Allocates, announces and queues the buffers, starts acquisition. On a
    // failure everything is undone and the exception passes on.
    void Start();
    EWaitResult Retrieve(uint32_t timeoutMs, CGrabResultPtr& result);
    // Wakes every waiter; later waits return Cancelled.
    void Cancel();
    // Stops acquisition and gives every buffer up; safe on a lost device and
    // idempotent. Answers true for the call that did the work.
    bool Stop();
    // The maximum number of images was delivered.
    bool Done() const { return m_done.load(); }
    // The grab watches a camera another application controls: it writes
    // nothing to the camera, at its start or at its end.
    bool MonitorMode() const { return m_settings.monitorMode; }
    // True once, for the caller that should announce the end of the grab.
    bool TryBeginFinish() { return !m_finishing.exchange(true); }

    void ReturnBuffer(const std::shared_ptr<SPoolBuffer>& buffer);

private:
    void QueueLocked(SPoolBuffer* buffer);
    // Clears returned buffers and queues them again: the thread that gives a
    // result up (often the GUI thread) does not pay for clearing a frame.
    void ClearLoop();

    IStreamSource* m_stream;
    SGrabSettings m_settings;
    std::mutex m_mutex;
    bool m_active = false;
    bool m_stopped = false;
    std::vector<std::shared_ptr<SPoolBuffer>> m_buffers;
    std::deque<SPoolBuffer*> m_waiting;
    size_t m_queued = 0;
    int64_t m_imageNumber = 0;
    // The frames the camera sent that this grab did not deliver.
    CFrameIdFollower m_frameIds;
    std::atomic<bool> m_done{false};
    std::deque<std::shared_ptr<SPoolBuffer>> m_toClear;
    std::condition_variable m_clearWake;
    bool m_clearStop = false;
    std::thread m_clearer;
    std::atomic<bool> m_finishing{false};
};

} // namespace Zelto::Internal
