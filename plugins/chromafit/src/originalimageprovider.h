// Serves the camera image taken before the calibration to the save page.
#pragma once

#include <QImage>
#include <QMutex>
#include <QQuickImageProvider>

class ColorCorrectionModel;

class OriginalImageProvider : public QQuickImageProvider
{
public:
    explicit OriginalImageProvider(ColorCorrectionModel* model);

    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;
    void grabOriginalImage();
    void reset();
    int toggle() const { return m_toggle; }
    int idNumber() const { return m_idNumber; }

private:
    // Alternates between 0 and 1 with each grab, so the URL differs from the previous one and QML
    // asks for the picture again.
    int m_toggle = 0;
    // Set once from the clock; it goes into the URL before the toggle.
    int m_idNumber;
    ColorCorrectionModel* m_model;
    QImage m_image;
    QMutex m_imageGuard;
};
