#pragma once

#include "firmwareupdateentity.h"

#include <QAbstractItemModel>
#include <QList>
#include <QMap>

namespace Plugin {
namespace Flashwright {
namespace Internal {
namespace Model {

// The item model of the wizard's camera views over a tree of update
// entities: either transport layer -> camera model -> camera (the camera
// selection) or a flat list of cameras to update. It keeps the ticked
// cameras by full name, which is the order they are updated in.
class CFirmwareUpdateTreeModel : public QAbstractItemModel
{
    Q_OBJECT
public:
    using CFirmwareUpdateEntity = Entity::CFirmwareUpdateEntity;

    explicit CFirmwareUpdateTreeModel(QObject* parent = nullptr);
    ~CFirmwareUpdateTreeModel() override;

    void initializeModel();

    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex& index) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    QHash<int, QByteArray> roleNames() const override;

    void setTransportLayerInfoVector(const QVector<Plugin::DeviceRoster::TransportLayerInfoPtr>& layers);
    // Takes the entities over as the new flat list.
    void setCameraDeviceList(QList<CFirmwareUpdateEntity*> entities);
    QList<QPointer<CFirmwareUpdateEntity>> getSelectedCameraList() const;
    void clearSelectedCamerasMap();
    void updateSelectedCamerasMap(bool selected, QPointer<CFirmwareUpdateEntity> entity);
    // Adds to the counters (callers start them at 0).
    void getModelStatistics(int& failed, int& succeeded, int& skipped) const;
    QModelIndex getModelIndexForCameraId(const QString& transportLayerName, const QString& cameraId, int column) const;
    void setDataRecursivelyByModelName(QPointer<CFirmwareUpdateEntity> entity, const QString& modelName, int column,
                                       const QVariant& value);
    void updateAllNodesBySelection(const QModelIndex& index);
    void updateModelIndices(const QModelIndex& index, QVector<int> roles);

private:
    CFirmwareUpdateEntity* entityOf(const QModelIndex& index) const;
    void replaceRoot();
    void countResults(const CFirmwareUpdateEntity* entity, int& failed, int& succeeded, int& skipped) const;
    QModelIndex findCamera(const CFirmwareUpdateEntity* entity, const QString& transportLayerName,
                           const QString& cameraId, int column) const;

    QPointer<CFirmwareUpdateEntity> m_root;
    QList<QVariant> m_headers;
    QMap<QString, QPointer<CFirmwareUpdateEntity>> m_selectedCameras;
};

} // namespace Model
} // namespace Internal
} // namespace Flashwright
} // namespace Plugin
