#pragma once

#include <Tunables/ParameterName.h>
#include <Widgetry/INodetreeModelExtension.h>

#include <QList>
#include <QObject>
#include <QSharedPointer>
#include <QString>

namespace Plugin {
namespace Nodeseeker {
namespace Legacy {

class NodetreeINodeItem;

// The explorer's side of the feature-tree model interface: what its tree
// model, its feature table model and the proxy over either answer beyond the
// shared operations (lists of feature names that limit or mark rows, the
// search marks, refreshing named features). The explorer has no favourites,
// so the shared interface's favourites operations answer "none" here once for
// all three.
class INodetreeModelExtension : public ::INodetreeModelExtension
{
public:
    virtual void setParameterFilterList(const QList<Tunables::ParameterName>& names) = 0;
    // The items whose full names are in names; the names found are removed.
    virtual QList<QObject*> getParameterFilterList(QList<Tunables::ParameterName>& names) = 0;
    virtual void setParameterHighlightList(const QList<Tunables::ParameterName>& names) = 0;
    virtual void setSearchRegExp(QString text) = 0;
    virtual void setShowUnavailableParameters(const bool& on) = 0;
    // The named features are read anew; all of them for an empty list.
    virtual void refresh(QList<Tunables::ParameterName> names) = 0;
    virtual void addChildren(NodetreeINodeItem* item, QSharedPointer<Tunables::IParameter> parameter) = 0;
    virtual bool isUtf8Encoded() const = 0;
    virtual bool setParameterHighlightListRecursive(NodetreeINodeItem* item,
                                                    const QList<Tunables::ParameterName>& names) = 0;
    virtual bool setSearchRegExpRecursive(NodetreeINodeItem* item, const QString& text) = 0;

    void refresh() override { refresh(QList<Tunables::ParameterName>()); }
    void addChildren(::NodetreeINodeItem* item) override;

    bool IsFavoriteTreeItem(const ::NodetreeItem*) const override { return false; }
    bool IsFavoriteTreeRoot(const ::NodetreeItem*) const override { return false; }
    QModelIndex GetFavoritesRootIndex() override { return {}; }
    void EnableViewAllFavorites(bool) override {}
    bool GetViewAllFavorites() const override { return false; }
    void rebuildFavoriteItems() override {}
    void CreateFavoritesRoot() override {}
    bool RemoveFavorite(QModelIndex) override { return false; }
    bool AddFavorite(QSharedPointer<Tunables::IParameter>, int) override { return false; }
    FavoritesData* GetFavorites() override { return nullptr; }
    bool MoveFavorite(QModelIndex, bool) override { return false; }
    bool CanMoveFavorite(QModelIndex, bool) const override { return false; }
    bool CanAddAsFavorite(QModelIndex) const override { return false; }
    ::NodetreeItem* getSearchHelpItem() const override { return nullptr; }
    void replaceFavoritesZombies(QSharedPointer<Tunables::ITunables>, const QString&) override {}
    int getFavoritesIndexFromNodetreeItem(const ::NodetreeItem*) const override { return -1; }
    int getFavoritesIndexFromModelIndex(QModelIndex) const override { return -1; }
};

// The settings the explorer's tree and table models keep alike (the proxy
// passes them on to its model).
class NodetreeModelSettings : public INodetreeModelExtension
{
public:
    void setVisibility(GenApi::EVisibility level) override { m_visibility = level; }
    GenApi::EVisibility getVisibility() const override { return m_visibility; }
    void setMonitorMode(bool on) override { m_monitorMode = on; }
    void setGenICamCallbacksEnable(bool on) override { m_callbacksEnabled = on; }
    bool getGenICamCallbackEnable() const override { return m_callbacksEnabled; }
    void setHighlighter(::NodetreeHighlighter* highlighter) override { m_highlighter = highlighter; }
    bool isUtf8Encoded() const override { return m_utf8Encoded; }

protected:
    GenApi::EVisibility m_visibility = GenApi::Guru;
    bool m_monitorMode = false;
    bool m_callbacksEnabled = true;
    bool m_utf8Encoded = false;
    ::NodetreeHighlighter* m_highlighter = nullptr;
};

// The explorer's extension behind a model (tree model, table model or proxy),
// or null.
INodetreeModelExtension* extensionOf(QAbstractItemModel* model);

} // namespace Legacy
} // namespace Nodeseeker
} // namespace Plugin
