#pragma once

#include "Widgetry/NodetreeServices.h"
#include "Widgetry/WidgetryGlobal.h"

#include <DeviceRoster/DeviceInfo.h>

class QLabel;
class QWidget;

namespace Plugin {
namespace Nodetree {
namespace Internal {

// Passes the viewer's device reports on as signals; the feature tree panes
// (the feature tree pane's and the use-case explorer's) handle them.
class WIDGETRY_EXPORT CNodetreeControlService : public INodetreeControlService
{
    Q_OBJECT
public:
    explicit CNodetreeControlService(QObject* parent = nullptr);

    void registerDevice(Plugin::DeviceRoster::BaseInfoPtr ptrInfo) override;
    void unregisterDevice(Plugin::DeviceRoster::BaseInfoPtr ptrInfo) override;
    void setActiveDevice(Plugin::DeviceRoster::BaseInfoPtr ptrInfo) override;
    void refreshNodetree() override;

signals:
    void deviceRegistered(Plugin::DeviceRoster::BaseInfoPtr ptrInfo);
    void deviceUnregistered(Plugin::DeviceRoster::BaseInfoPtr ptrInfo);
    void activeDeviceChanged(Plugin::DeviceRoster::BaseInfoPtr ptrInfo);
    void nodetreeRefreshRequested();
};

// Carries the shown tree's current parameter, text and user level to the
// other panes; the pane's factory connects the signals.
class WIDGETRY_EXPORT CNodetreeStatusService : public INodetreeStatusService
{
    Q_OBJECT
public:
    explicit CNodetreeStatusService(QObject* parent = nullptr);
};

// The feature panes (the feature tree pane and the use-case explorer's
// panels) show one device widget per registered device and this label while
// none is active; it becomes the only content of the pane's new box layout.
WIDGETRY_EXPORT QLabel* addDevicePlaceholder(QWidget* pane, const QString& text);

// Routes the control service's device reports to the pane's slots of the
// same names; a pane without a service follows no devices.
template <class Pane>
void followControlService(CNodetreeControlService* service, Pane* pane)
{
    if (!service)
        return;
    QObject::connect(service, &CNodetreeControlService::deviceRegistered, pane, &Pane::onDeviceRegistered);
    QObject::connect(service, &CNodetreeControlService::deviceUnregistered, pane, &Pane::onDeviceUnregistered);
    QObject::connect(service, &CNodetreeControlService::activeDeviceChanged, pane, &Pane::onActiveDeviceChanged);
    QObject::connect(service, &CNodetreeControlService::nodetreeRefreshRequested, pane,
                     &Pane::onNodetreeRefreshRequested);
}

} // namespace Internal
} // namespace Nodetree
} // namespace Plugin
