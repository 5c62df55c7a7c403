#pragma once

#include "Widgetry/INodetreeModelExtension.h"
#include "Widgetry/WidgetryGlobal.h"

#include <Bureaux/IService.h>
#include <DeviceRoster/DeviceInfo.h>
#include <Tunables/ITunables.h>

#include <QSharedPointer>

namespace Plugin {
namespace Nodetree {

// Tells the feature tree panes which devices exist, which one is active and
// when to refresh. Implemented by the plug-ins that show feature trees.
class WIDGETRY_EXPORT INodetreeControlService : public Core::Service::IService
{
    Q_OBJECT
public:
    using Core::Service::IService::IService;

    virtual void registerDevice(QSharedPointer<Plugin::DeviceRoster::IBaseInfo> device) = 0;
    virtual void unregisterDevice(QSharedPointer<Plugin::DeviceRoster::IBaseInfo> device) = 0;
    virtual void setActiveDevice(QSharedPointer<Plugin::DeviceRoster::IBaseInfo> device) = 0;
    virtual void refreshNodetree() = 0;
};

// What a feature tree pane reports: the chosen user level, the current
// parameter and texts to show.
class WIDGETRY_EXPORT INodetreeStatusService : public Core::Service::IService
{
    Q_OBJECT
public:
    using Core::Service::IService::IService;
    ~INodetreeStatusService() override;

signals:
    void visibilityChanged(GenApi::EVisibility level);
    void currentChanged(QSharedPointer<Tunables::IParameter> parameter);
    void newText(QString text);
};

} // namespace Nodetree
} // namespace Plugin
