/*
 * Wraps one QMenu, QMenuBar or QToolBar and keeps its entries sorted by group. Commands, sub-menus
 * and separators all end in insertIntoGroup, which records the action under its group and finds
 * its place in the widget. The group list mirrors the order in the widget, so both are changed
 * together there. For menus, updateState shows on the menu's own entry whether anything inside can
 * be used.
 */
#include "ActionContainer.h"

#include "Hubrix/ICommand.h"
#include "Hubrix/IMenuService.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>

namespace Plugin {
namespace Hubrix {
namespace Internal {

namespace {
const char defaultGroup[] = "Hubrix.Group.Default";
}

CActionContainer::CActionContainer(const Core::CId& id, Kind kind, QObject* parent)
    : IActionContainer(parent), m_id(id), m_kind(kind)
{
    // The widget is made without a parent; the destructor relies on this to tell whether a window
    // has taken it over since.
    switch (kind) {
    case MenuKind: {
        auto* menu = new QMenu;
        connect(menu, &QMenu::aboutToShow, this, &CActionContainer::updateState);
        m_widget = menu;
        break;
    }
    case MenuBarKind:
        m_widget = new QMenuBar;
        break;
    case ToolBarKind:
        m_widget = new QToolBar;
        break;
    }
    // QMainWindow identifies tool bars by object name when it saves and restores its state.
    m_widget->setObjectName(id.toString());
}

CActionContainer::~CActionContainer()
{
    // The main window may have taken over the bars; a menu is ours alone.
    if (m_widget && !m_widget->parent())
        delete m_widget.data();
}

QMenu* CActionContainer::menu() const { return qobject_cast<QMenu*>(m_widget.data()); }

QMenuBar* CActionContainer::menuBar() const { return qobject_cast<QMenuBar*>(m_widget.data()); }

QToolBar* CActionContainer::toolBar() const { return qobject_cast<QToolBar*>(m_widget.data()); }

void CActionContainer::appendGroup(const Core::CId& group)
{
    for (const auto& entry : m_groups)
        if (entry.first == group)
            return;
    m_groups.append(qMakePair(group, QList<QPointer<QAction>>()));
}

// With groups A [a1], B [] and C [c1], an entry for B goes before c1, while one for C finds no
// later entry and goes last, because insertAction appends when `before` is null.
void CActionContainer::insertIntoGroup(QAction* action, const Core::CId& requested)
{
    if (!m_widget || !action)
        return;
    const Core::CId group = requested.isValid() ? requested : Core::CId(defaultGroup);
    // Makes sure the group exists, so the search below ends on a valid index.
    appendGroup(group);
    // Insert before the first entry of a later group, else at the end.
    QAction* before = nullptr;
    int index = 0;
    for (; index < m_groups.size(); ++index)
        if (m_groups.at(index).first == group)
            break;
    for (int later = index + 1; later < m_groups.size() && !before; ++later)
        for (const auto& entry : m_groups.at(later).second)
            if (entry) {
                before = entry.data();
                break;
            }
    m_groups[index].second.append(action);
    m_widget->insertAction(before, action);
}

void CActionContainer::addAction(ICommand* command, const Core::CId& group)
{
    if (command)
        insertIntoGroup(command->action(), group);
}

void CActionContainer::addMenu(IActionContainer* container, const Core::CId& group)
{
    if (container && container->menu())
        insertIntoGroup(container->menu()->menuAction(), group);
}

ICommand* CActionContainer::addSeparator(IMenuService* menuService, const Core::CId& group, const CContext& context)
{
    if (!menuService)
        return nullptr;
    auto* separator = new QAction(this);
    separator->setSeparator(true);
    // Shared by all containers and raised for each separator, which gives each one a command id of
    // its own.
    static int count = 0;
    ICommand* command = menuService->registerAction(
        separator, m_id.withSuffix(QStringLiteral("Separator")).withSuffix(++count), context);
    addAction(command, group);
    return command;
}

void CActionContainer::setOnAllDisabledBehavior(int behavior)
{
    m_onAllDisabled = behavior;
    updateState();
}

// An empty menu, or one with nothing but separators and disabled or hidden entries, counts as all
// disabled. The same call switches the entry back on once something is enabled.
void CActionContainer::updateState()
{
    QMenu* menu = this->menu();
    if (!menu || m_onAllDisabled == Show)
        return;
    bool anyEnabled = false;
    for (QAction* action : menu->actions())
        if (!action->isSeparator() && action->isVisible() && action->isEnabled())
            anyEnabled = true;
    if (m_onAllDisabled == Hide)
        menu->menuAction()->setVisible(anyEnabled);
    else
        menu->menuAction()->setEnabled(anyEnabled);
}

} // namespace Internal
} // namespace Hubrix
} // namespace Plugin
