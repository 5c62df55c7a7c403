/*
 * Checks the about dialog through its public class and through the QDialog found under a parent
 * widget. The suite setup supplies the application object and the names from which title and label
 * are built. The test goes from size, flags and default text to the setters, and ends with a real
 * run of exec.
 */
#include <Hubrixparts/AboutDialog.h>

#include <Ventrix/PluginIid.h>
#include <Ventrix/PluginService.h>

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

class AboutDialogTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        // QApplication keeps referring to argc and argv, so they are static and outlive this
        // function.
        static int argc = 1;
        static char name[] = "hubrixparts_tests";
        static char* argv[] = {name, nullptr};
        // Reuses an application that already exists; one created here stays until the process
        // ends.
        if (!QApplication::instance())
            new QApplication(argc, argv);
        // Both names are read while a dialog is constructed, so they must be set before that.
        QCoreApplication::setApplicationName(QStringLiteral("Zeltoscope 64-Bit"));
        QCoreApplication::setOrganizationName(QStringLiteral("Vardek"));
    }
};

QDialog* dialogOf(QWidget& parent) { return parent.findChild<QDialog*>(QStringLiteral("AboutDialog")); }

} // namespace

TEST_F(AboutDialogTest, FixedSizeTitleAndTexts)
{
    // The framework's version as the plug-in list reports it, without loading anything.
    Core::Plugin::PluginService plugins(QStringLiteral(ZELTOSCOPE_PLUGIN_IID));
    // The environment has to name the plug-in folder; the test stops at the next line if "Hubrix"
    // is not listed.
    plugins.setPluginPaths({QString::fromLocal8Bit(qgetenv("ZS_PLUGIN_DIR"))});
    ASSERT_NE(plugins.plugin(QStringLiteral("Hubrix")), nullptr);
    const QString hubrixVersion = plugins.plugin(QStringLiteral("Hubrix"))->version();
    EXPECT_EQ(hubrixVersion, QStringLiteral("1.2.3"));

    // Declared before the dialog wrapper and so destroyed after it: the wrapper's destructor still
    // needs the QDialog, which this parent owns.
    QWidget parent;
    AboutDialog about(&parent);
    QDialog* dialog = dialogOf(parent);
    ASSERT_NE(dialog, nullptr);
    auto* label = dialog->findChild<QLabel*>(QStringLiteral("informationLabel"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("About Zeltoscope 64-Bit"));
    EXPECT_EQ(dialog->minimumSize(), QSize(500, 310));
    EXPECT_EQ(dialog->maximumSize(), QSize(500, 310));
    EXPECT_FALSE(dialog->windowFlags() & Qt::WindowContextHelpButtonHint);
    EXPECT_FALSE(dialog->windowFlags() & Qt::WindowMaximizeButtonHint);
    // Nothing set yet: an empty second paragraph and the default years.
    EXPECT_TRUE(label->text().contains(QStringLiteral("<p></p>")));
    EXPECT_TRUE(label->text().contains(QStringLiteral("2009-2026 Vardek")));

    // Either order; placeholder-like text in a value is not replaced again.
    about.setCopyrightTimeRange(QStringLiteral("2010-2027"));
    // Only %1 is replaced here, so %4 stays in the value and would turn into "Vardek" if the label
    // were filled in several passes.
    about.setProductVersion(
        QStringLiteral("Version 6.2.3 %4 (Hubrix %1)").replace(QStringLiteral("%1"), hubrixVersion));
    EXPECT_TRUE(label->text().contains(QStringLiteral("<p>Version 6.2.3 %4 (Hubrix 1.2.3)</p>")));
    EXPECT_TRUE(label->text().contains(QStringLiteral("2010-2027 Vardek")));
    EXPECT_TRUE(label->text().contains(QStringLiteral("<b>Zeltoscope 64-Bit</b>")));

    // OK ends exec.
    QTimer::singleShot(0, dialog, [dialog] {
        dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Ok)->click();
    });
    // Blocks until the queued click is delivered by exec's own event loop.
    about.exec();
    EXPECT_EQ(dialog->result(), int(QDialog::Accepted));
}
