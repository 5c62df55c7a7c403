#pragma once

#include "Hubrix/IFeatureInstantiationService.h"

#include <Foundry/IFactoryHandler.h>

#include <QList>
#include <QPointer>

namespace Plugin {
namespace Hubrix {

class CWindowService;

// Instantiates dock-panel, central-widget and status-bar factories, whether
// registered directly or handed over inside features.
class HUBRIX_EXPORT CFeatureInstantiationService
    : public IFeatureInstantiationService
    , public Core::Factory::IFactoryHandler
{
    Q_OBJECT
public:
    explicit CFeatureInstantiationService(CWindowService* windowService, QObject* parent = nullptr);

    bool registerFactory(Core::Factory::IFactory* factory) override;
    bool instantiateDockPanel(IDockPanelFactory* factory) override;
    bool canHandle(Core::Factory::IFactory* factory) override;

    // Instantiates what waited for the window (called once it is built).
    void instantiatePending();

private:
    void instantiate(Core::Factory::IFactory* factory);

    QPointer<CWindowService> m_window;
    QList<QPointer<Core::Factory::IFactory>> m_pending;
    bool m_ready = false;
};

} // namespace Hubrix
} // namespace Plugin
