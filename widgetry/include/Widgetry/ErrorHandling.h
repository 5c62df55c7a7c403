#pragma once

#include "Widgetry/WidgetryGlobal.h"

#include <Utils/Exceptions.h>

#include <QString>

#include <exception>

class QWidget;

// Report an error to the user through the global asynchronous error queue,
// logging it as a Qt message where the severity calls for it. Callable from
// any thread.
WIDGETRY_EXPORT void showWarningMessage(const QString& caption, const QString& source, const QString& message,
                                        const QString& details, QWidget* parent);
WIDGETRY_EXPORT void showWarningMessage(const QString& caption, const QString& source, const QString& message,
                                        QWidget* parent);
WIDGETRY_EXPORT void showCriticalMessage(const QString& caption, const QString& source, const QString& message,
                                         const QString& details, QWidget* parent);
WIDGETRY_EXPORT void showCriticalMessage(const QString& caption, const QString& source, const QString& message,
                                         QWidget* parent);
WIDGETRY_EXPORT void showException(const QString& source, const std::exception& exception, QWidget* parent);
WIDGETRY_EXPORT void showException(const QString& source, const std::exception& exception, const QString& message,
                                   QWidget* parent);
// The viewer's own exceptions are no std::exceptions; their message is the text.
WIDGETRY_EXPORT void showException(const QString& source, const Core::Exception::BaseException& exception,
                                   const QString& message, QWidget* parent);
WIDGETRY_EXPORT void showUnexpectedException(const QString& source, const QString& message, QWidget* parent);
WIDGETRY_EXPORT void showErrorMessage(const QString& message, const QString& details, QWidget* parent);
WIDGETRY_EXPORT void showErrorMessage(const QString& message, QWidget* parent);
// For a text the caller has written to the message log itself, under the
// camera or tool it concerns: the box shows it, and the log is not told a
// second time.
WIDGETRY_EXPORT void showLoggedErrorMessage(const QString& message, QWidget* parent);

namespace Widgetry {
// The second warning line every caught failure gets: the operation's name and
// the exception's text, or "%s: Unspecified exception occurred." without one.
WIDGETRY_EXPORT void logExceptionText(const char* operation, const std::exception* exception);
WIDGETRY_EXPORT void logExceptionText(const char* operation, const Core::Exception::BaseException& exception);
} // namespace Widgetry
