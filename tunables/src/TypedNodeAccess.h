// What every typed parameter does with its attached node: the "feature not
// present" error when nothing is attached, and the access-mode tests.
#pragma once

#include "TypedParameters.h"

namespace Tunables {
namespace Internal {

[[noreturn]] inline void throwFeatureNotPresent()
{
    throw Core::Exception::AccessException(QStringLiteral("Feature not present (reference not valid)"));
}

// The attached typed node, or the "feature not present" error.
template <typename T>
T& presentNode(T* typed)
{
    if (!typed)
        throwFeatureNotPresent();
    return *typed;
}

template <typename T>
bool modeOf(T* typed, bool (*test)(GenApi::EAccessMode))
{
    return typed && test(dynamic_cast<GenApi::IBase*>(typed)->GetAccessMode());
}

} // namespace Internal
} // namespace Tunables
