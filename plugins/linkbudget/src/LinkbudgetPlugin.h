/*
 * Declares the plugin object that ties the bandwidth manager to the application's menus. It is set
 * up in two steps, initialize to keep the initializer and postInitialize to fetch services and
 * create the actions, and it holds the dialog for as long as that is open.
 */
#pragma once

#include <DeviceRoster/DeviceInfo.h>
#include <Ventrix/ALocalizedPlugin.h>
#include <Ventrix/PluginIid.h>

#include <QPointer>
#include <QSharedPointer>

class QAction;

namespace Plugin {
namespace DeviceRoster {
class ICameraStatusService;
class ICameraStreamControlService;
} // namespace DeviceRoster
namespace Devicepicker {
class IDeviceSelectorService;
}
namespace Zeltoscope {
class IDeviceStateService;
struct SDeviceState;
} // namespace Zeltoscope
namespace Faultguide {
class ISolution;
}

namespace Linkbudget {

class BandwidthDialog;

// Opens the bandwidth manager from the Tools menu (Ctrl+B), the device
// picker's context menu and the problem assistant's solution, after asking
// to stop grabbing cameras.
class CLinkbudgetPlugin : public Core::Plugin::ALocalizedPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID ZELTOSCOPE_PLUGIN_IID FILE "Linkbudget.json")
public:
    CLinkbudgetPlugin();
    ~CLinkbudgetPlugin() override;

    bool initialize(QPointer<Core::Plugin::IPluginInitializer> initializer) override;
    bool postInitialize() override;
    bool unInitialize(QPointer<Core::Plugin::IPluginInitializer> initializer) override;

    // Null except while startLinkbudget is running the dialog.
    BandwidthDialog* dialog() const { return m_dialog; }
    // Null until postInitialize has run, and afterwards too if the menu for the action does not
    // exist; the same holds for contextAction.
    QAction* toolsAction() const { return m_toolsAction; }
    QAction* contextAction() const { return m_contextAction; }

private Q_SLOTS:
    void startLinkbudget();
    void storeState();
    void restoreState();
    void onDeviceSelectionChanged(Plugin::DeviceRoster::BaseInfoPtr device);

private:
    // A QPointer, so it turns null by itself if the initializer is destroyed first.
    QPointer<Core::Plugin::IPluginInitializer> m_initializer;
    // Both actions have the plugin as their QObject parent, which deletes them.
    QAction* m_toolsAction = nullptr;
    QAction* m_contextAction = nullptr;
    BandwidthDialog* m_dialog = nullptr;
    QSharedPointer<Plugin::Zeltoscope::IDeviceStateService> m_deviceStateService;
    QSharedPointer<Plugin::DeviceRoster::ICameraStatusService> m_statusService;
    QSharedPointer<Plugin::DeviceRoster::ICameraStreamControlService> m_streamControlService;
    QSharedPointer<Plugin::Devicepicker::IDeviceSelectorService> m_selectorService;
    Plugin::Zeltoscope::SDeviceState* m_deviceState = nullptr;
    // Shared with the problem assistant, which receives the same pointer.
    QSharedPointer<Plugin::Faultguide::ISolution> m_solution;
};

} // namespace Linkbudget
} // namespace Plugin
