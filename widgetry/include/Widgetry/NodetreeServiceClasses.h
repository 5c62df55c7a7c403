#pragma once

#include "Widgetry/NodetreeServices.h"
#include "Widgetry/WidgetryGlobal.h"

#include <DeviceRoster/DeviceInfo.h>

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

} // namespace Internal
} // namespace Nodetree
} // namespace Plugin
