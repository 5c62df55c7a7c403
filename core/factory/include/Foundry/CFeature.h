#pragma once

#include "Foundry/IFeature.h"

namespace Core {
namespace Factory {

// A feature owns the factories added to it (they become its QObject children).
// Create features without a parent and hand them over as shared pointers: the
// shared pointers are their only owners.
class FOUNDRY_EXPORT CFeature : public IFeature
{
    Q_OBJECT
public:
    explicit CFeature(const Core::CId& id, QObject* parent = nullptr);

    // Appends the factory (duplicates are kept) and makes the feature its parent.
    void addFactory(IFactory* factory) override;
    QList<IFactory*> getFactories() const override;
    const Core::CId& getId() override;

private:
    QList<IFactory*> m_factories;
    Core::CId m_id;
};

} // namespace Factory
} // namespace Core
