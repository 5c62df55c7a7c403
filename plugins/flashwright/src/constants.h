#pragma once

#include <QColor>

namespace Plugin {
namespace Flashwright {
namespace Constants {

const char* const FLASHWRIGHT_MENU_START = "Flashwright.Menu.Start";
const char* const FLASHWRIGHT_CONTEXT_START = "Flashwright.Context.Start";

// The colours of the wizard's views.
const QColor WHITE_COLOR(255, 255, 255);
const QColor LIGHT_GREY_COLOR(240, 240, 240);
const QColor GREY_COLOR(223, 223, 223);
const QColor ULTRA_LIGHT_BLUE_COLOR(153, 209, 255);
const QColor LIGHT_BLUE_COLOR(229, 243, 255);
const QColor BLUE_COLOR(204, 235, 255);

} // namespace Constants
} // namespace Flashwright
} // namespace Plugin
