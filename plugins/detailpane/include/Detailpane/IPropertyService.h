#pragma once

#include <Bureaux/IService.h>
#include <Tunables/ITunables.h>

#include <QSharedPointer>

namespace Plugin {
namespace Detailpane {

// The property pane's service.
class IPropertyService : public Core::Service::IService
{
public:
    using Core::Service::IService::IService;
    virtual void ShowHelp(QSharedPointer<Tunables::IParameter> parameter) = 0;
};

} // namespace Detailpane
} // namespace Plugin
