/*
 * Presents camera node maps as a two-column tree of feature name and value, with a favorites
 * branch and a search line kept at the top level. addTunables hangs one item per node map under
 * rootItem, and the rows below a category are made late, when its child count is first asked for.
 * Value changes arrive as one signal per followed collection and are handed to the rows registered
 * for that parameter. Edits go back through setData, which turns exceptions into messages. The
 * stored favorites list and the rows that show it are separate: adding, moving and dropping change
 * the list, while rebuildFavoriteItems makes the rows anew from it.
 */
#include "Widgetry/NodetreeModel.h"
#include "Widgetry/ComboSlider.h"
#include "Widgetry/ErrorHandling.h"
#include "Widgetry/NodetreeItem.h"

#include <GenICam/GCException.h>

#include <QCursor>
#include <QDataStream>

#include <QMimeData>
#include <QSet>
#include <functional>

namespace {
// mimeData writes this format and dropMimeData accepts nothing else, so both must use the same
// string.
const char* const kDragMimeType = "application/x-fti";

// Runs f and turns whatever it throws into a warning followed by the exception's text, so a
// failing background task never unwinds into its caller. Callers learn of a failure only through
// what f left undone: a variable that f was to assign keeps its old value.
template <typename F>
void logged(const char* firstLine, const char* operation, F&& f)
{
    try {
        f();
    } catch (const std::exception& e) {
        qWarning("%s", firstLine);
        Widgetry::logExceptionText(operation, &e);
    } catch (const Core::Exception::BaseException& e) {
        qWarning("%s", firstLine);
        Widgetry::logExceptionText(operation, e);
    } catch (...) {
        qWarning("%s", firstLine);
        Widgetry::logExceptionText(operation, nullptr);
    }
}
} // namespace

// Static, so all models in the process work on one favorites list and a change made through one of
// them is seen by the others.
FavoritesData NodetreeModel::m_favorites;

NodetreeModel::NodetreeModel(QObject* parent) : QAbstractItemModel(parent)
{
    // Registering the name lets this pointer type be an argument of queued signals.
    qRegisterMetaType<NodetreeINodeItem*>("NodetreeINodeItem*");
    rootItem = new NodetreeItem(QString(), this, QString(), nullptr);
    // As a child the timer moves along if the model is moved to another thread. It is also a
    // member, so it is destroyed before the QObject base deletes its children and is not deleted
    // twice.
    pollTimer.setParent(this);
    // Single shot, because onTimerPoll starts the next wait itself once a poll has finished; a
    // slow poll then delays the next one instead of piling up timeouts.
    pollTimer.setSingleShot(true);
    connect(&pollTimer, &QTimer::timeout, this, &NodetreeModel::onTimerPoll);
}

NodetreeModel::~NodetreeModel()
{
    if (polling)
        pollTimer.stop();
    // favoritesRoot and searchHelpItem point at items inserted under rootItem, so they are only
    // set to null below and must not be deleted separately.
    delete rootItem;
    rootItem = nullptr;
    forgetCollections();
    favoritesRoot = nullptr;
    searchHelpItem = nullptr;
    m_favorites.SaveFavoritesIfChanged();
}

// ------------------------------------------------------------ Qt model

QModelIndex NodetreeModel::index(int row, int column, const QModelIndex& parent) const
{
    if (column < 0 || column >= 2)
        return QModelIndex();
    // An invalid parent stands for the invisible root, the usual Qt convention, so top-level rows
    // are children of rootItem.
    NodetreeItem* parentItem = parent.isValid() ? getNodetreeItem(parent) : rootItem;
    if (!parentItem)
        return QModelIndex();
    // The item's address travels in the index as its internal pointer and getNodetreeItem casts it
    // back. An index is therefore good only as long as its item lives, which is why removals have
    // to be announced to the views.
    if (NodetreeItem* child = parentItem->child(row))
        return createIndex(row, column, child);
    return QModelIndex();
}

QModelIndex NodetreeModel::parent(const QModelIndex& index) const
{
    if (!index.isValid())
        return QModelIndex();
    NodetreeItem* item = getNodetreeItem(index);
    NodetreeItem* parentItem = item ? item->parent() : nullptr;
    // rootItem has no index of its own: its children report an invalid parent. Returning an index
    // for it would add a level that index() never hands out.
    if (!parentItem || parentItem == rootItem)
        return QModelIndex();
    // A parent index is given in column 0, the column that carries children; rowCount and
    // hasChildren deny children to the other one.
    return createIndex(parentItem->row(), 0, parentItem);
}

int NodetreeModel::rowCount(const QModelIndex& parent) const
{
    if (parent.column() > 0)
        return 0;
    NodetreeItem* item = parent.isValid() ? getNodetreeItem(parent) : rootItem;
    return item ? item->childCount() : 0;
}

int NodetreeModel::columnCount(const QModelIndex&) const { return 2; }

bool NodetreeModel::hasChildren(const QModelIndex& parent) const
{
    // The invisible root claims children even while the model is still empty.
    if (!parent.isValid())
        return true;
    if (parent.column() > 0)
        return false;
    NodetreeItem* item = getNodetreeItem(parent);
    if (!item || item == rootItem)
        return true;
    // Asks the item instead of counting its rows, since counting would make the rows of a category
    // that nobody has expanded yet.
    return item->hasChildren();
}

bool NodetreeModel::canFetchMore(const QModelIndex& parent) const
{
    // An invalid index gives a null item, the cast passes null through and the answer is false, so
    // nothing is ever pending at the top level.
    const auto* item = qobject_cast<const NodetreeINodeItem*>(getNodetreeItem(parent));
    return item && item->rowsPending();
}

void NodetreeModel::fetchMore(const QModelIndex& parent)
{
    // The count is thrown away on purpose: asking for it is what makes the pending rows.
    if (NodetreeItem* item = getNodetreeItem(parent))
        item->childCount();
}

// Reads a cell through its item and returns an empty value when that throws. Views call this for
// each cell they paint, so dataErrorShown limits messages to one per run of failures: the first
// error shows, later ones are silent, and the next successful read of any cell arms the message
// again.
QVariant NodetreeModel::data(const QModelIndex& index, int role) const
{
    NodetreeItem* item = getNodetreeItem(index);
    if (!item)
        return QVariant();
    try {
        QVariant value = item->data(index.column(), role);
        dataErrorShown = false;
        return value;
    } catch (const GenICam::GenericException&) {
        // GenICam errors show no message but still set the flag, so another kind of error right
        // after one stays silent too. This handler has to come before the std::exception one,
        // because GenericException derives from it and would be caught there.
        dataErrorShown = true;
    } catch (const std::exception& e) {
        if (!dataErrorShown) {
            // Set before the message is shown, so that a repaint while the message is up finds the
            // flag set and does not open a second one.
            dataErrorShown = true;
            showException(QStringLiteral("data"), e, tr("Failed to get a feature value"), nullptr);
        }
    } catch (const Core::Exception::BaseException& e) {
        if (!dataErrorShown) {
            dataErrorShown = true;
            showException(QStringLiteral("data"), e, tr("Failed to get a feature value"), nullptr);
        }
    } catch (...) {
        if (!dataErrorShown) {
            dataErrorShown = true;
            showUnexpectedException(QStringLiteral("data"), tr("Failed to get a feature value"), nullptr);
        }
    }
    return QVariant();
}

// Writes an edited value to the camera through the item. It returns true when the value was
// written or was already the current one, and false when the edit does not apply or the write
// threw. Only the value column, the edit role and a living device are accepted.
bool NodetreeModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || role != Qt::EditRole || index.column() != 1 || !value.isValid() || !deviceAlive)
        return false;
    NodetreeItem* item = getNodetreeItem(index);
    if (!item)
        return false;
    try {
        // An unchanged value is not written, so closing an editor without a change causes no
        // camera access. The comparison reads the item and may throw as well, which is why it sits
        // inside the try block.
        if (item->data(1, Qt::EditRole) != value)
            item->setData(1, value, Qt::EditRole);
        return true;
    } catch (const GenICam::GenericException&) {
    } catch (const std::exception& e) {
        // The device was alive on entry, so this second test matters only when it was lost during
        // the write; the error is then expected and no message is shown.
        if (deviceAlive)
            showException(QStringLiteral("setData"), e, tr("Failed to set a feature value."), nullptr);
    } catch (const Core::Exception::BaseException& e) {
        if (deviceAlive)
            showException(QStringLiteral("setData"), e, tr("Failed to set a feature value."), nullptr);
    } catch (...) {
        if (deviceAlive)
            showUnexpectedException(QStringLiteral("setData"), tr("Failed to set a feature value."), nullptr);
    }
    // The write was refused: the cell shows the camera's value again.
    if (auto parameterItem = qobject_cast<NodetreeINodeItem*>(item))
        if (auto parameter = parameterItem->node())
            parameter->scheduleParameterDataChangedCheck(true);
    emit dataChanged(index, index);
    return false;
}

QVariant NodetreeModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QVariant();
    if (section == 0)
        return tr("Feature");
    if (section == 1)
        return tr("Value");
    return QVariant();
}

Qt::ItemFlags NodetreeModel::flags(const QModelIndex& index) const
{
    // The top level takes drops (of favourites) and nothing else.
    if (!index.isValid())
        return Qt::ItemIsDropEnabled;
    NodetreeItem* item = getNodetreeItem(index);
    if (!item)
        return Qt::ItemIsEnabled;
    return Qt::ItemFlags(item->flags(index.column()));
}

// ------------------------------------------------------------ extension

QModelIndex NodetreeModel::indexForItem(NodetreeItem* item, int column) const
{
    // Null and rootItem both become an invalid index, which lets the find methods pass a failed
    // search straight through.
    if (!item || item == rootItem)
        return QModelIndex();
    return createIndex(item->row(), column, item);
}

NodetreeItem* NodetreeModel::getNodetreeItem(const QModelIndex& index) const
{
    if (!index.isValid())
        return nullptr;
    return static_cast<NodetreeItem*>(index.internalPointer());
}

// Gives the index of an item the caller already holds, provided it is found below start, or below
// rootItem when start is null. Unlike the searches by name and role it makes no missing rows.
QModelIndex NodetreeModel::findItem(const NodetreeItem* item, const NodetreeItem* start, int column) const
{
    if (!start)
        start = rootItem;
    if (item && start->findShallow(item))
        return indexForItem(const_cast<NodetreeItem*>(item), column);
    return QModelIndex();
}

namespace {
// Makes every row below item that is not made yet.
void makeAllRows(NodetreeItem* item)
{
    // childCount is asked again on each pass and makes the rows of a category not yet expanded, so
    // the recursion reaches the leaves of the tree.
    for (int i = 0; i < item->childCount(); ++i)
        makeAllRows(item->child(i));
}
} // namespace

// Rows are made when their category is first expanded: an item not found
// among the rows made so far is looked for again once all rows are made.
QModelIndex NodetreeModel::findItemByFullName(const QString& name, NodetreeItem* start, int column) const
{
    if (!start)
        start = rootItem;
    NodetreeItem* found = start->findByFullNameShallow(name);
    if (!found) {
        // A name that does not exist also ends up here, so one failed search makes every row below
        // start. Pass a narrow start where possible.
        makeAllRows(start);
        found = start->findByFullNameShallow(name);
    }
    return indexForItem(found, column);
}

// Searches in the same two steps as findItemByFullName: first the rows made so far, then all rows.
// It compares the value under a role instead of the name.
QModelIndex NodetreeModel::findItemByRole(int role, const QVariant& value, NodetreeItem* start, int column) const
{
    if (!start)
        start = rootItem;
    NodetreeItem* found = start->findByRoleShallow(role, value);
    if (!found) {
        makeAllRows(start);
        found = start->findByRoleShallow(role, value);
    }
    return indexForItem(found, column);
}

// Switching on starts the first wait. Switching off leaves a running wait alone: that last timeout
// still polls once, and onTimerPoll then does not start another.
void NodetreeModel::EnablePolling(bool on)
{
    if (on == polling)
        return;
    polling = on;
    if (on)
        pollTimer.start(pollInterval);
}

bool NodetreeModel::GetPolling() const { return polling; }
void NodetreeModel::SetDeviceAlive(bool alive) { deviceAlive = alive; }
void NodetreeModel::setMonitorMode(bool on) { monitorMode = on; }
void NodetreeModel::setGenICamCallbacksEnable(bool on) { genICamCallbacksEnabled = on; }
bool NodetreeModel::getGenICamCallbackEnable() const { return genICamCallbacksEnabled; }
void NodetreeModel::setVisibility(GenApi::EVisibility level) { visibility = level; }
GenApi::EVisibility NodetreeModel::getVisibility() const { return visibility; }
void NodetreeModel::setHighlighter(NodetreeHighlighter* h) { highlighter = h; }
FavoritesData* NodetreeModel::GetFavorites() { return &m_favorites; }
QString NodetreeModel::GetTunablesName(QSharedPointer<Tunables::ITunables>) const { return QString(); }
NodetreeItem* NodetreeModel::getSearchHelpItem() const { return searchHelpItem; }

void NodetreeModel::clear()
{
    // Every item goes; views are told by a reset so that no index to a
    // deleted item survives.
    beginResetModel();
    rootItem->clearChildren();
    favoritesRoot = nullptr;
    searchHelpItem = nullptr;
    forgetCollections();
    endResetModel();
}

// Invalidates the collection of the first node map that was added; the others are left as they
// are. Errors are logged and not thrown, since the poll timer calls this too.
void NodetreeModel::refresh()
{
    if (!nodemapList.isEmpty() && nodemapList.first().collection)
        logged("Failed to refresh the features.", "refresh", [&] { nodemapList.first().collection->invalidate(); });
}

// Builds a feature row without inserting it. The caller owns the item until it is appended between
// beginInsertRows and endInsertRows, and has to delete it if it is dropped, as addChildren does.
NodetreeINodeItem* NodetreeModel::makeParameterItem(const QSharedPointer<Tunables::ITunables>& collection,
                                                    const QSharedPointer<Tunables::IParameter>& parameter,
                                                    const QString& fullName, NodetreeItem* parent)
{
    auto* item = new NodetreeINodeItem(collection, parameter, this, fullName, parent, useUtf8);
    item->setHighlighter(highlighter);
    item->SetIsFullRowItem(false);
    item->SetIsSpecialNode(false);
    item->setNotifiesExtension(true);
    return item;
}

// Adds a node map as a new last top-level row. The root node is fetched before anything is
// inserted, so a failed lookup shows a message and leaves the tree as it was.
void NodetreeModel::addTunables(QSharedPointer<Tunables::ITunables> collection, const QString& displayName,
                                const QString& nodemapPath, bool utf8)
{
    useUtf8 = utf8;
    if (!collection)
        return;
    QSharedPointer<Tunables::IParameter> root;
    try {
        root = collection->get(nodemapPath + QStringLiteral("/Root"));
    } catch (const std::exception& e) {
        showException(QStringLiteral("addTunables"), e, tr("Failed to get the node 'Root' from the node map"), nullptr);
        return;
    } catch (const Core::Exception::BaseException& e) {
        showException(QStringLiteral("addTunables"), e, tr("Failed to get the node 'Root' from the node map"), nullptr);
        return;
    } catch (...) {
        showUnexpectedException(QStringLiteral("addTunables"), tr("Failed to get the node 'Root' from the node map"),
                                nullptr);
        return;
    }
    auto* item = new NodetreeINodeItem(collection, root, displayName, this, nodemapPath + QStringLiteral("*Root"),
                                       rootItem, false);
    item->setHighlighter(highlighter);
    item->SetIsFullRowItem(true);
    item->SetIsSpecialNode(false);
    item->setNotifiesExtension(true);
    beginInsertRows(QModelIndex(), rootItem->childCount(), rootItem->childCount());
    rootItem->appendChild(item);
    endInsertRows();
    // Favorites that were waiting for this node map can be resolved now, so their placeholders are
    // swapped for live rows.
    replaceFavoritesZombies(collection, nodemapPath);
    // Makes the first level at once. The item must already be in the tree, because its rows are
    // announced under its index.
    item->childCount();
    // Kept so that a later rebuildFavoriteItems can resolve favorites against this node map again.
    nodemapList.append({nodemapPath, collection});
    refreshSpecialItems();
}

// Makes the rows directly below a category. All items are built and filtered first, because
// beginInsertRows needs the final number of rows before the first one is appended. They are
// announced as rows 0 to n - 1, so the item must not have any rows yet.
void NodetreeModel::addChildren(NodetreeINodeItem* item)
{
    if (!item || !item->node())
        return;
    const QSharedPointer<Tunables::ITunables> collection = item->collection();
    if (!collection)
        return;
    const QList<QSharedPointer<Tunables::IParameter>> parameters = item->takeChildParameters();
    QList<NodetreeItem*> taken;
    for (const QSharedPointer<Tunables::IParameter>& child : parameters) {
        if (!child || child->isEmpty())
            continue;
        // The item has read the parameter's type and visibility already.
        NodetreeINodeItem* made = makeParameterItem(collection, child, child->getFullName(), item);
        // Items with children whose visibility is Invisible or beyond are dropped here, and with
        // them everything below. A single feature of that visibility is kept as a row.
        if (made->hasChildren() && made->getVisibility() >= GenApi::Invisible) {
            delete made;
            continue;
        }
        taken.append(made);
    }
    // Without this return an empty category would announce rows 0 to -1, a range Qt does not
    // allow.
    if (taken.isEmpty())
        return;
    beginInsertRows(indexForItem(item, 0), 0, taken.size() - 1);
    for (NodetreeItem* child : qAsConst(taken))
        item->appendChild(child);
    endInsertRows();
}

void NodetreeModel::onNodeUpdated(int row, NodetreeINodeItem* item)
{
    if (!deviceAlive || !item)
        return;
    // The row is taken as given and not looked up, so the caller must pass the item's current row.
    const QModelIndex first = createIndex(row, 0, item);
    // An empty role list tells views that any role may have changed.
    emit dataChanged(first, first, {});
    const QModelIndex second = createIndex(row, 1, item);
    emit dataChanged(second, second, {});
}

// Registers a row for value updates. It returns false, with nothing watched, when the row has no
// collection or parameter. New rows wait in newRows, each knowing its slot, and are entered into
// parameterRows only when the next signal arrives; a row that goes before then is struck out by
// its slot without any search.
bool NodetreeModel::addParameterRow(NodetreeINodeItem* item)
{
    Tunables::ITunables* collection = item->collection().data();
    Tunables::IParameter* parameter = item->node().data();
    if (!collection || !parameter)
        return false;
    // Rows of one node map are usually made in a run, so remembering the last collection spares a
    // hash lookup for each row.
    if (lastFollowed.data() != collection)
        followCollection(collection);
    parameter->watch();
    item->setExtensionSlot(newRows.size());
    newRows.append(item);
    return true;
}

// Undoes one successful addParameterRow: each watch is matched by one unwatch. The parameter is
// used without a null test, so only rows that were registered may be passed. A slot of 0 or more
// means the row still waits in newRows; -1 means it has moved to parameterRows.
void NodetreeModel::removeParameterRow(NodetreeINodeItem* item)
{
    Tunables::IParameter* parameter = item->node().data();
    parameter->unwatch();
    const int slot = item->extensionSlot();
    if (slot >= 0) {
        // The slot is blanked rather than removed, because removing it would shift the later rows
        // and make their stored slots wrong.
        newRows[slot] = nullptr;
        // Closed up once half the list is gone: each row moves a bounded
        // number of times however the rows go.
        if (++newRowsGone * 2 > newRows.size()) {
            int kept = 0;
            for (NodetreeINodeItem* row : qAsConst(newRows))
                if (row) {
                    row->setExtensionSlot(kept);
                    newRows[kept++] = row;
                }
            newRows.resize(kept);
            newRowsGone = 0;
        }
        return;
    }
    const auto it = parameterRows.find(parameter);
    if (it == parameterRows.end())
        return;
    ParameterRows& rows = it.value();
    if (rows.first == item) {
        // The last row takes the whole entry with it and otherwise the next row moves up, so an
        // entry in parameterRows always has a first row. onWatchedParameterDataChanged calls that
        // row without testing it.
        if (rows.more.isEmpty()) {
            parameterRows.erase(it);
            return;
        }
        rows.first = rows.more.takeFirst();
    } else {
        rows.more.removeOne(item);
    }
}

// Moves the waiting rows into parameterRows, keyed by parameter. One parameter can have several
// rows, such as its place in the tree and its favorite; the first is stored directly and the rest
// in a list.
void NodetreeModel::indexNewRows()
{
    for (NodetreeINodeItem* item : qAsConst(newRows)) {
        if (!item)
            continue;
        // Marks the row as no longer waiting, so that removeParameterRow looks for it in
        // parameterRows.
        item->setExtensionSlot(-1);
        ParameterRows& rows = parameterRows[item->node().data()];
        if (!rows.first)
            rows.first = item;
        else
            rows.more.append(item);
    }
    newRows.clear();
    newRowsGone = 0;
}

// Only compares the pointer and never follows it, so it may be asked about an item that has been
// deleted.
bool NodetreeModel::isParameterRow(Tunables::IParameter* parameter, NodetreeINodeItem* item) const
{
    const auto it = parameterRows.constFind(parameter);
    return it != parameterRows.constEnd() && (it->first == item || it->more.contains(item));
}

// Hands a new snapshot to the rows that show the parameter. The signal is queued, so the parameter
// may be gone on arrival; the guarded pointer is then null and the snapshot is dropped.
void NodetreeModel::onWatchedParameterDataChanged(QPointer<Tunables::IParameter> parameter,
                                                  QSharedPointer<const Tunables::ParameterData> snapshot)
{
    if (!parameter)
        return;
    // Must come before the lookup, or rows made since the last signal would miss this snapshot.
    indexNewRows();
    const auto it = parameterRows.constFind(parameter.data());
    if (it == parameterRows.constEnd())
        return;
    // A row's handling may delete other rows (or itself) and make new ones:
    // each row is looked up again before it is handed the snapshot.
    const ParameterRows rows = *it;
    // Needs no second check: the row was just found and no handler has run since.
    rows.first->onParameterDataChanged(snapshot);
    for (NodetreeINodeItem* item : rows.more)
        if (isParameterRow(parameter.data(), item))
            item->onParameterDataChanged(snapshot);
}

// Connects to a collection once, however many rows it has. The guarded pointer stored under the
// address turns null when the collection dies, so a new collection at the same address is
// connected again.
void NodetreeModel::followCollection(Tunables::ITunables* collection)
{
    QPointer<Tunables::ITunables>& followed = followedCollections[collection];
    if (!followed) {
        // Queued to this thread: the collection signals in its decoupling thread.
        connect(collection, &Tunables::ITunables::watchedParameterDataChanged, this,
                &NodetreeModel::onWatchedParameterDataChanged);
        followed = collection;
    }
    lastFollowed = collection;
}

void NodetreeModel::forgetCollections()
{
    for (const QPointer<Tunables::ITunables>& collection : qAsConst(followedCollections))
        if (collection)
            disconnect(collection.data(), &Tunables::ITunables::watchedParameterDataChanged, this,
                       &NodetreeModel::onWatchedParameterDataChanged);
    followedCollections.clear();
    // Must be cleared along with the table: addParameterRow skips followCollection for the last
    // collection, which would otherwise stay disconnected when its rows are added again.
    lastFollowed.clear();
}

// Tells views to look again at the full-width rows in the top three levels. The role is read
// through data(), so an item that throws counts as not full-width and ends nothing.
void NodetreeModel::refreshSpecialItems()
{
    const auto visit = [this](NodetreeItem* item) {
        const QModelIndex index = indexForItem(item, 0);
        if (data(index, FullRowRole).toBool())
            emit dataChanged(index, index, {});
    };
    // Only rows made so far: rows are made when their parent is first
    // expanded, and the view spans a new full row as it is inserted.
    for (int i = 0; i < rootItem->builtChildCount(); ++i) {
        NodetreeItem* level1 = rootItem->child(i);
        visit(level1);
        for (int j = 0; j < level1->builtChildCount(); ++j) {
            NodetreeItem* level2 = level1->child(j);
            visit(level2);
            for (int k = 0; k < level2->builtChildCount(); ++k)
                visit(level2->child(k));
        }
    }
}

// One polling step. Monitor mode invalidates the whole first collection; otherwise that collection
// is told that one interval has passed and decides itself what to read.
void NodetreeModel::onTimerPoll()
{
    if (!deviceAlive)
        return;
    if (monitorMode) {
        refresh();
    } else if (!nodemapList.isEmpty() && nodemapList.first().collection) {
        logged("Failed to run feature polling.", "onTimerPoll",
               [&] { nodemapList.first().collection->poll(pollInterval); });
    }
    // Tested after the work, so switching polling off during the poll also ends the cycle.
    if (polling)
        pollTimer.start(pollInterval);
}

// ------------------------------------------------------------ favourites

bool NodetreeModel::IsFavoriteTreeItem(const NodetreeItem* item) const
{
    return item && favoritesRoot && item->parent() == favoritesRoot;
}

bool NodetreeModel::IsFavoriteTreeRoot(const NodetreeItem* item) const
{
    return item && favoritesRoot && item == favoritesRoot;
}

QModelIndex NodetreeModel::GetFavoritesRootIndex() { return indexForItem(favoritesRoot, 0); }

void NodetreeModel::EnableViewAllFavorites(bool on) { m_favorites.setViewAllFavorites(on); }

bool NodetreeModel::GetViewAllFavorites() const { return m_favorites.getViewAllFavorites(); }

// Makes the favorites branch on the first call and does nothing after that, so it can be called
// before each use.
void NodetreeModel::CreateFavoritesRoot()
{
    if (favoritesRoot)
        return;
    favoritesRoot = new NodetreeFavoritesItem(tr("Favorites"), this, rootItem);
    favoritesRoot->SetDescription(
        tr("<h3>Favorites</h3><b>This node contains a list of features selected by the user</b><br><br>To add a "
           "feature, right-click the feature and choose 'Add to Favorites' from the context menu. You can also use "
           "drag and drop to add features to your favorites.<br>Favorites can be moved up and down within the list "
           "as well as removed from the list by right-clicking an item and choosing the appropriate option from "
           "the context menu."));
    favoritesRoot->setVisibility(GenApi::Beginner);
    favoritesRoot->SetIsFullRowItem(true);
    favoritesRoot->SetIsSpecialNode(true);
    // Announced as an insertion (a layout change would leave proxies and
    // views without the new row).
    const int row = searchHelpItem ? 1 : 0;
    beginInsertRows(QModelIndex(), row, row);
    rootItem->insertChild(favoritesRoot, row);
    endInsertRows();
    const QModelIndex index = indexForItem(favoritesRoot, 0);
    emit dataChanged(index, index);
}

// Finds an item's entry in the favorites list from its full name. The parts are separated by '*',
// with an optional leading 'Fav': 'Fav*Cam*Gain' gives node map 'Cam' and name 'Gain', and the
// search key gets node map '@Cam'. A null item gives -1.
int NodetreeModel::getFavoritesIndexFromNodetreeItem(const NodetreeItem* item) const
{
    if (!item)
        return -1;
    const QStringList parts = item->getFullName().split(QLatin1Char('*'));
    QString nodeMap, name;
    if (parts.size() == 2) {
        nodeMap = parts.at(0);
        name = parts.at(1);
    } else if (parts.size() >= 3) {
        if (parts.at(0) == QLatin1String("Fav")) {
            nodeMap = parts.at(1);
            name = parts.at(2);
        } else {
            nodeMap = parts.at(0);
            name = parts.at(1);
        }
    }
    FavoritesData::FavoritesDataItem key;
    key.name = name;
    key.nodeMap = QStringLiteral("@") + nodeMap;
    return m_favorites.indexOfNode(key);
}

int NodetreeModel::getFavoritesIndexFromModelIndex(QModelIndex index) const
{
    return index.isValid() ? getFavoritesIndexFromNodetreeItem(getNodetreeItem(index)) : -1;
}

// Adds a parameter to the stored list only; no row is made here. A position at or past the end
// appends, a negative one is refused. The node map is the full name up to the first '/', so
// '@Cam/Gain' is stored under '@Cam'.
bool NodetreeModel::AddFavorite(QSharedPointer<Tunables::IParameter> parameter, int position)
{
    if (!parameter || parameter->isEmpty() || position < 0)
        return false;
    FavoritesData::FavoritesDataItem item;
    item.name = parameter->getName();
    if (auto access = parameter->getAdvancedParameterAccess())
        item.displayName = access->getProperty(QStringLiteral("DisplayName"));
    item.nodeMap = parameter->getFullName().section(QLatin1Char('/'), 0, 0);
    if (position < m_favorites.countNodes())
        return m_favorites.insertNode(position, item);
    return m_favorites.appendNode(item);
}

bool NodetreeModel::RemoveFavorite(QModelIndex index)
{
    const int i = getFavoritesIndexFromModelIndex(index);
    return i >= 0 && m_favorites.removeNode(i, nullptr);
}

bool NodetreeModel::MoveFavorite(QModelIndex index, bool up)
{
    const int i = getFavoritesIndexFromModelIndex(index);
    if (i < 0)
        return false;
    // Moving entry 1 up passes 0. Moving it down passes 3, the gap behind entry 2 as counted while
    // the moved entry is still in place.
    return m_favorites.moveNode(i, up ? i - 1 : i + 2);
}

bool NodetreeModel::CanMoveFavorite(QModelIndex index, bool up) const
{
    const int i = getFavoritesIndexFromModelIndex(index);
    if (i < 0)
        return false;
    // With three entries, entry 0 can only go down and entry 2 only up.
    return up ? i >= 1 : i < m_favorites.countNodes() - 1;
}

bool NodetreeModel::CanAddAsFavorite(QModelIndex index) const
{
    if (!index.isValid())
        return false;
    // Placeholders and the hint are plain items without a parameter; they fail this cast and
    // cannot be added.
    auto* item = qobject_cast<NodetreeINodeItem*>(getNodetreeItem(index));
    if (!item || !item->node() || item->node()->isEmpty())
        return false;
    const int type = static_cast<int>(item->node()->getParameterType());
    if (type < 1 || type > 6)
        return false;
    return getFavoritesIndexFromModelIndex(index) < 0;
}

// Makes the favorites branch anew from the stored list. The old rows are removed, each entry gets
// a placeholder row, and then each known node map swaps its own placeholders for live rows. What
// is left as a placeholder belongs to a feature the current camera does not offer.
void NodetreeModel::rebuildFavoriteItems()
{
    CreateFavoritesRoot();
    const QModelIndex rootIndex = indexForItem(favoritesRoot, 0);
    // The test keeps an empty branch from announcing the removal of rows 0 to -1.
    if (favoritesRoot->childCount() > 0) {
        beginRemoveRows(rootIndex, 0, favoritesRoot->childCount() - 1);
        favoritesRoot->clearChildren();
        endRemoveRows();
    }
    QList<NodetreeItem*> placeholders;
    const bool viewAll = m_favorites.getViewAllFavorites();
    for (int i = 0; i < m_favorites.countNodes(); ++i) {
        const FavoritesData::FavoritesDataItem* favorite = m_favorites.nodeAt(i);
        if (favorite->name.isEmpty())
            continue;
        // Strips the '@' and anything after a '/', so '@Cam' with name 'Gain' becomes
        // 'Fav*Cam*Gain'. getFavoritesIndexFromNodetreeItem puts the '@' back, so the two must
        // change together.
        QString map = favorite->nodeMap;
        map.remove(QLatin1Char('@'));
        map = map.section(QLatin1Char('/'), 0, 0);
        auto* placeholder = new NodetreeItem(favorite->displayName, this,
                                             QStringLiteral("Fav*%1*%2").arg(map, favorite->name), nullptr);
        // Unavailable favorites are hidden unless the user asked to view all of them.
        placeholder->setVisibility(viewAll ? GenApi::Beginner : GenApi::Invisible);
        placeholders.append(placeholder);
    }
    if (placeholders.isEmpty()) {
        // Shown in place of an empty list. Its full name 'Dummy' is how replaceFavoritesZombies
        // keeps it out of the count of unavailable favorites.
        auto* hint = new NodetreeItem(tr("Add favorites by right-clicking a feature below."), this,
                                      QStringLiteral("Dummy"), nullptr);
        hint->SetToolTip(tr("To add a feature, right-click the feature and choose 'Add to Favorites' from the "
                            "context menu. You can also use drag and drop to add features to your favorites."));
        hint->setVisibility(GenApi::Beginner);
        hint->SetIsFullRowItem(true);
        hint->SetIsSpecialNode(true);
        beginInsertRows(rootIndex, 0, 0);
        favoritesRoot->appendChild(hint);
        endInsertRows();
        const QModelIndex hintIndex = indexForItem(hint, 0);
        emit dataChanged(hintIndex, hintIndex);
    } else {
        beginInsertRows(rootIndex, 0, placeholders.size() - 1);
        for (NodetreeItem* placeholder : qAsConst(placeholders))
            favoritesRoot->appendChild(placeholder);
        endInsertRows();
    }
    for (const NodemapListEntry& entry : qAsConst(nodemapList))
        if (!entry.nodemapPath.isEmpty())
            replaceFavoritesZombies(entry.collection, entry.nodemapPath);
    // Made once and inserted above the favorites branch, which moves down a row. rootIndex still
    // holds the old row after this and must not be used any more.
    if (!searchHelpItem) {
        searchHelpItem = new NodetreeItem(
            QStringLiteral("<HTML><B>X search results found (Y of them visible at higher user level)</B>"), this,
            QStringLiteral("Search"), nullptr);
        searchHelpItem->setVisibility(GenApi::Invisible);
        searchHelpItem->SetIsFullRowItem(true);
        searchHelpItem->SetIsSpecialNode(true);
        beginInsertRows(QModelIndex(), 0, 0);
        rootItem->insertChild(searchHelpItem, 0);
        endInsertRows();
    }
    refreshSpecialItems();
}

// Swaps the placeholders of one node map for live feature rows and then updates the branch's
// tooltip. Rows that are already live are skipped, so it can be called again for the same node
// map.
void NodetreeModel::replaceFavoritesZombies(QSharedPointer<Tunables::ITunables> collection, const QString& nodemapPath)
{
    if (!collection || !favoritesRoot)
        return;
    const QModelIndex rootIndex = indexForItem(favoritesRoot, 0);
    for (int i = 0; i < m_favorites.countNodes(); ++i) {
        const FavoritesData::FavoritesDataItem* favorite = m_favorites.nodeAt(i);
        if (favorite->nodeMap != nodemapPath)
            continue;
        QSharedPointer<Tunables::IParameter> parameter;
        // A lookup that throws is logged and leaves parameter null, so the placeholder stays and
        // the other favorites are still handled.
        logged("Failed to look up a favorite.", "replaceFavoritesZombies",
               [&] { parameter = collection->get(favorite->nodeMap + QLatin1Char('/') + favorite->name); });
        NodetreeItem* placeholder = favoritesRoot->child(i);
        if (!parameter || parameter->isEmpty() || !placeholder || qobject_cast<NodetreeINodeItem*>(placeholder))
            continue;
        // Takes over the placeholder's full name, by which the row is matched to its favorites
        // entry. It has to be read before the placeholder is deleted below.
        auto* item = new NodetreeINodeItem(collection, parameter, this, placeholder->getFullName(), nullptr, useUtf8);
        item->setHighlighter(highlighter);
        item->SetIsSpecialNode(false);
        item->SetIsFullRowItem(false);
        // The swap is announced as a removal and an insertion, so that views and proxies drop
        // their indexes to the placeholder before it is gone.
        beginRemoveRows(rootIndex, i, i);
        delete favoritesRoot->removeChild(i);
        endRemoveRows();
        beginInsertRows(rootIndex, i, i);
        favoritesRoot->insertChild(item, i);
        endInsertRows();
        item->setNotifiesExtension(true);
    }
    int zombies = 0;
    for (int i = 0; i < favoritesRoot->childCount(); ++i) {
        NodetreeItem* child = favoritesRoot->child(i);
        if (!qobject_cast<NodetreeINodeItem*>(child) && child->getFullName() != QLatin1String("Dummy"))
            ++zombies;
    }
    // With three entries of which one is unavailable, the tooltip starts with '3 Favorites' and
    // says that 1 is unavailable.
    const int n = m_favorites.countNodes();
    const QString word = n > 1 ? tr("Favorites") : tr("Favorite");
    if (zombies == 1)
        favoritesRoot->SetToolTip(tr("%1 %2 (%3 is unavailable for the current camera)").arg(n).arg(word).arg(1));
    else if (zombies > 1)
        favoritesRoot->SetToolTip(
            tr("%1 %2 (%3 are unavailable for the current camera)").arg(n).arg(word).arg(zombies));
    else if (n >= 1)
        favoritesRoot->SetToolTip(QStringLiteral("%1 %2").arg(n).arg(word));
    refreshSpecialItems();
}

// ------------------------------------------------------------ drag and drop

QMimeData* NodetreeModel::mimeData(const QModelIndexList& indexes) const
{
    if (indexes.isEmpty())
        return nullptr;
    QMimeData* mime = QAbstractItemModel::mimeData(indexes);
    if (!mime)
        mime = new QMimeData;
    QByteArray payload;
    QDataStream stream(&payload, QIODevice::WriteOnly);
    for (const QModelIndex& index : indexes)
        if (index.isValid())
            stream << static_cast<qint64>(reinterpret_cast<quintptr>(index.internalPointer()));
    mime->setData(QString::fromLatin1(kDragMimeType), payload);
    return mime;
}

Qt::DropActions NodetreeModel::supportedDropActions() const { return Qt::MoveAction; }

// Walks the tree and compares addresses until one matches. Counting children makes the rows of
// unexpanded categories as well, so an address that matches nothing costs a walk over the whole
// tree.
NodetreeItem* NodetreeModel::itemFromAddress(qint64 address) const
{
    // Drag data may come from anywhere: an address counts only when it names
    // an item of this model, and is never dereferenced otherwise.
    NodetreeItem* found = nullptr;
    const std::function<void(NodetreeItem*)> walk = [&](NodetreeItem* item) {
        for (int i = 0; i < item->childCount() && !found; ++i) {
            NodetreeItem* child = item->child(i);
            if (static_cast<qint64>(reinterpret_cast<quintptr>(child)) == address)
                found = child;
            else if (child->hasChildren())
                walk(child);
        }
    };
    walk(rootItem);
    return found;
}

// Moves dropped favorites to the drop row and adds dropped features there. The addresses are first
// resolved to items of this model, each kept once, and the list is changed after that.
bool NodetreeModel::dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int, const QModelIndex&)
{
    if (action == Qt::IgnoreAction)
        return true;
    if (!data || !data->hasFormat(QString::fromLatin1(kDragMimeType)))
        return false;
    if (row == -1)
        row = rowCount(QModelIndex());
    // Switched off again after the loop. An early return added in between would leave the updates
    // deferred.
    m_favorites.setDeferDataUpdatedSignals(true);
    QByteArray payload = data->data(QString::fromLatin1(kDragMimeType));
    QDataStream stream(&payload, QIODevice::ReadOnly);
    QList<NodetreeItem*> items;
    while (!stream.atEnd()) {
        qint64 address = 0;
        stream >> address;
        // A payload of 12 bytes gives one address; the second read runs out of data and ends the
        // loop before its value is used.
        if (stream.status() != QDataStream::Ok)
            break;
        if (address == 0)
            continue;
        // Both cells of a dragged row name the same item: it counts once.
        NodetreeItem* item = itemFromAddress(address);
        if (item && !items.contains(item))
            items.append(item);
    }
    bool refused = false;
    // Goes backwards because each insertion uses the same row: with A and B dropped at row 1 of a
    // longer list, B goes in first and A then pushes it to row 2, which keeps their order.
    for (int k = items.size() - 1; k >= 0; --k) {
        NodetreeItem* item = items.at(k);
        if (IsFavoriteTreeItem(item)) {
            const int from = getFavoritesIndexFromNodetreeItem(item);
            if (from >= 0)
                m_favorites.moveNode(from, row);
        } else if (auto* parameterItem = qobject_cast<NodetreeINodeItem*>(item)) {
            // Read before the attempt, since AddFavorite also returns false for other reasons,
            // such as an empty parameter. Only a full list is reported to the user.
            const bool full = m_favorites.isFull();
            if (!AddFavorite(parameterItem->node(), row) && full)
                refused = true;
        }
    }
    m_favorites.setDeferDataUpdatedSignals(false);
    // Told once for the drop, where it was dropped and in the message log.
    if (refused) {
        Widgetry::showRefusalTip(QCursor::pos(), FavoritesData::fullMessage());
        Widgetry::showRefusal(nullptr, FavoritesData::fullMessage(), QStringLiteral("Favorites"));
    }
    return true;
}
