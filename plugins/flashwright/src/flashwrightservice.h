#pragma once

#include "firmwareupdatetreemodel.h"
#include "iflashwrightservice.h"

#include <Ventrix/IPluginInitializer.h>

#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QPointer>
#include <QStateMachine>

namespace Plugin {
namespace Flashwright {
namespace Internal {
namespace View {
class CCameraSelectionDialog;
class CUpdateSelectionDialog;
class CUpdateSummaryDialog;
class CFirmwareUpdateDialog;
class CResultSummaryDialog;
} // namespace View

namespace Service {

// The firmware update wizard: its pages, models and state machine, the
// camera the device picker selected, the chosen package, the shared page
// geometry and the temporary log of each run.
class CFlashwrightService : public IFlashwrightService
{
    Q_OBJECT
public:
    CFlashwrightService(QPointer<Core::Plugin::IPluginInitializer> initializer, QObject* parent);
    ~CFlashwrightService() override;

    bool postInitialize() override;
    void startFlashwright() override;
    QString getVardekSupportUrl() const override;
    QSharedPointer<Plugin::DeviceRoster::ICameraInfo> getSelectedCamera() const override;
    void setSelectedCamera(QSharedPointer<Plugin::DeviceRoster::ICameraInfo> camera) override;
    bool isCompatibleCamera(QSharedPointer<Plugin::DeviceRoster::ICameraInfo> camera) override;
    QString getSelectedUpdatePath() const override;
    void openTemporaryLogFile() override;
    QString addTemporaryLogMessage(Core::Logging::ELogLevel const& level, QString const& message) override;
    QString getCurrentTemporaryLogFilePath() const override;
    QString getUpdateFailureMessage() const override;
    void setUpdateFailureMessage(QString const& message) override;
    void closeTemporaryLogFile() override;
    void setDialogPos(QPoint const& pos) override;
    QPoint getDialogPos() const override;
    void setDialogSize(QSize const& size) override;
    QSize getDialogSize() const override;
    void setDialogWindowState(Qt::WindowStates const& state) override;
    Qt::WindowStates getDialogWindowState() const override;

    static const QMap<Core::Logging::ELogLevel, QString> LOGLEVEL_TO_I18N_KEYS_MAP;

    // For tests and the wizard's own pages.
    QStateMachine* stateMachine() const { return m_stateMachine; }
    QSharedPointer<Model::CFirmwareUpdateTreeModel> cameraSelectionModel() const { return m_cameraSelectionModel; }
    QSharedPointer<Model::CFirmwareUpdateTreeModel> cameraUpdateModel() const { return m_cameraUpdateModel; }
    QList<QDialog*> dialogs() const;
    // Deletes the state machine and its steps now (they hold the service).
    void releaseStateMachine();

public Q_SLOTS:
    void onEnumerationChanged() override;

private Q_SLOTS:
    void onRefreshCameraTreeClicked();
    void onBrowseClicked();
    void onPathChanged(QString const& filePath);

private:
    void initializeDialogs();
    void initializeStateMachine();
    void refreshCameraSelectionModel(const QVector<Plugin::DeviceRoster::TransportLayerInfoPtr>& layers);
    void checkCompatibility(QFileInfo const& file);

    View::CCameraSelectionDialog* m_cameraSelectionDialog = nullptr;
    View::CUpdateSelectionDialog* m_updateSelectionDialog = nullptr;
    View::CUpdateSummaryDialog* m_updateSummaryDialog = nullptr;
    View::CFirmwareUpdateDialog* m_firmwareUpdateDialog = nullptr;
    View::CResultSummaryDialog* m_resultSummaryDialog = nullptr;
    QPointer<QStateMachine> m_stateMachine;
    QPointer<Core::Plugin::IPluginInitializer> m_initializer;
    QSharedPointer<Plugin::DeviceRoster::ICameraInfo> m_selectedCamera;
    QSharedPointer<Model::CFirmwareUpdateTreeModel> m_cameraSelectionModel;
    QSharedPointer<Model::CFirmwareUpdateTreeModel> m_cameraUpdateModel;
    QString m_selectedUpdatePath;
    QPointer<QFile> m_temporaryLogFile;
    QString m_temporaryLogFilePath; // a file opened by handle forgets its name
    QString m_updateFailureMessage;
    QPoint m_dialogPos{0, 0};
    QSize m_dialogSize{-1, -1};
    Qt::WindowStates m_dialogWindowState = Qt::WindowNoState;
    // The last answered compatibility check: it closes and re-opens the
    // camera, so it runs once per package (path, size, time) and camera, not
    // per keystroke or showing of the page; a new run of the wizard checks
    // afresh.
    QString m_checkedKey;
    bool m_checkedAnswered = false;
    QVector<QSharedPointer<Plugin::DeviceRoster::IFirmwareUpdateInfo>> m_checkedMatching;
};

} // namespace Service
} // namespace Internal
} // namespace Flashwright
} // namespace Plugin
