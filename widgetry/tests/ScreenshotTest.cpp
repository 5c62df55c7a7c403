// A picture of the feature tree of an emulated camera, for looking at: taken
// when ZS_SCREENSHOT_DIR names a folder (the Xvfb run of CTest does).

#include "TestSupport.h"

#include <Widgetry/NodetreeItem.h>
#include <Widgetry/NodetreeView.h>
#include <Widgetry/NodetreeWidget.h>

#include <QDir>
#include <QHeaderView>
#include <QLineEdit>
#include <QScreen>

#include <gtest/gtest.h>

using namespace WidgetryTest;

TEST(Screenshot, FeatureTreeOfAnEmulatedCamera)
{
    const QString dir = qEnvironmentVariable("ZS_SCREENSHOT_DIR");
    if (dir.isEmpty())
        GTEST_SKIP() << "ZS_SCREENSHOT_DIR is not set";
    EmulatedCamera camera;
    ASSERT_TRUE(camera.isOpen());
    NodetreeWidget widget(camera.info->getFriendlyName(), camera.info, nullptr, GenApi::Guru, false);
    widget.setWindowTitle(QStringLiteral("Feature tree"));
    widget.resize(620, 900);
    widget.addTunables(camera.tunables, camera.info->getFriendlyName(), QStringLiteral("@CameraDevice"), false);
    widget.addTunables(camera.tunables, QStringLiteral("Stream Parameters"), QStringLiteral("@StreamGrabber0"), false);
    widget.show();
    NodetreeView& view = *widget.nodetreeView();
    view.header()->resizeSection(0, 300);
    auto* extension = widget.getFeatureExtension();
    const auto expand = [&](const char* name) { view.expand(extension->findItemByFullName(name, nullptr, 0)); };
    expand("@CameraDevice*Root");
    for (const char* category :
         {"@CameraDevice/ImageFormatControl", "@CameraDevice/AcquisitionControl", "@CameraDevice/AnalogControl"})
        expand(category);
    // An editor open: the width is being typed.
    const QModelIndex width = extension->findItemByFullName("@CameraDevice/Width", nullptr, 1);
    view.setCurrentIndex(width);
    view.edit(width);
    processFor(300);
    if (auto* edit = qobject_cast<QLineEdit*>(view.indexWidget(width)))
        edit->setText(QStringLiteral("1024"));
    processFor(300);
    const QImage image = widget.grab().toImage();
    ASSERT_TRUE(QDir().mkpath(dir));
    const QString path = dir + QStringLiteral("/nodetree_emulated_camera.png");
    ASSERT_TRUE(image.save(path));
    // Not blank: the picture has text and more than a couple of colours.
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); y += 3)
        for (int x = 0; x < image.width(); x += 3)
            colours.insert(image.pixel(x, y));
    EXPECT_GT(colours.size(), 10);
}
