#pragma once

namespace Plugin {
namespace Flowbase {
namespace Constants {

// The unique name of every model that has none of its own.
constexpr const char FLOWBASE_NO_UNIQUE_NAME[] = "Flowbase.NoUniqueName";

} // namespace Constants
} // namespace Flowbase
} // namespace Plugin
