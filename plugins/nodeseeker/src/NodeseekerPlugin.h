/*
 * Declares the plugin, the factory that makes one dock panel, and the image provider for the
 * options window. The plugin owns six factories and holds the three services it publishes; it
 * passes these, the host's services and the shared options window to the factories. Each factory
 * keeps them until createDockPanel() builds its widget.
 */
#pragma once

#include <Hubrix/IDockPanelFactory.h>
#include <Ventrix/ALocalizedPlugin.h>
#include <Ventrix/PluginIid.h>

#include <DeviceRoster/DeviceInfo.h>

#include <QPointer>
#include <QQuickImageProvider>
#include <QSharedPointer>

class QQuickView;
class QWindow;

namespace Plugin {
namespace Hubrix {
class IMenuService;
class IWindowService;
} // namespace Hubrix
namespace DeviceRoster {
class IDeviceParameterService;
}
namespace Nodetree {
class INodetreeStatusService;
namespace Internal {
class CNodetreeControlService;
class CNodetreeStatusService;
} // namespace Internal
} // namespace Nodetree
namespace Nodeseeker {
class CNodetreeWidget;
class INodetreeUseCaseService;
namespace Internal {
using Plugin::Nodetree::Internal::CNodetreeControlService;
using Plugin::Nodetree::Internal::CNodetreeStatusService;
class CNodetreeUseCaseService;

namespace View {
// Standard icons of the application's style for the options window's QML.
class CStandardIconProvider : public QQuickImageProvider
{
public:
    CStandardIconProvider();
    QPixmap requestPixmap(const QString& id, QSize* size, const QSize& requestedSize) override;
};
} // namespace View
} // namespace Internal

// Makes one of the explorer's panels.
class CNodetreeWidgetFactory : public Plugin::Hubrix::IDockPanelFactory
{
    Q_OBJECT
public:
    // The options window is borrowed: the factory passes it on to the widget and does not delete
    // it.
    CNodetreeWidgetFactory(const Core::CId& factoryId, const Core::CId& panelId, QQuickView* optionsMenuView,
                           QObject* parent);
    ~CNodetreeWidgetFactory() override;

    // The injectors have to run before createDockPanel(), because the widget takes its services in
    // its constructor and an injection after that does not reach it.
    void injectMenuService(QSharedPointer<Plugin::Hubrix::IMenuService> service);
    void injectParameterService(QSharedPointer<Plugin::DeviceRoster::IDeviceParameterService> service);
    void injectNodetreeControlService(QSharedPointer<Internal::CNodetreeControlService> service);
    void injectNodetreeStatusService(QSharedPointer<Plugin::Nodetree::INodetreeStatusService> service);
    void injectNodetreeUseCaseService(QSharedPointer<INodetreeUseCaseService> service);
    void injectWindowService(QSharedPointer<Plugin::Hubrix::IWindowService> service);

    Plugin::Hubrix::SDockPanelFactoryProduct createDockPanel() override;
    // Null until createDockPanel() has made the widget, and again once the widget is destroyed.
    CNodetreeWidget* widget() const { return m_widget.data(); }

private:
    Core::CId m_panelId;
    QQuickView* m_view = nullptr;
    // A QPointer, since the widget may be destroyed by a parent it was given after creation.
    QPointer<CNodetreeWidget> m_widget;
    QSharedPointer<Plugin::DeviceRoster::IDeviceParameterService> m_parameterService;
    QSharedPointer<Internal::CNodetreeControlService> m_controlService;
    QSharedPointer<Plugin::Nodetree::INodetreeStatusService> m_statusService;
    QSharedPointer<INodetreeUseCaseService> m_useCaseService;
    QSharedPointer<Plugin::Hubrix::IMenuService> m_menuService;
    QSharedPointer<Plugin::Hubrix::IWindowService> m_windowService;
};

// The use-case explorer: features by task, in six panels.
class CNodeseekerPlugin : public Core::Plugin::ALocalizedPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID ZELTOSCOPE_PLUGIN_IID FILE "Nodeseeker.json")
public:
    CNodeseekerPlugin();
    ~CNodeseekerPlugin() override;

    // Returns false when the initializer is null; the options window and the factories are then
    // not made.
    bool initialize(QPointer<Core::Plugin::IPluginInitializer> initializer) override;
    bool postInitialize() override;
    bool unInitialize(QPointer<Core::Plugin::IPluginInitializer> initializer) override;

    // The order is All, Basic, then the user tabs 0 to 3.
    QList<CNodetreeWidgetFactory*> factories() const;
    // Null until initialize() has run.
    QQuickView* optionsMenuView() const { return m_view; }

private slots:
    void onActiveWindowChanged(Plugin::DeviceRoster::CameraInfoPtr ptrCameraInfo);
    void onFocusWindowChanged(QWindow* pFocusWindow);

private:
    QPointer<Core::Plugin::IPluginInitializer> m_initializer;
    CNodetreeWidgetFactory* m_all = nullptr;
    CNodetreeWidgetFactory* m_basic = nullptr;
    // The index is the number of the user tab, the same one that ends its settings keys.
    CNodetreeWidgetFactory* m_user[4] = {};
    QSharedPointer<Internal::CNodetreeStatusService> m_statusService;
    QSharedPointer<Internal::CNodetreeControlService> m_controlService;
    QSharedPointer<Internal::CNodetreeUseCaseService> m_useCaseService;
    // One window for the six panels, so what a panel does to it is seen by the others.
    QQuickView* m_view = nullptr;
    QMetaObject::Connection m_focusConnection;
};

} // namespace Nodeseeker
} // namespace Plugin
