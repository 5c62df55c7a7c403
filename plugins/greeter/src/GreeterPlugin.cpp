/*
 * Ties a shared navigation controller, a QML view built on demand and the application's window
 * service together. initialize creates the controller and registers it as a service,
 * postInitialize connects the signals, and unInitialize stores the start-up choice and drops the
 * view. Showing is requested through the controller, whose showView signal leads back to
 * onShowView here, so a start-up opening and a call from another plug-in take the same path.
 */
#include "GreeterPlugin.h"

#include "MoveableQQuickWidget.h"
#include "NavigationController.h"

#include <Hubrix/IWindowService.h>

#include <QGuiApplication>
#include <QMainWindow>
#include <QQmlContext>
#include <QQmlEngine>
#include <QScreen>
#include <QSettings>

namespace Plugin {
namespace Greeter {

using Internal::CMoveableQQuickWidget;
using Internal::NavigationController;

CGreeterPlugin::CGreeterPlugin(QObject* parent) : ALocalizedPlugin(parent) {}

// The body runs before the members are destroyed, so the view goes while the controller it points
// to is still held. After unInitialize the pointer is null and this does nothing.
CGreeterPlugin::~CGreeterPlugin() { delete m_view; }

// The version is part of the key, so another version number finds no stored choice and falls back
// to the default, not skipped.
QString CGreeterPlugin::skipKey()
{
    return QStringLiteral("SkipGreeter_") + QStringLiteral("6.2.3").replace(QLatin1Char('.'), QLatin1Char('-'));
}

bool CGreeterPlugin::initialize(QPointer<Core::Plugin::IPluginInitializer> initializer)
{
    if (!initializer)
        return false;
    m_initializer = initializer;
    m_controller = NavigationController::create();
    initializer->registerService(m_controller->greeterService());
    return true;
}

bool CGreeterPlugin::postInitialize()
{
    // Direct, so the view has already been shown when the controller's emit returns.
    connect(m_controller.data(), &NavigationController::showView, this, &CGreeterPlugin::onShowView,
            Qt::DirectConnection);
    connect(m_controller.data(), &NavigationController::hideView, this, &CGreeterPlugin::onHideView,
            Qt::DirectConnection);
    // A choice the user makes in the view is stored at the end.
    connect(m_controller.data(), &NavigationController::showAtStartupChanged, this,
            [this] { m_showAtStartupKnown = true; });
    if (m_initializer) {
        const auto windows = m_initializer->getServices<Plugin::Hubrix::IWindowService>();
        if (!windows.isEmpty())
            m_windowService = windows.first();
    }
    // Queued, so the dialog opens from the event loop and not inside the window service's own
    // emit.
    if (m_windowService)
        connect(m_windowService.data(), &Plugin::Hubrix::IWindowService::windowShown, this,
                &CGreeterPlugin::onWindowShown, Qt::QueuedConnection);
    return true;
}

bool CGreeterPlugin::unInitialize(QPointer<Core::Plugin::IPluginInitializer>)
{
    // Without a choice read or made (no window service: the dialog never
    // had its start-up chance) nothing is stored.
    if (m_controller && m_showAtStartupKnown) {
        QSettings settings;
        settings.beginGroup(QStringLiteral("Greeter"));
        settings.setValue(skipKey(), !m_controller->showAtStartup());
        settings.endGroup();
    }
    if (m_view) {
        m_view->hide();
        delete m_view;
        m_view = nullptr;
    }
    return true;
}

void CGreeterPlugin::onWindowShown()
{
    QSettings settings;
    settings.beginGroup(QStringLiteral("Greeter"));
    const bool skip = settings.value(skipKey(), false).toBool();
    const bool skipAll = settings.value(QStringLiteral("SkipAllHints"), false).toBool();
    settings.endGroup();
    m_controller->setShowAtStartup(!skip);
    // A stored skip leaves showAtStartup at its initial false and emits no signal, so the flag has
    // to be set here as well.
    m_showAtStartupKnown = true;
    // applyFromTabsIsNeeded also switches pages. The short circuit calls it only when the settings
    // alone would keep the dialog closed, so otherwise the current page stays.
    if (m_controller->hasTabPages() && ((!skip && !skipAll) || m_controller->applyFromTabsIsNeeded()))
        m_controller->showWelcome();
}

void CGreeterPlugin::onShowView()
{
    // Built on the first show and reused afterwards. The context property and the pages' own
    // context set-up must come before setSource, because the QML bindings are evaluated while it
    // loads.
    if (!m_view) {
        m_view = new CMoveableQQuickWidget(m_controller.data());
        m_view->setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
        m_view->setResizeMode(QQuickWidget::SizeRootObjectToView);
        m_view->engine()->addImportPath(QStringLiteral("qrc:///greeter/qml/imports"));
        m_view->setWindowModality(Qt::ApplicationModal);
        m_view->rootContext()->setContextProperty(QStringLiteral("_navigationController"), m_controller.data());
        m_controller->initializeTabs(m_view->rootContext());
        m_view->setSource(QUrl(QStringLiteral("qrc:///greeter/qml/Greeter.qml")));
    }
    QMainWindow* window = m_windowService ? m_windowService->mainWindow() : nullptr;
    if (window) {
        if (QScreen* screen = QGuiApplication::screenAt(window->geometry().center())) {
            const double dpiFactor = screen->logicalDotsPerInch() / 96.0;
            // The widget later compares this value with its own DPI to notice a move to another
            // screen.
            m_controller->setDpiScaleFactor(dpiFactor);
            double factor = dpiFactor;
            const QRect rect = Internal::dialogRectangle(screen->geometry(), dpiFactor, &factor);
            m_controller->setScaleFactor(factor);
            m_view->setGeometry(rect);
        }
    }
    m_view->show();
}

void CGreeterPlugin::onHideView()
{
    if (m_view)
        m_view->hide();
}

} // namespace Greeter
} // namespace Plugin
