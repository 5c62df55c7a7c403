#pragma once

#include "firmwareupdatestepbase.h"
#include "firmwareupdatetreemodel.h"

namespace Plugin {
namespace Flashwright {
namespace Internal {
namespace State {

// Step 2: the user chooses the firmware package; every entry empties the
// list of cameras to update, which step 3 builds again.
class CUpdateSelectionStep : public CFirmwareUpdateStepBase
{
    Q_OBJECT
public:
    CUpdateSelectionStep(QPointer<Core::Plugin::IPluginInitializer> initializer, QDialog* dialog, QState* parent);

    virtual void setCameraUpdateModel(QSharedPointer<Model::CFirmwareUpdateTreeModel> model);

protected:
    void onEntry(QEvent* event) override;

private:
    QSharedPointer<Model::CFirmwareUpdateTreeModel> m_model;
};

} // namespace State
} // namespace Internal
} // namespace Flashwright
} // namespace Plugin
