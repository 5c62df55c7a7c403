#pragma once

namespace Plugin {
namespace Nodetree {
namespace Constants {

// The "Features" dock panel.
const char* const W_NODETREE_WIDGET = "Nodetree.Widget";
// The camera menu's action that copies the shown camera's features. It is
// active in the pane's own context and in the global one; the use-case
// explorer has a command of its own with the same shortcut, and the pane the
// user works in takes the shortcut and the menu entry.
const char* const A_ZELTOSCOPE_CAMERA_COPY_CAMERA_FEATURES = "Nodetree.CopyCameraFeatures";
// Actions of this container complete a feature tree's context menu.
const char* const ZELTOSCOPE_NODETREE_CONTEXT_MENU = "Zeltoscope.NodetreeContextMenu";

} // namespace Constants
} // namespace Nodetree
} // namespace Plugin
