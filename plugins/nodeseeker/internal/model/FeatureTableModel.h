#pragma once

#include <Tunables/ITunables.h>
#include <Widgetry/INodetreeModelExtension.h>

#include <QAbstractTableModel>
#include <QList>
#include <QPointer>
#include <QSharedPointer>
#include <QStringList>

class NodetreeINodeItem;
class NodetreeHighlighter;

namespace Plugin {
namespace Nodeseeker {
namespace Internal {
namespace Model {

// A flat "Feature" / "Value" table over a list of features given by full
// name. Each row is a feature-tree item of its own, so cells, editors and
// value updates work as in the feature tree. A name that none of the
// collections holds stays in the list as a "missing" row.
class CFeatureTableModel
    : public QAbstractTableModel
    , public INodetreeModelExtension
{
    Q_OBJECT
    Q_INTERFACES(INodetreeModelExtension)
public:
    explicit CFeatureTableModel(QObject* parent = nullptr);
    ~CFeatureTableModel() override;

    // The collections the names are looked up in, with their UTF-8 flags.
    void setCollections(const QList<QPair<QSharedPointer<Tunables::ITunables>, bool>>& collections);
    // Replaces all rows.
    void setFeatures(const QStringList& fullNames);
    QStringList features() const;
    bool isMissing(int row) const;
    // Rows whose features are in the list get the highlight colour.
    void setHighlightList(const QStringList& fullNames);
    // Moves the row `from` to the position `to`; emits orderOfItemsChanged.
    bool moveFeature(int from, int to);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::DropActions supportedDropActions() const override;
    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QModelIndexList& indexes) const override;
    bool canDropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                         const QModelIndex& parent) const override;
    bool dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                      const QModelIndex& parent) override;

    // The feature-tree model interface, as far as a flat table has it.
    bool IsFavoriteTreeItem(const NodetreeItem*) const override { return false; }
    bool IsFavoriteTreeRoot(const NodetreeItem*) const override { return false; }
    QModelIndex indexForItem(NodetreeItem* item, int column) const override;
    QModelIndex GetFavoritesRootIndex() override { return {}; }
    void EnablePolling(bool) override {}
    bool GetPolling() const override { return false; }
    void EnableViewAllFavorites(bool) override {}
    bool GetViewAllFavorites() const override { return false; }
    void SetDeviceAlive(bool alive) override { m_deviceAlive = alive; }
    QModelIndex findItem(const NodetreeItem* item, const NodetreeItem*, int column) const override;
    QModelIndex findItemByFullName(const QString& name, NodetreeItem*, int column) const override;
    QModelIndex findItemByRole(int role, const QVariant& value, NodetreeItem*, int column) const override;
    void addTunables(QSharedPointer<Tunables::ITunables>, const QString&, const QString&, bool) override {}
    void rebuildFavoriteItems() override {}
    void CreateFavoritesRoot() override {}
    bool RemoveFavorite(QModelIndex) override { return false; }
    bool AddFavorite(QSharedPointer<Tunables::IParameter>, int) override { return false; }
    FavoritesData* GetFavorites() override { return nullptr; }
    bool MoveFavorite(QModelIndex, bool) override { return false; }
    bool CanMoveFavorite(QModelIndex, bool) const override { return false; }
    bool CanAddAsFavorite(QModelIndex) const override { return false; }
    void refresh() override;
    void addChildren(NodetreeINodeItem*) override {}
    void setVisibility(GenApi::EVisibility level) override { m_visibility = level; }
    GenApi::EVisibility getVisibility() const override { return m_visibility; }
    void setMonitorMode(bool on) override { m_monitorMode = on; }
    void setGenICamCallbacksEnable(bool on) override { m_callbacksEnabled = on; }
    bool getGenICamCallbackEnable() const override { return m_callbacksEnabled; }
    NodetreeItem* getNodetreeItem(const QModelIndex& index) const override;
    void setHighlighter(NodetreeHighlighter* highlighter) override { m_highlighter = highlighter; }
    NodetreeItem* getSearchHelpItem() const override { return nullptr; }
    void refreshSpecialItems() override {}
    void clear() override;
    void onNodeUpdated(int row, NodetreeINodeItem* item) override;
    void onTimerPoll() override {}
    QString GetTunablesName(QSharedPointer<Tunables::ITunables>) const override { return {}; }
    void replaceFavoritesZombies(QSharedPointer<Tunables::ITunables>, const QString&) override {}
    int getFavoritesIndexFromNodetreeItem(const NodetreeItem*) const override { return -1; }
    int getFavoritesIndexFromModelIndex(QModelIndex) const override { return -1; }

signals:
    void orderOfItemsChanged(int from, int to);

private:
    struct Row
    {
        QString fullName;
        NodetreeINodeItem* item = nullptr; // null: no collection holds the feature
    };
    NodetreeINodeItem* makeItem(const QString& fullName);
    int rowOf(const NodetreeItem* item) const;

    QList<QPair<QSharedPointer<Tunables::ITunables>, bool>> m_collections;
    QList<Row> m_rows;
    // Rows let go of and not yet deleted (they go once control is back in
    // the event loop).
    QList<QPointer<NodetreeINodeItem>> m_retired;
    QStringList m_highlight;
    GenApi::EVisibility m_visibility = GenApi::Guru;
    bool m_deviceAlive = true;
    bool m_monitorMode = false;
    bool m_callbacksEnabled = true;
    NodetreeHighlighter* m_highlighter = nullptr;
};

} // namespace Model
} // namespace Internal
} // namespace Nodeseeker
} // namespace Plugin
