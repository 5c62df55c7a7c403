/*
 * Wires the sharpness chain into the host application in three steps: initialize makes the factory
 * and its window, postInitialize registers the node models and fetches services, and
 * onInitializationDone adds the tool-bar button. After that, created nodes and scene changes
 * choose a current proxy, whose data goes to the window, and a current extractor, which receives
 * visibility and the area of interest. Both are remembered per scene, so returning to a scene
 * restores its pair. A newly chosen extractor takes its visibility from the button's checked
 * state.
 */
#include "sharpnessplugin.h"

#include "SharpnessExtractor.h"
#include "SharpnessWindow.h"
#include "sharpnessdatamodel.h"
#include "sharpnessextractordatamodel.h"
#include "sharpnesswidgetfactory.h"

#include <DeviceRoster/Services.h>
#include <Flowbase/INodeService.h>
#include <Flowbase/NodeBase.h>
#include <Flowbase/NodeScene.h>
#include <Foundry/CFeature.h>
#include <Hubrix/Constants.h>
#include <Hubrix/IActionContainer.h>
#include <Hubrix/ICommand.h>
#include <Hubrix/IMenuService.h>
#include <Picturepane/IPicturepaneControlService.h>
#include <Picturepane/IPicturepaneStatusService.h>
#include <Support/ISupportService.h>
#include <Ventrix/IPluginInitializer.h>

#include <QAction>
#include <QFile>
#include <QIcon>

namespace Plugin {
namespace Sharpness {

namespace {
// Must equal the product id set in CSharpnessWidgetFactory::createDockPanel, since the panel's
// toggle command is looked up by this id plus a suffix.
const char PanelId[] = "Focusgauge.Widget";
const char ToggleCommandId[] = "Sharpness.ToogleView";
const char ToolBarId[] = "Zeltoscope.ToolBar";
const char ToolBarOtherGroup[] = "Zeltoscope.Group.ToolBar.Other";
} // namespace

CSharpnessPlugin::CSharpnessPlugin() = default;

CSharpnessPlugin::~CSharpnessPlugin() = default;

bool CSharpnessPlugin::initialize(QPointer<Core::Plugin::IPluginInitializer> initializer)
{
    m_initializer = initializer;
    // Constructing the factory also constructs the window, so connectProxy can reach the window
    // before a dock panel has been requested.
    m_factory = new CSharpnessWidgetFactory(Core::CId("Plugin.Sharpness.Factory"), nullptr);
    auto* feature = new Core::Factory::CFeature(Core::CId("Plugin.Sharpness.Feature"), this);
    feature->addFactory(m_factory.data());
    if (m_initializer) {
        m_initializer->addFeature(QSharedPointer<Core::Factory::IFeature>(feature));
        connect(m_initializer.data(), &Core::Plugin::IPluginInitializer::initializationDone, this,
                &CSharpnessPlugin::onInitializationDone);
    }
    return true;
}

bool CSharpnessPlugin::postInitialize()
{
    // With no initializer there are no services to fetch; this still counts as success.
    if (!m_initializer)
        return true;
    m_nodeService = m_initializer->getService<Plugin::Flowbase::INodeService>();
    if (m_nodeService) {
        m_nodeService->registry().registerModel<CSharpnessDataModel>(QStringLiteral("Sharpness"));
        m_nodeService->registry().registerModel<CSharpnessExtractorDataModel>(QStringLiteral("Sharpness"));
        QFile file(QStringLiteral(":/sharpness/resources/template.json"));
        if (file.open(QIODevice::ReadOnly)) {
            const QByteArray bytes = file.readAll();
            // The template text ends at the first NUL byte if there is one: two bytes of text, a
            // NUL and more bytes yield just the first two.
            const int nul = bytes.indexOf('\0');
            m_nodeService->registerAutoConnectTemplate(QString::fromUtf8(nul < 0 ? bytes : bytes.left(nul)));
        }
        connect(m_nodeService.data(), &Plugin::Flowbase::INodeService::activeSceneChanged, this,
                &CSharpnessPlugin::onActiveSceneChanged);
        connect(m_nodeService.data(), &Plugin::Flowbase::INodeService::sceneRemoving, this,
                [this](Plugin::Flowbase::CNodeScene* scene) {
                    // The maps are keyed by raw pointer, so entries must go with their scene; a
                    // later scene at the same address would otherwise be taken for a known one.
                    m_extractors.remove(scene);
                    m_proxies.remove(scene);
                });
    }
    m_pictureStatus = m_initializer->getService<Plugin::Picturepane::IPicturepaneStatusService>();
    m_pictureControl = m_initializer->getService<Plugin::Picturepane::IPicturepaneControlService>();
    m_deviceStatus = m_initializer->getService<Plugin::DeviceRoster::IDeviceStatusService>();
    if (m_deviceStatus)
        connect(m_deviceStatus.data(), &Plugin::DeviceRoster::IDeviceStatusService::deviceClosed, this,
                &CSharpnessPlugin::onDeviceClosed);
    if (m_pictureStatus)
        connect(m_pictureStatus.data(), &Plugin::Picturepane::IPicturepaneStatusService::aoiSelectionChanged, this,
                &CSharpnessPlugin::onAoiSelectionChanged);
    return true;
}

bool CSharpnessPlugin::unInitialize(QPointer<Core::Plugin::IPluginInitializer>) { return true; }

void CSharpnessPlugin::onInitializationDone()
{
    if (!m_initializer)
        return;
    if (auto menuService = m_initializer->getService<Plugin::Hubrix::IMenuService>()) {
        // May be null; the button is still created then, but is not tied to a panel.
        Plugin::Hubrix::ICommand* panelCommand =
            menuService->command(Core::CId(PanelId).withSuffix(Plugin::Hubrix::Constants::TOGGLE_VIEW_SUFFIX));
        Plugin::Hubrix::IActionContainer* toolBar = menuService->actionContainer(Core::CId(ToolBarId));
        m_toggleAction = new QAction(this);
        m_toggleAction->setCheckable(true);
        m_toggleAction->setIcon(QIcon(QStringLiteral(":/sharpness/resources/Sharpness_24.png")));
        m_toggleAction->setToolTip(tr("Open Sharpness Indicator"));
        Plugin::Hubrix::ICommand* command = menuService->registerAction(
            m_toggleAction, Core::CId(ToggleCommandId),
            Plugin::Hubrix::CContext{Core::CId(Plugin::Hubrix::Constants::C_HUBRIX_GLOBAL)});
        command->setAttribute(6);
        if (toolBar)
            toolBar->addAction(command, Core::CId(ToolBarOtherGroup));
        // The window framework keeps a toggle command for every panel; a
        // framework without one leaves the button to itself.
        if (QAction* panelToggle = panelCommand ? panelCommand->action() : nullptr) {
            // Signal to signal: a click makes the panel's action emit triggered with the button's
            // new checked state, which the next connection also brings back to this class.
            connect(m_toggleAction, &QAction::triggered, panelToggle, &QAction::triggered);
            connect(panelToggle, &QAction::triggered, this, &CSharpnessPlugin::onSharpnessToggleViewTrigged);
            // Catches state changes made without a click, for example by setChecked. QAction also
            // emits changed for text or icon updates, so the slot must tolerate repeated calls
            // with the same value.
            connect(panelToggle, &QAction::changed, this,
                    [this, panelToggle] { onSharpnessToggleViewTrigged(panelToggle->isChecked()); });
        }
    }
    if (m_factory && m_factory->getSharpnessWindow())
        m_factory->getSharpnessWindow()->injectSupportService(
            m_initializer->getService<Plugin::Support::ISupportService>());
}

// Brings the button, the current extractor and the displayed area of interest to one state.
// Besides panel toggles, makeCurrent calls it to pass the present state to a new extractor.
void CSharpnessPlugin::onSharpnessToggleViewTrigged(bool checked)
{
    if (m_toggleAction) {
        // setChecked does not emit triggered, so this update cannot travel back to the panel
        // through the button's connection.
        if (m_toggleAction->isChecked() != checked)
            m_toggleAction->setChecked(checked);
        m_toggleAction->setToolTip(checked ? tr("Close Sharpness Indicator") : tr("Open Sharpness Indicator"));
    }
    if (m_currentExtractor && m_pictureControl) {
        // Invoked by name: the call is direct if the extractor object lives in this thread and
        // queued otherwise. The name and argument type must match the extractor's method, as a
        // mismatch shows up only at run time.
        QMetaObject::invokeMethod(m_currentExtractor.data(), "onVisibilityChanged", Qt::AutoConnection,
                                  Q_ARG(bool, checked));
        m_pictureControl->setAoiSelectionVisible(checked);
    }
}

void CSharpnessPlugin::connectProxy(Plugin::Flowbase::CNodeDataFlowProxy* proxy)
{
    SharpnessWindow* window = m_factory ? m_factory->getSharpnessWindow() : nullptr;
    // The old proxy is disconnected while m_currentProxy still points to it; otherwise the window
    // would go on receiving its data. Passing the same proxy again therefore leaves one
    // connection, not two.
    if (m_currentProxy && window)
        disconnect(m_currentProxy.data(), &Plugin::Flowbase::CNodeDataFlowProxy::newDataAvailable, window,
                   &SharpnessWindow::onSharpnessAvailable);
    m_currentProxy = proxy;
    if (m_currentProxy && window)
        connect(m_currentProxy.data(), &Plugin::Flowbase::CNodeDataFlowProxy::newDataAvailable, window,
                &SharpnessWindow::onSharpnessAvailable);
}

void CSharpnessPlugin::makeCurrent(SharpnessExtractor* extractor)
{
    // Only the current camera's extractor measures; the others rest.
    if (m_currentExtractor && m_currentExtractor != extractor)
        QMetaObject::invokeMethod(m_currentExtractor.data(), "onVisibilityChanged", Qt::AutoConnection,
                                  Q_ARG(bool, false));
    // Must be set before the next call, which addresses m_currentExtractor. Without a button the
    // new extractor is told that it is hidden.
    m_currentExtractor = extractor;
    onSharpnessToggleViewTrigged(m_toggleAction && m_toggleAction->isChecked());
}

void CSharpnessPlugin::onNodeCreated(Plugin::Flowbase::CNodeBase& n)
{
    Plugin::Flowbase::CNodeDataModel* model = n.nodeDataModel();
    if (!model)
        return;
    if (model->name() == QLatin1String("Sharpness")) {
        // The name alone does not prove the type; a model of another class with this name is
        // ignored.
        if (auto* display = qobject_cast<CSharpnessDataModel*>(model)) {
            connectProxy(display->proxy());
            // connectProxy has just set m_currentProxy, so this files the new node's proxy under
            // the current scene. A second node of this kind in the scene replaces the first.
            m_proxies.insert(m_currentScene.data(), m_currentProxy);
        }
    }
    if (model->name() == QLatin1String("SharpnessExtractor")) {
        if (auto* extractorModel = qobject_cast<CSharpnessExtractorDataModel*>(model)) {
            makeCurrent(extractorModel->extractor());
            m_extractors.insert(m_currentScene.data(), m_currentExtractor);
        }
    }
}

void CSharpnessPlugin::onActiveSceneChanged(Plugin::Flowbase::CNodeScene* scene)
{
    // Both entries are needed to switch straight back. A scene with one or none, or a null scene,
    // takes the path below, where the entries are filled as nodes are created.
    if (scene && m_proxies.contains(scene) && m_extractors.contains(scene)) {
        m_currentScene = scene;
        connectProxy(m_proxies.value(scene));
        // The scene's own extractor measures from now on: the area of
        // interest and the indicator's visibility go to the active camera.
        if (m_currentExtractor != m_extractors.value(scene))
            makeCurrent(m_extractors.value(scene));
        return;
    }
    // Disconnecting first also covers a repeated call with the same scene, which would otherwise
    // connect twice and run onNodeCreated twice per node.
    if (m_currentScene)
        disconnect(m_currentScene.data(), &Plugin::Flowbase::CNodeScene::nodeCreated, this,
                   &CSharpnessPlugin::onNodeCreated);
    m_currentScene = scene;
    if (m_currentScene)
        connect(m_currentScene.data(), &Plugin::Flowbase::CNodeScene::nodeCreated, this,
                &CSharpnessPlugin::onNodeCreated);
}

void CSharpnessPlugin::onAoiSelectionChanged(Plugin::DeviceRoster::CameraInfoPtr ptrCameraInfo, QRect rect)
{
    if (!m_currentExtractor || !ptrCameraInfo)
        return;
    // An area selected in another camera's image must not become the area of the current
    // extractor.
    if (m_currentExtractor->cameraSerialNumber() != ptrCameraInfo->getSerialNumber())
        return;
    QMetaObject::invokeMethod(m_currentExtractor.data(), "onAoiSelectionChanged", Qt::AutoConnection,
                              Q_ARG(QRect, rect));
}

void CSharpnessPlugin::onDeviceClosed(Plugin::DeviceRoster::BaseInfoPtr ptrCameraInfo)
{
    // The signal carries a general device; one that is not a camera casts to null and is ignored.
    const auto camera = ptrCameraInfo.dynamicCast<Plugin::DeviceRoster::ICameraInfo>();
    if (!camera || !m_deviceStatus || !m_factory)
        return;
    // Compares object identity, not serial numbers: the reset happens if the closed camera is the
    // very object the status service reports as active at this moment.
    if (camera.data() == m_deviceStatus->getActiveDevice().data())
        m_factory->resetSharpness();
}

} // namespace Sharpness
} // namespace Plugin
