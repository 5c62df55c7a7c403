#pragma once

#include "Diarist/DiaristGlobal.h"

#include <QString>

#include <exception>

namespace Core {
namespace Exception {
class BaseException;
} // namespace Exception
} // namespace Core

// The one way a caught failure becomes a text for the user (a message log
// row, a box). The user reads the exception's own description: what
// happened and why. Its kind ("RuntimeException") and the place in the
// source it came from are for developers: they go to standard error only,
// as a line of their own that names the operation, and reach no message log.
namespace Core {
namespace Logging {

// Inside a catch block: the text of the exception being handled, of either
// family (the GenICam exceptions, the viewer's own) or the standard ones;
// one of no known kind says that an unexpected error occurred.
//   try { ... } catch (...) { log(tr("Could not ...: %1").arg(caughtFailureText("saveImage"))); }
DIARIST_EXPORT QString caughtFailureText(const char* operation = nullptr);

// The same for an exception at hand.
DIARIST_EXPORT QString failureText(const std::exception& exception, const char* operation = nullptr);
DIARIST_EXPORT QString failureText(const Core::Exception::BaseException& exception, const char* operation = nullptr);

} // namespace Logging
} // namespace Core
