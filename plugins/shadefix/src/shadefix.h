#pragma once

#include <DeviceRoster/DeviceInfo.h>
#include <Tunables/ParameterName.h>
#include <Zelto/GrabResult.h>

#include <QFutureWatcher>
#include <QMetaObject>
#include <QMutex>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QSharedPointer>
#include <QTimer>
#include <QVector>

#include <vector>

namespace Core {
namespace Plugin {
class IPluginInitializer;
}
} // namespace Core
namespace Tunables {
class ITunables;
}
namespace Zelto {
class CZeltoImage;
}
namespace Plugin {
namespace DeviceRoster {
class ICamera;
class ICameraControlService;
class ICameraStatusService;
class ICameraStreamControlService;
} // namespace DeviceRoster
namespace Shadefix {
namespace Internal {

// Vignetting correction of one opened camera: grabs one image of the whole
// sensor, has the camera SDK compute a correction table from it in the
// background, uploads header and table as the camera file "Shadefix",
// makes the camera load it and switches the correction on. The camera's
// acquisition is brought back afterwards. Lives in the GUI thread.
class CShadefix : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool isAvailable READ isAvailable NOTIFY availableChanged)
public:
    CShadefix(const QPointer<Core::Plugin::IPluginInitializer>& initializer,
              const QSharedPointer<Plugin::DeviceRoster::ICameraInfo>& cameraInfo, QObject* parent = nullptr);
    // Waits for a computation that is still running.
    ~CShadefix() override;

    bool isAvailable() const;

    // How long the worker waits for its image before it gives the camera
    // back (the camera may refuse the single shot without a word).
    void setImageTimeout(int milliseconds) { m_imageTimeout.setInterval(milliseconds); }
    // Waits for the background computation (tests).
    void waitForComputation() { m_watcher.waitForFinished(); }

    // The header the camera file starts with, for an image of width x height.
    static QByteArray fileHeader(unsigned int width, unsigned int height);

Q_SIGNALS:
    void availableChanged(bool isAvailable);

public Q_SLOTS:
    void startShadefix();

private Q_SLOTS:
    void setAvailable(bool isAvailable);
    void execute(Zelto::CGrabResultPtr grabResult);
    void execute_internal(Zelto::CGrabResultPtr grabResult);
    void finishRun();
    void cleanUp();
    void onGrabFailed();

private:
    void init(const QPointer<Core::Plugin::IPluginInitializer>& initializer,
              const QSharedPointer<Plugin::DeviceRoster::ICameraInfo>& cameraInfo);
    bool computeShadefixParameter(std::vector<unsigned char>& table, Zelto::CZeltoImage& image);
    bool uploadShadefixData(std::vector<unsigned char> table, unsigned int width, unsigned int height);
    bool enableShadefix();
    void saveAoi();
    void restoreAoi();
    void restoreAcquisition();
    QString category() const;

    QSharedPointer<Plugin::DeviceRoster::ICameraInfo> m_cameraInfo;
    QSharedPointer<Plugin::DeviceRoster::ICamera> m_lockedCamera;
    bool m_wasGrabbing = false;
    bool m_available = false;
    QFutureWatcher<void> m_watcher;
    QMetaObject::Connection m_imageConnection;
    QMetaObject::Connection m_stopConnection;
    QSharedPointer<Tunables::ITunables> m_parameters;
    QSharedPointer<Plugin::DeviceRoster::ICameraStatusService> m_statusService;
    QSharedPointer<Plugin::DeviceRoster::ICameraStreamControlService> m_streamService;
    QSharedPointer<Plugin::DeviceRoster::ICameraControlService> m_controlService;
    mutable QMutex m_mutex;
    // The user's area of interest and binning from before the run, in the
    // order they are written back (binning first: it bounds width and height,
    // which in turn bound the offsets).
    QVector<QPair<const Tunables::IntegerParameterName*, qint64>> m_savedAoi;
    QTimer m_imageTimeout;
    double m_error = 0; // of the last computation; background task only
};

} // namespace Internal
} // namespace Shadefix
} // namespace Plugin
