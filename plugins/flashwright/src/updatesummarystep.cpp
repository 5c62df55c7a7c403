/*
 * Prepares the updates when the step is entered: it copies the ticked cameras, reads the chosen
 * package, asks the update service for a job per camera and hands the copies to the page's model.
 * After that the Next button follows the ticks, as a data change reaches slotDataChanged and from
 * there updateDialog. The selection model must be set before the step is entered. Without it, the
 * dialog or either service, onEntry does no more than the base class's entry work.
 */
#include "updatesummarystep.h"

#include "wizarddialogs.h"

#include <Utils/Exceptions.h>

namespace Plugin {
namespace Flashwright {
namespace Internal {
namespace State {

using Core::Logging::ELogLevel;
using Entity::CFirmwareUpdateEntity;
using Plugin::DeviceRoster::EFirmwareUpdateDirection;
using Plugin::DeviceRoster::IFirmwareUpdateInfo;

CUpdateSummaryStep::CUpdateSummaryStep(QPointer<Core::Plugin::IPluginInitializer> initializer, QDialog* dialog,
                                       QState* parent)
    : CFirmwareUpdateStepBase(initializer, dialog, parent)
{
    // Without an initializer the service stays null, and onEntry checks for that.
    if (initializer)
        m_updateService = initializer->getService<Plugin::DeviceRoster::IDeviceFirmwareUpdateService>();
}

void CUpdateSummaryStep::setCameraSelectionModel(QSharedPointer<Model::CFirmwareUpdateTreeModel> model)
{
    if (model != m_selectionModel)
        m_selectionModel = model;
}

void CUpdateSummaryStep::updateDialog()
{
    auto* dialog = qobject_cast<View::CUpdateSummaryDialog*>(getDialog().data());
    // Next is enabled while at least one camera is ticked. Without a model the button keeps its
    // state.
    if (dialog && dialog->getModel())
        dialog->updateNextButton(!dialog->getModel()->getSelectedCameraList().isEmpty());
}

void CUpdateSummaryStep::slotDataChanged(const QModelIndex&, const QModelIndex&, const QVector<int>& roles)
{
    if (roles.contains(CFirmwareUpdateEntity::SelectionStatus) || roles.contains(CFirmwareUpdateEntity::DisplayName))
        updateDialog();
}

void CUpdateSummaryStep::onEntry(QEvent* event)
{
    CFirmwareUpdateStepBase::onEntry(event);
    auto* dialog = qobject_cast<View::CUpdateSummaryDialog*>(getDialog().data());
    if (!dialog || !m_service || !m_updateService || !m_selectionModel)
        return;
    const QSharedPointer<Model::CFirmwareUpdateTreeModel> updateModel = dialog->getModel();

    // The job, version and direction set below go to copies, so the selection page's entities stay
    // as they were. The copies are plain pointers that this method must delete wherever no model
    // receives them.
    QList<CFirmwareUpdateEntity*> copies;
    for (const auto& selected : m_selectionModel->getSelectedCameraList())
        if (selected)
            copies.append(new CFirmwareUpdateEntity(*selected));

    m_service->addTemporaryLogMessage(
        ELogLevel::Info, QStringLiteral("Selected firmware update file ") + m_service->getSelectedUpdatePath());
    QVector<QSharedPointer<IFirmwareUpdateInfo>> packages;
    try {
        packages = m_updateService->getUpdates(m_service->getSelectedUpdatePath(), QString());
        for (const auto& package : packages) {
            m_service->addTemporaryLogMessage(
                ELogLevel::Info, QStringLiteral("Contains firmware update to version ") + package->getVersion());
            m_service->addTemporaryLogMessage(ELogLevel::Info,
                                              QStringLiteral("Description: ") + package->getDescription());
        }
    } catch (const Core::Exception::BaseException& e) {
        m_service->addTemporaryLogMessage(ELogLevel::Critical,
                                          QStringLiteral("Failed to open firmware update file: ") + e.getMessage());
        // No model has received the copies yet, so they are deleted here. The page's list,
        // warnings and Next button are left alone on this path.
        qDeleteAll(copies);
        return;
    }

    bool anyDowngrade = false;
    bool anySidegrade = false;
    for (CFirmwareUpdateEntity* copy : copies) {
        const auto camera = copy->getCameraInfo();
        QVector<QSharedPointer<IFirmwareUpdateInfo>> matching;
        bool sorted = false;
        // The service fills matching through the reference. The check for an empty list protects
        // the first() below.
        if (camera && m_updateService->getUpdatesMatchingTheDevice(camera, packages, matching, sorted)
            && !matching.isEmpty()) {
            const auto job = m_updateService->update(camera, matching.first());
            // A camera without a job is only logged. Its copy stays in the list that goes to the
            // model, with no job, version or direction set here.
            if (!job) {
                m_service->addTemporaryLogMessage(
                    ELogLevel::Critical,
                    QStringLiteral("No compatible firmware update found for %1 %2: %3")
                        .arg(camera->getModelName(), camera->getUserDefinedName(), camera->errorString()));
                continue;
            }
            copy->setDeviceFirmwareUpdate(job);
            // The version is read from the job, so the row names the firmware that the job will
            // apply.
            copy->setSelectedFirmware(job->getFirmwareUpdateInfoToApply()->getVersion());
            const EFirmwareUpdateDirection direction = job->getFirmwareUpdateDirection();
            copy->setUpdateDetails(direction);
            // The flags gather over all cameras, and one is enough to set them: update, downgrade,
            // update leaves anyDowngrade true and anySidegrade false.
            anySidegrade = anySidegrade || direction == EFirmwareUpdateDirection::Sidegrade;
            anyDowngrade = anyDowngrade || direction == EFirmwareUpdateDirection::Downgrade;
            const QString verb = direction == EFirmwareUpdateDirection::Sidegrade ? QStringLiteral("reinstall")
                : direction == EFirmwareUpdateDirection::Downgrade                ? QStringLiteral("downgrade")
                                                                                  : QStringLiteral("update");
            m_service->addTemporaryLogMessage(
                ELogLevel::Info,
                QStringLiteral("Created update: Update will %1 camera %2 %3 with version %4 to version %5")
                    .arg(verb, camera->getModelName(), camera->getFriendlyName(),
                         copy->getData(CFirmwareUpdateEntity::CurrentFirmware).toString(),
                         job->getFirmwareUpdateInfoToApply()->getVersion()));
        } else if (camera) {
            m_service->addTemporaryLogMessage(
                ELogLevel::Critical,
                QStringLiteral("No compatible firmware update found for %1 %2: %3")
                    .arg(camera->getModelName(), camera->getUserDefinedName(), camera->errorString()));
        }
    }
    dialog->updateDowngradeInfo(anyDowngrade);
    dialog->updateSidegradeInfo(anySidegrade);
    if (updateModel) {
        // This method runs at each entry, and without the disconnect every further entry would add
        // a connection and call the slot once more per change. Disconnecting before the list is
        // filled also keeps the filling from calling the slot row by row.
        disconnect(updateModel.data(), SIGNAL(dataChanged(const QModelIndex&, const QModelIndex&, const QVector<int>&)),
                   this, SLOT(slotDataChanged(const QModelIndex&, const QModelIndex&, const QVector<int>&)));
        updateModel->setCameraDeviceList(copies);
        connect(updateModel.data(), SIGNAL(dataChanged(const QModelIndex&, const QModelIndex&, const QVector<int>&)),
                this, SLOT(slotDataChanged(const QModelIndex&, const QModelIndex&, const QVector<int>&)));
    } else {
        qDeleteAll(copies);
    }
    // This must follow the filling, because the page expands the rows that the model holds at this
    // moment.
    dialog->setModel(updateModel);
    // Changes made while the signal was disconnected did not reach the slot, so the button is set
    // once here.
    updateDialog();
}

} // namespace State
} // namespace Internal
} // namespace Flashwright
} // namespace Plugin
