/*
 * Adds the bandwidth manager to the application's menus and runs its dialog. postInitialize
 * fetches the services, creates one action for the Tools menu and one for the device picker's
 * context menu, and offers the first to the problem assistant as a solution. Both actions lead to
 * startLinkbudget, which has running grabs stopped with the user's consent and then blocks in the
 * dialog. Selection changes in the device picker show or hide the context entry.
 */
#include "LinkbudgetPlugin.h"

#include "BandwidthDialog.h"

#include <DeviceRoster/DeviceRosterGlobal.h>
#include <DeviceRoster/Services.h>
#include <Devicepicker/Constants.h>
#include <Devicepicker/IDeviceSelectorService.h>
#include <Faultguide/IFaultguideService.h>
#include <Faultwatch/Constants.h>
#include <Hubrix/Constants.h>
#include <Hubrix/IActionContainer.h>
#include <Hubrix/ICommand.h>
#include <Hubrix/IMenuService.h>
#include <Widgetry/MessageBoxCheckable.h>
#include <Zeltoscope/Constants.h>
#include <Zeltoscope/IDeviceStateService.h>

#include <QAction>
#include <QApplication>

namespace Plugin {
namespace Linkbudget {

namespace DR = Plugin::DeviceRoster;
namespace HX = Plugin::Hubrix;

CLinkbudgetPlugin::CLinkbudgetPlugin() = default;

// The actions are children of this object and are deleted by QObject after this body, so the
// reference to the solution built on the Tools action is given up before that.
CLinkbudgetPlugin::~CLinkbudgetPlugin()
{
    m_solution.reset();
    m_deviceStateService.reset();
    m_statusService.reset();
    m_streamControlService.reset();
    m_selectorService.reset();
    m_initializer.clear();
}

// Just keeps the initializer; services are looked up in postInitialize.
bool CLinkbudgetPlugin::initialize(QPointer<Core::Plugin::IPluginInitializer> initializer)
{
    m_initializer = initializer;
    return true;
}

bool CLinkbudgetPlugin::postInitialize()
{
    // A missing initializer or menu service is no error: the plugin still reports success but adds
    // no menu entries.
    if (!m_initializer)
        return true;
    m_deviceStateService = m_initializer->getService<Plugin::Zeltoscope::IDeviceStateService>();
    m_statusService = m_initializer->getService<DR::ICameraStatusService>();
    m_streamControlService = m_initializer->getService<DR::ICameraStreamControlService>();
    m_selectorService = m_initializer->getService<Plugin::Devicepicker::IDeviceSelectorService>();
    auto menuService = m_initializer->getService<HX::IMenuService>();
    if (!menuService)
        return true;
    const HX::CContext global{Core::CId(HX::Constants::C_HUBRIX_GLOBAL)};
    const QIcon icon(QStringLiteral(":/linkbudget/Resources/Linkbudget.png"));
    // Either container can be null. An action is created only where its menu exists, so the two
    // entries do not depend on each other.
    HX::IActionContainer* context =
        menuService->actionContainer(Core::CId(Plugin::Devicepicker::Constants::ZELTOSCOPE_DEVICEPICKER_CONTEXT_MENU));
    HX::IActionContainer* tools =
        menuService->actionContainer(Core::CId(Plugin::Zeltoscope::Constants::M_ZELTOSCOPE_TOOLS));
    if (tools) {
        m_toolsAction = new QAction(icon, tr("Bandwidth Manager"), this);
        m_toolsAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_B));
        // With application scope the shortcut works in whichever window of the application is
        // active, not just the one showing the menu.
        m_toolsAction->setShortcutContext(Qt::ApplicationShortcut);
        HX::ICommand* command = menuService->registerAction(m_toolsAction, Core::CId("Linkbudget.Start"), global);
        // The menu shows the command's own action: the shortcut goes there.
        if (command)
            command->setDefaultKeySequence(m_toolsAction->shortcut());
        connect(m_toolsAction, &QAction::triggered, this, &CLinkbudgetPlugin::startLinkbudget);
        tools->addAction(command, Core::CId(Plugin::Zeltoscope::Constants::G_ZELTOSCOPE_TOOLS_TOOLS));
        // Sits inside the Tools branch because the solution triggers m_toolsAction. The ids list
        // the problems for which it is offered, such as incomplete buffers and missed frames.
        if (auto faultguide = m_initializer->getService<Plugin::Faultguide::IFaultguideService>()) {
            using namespace Plugin::Faultwatch::Constants;
            m_solution.reset(new Plugin::Faultguide::CActionBasedSolution(
                tr("Bandwidth Manager<br>The <a href=\"#\">Bandwidth Manager</a> helps you to optimize your network "
                   "settings for optimum camera performance."),
                m_toolsAction,
                {PROBLEM_ID_BUFFER_INCOMPLETE, PROBLEM_ID_BUFFER_UNDERRUN, PROBLEM_ID_FAILED_BUFFER,
                 PROBLEM_ID_MISSED_FRAME, PROBLEM_ID_OPTIMIZE_PACKET_SIZE},
                nullptr));
            faultguide->provideSolution(m_solution);
        }
    }
    if (context) {
        // A second action, not the Tools one again, so that onDeviceSelectionChanged can hide it
        // without hiding the Tools entry.
        m_contextAction = new QAction(icon, tr("Bandwidth Manager"), this);
        HX::ICommand* command =
            menuService->registerAction(m_contextAction, Core::CId("Linkbudget.Start.Context"), global);
        connect(m_contextAction, &QAction::triggered, this, &CLinkbudgetPlugin::startLinkbudget);
        context->addAction(command,
                           Core::CId(Plugin::Devicepicker::Constants::G_ZELTOSCOPE_DEVICEPICKER_CONTEXT_MENU_MISC));
    }
    if (m_selectorService)
        connect(m_selectorService.data(), &Plugin::Devicepicker::IDeviceSelectorService::selectionChanged, this,
                &CLinkbudgetPlugin::onDeviceSelectionChanged);
    return true;
}

bool CLinkbudgetPlugin::unInitialize(QPointer<Core::Plugin::IPluginInitializer>) { return true; }

void CLinkbudgetPlugin::startLinkbudget()
{
    // exec below runs its own event loop, in which an action can fire again; a second dialog must
    // not open on top of the first.
    if (m_dialog)
        return;
    // The question appears only if at least one camera is grabbing; without a status service the
    // dialog opens straight away.
    if (m_statusService && m_statusService->getCountGrabbing() != 0) {
        MessageBoxCheckable box(QStringLiteral("LinkbudgetStopGrabs"), nullptr);
        box.setWindowTitle(tr("Bandwidth Manager"));
        box.setText(tr("<p>To use the Bandwidth Manager, you have to stop continuous image acquisition as well as any "
                       "recordings on all cameras.<p/>Do you want to stop all cameras and start using the Bandwidth "
                       "Manager?"));
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::No);
        box.setIcon(QMessageBox::Question);
        box.setSaveResultOnButton(QMessageBox::Yes);
        // Any answer but Yes, closing the box included, leaves the grabs running and opens no
        // dialog.
        if (box.exec() != QMessageBox::Yes)
            return;
        if (m_streamControlService)
            m_streamControlService->stopGrabbingAll();
    }
    m_dialog = new BandwidthDialog(m_initializer, QApplication::activeWindow(), nullptr, nullptr);
    m_dialog->exec();
    // exec returns once the dialog is closed. Resetting the pointer after the delete lets the next
    // start pass the check at the top and keeps dialog() from returning a dead object.
    delete m_dialog;
    m_dialog = nullptr;
}

void CLinkbudgetPlugin::storeState()
{
    if (m_deviceStateService && !m_deviceState)
        m_deviceState = m_deviceStateService->storeStates();
}

void CLinkbudgetPlugin::restoreState()
{
    if (!m_deviceStateService || !m_deviceState)
        return;
    m_deviceStateService->restoreStates(m_deviceState);
    m_deviceState = nullptr;
}

void CLinkbudgetPlugin::onDeviceSelectionChanged(DR::BaseInfoPtr device)
{
    const auto camera = device.dynamicCast<DR::ICameraInfo>();
    // A selection that is not a camera leaves the entry as the last camera set it.
    if (!camera || !m_contextAction)
        return;
    m_contextAction->setVisible(camera->getTLType() != QLatin1String(DR::TLTypeMirrox));
}

} // namespace Linkbudget
} // namespace Plugin
