#pragma once

#include "FlatTree.h"

#include <QDateTime>
#include <QIcon>
#include <QSignalMapper>
#include <QTreeWidget>

class QSettings;

namespace Plugin {
namespace Linkbudget {

// The bandwidth manager's tree: transport layers, GigE adapters and cameras
// with their measured rates; checking a camera enables it for measuring.
// Carries the GigE optimisation.
class BandwidthTreeWidget : public QTreeWidget
{
    Q_OBJECT
public:
    struct SOptimizationResult
    {
        bool packetSizeChanged = false;
        bool frameTransmissionDelayChanged = false;
        bool interPacketDelayChanged = false;
        bool noJumboFrames = false;
        bool bandwidthNotReached = false;
        bool defaultPacketSizeSet = false;
        // The camera's device-link throughput limit, which gives it its
        // share, differs before and after.
        bool throughputLimitChanged = false;
        // The packet size was left as it was: the camera grabs, and the
        // probe would take its stream channel.
        bool packetSizeNotProbedGrabbing = false;
        // The probe ran and failed (the log says why).
        bool packetSizeProbeFailed = false;

        SOptimizationResult& operator|=(const SOptimizationResult& other);
    };

    explicit BandwidthTreeWidget(QWidget* parent = nullptr);
    ~BandwidthTreeWidget() override;

    void restoreLayout(const QSettings* settings);
    void saveLayout(QSettings* settings) const;
    void injectServices(QPointer<Core::Plugin::IPluginInitializer> initializer);
    void setPreopenedDevices(QVector<Plugin::DeviceRoster::CameraInfoPtr> devices) { m_preopened = std::move(devices); }
    bool setUsableDeviceClasses(const GenICam::gcstring_vector& deviceClasses);

    void StartMeasuring();
    void StopMeasuring();
    void Sample();
    void ResetSamples();
    void UpdateSampleDataView();
    void UpdateSampleDataViewRow(size_t index);
    bool EnableCamera(size_t index);
    bool EnableCamera(const QString& key);
    void DisableCamera(size_t index);
    void DisableCamera(const QString& key);
    void RemoveExternallyManagedZeltoDevice(Plugin::DeviceRoster::CameraInfoPtr device);
    void RemoveExternallyManagedZeltoDevice(QString key);
    unsigned countCameras() const;
    unsigned countEnabledCameras() const;
    unsigned countEnabledGigECameras() const;
    unsigned countGigECameras() const;
    QVector<size_t> enabledCameras() const;
    int getSelectedItemType() const;
    bool getSelectedItemFeatureValue(long long& value) const;
    QString getSelectedItemDisplayName() const;
    bool CheckTriggerState(QList<QString>* softwareTriggered, QList<QString>* hardwareTriggered);
    void closePersistentEditor(QTreeWidgetItem* item, int column);
    void OptimizeGigESettings(size_t index, double shareMBps, unsigned int position, SOptimizationResult* result);

    const FlatTree* flatTree() const { return m_flatTree; }

public Q_SLOTS:
    void refreshTree();
    void clear();
    void OptimizeAllGigE();

Q_SIGNALS:
    void cameraChecked(size_t index, Plugin::DeviceRoster::CameraInfoPtr pInstantCamera, Qt::CheckState checkState);
    void errorOccurred(QString source, QString message, QDateTime timestamp);
    void optimizedGigECamera(Plugin::Linkbudget::BandwidthTreeWidget::SOptimizationResult result);
    void optimizeAllGigEStarted();
    void optimizeGigEStarted();
    // A camera this view held by itself left the enumeration (unplugged):
    // its row and its measuring went with the refresh, and nobody else had
    // it open to notice.
    void heldCameraVanished(QString friendlyName);

protected Q_SLOTS:
    void onItemChanged(QTreeWidgetItem* pItem, int column);
    void onAddGigEButtonTimer();
    void onOptimizeButton(int buttonId);
    void optimizeGigEAdapter(Plugin::Linkbudget::FlatTreeItemID adapterId, bool onlySelected);
    void updateButtonStates();
    void updateButtonState(Plugin::Linkbudget::FlatTreeItemID adapterId);

private:
    // One message in the bandwidth manager's log: an optimization step threw.
    void optimizationFailed(const QString& source, const QString& text);
    void populateTreeFromFlatTreeData();
    int addChildItems(const FlatTreeItem* item, QTreeWidgetItem* parent);
    // Widens the camera column to its widest name.
    void fitCameraColumn();
    bool isRowChecked(quint64 index) const;
    void scheduleButtonUpdate();

    FlatTree* m_flatTree;
    CBandwidthMeasuringCameraSet* m_set;
    QVector<Plugin::DeviceRoster::CameraInfoPtr> m_preopened;
    QFont m_boldFont;
    QIcon m_warningIcon;
    QIcon m_errorIcon;
    QString m_enabledToolTip;
    QSignalMapper m_buttonMapper;
    QPointer<Core::Plugin::IPluginInitializer> m_initializer;
    bool m_populating = false;
};

} // namespace Linkbudget
} // namespace Plugin

Q_DECLARE_METATYPE(Plugin::Linkbudget::BandwidthTreeWidget::SOptimizationResult)
