#include "Diarist/FailureText.h"

#include <GenICam/GCException.h>
#include <Utils/Exceptions.h>

#include <QByteArray>
#include <QCoreApplication>

#include <new>

namespace Core {
namespace Logging {

namespace {

// A Qt warning of no category of its own: the logging core writes it to
// standard error and hands it to no listener.
void logDetail(const char* operation, const QByteArray& detail)
{
    if (operation && *operation)
        qWarning("%s: %s", operation, detail.constData());
    else
        qWarning("%s", detail.constData());
}

QString tr(const char* text) { return QCoreApplication::translate("Core::Logging", text); }

// A description ends a sentence of the caller's or stands as one; an empty
// one says nothing, so the user is told that no reason was given.
QString orNoReason(QString text)
{
    text = text.trimmed();
    return text.isEmpty() ? tr("no reason was given") : text;
}

} // namespace

QString failureText(const std::exception& exception, const char* operation)
{
    logDetail(operation, exception.what());
    if (const auto* genicam = dynamic_cast<const GenICam::GenericException*>(&exception))
        return orNoReason(QString::fromUtf8(genicam->GetDescription()));
    if (dynamic_cast<const std::bad_alloc*>(&exception))
        return tr("there is not enough memory");
    return orNoReason(QString::fromUtf8(exception.what()));
}

QString failureText(const Core::Exception::BaseException& exception, const char* operation)
{
    logDetail(operation, QByteArray(exception.typeName()) + ": " + exception.message().toUtf8());
    return orNoReason(exception.message());
}

QString caughtFailureText(const char* operation)
{
    try {
        throw;
    } catch (const Core::Exception::BaseException& e) {
        return failureText(e, operation);
    } catch (const std::exception& e) {
        return failureText(e, operation);
    } catch (...) {
        logDetail(operation, "an exception of no known kind");
        return tr("an unexpected error occurred");
    }
}

} // namespace Logging
} // namespace Core
