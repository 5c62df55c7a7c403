#include "BufferedImageSink.h"

#include "MediaWriters.h"

#include <QDeadlineTimer>
#include <QDebug>

#include <algorithm>
#include <cstring>
#include <string>

namespace Plugin {
namespace Tapedeck {
namespace Internal {

CBufferedImageSink::CBufferedImageSink(IMediaWriter* writer, int capacity, int heldCameraBuffers,
                                       uint64_t copyBudgetBytes)
    : QThread(nullptr)
    , m_writer(writer)
    , m_maxHeld(std::max(0, heldCameraBuffers))
    , m_copyBudget(copyBudgetBytes)
    , m_capacity(capacity)
{
    start(QThread::InheritPriority);
}

CBufferedImageSink::~CBufferedImageSink()
{
    {
        QMutexLocker lock(&m_mutex);
        m_stop = true;
        m_wake.wakeAll();
    }
    // A write in progress finishes first: the writer must not be closed
    // under it.
    wait();
}

bool CBufferedImageSink::Add(const Zelto::CGrabResultPtr& grabResult, int64_t frameIndex)
{
    if (!grabResult.IsValid())
        return false;
    {
        QMutexLocker lock(&m_mutex);
        m_frameBytes = grabResult->GetPayloadSize();
        if (m_held < m_maxHeld && int64_t(m_queue.size()) < m_capacity) {
            SFrame frame;
            frame.grabResult = grabResult;
            frame.frameIndex = frameIndex;
            m_queue.push_back(std::move(frame));
            ++m_held;
            ++m_queuedCount;
            m_wake.wakeOne();
            return true;
        }
    }
    try {
        Zelto::CZeltoImage attached;
        attached.AttachGrabResultBuffer(grabResult);
        return Add(attached, frameIndex);
    } catch (const GenICam::GenericException& e) {
        qDebug() << "Recording: Couldn't add image, but won't abort. Reason: " << e.GetDescription();
    }
    return false;
}

Zelto::CZeltoImage* CBufferedImageSink::freeBuffer(size_t bytes)
{
    // A buffer is free when no queued frame and no writer holds it; the
    // buffers are never more than the queue can hold, nor more bytes than
    // the budget (one at least).
    for (Zelto::CZeltoImage& buffer : m_buffers)
        if (buffer.IsUnique() && buffer.GetImageSize() >= bytes)
            return &buffer;
    if (int64_t(m_buffers.size()) >= m_capacity || (!m_buffers.empty() && m_copyBytes + bytes > m_copyBudget))
        return nullptr;
    m_buffers.emplace_back();
    m_copyBytes += bytes;
    return &m_buffers.back();
}

bool CBufferedImageSink::Add(const Zelto::IImage& image, int64_t frameIndex)
{
    bool queued = false;
    try {
        if (!image.IsValid())
            return false;
        QMutexLocker lock(&m_mutex);
        m_frameBytes = image.GetImageSize();
        Zelto::CZeltoImage* buffer = int64_t(m_queue.size()) >= m_capacity ? nullptr : freeBuffer(image.GetImageSize());
        if (!buffer) {
            ++m_droppedCount;
            return false;
        }
        // The copy is made under the lock: the writer thread takes frames
        // only, so it waits at most for this one copy.
        buffer->Reset(image.GetPixelType(), image.GetWidth(), image.GetHeight(), image.GetPaddingX(),
                      image.GetOrientation());
        std::memcpy(buffer->GetBuffer(), image.GetBuffer(), std::min(buffer->GetImageSize(), image.GetImageSize()));
        SFrame frame;
        frame.copy = *buffer; // shares the pixels: the buffer is busy until written
        frame.frameIndex = frameIndex;
        m_queue.push_back(std::move(frame));
        ++m_queuedCount;
        queued = true;
        m_wake.wakeOne();
    } catch (const GenICam::GenericException& e) {
        qDebug() << "Recording: Couldn't add image, but won't abort. Reason: " << e.GetDescription();
    }
    return queued;
}

void CBufferedImageSink::shutDown()
{
    QMutexLocker lock(&m_mutex);
    if (m_stop)
        return;
    m_stop = true;
    m_wake.wakeOne();
}

void CBufferedImageSink::beginFinish()
{
    QMutexLocker lock(&m_mutex);
    m_finishing = true;
    m_wake.wakeOne();
}

uint64_t CBufferedImageSink::discard()
{
    QMutexLocker lock(&m_mutex);
    m_stop = true;
    m_wake.wakeOne();
    return m_queue.size();
}

bool CBufferedImageSink::stopUnlessWriting()
{
    QMutexLocker lock(&m_mutex);
    m_stop = true;
    m_wake.wakeOne();
    return !m_writing;
}

uint64_t CBufferedImageSink::finish(int milliseconds)
{
    QDeadlineTimer deadline(milliseconds);
    beginFinish();
    if (wait(deadline)) {
        // Frames left by a failed write were never written either.
        QMutexLocker lock(&m_mutex);
        return m_queue.size();
    }
    const uint64_t discarded = discard();
    // The image being written finishes first; a write that does not return
    // within a second more is left to itself.
    wait(QDeadlineTimer(1000));
    return discarded;
}

void CBufferedImageSink::setEndFrameIndex(int64_t frameIndex)
{
    QMutexLocker lock(&m_mutex);
    m_endFrameIndex = frameIndex;
}

std::string CBufferedImageSink::closeError() const
{
    QMutexLocker lock(&m_mutex);
    return m_closeError;
}

double CBufferedImageSink::GetUsage() const
{
    QMutexLocker lock(&m_mutex);
    double usage = m_capacity > 0 ? double(m_queue.size()) / double(m_capacity) : 0.0;
    if (m_frameBytes > 0) {
        // Frames in camera buffers, and copies that a queued frame or the
        // write holds, of all the budget allows for frames of this size.
        uint64_t busy = uint64_t(m_held);
        for (const Zelto::CZeltoImage& buffer : m_buffers)
            busy += buffer.IsUnique() ? 0 : 1;
        const uint64_t places = uint64_t(m_maxHeld) + std::max<uint64_t>(1, m_copyBudget / m_frameBytes);
        usage = std::max(usage, double(busy) / double(places));
    }
    return std::min(1.0, usage);
}

void CBufferedImageSink::closeWriter(bool failed)
{
    int64_t end = -1;
    {
        // Counts as a write: an owner that must not wait leaves the sink to
        // end by itself.
        QMutexLocker lock(&m_mutex);
        m_writing = true;
        end = m_endFrameIndex;
    }
    std::string error;
    try {
        if (m_writer && m_writer->IsOpen()) {
            if (end >= 0)
                m_writer->SetEndFrameIndex(end);
            m_writer->Close();
        }
    } catch (const GenICam::GenericException& e) {
        error = e.GetDescription();
    } catch (const std::exception& e) {
        error = e.what();
    } catch (...) {
        error = "The file could not be finished.";
    }
    QMutexLocker lock(&m_mutex);
    m_closeError = error;
    m_writing = failed; // a failure is told next, and may read the disk
}

int64_t CBufferedImageSink::GetWrittenBuffers() const { return m_writer ? m_writer->GetCountOfAddedImages() : 0; }

bool CBufferedImageSink::RegisterQueueEmptyProgressCallee(IQueueEmptyProgressCallee* callee)
{
    QMutexLocker told(&m_calleeMutex);
    QMutexLocker lock(&m_mutex);
    if (m_queue.empty())
        return false;
    m_drainCallee = callee;
    return true;
}

void CBufferedImageSink::DeregisterQueueEmptyProgressCallee(IQueueEmptyProgressCallee*)
{
    QMutexLocker told(&m_calleeMutex);
    m_drainCallee = nullptr;
}

void CBufferedImageSink::RegisterWriteFrameFailedCallee(std::shared_ptr<IWriteFrameFailedCallee> callee)
{
    QMutexLocker lock(&m_mutex);
    m_failureCallee = std::move(callee);
}

void CBufferedImageSink::run()
{
    qDebug() << "BufferedImageSink thread started.";
    enum class EFailure
    {
        None,
        Fatal,
        Limit,
        Write
    } failed = EFailure::None;
    std::string text;
    bool hasText = false;
    for (;;) {
        SFrame frame;
        // No image came for a second while the writer holds images that
        // wait for its next flush: they are flushed now (a disk write like
        // an image's, failing as one).
        bool confirm = false;
        {
            QMutexLocker lock(&m_mutex);
            while (m_queue.empty() && !m_stop && !m_finishing) {
                if (!m_writer->HasWritesToConfirm()) {
                    m_wake.wait(&m_mutex);
                } else if (!m_wake.wait(&m_mutex, 1000)) {
                    confirm = m_queue.empty() && !m_stop && !m_finishing;
                    break;
                }
            }
            if (!confirm) {
                if (m_stop || m_queue.empty())
                    break;
                frame = std::move(m_queue.front());
                m_queue.pop_front();
                --m_queuedCount;
            }
            m_writing = true;
        }
        // A failure is told once the frame is let go and the writer closed,
        // so that whoever hears it finds the thread ending, not writing, and
        // the file as it stays.
        failed = EFailure::Write;
        try {
            if (confirm) {
                m_writer->ConfirmWritten();
            } else if (frame.grabResult.IsValid()) {
                Zelto::CZeltoImage attached;
                attached.AttachGrabResultBuffer(frame.grabResult);
                m_writer->Add(attached, frame.frameIndex);
            } else {
                m_writer->Add(frame.copy, frame.frameIndex);
            }
            failed = EFailure::None;
        } catch (const FatalMediaWriterException& e) {
            failed = EFailure::Fatal;
            text = e.GetDescription();
            hasText = true;
        } catch (const MediaFileLimitReachedException&) {
            failed = EFailure::Limit;
        } catch (const GenICam::GenericException& e) {
            text = e.GetDescription();
            hasText = true;
        } catch (const std::exception& e) {
            text = e.what();
            hasText = true;
        } catch (...) {
        }
        {
            // The camera buffer or the reused buffer is free again. A failed
            // write still counts as one until the thread ends: reading the
            // disk and closing the writer may hang as the write did, and an
            // owner that must not wait leaves the sink to end by itself.
            QMutexLocker lock(&m_mutex);
            if (frame.grabResult.IsValid())
                --m_held;
            frame = SFrame();
            m_writing = failed != EFailure::None;
        }
        if (failed != EFailure::None)
            break; // a failed write ends the thread
        // The progress callee is told under its lock: an owner that goes
        // while the thread runs deregisters it, and it is not told once it
        // has.
        QMutexLocker told(&m_calleeMutex);
        if (IQueueEmptyProgressCallee* drain = m_drainCallee)
            drain->QueueEmptyProgress(static_cast<unsigned long>(m_queuedCount.load()));
    }
    // The failure callee is told under no lock: it may read the disk.
    std::shared_ptr<IWriteFrameFailedCallee> failure;
    if (failed != EFailure::None) {
        QMutexLocker lock(&m_mutex);
        failure = m_failureCallee;
    }
    if (failure)
        failure->WriteFailing();
    closeWriter(failed != EFailure::None);
    if (failure) {
        if (failed == EFailure::Fatal)
            failure->FatalErrorOccured(text.c_str());
        else if (failed == EFailure::Limit)
            failure->FileLimitReached();
        else
            failure->WriteFrameFailed(hasText ? text.c_str() : nullptr);
    }
    {
        // Told: the thread only ends now.
        QMutexLocker lock(&m_mutex);
        m_writing = false;
    }
    qDebug() << "BufferedImageSink thread ending";
}

} // namespace Internal
} // namespace Tapedeck
} // namespace Plugin
