#pragma once

#include "MeasuringCamera.h"

#include <GenICam/GCString.h>

#include <QModelIndex>
#include <QString>

#include <string>
#include <vector>

class QTreeWidgetItem;
class QWidget;

namespace Plugin {
namespace Linkbudget {

using FlatTreeItemID = size_t;

// One row of the bandwidth manager: a transport layer, a GigE network
// adapter or a camera, with the camera's last sample.
struct FlatTreeItem
{
    quint64 parentId = 0;
    QString key;
    QString displayName;
    std::vector<quint64> children;
    quint64 imageCount = 0;
    quint64 errorCount = 0;
    double fpsReceived = -1.0;
    double fpsSent = 0.0;
    quint64 payloadBytesPerSecond = 0;
    quint64 bandwidthBytesPerSecond = 0;
    bool cameraDeviceRemoved = false;
    QElapsedTimer countStart; // since counting began; invalid: not counting
    qint64 bandwidthLimit = -1;
    CBandwidthMeasuringCamera* pCamera = nullptr;
    bool isAdapter = false;
    bool isCamera = false;
    bool isGigE = false;
    QSharedPointer<Plugin::DeviceRoster::ICameraInfo> cameraInfo;
    QTreeWidgetItem* pTreeItem = nullptr;
    QSharedPointer<Plugin::DeviceRoster::ICameraInfo> managedDevice;
    QWidget* pEditor = nullptr;

    bool operator==(const QString& other) const { return key == other; }
    bool operator==(const QSharedPointer<Plugin::DeviceRoster::ICameraInfo>& other) const
    {
        return managedDevice && managedDevice.data() == other.data();
    }
    void setSample(const SBandwidthSample& sample);
    // Back to the defaults, keeping the bandwidth limit.
    void resetSample();
};

// The transport layers, GigE adapters and cameras of the roster's last
// enumeration as one flat vector whose items refer to each other by index.
class FlatTree : public QObject
{
    Q_OBJECT
public:
    FlatTree();

    void injectServices(QPointer<Core::Plugin::IPluginInitializer> initializer);
    void setUsableTLNames(GenICam::gcstring_vector names) { m_usableClasses = std::move(names); }
    void refreshTree(CBandwidthMeasuringCameraSet* set,
                     QVector<QSharedPointer<Plugin::DeviceRoster::ICameraInfo>>& managedDevices);
    void clearTree();
    unsigned long addOrFindItem(const QString& key, const QString& displayName, unsigned long parentId);
    unsigned long addDevice(QSharedPointer<Plugin::DeviceRoster::ICameraInfo> cameraInfo, unsigned long parentId,
                            const CBandwidthMeasuringCameraSet* set,
                            const QVector<QSharedPointer<Plugin::DeviceRoster::ICameraInfo>>& managedDevices);
    static QSharedPointer<Plugin::DeviceRoster::ICameraInfo>
    getManagedDevice(const QVector<QSharedPointer<Plugin::DeviceRoster::ICameraInfo>>& managedDevices,
                     QSharedPointer<Plugin::DeviceRoster::ICameraInfo> cameraInfo);
    bool enableCamera(unsigned long index, CBandwidthMeasuringCameraSet* set);
    bool disableCamera(unsigned long index, CBandwidthMeasuringCameraSet* set);
    void Sample();
    void ResetSamples();
    static GenICam::gcstring getAdapterName(const GenICam::gcstring& address);
    static FlatTreeItem* getFlatTreeItemFromIndex(const QModelIndex& index);

    std::vector<FlatTreeItem> items;
    std::string lastError;

private:
    GenICam::gcstring_vector m_usableClasses;
    QSharedPointer<Plugin::DeviceRoster::ICameraEnumerationService> m_enumerationService;
    QPointer<Core::Plugin::IPluginInitializer> m_initializer;
};

} // namespace Linkbudget
} // namespace Plugin
