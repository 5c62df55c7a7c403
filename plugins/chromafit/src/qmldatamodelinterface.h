// The one object through which the QML wizard reaches the calibration model:
// owns the wizard's view and the objects the pages bind to, wraps the model's
// operations as invokables and keeps the wizard's small UI state.
#pragma once

#include "colorcorrectionautochartfinder.h"
#include "qmlexposuretime.h"
#include "qmlgainvalue.h"
#include "qmltrapezoidlist.h"
#include "qmlzeltocamera.h"

#include <Diarist/Logging.h>

#include <QJsonObject>
#include <QMutex>
#include <QObject>
#include <QPointer>
#include <QQuickView>

#include <memory>

class ColorCorrectionModel;
class OriginalImageProvider;

// One instance can serve several wizard runs: reset() prepares the next one, and
// finishedSuccessfully() tells how the last one ended. State changed by the pages lives here
// rather than in QML, so it survives a change of page. Members bound in QML are plain objects
// inside this one, so the view must not outlive it; the destructor deletes the view before they
// go.
class QmlDataModelInterface : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int activeStep READ activeStep WRITE setActiveStep NOTIFY activeStepChanged)
    Q_PROPERTY(QString originalImageUrl READ originalImageUrl NOTIFY originalImageUrlChanged)
    Q_PROPERTY(double gray80PercentHitRate READ gray80PercentHitRate NOTIFY gray80PercentHitRateChanged)
    Q_PROPERTY(QString previousCalibrationFile READ previousCalibrationFile WRITE setPreviousCalibrationFile NOTIFY
                   previousCalibrationFileChanged)
    Q_PROPERTY(QString calibrationFileToSave READ calibrationFileToSave WRITE setCalibrationFileToSave NOTIFY
                   calibrationFileToSaveChanged)
    Q_PROPERTY(
        QString summaryFileToSave READ summaryFileToSave WRITE setSummaryFileToSave NOTIFY summaryFileToSaveChanged)
    Q_PROPERTY(bool showGrid READ showGrid WRITE setShowGrid NOTIFY showGridChanged)
    Q_PROPERTY(bool initial READ initial WRITE setInitial NOTIFY initialChanged)
    Q_PROPERTY(QString calibrationsResultsJson READ getCalibrationsResultsJson NOTIFY calibrationsResultsJsonChanged)
    Q_PROPERTY(bool useAutoCalibration READ useAutoCalibration NOTIFY useAutoCalibrationChanged)
    Q_PROPERTY(QString zeltoStandardLocation READ zeltoStandardLocation NOTIFY zeltoStandardLocationChanged)
    Q_PROPERTY(bool singleShotEnabled READ singleShotEnabled WRITE setSingleShotEnabled NOTIFY singleShotEnabledChanged)
public:
    // The model must not be null, since its signals are connected without a test. It is not owned
    // and is not deleted here.
    explicit QmlDataModelInterface(ColorCorrectionModel* model);
    ~QmlDataModelInterface() override;

    int activeStep() const { return m_activeStep; }
    // Signals even when the step stays the same, which makes the page's bindings run again.
    void setActiveStep(int step);
    QString originalImageUrl() const;
    double gray80PercentHitRate() const { return m_gray80PercentHitRate; }
    QString previousCalibrationFile() const { return m_previousCalibrationFile; }
    void setPreviousCalibrationFile(const QString& v);
    QString calibrationFileToSave() const { return m_calibrationFileToSave; }
    void setCalibrationFileToSave(const QString& v);
    QString summaryFileToSave() const { return m_summaryFileToSave; }
    void setSummaryFileToSave(const QString& v);
    bool showGrid() const { return m_showGrid; }
    void setShowGrid(bool v);
    bool initial() const { return m_initial; }
    void setInitial(bool v);
    bool useAutoCalibration() const;
    QString zeltoStandardLocation() const;
    bool singleShotEnabled() const { return m_singleShotEnabled; }
    void setSingleShotEnabled(bool v);

    Q_INVOKABLE void updateTrapezoidList();
    Q_INVOKABLE void grabOriginalImage();
    // Returns false if the file can't be read or the model refuses its content.
    Q_INVOKABLE bool loadSettings(QString path);
    // Why the last loadSettings refused its file, naming it; escaped for a
    // rich-text box.
    Q_INVOKABLE QString loadSettingsError() const;
    // Why the last save to a file or user set failed (naming the file), as
    // HTML; empty after a save that succeeded.
    Q_INVOKABLE QString saveError() const;
    // Puts the camera back to its settings from before the wizard; finish() leaves them as they
    // are.
    Q_INVOKABLE void cancel();
    Q_INVOKABLE void finish();
    Q_INVOKABLE bool setNeutralSettings();
    // Returns true without writing when calibrationFileToSave is empty.
    Q_INVOKABLE bool saveSettingsToFilePath();
    Q_INVOKABLE bool storeSettingsInUserSet(QString userSetSelectorName, bool setAsDefault = false);
    Q_INVOKABLE bool saveSummaryToFilePath();
    // Copies the model's grid corners to the outline without change signals, so the page has to
    // repaint afterwards.
    Q_INVOKABLE void getGridPosition();
    Q_INVOKABLE bool restoreSettingsBackup(bool second = false);
    Q_INVOKABLE bool createSettingsBackup(bool second = false);
    Q_INVOKABLE bool restoreDetectedExposureAndGain();
    Q_INVOKABLE bool storeDetectedExposureAndGain();
    Q_INVOKABLE QString getAvailableUserSets();
    // Compact JSON text, {} as long as there are no results.
    Q_INVOKABLE QString getCalibrationsResultsJson() const;
    Q_INVOKABLE bool autoAdjustGray80PercentPatch();
    Q_INVOKABLE bool executeCalibrationAndApply();
    Q_INVOKABLE bool executeWhitebalance();
    Q_INVOKABLE void activateMonoImage();
    Q_INVOKABLE bool applyInitialColorPatchValues();
    Q_INVOKABLE bool applyInitialCameraImageAndPatchValues();
    Q_INVOKABLE void disableAutoFunctions();
    // Emits activeStepChanged without changing the step or the picture count.
    Q_INVOKABLE void forceReload();
    // Blocks until the search ends. The outcome comes through autoChartFindFinished, which is
    // emitted before this returns.
    Q_INVOKABLE void findChart();
    // Returns at once and reports through the same signal later, so a page must be connected
    // before it calls this.
    Q_INVOKABLE void findChartAsync();

    // Reloads the page, so QML objects held from view() before the call are no longer valid.
    void reset();
    // May be null once the window container has deleted the view.
    QQuickView* view() const { return m_view; }
    ColorCorrectionModel* model() const { return m_model; }
    // Whether the wizard ended with Finish (the calibration is kept).
    bool finishedSuccessfully() const { return m_finished; }

signals:
    void signalCancel();
    void signalFinished();
    void activeStepChanged();
    void originalImageUrlChanged();
    void gray80PercentHitRateChanged(double hitRate);
    void previousCalibrationFileChanged();
    void calibrationFileToSaveChanged();
    void summaryFileToSaveChanged();
    void showGridChanged();
    void initialChanged();
    void cleanupQML();
    void autoAdjustGray80PercentPatchFinished();
    // False both when no image could be grabbed and when the image shows no chart.
    void autoChartFindFinished(bool valid);
    void calibrationFinished();
    void calibrationsResultsJsonChanged();
    void useAutoCalibrationChanged();
    void zeltoStandardLocationChanged();
    void singleShotEnabledChanged();
    void forwardCameraRemoved();
    void forwardImageGrabFailed(const QString& reason);
    void forwardLogMessage(QString message, Core::Logging::ELogLevel logLevel);

public slots:
    void onCameraRemoved();
    void onCalibrationFinished();
    void onGray80PercentHitRateChanged(double hitRate);
    void onAutoAdjustGray80PercentPatchFinished();
    void LogMessage(QString message, Core::Logging::ELogLevel logLevel);

private:
    // grabbed is false if the camera gave no image; result is then ignored.
    void applyChartPosition(bool grabbed, const ColorCorrectionAutoChartFinderResult& result);
    // Defined in the .cpp file, so it can be instantiated only there.
    template <class F>
    bool saveWithMessages(F&& save, const QString& success, const QString& failure);

    ColorCorrectionModel* m_model;
    // Also used by the live image provider through a plain pointer, which is why the view goes
    // first in the destructor.
    QMLZeltoCamera m_camera;
    // Belongs to the view's QML engine. The pointer is valid only as long as the view exists.
    OriginalImageProvider* m_imageProvider;
    QmlTrapezoidList m_grid;
    QMLExposureTime m_exposure;
    QMLGainvalue m_gain;
    // Pages count from 1; reset() returns to this value.
    int m_activeStep = 1;
    int m_pagePictures = 0; // pictures since the page was shown
    bool m_showGrid = true;
    bool m_singleShotEnabled = false;
    bool m_initial = true;
    // Start value until the model reports its first hit rate.
    double m_gray80PercentHitRate = 1000.0;
    // Held while m_grid is updated in updateTrapezoidList().
    QMutex m_listMutex;
    // Replaced when a calibration ends and emptied by setNeutralSettings().
    QJsonObject m_results;
    QString m_previousCalibrationFile;
    // Plain text, as is m_saveError; the getters escape both for HTML.
    QString m_loadSettingsError;
    QString m_saveError;
    QString m_calibrationFileToSave;
    QString m_summaryFileToSave;
    // The tool dialog's window container takes the view over and deletes it with itself.
    QPointer<QQuickView> m_view;
    ColorCorrectionAutoChartFinder m_finder;
    // Set only by finish() and cleared by reset(), so it stays false after a cancel.
    bool m_finished = false;
};
