#pragma once

#include "firmwareupdatestepbase.h"
#include "firmwareupdatetreemodel.h"

namespace Plugin {
namespace Flashwright {
namespace Internal {
namespace State {

// Step 1: the user ticks the cameras to update; Next is enabled while at
// least one camera is ticked.
class CCameraSelectionStep : public CFirmwareUpdateStepBase
{
    Q_OBJECT
public:
    CCameraSelectionStep(QPointer<Core::Plugin::IPluginInitializer> initializer, QDialog* dialog, QState* parent);

    virtual void setCameraSelectionModel(QSharedPointer<Model::CFirmwareUpdateTreeModel> model);

protected:
    void onEntry(QEvent* event) override;

private Q_SLOTS:
    void slotDataChanged(const QModelIndex& topLeft, const QModelIndex& topRight, const QVector<int>& roles);

private:
    void updateDialog();

    QSharedPointer<Model::CFirmwareUpdateTreeModel> m_model;
};

} // namespace State
} // namespace Internal
} // namespace Flashwright
} // namespace Plugin
