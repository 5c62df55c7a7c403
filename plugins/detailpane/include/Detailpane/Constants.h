#pragma once

namespace Plugin {
namespace Detailpane {
namespace Constants {

// The property dock panel; the viewer's default layout names it.
const char* const W_DETAILPANE_WIDGET = "FeatureProperties.Widget";

} // namespace Constants
} // namespace Detailpane
} // namespace Plugin
