#include "Foundry/CFactoryHandlerCollection.h"

namespace Core {
namespace Factory {
namespace Internal {

class CFactoryHandlerCollectionImpl
{
public:
    QList<IFactoryHandler*> handlers;
};

} // namespace Internal

CFactoryHandlerCollection::CFactoryHandlerCollection(QObject* parent)
    : IFactoryHandlerCollection(parent), d(new Internal::CFactoryHandlerCollectionImpl)
{}

CFactoryHandlerCollection::~CFactoryHandlerCollection() { delete d; }

IFactoryHandler* CFactoryHandlerCollection::findHandler(IFactory* factory)
{
    // Walk a copy: a handler registered while we ask is not asked in this call.
    const QList<IFactoryHandler*> handlers = d->handlers;
    for (IFactoryHandler* handler : handlers)
        if (handler->canHandle(factory))
            return handler;
    return nullptr;
}

void CFactoryHandlerCollection::registerHandler(IFactoryHandler* handler) { d->handlers.append(handler); }

} // namespace Factory
} // namespace Core
