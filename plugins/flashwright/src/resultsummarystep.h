#pragma once

#include "firmwareupdatestepbase.h"
#include "firmwareupdatetreemodel.h"

namespace Plugin {
namespace Flashwright {
namespace Internal {
namespace State {

// Step 5: the outcome of the run, with links to the log and to support.
class CResultSummaryStep : public CFirmwareUpdateStepBase
{
    Q_OBJECT
public:
    CResultSummaryStep(QPointer<Core::Plugin::IPluginInitializer> initializer, QDialog* dialog, QState* parent);

    virtual void setCameraUpdateModel(QSharedPointer<Model::CFirmwareUpdateTreeModel> model);

protected:
    void onEntry(QEvent* event) override;
    void onExit(QEvent* event) override;

private:
    QSharedPointer<Model::CFirmwareUpdateTreeModel> m_model;
};

} // namespace State
} // namespace Internal
} // namespace Flashwright
} // namespace Plugin
