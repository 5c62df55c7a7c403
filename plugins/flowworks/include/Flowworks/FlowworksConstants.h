#pragma once

namespace Plugin {
namespace Flowworks {
namespace Constants {

// Settings group and key of the option "Display partial or corrupt images".
const char K_FLOWWORKS_OPTIONS[] = "FlowworksOptions";
const char K_FLOWWORKS_SHOW_FAILED_BUFFERS[] = "ShowFailedBuffers";

} // namespace Constants
} // namespace Flowworks
} // namespace Plugin
