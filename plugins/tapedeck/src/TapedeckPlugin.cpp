/*
 * Sets up video recording in two steps. The first creates and registers the dock panel factory,
 * the options helper and the recording service; the second looks up the services they depend on,
 * injects them and connects the helper to the pane, so that a change of the active options reaches
 * it. On unloading, the options of open cameras are saved before the recording service is
 * withdrawn.
 */
#include "TapedeckPlugin.h"

#include "RecordingOptionsHelper.h"
#include "TapedeckService.h"
#include "TapedeckView.h"

#include <DeviceRoster/Services.h>
#include <Foundry/CFeature.h>
#include <Picturepane/IPicturepaneControlService.h>
#include <Support/ISupportService.h>

namespace Plugin {
namespace Tapedeck {

namespace DR = Plugin::DeviceRoster;

namespace Internal {

CDockPanelFactory::CDockPanelFactory(QObject* parent)
    : IDockPanelFactory(Core::CId("TapedeckDockPanelFactory"), parent), m_view(new CTapedeckView(nullptr))
{
    // The pane starts with null options; real ones arrive through the signal connected in
    // postInitialize.
    m_view->setRecordingOptions(QSharedPointer<CRecordingOptions>());
}

// The pane belongs to the panel it was handed to.
CDockPanelFactory::~CDockPanelFactory() = default;

// Each call hands out the one pane made in the constructor, not a new one. Once that pane is
// destroyed, the QPointer reads null and the product carries a null widget.
Plugin::Hubrix::SDockPanelFactoryProduct CDockPanelFactory::createDockPanel()
{
    Plugin::Hubrix::SDockPanelFactoryProduct product;
    product.widget = m_view.data();
    // It opens as high as its first row of groups.
    if (m_view)
        m_view->setProperty(Plugin::Hubrix::PanelOpensAtSizeHintHeight, true);
    product.title = tr("Recording Settings");
    product.id = Core::CId("Tapedeck.Widget.Settings");
    product.placement = 2;
    product.inWindowMenu = true;
    return product;
}

void CDockPanelFactory::injectSupportService(QSharedPointer<Plugin::Support::ISupportService> service)
{
    if (m_view)
        m_view->injectSupportService(std::move(service));
}

} // namespace Internal

CTapedeckPlugin::CTapedeckPlugin(QObject* parent) : ALocalizedPlugin(parent) {}

CTapedeckPlugin::~CTapedeckPlugin()
{
    // If this is the last reference, the service's destructor runs here: it waits for its thread
    // and finishes recordings still running, so this line can block.
    m_recordingService.reset();
    m_initializer.clear();
}

bool CTapedeckPlugin::initialize(QPointer<Core::Plugin::IPluginInitializer> initializer)
{
    if (!initializer)
        return false;
    m_initializer = initializer;
    m_dockPanelFactory = new Internal::CDockPanelFactory(this);
    QSharedPointer<Core::Factory::CFeature> feature(new Core::Factory::CFeature(Core::CId("TapedeckFeature"), this));
    feature->addFactory(m_dockPanelFactory.data());
    initializer->addFeature(feature);
    auto options = QSharedPointer<Internal::CRecordingOptionsHelper>::create();
    m_optionsService = options.data();
    initializer->registerService(options);
    // Created without a parent because the constructor moves the service into its own thread,
    // which Qt refuses for an object that has one.
    m_recordingService = QSharedPointer<Internal::CTapedeckService>::create();
    initializer->registerService(m_recordingService);
    return true;
}

bool CTapedeckPlugin::postInitialize()
{
    // A set initializer also shows that initialize got past its check, so the two service pointers
    // used below unchecked were assigned.
    if (!m_initializer)
        return false;
    m_optionsService->injectStatusService(m_initializer->getService<DR::ICameraStatusService>());
    CTapedeckView* view = m_dockPanelFactory ? m_dockPanelFactory->getView() : nullptr;
    if (view)
        connect(m_optionsService, &Internal::CRecordingOptionsHelper::activeRecordingOptionsChanged, view,
                &CTapedeckView::setRecordingOptions);
    // Without a camera status service nothing is connected and no recording can start.
    m_recordingService->injectServices(m_initializer->getService<DR::IDeviceParameterService>(),
                                       m_initializer->getService<DR::ICameraStatusService>(),
                                       m_initializer->getService<Plugin::Picturepane::IPicturepaneControlService>(),
                                       m_initializer->getService<DR::ICameraStreamControlService>());
    if (m_dockPanelFactory)
        m_dockPanelFactory->injectSupportService(m_initializer->getService<Plugin::Support::ISupportService>());
    return true;
}

bool CTapedeckPlugin::unInitialize(QPointer<Core::Plugin::IPluginInitializer>)
{
    // The roster closes the cameras still open only after the services are
    // released, too late for their options to be saved on closing.
    if (m_optionsService)
        m_optionsService->saveOpenCameraOptions();
    // The service outlives this call, as m_recordingService keeps its reference until the
    // destructor.
    if (m_initializer && m_recordingService)
        m_initializer->deRegisterService(m_recordingService);
    return true;
}

} // namespace Tapedeck
} // namespace Plugin
