// The calibration camera's live picture for the wizard's pages. A worker in a
// thread of its own asks the calibration model for images, scales each to the
// size the page wants and hands it over; while a grab takes longer than a
// second it animates a busy indicator over the last picture, and a failed
// grab shows the logo on white. The pictures reach a page's VideoOutput
// through its video surface and the software-rendered pages through
// CameraImage items.
#pragma once

#include <QAbstractVideoSurface>
#include <QImage>
#include <QMutex>
#include <QPointer>
#include <QQuickImageProvider>
#include <QQuickItem>
#include <QSize>
#include <QVideoSurfaceFormat>

#include <atomic>

class CameraInterface;
class QThread;

class QMLZeltoCameraGrabber : public QObject
{
    Q_OBJECT
public:
    QMLZeltoCameraGrabber(CameraInterface* source, QSize outputSize, QSize lastSize, int interval, bool single,
                          QImage lastPicture);

    void stop()
    {
        m_single = false;
        m_continuous = false;
    }
    void setForceShowBusyIndicator(bool force);
    bool getForceShowBusyIndicator();

signals:
    void imageReady(QImage picture, bool notify);
    void imageFailed(const QString& reason);
    void imageSizeChanged(QSize size);
    void stopped();

public slots:
    void doWork();

private:
    QSize m_lastSize;
    QSize m_outputSize;
    int m_interval;
    CameraInterface* m_source;
    QImage m_lastPicture;
    std::atomic<bool> m_single;
    std::atomic<bool> m_continuous;
    bool m_forceBusy = false;
    QMutex m_mutex{QMutex::Recursive};
};

class QMLZeltoCamera : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(int interval READ getInterval WRITE setInterval NOTIFY intervalChanged)
    Q_PROPERTY(QAbstractVideoSurface* videoSurface READ videoSurface WRITE setVideoSurface)
    Q_PROPERTY(QSize size READ size WRITE setSize NOTIFY sizeChanged)
    Q_PROPERTY(QSize originalSize READ originalSize WRITE setOriginalSize NOTIFY originalSizeChanged)
    Q_PROPERTY(QImage image READ image WRITE setImage NOTIFY imageChanged)
    Q_PROPERTY(int pictureNumber READ pictureNumber NOTIFY pictureChanged)
public:
    explicit QMLZeltoCamera(CameraInterface* source, QQuickItem* parent = nullptr);
    ~QMLZeltoCamera() override;

    int getInterval() const { return m_interval; }
    void setInterval(int interval);
    QAbstractVideoSurface* videoSurface() const { return m_surface; }
    void setVideoSurface(QAbstractVideoSurface* surface);
    QSize size() const { return m_size; }
    void setSize(QSize size);
    QSize originalSize() const { return m_cameraSize; }
    void setOriginalSize(QSize size);
    QImage image() const { return QImage(); }
    void setImage(const QImage& image);
    void setForceShowBusyIndicator(bool force);
    bool isGrabbing() const { return m_grabbing; }
    // The newest picture, for the pages' image items.
    QImage picture() const;
    int pictureNumber() const { return m_pictureNumber; }

    Q_INVOKABLE void startGrab();
    Q_INVOKABLE void stopGrab();
    Q_INVOKABLE void singleGrab();

signals:
    void sizeChanged();
    void originalSizeChanged();
    void intervalChanged();
    void imageChanged();
    void imageFailed(const QString& reason);
    void pictureChanged();

private slots:
    void onImageReady(QImage picture, bool notify);
    void onFullImageSizeChanged(QSize size);

private:
    void update(bool single);
    void retire();

    QPointer<QAbstractVideoSurface> m_surface;
    QVideoSurfaceFormat m_format;
    bool m_grabbing = false;
    QSize m_cameraSize{4, 3};
    QImage m_image;
    QSize m_size{4, 3};
    bool m_forceBusy = false;
    CameraInterface* m_source;
    QMLZeltoCameraGrabber* m_worker = nullptr;
    QThread* m_thread = nullptr;
    int m_interval = 200;
    mutable QMutex m_pictureMutex;
    QImage m_picture;
    int m_pictureNumber = 0;
};

// Serves the camera item's newest picture to the pages' Image items (the
// pages render in software, where a VideoOutput shows nothing): the URL
// "image://cameraLive/<pictureNumber>" changes with every picture.
class LiveImageProvider : public QQuickImageProvider
{
public:
    explicit LiveImageProvider(QMLZeltoCamera* camera);
    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;

private:
    QPointer<QMLZeltoCamera> m_camera;
};
