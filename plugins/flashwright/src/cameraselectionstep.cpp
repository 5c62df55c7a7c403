/*
 * Enables the Next button of the camera selection page according to whether the model has a
 * selected camera. Changes in the model arrive through slotDataChanged(), and both that slot and
 * the entry into the state lead to updateDialog(). Without a model, or with a dialog of another
 * type, the button is left alone.
 */
#include "cameraselectionstep.h"

#include "wizarddialogs.h"

namespace Plugin {
namespace Flashwright {
namespace Internal {
namespace State {

CCameraSelectionStep::CCameraSelectionStep(QPointer<Core::Plugin::IPluginInitializer> initializer, QDialog* dialog,
                                           QState* parent)
    : CFirmwareUpdateStepBase(initializer, dialog, parent)
{}

void CCameraSelectionStep::setCameraSelectionModel(QSharedPointer<Model::CFirmwareUpdateTreeModel> model)
{
    if (model == m_model)
        return;
    // Cuts every connection from the old model to this step, so that a replaced model can no
    // longer change the button.
    if (m_model)
        disconnect(m_model.data(), nullptr, this, nullptr);
    m_model = model;
    if (m_model)
        connect(m_model.data(), SIGNAL(dataChanged(const QModelIndex&, const QModelIndex&, const QVector<int>&)), this,
                SLOT(slotDataChanged(const QModelIndex&, const QModelIndex&, const QVector<int>&)));
}

void CCameraSelectionStep::updateDialog()
{
    auto* dialog = qobject_cast<View::CCameraSelectionDialog*>(getDialog().data());
    if (dialog && m_model)
        dialog->updateNextButton(!m_model->getSelectedCameraList().isEmpty());
}

void CCameraSelectionStep::slotDataChanged(const QModelIndex&, const QModelIndex&, const QVector<int>& roles)
{
    if (roles.contains(Qt::EditRole) || roles.contains(Qt::DisplayRole))
        updateDialog();
}

void CCameraSelectionStep::onEntry(QEvent* event)
{
    updateDialog();
    CFirmwareUpdateStepBase::onEntry(event);
}

} // namespace State
} // namespace Internal
} // namespace Flashwright
} // namespace Plugin
