// The documentation page of a feature: texts in the chosen language, sample
// code, enumeration values, and the page's life with the devices.

#include "DocWindow.h"
#include "FeatureTexts.h"
#include "ManualpanePlugin.h"
#include "TestSupport.h"

#include <Widgetry/NodetreeServiceClasses.h>

#include <QComboBox>
#include <QTextBrowser>

#include <gtest/gtest.h>

using namespace WidgetryTest;

namespace {

QSharedPointer<Tunables::IParameter> feature(EmulatedCamera& camera, const char* name)
{
    return camera.tunables->get(QString("@CameraDevice/") + name);
}

} // namespace

TEST(FeatureTexts, ContextsFollowTheNodeMap)
{
    EmulatedCamera camera;
    ASSERT_TRUE(camera.isOpen());
    EXPECT_EQ(GetNodemapName(feature(camera, "Gain")), "GenICam");
    EXPECT_EQ(GetNodemapName(camera.tunables->get(QStringLiteral("@StreamGrabber0/MaxNumBuffer"))), "StreamGrabber");
    EXPECT_EQ(GetNodemapName({}), "");
    // A label no catalogue carries falls back; one the catalogue carries does not.
    EXPECT_EQ(TranslateGenicamProperty("GenICam", "ZeltoNoSuchLabel", "Fallback"), "Fallback");
}

TEST(FeatureTexts, SampleCodeShowsWhatTheFeatureAllows)
{
    EmulatedCamera camera;
    ASSERT_TRUE(camera.isOpen());
    auto width = feature(camera, "Width").dynamicCast<Tunables::IIntegerParameter>();
    ASSERT_TRUE(width);
    width->setValue(640, true);
    EXPECT_EQ(DocWindow::GetSampleCode(width),
              "camera.Width.SetValue(640);<br/>int64_t i = camera.Width.GetValue();<br/>");
    EXPECT_EQ(DocWindow::GetSampleCodeEx(width, 2), "int64_t i = camera.Width.GetValue();<br/>");
    EXPECT_EQ(DocWindow::GetSampleCodeEx(width, 4), "");
    const QString pixelFormat = DocWindow::GetSampleCode(feature(camera, "PixelFormat"));
    EXPECT_TRUE(pixelFormat.startsWith("camera.PixelFormat.SetValue(PixelFormat_")) << pixelFormat.toStdString();
    EXPECT_TRUE(pixelFormat.endsWith("PixelFormatEnums e = camera.PixelFormat.GetValue();<br/>"));
    // A command has only its call; a category is no feature.
    EXPECT_EQ(DocWindow::GetSampleCode(feature(camera, "AcquisitionStart")), "camera.AcquisitionStart.Execute();<br/>");
    EXPECT_EQ(DocWindow::GetSampleCode(feature(camera, "AnalogControl")), "");
    EXPECT_EQ(DocWindow::GetSampleCode({}), "");
}

TEST(FeatureTexts, CameraTextsReachThePageAsText)
{
    EmulatedCamera camera;
    ASSERT_TRUE(camera.isOpen());
    auto userId = feature(camera, "DeviceUserID").dynamicCast<Tunables::IStringParameter>();
    ASSERT_TRUE(userId);
    userId->setValue(QStringLiteral("<a href=\"http://x\">x</a>"));
    const QString code = DocWindow::GetSampleCode(userId);
    EXPECT_FALSE(code.contains("<a ")) << code.toStdString();
    EXPECT_TRUE(code.contains("&lt;a href=&quot;http://x&quot;&gt;")) << code.toStdString();
}

TEST(DocWindow, ShowsTheCurrentFeatureOfTheActiveDevice)
{
    EmulatedCamera camera;
    ASSERT_TRUE(camera.isOpen());
    DocWindow window(QStringLiteral("Help"));
    window.onDeviceChanged(camera.info);
    window.onCurrentChanged(feature(camera, "Gain"));
    QString page = window.browser()->toPlainText();
    EXPECT_TRUE(page.contains("Amplifies the image signal")) << page.toStdString();
    EXPECT_TRUE(page.contains("camera.Gain.SetValue(")) << page.toStdString();
    EXPECT_TRUE(page.contains("IFloat"));

    // An enumeration lists its values.
    window.onCurrentChanged(feature(camera, "AcquisitionMode"));
    page = window.browser()->toPlainText();
    EXPECT_TRUE(page.contains("Possible Values")) << page.toStdString();
    EXPECT_TRUE(page.contains("EnumEntry_AcquisitionMode_Continuous"));
    EXPECT_TRUE(page.contains("AcquisitionModeEnums"));

    // Another language: the catalogue's text, labels included.
    const int german = window.languageBox()->findData("genicam_de.qm");
    ASSERT_GE(german, 0);
    window.languageBox()->setCurrentIndex(german);
    page = window.browser()->toPlainText();
    EXPECT_TRUE(page.contains("Mögliche Werte")) << page.toStdString();
    EXPECT_TRUE(page.contains("Legt fest, wie viele Bilder ein Aufnahmestart liefert"));
    window.setLanguage("en");
    EXPECT_TRUE(window.browser()->toPlainText().contains("Possible Values"));

    // A device without a parameter yet shows an empty page; going back shows
    // the one it had.
    EmulatedCamera other(1);
    window.onDeviceChanged(other.info);
    EXPECT_TRUE(window.browser()->toPlainText().isEmpty());
    window.onDeviceChanged(camera.info);
    EXPECT_TRUE(window.browser()->toPlainText().contains("AcquisitionMode"));

    // Closing the device clears the page, and a language change later does
    // not bring the closed camera's page back.
    window.onDeviceClosed(camera.info);
    EXPECT_TRUE(window.browser()->toPlainText().isEmpty());
    window.languageBox()->setCurrentIndex(german);
    EXPECT_TRUE(window.browser()->toPlainText().isEmpty());
    QString url = "kept";
    EXPECT_FALSE(window.provideHelpUrl(url));
    EXPECT_EQ(url, "kept");
}

TEST(DocWindow, TheRangeIsTheFeaturesRangeNow)
{
    // OffsetX may move only as far as Width leaves room: its range follows
    // Width, and the page states the range the feature has when shown.
    EmulatedCamera camera;
    ASSERT_TRUE(camera.isOpen());
    auto width = feature(camera, "Width").dynamicCast<Tunables::IIntegerParameter>();
    auto offsetX = feature(camera, "OffsetX").dynamicCast<Tunables::IIntegerParameter>();
    ASSERT_TRUE(width && offsetX);
    DocWindow window(QStringLiteral("Help"));
    window.setLanguage("en"); // the language is kept in the settings
    window.onDeviceChanged(camera.info);
    for (const qint64 shown : {width->getMaximum(), width->getMaximum() - 1024}) {
        width->setValue(shown, true);
        window.onCurrentChanged(offsetX);
        const QString page = window.browser()->toPlainText();
        const QString range = QStringLiteral("Integer from 0 to %1, in steps of %2.")
                                  .arg(offsetX->getMaximum())
                                  .arg(offsetX->getIncrement());
        EXPECT_TRUE(page.contains(range)) << page.toStdString();
        EXPECT_FALSE(page.contains("{")) << page.toStdString();
    }
    EXPECT_GT(offsetX->getMaximum(), 0);
}

// The sample code shows the value the feature has now, also after a change
// made elsewhere; the first sentence is not repeated under the bold one.
TEST(DocWindow, SampleCodeFollowsTheValueAndTextsAreNotRepeated)
{
    EmulatedCamera camera;
    ASSERT_TRUE(camera.isOpen());
    DocWindow window(QStringLiteral("Help"));
    window.onDeviceChanged(camera.info);
    const auto width = feature(camera, "Width").dynamicCast<Tunables::IIntegerParameter>();
    ASSERT_TRUE(width);
    width->setValue(640, true);
    window.onCurrentChanged(width);
    ASSERT_TRUE(window.browser()->toPlainText().contains("camera.Width.SetValue(640);"));
    width->setValue(320, true);
    width->scheduleParameterDataChangedCheck(true);
    EXPECT_TRUE(waitFor([&] { return window.browser()->toPlainText().contains("camera.Width.SetValue(320);"); }))
        << window.browser()->toPlainText().toStdString();

    window.onCurrentChanged(feature(camera, "Gain"));
    const QString page = window.browser()->toPlainText();
    EXPECT_EQ(page.count("Amplifies the image signal"), 1) << page.toStdString();
}

TEST(DocWindow, LanguagesComeFromTheCatalogues)
{
    DocWindow window(QStringLiteral("Help"));
    QStringList names;
    for (int i = 0; i < window.languageBox()->count(); ++i)
        names << window.languageBox()->itemText(i);
    EXPECT_EQ(
        names,
        QStringList({"Chinese", "English", "French", "German", "Italian", "Japanese", "Korean", "Russian", "Spanish"}));
}

TEST(ManualpaneFactory, EveryStatusServiceReachesTheWindow)
{
    EmulatedCamera camera;
    ASSERT_TRUE(camera.isOpen());
    Plugin::Manualpane::CManualpaneFactory factory(Core::CId("Plugin", "Manualpane", "Factory"), nullptr);
    auto first = QSharedPointer<Plugin::Nodetree::Internal::CNodetreeStatusService>::create();
    auto second = QSharedPointer<Plugin::Nodetree::Internal::CNodetreeStatusService>::create();
    factory.injectNodetreeLegacyStatusService({first, second});
    const auto product = factory.createDockPanel();
    EXPECT_EQ(factory.createDockPanel().widget, product.widget);
    EXPECT_EQ(product.placement, 2);
    EXPECT_EQ(product.id, Core::CId("FeautreDocumentation.Widget"));
    EXPECT_EQ(product.title, "Feature Documentation");
    emit second->currentChanged(feature(camera, "Width"));
    EXPECT_TRUE(factory.window()->browser()->toPlainText().contains("Width"));
}
