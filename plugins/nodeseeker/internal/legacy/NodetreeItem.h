#pragma once

#include "NodetreeModelExtension.h"

#include <Widgetry/NodetreeItem.h>

namespace Plugin {
namespace Nodeseeker {
namespace Legacy {

// The explorer's item-data roles: the feature tree's own, and those only the
// explorer's rows answer (marks, depth, technical name).
enum EItemRole
{
    NameRole = ::NameRole,
    TooltipRole = ::ToolTipTextRole,
    DescriptionRole = ::DescriptionRole,
    DocuUrlRole = ::DocuUrlRole,
    IsCategoryRole = ::IsCategoryRole,
    VisibilityRole = ::VisibilityRole,
    UniqueIdRole = ::ItemKeyRole,
    IsFullRowRole = ::FullRowRole,
    IsSpecialNodeRole = ::SpecialNodeRole,
    VisibleAtGuruRole = ::ShownAtGuruRole,
    IsHighlightedRole = Qt::UserRole + 15,
    IsSearchedRole = Qt::UserRole + 16,
    HasParameterChildrenRole = Qt::UserRole + 17,
    LevelRole = Qt::UserRole + 18,
    TechnicalNameRole = Qt::UserRole + 31,
    FullNameRole = ::FullNameRole
};

// The plain node (the tree model's invisible root) is the feature tree's.
using NodetreeItem = ::NodetreeItem;

// A parameter row of the explorer: the feature tree's parameter item with the
// depth it sits at, the use-case and search marks, and change notification on
// demand. Only categories follow their parameter from birth; a feature
// reports changes while someone (a table showing it) observes it.
class NodetreeINodeItem : public ::NodetreeINodeItem
{
    Q_OBJECT
public:
    static const int DEFAULT_TREE_COLUMN_COUNT = 1;
    static const int DEFAULT_COLUMN_COUNT = 2;

    // The root item of a node map.
    NodetreeINodeItem(QSharedPointer<Tunables::ITunables> collection, QSharedPointer<Tunables::IParameter> parameter,
                      const QString& displayedName, ::INodetreeModelExtension* extension, const QString& fullName,
                      ::NodetreeItem* parent, bool utf8Encoded, int level);
    // Every other row.
    NodetreeINodeItem(QSharedPointer<Tunables::ITunables> collection, QSharedPointer<Tunables::IParameter> parameter,
                      ::INodetreeModelExtension* extension, const QString& fullName, ::NodetreeItem* parent,
                      bool utf8Encoded, int level);

    int level() const { return m_level; }
    bool isHighlighted() const { return m_highlighted; }
    void setHighlighted(bool on) { m_highlighted = on; }
    bool isSearched() const { return m_searched; }
    void setSearched(bool on) { m_searched = on; }
    bool isCategory() const;
    // The feature's own name: "Gain" for "@CameraDevice/Gain", "Root" for a
    // node map's root item.
    QString getTechnicalName() const;
    // Some child built so far is a feature shown at Guru level.
    bool hasParameterChildren();
    // The children built so far, without building more.
    int builtChildCount() const { return children.size(); }

    void addNodeUpdatedSignalObserver();
    void removeNodeUpdatedSignalObserver();
    int observerCount() const { return m_observerCount; }
    // The next decoupled check reports a snapshot even without a change.
    void scheduleForcedParameterDataChangedCheck();

    QVariant data(int column, int role) override;

private:
    int m_level = 0;
    bool m_highlighted = false;
    bool m_searched = false;
    int m_observerCount = 0;
    QMetaObject::Connection m_changes;
};

} // namespace Legacy
} // namespace Nodeseeker
} // namespace Plugin

Q_DECLARE_METATYPE(Plugin::Nodeseeker::Legacy::NodetreeINodeItem*)
