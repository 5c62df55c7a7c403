/*
 * Declares the node from which the wizard's camera trees are built. Its entity type decides which
 * info pointer getData() reads, so the type and the matching info have to be set before a node
 * shows anything useful. Values go in through the setters, each with its own change signal, and
 * come out either through the getters or by column through getData(). The child list and getRow()
 * give the position that a tree model needs.
 */
#pragma once

#include <DeviceRoster/DeviceInfo.h>
#include <DeviceRoster/FirmwareUpdate.h>

#include <QObject>
#include <QPointer>
#include <QSharedPointer>
#include <QVariant>
#include <QVector>

namespace Plugin {
namespace Flashwright {
namespace Internal {
namespace Entity {

// One node of the wizard's camera trees: a transport layer, a camera model
// (the cameras of one model on one transport layer) or a camera, with its
// selection, the update chosen for it and the progress and outcome of that
// update. The QObject parent is the parent entity.
class CFirmwareUpdateEntity : public QObject
{
    Q_OBJECT
    Q_PROPERTY(EFirmwareUpdateEntityType entityType READ getEntityType WRITE setEntityType NOTIFY entityTypeChanged)
    Q_PROPERTY(Plugin::DeviceRoster::TransportLayerInfoPtr ptrTransportLayerInfo READ getTransportLayerInfo WRITE
                   setTransportLayerInfo NOTIFY transportLayerInfoChanged)
    Q_PROPERTY(Plugin::DeviceRoster::CameraInfoPtr ptrCameraInfo READ getCameraInfo WRITE setCameraInfo NOTIFY
                   cameraInfoChanged)
    Q_PROPERTY(bool selected READ isSelected WRITE setSelected NOTIFY selectedChanged)
    Q_PROPERTY(
        QString selectedFirmware READ getSelectedFirmware WRITE setSelectedFirmware NOTIFY selectedFirmwareChanged)
    Q_PROPERTY(Plugin::DeviceRoster::EFirmwareUpdateDirection updateDetails READ getUpdateDetails WRITE setUpdateDetails
                   NOTIFY updateDetailsChanged)
    Q_PROPERTY(EFirmwareUpdateStatus updateStatus READ getUpdateStatus WRITE setUpdateStatus NOTIFY updateStatusChanged)
    Q_PROPERTY(EUpdateResult updateResult READ getUpdateResult WRITE setUpdateResult NOTIFY updateResultChanged)
    Q_PROPERTY(bool enabled READ isEnabled WRITE setEnabled NOTIFY enabledChanged)
    Q_PROPERTY(Plugin::DeviceRoster::DeviceFirmwareUpdatePtr ptrDeviceFirmwareUpdate READ getDeviceFirmwareUpdate WRITE
                   setDeviceFirmwareUpdate NOTIFY deviceFirmwareUpdateChanged)
    Q_PROPERTY(
        QVector<QPointer<CFirmwareUpdateEntity>> children READ getChildren WRITE setChildren NOTIFY childrenChanged)

public:
    // The values 0 to 7 double as column numbers for getData(), while Enabled lies just beyond
    // them. A new column needs its value here, a case in getData() and a higher COLUMN_COUNT, and
    // Enabled has to move up to stay outside the range.
    enum ECameraUpdateModelRole
    {
        DisplayName = 0,
        Id = 1,
        SelectionStatus = 2,
        CurrentFirmware = 3,
        SelectedFirmware = 4,
        UpdateDetails = 5,
        UpdateStatus = 6,
        UpdateResult = 7,
        Enabled = 8
    };
    Q_ENUM(ECameraUpdateModelRole)
    enum EFirmwareUpdateStatus
    {
        // The status of a new entity.
        Waiting = 0,
        Updating = 1,
        Complete = 2
    };
    Q_ENUM(EFirmwareUpdateStatus)
    enum EUpdateResult
    {
        OK = 0,
        Failed = 1,
        // Also the result a new entity starts with, so an entity whose result was never set does
        // not pass for OK.
        Skipped = 2
    };
    Q_ENUM(EUpdateResult)
    enum EFirmwareUpdateEntityType
    {
        // The type of a new entity. For it getData() takes the name and the ID from the transport
        // layer info and ignores the camera info.
        TransportLayer = 0,
        CameraType = 1,
        // The only type with a value in the CurrentFirmware column; the others give an invalid
        // QVariant there.
        CameraDevice = 2
    };
    Q_ENUM(EFirmwareUpdateEntityType)

    // Columns shown by the views (DisplayName to UpdateResult).
    static const int COLUMN_COUNT;

    // Sets the QObject parent and nothing more. The parent does not list the new node until
    // addChildEntity() is called on it.
    explicit CFirmwareUpdateEntity(QPointer<CFirmwareUpdateEntity> parent);
    // A copy without parent, children and update job.
    CFirmwareUpdateEntity(const CFirmwareUpdateEntity& other);
    // Keeps this entity's own parent, children and update job and takes over the rest without
    // emitting signals.
    CFirmwareUpdateEntity& operator=(const CFirmwareUpdateEntity& other);
    ~CFirmwareUpdateEntity() override;
    // Looks at the selected firmware and the parent only, so a difference in status, result or
    // selection goes unnoticed.
    bool operator==(const CFirmwareUpdateEntity& other) const;
    bool operator!=(const CFirmwareUpdateEntity& other) const { return !(*this == other); }

    Plugin::DeviceRoster::CameraInfoPtr getCameraInfo() const { return m_ptrCameraInfo; }
    bool isSelected() const { return m_selected; }
    Plugin::DeviceRoster::EFirmwareUpdateDirection getUpdateDetails() const { return m_updateDetails; }
    EFirmwareUpdateStatus getUpdateStatus() const { return m_updateStatus; }
    EUpdateResult getUpdateResult() const { return m_updateResult; }
    QString getSelectedFirmware() const { return m_selectedFirmware; }
    EFirmwareUpdateEntityType getEntityType() const { return m_entityType; }
    Plugin::DeviceRoster::TransportLayerInfoPtr getTransportLayerInfo() const { return m_ptrTransportLayerInfo; }
    bool isEnabled() const { return m_enabled; }
    Plugin::DeviceRoster::DeviceFirmwareUpdatePtr getDeviceFirmwareUpdate() const { return m_ptrDeviceFirmwareUpdate; }
    // A copy of the list. It can contain null pointers for children that were deleted elsewhere,
    // and getChildCount() counts those too.
    QVector<QPointer<CFirmwareUpdateEntity>> getChildren() const { return m_children; }

    // Becomes the QObject parent of the child and appends it as the last row. Null and a child
    // already listed are ignored.
    void addChildEntity(QPointer<CFirmwareUpdateEntity> child);
    // Returns null for a row outside 0 to getChildCount() - 1.
    QPointer<CFirmwareUpdateEntity> getChildEntity(int row) const;
    int getChildCount() const { return m_children.size(); }
    int getColumnCount() const { return COLUMN_COUNT; }
    int getRow() const;
    // Gives an invalid QVariant for a column out of range, but an empty string where the info
    // needed for a name or ID is missing.
    QVariant getData(int column) const;

public Q_SLOTS:
    // This setter and those below return early if the value is unchanged. A change signal that
    // leads back to its own setter therefore stops after one round.
    void setCameraInfo(Plugin::DeviceRoster::CameraInfoPtr ptrCameraInfo);
    void setSelected(bool selected);
    void setUpdateDetails(Plugin::DeviceRoster::EFirmwareUpdateDirection updateDetails);
    void setUpdateStatus(EFirmwareUpdateStatus updateStatus);
    void setUpdateResult(EUpdateResult updateResult);
    void setSelectedFirmware(QString selectedFirmware);
    void setEntityType(EFirmwareUpdateEntityType entityType);
    void setTransportLayerInfo(Plugin::DeviceRoster::TransportLayerInfoPtr ptrTransportLayerInfo);
    void setEnabled(bool enabled);
    void setDeviceFirmwareUpdate(Plugin::DeviceRoster::DeviceFirmwareUpdatePtr ptrDeviceFirmwareUpdate);
    // Unlike addChildEntity(), this does not touch the parents of the nodes, and it does emit
    // childrenChanged().
    void setChildren(QVector<QPointer<CFirmwareUpdateEntity>> children);

Q_SIGNALS:
    void cameraInfoChanged(Plugin::DeviceRoster::CameraInfoPtr ptrCameraInfo);
    void selectedChanged(bool selected);
    void updateDetailsChanged(Plugin::DeviceRoster::EFirmwareUpdateDirection updateDetails);
    void updateStatusChanged(EFirmwareUpdateStatus updateStatus);
    void updateResultChanged(EUpdateResult updateResult);
    void selectedFirmwareChanged(QString selectedFirmware);
    void entityTypeChanged(EFirmwareUpdateEntityType entityType);
    void transportLayerInfoChanged(Plugin::DeviceRoster::TransportLayerInfoPtr ptrTransportLayerInfo);
    void enabledChanged(bool enabled);
    void deviceFirmwareUpdateChanged(Plugin::DeviceRoster::DeviceFirmwareUpdatePtr ptrDeviceFirmwareUpdate);
    // Comes from setChildren() only; addChildEntity() extends the list without it.
    void childrenChanged(QVector<QPointer<CFirmwareUpdateEntity>> children);

private:
    // Shared by the copy constructor and the assignment, so that both carry over the same members.
    void copyFields(const CFirmwareUpdateEntity& other);

    // Read for model and camera nodes; while it is null their name and ID are empty strings.
    Plugin::DeviceRoster::CameraInfoPtr m_ptrCameraInfo;
    bool m_selected = false;
    Plugin::DeviceRoster::EFirmwareUpdateDirection m_updateDetails =
        Plugin::DeviceRoster::EFirmwareUpdateDirection::Unknown;
    EFirmwareUpdateStatus m_updateStatus = Waiting;
    EUpdateResult m_updateResult = Skipped;
    QString m_selectedFirmware;
    EFirmwareUpdateEntityType m_entityType = TransportLayer;
    Plugin::DeviceRoster::TransportLayerInfoPtr m_ptrTransportLayerInfo;
    // Guarded pointers: an entry turns null when its child is deleted elsewhere, but it keeps its
    // row.
    QVector<QPointer<CFirmwareUpdateEntity>> m_children;
    bool m_enabled = true;
    // Belongs to this node alone and is not copied. While it is set, the current firmware shown
    // for a camera is the version it gives.
    Plugin::DeviceRoster::DeviceFirmwareUpdatePtr m_ptrDeviceFirmwareUpdate;
};

} // namespace Entity
} // namespace Internal
} // namespace Flashwright
} // namespace Plugin
