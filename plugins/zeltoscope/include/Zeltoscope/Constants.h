/*
 * Holds the string ids of the main window's menus, groups, actions, option pages, panels and
 * factories, along with settings keys, a version string and a layout path. The constants are text
 * alone and take effect in the code that registers or looks them up. The prefix tells the kind: M_
 * a menu, G_ a group, A_ an action, O_ an option page. A const pointer at namespace scope has
 * internal linkage, so a source file gets its own copy: compare ids by text, not by address.
 */
#pragma once

namespace Plugin {
namespace Zeltoscope {
namespace Constants {

// Tool bar, menu bar, menus and their groups of the main window. Other
// plug-ins place their actions into these groups by id, registered in the
// global context "Hubrix.Global.Context".
const char* const ZELTOSCOPE_TOOL_BAR = "Zeltoscope.ToolBar";
const char* const ZELTOSCOPE_MENU_BAR = "Zeltoscope.MenuBar";

// A menu and its group share the last part of the id and differ in the middle one:
// Zeltoscope.Menu.File is the menu, Zeltoscope.Group.File the group below.
const char* const M_ZELTOSCOPE_FILE = "Zeltoscope.Menu.File";
const char* const M_ZELTOSCOPE_VIEW = "Zeltoscope.Menu.View";
const char* const M_ZELTOSCOPE_CAMERA = "Zeltoscope.Menu.Camera";
const char* const M_ZELTOSCOPE_TOOLS = "Zeltoscope.Menu.Tools";
const char* const M_ZELTOSCOPE_WINDOW = "Zeltoscope.Menu.Window";
const char* const M_ZELTOSCOPE_HELP = "Zeltoscope.Menu.Help";
// Unlike the six menus above, this one has no group of the same name here.
const char* const M_ZELTOSCOPE_CUSTOM_OPEN = "Zeltoscope.Menu.CustomOpen";

const char* const G_ZELTOSCOPE_FILE = "Zeltoscope.Group.File";
const char* const G_ZELTOSCOPE_VIEW = "Zeltoscope.Group.View";
const char* const G_ZELTOSCOPE_CAMERA = "Zeltoscope.Group.Camera";
const char* const G_ZELTOSCOPE_TOOLS = "Zeltoscope.Group.Tools";
const char* const G_ZELTOSCOPE_WINDOW = "Zeltoscope.Group.Window";
const char* const G_ZELTOSCOPE_HELP = "Zeltoscope.Group.Help";

// ToolBar stands where the ids further down have a menu's name, which keeps the Tools group of the
// tool bar distinct from those of the View, Camera and Tools menus.
const char* const G_ZELTOSCOPE_TOOLBAR_CONTROL = "Zeltoscope.Group.ToolBar.Control";
const char* const G_ZELTOSCOPE_TOOLBAR_SAVE = "Zeltoscope.Group.ToolBar.Save";
const char* const G_ZELTOSCOPE_TOOLBAR_STREAM = "Zeltoscope.Group.ToolBar.Stream";
const char* const G_ZELTOSCOPE_TOOLBAR_ZOOM = "Zeltoscope.Group.ToolBar.Zoom";
const char* const G_ZELTOSCOPE_TOOLBAR_FULLSCREEN = "Zeltoscope.Group.ToolBar.FullScreen";
const char* const G_ZELTOSCOPE_TOOLBAR_TOOLS = "Zeltoscope.Group.ToolBar.Tools";
const char* const G_ZELTOSCOPE_TOOLBAR_OTHER = "Zeltoscope.Group.ToolBar.Other";
const char* const G_ZELTOSCOPE_TOOLBAR_FUNCTIONS = "Zeltoscope.Group.ToolBar.Functions";

// In these ids the part after Group names the menu and the last part the section in it, so
// Zeltoscope.Group.File.Save is the Save section of File.
const char* const G_ZELTOSCOPE_FILE_SAVE = "Zeltoscope.Group.File.Save";
const char* const G_ZELTOSCOPE_FILE_OTHER = "Zeltoscope.Group.File.Other";
const char* const G_ZELTOSCOPE_VIEW_ZOOM = "Zeltoscope.Group.View.Zoom";
const char* const G_ZELTOSCOPE_VIEW_FULLSCREEN = "Zeltoscope.Group.View.FullScreen";
const char* const G_ZELTOSCOPE_VIEW_LOGGING = "Zeltoscope.Group.View.Logging";
const char* const G_ZELTOSCOPE_VIEW_TOOLS = "Zeltoscope.Group.View.Tools";
const char* const G_ZELTOSCOPE_VIEW_OTHER = "Zeltoscope.Group.View.Other";
const char* const G_ZELTOSCOPE_CAMERA_CONTROL = "Zeltoscope.Group.Camera.Control";
const char* const G_ZELTOSCOPE_CAMERA_STREAM = "Zeltoscope.Group.Camera.Stream";
const char* const G_ZELTOSCOPE_CAMERA_AUTOMATIC = "Zeltoscope.Group.Camera.Automatic";
const char* const G_ZELTOSCOPE_CAMERA_FEATURES = "Zeltoscope.Group.Camera.Features";
const char* const G_ZELTOSCOPE_CAMERA_OTHER = "Zeltoscope.Group.Camera.Other";
const char* const G_ZELTOSCOPE_CAMERA_TOOLS = "Zeltoscope.Group.Camera.Tools";
const char* const G_ZELTOSCOPE_TOOLS_TOOLS = "Zeltoscope.Group.Tools.Tools";
const char* const G_ZELTOSCOPE_TOOLS_EXTERNAL = "Zeltoscope.Group.Tools.External";
const char* const G_ZELTOSCOPE_TOOLS_OPTION = "Zeltoscope.Group.Tools.Option";
const char* const G_ZELTOSCOPE_WINDOW_WINDOWS = "Zeltoscope.Group.Window.Windows";
const char* const G_ZELTOSCOPE_WINDOW_RESTORE = "Zeltoscope.Group.Window.Restore";
const char* const G_ZELTOSCOPE_HELP_HELP = "Zeltoscope.Group.Help.Help";
const char* const G_ZELTOSCOPE_HELP_FILES = "Zeltoscope.Group.Help.Files";
const char* const G_ZELTOSCOPE_HELP_SUPPORT = "Zeltoscope.Group.Help.Support";
const char* const G_ZELTOSCOPE_HELP_ABOUT = "Zeltoscope.Group.Help.About";
const char* const G_ZELTOSCOPE_HELP_UPDATES = "Zeltoscope.Group.Help.Updates";

// The feature-tree context menu (the device context menu's ids are the
// device picker's).
const char* const ZELTOSCOPE_NODETREE_CONTEXT_MENU = "Zeltoscope.NodetreeContextMenu";
const char* const G_ZELTOSCOPE_NODETREE_CONTEXT_MENU_MISC = "Zeltoscope.Group.NodetreeContextMenu.Misc";
const char* const G_ZELTOSCOPE_NODETREE_CONTEXT_MENU_HELP = "Zeltoscope.Group.NodetreeContextMenu.Help";

// Actions of the application.
const char* const A_ZELTOSCOPE_EXIT = "Zeltoscope.Exit";
const char* const A_ZELTOSCOPE_TOOLS_OPTIONS = "Zeltoscope.Tools.Options";
// The value starts with ZeltoView, not Zeltoscope, so build nothing on a common prefix of the
// action ids.
const char* const A_ZELTOSCOPE_WINDOW_RESET_LAYOUT = "ZeltoView.Window.ResetLayout";
const char* const A_ZELTOSCOPE_ABOUT_PLUGINS = "Zeltoscope.About.Plugins";
const char* const A_ZELTOSCOPE_ABOUT_ZELTOSCOPE = "Zeltoscope.About.Zeltoscope";
const char* const A_ZELTOSCOPE_VIEW_CLEAR_MESSAGES = "Zeltoscope.View.ClearMessages";

// Camera commands.
const char* const A_ZELTOSCOPE_CAMERA_OPEN_CLOSE = "Zeltoscope.Camera.OpenCloseToggle";
const char* const A_ZELTOSCOPE_CAMERA_MONITOR_MODE = "Zeltoscope.Camera.Open.MonitorMode";
const char* const A_ZELTOSCOPE_CAMERA_SINGLE_SHOT = "Zeltoscope.Camera.SingleShot";
// Start and stop have an id apiece, whereas opening and closing share one toggle id above.
const char* const A_ZELTOSCOPE_CAMERA_START_GRAB = "Zeltoscope.Camera.StartGrab";
const char* const A_ZELTOSCOPE_CAMERA_STOP_GRAB = "Zeltoscope.Camera.StopGrab";
const char* const A_ZELTOSCOPE_CAMERA_AUTO_ADJUST = "Zeltoscope.Camera.AutomaticImageAdjust";
const char* const A_ZELTOSCOPE_CAMERA_SAVE_FEATURES = "Zeltoscope.Camera.SaveFeatures";
const char* const A_ZELTOSCOPE_CAMERA_LOAD_FEATURES = "Zeltoscope.Camera.LoadFeatures";
const char* const A_ZELTOSCOPE_CAMERA_FILE_ACCESS = "Zeltoscope.Camera.FileAccess";
const char* const A_ZELTOSCOPE_CAMERA_ADD_REMOTE = "Zeltoscope.Camera.AddRemote";
const char* const A_ZELTOSCOPE_TAPEDECK_PAUSE = "Zeltoscope.Tapedeck.Pause";
const char* const A_ZELTOSCOPE_TAPEDECK_START = "Zeltoscope.Tapedeck.Start";
const char* const A_ZELTOSCOPE_CLEAR_GENICAM_CACHE = "Zeltoscope.ClearGenicamCache";

// Contexts of the camera commands' placeholders.
const char* const C_CAMERA_DUMMY = "CameraDummy";
// Both context names lack the Zeltoscope prefix, so nothing but their own wording keeps them apart
// from other contexts.
const char* const C_CAMERA_OPEN_CLOSE_DUMMY = "CameraOpenCloseDummy";

// Option pages.
const char* const O_ZELTOSCOPE_OPTIONS_GENERAL = "Zeltoscope.Options.Gerneral";
const char* const O_ZELTOSCOPE_OPTIONS_LANGUAGE = "Zeltoscope.Options.Language";
const char* const O_ZELTOSCOPE_OPTIONS_MIRROX = "Zeltoscope.Options.Mirrox";

// Panels and factories.
const char* const W_ZELTOSCOPE_MESSAGELOG_WIDGET = "Zeltoscope.MessageLog.Widget";
const char* const F_ZELTOSCOPE_LOGGING_WIDGET_FACTORY = "Zeltoscope.LoggingWidgetFactory";
const char* const F_ZELTOSCOPE_CENTRAL_WIDGET_FACTORY = "Zeltoscope.CentralWidgetFactory";
const char* const F_ZELTOSCOPE_CENTRAL_STATUS_BAR_FACTORY = "Zeltoscope.CentralStatusBarFactory";

// Window-state keys of the application's settings store.
const char* const C_WINDOWSTATE_GEOMETRY = "windowGeometry6.2";
const char* const C_WINDOWSTATE_PANELS = "panelState6.2";
const char* const C_WINDOWSTATE_BARS = "barState6.2";

// The first two parts match the 6.2 in the keys above, but neither is derived from the other:
// raising the version alone leaves the saved window state in use.
const char* const ZELTOSCOPE_VERSION = "6.2.3.8556";
// The leading colon makes this a Qt resource path, which is read-only, so a changed layout has to
// be saved elsewhere.
const char* const DEFAULT_LAYOUT_FILE = ":/zeltoscope/resources/default_layout.ini";

} // namespace Constants
} // namespace Zeltoscope
} // namespace Plugin
