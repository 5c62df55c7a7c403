/*
 * Keeps a map from each opened camera to its recording options, driven by the status service's
 * signals. Opening a camera restores its options and adds an entry, closing it saves and removes
 * the entry, and a change of the active device looks the entry up and announces it. The mutex
 * guards the map, not the service pointer. Injecting a service does not look for cameras already
 * open, so it has to happen before they open.
 */
#include "RecordingOptionsHelper.h"

namespace Plugin {
namespace Tapedeck {
namespace Internal {

namespace DR = Plugin::DeviceRoster;

CRecordingOptionsHelper::CRecordingOptionsHelper(QObject* parent) : ITapedeckOptionsService(parent) {}

CRecordingOptionsHelper::~CRecordingOptionsHelper() = default;

void CRecordingOptionsHelper::injectStatusService(QSharedPointer<DR::ICameraStatusService> service)
{
    // Without this, a replaced service would go on changing the map. Passing null only detaches;
    // existing entries stay.
    if (m_statusService)
        m_statusService->disconnect(this);
    m_statusService = std::move(service);
    if (!m_statusService)
        return;
    connect(m_statusService.data(), &DR::ICameraStatusService::deviceOpened, this,
            &CRecordingOptionsHelper::onDeviceOpened);
    connect(m_statusService.data(), &DR::ICameraStatusService::deviceClosed, this,
            &CRecordingOptionsHelper::onDeviceClosed);
    connect(m_statusService.data(), &DR::ICameraStatusService::activeDeviceChanged, this,
            &CRecordingOptionsHelper::onActiveDeviceChanged);
}

QSharedPointer<CRecordingOptions> CRecordingOptionsHelper::getRecordingOptions(DR::CameraInfoPtr camera)
{
    QMutexLocker lock(&m_mutex);
    // For a camera without an entry, value() gives a default pair, so the result is null and
    // nothing is inserted.
    return m_options.value(camera.data()).second;
}

QSharedPointer<CRecordingOptions> CRecordingOptionsHelper::getActiveRecordingOptions()
{
    if (!m_statusService)
        return {};
    const auto camera = m_statusService->getActiveDevice().dynamicCast<DR::ICameraInfo>();
    if (!camera)
        return {};
    return getRecordingOptions(camera);
}

void CRecordingOptionsHelper::saveOpenCameraOptions()
{
    QMutexLocker lock(&m_mutex);
    for (const auto& entry : qAsConst(m_options))
        entry.second->saveToSettings(entry.first->getFriendlyName());
}

// The signals below are emitted after the lock is released, so that a
// directly connected receiver may call back into this service.

void CRecordingOptionsHelper::onDeviceOpened(DR::BaseInfoPtr device)
{
    const auto camera = device.dynamicCast<DR::ICameraInfo>();
    if (!camera)
        return;
    QSharedPointer<CRecordingOptions> options;
    {
        QMutexLocker lock(&m_mutex);
        // A repeated open signal keeps the options object that callers may already hold.
        if (m_options.contains(camera.data()))
            return;
        options = QSharedPointer<CRecordingOptions>::create();
        options->tryRestoreFromSettings(camera->getFriendlyName());
        // The stored camera pointer keeps the object alive, so the raw key cannot dangle or be
        // reused by another camera.
        m_options.insert(camera.data(), qMakePair(camera, options));
    }
    // If the device became active before its entry existed, onActiveDeviceChanged announced null;
    // this delivers the real options.
    if (m_statusService && m_statusService->getActiveDevice().data() == device.data())
        emit activeRecordingOptionsChanged(options);
}

void CRecordingOptionsHelper::onDeviceClosed(DR::BaseInfoPtr device)
{
    const auto camera = device.dynamicCast<DR::ICameraInfo>();
    if (!camera)
        return;
    {
        QMutexLocker lock(&m_mutex);
        auto it = m_options.find(camera.data());
        if (it == m_options.end())
            return;
        // The name as it reads now: a changed user-defined name moves the options.
        it->second->saveToSettings(camera->getFriendlyName());
        m_options.erase(it);
    }
    emit activeRecordingOptionsChanged(QSharedPointer<CRecordingOptions>());
}

void CRecordingOptionsHelper::onActiveDeviceChanged(DR::BaseInfoPtr device)
{
    const auto camera = device.dynamicCast<DR::ICameraInfo>();
    QSharedPointer<CRecordingOptions> options;
    if (camera) {
        QMutexLocker lock(&m_mutex);
        options = m_options.value(camera.data()).second;
    }
    // Null when the device is no camera or has no entry.
    emit activeRecordingOptionsChanged(options);
}

} // namespace Internal
} // namespace Tapedeck
} // namespace Plugin
