#pragma once

#include "Foundry/IFactory.h"

#include <QList>

namespace Core {
namespace Factory {

// A group of factories under one identifier, handed to the window framework.
class FOUNDRY_EXPORT IFeature : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    virtual void addFactory(IFactory* factory) = 0;
    virtual QList<IFactory*> getFactories() const = 0;
    // Whether the framework instantiates the feature at start-up (true unless set otherwise).
    virtual bool isStartupFeature() { return m_isStartupFeature; }
    virtual void setIsStartupFeature(bool isStartupFeature) { m_isStartupFeature = isStartupFeature; }
    virtual const Core::CId& getId() = 0;

protected:
    bool m_isStartupFeature = true;
};

} // namespace Factory
} // namespace Core
