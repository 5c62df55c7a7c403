// What every typed parameter does with its attached node: the "feature not
// present" error when nothing is attached, and the access-mode tests.
#pragma once

#include "TypedParameters.h"
// throwFeatureNotPresent, presentNode and modeOf live in TypedParameters.h,
// where the ranged parameters use them too.

namespace Tunables {
namespace Internal {} // namespace Internal
} // namespace Tunables
