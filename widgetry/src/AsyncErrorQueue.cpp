#include "Widgetry/AsyncErrorQueue.h"
#include "Widgetry/ErrorHandling.h"

#include <Diarist/FailureText.h>

#include <QCoreApplication>
#include <QMetaObject>
#include <QMutexLocker>

AsyncErrorQueue::AsyncErrorQueue(QObject* parent) : QObject(parent)
{
    qRegisterMetaType<AsyncErrorQueue::ErrorSeverity>("AsyncErrorQueue::ErrorSeverity");
}

AsyncErrorQueue::~AsyncErrorQueue() { clear(); }

bool AsyncErrorQueue::reportErrorAsync(ErrorSeverity severity, const QString& message, const QString& details,
                                       QWidget* parent, bool logged)
{
    AsyncErrorEntry entry;
    entry.severity = severity;
    entry.message = message;
    entry.details = details;
    entry.parent = parent;
    entry.logged = logged;
    {
        QMutexLocker lock(&mutex);
        entries.append(entry);
    }
    QMetaObject::invokeMethod(this, "asyncSignaler", Qt::QueuedConnection);
    return true;
}

int AsyncErrorQueue::count() const
{
    QMutexLocker lock(&mutex);
    return entries.size();
}

void AsyncErrorQueue::clear()
{
    QMutexLocker lock(&mutex);
    entries.clear();
}

void AsyncErrorQueue::asyncSignaler()
{
    AsyncErrorEntry entry;
    {
        QMutexLocker lock(&mutex);
        if (entries.isEmpty())
            return;
        entry = entries.takeLast();
    }
    emit displayError(entry.severity, entry.message, entry.details, entry.parent.data(), entry.logged);
}

AsyncErrorQueue* GetTheGlobalAsyncErrorQueue()
{
    static AsyncErrorQueue theOneAndOnlyAsyncErrorQueue;
    return &theOneAndOnlyAsyncErrorQueue;
}

namespace {
void report(AsyncErrorQueue::ErrorSeverity severity, const QString& message, const QString& details, QWidget* parent)
{
    if (AsyncErrorQueue* queue = GetTheGlobalAsyncErrorQueue())
        queue->reportErrorAsync(severity, message, details, parent);
}

// The message handler reads the text as UTF-8: a file name in any script
// keeps its characters.
QByteArray utf8(const QString& text) { return text.toUtf8(); }
} // namespace

void showWarningMessage(const QString& caption, const QString& source, const QString& message, const QString& details,
                        QWidget* parent)
{
    qWarning("Warning: %s: %s : %s", utf8(source).constData(), utf8(caption).constData(), utf8(message).constData());
    report(AsyncErrorQueue::Warning, message, details, parent);
}

void showWarningMessage(const QString& caption, const QString& source, const QString& message, QWidget* parent)
{
    showWarningMessage(caption, source, message, QString(), parent);
}

void showCriticalMessage(const QString& caption, const QString& source, const QString& message, const QString& details,
                         QWidget* parent)
{
    qCritical("Critical message: %s : %s : %s : %s", utf8(source).constData(), utf8(caption).constData(),
              utf8(message).constData(), utf8(details).constData());
    report(AsyncErrorQueue::Critical, message, details, parent);
}

void showCriticalMessage(const QString& caption, const QString& source, const QString& message, QWidget* parent)
{
    showCriticalMessage(caption, source, message, QString(), parent);
}

// The user reads the exception's description; its kind and source location
// go to standard error (failureText).
void showException(const QString& source, const std::exception& exception, QWidget*)
{
    showCriticalMessage(QObject::tr("Error"), source, Core::Logging::failureText(exception, qUtf8Printable(source)),
                        nullptr);
}

void showException(const QString& source, const std::exception& exception, const QString& message, QWidget*)
{
    showCriticalMessage(QObject::tr("Error"), source, message,
                        Core::Logging::failureText(exception, qUtf8Printable(source)), nullptr);
}

void showException(const QString& source, const Core::Exception::BaseException& exception, const QString& message,
                   QWidget*)
{
    showCriticalMessage(QObject::tr("Error"), source, message,
                        Core::Logging::failureText(exception, qUtf8Printable(source)), nullptr);
}

void showUnexpectedException(const QString& source, const QString& message, QWidget*)
{
    showCriticalMessage(QObject::tr("Unexpected exception occurred"), source, message, nullptr);
}

void showErrorMessage(const QString& message, const QString& details, QWidget* parent)
{
    report(AsyncErrorQueue::Error, message, details, parent);
}

void showErrorMessage(const QString& message, QWidget* parent) { showErrorMessage(message, QString(), parent); }

void showLoggedErrorMessage(const QString& message, QWidget* parent)
{
    if (AsyncErrorQueue* queue = GetTheGlobalAsyncErrorQueue())
        queue->reportErrorAsync(AsyncErrorQueue::Error, message, QString(), parent, true);
}

namespace Widgetry {
void logExceptionText(const char* operation, const std::exception* exception)
{
    if (exception)
        qWarning("%s: %s", operation, exception->what());
    else
        qWarning("%s: Unspecified exception occurred.", operation);
}

void logExceptionText(const char* operation, const Core::Exception::BaseException& exception)
{
    qWarning("%s: %s: %s", operation, exception.typeName(), exception.message().toUtf8().constData());
}
} // namespace Widgetry
