// Writes the camera features the colour calibration changes (apart from
// exposure time and gain): backups of the whole feature set, the neutral
// state for measuring, the fitted correction, user sets, and the automatic
// brightness adjustment. Knows the names of cameras below and from standard
// features version 2.0.0.
#pragma once

#include <DeviceRoster/Device.h>

#include <dlib/matrix.h>

#include <QObject>
#include <QPointer>
#include <QSharedPointer>
#include <QString>

class CalibrationInterface;
class CameraAutoBrightnessHelper;
class QThread;

class CameraJustify : public QObject
{
    Q_OBJECT
public:
    explicit CameraJustify(QSharedPointer<Plugin::DeviceRoster::ICamera> camera);
    ~CameraJustify() override;

    QString saveNodemapSettings();
    void loadNodemapSettings(const QString& text);
    void backupTunables(bool second);
    void restoreTunables(bool second);
    QString getStoredCameraSettings() const { return m_storedSettings; }
    void setUserSet(const QString& name, bool save, bool setDefault);
    void saveToUserSet(QSharedPointer<Tunables::ITunables> tunables);

    void disableTestImage();
    void disableDemosaicing();
    void disableAutoGainAndAutoExposure();
    void disableAutofunctions();
    void disableHSBC();
    void disableBlackLevel();
    void disableLUT();
    void activateMonoImage();

    void setWhiteBalance(double red, double green, double blue);
    void disableWhiteBalance();
    void setMatrix(const dlib::matrix<double, 3, 3>& m);
    void disableMatrix();
    void setBC6x2Op(const dlib::matrix<double, 12, 1>& v);
    void disableBC6x2Op();
    void setGamma(double gamma, bool enable);
    void disableGamma();
    void setSRGBGamma(bool enable);

    void startAutoBrightness(CalibrationInterface* model);
    // Stops a running brightness adjustment and waits until its thread has
    // ended. Call it without holding the calibration model's lock, which the
    // adjustment takes for each step.
    void waitForAutoBrightness();

signals:
    void AutoBrightnessFinished();

private:
    QSharedPointer<Tunables::ITunables> tunables() const;
    bool isOlder(const QSharedPointer<Tunables::ITunables>& t) const;
    void retireWorker();

    QSharedPointer<Plugin::DeviceRoster::ICamera> m_camera;
    QString m_storedSettings;
    QString m_secondBackup;
    CameraAutoBrightnessHelper* m_worker = nullptr;
    QThread* m_thread = nullptr;
    QString m_userSet = QStringLiteral("UserSet1");
    bool m_saveToUserSet = false;
    bool m_setAsDefault = false;
};
