#pragma once

#include "firmwareupdatetreemodel.h"
#include "iflashwrightservice.h"

#include <Ventrix/IPluginInitializer.h>

#include <QFinalState>
#include <QPointer>

namespace Plugin {
namespace Flashwright {
namespace Internal {
namespace State {

// The wizard's final state: empties the list of cameras to update and
// closes the run's log.
class CFirmwareUpdateDoneStep : public QFinalState
{
    Q_OBJECT
public:
    CFirmwareUpdateDoneStep(QPointer<Core::Plugin::IPluginInitializer> initializer, QState* parent);

    virtual void setCameraUpdateModel(QSharedPointer<Model::CFirmwareUpdateTreeModel> model);

protected:
    void onEntry(QEvent* event) override;

private:
    QSharedPointer<IFlashwrightService> m_service;
    QSharedPointer<Model::CFirmwareUpdateTreeModel> m_model;
};

} // namespace State
} // namespace Internal
} // namespace Flashwright
} // namespace Plugin
