/*
 * Filters a feature tree by search text and user level on top of QSortFilterProxyModel, and hands
 * the tree's other operations to the NodetreeModel behind it. A row is shown when it, one of its
 * ancestors or something below it is accepted. The matching is done in judge, which gets its facts
 * either from a row's item or, for a category whose rows are still pending, straight from the node
 * map. The const filter methods share mutable state: the match counts and the cached category
 * verdicts. The expression they judge by changes in setSearchText and during source insertions, so
 * the order of updates there matters.
 */
#include "Widgetry/NodetreeProxyModel.h"
#include "Widgetry/NodeFavorites.h"
#include "Widgetry/NodetreeItem.h"
#include "Widgetry/NodetreeModel.h"

NodetreeProxyModel::NodetreeProxyModel(QObject* parent) : QSortFilterProxyModel(parent)
{
    // The verdicts on categories name features of the node maps shown now.
    connect(this, &QAbstractProxyModel::sourceModelChanged, this, [this] {
        forgetVerdicts();
        if (QAbstractItemModel* source = sourceModel()) {
            connect(source, &QAbstractItemModel::modelReset, this, &NodetreeProxyModel::forgetVerdicts);
            // Rows inserted below an existing item leave the verdicts standing, so filling in a
            // category does not throw the cache away; an invalid parent means new top-level rows,
            // and those do.
            connect(source, &QAbstractItemModel::rowsInserted, this, [this](const QModelIndex& where) {
                if (!where.isValid())
                    forgetVerdicts();
            });
        }
    });
}

void NodetreeProxyModel::setSourceModel(QAbstractItemModel* source)
{
    disconnect(insertionStarts);
    disconnect(insertionEnds);
    // An insertion begun by the former source can no longer report its end here, so its level of
    // nesting must not be carried over to the new one.
    insertionDepth = 0;
    QSortFilterProxyModel::setSourceModel(source);
    if (!source)
        return;
    // The base class judges new rows one by one when the source reports them
    // inserted. Connected after its own handlers, these take the expression
    // in force once for all of them.
    insertionStarts = connect(source, &QAbstractItemModel::rowsAboutToBeInserted, this, [this] {
        // Nested insertions share the outermost expression: the depth goes 0 to 1 and takes it,
        // then 1 to 2 and keeps it.
        if (insertionDepth++ == 0)
            insertionExpression = expressionInForce();
    });
    insertionEnds = connect(source, &QAbstractItemModel::rowsInserted, this, [this] {
        // The base class has judged the new rows by the time this runs, so the depth was still
        // above 0 for them. An end without a matching start must not take the depth to -1, or the
        // next start would not see 0 and would keep a stale expression.
        if (insertionDepth > 0)
            --insertionDepth;
    });
}

// Null when there is no source or the source is of another type; the forwarding methods below then
// return their fallback.
NodetreeModel* NodetreeProxyModel::getNodetreeModel() { return dynamic_cast<NodetreeModel*>(sourceModel()); }

const NodetreeModel* NodetreeProxyModel::getNodetreeModel() const
{
    return dynamic_cast<const NodetreeModel*>(sourceModel());
}

void NodetreeProxyModel::setSearchText(const QString& text)
{
    {
        // Qt's own filter change walks the mapped rows and removes or inserts
        // them range by range; each range makes the model visit every
        // persistent index (expanded rows, open editors). While the new text
        // is stored, the rows are judged by the expression in force so far,
        // so that walk changes nothing; the one complete pass below applies
        // the new text in a single layout change.
        const QSignalBlocker quiet(this);
        // The old expression has to be copied before the flag is raised and the new text stored,
        // because expressionInForce switches to this copy as soon as the flag is set. While it is
        // set, judge counts nothing and filterAcceptsRow leaves the counts alone.
        frozenExpression = filterRegExp();
        filterFrozen = true;
        setFilterFixedString(text);
        filterFrozen = false;
        frozenExpression = QRegExp();
    }
    // A text set while the source inserts rows holds for those rows too.
    if (insertionDepth > 0)
        insertionExpression = filterRegExp();
    // This runs after the signal blocker has gone out of scope, so views hear of the layout
    // change. The rows are then judged by the new text, and cached verdicts for the old one are
    // dropped when nodeMapHolds sees a different expression.
    invalidate();
}

// An ordinary filter pass stops at the first accepted descendant and judges pending categories
// without counting, so it may miss matches. This walks all source rows, whether shown or not, to
// fill both sets afresh.
void NodetreeProxyModel::recountMatches()
{
    visibleMatches.clear();
    invisibleMatches.clear();
    if (sourceModel())
        recountBelow(QModelIndex());
}

void NodetreeProxyModel::recountBelow(const QModelIndex& sourceParent)
{
    QAbstractItemModel* source = sourceModel();
    for (int i = 0; i < source->rowCount(sourceParent); ++i) {
        // Called for its side effect of recording the match; the verdict itself is not needed.
        filterAcceptsRowItself(i, sourceParent);
        const QModelIndex child = source->index(i, 0, sourceParent);
        // Pending categories are asked for their rows here too, unlike in hasAcceptedChildren, so
        // a recount can be much dearer than a filter pass.
        if (source->hasChildren(child))
            recountBelow(child);
    }
}

QRegExp NodetreeProxyModel::expressionInForce() const { return filterFrozen ? frozenExpression : filterRegExp(); }

// Decides on one row or parameter from plain facts, so that rows and node map entries get the same
// answer. The shown text comes as a function because it is costly to fetch: it is called only for
// a feature, and only when there is a search text. The name is tried after the shown text has
// failed to match.
bool NodetreeProxyModel::judge(const QString& name, bool category, int itemLevel, bool shownAtGuru,
                               const std::function<QString()>& shownText, const QRegExp& expression, bool count) const
{
    const int level = visibility;
    if (name == QLatin1String("Root"))
        return false;
    if (!shownAtGuru && level != GenApi::Invisible)
        return false;
    // Without a search text every feature matches and nothing is counted
    // (the counts are taken only for a search): the shown text is not needed.
    const bool searching = !expression.pattern().isEmpty();
    const bool matches =
        !category && (!searching || shownText().indexOf(expression, 0) != -1 || name.indexOf(expression, 0) != -1);
    // Matches are keyed by name, so a feature with several rows counts once. With the level at
    // Beginner, a matching Expert feature goes into invisibleMatches and is rejected; at Expert it
    // goes into visibleMatches and is accepted. A match at the Invisible level is left out of both
    // until that level is chosen.
    if (matches && searching && count && !filterFrozen) {
        if (itemLevel <= GenApi::Guru && itemLevel > level)
            invisibleMatches.insert(name, true);
        if (itemLevel <= level)
            visibleMatches.insert(name, true);
    }
    return matches && itemLevel <= level;
}

// Judges the row alone, without regard to its ancestors or children, and records a match as it
// does so. Without a NodetreeModel or an item, default facts are judged.
bool NodetreeProxyModel::filterAcceptsRowItself(int sourceRow, const QModelIndex& sourceParent) const
{
    const QAbstractItemModel* source = sourceModel();
    if (!source)
        return false;
    const QModelIndex index = source->index(sourceRow, 0, sourceParent);
    if (!index.isValid())
        return false;
    // Read from the row itself: through data() these were four look-ups and
    // variants for every row judged.
    const NodetreeModel* model = getNodetreeModel();
    NodetreeItem* item = model ? model->getNodetreeItem(index) : nullptr;
    const NodetreeItem::FilterFacts facts = item ? item->filterFacts() : NodetreeItem::FilterFacts();
    // Copying the expression costs more than judging a row without a search
    // text: rows inserted together share one copy.
    const auto judgeBy = [&](const QRegExp& expression) {
        return judge(
            facts.name, facts.category, facts.level, facts.shownAtGuru,
            [&] { return index.data(Qt::DisplayRole).toString(); }, expression, true);
    };
    // Two calls instead of one chosen expression: a conditional between the member and the
    // temporary returned by expressionInForce would copy the member, which the sharing is meant to
    // avoid. During setSearchText the frozen expression takes precedence even inside an insertion.
    const bool accepted =
        insertionDepth > 0 && !filterFrozen ? judgeBy(insertionExpression) : judgeBy(expressionInForce());
    if (accepted)
        return true;
    // The search help row is shown at its own level whatever the search text.
    if (facts.level > visibility || (!facts.shownAtGuru && visibility != GenApi::Invisible))
        return false;
    return item && item->getFullName() == QLatin1String("Search");
}

bool NodetreeProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    // Judging the first top-level row is taken as the start of a new pass, so the counts begin
    // again from nothing.
    if (sourceRow == 0 && !sourceParent.isValid() && !filterFrozen) {
        visibleMatches.clear();
        invisibleMatches.clear();
    }
    if (suspendFiltering || filterAcceptsRowItself(sourceRow, sourceParent))
        return true;
    // Below an accepted row everything is shown, whatever the verdict on the descendants
    // themselves. Categories do not match by themselves, so this mostly concerns rows beneath a
    // matching feature.
    for (QModelIndex ancestor = sourceParent; ancestor.isValid(); ancestor = ancestor.parent())
        if (filterAcceptsRowItself(ancestor.row(), ancestor.parent()))
            return true;
    return hasAcceptedChildren(sourceRow, sourceParent, 0);
}

bool NodetreeProxyModel::hasAcceptedChildren(int sourceRow, const QModelIndex& sourceParent, int depth) const
{
    const QAbstractItemModel* source = sourceModel();
    if (!source)
        return false;
    const QModelIndex index = source->index(sourceRow, 0, sourceParent);
    if (!index.isValid())
        return false;
    // A category whose rows are not made yet is judged from the node map:
    // asking for its rows would make them all (and those of its
    // subcategories), though the view may never show them.
    if (const NodetreeModel* model = getNodetreeModel()) {
        const auto* item = qobject_cast<const NodetreeINodeItem*>(model->getNodetreeItem(index));
        bool known = false;
        // The answer counts only if known comes back true; otherwise the search goes on through
        // the rows, which makes them.
        const bool holds = item && item->rowsPending() ? nodeMapHolds(*item, known) : false;
        if (known)
            return holds;
    }
    const int count = source->rowCount(index);
    if (count <= 0)
        return false;
    // Direct children are all tried before any subtree is entered, so a hit close by avoids
    // descending and making rows further down.
    for (int i = 0; i < count; ++i)
        if (filterAcceptsRowItself(i, index))
            return true;
    for (int j = 0; j < count; ++j)
        if (hasAcceptedChildren(j, index, depth + 1))
            return true;
    return false;
}

// Answers whether a pending category holds an acceptable feature without making its rows. The
// result is meaningful only when known is set to true.
bool NodetreeProxyModel::nodeMapHolds(const NodetreeINodeItem& category, bool& known) const
{
    known = false;
    const QSharedPointer<Tunables::ITunables> collection = category.collection();
    const QSharedPointer<Tunables::IParameter> parameter = category.node();
    if (!collection || !parameter)
        return false;
    // The verdicts hold for one user level and one search text.
    const QRegExp expression = expressionInForce();
    // Comparing here means that changing the level or the text needs no explicit reset. Changes in
    // the node maps are not noticed this way and have to go through forgetVerdicts.
    if (verdictLevel != visibility || verdictExpression != expression) {
        verdicts.clear();
        verdictLevel = visibility;
        verdictExpression = expression;
    }
    try {
        const QString fullName = parameter->getFullName();
        const auto verdict = verdicts.constFind(fullName);
        const bool holds = verdict != verdicts.constEnd()
            ? verdict.value()
            : holdsAmong(*collection, const_cast<NodetreeINodeItem&>(category).childParameters(), fullName, expression);
        // Set only after the verdict is complete, so an exception on the way leaves it false and
        // the caller falls back to the rows.
        known = true;
        return holds;
    } catch (...) {
        // A node map that cannot tell: the rows are made and asked instead.
        return false;
    }
}

// Works in mutual recursion with holdsAmong. Subcategories judged on the way are cached under
// their own full names, so their rows can reuse the verdict later.
bool NodetreeProxyModel::categoryHolds(Tunables::ITunables& collection, const QString& fullName,
                                       const QRegExp& expression) const
{
    const auto verdict = verdicts.constFind(fullName);
    if (verdict != verdicts.constEnd())
        return verdict.value();
    return holdsAmong(collection, collection.getChildParameters(fullName), fullName, expression);
}

// Mirrors what the rows would say: the model leaves out empty parameters and
// categories at the invisible level, and a category is shown when a feature
// somewhere below it is.
bool NodetreeProxyModel::holdsAmong(Tunables::ITunables& collection,
                                    const QList<QSharedPointer<Tunables::IParameter>>& children,
                                    const QString& fullName, const QRegExp& expression) const
{
    bool holds = false;
    for (const QSharedPointer<Tunables::IParameter>& child : children) {
        if (!child || child->isEmpty())
            continue;
        const int level = static_cast<int>(child->getVisibility());
        if (child->getParameterType() == Tunables::EParameterType::Category) {
            // Only the Invisible level shuts a category out. An Expert category is still searched
            // at Beginner level, because its contents decide.
            if (level >= GenApi::Invisible)
                continue;
            holds = categoryHolds(collection, child->getFullName(), expression);
        } else {
            const QString name = child->getAdvancedParameterAccess() ? child->getName() : QString();
            const bool shownAtGuru = child->isImplemented() && level <= GenApi::Guru;
            // Counting is off because the loop stops at the first hit and cached verdicts skip it
            // altogether, so the counts would depend on what had been judged before.
            holds = judge(
                name, false, level, shownAtGuru, [&] { return NodetreeINodeItem::shownName(*child); }, expression,
                false);
        }
        if (holds)
            break;
    }
    // Negative verdicts are stored too, which saves walking a category without matches again. An
    // exception leaves the loop before this point, so no half-finished verdict is kept.
    verdicts.insert(fullName, holds);
    return holds;
}

void NodetreeProxyModel::forgetVerdicts() { verdicts.clear(); }

// ------------------------------------------------------------ forwarding

#define FORWARD(expr, fallback)                                                                                        \
    if (auto* model = getNodetreeModel())                                                                              \
        return model->expr;                                                                                            \
    return fallback;

// FORWARD brings its own return statements, so it must come last in a method and nothing after it
// would run. An empty second argument yields a plain return for void methods.
bool NodetreeProxyModel::IsFavoriteTreeItem(const NodetreeItem* item) const { FORWARD(IsFavoriteTreeItem(item), false) }
bool NodetreeProxyModel::IsFavoriteTreeRoot(const NodetreeItem* item) const {
    FORWARD(IsFavoriteTreeRoot(item), false)} QModelIndex NodetreeProxyModel::indexForItem(NodetreeItem* item,
                                                                                           int column) const
{
    // Source indexes must be mapped before they leave this class. A row that is filtered out maps
    // to an invalid index, so callers can get one even though the model found the item.
    if (auto* model = getNodetreeModel())
        return mapFromSource(model->indexForItem(item, column));
    return QModelIndex();
}
QModelIndex NodetreeProxyModel::GetFavoritesRootIndex()
{
    if (auto* model = getNodetreeModel())
        return mapFromSource(model->GetFavoritesRootIndex());
    return QModelIndex();
}
void NodetreeProxyModel::EnablePolling(bool on) { FORWARD(EnablePolling(on), ) }
bool NodetreeProxyModel::GetPolling() const { FORWARD(GetPolling(), false) }
void NodetreeProxyModel::EnableViewAllFavorites(bool on) { FORWARD(EnableViewAllFavorites(on), ) }
bool NodetreeProxyModel::GetViewAllFavorites() const { FORWARD(GetViewAllFavorites(), false) }
void NodetreeProxyModel::SetDeviceAlive(bool alive){FORWARD(SetDeviceAlive(alive), )} QModelIndex
    NodetreeProxyModel::findItem(const NodetreeItem* item, const NodetreeItem* start, int column) const
{
    if (auto* model = getNodetreeModel())
        return mapFromSource(model->findItem(item, start, column));
    return QModelIndex();
}
QModelIndex NodetreeProxyModel::findItemByFullName(const QString& name, NodetreeItem* start, int column) const
{
    if (auto* model = getNodetreeModel())
        return mapFromSource(model->findItemByFullName(name, start, column));
    return QModelIndex();
}
QModelIndex NodetreeProxyModel::findItemByRole(int role, const QVariant& value, NodetreeItem* start, int column) const
{
    if (auto* model = getNodetreeModel())
        return mapFromSource(model->findItemByRole(role, value, start, column));
    return QModelIndex();
}
void NodetreeProxyModel::addTunables(QSharedPointer<Tunables::ITunables> collection, const QString& displayName,
                                     const QString& nodemapPath, bool useUtf8)
{
    auto* model = getNodetreeModel();
    if (!model)
        return;
    // While this is set, filterAcceptsRow takes rows without judging them, so adding a whole node
    // map does not search its categories.
    suspendFiltering = true;
    model->addTunables(collection, displayName, nodemapPath, useUtf8);
    suspendFiltering = false;
}
void NodetreeProxyModel::rebuildFavoriteItems() { FORWARD(rebuildFavoriteItems(), ) }
void NodetreeProxyModel::CreateFavoritesRoot() { FORWARD(CreateFavoritesRoot(), ) }
// Callers pass indexes of this proxy, and the model understands only its own, hence the mapping
// before the call.
bool NodetreeProxyModel::RemoveFavorite(QModelIndex index) { FORWARD(RemoveFavorite(mapToSource(index)), false) }
bool NodetreeProxyModel::AddFavorite(QSharedPointer<Tunables::IParameter> parameter, int position){
    FORWARD(AddFavorite(parameter, position), false)} FavoritesData* NodetreeProxyModel::GetFavorites()
{
    if (auto* model = getNodetreeModel())
        return model->GetFavorites();
    // Without a model, all proxies share this one object, created on first use and kept until the
    // program ends.
    static FavoritesData* local = new FavoritesData(nullptr);
    return local;
}
bool NodetreeProxyModel::MoveFavorite(QModelIndex index, bool up)
{
    FORWARD(MoveFavorite(mapToSource(index), up), false)
}
bool NodetreeProxyModel::CanMoveFavorite(QModelIndex index, bool up) const
{
    FORWARD(CanMoveFavorite(mapToSource(index), up), false)
}
bool NodetreeProxyModel::CanAddAsFavorite(QModelIndex index) const
{
    FORWARD(CanAddAsFavorite(mapToSource(index)), false)
}
void NodetreeProxyModel::refresh()
{
    // Dropped before the model refreshes, so that categories judged during the call are looked up
    // in the node map again.
    forgetVerdicts();
    FORWARD(refresh(), )
}
void NodetreeProxyModel::addChildren(NodetreeINodeItem* item) { FORWARD(addChildren(item), ) }
void NodetreeProxyModel::setVisibility(GenApi::EVisibility level)
{
    // The filter reads this copy, not the model's level, so it must be stored first: rows judged
    // while the model reacts already meet the new level.
    visibility = level;
    FORWARD(setVisibility(level), )
}
GenApi::EVisibility NodetreeProxyModel::getVisibility() const { FORWARD(getVisibility(), GenApi::Beginner) }
void NodetreeProxyModel::setMonitorMode(bool on) { FORWARD(setMonitorMode(on), ) }
void NodetreeProxyModel::setGenICamCallbacksEnable(bool on) { FORWARD(setGenICamCallbacksEnable(on), ) }
bool NodetreeProxyModel::getGenICamCallbackEnable() const {
    FORWARD(getGenICamCallbackEnable(),
            false)} NodetreeItem* NodetreeProxyModel::getNodetreeItem(const QModelIndex& index) const
{
    if (!index.isValid() || !sourceModel())
        return nullptr;
    // The cast is unchecked and relies on the source's indexes carrying NodetreeItem pointers, as
    // well as on the index belonging to this proxy.
    return static_cast<NodetreeItem*>(mapToSource(index).internalPointer());
}
void NodetreeProxyModel::setHighlighter(NodetreeHighlighter* h){
    FORWARD(setHighlighter(h), )} NodetreeItem* NodetreeProxyModel::getSearchHelpItem() const
{
    FORWARD(getSearchHelpItem(), nullptr)
}
void NodetreeProxyModel::refreshSpecialItems() { FORWARD(refreshSpecialItems(), ) }
void NodetreeProxyModel::clear() { FORWARD(clear(), ) }
void NodetreeProxyModel::onNodeUpdated(int row, NodetreeINodeItem* item) { FORWARD(onNodeUpdated(row, item), ) }
void NodetreeProxyModel::onTimerPoll(){FORWARD(onTimerPoll(), )} QString NodetreeProxyModel::GetTunablesName(
    QSharedPointer<Tunables::ITunables> collection) const
{
    FORWARD(GetTunablesName(collection), QStringLiteral("unknown NodeMap name"))
}
void NodetreeProxyModel::replaceFavoritesZombies(QSharedPointer<Tunables::ITunables> collection,
                                                 const QString& nodemapPath)
{
    FORWARD(replaceFavoritesZombies(collection, nodemapPath), )
}
int NodetreeProxyModel::getFavoritesIndexFromNodetreeItem(const NodetreeItem* item) const
{
    FORWARD(getFavoritesIndexFromNodetreeItem(item), -1)
}
int NodetreeProxyModel::getFavoritesIndexFromModelIndex(QModelIndex index) const
{
    // Without a model the answer is -1, as it is for the lookup by item above.
    FORWARD(getFavoritesIndexFromModelIndex(mapToSource(index)), -1)
}
