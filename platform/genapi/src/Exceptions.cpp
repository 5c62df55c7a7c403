/*
 * Formats the text of the library's exceptions once, at construction, and gives the engine helpers
 * that throw them. Code that holds only a numeric kind and a message gets the matching exception
 * class through a switch.
 */
#include "Engine.h"

#include <GenApi/Pointer.h>
#include <GenICam/GCException.h>

namespace GenICam {

GenericException::GenericException(const gcstring& description, const char* sourceFile, unsigned sourceLine)
    : GenericException(description, sourceFile, sourceLine, "GenericException")
{}

GenericException::GenericException(const gcstring& description, const char* sourceFile, unsigned sourceLine,
                                   const char* exceptionType)
    : m_description(description)
    , m_sourceFile(sourceFile ? sourceFile : "")
    , m_sourceLine(sourceLine)
    , m_type(exceptionType ? exceptionType : "GenericException")
{
    m_what = m_type + " thrown: " + m_description;
    if (!m_sourceFile.empty()) {
        // Only the file's own name: build paths say nothing to the reader.
        const auto slash = m_sourceFile.find_last_of('/');
        m_what += " (" + m_sourceFile.substr(slash == std::string::npos ? 0 : slash + 1) + ":"
            + std::to_string(m_sourceLine) + ")";
    }
}

GenericException::~GenericException() = default;

} // namespace GenICam

namespace GenApi {

void ThrowNullPointerDereferenced() { GCTHROW(LogicalErrorException, "NULL pointer dereferenced"); }

} // namespace GenApi

namespace GenApi {
namespace Detail {

// Every branch must throw, since returning from a [[noreturn]] function is undefined; a kind
// without its own case therefore ends as a RuntimeException.
[[noreturn]] void Throw(int kind, const std::string& message)
{
    switch (kind) {
    case kAccess:
        throw AccessException(message);
    case kOutOfRange:
        throw OutOfRangeException(message);
    case kInvalidArgument:
        throw InvalidArgumentException(message);
    case kLogical:
        throw LogicalErrorException(message);
    case kTimeout:
        throw TimeoutException(message);
    default:
        throw RuntimeException(message);
    }
}

} // namespace Detail
} // namespace GenApi
