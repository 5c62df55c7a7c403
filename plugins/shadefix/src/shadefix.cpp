/*
 * Runs one vignetting correction at a time for a camera, as a chain of signals rather than one
 * long call. startShadefix stops the stream, opens up the image area, locks the camera and asks
 * for one shot; execute takes the image and hands it to a background task, which computes, uploads
 * and enables the table. When that task ends, or the shot fails or times out, control reaches
 * finishRun, which lets cleanUp undo the setup once the camera has stopped. A set m_lockedCamera
 * marks a shot or computation in progress, and m_available keeps a second run from starting.
 */
#include "shadefix.h"

#include <DeviceRoster/Device.h>
#include <DeviceRoster/Services.h>
#include <Diarist/FailureText.h>
#include <Diarist/Logging.h>
#include <Tunables/ITunables.h>
#include <Tunables/ZTCamera.h>
#include <Utils/Exceptions.h>
#include <Ventrix/IPluginInitializer.h>
#include <Zelto/ShadefixParameter.h>
#include <Zelto/ZeltoImage.h>

#include <QMutexLocker>
#include <QtConcurrent/QtConcurrentRun>

#include <exception>

namespace Plugin {
namespace Shadefix {
namespace Internal {

namespace {

const char Category[] = "Shadefix";
// Used twice and has to match: init asks the file selector whether it accepts this name, and
// uploadShadefixData opens the file under it.
const char FileName[] = "Shadefix";
// Longest wait for the image; the camera itself gives up after 10 s.
constexpr int ImageTimeoutMs = 15000;

// Joins the two mode names with a bar, so texts "A" and "B" give "A|B". startShadefix and
// enableShadefix both look the parameter up through this, so Off and On go to the same one.
Tunables::EnumParameterName modeName()
{
    return Tunables::EnumParameterName(QStringLiteral("%1|%2").arg(Tunables::ZTCamera::ShadefixMode.text(),
                                                                   Tunables::ZTCamera::VdkShadefixMode.text()));
}

Tunables::CommandParameterName loadName()
{
    return Tunables::CommandParameterName(QStringLiteral("%1|%2").arg(Tunables::ZTCamera::ShadefixLoad.text(),
                                                                      Tunables::ZTCamera::VdkShadefixLoad.text()));
}

} // namespace

CShadefix::CShadefix(const QPointer<Core::Plugin::IPluginInitializer>& initializer,
                     const QSharedPointer<Plugin::DeviceRoster::ICameraInfo>& cameraInfo, QObject* parent)
    : QObject(parent)
{
    // Qt needs the type registered by name to carry a grab result through a queued connection, as
    // happens when the signal comes from another thread.
    qRegisterMetaType<Zelto::CGrabResultPtr>("Zelto::CGrabResultPtr");
    m_imageTimeout.setSingleShot(true);
    m_imageTimeout.setInterval(ImageTimeoutMs);
    connect(&m_imageTimeout, &QTimer::timeout, this, &CShadefix::onGrabFailed);
    init(initializer, cameraInfo);
}

CShadefix::~CShadefix()
{
    // The background task uses this object: it has to end first.
    m_watcher.waitForFinished();
    if (m_lockedCamera && m_controlService)
        m_controlService->unlock(m_lockedCamera);
}

void CShadefix::init(const QPointer<Core::Plugin::IPluginInitializer>& initializer,
                     const QSharedPointer<Plugin::DeviceRoster::ICameraInfo>& cameraInfo)
{
    // Without both arguments the object stays unavailable for good: startShadefix then returns
    // before it touches the services, which are still null.
    if (!initializer || !cameraInfo) {
        setAvailable(false);
        Core::Logging::logDebug(QStringLiteral("CShadefix::init failed. Provided argument(s) null."),
                                QLatin1String(Category));
        return;
    }
    m_cameraInfo = cameraInfo;
    m_statusService = initializer->getService<Plugin::DeviceRoster::ICameraStatusService>();
    m_streamService = initializer->getService<Plugin::DeviceRoster::ICameraStreamControlService>();
    m_controlService = initializer->getService<Plugin::DeviceRoster::ICameraControlService>();
    if (auto parameterService = initializer->getService<Plugin::DeviceRoster::IDeviceParameterService>())
        m_parameters = parameterService->getTunables(cameraInfo);
    try {
        bool supported = false;
        if (m_parameters) {
            // The camera qualifies only if its file selector can be read and accepts the
            // correction file as a value.
            auto selector = m_parameters->get(Tunables::ZTCamera::FileSelector);
            supported =
                !selector->isEmpty() && selector->isReadable() && selector->canSetValue(QLatin1String(FileName));
        }
        if (supported) {
            setAvailable(m_statusService && m_streamService && m_controlService && m_parameters);
            // This connection ends a run after the background task, whichever way the task
            // returned. It is made only for supported cameras, since others never start a task.
            connect(&m_watcher, &QFutureWatcher<void>::finished, this, &CShadefix::finishRun);
        } else {
            setAvailable(false);
        }
    } catch (...) {
        setAvailable(false);
        Core::Logging::logDebug(QStringLiteral("CShadefix::init failed. Failed to check camera specific requirements"),
                                QLatin1String(Category));
    }
}

bool CShadefix::isAvailable() const
{
    // Checks the task as well as the flag, so a start is refused while a computation runs even if
    // the flag is already true.
    QMutexLocker locker(&m_mutex);
    return m_available && !m_watcher.isRunning();
}

void CShadefix::setAvailable(bool isAvailable)
{
    {
        QMutexLocker locker(&m_mutex);
        if (m_available == isAvailable)
            return;
        m_available = isAvailable;
    }
    // Emitted after the lock is released: a directly connected slot may call isAvailable, which
    // takes the same non-recursive mutex and would otherwise deadlock. An unchanged value returns
    // earlier and emits nothing.
    emit availableChanged(isAvailable);
}

QString CShadefix::category() const { return m_cameraInfo ? m_cameraInfo->getFriendlyName() : QString(); }

void CShadefix::startShadefix()
{
    if (!isAvailable()) {
        Core::Logging::logDebug(
            QStringLiteral("CShadefix::startShadefix failed. Vignetting correction is not available."),
            QLatin1String(Category));
        return;
    }
    // Cleared before any camera access, so a second trigger is turned away during the wait for the
    // image too, when the watcher is not running yet. The exits below and cleanUp set it again.
    setAvailable(false);
    // Has to be read before the stream is stopped; restoreAcquisition and cleanUp decide by it
    // whether to start the stream again.
    m_wasGrabbing = m_statusService->isCameraGrabbing(m_cameraInfo);
    if (m_wasGrabbing)
        m_streamService->stopGrabbing(m_cameraInfo);
    try {
        // Saved before the first change. If a later step throws, the handler below writes back
        // whatever was saved by then.
        saveAoi();
        // Off before the shot, because a table computed from an already corrected image would
        // describe only the shading that is left.
        m_parameters->get(modeName())->trySetValue(QStringLiteral("Off"));
        m_parameters->get(Tunables::ZTCamera::OffsetX)->trySetToMinimum();
        m_parameters->get(Tunables::ZTCamera::OffsetY)->trySetToMinimum();
        m_parameters->get(Tunables::ZTCamera::Width)->trySetToMaximum();
        m_parameters->get(Tunables::ZTCamera::Height)->trySetToMaximum();
        m_parameters->get(Tunables::ZTCamera::BinningVertical)->trySetToMinimum();
        m_parameters->get(Tunables::ZTCamera::BinningHorizontal)->trySetToMinimum();
    } catch (...) {
        Core::Logging::logDebug(QStringLiteral("CShadefix::startShadefix failed. Couldn't maximize AOI."),
                                QLatin1String(Category));
        restoreAoi();
        restoreAcquisition();
        setAvailable(true);
        return;
    }
    // On failure nothing is locked or connected yet, so the exit restores the settings directly
    // instead of going through finishRun.
    m_lockedCamera = m_controlService->tryLock(m_cameraInfo);
    if (!m_lockedCamera) {
        Core::Logging::logDebug(QStringLiteral("CShadefix::startShadefix failed. Couldn't lock the camera."),
                                QLatin1String(Category));
        restoreAoi();
        restoreAcquisition();
        setAvailable(true);
        return;
    }
    // Both connections are made before the shot is requested, so a quick image or stop is not
    // missed. They are kept as handles because each is cut at its own moment.
    m_imageConnection =
        connect(m_lockedCamera.data(), &Plugin::DeviceRoster::ICamera::cameraImageGrabbed, this, &CShadefix::execute);
    m_stopConnection = connect(m_lockedCamera.data(), &Plugin::DeviceRoster::ICamera::cameraGrabStopped, this,
                               &CShadefix::onGrabFailed);
    m_imageTimeout.start();
    // 10000 ms is shorter than the default 15000 ms of m_imageTimeout, so the camera's own limit
    // normally ends the wait and the timer only covers a camera that stays silent.
    m_lockedCamera->singleShot(10000);
}

void CShadefix::execute(Zelto::CGrabResultPtr grabResult)
{
    // The image decides the run from here on: the stop that follows a normal shot must not count
    // as a failure, nor may the timer still fire.
    disconnect(m_imageConnection);
    disconnect(m_stopConnection);
    m_imageTimeout.stop();
    if (!grabResult.IsValid() || !grabResult->GrabSucceeded()) {
        // No task gets started on this path, so the watcher will not signal and the run has to be
        // ended here.
        finishRun();
        return;
    }
    // The lambda holds its own copy of the grab result pointer, as the parameter is gone once this
    // slot returns.
    m_watcher.setFuture(QtConcurrent::run([this, grabResult] { execute_internal(grabResult); }));
}

// Runs on a thread pool thread. A plain return is enough to give up at any step, because the
// watcher's finished signal leads to finishRun in the GUI thread.
void CShadefix::execute_internal(Zelto::CGrabResultPtr grabResult)
{
    Zelto::CZeltoImage image;
    try {
        image.AttachGrabResultBuffer(grabResult);
    } catch (const std::exception&) {
        return;
    }
    if (!image.IsValid())
        return;
    std::vector<unsigned char> table;
    if (!computeShadefixParameter(table, image))
        return;
    if (!uploadShadefixData(table, image.GetWidth(), image.GetHeight())) {
        Core::Logging::logCritical(tr("Vignetting correction failed to upload the correction data to the camera."),
                                   category());
        return;
    }
    // Success is reported once the camera has taken the table and switched
    // the correction on; enableShadefix reports its own failures.
    if (enableShadefix())
        Core::Logging::logInfo(
            tr("Vignetting correction has completed successfully with an error value of %1.").arg(m_error, 0, 'g'),
            category());
}

bool CShadefix::computeShadefixParameter(std::vector<unsigned char>& table, Zelto::CZeltoImage& image)
{
    try {
        unsigned long size = 0;
        double error = 0.0;
        // Called twice: with a null table the first call only yields the size, then the second
        // fills the buffer allocated to that size. m_error is set only after both succeed.
        Zelto::internal::ComputeShadefixParameter(image, nullptr, size, error);
        table.resize(size);
        Zelto::internal::ComputeShadefixParameter(image, table.data(), size, error);
        m_error = error;
        return true;
    } catch (...) {
        Core::Logging::logCritical(tr("Vignetting correction failed to determine parameters: %1")
                                       .arg(Core::Logging::caughtFailureText("ComputeShadefixParameter")),
                                   category());
        return false;
    }
}

// Text lines end in CR LF, and the table bytes follow directly after the DATA_START line. A 1920 x
// 1080 image gives the line "AOI: 1920x1080".
QByteArray CShadefix::fileHeader(unsigned int width, unsigned int height)
{
    QByteArray header("VARDEK AG 2018\r\n\"vignetting correction data\"\r\nVersion: 1.0\r\n");
    header += "AOI: " + QByteArray::number(width) + "x" + QByteArray::number(height) + "\r\n";
    header += "\r\nDATA_START:\r\n";
    return header;
}

bool CShadefix::uploadShadefixData(std::vector<unsigned char> table, unsigned int width, unsigned int height)
{
    try {
        QByteArray header = fileHeader(width, height);
        auto file = m_parameters->get(Tunables::FileParameterName(QLatin1String(FileName)));
        // The results are kept and combined only after close, so a write that returns false does
        // not skip closing the file.
        const bool headerWritten = file->write(header.data(), header.size());
        const bool tableWritten = file->write(table.data(), long(table.size()));
        const bool closed = file->close();
        return headerWritten && tableWritten && closed;
    } catch (const Core::Exception::BaseException& e) {
        Core::Logging::logDebug(QStringLiteral("CShadefix::uploadShadefixData failed. %1").arg(e.message()));
        return false;
    }
}

bool CShadefix::enableShadefix()
{
    try {
        auto load = m_parameters->get(loadName());
        auto mode = m_parameters->get(modeName());
        if (load->isEmpty() || mode->isEmpty())
            return false;
        // The table is loaded before the mode goes to On, so the correction does not start without
        // it.
        load->execute(true);
        mode->setValue(QStringLiteral("On"));
        return true;
    } catch (const Core::Exception::BaseException& e) {
        Core::Logging::logCritical(tr("Vignetting correction: Failed to activate vignetting correction."), category());
        Core::Logging::logDebug(
            QStringLiteral("CShadefix::enableShadefix: Failed to load or enable Vignetting correction. %1")
                .arg(e.message()));
        return false;
    } catch (...) {
        Core::Logging::logDebug(QStringLiteral("CShadefix::enableShadefix: Unexpected exception occured."));
        return false;
    }
}

// The order of this list is the order restoreAoi writes in. Parameters that are empty or
// unreadable are left out and so are not written back. Only the address of each name is stored,
// which works because the names outlive the run.
void CShadefix::saveAoi()
{
    m_savedAoi.clear();
    for (const Tunables::IntegerParameterName* name :
         {&Tunables::ZTCamera::BinningHorizontal, &Tunables::ZTCamera::BinningVertical, &Tunables::ZTCamera::Width,
          &Tunables::ZTCamera::Height, &Tunables::ZTCamera::OffsetX, &Tunables::ZTCamera::OffsetY}) {
        const auto parameter = m_parameters->get(*name);
        if (parameter && !parameter->isEmpty() && parameter->isReadable())
            m_savedAoi.append(qMakePair(name, parameter->getValue()));
    }
}

void CShadefix::restoreAoi()
{
    // Success or failure, the user gets the area of interest and the binning
    // back; one value that cannot be written does not keep the others.
    const auto saved = m_savedAoi;
    // Emptied before writing, so a second call finds nothing to restore.
    m_savedAoi.clear();
    if (!m_parameters)
        return;
    for (const auto& entry : saved) {
        try {
            // Order matters: on a sensor 1920 wide, a saved offset of 1000 does not fit while the
            // width is still 1920, but does once the width is back at 800, which leaves room up to
            // 1120.
            m_parameters->get(*entry.first)->trySetValue(entry.second);
        } catch (...) {
            Core::Logging::logCritical(tr("Vignetting correction could not restore %1: %2")
                                           .arg(entry.first->text(), Core::Logging::caughtFailureText("restoreAoi")),
                                       category());
        }
    }
}

void CShadefix::restoreAcquisition()
{
    if (m_wasGrabbing)
        m_streamService->startGrabbing(m_cameraInfo);
}

// Unlocks first, then restores the settings, and only then restarts the stream, so it runs with
// the user's values. Availability comes last, because a new run started earlier would save
// settings that are only half restored.
void CShadefix::cleanUp()
{
    m_imageTimeout.stop();
    if (m_lockedCamera) {
        m_controlService->unlock(m_lockedCamera);
        // The null pointer tells onGrabFailed and a late stop signal that this run is over.
        m_lockedCamera.reset();
    }
    restoreAoi();
    if (m_wasGrabbing)
        m_streamService->startGrabbing(m_cameraInfo);
    else
        m_streamService->singleShot(m_cameraInfo, 4294967294u);
    setAvailable(true);
}

void CShadefix::onGrabFailed()
{
    // The image has already arrived and is being worked on; the watcher will end the run.
    if (m_watcher.isRunning())
        return;
    // Nothing to do when the run has already ended.
    if (!m_lockedCamera)
        return;
    // An image that still arrives after this must not start a computation for a run being given
    // up.
    disconnect(m_imageConnection);
    // On the time-out the camera has not answered its single shot: it stops.
    if (m_lockedCamera->isGrabbing())
        m_lockedCamera->stopGrabbing();
    finishRun();
}

void CShadefix::finishRun()
{
    // The image of the single shot arrives while its grab still winds down:
    // until the camera has stopped, the area of interest cannot be written
    // back and the camera takes no other shot, so the run ends at the stop.
    disconnect(m_stopConnection);
    if (m_lockedCamera && m_lockedCamera->isGrabbing()) {
        const auto camera = m_lockedCamera;
        m_stopConnection =
            connect(camera.data(), &Plugin::DeviceRoster::ICamera::cameraGrabStopped, this, [this, camera] {
                disconnect(m_stopConnection);
                // Guards against a stop delivered after its run ended: m_lockedCamera is then null
                // or belongs to another run.
                if (m_lockedCamera == camera)
                    cleanUp();
            });
        // Asked again because the camera may have stopped between the first check and the connect;
        // that stop would go unnoticed and the run would never end.
        if (camera->isGrabbing())
            return;
        disconnect(m_stopConnection);
    }
    cleanUp();
}

} // namespace Internal
} // namespace Shadefix
} // namespace Plugin
