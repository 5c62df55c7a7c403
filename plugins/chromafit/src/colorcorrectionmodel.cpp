/*
 * Creates the implementation, ties its signals to the same-named signals here and hands every call
 * on with arguments and result unchanged. The constructor starts the implementation's thread and
 * the destructor ends it, so m_impl is valid between the two and the forwarding methods use it
 * without a test. Nothing is checked or cached on the way, which leaves ranges, failures and
 * camera state to the implementation. The forwarded calls are plain function calls and begin in
 * the caller's thread.
 */
#include "colorcorrectionmodel.h"

#include "colorcorrectionmodel_impl.h"

#include <cstring>

ColorCorrectionModel::ColorCorrectionModel(QObject* parent)
    : QObject(parent), m_impl(new ColorCorrectionModelImpl(parent))
{
    m_impl->start();
    using Impl = ColorCorrectionModelImpl;
    using Self = ColorCorrectionModel;
    // These connections use Qt's default type: a signal raised in this object's own thread is
    // passed on at once, while one raised in another thread waits for the event loop here. Such a
    // signal can therefore arrive after the call that caused it has returned, and not at all while
    // the loop is blocked.
    connect(m_impl, &Impl::Gray80PercentHitRateChanged, this, &Self::Gray80PercentHitRateChanged);
    connect(m_impl, &Impl::ExposureTimeValueChanged, this, &Self::ExposureTimeValueChanged);
    connect(m_impl, &Impl::GainValueChanged, this, &Self::GainValueChanged);
    connect(m_impl, &Impl::GridPositionChanged, this, &Self::GridPositionChanged);
    connect(m_impl, &Impl::CalibrationFinished, this, &Self::CalibrationFinished);
    connect(m_impl, &Impl::AutoAdjustGray80PercentPatchFinished, this, &Self::AutoAdjustGray80PercentPatchFinished);
    connect(m_impl, &Impl::cameraRemoved, this, &Self::cameraRemoved);
}

ColorCorrectionModel::~ColorCorrectionModel()
{
    // Only asks the event loop to end and returns at once. It has to come before wait(), which
    // would otherwise block for good on a loop nobody has told to stop.
    m_impl->quit();
    // The thread runs an empty event loop and ends at once; delete it only
    // once it has ended.
    m_impl->wait();
    delete m_impl;
}

QJsonObject ColorCorrectionModel::GetCalibrationsResultsJson() { return m_impl->GetCalibrationsResultsJson(); }
QJsonObject ColorCorrectionModel::GetAvailableUserSetsJson() { return m_impl->GetAvailableUserSetsJson(); }
bool ColorCorrectionModel::StoreSettingsInUserSet(const QString& name, bool setAsDefault)
{
    return m_impl->StoreSettingsInUserSet(name, setAsDefault);
}
// written and error may be null, as the header's defaults make them, and go on without a test.
bool ColorCorrectionModel::SaveSettingsToFilePath(const QString& path, QString* written, QString* error)
{
    return m_impl->SaveSettingsToFilePath(path, written, error);
}
bool ColorCorrectionModel::SaveSummaryToFilePath(const QString& path, QString* written, QString* error)
{
    return m_impl->SaveSummaryToFilePath(path, written, error);
}
bool ColorCorrectionModel::AutoAdjustGray80PercentPatch() { return m_impl->AutoAdjustGray80PercentPatch(); }
CTrapezoid ColorCorrectionModel::GetGridPosition() { return m_impl->GetGridPosition(); }
bool ColorCorrectionModel::SetGridPositon(const CTrapezoid& position) { return m_impl->SetGridPositon(position); }
// The caller's own vector is passed through; it is not cleared or sized here.
qint64 ColorCorrectionModel::GetColorPatchPositions(QVector<CTrapezoid>& positions)
{
    return m_impl->GetColorPatchPositions(positions);
}
qint64 ColorCorrectionModel::GetColorPatchInitialValues(QVector<QColor>& colours)
{
    return m_impl->GetColorPatchInitialValues(colours);
}
qint64 ColorCorrectionModel::GetColorPatchTargetValues(QVector<QColor>& colours)
{
    return m_impl->GetColorPatchTargetValues(colours);
}
qint64 ColorCorrectionModel::GetColorPatchValues(QVector<QColor>& colours, bool grab)
{
    return m_impl->GetColorPatchValues(colours, grab);
}
qint64 ColorCorrectionModel::GetColorPatchCurrentValues(QVector<QColor>& colours)
{
    return m_impl->GetColorPatchCurrentValues(colours);
}
bool ColorCorrectionModel::GetCameraInitialImage(QImage& image) { return m_impl->GetCameraInitialImage(image); }
bool ColorCorrectionModel::ApplyInitialColorPatchValues() { return m_impl->ApplyInitialColorPatchValues(); }
bool ColorCorrectionModel::ApplyInitialCameraImageAndPatchValues()
{
    return m_impl->ApplyInitialCameraImageAndPatchValues();
}
bool ColorCorrectionModel::ExecuteCalibrationAndApply() { return m_impl->ExecuteCalibrationAndApply(); }
// The three values are references to the caller's variables and are not set here, so a caller
// should look at the result before using them.
bool ColorCorrectionModel::GetExposureTimeRange(double& min, double& value, double& max)
{
    return m_impl->GetExposureTimeRange(min, value, max);
}
bool ColorCorrectionModel::SetExposureTimeValue(double value) { return m_impl->SetExposureTimeValue(value); }
double ColorCorrectionModel::GetExposureTimeValue() { return m_impl->GetExposureTimeValue(); }
bool ColorCorrectionModel::GetGainRange(double& min, double& value, double& max)
{
    return m_impl->GetGainRange(min, value, max);
}
bool ColorCorrectionModel::SetGainValue(double value) { return m_impl->SetGainValue(value); }
double ColorCorrectionModel::GetGainValue() { return m_impl->GetGainValue(); }
bool ColorCorrectionModel::ExecuteWhitebalance() { return m_impl->ExecuteWhitebalance(); }
bool ColorCorrectionModel::RestoreDetectedExposureAndGain() { return m_impl->RestoreDetectedExposureAndGain(); }
bool ColorCorrectionModel::StoreDetectedExposureAndGain() { return m_impl->StoreDetectedExposureAndGain(); }
// No reference to info is kept here, so this object does not itself prolong the camera entry's
// life after the call.
bool ColorCorrectionModel::Open(QSharedPointer<Plugin::DeviceRoster::ICameraInfo> info) { return m_impl->Open(info); }
bool ColorCorrectionModel::Close() { return m_impl->Close(); }
bool ColorCorrectionModel::GrabImage(QImage& image, bool single) { return m_impl->GrabImage(image, single); }

QString ColorCorrectionModel::LastGrabFailure() { return m_impl->LastGrabFailure(); }
bool ColorCorrectionModel::StopGrab() { return m_impl->StopGrab(); }
// A QString argument picks the overload below, as it matches that one exactly; a file has to be
// passed as a QFile to get here.
bool ColorCorrectionModel::LoadSettings(const QFile& file) { return m_impl->LoadSettings(file); }
bool ColorCorrectionModel::LoadSettings(const QString& text, QString* why) { return m_impl->LoadSettings(text, why); }
bool ColorCorrectionModel::SetNeutralSettings() { return m_impl->SetNeutralSettings(); }
bool ColorCorrectionModel::CreateSettingsBackup(bool second) { return m_impl->CreateSettingsBackup(second); }
bool ColorCorrectionModel::RestoreSettingsBackup(bool second) { return m_impl->RestoreSettingsBackup(second); }
void ColorCorrectionModel::ActivateMonoImage() { m_impl->ActivateMonoImage(); }
void ColorCorrectionModel::DisableAutoFunctions() { m_impl->DisableAutoFunctions(); }
bool ColorCorrectionModel::RestoreOriginalSettings() { return m_impl->RestoreOriginalSettings(); }
// The service is passed on and no reference to it stays in this object.
void ColorCorrectionModel::injectCameraStatusService(QSharedPointer<Plugin::DeviceRoster::ICameraStatusService> s)
{
    m_impl->injectCameraStatusService(s);
}
void ColorCorrectionModel::injectCameraControlService(QSharedPointer<Plugin::DeviceRoster::ICameraControlService> s)
{
    m_impl->injectCameraControlService(s);
}
