/*
 * Shows live camera pictures in QML. A worker object runs a grab loop in its own thread, starts
 * each blocking grab on the thread pool, and signals scaled pictures, failures and size changes
 * back to the item. The item stores the latest picture under a mutex, presents it on the video
 * surface and serves it to the image provider. The worker copies its settings when built, so a new
 * size takes effect by retiring the worker and starting another.
 */
#include "qmlzeltocamera.h"

#include "calibrationinterfaces.h"

#include <QDebug>
#include <QElapsedTimer>
#include <QPainter>
#include <QSettings>
#include <QThread>
#include <QTransform>
#include <QVideoFrame>
#include <QtConcurrent>

#include <algorithm>
#include <memory>

namespace {

// Outside demo mode the pause is a fixed 200 ms. In demo mode the rate is capped at 24: a setting
// of 10 gives 100 ms, 60 gives 1000 / 24 = 41 ms, and zero or less gives 0, which the loop raises
// to 1 ms.
int intervalFromSettings()
{
    QSettings settings;
    settings.beginGroup(QStringLiteral("ChromixPlugin"));
    if (!settings.value(QStringLiteral("EnableDemoMode"), false).toBool())
        return 200;
    const int fps = settings.value(QStringLiteral("FramesPerSecond"), 24).toInt();
    return fps <= 0 ? 0 : 1000 / std::min(fps, 24);
}

} // namespace

QMLZeltoCameraGrabber::QMLZeltoCameraGrabber(CameraInterface* source, QSize outputSize, QSize lastSize, int interval,
                                             bool single, QImage lastPicture)
    : m_lastSize(lastSize)
    , m_outputSize(outputSize)
    , m_interval(interval)
    , m_source(source)
    , m_lastPicture(lastPicture)
    , m_single(single)
    , m_continuous(!single)
{}

void QMLZeltoCameraGrabber::setForceShowBusyIndicator(bool force)
{
    // The item calls this directly from its own thread while doWork() keeps the worker's thread
    // busy. A queued call would wait until the loop ends, hence the lock instead.
    QMutexLocker lock(&m_mutex);
    m_forceBusy = force;
}

bool QMLZeltoCameraGrabber::getForceShowBusyIndicator()
{
    QMutexLocker lock(&m_mutex);
    return m_forceBusy;
}

// One call lasts for the whole grab session, so the thread's event loop does not run meanwhile.
// quit() alone therefore cannot end it; the loop has to be told to stop first.
void QMLZeltoCameraGrabber::doWork()
{
    const int w = m_outputSize.width(), h = m_outputSize.height();
    if (w < 1 || h < 1) {
        qDebug() << "Invalid Image size";
        emit stopped();
        return;
    }
    const QImage logo(QStringLiteral(":/Chromix/vardek-logo.png"));
    const QImage indicator(QStringLiteral(":/Chromix/busyindicator.png"));
    // The previous picture bridges a restart, so the view does not flash white. If its size
    // differs from the new output size, a white picture takes its place.
    QImage last = m_lastPicture.size() == m_outputSize ? m_lastPicture : QImage(w, h, QImage::Format_ARGB32);
    if (last.size() != m_outputSize || m_lastPicture.isNull())
        last.fill(Qt::white);
    QElapsedTimer elapsed;
    elapsed.start();
    qDebug() << "Grab loop started...";
    const QPoint busyCentre(w / 2, h - h / 4);
    bool start = true;
    // The grab's target belongs to the task as much as to the loop, so that
    // neither outlives what the other still uses.
    std::shared_ptr<QImage> target;
    QFuture<bool> grab;
    bool started = false;
    while ((m_single || m_continuous) && m_source) {
        // start is set again once a result has been delivered, so this loop has at most one grab
        // under way.
        if (start && (!started || grab.isFinished())) {
            target = std::make_shared<QImage>();
            CameraInterface* source = m_source;
            const bool single = m_single;
            // Runs on the thread pool because GrabImage() may block, and the loop has to go on
            // drawing the busy indicator and noticing a stop. The task keeps a bare source
            // pointer, so the camera must outlive a grab still running when the loop ends.
            grab = QtConcurrent::run([source, target, single] { return source->GrabImage(*target, single); });
            started = true;
            start = false;
            // Normally the clock restarts with each grab, and the indicator appears when one takes
            // over a second. While it is forced, the clock runs on past that limit, so the
            // indicator also shows during short grabs.
            if (!getForceShowBusyIndicator())
                elapsed.restart();
        }
        if (started && grab.isFinished()) {
            qDebug() << "Grab took" << elapsed.elapsed() << "ms";
            const bool ok = grab.result() && !target->isNull();
            if (ok) {
                // Compares the camera's own size, before scaling, so a resized view does not count
                // as a new camera size.
                if (target->size() != m_lastSize) {
                    m_lastSize = target->size();
                    emit imageSizeChanged(m_lastSize);
                }
                last = target->scaled(w, h, Qt::IgnoreAspectRatio, Qt::FastTransformation)
                           .convertToFormat(QImage::Format_ARGB32);
                emit imageReady(last, true);
            } else {
                qDebug() << "Grab failed, delivery of Vardek logo";
                // The failure picture also becomes last, so the indicator is drawn over the logo
                // during the next attempt and not over an outdated picture.
                QImage failed(w, h, QImage::Format_ARGB32);
                failed.fill(Qt::white);
                QPainter painter(&failed);
                painter.drawImage((w - logo.width()) / 2, (h - logo.height()) / 2, logo);
                painter.end();
                last = failed;
                emit imageReady(last, false);
                emit imageFailed(m_source ? m_source->LastGrabFailure() : QString());
            }
            start = true;
            // A single grab ends on success. After a failure m_single stays set and the loop tries
            // again until a picture arrives or it is stopped.
            if (m_single && ok) {
                m_single = false;
                continue;
            }
        } else if (elapsed.elapsed() > 1000) {
            // One turn takes 1.5 seconds: 1875 ms gives 450, which is 90 degrees after the modulo.
            const int angle = int(elapsed.elapsed() / 1500.0 * 360.0) % 360;
            QTransform rotation;
            rotation.rotate(angle);
            rotation.scale(0.3, 0.3);
            const QImage turned = indicator.transformed(rotation, Qt::FastTransformation);
            QImage busy(w, h, QImage::Format_ARGB32);
            QPainter painter(&busy);
            // last is exactly w by h, so it covers the whole new image, whose pixels are undefined
            // until then.
            painter.drawImage(0, 0, last);
            painter.drawImage(busyCentre.x() - turned.width() / 2, busyCentre.y() - turned.height() / 2, turned);
            painter.end();
            emit imageReady(busy, false);
        }
        // 40 ms gives the indicator about 25 steps a second. Otherwise the interval is also how
        // often a running grab is polled, so at 200 ms a finished picture can wait that long. The
        // minimum of 1 keeps a zero interval from spinning.
        QThread::msleep(elapsed.elapsed() > 1000 ? 40 : (unsigned long)std::max(m_interval, 1));
    }
    if (m_source)
        m_source->StopGrab();
    qDebug() << "Grab loop stopped...";
    emit stopped();
}

QMLZeltoCamera::QMLZeltoCamera(CameraInterface* source, QQuickItem* parent) : QQuickItem(parent), m_source(source)
{
    m_format = QVideoSurfaceFormat(m_size, QVideoFrame::Format_ARGB32);
    setInterval(intervalFromSettings());
}

// The worker must be stopped before the members go, and Qt aborts the program if a QThread is
// destroyed while still running.
QMLZeltoCamera::~QMLZeltoCamera() { retire(); }

void QMLZeltoCamera::setInterval(int interval)
{
    if (interval == m_interval)
        return;
    m_interval = interval;
    emit intervalChanged();
}

void QMLZeltoCamera::setVideoSurface(QAbstractVideoSurface* surface)
{
    if (surface == m_surface)
        return;
    m_surface = surface;
    if (m_grabbing)
        update(false);
}

void QMLZeltoCamera::setSize(QSize size)
{
    if (size == m_size)
        return;
    m_size = size;
    // Must precede update(), which compares this format with the surface's and restarts the
    // surface when they differ.
    m_format.setFrameSize(size);
    if (m_grabbing)
        update(false);
    emit sizeChanged();
}

void QMLZeltoCamera::setOriginalSize(QSize size) { onFullImageSizeChanged(size); }

void QMLZeltoCamera::setImage(const QImage& image)
{
    if (image == m_image)
        return;
    m_image = image;
    emit imageChanged();
}

void QMLZeltoCamera::setForceShowBusyIndicator(bool force)
{
    if (force == m_forceBusy)
        return;
    m_forceBusy = force;
    if (m_worker)
        m_worker->setForceShowBusyIndicator(force);
}

QImage QMLZeltoCamera::picture() const
{
    // The image provider may ask from another thread while onImageReady() replaces the picture.
    // The returned QImage shares its pixels, so the lock is held briefly.
    QMutexLocker lock(&m_pictureMutex);
    return m_picture;
}

void QMLZeltoCamera::startGrab()
{
    qDebug() << "startGrab()";
    if (m_grabbing)
        return;
    m_grabbing = true;
    update(false);
}

void QMLZeltoCamera::singleGrab()
{
    qDebug() << "singleGrab()";
    if (m_grabbing)
        return;
    // m_grabbing stays false, so a later startGrab() is not refused and replaces this worker.
    update(true);
}

// Waits for the loop to end but keeps the worker and thread objects until the next start or
// destruction. A picture already queued by the worker can still reach onImageReady() afterwards.
void QMLZeltoCamera::stopGrab()
{
    qDebug() << "stopGrab()";
    m_grabbing = false;
    if (m_worker)
        m_worker->stop();
    if (m_thread) {
        m_thread->quit();
        m_thread->wait();
    }
}

void QMLZeltoCamera::retire()
{
    // The order matters: the stop request ends doWork(), quit() then ends the event loop it
    // returns to, and wait() makes sure the thread has finished before the worker is deleted from
    // this thread.
    if (m_worker)
        m_worker->stop();
    if (m_thread) {
        m_thread->quit();
        m_thread->wait();
    }
    delete m_worker;
    m_worker = nullptr;
    delete m_thread;
    m_thread = nullptr;
}

void QMLZeltoCamera::update(bool single)
{
    // The old worker has to be gone before the new one starts, so that two loops do not drive the
    // same camera.
    retire();
    if (m_surface) {
        const QVideoSurfaceFormat current = m_surface->surfaceFormat();
        if (current.frameSize() != m_format.frameSize() || current.pixelFormat() != m_format.pixelFormat()) {
            if (m_surface->isActive())
                m_surface->stop();
            m_surface->start(m_format);
        }
    }
    m_thread = new QThread(this);
    // Created without a parent, because Qt refuses to move an object with a parent to another
    // thread.
    m_worker = new QMLZeltoCameraGrabber(m_source, m_size, m_cameraSize, m_interval, single, picture());
    m_worker->moveToThread(m_thread);
    connect(m_thread, &QThread::started, m_worker, &QMLZeltoCameraGrabber::doWork);
    // Worker and item live in different threads, so these signals are queued and the slots run in
    // the item's thread. They are connected before start(), so that no early picture is missed.
    connect(m_worker, &QMLZeltoCameraGrabber::imageReady, this, &QMLZeltoCamera::onImageReady);
    connect(m_worker, &QMLZeltoCameraGrabber::imageFailed, this, &QMLZeltoCamera::imageFailed);
    connect(m_worker, &QMLZeltoCameraGrabber::imageSizeChanged, this, &QMLZeltoCamera::onFullImageSizeChanged);
    m_thread->start();
}

void QMLZeltoCamera::onImageReady(QImage picture, bool notify)
{
    {
        // The inner scope releases the lock before any signal goes out, since a handler may call
        // picture(), which takes the same mutex.
        QMutexLocker lock(&m_pictureMutex);
        m_picture = picture;
    }
    ++m_pictureNumber;
    emit pictureChanged();
    if (m_surface) {
        // A frame of its own for the surface: the worker never writes into
        // what the surface is showing.
        m_surface->present(QVideoFrame(picture));
        // notify is false for the busy and failure pictures, so they change the display and emit
        // pictureChanged() without being announced through imageChanged() as a new camera image.
        if (notify)
            emit imageChanged();
    } else if (notify) {
        emit imageChanged();
    }
}

void QMLZeltoCamera::onFullImageSizeChanged(QSize size)
{
    if (size == m_cameraSize)
        return;
    // Passed to the next worker as its last known size, so a restart does not report an unchanged
    // camera size again.
    m_cameraSize = size;
    emit originalSizeChanged();
}

LiveImageProvider::LiveImageProvider(QMLZeltoCamera* camera)
    : QQuickImageProvider(QQuickImageProvider::Image), m_camera(camera)
{}

// The id is not used, so a page can vary it to get past QML's image cache and still receive the
// current picture. The requested size is ignored too; size reports the picture's real dimensions.
QImage LiveImageProvider::requestImage(const QString&, QSize* size, const QSize&)
{
    const QImage picture = m_camera ? m_camera->picture() : QImage();
    if (size)
        *size = picture.size();
    return picture;
}
