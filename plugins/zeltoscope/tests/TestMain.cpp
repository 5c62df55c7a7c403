#include <Diarist/Logging.h>

#include <QApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    // Every test program (ctest runs one per test) gets settings of its own,
    // unless the build names a folder that several runs share.
    QTemporaryDir config;
    const QByteArray shared = qgetenv("ZS_TEST_CONFIG");
    qputenv("XDG_CONFIG_HOME", shared.isEmpty() ? config.path().toLocal8Bit() : shared);
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("ZeltoscopeTest"));
    QCoreApplication::setApplicationName(QStringLiteral("Zeltoscope 64-Bit"));
    Core::Logging::initLogger();
    ::testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    Core::Logging::unInitLogger();
    return result;
}
