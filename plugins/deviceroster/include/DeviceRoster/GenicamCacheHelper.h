#pragma once

#include "DeviceRoster/DeviceRosterGlobal.h"

namespace Plugin {
namespace DeviceRoster {

// The node-map cache of the GenApi library.
class DEVICEROSTER_EXPORT CGenicamCacheHelper
{
public:
    // Empties the cache of prepared camera descriptions.
    static void clearGenicamCache();
};

} // namespace DeviceRoster
} // namespace Plugin
