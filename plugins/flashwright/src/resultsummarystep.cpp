/*
 * Shows the outcome when the state machine enters this state, reading the links and failure
 * message from the service and the counts from the dialog's model, and empties the update model on
 * leaving.
 */
#include "resultsummarystep.h"

#include "wizarddialogs.h"

#include <QCoreApplication>

namespace Plugin {
namespace Flashwright {
namespace Internal {
namespace State {

CResultSummaryStep::CResultSummaryStep(QPointer<Core::Plugin::IPluginInitializer> initializer, QDialog* dialog,
                                       QState* parent)
    : CFirmwareUpdateStepBase(initializer, dialog, parent)
{}

void CResultSummaryStep::setCameraUpdateModel(QSharedPointer<Model::CFirmwareUpdateTreeModel> model)
{
    if (model != m_model)
        m_model = model;
}

void CResultSummaryStep::onEntry(QEvent* event)
{
    CFirmwareUpdateStepBase::onEntry(event);
    auto* dialog = qobject_cast<View::CResultSummaryDialog*>(getDialog().data());
    if (!dialog || !m_service)
        return;
    dialog->updateView();
    dialog->setInfoTextData(m_service->getVardekSupportUrl(), m_service->getCurrentTemporaryLogFilePath());
    // The three counters are filled by reference and stay 0 without a model, in which case no
    // error text is set.
    int failed = 0, succeeded = 0, skipped = 0;
    if (dialog->getModel())
        dialog->getModel()->getModelStatistics(failed, succeeded, skipped);
    if (failed > 0) {
        // A named local keeps the UTF-8 bytes alive while translate reads them. With 1 failed and
        // 2 skipped, the last argument is false.
        const QByteArray message = m_service->getUpdateFailureMessage().toUtf8();
        dialog->setErrorTextData(QCoreApplication::translate("Plugin::Flashwright::Internal::State::CResultSummaryStep",
                                                             message.constData()),
                                 skipped == 0);
    }
}

void CResultSummaryStep::onExit(QEvent* event)
{
    if (m_model)
        m_model->setCameraDeviceList({});
    CFirmwareUpdateStepBase::onExit(event);
}

} // namespace State
} // namespace Internal
} // namespace Flashwright
} // namespace Plugin
