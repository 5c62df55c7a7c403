#pragma once

#include "NodetreeItem.h"

#include <QAbstractItemModel>
#include <QList>
#include <QTimer>

class NodetreeHighlighter;

namespace Plugin {
namespace Nodeseeker {
namespace Legacy {

// The explorer's feature tree: one column over the node maps of one device.
// Below each node map's root item come the features of its "Root" category;
// below a category of that level its features, with the features of deeper
// categories folded in (so the tree is at most three levels deep). Children
// are made when first counted. Use-case and search marks are kept in the
// items, for the category and every category above it.
class NodetreeModel
    : public QAbstractItemModel
    , public NodetreeModelSettings
{
    Q_OBJECT
public:
    struct NodemapListEntry
    {
        QString nodemapName;
        QSharedPointer<Tunables::ITunables> collection;
    };

    explicit NodetreeModel(QObject* parent = nullptr);
    ~NodetreeModel() override;

    QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex& index) const override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    bool hasChildren(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    QMimeData* mimeData(const QModelIndexList& indexes) const override;
    Qt::DropActions supportedDropActions() const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    QModelIndex indexForItem(::NodetreeItem* item, int column) const override;
    void EnablePolling(bool on) override;
    bool GetPolling() const override { return m_polling; }
    void SetDeviceAlive(bool alive) override { m_deviceAlive = alive; }
    QModelIndex findItem(const ::NodetreeItem* item, const ::NodetreeItem* start, int column) const override;
    QModelIndex findItemByFullName(const QString& name, ::NodetreeItem* start, int column) const override;
    QModelIndex findItemByRole(int role, const QVariant& value, ::NodetreeItem* start, int column) const override;
    void addTunables(QSharedPointer<Tunables::ITunables> collection, const QString& rootName, const QString& roleName,
                     bool isUtf8) override;
    void setParameterFilterList(const QList<Tunables::ParameterName>&) override {}
    QList<QObject*> getParameterFilterList(QList<Tunables::ParameterName>& names) override;
    void setParameterHighlightList(const QList<Tunables::ParameterName>& names) override;
    void setSearchRegExp(QString text) override;
    void setShowUnavailableParameters(const bool&) override {}
    using INodetreeModelExtension::refresh;
    void refresh(QList<Tunables::ParameterName> names) override;
    using INodetreeModelExtension::addChildren;
    void addChildren(NodetreeINodeItem* item, QSharedPointer<Tunables::IParameter> parameter) override;
    ::NodetreeItem* getNodetreeItem(const QModelIndex& index) const override;
    void refreshSpecialItems() override;
    QString GetTunablesName(QSharedPointer<Tunables::ITunables>) const override { return {}; }
    bool setParameterHighlightListRecursive(NodetreeINodeItem* item,
                                            const QList<Tunables::ParameterName>& names) override;
    bool setSearchRegExpRecursive(NodetreeINodeItem* item, const QString& text) override;

    const QList<NodemapListEntry>& nodeMaps() const { return m_nodeMaps; }
    bool timerActive() const { return m_timer.isActive(); }

public slots:
    void clear() override;
    void onNodeUpdated(int row, ::NodetreeINodeItem* item) override;
    void onTimerPoll() override;

private:
    NodetreeINodeItem* makeItem(NodetreeINodeItem* parent, QSharedPointer<Tunables::IParameter> parameter,
                                const QString& fullName);
    void findNames(NodetreeINodeItem* item, QList<Tunables::ParameterName>& names, QList<QObject*>& found);

    ::NodetreeItem* m_root = nullptr;
    QList<NodemapListEntry> m_nodeMaps;
    mutable bool m_dataErrorLogged = false;
    int m_pollInterval = 300;
    QTimer m_timer;
    bool m_polling = false;
    bool m_deviceAlive = true;
};

} // namespace Legacy
} // namespace Nodeseeker
} // namespace Plugin
