#pragma once

#include <QApplication>

// One application object for the whole test program (gtest_main owns main()).
inline QApplication* testApp()
{
    static int argc = 1;
    static char name[] = "hubrix_tests";
    static char* argv[] = {name, nullptr};
    static QApplication* app = QApplication::instance() ? nullptr : new QApplication(argc, argv);
    return app ? app : qobject_cast<QApplication*>(QCoreApplication::instance());
}
