// The GenICam exception family. Every class derives from GenericException,
// which is a std::exception: what() gives the full text (description plus
// source location), GetDescription() the description alone.
#pragma once

#include <GenICam/GCString.h>

#include <exception>

namespace GenICam {

// Holds all the data of the family: the derived classes here add constructors but no fields, so a
// handler that catches GenericException by reference can still read the type name, location and
// text.
class GenericException : public std::exception
{
public:
    explicit GenericException(const gcstring& description, const char* sourceFile = nullptr, unsigned sourceLine = 0);
    // Has no default arguments, so calls with one to three arguments resolve to the constructor
    // above. Derived classes use this one to pass their own type name.
    GenericException(const gcstring& description, const char* sourceFile, unsigned sourceLine,
                     const char* exceptionType);
    ~GenericException() override;

    // The returned pointer refers to text inside this object, as with the other text getters, so
    // copy it if it must outlive the exception.
    const char* GetDescription() const noexcept { return m_description.c_str(); }
    const char* GetSourceFileName() const noexcept { return m_sourceFile.c_str(); }
    unsigned GetSourceLine() const noexcept { return m_sourceLine; }
    const char* GetExceptionType() const noexcept { return m_type.c_str(); }
    const char* what() const noexcept override { return m_what.c_str(); }

private:
    gcstring m_description;
    gcstring m_sourceFile;
    unsigned m_sourceLine = 0;
    gcstring m_type;
    // The full text is stored as a member so that what(), which is noexcept, has nothing to build
    // and can return a pointer that stays valid after the call.
    gcstring m_what;
};

// #Name turns the class name into the type string, so TimeoutException passes "TimeoutException".
// The four-argument constructor exists for subclasses, which would otherwise carry their parent's
// name. The closing semicolon is left to the place of use.
#define GENICAM_DECLARE_EXCEPTION(Name)                                                                                \
    class Name : public GenericException                                                                               \
    {                                                                                                                  \
    public:                                                                                                            \
        explicit Name(const gcstring& description, const char* sourceFile = nullptr, unsigned sourceLine = 0)          \
            : GenericException(description, sourceFile, sourceLine, #Name)                                             \
        {}                                                                                                             \
        Name(const gcstring& description, const char* sourceFile, unsigned sourceLine, const char* exceptionType)      \
            : GenericException(description, sourceFile, sourceLine, exceptionType)                                     \
        {}                                                                                                             \
    }

// These classes are siblings: catching one does not catch another, while GenericException catches
// them all.
GENICAM_DECLARE_EXCEPTION(BadAllocException);
GENICAM_DECLARE_EXCEPTION(InvalidArgumentException);
GENICAM_DECLARE_EXCEPTION(OutOfRangeException);
GENICAM_DECLARE_EXCEPTION(PropertyException);
GENICAM_DECLARE_EXCEPTION(RuntimeException);
GENICAM_DECLARE_EXCEPTION(LogicalErrorException);
GENICAM_DECLARE_EXCEPTION(AccessException);
GENICAM_DECLARE_EXCEPTION(TimeoutException);
GENICAM_DECLARE_EXCEPTION(DynamicCastException);
GENICAM_DECLARE_EXCEPTION(FormatException);
// Must come before FileNotFoundException, which derives from it.
GENICAM_DECLARE_EXCEPTION(FileIOException);

// A file that does not exist is a file I/O failure too.
class FileNotFoundException : public FileIOException
{
public:
    // Passes its own name, since the three-argument base constructor would label it
    // "FileIOException". A handler for this class has to stand before one for FileIOException, or
    // the latter takes the exception first.
    explicit FileNotFoundException(const gcstring& description, const char* sourceFile = nullptr,
                                   unsigned sourceLine = 0)
        : FileIOException(description, sourceFile, sourceLine, "FileNotFoundException")
    {}
};

#undef GENICAM_DECLARE_EXCEPTION

} // namespace GenICam

// Throws Type with a description and the current source location.
#define GCTHROW(Type, description) throw ::GenICam::Type((description), __FILE__, __LINE__)
