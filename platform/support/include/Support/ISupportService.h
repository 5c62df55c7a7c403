#pragma once

#include "Support/SupportGlobal.h"

#include <Bureaux/IService.h>

#include <QString>

namespace Plugin {
namespace Support {

// The help service of the optional Support plug-in. Tools that offer a
// "Get help" link look it up by type and hide the link when it is absent.
class SUPPORT_EXPORT ISupportService : public Core::Service::IService
{
    Q_OBJECT
public:
    using Core::Service::IService::IService;

    // Opens the help topic with the given documentation map id (for example
    // "zeltoRecording") for the user; how it is shown is the service's
    // business. Answers whether the desktop accepted it.
    virtual bool openHelpTopic(const QString& topic) = 0;
};

} // namespace Support
} // namespace Plugin
