/*
 * Puts the six feature panels and the options window they share into the host program. The
 * plugin's constructor makes the services and registers the QML types; initialize() publishes the
 * services, builds the hidden window and fills one factory per panel; postInitialize() hands the
 * factories over, and createDockPanel() makes the widget with what was injected. The order
 * matters: the QML types must be known before the window loads its source, and the services must
 * be injected before a panel is asked for. unInitialize() deletes the factories and so the
 * widgets, while the services and the window still exist.
 */
#include "NodeseekerPlugin.h"

#include "../internal/view/FeatureOptionsMenu.h"
#include "DisplayNameCache.h"
#include "Nodeseeker/Constants.h"
#include "NodeseekerWidget.h"
#include "UseCaseService.h"

#include <DeviceRoster/Services.h>
#include <Hubrix/IFeatureInstantiationService.h>
#include <Hubrix/IMenuService.h>
#include <Hubrix/IWindowService.h>
#include <Utils/PlatformInfo.h>
#include <Widgetry/NodetreeServiceClasses.h>

#include <QApplication>
#include <QDebug>
#include <QOpenGLContext>
#include <QQmlEngine>
#include <QQuickView>
#include <QSGRendererInterface>
#include <QScreen>
#include <QSettings>
#include <QStyle>

namespace Plugin {
namespace Nodeseeker {

namespace Internal {
namespace View {

CStandardIconProvider::CStandardIconProvider() : QQuickImageProvider(QQmlImageProviderBase::Pixmap) {}

// One icon id is known. Without an application style, or for another id, the caller gets a pixmap
// of the requested size with no icon drawn into it.
QPixmap CStandardIconProvider::requestPixmap(const QString& id, QSize*, const QSize& requestedSize)
{
    QIcon icon;
    if (!QApplication::style())
        return QPixmap(requestedSize);
    if (id == QLatin1String("SP_TitleBarCloseButton"))
        icon = QApplication::style()->standardIcon(QStyle::SP_TitleBarCloseButton);
    if (icon.isNull())
        return QPixmap(requestedSize);
    return icon.pixmap(requestedSize, QIcon::Normal, QIcon::Off);
}

} // namespace View
} // namespace Internal

CNodetreeWidgetFactory::CNodetreeWidgetFactory(const Core::CId& factoryId, const Core::CId& panelId,
                                               QQuickView* optionsMenuView, QObject* parent)
    : IDockPanelFactory(factoryId, parent), m_panelId(panelId), m_view(optionsMenuView)
{}

// The QPointer is null if the widget's parent has already destroyed it, so the widget is not
// deleted twice.
CNodetreeWidgetFactory::~CNodetreeWidgetFactory() { delete m_widget.data(); }

void CNodetreeWidgetFactory::injectMenuService(QSharedPointer<Plugin::Hubrix::IMenuService> service)
{
    m_menuService = service;
}

void CNodetreeWidgetFactory::injectParameterService(
    QSharedPointer<Plugin::DeviceRoster::IDeviceParameterService> service)
{
    m_parameterService = service;
}

void CNodetreeWidgetFactory::injectNodetreeControlService(QSharedPointer<Internal::CNodetreeControlService> service)
{
    m_controlService = service;
}

void CNodetreeWidgetFactory::injectNodetreeStatusService(
    QSharedPointer<Plugin::Nodetree::INodetreeStatusService> service)
{
    m_statusService = service;
}

void CNodetreeWidgetFactory::injectNodetreeUseCaseService(QSharedPointer<INodetreeUseCaseService> service)
{
    m_useCaseService = service;
}

void CNodetreeWidgetFactory::injectWindowService(QSharedPointer<Plugin::Hubrix::IWindowService> service)
{
    m_windowService = service;
}

// Without the parameter, control or use case service the product goes back unfilled and no widget
// is made. The menu, window and status services may be missing. A later call returns the same
// widget, with the title worked out afresh.
Plugin::Hubrix::SDockPanelFactoryProduct CNodetreeWidgetFactory::createDockPanel()
{
    Plugin::Hubrix::SDockPanelFactoryProduct product;
    if (!m_parameterService || !m_controlService || !m_useCaseService) {
        qDebug() << "Needed services not available, skipping...";
        return product;
    }
    // The QPointer turns null when the widget is destroyed from outside, and the next call then
    // builds a new one.
    if (!m_widget)
        m_widget = new CNodetreeWidget(m_menuService, m_controlService, m_parameterService, m_useCaseService,
                                       m_windowService, m_panelId, m_view);
    if (m_statusService) {
        // Once per widget, however often the panel is asked for.
        connect(m_widget.data(), &CNodetreeWidget::visibilityChanged, m_statusService.data(),
                &Plugin::Nodetree::INodetreeStatusService::visibilityChanged, Qt::UniqueConnection);
        connect(m_widget.data(), &CNodetreeWidget::currentChanged, m_statusService.data(),
                &Plugin::Nodetree::INodetreeStatusService::currentChanged, Qt::UniqueConnection);
        connect(m_widget.data(), &CNodetreeWidget::newText, m_statusService.data(),
                &Plugin::Nodetree::INodetreeStatusService::newText, Qt::UniqueConnection);
    }
    product.widget = m_widget.data();
    product.placement = 3;
    product.floatable = true;
    product.id = m_panelId;
    const QString dash = QStringLiteral(" \u2013 ");
    const QString id = m_panelId.toString();
    if (m_panelId == Core::CId(Constants::W_NODETREE_WIDGET_ALL)) {
        product.title = tr("Features") + dash + tr("All");
        product.inWindowMenu = true;
    } else if (m_panelId == Core::CId(Constants::W_NODETREE_WIDGET_BASIC)) {
        product.title = tr("Features") + dash + tr("Basic");
        product.inWindowMenu = true;
    } else if (Constants::W_NODETREE_WIDGET_USER_IDS.contains(id)) {
        // The title comes from the settings, under the key prefix followed by the position of the
        // id, so the third user panel reads the key ending in 2.
        QSettings settings;
        settings.beginGroup(Constants::K_GROUP);
        QString name =
            settings
                .value(Constants::K_USERTAB_NAME + QString::number(Constants::W_NODETREE_WIDGET_USER_IDS.indexOf(id)),
                       QString())
                .toString();
        settings.endGroup();
        // Qt takes a single ampersand in such a title for a shortcut mark: "R&D" has to be passed
        // as "R&&D" to show as "R&D".
        name.replace(QLatin1Char('&'), QStringLiteral("&&"));
        product.title = tr("Features") + dash + name;
        // The widget of a user tab registers its own checkable entry in the window menu.
        product.inWindowMenu = false;
    }
    return product;
}

CNodeseekerPlugin::CNodeseekerPlugin()
    : m_statusService(new Internal::CNodetreeStatusService(nullptr))
    , m_controlService(new Internal::CNodetreeControlService(nullptr))
    , m_useCaseService(new Internal::CNodetreeUseCaseService(nullptr))
{
    // The type has to be registered by name before it can travel through queued connections.
    qRegisterMetaType<Plugin::DeviceRoster::CameraInfoPtr>("Plugin::DeviceRoster::CameraInfoPtr");
    qmlRegisterType<Internal::View::CFeatureOptionsMenu>("FeatureOptionsMenu", 1, 0, "FeatureOptionsMenu");
    qmlRegisterType<Utils::PlatformInfo>("Utils", 1, 0, "PlatformInfo");
    Internal::CDisplayNameCache::init();
}

// The names are written before the services are released. Each reset drops the plugin's own
// reference; a service lives on while somebody else still holds it.
CNodeseekerPlugin::~CNodeseekerPlugin()
{
    Internal::CDisplayNameCache::persist();
    m_useCaseService.reset();
    m_controlService.reset();
    m_statusService.reset();
}

QList<CNodetreeWidgetFactory*> CNodeseekerPlugin::factories() const
{
    QList<CNodetreeWidgetFactory*> list{m_all, m_basic};
    for (auto* factory : m_user)
        list.append(factory);
    // Before initialize() and after unInitialize() the pointers are null, and callers then get an
    // empty list.
    list.removeAll(nullptr);
    return list;
}

bool CNodeseekerPlugin::initialize(QPointer<Core::Plugin::IPluginInitializer> initializer)
{
    m_initializer = initializer;
    m_useCaseService->initialize();
    if (!m_initializer)
        return false;
    m_initializer->registerService(m_statusService);
    m_initializer->registerService(m_controlService);
    m_initializer->registerService(m_useCaseService);

    // 96 DPI counts as a scale of 1. At 144 DPI the scale is 1.5 and the window below becomes 525
    // by 660 pixels.
    const double scale =
        QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->logicalDotsPerInch() / 96.0 : 1.0;
    // Without OpenGL (a virtual display, an old driver) the window draws in
    // software rather than taking the viewer down.
    QOpenGLContext probe;
    // The backend has to be chosen before the first Quick window is constructed, hence before the
    // view below.
    if (!probe.create())
        QQuickWindow::setSceneGraphBackend(QSGRendererInterface::Software);
    m_view = new QQuickView;
    // The engine takes ownership of the provider. It is added before the source is loaded, because
    // the QML may ask for an icon while it loads.
    m_view->engine()->addImageProvider(QStringLiteral("standardIcons"), new Internal::View::CStandardIconProvider);
    const QSize size(int(350 * scale), int(440 * scale));
    m_view->setMinimumSize(size);
    m_view->resize(size);
    m_view->setResizeMode(QQuickView::SizeRootObjectToView);
    m_view->setFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint
                     | Qt::WindowCloseButtonHint);
    m_view->setTitle(QStringLiteral(" "));
    m_view->setSource(QUrl(QStringLiteral("qrc:/nodeseeker/nodetreeoptionmenu.qml")));
    // A source from the resources is loaded at once, so the status is final here. A failure is
    // only logged: the root object is then missing, and the panels work without the options menu.
    if (m_view->status() == QQuickView::Error)
        for (const QQmlError& error : m_view->errors())
            qWarning().noquote() << "Options window:" << error.toString();
    m_view->setVisible(false);

    // The plugin is the parent of the factories, so they go with it even if unInitialize() is not
    // called.
    const auto make = [this](const QString& factoryName, const char* panelId) {
        return new CNodetreeWidgetFactory(
            Core::CId(QStringLiteral("Plugin"), QStringLiteral("Nodeseeker"), factoryName), Core::CId(panelId), m_view,
            this);
    };
    m_all = make(QStringLiteral("Factory All Settings"), Constants::W_NODETREE_WIDGET_ALL);
    m_basic = make(QStringLiteral("Factory Basic Settings"), Constants::W_NODETREE_WIDGET_BASIC);
    // The temporary UTF-8 text lives until make() returns, which is long enough because the id is
    // built inside the call.
    for (int n = 0; n < 4; ++n)
        m_user[n] = make(QStringLiteral("Factory User Features ") + QString::number(n),
                         Constants::W_NODETREE_WIDGET_USER_IDS[n].toUtf8().constData());
    // A service the host does not offer arrives as a null pointer, which createDockPanel() tests
    // for.
    for (CNodetreeWidgetFactory* factory : factories()) {
        factory->injectMenuService(m_initializer->getService<Plugin::Hubrix::IMenuService>());
        factory->injectParameterService(m_initializer->getService<Plugin::DeviceRoster::IDeviceParameterService>());
        factory->injectNodetreeControlService(m_controlService);
        factory->injectNodetreeStatusService(m_statusService);
        factory->injectNodetreeUseCaseService(m_useCaseService);
        factory->injectWindowService(m_initializer->getService<Plugin::Hubrix::IWindowService>());
    }
    return true;
}

bool CNodeseekerPlugin::postInitialize()
{
    if (!m_initializer)
        return false;
    if (auto instantiation = m_initializer->getService<Plugin::Hubrix::IFeatureInstantiationService>())
        for (CNodetreeWidgetFactory* factory : factories())
            instantiation->instantiateDockPanel(factory);
    // The connection is kept so that unInitialize() can undo exactly this one.
    m_focusConnection =
        connect(qApp, &QGuiApplication::focusWindowChanged, this, &CNodeseekerPlugin::onFocusWindowChanged);
    return true;
}

// Deleting a factory deletes its widget, whose destructor saves its settings and unregisters its
// actions, so this has to happen while the services are alive. Setting the pointers to null makes
// a second call harmless.
bool CNodeseekerPlugin::unInitialize(QPointer<Core::Plugin::IPluginInitializer>)
{
    disconnect(m_focusConnection);
    for (int n = 0; n < 4; ++n) {
        delete m_user[n];
        m_user[n] = nullptr;
    }
    delete m_basic;
    m_basic = nullptr;
    delete m_all;
    m_all = nullptr;
    return true;
}

void CNodeseekerPlugin::onFocusWindowChanged(QWindow* pFocusWindow)
{
    if (!m_view)
        return;
    const Qt::WindowFlags base = Qt::Tool | Qt::WindowTitleHint | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint;
    // No focus window means that another program is in front. In that case, and while a modal
    // dialog is open, the options window gives up its place on top so that it does not cover them.
    if (!pFocusWindow || QApplication::activeModalWidget()) {
        m_view->setFlags(base);
        m_view->lower();
    } else {
        m_view->setFlags(base | Qt::WindowStaysOnTopHint);
        m_view->raise();
    }
}

// A null camera leaves the active device as it was.
void CNodeseekerPlugin::onActiveWindowChanged(Plugin::DeviceRoster::CameraInfoPtr ptrCameraInfo)
{
    if (!ptrCameraInfo)
        qDebug() << "onActiveWindowChanged: ptrCameraInfo IS nullptr. Not propagating signal...";
    const Plugin::DeviceRoster::BaseInfoPtr info = ptrCameraInfo;
    if (!info) {
        qDebug() << "onActiveWindowChanged: ptrCastedCameraPointer IS nullptr. Not propagating signal...";
        return;
    }
    m_controlService->setActiveDevice(info);
}

} // namespace Nodeseeker
} // namespace Plugin
