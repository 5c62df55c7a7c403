#include "customizedapplication.h"

#include <Diarist/Logging.h>
#include <Utils/Exceptions.h>

#include <exception>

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
    // The GenICam exceptions of our GenApi layer derive from std::exception;
    // the viewer's own exceptions do not, so both are caught here.
    try {
        return QApplication::notify(receiver, event);
    } catch (const Core::Exception::BaseException& e) {
        logUncaught(e.message());
    } catch (const std::exception& e) {
        logUncaught(QString::fromLocal8Bit(e.what()));
    }
    return false;
}
