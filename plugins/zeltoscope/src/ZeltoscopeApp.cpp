/*
 * Builds the viewer's application-wide parts: menus and tool bar, default actions, option pages,
 * the camera handler and the box for queued errors. The constructor fetches the services, creates
 * the pages, then menus, actions and the handler, which it registers as a service.
 * postInitialize() is the second stage: it completes the handler, hands over the pages and
 * finalizes the menus. After that, control arrives through signals from actions, the error queue
 * and the camera-count page. releaseServices() withdraws the handler while this object still holds
 * it.
 */
#include "ZeltoscopeApp.h"

#include "CameraHandler.h"
#include "OptionPages.h"
#include "PluginDialog.h"

#include "Zeltoscope/Constants.h"

#include <Devicepicker/IDeviceSelectorService.h>
#include <Hubrix/Constants.h>
#include <Hubrix/IActionContainer.h>
#include <Hubrix/ICommand.h>
#include <Hubrixparts/AboutDialog.h>
#include <Zelto/ZeltoBase.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>
#include <QPixmap>
#include <QSettings>
#include <QStatusBar>
#include <QTimer>

namespace Plugin {
namespace Zeltoscope {

namespace HX = Plugin::Hubrix;
using namespace Constants;

CZeltoscopeApp::CZeltoscopeApp(const QPointer<Core::Plugin::IPluginInitializer>& initializer, QObject* parent)
    : QObject(parent)
{
    // Makes the pointer type known to Qt's meta-type system by name, which a queued connection
    // needs to carry it, such as the parent widget given to onDisplayError().
    qRegisterMetaType<QWidget*>("QWidget*");
    // Without an initializer no service is fetched. Menus and actions are then left out, as both
    // register methods return when there is no menu service.
    if (initializer) {
        m_pluginInfoService = initializer->getService<Core::Plugin::IPluginInfoService>();
        m_menuService = initializer->getService<HX::IMenuService>();
        m_optionService = initializer->getService<HX::IOptionService>();
        m_loggingService = initializer->getService<ILoggingService>();
        m_windowService = initializer->getService<HX::IWindowService>();
        m_enumerationService = initializer->getService<Plugin::DeviceRoster::ICameraEnumerationService>();
    }
    m_statusBar = new QStatusBar(nullptr);
    const auto selector =
        initializer ? initializer->getService<Plugin::Devicepicker::IDeviceSelectorService>() : nullptr;
    // The pages get no parent, so this object owns them and deletes them in its destructor.
    m_generalPage = new Internal::CGeneralOptionPage(selector, nullptr);
    m_languagePage = new Internal::CLanguageOptionPage(nullptr);
    m_mirroxPage = new Internal::CMirroxOptionsPage(nullptr);
    // Menus come before actions: registerDefaultActions() looks the containers up by the ids that
    // are created here.
    registerDefaultMenues();
    registerDefaultActions();
    connect(GetTheGlobalAsyncErrorQueue(), &AsyncErrorQueue::displayError, this, &CZeltoscopeApp::onDisplayError);
    connect(m_mirroxPage.data(), &Internal::CMirroxOptionsPage::requestEnumeration, this,
            &CZeltoscopeApp::forceRefreshEnumeration);
    // The handler is only constructed here; its delayedServiceInitialization() waits for
    // postInitialize().
    m_handler.reset(new CZeltoscopeCameraHandler(initializer, nullptr));
    if (initializer)
        initializer->registerService(m_handler);
}

CZeltoscopeApp::~CZeltoscopeApp()
{
    // The handler is let go before the pages. This drops just this object's hold on it: a
    // registration still in place is undone by releaseServices(), not here.
    m_handler.reset();
    // Deleting is harmless if a page is already gone, because the guarded pointer then yields
    // null.
    delete m_generalPage.data();
    delete m_languagePage.data();
    delete m_mirroxPage.data();
}

// The initializer is not kept from the constructor, so the caller passes it again. Once the
// handler has been reset there is nothing left to withdraw and the call does nothing.
void CZeltoscopeApp::releaseServices(const QPointer<Core::Plugin::IPluginInitializer>& initializer)
{
    if (initializer && m_handler)
        initializer->deRegisterService(m_handler);
}

QStatusBar* CZeltoscopeApp::statusBar() const { return m_statusBar; }

Internal::CMirroxOptionsPage* CZeltoscopeApp::mirroxPage() const { return m_mirroxPage.data(); }
Internal::CGeneralOptionPage* CZeltoscopeApp::generalPage() const { return m_generalPage.data(); }
Internal::CLanguageOptionPage* CZeltoscopeApp::languagePage() const { return m_languagePage.data(); }

// Creates the containers and their named groups but no entries. The group ids are the contract
// with registerDefaultActions(), which places separators and commands by the same ids.
void CZeltoscopeApp::registerDefaultMenues()
{
    if (!m_menuService)
        return;
    HX::IActionContainer* toolBar = m_menuService->createToolBar(ZELTOSCOPE_TOOL_BAR, 4);
    for (const char* group : {G_ZELTOSCOPE_TOOLBAR_CONTROL, G_ZELTOSCOPE_TOOLBAR_SAVE, G_ZELTOSCOPE_TOOLBAR_STREAM,
                              G_ZELTOSCOPE_TOOLBAR_ZOOM, G_ZELTOSCOPE_TOOLBAR_FULLSCREEN, G_ZELTOSCOPE_TOOLBAR_TOOLS,
                              G_ZELTOSCOPE_TOOLBAR_OTHER, G_ZELTOSCOPE_TOOLBAR_FUNCTIONS})
        toolBar->appendGroup(group);
    HX::IActionContainer* menuBar = m_menuService->createMenuBar(ZELTOSCOPE_MENU_BAR, 1);
    for (const char* group : {G_ZELTOSCOPE_FILE, G_ZELTOSCOPE_VIEW, G_ZELTOSCOPE_CAMERA, G_ZELTOSCOPE_TOOLS,
                              G_ZELTOSCOPE_WINDOW, G_ZELTOSCOPE_HELP})
        menuBar->appendGroup(group);

    // One row describes a top-level menu: its id, the menu bar group it goes into, its title,
    // whether it is marked as filled by plug-ins, and its own groups in order.
    struct MenuRow
    {
        const char* id;
        const char* group;
        QString title;
        bool flag;
        QList<const char*> groups;
    };
    const QList<MenuRow> menus = {
        {M_ZELTOSCOPE_FILE, G_ZELTOSCOPE_FILE, tr("&File"), false, {G_ZELTOSCOPE_FILE_SAVE, G_ZELTOSCOPE_FILE_OTHER}},
        {M_ZELTOSCOPE_VIEW,
         G_ZELTOSCOPE_VIEW,
         tr("&View"),
         false,
         {G_ZELTOSCOPE_VIEW_ZOOM, G_ZELTOSCOPE_VIEW_FULLSCREEN, G_ZELTOSCOPE_VIEW_LOGGING, G_ZELTOSCOPE_VIEW_TOOLS,
          G_ZELTOSCOPE_VIEW_OTHER}},
        {M_ZELTOSCOPE_CAMERA,
         G_ZELTOSCOPE_CAMERA,
         tr("&Camera"),
         false,
         {G_ZELTOSCOPE_CAMERA_CONTROL, G_ZELTOSCOPE_CAMERA_STREAM, G_ZELTOSCOPE_CAMERA_AUTOMATIC,
          G_ZELTOSCOPE_CAMERA_FEATURES, G_ZELTOSCOPE_CAMERA_OTHER, G_ZELTOSCOPE_CAMERA_TOOLS}},
        {M_ZELTOSCOPE_TOOLS,
         G_ZELTOSCOPE_TOOLS,
         tr("&Tools"),
         true,
         {G_ZELTOSCOPE_TOOLS_TOOLS, G_ZELTOSCOPE_TOOLS_EXTERNAL, G_ZELTOSCOPE_TOOLS_OPTION}},
        {M_ZELTOSCOPE_WINDOW,
         G_ZELTOSCOPE_WINDOW,
         tr("&Window"),
         true,
         {G_ZELTOSCOPE_WINDOW_WINDOWS, G_ZELTOSCOPE_WINDOW_RESTORE}},
        {M_ZELTOSCOPE_HELP,
         G_ZELTOSCOPE_HELP,
         tr("&Help"),
         false,
         {G_ZELTOSCOPE_HELP_HELP, G_ZELTOSCOPE_HELP_FILES, G_ZELTOSCOPE_HELP_SUPPORT, G_ZELTOSCOPE_HELP_ABOUT,
          G_ZELTOSCOPE_HELP_UPDATES}},
    };
    for (const MenuRow& row : menus) {
        HX::IActionContainer* menu = m_menuService->createMenu(row.id);
        menuBar->addMenu(menu, row.group);
        // The container may have no QMenu behind it; then there is no title to set.
        if (QMenu* qmenu = menu->menu())
            qmenu->setTitle(row.title);
        // Set for the Tools and Window rows.
        if (row.flag)
            menu->setFlags(HX::IActionContainer::FilledByPlugins);
        menu->setOnAllDisabledBehavior(2);
        for (const char* group : row.groups)
            menu->appendGroup(group);
    }
}

// Adds the separators, then creates each default action through the local helper and connects it
// to its handler. Everything is registered in the global context.
void CZeltoscopeApp::registerDefaultActions()
{
    if (!m_menuService)
        return;
    const HX::CContext global{Core::CId(HX::Constants::C_HUBRIX_GLOBAL)};
    HX::IActionContainer* toolBar = m_menuService->actionContainer(ZELTOSCOPE_TOOL_BAR);
    HX::IActionContainer* camera = m_menuService->actionContainer(M_ZELTOSCOPE_CAMERA);
    HX::IActionContainer* file = m_menuService->actionContainer(M_ZELTOSCOPE_FILE);
    HX::IActionContainer* help = m_menuService->actionContainer(M_ZELTOSCOPE_HELP);
    HX::IActionContainer* view = m_menuService->actionContainer(M_ZELTOSCOPE_VIEW);
    HX::IActionContainer* tools = m_menuService->actionContainer(M_ZELTOSCOPE_TOOLS);
    HX::IActionContainer* window = m_menuService->actionContainer(M_ZELTOSCOPE_WINDOW);
    // Repeats the groups of registerDefaultMenues(), so a group added there needs its entry here
    // to get a separator. Of the menus' groups only G_ZELTOSCOPE_CAMERA_TOOLS is not listed.
    const QList<QPair<HX::IActionContainer*, QList<const char*>>> separators = {
        {toolBar,
         {G_ZELTOSCOPE_TOOLBAR_CONTROL, G_ZELTOSCOPE_TOOLBAR_SAVE, G_ZELTOSCOPE_TOOLBAR_STREAM,
          G_ZELTOSCOPE_TOOLBAR_ZOOM, G_ZELTOSCOPE_TOOLBAR_FULLSCREEN, G_ZELTOSCOPE_TOOLBAR_TOOLS,
          G_ZELTOSCOPE_TOOLBAR_OTHER, G_ZELTOSCOPE_TOOLBAR_FUNCTIONS}},
        {camera,
         {G_ZELTOSCOPE_CAMERA_CONTROL, G_ZELTOSCOPE_CAMERA_STREAM, G_ZELTOSCOPE_CAMERA_AUTOMATIC,
          G_ZELTOSCOPE_CAMERA_FEATURES, G_ZELTOSCOPE_CAMERA_OTHER}},
        {file, {G_ZELTOSCOPE_FILE_SAVE, G_ZELTOSCOPE_FILE_OTHER}},
        {help,
         {G_ZELTOSCOPE_HELP_HELP, G_ZELTOSCOPE_HELP_FILES, G_ZELTOSCOPE_HELP_SUPPORT, G_ZELTOSCOPE_HELP_ABOUT,
          G_ZELTOSCOPE_HELP_UPDATES}},
        {view,
         {G_ZELTOSCOPE_VIEW_ZOOM, G_ZELTOSCOPE_VIEW_FULLSCREEN, G_ZELTOSCOPE_VIEW_LOGGING, G_ZELTOSCOPE_VIEW_TOOLS,
          G_ZELTOSCOPE_VIEW_OTHER}},
        {tools, {G_ZELTOSCOPE_TOOLS_TOOLS, G_ZELTOSCOPE_TOOLS_EXTERNAL, G_ZELTOSCOPE_TOOLS_OPTION}},
        {window, {G_ZELTOSCOPE_WINDOW_WINDOWS, G_ZELTOSCOPE_WINDOW_RESTORE}},
    };
    // A container that was not found is skipped, and the others still get their separators.
    for (const auto& entry : separators)
        if (entry.first)
            for (const char* group : entry.second)
                entry.first->addSeparator(m_menuService.data(), group, global);

    // Creates an action owned by this object, registers it under its id and, if a container is
    // given, adds the resulting command to the group. It returns both: the action for connecting,
    // the command for settings such as the default key. The command can be null, the action
    // cannot.
    auto add = [&](const QString& text, const char* id, QAction::MenuRole role, const char* icon,
                   const QString& statusTip, HX::IActionContainer* container, const char* group) {
        auto* action = new QAction(text, this);
        // The role matters on macOS, where Qt moves entries such as Quit, Preferences and About
        // into the application menu; NoRole keeps an entry where it was put.
        action->setMenuRole(role);
        if (icon)
            action->setIcon(QIcon(QLatin1String(icon)));
        if (!statusTip.isEmpty())
            action->setStatusTip(statusTip);
        HX::ICommand* command = m_menuService->registerAction(action, Core::CId(id), global);
        if (container && command)
            container->addAction(command, Core::CId(group));
        return qMakePair(action, command);
    };
    auto exit = add(tr("E&xit"), A_ZELTOSCOPE_EXIT, QAction::QuitRole, nullptr, tr("Exit the application"), file,
                    G_ZELTOSCOPE_FILE_OTHER);
    m_exitAction = exit.first;
    // The key is set as the command's default, not on the action itself.
    if (exit.second)
        exit.second->setDefaultKeySequence(QKeySequence(tr("Ctrl+Q")));
    connect(m_exitAction, &QAction::triggered, qApp, &QCoreApplication::quit);

    m_optionsAction = add(tr("Options..."), A_ZELTOSCOPE_TOOLS_OPTIONS, QAction::PreferencesRole,
                          ":/zeltoscope/resources/General_16.png", tr("Edit options"), tools, G_ZELTOSCOPE_TOOLS_OPTION)
                          .first;
    connect(m_optionsAction, &QAction::triggered, this, &CZeltoscopeApp::showOptionsTriggered);

    QAction* reset = add(tr("Reset Window Layout"), A_ZELTOSCOPE_WINDOW_RESET_LAYOUT, QAction::NoRole, nullptr,
                         QString(), window, G_ZELTOSCOPE_WINDOW_RESTORE)
                         .first;
    connect(reset, &QAction::triggered, this, &CZeltoscopeApp::resetWindowLayoutTriggered);

    // Passes no container, so this action is registered but put into no menu here; the user
    // reaches it by the shortcut set below.
    QAction* plugins = add(tr("Installed Plugins"), A_ZELTOSCOPE_ABOUT_PLUGINS, QAction::PreferencesRole, nullptr,
                           QString(), nullptr, nullptr)
                           .first;
    plugins->setShortcut(QKeySequence(tr("Ctrl+Alt+Shift+P")));
    // Application-wide, so the shortcut does not depend on which of the application's windows is
    // active.
    plugins->setShortcutContext(Qt::ApplicationShortcut);
    connect(plugins, &QAction::triggered, this, &CZeltoscopeApp::aboutPluginsTriggered);

    QAction* about = add(tr("About Zeltoscope"), A_ZELTOSCOPE_ABOUT_ZELTOSCOPE, QAction::AboutRole,
                         ":/zeltoscope/resources/AboutIcon.png", QString(), help, G_ZELTOSCOPE_HELP_ABOUT)
                         .first;
    connect(about, &QAction::triggered, this, &CZeltoscopeApp::aboutZeltoscopeTriggered);

    QAction* clear = add(tr("Clear Message Log"), A_ZELTOSCOPE_VIEW_CLEAR_MESSAGES, QAction::NoRole, nullptr, QString(),
                         view, G_ZELTOSCOPE_VIEW_LOGGING)
                         .first;
    // The service is tested when the action fires, so the entry exists even without a logging
    // service and then does nothing.
    connect(clear, &QAction::triggered, this, [this]() {
        if (m_loggingService)
            m_loggingService->clearAll();
    });
}

// Second stage after construction. The pages are added before the menus are finalized, and each
// step is skipped if its service is absent. The result is true in every case, so a missing service
// or an unwritable settings folder does not stop the start.
bool CZeltoscopeApp::postInitialize()
{
    if (m_handler)
        m_handler->delayedServiceInitialization();
    if (m_optionService) {
        m_optionService->addOptionPage(m_generalPage.data());
        m_optionService->addOptionPage(m_languagePage.data());
        m_optionService->addOptionPage(m_mirroxPage.data());
        m_optionsAction->setEnabled(!m_optionService->optionPages().isEmpty());
    }
    if (m_menuService)
        m_menuService->finalizeInitialization();
    // The first arg() call fills %1 and %2 together, the second fills the remaining %3, which
    // gives "Zeltoscope", the version and "64-Bit".
    Core::Logging::logInfo(tr("%1 %2 %3-Bit has been started.")
                               .arg(QStringLiteral("Zeltoscope"), QLatin1String(ZELTOSCOPE_VERSION))
                               .arg(64),
                           QStringLiteral("Zeltoscope"));
    // A settings folder this run cannot write (read-only, another user's,
    // one that cannot be made) keeps nothing the user changes: said at the
    // start, not found out at the next start.
    const QSettings settings;
    // absolutePath() cuts off the file name and leaves the folder. It is tested separately from
    // the settings object, so that a missing folder or one without write permission is reported
    // too.
    const QFileInfo folder(QFileInfo(settings.fileName()).absolutePath());
    if (!settings.isWritable() || !folder.isDir() || !folder.isWritable())
        Core::Logging::log(Core::Logging::ELogLevel::Warning,
                           tr("The settings file %1 cannot be written: the settings changed in this run are not kept.")
                               .arg(QDir::toNativeSeparators(settings.fileName())),
                           QStringLiteral("Zeltoscope"));
    return true;
}

// ------------------------------------------------------------ error display

Core::Logging::ELogLevel CZeltoscopeApp::logLevelOfSeverity(int severity)
{
    // The numbers are AsyncErrorQueue severities. Unlisted ones fall to Info, so 40 and 50 are
    // logged as Info, matching the icon iconOfSeverity() gives them.
    switch (severity) {
    case 10:
    case 20:
        return Core::Logging::ELogLevel::Critical;
    case 30:
        return Core::Logging::ELogLevel::Warning;
    case 60:
        return Core::Logging::ELogLevel::Debug;
    default:
        return Core::Logging::ELogLevel::Info;
    }
}

QString CZeltoscopeApp::iconOfSeverity(int severity)
{
    // Follows the grouping of logLevelOfSeverity(), except that numbers not listed get no icon: 60
    // is logged as Debug and shown without one.
    switch (severity) {
    case 10:
    case 20:
        return QStringLiteral(":/widgetry/Resources/Error_32.png");
    case 30:
        return QStringLiteral(":/widgetry/Resources/Warning_32_black.png");
    case 40:
    case 50:
        return QStringLiteral(":/widgetry/Resources/Info_32.png");
    default:
        return QString();
    }
}

// Logs a queued error, unless the sender says that is done, and shows it in a modal box. The call
// returns only when the user closes the box.
void CZeltoscopeApp::onDisplayError(AsyncErrorQueue::ErrorSeverity severity, QString text, QString details,
                                    QWidget* parent, bool logged)
{
    // A box lays its whole text out: a text of megabytes would hold the
    // viewer for many seconds.
    text = Core::Logging::boundedText(text);
    details = Core::Logging::boundedText(details);
    if (!logged) {
        // Both texts go in with one arg() call, so a "%2" inside the error text is not taken for a
        // placeholder. "Grab failed" with the details "timeout" is logged as "Grab failed
        // (timeout)"; without details the brackets are left out.
        const QString message = details.isEmpty() ? text : QStringLiteral("%1 (%2)").arg(text, details);
        Core::Logging::log(logLevelOfSeverity(severity), message, QStringLiteral("Zeltoscope"));
    }
    QMessageBox box(parent);
    box.setWindowModality(Qt::ApplicationModal);
    box.setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint);
    const QString icon = iconOfSeverity(severity);
    // An empty pixmap shows no icon.
    box.setIconPixmap(icon.isEmpty() ? QPixmap() : QPixmap(icon));
    box.setWindowTitle(QStringLiteral("Zeltoscope"));
    // Error texts carry camera and file texts: they are shown as they are,
    // never read as markup.
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
    // Details of nothing but white space would open an empty section, so they are left out.
    if (!details.trimmed().isEmpty())
        box.setDetailedText(details);
    box.setStandardButtons(QMessageBox::Close);
    box.setDefaultButton(QMessageBox::Close);
    box.exec();
}

// Answers the camera-count page. The count comes from this process's environment, not from the
// signal: "2" gives 2, while an unset variable or one that is no number gives 0. The handler hears
// of the new count before the rescan starts.
void CZeltoscopeApp::forceRefreshEnumeration()
{
    if (m_handler)
        m_handler->tellOpenCamerasNoLongerEmulated(qEnvironmentVariableIntValue("ZELTO_MIRROX"));
    if (m_enumerationService)
        m_enumerationService->forceUpdate();
}

void CZeltoscopeApp::showOptionsTriggered()
{
    // Opens the options dialog at the general page, over the active window.
    if (m_optionService)
        m_optionService->showOptionsDialog(QApplication::activeWindow(), Core::CId(O_ZELTOSCOPE_OPTIONS_GENERAL));
}

void CZeltoscopeApp::resetWindowLayoutTriggered()
{
    // Taken before the box opens, because the box itself becomes the active window while it is
    // shown.
    QWidget* active = QApplication::activeWindow();
    QMessageBox box(active);
    box.setWindowTitle(tr("Reset Window Layout"));
    box.setText(tr("<p>This action restores the default window layout. Current window layout settings will not be "
                   "saved.<p/>Do you want to continue?"));
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    box.setDefaultButton(QMessageBox::Yes);
    box.setIconPixmap(QPixmap(QStringLiteral(":/widgetry/Resources/Warning_32_black.png")));
    // Closing the box without an answer counts as No. Without an active window or a window service
    // there is nothing to reset.
    if (box.exec() != QMessageBox::Yes || !active || !m_windowService)
        return;
    // Saved and put back around the load, so that the window keeps its place and size while the
    // layout inside it changes.
    const QByteArray geometry = active->saveGeometry();
    m_windowService->loadLayoutFile(QLatin1String(DEFAULT_LAYOUT_FILE));
    active->restoreGeometry(geometry);
    // The timer's function holds its own shared pointer, so the service outlives the wait of 100
    // ms. With this object as context, the call is dropped if the object is destroyed first.
    const QSharedPointer<HX::IWindowService> window = m_windowService;
    QTimer::singleShot(100, this, [window]() { window->refreshLayout(); });
}

void CZeltoscopeApp::aboutPluginsTriggered()
{
    // Lives on the stack and is modal. The service may be null here; closeDialog() tests for that
    // before it writes settings.
    PluginDialog dialog(m_pluginInfoService.data(), QApplication::activeWindow());
    dialog.exec();
}

// Puts the version text together from up to three lines, joined with <br/> as markup. The line
// taken from the "Hubrix" plug-in is left out if no plug-in of that name is found.
void CZeltoscopeApp::aboutZeltoscopeTriggered()
{
    Core::Plugin::PluginInfo* hubrix = nullptr;
    if (m_pluginInfoService)
        for (Core::Plugin::PluginInfo* info : m_pluginInfoService->plugins())
            if (info && info->name() == QLatin1String("Hubrix")) {
                hubrix = info;
                break;
            }
    const char* sdk = Zelto::GetZeltoVersionString();
    // A null version string leaves the text after "SDK" empty.
    QString version = QStringLiteral("Zelto C++ SDK %1").arg(sdk ? QString::fromUtf8(sdk) : QString());
    // The number is appended to the plug-in's version: "3.1" would read "3.1.8556".
    if (hubrix)
        version += QStringLiteral("<br/>Zelto Application %1.%2").arg(hubrix->version()).arg(8556);
    version += QStringLiteral("<br/>Zeltoscope %1").arg(QLatin1String(ZELTOSCOPE_VERSION));
    AboutDialog dialog(QApplication::activeWindow());
    dialog.setProductVersion(version);
    dialog.setCopyrightTimeRange(QStringLiteral("2009-2026"));
    dialog.exec();
}

} // namespace Zeltoscope
} // namespace Plugin
