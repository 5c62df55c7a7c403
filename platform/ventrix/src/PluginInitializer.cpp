#include "PluginInitializer.h"

namespace Core {
namespace Plugin {
namespace Internal {

CPluginInitializer::CPluginInitializer(QObject* parent) : IPluginInitializer(parent) {}

void CPluginInitializer::registerService(const QSharedPointer<Core::Service::IService>& service)
{
    if (!service)
        return;
    {
        QWriteLocker locker(&m_lock);
        m_services.registerService(service);
    }
    emit serviceRegistered(service);
}

void CPluginInitializer::deRegisterService(const QSharedPointer<Core::Service::IService>& service)
{
    {
        QWriteLocker locker(&m_lock);
        m_services.deRegisterService(service);
    }
    emit serviceDeRegistered(service);
}

QList<QSharedPointer<Core::Service::IService>> CPluginInitializer::getServices() const
{
    QReadLocker locker(&m_lock);
    return const_cast<Core::Service::CServiceCollection&>(m_services).getServices();
}

void CPluginInitializer::addFeature(const QSharedPointer<Core::Factory::IFeature>& feature)
{
    if (!feature)
        return;
    // Shared pointers are a feature's only owners from here on: a QObject
    // parent (often the plug-in) would delete it behind their back.
    if (feature->parent())
        feature->setParent(nullptr);
    {
        QWriteLocker locker(&m_lock);
        m_features.append(feature);
    }
    emit featureAdded(feature);
}

QList<QSharedPointer<Core::Factory::IFeature>> CPluginInitializer::getFeatures() const
{
    QReadLocker locker(&m_lock);
    return m_features;
}

void CPluginInitializer::clear()
{
    QList<QSharedPointer<Core::Service::IService>> services;
    QList<QSharedPointer<Core::Factory::IFeature>> features;
    {
        QWriteLocker locker(&m_lock);
        services = m_services.getServices();
        for (const auto& s : services)
            m_services.deRegisterService(s);
        features.swap(m_features);
    }
    // Released here, outside the lock: a service's destructor may look
    // services up.
    while (!features.isEmpty())
        features.takeLast().reset();
    while (!services.isEmpty())
        services.takeLast().reset();
}

} // namespace Internal
} // namespace Plugin
} // namespace Core
