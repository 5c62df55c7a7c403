#pragma once

namespace Widgetry {
namespace Constants {

// Settings of the feature tree panes: group and keys.
const char* const K_WIDGETRY_NODETREE = "Nodetree";
const char* const K_WIDGETRY_NODETREE_VIEWALLFAVORITES = "ViewAllFavorites";
const char* const K_WIDGETRY_NODETREE_POLLING = "Polling";

} // namespace Constants
} // namespace Widgetry
