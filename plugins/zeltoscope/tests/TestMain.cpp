#include <Diarist/Logging.h>

#include <QApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    // Every test program (ctest runs one per test) gets settings of its own.
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("ZeltoscopeTest"));
    QCoreApplication::setApplicationName(QStringLiteral("Zeltoscope 64-Bit"));
    Core::Logging::initLogger();
    ::testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    Core::Logging::unInitLogger();
    return result;
}
