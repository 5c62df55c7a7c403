#pragma once

#include "Ventrix/VentrixGlobal.h"

#include <Bureaux/IService.h>
#include <Foundry/IFeature.h>

#include <QList>
#include <QObject>
#include <QSharedPointer>

namespace Core {
namespace Plugin {

// What the plug-in manager hands to every plug-in: the shared registry of
// services and of user-interface features.
//
// Services are found by interface type, never by name:
//
//     auto window = initializer->getService<Plugin::Hubrix::IWindowService>();
//     for (auto& camera : initializer->getServices<ICameraStatusService>()) ...
//
// All operations are thread-safe; look-ups copy the list under a read lock.
class VENTRIX_EXPORT IPluginInitializer : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // Adds a service; the registry keeps a shared reference until the
    // service is withdrawn or the plug-ins are shut down.
    virtual void registerService(const QSharedPointer<Core::Service::IService>& service) = 0;
    // Withdraws the first registration of that service object, if any.
    virtual void deRegisterService(const QSharedPointer<Core::Service::IService>& service) = 0;
    // A copy of all registered services, in registration order.
    virtual QList<QSharedPointer<Core::Service::IService>> getServices() const = 0;

    // Hands a user-interface feature to the window framework, which picks the
    // features up from here (getFeatures, featureAdded). The shared pointers
    // become the feature's only owners (a QObject parent is removed).
    virtual void addFeature(const QSharedPointer<Core::Factory::IFeature>& feature) = 0;
    // A copy of all features handed over so far, in the order added.
    virtual QList<QSharedPointer<Core::Factory::IFeature>> getFeatures() const = 0;

    // Every registered service that implements T, in registration order.
    template <class T>
    QList<QSharedPointer<T>> getServices() const
    {
        QList<QSharedPointer<T>> result;
        for (const auto& service : getServices())
            if (auto typed = service.template dynamicCast<T>())
                result.append(typed);
        return result;
    }

    // The first registered service that implements T, or null.
    template <class T>
    QSharedPointer<T> getService() const
    {
        for (const auto& service : getServices())
            if (auto typed = service.template dynamicCast<T>())
                return typed;
        return QSharedPointer<T>();
    }

signals:
    void serviceRegistered(const QSharedPointer<Core::Service::IService>& service);
    void serviceDeRegistered(const QSharedPointer<Core::Service::IService>& service);
    void featureAdded(const QSharedPointer<Core::Factory::IFeature>& feature);
    // Once, after every plug-in has been initialized and post-initialized
    // (the window framework has placed its panels by then).
    void initializationDone();
};

} // namespace Plugin
} // namespace Core
