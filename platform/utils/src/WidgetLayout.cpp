/*
 * Stores header states and window geometry in settings and puts them back, fitted to the present
 * screen. Saving and restoring share the key names, so both sides must change together. Restoring
 * and fitting windows both take their size limit from sizeOnScreen, on the screen that screenOf
 * picks.
 */
#include "Utils/WidgetLayout.h"

#include <QGuiApplication>
#include <QHeaderView>
#include <QScreen>
#include <QSettings>
#include <QWidget>

namespace {
const char* const HeaderStateKey = "HeaderState";
const char* const HeaderVersionKey = "HeaderStateVersion";
const char* const OffsetKey = "WindowOffset";
const char* const SizeKey = "WindowSize";

// Room the window manager's frame takes around a window (title bar, borders).
const QSize FrameRoom(16, 48);

QScreen* screenOf(const QWidget* reference)
{
    return reference && reference->screen() ? reference->screen() : QGuiApplication::primaryScreen();
}

QSize sizeOnScreen(const QSize& size, const QWidget* widget, const QScreen* screen)
{
    if (!screen)
        return size;
    // The minimum is applied last and so wins over the screen. A free area of 1920 x 1040 leaves
    // 1904 x 992, to which a window of 2000 x 1000 is cut.
    return size.boundedTo(screen->availableGeometry().size() - FrameRoom).expandedTo(widget->minimumSize());
}
} // namespace

bool restoreHeaderLayout(const QSettings* settings, int version, QHeaderView* header)
{
    // A missing version reads as -1, which matches no version from 0 up.
    if (!settings || !header || settings->value(QLatin1String(HeaderVersionKey), -1).toInt() != version)
        return false;
    const QByteArray state = settings->value(QLatin1String(HeaderStateKey)).toByteArray();
    return !state.isEmpty() && header->restoreState(state);
}

void saveHeaderLayout(QSettings* settings, int version, const QHeaderView* header)
{
    if (!settings || !header)
        return;
    settings->setValue(QLatin1String(HeaderVersionKey), version);
    settings->setValue(QLatin1String(HeaderStateKey), header->saveState());
}

bool restoreWidgetPositionAndSize(const QSettings* settings, QWidget* widget, QWidget* reference)
{
    if (!settings || !widget || !settings->contains(QLatin1String(SizeKey)))
        return false;
    QScreen* screen = screenOf(reference);
    const QSize size = sizeOnScreen(settings->value(QLatin1String(SizeKey)).toSize().expandedTo(widget->minimumSize()),
                                    widget, screen);
    // Without a reference or a stored offset the widget keeps its present position, moved only as
    // far as the screen demands.
    QPoint position = widget->pos();
    if (reference && settings->contains(QLatin1String(OffsetKey)))
        position = reference->mapToGlobal(QPoint(0, 0)) + settings->value(QLatin1String(OffsetKey)).toPoint();
    if (screen) {
        const QRect available = screen->availableGeometry();
        // The inner qMax keeps the upper bound from falling below the lower one, which qBound
        // requires; a window wider than the area then starts at its left edge.
        position.setX(qBound(available.left(), position.x(), qMax(available.left(), available.right() - size.width())));
        position.setY(qBound(available.top(), position.y(), qMax(available.top(), available.bottom() - size.height())));
    }
    widget->resize(size);
    widget->move(position);
    return true;
}

void saveWidgetPositionAndSize(QSettings* settings, const QWidget* widget, QWidget* reference)
{
    if (!settings || !widget)
        return;
    settings->setValue(QLatin1String(SizeKey), widget->size());
    // Relative to the reference's top left corner, so the window follows it: with the corner at
    // (100, 100) and the widget at (150, 120) the offset is (50, 20), and a corner at (300, 200)
    // later gives (350, 220).
    if (reference)
        settings->setValue(QLatin1String(OffsetKey), widget->pos() - reference->mapToGlobal(QPoint(0, 0)));
}

void fitWidgetToScreen(QWidget* widget, QWidget* reference)
{
    if (!widget)
        return;
    const QSize size = sizeOnScreen(widget->size(), widget, screenOf(reference));
    if (size != widget->size())
        widget->resize(size);
}
