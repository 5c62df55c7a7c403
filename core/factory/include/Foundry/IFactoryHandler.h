#pragma once

#include "Foundry/IFactory.h"

namespace Core {
namespace Factory {

// Implemented by the window framework: turns the factories it can handle into user interface.
class FOUNDRY_EXPORT IFactoryHandler
{
public:
    virtual ~IFactoryHandler();
    virtual bool canHandle(IFactory* factory) = 0;
};

} // namespace Factory
} // namespace Core
