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
// screen the reference is on; false when nothing was stored.
bool restoreWidgetPositionAndSize(const QSettings* settings, QWidget* widget, QWidget* reference);
void saveWidgetPositionAndSize(QSettings* settings, const QWidget* widget, QWidget* reference);
