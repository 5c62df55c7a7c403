#pragma once

#include <GenApi/Types.h>

#include <QModelIndex>
#include <QObject>
#include <QSharedPointer>
#include <QString>
#include <QVariant>

namespace Tunables {
class ITunables;
class IParameter;
} // namespace Tunables

class NodetreeItem;
class NodetreeINodeItem;
class NodetreeHighlighter;
class FavoritesData;

// The feature tree's own operations beside Qt's item-model interface. The
// model implements them; the proxy forwards them to its source model (with
// indexes in its own coordinates), so views, delegates and widgets reach them
// through whichever model the view holds. Items hold a pointer to the model's
// extension and reach the model only through it.
class INodetreeModelExtension
{
public:
    virtual ~INodetreeModelExtension() = default;
    virtual bool IsFavoriteTreeItem(const NodetreeItem* item) const = 0;
    virtual bool IsFavoriteTreeRoot(const NodetreeItem* item) const = 0;
    virtual QModelIndex indexForItem(NodetreeItem* item, int column) const = 0;
    virtual QModelIndex GetFavoritesRootIndex() = 0;
    virtual void EnablePolling(bool on) = 0;
    virtual bool GetPolling() const = 0;
    virtual void EnableViewAllFavorites(bool on) = 0;
    virtual bool GetViewAllFavorites() const = 0;
    virtual void SetDeviceAlive(bool alive) = 0;
    virtual QModelIndex findItem(const NodetreeItem* item, const NodetreeItem* start, int column) const = 0;
    virtual QModelIndex findItemByFullName(const QString& name, NodetreeItem* start, int column) const = 0;
    virtual QModelIndex findItemByRole(int role, const QVariant& value, NodetreeItem* start, int column) const = 0;
    virtual void addTunables(QSharedPointer<Tunables::ITunables> collection, const QString& displayName,
                             const QString& nodemapPath, bool useUtf8) = 0;
    virtual void rebuildFavoriteItems() = 0;
    virtual void CreateFavoritesRoot() = 0;
    virtual bool RemoveFavorite(QModelIndex index) = 0;
    virtual bool AddFavorite(QSharedPointer<Tunables::IParameter> parameter, int position) = 0;
    virtual FavoritesData* GetFavorites() = 0;
    virtual bool MoveFavorite(QModelIndex index, bool up) = 0;
    virtual bool CanMoveFavorite(QModelIndex index, bool up) const = 0;
    virtual bool CanAddAsFavorite(QModelIndex index) const = 0;
    virtual void refresh() = 0;
    virtual void addChildren(NodetreeINodeItem* item) = 0;
    virtual void setVisibility(GenApi::EVisibility level) = 0;
    virtual GenApi::EVisibility getVisibility() const = 0;
    virtual void setMonitorMode(bool on) = 0;
    virtual void setGenICamCallbacksEnable(bool on) = 0;
    virtual bool getGenICamCallbackEnable() const = 0;
    virtual NodetreeItem* getNodetreeItem(const QModelIndex& index) const = 0;
    virtual void setHighlighter(NodetreeHighlighter* highlighter) = 0;
    virtual NodetreeItem* getSearchHelpItem() const = 0;
    virtual void refreshSpecialItems() = 0;
    virtual void clear() = 0;
    virtual void onNodeUpdated(int row, NodetreeINodeItem* item) = 0;
    virtual void onTimerPoll() = 0;
    virtual QString GetTunablesName(QSharedPointer<Tunables::ITunables> collection) const = 0;
    virtual void replaceFavoritesZombies(QSharedPointer<Tunables::ITunables> collection,
                                         const QString& nodemapPath) = 0;
    virtual int getFavoritesIndexFromNodetreeItem(const NodetreeItem* item) const = 0;
    virtual int getFavoritesIndexFromModelIndex(QModelIndex index) const = 0;
    // A parameter row made for this extension offers itself here: true when
    // the extension hands the parameter's new snapshots to the row (and is
    // told by removeParameterRow() when the row goes), false when the row is
    // to connect to the parameter itself.
    virtual bool addParameterRow(NodetreeINodeItem* /*item*/) { return false; }
    virtual void removeParameterRow(NodetreeINodeItem* /*item*/) {}
};

Q_DECLARE_INTERFACE(INodetreeModelExtension, "INodetreeModelExtension")

Q_DECLARE_METATYPE(GenApi::EVisibility)
