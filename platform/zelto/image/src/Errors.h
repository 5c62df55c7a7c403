#pragma once

// One place where the image library raises its errors, so every failure
// carries a message saying what went wrong and the exception types stay
// uniform across the library.

#include <string>

namespace Zelto {
namespace Internal {

[[noreturn]] void ThrowInvalidArgument(const std::string& message);
[[noreturn]] void ThrowRuntime(const std::string& message);
[[noreturn]] void ThrowBadAlloc(const std::string& message);

} // namespace Internal
} // namespace Zelto
