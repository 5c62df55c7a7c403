#pragma once

#include "firmwareupdatestepbase.h"
#include "firmwareupdatetreemodel.h"

#include <DeviceRoster/Services.h>

namespace Plugin {
namespace Flashwright {
namespace Internal {
namespace State {

// Step 3: reads the package again, matches it to every ticked camera,
// prepares one update job per fitting camera and lists them.
class CUpdateSummaryStep : public CFirmwareUpdateStepBase
{
    Q_OBJECT
public:
    CUpdateSummaryStep(QPointer<Core::Plugin::IPluginInitializer> initializer, QDialog* dialog, QState* parent);

    virtual void setCameraSelectionModel(QSharedPointer<Model::CFirmwareUpdateTreeModel> model);

protected:
    void onEntry(QEvent* event) override;

private Q_SLOTS:
    void slotDataChanged(const QModelIndex& topLeft, const QModelIndex& topRight, const QVector<int>& roles);

private:
    void updateDialog();

    QSharedPointer<Plugin::DeviceRoster::IDeviceFirmwareUpdateService> m_updateService;
    QSharedPointer<Model::CFirmwareUpdateTreeModel> m_selectionModel;
};

} // namespace State
} // namespace Internal
} // namespace Flashwright
} // namespace Plugin
