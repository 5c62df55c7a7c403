#include "customizedapplication.h"

#include <QMessageLogger>

#include <exception>

CCustomizedApplication::CCustomizedApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool CCustomizedApplication::notify(QObject* receiver, QEvent* event)
{
    // The GenICam exceptions of our GenApi layer derive from std::exception,
    // so this one handler also covers its AccessException.
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
        // A warning rather than a debug message: release builds of Qt drop
        // debug messages, and the error must not vanish.
        QMessageLogger(nullptr, 0, nullptr, "default").warning("%s", e.what());
        return false;
    }
}
