#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>
#include <QTranslator>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("TapedeckTest"));
    QCoreApplication::setApplicationName(QStringLiteral("tapedeck_tests"));
    // The English catalogue, as the viewer loads it: the plural forms of
    // the texts with counts.
    QTranslator english;
    if (english.load(QStringLiteral(":/translation/Tapedeck_en.qm")))
        QCoreApplication::installTranslator(&english);
    QTemporaryDir settings;
    QSettings::setDefaultFormat(QSettings::IniFormat);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings.path());
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
