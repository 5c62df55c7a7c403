#include "GrabSession.h"

#include <GenICam/GCException.h>
#include <Zelto/HugePages.h>

#include <cstring>

namespace Zelto::Internal {

std::atomic<int64_t> SPoolBuffer::live{0};

SPoolBuffer::SPoolBuffer(size_t bytes, size_t poolIndex)
    : memory(new uint8_t[bytes ? bytes : 1]), size(bytes), index(poolIndex)
{
    // Zeroed: the pages are touched now, at StartGrabbing, and not by the
    // first frames, which would otherwise arrive late; a large frame's pages
    // are huge ones where the kernel gives them on request.
    AdviseHugePages(memory.get(), bytes);
    std::memset(memory.get(), 0, bytes ? bytes : 1);
    ++live;
}

SPoolBuffer::~SPoolBuffer() { --live; }

SGrabResultState::~SGrabResultState()
{
    if (auto owner = session.lock())
        owner->ReturnBuffer(buffer);
}

CGrabSession::CGrabSession(IStreamSource* stream, const SGrabSettings& settings)
    : m_stream(stream), m_settings(settings)
{
    if (m_settings.bufferCount == 0)
        m_settings.bufferCount = 1;
    if (m_settings.maxQueued == 0)
        m_settings.maxQueued = 1;
}

CGrabSession::~CGrabSession() { Stop(); }

void CGrabSession::QueueLocked(SPoolBuffer* buffer)
{
    if (m_queued >= m_settings.maxQueued) {
        m_waiting.push_back(buffer);
        return;
    }
    m_stream->Queue(buffer->handle);
    ++m_queued;
}

void CGrabSession::Start()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    try {
        for (size_t i = 0; i < m_settings.bufferCount; ++i) {
            auto buffer = std::make_shared<SPoolBuffer>(m_settings.bufferSize, i);
            buffer->handle = m_stream->Announce(buffer->memory.get(), buffer->size,
                                                reinterpret_cast<void*>(static_cast<intptr_t>(i)));
            m_buffers.push_back(std::move(buffer));
        }
        m_active = true;
        for (auto& buffer : m_buffers)
            QueueLocked(buffer.get());
        if (m_settings.clearBuffers)
            m_clearer = std::thread([this] { ClearLoop(); });
        lock.unlock();
        m_stream->StartAcquisition(m_settings.monitorMode);
    } catch (...) {
        if (lock.owns_lock())
            lock.unlock();
        Stop();
        throw;
    }
}

uint64_t FramesSkipped(uint64_t last, uint64_t id, bool shortIds)
{
    CFrameIdFollower ids;
    ids.Next(last, shortIds, 0);
    return ids.Classify(id, shortIds, 0).missed;
}

int64_t BlockIdSteps(uint64_t from, uint64_t id, bool shortIds)
{
    if (!shortIds)
        return id >= from ? int64_t(id - from) : -int64_t(from - id);
    // Forward from `from`, passing over 0 where the counter wraps; more than
    // half the range ahead is behind.
    uint64_t ahead = (id - from) & 0xFFFF;
    if (id < from && ahead)
        --ahead;
    if (ahead < 0x8000)
        return int64_t(ahead);
    uint64_t behind = (from - id) & 0xFFFF;
    if (id > from && behind)
        --behind;
    return -int64_t(behind);
}

EWaitResult CGrabSession::Retrieve(uint32_t timeoutMs, CGrabResultPtr& result)
{
    SFilledBuffer filled;
    const EWaitResult wait = m_stream->WaitForBuffer(timeoutMs, filled);
    if (wait != EWaitResult::Filled)
        return wait;
    std::lock_guard<std::mutex> lock(m_mutex);
    const size_t index = size_t(reinterpret_cast<intptr_t>(filled.context));
    if (!m_active || index >= m_buffers.size())
        return EWaitResult::Cancelled;
    if (m_queued)
        --m_queued;
    // A buffer left the queue: one that waited for room may go in.
    if (!m_waiting.empty()) {
        SPoolBuffer* next = m_waiting.front();
        m_waiting.pop_front();
        try {
            QueueLocked(next);
        } catch (const std::exception&) {
            // The stream failed; the loss shows in the next wait.
        }
    }
    auto data = CGrabResultPtr::MakeData();
    SGrabResultState& state = SGrabResultState::Of(*data);
    state.info = std::move(filled);
    state.imageNumber = ++m_imageNumber;
    // Told apart from the camera's counter starting again by the frames'
    // times.
    state.skipped = int64_t(m_frameIds.Next(state.info.frameId, state.info.shortFrameId, state.info.timestamp).missed);
    state.buffer = m_buffers[index];
    state.session = weak_from_this();
    result = CGrabResultPtr(std::move(data));
    if (m_settings.maxImages && size_t(m_imageNumber) >= m_settings.maxImages)
        m_done = true;
    return EWaitResult::Filled;
}

void CGrabSession::Cancel() { m_stream->CancelWait(); }

void CGrabSession::ClearLoop()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    while (true) {
        m_clearWake.wait(lock, [this] { return m_clearStop || !m_toClear.empty(); });
        if (m_clearStop)
            return;
        std::shared_ptr<SPoolBuffer> buffer = std::move(m_toClear.front());
        m_toClear.pop_front();
        // Nobody else holds the buffer now: it is cleared outside the lock,
        // so the grab thread keeps retrieving meanwhile.
        lock.unlock();
        std::memset(buffer->memory.get(), 0, buffer->size);
        lock.lock();
        if (!m_active)
            continue;
        try {
            QueueLocked(buffer.get());
        } catch (const std::exception&) {
            // The stream failed (device lost); the grab engine notices it.
        }
    }
}

bool CGrabSession::Stop()
{
    std::vector<std::shared_ptr<SPoolBuffer>> buffers;
    bool wasActive = false;
    std::thread clearer;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_stopped)
            return false;
        m_stopped = true;
        m_clearStop = true;
        m_toClear.clear();
        clearer = std::move(m_clearer);
        wasActive = m_active;
        m_active = false;
        buffers.swap(m_buffers);
        m_waiting.clear();
        m_queued = 0;
    }
    m_clearWake.notify_all();
    if (clearer.joinable()) {
        // The clearing thread holds buffers only, never the session, so it
        // does not end up here; should it, it is not waited for by itself.
        if (clearer.get_id() == std::this_thread::get_id())
            clearer.detach();
        else
            clearer.join();
    }
    // The stream may belong to a lost device: every step is tried, none
    // stops the others.
    m_stream->CancelWait();
    if (wasActive) {
        try {
            m_stream->StopAcquisition(m_settings.monitorMode);
        } catch (const std::exception&) {
        }
    }
    try {
        m_stream->Flush();
    } catch (const std::exception&) {
    }
    for (auto& buffer : buffers) {
        if (!buffer->handle)
            continue;
        try {
            m_stream->Revoke(buffer->handle);
        } catch (const std::exception&) {
        }
        buffer->handle = nullptr;
    }
    // Buffers that results still hold live on with them.
    return true;
}

void CGrabSession::ReturnBuffer(const std::shared_ptr<SPoolBuffer>& buffer)
{
    if (!buffer)
        return;
    // New buffers start zeroed; a returned one is cleared before it goes
    // back into the queue or the waiting list, on the session's clearing
    // thread.
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_active)
        return;
    if (m_settings.clearBuffers && m_clearer.joinable()) {
        m_toClear.push_back(buffer);
        m_clearWake.notify_one();
        return;
    }
    try {
        QueueLocked(buffer.get());
    } catch (const std::exception&) {
        // The stream failed (device lost); the grab engine notices it.
    }
}

} // namespace Zelto::Internal
