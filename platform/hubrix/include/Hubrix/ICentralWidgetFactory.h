#pragma once

#include "Hubrix/HubrixGlobal.h"

#include <Foundry/IFactory.h>

class QStatusBar;
class QWidget;

namespace Plugin {
namespace Hubrix {

// Makes the main window's central widget (owned by the window afterwards).
class HUBRIX_EXPORT ICentralWidgetFactory : public Core::Factory::IFactory
{
    Q_OBJECT
public:
    using Core::Factory::IFactory::IFactory;
    virtual QWidget* createWidget() = 0;
};

// Makes the main window's status bar (owned by the window afterwards).
class HUBRIX_EXPORT ICentralStatusBarFactory : public Core::Factory::IFactory
{
    Q_OBJECT
public:
    using Core::Factory::IFactory::IFactory;
    virtual QStatusBar* createStatusBar() = 0;
};

} // namespace Hubrix
} // namespace Plugin
