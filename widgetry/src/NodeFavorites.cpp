#include "Widgetry/NodeFavorites.h"

#include <QCoreApplication>
#include <QDebug>
#include <QPair>
#include <QSet>
#include <QSettings>

#include <algorithm>

namespace {

using Item = FavoritesData::FavoritesDataItem;

// The numbered entry keys the group holds below the stored count, in their
// order. The count is only a limit: the loop is over the keys the file
// holds, so a damaged count costs nothing.
QList<int> entryNumbers(const QSettings& settings, int count)
{
    QList<int> numbers;
    for (const QString& key : settings.childKeys()) {
        bool ok = false;
        const int number = key.toInt(&ok);
        if (ok && number >= 0 && number < count && key == QString::number(number))
            numbers << number;
    }
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

using Key = QPair<QString, QString>;

Key keyOf(const Item& item) { return Key(item.name, item.nodeMap); }

// The favourites a settings group holds, in their order, as a load takes
// them: entries that cannot be read and repeated ones are left out, and so
// are all after the first FavoritesData::MaxStoredFavorites. *total gets the
// number of different readable entries the group holds.
QList<Item> storedFavorites(const QSettings& settings, int* total = nullptr)
{
    QList<Item> items;
    QSet<Key> taken;
    const int count = settings.value(QStringLiteral("NumberOfEntries"), 0).toInt();
    int readable = 0;
    for (int i : entryNumbers(settings, count)) {
        const QString text = settings.value(QString::number(i)).toString();
        if (text.isEmpty())
            continue;
        const QStringList parts = text.split(QLatin1Char('*'), Qt::SkipEmptyParts);
        if (parts.size() != 3)
            continue;
        // Each part as it was written: a save writes them back unchanged.
        Item item;
        item.name = parts.at(0);
        item.displayName = parts.at(1);
        item.nodeMap = parts.at(2);
        if (item.name.isEmpty() || taken.contains(keyOf(item)))
            continue;
        taken.insert(keyOf(item));
        if (++readable <= FavoritesData::MaxStoredFavorites)
            items << item;
    }
    if (total)
        *total = readable;
    return items;
}

QSet<Key> keysOf(const QList<Item>& items)
{
    QSet<Key> keys;
    keys.reserve(items.size());
    for (const Item& item : items)
        keys.insert(keyOf(item));
    return keys;
}

bool sameFavorites(const QList<Item>& a, const QList<Item>& b)
{
    if (a.size() != b.size())
        return false;
    for (int i = 0; i < a.size(); ++i)
        if (!a.at(i).isSameFavorite(b.at(i)))
            return false;
    return true;
}

} // namespace

FavoritesData::FavoritesData(QObject* parent) : QObject(parent) {}

FavoritesData::~FavoritesData() = default;

int FavoritesData::countNodes() const { return nodes.size(); }

bool FavoritesData::isValidIndex(int index) const { return index >= 0 && index < nodes.size(); }

const FavoritesData::FavoritesDataItem* FavoritesData::nodeAt(int index) const
{
    return isValidIndex(index) ? &nodes.at(index) : nullptr;
}

FavoritesData::FavoritesDataItem* FavoritesData::nodeAt(int index)
{
    return isValidIndex(index) ? &nodes[index] : nullptr;
}

int FavoritesData::indexOfNode(const FavoritesDataItem& item) const
{
    for (int i = 0; i < nodes.size(); ++i)
        if (nodes.at(i).isSameFavorite(item))
            return i;
    return -1;
}

bool FavoritesData::insertNode(int index, const FavoritesDataItem& item)
{
    const int n = nodes.size();
    if (index < 0)
        index += n;
    if (index < 0 || index > n)
        return false;
    if (item.name.isEmpty() || indexOfNode(item) >= 0 || isFull())
        return false;
    nodes.insert(index, item);
    unsaved = true;
    emitDataUpdatedSignal();
    return true;
}

bool FavoritesData::appendNode(const FavoritesDataItem& item) { return insertNode(nodes.size(), item); }

bool FavoritesData::isFull() const { return nodes.size() >= MaxStoredFavorites; }

QString FavoritesData::fullMessage()
{
    return QCoreApplication::translate("FavoritesData",
                                       "The favorites hold %1 features, the most they can. Remove a favorite to "
                                       "add another.")
        .arg(MaxStoredFavorites);
}

bool FavoritesData::removeNode(int index, FavoritesDataItem* removed)
{
    if (!removeNodeImpl(index, removed))
        return false;
    emitDataUpdatedSignal();
    return true;
}

bool FavoritesData::removeNodeImpl(int index, FavoritesDataItem* removed)
{
    if (!isValidIndex(index))
        return false;
    if (removed)
        *removed = nodes.at(index);
    nodes.removeAt(index);
    unsaved = true;
    return true;
}

bool FavoritesData::moveNode(int from, int to)
{
    FavoritesDataItem item;
    if (!removeNodeImpl(from, &item))
        return false;
    const int target = from < to ? to - 1 : to;
    if (insertNode(target, item))
        return true;
    // A target beyond the end: the favourite goes last rather than being lost.
    if (insertNode(nodes.size(), item))
        return true;
    nodes.insert(from, item);
    return false;
}

bool FavoritesData::getViewAllFavorites() const { return viewAllFavorites; }

void FavoritesData::setViewAllFavorites(bool on)
{
    if (on == viewAllFavorites)
        return;
    viewAllFavorites = on;
    unsaved = true;
    emitDataUpdatedSignal();
}

bool FavoritesData::getExpanded() const { return expandedState; }

void FavoritesData::setExpanded(bool expanded)
{
    if (expanded == expandedState)
        return;
    expandedState = expanded;
    unsaved = true;
    emit this->expanded(expanded);
}

bool FavoritesData::getDeferDataUpdatedSignals() const { return deferDataUpdatedSignals; }

void FavoritesData::setDeferDataUpdatedSignals(bool defer)
{
    if (deferDataUpdatedSignals && !defer && dataUpdatedPending) {
        dataUpdatedPending = false;
        emit dataUpdated();
    }
    deferDataUpdatedSignals = defer;
}

void FavoritesData::emitDataUpdatedSignal()
{
    if (deferDataUpdatedSignals)
        dataUpdatedPending = true;
    else
        emit dataUpdated();
}

QString FavoritesData::getSettingsPath() const { return settingsPath; }

void FavoritesData::setSettingsPath(const QString& path)
{
    // The favourites belong under the new group too.
    if (path != settingsPath) {
        unsaved = true;
        savedKnown = false;
    }
    settingsPath = path;
}

void FavoritesData::InitOnce(const QString& group)
{
    if (initialised)
        return;
    settingsPath = group;
    LoadFavorites(group);
    initialised = true;
}

bool FavoritesData::LoadFavorites(const QString& group)
{
    if (group.isEmpty())
        return false;
    // What is read back is what the settings hold already.
    const bool unsavedBefore = unsaved;
    QSettings settings;
    settings.beginGroup(group);
    settings.value(QStringLiteral("Version"), 1).toInt();
    int total = 0;
    const QList<FavoritesDataItem> stored = storedFavorites(settings, &total);
    if (total > MaxStoredFavorites)
        qWarning().noquote() << "The favourites in" << settings.fileName() << "hold" << total << "features; the first"
                             << MaxStoredFavorites << "are used.";
    // One check per entry against those taken, and one notification for
    // the whole list.
    // (The stored ones have names, and none twice.)
    QSet<Key> taken = keysOf(nodes);
    for (const FavoritesDataItem& item : stored) {
        if (isFull())
            break;
        if (taken.contains(keyOf(item)))
            continue;
        taken.insert(keyOf(item));
        nodes << item;
    }
    if (group == settingsPath) {
        savedNodes = nodes;
        savedKnown = true;
    }
    viewAllFavorites = settings.value(QStringLiteral("ViewAll"), false).toBool();
    expandedState = settings.value(QStringLiteral("Expanded"), true).toBool();
    settings.endGroup();
    unsaved = unsavedBefore;
    emitDataUpdatedSignal();
    return true;
}

bool FavoritesData::SaveFavorites(const QString& group)
{
    if (group.isEmpty())
        return false;
    QSettings settings;
    settings.beginGroup(group);
    // Another viewer may have written the favourites since this one read or
    // wrote them: what it added or removed stays, and this one's additions
    // and removals are made to that list. Without such a write the list goes
    // as it is here, in its order.
    QList<FavoritesDataItem> list = nodes;
    if (group == settingsPath && savedKnown) {
        const QList<FavoritesDataItem> stored = storedFavorites(settings);
        if (!sameFavorites(stored, savedNodes)) {
            list.clear();
            const QSet<Key> here = keysOf(nodes);
            const QSet<Key> saved = keysOf(savedNodes);
            QSet<Key> taken;
            for (const FavoritesDataItem& item : stored) {
                const Key key = keyOf(item);
                if (!taken.contains(key) && (here.contains(key) || !saved.contains(key))) {
                    taken.insert(key);
                    list << item;
                }
            }
            QStringList notKept;
            for (const FavoritesDataItem& item : nodes) {
                const Key key = keyOf(item);
                if (taken.contains(key) || saved.contains(key))
                    continue;
                // The other viewer's list is kept whole; what this one
                // added goes after it while there is room.
                if (list.size() >= MaxStoredFavorites) {
                    notKept << item.name;
                    continue;
                }
                taken.insert(key);
                list << item;
            }
            // "@{source};text": a line of the message log, under the source.
            if (!notKept.isEmpty())
                qWarning("@{Favorites};%s",
                         qUtf8Printable(QCoreApplication::translate(
                                            "FavoritesData",
                                            "Favorites added here could not be kept, as another viewer saved a "
                                            "full list (%1 features, the most it can hold): %2.")
                                            .arg(MaxStoredFavorites)
                                            .arg(notKept.join(QStringLiteral(", ")))));
        }
    }
    settings.setValue(QStringLiteral("Version"), 3);
    const int oldCount = settings.value(QStringLiteral("NumberOfEntries"), 0).toInt();
    // The numbered keys beyond the new list that the file holds: a shorter
    // list leaves no stale entries behind, whatever count the file gave.
    QList<int> stale;
    for (int k : entryNumbers(settings, oldCount))
        if (k >= list.size())
            stale << k;
    settings.setValue(QStringLiteral("NumberOfEntries"), list.size());
    for (int j = 0; j < list.size(); ++j) {
        const FavoritesDataItem& item = list.at(j);
        // An entry that could not be read back is not written, and no older
        // text may stay under its number to come back on the next load.
        if (item.name.isEmpty() || item.nodeMap.isEmpty()) {
            settings.remove(QString::number(j));
            continue;
        }
        // The loader needs three non-empty parts: a missing display name is
        // written as the feature name.
        const QString displayName = item.displayName.isEmpty() ? item.name : item.displayName;
        settings.setValue(QString::number(j), QStringLiteral("%1*%2*%3").arg(item.name, displayName, item.nodeMap));
    }
    for (int k : stale)
        settings.remove(QString::number(k));
    settings.setValue(QStringLiteral("ViewAll"), viewAllFavorites ? 1 : 0);
    settings.setValue(QStringLiteral("Expanded"), expandedState ? 1 : 0);
    settings.endGroup();
    if (group == settingsPath) {
        savedNodes = nodes;
        savedKnown = true;
        unsaved = false;
    }
    return true;
}

bool FavoritesData::SaveFavoritesIfChanged() { return unsaved && SaveFavorites(settingsPath); }

bool FavoritesData::Register(QObject* view)
{
    if (!view)
        return false;
    if (!connect(this, SIGNAL(dataUpdated()), view, SLOT(onFavoriteDataUpdated())))
        return false;
    return connect(this, SIGNAL(expanded(bool)), view, SLOT(onFavoriteDataExpanded(bool)));
}

bool FavoritesData::Deregister(QObject* view)
{
    SaveFavoritesIfChanged();
    if (!view)
        return false;
    if (!disconnect(this, SIGNAL(dataUpdated()), view, SLOT(onFavoriteDataUpdated())))
        return false;
    return disconnect(this, SIGNAL(expanded(bool)), view, SLOT(onFavoriteDataExpanded(bool)));
}
