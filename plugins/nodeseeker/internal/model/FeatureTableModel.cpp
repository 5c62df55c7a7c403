/*
 * Keeps an ordered list of feature names and shows each as a table row, backed by a feature-tree
 * item where one of the collections can supply it. setFeatures() is the one place where rows are
 * built: changing the collections, adding items and clearing all end there, and the previous items
 * pass through retire() for delayed deletion. Reads and edits of a cell go to the row's item,
 * whose nodeUpdated signal comes back through onNodeUpdated() and becomes dataChanged for the
 * views. The current highlight list and search text are stored, so that rebuilt rows get the same
 * marks. Reordering moves rows in place, without rebuilding items, and is announced by
 * orderOfItemsChanged.
 */
#include "FeatureTableModel.h"

#include "../../src/DisplayNameCache.h"
#include "Nodeseeker/Constants.h"

#include "../legacy/NodetreeItem.h"
#include <Utils/Exceptions.h>
#include <Widgetry/ErrorHandling.h>

#include <QBrush>
#include <QDebug>
#include <QFont>
#include <QMimeData>
#include <QPointer>

#include <exception>

namespace Plugin {
namespace Nodeseeker {
namespace Internal {
namespace Model {

using Legacy::NodetreeINodeItem;

namespace {
// Private drag format whose content is the source row number as decimal text; mimeData() writes it
// and dropMimeData() reads it back.
const char* const kRowMime = "application/x-zeltoscope-feature-row";
}

CFeatureTableModel::CFeatureTableModel(QObject* parent) : QAbstractTableModel(parent) {}

CFeatureTableModel::~CFeatureTableModel()
{
    // The observers of all rows are taken off before the first item is deleted.
    for (const Row& row : qAsConst(m_rows))
        if (row.item)
            row.item->removeNodeUpdatedSignalObserver();
    for (const Row& row : qAsConst(m_rows))
        delete row.item;
    // Rows let go of before: they refer to this model and go with it.
    for (const QPointer<NodetreeINodeItem>& item : qAsConst(m_retired))
        delete item.data();
}

void CFeatureTableModel::setCollections(const QList<QPair<QSharedPointer<Tunables::ITunables>, bool>>& collections)
{
    // The names are read back from the present rows and looked up again. A missing row can thus
    // gain an item, and a row whose feature is in none of the new collections becomes missing,
    // with the order unchanged.
    m_collections = collections;
    setFeatures(features());
}

// Returns a new item owned by this model's row list, or null when no collection yields the
// feature. Collections are tried in their list order and the first usable parameter wins; one that
// throws is logged and the search goes on with the next.
NodetreeINodeItem* CFeatureTableModel::makeItem(const QString& fullName)
{
    // The part before the first slash names the node map: "Camera/Gain" is looked up in
    // collections that list "Camera". A name without a slash is used whole.
    const QString nodeMap = fullName.section(QLatin1Char('/'), 0, 0);
    for (const auto& entry : qAsConst(m_collections)) {
        const QSharedPointer<Tunables::ITunables>& tunables = entry.first;
        if (!tunables || !tunables->getTunablesNames().contains(nodeMap))
            continue;
        try {
            const QSharedPointer<Tunables::IParameter> parameter = tunables->get(fullName);
            if (!parameter || parameter->isEmpty())
                continue;
            auto* item = new NodetreeINodeItem(tunables, parameter, this, fullName, nullptr, entry.second, 0);
            item->setHighlighter(m_highlighter);
            connect(item, &::NodetreeINodeItem::nodeUpdated, this, &CFeatureTableModel::onNodeUpdated);
            // Has its counterpart in removeNodeUpdatedSignalObserver(), which retire() and the
            // destructor call before an item goes.
            item->addNodeUpdatedSignalObserver();
            if (const auto access = parameter->getAdvancedParameterAccess())
                CDisplayNameCache::cacheDisplayName(
                    fullName, access->getPropertyOrDefault(QStringLiteral("DisplayName"), QString()));
            // The model-wide flag follows the item built last, so with collections of differing
            // encodings the last resolved row decides.
            m_utf8Encoded = entry.second;
            return item;
        } catch (const Core::Exception::BaseException& e) {
            qDebug() << "Feature" << fullName << "not readable:" << e.getMessage();
        } catch (const std::exception& e) {
            qDebug() << "Feature" << fullName << "not readable:" << e.what();
        }
    }
    return nullptr;
}

// Builds the new rows inside a model reset and gives up the old ones after it. A name that occurs
// twice gets two rows with separate items, and a name that can't be resolved gets a row with a
// null item.
void CFeatureTableModel::setFeatures(const QStringList& fullNames)
{
    beginResetModel();
    // The old items must outlive the reset, since views may refer to them until endResetModel().
    // With m_rows cleared, an update from an old item finds no row and is dropped by
    // onNodeUpdated().
    const QList<Row> old = m_rows;
    m_rows.clear();
    for (const QString& name : fullNames)
        m_rows.append(Row{name, makeItem(name)});
    // Marks of the current use case and search carry over to the new rows.
    for (const Row& row : qAsConst(m_rows)) {
        // Both calls accept the null item of a missing row and do nothing for it.
        setParameterHighlightListRecursive(row.item, m_highlight);
        setSearchRegExpRecursive(row.item, m_search);
    }
    endResetModel();
    // Asked for after the reset, when the views know the new rows and can take a dataChanged for
    // them.
    for (const Row& row : qAsConst(m_rows))
        if (row.item)
            row.item->scheduleForcedParameterDataChangedCheck();
    retire(old);
}

void CFeatureTableModel::retire(const QList<Row>& rows)
{
    // The views let go of the old rows in the reset. A row may still be
    // running a write (a command that closed the camera), so they go once
    // control is back in the event loop.
    m_retired.removeAll(nullptr);
    // Each item is cut off from the model first, so no update reaches it while the deletion is
    // pending. The entry in m_retired is a QPointer that turns null once deleteLater() has taken
    // effect; the destructor uses the list to delete the items still waiting.
    for (const Row& row : rows) {
        if (!row.item)
            continue;
        row.item->removeNodeUpdatedSignalObserver();
        disconnect(row.item, nullptr, this, nullptr);
        row.item->deleteLater();
        m_retired.append(row.item);
    }
}

// Just the names are taken from the given items, and the model builds items of its own. The names
// are collected before the rows are replaced, so the arguments may be this model's own items.
// Objects that are no NodetreeItem are skipped. The flag set here lasts only if no name resolves,
// as makeItem() sets it again from the collection.
void CFeatureTableModel::addTunables(QList<QObject*> items, bool utf8Encoded)
{
    m_utf8Encoded = utf8Encoded;
    QStringList names;
    for (QObject* object : items)
        if (auto* item = qobject_cast<::NodetreeItem*>(object))
            names.append(item->getFullName());
    setFeatures(names);
}

QStringList CFeatureTableModel::features() const
{
    QStringList names;
    for (const Row& row : m_rows)
        names.append(row.fullName);
    return names;
}

// A row number out of range counts as not missing.
bool CFeatureTableModel::isMissing(int row) const { return row >= 0 && row < m_rows.size() && !m_rows[row].item; }

bool CFeatureTableModel::moveFeature(int from, int to)
{
    if (from < 0 || from >= m_rows.size() || to < 0 || to >= m_rows.size() || from == to)
        return false;
    // Qt wants the row before which the moved one is inserted, counted before the move, while
    // QList::move() takes the final position. Moving row 1 to position 3 therefore needs
    // destination 4; moving row 3 up to position 1 needs destination 1.
    beginMoveRows(QModelIndex(), from, from, QModelIndex(), to > from ? to + 1 : to);
    m_rows.move(from, to);
    endMoveRows();
    emit orderOfItemsChanged(from, to);
    return true;
}

// A flat table has no children, so a valid parent has neither rows nor columns.
int CFeatureTableModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : m_rows.size(); }

int CFeatureTableModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : 2; }

QVariant CFeatureTableModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    const Row& row = m_rows[index.row()];
    if (!row.item) {
        // Kept in the list, so a tab stays as the user made it for cameras
        // that have the feature.
        switch (role) {
        case Qt::DisplayRole:
            // The text after the last slash stands in for the display name: "Camera/Gain" shows as
            // "Gain".
            return index.column() == 0 ? row.fullName.section(QLatin1Char('/'), -1) : tr("<missing>");
        case Qt::ToolTipRole:
            return tr("This camera has no feature %1.").arg(row.fullName);
        case Qt::FontRole: {
            QFont font;
            font.setItalic(true);
            return font;
        }
        case Qt::ForegroundRole:
            return QBrush(Qt::gray);
        case Legacy::FullNameRole:
            return row.fullName;
        case Legacy::LevelRole:
            return 0;
        default:
            return {};
        }
    }
    // Views call this while painting, and an exception must not pass through Qt's code. A failed
    // read is logged and gives an empty value for that role.
    try {
        return row.item->data(index.column(), role);
    } catch (const Core::Exception::BaseException& e) {
        qDebug() << "Reading" << row.fullName << "failed:" << e.getMessage();
    } catch (const std::exception& e) {
        qDebug() << "Reading" << row.fullName << "failed:" << e.what();
    }
    return {};
}

bool CFeatureTableModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    // Only an edit of a value cell with a value reaches the camera. After a
    // drag that moved a row elsewhere, Qt clears the dragged cells with empty
    // values: those are refused, as is every write to a closed device.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid) || role != Qt::EditRole || index.column() != 1
        || !value.isValid() || !m_deviceAlive)
        return false;
    // A command may close the camera while it runs, and the table lets go of
    // its rows then: the row is not touched after the write.
    const QPointer<NodetreeINodeItem> item = m_rows[index.row()].item;
    // A missing row has nothing to write to.
    if (!item)
        return false;
    // This shared reference keeps the parameter alive even if the write makes the table let go of
    // the row.
    const QSharedPointer<Tunables::IParameter> parameter = item->node();
    bool written = false;
    try {
        // An unchanged value counts as success and is not sent to the camera.
        if (item->data(1, Qt::EditRole) == value)
            return true;
        item->setData(1, value, Qt::EditRole);
        written = !item->lastWriteRefused();
    } catch (const Core::Exception::BaseException& e) {
        // A write the camera refuses is told with its reason: the cell alone
        // would show the old value again without a word.
        showException(QStringLiteral("setData"), e, tr("Failed to set a feature value."), nullptr);
    } catch (const std::exception& e) {
        showException(QStringLiteral("setData"), e, tr("Failed to set a feature value."), nullptr);
    }
    // The next snapshot shows what the camera holds.
    if (item && parameter)
        parameter->scheduleParameterDataChangedCheck(true);
    // Stays false when the write threw or the item reports it as refused.
    return written;
}

Qt::ItemFlags CFeatureTableModel::flags(const QModelIndex& index) const
{
    // The invalid index stands for the space outside the rows; allowing drops there lets the table
    // accept a row dropped between two others.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return Qt::ItemIsDropEnabled;
    const Row& row = m_rows[index.row()];
    Qt::ItemFlags result = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled;
    // Flags such as being editable come from the item, so a missing row can be selected and
    // dragged but not edited.
    if (row.item)
        result |= Qt::ItemFlags(row.item->flags(index.column())) | Qt::ItemIsDragEnabled;
    return result;
}

QVariant CFeatureTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    if (section == 0)
        return tr("Feature");
    if (section == 1)
        return tr("Value");
    return {};
}

Qt::DropActions CFeatureTableModel::supportedDropActions() const { return Qt::MoveAction; }

QStringList CFeatureTableModel::mimeTypes() const { return {QStringLiteral("text/plain"), QLatin1String(kRowMime)}; }

QMimeData* CFeatureTableModel::mimeData(const QModelIndexList& indexes) const
{
    // The first valid index alone decides what is dragged; two selected cells of one row thus give
    // a single entry. The caller takes ownership of the returned object, and null means there is
    // nothing to drag.
    for (const QModelIndex& index : indexes) {
        if (!checkIndex(index, CheckIndexOption::IndexIsValid))
            continue;
        // Other windows take the feature's full name; the table its row.
        auto* mime = new QMimeData;
        mime->setText(m_rows[index.row()].fullName);
        mime->setData(QLatin1String(kRowMime), QByteArray::number(index.row()));
        return mime;
    }
    return nullptr;
}

bool CFeatureTableModel::canDropMimeData(const QMimeData* data, Qt::DropAction action, int, int,
                                         const QModelIndex&) const
{
    // The private format is required, so plain text dragged in from elsewhere is refused.
    return data && action == Qt::MoveAction && data->hasFormat(QLatin1String(kRowMime));
}

bool CFeatureTableModel::dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                                      const QModelIndex& parent)
{
    // Carries out the reordering itself and returns false in every case, also after a successful
    // move. Success has to be read from orderOfItemsChanged, not from the return value.
    if (!canDropMimeData(data, action, row, column, parent))
        return false;
    bool ok = false;
    const int from = data->data(QLatin1String(kRowMime)).toInt(&ok);
    if (!ok || from < 0 || from >= m_rows.size())
        return false;
    // A drop onto a row takes that row's position; a drop between rows gives the row below the
    // gap. In the second case the source leaves a hole above when moving down: row 1 dropped
    // before row 4 ends at position 3.
    int to = parent.isValid() ? parent.row() : (row < 0 ? m_rows.size() - 1 : row);
    if (to > from && !parent.isValid())
        --to;
    to = qBound(0, to, m_rows.size() - 1);
    if (to == from)
        return false;
    // Same conversion as in moveFeature(): final position 3 from row 1 is announced to Qt as
    // destination 4.
    beginMoveRows(QModelIndex(), from, from, QModelIndex(), to > from ? to + 1 : to);
    m_rows.move(from, to);
    endMoveRows();
    emit orderOfItemsChanged(from, to);
    // The move is done here; the view must not remove the source row.
    return false;
}

QModelIndex CFeatureTableModel::indexForItem(::NodetreeItem* item, int column) const
{
    const int row = rowOf(item);
    return row < 0 ? QModelIndex() : index(row, column);
}

QModelIndex CFeatureTableModel::findItem(const ::NodetreeItem* item, const ::NodetreeItem*, int column) const
{
    const int row = rowOf(item);
    return row < 0 ? QModelIndex() : index(row, column);
}

QModelIndex CFeatureTableModel::findItemByFullName(const QString& name, ::NodetreeItem*, int column) const
{
    // With duplicate names the topmost row is returned. Missing rows are found too, since the
    // stored name is compared and not the item.
    for (int row = 0; row < m_rows.size(); ++row)
        if (m_rows[row].fullName == name)
            return index(row, column);
    return {};
}

QModelIndex CFeatureTableModel::findItemByRole(int role, const QVariant& value, ::NodetreeItem*, int column) const
{
    // The value is compared with that of the first column, whichever column is asked for; `column`
    // just selects the cell of the returned index.
    for (int row = 0; row < m_rows.size(); ++row)
        if (index(row, 0).data(role) == value)
            return index(row, column);
    return {};
}

void CFeatureTableModel::refresh(QList<Tunables::ParameterName>)
{
    // The names passed in are not looked at: a check is scheduled for every row that has an item
    // with a node.
    for (const Row& row : qAsConst(m_rows))
        if (row.item && row.item->node())
            row.item->node()->scheduleParameterDataChangedCheck(false);
}

::NodetreeItem* CFeatureTableModel::getNodetreeItem(const QModelIndex& index) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return nullptr;
    // Null for a missing row as well as for an invalid index.
    return m_rows[index.row()].item;
}

void CFeatureTableModel::clear() { setFeatures({}); }

void CFeatureTableModel::onNodeUpdated(int, ::NodetreeINodeItem* item)
{
    // The row is looked up from the item, as the row number sent with the signal is not used.
    // Items already retired are not found, and once the device is marked as not alive the views
    // are no longer prompted to read.
    const int row = rowOf(item);
    if (row < 0 || !m_deviceAlive)
        return;
    // An empty role list tells the views that all roles of the cell may have changed.
    emit dataChanged(index(row, 0), index(row, 0), {});
    emit dataChanged(index(row, 1), index(row, 1), {});
}

QList<QObject*> CFeatureTableModel::getParameterFilterList(QList<Tunables::ParameterName>&)
{
    // Missing rows are left out, so positions in this list need not match row numbers. The items
    // still belong to the model and are retired with the next setFeatures().
    QList<QObject*> items;
    for (const Row& row : qAsConst(m_rows))
        if (row.item)
            items.append(row.item);
    return items;
}

void CFeatureTableModel::setParameterHighlightList(const QList<Tunables::ParameterName>& names)
{
    // Stored for setFeatures(), which applies it to rows built later.
    m_highlight = names;
    for (const Row& row : qAsConst(m_rows))
        setParameterHighlightListRecursive(row.item, names);
}

void CFeatureTableModel::setSearchRegExp(QString text)
{
    m_search = text;
    for (const Row& row : qAsConst(m_rows))
        setSearchRegExpRecursive(row.item, text);
}

// Marks an item if one of its built children is marked or its own full name is in the list, and
// returns the result so that the mark travels up to the parent. Names are compared whole, ignoring
// case.
bool CFeatureTableModel::setParameterHighlightListRecursive(NodetreeINodeItem* item,
                                                            const QList<Tunables::ParameterName>& names)
{
    if (!item)
        return false;
    bool highlighted = false;
    // The recursive call stands before the `||` so that it runs for each child; the other way
    // round, the first marked child would stop the rest from being updated. Children not yet built
    // are left alone.
    for (int i = 0; i < item->builtChildCount(); ++i)
        highlighted =
            setParameterHighlightListRecursive(qobject_cast<NodetreeINodeItem*>(item->child(i)), names) || highlighted;
    // Skipped when a child is marked already. By its own name, an item that is invisible or not
    // implemented gets no mark.
    for (int i = 0; i < names.size() && !highlighted; ++i)
        highlighted = names[i].text().compare(item->getFullName(), Qt::CaseInsensitive) == 0
            && item->getVisibility() != GenApi::Invisible && item->getAccessMode() != GenApi::NI;
    item->setHighlighted(highlighted);
    return highlighted;
}

// The text is matched as a plain substring of the displayed or the full name, ignoring case, and
// not as a pattern. As with the highlight, a hit in a built child marks its parents too.
bool CFeatureTableModel::setSearchRegExpRecursive(NodetreeINodeItem* item, const QString& text)
{
    if (!item)
        return false;
    bool searched = false;
    for (int i = 0; i < item->builtChildCount(); ++i)
        searched = setSearchRegExpRecursive(qobject_cast<NodetreeINodeItem*>(item->child(i)), text) || searched;
    const QString trimmed = text.trimmed();
    if (!searched)
        searched = item->getDisplayedName().contains(trimmed, Qt::CaseInsensitive)
            || item->getFullName().contains(trimmed, Qt::CaseInsensitive);
    // Every string contains the empty string, so without this test a blank search would mark all
    // items; instead it clears the marks.
    searched = searched && !trimmed.isEmpty();
    item->setSearched(searched);
    return searched;
}

void CFeatureTableModel::refreshSpecialItems()
{
    // Just the name column is announced as changed; the values are not read again for this.
    for (int row = 0; row < m_rows.size(); ++row)
        emit dataChanged(index(row, 0), index(row, 0), {});
}

void CFeatureTableModel::moveFavorite(const QModelIndex& from, const QModelIndex& to, bool)
{
    // The direction follows from the two rows and the last argument is not used: from row 4 to row
    // 1 the feature lands at 1, from row 1 to row 4 at 4.
    if (from.isValid() && to.isValid())
        moveFeature(from.row(), to.row());
}

int CFeatureTableModel::rowOf(const ::NodetreeItem* item) const
{
    // Missing rows hold a null item, so without this guard a null argument would match the first
    // of them.
    if (!item)
        return -1;
    for (int row = 0; row < m_rows.size(); ++row)
        if (m_rows[row].item == item)
            return row;
    return -1;
}

} // namespace Model
} // namespace Internal
} // namespace Nodeseeker
} // namespace Plugin
