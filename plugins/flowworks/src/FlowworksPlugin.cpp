/*
 * Connects the image nodes with the rest of the application. initialize() stores the initializer
 * and reads the option; it must run before postInitialize(), which needs the initializer to add
 * the options page and register the node models. From then on, scenes announced by the node
 * service are watched: a new converter or decompressor node gets its services and is tracked, and
 * a deleted one leaves the list. A change on the options page reaches the tracked nodes through
 * setShowFailedBuffers().
 */
#include "FlowworksPlugin.h"

#include "Flowworks/FlowworksConstants.h"
#include "Flowworks/Image.h"
#include "Flowworks/ImageConverterDataModel.h"
#include "Flowworks/ImageDecompressorDataModel.h"
#include "FlowworksOptionsPage.h"

#include <DeviceRoster/Services.h>
#include <Flowbase/INodeService.h>
#include <Flowbase/NodeBase.h>
#include <Flowbase/NodeDecouplerDataModel.h>
#include <Flowbase/NodeScene.h>
#include <Hubrix/IOptionService.h>
#include <Ventrix/IPluginInitializer.h>

#include <QSettings>

namespace Plugin {
namespace Flowworks {

CFlowworksPlugin::CFlowworksPlugin() = default;

// The option service keeps only a guarded pointer to the page.
CFlowworksPlugin::~CFlowworksPlugin() { delete m_optionsPage.data(); }

bool CFlowworksPlugin::initialize(QPointer<Core::Plugin::IPluginInitializer> initializer)
{
    m_initializer = initializer;
    QSettings settings;
    settings.beginGroup(QLatin1String(Constants::K_FLOWWORKS_OPTIONS));
    m_showFailedBuffers = settings.value(QLatin1String(Constants::K_FLOWWORKS_SHOW_FAILED_BUFFERS), true).toBool();
    return true;
}

bool CFlowworksPlugin::postInitialize()
{
    auto* page = new Internal::CFlowworksOptionsPage();
    // The page reports changes only; the starting value comes from initialize(), which reads the
    // same settings key.
    connect(page, &Internal::CFlowworksOptionsPage::showFailedBuffersChanged, this,
            &CFlowworksPlugin::setShowFailedBuffers);
    m_optionsPage = page;
    // Without an initializer there are no services to ask, yet the page exists and the start
    // counts as successful.
    if (!m_initializer)
        return true;
    if (auto optionService = m_initializer->getService<Plugin::Hubrix::IOptionService>())
        optionService->addOptionPage(QPointer<Plugin::Hubrix::IOptionPage>(page));
    if (auto nodeService = m_initializer->getService<Plugin::Flowbase::INodeService>()) {
        auto& registry = nodeService->registry();
        registry.registerModel<CImageConverterDataModel>(QStringLiteral("Converter"));
        registry.registerModel<Plugin::Flowbase::CGenericNodeDecouplerDataModel<CImageData>>(QStringLiteral("Tools"));
        registry.registerModel<CImageDecompressorDataModel>(QStringLiteral("Decompressor"));
        // Prevents a second connection when this runs again. With no node service the flag stays
        // false, so a later call can still connect.
        if (!m_sceneSignalConnected) {
            connect(nodeService.data(), &Plugin::Flowbase::INodeService::sceneAdded, this,
                    &CFlowworksPlugin::onSceneAdded, Qt::UniqueConnection);
            m_sceneSignalConnected = true;
        }
    }
    return true;
}

bool CFlowworksPlugin::unInitialize(QPointer<Core::Plugin::IPluginInitializer>) { return true; }

void CFlowworksPlugin::onSceneAdded(Plugin::Flowbase::CNodeScene* scene)
{
    if (!scene)
        return;
    connect(scene, &Plugin::Flowbase::CNodeScene::nodeCreated, this, &CFlowworksPlugin::onNodeCreated);
    connect(scene, &Plugin::Flowbase::CNodeScene::nodeDeleted, this, &CFlowworksPlugin::onNodeDeleted);
}

void CFlowworksPlugin::onNodeCreated(Plugin::Flowbase::CNodeBase& nodeBase)
{
    // sender() is set only while a signal is invoking this slot; a direct call, or a signal from
    // an object that is no scene, ends here.
    if (!qobject_cast<Plugin::Flowbase::CNodeScene*>(sender()))
        return;
    QObject* model = nodeBase.nodeDataModel();
    QSharedPointer<Plugin::DeviceRoster::IDeviceParameterService> parameterService;
    QSharedPointer<Plugin::DeviceRoster::IImageDecompressorService> decompressorService;
    if (m_initializer) {
        parameterService = m_initializer->getService<Plugin::DeviceRoster::IDeviceParameterService>();
        decompressorService = m_initializer->getService<Plugin::DeviceRoster::IImageDecompressorService>();
    }
    if (auto* converter = qobject_cast<CImageConverterDataModel*>(model)) {
        m_trackedModels.append(converter);
        converter->injectParameterService(parameterService);
    } else if (auto* decompressor = qobject_cast<CImageDecompressorDataModel*>(model)) {
        // A negative index means the property is not declared; such a model is neither tracked nor
        // given services.
        if (decompressor->metaObject()->indexOfProperty("showFailedBuffers") < 0)
            return;
        m_trackedModels.append(decompressor);
        decompressor->setProperty("showFailedBuffers", m_showFailedBuffers);
        decompressor->injectImageDecompressorService(decompressorService);
        decompressor->injectParameterService(parameterService);
    }
}

void CFlowworksPlugin::onNodeDeleted(Plugin::Flowbase::CNodeBase& nodeBase)
{
    QObject* model = nodeBase.nodeDataModel();
    // Runs backwards so that removeAt() does not shift entries still to be visited, and clears out
    // null entries on the way. With [A, null, B] and A deleted, B stays at index 2, the null goes
    // at 1 and A at 0, which leaves [B].
    for (int i = m_trackedModels.size() - 1; i >= 0; --i)
        if (!m_trackedModels[i] || m_trackedModels[i] == model)
            m_trackedModels.removeAt(i);
}

void CFlowworksPlugin::setShowFailedBuffers(bool showFailedBuffers)
{
    if (showFailedBuffers == m_showFailedBuffers)
        return;
    m_showFailedBuffers = showFailedBuffers;
    // Nodes created later take the value in onNodeCreated().
    for (const auto& model : qAsConst(m_trackedModels))
        if (model)
            model->setProperty("showFailedBuffers", m_showFailedBuffers);
}

} // namespace Flowworks
} // namespace Plugin
