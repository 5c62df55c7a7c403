#include "Utils/WidgetLayout.h"

#include <QApplication>
#include <QHeaderView>
#include <QSettings>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <gtest/gtest.h>

TEST(WidgetLayout, HeaderAndGeometryComeBackOnlyForTheirVersion)
{
    int argc = 1;
    char name[] = "utils_widgets_tests";
    char* argv[] = {name};
    QApplication app(argc, argv);
    QTemporaryDir dir;
    QSettings settings(dir.filePath("layout.ini"), QSettings::IniFormat);

    QTreeWidget tree;
    tree.setColumnCount(3);
    EXPECT_FALSE(restoreHeaderLayout(&settings, 7, tree.header()));
    tree.header()->resizeSection(1, 123);
    saveHeaderLayout(&settings, 7, tree.header());
    QTreeWidget other;
    other.setColumnCount(3);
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
