// A device-roster camera as a source of converted colour images: every image
// the camera delivers becomes, in its grab thread, one image holding a 16-bit
// RGB picture (for measuring) and a 32-bit BGRA buffer (for display). The
// newest is published in a double buffer.
#pragma once

#include <DeviceRoster/Device.h>
#include <Flowworks/Image.h>

#include <QMutex>
#include <QObject>
#include <QSharedPointer>
#include <QWaitCondition>

#include <memory>

namespace Zelto {
class CImageFormatConverter;
}

class ConvertingImageCamera : public QObject
{
    Q_OBJECT
public:
    ConvertingImageCamera();
    ~ConvertingImageCamera() override;

    void attachCamera(QSharedPointer<Plugin::DeviceRoster::ICamera> camera);
    QSharedPointer<Plugin::DeviceRoster::ICamera> detachCamera();
    bool isOpen();
    bool isGrabbing();
    QSharedPointer<Tunables::ITunables> getTunables();
    void stopGrabbing();
    // Starts a single shot (single) or continuous grabbing when the camera is
    // idle and waits for the next image: 200 ms the first time (then once
    // more 5 s before it gives up), 5 s later.
    // A camera still grabbing for its previous owner is waited for until it
    // delivers or stops.
    bool GrabImage(Plugin::Flowworks::CImage& image, bool single);
    // Why the last GrabImage failed, in words for the user (empty after a
    // success).
    QString lastFailure();

signals:
    void imageGrabbed();

public slots:
    void onCameraImageGrabbed(const Zelto::CGrabResultPtr& grabResult);
    void onCammeraConnectionLost();

private:
    std::unique_ptr<Zelto::CImageFormatConverter> m_converter8;
    std::unique_ptr<Zelto::CImageFormatConverter> m_converter16;
    QSharedPointer<Plugin::DeviceRoster::ICamera> m_camera;
    Plugin::Flowworks::CImage m_slots[2];
    int m_published = 0;
    bool m_connectionLost = false;
    bool m_firstWait = true;
    QString m_failure;
    // Counts published images, so that a waiter sees an image that arrives
    // between starting the grab and beginning to wait.
    quint64 m_generation = 0;
    QMutex m_mutex; // not recursive: waited on with the condition below
    QWaitCondition m_imagePublished;
    QMetaObject::Connection m_imageConnection;
    QMetaObject::Connection m_lostConnection;
};
