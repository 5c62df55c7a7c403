/*
 * Turns factories into parts of the main window: dock panels, the central widget and the status
 * bar. Factories that arrive before the window is built wait in a list; instantiatePending empties
 * it and from then on registerFactory instantiates at once.
 */
#include "FeatureInstantiationService.h"

#include "Hubrix/ICentralWidgetFactory.h"
#include "Hubrix/IDockPanelFactory.h"
#include "WindowService.h"

namespace Plugin {
namespace Hubrix {

CFeatureInstantiationService::CFeatureInstantiationService(CWindowService* windowService, QObject* parent)
    : IFeatureInstantiationService(parent), m_window(windowService)
{}

bool CFeatureInstantiationService::canHandle(Core::Factory::IFactory* factory)
{
    return qobject_cast<IDockPanelFactory*>(factory) || qobject_cast<ICentralWidgetFactory*>(factory)
        || qobject_cast<ICentralStatusBarFactory*>(factory);
}

bool CFeatureInstantiationService::registerFactory(Core::Factory::IFactory* factory)
{
    if (!factory || !canHandle(factory))
        return false;
    // True means accepted: the factory may still be waiting, and nothing tells the caller whether
    // it later yields a widget.
    if (m_ready)
        instantiate(factory);
    else
        m_pending.append(factory);
    return true;
}

bool CFeatureInstantiationService::instantiateDockPanel(IDockPanelFactory* factory) { return registerFactory(factory); }

void CFeatureInstantiationService::instantiatePending()
{
    // Set before the loop, so that a factory registered while another one creates its widget is
    // instantiated directly and does not wait in a list that nobody empties again.
    m_ready = true;
    const auto pending = m_pending;
    m_pending.clear();
    // The list holds guarded pointers: a factory deleted while it waited is skipped.
    for (const auto& factory : pending)
        if (factory)
            instantiate(factory);
}

void CFeatureInstantiationService::instantiate(Core::Factory::IFactory* factory)
{
    if (!m_window)
        return;
    if (auto* dock = qobject_cast<IDockPanelFactory*>(factory)) {
        m_window->addDockPanel(dock->createDockPanel());
    } else if (auto* central = qobject_cast<ICentralWidgetFactory*>(factory)) {
        if (QWidget* widget = central->createWidget())
            m_window->setCentralWidget(widget);
    } else if (auto* status = qobject_cast<ICentralStatusBarFactory*>(factory)) {
        if (QStatusBar* bar = status->createStatusBar())
            m_window->setStatusBar(bar);
    }
}

} // namespace Hubrix
} // namespace Plugin
