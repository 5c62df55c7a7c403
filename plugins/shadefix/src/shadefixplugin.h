#pragma once

#include <DeviceRoster/DeviceInfo.h>
#include <Ventrix/ALocalizedPlugin.h>
#include <Ventrix/PluginIid.h>

#include <QMap>
#include <QPair>
#include <QPointer>
#include <QSharedPointer>

class QAction;

namespace Plugin {
namespace Hubrix {
class IMenuService;
}
namespace DeviceRoster {
class ICameraStatusService;
}
namespace Shadefix {
namespace Constants {
const char A_SHADEFIX_EXECUTION[] = "Shadefix.Execution";
}
namespace Internal {
class CShadefix;
}

// Vignetting correction for every opened camera: one "Vignetting Correction"
// entry in the Camera menu, carried by one action per camera (in the
// camera's context) that starts that camera's worker.
class CShadefixPlugin : public Core::Plugin::ALocalizedPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID ZELTOSCOPE_PLUGIN_IID FILE "Shadefix.json")
public:
    CShadefixPlugin();
    ~CShadefixPlugin() override;

    bool initialize(QPointer<Core::Plugin::IPluginInitializer> initializer) override;
    bool postInitialize() override;
    bool unInitialize(QPointer<Core::Plugin::IPluginInitializer> initializer) override;

    // The worker and action of an opened camera (null when it has none).
    Internal::CShadefix* worker(const Plugin::DeviceRoster::CameraInfoPtr& camera) const;
    QAction* action(const Plugin::DeviceRoster::CameraInfoPtr& camera) const;

private Q_SLOTS:
    void onDeviceOpened(Plugin::DeviceRoster::BaseInfoPtr info);
    void onDeviceClosed(Plugin::DeviceRoster::BaseInfoPtr info);

private:
    QPointer<Core::Plugin::IPluginInitializer> m_initializer;
    QMap<QSharedPointer<Plugin::DeviceRoster::ICameraInfo>, QPair<Internal::CShadefix*, QAction*>> m_cameras;
    QSharedPointer<Plugin::Hubrix::IMenuService> m_menuService;
    QSharedPointer<Plugin::DeviceRoster::ICameraStatusService> m_statusService;
};

} // namespace Shadefix
} // namespace Plugin
