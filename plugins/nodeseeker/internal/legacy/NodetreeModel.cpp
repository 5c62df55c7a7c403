/*
 * Serves the explorer's feature tree as a Qt item model over one or more node maps. Each node map
 * becomes a level 1 row under an invisible root, and counting a row's children makes the items
 * call back into addChildren, which reads the names from the collection and inserts the rows.
 * Marks for a use case or a search are set bottom-up on the items, and delegates read them through
 * data(). A timer polls the first node map while polling is on, and changes come back through
 * onNodeUpdated. Exceptions of the parameter layer are mostly caught here, since they must not
 * pass through Qt's event handling.
 */
#include "NodetreeModel.h"

#include <Utils/Exceptions.h>

#include <QDebug>
#include <QMimeData>

#include <exception>

namespace Plugin {
namespace Nodeseeker {
namespace Legacy {

namespace {

// Runs f; a failure of the parameter layer is logged and answered false.
template <typename F>
bool guarded(const char* what, F&& f)
{
    // Exceptions of other types still pass through to the caller.
    try {
        f();
        return true;
    } catch (const Core::Exception::BaseException& e) {
        qDebug() << what << e.getMessage();
    } catch (const std::exception& e) {
        qDebug() << what << e.what();
    }
    return false;
}

NodetreeINodeItem* parameterItem(::NodetreeItem* item) { return qobject_cast<NodetreeINodeItem*>(item); }

} // namespace

NodetreeModel::NodetreeModel(QObject* parent) : QAbstractItemModel(parent)
{
    // Single shot, so the next interval starts after a poll has finished and slow polls do not
    // pile up.
    m_timer.setSingleShot(true);
    m_root = new ::NodetreeItem(QString(), this, QString(), nullptr);
    connect(&m_timer, &QTimer::timeout, this, &NodetreeModel::onTimerPoll);
}

NodetreeModel::~NodetreeModel()
{
    m_timer.stop();
    delete m_root;
}

// The item pointer travels inside the index, and getNodetreeItem reads it back, so an item must
// not be deleted while views can still hold its index.
QModelIndex NodetreeModel::index(int row, int column, const QModelIndex& parent) const
{
    ::NodetreeItem* parentItem = parent.isValid() ? getNodetreeItem(parent) : m_root;
    ::NodetreeItem* item = parentItem ? parentItem->child(row) : nullptr;
    return item ? createIndex(row, column, item) : QModelIndex();
}

QModelIndex NodetreeModel::parent(const QModelIndex& index) const
{
    ::NodetreeItem* item = getNodetreeItem(index);
    ::NodetreeItem* up = item ? item->parent() : nullptr;
    // Rows directly under the invisible root must report an invalid parent, because the root
    // itself has no index.
    if (!up || up == m_root)
        return {};
    return createIndex(up->row(), 0, up);
}

int NodetreeModel::rowCount(const QModelIndex& parent) const
{
    // Children hang below column 0 only, as usual in Qt's tree models.
    if (parent.isValid() && parent.column() > 0)
        return 0;
    ::NodetreeItem* item = parent.isValid() ? getNodetreeItem(parent) : m_root;
    if (!item)
        return 0;
    // Counting a category builds its children; a device that went away
    // meanwhile leaves the category empty.
    int count = 0;
    guarded("Adding the features of a category failed:", [&] { count = item->childCount(); });
    return count;
}

int NodetreeModel::columnCount(const QModelIndex&) const { return NodetreeINodeItem::DEFAULT_TREE_COLUMN_COUNT; }

bool NodetreeModel::hasChildren(const QModelIndex& parent) const
{
    ::NodetreeItem* item = parent.isValid() ? getNodetreeItem(parent) : nullptr;
    // The invisible root claims children even while no node map is loaded.
    if (!item || item == m_root)
        return true;
    return item->hasChildren();
}

QVariant NodetreeModel::data(const QModelIndex& index, int role) const
{
    ::NodetreeItem* item = getNodetreeItem(index);
    if (!item)
        return {};
    try {
        QVariant value = item->data(index.column(), role);
        // A good read arms the log again, so a run of failures is logged once and not for every
        // cell a view repaints.
        m_dataErrorLogged = false;
        return value;
    } catch (const Core::Exception::BaseException&) {
    } catch (const std::exception&) {
    }
    if (!m_dataErrorLogged) {
        m_dataErrorLogged = true;
        qDebug() << __FILE__ << __LINE__ << "Failed to get a feature value";
    }
    return {};
}

bool NodetreeModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    ::NodetreeItem* item = getNodetreeItem(index);
    // Only the value column can be written. columnCount reports a single column, but findItem and
    // its siblings make indexes for column 1 on request.
    if (!item || role != Qt::EditRole || index.column() != 1 || !value.isValid() || !m_deviceAlive)
        return false;
    try {
        // An unchanged value is not written to the device, yet counts as success.
        if (item->data(1, Qt::EditRole) != value)
            item->setData(1, value, Qt::EditRole);
        return true;
    } catch (const Core::Exception::BaseException&) {
    } catch (const std::exception&) {
    }
    // The flag is read again because the write itself may have ended the connection; such a
    // failure is not logged.
    if (m_deviceAlive)
        qDebug() << __FILE__ << __LINE__ << "Failed to set a feature value.";
    return false;
}

QVariant NodetreeModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    if (section == 0)
        return tr("Category");
    if (section == 1)
        return tr("Value");
    return {};
}

QMimeData* NodetreeModel::mimeData(const QModelIndexList& indexes) const
{
    QMimeData* mime = QAbstractItemModel::mimeData(indexes);
    if (indexes.isEmpty() || !mime)
        return mime;
    // Just the first index gives the text: the feature's full name, cut at the first null
    // character if it holds one.
    if (auto* item = parameterItem(getNodetreeItem(indexes.first())))
        if (item->node()) {
            QString name = item->node()->getFullName();
            const int nul = name.indexOf(QChar(0));
            mime->setText(nul < 0 ? name : name.left(nul));
        }
    return mime;
}

Qt::DropActions NodetreeModel::supportedDropActions() const { return Qt::MoveAction; }

Qt::ItemFlags NodetreeModel::flags(const QModelIndex& index) const
{
    ::NodetreeItem* item = getNodetreeItem(index);
    // The root takes nothing (Qt's item-model contract).
    return item ? Qt::ItemFlags(item->flags(index.column())) : Qt::NoItemFlags;
}

QModelIndex NodetreeModel::indexForItem(::NodetreeItem* item, int column) const
{
    // The row is asked from the item, so the item must already sit in its parent's list for the
    // index to be right.
    return item ? createIndex(item->row(), column, item) : QModelIndex();
}

void NodetreeModel::EnablePolling(bool on)
{
    if (on == m_polling)
        return;
    m_polling = on;
    // Switching off leaves a started timer running; its last tick finds m_polling false and does
    // not start it again.
    if (on)
        m_timer.start(m_pollInterval);
}

QModelIndex NodetreeModel::findItem(const ::NodetreeItem* item, const ::NodetreeItem* start, int column) const
{
    const ::NodetreeItem* from = start ? start : m_root;
    // The search confirms that the item lies below the start before an index is made from it. The
    // cast is needed because an index stores a non-const pointer.
    return item && from->findShallow(item) ? indexForItem(const_cast<::NodetreeItem*>(item), column) : QModelIndex();
}

QModelIndex NodetreeModel::findItemByFullName(const QString& name, ::NodetreeItem* start, int column) const
{
    ::NodetreeItem* from = start ? start : m_root;
    return indexForItem(from->findByFullNameShallow(name), column);
}

QModelIndex NodetreeModel::findItemByRole(int role, const QVariant& value, ::NodetreeItem* start, int column) const
{
    ::NodetreeItem* from = start ? start : m_root;
    return indexForItem(from->findByRoleShallow(role, value), column);
}

void NodetreeModel::addTunables(QSharedPointer<Tunables::ITunables> collection, const QString& rootName,
                                const QString& roleName, bool isUtf8)
{
    // Kept in a member because makeItem needs it later, when children are built on demand.
    m_utf8Encoded = isUtf8;
    if (!collection)
        return;
    QSharedPointer<Tunables::IParameter> root;
    if (!guarded("could not retrieve the root category:",
                 [&] { root = collection->get(roleName + QStringLiteral("/Root")); })) {
        qDebug() << __FILE__ << __LINE__ << "could not retrieve" << roleName << "/Root from camera node map";
        return;
    }
    // The lookup uses a slash and the row's own name a star: "@CameraDevice" loads
    // "@CameraDevice/Root" but is kept as "@CameraDevice*Root", the form getTechnicalName looks
    // for. Level 1 is the depth from which addChildren counts.
    auto* item = new NodetreeINodeItem(collection, root, rootName, this, roleName + QStringLiteral("*Root"), m_root,
                                       m_utf8Encoded, 1);
    item->setHighlighter(m_highlighter);
    item->SetIsFullRowItem(true);
    item->SetIsSpecialNode(false);
    connect(item, &::NodetreeINodeItem::nodeUpdated, this, &NodetreeModel::onNodeUpdated);
    emit layoutAboutToBeChanged();
    m_root->appendChild(item);
    emit layoutChanged();
    // Builds the first rows now. The root item must already be in m_root, since addChildren makes
    // an index for it to announce the rows.
    guarded("Adding the features of a node map failed:", [&] { item->childCount(); });
    // The first entry is the one that refresh and polling work on.
    m_nodeMaps.append(NodemapListEntry{roleName, collection});
    refreshSpecialItems();
}

// The new item knows its parent but is not yet in the parent's child list; addChildren appends it
// between the insert signals.
NodetreeINodeItem* NodetreeModel::makeItem(NodetreeINodeItem* parent, QSharedPointer<Tunables::IParameter> parameter,
                                           const QString& fullName)
{
    auto* item = new NodetreeINodeItem(parent->collection(), parameter, this, fullName, parent, m_utf8Encoded,
                                       parent->level() + 1);
    item->setHighlighter(m_highlighter);
    connect(item, &::NodetreeINodeItem::nodeUpdated, this, &NodetreeModel::onNodeUpdated);
    return item;
}

// Builds a tree of three levels: node map, category, feature. The parameter may differ from the
// item's own: for a folded category the item stays the level 2 ancestor while the names come from
// the deeper category.
void NodetreeModel::addChildren(NodetreeINodeItem* item, QSharedPointer<Tunables::IParameter> parameter)
{
    if (!item || !parameter || !item->collection())
        return;
    const int level = item->level();
    // Level 3 rows are leaves, so the features below a feature get no rows here.
    if (level > 2)
        return;
    const QStringList names = item->collection()->getParameterRelation(parameter->getFullName(),
                                                                       Tunables::EParameterRelation::Children, true);
    QList<NodetreeINodeItem*> made;
    for (const QString& name : names) {
        const QSharedPointer<Tunables::IParameter> child = item->collection()->get(name);
        if (!child || child->isEmpty())
            continue;
        const bool category = child->getParameterType() == Tunables::EParameterType::Category;
        // Only categories are dropped for their visibility; a hidden feature still gets its row
        // and is left to filters.
        const bool hiddenCategory = category && child->getVisibility() > GenApi::Guru;
        if (hiddenCategory)
            continue;
        if (level == 2 && category) {
            // Deeper categories fold into their level-2 ancestor.
            addChildren(item, child);
            continue;
        }
        made.append(makeItem(item, child, name));
    }
    // An empty range is not allowed in beginInsertRows.
    if (made.isEmpty())
        return;
    // Must be read after the loop, because folded categories have already added rows: with X in
    // place, A and B are announced as rows 1 to 2.
    const int first = item->builtChildCount();
    beginInsertRows(indexForItem(item, 0), first, first + made.size() - 1);
    for (NodetreeINodeItem* child : qAsConst(made))
        item->appendChild(child);
    endInsertRows();
}

// Found names are taken out of the caller's list, so what remains there afterwards has no row in
// the tree.
QList<QObject*> NodetreeModel::getParameterFilterList(QList<Tunables::ParameterName>& names)
{
    QList<QObject*> found;
    for (int i = 0; i < m_root->childCount(); ++i)
        findNames(parameterItem(m_root->child(i)), names, found);
    return found;
}

void NodetreeModel::findNames(NodetreeINodeItem* item, QList<Tunables::ParameterName>& names, QList<QObject*>& found)
{
    if (!item || names.isEmpty())
        return;
    // Compares exactly, case included, unlike the use-case marking below. One name is removed per
    // item, and the loop must end there because removal shifts the rest.
    for (int i = 0; i < names.size(); ++i)
        if (names[i].text() == item->getFullName()) {
            names.removeAt(i);
            found.append(item);
            break;
        }
    // Counting builds missing children, so the search also reaches categories that were not opened
    // yet.
    const int count = item->childCount();
    for (int i = 0; i < count && !names.isEmpty(); ++i)
        findNames(parameterItem(item->child(i)), names, found);
}

// An empty list clears all marks. No dataChanged is sent for them, so the views have to be told
// separately.
void NodetreeModel::setParameterHighlightList(const QList<Tunables::ParameterName>& names)
{
    guarded("Marking the use case failed:", [&] {
        for (int i = 0; i < m_root->childCount(); ++i)
            setParameterHighlightListRecursive(parameterItem(m_root->child(i)), names);
    });
}

bool NodetreeModel::setParameterHighlightListRecursive(NodetreeINodeItem* item,
                                                       const QList<Tunables::ParameterName>& names)
{
    if (!item)
        return false;
    bool highlighted = false;
    const int count = item->childCount();
    // The call stands left of the "or" so that every child is visited; the other way round,
    // siblings after a first hit would keep their old marks.
    for (int i = 0; i < count; ++i)
        highlighted = setParameterHighlightListRecursive(parameterItem(item->child(i)), names) || highlighted;
    // Skipped when a child is marked already, as that alone marks this row.
    for (int i = 0; i < names.size() && !highlighted; ++i)
        highlighted = names[i].text().compare(item->getFullName(), Qt::CaseInsensitive) == 0;
    item->setHighlighted(highlighted);
    return highlighted;
}

void NodetreeModel::setSearchRegExp(QString text)
{
    guarded("Marking the search hits failed:", [&] {
        for (int i = 0; i < m_root->childCount(); ++i)
            setSearchRegExpRecursive(parameterItem(m_root->child(i)), text);
    });
}

bool NodetreeModel::setSearchRegExpRecursive(NodetreeINodeItem* item, const QString& text)
{
    if (!item)
        return false;
    bool childHit = false;
    const int count = item->childCount();
    // As with the use case, the call comes first so that each child's old mark is replaced.
    for (int i = 0; i < count; ++i)
        childHit = setSearchRegExpRecursive(parameterItem(item->child(i)), text) || childHit;
    const QString trimmed = text.trimmed();
    const bool match = childHit || item->getDisplayedName().contains(trimmed, Qt::CaseInsensitive)
        || item->getTechnicalName().contains(trimmed, Qt::CaseInsensitive);
    // Features the user can never reach do not count as hits.
    const bool result = match && !trimmed.isEmpty() && item->getVisibility() != GenApi::Invisible
        && item->getAccessMode() != GenApi::NI;
    item->setSearched(result);
    return result;
}

void NodetreeModel::refresh(QList<Tunables::ParameterName> names)
{
    if (m_nodeMaps.isEmpty() || !m_nodeMaps.first().collection)
        return;
    const QSharedPointer<Tunables::ITunables> collection = m_nodeMaps.first().collection;
    // No names means everything: the whole collection is invalidated, not refreshed feature by
    // feature.
    if (names.isEmpty()) {
        collection->invalidate();
        return;
    }
    // Names without a parameter or without advanced access are skipped silently.
    for (const Tunables::ParameterName& name : names)
        if (const QSharedPointer<Tunables::IParameter> parameter = collection->get(name.text()))
            if (const auto access = parameter->getAdvancedParameterAccess())
                access->refresh();
}

::NodetreeItem* NodetreeModel::getNodetreeItem(const QModelIndex& index) const
{
    return index.isValid() ? static_cast<::NodetreeItem*>(index.internalPointer()) : nullptr;
}

void NodetreeModel::refreshSpecialItems()
{
    // Three levels of items, each before its own children.
    const auto announce = [this](QObject* object) {
        if (auto* item = qobject_cast<::NodetreeItem*>(object)) {
            const QModelIndex index = indexForItem(item, 0);
            // The empty role list tells views that any role may have changed, marks included.
            emit dataChanged(index, index, {});
        }
    };
    // Walks the QObject children instead of childCount(), so announcing does not build new rows.
    for (QObject* first : static_cast<QObject*>(m_root)->children()) {
        announce(first);
        for (QObject* second : first->children()) {
            announce(second);
            for (QObject* third : second->children())
                announce(third);
        }
    }
}

void NodetreeModel::clear()
{
    // A row may still be running a write (a command that closed the camera):
    // the items go once control is back in the event loop.
    beginResetModel();
    QList<::NodetreeItem*> old;
    // Row 0 is taken each time because the remaining rows move up. The items leave the tree inside
    // the reset, so views drop their indexes before the deletion.
    while (m_root->childCount() > 0)
        old.append(m_root->removeChild(0));
    endResetModel();
    for (::NodetreeItem* item : qAsConst(old))
        item->deleteLater();
}

void NodetreeModel::onNodeUpdated(int row, ::NodetreeINodeItem* item)
{
    // Notices can still arrive after the device has gone; they are dropped.
    if (!m_deviceAlive || !item)
        return;
    const QModelIndex index = createIndex(row, 0, item);
    emit dataChanged(index, index, {});
}

void NodetreeModel::onTimerPoll()
{
    // Leaves without starting the timer again, so polling ends with the device.
    if (!m_deviceAlive)
        return;
    try {
        // Monitor mode invalidates all values at each tick; otherwise the collection is told the
        // interval and polls what is due.
        if (m_monitorMode)
            refresh(QList<Tunables::ParameterName>());
        else if (!m_nodeMaps.isEmpty() && m_nodeMaps.first().collection)
            m_nodeMaps.first().collection->poll(m_pollInterval);
    } catch (const Core::Exception::BaseException&) {
    } catch (const std::exception&) {
    }
    // Reached after a failed poll too, so one error does not stop the polling.
    if (m_polling)
        m_timer.start(m_pollInterval);
}

} // namespace Legacy
} // namespace Nodeseeker
} // namespace Plugin
