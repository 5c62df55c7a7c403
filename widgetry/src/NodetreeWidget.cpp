/*
 * Builds the feature tree panel, with a search line above the tree and favorites, polling and
 * refresh controls below, and connects them to the tree's model. The panel keeps only the search
 * text and what is needed to undo a search; features, favorites and polling are reached through
 * the extension of the view's model. Each change of the search text runs through
 * onFilterTextChanged, which notes the folding and the current row when a search begins and
 * restores them when it ends. A base class stores column widths as a versioned byte record.
 */
#include "Widgetry/NodetreeWidget.h"
#include "Widgetry/ComboSlider.h"
#include "Widgetry/NodeFavorites.h"
#include "Widgetry/NodeMapFilter.h"
#include "Widgetry/NodetreeItem.h"
#include "Widgetry/NodetreeProxyModel.h"
#include "Widgetry/NodetreeView.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QEventLoop>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QShortcut>
#include <QSpacerItem>
#include <QTextStream>
#include <QVBoxLayout>

// The widget's form.
class Ui_NodetreeWidgetClass
{
public:
    QVBoxLayout* vboxLayout;
    QHBoxLayout* horizontalLayout_2;
    SearchEdit* filterEdit;
    NodetreeView* treeView;
    QHBoxLayout* hboxLayout;
    QCheckBox* checkBoxViewAllFavorites;
    QCheckBox* checkBoxPolling;
    QPushButton* resetButton;

    void setupUi(QWidget* widget)
    {
        if (widget->objectName().isEmpty())
            widget->setObjectName(QStringLiteral("NodetreeWidgetClass"));
        widget->resize(484, 300);
        vboxLayout = new QVBoxLayout(widget);
        vboxLayout->setSpacing(6);
        vboxLayout->setContentsMargins(2, 2, 2, 2);
        vboxLayout->setObjectName(QStringLiteral("vboxLayout"));
        horizontalLayout_2 = new QHBoxLayout;
        horizontalLayout_2->setSpacing(6);
        horizontalLayout_2->setContentsMargins(-1, 0, -1, 0);
        horizontalLayout_2->setObjectName(QStringLiteral("horizontalLayout_2"));
        filterEdit = new SearchEdit(widget);
        filterEdit->setObjectName(QStringLiteral("filterEdit"));
        horizontalLayout_2->addWidget(filterEdit);
        vboxLayout->addLayout(horizontalLayout_2);
        treeView = new NodetreeView(widget);
        treeView->setObjectName(QStringLiteral("treeView"));
        treeView->setEditTriggers(QAbstractItemView::AllEditTriggers);
        treeView->setDragEnabled(true);
        treeView->setSelectionBehavior(QAbstractItemView::SelectItems);
        treeView->setUniformRowHeights(true);
        treeView->setAllColumnsShowFocus(true);
        vboxLayout->addWidget(treeView);
        hboxLayout = new QHBoxLayout;
        hboxLayout->setSpacing(6);
        hboxLayout->setContentsMargins(0, 0, 0, 0);
        hboxLayout->setObjectName(QStringLiteral("hboxLayout"));
        // The expanding spacer takes the free width and so pushes the check boxes and the button
        // to the right.
        hboxLayout->addItem(new QSpacerItem(91, 22, QSizePolicy::Expanding, QSizePolicy::Minimum));
        checkBoxViewAllFavorites = new QCheckBox(widget);
        checkBoxViewAllFavorites->setObjectName(QStringLiteral("checkBoxViewAllFavorites"));
        checkBoxViewAllFavorites->setChecked(true);
        hboxLayout->addWidget(checkBoxViewAllFavorites);
        checkBoxPolling = new QCheckBox(widget);
        checkBoxPolling->setObjectName(QStringLiteral("checkBoxPolling"));
        hboxLayout->addWidget(checkBoxPolling);
        resetButton = new QPushButton(widget);
        resetButton->setObjectName(QStringLiteral("resetButton"));
        resetButton->setMinimumSize(QSize(32, 32));
        resetButton->setMaximumSize(QSize(32, 32));
        resetButton->setIcon(QIcon(QStringLiteral(":/widgetry/Resources/sync_16.png")));
        hboxLayout->addWidget(resetButton);
        vboxLayout->addLayout(hboxLayout);
        retranslateUi(widget);
        // Connects slots named on_<object>_<signal> to the children with those object names.
        // on_checkBoxPolling_clicked, on_checkBoxViewAllFavorites_clicked and
        // on_resetButton_clicked have no other connection, so renaming an object or its slot
        // silently disconnects the control. It must run after the names are set.
        QMetaObject::connectSlotsByName(widget);
    }

    void retranslateUi(QWidget* widget)
    {
        widget->setWindowTitle(QCoreApplication::translate("NodetreeWidgetClass", "NodetreeWidget"));
        checkBoxViewAllFavorites->setText(
            QCoreApplication::translate("NodetreeWidgetClass", "Show Unavailable Favorites"));
        checkBoxViewAllFavorites->setToolTip(QString());
        checkBoxPolling->setText(QCoreApplication::translate("NodetreeWidgetClass", "P&olling"));
        checkBoxPolling->setToolTip(QString());
        resetButton->setToolTip(QCoreApplication::translate("NodetreeWidgetClass", "Refresh"));
        resetButton->setStatusTip(QCoreApplication::translate("NodetreeWidgetClass", "Refreshes the  feature tree"));
        resetButton->setText(QString());
        // Must come after setText: setting the text of a button replaces its shortcut by the
        // mnemonic in that text, and an empty text has none. F5 then clicks the button and ends in
        // on_resetButton_clicked.
        resetButton->setShortcut(QKeySequence(QStringLiteral("F5")));
    }
};

// ------------------------------------------------------------ TreeWidgetBase

TreeWidgetBase::TreeWidgetBase(QWidget* parent) : QWidget(parent) {}

// Hooks for a derived class to append its own data after the column widths. Both must use the same
// fields in the same order, as the stream carries no names.
void TreeWidgetBase::onSaveState(QDataStream&) {}
void TreeWidgetBase::onRestoreState(QDataStream&) {}

// Writes the version, the number of columns and each width as 32-bit integers, then whatever
// onSaveState adds. Version 1 with widths of 200 and 100 gives 1, 2, 200, 100, which is 16 bytes.
// Without a view the result is empty, and restoreState refuses an empty record.
QByteArray TreeWidgetBase::saveState(int version)
{
    QTreeView* view = treeView();
    if (!view)
        return QByteArray();
    QByteArray state;
    QDataStream stream(&state, QIODevice::WriteOnly);
    QHeaderView* header = view->header();
    stream << qint32(version) << qint32(header->count());
    for (int i = 0; i < header->count(); ++i)
        stream << qint32(header->sectionSize(i));
    onSaveState(stream);
    return state;
}

// Takes back a record of saveState. It returns false and leaves the header alone when the record
// is empty or cut short, or has another version or number of columns.
bool TreeWidgetBase::restoreState(const QByteArray& state, int version)
{
    QTreeView* view = treeView();
    if (state.isEmpty() || !view)
        return false;
    QDataStream stream(state);
    qint32 storedVersion = 0, count = 0;
    stream >> storedVersion >> count;
    QHeaderView* header = view->header();
    // The count is compared with the real header before it sizes the vector below, so a damaged
    // count cannot cause a huge or negative allocation.
    if (stream.status() != QDataStream::Ok || storedVersion != version || count != header->count())
        return false;
    // Read every width before applying any, so a short record changes nothing.
    QVector<qint32> sizes(count);
    for (int i = 0; i < count; ++i) {
        stream >> sizes[i];
        if (stream.status() != QDataStream::Ok)
            return false;
    }
    // The last width is read but not applied, because a tree view stretches its last column by
    // default. With two columns only column 0 is resized.
    for (int i = 0; i + 1 < count; ++i)
        header->resizeSection(i, sizes.at(i));
    // The stream now stands right behind the widths, where onSaveState began to write.
    onRestoreState(stream);
    return true;
}

// ------------------------------------------------------------ NodetreeWidget

namespace {
// Creates an action that starts disabled; onCurrentChanged enables the favorites actions according
// to the current row. Its shortcut works only while the focus is in the owner or one of its
// children.
QAction* makeAction(QWidget* owner, const QString& shortcut, const char* icon, const QString& text)
{
    auto* action = new QAction(owner);
    if (!shortcut.isEmpty())
        action->setShortcut(QKeySequence(shortcut));
    if (icon)
        action->setIcon(QIcon(QString::fromLatin1(icon)));
    action->setIconText(text);
    action->setText(text);
    action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    action->setEnabled(false);
    action->setVisible(true);
    // Without being added to a widget the action would have no place for its shortcut to act, even
    // though the owner is already its parent.
    owner->addAction(action);
    return action;
}
} // namespace

NodetreeWidget::NodetreeWidget(QString, QSharedPointer<Plugin::DeviceRoster::IBaseInfo> info, QWidget* parent,
                               GenApi::EVisibility, bool)
    : TreeWidgetBase(parent), ui(new Ui_NodetreeWidgetClass), deviceInfo(info)
{
    // These types are passed in signals; Qt can queue a signal to another thread or a later moment
    // only when its argument types are registered by name.
    qRegisterMetaType<QSharedPointer<QMenu>>("QSharedPointer<QMenu>");
    qRegisterMetaType<QSharedPointer<Tunables::IParameter>>("QSharedPointer<Tunables::IParameter>");
    qRegisterMetaType<QSharedPointer<Tunables::ITunables>>("QSharedPointer<Tunables::ITunables>");
    qRegisterMetaType<GenApi::EVisibility>("GenApi::EVisibility");
    ui->setupUi(this);
    ui->treeView->header()->resizeSection(0, 200);
    ui->treeView->setEditTriggers(QAbstractItemView::AllEditTriggers);
    ui->treeView->setSelectionBehavior(QAbstractItemView::SelectRows);
    ui->treeView->setSelectionMode(QAbstractItemView::SingleSelection);
    connect(ui->treeView, &NodetreeView::onCurrentChanged, this,
            static_cast<void (NodetreeWidget::*)(const QModelIndex&)>(&NodetreeWidget::onCurrentChanged));
    connect(this, &NodetreeWidget::pollingStateChanged, this, &NodetreeWidget::onPollingStateChanged);
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this, &NodetreeWidget::contextualMenu);
    connect(ui->filterEdit, &QLineEdit::textChanged, this, &NodetreeWidget::onFilterTextChanged);
    if (auto* extension = getFeatureExtension())
        extension->rebuildFavoriteItems();

    actionAddToFavourites =
        makeAction(this, tr("Ctrl+D"), ":/widgetry/Resources/AddGigECamera_16.png", tr("Add to Favorites"));
    connect(actionAddToFavourites, &QAction::triggered, this, &NodetreeWidget::AddToFavourites_triggered);
    actionMoveFavouriteUp = makeAction(this, tr("Ctrl+Up"), ":/widgetry/Resources/Move_Up.png", tr("Move Up"));
    connect(actionMoveFavouriteUp, &QAction::triggered, this, &NodetreeWidget::FavouriteMoveUp_triggered);
    actionMoveFavouriteDown = makeAction(this, tr("Ctrl+Down"), ":/widgetry/Resources/Move_Down.png", tr("Move Down"));
    connect(actionMoveFavouriteDown, &QAction::triggered, this, &NodetreeWidget::FavouriteMoveDown_triggered);
    actionRemoveFavourite = makeAction(this, QString(), ":/widgetry/Resources/RemGigECamera_16.png", tr("Remove"));
    // The standard key stands for the platform's own delete keys, so it is set here rather than
    // passed as text.
    actionRemoveFavourite->setShortcut(QKeySequence::Delete);
    connect(actionRemoveFavourite, &QAction::triggered, this, &NodetreeWidget::FavouriteRemove_triggered);
    ui->treeView->setSelectionBehavior(QAbstractItemView::SelectRows);

    // Triggering the action toggles its check mark first; TogglePolling_triggered then reads the
    // new state from it.
    actionTogglePolling = new QAction(tr("Polling"), this);
    actionTogglePolling->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    actionTogglePolling->setCheckable(true);
    actionTogglePolling->setChecked(ui->checkBoxPolling->isChecked());
    connect(actionTogglePolling, &QAction::triggered, this, &NodetreeWidget::TogglePolling_triggered);

    const QKeySequence find(QStringLiteral("Ctrl+F"));
    // Both search shortcuts have window context, so they reach the search line from anywhere in
    // the window, unlike the folding keys below.
    auto* f3 = new QShortcut(QKeySequence(Qt::Key_F3), ui->filterEdit, nullptr, nullptr, Qt::WindowShortcut);
    connect(f3, &QShortcut::activated, ui->filterEdit, [this] { ui->filterEdit->setFocus(); });
    auto* ctrlF = new QShortcut(find, ui->filterEdit, nullptr, nullptr, Qt::WindowShortcut);
    connect(ctrlF, &QShortcut::activated, ui->filterEdit, [this] { ui->filterEdit->setFocus(); });
    // Folding keys work where the user is in this tree: the use-case
    // explorer beside it has the same keys for its own tree.
    auto* collapse = new QShortcut(QKeySequence(QStringLiteral("Ctrl+Shift+Alt+-")), this, nullptr, nullptr,
                                   Qt::WidgetWithChildrenShortcut);
    connect(collapse, &QShortcut::activated, ui->treeView, &QTreeView::collapseAll);
    auto* expand = new QShortcut(QKeySequence(QStringLiteral("Ctrl+Shift+Alt++")), this, nullptr, nullptr,
                                 Qt::WidgetWithChildrenShortcut);
    connect(expand, &QShortcut::activated, this, &NodetreeWidget::expandTree);
    QString shadow = tr("Search (%1)").arg(find.toString(QKeySequence::PortableText));
    ui->filterEdit->setShadowDisplayString(shadow);
    // Runs last because it sets both the check box and the polling action, which have to exist by
    // now.
    setPolling(false);
}

// Frees only the form object with its pointers. The widgets in it are children of this widget and
// are deleted later by the QWidget destructor, so ui must not be used after this.
NodetreeWidget::~NodetreeWidget() { delete ui; }

QTreeView* NodetreeWidget::treeView() const { return ui->treeView; }
NodetreeView* NodetreeWidget::nodetreeView() const { return ui->treeView; }
INodetreeModelExtension* NodetreeWidget::getFeatureExtension() { return ui->treeView->getFeatureExtension(); }
const INodetreeModelExtension* NodetreeWidget::getFeatureExtension() const
{
    return ui->treeView->getFeatureExtension();
}
// Null when the view has no model or one of another class; callers test for that.
NodetreeProxyModel* NodetreeWidget::proxy() const { return qobject_cast<NodetreeProxyModel*>(ui->treeView->model()); }

// Brings the model, the check box and the action to the same state. setChecked emits neither
// clicked nor triggered, so the slots of the two controls do not run again and no loop arises.
void NodetreeWidget::setPolling(bool on)
{
    if (auto* extension = getFeatureExtension()) {
        extension->EnablePolling(on);
        ui->checkBoxPolling->setChecked(on);
        actionTogglePolling->setChecked(on);
    }
}

bool NodetreeWidget::getPolling() const
{
    auto* extension = getFeatureExtension();
    return extension && extension->GetPolling();
}

void NodetreeWidget::setPollingVisible(bool visible) { ui->checkBoxPolling->setVisible(visible); }

void NodetreeWidget::setViewAllFavorites(bool on)
{
    if (auto* extension = getFeatureExtension()) {
        extension->EnableViewAllFavorites(on);
        ui->checkBoxViewAllFavorites->setChecked(on);
    }
}

bool NodetreeWidget::getViewAllFavorites() const
{
    auto* extension = getFeatureExtension();
    return extension && extension->GetViewAllFavorites();
}

void NodetreeWidget::setViewAllFavoritesVisible(bool visible) { ui->checkBoxViewAllFavorites->setVisible(visible); }

// The view gets the level first, as it hides rows by it, then the model extension; refreshTree
// finally filters again with both in agreement.
void NodetreeWidget::setVisibility(GenApi::EVisibility level)
{
    ui->treeView->setVisibility(level);
    if (auto* extension = getFeatureExtension())
        extension->setVisibility(level);
    refreshTree();
}

GenApi::EVisibility NodetreeWidget::visibility() const
{
    return static_cast<GenApi::EVisibility>(ui->treeView->userLevel());
}

// Takes the index of a level selector directly as the level, 0 to 3. Anything else, such as the -1
// a combo box reports for no selection, is ignored.
void NodetreeWidget::onVisibilityChanged(int index)
{
    if (index < 0 || index > 3)
        return;
    const auto level = static_cast<GenApi::EVisibility>(index);
    setVisibility(level);
    emit visibilityChanged(level);
    // The text is unchanged, but another level moves matches between visible and hidden, so the
    // counts and the help row are worked out again. As the search neither begins nor ends here,
    // the saved folding stays untouched.
    onFilterTextChanged(filterText);
    refreshTree();
}

void NodetreeWidget::setMonitorMode(bool bMonitorMode)
{
    if (auto* extension = getFeatureExtension())
        extension->setMonitorMode(bMonitorMode);
}

void NodetreeWidget::EnableGenICamCallbacks(bool on)
{
    if (auto* extension = getFeatureExtension())
        extension->setGenICamCallbacksEnable(on);
}

void NodetreeWidget::deviceIsClosed()
{
    if (auto* extension = getFeatureExtension())
        extension->SetDeviceAlive(false);
}

void NodetreeWidget::clear()
{
    if (auto* extension = getFeatureExtension())
        extension->clear();
}

void NodetreeWidget::Refresh() { on_resetButton_clicked(); }

// Depth counts from 0, so the rows of the first three levels are opened and those of the fourth
// come into view.
void NodetreeWidget::expandTree() { ui->treeView->expandToDepth(2); }

void NodetreeWidget::expandRootNodes()
{
    QAbstractItemModel* m = ui->treeView->model();
    for (int i = 0; i < m->rowCount(); ++i)
        ui->treeView->expand(m->index(i, 0));
}

// Applies the stored search text again after a change elsewhere. The tree is opened only while a
// search is active; without one the user's folding stays as it is.
void NodetreeWidget::refreshTree()
{
    NodetreeProxyModel* p = proxy();
    if (!p)
        return;
    p->setSearchText(filterText);
    if (!filterText.isEmpty())
        expandTree();
    p->invalidate();
    p->refreshSpecialItems();
}

void NodetreeWidget::addTunables(QSharedPointer<Tunables::ITunables> pTunables, const QString& rootName,
                                 const QString& roleName, bool isUtf8)
{
    // Applied before the parameters are handed to the model below, so that the filter has run when
    // the rows are made.
    NodeMapFilter::applyFilter(pTunables, deviceInfo, roleName);
    auto* extension = getFeatureExtension();
    if (!extension)
        return;
    extension->addTunables(pTunables, rootName, roleName, isUtf8);
    if (NodetreeProxyModel* p = proxy()) {
        p->invalidate();
        p->refreshSpecialItems();
    }
    // Fetched after the proxy was invalidated, because a plain model index must not be kept across
    // such a change.
    const QModelIndex root = extension->GetFavoritesRootIndex();
    if (extension->GetFavorites()->getExpanded())
        ui->treeView->expand(root);
    else
        ui->treeView->collapse(root);
}

// Runs a search from start to end: it saves or restores the tree state, filters, expands, counts
// the matches, updates the help row and filters once more. It also serves to repeat a search with
// the same text. It processes events while it works, so receivers may run before it returns.
void NodetreeWidget::onFilterTextChanged(const QString& newText)
{
    filterText = newText;
    // Only the first search shows a wait cursor. Events are processed once so that the cursor
    // appears, with user input held back, since a further key would otherwise enter this method
    // again.
    const bool waitCursor = firstFilterPending;
    if (waitCursor) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    NodetreeProxyModel* p = proxy();
    if (p) {
        // Read before the new text is set, so it still tells whether a search was active. From
        // empty to "Ga" the tree state is saved, from "Ga" to "Gain" nothing is saved or restored,
        // and from "Gain" to empty it is restored.
        const bool wasEmpty = p->filterRegExp().pattern().isEmpty();
        if (wasEmpty && !newText.isEmpty()) {
            // Saved before the filter acts, because rows that are filtered out lose their folding
            // and can no longer be current.
            saveExpandedStatus();
            saveSelectionStatus();
        }
        p->setSearchText(newText);
        if (!wasEmpty && newText.isEmpty()) {
            // Restored only after the empty text is set, when the rows that were filtered out are
            // back.
            restoreExpandedStatus();
            restoreSelectionStatus();
        }
    }
    ui->treeView->getHightlighter()->setTextToHighlight(newText);
    auto* extension = getFeatureExtension();
    NodetreeItem* help = extension ? extension->getSearchHelpItem() : nullptr;
    if (!newText.isEmpty()) {
        expandTree();
        ui->treeView->syncViewportEditors(); // the rows shown now are painted with their editors
        // Paints at once instead of with the next event, so the results are on screen before the
        // matches are counted.
        ui->treeView->repaint();
        if (p)
            p->recountMatches();
        // The total covers both kinds: 3 hidden and 5 visible matches are reported as 8 results, 3
        // of them visible at a higher level. Without a proxy both numbers are 0.
        const int hidden = p ? p->getInvisibleMatchCount() : 0;
        const int total = hidden + (p ? p->getVisibleMatchCount() : 0);
        emit filterMatchesChanged(total, hidden);
        const QString message =
            tr("<B>%1 search results (%2 of them visible at higher user level)</B>").arg(total).arg(hidden);
        if (help) {
            help->setDisplayedName(QStringLiteral("<HTML>") + message);
            help->SetToolTip(message);
            // The help row is offered only when some matches are hidden; Beginner is the lowest
            // level, so no user level is too low for it.
            help->setVisibility(hidden > 0 ? GenApi::Beginner : GenApi::Invisible);
        }
    } else {
        emit filterMatchesChanged(0, 0);
        if (help) {
            help->setDisplayedName(QString());
            help->SetToolTip(QString());
            help->setVisibility(GenApi::Invisible);
        }
    }
    if (extension)
        extension->refreshSpecialItems();
    // Tests the value noted at the start, not the member, so each override cursor that was set is
    // restored exactly once.
    if (waitCursor)
        QApplication::restoreOverrideCursor();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    firstFilterPending = false;
    if (p) {
        // One more complete pass (the filter text is set already), now that
        // the tree is expanded and the special rows are up to date.
        p->invalidate();
        p->refreshSpecialItems();
    }
}

void NodetreeWidget::saveExpandedStatus()
{
    expandedKeys.clear();
    QAbstractItemModel* m = ui->treeView->model();
    for (int i = 0; i < m->rowCount(); ++i)
        saveExpandedOnLevel(m->index(i, 0));
}

// Notes a row and goes on below it only if it is expanded. Folding inside a collapsed row is not
// recorded: with A open, B in it closed and C in B open, only the key of A is kept.
void NodetreeWidget::saveExpandedOnLevel(const QModelIndex& index)
{
    if (!ui->treeView->isExpanded(index))
        return;
    expandedKeys.append(index.data(ItemKeyRole).toULongLong());
    QAbstractItemModel* m = ui->treeView->model();
    for (int i = 0; i < m->rowCount(index); ++i)
        saveExpandedOnLevel(m->index(i, 0, index));
}

void NodetreeWidget::restoreExpandedStatus()
{
    // Holds back painting while many rows open and close, so the tree is drawn once at the end.
    ui->treeView->setUpdatesEnabled(false);
    QAbstractItemModel* m = ui->treeView->model();
    for (int i = 0; i < m->rowCount(); ++i)
        restoreExpandedOnLevel(m->index(i, 0));
    ui->treeView->setUpdatesEnabled(true);
}

// Opens the rows whose keys were noted and closes all others, including those the search had
// opened. It descends into closed rows too, so that nothing stays open inside them.
void NodetreeWidget::restoreExpandedOnLevel(const QModelIndex& index)
{
    const quint64 key = index.data(ItemKeyRole).toULongLong();
    if (expandedKeys.contains(key)) {
        ui->treeView->expand(index);
        // Each noted key serves one row. If several rows carry the same key but it was noted once,
        // only the first in tree order is opened.
        expandedKeys.removeOne(key);
    } else {
        ui->treeView->collapse(index);
    }
    QAbstractItemModel* m = ui->treeView->model();
    // The children are counted after the row was expanded, since expanding can create them.
    for (int i = 0; i < m->rowCount(index); ++i)
        restoreExpandedOnLevel(m->index(i, 0, index));
}

// Remembers the current row by its key and not by an index, because the filter may remove the row
// and bring it back as a new one.
void NodetreeWidget::saveSelectionStatus()
{
    savedCurrentKey = QVariant();
    const QModelIndex current = ui->treeView->selectionModel()->currentIndex();
    savedCurrentKey = current.isValid() ? current.data(ItemKeyRole) : QVariant();
}

void NodetreeWidget::restoreSelectionStatus()
{
    // No row was current when the search began, so the row that is current now stays.
    if (!savedCurrentKey.isValid())
        return;
    if (auto* extension = getFeatureExtension())
        ui->treeView->setCurrentIndex(extension->findItemByRole(ItemKeyRole, savedCurrentKey, nullptr, 0));
    savedCurrentKey = QVariant();
}

// Reports the newly current row, either its parameter or its description text, and then sets which
// favorites actions are allowed for it.
void NodetreeWidget::onCurrentChanged(const QModelIndex& current)
{
    auto* extension = getFeatureExtension();
    if (current.isValid() && extension) {
        if (NodetreeItem* item = extension->getNodetreeItem(current)) {
            auto* parameterItem = qobject_cast<NodetreeINodeItem*>(item);
            if (parameterItem && parameterItem->node()) {
                // Filtering moves the current row by itself while the user types, so nothing is
                // announced as long as the search line has the focus.
                if (!ui->filterEdit->hasFocus())
                    emit onCurrentChanged(parameterItem->node());
            } else if (item->HasDescription()) {
                emit onNewText(item->GetDescription());
            }
        }
    }
    // Done for an invalid index as well, which the view sends when it hides the current row; the
    // actions must not stay enabled for a row that is gone.
    if (extension) {
        actionAddToFavourites->setEnabled(extension->CanAddAsFavorite(current));
        actionRemoveFavourite->setEnabled(extension->IsFavoriteTreeItem(extension->getNodetreeItem(current)));
        actionMoveFavouriteUp->setEnabled(extension->CanMoveFavorite(current, true));
        actionMoveFavouriteDown->setEnabled(extension->CanMoveFavorite(current, false));
    }
}

QModelIndex NodetreeWidget::GetCurrentIndex() const { return ui->treeView->currentIndex(); }

NodetreeItem* NodetreeWidget::GetCurrentItem() const
{
    const QModelIndex current = GetCurrentIndex();
    auto* extension = getFeatureExtension();
    return current.isValid() && extension ? extension->getNodetreeItem(current) : nullptr;
}

QSharedPointer<Tunables::IParameter> NodetreeWidget::GetCurrentNode() const
{
    // The cast of a null item gives null, so both a missing current row and a row that is not a
    // parameter give an empty pointer.
    auto* item = qobject_cast<NodetreeINodeItem*>(GetCurrentItem());
    return item ? item->node() : QSharedPointer<Tunables::IParameter>();
}

bool NodetreeWidget::IsCurrentFavorite() const
{
    auto* extension = getFeatureExtension();
    return extension && extension->IsFavoriteTreeItem(GetCurrentItem());
}

bool NodetreeWidget::IsOnCurrentItem(const QPoint& globalPos)
{
    const QModelIndex current = GetCurrentIndex();
    if (!current.isValid())
        return false;
    // The comparison covers the column too: a point in the same row but in another column than the
    // current cell does not count.
    return ui->treeView->indexAt(ui->treeView->viewport()->mapFromGlobal(globalPos)) == current;
}

QSize NodetreeWidget::sizeHint() const { return QSize(400, 500); }

void NodetreeWidget::AddToFavourites_triggered()
{
    auto* extension = getFeatureExtension();
    // Asked again here, because the enabled state of the action dates from the last change of the
    // current row.
    if (!extension || !extension->CanAddAsFavorite(GetCurrentIndex()))
        return;
    FavoritesData* favorites = extension->GetFavorites();
    if (favorites && favorites->isFull()) {
        // Told below the feature's row and in the message log.
        const QRect row = ui->treeView->visualRect(ui->treeView->currentIndex());
        Widgetry::showRefusalTip(ui->treeView->viewport()->mapToGlobal(row.bottomLeft()), FavoritesData::fullMessage());
        Widgetry::showRefusal(nullptr, FavoritesData::fullMessage(), QStringLiteral("Favorites"));
        return;
    }
    extension->AddFavorite(GetCurrentNode(), 2147483647);
    // The proxy does not filter by itself when the source changes, so the added row is taken in by
    // an explicit pass.
    if (NodetreeProxyModel* p = proxy())
        p->invalidate();
    extension->refreshSpecialItems();
}

void NodetreeWidget::FavouriteMoveUp_triggered()
{
    auto* extension = getFeatureExtension();
    if (extension && GetCurrentIndex().isValid())
        extension->MoveFavorite(GetCurrentIndex(), true);
}

void NodetreeWidget::FavouriteMoveDown_triggered()
{
    auto* extension = getFeatureExtension();
    if (extension && GetCurrentIndex().isValid())
        extension->MoveFavorite(GetCurrentIndex(), false);
}

void NodetreeWidget::FavouriteRemove_triggered()
{
    auto* extension = getFeatureExtension();
    const QModelIndex current = GetCurrentIndex();
    if (!extension || !current.isValid())
        return;
    // Keyed by full name: the removal rebuilds the favourite rows.
    const QPersistentModelIndex former(current);
    // The row below is to become current, or the one above when the last row is removed.
    QModelIndex next = ui->treeView->indexBelow(current);
    if (!next.isValid())
        next = ui->treeView->indexAbove(current);
    const QString nextName = next.data(FullNameRole).toString();
    // The current row is moved away before the removal; otherwise the view would pick a new one
    // itself while the old row disappears. The removed row stays reachable through its persistent
    // index.
    ui->treeView->clearSelection();
    ui->treeView->setCurrentIndex(next);
    extension->RemoveFavorite(former);
    // The rebuilt rows have new indexes, so the neighbour is looked up by the name noted before.
    const QModelIndex again = extension->findItemByFullName(nextName, nullptr, 0);
    if (again.isValid())
        ui->treeView->setCurrentIndex(again);
    refreshTree();
}

// Builds a menu for the current row and hands it out by signal; it is not shown here. Receivers
// can add entries and open it, and it is deleted with the last shared pointer. The actions belong
// to this widget and outlive the menu.
void NodetreeWidget::contextualMenu(const QPoint& pos)
{
    if (!GetCurrentIndex().isValid())
        return;
    QSharedPointer<QMenu> menu(new QMenu(nullptr));
    if (IsCurrentFavorite()) {
        if (getFeatureExtension()) {
            menu->addAction(actionMoveFavouriteUp);
            menu->addAction(actionMoveFavouriteDown);
        }
        menu->addSeparator();
        menu->addAction(actionRemoveFavourite);
    } else {
        menu->addAction(actionAddToFavourites);
    }
    emit contextMenuRequested(pos, menu);
}

// Polling changes arrive here from both controls: a click on the check box or the action emits
// pollingStateChanged, which the constructor connected to this slot, and setPolling then brings
// the other control into line.
void NodetreeWidget::onPollingStateChanged(bool newState) { setPolling(newState); }

void NodetreeWidget::on_checkBoxPolling_clicked() { emit pollingStateChanged(ui->checkBoxPolling->isChecked()); }

void NodetreeWidget::TogglePolling_triggered() { emit pollingStateChanged(actionTogglePolling->isChecked()); }

void NodetreeWidget::on_checkBoxViewAllFavorites_clicked()
{
    // Emitted before the tree is filtered again, so a directly connected receiver has already
    // acted on the new state.
    emit viewAllFavoritesStateChanged(ui->checkBoxViewAllFavorites->isChecked());
    refreshTree();
}

void NodetreeWidget::on_resetButton_clicked()
{
    // Override cursors form a stack, so this one needs exactly one restore after the refresh.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    if (auto* extension = getFeatureExtension())
        extension->refresh();
    QApplication::restoreOverrideCursor();
}

namespace {
// Writes the rows below a top-level row, depth first.
class ModelDumper
{
public:
    static void dump(QTextStream& out, const QAbstractItemModel* model, QModelIndex parent, int depth)
    {
        for (int i = 0; i < model->rowCount(parent); ++i) {
            const QModelIndex name = model->index(i, 0, parent);
            const QString value = model->index(i, 1, parent).data().toString();
            // Indent and name field together are 40 characters wide, so the values line up on all
            // levels: depth 1 gives 2 + 38, depth 3 gives 6 + 34. From depth 20 on the field is 0
            // wide. Longer names are not cut and push their value to the right.
            const int width = qMax(0, 2 * (20 - depth));
            out << QString(2 * depth, QLatin1Char(' ')) << name.data().toString().leftJustified(width) << '\t' << value
                << '\n';
            // The name cell is the parent for the next level, because children hang below column
            // 0.
            dump(out, model, name, depth + 1);
        }
    }
};
} // namespace

// Copies the tree as text, one line per row with name, tab and value. It reads the proxy model and
// not the view, so the active filter counts, while rows inside folded parents are written as well.
void NodetreeWidget::copyToClipboard()
{
    if (!getFeatureExtension())
        return;
    QString text;
    QTextStream out(&text);
    const QAbstractItemModel* m = ui->treeView->model();
    for (int i = 0; i < m->rowCount(); ++i) {
        const QModelIndex name = m->index(i, 0);
        out << name.data().toString().leftJustified(40) << '\t' << m->index(i, 1).data().toString() << '\n';
        ModelDumper::dump(out, m, name, 1);
    }
    out.flush();
    QApplication::clipboard()->setText(text, QClipboard::Clipboard);
}

// Two Escape presses in a row clear the search line, which ends the search through
// onFilterTextChanged. Any other key that reaches this widget in between starts the count again;
// keys a child widget has accepted do not arrive here.
void NodetreeWidget::keyPressEvent(QKeyEvent* event)
{
    static bool escapePressed = false;
    if (event->key() == Qt::Key_Escape) {
        if (escapePressed) {
            ui->filterEdit->clear();
            escapePressed = false;
        } else {
            escapePressed = true;
        }
    } else {
        escapePressed = false;
    }
    TreeWidgetBase::keyPressEvent(event);
}

// Passes a font change on to all widgets inside, at any depth, after handling it itself.
// SearchEdit, for one, reacts to this event by setting its font anew.
bool NodetreeWidget::event(QEvent* e)
{
    const bool result = TreeWidgetBase::event(e);
    if (e->type() == QEvent::FontChange)
        for (QWidget* child : findChildren<QWidget*>())
            QCoreApplication::sendEvent(child, e);
    return result;
}
