#include <QApplication>
#include <QFile>
#include <QSettings>

#include <Zelto/ZeltoBase.h>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("PicturepaneTest"));
    // ctest runs the tests as processes side by side: each keeps its settings
    // in a file of its own, removed at the end.
    QCoreApplication::setApplicationName(
        QStringLiteral("picturepane_tests_%1").arg(QCoreApplication::applicationPid()));
    Zelto::ZeltoInitialize();
    ::testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    Zelto::ZeltoTerminate();
    QFile::remove(QSettings().fileName());
    return result;
}
