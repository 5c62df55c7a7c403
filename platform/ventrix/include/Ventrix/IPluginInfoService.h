#pragma once

#include "Ventrix/PluginInfo.h"

#include <Bureaux/IService.h>

#include <QList>

namespace Core {
namespace Plugin {

// The plug-in manager's own service, registered before any plug-in is
// initialized: the list of plug-ins with their versions and error states, and
// storing the enabled states.
class VENTRIX_EXPORT IPluginInfoService : public Core::Service::IService
{
    Q_OBJECT
public:
    using Core::Service::IService::IService;

    // Every plug-in found, in search order.
    virtual QList<PluginInfo*> plugins() const = 0;
    // The plug-in of that name, or null.
    virtual PluginInfo* plugin(const QString& name) const = 0;
    // Enables or disables a plug-in from the next start on (after writeSettings).
    virtual bool setPluginEnabled(const QString& name, bool enabled) = 0;
    // Stores the enabled states in the manager's settings.
    virtual void writeSettings() = 0;
};

} // namespace Plugin
} // namespace Core
