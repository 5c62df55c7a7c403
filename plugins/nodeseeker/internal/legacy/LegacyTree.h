#pragma once

// The parts of the explorer's feature tree that are the shared ones of the
// widget library: search line, filter files and (by its own header) the cell
// editors. These names give them the explorer's namespace.

#include <Widgetry/NodeMapFilter.h>

namespace Plugin {
namespace Nodeseeker {
namespace Legacy {

using NodeMapFilter = ::NodeMapFilter;

} // namespace Legacy
} // namespace Nodeseeker
} // namespace Plugin
