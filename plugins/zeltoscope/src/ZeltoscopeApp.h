#pragma once

#include "Zeltoscope/ILoggingService.h"
#include "Zeltoscope/ZeltoscopeGlobal.h"

#include <DeviceRoster/Services.h>
#include <Hubrix/IMenuService.h>
#include <Hubrix/IOptionService.h>
#include <Hubrix/IWindowService.h>
#include <Ventrix/IPluginInfoService.h>
#include <Ventrix/IPluginInitializer.h>

#include <QObject>
#include <QPointer>
#include <QSharedPointer>

#include <Widgetry/AsyncErrorQueue.h>

class QAction;
class QStatusBar;
class QWidget;

namespace Plugin {
namespace Zeltoscope {

class CZeltoscopeCameraHandler;
namespace Internal {
class CGeneralOptionPage;
class CLanguageOptionPage;
class CMirroxOptionsPage;
} // namespace Internal

// The main window's command structure: tool bar, menu bar, menus and their
// groups, the application's own actions, the option pages, the error
// display and the camera command handler.
class ZELTOSCOPE_EXPORT CZeltoscopeApp : public QObject
{
    Q_OBJECT
public:
    CZeltoscopeApp(const QPointer<Core::Plugin::IPluginInitializer>& initializer, QObject* parent);
    ~CZeltoscopeApp() override;

    bool postInitialize();
    QStatusBar* statusBar() const;
    CZeltoscopeCameraHandler* cameraHandler() const { return m_handler.data(); }
    // Withdraws the services this object registered (at unInitialize).
    void releaseServices(const QPointer<Core::Plugin::IPluginInitializer>& initializer);

    QAction* optionsAction() const { return m_optionsAction; }
    Internal::CMirroxOptionsPage* mirroxPage() const;
    Internal::CGeneralOptionPage* generalPage() const;
    Internal::CLanguageOptionPage* languagePage() const;

    // The log level and icon of an error report's severity.
    static Core::Logging::ELogLevel logLevelOfSeverity(int severity);
    static QString iconOfSeverity(int severity);

public slots:
    // An error report of the global error queue: one application-modal box
    // and, unless its reporter logged it under its camera or tool, one log
    // line under "Zeltoscope".
    void onDisplayError(AsyncErrorQueue::ErrorSeverity severity, QString text, QString details, QWidget* parent,
                        bool logged);
    void forceRefreshEnumeration();

private:
    void registerDefaultMenues();
    void registerDefaultActions();
    void showOptionsTriggered();
    void resetWindowLayoutTriggered();
    void aboutPluginsTriggered();
    void aboutZeltoscopeTriggered();

    QSharedPointer<Core::Plugin::IPluginInfoService> m_pluginInfoService;
    QSharedPointer<Plugin::Hubrix::IMenuService> m_menuService;
    QSharedPointer<Plugin::Hubrix::IOptionService> m_optionService;
    QSharedPointer<ILoggingService> m_loggingService;
    QSharedPointer<Plugin::Hubrix::IWindowService> m_windowService;
    QSharedPointer<Plugin::DeviceRoster::ICameraEnumerationService> m_enumerationService;
    // The handler's one owner (it is also registered as a service).
    QSharedPointer<CZeltoscopeCameraHandler> m_handler;
    QStatusBar* m_statusBar = nullptr;
    QPointer<Internal::CGeneralOptionPage> m_generalPage;
    QPointer<Internal::CLanguageOptionPage> m_languagePage;
    QPointer<Internal::CMirroxOptionsPage> m_mirroxPage;
    QAction* m_exitAction = nullptr;
    QAction* m_optionsAction = nullptr;
};

} // namespace Zeltoscope
} // namespace Plugin
