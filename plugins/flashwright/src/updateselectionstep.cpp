/*
 * On entry, hands the support address to the page and empties the update model before the base
 * class's entry work runs.
 */
#include "updateselectionstep.h"

#include "wizarddialogs.h"

namespace Plugin {
namespace Flashwright {
namespace Internal {
namespace State {

CUpdateSelectionStep::CUpdateSelectionStep(QPointer<Core::Plugin::IPluginInitializer> initializer, QDialog* dialog,
                                           QState* parent)
    : CFirmwareUpdateStepBase(initializer, dialog, parent)
{}

void CUpdateSelectionStep::setCameraUpdateModel(QSharedPointer<Model::CFirmwareUpdateTreeModel> model)
{
    if (model != m_model)
        m_model = model;
}

void CUpdateSelectionStep::onEntry(QEvent* event)
{
    // The cast gives null for a dialog of another type; the address is then skipped, but the list
    // is still emptied.
    if (auto* dialog = qobject_cast<View::CUpdateSelectionDialog*>(getDialog().data()))
        if (m_service)
            dialog->setVardekSupportUrl(m_service->getVardekSupportUrl());
    if (m_model)
        m_model->setCameraDeviceList({});
    CFirmwareUpdateStepBase::onEntry(event);
}

} // namespace State
} // namespace Internal
} // namespace Flashwright
} // namespace Plugin
