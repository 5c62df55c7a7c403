#pragma once

#include "Foundry/IFeatureCollection.h"

namespace Core {
namespace Factory {
namespace Internal {
class CFeatureCollectionImpl;
}

// The window framework's list of features. It shares ownership of every
// feature through its shared pointer and nothing else: a feature handed in
// with a QObject parent is detached from it, so that no second owner can
// delete the feature behind the shared pointers' back.
class FOUNDRY_EXPORT CFeatureCollection : public IFeatureCollection
{
    Q_OBJECT
public:
    explicit CFeatureCollection(QObject* parent = nullptr);
    ~CFeatureCollection() override;

    void addFeature(const QSharedPointer<IFeature>& feature) override;
    QList<QSharedPointer<IFeature>> getFeatures() override;

private:
    Q_DISABLE_COPY(CFeatureCollection)
    Internal::CFeatureCollectionImpl* d;
};

} // namespace Factory
} // namespace Core
