/*
 * Shows the plug-ins of an IPluginInfoService in a table with check boxes, and the details or
 * errors of one plug-in as text. PluginView fills its rows from the service and keeps a PluginInfo
 * pointer in each, which its signals pass on. A click on a check box goes to the service, and the
 * row is then redrawn from what the service holds. The m_showing flag separates such redraws from
 * clicks, because the tree reports both as item changes. The two text views show whatever
 * PluginInfo their update method is given.
 */
#include "Ventrix/PluginView.h"

#include "Ventrix/IPluginInfoService.h"
#include "Ventrix/PluginInfo.h"

#include <QHeaderView>
#include <QLabel>
#include <QScopedValueRollback>
#include <QSet>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace Core {
namespace Plugin {

namespace {
const int InfoRole = Qt::UserRole + 1;

QLabel* makeTextLabel(QWidget* parent)
{
    auto* label = new QLabel(parent);
    // Plain text keeps markup in a plug-in's meta data or error from being rendered.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Installs the layout on the parent, which therefore must not have one yet.
    auto* layout = new QVBoxLayout(parent);
    layout->addWidget(label);
    return label;
}

// The plug-ins that cannot be switched off: the required ones and every
// plug-in they need, directly or through others. Switching one of those off
// would keep a required plug-in, and with it the application, from loading.
QSet<QString> lockedPlugins(const IPluginInfoService& service)
{
    QSet<QString> locked;
    QList<PluginInfo*> pending;
    for (PluginInfo* info : service.plugins())
        if (info && info->isRequired())
            pending << info;
    while (!pending.isEmpty()) {
        PluginInfo* info = pending.takeLast();
        // Ends the walk when plug-ins depend on each other in a circle, and spares those reached
        // by several ways. If A is required, A needs B and B needs C, all three end up locked;
        // optional dependencies are not followed.
        if (locked.contains(info->name()))
            continue;
        locked.insert(info->name());
        for (const PluginDependency& dependency : info->dependencies())
            if (dependency.type == PluginDependency::Required)
                if (PluginInfo* needed = service.plugin(dependency.name))
                    pending << needed;
    }
    return locked;
}
} // namespace

PluginView::PluginView(IPluginInfoService* service, QWidget* parent)
    : QWidget(parent), m_service(service), m_tree(new QTreeWidget(this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_tree);
    auto* note = new QLabel(tr("A checked plug-in is enabled. Changes are stored with Close and take effect at the "
                               "next start; required plug-ins cannot be disabled."),
                            this);
    note->setWordWrap(true);
    layout->addWidget(note);
    m_tree->setColumnCount(4);
    m_tree->setHeaderLabels({tr("Name"), tr("Version"), tr("Vendor"), tr("State")});
    m_tree->setRootIsDecorated(false);
    m_tree->setSelectionMode(QAbstractItemView::SingleSelection);
    connect(m_tree, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* current) { emit currentPluginChanged(infoOf(current)); });
    // A selection change is passed on even when nothing is current, with a null pointer, whereas
    // an activation needs a plug-in.
    connect(m_tree, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem* item) {
        if (PluginInfo* info = infoOf(item))
            emit pluginActivated(info);
    });
    connect(m_tree, &QTreeWidget::itemChanged, this, &PluginView::onItemChanged);
    updateList();
}

void PluginView::onItemChanged(QTreeWidgetItem* item, int column)
{
    PluginInfo* info = infoOf(item);
    if (m_showing || column != 0 || !info || !m_service)
        return;
    const bool wanted = item->checkState(0) == Qt::Checked;
    // Switching on is always passed to the service, switching off only for a plug-in that is not
    // locked. If the service refuses, isEnabled stays true and the redraw below checks the box
    // again.
    if (wanted != info->isEnabled() && (wanted || !lockedPlugins(*m_service).contains(info->name())))
        m_service->setPluginEnabled(info->name(), wanted);
    // The row shows the state that holds, also after a refused change.
    showEnabledState(item, info, lockedPlugins(*m_service));
}

void PluginView::showEnabledState(QTreeWidgetItem* item, PluginInfo* info, const QSet<QString>& locked)
{
    // Showing a state is no change by the user.
    const QScopedValueRollback<bool> showing(m_showing, true);
    item->setCheckState(0, info->isEnabled() ? Qt::Checked : Qt::Unchecked);
    // A plug-in that must stay on can still be switched on when it is off.
    if (locked.contains(info->name()) && info->isEnabled()) {
        // The box stays visible but no longer reacts to clicks.
        item->setFlags(item->flags() & ~Qt::ItemIsUserCheckable);
        item->setToolTip(0, tr("%1 is required and cannot be disabled.").arg(info->name()));
    } else {
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setToolTip(0, QString());
    }
}

void PluginView::updateList()
{
    // The rollback restores the previous value, not false, so the flag stays set here after each
    // nested showEnabledState call.
    const QScopedValueRollback<bool> showing(m_showing, true);
    m_tree->clear();
    if (!m_service)
        return;
    const QSet<QString> locked = lockedPlugins(*m_service);
    for (PluginInfo* info : m_service->plugins()) {
        if (!info)
            continue;
        // The state of this run; the check box is the enabled state for the next start.
        QString state = info->hasError() ? tr("Error") : info->plugin() ? tr("Loaded") : tr("Disabled");
        // An error outranks the other states: a plug-in that has an object but also an error is
        // shown as "Error".
        auto* item = new QTreeWidgetItem(m_tree, {info->name(), info->version(), info->vendor(), state});
        // The row does not own the PluginInfo, so the list has to be refilled before the pointers
        // are used again if the service's objects are replaced.
        item->setData(0, InfoRole, QVariant::fromValue<void*>(info));
        showEnabledState(item, info, locked);
    }
    // Every column gets room beyond its widest text, so neighbouring columns never touch.
    const int gap = m_tree->fontMetrics().averageCharWidth() * 3;
    // Covers columns 0 to 2 of the four; the last has no neighbour to its right. With an average
    // character width of 7, the gap is 21 and a column of 80 becomes 101.
    for (int column = 0; column < m_tree->columnCount() - 1; ++column) {
        m_tree->resizeColumnToContents(column);
        m_tree->setColumnWidth(column, m_tree->columnWidth(column) + gap);
    }
}

PluginInfo* PluginView::infoOf(QTreeWidgetItem* item) const
{
    return item ? static_cast<PluginInfo*>(item->data(0, InfoRole).value<void*>()) : nullptr;
}

PluginInfo* PluginView::currentPlugin() const { return infoOf(m_tree->currentItem()); }

PluginDetailsView::PluginDetailsView(QWidget* parent) : QWidget(parent), m_label(makeTextLabel(this)) {}

// A null pointer, as sent when no row is current, empties the view.
void PluginDetailsView::update(PluginInfo* info)
{
    if (!info) {
        m_label->clear();
        return;
    }
    QStringList dependencies;
    for (const PluginDependency& dependency : info->dependencies())
        dependencies << dependency.toString()
                + (dependency.type == PluginDependency::Optional ? tr(" (optional)") : QString());
    m_label->setText(tr("Name: %1\nVersion: %2\nCompatibility version: %3\nVendor: %4\nCopyright: %5\n"
                        "License: %6\nURL: %7\nLocation: %8\nDescription: %9\nDependencies: %10")
                         .arg(info->name(), info->version(), info->compatVersion(), info->vendor(), info->copyright(),
                              info->license(), info->url(), info->location(), info->description())
                         .arg(dependencies.join(QStringLiteral(", "))));
}

QString PluginDetailsView::text() const { return m_label->text(); }

PluginErrorView::PluginErrorView(QWidget* parent) : QWidget(parent), m_label(makeTextLabel(this)) {}

void PluginErrorView::update(PluginInfo* info)
{
    if (!info) {
        m_label->clear();
        return;
    }
    QString text = info->hasError() ? info->errorString() : tr("No error.");
    // Being disabled through a dependency is not an error, so the text can read "No error."
    // followed by the reason on the next line.
    if (!info->disabledReason().isEmpty())
        text += QLatin1Char('\n') + info->disabledReason();
    m_label->setText(text);
}

QString PluginErrorView::text() const { return m_label->text(); }

} // namespace Plugin
} // namespace Core
