#pragma once

#include <QString>

// The viewer's exception family. They carry a message text and, like the rest
// of this family's users expect, are not std::exceptions: catch them by type.
namespace Core {
namespace Exception {

class BaseException
{
public:
    explicit BaseException(const QString& message = QString()) : m_message(message) {}
    virtual ~BaseException() = default;
    const QString& message() const { return m_message; }
    // The message, as the callers of the outside library read it.
    QString getMessage() const { return m_message; }
    // The exception's kind, for log lines ("InvalidOperationException").
    virtual const char* typeName() const { return "BaseException"; }

private:
    QString m_message;
};

#define ZS_DECLARE_EXCEPTION(Name, Base)                                                                               \
    class Name : public Base                                                                                           \
    {                                                                                                                  \
    public:                                                                                                            \
        explicit Name(const QString& message = QString()) : Base(message) {}                                           \
        const char* typeName() const override { return #Name; }                                                        \
    };

ZS_DECLARE_EXCEPTION(ArgumentException, BaseException)
ZS_DECLARE_EXCEPTION(ArgumentNullException, ArgumentException)
ZS_DECLARE_EXCEPTION(ArgumentOutOfRangeException, ArgumentException)
ZS_DECLARE_EXCEPTION(InvalidArgumentException, ArgumentException)
ZS_DECLARE_EXCEPTION(InvalidOperationException, BaseException)
ZS_DECLARE_EXCEPTION(OperationNotSupportedException, BaseException)
ZS_DECLARE_EXCEPTION(ObjectDisposedException, InvalidOperationException)
ZS_DECLARE_EXCEPTION(AccessException, BaseException)
ZS_DECLARE_EXCEPTION(TimeoutException, BaseException)
ZS_DECLARE_EXCEPTION(BadAllocException, BaseException)
ZS_DECLARE_EXCEPTION(RuntimeException, BaseException)
ZS_DECLARE_EXCEPTION(NotImplementedException, BaseException)
ZS_DECLARE_EXCEPTION(IOException, BaseException)
ZS_DECLARE_EXCEPTION(FileIOException, IOException)
ZS_DECLARE_EXCEPTION(FileNotFoundException, FileIOException)
ZS_DECLARE_EXCEPTION(FormatException, BaseException)

#undef ZS_DECLARE_EXCEPTION

} // namespace Exception
} // namespace Core
