/*
 * Implements a tree node that stores its values, reports real changes by signal and serves its
 * data by column. The tree is kept twice, in the QObject parent and in the parent's list of
 * children; addChildEntity() updates both, and getRow() and getChildEntity() depend on the list.
 * Copies take over the values but not the place in the tree.
 */
#include "firmwareupdateentity.h"

namespace Plugin {
namespace Flashwright {
namespace Internal {
namespace Entity {

const int CFirmwareUpdateEntity::COLUMN_COUNT = 8;

CFirmwareUpdateEntity::CFirmwareUpdateEntity(QPointer<CFirmwareUpdateEntity> parent) : QObject(parent.data()) {}

// The copy has no QObject parent, so its creator owns it until addChildEntity() hands it to a
// node.
CFirmwareUpdateEntity::CFirmwareUpdateEntity(const CFirmwareUpdateEntity& other) : QObject(nullptr)
{
    copyFields(other);
}

CFirmwareUpdateEntity& CFirmwareUpdateEntity::operator=(const CFirmwareUpdateEntity& other)
{
    if (this != &other)
        copyFields(other);
    return *this;
}

// Writes the members directly, so an assignment emits no change signals. The children are left out
// because two nodes would otherwise list, and in the end delete, the same entities. The update job
// is left out too. A new member has to be added here to become part of copies.
void CFirmwareUpdateEntity::copyFields(const CFirmwareUpdateEntity& other)
{
    m_ptrCameraInfo = other.m_ptrCameraInfo;
    m_selected = other.m_selected;
    m_updateDetails = other.m_updateDetails;
    m_updateStatus = other.m_updateStatus;
    m_updateResult = other.m_updateResult;
    m_selectedFirmware = other.m_selectedFirmware;
    m_entityType = other.m_entityType;
    m_ptrTransportLayerInfo = other.m_ptrTransportLayerInfo;
    m_enabled = other.m_enabled;
}

CFirmwareUpdateEntity::~CFirmwareUpdateEntity()
{
    // Children that also have this node as QObject parent are deleted by the base class destructor
    // right afterwards, which discards the deferred deletion. The null check covers children
    // deleted earlier, whose guarded pointers are still in the list.
    for (const auto& child : m_children)
        if (child)
            child->deleteLater();
}

// Compares the chosen firmware and the parent, nothing else. Two cameras below the same model node
// with the same firmware chosen are equal, so identity has to be tested by pointer, as getRow()
// does.
bool CFirmwareUpdateEntity::operator==(const CFirmwareUpdateEntity& other) const
{
    return m_selectedFirmware == other.m_selectedFirmware && parent() == other.parent();
}

void CFirmwareUpdateEntity::addChildEntity(QPointer<CFirmwareUpdateEntity> child)
{
    // A node listed twice would have two rows, and getRow() would find just the first.
    if (!child || m_children.contains(child))
        return;
    child->setParent(this);
    m_children.append(child);
}

QPointer<CFirmwareUpdateEntity> CFirmwareUpdateEntity::getChildEntity(int row) const
{
    if (row < 0 || row >= m_children.size())
        return nullptr;
    return m_children.at(row);
}

// A node without a parent entity counts as row 0. The result is -1 if the parent does not list
// this node, as after construction with a parent but before addChildEntity().
int CFirmwareUpdateEntity::getRow() const
{
    auto* parentEntity = qobject_cast<CFirmwareUpdateEntity*>(parent());
    if (!parentEntity)
        return 0;
    for (int i = 0; i < parentEntity->m_children.size(); ++i)
        if (parentEntity->m_children.at(i) == this)
            return i;
    return -1;
}

QVariant CFirmwareUpdateEntity::getData(int column) const
{
    // Enabled is 8 and so is COLUMN_COUNT, so asking for it ends here with an invalid value;
    // isEnabled() gives that state.
    if (column < 0 || column >= COLUMN_COUNT)
        return QVariant();
    switch (column) {
    case DisplayName:
        if (m_entityType == TransportLayer)
            return m_ptrTransportLayerInfo ? m_ptrTransportLayerInfo->getFriendlyName() : QString();
        if (!m_ptrCameraInfo)
            return QString();
        // A model node holds a camera info as well, but shows just the model name from it.
        return m_entityType == CameraType ? m_ptrCameraInfo->getModelName() : m_ptrCameraInfo->getFriendlyName();
    case Id:
        if (m_entityType == TransportLayer)
            return m_ptrTransportLayerInfo ? m_ptrTransportLayerInfo->getFullName() : QString();
        return m_ptrCameraInfo ? m_ptrCameraInfo->getFullName() : QString();
    case SelectionStatus:
        return m_selected;
    case CurrentFirmware:
        if (m_entityType != CameraDevice)
            return QVariant();
        // Once an update job is set, the version it gives takes precedence over the one in the
        // camera info.
        if (m_ptrDeviceFirmwareUpdate)
            return m_ptrDeviceFirmwareUpdate->getDeviceVersion();
        return m_ptrCameraInfo ? m_ptrCameraInfo->getCameraVersion() : QString();
    case SelectedFirmware:
        return m_selectedFirmware;
    case UpdateDetails:
        // Handed out as a plain int, while the status and result below keep their enum types in
        // the QVariant.
        return int(m_updateDetails);
    case UpdateStatus:
        return QVariant::fromValue(m_updateStatus);
    case UpdateResult:
        return QVariant::fromValue(m_updateResult);
    default:
        return QVariant();
    }
}

void CFirmwareUpdateEntity::setCameraInfo(Plugin::DeviceRoster::CameraInfoPtr value)
{
    // Compares the objects pointed to, so another shared pointer to the same info is no change.
    if (m_ptrCameraInfo.data() == value.data())
        return;
    m_ptrCameraInfo = value;
    emit cameraInfoChanged(value);
}

void CFirmwareUpdateEntity::setSelected(bool value)
{
    if (m_selected == value)
        return;
    m_selected = value;
    emit selectedChanged(value);
}

void CFirmwareUpdateEntity::setUpdateDetails(Plugin::DeviceRoster::EFirmwareUpdateDirection value)
{
    if (m_updateDetails == value)
        return;
    m_updateDetails = value;
    emit updateDetailsChanged(value);
}

void CFirmwareUpdateEntity::setUpdateStatus(EFirmwareUpdateStatus value)
{
    if (m_updateStatus == value)
        return;
    m_updateStatus = value;
    emit updateStatusChanged(value);
}

void CFirmwareUpdateEntity::setUpdateResult(EUpdateResult value)
{
    if (m_updateResult == value)
        return;
    m_updateResult = value;
    emit updateResultChanged(value);
}

void CFirmwareUpdateEntity::setSelectedFirmware(QString value)
{
    if (m_selectedFirmware == value)
        return;
    m_selectedFirmware = value;
    emit selectedFirmwareChanged(value);
}

void CFirmwareUpdateEntity::setEntityType(EFirmwareUpdateEntityType value)
{
    if (m_entityType == value)
        return;
    m_entityType = value;
    emit entityTypeChanged(value);
}

void CFirmwareUpdateEntity::setTransportLayerInfo(Plugin::DeviceRoster::TransportLayerInfoPtr value)
{
    if (m_ptrTransportLayerInfo.data() == value.data())
        return;
    m_ptrTransportLayerInfo = value;
    emit transportLayerInfoChanged(value);
}

void CFirmwareUpdateEntity::setEnabled(bool value)
{
    if (m_enabled == value)
        return;
    m_enabled = value;
    emit enabledChanged(value);
}

void CFirmwareUpdateEntity::setDeviceFirmwareUpdate(Plugin::DeviceRoster::DeviceFirmwareUpdatePtr value)
{
    if (m_ptrDeviceFirmwareUpdate.data() == value.data())
        return;
    m_ptrDeviceFirmwareUpdate = value;
    emit deviceFirmwareUpdateChanged(value);
}

void CFirmwareUpdateEntity::setChildren(QVector<QPointer<CFirmwareUpdateEntity>> value)
{
    if (m_children == value)
        return;
    // Replaces the list alone: the QObject parents of the nodes stay as they are, and nodes that
    // drop out are not deleted here.
    m_children = value;
    emit childrenChanged(value);
}

} // namespace Entity
} // namespace Internal
} // namespace Flashwright
} // namespace Plugin
