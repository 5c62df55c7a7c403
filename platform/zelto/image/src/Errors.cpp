/*
 * Each function throws one GenICam exception type with the given message, sparing its callers the
 * GenICam exception header.
 */
#include "Errors.h"

#include <GenICam/GCException.h>

namespace Zelto {
namespace Internal {

void ThrowInvalidArgument(const std::string& message) { GCTHROW(InvalidArgumentException, message); }

void ThrowRuntime(const std::string& message) { GCTHROW(RuntimeException, message); }

void ThrowBadAlloc(const std::string& message) { GCTHROW(BadAllocException, message); }

} // namespace Internal
} // namespace Zelto
