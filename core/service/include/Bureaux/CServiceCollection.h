#pragma once

#include "Bureaux/IServiceCollection.h"

namespace Core {
namespace Service {
namespace Internal {
class CServiceCollectionImpl;
}

// The service list. It takes no lock: whoever shares one collection between
// threads serialises the calls (the plug-in initializer does).
class BUREAUX_EXPORT CServiceCollection : public IServiceCollection
{
    Q_OBJECT
public:
    explicit CServiceCollection(QObject* parent = nullptr);
    ~CServiceCollection() override;

    // Appends the service; duplicates are kept.
    void registerService(const QSharedPointer<IService>& service) override;
    // Removes the first entry that points to the same object, if any.
    void deRegisterService(const QSharedPointer<IService>& service) override;
    // A copy of the list in registration order.
    QList<QSharedPointer<IService>> getServices() override;

private:
    Q_DISABLE_COPY(CServiceCollection)
    Internal::CServiceCollectionImpl* d;
};

} // namespace Service
} // namespace Core
