#pragma once

#include "../legacy/NodetreeModelExtension.h"

#include <Tunables/ITunables.h>

#include <QAbstractTableModel>
#include <QList>
#include <QPointer>
#include <QSharedPointer>
#include <QStringList>

class NodetreeHighlighter;

namespace Plugin {
namespace Nodeseeker {
namespace Legacy {
class NodetreeINodeItem;
}
namespace Internal {
namespace Model {

// A flat "Feature" / "Value" table over a list of features given by full
// name. Each row is a feature-tree item of its own, so cells, editors and
// value updates work as in the feature tree. A name that none of the
// collections holds stays in the list as a "missing" row.
class CFeatureTableModel
    : public QAbstractTableModel
    , public Legacy::NodetreeModelSettings
{
    Q_OBJECT
public:
    explicit CFeatureTableModel(QObject* parent = nullptr);
    ~CFeatureTableModel() override;

    // The collections the names are looked up in, with their UTF-8 flags.
    void setCollections(const QList<QPair<QSharedPointer<Tunables::ITunables>, bool>>& collections);
    // Replaces all rows.
    void setFeatures(const QStringList& fullNames);
    QStringList features() const;
    bool isMissing(int row) const;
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

    // The explorer's model interface, as far as a flat table has it.
    QModelIndex indexForItem(::NodetreeItem* item, int column) const override;
    void EnablePolling(bool) override {}
    bool GetPolling() const override { return false; }
    void SetDeviceAlive(bool alive) override { m_deviceAlive = alive; }
    QModelIndex findItem(const ::NodetreeItem* item, const ::NodetreeItem*, int column) const override;
    QModelIndex findItemByFullName(const QString& name, ::NodetreeItem*, int column) const override;
    QModelIndex findItemByRole(int role, const QVariant& value, ::NodetreeItem*, int column) const override;
    void addTunables(QSharedPointer<Tunables::ITunables>, const QString&, const QString&, bool) override {}
    // Replaces all rows by the given items' features.
    void addTunables(QList<QObject*> items, bool utf8Encoded);
    void setParameterFilterList(const QList<Tunables::ParameterName>&) override {}
    QList<QObject*> getParameterFilterList(QList<Tunables::ParameterName>& names) override;
    void setParameterHighlightList(const QList<Tunables::ParameterName>& names) override;
    void setSearchRegExp(QString text) override;
    void setShowUnavailableParameters(const bool&) override {}
    using Legacy::INodetreeModelExtension::refresh;
    void refresh(QList<Tunables::ParameterName> names) override;
    using Legacy::INodetreeModelExtension::addChildren;
    void addChildren(Legacy::NodetreeINodeItem*, QSharedPointer<Tunables::IParameter>) override {}
    ::NodetreeItem* getNodetreeItem(const QModelIndex& index) const override;
    void refreshSpecialItems() override;
    QString GetTunablesName(QSharedPointer<Tunables::ITunables>) const override { return {}; }
    bool setParameterHighlightListRecursive(Legacy::NodetreeINodeItem* item,
                                            const QList<Tunables::ParameterName>& names) override;
    bool setSearchRegExpRecursive(Legacy::NodetreeINodeItem* item, const QString& text) override;
    // Moves the row of from next to the row of to (above it when up).
    void moveFavorite(const QModelIndex& from, const QModelIndex& to, bool up);

public slots:
    void clear() override;
    void onNodeUpdated(int row, ::NodetreeINodeItem* item) override;
    void onTimerPoll() override {}

signals:
    void orderOfItemsChanged(int from, int to);

private:
    struct Row
    {
        QString fullName;
        Legacy::NodetreeINodeItem* item = nullptr; // null: no collection holds the feature
    };
    Legacy::NodetreeINodeItem* makeItem(const QString& fullName);
    void retire(const QList<Row>& rows);
    int rowOf(const ::NodetreeItem* item) const;

    QList<QPair<QSharedPointer<Tunables::ITunables>, bool>> m_collections;
    QList<Row> m_rows;
    // Rows let go of and not yet deleted (they go once control is back in
    // the event loop).
    QList<QPointer<Legacy::NodetreeINodeItem>> m_retired;
    QList<Tunables::ParameterName> m_highlight;
    QString m_search;
    bool m_deviceAlive = true;
};

} // namespace Model
} // namespace Internal
} // namespace Nodeseeker
} // namespace Plugin
