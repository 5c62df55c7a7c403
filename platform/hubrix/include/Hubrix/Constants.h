#pragma once

namespace Plugin {
namespace Hubrix {
namespace Constants {

// The context that is always active.
constexpr char C_HUBRIX_GLOBAL[] = "Hubrix.Global.Context";

// The Window menu: when a container of this id exists, every dock panel's
// "<panel id>.ToggleView" command is added to it, in the group below.
constexpr char M_WINDOW[] = "Zeltoscope.Menu.Window";
constexpr char G_WINDOW_PANELS[] = "Zeltoscope.Group.Window.Windows";

constexpr char TOGGLE_VIEW_SUFFIX[] = "ToggleView";

} // namespace Constants
} // namespace Hubrix
} // namespace Plugin
