#pragma once

class QHeaderView;
class QSettings;
class QWidget;

// Saving and restoring what the user arranged, in the settings' current
// group. `version` tells apart layouts of different column sets: a stored
// layout of another version is not restored.
bool restoreHeaderLayout(const QSettings* settings, int version, QHeaderView* header);
void saveHeaderLayout(QSettings* settings, int version, const QHeaderView* header);

// A top-level widget's position relative to the reference widget (its
// parent window, usually) and its size. Restoring keeps the widget on the
// screen the reference is on, no larger than fitWidgetToScreen allows; false
// when nothing was stored.
bool restoreWidgetPositionAndSize(const QSettings* settings, QWidget* widget, QWidget* reference);
void saveWidgetPositionAndSize(QSettings* settings, const QWidget* widget, QWidget* reference);

// Shrinks a top-level widget that, with its window frame, would be larger than
// the free area of the screen the reference (or else the primary screen) is
// on; never below the widget's minimum size.
void fitWidgetToScreen(QWidget* widget, QWidget* reference);
