#include "Widgetry/NodetreeServices.h"

namespace Plugin {
namespace Nodetree {

INodetreeStatusService::~INodetreeStatusService() = default;

} // namespace Nodetree
} // namespace Plugin
