#pragma once

#include "Foundry/FoundryGlobal.h"

#include <Utils/Id.h>

#include <QObject>

namespace Core {
namespace Factory {

class CFeature;

// Base of every factory a plug-in contributes to the user interface (dock
// panels, central widgets, status bars, option pages). The window framework
// derives the concrete factory interfaces from it.
class FOUNDRY_EXPORT IFactory : public QObject
{
    Q_OBJECT
public:
    IFactory(const Core::CId& id, QObject* parent = nullptr) : QObject(parent), m_id(id) {}
    ~IFactory() override;

    const Core::CId& getId() const { return m_id; }
    // True once the factory was added to a feature (which then owns it).
    bool isInFeature() const { return m_isInFeature; }

protected:
    bool m_isInFeature = false;
    Core::CId m_id;

    friend class CFeature;
};

} // namespace Factory
} // namespace Core
