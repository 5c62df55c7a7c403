#pragma once

#include "Zeltoscope/ZeltoscopeGlobal.h"

#include <QDialog>
#include <QFuture>
#include <QSharedPointer>
#include <QString>

#include <atomic>

class QComboBox;
class QLabel;
class QMovie;
class QPushButton;
class QStackedWidget;
template <typename T>
class QFutureWatcher;

namespace Tunables {
class ITunables;
}

// Uploads a local file into one of the camera's files, or downloads one,
// in a pool thread while a busy indicator runs. A download lands under the
// chosen name only when it is complete.
class ZELTOSCOPE_EXPORT FileAccessDialog : public QDialog
{
    Q_OBJECT
public:
    // cameraName: the source of the log lines of failed transfers.
    FileAccessDialog(QSharedPointer<Tunables::ITunables> parameters, QWidget* parent,
                     const QString& cameraName = QString());
    ~FileAccessDialog() override;

    // The worker functions (run in a pool thread by the buttons).
    bool upload(const QString& cameraFile, const QString& localFile);
    bool download(const QString& cameraFile, const QString& localFile);
    void uploadAsync(const QString& cameraFile, const QString& localFile);
    void downloadAsync(const QString& cameraFile, const QString& localFile);

    QString errorText() const { return m_errorText; }
    QComboBox* fileList() const { return m_comboBoxFile; }
    bool isTransferring() const { return m_future.isRunning(); }
    // Where the file dialogs of the buttons open: the folder of the last file.
    static QString lastFolder();

private slots:
    void onWorkDone();
    void on_BtnDownload_clicked();
    void on_BtnUpload_clicked();
    void on_BtnClose_clicked();

private:
    void setupUi();
    void populateComboBox();
    void setButtonsEnabled(bool enabled);
    bool cancelled() const { return m_cancel.load(); }

    QSharedPointer<Tunables::ITunables> m_parameters;
    QString m_cameraName;
    QStackedWidget* m_stackedWidget = nullptr;
    QComboBox* m_comboBoxFile = nullptr;
    QPushButton* m_btnUpload = nullptr;
    QPushButton* m_btnDownload = nullptr;
    QPushButton* m_btnClose = nullptr;
    QLabel* m_spinner = nullptr;
    QString m_errorText;
    QFuture<bool> m_future;
    QMovie* m_movie = nullptr;
    QFutureWatcher<bool>* m_watcher = nullptr;
    std::atomic<bool> m_cancel{false};
};
