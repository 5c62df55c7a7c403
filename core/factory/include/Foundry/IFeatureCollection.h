/*
 * Interface to a list of features, passed as shared pointers so that list and callers can own them
 * together.
 */
#pragma once

#include "Foundry/IFeature.h"

#include <QSharedPointer>

namespace Core {
namespace Factory {

class FOUNDRY_EXPORT IFeatureCollection : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    virtual void addFeature(const QSharedPointer<IFeature>& feature) = 0;
    virtual QList<QSharedPointer<IFeature>> getFeatures() = 0;
};

} // namespace Factory
} // namespace Core
