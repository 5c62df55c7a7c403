/*
 * Adapts a V4L2 grabber to the generic stream. CDefaultStream reaches the grabber through the
 * LowLevel overrides, and the stream implements IBufferAvailable so that the grabber can call back
 * into it. The acquisition state and the notification pipe are held here, and the base gets the
 * pipe through GetBufferAvailablePipe().
 */
#pragma once
// The camera's data stream: the framework's stream with its capture hooks
// filled by the V4L2 stream grabber of the device's camera connection.
#include "DefaultStream.h"
#include "StreamGrabber.h"

#include <atomic>

class CameraDevicePort;

class StreamBufferMCM final : public CDefaultStreamBuffer
{
public:
    using CDefaultStreamBuffer::CDefaultStreamBuffer;
    // Releasing in this destructor means that a virtual call made by Release() still resolves to
    // this class.
    ~StreamBufferMCM() override { Release(); }
    // A complete buffer reports success with a count of 0, and count may be null. An incomplete
    // buffer, or one without memory, is refused before count is touched.
    GC_ERROR GetChunkData(SINGLE_CHUNK_DATA*, size_t* count) override
    {
        if (m_isIncomplete || GetMemory() == nullptr)
            return GC_ERR_INVALID_HANDLE;
        if (count)
            *count = 0;
        return GC_ERR_SUCCESS;
    }
};

class StreamMCM final
    : public CDefaultStream
    , public V4lX::StreamGrabber::IBufferAvailable
{
public:
    enum AcquisitionState
    {
        Closed = 0,
        Created = 1,
        Released = 2,
        Prepared = 3,
        Capturing = 4
    };

    StreamMCM(const boost::shared_ptr<IEnumerationInfo>& info, GenTLHandle_t parent, V4lX::StreamGrabber* grabber,
              CameraDevicePort* remotePort);
    ~StreamMCM() override;

    GC_ERROR Initialize() override;
    void Close() override;
    void CreatePortInfo() override;
    void BufferAvailable() override;

protected:
    boost::shared_ptr<CDefaultStreamBuffer> CreateBuffer(uint64_t index) override;
    GC_ERROR LowLevelPrepare() override;
    GC_ERROR LowLevelFlushToBeFilledQueue(Queue destination, QueueEnd end) override;
    GC_ERROR LowLevelFinishGrab() override;
    GC_ERROR LowLevelStartAcquisition() override;
    GC_ERROR LowLevelStopAcquisition() override;
    GC_ERROR LowLevelRegisterBuffer(CDefaultStreamBuffer* buffer) override;
    GC_ERROR LowLevelDeregisterBuffer(CDefaultStreamBuffer* buffer) override;
    GC_ERROR LowLevelQueueBuffer(CDefaultStreamBuffer* buffer) override;
    PipePair* GetBufferAvailablePipe() override { return m_bufferAvailable; }
    GC_ERROR LowLevelUpdateQueues() override;
    // Without a grabber the payload size is 0.
    uint64_t GetPayloadSize() override { return m_grabber ? m_grabber->payloadSize() : 0; }

private:
    GC_ERROR RetrieveBuffers(Queue destination, QueueEnd end);
    GC_ERROR StopGrab();
    void DumpQueues(const char* label);
    static size_t BufferSize(CDefaultStreamBuffer* buffer);

    // Holds an AcquisitionState value and starts as Created, not Closed. Single loads and stores
    // are atomic, but a check followed by a separate store is two steps.
    std::atomic<int> m_state{Created};
    V4lX::StreamGrabber* m_grabber;
    CameraDevicePort* m_remotePort;
    PipePair* m_bufferAvailable;
};
