#pragma once

// The image display's identifiers. The plug-in and every image window
// register actions under the same ids, so both take them from here; the ids
// are kept exactly as menus, tool bars and stored settings know them.
namespace Plugin {
namespace Picturepane {
namespace Constants {

const char A_SAVE_IMAGE[] = "Zeltoscope.PicturepaneWindow.SaveImage";
const char A_ZOOM_IN[] = "Zeltoscope.PicturepaneWindow.ZoomIn";
const char A_ZOOM_OUT[] = "Zeltoscope.PicturepaneWindow.ZoomOut";
const char A_ZOOM_FIT[] = "Zeltoscope.PicturepaneWindow.ZoomFit";
const char A_ZOOM_ORIGINAL[] = "Zeltoscope.PicturepaneWindow.ZoomOriginal";
const char A_TOOGLE_FULLSCREEN[] = "Zeltoscope.PicturepaneWindow.ToogleFullScreen";
const char A_TOOGLE_CROSSHAIR[] = "Zeltoscope.PicturepaneWindow.ToogleCrosshair";
const char A_TOOGLE_GRID[] = "Zeltoscope.PicturepaneWindow.ToggleGrid";
const char A_DISBALE_RENDER[] = "Zeltoscope.PicturepaneWindow.DisableRender";
const char A_VIEW_OPTIONS_LINK[] = "Zeltoscope.PicturepaneWindow.OptionsLink";

const char O_PICTUREPANE_OPTIONS_GRID[] = "Picturepane.Options.Grid";
const char O_PICTUREPANE_OPTIONS_CROSSHAIR[] = "Picturepane.Options.Crosshair";

const char CPICTUREPANE_NODEDATAMODEL_NAME[] = "PicturepaneWindow2D";
const char CPICTUREPANE_NODEDATAMODEL_CAPTION[] = "Image Output Window";

const char CPICTUREPANE_SETTINGS_GROUP[] = "Plugin/Picturepane";
const char CPICTUREPANE_SETTINGS_SAVEIMAGEDIR[] = "saveImageDir";
const char CPICTUREPANE_SETTINGS_SELECTEDFILTER[] = "selectedFilter";

} // namespace Constants
} // namespace Picturepane
} // namespace Plugin
