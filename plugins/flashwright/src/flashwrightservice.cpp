/*
 * Holds everything the wizard's steps share: the dialogs, two camera models, the chosen update
 * file, the run's log and the window geometry. postInitialize() builds the dialogs and wires the
 * steps into a state machine, whose transitions are fired by the dialogs' buttons.
 * startFlashwright() then begins a run: it has grabbing cameras stopped, fills the selection
 * model, opens a new log and starts the machine. During a run, file choices go through
 * checkCompatibility(), which remembers its last answer, and enumeration changes refill the camera
 * tree.
 */
#include "flashwrightservice.h"

#include "cameraselectionstep.h"
#include "firmwareupdatedonestep.h"
#include "firmwareupdatingstep.h"
#include "resultsummarystep.h"
#include "updateselectionstep.h"
#include "updatesummarystep.h"
#include "wizarddialogs.h"

#include <DeviceRoster/Services.h>
#include <Hubrix/IWindowService.h>
#include <Utils/Exceptions.h>

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QMainWindow>
#include <QMessageBox>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace Plugin {
namespace Flashwright {
namespace Internal {
namespace Service {

using Core::Logging::ELogLevel;
namespace DR = Plugin::DeviceRoster;

// The words are translation keys: addTemporaryLogMessage() passes them through tr() before writing
// them.
const QMap<ELogLevel, QString> CFlashwrightService::LOGLEVEL_TO_I18N_KEYS_MAP = {
    {ELogLevel::Debug, QStringLiteral("DEBUG")},
    {ELogLevel::Info, QStringLiteral("INFO")},
    {ELogLevel::Warning, QStringLiteral("WARNING")},
    {ELogLevel::Critical, QStringLiteral("CRITICAL")}};

namespace {
// The scheme and host of the maker's web site.
const char* const SupportSite = "https://www.vardek.com";
const char* const SupportPath = "/en/sales-support/support-contact/";
} // namespace

// The selection model feeds the first two dialogs, the update model the three later ones. The
// state machine gets no parent, so this class has to delete it.
CFlashwrightService::CFlashwrightService(QPointer<Core::Plugin::IPluginInitializer> initializer, QObject* parent)
    : IFlashwrightService(parent)
    , m_stateMachine(new QStateMachine)
    , m_initializer(initializer)
    , m_cameraSelectionModel(new Model::CFirmwareUpdateTreeModel)
    , m_cameraUpdateModel(new Model::CFirmwareUpdateTreeModel)
{}

CFlashwrightService::~CFlashwrightService()
{
    // Nothing is left to do here if releaseStateMachine() has already run.
    if (m_stateMachine)
        m_stateMachine->deleteLater();
    if (m_temporaryLogFile)
        m_temporaryLogFile->deleteLater();
}

// Deletes the machine at once instead of through the event loop. The steps are its children and go
// with it, so none of them outlives this call. The plug-in relies on that when it unloads.
void CFlashwrightService::releaseStateMachine()
{
    if (m_stateMachine && m_stateMachine->isRunning())
        m_stateMachine->stop();
    delete m_stateMachine.data();
}

// The dialogs come first because the transitions are attached to their signals.
bool CFlashwrightService::postInitialize()
{
    initializeDialogs();
    initializeStateMachine();
    return true;
}

QList<QDialog*> CFlashwrightService::dialogs() const
{
    return {m_cameraSelectionDialog, m_updateSelectionDialog, m_updateSummaryDialog, m_firmwareUpdateDialog,
            m_resultSummaryDialog};
}

// Can be called again: existing dialogs are kept, and Qt::UniqueConnection stops the signals from
// being connected twice, which would run each handler twice per click.
void CFlashwrightService::initializeDialogs()
{
    // Stays null without a window service; the dialogs then open without an owner window.
    QWidget* parent = nullptr;
    if (m_initializer)
        if (auto window = m_initializer->getService<Plugin::Hubrix::IWindowService>())
            parent = window->mainWindow();
    if (!m_cameraSelectionDialog) {
        m_cameraSelectionDialog = new View::CCameraSelectionDialog(parent);
        m_cameraSelectionDialog->setModel(m_cameraSelectionModel);
    }
    if (!m_updateSelectionDialog) {
        m_updateSelectionDialog = new View::CUpdateSelectionDialog(parent);
        m_updateSelectionDialog->setModel(m_cameraSelectionModel);
    }
    // From here on the dialogs show the update model instead of the selection model.
    if (!m_updateSummaryDialog) {
        m_updateSummaryDialog = new View::CUpdateSummaryDialog(parent);
        m_updateSummaryDialog->setModel(m_cameraUpdateModel);
    }
    if (!m_firmwareUpdateDialog) {
        m_firmwareUpdateDialog = new View::CFirmwareUpdateDialog(parent);
        m_firmwareUpdateDialog->setModel(m_cameraUpdateModel);
    }
    if (!m_resultSummaryDialog) {
        m_resultSummaryDialog = new View::CResultSummaryDialog(parent);
        m_resultSummaryDialog->setModel(m_cameraUpdateModel);
    }
    connect(m_cameraSelectionDialog, &View::CCameraSelectionDialog::refreshCamTreeClicked, this,
            &CFlashwrightService::onRefreshCameraTreeClicked, Qt::UniqueConnection);
    connect(m_updateSelectionDialog, &View::CUpdateSelectionDialog::browseClicked, this,
            &CFlashwrightService::onBrowseClicked, Qt::UniqueConnection);
    connect(m_updateSelectionDialog, &View::CUpdateSelectionDialog::pathChanged, this,
            &CFlashwrightService::onPathChanged, Qt::UniqueConnection);
}

// Meant to run once, after initializeDialogs(): each call creates a complete new set of steps and
// transitions.
void CFlashwrightService::initializeStateMachine()
{
    auto* done = new State::CFirmwareUpdateDoneStep(m_initializer, nullptr);
    auto* step1 = new State::CCameraSelectionStep(m_initializer, m_cameraSelectionDialog, nullptr);
    auto* step2 = new State::CUpdateSelectionStep(m_initializer, m_updateSelectionDialog, nullptr);
    auto* step3 = new State::CUpdateSummaryStep(m_initializer, m_updateSummaryDialog, nullptr);
    auto* step4 = new State::CFirmwareUpdatingStep(m_initializer, m_firmwareUpdateDialog, nullptr);
    auto* step5 = new State::CResultSummaryStep(m_initializer, m_resultSummaryDialog, nullptr);

    // Back and Next move between neighbouring steps. Close leads to the done step from every page
    // except the progress page.
    step1->addTransition(m_cameraSelectionDialog, &View::CCameraSelectionDialog::nextClicked, step2);
    step1->addTransition(m_cameraSelectionDialog, &View::CUpdateDialogBase::closeClicked, done);
    step2->addTransition(m_updateSelectionDialog, &View::CUpdateSelectionDialog::backClicked, step1);
    step2->addTransition(m_updateSelectionDialog, &View::CUpdateSelectionDialog::nextClicked, step3);
    step2->addTransition(m_updateSelectionDialog, &View::CUpdateDialogBase::closeClicked, done);
    step3->addTransition(m_updateSummaryDialog, &View::CUpdateSummaryDialog::backClicked, step2);
    step3->addTransition(m_updateSummaryDialog, &View::CUpdateSummaryDialog::nextClicked, step4);
    step3->addTransition(m_updateSummaryDialog, &View::CUpdateDialogBase::closeClicked, done);
    // The step itself reports the end of the updates, so no button can leave the progress page
    // while a camera is being written.
    step4->addTransition(step4, &State::CFirmwareUpdatingStep::firmwareUpdateDone, step5);
    // Starts another round in the same run, without going through startFlashwright() again.
    step5->addTransition(m_resultSummaryDialog, &View::CResultSummaryDialog::nextClicked, step1);
    step5->addTransition(m_resultSummaryDialog, &View::CUpdateDialogBase::closeClicked, done);
    // Closing the progress page is only a request to cancel. The wizard moves on when the step
    // emits firmwareUpdateDone.
    connect(m_firmwareUpdateDialog, &View::CUpdateDialogBase::closeClicked, step4,
            &State::CFirmwareUpdatingStep::onUpdatesCanceled);

    step1->setCameraSelectionModel(m_cameraSelectionModel);
    step2->setCameraUpdateModel(m_cameraUpdateModel);
    step3->setCameraSelectionModel(m_cameraSelectionModel);
    step5->setCameraUpdateModel(m_cameraUpdateModel);
    done->setCameraUpdateModel(m_cameraUpdateModel);

    // The steps were created without a parent; addState() makes the machine their owner.
    for (QAbstractState* state : {static_cast<QAbstractState*>(done), static_cast<QAbstractState*>(step1),
                                  static_cast<QAbstractState*>(step2), static_cast<QAbstractState*>(step3),
                                  static_cast<QAbstractState*>(step4), static_cast<QAbstractState*>(step5)})
        m_stateMachine->addState(state);
    // Must follow addState(), because the initial state has to be a child of the machine already.
    m_stateMachine->setInitialState(step1);
}

void CFlashwrightService::startFlashwright()
{
    // A second click while the wizard is open does nothing.
    if (!m_initializer || !m_stateMachine || m_stateMachine->isRunning())
        return;
    auto status = m_initializer->getService<DR::ICameraStatusService>();
    auto streamControl = m_initializer->getService<DR::ICameraStreamControlService>();
    auto enumeration = m_initializer->getService<DR::ICameraEnumerationService>();
    const QVector<DR::TransportLayerInfoPtr> layers =
        enumeration ? enumeration->enumerate() : QVector<DR::TransportLayerInfoPtr>();
    // Only zero or more than zero matters. Without a status service the count stays 0 and the
    // wizard starts without asking.
    int grabbing = 0;
    for (const auto& layer : layers) {
        if (!layer)
            continue;
        for (const auto& camera : layer->getCameraInfoList())
            if (status && status->isCameraGrabbing(camera))
                ++grabbing;
    }
    if (grabbing > 0) {
        QMessageBox box(QApplication::activeWindow());
        box.setWindowTitle(tr("Fimware Updater"));
        box.setText(tr("<p>To use the Firmware Updater, you have to stop continuous image acquisition as well as "
                       "any recordings.</p>Do you want to stop all cameras and start using the Firmware Updater?"));
        if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
            // A message box sets its own size from its contents. An invisible strip 570 pixels
            // wide and 1 high, spanning all columns of the box's grid, keeps it at least that
            // wide.
            auto* spacer = new QWidget(&box);
            spacer->setFixedSize(570, 1);
            spacer->setAutoFillBackground(true);
            grid->addWidget(spacer, 0, 0, 1, -1);
        }
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        // Pressing Enter by accident must not stop running acquisitions.
        box.setDefaultButton(QMessageBox::No);
        box.setWindowFlags(box.windowFlags() | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);
        box.setIconPixmap(QPixmap(QStringLiteral(":/flashwright/icons/help_icon_32x32_en")));
        // Any other way of closing the box counts as No and leaves the cameras and the wizard
        // untouched.
        if (box.exec() != QMessageBox::Yes)
            return;
        if (streamControl)
            streamControl->stopGrabbingAll();
    }
    // The model is filled before the machine starts, so the first page has its cameras when it is
    // entered.
    refreshCameraSelectionModel(layers);
    m_cameraSelectionDialog->setModel(m_cameraSelectionModel);
    // Forgets the previous run's answer, so the first file check of this run asks the camera
    // again.
    m_checkedKey.clear();
    // Opened before the start so that messages from the first step already go into this run's
    // file.
    openTemporaryLogFile();
    m_stateMachine->start();
}

// Replaces the whole tree and then ticks the camera last picked in the device picker, if there is
// one.
void CFlashwrightService::refreshCameraSelectionModel(const QVector<DR::TransportLayerInfoPtr>& layers)
{
    m_cameraSelectionModel->setTransportLayerInfoVector(layers);
    if (!m_selectedCamera)
        return;
    // The camera is looked up by layer name and full name, because an index into the previous tree
    // means nothing after the refill.
    const QModelIndex index = m_cameraSelectionModel->getModelIndexForCameraId(
        m_selectedCamera->getTransportLayerName(), m_selectedCamera->getFullName(), 2);
    m_cameraSelectionModel->setData(index, QVariant(true), Qt::EditRole);
    // setData() ticks a single node; this call brings the other nodes in line with it.
    m_cameraSelectionModel->updateAllNodesBySelection(index);
}

void CFlashwrightService::onEnumerationChanged()
{
    // Outside a run the change can be ignored, as startFlashwright() enumerates afresh.
    if (!m_stateMachine || !m_stateMachine->isRunning() || !m_initializer)
        return;
    auto enumeration = m_initializer->getService<DR::ICameraEnumerationService>();
    if (!enumeration)
        return;
    refreshCameraSelectionModel(enumeration->enumerate());
    m_cameraSelectionDialog->setModel(m_cameraSelectionModel);
}

void CFlashwrightService::onRefreshCameraTreeClicked()
{
    if (!m_initializer)
        return;
    // The result is not read here. A changed camera list arrives through onEnumerationChanged().
    if (auto enumeration = m_initializer->getService<DR::ICameraEnumerationService>())
        enumeration->forceUpdate();
}

void CFlashwrightService::onBrowseClicked()
{
    QFileDialog dialog(QApplication::activeWindow());
    dialog.setWindowTitle(tr("Fimware Updater"));
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilter(tr("Update files") + QStringLiteral(" (*.guf)"));
    dialog.setModal(true);
    // Cancelling keeps the earlier file and its compatibility result.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    const QFileInfo file(dialog.selectedFiles().first());
    // The page shows the path as chosen, while the stored path is absolute and so does not depend
    // on the current directory.
    m_updateSelectionDialog->updateFileSelection(QDir::toNativeSeparators(file.filePath()));
    m_selectedUpdatePath = QDir::toNativeSeparators(file.absoluteFilePath());
    checkCompatibility(file);
}

// Takes the same route as onBrowseClicked(), but for a path coming from the page. A relative path
// is resolved against the current directory before it is stored.
void CFlashwrightService::onPathChanged(QString const& filePath)
{
    const QFileInfo file(filePath);
    m_updateSelectionDialog->updateFileSelection(QDir::toNativeSeparators(filePath));
    m_selectedUpdatePath = QDir::toNativeSeparators(file.absoluteFilePath());
    checkCompatibility(file);
}

// Decides what the file page shows. An unusable path ends early, a damaged package ends with its
// error text, and otherwise the camera is asked which updates fit. That last answer is kept in
// m_checkedMatching and m_checkedAnswered and reused while m_checkedKey still describes the same
// file and camera.
void CFlashwrightService::checkCompatibility(QFileInfo const& file)
{
    if (!file.exists() || !file.isReadable() || !file.isFile()) {
        // The second argument is true only in this branch, where the file itself is missing,
        // unreadable or not a regular file.
        m_updateSelectionDialog->updateCompatibility(false, true);
        m_updateSelectionDialog->updateFirmwareUpdateInfo({}, true);
        return;
    }
    auto updateService = m_initializer ? m_initializer->getService<DR::IDeviceFirmwareUpdateService>()
                                       : QSharedPointer<DR::IDeviceFirmwareUpdateService>();
    // Only the first ticked camera is asked; the result on the page rests on that one.
    const auto selected = m_cameraSelectionModel->getSelectedCameraList();
    const auto camera =
        selected.isEmpty() || !selected.first() ? DR::CameraInfoPtr() : selected.first()->getCameraInfo();
    // Path, size, modification time and camera name, one per line. A file of 1000 bytes
    // overwritten under the same name by one of 1200 bytes gives a different key, and so does a
    // different camera, so neither reuses the old answer.
    const QString key = QStringLiteral("%1\n%2\n%3\n%4")
                            .arg(file.absoluteFilePath())
                            .arg(file.size())
                            .arg(file.lastModified().toMSecsSinceEpoch())
                            .arg(camera ? camera->getFullName() : QString());
    // With the same key the stored answer is shown again without opening the package or the
    // camera. A missing camera or service always enters the block, so an old answer is never shown
    // for them.
    if (key != m_checkedKey || !camera || !updateService) {
        QVector<QSharedPointer<DR::IFirmwareUpdateInfo>> updates;
        try {
            // The package is read before the camera is looked at, so a damaged file is reported
            // even when no camera is ticked.
            if (updateService)
                updates = updateService->getUpdates(file.absoluteFilePath(), QString());
        } catch (const Core::Exception::BaseException& e) {
            addTemporaryLogMessage(ELogLevel::Critical,
                                   QStringLiteral("Failed to check for compatible update: %1").arg(e.getMessage()));
            // A damaged package is no question of the camera model: say what is wrong with it.
            m_updateSelectionDialog->updateCompatibility(
                false, false, tr("The firmware update file selected cannot be used: %1").arg(e.getMessage()));
            // The stored key and answer are left alone on this path, so they still belong
            // together.
            m_updateSelectionDialog->updateFirmwareUpdateInfo({}, false);
            return;
        }
        if (!camera || !updateService) {
            m_updateSelectionDialog->updateCompatibility(false, false);
            m_updateSelectionDialog->updateFirmwareUpdateInfo({}, false);
            return;
        }
        // The list is filled by the call below; emptying it first keeps matches of an earlier file
        // out.
        m_checkedMatching.clear();
        bool sorted = false;
        m_checkedAnswered = updateService->getUpdatesMatchingTheDevice(camera, updates, m_checkedMatching, sorted);
        // A camera that could not be asked (held elsewhere) is asked again.
        m_checkedKey = m_checkedAnswered ? key : QString();
    }
    // Both conditions are needed: a camera that answered with 0 matching updates is incompatible,
    // and so is one that gave no answer.
    m_updateSelectionDialog->updateCompatibility(m_checkedAnswered && !m_checkedMatching.isEmpty(), false);
    m_updateSelectionDialog->updateFirmwareUpdateInfo(m_checkedMatching, false);
}

QString CFlashwrightService::getVardekSupportUrl() const
{
    // The whole address serves as the translation key, so a language can supply its own page.
    // Without a translation tr() returns the address unchanged.
    return tr(qPrintable(QString::fromLatin1(SupportSite) + QLatin1String(SupportPath)));
}

QSharedPointer<DR::ICameraInfo> CFlashwrightService::getSelectedCamera() const { return m_selectedCamera; }

// Takes effect at the next refresh of the camera tree; a tree already on display is not changed.
void CFlashwrightService::setSelectedCamera(QSharedPointer<DR::ICameraInfo> camera) { m_selectedCamera = camera; }

bool CFlashwrightService::isCompatibleCamera(QSharedPointer<DR::ICameraInfo> camera)
{
    // The null test comes first, so getType() is only called on an existing camera.
    return camera && camera->getType() == 0;
}

// Absolute, with native separators. It is set before the file is checked, so a path here does not
// mean that the file is usable.
QString CFlashwrightService::getSelectedUpdatePath() const { return m_selectedUpdatePath; }

// The log is a new file of the user's alone: created exclusively, never
// through an existing name or link, with a number added to the name when a
// run of the same second has it already.
void CFlashwrightService::openTemporaryLogFile()
{
    // One log at a time: the previous one is closed first, which also clears the stored failure
    // message.
    if (m_temporaryLogFile)
        closeTemporaryLogFile();
    QString folder = QDir::tempPath();
    // The temporary path may come without a closing separator, and the file name is appended
    // directly.
    if (!folder.endsWith(QDir::separator()) && !folder.endsWith(QLatin1Char('/')))
        folder += QDir::separator();
    const QString stem = folder + QStringLiteral("ZeltoFlashwrightGUI_")
        + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd_HHmmss"));
    QString path = stem + QStringLiteral(".log");
    int fd = -1;
    // The plain name is tried first, then the same name with _1, _2 and so on. Any error other
    // than "already exists" ends the loop, since another name would not cure it.
    for (int attempt = 1; attempt <= 100; ++attempt) {
        // O_EXCL makes the call fail on an existing name, even a dangling link. Mode 0600 limits
        // access to the user, and O_CLOEXEC keeps the descriptor out of programs started later.
        fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd >= 0 || errno != EEXIST)
            break;
        path = stem + QStringLiteral("_%1.log").arg(attempt);
    }
    // The object is created even if no file could be opened. addTemporaryLogMessage() then finds a
    // log that is not open and drops the message instead of trying again each time.
    m_temporaryLogFile = new QFile(path);
    m_temporaryLogFilePath = QFileInfo(path).absoluteFilePath();
    // Once opened, the QFile owns the descriptor and closes it. If that fails, ownership stays
    // here and it has to be closed by hand.
    if (fd >= 0 && !m_temporaryLogFile->open(fd, QIODevice::WriteOnly | QIODevice::Text, QFileDevice::AutoCloseHandle))
        ::close(fd);
}

// Returns the message unchanged, so a caller can log a text and use it in the same expression.
// Empty messages leave no line.
QString CFlashwrightService::addTemporaryLogMessage(ELogLevel const& level, QString const& message)
{
    if (message.isEmpty())
        return message;
    // A message that arrives while no log exists opens a new one.
    if (!m_temporaryLogFile)
        openTemporaryLogFile();
    // A level missing from the map is written with the word for Info.
    const QString word =
        tr(qPrintable(LOGLEVEL_TO_I18N_KEYS_MAP.value(level, LOGLEVEL_TO_I18N_KEYS_MAP.value(ELogLevel::Info))));
    const QString time = QDateTime::currentDateTime().toString(Qt::TextDate);
    if (m_temporaryLogFile && m_temporaryLogFile->isOpen()) {
        // The message is appended, not inserted with arg(), so percent signs in it stay as they
        // are.
        m_temporaryLogFile->write(QStringLiteral("%1 %2 ").arg(time, word).toUtf8() + message.toUtf8() + "\n");
        // Flushing after each line keeps the log complete up to the last message if the program
        // ends abruptly.
        m_temporaryLogFile->flush();
    }
    return message;
}

QString CFlashwrightService::getCurrentTemporaryLogFilePath() const
{
    // Empty once the log is closed, so the path has to be read before closeTemporaryLogFile().
    return m_temporaryLogFile ? m_temporaryLogFilePath : QString();
}

// The text is stored untranslated and looked up on each read, so it follows the current language.
QString CFlashwrightService::getUpdateFailureMessage() const { return tr(m_updateFailureMessage.toUtf8().constData()); }

void CFlashwrightService::setUpdateFailureMessage(QString const& message) { m_updateFailureMessage = message; }

void CFlashwrightService::closeTemporaryLogFile()
{
    if (!m_temporaryLogFile)
        return;
    // The failure message belongs to the run and ends with its log; whoever shows it must read it
    // before this call.
    m_updateFailureMessage.clear();
    m_temporaryLogFile->flush();
    m_temporaryLogFile->close();
    m_temporaryLogFile->deleteLater();
    // The object itself is deleted later by the event loop. Clearing the pointer now lets a new
    // log be opened straight away.
    m_temporaryLogFile.clear();
    m_temporaryLogFilePath.clear();
}

// One position, size and window state serve the whole wizard, not one set per dialog. The service
// only stores them and does not apply them to a dialog itself.
void CFlashwrightService::setDialogPos(QPoint const& pos) { m_dialogPos = pos; }
QPoint CFlashwrightService::getDialogPos() const { return m_dialogPos; }
void CFlashwrightService::setDialogSize(QSize const& size) { m_dialogSize = size; }
QSize CFlashwrightService::getDialogSize() const { return m_dialogSize; }
void CFlashwrightService::setDialogWindowState(Qt::WindowStates const& state) { m_dialogWindowState = state; }
Qt::WindowStates CFlashwrightService::getDialogWindowState() const { return m_dialogWindowState; }

} // namespace Service
} // namespace Internal
} // namespace Flashwright
} // namespace Plugin
