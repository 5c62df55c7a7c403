// The three faces of the colour calibration model: the camera and its
// settings, the calibration itself, and its results. The last members of the
// first two are the model's signals, implemented as Qt signals by the
// QObject that implements the interface.
#pragma once

#include "chartdiscriminator.h"

#include <DeviceRoster/DeviceInfo.h>

#include <QColor>
#include <QImage>
#include <QJsonObject>
#include <QObject>
#include <QSharedPointer>
#include <QString>
#include <QVector>

class QFile;

class CameraInterface
{
public:
    virtual bool Open(QSharedPointer<Plugin::DeviceRoster::ICameraInfo> info) = 0;
    virtual bool Close() = 0;
    virtual bool GrabImage(QImage& image, bool single) = 0;
    // Why the last GrabImage failed, in words for the user.
    virtual QString LastGrabFailure() = 0;
    virtual bool StopGrab() = 0;
    virtual bool LoadSettings(const QFile& file) = 0;
    // A refusal leaves the camera as it was; why, when given, says what the camera refused.
    virtual bool LoadSettings(const QString& text, QString* why = nullptr) = 0;
    virtual bool SetNeutralSettings() = 0;
    virtual bool CreateSettingsBackup(bool second) = 0;
    virtual bool RestoreSettingsBackup(bool second) = 0;
    virtual void ActivateMonoImage() = 0;
    virtual void cameraRemoved() = 0;

protected:
    ~CameraInterface() = default;
};

class CalibrationInterface
{
public:
    virtual bool AutoAdjustGray80PercentPatch() = 0;
    virtual CTrapezoid GetGridPosition() = 0;
    virtual bool SetGridPositon(const CTrapezoid& position) = 0;
    virtual qint64 GetColorPatchPositions(QVector<CTrapezoid>& positions) = 0;
    virtual qint64 GetColorPatchInitialValues(QVector<QColor>& colours) = 0;
    virtual qint64 GetColorPatchTargetValues(QVector<QColor>& colours) = 0;
    virtual qint64 GetColorPatchValues(QVector<QColor>& colours, bool grab) = 0;
    virtual qint64 GetColorPatchCurrentValues(QVector<QColor>& colours) = 0;
    virtual bool GetCameraInitialImage(QImage& image) = 0;
    virtual bool ApplyInitialColorPatchValues() = 0;
    virtual bool ApplyInitialCameraImageAndPatchValues() = 0;
    virtual bool ExecuteCalibrationAndApply() = 0;
    virtual bool GetExposureTimeRange(double& min, double& value, double& max) = 0;
    virtual bool SetExposureTimeValue(double value) = 0;
    virtual double GetExposureTimeValue() = 0;
    virtual bool GetGainRange(double& min, double& value, double& max) = 0;
    virtual bool SetGainValue(double value) = 0;
    virtual double GetGainValue() = 0;
    virtual bool ExecuteWhitebalance() = 0;
    virtual bool RestoreDetectedExposureAndGain() = 0;
    virtual bool StoreDetectedExposureAndGain() = 0;
    virtual void Gray80PercentHitRateChanged(double value) = 0;
    virtual void ExposureTimeValueChanged(double value) = 0;
    virtual void GainValueChanged(double value) = 0;
    virtual void GridPositionChanged() = 0;
    virtual void CalibrationFinished() = 0;
    virtual void AutoAdjustGray80PercentPatchFinished() = 0;

protected:
    ~CalibrationInterface() = default;
};

class CalibrationResultsInterface
{
public:
    virtual QJsonObject GetCalibrationsResultsJson() = 0;
    virtual QJsonObject GetAvailableUserSetsJson() = 0;
    virtual bool StoreSettingsInUserSet(const QString& name, bool setAsDefault) = 0;
    // The path is a folder to make the dated output folder in, or the file
    // to write (CalibrationResult::NamesFile); written receives what was
    // written, error why nothing was.
    virtual bool SaveSettingsToFilePath(const QString& path, QString* written = nullptr, QString* error = nullptr) = 0;
    virtual bool SaveSummaryToFilePath(const QString& path, QString* written = nullptr, QString* error = nullptr) = 0;

protected:
    ~CalibrationResultsInterface() = default;
};

// Qt's meta-cast answers these names with the interface.
Q_DECLARE_INTERFACE(CameraInterface, "CameraInterface")
Q_DECLARE_INTERFACE(CalibrationInterface, "CalibrationInterface")
Q_DECLARE_INTERFACE(CalibrationResultsInterface, "CalibrationResultsInterface")
