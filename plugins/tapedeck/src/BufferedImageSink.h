#pragma once

#include <Zelto/GrabResult.h>
#include <Zelto/ZeltoImage.h>

#include <QMutex>
#include <QThread>
#include <QWaitCondition>

#include <atomic>
#include <deque>

namespace Plugin {
namespace Tapedeck {
namespace Internal {

class IMediaWriter;

// A bounded queue with a writer thread between the grabbing and the media
// writer: Add copies the image and returns at once; a full queue drops the
// frame and counts it. The writer thread starts with the sink.
class CBufferedImageSink : public QThread
{
    Q_OBJECT
public:
    // Told after each written image while a stop waits for the queue.
    class IQueueEmptyProgressCallee
    {
    public:
        virtual void QueueEmptyProgress(unsigned long remaining) = 0;

    protected:
        ~IQueueEmptyProgressCallee() = default;
    };
    // Told once when writing fails; the writer thread then ends.
    class IWriteFrameFailedCallee
    {
    public:
        virtual void WriteFrameFailed(const char* text) = 0;
        virtual void FileLimitReached() = 0;
        virtual void FatalErrorOccured(const char* text) = 0;

    protected:
        ~IWriteFrameFailedCallee() = default;
    };

    // The writer is not owned; it must outlive the sink.
    CBufferedImageSink(IMediaWriter* writer, int capacity);
    // Ends the thread after the image being written and waits for it, so
    // the writer is never released while it writes; queued images are
    // discarded.
    ~CBufferedImageSink() override;

    // True when the image was queued; false when it was dropped (queue full)
    // or could not be copied.
    bool Add(const Zelto::CGrabResultPtr& grabResult);
    // The same for an image that is not a grab result.
    bool Add(const Zelto::IImage& image);
    // Asks the thread to end after the image it is writing.
    void shutDown();

    int64_t GetWrittenBuffers() const;
    uint64_t GetQueuedCount() const { return m_queuedCount; }
    int64_t GetCapacity() const { return m_capacity; }
    uint64_t GetDroppedCount() const { return m_droppedCount; }

    // Registers only while images are queued (answers false otherwise).
    bool RegisterQueueEmptyProgressCallee(IQueueEmptyProgressCallee* callee);
    void DeregisterQueueEmptyProgressCallee(IQueueEmptyProgressCallee* callee);
    bool RegisterWriteFrameFailedCallee(IWriteFrameFailedCallee* callee);
    void DeregisterWriteFrameFailedCallee(IWriteFrameFailedCallee* callee);

protected:
    void run() override;

private:
    bool m_stop = false;
    IMediaWriter* m_writer;
    mutable QMutex m_mutex;
    QWaitCondition m_wake;
    std::deque<Zelto::CZeltoImage> m_queue;
    std::atomic<IQueueEmptyProgressCallee*> m_drainCallee{nullptr};
    std::atomic<IWriteFrameFailedCallee*> m_failureCallee{nullptr};
    const int64_t m_capacity;
    std::atomic<uint64_t> m_queuedCount{0};
    std::atomic<uint64_t> m_droppedCount{0};
};

} // namespace Internal
} // namespace Tapedeck
} // namespace Plugin
