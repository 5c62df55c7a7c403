/*
 * Ties the detector to the plug-in's life cycle: initialize only keeps the initializer, and
 * postInitialize uses it to reach the problem service and to create the detector.
 */
#include "FaultwatchPlugin.h"

#include "Faultwatch.h"
#include "Faultwatch/Constants.h"

#include <Faultguide/IFaultguideService.h>
#include <Ventrix/IPluginInitializer.h>

namespace Plugin {
namespace Faultwatch {

CFaultwatchPlugin::CFaultwatchPlugin() = default;

CFaultwatchPlugin::~CFaultwatchPlugin() { m_initializer.clear(); }

bool CFaultwatchPlugin::initialize(QPointer<Core::Plugin::IPluginInitializer> initializer)
{
    m_initializer = initializer;
    return true;
}

bool CFaultwatchPlugin::postInitialize()
{
    // Counts as success, but faultwatch() then stays null.
    if (!m_initializer)
        return true;
    // Announce before the detector exists, so every report concerns an
    // announced id.
    if (auto service = m_initializer->getService<Plugin::Faultguide::IFaultguideService>())
        for (const QString& id : announcementOrder())
            service->announceProblem(catalogueProblem(id));
    // The plug-in is the parent and deletes the detector with itself, so unInitialize has nothing
    // to release.
    m_faultwatch = new Internal::CFaultwatch(m_initializer, this);
    return true;
}

bool CFaultwatchPlugin::unInitialize(QPointer<Core::Plugin::IPluginInitializer>) { return true; }

} // namespace Faultwatch
} // namespace Plugin
