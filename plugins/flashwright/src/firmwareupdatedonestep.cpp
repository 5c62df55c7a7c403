/*
 * Cleans up after a wizard run when the state machine reaches its final state: the model gets an
 * empty device list and the service closes the temporary log file. Either part is skipped if its
 * object is missing.
 */
#include "firmwareupdatedonestep.h"

namespace Plugin {
namespace Flashwright {
namespace Internal {
namespace State {

CFirmwareUpdateDoneStep::CFirmwareUpdateDoneStep(QPointer<Core::Plugin::IPluginInitializer> initializer, QState* parent)
    : QFinalState(parent)
{
    if (initializer)
        m_service = initializer->getService<IFlashwrightService>();
}

void CFirmwareUpdateDoneStep::setCameraUpdateModel(QSharedPointer<Model::CFirmwareUpdateTreeModel> model)
{
    if (model != m_model)
        m_model = model;
}

void CFirmwareUpdateDoneStep::onEntry(QEvent*)
{
    if (m_model)
        m_model->setCameraDeviceList({});
    if (m_service)
        m_service->closeTemporaryLogFile();
}

} // namespace State
} // namespace Internal
} // namespace Flashwright
} // namespace Plugin
