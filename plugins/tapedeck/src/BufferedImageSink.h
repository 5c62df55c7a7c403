#pragma once

#include <Zelto/GrabResult.h>
#include <Zelto/ZeltoImage.h>

#include <QMutex>
#include <QThread>
#include <QWaitCondition>

#include <atomic>
#include <deque>
#include <memory>
#include <string>

namespace Plugin {
namespace Tapedeck {
namespace Internal {

class IMediaWriter;

// A bounded queue with a writer thread between the grabbing and the media
// writer: Add returns at once; a full queue drops the frame and counts it.
// The first few queued frames stay in the camera's own buffers (no copy);
// beyond that a frame is copied into one of the queue's reused buffers, as
// many as the capacity and the copy budget allow (a few hundred megabytes:
// an encoder that is behind is not helped by gigabytes of waiting frames),
// and nothing is allocated per frame once the buffers exist. The writer
// thread starts with the sink, and it closes the writer when it ends (the
// queue written, a stop, a failed write), so that finishing the file, which
// may wait for the disk, never runs on the thread that ends the recording.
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
    // Told once when writing fails, after the writer was closed with what it
    // holds; the writer thread then ends. It is told from the writer thread
    // under no lock that the sink's other callers take: it may read the
    // disk, which may hang, without holding up a stop or the sink's owner.
    class IWriteFrameFailedCallee
    {
    public:
        virtual void WriteFrameFailed(const char* text) = 0;
        virtual void FileLimitReached() = 0;
        virtual void FatalErrorOccured(const char* text) = 0;
        // Told in the writer thread right after the failed write, before the
        // writer is closed (which may change what the disk shows, as the
        // room a file held ahead is given back).
        virtual void WriteFailing() {}

    protected:
        ~IWriteFrameFailedCallee() = default;
    };

    // The writer is not owned; it must outlive the sink. At most
    // heldCameraBuffers queued frames keep their camera buffer; the camera
    // needs the others to go on grabbing.
    CBufferedImageSink(IMediaWriter* writer, int capacity, int heldCameraBuffers = DefaultHeldCameraBuffers,
                       uint64_t copyBudgetBytes = DefaultCopyBudgetBytes);
    // Ends the thread after the image being written and waits for it, so
    // the writer is never released while it writes; queued images are
    // discarded. An owner that must not wait deletes the sink only once
    // the thread has finished.
    ~CBufferedImageSink() override;

    // The cameras of the viewer have at least ten buffers; the display
    // holds up to three of them.
    static constexpr int DefaultHeldCameraBuffers = 4;
    // Copies beyond the held camera buffers: enough for a burst of a few
    // seconds of small frames; a large frame's encoder that is behind is
    // not helped by many waiting frames, whose memory adds to its own.
    static constexpr uint64_t DefaultCopyBudgetBytes = 48ull << 20;

    // True when the image was queued; false when it was dropped (queue full)
    // or could not be copied. The frame index places the frame in the
    // video's time (frames of the playback rate; -1: right after the last).
    bool Add(const Zelto::CGrabResultPtr& grabResult, int64_t frameIndex = -1);
    // The same for an image that is not a grab result (always copied).
    bool Add(const Zelto::IImage& image, int64_t frameIndex = -1);
    // Asks the thread to end after the image it is writing.
    void shutDown();
    // Writes the queued images, for at most `milliseconds`, and ends the
    // thread; the images still queued then are discarded. Answers how many
    // were discarded. A write that does not return keeps the thread
    // (isRunning()) past the time: the writer is then still in use.
    uint64_t finish(int milliseconds);
    // The same in steps that never wait: the thread writes what is queued
    // and ends; discard() drops what is still queued then, and the thread
    // ends after the image it is writing. Answers how many were dropped.
    void beginFinish();
    uint64_t discard();
    // Drops what is queued and asks the thread to end; true unless a write
    // is in progress (the thread then ends at once, and deleting the sink
    // does not wait for a write).
    bool stopUnlessWriting();

    // Where the video's time ends, handed to the writer before the thread
    // closes it.
    void setEndFrameIndex(int64_t frameIndex);
    // Why the writer could not be closed as a complete file; empty when it
    // could (or before it is closed).
    std::string closeError() const;

    int64_t GetWrittenBuffers() const;
    uint64_t GetQueuedCount() const { return m_queuedCount; }
    // How full the queue is, 0 to 1: the fuller of its two bounds, the
    // frames it may hold and the buffers its copy budget gives frames of
    // the size last queued (with the camera buffers it may hold). A frame is
    // dropped when either is full.
    double GetUsage() const;
    int64_t GetCapacity() const { return m_capacity; }
    uint64_t GetDroppedCount() const { return m_droppedCount; }

    // Registers only while images are queued (answers false otherwise).
    // The callee is told from the writer thread; registering or
    // deregistering it waits for a report being told, never for a write or
    // the disk.
    bool RegisterQueueEmptyProgressCallee(IQueueEmptyProgressCallee* callee);
    void DeregisterQueueEmptyProgressCallee(IQueueEmptyProgressCallee* callee);
    // The failure callee is shared with the sink, which keeps it until the
    // writer thread has told it (an owner that goes while a write hangs
    // leaves it behind); set before the first frame is added.
    void RegisterWriteFrameFailedCallee(std::shared_ptr<IWriteFrameFailedCallee> callee);

protected:
    void run() override;

private:
    struct SFrame
    {
        Zelto::CGrabResultPtr grabResult; // a held camera buffer, or
        Zelto::CZeltoImage copy;          // a copy in one of the reused buffers
        int64_t frameIndex = -1;
    };
    // A reused buffer that no queued frame holds (under the lock).
    Zelto::CZeltoImage* freeBuffer(size_t bytes);
    // Closes the writer in the writer thread and keeps the outcome; after a
    // failed write the thread still counts as writing.
    void closeWriter(bool failed);

    bool m_stop = false;
    bool m_finishing = false; // end once the queue is empty
    bool m_writing = false;   // a frame was taken and is being written
    IMediaWriter* m_writer;
    mutable QMutex m_mutex;
    QWaitCondition m_wake;
    std::deque<SFrame> m_queue;
    std::deque<Zelto::CZeltoImage> m_buffers; // stable addresses
    int m_held = 0;                           // queued frames in camera buffers
    const int m_maxHeld;
    const uint64_t m_copyBudget;
    uint64_t m_copyBytes = 0;  // of the reused buffers
    uint64_t m_frameBytes = 0; // of the frame queued last
    int64_t m_endFrameIndex = -1;
    std::string m_closeError;
    // Held while the progress callee is told, and while it changes.
    QRecursiveMutex m_calleeMutex;
    IQueueEmptyProgressCallee* m_drainCallee = nullptr;
    std::shared_ptr<IWriteFrameFailedCallee> m_failureCallee; // under m_mutex
    const int64_t m_capacity;
    std::atomic<uint64_t> m_queuedCount{0};
    std::atomic<uint64_t> m_droppedCount{0};
};

} // namespace Internal
} // namespace Tapedeck
} // namespace Plugin
