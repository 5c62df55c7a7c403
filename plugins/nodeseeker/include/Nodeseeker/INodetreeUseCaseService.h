#pragma once

#include <Bureaux/IService.h>

#include <QVariantMap>

namespace Plugin {
namespace Nodeseeker {

// Camera tasks and the features that matter for each, by name in the user's
// language; the basic one ("Nodeseeker - Basic") on its own.
class INodetreeUseCaseService : public Core::Service::IService
{
    Q_OBJECT
    Q_PROPERTY(QVariantMap useCaseMap READ getUseCaseMap NOTIFY useCaseMapChanged)
public:
    using Core::Service::IService::IService;

    virtual bool initialize() = 0;
    virtual QVariantMap getUseCaseMap() const = 0;
    virtual QVariantMap getBasicUseCaseMap() const = 0;

signals:
    void useCaseMapChanged();
};

} // namespace Nodeseeker
} // namespace Plugin
