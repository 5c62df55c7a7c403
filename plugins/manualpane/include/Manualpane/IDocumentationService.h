#pragma once

#include <Bureaux/IService.h>
#include <Tunables/ITunables.h>

#include <QSharedPointer>

namespace Plugin {
namespace Manualpane {

// The documentation pane's service.
class IDocumentationService : public Core::Service::IService
{
public:
    using Core::Service::IService::IService;
    virtual void ShowHelp(QSharedPointer<Tunables::IParameter> parameter) = 0;
};

} // namespace Manualpane
} // namespace Plugin
