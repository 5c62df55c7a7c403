/*
 * Moves image buffers between the consumer's queues and the capture engine. Input buffers are
 * handed to the grabber and wait in the to-be-filled queue in the same order; filled ones are
 * collected from the grabber and moved on to the output queue. m_state decides which of these
 * steps may run, so the stopping methods change it before they touch the queues. The grabber
 * signals through a pipe, and the buffers themselves move only when the queues are next updated.
 */
#include "StreamMCM.h"

#include "DeviceMCM.h"

#include <cassert>

StreamMCM::StreamMCM(const boost::shared_ptr<IEnumerationInfo>& info, GenTLHandle_t parent,
                     V4lX::StreamGrabber* grabber, CameraDevicePort* remotePort)
    : CDefaultStream(info, parent), m_grabber(grabber), m_remotePort(remotePort), m_bufferAvailable(CreatePipePair())
{}

StreamMCM::~StreamMCM()
{
    Close();
    // Closed last, because the grabber may signal through this pipe until Close has detached the
    // stream.
    ClosePipePair(m_bufferAvailable);
}

void StreamMCM::CreatePortInfo()
{
    m_portInfo =
        boost::make_shared<CDefaultPortInfo>(1, "Vardek Klix GenTL Stream Port", "TLDataStream", "StreamPort", "Vardek",
                                             "Klix", "1.0.0.0", "Custom", "Vardek Klix GenTL Producer");
}

GC_ERROR StreamMCM::Initialize()
{
    RecursiveLock lock(m_lock);
    if (GC_ERROR status = CDefaultStream::Initialize())
        return status;
    // The pipe pair is made in the constructor, which cannot return a status, so a failure there
    // shows up here.
    if (!m_grabber || !m_remotePort || !m_bufferAvailable)
        return GC_ERR_ERROR;
    if (V4lX::STATUS status = m_grabber->openDevice())
        return ReportV4lXFailure("Failed to open the stream", status);
    // Registered only once the device is open, so a failed open leaves no pointer to this stream
    // in the grabber.
    m_grabber->setBufferAvailable(this);
    return GC_ERR_SUCCESS;
}

void StreamMCM::Close()
{
    RecursiveLock lock(m_lock);
    // Makes a repeated call harmless, such as the destructor's after an explicit Close.
    if (m_state == Closed)
        return;
    // The clean-up first: it stops an acquisition under way by its state and
    // hands the engine's buffers back; only then is the stream closed.
    CDefaultStream::Close();
    m_state = Closed;
    if (m_grabber) {
        m_grabber->closeDevice();
        m_grabber->setBufferAvailable(nullptr);
    }
}

boost::shared_ptr<CDefaultStreamBuffer> StreamMCM::CreateBuffer(uint64_t index)
{
    auto buffer = boost::make_shared<StreamBufferMCM>(index, m_handle);
    // Handle 0 marks a buffer the grabber does not know; LowLevelDeregisterBuffer puts it back to
    // 0.
    buffer->SetLowLevelHandle(0);
    buffer->ResetInfo();
    return buffer;
}

size_t StreamMCM::BufferSize(CDefaultStreamBuffer* buffer)
{
    // Starts at 0, so a query that writes nothing yields 0, which LowLevelQueueBuffer rejects for
    // any non-zero payload.
    size_t size = 0;
    size_t length = sizeof size;
    INFO_DATATYPE type = 0;
    buffer->GetInfo(BUFFER_INFO_SIZE, &type, &size, &length);
    return size;
}

GC_ERROR StreamMCM::LowLevelRegisterBuffer(CDefaultStreamBuffer* buffer)
{
    uint64_t id = 0;
    if (V4lX::STATUS status = m_grabber->registerBuffer(buffer->GetMemory(), BufferSize(buffer), &id))
        return ReportV4lXFailure("Failed to register buffer", status);
    // The grabber's ID names the buffer in each later call to queue, cancel or deregister it, and
    // RetrieveBuffers compares it with the results.
    buffer->SetLowLevelHandle(id);
    return GC_ERR_SUCCESS;
}

GC_ERROR StreamMCM::LowLevelDeregisterBuffer(CDefaultStreamBuffer* buffer)
{
    if (V4lX::STATUS status = m_grabber->deregisterBuffer(buffer->GetLowLevelHandle()))
        return ReportV4lXFailure("Failed to deregister buffer", status);
    buffer->SetLowLevelHandle(0);
    return GC_ERR_SUCCESS;
}

GC_ERROR StreamMCM::LowLevelPrepare()
{
    // Also true while capturing, so a repeated call does not prepare the engine again.
    if (m_state >= Prepared)
        return GC_ERR_SUCCESS;
    if (V4lX::STATUS status = m_grabber->prepareCapturing())
        return ReportV4lXFailure("Failed to prepare capturing", status);
    m_state = Prepared;
    return GC_ERR_SUCCESS;
}

GC_ERROR StreamMCM::LowLevelStartAcquisition()
{
    // Exactly Prepared is required: a second start while capturing is an error, as is a start
    // without preparation.
    if (m_state != Prepared)
        return GC_ERR_ERROR;
    if (V4lX::STATUS status = m_grabber->startCapturing())
        return ReportV4lXFailure("Failed to start capturing", status);
    m_state = Capturing;
    return GC_ERR_SUCCESS;
}

// A failed finish is traced and stored as the last error but does not stop the teardown. The state
// must have left Capturing before this call, or the queue update below would still collect
// results.
GC_ERROR StreamMCM::StopGrab()
{
    if (m_grabber->isOpen() && m_grabber->isActive()) {
        if (V4lX::STATUS status = m_grabber->finishCapturing())
            ReportV4lXFailure("Failed to finish capturing", status);
    }
    LowLevelUpdateQueues();
    return GC_ERR_SUCCESS;
}

GC_ERROR StreamMCM::LowLevelStopAcquisition()
{
    if (m_state < Prepared)
        return GC_ERR_ERROR;
    if (m_state == Capturing) {
        // Changed before StopGrab, so the update inside it skips RetrieveBuffers but may still
        // pass input buffers on to the grabber. The move below then takes the unfilled ones back
        // to the input queue.
        m_state = Prepared;
        StopGrab();
    }
    MoveBuffer(ToBeFilledQueue, InputQueue, QueueFront);
    return GC_ERR_SUCCESS;
}

GC_ERROR StreamMCM::LowLevelFinishGrab()
{
    if (m_state == Prepared || m_state == Capturing) {
        // Neither Prepared nor Capturing any more, so the update inside StopGrab collects no
        // further results.
        m_state = Released;
        StopGrab();
        MoveBuffer(ToBeFilledQueue, InputQueue, QueueFront);
    } else if (m_grabber->isOpen() && m_grabber->isActive()) {
        // A preparation that failed half-way left the engine marked active;
        // releasing it lets the next acquisition start prepare afresh.
        m_grabber->finishCapturing();
    }
    assert(m_toBeFilledQueue.empty() && "m_toBeFilledQueue.empty()");
    return GC_ERR_SUCCESS;
}

GC_ERROR StreamMCM::LowLevelFlushToBeFilledQueue(Queue destination, QueueEnd end)
{
    assert(destination != ToBeFilledQueue && "dstQueue != ToBeFilledQueue");
    CStreamBufferQueue& target = GetQueue(destination);
    while (!m_toBeFilledQueue.empty()) {
        auto* buffer = static_cast<CDefaultStreamBuffer*>(m_toBeFilledQueue.front());
        // The capture side gives the buffer back first: once it leaves the
        // to-be-filled queue the consumer owns it again.
        m_grabber->cancelBuffer(buffer->GetLowLevelHandle());
        // The consumer gets the buffer back without an image, so it is marked as holding no new
        // data and as incomplete.
        buffer->m_newData = false;
        buffer->m_isIncomplete = true;
        buffer->m_xapiErrorCode = 15;
        if (end != QueueFront)
            target.move_back(buffer);
        else
            target.move_front(buffer);
    }
    return GC_ERR_SUCCESS;
}

GC_ERROR StreamMCM::LowLevelQueueBuffer(CDefaultStreamBuffer* buffer)
{
    DumpQueues("LowLevelQueueBuffer");
    // Buffers can be queued before acquisition starts; the first one prepares the engine.
    if (m_state < Prepared) {
        GENTL_TRACE(0x20, 4, "Implicit prepare grab");
        if (GC_ERROR status = LowLevelPrepare())
            return status;
    }
    // With a payload of 1000 bytes, a buffer of 999 is turned away and one of 1000 is accepted.
    // The rejected buffer goes to the output queue marked incomplete, so the consumer still gets
    // it back, and the grabber never sees it.
    if (BufferSize(buffer) < GetPayloadSize()) {
        buffer->m_newData = false;
        buffer->m_isIncomplete = true;
        buffer->m_xapiErrorCode = 14;
        m_outputQueue.move_back(buffer);
        return GC_ERR_BUFFER_TOO_SMALL;
    }
    // Clears the results of the previous fill before the buffer is used again.
    buffer->ResetInfo();
    if (V4lX::STATUS status = m_grabber->queueBuffer(buffer->GetLowLevelHandle()))
        return ReportV4lXFailure("Failed to queue buffer", status);
    // Appended only after the grabber took it, so both sides keep the same order, which
    // RetrieveBuffers relies on. If queueing failed, the buffer stays in the queue it was in.
    m_toBeFilledQueue.move_back(buffer);
    return GC_ERR_SUCCESS;
}

GC_ERROR StreamMCM::LowLevelUpdateQueues()
{
    DumpQueues("Queues before LowLevelUpdateQueues");
    GC_ERROR result = GC_ERR_SUCCESS;
    // Results are collected before new buffers are handed over, and a failed retrieval keeps the
    // input buffers where they are.
    if (m_state == Capturing)
        result = RetrieveBuffers(OutputQueue, QueueBack);
    if (result == GC_ERR_SUCCESS && m_state >= Prepared) {
        const size_t total = m_inputQueue.size();
        size_t number = 0;
        while (!m_inputQueue.empty()) {
            GENTL_TRACE(0x20, 4, "Queueing %d / %zu", static_cast<int>(++number), total);
            result = LowLevelQueueBuffer(static_cast<CDefaultStreamBuffer*>(m_inputQueue.front()));
            // Stopping matters here: a buffer the grabber refused is still at the front, and the
            // loop would try it forever. The buffers behind it wait for the next update.
            if (result != GC_ERR_SUCCESS)
                break;
        }
    }
    DumpQueues("Queues after LowLevelUpdateQueues");
    return result;
}

// Drains the grabber until it has nothing more. With A, B and C waiting and two results ready, A
// and B move to the destination, the next call answers 6, and C stays for a later update.
GC_ERROR StreamMCM::RetrieveBuffers(Queue destination, QueueEnd end)
{
    assert(destination != ToBeFilledQueue && "destQueue != ToBeFilledQueue");
    CStreamBufferQueue& target = GetQueue(destination);
    // A capture that ended by itself (the node gone, the driver failing every
    // dequeue) fills nothing any more: once the buffers filled before it have
    // been delivered, every wait for a new buffer ends with the failure. The
    // signal stays set, so that each later wait ends at once as well.
    auto captureEnded = [&](V4lX::STATUS status) -> GC_ERROR {
        if (!target.empty())
            return GC_ERR_SUCCESS;
        return ReportV4lXFailure("retrieve buffer failed", status);
    };
    if (m_toBeFilledQueue.empty()) {
        if (const V4lX::STATUS failure = m_grabber->captureFailure())
            return captureEnded(failure);
        // No buffer waits, so no result can: a signal left from buffers taken
        // back must not wake the new-buffer event for nothing.
        ResetPipe(m_bufferAvailable);
        return GC_ERR_SUCCESS;
    }
    for (;;) {
        V4lX::GrabResult result;
        const V4lX::STATUS status = m_grabber->retrieveBuffer(&result);
        // Status 6 ends the drain as a normal case: no further result is ready, so the signal is
        // cleared and later waits block until the next one.
        if (status == 6) {
            ResetPipe(m_bufferAvailable);
            return GC_ERR_SUCCESS;
        }
        if (status != 0)
            return captureEnded(status);
        assert(!m_toBeFilledQueue.empty() && "!m_toBeFilledQueue.empty()");
        // Results come back in the order the buffers were queued, so the front buffer is the one
        // just filled; the check on the handle below holds the code to that.
        auto* buffer = static_cast<CDefaultStreamBuffer*>(m_toBeFilledQueue.front());
        assert(buffer->GetLowLevelHandle() == result.hBuffer && "pBuffer->GetLowLevelHandle() == grabResult.hBuffer");
        buffer->m_newData = true;
        buffer->m_imagePresent = true;
        buffer->m_isIncomplete = false;
        // A failed frame is still delivered, marked incomplete and with the grabber's status. Its
        // size, time stamp and geometry are not taken from the result.
        if (result.status != 0) {
            buffer->m_isIncomplete = true;
            buffer->m_xapiErrorCode = result.status;
        } else {
            // A frame the driver filled short of its image says so, with the
            // bytes it holds; the image it describes is the one configured.
            buffer->m_isIncomplete = result.incomplete;
            buffer->m_sizeFilled = result.sizeFilled;
            buffer->m_timestamp = result.timestamp;
            buffer->m_width = result.width;
            buffer->m_height = result.height;
            buffer->m_xoffset = result.offsetX;
            buffer->m_yoffset = result.offsetY;
            buffer->m_xpadding = buffer->m_ypadding = 0;
            buffer->m_frameId = static_cast<uint64_t>(result.frameId);
            buffer->m_payloadType = PAYLOAD_TYPE_IMAGE;
            buffer->m_pixelFormat = result.pixelFormat;
            buffer->m_pixelFormatNamespace = PIXELFORMAT_NAMESPACE_PFNC_32BIT;
            buffer->m_deliveredImageHeight = result.height;
        }
        if (end == QueueBack)
            target.move_back(buffer);
        else
            target.move_front(buffer);
    }
}

// The grabber's notification only sets the pipe and leaves the queues alone; RetrieveBuffers does
// the moving and clears the signal.
void StreamMCM::BufferAvailable() { SetPipe(m_bufferAvailable); }

void StreamMCM::DumpQueues(const char* label)
{
    // Tested first, so that with tracing off the calls around each queue update cost next to
    // nothing.
    if (!GenTLTraceEnabled(0x40, 5))
        return;
    GenTLTrace("%s", label);
    GenTLTrace("unqueued queue: %d input queue: %d to-fill queue: %d ouput queue: %d",
               static_cast<int>(m_unqueuedQueue.size()), static_cast<int>(m_inputQueue.size()),
               static_cast<int>(m_toBeFilledQueue.size()), static_cast<int>(m_outputQueue.size()));
}
