/*
 * Forwards to GenApi's node-map factory to empty its cache of camera descriptions.
 */
#include "DeviceRoster/GenicamCacheHelper.h"

#include <GenApi/NodeMapFactory.h>

namespace Plugin {
namespace DeviceRoster {

void CGenicamCacheHelper::clearGenicamCache() { GenApi::CNodeMapFactory::ClearCache(); }

} // namespace DeviceRoster
} // namespace Plugin
