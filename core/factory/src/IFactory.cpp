/*
 * Defines the destructors of IFactory and IFactoryHandler out of line, inside the library.
 */
#include "Foundry/IFactory.h"
#include "Foundry/IFactoryHandler.h"

namespace Core {
namespace Factory {

IFactory::~IFactory() = default;
IFactoryHandler::~IFactoryHandler() = default;

} // namespace Factory
} // namespace Core
