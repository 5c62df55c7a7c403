#pragma once

#include "Bureaux/IService.h"

#include <QList>
#include <QObject>
#include <QSharedPointer>

namespace Core {
namespace Service {

// A plain list of shared services in registration order.
class BUREAUX_EXPORT IServiceCollection : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    virtual void registerService(const QSharedPointer<IService>& service) = 0;
    virtual void deRegisterService(const QSharedPointer<IService>& service) = 0;
    virtual QList<QSharedPointer<IService>> getServices() = 0;
};

} // namespace Service
} // namespace Core
