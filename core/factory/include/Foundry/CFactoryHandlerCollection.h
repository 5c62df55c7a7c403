#pragma once

#include "Foundry/IFactoryHandlerCollection.h"

namespace Core {
namespace Factory {
namespace Internal {
class CFactoryHandlerCollectionImpl;
}

// Handlers in registration order; not owned.
class FOUNDRY_EXPORT CFactoryHandlerCollection : public IFactoryHandlerCollection
{
    Q_OBJECT
public:
    explicit CFactoryHandlerCollection(QObject* parent = nullptr);
    ~CFactoryHandlerCollection() override;

    // The first handler, in registration order, that accepts the factory; null if none.
    IFactoryHandler* findHandler(IFactory* factory) override;
    void registerHandler(IFactoryHandler* handler) override;

private:
    Q_DISABLE_COPY(CFactoryHandlerCollection)
    Internal::CFactoryHandlerCollectionImpl* d;
};

} // namespace Factory
} // namespace Core
