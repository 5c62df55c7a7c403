#pragma once

#include "Widgetry/INodetreeModelExtension.h"
#include "Widgetry/NodeFavorites.h"
#include "Widgetry/WidgetryGlobal.h"

#include <Tunables/ITunables.h>

#include <QAbstractItemModel>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QSharedPointer>
#include <QTimer>
#include <QVector>

class NodetreeItem;
class NodetreeINodeItem;
class NodetreeFavoritesItem;

// The item model of the feature tree: two columns ("Feature", "Value") over
// the node maps of one device. Children of categories are created when a view
// first asks for them; values are polled on a single-shot timer; edits are
// written to the device and failures reported through the error queue.
class WIDGETRY_EXPORT NodetreeModel
    : public QAbstractItemModel
    , public INodetreeModelExtension
{
    Q_OBJECT
    Q_INTERFACES(INodetreeModelExtension)
public:
    struct NodemapListEntry
    {
        QString nodemapPath;
        QSharedPointer<Tunables::ITunables> collection;
    };

    explicit NodetreeModel(QObject* parent = nullptr);
    ~NodetreeModel() override;

    QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex& index) const override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    bool hasChildren(const QModelIndex& parent = QModelIndex()) const override;
    // A category's rows are made when first asked for: until then a view (or
    // proxy) learns that it has rows without making them.
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    QMimeData* mimeData(const QModelIndexList& indexes) const override;
    bool dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                      const QModelIndex& parent) override;
    Qt::DropActions supportedDropActions() const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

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
    QString GetTunablesName(QSharedPointer<Tunables::ITunables> collection) const override;
    void replaceFavoritesZombies(QSharedPointer<Tunables::ITunables> collection, const QString& nodemapPath) override;
    int getFavoritesIndexFromNodetreeItem(const NodetreeItem* item) const override;
    int getFavoritesIndexFromModelIndex(QModelIndex index) const override;
    // The model hands every parameter row it makes the parameter's new
    // snapshots, through one connection per collection rather than one per row.
    bool addParameterRow(NodetreeINodeItem* item) override;
    void removeParameterRow(NodetreeINodeItem* item) override;

    int pollIntervalMs() const { return pollInterval; }

    // Shared by every feature tree of the process.
    static FavoritesData m_favorites;

public slots:
    void clear() override;
    void onNodeUpdated(int row, NodetreeINodeItem* item) override;
    void onTimerPoll() override;

private:
    NodetreeINodeItem* makeParameterItem(const QSharedPointer<Tunables::ITunables>& collection,
                                         const QSharedPointer<Tunables::IParameter>& parameter, const QString& fullName,
                                         NodetreeItem* parent);
    NodetreeItem* itemFromAddress(qint64 address) const;
    void onWatchedParameterDataChanged(QPointer<Tunables::IParameter> parameter,
                                       QSharedPointer<const Tunables::ParameterData> snapshot);
    bool isParameterRow(Tunables::IParameter* parameter, NodetreeINodeItem* item) const;
    void indexNewRows();
    void followCollection(Tunables::ITunables* collection);
    void forgetCollections();

    // The rows of one parameter, in the order they were made (a favorite
    // shows a parameter a second time).
    struct ParameterRows
    {
        NodetreeINodeItem* first = nullptr;
        QVector<NodetreeINodeItem*> more;
    };
    QHash<Tunables::IParameter*, ParameterRows> parameterRows;
    // Rows made since the last snapshot came, in the order they were made
    // (null where one has gone since): a tree of thousands of rows is often
    // built and dropped again before any parameter changes, so rows are
    // sorted into parameterRows only when a snapshot is to be handed out.
    QVector<NodetreeINodeItem*> newRows;
    int newRowsGone = 0;
    // The collections whose watched-parameter signal the model follows.
    QHash<Tunables::ITunables*, QPointer<Tunables::ITunables>> followedCollections;
    QPointer<Tunables::ITunables> lastFollowed;

    NodetreeItem* rootItem = nullptr;
    NodetreeFavoritesItem* favoritesRoot = nullptr;
    NodetreeItem* searchHelpItem = nullptr;
    QList<NodemapListEntry> nodemapList;
    mutable bool dataErrorShown = false;
    GenApi::EVisibility visibility = GenApi::Guru;
    int pollInterval = 300;
    QTimer pollTimer;
    bool polling = false;
    bool deviceAlive = true;
    bool monitorMode = false;
    bool genICamCallbacksEnabled = true;
    bool useUtf8 = false;
    NodetreeHighlighter* highlighter = nullptr;
};
