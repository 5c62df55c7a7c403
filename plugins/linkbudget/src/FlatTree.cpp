/*
 * Keeps the rows of the bandwidth manager in one flat vector, built from the transport layers that
 * the enumeration service reports. refreshTree rebuilds the rows through addOrFindItem and
 * addDevice, links them to the measuring cameras of the given set and deletes measuring cameras
 * without a row. enableCamera and disableCamera then create or destroy the measuring camera behind
 * a row, and Sample copies the current figures into the rows. Rows name each other by index with
 * the root at 0, so indexes and item pointers taken before a refresh must not be used after it.
 * injectServices has to come first, or a refresh leaves just the root.
 */
#include "FlatTree.h"

#include <DeviceRoster/DeviceRosterGlobal.h>
#include <Utils/Exceptions.h>

#include <QCoreApplication>
#include <QNetworkInterface>

#include <algorithm>
#include <stdexcept>

namespace Plugin {
namespace Linkbudget {

namespace DR = Plugin::DeviceRoster;
using CameraInfoVector = QVector<QSharedPointer<DR::ICameraInfo>>;

// Touches just the measured figures; key, children, camera links and view pointers stay, so a row
// can take new samples for as long as it exists.
void FlatTreeItem::setSample(const SBandwidthSample& sample)
{
    imageCount = sample.imageCount;
    errorCount = sample.errorCount;
    fpsReceived = sample.fpsReceived;
    fpsSent = sample.fpsSent;
    payloadBytesPerSecond = sample.payloadBytesPerSecond;
    bandwidthBytesPerSecond = sample.bandwidthBytesPerSecond;
    cameraDeviceRemoved = sample.cameraDeviceRemoved;
    countStart = sample.countStart;
    bandwidthLimit = sample.bandwidthLimit;
}

// Goes through setSample, so a reset covers the same fields as a sample. The limit is copied into
// the defaults first, as setSample would otherwise overwrite it with the default.
void FlatTreeItem::resetSample()
{
    SBandwidthSample defaults;
    defaults.bandwidthLimit = bandwidthLimit;
    setSample(defaults);
}

// Starts with the root in place, so parent index 0 is valid before the first refresh.
FlatTree::FlatTree() { clearTree(); }

void FlatTree::injectServices(QPointer<Core::Plugin::IPluginInitializer> initializer)
{
    if (!initializer)
        return;
    m_initializer = initializer;
    m_enumerationService = initializer->getService<DR::ICameraEnumerationService>();
}

void FlatTree::clearTree()
{
    items.clear();
    // The root keeps the default parentId 0, which is its own index: a walk up the parents has to
    // stop at index 0 or it never ends.
    FlatTreeItem root;
    root.displayName = QCoreApplication::translate("QObject", "Internal Error");
    items.push_back(root);
}

unsigned long FlatTree::addOrFindItem(const QString& key, const QString& displayName, unsigned long parentId)
{
    if (parentId >= items.size())
        throw std::out_of_range("FlatTree: parent index out of range");
    // Keys are compared among the children of one parent, so the same key under two parents gives
    // two rows. A row that is found keeps its old display name.
    for (quint64 child : items[parentId].children)
        if (items[child].key == key)
            return child;
    FlatTreeItem item;
    item.parentId = parentId;
    item.key = key;
    item.displayName = displayName;
    // The size before the push is the index of the new row. The push may move the vector's
    // storage, so the parent is reached by index afterwards and not through a reference held
    // across it.
    const unsigned long index = items.size();
    items.push_back(item);
    items[parentId].children.push_back(index);
    return index;
}

// Matches by full name, because the managed list may hold a different object for the same camera.
// Null entries are passed over, and no match gives an empty pointer.
QSharedPointer<DR::ICameraInfo> FlatTree::getManagedDevice(const CameraInfoVector& managedDevices,
                                                           QSharedPointer<DR::ICameraInfo> cameraInfo)
{
    for (const auto& device : managedDevices)
        if (device && cameraInfo && device->getFullName() == cameraInfo->getFullName())
            return device;
    return {};
}

unsigned long FlatTree::addDevice(QSharedPointer<DR::ICameraInfo> cameraInfo, unsigned long parentId,
                                  const CBandwidthMeasuringCameraSet* set, const CameraInfoVector& managedDevices)
{
    const unsigned long index = addOrFindItem(cameraInfo->getFullName(), cameraInfo->getFriendlyName(), parentId);
    // Taken after addOrFindItem, whose push could leave an earlier reference dangling.
    FlatTreeItem& item = items[index];
    item.isCamera = true;
    item.cameraInfo = cameraInfo;
    // The link is looked up anew by full name, so a camera that was already being measured is
    // joined to its new row after a refresh instead of being opened again.
    item.pCamera = nullptr;
    if (set)
        for (CBandwidthMeasuringCamera* camera : set->cameras)
            if (camera->getCameraInfo() && camera->getCameraInfo()->getFullName() == cameraInfo->getFullName()) {
                item.pCamera = camera;
                break;
            }
    item.managedDevice = getManagedDevice(managedDevices, cameraInfo);
    return index;
}

GenICam::gcstring FlatTree::getAdapterName(const GenICam::gcstring& address)
{
    const QString text = QString::fromUtf8(address.c_str());
    // The address is compared as text and without regard to case, since IPv6 addresses contain hex
    // digits that may be written either way.
    for (const QNetworkInterface& networkInterface : QNetworkInterface::allInterfaces())
        for (const QNetworkAddressEntry& entry : networkInterface.addressEntries())
            if (entry.ip().toString().compare(text, Qt::CaseInsensitive) == 0)
                return GenICam::gcstring(networkInterface.humanReadableName().toUtf8().constData());
    // With no local interface at this address, the row is named by the translated words followed
    // by the address in brackets.
    const QString name =
        QStringLiteral("%1 (%2)").arg(QCoreApplication::translate("QObject", "Network Interface"), text);
    return GenICam::gcstring(name.toUtf8().constData());
}

void FlatTree::refreshTree(CBandwidthMeasuringCameraSet* set, CameraInfoVector& managedDevices)
{
    clearTree();
    if (!m_enumerationService)
        return;
    for (const DR::TransportLayerInfoPtr& layer : m_enumerationService->enumerate()) {
        if (!layer)
            continue;
        const std::string deviceClass = layer->getClass().toStdString();
        // The class must be in the list given to setUsableTLNames; with an empty list no layer
        // gets through.
        if (std::find(m_usableClasses.begin(), m_usableClasses.end(), deviceClass) == m_usableClasses.end())
            continue;
        const auto cameras = layer->getCameraInfoList();
        if (cameras.isEmpty())
            continue;
        // USB cameras hang directly below their layer: root, layer, camera. GigE cameras get an
        // adapter level in between.
        if (layer->getClass() == QLatin1String("VardekUsb")) {
            const unsigned long tl = addOrFindItem(layer->getClass(), layer->getFriendlyName(), 0);
            for (const auto& camera : cameras)
                if (camera && camera->getTLType() == QLatin1String(DR::TLTypeUSB))
                    addDevice(camera, tl, set, managedDevices);
        } else if (layer->getClass() == QLatin1String("VardekGigE")) {
            for (const auto& camera : cameras) {
                if (!camera || camera->getTLType() != QLatin1String(DR::TLTypeGigE))
                    continue;
                // Requested after the type check, so a layer without a GigE camera gets no row.
                // Later cameras find the row made for the first one.
                const unsigned long tl = addOrFindItem(layer->getClass(), layer->getFriendlyName(), 0);
                Zelto::gcstring address;
                camera->getZeltoDeviceInfo().GetPropertyValue("Interface", address);
                if (address.empty())
                    address = "TODO: interface name";
                // The interface address is the key: two cameras that report the same address
                // become two children of one adapter row.
                const unsigned long adapter = addOrFindItem(QString::fromUtf8(address.c_str()),
                                                            QString::fromUtf8(getAdapterName(address).c_str()), tl);
                items[adapter].isAdapter = true;
                items[adapter].isGigE = true;
                const unsigned long index = addDevice(camera, adapter, set, managedDevices);
                items[index].isGigE = true;
            }
        }
    }
    if (!set)
        return;
    // Iterates over a copy, because the loop erases from the set's own vector.
    const std::vector<CBandwidthMeasuringCamera*> cameras = set->cameras;
    for (CBandwidthMeasuringCamera* camera : cameras) {
        // clearTree dropped all links and addDevice restored those of cameras still present, so a
        // camera without a row is gone from the enumeration. The set owns it, hence the erase
        // together with the delete.
        const bool used = std::any_of(items.begin(), items.end(),
                                      [camera](const FlatTreeItem& item) { return item.pCamera == camera; });
        if (!used) {
            set->cameras.erase(std::find(set->cameras.begin(), set->cameras.end(), camera));
            delete camera;
        }
    }
}

bool FlatTree::enableCamera(unsigned long index, CBandwidthMeasuringCameraSet* set)
{
    if (index >= items.size() || !items[index].isCamera || !set)
        return false;
    bool result = false;
    // A row that already has its measuring camera keeps it and just gets a fresh sample below.
    if (!items[index].pCamera) {
        try {
            CBandwidthMeasuringCamera* camera = set->AddDevice(
                items[index].managedDevice ? items[index].managedDevice : items[index].cameraInfo, m_initializer);
            items[index].pCamera = camera;
            lastError.clear();
            result = true;
        } catch (const Core::Exception::BaseException&) {
            qDebug("Could not create camera '%s'", qUtf8Printable(items[index].cameraInfo->getFullName()));
            lastError = "Could not create camera";
        } catch (const std::exception&) {
            qDebug("Could not create camera '%s'", qUtf8Printable(items[index].cameraInfo->getFullName()));
            lastError = "Could not create camera";
        }
    }
    FlatTreeItem& item = items[index];
    // Clears the old figures first, so that a failing getSample leaves defaults in the row and not
    // outdated numbers.
    item.resetSample();
    if (item.pCamera && item.pCamera->supportsGrabbing()) {
        try {
            item.setSample(item.pCamera->getSample());
            result = true;
        } catch (...) {
            qDebug("Failed to get sample from '%s'", qUtf8Printable(item.key));
            lastError = "Failed to get sample";
        }
        // While the set is measuring, success depends on the grab alone: a row whose camera was
        // created but does not start still returns false, with the reason in lastError.
        if (set->measuring) {
            item.pCamera->startMeasuring();
            if (item.pCamera->isMeasuring())
                return true;
            lastError = QCoreApplication::translate("QObject", "Could not start grab.").toStdString();
            return false;
        }
    }
    return result;
}

bool FlatTree::disableCamera(unsigned long index, CBandwidthMeasuringCameraSet* set)
{
    if (index >= items.size())
        return false;
    FlatTreeItem& item = items[index];
    // Without a measuring camera there is nothing to undo: true for a camera row, false for a
    // layer or an adapter.
    if (!item.isCamera || !item.pCamera)
        return item.isCamera;
    if (m_initializer) {
        auto control = m_initializer->getService<DR::ICameraControlService>();
        auto status = m_initializer->getService<DR::ICameraStatusService>();
        auto streamControl = m_initializer->getService<DR::ICameraStreamControlService>();
        // Grabbing is stopped before the camera is closed, and both are skipped if the device is
        // not open.
        if (control && status && status->isDeviceOpen(item.pCamera->getCameraInfo())) {
            if (streamControl)
                streamControl->stopGrabbing(item.cameraInfo);
            item.pCamera->closeCamera();
        }
    }
    if (set) {
        // Deletes the camera just when the set holds it, as the set is the owner; otherwise only
        // the row's link is dropped.
        auto it = std::find(set->cameras.begin(), set->cameras.end(), item.pCamera);
        if (it != set->cameras.end()) {
            set->cameras.erase(it);
            delete item.pCamera;
        }
    }
    item.pCamera = nullptr;
    return true;
}

// A camera that throws shows default figures and does not keep the rows after it from being
// sampled.
void FlatTree::Sample()
{
    for (FlatTreeItem& item : items) {
        if (!item.isCamera || !item.pCamera)
            continue;
        try {
            item.setSample(item.pCamera->getSample());
        } catch (...) {
            item.resetSample();
        }
    }
}

void FlatTree::ResetSamples()
{
    for (FlatTreeItem& item : items)
        if (item.isCamera)
            item.resetSample();
}

FlatTreeItem* FlatTree::getFlatTreeItemFromIndex(const QModelIndex& index)
{
    if (!index.model())
        return nullptr;
    // The view's model stores the address of the row under this role. It points into the items
    // vector, so it is valid only until that vector grows or is cleared.
    const QVariant data = index.data(Qt::UserRole + 1);
    if (!data.canConvert<void*>())
        return nullptr;
    return static_cast<FlatTreeItem*>(data.value<void*>());
}

} // namespace Linkbudget
} // namespace Plugin
