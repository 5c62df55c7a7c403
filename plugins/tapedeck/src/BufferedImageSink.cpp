#include "BufferedImageSink.h"

#include "MediaWriters.h"

#include <QDebug>

namespace Plugin {
namespace Tapedeck {
namespace Internal {

CBufferedImageSink::CBufferedImageSink(IMediaWriter* writer, int capacity)
    : QThread(nullptr), m_writer(writer), m_capacity(capacity)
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

bool CBufferedImageSink::Add(const Zelto::CGrabResultPtr& grabResult)
{
    try {
        Zelto::CZeltoImage attached;
        attached.AttachGrabResultBuffer(grabResult);
        return Add(attached);
    } catch (const GenICam::GenericException& e) {
        qDebug() << "Recording: Couldn't add image, but won't abort. Reason: " << e.GetDescription();
    }
    m_wake.wakeOne();
    return false;
}

bool CBufferedImageSink::Add(const Zelto::IImage& image)
{
    bool queued = false;
    try {
        // The copy is made outside the lock: the writer thread never waits
        // for it, and no queued image keeps a grab buffer.
        Zelto::CZeltoImage copy;
        copy.CopyImage(image);
        QMutexLocker lock(&m_mutex);
        if (int64_t(m_queue.size()) >= m_capacity) {
            ++m_droppedCount;
        } else {
            m_queue.push_back(std::move(copy));
            ++m_queuedCount;
            queued = true;
        }
    } catch (const GenICam::GenericException& e) {
        qDebug() << "Recording: Couldn't add image, but won't abort. Reason: " << e.GetDescription();
    }
    m_wake.wakeOne();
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

int64_t CBufferedImageSink::GetWrittenBuffers() const { return m_writer ? m_writer->GetCountOfAddedImages() : 0; }

bool CBufferedImageSink::RegisterQueueEmptyProgressCallee(IQueueEmptyProgressCallee* callee)
{
    QMutexLocker lock(&m_mutex);
    if (m_queue.empty())
        return false;
    m_drainCallee = callee;
    return true;
}

void CBufferedImageSink::DeregisterQueueEmptyProgressCallee(IQueueEmptyProgressCallee*) { m_drainCallee = nullptr; }

bool CBufferedImageSink::RegisterWriteFrameFailedCallee(IWriteFrameFailedCallee* callee)
{
    m_failureCallee = callee;
    return true;
}

void CBufferedImageSink::DeregisterWriteFrameFailedCallee(IWriteFrameFailedCallee*) { m_failureCallee = nullptr; }

void CBufferedImageSink::run()
{
    qDebug() << "BufferedImageSink thread started.";
    for (;;) {
        Zelto::CZeltoImage image;
        {
            QMutexLocker lock(&m_mutex);
            while (m_queue.empty() && !m_stop)
                m_wake.wait(&m_mutex);
            if (m_stop)
                break;
            image = std::move(m_queue.front());
            m_queue.pop_front();
            --m_queuedCount;
        }
        IWriteFrameFailedCallee* failure = m_failureCallee;
        try {
            m_writer->Add(image);
        } catch (const FatalMediaWriterException& e) {
            if (failure)
                failure->FatalErrorOccured(e.what());
            break;
        } catch (const MediaFileLimitReachedException&) {
            if (failure)
                failure->FileLimitReached();
            break;
        } catch (const GenICam::GenericException& e) {
            if (failure)
                failure->WriteFrameFailed(e.what());
            break;
        } catch (...) {
            if (failure)
                failure->WriteFrameFailed(nullptr);
            break;
        }
        if (IQueueEmptyProgressCallee* drain = m_drainCallee)
            drain->QueueEmptyProgress(static_cast<unsigned long>(m_queuedCount.load()));
    }
    qDebug() << "BufferedImageSink thread ending";
}

} // namespace Internal
} // namespace Tapedeck
} // namespace Plugin
