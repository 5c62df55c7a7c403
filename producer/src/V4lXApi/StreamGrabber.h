#pragma once
// The V4L2 stream grabber: captures from one capture node with memory-mapped
// driver buffers, copies every frame into the next queued consumer buffer on
// its own capture thread, and hands the results to the data stream.
#include "IStreamGrabber.h"
#include "V4lXTrace.h"

#include "PipePair.h"

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace V4lX {

// One driver buffer, mapped; unmapped when the last owner lets go.
class GrabBuffer
{
public:
    GrabBuffer(void* start, std::size_t length) : m_start(start), m_length(length) {}
    ~GrabBuffer();
    GrabBuffer(const GrabBuffer&) = delete;
    GrabBuffer& operator=(const GrabBuffer&) = delete;
    void* start() const { return m_start; }
    std::size_t length() const { return m_length; }

private:
    void* m_start;
    std::size_t m_length;
};

struct GrabResult
{
    std::int64_t frameId = -1;
    std::uint64_t timestamp = 0; // ns
    std::uint32_t pixelFormat = 0, width = 0, height = 0, offsetX = 0, offsetY = 0;
    std::size_t bufferSize = 0;
    std::uint64_t hBuffer = 0;
    void* memory = nullptr;
    std::uint32_t status = 0;
    // The bytes of the frame in the buffer; short of the image's (the
    // payload size) when the driver filled less.
    std::size_t sizeFilled = 0;
    bool incomplete = false;
};

class StreamGrabber final : public IStreamGrabber
{
public:
    class IBufferAvailable
    {
    public:
        virtual void BufferAvailable() = 0;

    protected:
        ~IBufferAvailable() = default;
    };

    struct Buffer
    {
        void* memory = nullptr;
        std::size_t size = 0;
        std::uint64_t id = 0;
        bool queued = false;
    };

    explicit StreamGrabber(std::recursive_mutex* lock);
    ~StreamGrabber() override;
    StreamGrabber(const StreamGrabber&) = delete;
    StreamGrabber& operator=(const StreamGrabber&) = delete;

    void setWidth(std::uint32_t width) override;
    void setHeight(std::uint32_t height) override;
    void setOffsetX(std::uint32_t offset) override;
    void setOffsetY(std::uint32_t offset) override;
    void setPixelFormat(std::uint32_t pfnc) override;
    void setPayloadSize(std::size_t size) override;
    std::size_t payloadSize() const { return m_payloadSize; }

    STATUS setDevicePath(const std::string& path);
    STATUS setBufferAvailable(IBufferAvailable* callback);
    STATUS openDevice();
    STATUS closeDevice();
    STATUS prepareCapturing();
    STATUS startCapturing();
    STATUS finishCapturing();
    STATUS registerBuffer(void* memory, std::size_t size, std::uint64_t* id);
    STATUS deregisterBuffer(std::uint64_t id);
    STATUS queueBuffer(std::uint64_t id);
    STATUS retrieveBuffer(GrabResult* result);
    // Takes a buffer back from the capture side: it leaves the in-queue, a
    // copy into it that is under way completes first, and its results are
    // dropped. After this the grabber never writes into it until it is queued again.
    STATUS cancelBuffer(std::uint64_t id);

    bool isOpen() const;
    bool isActive() const;
    // What ended the capture by itself (the node gone, or every dequeue
    // failing): a status other than 0 until the next preparation.
    STATUS captureFailure() const;

private:
    using Lock = std::unique_lock<std::recursive_mutex>;
    int ioctlRetry(unsigned long request, void* argument);
    STATUS prepareLowLevelCaptureEngine();
    STATUS prepareLowLevelCaptureEngine_io_mmap();
    STATUS calculateGrabberParams(std::uint32_t width, std::uint32_t pfnc, std::uint32_t& bytesPerLine);
    STATUS queueBuffers_io_mmap();
    STATUS releaseCaptureBuffers();
    void captureLoop();
    void flushInQueue();
    GrabResult resultFor(const Buffer& buffer, std::int64_t frameId, std::uint64_t timestamp,
                         std::uint32_t status) const;

    int m_descriptor = -1;
    std::string m_path;
    unsigned m_requestedBuffers = 4;
    bool m_buffersPrepared = false;
    std::uint64_t m_frameCounter = 0;
    bool m_active = false;
    std::thread m_captureThread;
    PipePair* m_stopPipe = nullptr;
    std::map<std::uint64_t, std::shared_ptr<Buffer>> m_buffers;
    std::uint32_t m_nextId = 1;
    std::recursive_mutex* m_lock;
    std::deque<std::pair<Buffer*, std::shared_ptr<Buffer>>> m_inQueue;
    std::deque<GrabResult> m_outputList;
    IBufferAvailable* m_callback = nullptr;
    std::uint32_t m_width = 0, m_height = 0, m_offsetX = 0, m_offsetY = 0, m_pixelFormat = 0;
    std::size_t m_payloadSize = 0;
    std::vector<std::shared_ptr<GrabBuffer>> m_grabBuffers;
    STATUS m_captureFailure = 0;
    // The consumer buffer the capture thread is copying into, if any.
    Buffer* m_filling = nullptr;
    std::condition_variable_any m_fillDone;
};

} // namespace V4lX
