/*
 * Keeps the services in a private heap object that the collection owns and deletes. The shared
 * pointers in its list keep a service alive until it is deregistered or the collection is
 * destroyed.
 */
#include "Bureaux/CServiceCollection.h"

namespace Core {
namespace Service {
namespace Internal {

class CServiceCollectionImpl
{
public:
    QList<QSharedPointer<IService>> services;
};

} // namespace Internal

CServiceCollection::CServiceCollection(QObject* parent)
    : IServiceCollection(parent), d(new Internal::CServiceCollectionImpl)
{}

CServiceCollection::~CServiceCollection() { delete d; }

void CServiceCollection::registerService(const QSharedPointer<IService>& service) { d->services.append(service); }

void CServiceCollection::deRegisterService(const QSharedPointer<IService>& service)
{
    // Compares addresses, not contents. With [a, b, a], removing a leaves [b, a], because the loop
    // returns after the first match.
    for (int i = 0; i < d->services.size(); ++i) {
        if (d->services.at(i).data() == service.data()) {
            d->services.removeAt(i);
            return;
        }
    }
}

QList<QSharedPointer<IService>> CServiceCollection::getServices() { return d->services; }

} // namespace Service
} // namespace Core
