/*
 * Runs the GoogleTest suite inside one QApplication, with user-scope settings redirected to a
 * temporary directory and Zelto initialised around the run.
 */
#include <Zelto/ZeltoBase.h>

#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    qputenv("ZELTO_MIRROX", "2");
    // Listing the tests needs no display; the Xvfb run asks for xcb itself.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir settings;
    // Affects only QSettings objects created afterwards, so it must come before the tests run.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    QCoreApplication::setOrganizationName(QStringLiteral("WidgetryTest"));
    QCoreApplication::setApplicationName(QStringLiteral("Nodetree"));
    Zelto::ZeltoInitialize();
    ::testing::InitGoogleTest(&argc, argv);
    // Held rather than returned directly, so Zelto is also terminated when tests fail.
    const int result = RUN_ALL_TESTS();
    Zelto::ZeltoTerminate(true);
    return result;
}
