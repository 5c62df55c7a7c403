/*
 * Runs the linked tests inside one Qt application, with the Zelto SDK started before the first and
 * ended after the last.
 */
#include <QApplication>

#include <Zelto/ZeltoBase.h>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // Default-constructed QSettings use these names, which keeps the tests' settings in a store of
    // their own.
    QCoreApplication::setOrganizationName(QStringLiteral("ChromafitTest"));
    QCoreApplication::setApplicationName(QStringLiteral("ChromafitTest"));
    Zelto::ZeltoInitialize();
    ::testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    Zelto::ZeltoTerminate();
    return result;
}
