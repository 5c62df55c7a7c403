#include "customizedapplication.h"

#include <Diarist/FailureText.h>
#include <Diarist/Logging.h>

namespace {

// The message log shows messages that carry a category of their own.
void logUncaught(const QString& text)
{
    Core::Logging::log(Core::Logging::ELogLevel::Critical,
                       QCoreApplication::translate("CCustomizedApplication", "Unexpected error: %1").arg(text),
                       QCoreApplication::applicationName());
}

} // namespace

CCustomizedApplication::CCustomizedApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool CCustomizedApplication::notify(QObject* receiver, QEvent* event)
{
    // Any exception that escapes a handler: the user reads its description,
    // standard error its kind and origin.
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        logUncaught(Core::Logging::caughtFailureText("An event handler failed"));
    }
    return false;
}
