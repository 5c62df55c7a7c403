/*
 * Gives the explorer's parameter rows their own state on top of the feature tree's item: depth,
 * marks, technical name and a counted subscription to parameter changes. The model sets the marks
 * and delegates read them back through data(), which passes unknown roles to the base item. A
 * category subscribes when it is built, other rows once an observer is added, and each added
 * observer must be removed again.
 */
#include "NodetreeItem.h"

#include <QAbstractItemModel>

namespace Plugin {
namespace Nodeseeker {
namespace Legacy {

// An item of another type is passed over, so it gets no children from here.
void INodetreeModelExtension::addChildren(::NodetreeINodeItem* item)
{
    if (auto* own = qobject_cast<NodetreeINodeItem*>(item))
        addChildren(own, own->node());
}

INodetreeModelExtension* extensionOf(QAbstractItemModel* model)
{
    return dynamic_cast<INodetreeModelExtension*>(model);
}

NodetreeINodeItem::NodetreeINodeItem(QSharedPointer<Tunables::ITunables> ptrCollection,
                                     QSharedPointer<Tunables::IParameter> ptrParameter, const QString& shownName,
                                     ::INodetreeModelExtension* pExtension, const QString& path,
                                     ::NodetreeItem* pParent, bool utf8Encoded, int level)
    : ::NodetreeINodeItem(ptrCollection, ptrParameter, shownName, pExtension, path, pParent, utf8Encoded)
    , m_level(level)
{}

NodetreeINodeItem::NodetreeINodeItem(QSharedPointer<Tunables::ITunables> ptrCollection,
                                     QSharedPointer<Tunables::IParameter> ptrParameter,
                                     ::INodetreeModelExtension* pExtension, const QString& path,
                                     ::NodetreeItem* pParent, bool utf8Encoded, int level)
    : ::NodetreeINodeItem(ptrCollection, ptrParameter, pExtension, path, pParent, utf8Encoded), m_level(level)
{
    // Changes are followed on demand only (a tree of thousands of features
    // would otherwise take every snapshot of every one).
    if (ptrParameter)
        QObject::disconnect(ptrParameter.data(), &Tunables::IParameter::parameterDataChangedDecoupled, this,
                            &::NodetreeINodeItem::onParameterDataChanged);
    // This first observer stays for the item's life, so paired adds and removes by others do not
    // bring a category's count to 0.
    if (isCategory())
        addNodeUpdatedSignalObserver();
}

bool NodetreeINodeItem::isCategory() const
{
    // Without a snapshot the row counts as a feature.
    const auto snapshot = getParameterData();
    return snapshot && snapshot->parameterType == Tunables::EParameterType::Category;
}

QString NodetreeINodeItem::getTechnicalName() const
{
    const QString path = getFullName();
    // A root's path marks its name with a star instead of a slash, so it is tested first.
    // "@CameraDevice*Root" gives "Root"; a path with neither comes back whole.
    if (path.contains(QLatin1String("*Root"), Qt::CaseInsensitive))
        return path.mid(path.indexOf(QLatin1Char('*')) + 1);
    const int slash = path.indexOf(QLatin1Char('/'));
    return slash < 0 ? path : path.mid(slash + 1);
}

bool NodetreeINodeItem::hasParameterChildren()
{
    // Reads the list directly, because asking for childCount() could build children in the middle
    // of a paint.
    for (::NodetreeItem* child : qAsConst(children))
        if (!child->data(0, IsCategoryRole).toBool() && child->data(0, VisibleAtGuruRole).toBool())
            return true;
    return false;
}

void NodetreeINodeItem::addNodeUpdatedSignalObserver()
{
    ++m_observerCount;
    const QSharedPointer<Tunables::IParameter> watched = node();
    // Only the step from 0 to 1 connects; a second connection would report each change twice.
    if (m_observerCount == 1 && watched && !watched->isEmpty())
        m_changes = connect(watched.data(), &Tunables::IParameter::parameterDataChangedDecoupled, this,
                            &::NodetreeINodeItem::onParameterDataChanged);
}

void NodetreeINodeItem::removeNodeUpdatedSignalObserver()
{
    // A surplus remove is ignored, which keeps the count from going below 0.
    if (m_observerCount == 0)
        return;
    if (--m_observerCount == 0)
        disconnect(m_changes);
}

void NodetreeINodeItem::scheduleForcedParameterDataChangedCheck()
{
    const QSharedPointer<Tunables::IParameter> watched = node();
    // Unobserved rows skip the check, as they have no connection to receive its result.
    if (m_observerCount >= 1 && watched && !watched->isEmpty())
        watched->scheduleParameterDataChangedCheck(true);
}

QVariant NodetreeINodeItem::data(int column, int role)
{
    // This comes before the marks too: a row without a parameter answers nothing for any role.
    if (!node())
        return QVariant();
    switch (role) {
    case IsHighlightedRole:
        return m_highlighted;
    case IsSearchedRole:
        return m_searched;
    case HasParameterChildrenRole:
        return hasParameterChildren();
    case LevelRole:
        return m_level;
    case TechnicalNameRole:
        return getTechnicalName();
    default:
        return ::NodetreeINodeItem::data(column, role);
    }
}

} // namespace Legacy
} // namespace Nodeseeker
} // namespace Plugin
