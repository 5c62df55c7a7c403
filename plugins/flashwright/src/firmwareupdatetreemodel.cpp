/*
 * Presents a tree of entities through Qt's item model interface: an index carries its entity's
 * pointer, entityOf() turns it back, and the invalid index stands for the hidden root. The two
 * list setters rebuild the tree inside a model reset. A camera's tick is held twice, as the
 * entity's selected flag and as an entry in m_selectedCameras, and setData() changes both
 * together. After that, updateAllNodesBySelection() carries the tick to related nodes and disables
 * or enables the other camera models.
 */
#include "firmwareupdatetreemodel.h"

#include <Utils/Format.h>

#include <QMultiHash>

namespace Plugin {
namespace Flashwright {
namespace Internal {
namespace Model {

using Entity::CFirmwareUpdateEntity;

CFirmwareUpdateTreeModel::CFirmwareUpdateTreeModel(QObject* parent)
    : QAbstractItemModel(parent), m_root(new CFirmwareUpdateEntity(nullptr))
{
    initializeModel();
}

CFirmwareUpdateTreeModel::~CFirmwareUpdateTreeModel()
{
    m_selectedCameras.clear();
    if (m_root)
        m_root->deleteLater();
}

void CFirmwareUpdateTreeModel::initializeModel()
{
    // The position in this list is the column number headerData() looks up. The entries are
    // appended, so a second call would double the list.
    m_headers << QObject::tr("Cameras") << QStringLiteral("Id") << QStringLiteral("SelectionStatus")
              << QObject::tr("Current Firmware") << QObject::tr("Firmware Selected") << QObject::tr("Details")
              << QObject::tr("Details") << QObject::tr("Details") << QStringLiteral("Enabled");
}

CFirmwareUpdateEntity* CFirmwareUpdateTreeModel::entityOf(const QModelIndex& index) const
{
    if (!index.isValid())
        return m_root.data();
    // Works only for indexes made by this model and only while the entity lives; a model reset is
    // what tells views to drop theirs.
    return static_cast<CFirmwareUpdateEntity*>(index.internalPointer());
}

int CFirmwareUpdateTreeModel::columnCount(const QModelIndex&) const { return CFirmwareUpdateEntity::COLUMN_COUNT; }

int CFirmwareUpdateTreeModel::rowCount(const QModelIndex& parent) const
{
    // By Qt's convention only column 0 has children; otherwise each cell of a row would repeat the
    // subtree.
    if (parent.column() > 0)
        return 0;
    const CFirmwareUpdateEntity* entity = entityOf(parent);
    return entity ? entity->getChildCount() : 0;
}

QModelIndex CFirmwareUpdateTreeModel::index(int row, int column, const QModelIndex& parent) const
{
    if (!hasIndex(row, column, parent))
        return QModelIndex();
    const CFirmwareUpdateEntity* entity = entityOf(parent);
    if (!entity)
        return QModelIndex();
    QPointer<CFirmwareUpdateEntity> child = entity->getChildEntity(row);
    return child ? createIndex(row, column, child.data()) : QModelIndex();
}

QModelIndex CFirmwareUpdateTreeModel::parent(const QModelIndex& index) const
{
    if (!index.isValid())
        return QModelIndex();
    // The tree follows the QObject parents. A top-level entity has the root as its parent, and the
    // root has no index of its own, so the invalid index is returned.
    auto* parentEntity = qobject_cast<CFirmwareUpdateEntity*>(entityOf(index)->parent());
    if (!parentEntity || parentEntity == m_root)
        return QModelIndex();
    return createIndex(parentEntity->getRow(), 0, parentEntity);
}

QVariant CFirmwareUpdateTreeModel::data(const QModelIndex& index, int role) const
{
    // The name column's tool tip gives the name whole where the column cuts it.
    const bool nameTip = role == Qt::ToolTipRole && index.isValid() && index.column() == 0;
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole && !nameTip))
        return QVariant();
    const CFirmwareUpdateEntity* entity = entityOf(index);
    if (!entity)
        return QVariant();
    // Tool tips read markup: the camera's name is put in as text, on one
    // line as a plain tool tip would show it.
    if (nameTip)
        return Utils::textToolTip(entity->getData(index.column()).toString(), true);
    return entity->getData(index.column());
}

QVariant CFirmwareUpdateTreeModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= m_headers.size())
        return QVariant();
    return m_headers.at(section);
}

Qt::ItemFlags CFirmwareUpdateTreeModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags result = QAbstractItemModel::flags(index);
    const CFirmwareUpdateEntity* entity = entityOf(index);
    if (index.column() == 0 && entity && entity->getEntityType() != CFirmwareUpdateEntity::TransportLayer)
        result |= Qt::ItemIsEditable;
    return result;
}

bool CFirmwareUpdateTreeModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (role != Qt::EditRole || !index.isValid())
        return false;
    QPointer<CFirmwareUpdateEntity> entity = entityOf(index);
    if (!entity)
        return false;
    switch (index.column()) {
    // An edit of either column sets the tick; the name itself is not written. Model nodes pass
    // through here too, but updateSelectedCamerasMap() lets only cameras into the map.
    case CFirmwareUpdateEntity::DisplayName:
    case CFirmwareUpdateEntity::SelectionStatus:
        entity->setSelected(value.toBool());
        updateSelectedCamerasMap(value.toBool(), entity);
        break;
    case CFirmwareUpdateEntity::SelectedFirmware:
        entity->setSelectedFirmware(value.toString());
        break;
    case CFirmwareUpdateEntity::UpdateStatus:
        entity->setUpdateStatus(CFirmwareUpdateEntity::EFirmwareUpdateStatus(value.toInt()));
        break;
    case CFirmwareUpdateEntity::UpdateResult:
        entity->setUpdateResult(CFirmwareUpdateEntity::EUpdateResult(value.toInt()));
        break;
    default:
        return false;
    }
    emit dataChanged(index, index, {index.column()});
    return true;
}

QHash<int, QByteArray> CFirmwareUpdateTreeModel::roleNames() const
{
    return {{0, "DisplayName"},      {1, "Id"},
            {2, "SelectionStatus"},  {3, "CurrentFirmware"},
            {4, "SelectedFirmware"}, {5, "UpdateDetails"},
            {6, "UpdateStatus"},     {7, "UpdateResult"},
            {8, "Enabled"}};
}

void CFirmwareUpdateTreeModel::replaceRoot()
{
    // The map's pointers would turn null with the old entities, yet their keys would stay and
    // getSelectedCameraList() would return null entries. Call this only inside a model reset,
    // since existing indexes still point into the tree deleted here.
    m_selectedCameras.clear();
    delete m_root.data();
    m_root = new CFirmwareUpdateEntity(nullptr);
}

void CFirmwareUpdateTreeModel::setTransportLayerInfoVector(
    const QVector<Plugin::DeviceRoster::TransportLayerInfoPtr>& layers)
{
    beginResetModel();
    replaceRoot();
    for (const auto& layer : layers) {
        if (!layer)
            continue;
        const auto cameras = layer->getCameraInfoList();
        if (cameras.isEmpty())
            continue;
        QPointer<CFirmwareUpdateEntity> layerEntity = new CFirmwareUpdateEntity(m_root);
        layerEntity->setEntityType(CFirmwareUpdateEntity::TransportLayer);
        layerEntity->setTransportLayerInfo(layer);
        // Cameras are grouped by model name first. The hash has no useful order, so models keeps
        // the names as first seen: cameras A1, B1, A2 give the groups A, B. values() returns the
        // latest insert first, so A's children are added as A2, then A1.
        QMultiHash<QString, CFirmwareUpdateEntity*> byModel;
        QStringList models;
        for (const auto& camera : cameras) {
            auto* cameraEntity = new CFirmwareUpdateEntity(nullptr);
            cameraEntity->setEntityType(CFirmwareUpdateEntity::CameraDevice);
            cameraEntity->setCameraInfo(camera);
            cameraEntity->setTransportLayerInfo(layer);
            byModel.insert(camera->getModelName(), cameraEntity);
            if (!models.contains(camera->getModelName()))
                models << camera->getModelName();
        }
        for (const QString& model : models) {
            const QList<CFirmwareUpdateEntity*> members = byModel.values(model);
            QPointer<CFirmwareUpdateEntity> modelEntity = new CFirmwareUpdateEntity(layerEntity);
            modelEntity->setEntityType(CFirmwareUpdateEntity::CameraType);
            // The model node borrows its first member's info, so that comparisons by model name
            // work on it as on a camera. The list is never empty, as each name was inserted with a
            // camera.
            modelEntity->setCameraInfo(members.first()->getCameraInfo());
            modelEntity->setTransportLayerInfo(layer);
            for (CFirmwareUpdateEntity* member : members)
                modelEntity->addChildEntity(member);
            layerEntity->addChildEntity(modelEntity);
        }
        m_root->addChildEntity(layerEntity);
    }
    endResetModel();
}

void CFirmwareUpdateTreeModel::setCameraDeviceList(QList<CFirmwareUpdateEntity*> entities)
{
    beginResetModel();
    // Comes before the new entities are added: one that is still parented in the old tree would be
    // deleted with it.
    replaceRoot();
    for (CFirmwareUpdateEntity* entity : entities) {
        m_root->addChildEntity(entity);
        // Entities may arrive already ticked; the map was just emptied and has to be filled from
        // their flags.
        if (entity && entity->isSelected())
            updateSelectedCamerasMap(true, entity);
    }
    endResetModel();
}

QList<QPointer<CFirmwareUpdateEntity>> CFirmwareUpdateTreeModel::getSelectedCameraList() const
{
    return m_selectedCameras.values();
}

void CFirmwareUpdateTreeModel::clearSelectedCamerasMap() { m_selectedCameras.clear(); }

void CFirmwareUpdateTreeModel::updateSelectedCamerasMap(bool selected, QPointer<CFirmwareUpdateEntity> entity)
{
    // Model and layer nodes are turned away, so the map holds cameras only, whatever node the
    // caller passes.
    if (!entity || entity->getEntityType() != CFirmwareUpdateEntity::CameraDevice || !entity->getCameraInfo())
        return;
    const QString key = entity->getCameraInfo()->getFullName();
    if (selected)
        m_selectedCameras.insert(key, entity);
    else
        m_selectedCameras.remove(key);
}

void CFirmwareUpdateTreeModel::countResults(const CFirmwareUpdateEntity* entity, int& failed, int& succeeded,
                                            int& skipped) const
{
    // Only camera nodes are counted; other nodes are descended into, so the same walk serves the
    // three-level tree and the flat list. A camera with another result adds to no counter.
    for (const auto& child : entity->getChildren()) {
        if (!child)
            continue;
        if (child->getEntityType() == CFirmwareUpdateEntity::CameraDevice) {
            switch (child->getUpdateResult()) {
            case CFirmwareUpdateEntity::Failed:
                ++failed;
                break;
            case CFirmwareUpdateEntity::OK:
                ++succeeded;
                break;
            case CFirmwareUpdateEntity::Skipped:
                ++skipped;
                break;
            }
        } else {
            countResults(child, failed, succeeded, skipped);
        }
    }
}

void CFirmwareUpdateTreeModel::getModelStatistics(int& failed, int& succeeded, int& skipped) const
{
    if (m_root)
        countResults(m_root, failed, succeeded, skipped);
}

QModelIndex CFirmwareUpdateTreeModel::findCamera(const CFirmwareUpdateEntity* entity, const QString& transportLayerName,
                                                 const QString& cameraId, int column) const
{
    if (!entity || column < 0 || column > 7)
        return QModelIndex();
    // A childless node is compared by camera name only. In the flat list transportLayerName
    // therefore plays no part; in the full tree the test below has already cut off the branches of
    // other layers.
    if (entity->getChildCount() == 0) {
        if (entity->getEntityType() == CFirmwareUpdateEntity::CameraDevice && entity->getCameraInfo()
            && entity->getCameraInfo()->getFullName() == cameraId)
            return createIndex(entity->getRow(), column, const_cast<CFirmwareUpdateEntity*>(entity));
        return QModelIndex();
    }
    if (entity->getTransportLayerInfo() && entity->getTransportLayerInfo()->getFullName() != transportLayerName)
        return QModelIndex();
    for (const auto& child : entity->getChildren()) {
        const QModelIndex found = findCamera(child, transportLayerName, cameraId, column);
        if (found.isValid())
            return found;
    }
    return QModelIndex();
}

QModelIndex CFirmwareUpdateTreeModel::getModelIndexForCameraId(const QString& transportLayerName,
                                                               const QString& cameraId, int column) const
{
    return findCamera(m_root, transportLayerName, cameraId, column);
}

// Handles just two columns and ignores the rest. For Enabled it touches the other models and
// inverts the value: with model A and true, the nodes of B become disabled and those of A stay as
// they are. For SelectionStatus it touches the named model's nodes, whatever layer they are under.
// It emits no signal, so callers follow up with updateModelIndices().
void CFirmwareUpdateTreeModel::setDataRecursivelyByModelName(QPointer<CFirmwareUpdateEntity> entity,
                                                             const QString& modelName, int column,
                                                             const QVariant& value)
{
    if (!entity)
        return;
    const auto type = entity->getEntityType();
    if (entity->parent() && type != CFirmwareUpdateEntity::TransportLayer && column >= 0 && column <= 8
        && entity->getCameraInfo()) {
        const bool sameModel = entity->getCameraInfo()->getModelName() == modelName;
        if (!sameModel && column == CFirmwareUpdateEntity::Enabled) {
            entity->setEnabled(!value.toBool());
        } else if (sameModel && column == CFirmwareUpdateEntity::SelectionStatus
                   && entity->isSelected() != value.toBool()) {
            entity->setSelected(value.toBool());
            updateSelectedCamerasMap(value.toBool(), entity);
        }
    }
    for (const auto& child : entity->getChildren())
        setDataRecursivelyByModelName(child, modelName, column, value);
}

// Expects the new tick to be in the entity already, so call setData() first.
void CFirmwareUpdateTreeModel::updateAllNodesBySelection(const QModelIndex& index)
{
    QPointer<CFirmwareUpdateEntity> entity = index.isValid() ? entityOf(index) : nullptr;
    if (!entity || entity->getEntityType() == CFirmwareUpdateEntity::TransportLayer || !entity->getCameraInfo())
        return;
    const bool selected = entity->isSelected();
    const QString model = entity->getCameraInfo()->getModelName();
    if (entity->getEntityType() == CFirmwareUpdateEntity::CameraType) {
        // Ticking model A disables the nodes of other models, then ticks A and its cameras under
        // all transport layers and puts those cameras in the map; unticking reverses both.
        setDataRecursivelyByModelName(m_root, model, CFirmwareUpdateEntity::Enabled, selected);
        setDataRecursivelyByModelName(m_root, model, CFirmwareUpdateEntity::SelectionStatus, selected);
        updateModelIndices(QModelIndex(), {0, 8, 2});
        return;
    }
    auto* modelEntity = qobject_cast<CFirmwareUpdateEntity*>(entity->parent());
    if (!modelEntity)
        return;
    bool otherSelected = false;
    for (const auto& sibling : modelEntity->getChildren())
        if (sibling && sibling != entity && sibling->isSelected())
            otherSelected = true;
    // The model node follows its cameras and changes only with the first tick and the last untick.
    // With cameras A1 and A2: ticking A1 ticks the node and disables other models, ticking A2
    // changes nothing more, unticking A1 leaves the node alone as A2 is still ticked, and
    // unticking A2 clears it and enables the others again.
    if ((selected && !modelEntity->isSelected()) || (!selected && !otherSelected)) {
        modelEntity->setSelected(selected);
        setDataRecursivelyByModelName(m_root, model, CFirmwareUpdateEntity::Enabled, selected);
        updateModelIndices(QModelIndex(), {0, 8});
    }
}

// Walks the rows below the index depth first and signals column 0 of each. The invalid index
// itself is not signalled, so starting from it refreshes the whole tree.
void CFirmwareUpdateTreeModel::updateModelIndices(const QModelIndex& index, QVector<int> roles)
{
    if (index.isValid())
        emit dataChanged(index, index, roles);
    for (int row = 0; row < rowCount(index); ++row)
        updateModelIndices(this->index(row, 0, index), roles);
}

} // namespace Model
} // namespace Internal
} // namespace Flashwright
} // namespace Plugin
