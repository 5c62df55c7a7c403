/*
 * Filters the rows of the explorer's tree model or feature table and passes the remaining calls on
 * to that model. The question whether a row stays goes to filterAcceptsRowItself, which reads the
 * row's roles from the source and notes the names that pass or that fail by the user level. A tree
 * row that fails there can still be kept by hasAcceptedChildren. Forwarded calls go through
 * source(), which may be null, so each forwarder has an answer for that case. Items looked up in
 * the source come back as indexes of the proxy.
 */
#include "NodetreeProxyModel.h"

#include "../model/FeatureTableModel.h"
#include "NodetreeModel.h"

namespace Plugin {
namespace Nodeseeker {
namespace Legacy {

NodetreeProxyModel::NodetreeProxyModel(QObject* parent) : QSortFilterProxyModel(parent) {}

// Null when the source is a feature table or not set; the methods below use that null to tell
// which kind of model they stand over.
NodetreeModel* NodetreeProxyModel::getNodetreeModel() const { return qobject_cast<NodetreeModel*>(sourceModel()); }

Internal::Model::CFeatureTableModel* NodetreeProxyModel::getFeatureTableModel() const
{
    return qobject_cast<Internal::Model::CFeatureTableModel*>(sourceModel());
}

INodetreeModelExtension* NodetreeProxyModel::source() const { return extensionOf(sourceModel()); }

void NodetreeProxyModel::addTunables(QList<QObject*> items, bool utf8Encoded)
{
    if (auto* table = getFeatureTableModel())
        table->addTunables(items, utf8Encoded);
}

void NodetreeProxyModel::addTunables(QSharedPointer<Tunables::ITunables> tunables, const QString& rootName,
                                     const QString& roleName, bool isUtf8)
{
    // Inserting rows makes the base class ask filterAcceptsRow at once. While the flag is set a
    // row is let in without a look at its data, so the caller has to invalidate the proxy
    // afterwards to have the new rows judged.
    m_isLoading = true;
    if (auto* tree = getNodetreeModel())
        tree->addTunables(tunables, rootName, roleName, isUtf8);
    m_isLoading = false;
}

bool NodetreeProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    // The first top-level row marks the start of a filter pass, so the match counts begin again
    // from zero. Both hashes are keyed by name: a name met twice counts once.
    if (sourceRow == 0 && !sourceParent.isValid()) {
        m_visibleMatches.clear();
        m_invisibleMatches.clear();
    }
    if (m_isLoading)
        return true;
    if (filterAcceptsRowItself(sourceRow, sourceParent, false))
        return true;
    // Applies to the tree alone. A category that fails by itself stays when something below it
    // passes, or the way down to that row would be cut.
    return getNodetreeModel() && hasAcceptedChildren(sourceRow, sourceParent, 0);
}

bool NodetreeProxyModel::filterAcceptsRowItself(int sourceRow, const QModelIndex& sourceParent,
                                                const bool& asChild) const
{
    const QAbstractItemModel* model = sourceModel();
    if (!model)
        return false;
    const QModelIndex index = model->index(sourceRow, 0, sourceParent);
    if (!index.isValid())
        return false;
    const QString name = index.data(NameRole).toString();
    const QString fullName = index.data(FullNameRole).toString();
    const bool category = index.data(IsCategoryRole).toBool();
    const int visibility = index.data(VisibilityRole).toInt();
    const bool shownAtGuru = index.data(VisibleAtGuruRole).toBool();
    // The level Invisible, or the wish to see unavailable features, switches this test off.
    if (!shownAtGuru && m_visibility != GenApi::Invisible && !m_showUnavailableParameters)
        return false;
    // In the tree a feature gets no row, but when asked about as a child it is a reason to keep
    // its category.
    if (!category && !asChild && getNodetreeModel())
        return false;
    if (category && getFeatureTableModel())
        return false;
    const bool levelOk = visibility <= int(m_visibility) || m_showUnavailableParameters;
    // An empty list lets all names through. Otherwise the whole full name must agree, letter case
    // aside.
    if (!m_parameterFilterList.isEmpty()) {
        bool listed = false;
        for (const Tunables::ParameterName& entry : m_parameterFilterList)
            listed = listed || entry.text().compare(fullName, Qt::CaseInsensitive) == 0;
        if (!listed)
            return false;
    }
    // With the level at Beginner (0) an Expert feature (1) fails 1 <= 0 and is noted as hidden by
    // the level. A feature that is itself Invisible (3) lies above Guru (2), so the next test
    // drops it without a note.
    if (visibility <= int(GenApi::Guru) && !levelOk) {
        m_invisibleMatches.insert(name, true);
        return false;
    }
    if (!levelOk)
        return false;
    m_visibleMatches.insert(name, true);
    return true;
}

// Tests the direct children first, goes deeper when none of them passes and stops at the first
// hit. The tree model makes children when they are first counted, so a filter pass can build parts
// of the tree.
bool NodetreeProxyModel::hasAcceptedChildren(int sourceRow, const QModelIndex& sourceParent, int depth) const
{
    const QAbstractItemModel* model = sourceModel();
    const QModelIndex index = model ? model->index(sourceRow, 0, sourceParent) : QModelIndex();
    if (!index.isValid())
        return false;
    const int rows = model->rowCount(index);
    if (rows == 0)
        return false;
    for (int i = 0; i < rows; ++i)
        if (filterAcceptsRowItself(i, index, true))
            return true;
    for (int i = 0; i < rows; ++i)
        if (hasAcceptedChildren(i, index, depth + 1))
            return true;
    return false;
}

// mapFromSource gives an invalid index for a row the filter has left out, so an item the source
// knows may have no index here. The same holds for the find methods below.
QModelIndex NodetreeProxyModel::indexForItem(::NodetreeItem* item, int column) const
{
    INodetreeModelExtension* s = source();
    return s ? mapFromSource(s->indexForItem(item, column)) : QModelIndex();
}

// A source other than the tree is told not to poll, whatever was asked; NodetreeWidget refreshes
// its table from a timer of its own.
void NodetreeProxyModel::EnablePolling(bool on)
{
    if (auto* tree = getNodetreeModel())
        tree->EnablePolling(on);
    else if (INodetreeModelExtension* s = source())
        s->EnablePolling(false);
}

bool NodetreeProxyModel::GetPolling() const
{
    INodetreeModelExtension* s = source();
    return s && s->GetPolling();
}

void NodetreeProxyModel::SetDeviceAlive(bool alive)
{
    if (INodetreeModelExtension* s = source())
        s->SetDeviceAlive(alive);
}

QModelIndex NodetreeProxyModel::findItem(const ::NodetreeItem* item, const ::NodetreeItem* start, int column) const
{
    INodetreeModelExtension* s = source();
    return s ? mapFromSource(s->findItem(item, start, column)) : QModelIndex();
}

QModelIndex NodetreeProxyModel::findItemByFullName(const QString& name, ::NodetreeItem* start, int column) const
{
    INodetreeModelExtension* s = source();
    return s ? mapFromSource(s->findItemByFullName(name, start, column)) : QModelIndex();
}

QModelIndex NodetreeProxyModel::findItemByRole(int role, const QVariant& value, ::NodetreeItem* start, int column) const
{
    INodetreeModelExtension* s = source();
    return s ? mapFromSource(s->findItemByRole(role, value, start, column)) : QModelIndex();
}

void NodetreeProxyModel::setParameterFilterList(const QList<Tunables::ParameterName>& names)
{
    m_parameterFilterList = names;
    invalidateFilter();
}

QList<QObject*> NodetreeProxyModel::getParameterFilterList(QList<Tunables::ParameterName>& names)
{
    INodetreeModelExtension* s = source();
    return s ? s->getParameterFilterList(names) : QList<QObject*>();
}

void NodetreeProxyModel::setParameterHighlightList(const QList<Tunables::ParameterName>& names)
{
    if (INodetreeModelExtension* s = source())
        s->setParameterHighlightList(names);
    invalidate();
}

void NodetreeProxyModel::setSearchRegExp(QString text)
{
    if (INodetreeModelExtension* s = source())
        s->setSearchRegExp(text);
    invalidate();
}

// Both the availability test and the level test read this flag, so the filter has to run again
// after a change.
void NodetreeProxyModel::setShowUnavailableParameters(const bool& on)
{
    m_showUnavailableParameters = on;
    invalidateFilter();
}

void NodetreeProxyModel::refresh(QList<Tunables::ParameterName>)
{
    // The proxy's own filter list decides what is refreshed, not the argument.
    if (INodetreeModelExtension* s = source())
        s->refresh(m_parameterFilterList);
}

void NodetreeProxyModel::addChildren(NodetreeINodeItem* item, QSharedPointer<Tunables::IParameter> parameter)
{
    if (INodetreeModelExtension* s = source())
        s->addChildren(item, parameter);
}

// The level is kept here for the filter and in the source, where getVisibility reads it. This
// starts no filter pass; NodetreeWidget::refreshTree causes one by setting the search text again.
void NodetreeProxyModel::setVisibility(GenApi::EVisibility level)
{
    m_visibility = level;
    if (INodetreeModelExtension* s = source())
        s->setVisibility(level);
}

GenApi::EVisibility NodetreeProxyModel::getVisibility() const
{
    INodetreeModelExtension* s = source();
    return s ? s->getVisibility() : GenApi::Beginner;
}

void NodetreeProxyModel::setMonitorMode(bool on)
{
    if (INodetreeModelExtension* s = source())
        s->setMonitorMode(on);
}

void NodetreeProxyModel::setGenICamCallbacksEnable(bool on)
{
    if (INodetreeModelExtension* s = source())
        s->setGenICamCallbacksEnable(on);
}

bool NodetreeProxyModel::getGenICamCallbackEnable() const
{
    INodetreeModelExtension* s = source();
    return s && s->getGenICamCallbackEnable();
}

::NodetreeItem* NodetreeProxyModel::getNodetreeItem(const QModelIndex& index) const
{
    INodetreeModelExtension* s = source();
    // mapToSource must not get an index of another model, so a foreign or invalid index yields
    // null before it is reached.
    return s && index.isValid() && index.model() == this ? s->getNodetreeItem(mapToSource(index)) : nullptr;
}

void NodetreeProxyModel::setHighlighter(::NodetreeHighlighter* highlighter)
{
    if (INodetreeModelExtension* s = source())
        s->setHighlighter(highlighter);
}

void NodetreeProxyModel::refreshSpecialItems()
{
    if (INodetreeModelExtension* s = source())
        s->refreshSpecialItems();
}

bool NodetreeProxyModel::isUtf8Encoded() const
{
    INodetreeModelExtension* s = source();
    return s && s->isUtf8Encoded();
}

// The proxy's level, filter list and flags outlast this and apply to whatever the source holds
// next.
void NodetreeProxyModel::clear()
{
    if (INodetreeModelExtension* s = source())
        s->clear();
}

void NodetreeProxyModel::onNodeUpdated(int row, ::NodetreeINodeItem* item)
{
    if (INodetreeModelExtension* s = source())
        s->onNodeUpdated(row, item);
}

void NodetreeProxyModel::onTimerPoll()
{
    if (INodetreeModelExtension* s = source())
        s->onTimerPoll();
}

// The fallback text stands for a lacking source; an empty answer from the source is passed on as
// it is.
QString NodetreeProxyModel::GetTunablesName(QSharedPointer<Tunables::ITunables> tunables) const
{
    INodetreeModelExtension* s = source();
    return s ? s->GetTunablesName(tunables) : QStringLiteral("unknown NodeMap name");
}

bool NodetreeProxyModel::setParameterHighlightListRecursive(NodetreeINodeItem* item,
                                                            const QList<Tunables::ParameterName>& names)
{
    INodetreeModelExtension* s = source();
    return s && s->setParameterHighlightListRecursive(item, names);
}

bool NodetreeProxyModel::setSearchRegExpRecursive(NodetreeINodeItem* item, const QString& text)
{
    INodetreeModelExtension* s = source();
    return s && s->setSearchRegExpRecursive(item, text);
}

} // namespace Legacy
} // namespace Nodeseeker
} // namespace Plugin
