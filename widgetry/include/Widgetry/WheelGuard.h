#pragma once

#include "Widgetry/WidgetryGlobal.h"

#include <QObject>

class QWidget;

namespace Widgetry {

// Keeps the mouse wheel from changing values while the user scrolls a view.
// A value editor (spin box, combo box, slider) inside a scrolled view, such
// as the editors of a feature tree or of a settings pane in a scroll area,
// takes the wheel only while it has the keyboard focus: the user clicked
// into it or tabbed to it. A wheel over any other such editor goes on to
// the view around it, which scrolls. A wheel gives these editors no focus
// (a click or Tab still does). Editors outside scrolled views are left as
// they are.
//
// One guard serves the whole application: it watches the application's
// events from its construction until its destruction.
class WIDGETRY_EXPORT WheelGuard : public QObject
{
    Q_OBJECT
public:
    explicit WheelGuard(QObject* parent = nullptr);
    ~WheelGuard() override;

    bool eventFilter(QObject* watched, QEvent* event) override;

    // Whether a wheel over this widget is left to the view around it now.
    static bool leavesWheelToView(const QWidget* widget);
};

} // namespace Widgetry
