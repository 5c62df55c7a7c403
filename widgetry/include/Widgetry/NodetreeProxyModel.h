#pragma once

#include "Widgetry/INodetreeModelExtension.h"
#include "Widgetry/WidgetryGlobal.h"

#include <QHash>
#include <QRegExp>
#include <QSortFilterProxyModel>

#include <functional>

class NodetreeModel;
class NodetreeINodeItem;

// Decides which rows of the feature tree model the view shows: a row that
// matches the search text and is visible at the user level, or whose
// ancestor or descendant does. Counts the distinct matching features while
// it filters. A category whose rows are not made yet is judged from the node
// map, so that filtering makes no rows. Forwards the model's extension
// operations.
class WIDGETRY_EXPORT NodetreeProxyModel
    : public QSortFilterProxyModel
    , public INodetreeModelExtension
{
    Q_OBJECT
    Q_INTERFACES(INodetreeModelExtension)
public:
    explicit NodetreeProxyModel(QObject* parent = nullptr);

    void setSourceModel(QAbstractItemModel* source) override;
    NodetreeModel* getNodetreeModel();
    const NodetreeModel* getNodetreeModel() const;
    int getVisibleMatchCount() const { return visibleMatches.size(); }
    int getInvisibleMatchCount() const { return invisibleMatches.size(); }
    // Sets the search text and filters all rows anew in one layout change.
    // (An ordinary filter change removes the rows one range at a time, and
    // the model then walks all its persistent indexes for every range.)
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
    QRegExp expressionInForce() const;
    // The rule for one row: shown at the user level and matching the search
    // text; counted as a match when count is set.
    bool judge(const QString& name, bool category, int itemLevel, bool shownAtGuru,
               const std::function<QString()>& shownText, const QRegExp& expression, bool count) const;
    // Whether a feature below the category is shown, from the node map;
    // known is false when the node map could not tell.
    bool nodeMapHolds(const NodetreeINodeItem& category, bool& known) const;
    bool categoryHolds(Tunables::ITunables& collection, const QString& fullName, const QRegExp& expression) const;
    bool holdsAmong(Tunables::ITunables& collection, const QList<QSharedPointer<Tunables::IParameter>>& children,
                    const QString& fullName, const QRegExp& expression) const;
    void forgetVerdicts();

    bool suspendFiltering = false;
    // Set while setSearchText stores a new text: rows are judged by the
    // expression that was in force before (frozenExpression).
    bool filterFrozen = false;
    QRegExp frozenExpression;
    // While the source model inserts rows: the expression that was in force
    // when it announced them.
    int insertionDepth = 0;
    QRegExp insertionExpression;
    QMetaObject::Connection insertionStarts;
    QMetaObject::Connection insertionEnds;
    int visibility = GenApi::Guru;
    mutable QHash<QString, bool> visibleMatches;
    mutable QHash<QString, bool> invisibleMatches;
    // Categories judged from the node map (by full name), for the user level
    // and search text they were judged at.
    mutable QHash<QString, bool> verdicts;
    mutable int verdictLevel = -1;
    mutable QRegExp verdictExpression;
};
