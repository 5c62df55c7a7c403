/*
 * Checks that header layouts and window geometry survive a round trip through an ini file, and
 * that windows are fitted to the screen. Each test first makes sure the application object exists,
 * because widgets cannot be created without one. Settings go to a temporary folder, so the user's
 * own are not touched.
 */
#include "Utils/WidgetLayout.h"

#include <QApplication>
#include <QHeaderView>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {
// One application for the whole program.
void application()
{
    // QApplication keeps references to argc and argv, so they must live as long as it does, which
    // is why they are static too.
    static int argc = 1;
    static char name[] = "utils_widgets_tests";
    static char* argv[] = {name};
    static QApplication app(argc, argv);
}
} // namespace

TEST(WidgetLayout, HeaderAndGeometryComeBackOnlyForTheirVersion)
{
    application();
    QTemporaryDir dir;
    QSettings settings(dir.filePath("layout.ini"), QSettings::IniFormat);

    QTreeWidget tree;
    tree.setColumnCount(3);
    // Nothing has been stored yet, so restoring reports false.
    EXPECT_FALSE(restoreHeaderLayout(&settings, 7, tree.header()));
    tree.header()->resizeSection(1, 123);
    saveHeaderLayout(&settings, 7, tree.header());
    QTreeWidget other;
    other.setColumnCount(3);
    // The layout was saved under version 7. Asking for version 8 must fail, and the same header
    // must then still accept 7.
    EXPECT_FALSE(restoreHeaderLayout(&settings, 8, other.header()));
    EXPECT_TRUE(restoreHeaderLayout(&settings, 7, other.header()));
    EXPECT_EQ(other.header()->sectionSize(1), 123);

    QWidget reference;
    reference.setGeometry(100, 100, 800, 600);
    QWidget dialog;
    EXPECT_FALSE(restoreWidgetPositionAndSize(&settings, &dialog, &reference));
    dialog.setGeometry(150, 160, 300, 200);
    saveWidgetPositionAndSize(&settings, &dialog, &reference);
    QWidget again;
    EXPECT_TRUE(restoreWidgetPositionAndSize(&settings, &again, &reference));
    EXPECT_EQ(again.size(), QSize(300, 200));
}

TEST(WidgetLayout, WindowsLargerThanTheScreenShrinkToItButNotBelowTheirMinimum)
{
    application();
    const QSize screen = QGuiApplication::primaryScreen()->availableGeometry().size();
    // What fits, with room for the window's frame.
    const QSize room = screen - QSize(16, 48);
    struct Case
    {
        QSize size, minimum, expected;
    };
    // On a 1920 x 1080 area, room is 1904 x 1032. The second case asks for 2046 x 1080 and gets
    // 1904 x 1032, since a height equal to the screen's leaves no space for the frame either. In
    // the last case the minimum width of 1912 wins over 1904.
    const Case cases[] = {
        {QSize(300, 200), QSize(), QSize(300, 200)},
        {screen + QSize(126, 0), QSize(), QSize(room.width(), screen.height() - 48)},
        {screen + QSize(10, 10), QSize(100, 100), room},
        {screen + QSize(200, 0), QSize(room.width() + 8, 10), QSize(room.width() + 8, screen.height() - 48)},
    };
    for (const Case& c : cases) {
        QWidget widget;
        if (c.minimum.isValid())
            widget.setMinimumSize(c.minimum);
        widget.resize(c.size);
        fitWidgetToScreen(&widget, nullptr);
        EXPECT_EQ(widget.size(), c.expected) << c.size.width() << " x " << c.size.height();
    }

    // A size stored on a larger screen comes back fitting this one.
    QTemporaryDir dir;
    QSettings settings(dir.filePath("layout.ini"), QSettings::IniFormat);
    QWidget reference;
    reference.setGeometry(0, 0, 400, 300);
    QWidget large;
    large.resize(screen + QSize(300, 300));
    saveWidgetPositionAndSize(&settings, &large, &reference);
    QWidget again;
    EXPECT_TRUE(restoreWidgetPositionAndSize(&settings, &again, &reference));
    EXPECT_EQ(again.size(), room);
}
