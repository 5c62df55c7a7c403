/*
 * Supplies the main window's central widget and status bar, each held through a QPointer, so a
 * request made after the object was destroyed returns null instead of a dangling pointer.
 */
#include "CentralFactories.h"

#include <QMainWindow>
#include <QStatusBar>

namespace Plugin {
namespace Zeltoscope {

CCentralWidgetFactory::CCentralWidgetFactory(const Core::CId& id, QObject* parent)
    : ICentralWidgetFactory(id, parent), m_window(new QMainWindow(nullptr, Qt::WindowFlags()))
{
    m_window->setObjectName(QStringLiteral("Zeltoscope.DockMainWindow"));
    m_window->setDockOptions(QMainWindow::AllowTabbedDocks | QMainWindow::AllowNestedDocks);
}

// Repeated calls return the same window, not a new one.
QWidget* CCentralWidgetFactory::createWidget() { return m_window.data(); }

CCentralStatusBarFactory::CCentralStatusBarFactory(const Core::CId& id, QStatusBar* bar, QObject* parent)
    : ICentralStatusBarFactory(id, parent), m_bar(bar)
{}

QStatusBar* CCentralStatusBarFactory::createStatusBar() { return m_bar.data(); }

} // namespace Zeltoscope
} // namespace Plugin
