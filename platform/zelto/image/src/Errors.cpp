#include "Errors.h"

#include <stdexcept>

namespace Zelto {
namespace Internal {

void ThrowInvalidArgument(const std::string& message)
{
    throw std::invalid_argument(message);
}

void ThrowRuntime(const std::string& message)
{
    throw std::runtime_error(message);
}

void ThrowBadAlloc(const std::string& message)
{
    throw std::runtime_error(message);
}

} // namespace Internal
} // namespace Zelto
