/*
 * Gathers the names, option spellings and usage text that the launcher matches, prints or builds
 * paths and settings keys from. Options are compared whole and case-sensitively, and the usage
 * text is a separate literal, so a changed spelling has to be changed there too.
 */
#pragma once

#include <Ventrix/PluginIid.h>

namespace Core {
namespace Constants {

const char* const ZELTOSCOPE_DISPLAY_NAME = "Zeltoscope";
const char* const ZELTOSCOPE_ID = "zeltoscope";

} // namespace Constants
} // namespace Core

namespace Launcher {

// The main plug-in: the launcher refuses to run without it.
const char* const corePluginName = "Zeltoscope";
// Also the last folder of the per-user plug-in path and, with dashes for dots, part of a settings
// key (6.2.3 gives FirstStart_6-2-3): a new value moves both.
const char* const applicationVersion = "6.2.3";
// Names the settings folder as well, so renaming it leaves existing settings behind.
const char* const organizationName = "Vardek";
const char* const organizationDomain = "vardek.com";
// Disabled once on the first start of every application version.
const char* const featureTreePanePluginName = "Nodetree";
const char* const pluginIid = ZELTOSCOPE_PLUGIN_IID;
const int applicationBits = 64;

const char* const PLUGINPATH_OPTION_ONE = "/p";
const char* const PLUGINPATH_OPTION_TWO = "--pluginpath";
const char* const HELP_OPTION_ONE = "-h";
const char* const HELP_OPTION_TWO = "/h";
const char* const HELP_OPTION_THREE = "--help";
const char* const VERSION_OPTION_ONE = "-v";
const char* const VERSION_OPTION_TWO = "/v";
const char* const VERSION_OPTION_THREE = "--version";
const char* const OPENGL_OPTION_ONE = "/opengl";
const char* const OPENGL_OPTION_TWO = "--opengl";
const char* const PLATFORM_OPTION = "-platform";

// Follows "Usage: <program>".
const char* const exeOptionsHelp =
    " [OPTION]... [FILE]...\n"
    "Options:\n"
    "    -h,--help                         Display this help\n"
    "    -v,--version                      Display program version\n"
    "    --pluginpath <path>               Add a custom search path for plugins\n"
    "    --opengl [software|hardware]      Force use of specified OpenGL for 3D hardware acceleration\n";

} // namespace Launcher
