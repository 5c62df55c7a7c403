/*
 * Keeps one camera image behind a mutex and hands copies of it to QML's image loader, which may
 * ask from another thread. Each grab flips the toggle, which changes the image's URL.
 */
#include "originalimageprovider.h"

#include "colorcorrectionmodel.h"

#include <QDateTime>

OriginalImageProvider::OriginalImageProvider(ColorCorrectionModel* model)
    : QQuickImageProvider(QQuickImageProvider::Image, QQmlImageProviderBase::ForceAsynchronousImageLoading)
    , m_idNumber(int(QDateTime::currentSecsSinceEpoch() % 100000))
    , m_model(model)
{}

QImage OriginalImageProvider::requestImage(const QString&, QSize* size, const QSize&)
{
    QMutexLocker lock(&m_imageGuard);
    if (size)
        *size = m_image.size();
    return m_image.copy();
}

void OriginalImageProvider::grabOriginalImage()
{
    // Fetched before the lock is taken, so a slow camera doesn't hold up requestImage().
    QImage image;
    if (m_model)
        m_model->GetCameraInitialImage(image);
    {
        QMutexLocker lock(&m_imageGuard);
        m_image = image;
    }
    m_toggle = (m_toggle + 1) % 2;
}

void OriginalImageProvider::reset()
{
    QMutexLocker lock(&m_imageGuard);
    m_toggle = 0;
    m_image = QImage();
}
