#pragma once

namespace Plugin {
namespace Manualpane {
namespace Constants {

// The documentation dock panel; the viewer's default layout names it.
const char* const W_MANUALPANE_WIDGET = "FeautreDocumentation.Widget";

} // namespace Constants
} // namespace Manualpane
} // namespace Plugin
