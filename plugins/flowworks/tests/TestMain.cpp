#include <QApplication>
#include <QTemporaryDir>

#include <Zelto/ZeltoBase.h>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    // Settings of its own for each run of the program: ctest runs the tests
    // one per process, several at once, and they write the same option.
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("FlowworksTest"));
    Zelto::ZeltoInitialize();
    ::testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    Zelto::ZeltoTerminate();
    return result;
}
