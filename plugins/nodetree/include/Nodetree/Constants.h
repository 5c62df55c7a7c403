#pragma once

namespace Plugin {
namespace Nodetree {
namespace Constants {

// The "Features" dock panel.
const char* const W_NODETREE_WIDGET = "Nodetree.Widget";
// The camera menu's action that copies the shown camera's features; the
// use-case explorer's panes register theirs under the same command, so the
// menu has one entry and the shortcut one command.
const char* const A_ZELTOSCOPE_CAMERA_COPY_CAMERA_FEATURES = "Zeltoscope.Camera.CopyCameraFeatures";
// Actions of this container complete a feature tree's context menu.
const char* const ZELTOSCOPE_NODETREE_CONTEXT_MENU = "Zeltoscope.NodetreeContextMenu";

} // namespace Constants
} // namespace Nodetree
} // namespace Plugin
