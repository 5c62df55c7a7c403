/*
 * Implements IActionContainer over a single widget whose kind is chosen at construction. Groups
 * and their actions are held beside the widget, because Qt's flat action list knows no groups.
 */
#pragma once

#include "Hubrix/IActionContainer.h"

#include <QList>
#include <QPair>
#include <QPointer>

#include <QAction>
class QWidget;

namespace Plugin {
namespace Hubrix {
namespace Internal {

class CActionContainer : public IActionContainer
{
    Q_OBJECT
public:
    enum Kind
    {
        MenuKind,
        MenuBarKind,
        ToolBarKind
    };

    CActionContainer(const Core::CId& id, Kind kind, QObject* parent);
    ~CActionContainer() override;

    Core::CId id() const override { return m_id; }
    // These three cast m_widget, so only the one matching the kind answers a widget, and none does
    // once the widget is gone.
    QMenu* menu() const override;
    QMenuBar* menuBar() const override;
    QToolBar* toolBar() const override;

    void appendGroup(const Core::CId& group) override;
    void addAction(ICommand* command, const Core::CId& group = Core::CId()) override;
    void addMenu(IActionContainer* menu, const Core::CId& group = Core::CId()) override;
    ICommand* addSeparator(IMenuService* menuService, const Core::CId& group, const CContext& context) override;

    void setOnAllDisabledBehavior(int behavior) override;
    int onAllDisabledBehavior() const override { return m_onAllDisabled; }

    // Applies the on-all-disabled behaviour to the menu's own entry.
    void updateState();

private:
    void insertIntoGroup(QAction* action, const Core::CId& group);

    Core::CId m_id;
    Kind m_kind;
    // Guarded, since a window that adopted the widget may delete it first.
    QPointer<QWidget> m_widget;
    // In group order. Actions that have died stay as null entries, skipped when a position is
    // sought.
    QList<QPair<Core::CId, QList<QPointer<QAction>>>> m_groups;
    int m_onAllDisabled = Disable;
};

} // namespace Internal
} // namespace Hubrix
} // namespace Plugin
