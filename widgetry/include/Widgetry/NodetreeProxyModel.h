#pragma once

#include "Widgetry/INodetreeModelExtension.h"
#include "Widgetry/WidgetryGlobal.h"

#include <QHash>
#include <QSortFilterProxyModel>

class NodetreeModel;

// Decides which rows of the feature tree model the view shows: a row that
// matches the search text and is visible at the user level, or whose
// ancestor or descendant does. Counts the distinct matching features while
// it filters. Forwards the model's extension operations.
class WIDGETRY_EXPORT NodetreeProxyModel
    : public QSortFilterProxyModel
    , public INodetreeModelExtension
{
    Q_OBJECT
    Q_INTERFACES(INodetreeModelExtension)
public:
    explicit NodetreeProxyModel(QObject* parent = nullptr);

    NodetreeModel* getNodetreeModel();
    const NodetreeModel* getNodetreeModel() const;
    int getVisibleMatchCount() const { return visibleMatches.size(); }
    int getInvisibleMatchCount() const { return invisibleMatches.size(); }
    // Sets the search text and filters all rows anew in one layout change.
    // (An ordinary filter change removes the rows one range at a time, and a
    // view then walks all its open editors for every range.)
    void setSearchText(const QString& text);
    // Counts the matches of the whole tree anew, as a complete filter pass
    // would; a lazy pass counts only the rows a view has asked for.
    void recountMatches();

    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
    bool filterAcceptsRowItself(int sourceRow, const QModelIndex& sourceParent) const;
    bool hasAcceptedChildren(int sourceRow, const QModelIndex& sourceParent, int depth) const;

    bool IsFavoriteTreeItem(const NodetreeItem* item) const override;
    bool IsFavoriteTreeRoot(const NodetreeItem* item) const override;
    QModelIndex indexForItem(NodetreeItem* item, int column) const override;
    QModelIndex GetFavoritesRootIndex() override;
    void EnablePolling(bool on) override;
    bool GetPolling() const override;
    void EnableViewAllFavorites(bool on) override;
    bool GetViewAllFavorites() const override;
    void SetDeviceAlive(bool alive) override;
    QModelIndex findItem(const NodetreeItem* item, const NodetreeItem* start, int column) const override;
    QModelIndex findItemByFullName(const QString& name, NodetreeItem* start, int column) const override;
    QModelIndex findItemByRole(int role, const QVariant& value, NodetreeItem* start, int column) const override;
    void addTunables(QSharedPointer<Tunables::ITunables> collection, const QString& displayName,
                     const QString& nodemapPath, bool useUtf8) override;
    void rebuildFavoriteItems() override;
    void CreateFavoritesRoot() override;
    bool RemoveFavorite(QModelIndex index) override;
    bool AddFavorite(QSharedPointer<Tunables::IParameter> parameter, int position) override;
    FavoritesData* GetFavorites() override;
    bool MoveFavorite(QModelIndex index, bool up) override;
    bool CanMoveFavorite(QModelIndex index, bool up) const override;
    bool CanAddAsFavorite(QModelIndex index) const override;
    void refresh() override;
    void addChildren(NodetreeINodeItem* item) override;
    void setVisibility(GenApi::EVisibility level) override;
    GenApi::EVisibility getVisibility() const override;
    void setMonitorMode(bool on) override;
    void setGenICamCallbacksEnable(bool on) override;
    bool getGenICamCallbackEnable() const override;
    NodetreeItem* getNodetreeItem(const QModelIndex& index) const override;
    void setHighlighter(NodetreeHighlighter* highlighter) override;
    NodetreeItem* getSearchHelpItem() const override;
    void refreshSpecialItems() override;
    void clear() override;
    void onNodeUpdated(int row, NodetreeINodeItem* item) override;
    void onTimerPoll() override;
    QString GetTunablesName(QSharedPointer<Tunables::ITunables> collection) const override;
    void replaceFavoritesZombies(QSharedPointer<Tunables::ITunables> collection, const QString& nodemapPath) override;
    int getFavoritesIndexFromNodetreeItem(const NodetreeItem* item) const override;
    int getFavoritesIndexFromModelIndex(QModelIndex index) const override;

private:
    void recountBelow(const QModelIndex& sourceParent);

    bool suspendFiltering = false;
    int visibility = GenApi::Guru;
    mutable QHash<QString, bool> visibleMatches;
    mutable QHash<QString, bool> invisibleMatches;
};
