/*
 * Interface for registering factory handlers and finding one for a given factory, independent of
 * how they are stored.
 */
#pragma once

#include "Foundry/IFactoryHandler.h"

namespace Core {
namespace Factory {

class FOUNDRY_EXPORT IFactoryHandlerCollection : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    virtual IFactoryHandler* findHandler(IFactory* factory) = 0;
    virtual void registerHandler(IFactoryHandler* handler) = 0;
};

} // namespace Factory
} // namespace Core
