/*
 * Maps a caught GenICam exception to the matching Core exception, keeping its description as the
 * text; it never returns normally.
 */
#include "Tunables/GenICamExceptions.h"

#include <Utils/Exceptions.h>

#include <QString>

namespace Tunables {

void rethrowGenICamException(const GenICam::GenericException& e)
{
    using namespace Core::Exception;
    const QString text = QString::fromUtf8(e.GetDescription());
    if (dynamic_cast<const GenICam::InvalidArgumentException*>(&e))
        throw ArgumentException(text);
    if (dynamic_cast<const GenICam::OutOfRangeException*>(&e))
        throw ArgumentOutOfRangeException(text);
    if (dynamic_cast<const GenICam::AccessException*>(&e))
        throw InvalidOperationException(text);
    if (dynamic_cast<const GenICam::TimeoutException*>(&e))
        throw TimeoutException(text);
    // Access errors and logical errors both become InvalidOperationException, so callers cannot
    // tell them apart by type.
    if (dynamic_cast<const GenICam::LogicalErrorException*>(&e))
        throw InvalidOperationException(text);
    if (dynamic_cast<const GenICam::BadAllocException*>(&e))
        throw BadAllocException(text);
    if (dynamic_cast<const GenICam::RuntimeException*>(&e))
        throw RuntimeException(text);
    // Takes whatever matched none of the casts, so no GenICam exception is dropped silently.
    throw BaseException(text);
}

} // namespace Tunables
