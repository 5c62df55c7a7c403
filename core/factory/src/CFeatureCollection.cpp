/*
 * Keeps the features behind a private class and returns the list by value, so changing a returned
 * list leaves the collection alone.
 */
#include "Foundry/CFeatureCollection.h"

namespace Core {
namespace Factory {
namespace Internal {

class CFeatureCollectionImpl
{
public:
    QList<QSharedPointer<IFeature>> features;
};

} // namespace Internal

CFeatureCollection::CFeatureCollection(QObject* parent)
    : IFeatureCollection(parent), d(new Internal::CFeatureCollectionImpl)
{}

CFeatureCollection::~CFeatureCollection() { delete d; }

void CFeatureCollection::addFeature(const QSharedPointer<IFeature>& feature)
{
    // An empty pointer skips the detaching but is still appended.
    if (feature && feature->parent())
        feature->setParent(nullptr);
    d->features.append(feature);
}

QList<QSharedPointer<IFeature>> CFeatureCollection::getFeatures() { return d->features; }

} // namespace Factory
} // namespace Core
