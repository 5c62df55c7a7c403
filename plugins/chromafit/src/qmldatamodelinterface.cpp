/*
 * Connects the QML wizard with the calibration model. The constructor publishes the helper objects
 * to the view and then loads the page; calls from QML go through this object to the model, and the
 * model's signals come back to slots here or in the helpers. Chart searches, blocking or in a
 * worker, meet in applyChartPosition(), and saves in saveWithMessages(). reset() unloads the page,
 * restores the start values and loads it again for another run.
 */
#include "qmldatamodelinterface.h"

#include "colorcorrectionmodel.h"
#include "originalimageprovider.h"
#include "qmlfiledialog.h"

#include <Utils/RegularFile.h>

#include <QCoreApplication>
#include <QFutureWatcher>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickView>
#include <QSettings>
#include <QStandardPaths>
#include <QUrl>
#include <QtConcurrent>

namespace {

const QUrl kMainQml(QStringLiteral("qrc:/Chromix/main.qml"));

// Override cursors form a stack in Qt, so each push needs its pop. The destructor does it on every
// way out of the scope.
struct BusyCursor
{
    BusyCursor() { QGuiApplication::setOverrideCursor(Qt::BusyCursor); }
    ~BusyCursor() { QGuiApplication::restoreOverrideCursor(); }
};

} // namespace

QmlDataModelInterface::QmlDataModelInterface(ColorCorrectionModel* model)
    : m_model(model)
    , m_camera(model)
    , m_imageProvider(new OriginalImageProvider(model))
    , m_grid(model)
    , m_exposure(model)
    , m_gain(model)
    , m_view(new QQuickView)
{
    m_view->engine()->clearComponentCache();
    qmlRegisterType<QmlTrapezoid>("com.vardek.chromafit.trapezoid", 1, 0, "Trapezoid");
    qmlRegisterType<QMLFileDialog>("com.vardek.chromafit.filedialog", 1, 0, "QMLFileDialog");
    // The engine takes ownership of both image providers, so they go away with the view and are
    // not deleted here.
    m_view->engine()->addImageProvider(QStringLiteral("cameraImageOriginal"), m_imageProvider);
    m_view->engine()->addImageProvider(QStringLiteral("cameraLive"), new LiveImageProvider(&m_camera));
    // The context properties have to be set before setSource(), because the page's bindings look
    // these names up while it loads.
    QQmlContext* context = m_view->rootContext();
    context->setContextProperty(QStringLiteral("qmlModelInterface"), this);
    context->setContextProperty(QStringLiteral("gridOutline"), m_grid.outline());
    context->setContextProperty(QStringLiteral("camera"), &m_camera);
    context->setContextProperty(QStringLiteral("grid"), &m_grid);
    context->setContextProperty(QStringLiteral("exposureTime"), &m_exposure);
    context->setContextProperty(QStringLiteral("gainValue"), &m_gain);
    context->setContextProperty(QStringLiteral("transformer"), m_grid.transformer());
    m_view->setResizeMode(QQuickView::SizeRootObjectToView);
    m_view->setSource(kMainQml);

    connect(m_model, &ColorCorrectionModel::ExposureTimeValueChanged, &m_exposure, &QMLExposureTime::onChangedValue);
    connect(m_model, &ColorCorrectionModel::GainValueChanged, &m_gain, &QMLGainvalue::onChangedValue);
    connect(m_model, &ColorCorrectionModel::Gray80PercentHitRateChanged, this,
            &QmlDataModelInterface::onGray80PercentHitRateChanged);
    connect(m_model, &ColorCorrectionModel::CalibrationFinished, this, &QmlDataModelInterface::onCalibrationFinished);
    connect(m_model, &ColorCorrectionModel::AutoAdjustGray80PercentPatchFinished, this,
            &QmlDataModelInterface::onAutoAdjustGray80PercentPatchFinished);
    connect(m_model, &ColorCorrectionModel::cameraRemoved, this, &QmlDataModelInterface::onCameraRemoved);
    connect(&m_camera, &QMLZeltoCamera::imageFailed, this, &QmlDataModelInterface::forwardImageGrabFailed);
    // Written with the page's second picture: the first one is on the screen then.
    connect(&m_camera, &QMLZeltoCamera::pictureChanged, this, [this] {
        // setActiveStep() puts the counter back to 0, so the line is written once for each page
        // shown, not for every picture.
        if (++m_pagePictures == 2)
            qInfo("Color Calibrator: page %d shows a live picture", m_activeStep);
    });
}

QmlDataModelInterface::~QmlDataModelInterface()
{
    // Grabbing stops before the view goes, because the live image provider in the view's engine
    // works on m_camera.
    m_camera.stopGrab();
    // The QPointer is null if the window container has already deleted the view, and deleting null
    // does nothing.
    delete m_view;
}

void QmlDataModelInterface::setActiveStep(int step)
{
    // There is no test for an unchanged step, unlike in the setters below: setting the same page
    // again also restarts the picture count and signals.
    m_activeStep = step;
    // Lines of the program's output only (not the message log): what a
    // script driving the wizard waits for.
    qInfo("Color Calibrator: page %d shown", step);
    m_pagePictures = 0;
    emit activeStepChanged();
}

QString QmlDataModelInterface::originalImageUrl() const
{
    return QStringLiteral("image://cameraImageOriginal/%1_%2")
        .arg(m_imageProvider->idNumber())
        .arg(m_imageProvider->toggle());
}

// Generates setters that signal only on a real change. A two-way binding in QML therefore comes to
// rest instead of signalling back and forth.
#define ZS_PROPERTY_SETTER(Setter, Type, member, signal)                                                               \
    void QmlDataModelInterface::Setter(Type v)                                                                         \
    {                                                                                                                  \
        if (member == v)                                                                                               \
            return;                                                                                                    \
        member = v;                                                                                                    \
        emit signal();                                                                                                 \
    }
ZS_PROPERTY_SETTER(setPreviousCalibrationFile, const QString&, m_previousCalibrationFile,
                   previousCalibrationFileChanged)
ZS_PROPERTY_SETTER(setCalibrationFileToSave, const QString&, m_calibrationFileToSave, calibrationFileToSaveChanged)
ZS_PROPERTY_SETTER(setSummaryFileToSave, const QString&, m_summaryFileToSave, summaryFileToSaveChanged)
ZS_PROPERTY_SETTER(setShowGrid, bool, m_showGrid, showGridChanged)
ZS_PROPERTY_SETTER(setInitial, bool, m_initial, initialChanged)
ZS_PROPERTY_SETTER(setSingleShotEnabled, bool, m_singleShotEnabled, singleShotEnabledChanged)
#undef ZS_PROPERTY_SETTER

bool QmlDataModelInterface::useAutoCalibration() const
{
    // Read afresh on each call; a missing key counts as false.
    QSettings settings;
    return settings.value(QStringLiteral("ChromixPlugin/EnableDemoMode"), false).toBool();
}

QString QmlDataModelInterface::zeltoStandardLocation() const
{
    // The result is a file URL as text, not a plain path.
    return QUrl::fromLocalFile(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)).toString();
}

void QmlDataModelInterface::updateTrapezoidList()
{
    // Lets only one caller at a time rebuild the list.
    QMutexLocker lock(&m_listMutex);
    m_grid.update();
}

void QmlDataModelInterface::grabOriginalImage()
{
    // The grab comes first because it flips the toggle; a page that reads the URL on the signal
    // then gets the new one.
    m_imageProvider->grabOriginalImage();
    emit originalImageUrlChanged();
}

bool QmlDataModelInterface::loadSettings(QString path)
{
    // The user picks the file: only a regular file of at most the size a
    // feature file may have is read (a FIFO would block the page, a device
    // or a huge file would be read without end).
    // A refusal names the file and the reason, in the message log and in
    // the page's error box (loadSettingsError).
    QByteArray data;
    QString why;
    // Cleared at the start, so that an error from an earlier file can't show up after a successful
    // load.
    m_loadSettingsError.clear();
    if (!Utils::readRegularFile(path, Utils::kMaxFeatureFileSize, data, &why)) {
        m_loadSettingsError = why;
        emit forwardLogMessage(why, Core::Logging::ELogLevel::Critical);
        return false;
    }
    // The file's bytes are taken as UTF-8 text.
    if (m_model->LoadSettings(QString::fromUtf8(data), &why))
        return true;
    // The model may refuse without a reason; then nothing is logged and the error text stays
    // empty, and only the return value tells of the failure.
    if (!why.isEmpty()) {
        m_loadSettingsError = tr("The camera settings in %1 were not loaded: %2").arg(path, why);
        emit forwardLogMessage(m_loadSettingsError, Core::Logging::ELogLevel::Critical);
    }
    return false;
}

// Escaped only when read: the stored text stays plain because the same text goes to the message
// log.
QString QmlDataModelInterface::loadSettingsError() const { return m_loadSettingsError.toHtmlEscaped(); }

QString QmlDataModelInterface::saveError() const { return m_saveError.toHtmlEscaped(); }

void QmlDataModelInterface::cancel()
{
    // The grab ends before the settings are put back, so the restore doesn't happen under a
    // running grab.
    m_model->StopGrab();
    // Back to the settings the camera had before the wizard started.
    m_model->RestoreOriginalSettings();
    emit signalCancel();
}

void QmlDataModelInterface::finish()
{
    m_model->StopGrab();
    // Set before the signal, so that a directly connected receiver already sees
    // finishedSuccessfully() as true.
    m_finished = true;
    emit signalFinished();
}

bool QmlDataModelInterface::setNeutralSettings()
{
    // Results of an earlier calibration no longer fit neutral settings. They are dropped even if
    // the model then fails, and the JSON reads {} until the next calibration ends.
    m_results = QJsonObject();
    return m_model->SetNeutralSettings();
}

// Runs save(&written, &error) under a busy cursor and turns its outcome into one log message and
// the text for saveError(). The callable fills written on success and may fill error on failure.
template <class F>
bool QmlDataModelInterface::saveWithMessages(F&& save, const QString& success, const QString& failure)
{
    BusyCursor busy;
    QString written, error;
    const bool ok = save(&written, &error);
    // A failure "Settings couldn't be saved in X" with the error "disk full" is logged as both
    // texts joined by a colon, while m_saveError keeps only "disk full". Without an error text the
    // log shows the failure text alone.
    m_saveError = ok ? QString() : error;
    // The success names what was written (the file or the dated folder),
    // not the path the user gave; a failure says why, naming the file.
    emit forwardLogMessage(ok                    ? success + written
                               : error.isEmpty() ? failure
                                                 : failure + QStringLiteral(": ") + error,
                           ok ? Core::Logging::ELogLevel::Info : Core::Logging::ELogLevel::Critical);
    return ok;
}

bool QmlDataModelInterface::saveSettingsToFilePath()
{
    // No path means that the user wants no such file. That counts as success, and nothing is
    // logged.
    if (m_calibrationFileToSave.isEmpty())
        return true;
    return saveWithMessages(
        [&](QString* written, QString* error) {
            return m_model->SaveSettingsToFilePath(m_calibrationFileToSave, written, error);
        },
        tr("Settings have been saved successfully in "),
        tr("Settings couldn\u2019t be saved in ") + m_calibrationFileToSave);
}

bool QmlDataModelInterface::storeSettingsInUserSet(QString name, bool setAsDefault)
{
    return saveWithMessages(
        [&](QString* written, QString*) {
            *written = name;
            // This model call reports no target of its own, so the set's name was put into the
            // success message beforehand.
            return m_model->StoreSettingsInUserSet(name, setAsDefault);
        },
        tr("Settings were saved successfully in "), tr("Settings couldn\u2019t be saved in ") + name);
}

bool QmlDataModelInterface::saveSummaryToFilePath()
{
    // As with the settings file, an empty path is a success without a message.
    if (m_summaryFileToSave.isEmpty())
        return true;
    return saveWithMessages(
        [&](QString* written, QString* error) {
            return m_model->SaveSummaryToFilePath(m_summaryFileToSave, written, error);
        },
        tr("Summary has been saved successfully in "), tr("Summary couldn\u2019t be saved in ") + m_summaryFileToSave);
}

void QmlDataModelInterface::getGridPosition()
{
    const CTrapezoid t = m_model->GetGridPosition();
    QmlTrapezoid* outline = m_grid.outline();
    // Without change signals: the page repaints itself.
    QSignalBlocker block(outline);
    // The model's corners go through the same inverse transform as those of a found chart, so both
    // end up in the outline's coordinates.
    outline->setUpperLeft(m_grid.transformer()->inverseTransform(t.getTopLeft()));
    outline->setUpperRight(m_grid.transformer()->inverseTransform(t.getTopRight()));
    outline->setLowerLeft(m_grid.transformer()->inverseTransform(t.getBottomLeft()));
    outline->setLowerRight(m_grid.transformer()->inverseTransform(t.getBottomRight()));
}

bool QmlDataModelInterface::restoreSettingsBackup(bool second) { return m_model->RestoreSettingsBackup(second); }
bool QmlDataModelInterface::createSettingsBackup(bool second) { return m_model->CreateSettingsBackup(second); }
bool QmlDataModelInterface::restoreDetectedExposureAndGain() { return m_model->RestoreDetectedExposureAndGain(); }
bool QmlDataModelInterface::storeDetectedExposureAndGain() { return m_model->StoreDetectedExposureAndGain(); }

QString QmlDataModelInterface::getAvailableUserSets()
{
    return QString::fromUtf8(QJsonDocument(m_model->GetAvailableUserSetsJson()).toJson(QJsonDocument::Compact));
}

QString QmlDataModelInterface::getCalibrationsResultsJson() const
{
    return QString::fromUtf8(QJsonDocument(m_results).toJson(QJsonDocument::Compact));
}

bool QmlDataModelInterface::autoAdjustGray80PercentPatch() { return m_model->AutoAdjustGray80PercentPatch(); }
bool QmlDataModelInterface::executeCalibrationAndApply() { return m_model->ExecuteCalibrationAndApply(); }
bool QmlDataModelInterface::executeWhitebalance() { return m_model->ExecuteWhitebalance(); }
void QmlDataModelInterface::activateMonoImage() { m_model->ActivateMonoImage(); }
bool QmlDataModelInterface::applyInitialColorPatchValues() { return m_model->ApplyInitialColorPatchValues(); }
bool QmlDataModelInterface::applyInitialCameraImageAndPatchValues()
{
    return m_model->ApplyInitialCameraImageAndPatchValues();
}
void QmlDataModelInterface::disableAutoFunctions() { m_model->DisableAutoFunctions(); }
// The step keeps its value; the signal alone makes QML evaluate everything bound to activeStep
// again.
void QmlDataModelInterface::forceReload() { emit activeStepChanged(); }

// Common end of both searches. It touches objects bound to the page, so it has to run in the GUI
// thread.
void QmlDataModelInterface::applyChartPosition(bool grabbed, const ColorCorrectionAutoChartFinderResult& result)
{
    // After a failed grab or a search without a chart the outline stays where the user last had
    // it.
    const bool valid = grabbed && result.valid;
    if (valid) {
        PointTransformer* t = m_grid.transformer();
        QmlTrapezoid* outline = m_grid.outline();
        outline->setUpperLeft(t->inverseTransform(result.topLeft));
        outline->setUpperRight(t->inverseTransform(result.topRight));
        outline->setLowerLeft(t->inverseTransform(result.bottomLeft));
        outline->setLowerRight(t->inverseTransform(result.bottomRight));
        // Must follow the four corners, since the list is brought up to date with the outline just
        // set.
        updateTrapezoidList();
    }
    qInfo("Color Calibrator: grid search ended, %s", valid ? "chart found" : "no chart found");
    emit autoChartFindFinished(valid);
    // Switched off whether or not a chart was found, as the counterpart to the switch-on at the
    // start of each search.
    m_camera.setForceShowBusyIndicator(false);
}

void QmlDataModelInterface::findChart()
{
    m_camera.setForceShowBusyIndicator(true);
    BusyCursor busy;
    QImage image;
    // Grab and search run in the calling thread, so the page doesn't react until both are done.
    const bool grabbed = m_model->GrabImage(image, false);
    const auto result = grabbed ? m_finder.GetChartPosition(image) : ColorCorrectionAutoChartFinderResult();
    applyChartPosition(grabbed, result);
}

void QmlDataModelInterface::findChartAsync()
{
    m_camera.setForceShowBusyIndicator(true);
    // A BusyCursor object would end with this function, long before the search does, so the cursor
    // is pushed by hand and popped in the finished handler.
    QGuiApplication::setOverrideCursor(Qt::BusyCursor);
    using Found = QPair<bool, ColorCorrectionAutoChartFinderResult>;
    auto* watcher = new QFutureWatcher<Found>(this);
    ColorCorrectionModel* model = m_model;
    ColorCorrectionAutoChartFinder* finder = &m_finder;
    // Connected before setFuture(), so that a search that ends at once is not missed. With this
    // object as the context, the handler runs in its thread rather than in the worker.
    connect(watcher, &QFutureWatcher<Found>::finished, this, [this, watcher] {
        const Found found = watcher->result();
        // The watcher is still emitting its signal here, so it is deleted later from the event
        // loop.
        watcher->deleteLater();
        applyChartPosition(found.first, found.second);
        QGuiApplication::restoreOverrideCursor();
    });
    // The worker only grabs and searches. What it finds travels back as a value, and the page's
    // objects are changed in the handler.
    watcher->setFuture(QtConcurrent::run([model, finder]() -> Found {
        QImage image;
        if (!model->GrabImage(image, false))
            return Found(false, ColorCorrectionAutoChartFinderResult());
        return Found(true, finder->GetChartPosition(image));
    }));
}

void QmlDataModelInterface::reset()
{
    // The page is unloaded first: the fields below are written directly, without change signals,
    // and a loaded page would go on showing the old values.
    m_view->setSource(QUrl());
    m_view->engine()->clearComponentCache();
    m_imageProvider->reset();
    m_grid.reset();
    m_exposure.reset();
    m_gain.reset();
    m_showGrid = true;
    m_initial = true;
    m_activeStep = 1;
    m_finished = false;
    m_summaryFileToSave.clear();
    m_calibrationFileToSave.clear();
    m_previousCalibrationFile.clear();
    // Loaded last, so that the new page's bindings start from the values just reset.
    m_view->setSource(kMainQml);
}

void QmlDataModelInterface::onCameraRemoved()
{
    // Grabbing ends before others hear that the camera is gone.
    m_camera.stopGrab();
    emit forwardCameraRemoved();
}

void QmlDataModelInterface::onCalibrationFinished()
{
    // Patch values and results are fetched before the signal, because a page reacting to it reads
    // them straight away.
    m_grid.fetchColorPatchValues();
    m_results = m_model->GetCalibrationsResultsJson();
    qInfo("Color Calibrator: calibration ended");
    emit calibrationFinished();
}

void QmlDataModelInterface::onGray80PercentHitRateChanged(double hitRate)
{
    // Stored first, so the property and the signal's argument agree for whoever reads both.
    m_gray80PercentHitRate = hitRate;
    emit gray80PercentHitRateChanged(hitRate);
}

void QmlDataModelInterface::onAutoAdjustGray80PercentPatchFinished()
{
    qInfo("Color Calibrator: brightness adjustment ended");
    emit autoAdjustGray80PercentPatchFinished();
}

void QmlDataModelInterface::LogMessage(QString message, Core::Logging::ELogLevel logLevel)
{
    emit forwardLogMessage(message, logLevel);
}
