#pragma once

#include <Hubrix/ICentralWidgetFactory.h>

#include <QPointer>

class QMainWindow;
class QStatusBar;

namespace Plugin {
namespace Zeltoscope {

// The main window's central area: a window of its own whose dock area holds
// the image windows. The window framework takes it over.
class CCentralWidgetFactory : public Plugin::Hubrix::ICentralWidgetFactory
{
    Q_OBJECT
public:
    CCentralWidgetFactory(const Core::CId& id, QObject* parent);
    QWidget* createWidget() override;

private:
    QPointer<QMainWindow> m_window;
};

// Hands the application object's status bar to the main window.
class CCentralStatusBarFactory : public Plugin::Hubrix::ICentralStatusBarFactory
{
    Q_OBJECT
public:
    CCentralStatusBarFactory(const Core::CId& id, QStatusBar* bar, QObject* parent);
    QStatusBar* createStatusBar() override;

private:
    QPointer<QStatusBar> m_bar;
};

} // namespace Zeltoscope
} // namespace Plugin
