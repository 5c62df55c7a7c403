/*
 * Runs the colour calibration of a single camera, from opening it to saving the results. Open
 * builds the grabbing camera, the adjuster that writes settings and the result record; Close takes
 * them down again. Between these, the discriminator measures 24 chart patches in grabbed images,
 * the engine computes corrections from the patches, and the adjuster writes the corrections to the
 * camera. ApplyInitialColorPatchValues has to succeed before ExecuteCalibrationAndApply, which
 * works on the colours kept there. Many methods take m_lock and then call others that take it
 * again, so the mutex must be recursive.
 */
#include "colorcorrectionmodel_impl.h"

#include "calibrationresult.h"
#include "camerajustify.h"
#include "chartdiscriminator.h"
#include "chromafit_v1.h"
#include "colorspace.h"
#include "convertingimagecamera.h"
#include "original.h"

#include <Tunables/Tunables.h>
#include <Utils/Exceptions.h>

#include <QDebug>
#include <QFile>
#include <QJsonArray>
#include <QSettings>
#include <QTextStream>

#include <cmath>
#include <exception>

namespace {

// A failure: the operation's message, then the operation and what went wrong.
void logFailure(const char* message, const char* operation, const QString& what)
{
    // With a null message just the detail line below is written, which callers use for failures
    // that need no headline.
    if (message)
        qWarning().noquote() << message;
    // The two-argument arg replaces both markers in one pass, so a "%1" inside the exception's own
    // text stays as it is.
    qWarning().noquote() << QStringLiteral("%1: %2").arg(QLatin1String(operation), what);
}

// Runs work and turns an exception into a log entry and false. True means that work came to its
// end without throwing, and an early return inside the lambda counts as that too; callers that
// need a finer answer set a flag of their own, as grabImage does. Nothing is rolled back: what
// work changed before it threw stays changed.
template <class F>
bool catching(const char* operation, const char* message, F&& work)
{
    try {
        work();
        return true;
    } catch (const Core::Exception::BaseException& e) {
        logFailure(message, operation, e.message());
    } catch (const std::exception& e) {
        logFailure(message, operation, QString::fromLocal8Bit(e.what()));
    } catch (...) {
        logFailure(message, operation, QStringLiteral("Unspecified exception occurred."));
    }
    return false;
}

// A parameter counts as present when the pointer is set and the parameter behind it is not empty.
// Both tests are needed before reading or writing it.
template <class P>
bool present(const QSharedPointer<P>& p)
{
    return p && !p->isEmpty();
}

// Chart matrices have this many rows, and a measurement with another number of colours is refused
// for calibration.
constexpr int kPatches = 24;
// The least area of a grid whose patches still hold pixels (about 4 x 4 each).
constexpr double kMinimumGridArea = kPatches * 16.0;

} // namespace

ColorCorrectionModelImpl::ColorCorrectionModelImpl(QObject* parent)
    : QThread(parent), m_engine(new ChromafitV1), m_discriminator(new ChartDiscriminator(70))
{
    // Until a calibration has run, the matrix is the identity, which leaves colours unchanged.
    m_matrix = dlib::identity_matrix<double>(3);
    // dlib fills the matrix row by row from this list and needs exactly one value per element, so
    // the list has to change together with the matrix's dimensions.
    m_bc6x2 = 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1;
}

ColorCorrectionModelImpl::~ColorCorrectionModelImpl()
{
    // Close comes before the deletes because it stores the grid position, which it reads from
    // m_discriminator.
    if (isCameraOpen() || m_camera)
        Close();
    delete m_discriminator;
    delete m_engine;
}

// Without this service Open takes the camera to be not yet open and goes straight to opening it.
void ColorCorrectionModelImpl::injectCameraStatusService(
    QSharedPointer<Plugin::DeviceRoster::ICameraStatusService> service)
{
    m_statusService = service;
}

// Needed before Open: with no control service there is no device to be had, and Open returns
// false.
void ColorCorrectionModelImpl::injectCameraControlService(
    QSharedPointer<Plugin::DeviceRoster::ICameraControlService> service)
{
    m_controlService = service;
}

bool ColorCorrectionModelImpl::isCameraOpen() const { return m_camera && m_camera->isOpen(); }

// A camera without tunables counts as older too. The version limit is the same one that
// connectParameters uses to choose the gain parameter, so the two have to change together.
bool ColorCorrectionModelImpl::isOlderCamera() const
{
    const auto tunables = m_camera ? m_camera->getTunables() : nullptr;
    return !tunables || tunables->getSfncVersion() < Tunables::Sfnc_2_0_0;
}

// Common frame for operations on the adjuster: lock, check, stop grabbing, run. False can mean
// that a precondition was not met, which logs nothing, or that work threw, which catching logs.
// With needsCamera false neither the open state nor a running grab is looked at; just the adjuster
// has to exist.
template <class F>
bool ColorCorrectionModelImpl::guarded(const char* operation, const char* message, bool needsCamera, F&& work)
{
    QMutexLocker lock(&m_lock);
    if (needsCamera) {
        if (!isCameraOpen())
            return false;
        // Grabbing ends before work starts, so camera settings are not changed in the middle of a
        // running grab. StopGrab locks m_lock a second time on this thread.
        StopGrab();
    }
    if (!m_adjuster)
        return false;
    return catching(operation, message, work);
}

// --- Open and close ---------------------------------------------------------

bool ColorCorrectionModelImpl::Open(QSharedPointer<Plugin::DeviceRoster::ICameraInfo> info)
{
    QMutexLocker lock(&m_lock);
    QSharedPointer<Plugin::DeviceRoster::ICamera> device;
    // A device that is already open is locked for this model; one that is not is opened
    // exclusively. m_lockedOnly remembers which way was taken, because the camera has to be given
    // back the same way: unlock after tryLock, close after openCameraExclusive.
    if (m_statusService && m_statusService->isDeviceOpen(info)) {
        device = m_controlService ? m_controlService->tryLock(info) : nullptr;
        if (!device) {
            qWarning() << "Get exclusive camera access failed";
            return false;
        }
        m_lockedOnly = true;
    } else {
        device = m_controlService ? m_controlService->openCameraExclusive(info) : nullptr;
        if (!device) {
            qWarning() << "Camera open with exclusive access failed";
            return false;
        }
        m_lockedOnly = false;
    }
    // Both are set before the steps below, since restoreLastGridPosition reads the friendly name
    // from m_info and Close later disconnects from m_device.
    m_info = info;
    m_device = device;
    const bool ok = catching("Open", "Error: Failed to open camera.", [&] {
        m_camera = new ConvertingImageCamera;
        m_camera->attachCamera(device);
        m_adjuster = new CameraJustify(device);
        // Saved before the test image is switched off, so that RestoreOriginalSettings brings back
        // the state in which the camera was found.
        m_originalSettings = m_adjuster->saveNodemapSettings();
        m_adjuster->disableTestImage();
        // The adjuster's signal is passed straight on as the model's own. With the string form of
        // connect a wrong name or signature shows up at run time, not when compiling.
        connect(m_adjuster, SIGNAL(AutoBrightnessFinished()), this, SIGNAL(AutoAdjustGray80PercentPatchFinished()));
        m_result = new CalibrationResult(info->getFriendlyName());
        connectParameters();
        connect(device.data(), &Plugin::DeviceRoster::ICamera::cameraConnectionLost, this,
                &ColorCorrectionModelImpl::onConnectionLost);
        restoreLastGridPosition();
    });
    // Any of the steps above may have thrown, so the undo copes with objects that were never made:
    // deleting a null pointer does nothing. The pointers to adjuster and result are cleared
    // because other methods test them to see whether the model can work.
    if (!ok) {
        disconnectParameters();
        disconnect(device.data(), &Plugin::DeviceRoster::ICamera::cameraConnectionLost, this,
                   &ColorCorrectionModelImpl::onConnectionLost);
        if (m_camera)
            m_camera->detachCamera();
        delete m_camera.data();
        delete m_adjuster;
        delete m_result;
        m_adjuster = nullptr;
        m_result = nullptr;
        // Give the camera back as it was taken.
        if (m_controlService) {
            if (m_lockedOnly)
                m_controlService->unlock(device);
            else
                m_controlService->close(device->getInfo());
        }
        m_device.reset();
    }
    return ok;
}

// Waits for a running adjustment before taking m_lock, because the adjustment's steps need that
// lock: waiting while holding it would block both sides for good. Closing a model that has no
// camera is a success. If the close itself throws, false is returned and the camera, result and
// adjuster objects are kept.
bool ColorCorrectionModelImpl::Close()
{
    // A running adjustment uses this model: it ends before the model goes.
    if (m_adjuster)
        m_adjuster->waitForAutoBrightness();
    QMutexLocker lock(&m_lock);
    if (!m_camera)
        return true;
    // Declared outside the lambda, so this reference to the device lasts until Close returns and
    // not just until the lambda ends.
    QSharedPointer<Plugin::DeviceRoster::ICamera> device;
    const bool ok = catching("Close", "Error: Failed to close camera.", [&] {
        // Has to run while the camera is still attached: the image's width and height, needed to
        // turn corners into fractions, are read from its tunables.
        storeLastGridPosition();
        if (m_device)
            disconnect(m_device.data(), &Plugin::DeviceRoster::ICamera::cameraConnectionLost, this,
                       &ColorCorrectionModelImpl::onConnectionLost);
        // Read before detachCamera, as the state is asked of the camera object while it still has
        // its device. The device is closed just when it is still open and Open had opened it; in
        // the other cases it is unlocked.
        const bool open = m_camera->isOpen();
        device = m_camera->detachCamera();
        if (device && m_controlService) {
            if (open && !m_lockedOnly)
                m_controlService->close(device->getInfo());
            else
                m_controlService->unlock(device);
        }
        disconnectParameters();
    });
    if (!ok)
        return false;
    delete m_camera.data();
    delete m_result;
    delete m_adjuster;
    m_result = nullptr;
    m_adjuster = nullptr;
    m_device.reset();
    return true;
}

// Finds the gain and exposure parameters under the names that the camera's SFNC version uses and
// subscribes to their changes. One of m_integerGain and m_floatGain is reset in each branch: the
// gain methods try the float parameter first, so one left from an earlier camera would win over
// the right one.
void ColorCorrectionModelImpl::connectParameters()
{
    const auto tunables = m_camera->getTunables();
    if (!tunables)
        return;
    if (tunables->getSfncVersion() < Tunables::Sfnc_2_0_0) {
        m_integerGain = tunables->get(Tunables::IntegerParameterName(QStringLiteral("GainRaw")));
        m_floatGain.reset();
        connect(m_integerGain.data(), &Tunables::IParameter::parameterDataChangedDecoupled, this,
                &ColorCorrectionModelImpl::onGainChanged);
    } else {
        m_floatGain = tunables->get(Tunables::FloatParameterName(QStringLiteral("Gain")));
        if (!m_floatGain)
            m_floatGain = tunables->get(Tunables::FloatParameterName(QStringLiteral("GainAbs")));
        m_integerGain.reset();
        connect(m_floatGain.data(), &Tunables::IParameter::parameterDataChangedDecoupled, this,
                &ColorCorrectionModelImpl::onGainChanged);
    }
    m_exposure = tunables->get(Tunables::FloatParameterName(QStringLiteral("ExposureTimeAbs")));
    // The lookup may give a null pointer or an empty parameter; in both cases the other name is
    // tried.
    if (!present(m_exposure))
        m_exposure = tunables->get(Tunables::FloatParameterName(QStringLiteral("ExposureTime")));
    connect(m_exposure.data(), &Tunables::IParameter::parameterDataChangedDecoupled, this,
            &ColorCorrectionModelImpl::onExposureChanged);
}

// Null for signal and slot removes every connection from that parameter to this object. One gain
// branch is enough, because connectParameters keeps just one of the two pointers.
void ColorCorrectionModelImpl::disconnectParameters()
{
    if (m_floatGain)
        disconnect(m_floatGain.data(), nullptr, this, nullptr);
    else if (m_integerGain)
        disconnect(m_integerGain.data(), nullptr, this, nullptr);
    if (m_exposure)
        disconnect(m_exposure.data(), nullptr, this, nullptr);
}

// The data's dynamic type tells which kind of gain changed. Integer gain is counted in hundredths,
// so a raw 250 is reported as 2.5; float gain is passed on as it is. Null data or another type
// emits nothing.
void ColorCorrectionModelImpl::onGainChanged(QSharedPointer<const Tunables::ParameterData> data)
{
    if (auto f = dynamic_cast<const Tunables::FloatParameterData*>(data.data()))
        emit GainValueChanged(f->value);
    else if (auto i = dynamic_cast<const Tunables::IntegerParameterData*>(data.data()))
        emit GainValueChanged(double(i->value) / 100.0);
}

void ColorCorrectionModelImpl::onExposureChanged(QSharedPointer<const Tunables::ParameterData> data)
{
    if (auto f = dynamic_cast<const Tunables::FloatParameterData*>(data.data()))
        emit ExposureTimeValueChanged(f->value);
}

// Passes the loss on and leaves the model as it is: the camera and its helper objects stay until
// Close is called.
void ColorCorrectionModelImpl::onConnectionLost() { emit cameraRemoved(); }

// --- Exposure and gain -------------------------------------------------------

bool ColorCorrectionModelImpl::GetExposureTimeRange(double& min, double& value, double& max)
{
    QMutexLocker lock(&m_lock);
    if (!isCameraOpen() || !present(m_exposure) || !m_exposure->isReadable())
        return false;
    min = m_exposure->getMinimum();
    value = m_exposure->getValue();
    max = m_exposure->getMaximum();
    return true;
}

bool ColorCorrectionModelImpl::SetExposureTimeValue(double value)
{
    QMutexLocker lock(&m_lock);
    if (!isCameraOpen() || !present(m_exposure) || !m_exposure->isWriteable())
        return false;
    m_exposure->setValue(value);
    return true;
}

// Returns -1 when the value cannot be read; StoreDetectedExposureAndGain tests for this.
double ColorCorrectionModelImpl::GetExposureTimeValue()
{
    QMutexLocker lock(&m_lock);
    if (!isCameraOpen() || !present(m_exposure) || !m_exposure->isReadable())
        return -1;
    return m_exposure->getValue();
}

// Reports the gain on one scale for both kinds of camera: raw limits of 100 to 1600 come out as
// 1.0 to 16.0. The outputs stay untouched when no gain can be read.
bool ColorCorrectionModelImpl::GetGainRange(double& min, double& value, double& max)
{
    QMutexLocker lock(&m_lock);
    if (!isCameraOpen())
        return false;
    if (present(m_floatGain) && m_floatGain->isReadable()) {
        min = m_floatGain->getMinimum();
        value = m_floatGain->getValue();
        max = m_floatGain->getMaximum();
        return true;
    }
    if (present(m_integerGain) && m_integerGain->isReadable()) {
        min = m_integerGain->getMinimum() / 100.0;
        value = m_integerGain->getValue() / 100.0;
        max = m_integerGain->getMaximum() / 100.0;
        return true;
    }
    return false;
}

// Takes the same scale that GetGainValue returns: 2.5 is written as 2.5 to a float gain and as 250
// to an integer gain.
bool ColorCorrectionModelImpl::SetGainValue(double value)
{
    QMutexLocker lock(&m_lock);
    if (!isCameraOpen())
        return false;
    if (present(m_floatGain) && m_floatGain->isWriteable())
        m_floatGain->setValue(value);
    else if (present(m_integerGain) && m_integerGain->isWriteable())
        m_integerGain->setValue(qint64(value * 100), true);
    return true;
}

double ColorCorrectionModelImpl::GetGainValue()
{
    QMutexLocker lock(&m_lock);
    if (!isCameraOpen())
        return -1;
    if (present(m_floatGain) && m_floatGain->isReadable())
        return m_floatGain->getValue();
    if (present(m_integerGain) && m_integerGain->isReadable())
        return m_integerGain->getValue() / 100.0;
    return -1;
}

// Keeps the present gain and exposure time for RestoreDetectedExposureAndGain. Either getter gives
// -1 when it cannot read, so the pair is valid only if both lie above -1.
bool ColorCorrectionModelImpl::StoreDetectedExposureAndGain()
{
    m_detectedGain = GetGainValue();
    m_detectedExposure = GetExposureTimeValue();
    return m_detectedGain > -1 && m_detectedExposure > -1;
}

bool ColorCorrectionModelImpl::RestoreDetectedExposureAndGain()
{
    if (!(m_detectedGain > -1 && m_detectedExposure > -1))
        return false;
    QMutexLocker lock(&m_lock);
    if (!m_adjuster)
        return false;
    return catching("RestoreDetectedExposureAndGain", "Error: Restore of exposure and gain failed.", [&] {
        // The automatic functions go off first; while running they would go on changing the two
        // values written next.
        m_adjuster->disableAutoGainAndAutoExposure();
        SetGainValue(m_detectedGain);
        SetExposureTimeValue(m_detectedExposure);
    });
}

// --- Images and patches ------------------------------------------------------

bool ColorCorrectionModelImpl::grabImage(Plugin::Flowworks::CImage& out, bool single)
{
    QMutexLocker lock(&m_lock);
    m_grabFailure.clear();
    if (!isCameraOpen()) {
        m_grabFailure = tr("The camera is not open.");
        return false;
    }
    // Two flags, because a grab can fail without throwing: ran is false after an exception, ok is
    // true just when a valid image arrived. An exception replaces the reason text with the general
    // one below.
    bool ok = false;
    const bool ran = catching("GrabImage", "Error: Failed to grab image.", [&] {
        if (!m_camera->GrabImage(m_lastImage, single)) {
            m_grabFailure = m_camera->lastFailure();
        } else if (!m_lastImage.isValid()) {
            m_grabFailure = tr("The camera delivered an image that could not be read.");
        } else {
            Zelto::CZeltoImage image = m_lastImage.zeltoImage();
            // The signal is emitted with m_lock held, so a directly connected slot runs inside the
            // lock and should be short.
            if (m_discriminator->update80PercentGrayPatchValue(&image))
                emit Gray80PercentHitRateChanged(m_discriminator->get80PercentGrayPatch150DnHitRate());
            out = m_lastImage;
            ok = true;
        }
    });
    if (!ran)
        m_grabFailure = tr("The image could not be taken from the camera.");
    return ok;
}

QString ColorCorrectionModelImpl::LastGrabFailure()
{
    QMutexLocker lock(&m_lock);
    return m_grabFailure;
}

bool ColorCorrectionModelImpl::GrabImage(QImage& image, bool single)
{
    Plugin::Flowworks::CImage grabbed;
    const bool ok = grabImage(grabbed, single);
    // The deep copy gives the caller pixels of its own, independent of the grabbed image, which
    // ends with this method. The caller's image is replaced after a failed grab too, so the return
    // value has to be checked.
    image = grabbed.qImage().copy();
    return ok;
}

// The result says whether the camera is open, not whether a grab was running. With no camera it
// does nothing, so callers need not check first.
bool ColorCorrectionModelImpl::StopGrab()
{
    QMutexLocker lock(&m_lock);
    if (m_camera && m_camera->isGrabbing())
        m_camera->stopGrabbing();
    return isCameraOpen();
}

qint64 ColorCorrectionModelImpl::GetColorPatchValues(QVector<QColor>& colours, bool grab)
{
    QMutexLocker lock(&m_lock);
    if (!isCameraOpen())
        return 0;
    // The grab is skipped in one case: a continuous grab is running and the caller did not ask for
    // a new image. Then the discriminator's present values are used. The outcome of the grab is
    // not checked, since the values are read either way.
    if (!(m_camera->isGrabbing() && !grab)) {
        Plugin::Flowworks::CImage ignored;
        grabImage(ignored, true);
    }
    m_discriminator->getColorPatchValues(colours);
    // The discriminator had no values yet, so they are measured now from the last image, if there
    // is a valid one.
    if (colours.isEmpty() && m_lastImage.isValid()) {
        Zelto::CZeltoImage image = m_lastImage.zeltoImage();
        m_discriminator->updateColorPatchValues(&image);
        m_discriminator->getColorPatchValues(colours);
        emit Gray80PercentHitRateChanged(m_discriminator->get80PercentGrayPatch150DnHitRate());
    }
    return colours.size();
}

qint64 ColorCorrectionModelImpl::GetColorPatchPositions(QVector<CTrapezoid>& positions)
{
    QMutexLocker lock(&m_lock);
    m_discriminator->getChartPositions(positions);
    return positions.size();
}

CTrapezoid ColorCorrectionModelImpl::GetGridPosition()
{
    QMutexLocker lock(&m_lock);
    return m_discriminator->getGridPosition();
}

bool ColorCorrectionModelImpl::SetGridPositon(const CTrapezoid& position)
{
    QMutexLocker lock(&m_lock);
    m_discriminator->setGridPosition(position);
    return true;
}

// Appends to the caller's vector; the result counts just the initial colours, 0 if none were taken
// yet.
qint64 ColorCorrectionModelImpl::GetColorPatchInitialValues(QVector<QColor>& colours)
{
    QMutexLocker lock(&m_lock);
    colours += m_initialColours;
    return m_initialColours.size();
}

// The measured colours are kept in m_currentColours and fetched again only when that is empty.
// ExecuteCalibrationAndApply clears it, so that the next call here does not return colours from
// before the calibration.
qint64 ColorCorrectionModelImpl::GetColorPatchCurrentValues(QVector<QColor>& colours)
{
    QMutexLocker lock(&m_lock);
    if (m_currentColours.isEmpty())
        m_discriminator->getColorPatchValues(m_currentColours);
    colours += m_currentColours;
    return colours.size();
}

qint64 ColorCorrectionModelImpl::GetColorPatchTargetValues(QVector<QColor>& colours)
{
    QMutexLocker lock(&m_lock);
    // The target chart goes through the conversion from linear RGB to sRGB, which makes it
    // comparable with the colours shown for the patches.
    colours += ChartToColours(m_engine->GetTargetChart(), true);
    return colours.size();
}

bool ColorCorrectionModelImpl::GetCameraInitialImage(QImage& image)
{
    QMutexLocker lock(&m_lock);
    image = m_initialImage.qImage();
    return m_initialImage.isValid();
}

// Records the "before" state. The image goes into a local variable first, so a failed grab keeps
// the earlier initial image and colours. Patch values are then measured from this very image,
// which keeps the two in step.
bool ColorCorrectionModelImpl::ApplyInitialCameraImageAndPatchValues()
{
    QMutexLocker lock(&m_lock);
    Plugin::Flowworks::CImage fresh;
    if (!grabImage(fresh, true) || !fresh.isValid())
        return false;
    m_initialImage = fresh;
    Zelto::CZeltoImage image = fresh.zeltoImage();
    m_discriminator->updateColorPatchValues(&image);
    m_initialColours.clear();
    m_discriminator->getColorPatchValues(m_initialColours);
    return true;
}

bool ColorCorrectionModelImpl::ApplyInitialColorPatchValues()
{
    QMutexLocker lock(&m_lock);
    // Measured into a local vector, so an incomplete measurement leaves the colours of the last
    // good one in m_appliedColours.
    QVector<QColor> colours;
    GetColorPatchValues(colours, true);
    // Fewer than 24 colours no longer line up with the chart's patches: a
    // fit on them would aim every colour at the wrong target.
    if (colours.size() != kPatches)
        return false;
    m_appliedColours = colours;
    return true;
}

// Makes one row per patch with channels from 0 to 255: a QColor with red 128 has redF of 128/255
// and gives 128.0. QColor holds 16 bits per channel, so fractions between two 8-bit steps survive,
// which reading red() would lose. Rows without a colour stay zero, and colours past the 24th are
// ignored. With linear set, each row is converted from sRGB to linear RGB.
dlib::matrix<double, 24, 3> ColorCorrectionModelImpl::ColoursToChart(const QVector<QColor>& colours, bool linear)
{
    dlib::matrix<double, 24, 3> chart;
    chart = 0;
    const ColorSpace cs;
    for (int i = 0; i < std::min(kPatches, int(colours.size())); ++i) {
        rgb_vector row;
        row = colours[i].redF() * 255.0, colours[i].greenF() * 255.0, colours[i].blueF() * 255.0;
        if (linear)
            row = cs.sRGB_to_RGB(row);
        dlib::set_rowm(chart, i) = row;
    }
    return chart;
}

// The way back from ColoursToChart: rows from 0 to 255 are divided by 255 for QColor, after an
// optional conversion to sRGB. The result has 24 entries in patch order.
QVector<QColor> ColorCorrectionModelImpl::ChartToColours(const dlib::matrix<double, 24, 3>& chart, bool sRGB)
{
    QVector<QColor> colours;
    const ColorSpace cs;
    for (long i = 0; i < kPatches; ++i) {
        rgb_vector row = dlib::rowm(chart, i);
        if (sRGB)
            row = cs.RGB_to_sRGB(row);
        colours.append(QColor::fromRgbF(row(0, 0) / 255.0, row(0, 1) / 255.0, row(0, 2) / 255.0, 1.0));
    }
    return colours;
}

// --- Calibration -------------------------------------------------------------

bool ColorCorrectionModelImpl::ExecuteCalibrationAndApply()
{
    QMutexLocker lock(&m_lock);
    if (!m_adjuster)
        return false;
    // Lets the engine compute all corrections in one run and then writes them one after another.
    // If a write throws, the rest are skipped, the ones already written stay on the camera, and
    // CalibrationFinished is not emitted.
    return catching("ExecuteCalibrationAndApply", "Calibration failed.", [&] {
        m_currentColours.clear();
        StopGrab();
        // Thrown inside catching, so the caller gets false and the log gets the reason. The
        // colours come from ApplyInitialColorPatchValues.
        if (m_appliedColours.size() != kPatches)
            throw Core::Exception::InvalidOperationException(
                QStringLiteral("The chart's 24 colours are not measured."));
        // The measured values go in as they are, without conversion from sRGB.
        m_engine->SetChart(STEP_ORIGINAL, ColoursToChart(m_appliedColours, false));
        m_engine->Run();
        m_engine->GetWhiteBalance(m_whiteBalance[0], m_whiteBalance[1], m_whiteBalance[2]);
        m_adjuster->setWhiteBalance(m_whiteBalance[0], m_whiteBalance[1], m_whiteBalance[2]);
        m_engine->GetMatrix(m_matrix);
        m_adjuster->setMatrix(m_matrix);
        m_engine->GetBc6x2(m_bc6x2);
        m_adjuster->setBC6x2Op(m_bc6x2);
        m_engine->GetGamma(m_gamma);
        m_adjuster->setGamma(m_gamma, true);
        // Decided by the same test as for missing tunables or an SFNC version below 2.0.0; this
        // comes after setGamma has been called.
        if (isOlderCamera())
            m_adjuster->setSRGBGamma(true);
        emit CalibrationFinished();
    });
}

// Corrects the white balance alone. It measures the patches anew rather than using
// m_appliedColours, and reads back and writes just the three white balance factors, so the matrix
// and gamma on the camera are left as they are.
bool ColorCorrectionModelImpl::ExecuteWhitebalance()
{
    if (!m_adjuster)
        return false;
    return catching("ExecuteWhitebalance", "Whitebalance failed!", [&] {
        StopGrab();
        QVector<QColor> colours;
        GetColorPatchValues(colours, true);
        if (colours.size() != kPatches)
            throw Core::Exception::InvalidOperationException(
                QStringLiteral("The chart's 24 colours are not measured."));
        QMutexLocker lock(&m_lock);
        m_engine->SetChart(STEP_ORIGINAL, ColoursToChart(colours, false));
        m_engine->Run(STEP_WHITE_BALANCE, STEP_ORIGINAL);
        m_engine->GetWhiteBalance(m_whiteBalance[0], m_whiteBalance[1], m_whiteBalance[2]);
        m_adjuster->setWhiteBalance(m_whiteBalance[0], m_whiteBalance[1], m_whiteBalance[2]);
    });
}

// True means that the adjustment was started. Its end is reported by
// AutoAdjustGray80PercentPatchFinished, which Open connected to the adjuster. The adjuster gets a
// pointer to this model, so the model must outlive the adjustment; Close waits for that.
bool ColorCorrectionModelImpl::AutoAdjustGray80PercentPatch()
{
    // One adjustment at a time: the old one ends before a new one starts
    // (outside the lock, which each of its steps takes).
    if (m_adjuster)
        m_adjuster->waitForAutoBrightness();
    QMutexLocker lock(&m_lock);
    if (!m_adjuster)
        return false;
    return catching("AutoAdjustGray80PercentPatch", "Autoadjust failed.",
                    [&] { m_adjuster->startAutoBrightness(this); });
}

// --- Camera settings ---------------------------------------------------------

bool ColorCorrectionModelImpl::LoadSettings(const QString& text, QString* why)
{
    if (why)
        why->clear();
    return guarded("LoadSettings", "Error: Load settings to camera failed.", true, [&] {
        // Caught here just to copy the message into why; the rethrow lets catching log it and
        // return false. After a false return why can still be empty, for instance when no camera
        // is open.
        try {
            m_adjuster->loadNodemapSettings(text);
        } catch (const Core::Exception::BaseException& e) {
            if (why)
                *why = e.message();
            throw;
        }
    });
}

bool ColorCorrectionModelImpl::LoadSettings(const QFile& file)
{
    QMutexLocker lock(&m_lock);
    if (!isCameraOpen())
        return false;
    // QTextStream needs a device it may change, hence the cast. Reading starts at the file's
    // present position and moves it, and the caller must have opened the file for reading.
    QTextStream stream(const_cast<QFile*>(&file));
    return LoadSettings(stream.readAll());
}

// Switches the camera's own corrections off one by one. An exception ends the sequence: the steps
// before it stay in effect, the later ones are not run, and false is returned.
bool ColorCorrectionModelImpl::SetNeutralSettings()
{
    return guarded("SetNeutralSettings", "Error: Set neutral camera settings failed.", true, [&] {
        m_adjuster->disableBlackLevel();
        m_adjuster->disableGamma();
        m_adjuster->disableMatrix();
        m_adjuster->disableHSBC();
        m_adjuster->disableLUT();
        m_adjuster->disableBC6x2Op();
        m_adjuster->disableWhiteBalance();
        m_adjuster->disableDemosaicing();
        m_adjuster->disableAutofunctions();
    });
}

bool ColorCorrectionModelImpl::CreateSettingsBackup(bool second)
{
    return guarded("CreateSettingsBackup", "Error: Backup of camera settings failed.", true,
                   [&] { m_adjuster->backupTunables(second); });
}

// Pass the same value for second as was given to CreateSettingsBackup; it is handed to the
// adjuster unchanged.
bool ColorCorrectionModelImpl::RestoreSettingsBackup(bool second)
{
    return guarded("RestoreSettingsBackup", "Error: Restore of camera settings failed.", true,
                   [&] { m_adjuster->restoreTunables(second); });
}

// Loads the settings text that Open saved before it changed anything on the camera.
bool ColorCorrectionModelImpl::RestoreOriginalSettings()
{
    return guarded("RestoreOriginalSettings", "Error: Restore of camera settings failed.", true,
                   [&] { m_adjuster->loadNodemapSettings(m_originalSettings); });
}

// A running grab is not stopped here, and failures are just logged, since there is no return
// value.
void ColorCorrectionModelImpl::ActivateMonoImage()
{
    guarded("ActivateMonoImage", nullptr, false, [&] { m_adjuster->activateMonoImage(); });
}

void ColorCorrectionModelImpl::DisableAutoFunctions()
{
    guarded("DisableAutoFunctions", nullptr, false, [&] { m_adjuster->disableAutofunctions(); });
}

// --- Results, user sets, files -----------------------------------------------

QJsonObject ColorCorrectionModelImpl::GetCalibrationsResultsJson()
{
    QMutexLocker lock(&m_lock);
    if (!isCameraOpen() || !m_result)
        return {};
    QVector<QColor> initial, target, current;
    GetColorPatchInitialValues(initial);
    GetColorPatchTargetValues(target);
    GetColorPatchCurrentValues(current);
    ColorChecker checker;
    // The errors are computed from the current colours in linear RGB, hence the true in the
    // conversion.
    Original errors(&checker, 1.0);
    errors.Input() = ColoursToChart(current, true);
    errors.Output() = errors.Input();
    errors.Run();
    QJsonObject colours, precise;
    // QColor::name() rounds to 8 bits per channel; this form keeps four decimals, so a red of 128
    // reads "R: 128.0000".
    auto precise4 = [](const QColor& c) {
        return QStringLiteral("R: %1 G: %2 B: %3")
            .arg(c.redF() * 255.0, 0, 'f', 4)
            .arg(c.greenF() * 255.0, 0, 'f', 4)
            .arg(c.blueF() * 255.0, 0, 'f', 4);
    };
    // The shortest list sets the number of patches, so no index runs past its end. If one list is
    // empty, for instance because no initial image was taken, both colour objects stay empty.
    const int count = std::min({initial.size(), target.size(), current.size(), kPatches});
    for (int i = 0; i < count; ++i) {
        // Two digits with a leading zero: index 0 gives "Patch01", index 9 "Patch10". QJsonObject
        // sorts by key, and without the zero "Patch10" would come before "Patch2".
        const QString name = QStringLiteral("Patch%1").arg(i + 1, 2, 10, QLatin1Char('0'));
        const double dE = errors.GetError(i, false, false), dC = errors.GetError(i, true, false);
        QJsonObject c, p;
        c.insert(QStringLiteral("Initial"), initial[i].name());
        c.insert(QStringLiteral("Target"), target[i].name());
        c.insert(QStringLiteral("Current"), current[i].name());
        c.insert(QStringLiteral("DeltaE"), QString::number(dE, 'f', 4));
        c.insert(QStringLiteral("DeltaC"), QString::number(dC, 'f', 4));
        p.insert(QStringLiteral("Initial"), precise4(initial[i]));
        p.insert(QStringLiteral("Target"), precise4(target[i]));
        p.insert(QStringLiteral("Current"), precise4(current[i]));
        p.insert(QStringLiteral("DeltaE"), QString::number(dE, 'f', 6));
        p.insert(QStringLiteral("DeltaC"), QString::number(dC, 'f', 6));
        colours.insert(name, c);
        precise.insert(name, p);
    }
    // Grabbing ends before the settings are read from the camera.
    StopGrab();
    QJsonObject results;
    catching("GetCalibrationsResultsJson", "Get calibration results failed.", [&] {
        QString stored = m_adjuster->getStoredCameraSettings();
        m_result->SetStoredSettings(stored);
        QString actual = m_adjuster->saveNodemapSettings();
        m_result->SetActualSettings(actual);
        results = m_result->GetResultsJson();
    });
    results.insert(QStringLiteral("Colors"), colours);
    results.insert(QStringLiteral("PreciseColors"), precise);
    return results;
}

// Lists user sets as objects with the display name as key and the selector's entry as value. A
// camera without the selector gives an empty "UserSets" array, whereas an exception or a closed
// camera gives an empty object.
QJsonObject ColorCorrectionModelImpl::GetAvailableUserSetsJson()
{
    QMutexLocker lock(&m_lock);
    if (!isCameraOpen())
        return {};
    QJsonObject result;
    const bool ok = catching("GetAvailableUserSetsJson", "Get available usersets failed.", [&] {
        QJsonArray sets;
        const auto selector =
            m_camera->getTunables()->get(Tunables::EnumParameterName(QStringLiteral("UserSetSelector")));
        if (present(selector)) {
            for (const QString& entry : selector->getSettableValues()) {
                const auto properties = selector->getAdvancedValueProperties(entry);
                if (!properties)
                    continue;
                const QString displayName = properties->getProperty(QStringLiteral("DisplayName"));
                // Keeps entries such as "UserSet1" in any spelling of case and drops others, for
                // example "Default".
                if (entry.contains(QLatin1String("userset"), Qt::CaseInsensitive)) {
                    QJsonObject o;
                    o.insert(displayName, entry);
                    sets.append(o);
                }
            }
        }
        result.insert(QStringLiteral("UserSets"), sets);
    });
    return ok ? result : QJsonObject();
}

bool ColorCorrectionModelImpl::StoreSettingsInUserSet(const QString& name, bool setAsDefault)
{
    QMutexLocker lock(&m_lock);
    if (!m_adjuster)
        return false;
    return catching("StoreSettingsInUserSet", "Store settings in UserSet failed.",
                    [&] { m_adjuster->setUserSet(name, true, setAsDefault); });
}

// Reads nothing from the camera itself. In this class m_result is handed settings by
// GetCalibrationsResultsJson, so call that first when the current ones are wanted.
bool ColorCorrectionModelImpl::SaveSettingsToFilePath(const QString& path, QString* written, QString* error)
{
    QMutexLocker lock(&m_lock);
    if (!isCameraOpen() || !m_result)
        return false;
    return m_result->SaveSettingsToFilePath(path, written, error);
}

bool ColorCorrectionModelImpl::SaveSummaryToFilePath(const QString& path, QString* written, QString* error)
{
    QMutexLocker lock(&m_lock);
    if (!isCameraOpen() || !m_result)
        return false;
    // Collects fresh results under the same lock, which also stops a running grab, so m_lastImage
    // is not replaced by this model while the summary is written.
    const QJsonObject results = GetCalibrationsResultsJson();
    return m_result->SaveSummaryToFilePath(path, m_initialImage.qImage(), m_lastImage.qImage(), results, written,
                                           error);
}

// Saves the grid's corners under the camera's friendly name as fractions of the image: x = 200 in
// an image 2000 wide is stored as 0.1. The grid then still fits after the image size has changed.
// If the size cannot be read, nothing is written and the earlier entry stays.
void ColorCorrectionModelImpl::storeLastGridPosition()
{
    catching("storeLastGridPosition", nullptr, [&] {
        const auto tunables = m_camera ? m_camera->getTunables() : nullptr;
        if (!tunables || !m_info)
            return;
        const auto width = tunables->get(Tunables::IntegerParameterName(QStringLiteral("Width")));
        const auto height = tunables->get(Tunables::IntegerParameterName(QStringLiteral("Height")));
        if (!present(width) || !present(height) || !width->isReadable() || !height->isReadable())
            return;
        const double w = double(width->getValue()), h = double(height->getValue());
        const CTrapezoid grid = GetGridPosition();
        QSettings settings;
        settings.beginGroup(QStringLiteral("ChromixPlugin"));
        settings.beginGroup(QStringLiteral("GridPosition %1").arg(m_info->getFriendlyName()));
        auto fraction = [&](const QPoint& p) { return QPointF(p.x() / w, p.y() / h); };
        settings.setValue(QStringLiteral("TopLeft"), fraction(grid.getTopLeft()));
        settings.setValue(QStringLiteral("TopRight"), fraction(grid.getTopRight()));
        settings.setValue(QStringLiteral("BottomRight"), fraction(grid.getBottomRight()));
        settings.setValue(QStringLiteral("BottomLeft"), fraction(grid.getBottomLeft()));
        settings.endGroup();
        settings.endGroup();
    });
}

// Reverses storeLastGridPosition for the present image size. Its own catching keeps a failure here
// from reaching Open, so a camera opens even when its old grid cannot be restored.
void ColorCorrectionModelImpl::restoreLastGridPosition()
{
    catching("restoreLastGridPosition", "Failed to restore old grid position.", [&] {
        const auto tunables = m_camera ? m_camera->getTunables() : nullptr;
        if (!tunables || !m_info)
            return;
        const auto width = tunables->get(Tunables::IntegerParameterName(QStringLiteral("Width")));
        const auto height = tunables->get(Tunables::IntegerParameterName(QStringLiteral("Height")));
        QSettings settings;
        settings.beginGroup(QStringLiteral("ChromixPlugin"));
        settings.beginGroup(QStringLiteral("GridPosition %1").arg(m_info->getFriendlyName()));
        if (!present(width) || !present(height) || !width->isReadable() || !height->isReadable())
            return;
        const double w = double(width->getValue()), h = double(height->getValue());
        // A stored corner is a fraction of the image: one outside [0, 1] is
        // clamped to the image, one that is no point (text written by hand)
        // or no finite number is not used.
        auto toPixel = [&](QPointF f) {
            // Rounds to the nearest pixel: 0.1 of a width of 1922 is 192.2 and becomes 192.
            return QPoint(int(std::floor(f.x() * w + 0.5)), int(std::floor(f.y() * h + 0.5)));
        };
        auto point = [&](const char* key, QPointF fallback) {
            const QVariant value = settings.value(QLatin1String(key));
            QPointF f = fallback;
            // A missing key gives an invalid QVariant, which fails this test, so a camera seen for
            // the first time gets the fallback corners.
            if (value.type() == QVariant::PointF || value.type() == QVariant::Point)
                f = value.toPointF();
            // Tested before the clamp and the conversion to int, because a NaN compares false with
            // everything and has no defined integer value.
            if (!std::isfinite(f.x()) || !std::isfinite(f.y()))
                f = fallback;
            return toPixel(QPointF(qBound(0.0, f.x(), 1.0), qBound(0.0, f.y(), 1.0)));
        };
        // The first grid: a frame one tenth in from each edge.
        const QPointF topLeft(0.1, 0.1), topRight(0.9, 0.1), bottomLeft(0.1, 0.9), bottomRight(0.9, 0.9);
        CTrapezoid grid(point("TopLeft", topLeft), point("TopRight", topRight), point("BottomLeft", bottomLeft),
                        point("BottomRight", bottomRight));
        // A grid too small for its 24 patches (all corners on one point or
        // one line) samples no colour: it starts again from the first grid.
        const QPolygon corners = grid.toPolygon();
        // Shoelace formula: the cross products of neighbouring corners add up to twice the area,
        // with a sign that depends on the direction of travel. A rectangle of 100 by 50 sums to
        // 10000 in size, thus an area of 5000. The modulo joins the last corner to the first, and
        // double keeps the products from overflowing int.
        double area = 0;
        for (int i = 0; i < corners.size(); ++i) {
            const QPoint a = corners.at(i), b = corners.at((i + 1) % corners.size());
            area += double(a.x()) * b.y() - double(b.x()) * a.y();
        }
        // The limit is 24 * 16 = 384 square pixels, so a grid of 20 by 15 (300) is replaced while
        // one of 20 by 20 (400) is kept.
        if (std::abs(area) / 2 < kMinimumGridArea)
            grid = CTrapezoid(toPixel(topLeft), toPixel(topRight), toPixel(bottomLeft), toPixel(bottomRight));
        SetGridPositon(grid);
    });
}
