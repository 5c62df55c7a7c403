#pragma once

// One place where the image library raises its errors, as the GenICam
// exceptions callers catch (InvalidArgumentException, RuntimeException,
// BadAllocException), each with a message saying what went wrong.

#include <string>

namespace Zelto {
namespace Internal {

[[noreturn]] void ThrowInvalidArgument(const std::string& message);
[[noreturn]] void ThrowRuntime(const std::string& message);
[[noreturn]] void ThrowBadAlloc(const std::string& message);

} // namespace Internal
} // namespace Zelto
