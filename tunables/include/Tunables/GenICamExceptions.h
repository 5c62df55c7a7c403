#pragma once

#include "Tunables/TunablesExport.h"

#include <GenICam/GCException.h>

namespace Tunables {

// Throws the viewer's exception (Core::Exception) of the same kind as the
// GenICam exception e, with e's description as its message:
//   InvalidArgumentException -> ArgumentException
//   OutOfRangeException      -> ArgumentOutOfRangeException
//   AccessException          -> InvalidOperationException
//   TimeoutException         -> TimeoutException
//   LogicalErrorException    -> InvalidOperationException
//   BadAllocException        -> BadAllocException
//   RuntimeException         -> RuntimeException
//   any other                -> BaseException
// Meant for catch blocks around calls into the camera SDK; safe from any thread.
[[noreturn]] TUNABLES_EXPORT void rethrowGenICamException(const GenICam::GenericException& e);

} // namespace Tunables
