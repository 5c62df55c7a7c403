/*
 * Lists factories in the order added and takes ownership through QObject parenthood; the list
 * itself deletes nothing, so it may hold a factory twice.
 */
#include "Foundry/CFeature.h"

namespace Core {
namespace Factory {

CFeature::CFeature(const Core::CId& id, QObject* parent) : IFeature(parent), m_id(id) {}

void CFeature::addFactory(IFactory* factory)
{
    m_factories.append(factory);
    factory->m_isInFeature = true;
    factory->setParent(this);
}

QList<IFactory*> CFeature::getFactories() const { return m_factories; }

const Core::CId& CFeature::getId() { return m_id; }

} // namespace Factory
} // namespace Core
