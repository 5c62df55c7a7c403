#pragma once

namespace Plugin {
namespace Devicepicker {
namespace Constants {

// The device context menu: created with its groups by the main plug-in,
// shown by the device tree, filled by any plug-in through the group ids.
const char* const ZELTOSCOPE_DEVICEPICKER_CONTEXT_MENU = "Zeltoscope.DevicepickerContextMenu";
const char* const G_ZELTOSCOPE_DEVICEPICKER_CONTEXT_MENU_CONTROL = "Zeltoscope.Group.DevicepickerContextMenu.Control";
const char* const G_ZELTOSCOPE_DEVICEPICKER_CONTEXT_MENU_STREAM = "Zeltoscope.Group.DevicepickerContextMenu.Stream";
const char* const G_ZELTOSCOPE_DEVICEPICKER_CONTEXT_MENU_MISC = "Zeltoscope.Group.DevicepickerContextMenu.Misc";
const char* const G_ZELTOSCOPE_DEVICEPICKER_CONTEXT_MENU_TOOLS = "Zeltoscope.Group.DevicepickerContextMenu.Tools";
const char* const G_ZELTOSCOPE_DEVICEPICKER_CONTEXT_MENU_HELP = "Zeltoscope.Group.DevicepickerContextMenu.Help";

// The Devices dock panel.
const char* const W_DEVICEPICKER_WIDGET = "Devicepicker.Widget";

} // namespace Constants
} // namespace Devicepicker
} // namespace Plugin
