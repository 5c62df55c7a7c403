#pragma once

#include "Ventrix/IPluginInitializer.h"

#include <Bureaux/CServiceCollection.h>

#include <QReadWriteLock>

namespace Core {
namespace Plugin {
namespace Internal {

// The registry behind IPluginInitializer: the service collection and the
// feature list, each read under a shared lock and changed under an
// exclusive one. Signals go out after the lock is released.
class CPluginInitializer : public IPluginInitializer
{
    Q_OBJECT
public:
    explicit CPluginInitializer(QObject* parent = nullptr);

    void registerService(const QSharedPointer<Core::Service::IService>& service) override;
    void deRegisterService(const QSharedPointer<Core::Service::IService>& service) override;
    QList<QSharedPointer<Core::Service::IService>> getServices() const override;
    void addFeature(const QSharedPointer<Core::Factory::IFeature>& feature) override;
    QList<QSharedPointer<Core::Factory::IFeature>> getFeatures() const override;

    // Drops every reference (at shutdown, after all plug-ins are uninitialized).
    void clear();

private:
    mutable QReadWriteLock m_lock;
    Core::Service::CServiceCollection m_services;
    QList<QSharedPointer<Core::Factory::IFeature>> m_features;
};

} // namespace Internal
} // namespace Plugin
} // namespace Core
