// The colour calibration model for one camera at a time: exclusive use of
// the camera, images, chart measurement, the calibration engine and its
// results. Every operation runs in its caller's thread under one recursive
// lock; the object is a thread that runs only an empty event loop.
#pragma once

#include "calibrationinterfaces.h"

#include <DeviceRoster/Device.h>
#include <DeviceRoster/Services.h>
#include <Flowworks/Image.h>
#include <Tunables/ITunables.h>

#include <dlib/matrix.h>

#include <QMutex>
#include <QPointer>
#include <QThread>

class CalibrationResult;
class CameraJustify;
class ChartDiscriminator;
class ChromafitV1;
class ConvertingImageCamera;

// QThread has to stay the first base, because moc expects the QObject-derived class at the head of
// the list. The interfaces are plain mix-ins, and Q_INTERFACES is what lets qobject_cast reach
// them from a QObject pointer.
class ColorCorrectionModelImpl
    : public QThread
    , public CameraInterface
    , public CalibrationInterface
    , public CalibrationResultsInterface
{
    Q_OBJECT
    Q_INTERFACES(CameraInterface CalibrationInterface CalibrationResultsInterface)
public:
    explicit ColorCorrectionModelImpl(QObject* parent = nullptr);
    // A QThread must have ended before it is destroyed, so the event loop has to be quit and
    // waited for by the time the base destructor runs.
    ~ColorCorrectionModelImpl() override;

    // CalibrationResultsInterface
    QJsonObject GetCalibrationsResultsJson() override;
    QJsonObject GetAvailableUserSetsJson() override;
    bool StoreSettingsInUserSet(const QString& name, bool setAsDefault) override;
    // Both out-pointers default to null, so a caller may leave them out and the implementation has
    // to test each one before writing through it.
    bool SaveSettingsToFilePath(const QString& path, QString* written = nullptr, QString* error = nullptr) override;
    bool SaveSummaryToFilePath(const QString& path, QString* written = nullptr, QString* error = nullptr) override;

    // CalibrationInterface
    bool AutoAdjustGray80PercentPatch() override;
    CTrapezoid GetGridPosition() override;
    // The spelling belongs to the interface. Correcting it here alone breaks the build, since
    // override then finds nothing to override.
    bool SetGridPositon(const CTrapezoid& position) override;
    qint64 GetColorPatchPositions(QVector<CTrapezoid>& positions) override;
    qint64 GetColorPatchInitialValues(QVector<QColor>& colours) override;
    qint64 GetColorPatchTargetValues(QVector<QColor>& colours) override;
    // The list can come back shorter than the chart when nothing was measured, so check its size
    // before indexing. CameraAutoBrightnessHelper reads patch 19 only after seeing at least 20
    // entries, and passes grab as true to measure a new image on each step.
    qint64 GetColorPatchValues(QVector<QColor>& colours, bool grab) override;
    double GetExposureTimeValue() override;
    qint64 GetColorPatchCurrentValues(QVector<QColor>& colours) override;
    bool GetCameraInitialImage(QImage& image) override;
    bool ApplyInitialColorPatchValues() override;
    bool ApplyInitialCameraImageAndPatchValues() override;
    bool ExecuteCalibrationAndApply() override;
    bool GetExposureTimeRange(double& min, double& value, double& max) override;
    bool SetExposureTimeValue(double value) override;
    // CameraAutoBrightnessHelper calls this again on every step, because the current value it
    // returns is the base for the next gain.
    bool GetGainRange(double& min, double& value, double& max) override;
    bool SetGainValue(double value) override;
    double GetGainValue() override;
    bool ExecuteWhitebalance() override;
    bool RestoreDetectedExposureAndGain() override;
    bool StoreDetectedExposureAndGain() override;

    // CameraInterface
    bool Open(QSharedPointer<Plugin::DeviceRoster::ICameraInfo> info) override;
    // Ending the dialog without Finish calls RestoreOriginalSettings first and this afterwards.
    // Keep that order, as settings can only be written back while the camera is still held.
    bool Close() override;
    bool GrabImage(QImage& image, bool single) override;
    QString LastGrabFailure() override;
    bool StopGrab() override;
    bool LoadSettings(const QFile& file) override;
    bool LoadSettings(const QString& text, QString* why = nullptr) override;
    bool SetNeutralSettings() override;
    bool CreateSettingsBackup(bool second) override;
    bool RestoreSettingsBackup(bool second) override;
    void ActivateMonoImage() override;

    void DisableAutoFunctions();
    // The camera's settings as they were when Open took it, before the
    // wizard changed anything (cancelling, closing and failures go back there).
    bool RestoreOriginalSettings();
    void injectCameraStatusService(QSharedPointer<Plugin::DeviceRoster::ICameraStatusService> service);
    void injectCameraControlService(QSharedPointer<Plugin::DeviceRoster::ICameraControlService> service);

    // Chart matrices of colours (24 x 3, 0 to 255), optionally linearised, and back.
    static dlib::matrix<double, 24, 3> ColoursToChart(const QVector<QColor>& colours, bool linear);
    static QVector<QColor> ChartToColours(const dlib::matrix<double, 24, 3>& chart, bool sRGB);

signals:
    // These signals override virtual functions of the interfaces. They are declared again under
    // signals so that moc generates their bodies; they must not be implemented by hand.
    void Gray80PercentHitRateChanged(double value) override;
    void ExposureTimeValueChanged(double value) override;
    void GainValueChanged(double value) override;
    void GridPositionChanged() override;
    void CalibrationFinished() override;
    void AutoAdjustGray80PercentPatchFinished() override;
    void cameraRemoved() override;

private:
    bool isCameraOpen() const;
    // Differs from the public GrabImage only in the case of its first letter and in the image
    // type: this one yields the Flowworks image, the public one a QImage.
    bool grabImage(Plugin::Flowworks::CImage& out, bool single);
    void connectParameters();
    void disconnectParameters();
    void onGainChanged(QSharedPointer<const Tunables::ParameterData> data);
    void onExposureChanged(QSharedPointer<const Tunables::ParameterData> data);
    void onConnectionLost();
    bool isOlderCamera() const;
    void storeLastGridPosition();
    void restoreLastGridPosition();
    // Runs a camera-settings operation: stops grabbing first when asked,
    // logs failures with the message.
    template <class F>
    bool guarded(const char* operation, const char* message, bool needsCamera, F&& work);

    // A QPointer becomes null by itself when the camera object is deleted, so test it before each
    // use instead of relying on an earlier check.
    QPointer<ConvertingImageCamera> m_camera;
    bool m_lockedOnly = false;
    CameraJustify* m_adjuster = nullptr;
    ChromafitV1* m_engine = nullptr;
    QSharedPointer<Tunables::IFloatParameter> m_exposure;
    // The gain has an integer and a float form with a pointer for each, so code that touches the
    // gain must handle either of them being empty.
    QSharedPointer<Tunables::IIntegerParameter> m_integerGain;
    QSharedPointer<Tunables::IFloatParameter> m_floatGain;
    ChartDiscriminator* m_discriminator = nullptr;
    QVector<QColor> m_appliedColours;
    QVector<QColor> m_currentColours;
    QVector<QColor> m_initialColours;
    double m_whiteBalance[3] = {1, 1, 1};
    // dlib does not zero the elements of a fixed-size matrix, so this one and m_bc6x2 must be
    // assigned before they are first read.
    dlib::matrix<double, 3, 3> m_matrix;
    dlib::matrix<double, 12, 1> m_bc6x2;
    double m_gamma = 1.0;
    CalibrationResult* m_result = nullptr;
    QString m_originalSettings;
    Plugin::Flowworks::CImage m_initialImage;
    Plugin::Flowworks::CImage m_lastImage;
    QString m_grabFailure; // guarded by m_lock
    double m_detectedGain = -1;
    // An exposure time cannot be negative, so the starting value of -1 cannot be mistaken for a
    // real one.
    double m_detectedExposure = -1;
    // Recursive, so that one operation can call another in the same thread while holding it, and
    // mutable, so that const members can lock it. A recursive mutex does not work with
    // QWaitCondition, which is why waiting for images happens inside ConvertingImageCamera under a
    // mutex of its own.
    mutable QMutex m_lock{QMutex::Recursive};
    QSharedPointer<Plugin::DeviceRoster::ICameraStatusService> m_statusService;
    QSharedPointer<Plugin::DeviceRoster::ICameraControlService> m_controlService;
    QSharedPointer<Plugin::DeviceRoster::ICameraInfo> m_info;
    QSharedPointer<Plugin::DeviceRoster::ICamera> m_device;
};
