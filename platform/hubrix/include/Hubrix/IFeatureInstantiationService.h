#pragma once

#include "Hubrix/HubrixGlobal.h"

#include <Bureaux/IService.h>

namespace Core {
namespace Factory {
class IFactory;
}
} // namespace Core

namespace Plugin {
namespace Hubrix {

class IDockPanelFactory;

// Turns factories into user interface. Factories registered before the main
// window exists are instantiated when it is built, in registration order;
// later ones at once. The caller keeps owning the factory.
class HUBRIX_EXPORT IFeatureInstantiationService : public Core::Service::IService
{
    Q_OBJECT
public:
    using Core::Service::IService::IService;

    // Dock-panel, central-widget and central-status-bar factories. Answers
    // false for a null factory or one of another kind.
    virtual bool registerFactory(Core::Factory::IFactory* factory) = 0;
    // Places the factory's panel now (or when the window is built).
    virtual bool instantiateDockPanel(IDockPanelFactory* factory) = 0;
};

} // namespace Hubrix
} // namespace Plugin
