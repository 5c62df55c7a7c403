// The calibration model as the plug-in and the wizard hold it: a QObject in
// the GUI thread that forwards every operation to the implementation and
// re-emits its signals (queued into the GUI thread when raised elsewhere).
#pragma once

#include "calibrationinterfaces.h"

#include <DeviceRoster/Services.h>

#include <QObject>

// Offers camera access, calibration and calibration results as three interfaces of one object, so
// users of any of them reach the same implementation. Calls go inward through the overrides, and
// news comes back through the signals. The class holds no calibration data; its one field points
// to the implementation, which lives exactly as long as the object. The two camera services enter
// through the inject methods.
class ColorCorrectionModelImpl;

// QObject has to stay the first base, as moc requires, and Q_INTERFACES is what lets qobject_cast
// find the three interfaces from a QObject pointer.
class ColorCorrectionModel
    : public QObject
    , public CameraInterface
    , public CalibrationInterface
    , public CalibrationResultsInterface
{
    Q_OBJECT
    Q_INTERFACES(CameraInterface CalibrationInterface CalibrationResultsInterface)
public:
    explicit ColorCorrectionModel(QObject* parent = nullptr);
    // Blocks until the implementation's thread has ended, so it must not run in that thread.
    ~ColorCorrectionModel() override;

    QJsonObject GetCalibrationsResultsJson() override;
    QJsonObject GetAvailableUserSetsJson() override;
    bool StoreSettingsInUserSet(const QString& name, bool setAsDefault) override;
    // Default arguments follow the static type of the call: through an interface pointer the
    // interface's own defaults apply, not these, so the two should agree.
    bool SaveSettingsToFilePath(const QString& path, QString* written = nullptr, QString* error = nullptr) override;
    bool SaveSummaryToFilePath(const QString& path, QString* written = nullptr, QString* error = nullptr) override;

    bool AutoAdjustGray80PercentPatch() override;
    CTrapezoid GetGridPosition() override;
    bool SetGridPositon(const CTrapezoid& position) override;
    qint64 GetColorPatchPositions(QVector<CTrapezoid>& positions) override;
    qint64 GetColorPatchInitialValues(QVector<QColor>& colours) override;
    qint64 GetColorPatchTargetValues(QVector<QColor>& colours) override;
    qint64 GetColorPatchValues(QVector<QColor>& colours, bool grab) override;
    qint64 GetColorPatchCurrentValues(QVector<QColor>& colours) override;
    bool GetCameraInitialImage(QImage& image) override;
    bool ApplyInitialColorPatchValues() override;
    bool ApplyInitialCameraImageAndPatchValues() override;
    bool ExecuteCalibrationAndApply() override;
    bool GetExposureTimeRange(double& min, double& value, double& max) override;
    bool SetExposureTimeValue(double value) override;
    double GetExposureTimeValue() override;
    bool GetGainRange(double& min, double& value, double& max) override;
    bool SetGainValue(double value) override;
    double GetGainValue() override;
    bool ExecuteWhitebalance() override;
    bool RestoreDetectedExposureAndGain() override;
    bool StoreDetectedExposureAndGain() override;

    bool Open(QSharedPointer<Plugin::DeviceRoster::ICameraInfo> info) override;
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
    bool RestoreOriginalSettings();
    void injectCameraStatusService(QSharedPointer<Plugin::DeviceRoster::ICameraStatusService> service);
    void injectCameraControlService(QSharedPointer<Plugin::DeviceRoster::ICameraControlService> service);

signals:
    // Each signal also overrides a virtual function of an interface. moc writes the bodies, so a
    // call through the interface emits the signal of this object.
    void Gray80PercentHitRateChanged(double value) override;
    void ExposureTimeValueChanged(double value) override;
    void GainValueChanged(double value) override;
    void GridPositionChanged() override;
    void CalibrationFinished() override;
    void AutoAdjustGray80PercentPatchFinished() override;
    void cameraRemoved() override;

private:
    // Owned, though a raw pointer: the destructor must stop the thread and wait for it before the
    // delete.
    ColorCorrectionModelImpl* m_impl;
};
