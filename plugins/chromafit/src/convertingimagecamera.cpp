/*
 * Turns each successfully grabbed camera image into a converted one and hands the newest to
 * whoever calls GrabImage. The camera's grab thread converts under the mutex, writes the slot that
 * is not published, switches over, raises the generation count and wakes the waiters. GrabImage
 * starts the camera if it is idle and waits for that count to change. Calls that start or stop the
 * camera are made without the mutex, since the grab thread may need it before they can return. A
 * lost connection wakes the waiters too and makes later calls fail.
 */
#include "convertingimagecamera.h"

#include <Zelto/ImageFormatConverter.h>
#include <Zelto/PixelType.h>
#include <Zelto/ZeltoImage.h>

#include <QDeadlineTimer>
#include <QDebug>

ConvertingImageCamera::ConvertingImageCamera()
    : m_converter8(new Zelto::CImageFormatConverter), m_converter16(new Zelto::CImageFormatConverter)
{
    // Measuring reads this output. Aligning to the top bit makes full scale the same whatever bit
    // depth the camera delivers.
    m_converter16->SetOutputBitAlignment(Zelto::OutputBitAlignment_MsbAligned);
    m_converter16->SetOutputPixelFormat(Zelto::PixelType_RGB16packed);
    m_converter8->SetOutputBitAlignment(Zelto::OutputBitAlignment_LsbAligned);
    m_converter8->SetOutputPixelFormat(Zelto::PixelType_BGRA8packed);
}

ConvertingImageCamera::~ConvertingImageCamera() { detachCamera(); }

void ConvertingImageCamera::attachCamera(QSharedPointer<Plugin::DeviceRoster::ICamera> camera)
{
    QMutexLocker lock(&m_mutex);
    // A null camera changes nothing; one attached earlier stays attached.
    if (!camera)
        return;
    m_camera = camera;
    // The direct connection runs the conversion in the thread that emits the signal, while the
    // grab result is at hand, and not in this object's event loop.
    m_imageConnection = connect(camera.data(), &Plugin::DeviceRoster::ICamera::cameraImageGrabbed, this,
                                &ConvertingImageCamera::onCameraImageGrabbed, Qt::DirectConnection);
    // The default connection type queues the slot to this object's thread when the signal comes
    // from another one, so it then runs only once that thread's event loop gets to it.
    m_lostConnection = connect(camera.data(), &Plugin::DeviceRoster::ICamera::cameraConnectionLost, this,
                               &ConvertingImageCamera::onCammeraConnectionLost);
}

QSharedPointer<Plugin::DeviceRoster::ICamera> ConvertingImageCamera::detachCamera()
{
    QMutexLocker lock(&m_mutex);
    disconnect(m_imageConnection);
    disconnect(m_lostConnection);
    QSharedPointer<Plugin::DeviceRoster::ICamera> camera = m_camera;
    m_camera.reset();
    return camera;
}

bool ConvertingImageCamera::isOpen()
{
    QMutexLocker lock(&m_mutex);
    // The lost flag is tested first, so a camera that has gone is not asked anything.
    return !m_connectionLost && m_camera && m_camera->isOpen();
}

bool ConvertingImageCamera::isGrabbing()
{
    QMutexLocker lock(&m_mutex);
    return !m_connectionLost && m_camera && m_camera->isGrabbing();
}

QSharedPointer<Tunables::ITunables> ConvertingImageCamera::getTunables()
{
    QMutexLocker lock(&m_mutex);
    if (m_connectionLost || !m_camera)
        return {};
    return m_camera->getTunables();
}

void ConvertingImageCamera::stopGrabbing()
{
    QSharedPointer<Plugin::DeviceRoster::ICamera> camera;
    {
        QMutexLocker lock(&m_mutex);
        if (m_connectionLost || !m_camera)
            return;
        // The copied pointer keeps the camera alive after the unlock, even if detachCamera empties
        // the member meanwhile.
        camera = m_camera;
    }
    // Not under the lock: stopping waits for the grab thread, which may be
    // converting an image under it.
    camera->stopGrabbing();
}

void ConvertingImageCamera::onCameraImageGrabbed(const Zelto::CGrabResultPtr& grabResult)
{
    QMutexLocker lock(&m_mutex);
    // A failed grab publishes nothing and leaves the generation count alone, so a waiter goes on
    // waiting until its deadline.
    if (!grabResult.IsValid() || !grabResult->GrabSucceeded())
        return;
    Zelto::CZeltoImage source;
    Zelto::CZeltoImage rgb16;
    try {
        source.AttachGrabResultBuffer(grabResult);
        size_t stride = 0;
        Zelto::ComputeStride(stride, Zelto::PixelType_RGB16packed, source.GetWidth(), 0);
        m_converter16->SetOutputPaddingX(
            Zelto::ComputePaddingX(stride, Zelto::PixelType_RGB16packed, source.GetWidth()));
        m_converter16->Convert(rgb16, source);
    } catch (...) {
        qDebug() << "Failed to convert the rgb16 image";
    }
    Plugin::Flowworks::CImage image =
        Plugin::Flowworks::CImage::ImageFromZeltoImage(Plugin::Flowworks::CImage::Bgra32, rgb16);
    try {
        if (image.isValid()) {
            // The padding makes the converted rows as long as the line offset of the target
            // buffer, which the converter fills directly.
            m_converter8->SetOutputPaddingX(
                Zelto::ComputePaddingX(size_t(image.lineOffset()), Zelto::PixelType_BGRA8packed, image.width()));
            // The source is the 16-bit picture and not the camera's raw data, so the displayed and
            // the measured image come from the same conversion.
            m_converter8->Convert(image.pixelData(), image.sizeBytes(), rgb16.GetBuffer(), rgb16.GetImageSize(),
                                  Zelto::PixelType_RGB16packed, rgb16.GetWidth(), rgb16.GetHeight(),
                                  rgb16.GetPaddingX(), Zelto::ImageOrientation_TopDown);
        }
    } catch (...) {
        qDebug() << "Failed to convert the rgb8 image";
    }
    // Flips between slots 0 and 1. The published slot stays untouched until the index changes.
    const int next = 1 - m_published;
    m_slots[next] = image;
    m_published = next;
    ++m_generation;
    m_imagePublished.wakeAll();
    // The mutex is still held and is not recursive, so a directly connected slot must not call
    // back into a method that locks it.
    emit imageGrabbed();
}

void ConvertingImageCamera::onCammeraConnectionLost()
{
    QMutexLocker lock(&m_mutex);
    m_connectionLost = true;
    m_imagePublished.wakeAll();
}

QString ConvertingImageCamera::lastFailure()
{
    QMutexLocker lock(&m_mutex);
    return m_failure;
}

// Writes image only on success. If the camera is already streaming and a picture has been
// published, that picture is returned at once without waiting for a newer one.
bool ConvertingImageCamera::GrabImage(Plugin::Flowworks::CImage& image, bool single)
{
    QMutexLocker lock(&m_mutex);
    m_failure.clear();
    if (m_connectionLost) {
        m_failure = tr("The camera has been disconnected.");
        return false;
    }
    if (!m_camera) {
        m_failure = tr("The camera is not open.");
        return false;
    }
    // Grabbing, but nothing published yet: the camera still streams for the
    // one who had it (its stop takes a moment) or has just started. Wait
    // until an image comes or the grab has ended.
    if (m_camera->isGrabbing() && !m_slots[m_published].isValid()) {
        const quint64 before = m_generation;
        QSharedPointer<Plugin::DeviceRoster::ICamera> camera = m_camera;
        QDeadlineTimer deadline(5000);
        while (m_generation == before && !m_connectionLost && !deadline.hasExpired()) {
            // The camera is asked without the mutex, so the grab thread can publish meanwhile; the
            // count is therefore compared again after relocking.
            lock.unlock();
            const bool grabbing = camera->isGrabbing();
            lock.relock();
            if (!grabbing || m_generation != before)
                break;
            // Nothing signals that a grab has merely ended, so the wait is cut into slices of at
            // most 50 ms and the camera is asked again after each.
            m_imagePublished.wait(&m_mutex, QDeadlineTimer(qMin<qint64>(50, deadline.remainingTime())));
        }
        if (m_connectionLost) {
            m_failure = tr("The camera has been disconnected.");
            return false;
        }
        // If the earlier grab ended without an image, this is no failure: the block below starts a
        // grab of its own.
        if (m_generation == before && camera->isGrabbing()) {
            m_failure = tr("The camera delivered no image within 5 seconds.");
            return false;
        }
    }
    // The pointer is tested again because the mutex was released during the wait above and the
    // camera may have been detached.
    if (m_camera && !m_camera->isGrabbing()) {
        const quint64 before = m_generation;
        QSharedPointer<Plugin::DeviceRoster::ICamera> camera = m_camera;
        // The first wait of the object's life is short (the page shows at
        // once); when it misses, the grab gets the usual wait before it
        // counts as failed, so a failure means a slow camera, not a busy
        // computer.
        const std::initializer_list<unsigned int> firstWaits = {200, 5000};
        const std::initializer_list<unsigned int> laterWaits = {5000};
        // Copying an initializer_list does not copy its elements, so the two named lists must live
        // as long as waits is used.
        const auto waits = m_firstWait ? firstWaits : laterWaits;
        m_firstWait = false;
        bool again = false;
        for (const unsigned int timeout : waits) {
            // Start without the lock (the grab thread converts under it); the
            // generation count catches an image that arrives before the
            // wait. A second try ends the short shot first (it stops at its
            // own time-out); continuous grabbing just goes on.
            lock.unlock();
            if (single) {
                if (again)
                    camera->stopGrabbing();
                camera->singleShot(timeout);
            } else if (!camera->isGrabbing()) {
                camera->startGrabbing();
            }
            lock.relock();
            again = true;
            QDeadlineTimer deadline(timeout);
            // Loops because a wait can wake without a new image. The deadline is fixed beforehand,
            // so repeated wake-ups do not extend it.
            while (m_generation == before && !m_connectionLost) {
                if (!m_imagePublished.wait(&m_mutex, deadline))
                    break;
            }
            if (m_generation != before || m_connectionLost)
                break;
        }
        if (m_connectionLost) {
            m_failure = tr("The camera has been disconnected.");
            return false;
        }
        if (m_generation == before) {
            // Reports the last and longest wait, 5000 / 1000 = 5 seconds, also when a 200 ms try
            // came first.
            m_failure = tr("The camera delivered no image within %1 seconds.").arg(*(waits.end() - 1) / 1000);
            return false;
        }
    }
    image = m_slots[m_published];
    return true;
}
