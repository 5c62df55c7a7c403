/*
 * Copies files between the local disk and a camera's file parameter in small pieces, off the GUI
 * thread. The button handlers pick the two names and lock the buttons, the async methods show the
 * busy page and start a worker in the thread pool, and the watcher's finished signal leads back to
 * onWorkDone, which restores the page and shows a failure. Worker and dialog share m_errorText,
 * which onWorkDone reads after the worker has ended, and the atomic m_cancel, which the destructor
 * sets to stop a running loop. One transfer runs at a time.
 */
#include "FileAccessDialog.h"

#include <Diarist/FailureText.h>
#include <Diarist/Logging.h>
#include <Tunables/ITunables.h>
#include <Tunables/ZTCamera.h>
#include <Utils/RegularFile.h>
#include <Widgetry/ErrorHandling.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QMovie>
#include <QMutex>
#include <QPushButton>
#include <QSaveFile>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <QtConcurrent>

#include <exception>
#include <vector>

namespace {
// Bytes moved per read or write. A piece shorter than this is taken as the last one.
constexpr long kChunk = 1024;
// Guards g_lastFolder, which the workers write from a pool thread while the GUI thread reads it
// for the file dialogs.
QMutex g_folderMutex;
QString g_lastFolder;

// Keeps the folder only: "/data/cam/a.bin" is remembered as "/data/cam".
void rememberFolder(const QString& file)
{
    QMutexLocker locker(&g_folderMutex);
    g_lastFolder = QFileInfo(file).absolutePath();
}

// Looks texts up under the context "FileAccessDialogClass", whereas tr() in the methods uses the
// class name. A text moved from one to the other needs its translation moved too.
QString translate(const char* text) { return QCoreApplication::translate("FileAccessDialogClass", text); }
} // namespace

QString FileAccessDialog::lastFolder()
{
    QMutexLocker locker(&g_folderMutex);
    // Nothing chosen yet, or the folder used last is gone: the home folder,
    // not wherever the viewer was started from.
    return g_lastFolder.isEmpty() || !QFileInfo(g_lastFolder).isDir() ? QDir::homePath() : g_lastFolder;
}

FileAccessDialog::FileAccessDialog(QSharedPointer<Tunables::ITunables> parameters, QWidget* parent,
                                   const QString& cameraName)
    : QDialog(parent), m_parameters(parameters), m_cameraName(cameraName)
{
    // Must come first: the spinner label and the combo box used below are created here.
    setupUi();
    setWindowFlags(Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    m_movie = new QMovie(QStringLiteral(":/zeltoscope/resources/spinner.gif"));
    m_spinner->setMovie(m_movie);
    m_movie->start();
    populateComboBox();
}

FileAccessDialog::~FileAccessDialog()
{
    // The worker is a member function running on this object, so the members may not go away
    // before it returns. cancel() does not interrupt a worker that is already running; the flag
    // does, as the loops check it between pieces. The wait therefore lasts at most until the
    // current read or write comes back.
    if (m_future.isRunning()) {
        m_cancel = true;
        m_future.cancel();
        m_future.waitForFinished();
    }
    // Both were created without a parent, and the label does not own its movie, so they are
    // deleted by hand.
    delete m_watcher;
    delete m_movie;
}

void FileAccessDialog::setupUi()
{
    setObjectName(QStringLiteral("FileAccessDialogClass"));
    resize(363, 180);
    auto* gridLayout = new QGridLayout(this);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setSpacing(0);
    gridLayout->setContentsMargins(0, 0, 0, 0);
    m_stackedWidget = new QStackedWidget(this);
    m_stackedWidget->setObjectName(QStringLiteral("stackedWidget"));
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("widget"));
    page->setGeometry(0, 0, 363, 180);
    auto* verticalLayout = new QVBoxLayout(page);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(6);
    verticalLayout->setContentsMargins(11, 11, 11, 11);
    auto* groupBox = new QGroupBox(page);
    groupBox->setObjectName(QStringLiteral("groupBox"));
    groupBox->setTitle(translate("Camera File Access"));
    auto* vbox = new QVBoxLayout(groupBox);
    vbox->setObjectName(QStringLiteral("vboxLayout"));
    vbox->setSpacing(6);
    vbox->setContentsMargins(11, 11, 11, 11);
    auto* label = new QLabel(translate("Camera File:"), groupBox);
    label->setObjectName(QStringLiteral("label"));
    vbox->addWidget(label);
    m_comboBoxFile = new QComboBox(groupBox);
    m_comboBoxFile->setObjectName(QStringLiteral("comboBoxFile"));
    m_comboBoxFile->setMinimumHeight(20);
    m_comboBoxFile->setMaximumHeight(20);
    vbox->addWidget(m_comboBoxFile);
    auto* buttons = new QHBoxLayout;
    buttons->setObjectName(QStringLiteral("_2"));
    buttons->setSpacing(6);
    m_btnUpload = new QPushButton(translate("Upload"), groupBox);
    m_btnUpload->setObjectName(QStringLiteral("BtnUpload"));
    m_btnUpload->setMinimumSize(77, 25);
    m_btnDownload = new QPushButton(translate("Download"), groupBox);
    m_btnDownload->setObjectName(QStringLiteral("BtnDownload"));
    m_btnDownload->setMinimumSize(77, 25);
    buttons->addWidget(m_btnUpload);
    buttons->addWidget(m_btnDownload);
    buttons->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    vbox->addLayout(buttons);
    vbox->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    verticalLayout->addWidget(groupBox);
    auto* closeRow = new QHBoxLayout;
    closeRow->setObjectName(QStringLiteral("_3"));
    closeRow->setSpacing(6);
    closeRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_btnClose = new QPushButton(translate("Close"), page);
    m_btnClose->setObjectName(QStringLiteral("BtnClose"));
    m_btnClose->setMinimumSize(77, 25);
    closeRow->addWidget(m_btnClose);
    verticalLayout->addLayout(closeRow);
    m_stackedWidget->addWidget(page);
    auto* busyPage = new QWidget;
    busyPage->setObjectName(QStringLiteral("page_2"));
    auto* busyLayout = new QGridLayout(busyPage);
    busyLayout->setObjectName(QStringLiteral("gridLayout_2"));
    busyLayout->setSpacing(0);
    busyLayout->setContentsMargins(0, 0, 0, 0);
    m_spinner = new QLabel(QStringLiteral("..."), busyPage);
    m_spinner->setObjectName(QStringLiteral("spinner"));
    m_spinner->setAlignment(Qt::AlignCenter);
    busyLayout->addWidget(m_spinner, 0, 0);
    m_stackedWidget->addWidget(busyPage);
    // Page 0 holds the controls and page 1 the spinner. The transfer code switches by these
    // numbers, so the order of the two addWidget calls above matters.
    m_stackedWidget->setCurrentIndex(0);
    gridLayout->addWidget(m_stackedWidget, 0, 0);
    setWindowTitle(translate("Camera File Access"));
    // Connects the on_BtnUpload_clicked style slots by object name. It has to run after the
    // buttons are named and placed under the dialog, and renaming a button or its slot alone
    // silently breaks the connection.
    QMetaObject::connectSlotsByName(this);
}

void FileAccessDialog::populateComboBox()
{
    m_comboBoxFile->clear();
    if (!m_parameters)
        return;
    // Declared outside the try block so that the handlers below can print its value; it is still
    // null there if the lookup itself threw.
    QSharedPointer<Tunables::IEnumParameter> selector;
    try {
        selector = m_parameters->get(Tunables::ZTCamera::FileSelector);
        // The list then stays empty, and the button handlers answer with a request to select a
        // file.
        if (!selector || selector->isEmpty())
            return;
        for (const QString& value : selector->getSettableValues()) {
            QString display = value;
            if (auto properties = selector->getAdvancedValueProperties(value)) {
                const QString name = properties->getProperty(QStringLiteral("DisplayName"));
                if (!name.isEmpty())
                    display = name;
            }
            // The item shows the display name but carries the raw value as its data. The button
            // handlers read that data back, because the camera's file parameter is looked up by
            // the raw value.
            m_comboBoxFile->addItem(QIcon(), display, value);
        }
    } catch (const std::exception& e) {
        const QString current = selector ? selector->toString() : QString();
        qWarning("!! Failed to retrieve entries for enumeration %s", qPrintable(current));
        Widgetry::logExceptionText("populateComboBox", &e);
    } catch (...) {
        const QString current = selector ? selector->toString() : QString();
        qWarning("!! Failed to retrieve entries for enumeration %s", qPrintable(current));
        Widgetry::logExceptionText("populateComboBox", nullptr);
    }
}

void FileAccessDialog::setButtonsEnabled(bool enabled)
{
    m_btnClose->setEnabled(enabled);
    m_btnUpload->setEnabled(enabled);
    m_btnDownload->setEnabled(enabled);
}

void FileAccessDialog::on_BtnUpload_clicked()
{
    // The index is -1 while nothing is selected, which includes an empty list.
    if (m_comboBoxFile->currentIndex() < 0) {
        QMessageBox::critical(this, tr("Camera File Upload"), tr("Please select a camera file to upload."),
                              QMessageBox::Ok);
        return;
    }
    const QString cameraFile = m_comboBoxFile->currentData(Qt::UserRole).toString();
    const QString localFile = QFileDialog::getOpenFileName(this, tr("Open File"), lastFolder(), tr("All Files (*.*)"));
    // An empty name means the user cancelled the file dialog.
    if (localFile.isEmpty())
        return;
    // onWorkDone enables the buttons again, whether the transfer succeeded or failed.
    setButtonsEnabled(false);
    uploadAsync(cameraFile, localFile);
}

void FileAccessDialog::on_BtnDownload_clicked()
{
    if (m_comboBoxFile->currentIndex() < 0) {
        QMessageBox::critical(this, tr("Camera File Download"), tr("Please select a camera file to download."),
                              QMessageBox::Ok);
        return;
    }
    const QString cameraFile = m_comboBoxFile->currentData(Qt::UserRole).toString();
    // The save dialog asks before an existing file is replaced.
    const QString localFile =
        QFileDialog::getSaveFileName(this, tr("Save File As"), lastFolder(), tr("All Files (*.*)"));
    if (localFile.isEmpty())
        return;
    setButtonsEnabled(false);
    downloadAsync(cameraFile, localFile);
}

void FileAccessDialog::on_BtnClose_clicked() { close(); }

void FileAccessDialog::uploadAsync(const QString& cameraFile, const QString& localFile)
{
    // A second call during a transfer is ignored, since the future, the cancel flag and the error
    // text hold the state of a single one.
    if (m_future.isRunning())
        return;
    m_stackedWidget->setCurrentIndex(1);
    // Created once and reused: connecting again for each transfer would run onWorkDone several
    // times per finish.
    if (!m_watcher) {
        m_watcher = new QFutureWatcher<bool>;
        connect(m_watcher, &QFutureWatcher<bool>::finished, this, &FileAccessDialog::onWorkDone);
    }
    // Cleared before the worker starts, so that the reset cannot wipe out a cancel request meant
    // for this transfer.
    m_cancel = false;
    m_future = QtConcurrent::run(this, &FileAccessDialog::upload, cameraFile, localFile);
    // Set after the connection is made, so finished is still delivered when a short transfer has
    // already ended by now.
    m_watcher->setFuture(m_future);
}

// Follows the same steps in the same order as uploadAsync, with the other worker.
void FileAccessDialog::downloadAsync(const QString& cameraFile, const QString& localFile)
{
    if (m_future.isRunning())
        return;
    m_stackedWidget->setCurrentIndex(1);
    if (!m_watcher) {
        m_watcher = new QFutureWatcher<bool>;
        connect(m_watcher, &QFutureWatcher<bool>::finished, this, &FileAccessDialog::onWorkDone);
    }
    m_cancel = false;
    m_future = QtConcurrent::run(this, &FileAccessDialog::download, cameraFile, localFile);
    m_watcher->setFuture(m_future);
}

// Returns true only if no step left a reason: the camera took each piece, closed its file, and
// nobody cancelled. Otherwise m_errorText holds the text for the box.
bool FileAccessDialog::upload(const QString& cameraFile, const QString& localFile)
{
    m_errorText = QStringLiteral("");
    // Done before the file is opened, so the folder is remembered even if the transfer fails.
    rememberFolder(localFile);
    // Only a regular file is sent: a FIFO would block this transfer and the
    // dialog's closing for good, a device would be read without end.
    QFile local;
    QString why;
    if (!Utils::openRegularFile(localFile, local, &why)) {
        m_errorText = tr("The selected file could not be read from disk.") + QLatin1Char('\n') + why + QLatin1Char('.');
        return false;
    }
    // Said with the file's name, what the camera did and how far it came;
    // the message log keeps it under the camera.
    const QString shown = QDir::toNativeSeparators(localFile);
    const qint64 size = local.size();
    qint64 sent = 0;
    QString reason;
    std::vector<char> buffer(kChunk);
    auto parameter = m_parameters ? m_parameters->get(Tunables::FileParameterName(cameraFile)) : nullptr;
    if (!parameter || !parameter->isAvailable() || !parameter->isWriteable()) {
        reason = tr("The camera does not let its file %1 be written now.").arg(cameraFile);
    } else {
        try {
            while (!cancelled()) {
                const qint64 got = local.read(buffer.data(), kChunk);
                if (got < 0) {
                    reason = tr("Reading it failed after %L1 bytes: %2.").arg(sent).arg(local.errorString());
                    break;
                }
                // Reached when the size is a multiple of the piece size: 2048 bytes give two full
                // reads, then 0. With 2500 bytes the third read returns 452, and the short piece
                // check below ends the loop instead.
                if (got == 0)
                    break;
                if (!parameter->write(buffer.data(), long(got))) {
                    reason = tr("The camera refused the data (the file holds %L1 bytes): its file %2 may not hold a "
                                "file this large, or the camera does not take this file.")
                                 .arg(size)
                                 .arg(cameraFile);
                    break;
                }
                // Counted only once the camera has accepted the piece, so the failure texts give
                // the bytes delivered, not the bytes read.
                sent += got;
                if (got < kChunk)
                    break;
            }
        } catch (...) {
            reason =
                tr("The transfer failed after %L1 bytes: %2").arg(sent).arg(Core::Logging::caughtFailureText("upload"));
        }
        bool closed = false;
        // Closing has its own try block so that it also runs after a failed or cancelled loop; if
        // it throws, closed stays false.
        try {
            closed = parameter->close();
        } catch (...) {
        }
        // An earlier reason is kept, as it lies nearer to the cause. A cancelled transfer gets its
        // own text below instead of this one.
        if (reason.isEmpty() && !closed && !cancelled())
            reason = tr("The camera did not close its file %1, so it may not have taken it.").arg(cameraFile);
    }
    local.close();
    if (reason.isEmpty() && cancelled())
        reason = tr("The transfer was cancelled after %L1 bytes.").arg(sent);
    if (reason.isEmpty()) {
        m_errorText.clear();
        return true;
    }
    // The box shows the reason on a second line, while the log entry joins both parts with a space
    // to stay on one line.
    m_errorText = tr("%1 could not be written to the camera.").arg(shown) + QLatin1Char('\n') + reason;
    Core::Logging::logCritical(tr("%1 could not be written to the camera.").arg(shown) + QLatin1Char(' ') + reason,
                               m_cameraName.isEmpty() ? QStringLiteral("Zeltoscope") : m_cameraName);
    return false;
}

// Success is set only where the loop reaches the end of the camera's file; each other way out
// leaves it false, and the local file is then discarded.
bool FileAccessDialog::download(const QString& cameraFile, const QString& localFile)
{
    m_errorText.clear();
    rememberFolder(localFile);
    // Written next to the target and renamed over it only when complete, so
    // a failed or cancelled transfer leaves the chosen name untouched.
    QSaveFile local(localFile);
    if (!local.open(QIODevice::WriteOnly)) {
        m_errorText = tr("The file %1 could not be opened for writing: %2")
                          .arg(QDir::toNativeSeparators(localFile), local.errorString());
        return false;
    }
    std::vector<char> buffer(kChunk);
    bool success = false;
    auto parameter = m_parameters ? m_parameters->get(Tunables::FileParameterName(cameraFile)) : nullptr;
    if (parameter && parameter->isAvailable() && parameter->isReadable()) {
        try {
            for (;;) {
                const long got = parameter->read(buffer.data(), kChunk);
                if (got < 1) {
                    success = true;
                    break;
                }
                // A short write to the disk or a cancel request leaves the loop with success still
                // false.
                if (local.write(buffer.data(), got) != got || cancelled())
                    break;
                // A short piece is the last: for 1500 bytes the second read returns 476 and ends
                // the loop without a further read.
                if (got < kChunk) {
                    success = true;
                    break;
                }
            }
        } catch (...) {
            success = false;
        }
        // Runs after a failed loop too, and before the commit, so an exception while closing still
        // keeps the local file from being put in place.
        try {
            parameter->close();
        } catch (...) {
            success = false;
        }
    }
    // The commit can fail as well, so its result replaces the loop's. This is the last point at
    // which the chosen file can change.
    if (success)
        success = local.commit();
    else
        local.cancelWriting();
    if (success)
        m_errorText.clear();
    else
        m_errorText = tr("The selected file could not be complete written.");
    return success;
}

// Runs in the GUI thread through the watcher's signal, so it may touch widgets, which the workers
// must not do.
void FileAccessDialog::onWorkDone()
{
    if (m_future.isFinished()) {
        m_stackedWidget->setCurrentIndex(0);
        setButtonsEnabled(true);
    }
    // The order matters: result() is asked only once a result is known to exist. A true result
    // means success and needs no message.
    if (m_future.isCanceled() || m_future.resultCount() == 0 || m_future.result())
        return;
    QMessageBox::critical(this, QCoreApplication::applicationName(), m_errorText, QMessageBox::Ok);
    // Cleared only after the box is closed, so errorText() is empty from then on.
    m_errorText = QString();
}
