/*
 * Sets the image display up in two phases. initialize() makes the window factory and registers the
 * two services of this plug-in; postInitialize() then looks up the services of other plug-ins,
 * hands the ones it finds to the factory, and adds actions and option pages. One options object is
 * created there and shared by the control service and both pages, which is how an applied page
 * reaches the active window. unInitialize() withdraws the two services again, and the destructor
 * deletes the pages and drops the remaining references.
 */
#include "PicturepanePlugin.h"

#include "Picturepane/PicturepaneConstants.h"
#include "PicturepaneNodeDataModel.h"
#include "PicturepaneOptions.h"
#include "PicturepaneServices.h"
#include "PicturepaneWidgetFactory.h"

#include <DeviceRoster/Services.h>
#include <Flowbase/INodeService.h>
#include <Hubrix/Constants.h>
#include <Hubrix/IActionContainer.h>
#include <Hubrix/ICommand.h>
#include <Hubrix/IFeatureInstantiationService.h>
#include <Hubrix/IMenuService.h>
#include <Hubrix/IOptionService.h>
#include <Ventrix/IPluginInitializer.h>

#include <QAction>
#include <QFile>
#include <QIcon>

namespace Plugin {
namespace Picturepane {

namespace {
// Ids of the main window's tool bar, menus and groups (the viewer's main
// plug-in creates them).
const char ToolBarId[] = "Zeltoscope.ToolBar";
const char FileMenuId[] = "Zeltoscope.Menu.File";
const char ViewMenuId[] = "Zeltoscope.Menu.View";
const char ToolBarSaveGroup[] = "Zeltoscope.Group.ToolBar.Save";
const char FileSaveGroup[] = "Zeltoscope.Group.File.Save";
const char ToolBarZoomGroup[] = "Zeltoscope.Group.ToolBar.Zoom";
const char ViewZoomGroup[] = "Zeltoscope.Group.View.Zoom";
const char ToolBarFullScreenGroup[] = "Zeltoscope.Group.ToolBar.FullScreen";
const char ViewFullScreenGroup[] = "Zeltoscope.Group.View.FullScreen";
const char ToolBarToolsGroup[] = "Zeltoscope.Group.ToolBar.Tools";
const char ViewToolsGroup[] = "Zeltoscope.Group.View.Tools";
} // namespace

CPicturepanePlugin::CPicturepanePlugin() = default;

CPicturepanePlugin::~CPicturepanePlugin()
{
    // The pages are watched by QPointer, so data() is null if they were already deleted elsewhere,
    // and deleting null does nothing.
    delete m_gridPage.data();
    delete m_crosshairPage.data();
    m_optionService.reset();
    m_controlService.reset();
    m_statusService.reset();
}

// Has to run before postInitialize(), which uses the factory and both services without checking
// them.
bool CPicturepanePlugin::initialize(QPointer<Core::Plugin::IPluginInitializer> initializer)
{
    m_initializer = initializer;
    m_factory = new Internal::CPicturepaneWidgetFactory(Core::CId("Plugin.Zeltoscope.Picturepane"), this);
    // The shared pointer is the owner, so the service gets no QObject parent that would delete it
    // a second time. With deleteLater it is destroyed from the event loop and not in the middle of
    // the call that drops the last reference.
    m_statusService.reset(new Internal::CPicturepaneStatusService(nullptr), &QObject::deleteLater);
    if (m_initializer)
        m_initializer->registerService(m_statusService);
    m_controlService.reset(new Internal::CPicturepaneControlService(nullptr), &QObject::deleteLater);
    if (m_initializer)
        m_initializer->registerService(m_controlService);
    return true;
}

bool CPicturepanePlugin::postInitialize()
{
    // The single null argument picks the constructor that loads the stored settings. The local
    // pointer ends with this method; the control service and the pages keep the object alive.
    const auto options = QSharedPointer<Internal::CPicturepaneOptions>::create(nullptr);
    m_controlService->injectPicturepaneOptions(options);
    // Without an initializer there is nobody to ask for services, so the plug-in stays without
    // actions and pages but still reports success.
    if (!m_initializer)
        return true;
    // Each service may be absent. Its part is then skipped and the rest of the set-up goes on.
    if (auto nodeService = m_initializer->getService<Plugin::Flowbase::INodeService>()) {
        m_factory->injectNodeService(nodeService);
        nodeService->registry().registerModel<Internal::CPicturepaneNodeDataModel>(QStringLiteral("Image Viewer"));
        QFile file(QStringLiteral(":/picturepane/resources/template.json"));
        if (file.open(QIODevice::ReadOnly)) {
            const QByteArray bytes = file.readAll();
            // The text ends at the first zero byte, if there is one: the bytes 'ab', zero, 'c'
            // give 'ab'. Without a zero byte indexOf() returns -1 and the whole content is used.
            const int nul = bytes.indexOf('\0');
            nodeService->registerAutoConnectTemplate(QString::fromUtf8(nul < 0 ? bytes : bytes.left(nul)));
        }
    }
    if (auto menuService = m_initializer->getService<Plugin::Hubrix::IMenuService>()) {
        m_factory->injectActionService(menuService);
        registerDefaultActions(menuService.data());
    }
    if (auto featureService = m_initializer->getService<Plugin::Hubrix::IFeatureInstantiationService>())
        m_factory->injectFeatureService(featureService);
    if (auto statusService = m_initializer->getService<Plugin::DeviceRoster::ICameraStatusService>())
        m_factory->injectCameraStatusService(statusService);
    if (auto controlService = m_initializer->getService<Plugin::DeviceRoster::ICameraStreamControlService>())
        m_factory->injectCameraControlService(controlService);
    m_factory->injectPicturepaneStatusService(m_statusService);
    m_factory->injectPicturepaneControlService(m_controlService);
    m_crosshairPage = new Internal::CCrosshairOptionsPage(options, nullptr);
    m_gridPage = new Internal::CGridOptionsPage(options, nullptr);
    // Kept in a member because the options link created in registerDefaultActions() needs it
    // later, when it is triggered.
    m_optionService = m_initializer->getService<Plugin::Hubrix::IOptionService>();
    if (m_optionService) {
        // The option service gets a QPointer only; the pages remain the plug-in's to delete.
        m_optionService->addOptionPage(QPointer<Plugin::Hubrix::IOptionPage>(m_crosshairPage.data()));
        m_optionService->addOptionPage(QPointer<Plugin::Hubrix::IOptionPage>(m_gridPage.data()));
    }
    return true;
}

bool CPicturepanePlugin::unInitialize(QPointer<Core::Plugin::IPluginInitializer>)
{
    // Works with the initializer kept from initialize() and not with the argument. The QPointer is
    // null if that object no longer exists.
    if (m_initializer) {
        m_initializer->deRegisterService(m_statusService);
        m_initializer->deRegisterService(m_controlService);
    }
    return true;
}

// Adds one disabled placeholder per window action to the tool bar and to a menu, then registers
// two global actions. If one of the three containers is missing it returns at once, and the global
// actions are not registered either.
void CPicturepanePlugin::registerDefaultActions(Plugin::Hubrix::IMenuService* menuService)
{
    Plugin::Hubrix::IActionContainer* toolBar = menuService->actionContainer(Core::CId(ToolBarId));
    Plugin::Hubrix::IActionContainer* viewMenu = menuService->actionContainer(Core::CId(ViewMenuId));
    Plugin::Hubrix::IActionContainer* fileMenu = menuService->actionContainer(Core::CId(FileMenuId));
    if (!toolBar || !viewMenu || !fileMenu)
        return;
    // The windows register their own actions under the same ids but for their own contexts, so the
    // placeholders get a separate context here.
    const Plugin::Hubrix::CContext placeholder{m_factory->getId().withSuffix(".InitialDummy")};
    // One row describes one placeholder. The menu is a pointer found at run time, which is why the
    // table is built inside the method.
    struct SRow
    {
        const char* id;
        const char* text;
        const char* icon;
        QKeySequence shortcut;
        bool applicationWide;
        const char* toolBarGroup;
        Plugin::Hubrix::IActionContainer* menu;
        const char* menuGroup;
    };
    // QT_TR_NOOP only marks the texts for translation in this class's context; the tr() in the
    // loop does the translating.
    const SRow rows[] = {
        {Constants::A_SAVE_IMAGE, QT_TR_NOOP("Save Image..."), "Save_24.png", QKeySequence(QStringLiteral("Ctrl+S")),
         true, ToolBarSaveGroup, fileMenu, FileSaveGroup},
        {Constants::A_ZOOM_IN, QT_TR_NOOP("Zoom In"), "Zoom_plus_24.png", QKeySequence(QStringLiteral("Ctrl++")), true,
         ToolBarZoomGroup, viewMenu, ViewZoomGroup},
        {Constants::A_ZOOM_OUT, QT_TR_NOOP("Zoom Out"), "Zoom_Minus_24.png", QKeySequence(QStringLiteral("Ctrl+-")),
         true, ToolBarZoomGroup, viewMenu, ViewZoomGroup},
        {Constants::A_ZOOM_FIT, QT_TR_NOOP("Zoom to Fit"), "expand_24.png", QKeySequence(QStringLiteral("Ctrl+*")),
         true, ToolBarZoomGroup, viewMenu, ViewZoomGroup},
        {Constants::A_ZOOM_ORIGINAL, QT_TR_NOOP("Zoom 100%"), "100_24.png", QKeySequence(QStringLiteral("Ctrl+1")),
         true, ToolBarZoomGroup, viewMenu, ViewZoomGroup},
        {Constants::A_TOOGLE_FULLSCREEN, QT_TR_NOOP("Full Screen"), "Fullscreen_24.png", QKeySequence(Qt::Key_F11),
         true, ToolBarFullScreenGroup, viewMenu, ViewFullScreenGroup},
        {Constants::A_TOOGLE_CROSSHAIR, QT_TR_NOOP("Show Crosshair"), "Crosshair_24.png", QKeySequence(), false,
         ToolBarToolsGroup, viewMenu, ViewToolsGroup},
        {Constants::A_TOOGLE_GRID, QT_TR_NOOP("Show Grid"), "Grid_24.png", QKeySequence(), false, ToolBarToolsGroup,
         viewMenu, ViewToolsGroup},
    };
    for (const SRow& row : rows) {
        // The placeholders go with the plug-in.
        auto* action = new QAction(tr(row.text), this);
        action->setIcon(QIcon(QStringLiteral(":/picturepane/resources/") + QLatin1String(row.icon)));
        action->setShortcut(row.shortcut);
        // The six rows with a shortcut react wherever the focus is in the application. Crosshair
        // and grid have none and keep QAction's default context.
        if (row.applicationWide)
            action->setShortcutContext(Qt::ApplicationShortcut);
        // No slot is connected to a placeholder, so it must not look usable.
        action->setEnabled(false);
        Plugin::Hubrix::ICommand* command = menuService->registerAction(action, Core::CId(row.id), placeholder);
        toolBar->addAction(command, Core::CId(row.toolBarGroup));
        row.menu->addAction(command, Core::CId(row.menuGroup));
    }
    const Plugin::Hubrix::CContext global{Core::CId(Plugin::Hubrix::Constants::C_HUBRIX_GLOBAL)};
    // Has no text and is added to neither the tool bar nor a menu here; it is meant to be reached
    // by its shortcut.
    m_renderSwitch = new QAction(this);
    m_renderSwitch->setShortcut(QKeySequence(QStringLiteral("Ctrl+Alt+Shift+F7")));
    m_renderSwitch->setShortcutContext(Qt::ApplicationShortcut);
    menuService->registerAction(m_renderSwitch, Core::CId(Constants::A_DISBALE_RENDER), global);
    connect(m_renderSwitch, &QAction::triggered, m_controlService.data(),
            &Internal::CPicturepaneControlService::toggleDisableRendering);

    auto* optionsLink = new QAction(tr("Options..."), this);
    menuService->registerAction(optionsLink, Core::CId(Constants::A_VIEW_OPTIONS_LINK), global);
    // The service is checked at the moment of the click, because postInitialize() fetches it only
    // after this method has run, and it may be absent.
    connect(optionsLink, &QAction::triggered, this, [this] {
        if (m_optionService)
            m_optionService->showOptionsDialog(nullptr, Core::CId(Constants::O_PICTUREPANE_OPTIONS_CROSSHAIR));
    });
}

} // namespace Picturepane
} // namespace Plugin
