/*
 * Turns the records of the Zelto SDK into long-lived descriptions of transport layers, interfaces
 * and cameras. A pass starts in refreshTransportLayerList, which finds or creates the description
 * of a layer, opens the layer and passes its records to the two merge functions. These reuse
 * objects from process-wide caches, so a device seen again yields the same pointer and lists can
 * be compared by pointer. The layer description stores the merged lists and keeps a change mark
 * until takeContainedCamerasChanged clears it. The caches share one lock, the layer kept open has
 * another, and each description guards its changeable fields itself.
 */
#include "DeviceInfoImpl.h"
#include "DeviceRoster/FirmwareUpdate.h"
#include "Logging.h"

#include <Utils/Exceptions.h>
#include <Utils/Id.h>
#include <Zelto/Device.h>
#include <Zelto/TlFactory.h>

#include <QSettings>

#include <algorithm>
#include <mutex>
#include <utility>

Q_LOGGING_CATEGORY(CameraEnumeration, "Camera Enumeration Thread")

namespace Plugin {
namespace DeviceRoster {

// Qt finds the type of a queued signal argument by the spelling in the signal's signature, so the
// same pointer type is registered under several names. The once flag makes repeated and concurrent
// calls harmless: later callers return after the first registration is complete.
void registerInfoMetaTypes()
{
    static std::once_flag once;
    std::call_once(once, [] {
        qRegisterMetaType<BaseInfoPtr>("Plugin::DeviceRoster::BaseInfoPtr");
        qRegisterMetaType<BaseInfoPtr>("BaseInfoPtr");
        // The name the plug-ins' meta-objects (in namespace Plugin) use.
        qRegisterMetaType<BaseInfoPtr>("DeviceRoster::BaseInfoPtr");
        qRegisterMetaType<CameraInfoPtr>("Plugin::DeviceRoster::CameraInfoPtr");
        qRegisterMetaType<CameraInfoPtr>("CameraInfoPtr");
        qRegisterMetaType<CameraInfoPtr>("DeviceRoster::CameraInfoPtr");
        qRegisterMetaType<TransportLayerInfoPtr>("Plugin::DeviceRoster::TransportLayerInfoPtr");
        qRegisterMetaType<TransportLayerInfoPtr>("TransportLayerInfoPtr");
        qRegisterMetaType<QVector<TransportLayerInfoPtr>>("QVector<TransportLayerInfoPtr>");
        qRegisterMetaType<QVector<TransportLayerInfoPtr>>("QVector<Plugin::DeviceRoster::TransportLayerInfoPtr>");
        qRegisterMetaType<DeviceFirmwareUpdatePtr>("Plugin::DeviceRoster::DeviceFirmwareUpdatePtr");
    });
}

// The result keeps the order of the list and shares ownership with it; the cast makes new shared
// pointers, not new descriptions.
QVector<BaseInfoPtr> CCameraInfoList::toBaseInfoVector() const
{
    QVector<BaseInfoPtr> result;
    result.reserve(size());
    for (const auto& info : *this)
        result.append(info.staticCast<IBaseInfo>());
    return result;
}

QVector<BaseInfoPtr> CInterfaceInfoList::toBaseInfoVector() const
{
    QVector<BaseInfoPtr> result;
    result.reserve(size());
    for (const auto& info : *this)
        result.append(info.staticCast<IBaseInfo>());
    return result;
}

namespace {
// Every description ever made, so that a device keeps its object for the
// life of the process. Any thread that enumerates reaches them, so they are
// only touched under g_knownMutex.
std::mutex g_knownMutex;
// The reference leads straight into the shared vector, so a caller has to hold g_knownMutex for as
// long as it uses the reference or an iterator from it, not just during this call.
QVector<QSharedPointer<Internal::CCameraInfo>>& knownCameras()
{
    static QVector<QSharedPointer<Internal::CCameraInfo>> cache;
    return cache;
}
QVector<QSharedPointer<Internal::CInterfaceInfo>>& knownInterfaces()
{
    static QVector<QSharedPointer<Internal::CInterfaceInfo>> cache;
    return cache;
}
QVector<QSharedPointer<Internal::CTransportLayerInfo>>& knownTransportLayers()
{
    static QVector<QSharedPointer<Internal::CTransportLayerInfo>> cache;
    return cache;
}
// The layer that stays open between passes, under a lock of its own.
std::mutex g_cxpMutex;
// Null means that no layer is held. A pass fills it on demand and releaseTovoProducer empties it
// again.
Zelto::ITransportLayer* g_cxpTransportLayer = nullptr;
} // namespace

// Merges a device answer into the camera cache and returns the cached objects in the order of the
// answer. changed is only ever set to true here, so the caller has to start it at false. A camera
// that is new to the cache does not set it; updateCameraInfoList notices that case because the
// list itself differs.
CCameraInfoList CCameraInfoList::fromDeviceInfoList(const Zelto::DeviceInfoList& devices, bool& changed)
{
    CCameraInfoList result;
    std::lock_guard<std::mutex> lock(g_knownMutex);
    auto& cache = knownCameras();
    for (const auto& device : devices) {
        // A temporary description is built even for a known camera, because the full name and the
        // composed friendly name come from it. It is dropped at the end of the step if the cache
        // already has the camera.
        auto fresh = Internal::CCameraInfo::fromDeviceInfo(device);
        const QString key = fresh->getFullName();
        auto it =
            std::find_if(cache.begin(), cache.end(), [&](const auto& known) { return known->getFullName() == key; });
        // A full name that occurs twice in one answer is found in the cache the second time, so
        // the result then holds the same pointer twice.
        if (it == cache.end()) {
            cache.append(fresh);
            result.append(fresh);
            continue;
        }
        const auto& known = *it;
        // The object stays the same when a camera is renamed, so comparing pointers would miss it.
        // A change from "Left" to "Right" in the user-defined name rewrites the texts in place and
        // is reported through changed.
        if (known->getFriendlyName() != fresh->getFriendlyName()
            || known->getUserDefinedName() != fresh->getUserDefinedName()) {
            known->updateFromDeviceInfo(device);
            changed = true;
        }
        result.append(known);
    }
    return result;
}

// Works like the camera merge but matches by interface ID and never refreshes a known entry, since
// the record and texts of an interface description are constant.
CInterfaceInfoList CInterfaceInfoList::fromInterfaceInfoList(const Zelto::InterfaceInfoList& interfaces)
{
    CInterfaceInfoList result;
    std::lock_guard<std::mutex> lock(g_knownMutex);
    auto& cache = knownInterfaces();
    for (const auto& record : interfaces) {
        auto fresh = Internal::CInterfaceInfo::fromInterfaceInfo(record);
        auto it = std::find_if(cache.begin(), cache.end(),
                               [&](const auto& known) { return known->getInterfaceId() == fresh->getInterfaceId(); });
        if (it == cache.end()) {
            cache.append(fresh);
            result.append(fresh);
        } else {
            result.append(*it);
        }
    }
    return result;
}

namespace Internal {

QString CCameraInfo::qString(const GenICam::gcstring& text) { return QString::fromUtf8(text.c_str()); }

// The temporary byte array lives until the end of the full expression, long enough for the
// gcstring to be built from its data.
GenICam::gcstring CCameraInfo::zeltoString(const QString& text) { return GenICam::gcstring(text.toUtf8().constData()); }

CCameraInfo::CCameraInfo(const Zelto::CDeviceInfo& info, QObject* parent) : ICameraInfo(parent)
{
    // Has to come before the context is put together, because the vendor, model and serial number
    // are taken from the members it fills.
    readTexts(info);
    // The identity is built from device class, vendor, model and serial number. The user-defined
    // name is not part of it, so updateFromDeviceInfo can leave the context alone after a rename.
    const QByteArray context = QByteArray(info.GetDeviceClass().c_str()) + m_vendorName.toUtf8() + m_modelName.toUtf8()
        + m_serialNumber.toUtf8();
    setContext({Core::CId(context)});
}

// The object gets no QObject parent, so the shared pointers alone decide when it is deleted; a
// parent would delete it a second time.
QSharedPointer<CCameraInfo> CCameraInfo::fromDeviceInfo(const Zelto::CDeviceInfo& info)
{
    return QSharedPointer<CCameraInfo>(new CCameraInfo(info, nullptr));
}

// Takes no lock itself. The constructor may call it freely because no other thread knows the
// object yet; a later caller has to hold m_mutex, as updateFromDeviceInfo does, so that readers
// don't see old and new texts mixed.
void CCameraInfo::readTexts(const Zelto::CDeviceInfo& info)
{
    m_info = info;
    m_transportLayerName = qString(info.GetDeviceFactory());
    m_cameraVersion = qString(info.GetDeviceVersion());
    m_friendlyName = qString(info.GetFriendlyName());
    m_fullName = qString(info.GetFullName());
    m_modelName = qString(info.GetModelName());
    m_serialNumber = qString(info.GetSerialNumber());
    m_userDefinedName = qString(info.GetUserDefinedName());
    m_vendorName = qString(info.GetVendorName());
    m_tlType = qString(info.GetTLType());
}

void CCameraInfo::updateFromDeviceInfo(const Zelto::CDeviceInfo& info)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    readTexts(info);
}

QString CCameraInfo::getFriendlyName() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // For these classes the name is composed from the fields: vendor "V", model "M" and serial
    // number "12" give "V M (12)", and a user-defined name "Left" gives "Left (12)". A name of
    // blanks counts as not set. The members are read directly because the getters would lock
    // m_mutex again, and it is not recursive.
    if (qString(m_info.GetDeviceClass()).contains(QLatin1String("VardekGTC"))) {
        if (m_info.IsUserDefinedNameAvailable() && !m_userDefinedName.trimmed().isEmpty())
            return QStringLiteral("%1 (%2)").arg(m_userDefinedName, m_serialNumber);
        return QStringLiteral("%1 %2 (%3)").arg(m_vendorName, m_modelName, m_serialNumber);
    }
    return m_friendlyName;
}

// Each generated getter copies the text while the lock is held, so the caller keeps a stable value
// even if an enumeration pass rewrites the field right after. None of them may be called with
// m_mutex already held.
#define ZS_LOCKED_GETTER(Name, Field)                                                                                  \
    QString CCameraInfo::Name() const                                                                                  \
    {                                                                                                                  \
        std::lock_guard<std::mutex> lock(m_mutex);                                                                     \
        return Field;                                                                                                  \
    }
ZS_LOCKED_GETTER(getFullName, m_fullName)
ZS_LOCKED_GETTER(getVendorName, m_vendorName)
ZS_LOCKED_GETTER(getTLType, m_tlType)
ZS_LOCKED_GETTER(errorString, m_errorString)
ZS_LOCKED_GETTER(getTransportLayerName, m_transportLayerName)
ZS_LOCKED_GETTER(getCameraVersion, m_cameraVersion)
ZS_LOCKED_GETTER(getModelName, m_modelName)
ZS_LOCKED_GETTER(getSerialNumber, m_serialNumber)
ZS_LOCKED_GETTER(getUserDefinedName, m_userDefinedName)
#undef ZS_LOCKED_GETTER

Zelto::CDeviceInfo CCameraInfo::getZeltoDeviceInfo() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Returned by value for the same reason: the reader's record must not change under a
    // concurrent updateFromDeviceInfo.
    return m_info;
}

void CCameraInfo::clearError()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_errorString.clear();
}

void CCameraInfo::setErrorString(const QString& text)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_errorString = text;
}

CInterfaceInfo::CInterfaceInfo(const Zelto::CInterfaceInfo& info, QObject* parent)
    : IInterfaceInfo(parent)
    , m_info(info)
    , m_friendlyName(CCameraInfo::qString(info.GetFriendlyName()))
    , m_fullName(CCameraInfo::qString(info.GetFullName()))
    , m_vendorName(CCameraInfo::qString(info.GetVendorName()))
    , m_interfaceId(CCameraInfo::qString(info.GetInterfaceID()))
    , m_tlType(CCameraInfo::qString(info.GetTLType()))
{
    // The interface ID alone is the identity here, the same key that the cache lookup uses.
    setContext({Core::CId(m_interfaceId.toUtf8())});
}

QSharedPointer<CInterfaceInfo> CInterfaceInfo::fromInterfaceInfo(const Zelto::CInterfaceInfo& info)
{
    return QSharedPointer<CInterfaceInfo>(new CInterfaceInfo(info, nullptr));
}

QString CInterfaceInfo::errorString() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_errorString;
}

void CInterfaceInfo::clearError()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_errorString.clear();
}

void CInterfaceInfo::setErrorString(const QString& text)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_errorString = text;
}

CTransportLayerInfo::CTransportLayerInfo(const QString& classText, const QString& tlType, const QString& friendlyName,
                                         const QString& fullName, QObject* parent)
    : ITransportLayerInfo(parent)
    , m_class(classText)
    , m_tlType(tlType)
    , m_friendlyName(friendlyName)
    , m_fullName(fullName)
{}

QSharedPointer<CTransportLayerInfo> CTransportLayerInfo::fromZeltoTransportLayer(const Zelto::CTlInfo& info)
{
    return QSharedPointer<CTransportLayerInfo>(new CTransportLayerInfo(
        CCameraInfo::qString(info.GetDeviceClass()), CCameraInfo::qString(info.GetTLType()),
        CCameraInfo::qString(info.GetFriendlyName()), CCameraInfo::qString(info.GetFullName()), nullptr));
}

CCameraInfoList CTransportLayerInfo::getCameraInfoList() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // The caller gets its own list and can iterate over it without the lock while a pass replaces
    // m_cameras.
    return m_cameras;
}

CInterfaceInfoList CTransportLayerInfo::getInterfaceInfoList() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_interfaces;
}

bool CTransportLayerInfo::haveContainedCamerasChanged() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_changed;
}

// Replaces the list without touching the change mark, unlike updateCameraInfoList.
void CTransportLayerInfo::setCameraInfoList(const CCameraInfoList& list)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_cameras = list;
}

void CTransportLayerInfo::updateCameraInfoList(const CCameraInfoList& list, bool changed)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // The mark is only raised here, never lowered, so a quiet pass cannot wipe out an earlier
    // change. Going from [A, B] to [A] raises it through the comparison; a renamed A in an
    // otherwise equal list raises it through the parameter.
    if (changed || list != m_cameras) // same length and the same objects in order
        m_changed = true;
    m_cameras = list;
}

// Leaves the change mark alone. After B is taken out of [A, B], a pass that finds only A sees an
// equal list and marks nothing, while a pass that finds B again sees a difference and marks the
// layer.
bool CTransportLayerInfo::removeCamera(const CameraInfoPtr& camera)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_cameras.removeOne(camera);
}

void CTransportLayerInfo::setInterfaceInfoList(const CInterfaceInfoList& list)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_interfaces = list;
}

bool CTransportLayerInfo::takeContainedCamerasChanged()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Reading and clearing happen under one lock, so of two concurrent callers only one gets true
    // for the same change.
    return std::exchange(m_changed, false);
}

namespace {
// refreshTransportLayerList compares these with the class of a layer for full equality, so a class
// that merely starts with one of them does not match.
const char* const GigEClass = "VardekGigE";
const char* const GenTLGigEClass = "VardekGTC/Vardek/GEV";
const char* const CxpClass = "VardekGTC/Vardek/CXP";

// Asks one layer for its devices and stores the merged answer in its description. The store is the
// last step, so if the SDK call throws, the description keeps the cameras of the previous pass.
void enumerateDevices(Zelto::ITransportLayer* tl, CTransportLayerInfo& description, bool disableEnumerateAll)
{
    Zelto::DeviceInfoList devices;
    // The cast gives null for a layer that is not GigE, and such a layer takes the plain
    // EnumerateDevices path whatever the setting says.
    auto* gige = dynamic_cast<Zelto::IGigETransportLayer*>(tl);
    if (gige && !disableEnumerateAll)
        gige->EnumerateAllDevices(devices, false);
    else
        tl->EnumerateDevices(devices, false);
    bool changed = false;
    const CCameraInfoList merged = CCameraInfoList::fromDeviceInfoList(devices, changed);
    description.updateCameraInfoList(merged, changed);
}
} // namespace

// Runs one pass and writes the outcome to list only at the end, so an exception that leaves the
// function keeps the caller's old list. With skipDevices no layer is opened and the descriptions
// keep the contents they had. A layer that cannot be created is still listed.
void CTransportLayerList::refreshTransportLayerList(CTransportLayerList& list, bool onlyGigE, bool skipDevices,
                                                    bool logResults)
{
    auto& factory = Zelto::CTlFactory::GetInstance();
    Zelto::TlInfoList tls;
    factory.EnumerateTls(tls);
    CTransportLayerList result;
    result.reserve(5);

    // The settings are read anew in each pass, so a changed value takes effect with the next one.
    QSettings settings;
    settings.beginGroup(QStringLiteral("Enumeration"));
    const bool disableEnumerateAll = settings.value(QStringLiteral("DisableEnumerateAllDevices"), false).toBool();
    const bool keepCxp = settings.value(QStringLiteral("ReleaseTovoCXPProducer"), true).toBool();
    settings.endGroup();
    if (disableEnumerateAll)
        qCDebug(CameraEnumeration, "EnumerateAllDevices is disabled. Falling back to EnumerateDevices");

    for (const auto& record : tls) {
        const QString deviceClass = CCameraInfo::qString(record.GetDeviceClass());
        if (onlyGigE && deviceClass != QLatin1String(GigEClass) && deviceClass != QLatin1String(GenTLGigEClass))
            continue;
        auto fresh = CTransportLayerInfo::fromZeltoTransportLayer(record);
        QSharedPointer<CTransportLayerInfo> description;
        {
            // The lock covers just the lookup. It has to be free again before the merges below,
            // because they take the same non-recursive mutex and would block forever.
            std::lock_guard<std::mutex> lock(g_knownMutex);
            auto& cache = knownTransportLayers();
            auto it = std::find_if(cache.begin(), cache.end(),
                                   [&](const auto& known) { return known->getFullName() == fresh->getFullName(); });
            if (it == cache.end()) {
                cache.append(fresh);
                description = fresh;
            } else {
                description = *it;
            }
        }

        if (!skipDevices) {
            Zelto::ITransportLayer* tl = nullptr;
            const bool isKeptCxp = deviceClass == QLatin1String(CxpClass) && keepCxp;
            if (isKeptCxp) {
                std::lock_guard<std::mutex> lock(g_cxpMutex);
                // Created once and then reused by later passes. If creation gives null, nothing is
                // stored and the next pass tries again.
                if (!g_cxpTransportLayer)
                    g_cxpTransportLayer = factory.CreateTl(record);
                tl = g_cxpTransportLayer;
            } else {
                tl = factory.CreateTl(record);
            }
            if (tl) {
                // Give a layer of this pass back on every way out.
                struct SRelease
                {
                    Zelto::ITransportLayer* tl;
                    bool keep;
                    ~SRelease()
                    {
                        // A layer created just for this pass is released, while the kept CXP layer
                        // stays open until releaseTovoProducer.
                        if (!keep)
                            Zelto::CTlFactory::GetInstance().ReleaseTl(tl);
                    }
                } release{tl, isKeptCxp};

                Zelto::InterfaceInfoList interfaces;
                tl->EnumerateInterfaces(interfaces, false);
                const CInterfaceInfoList mergedInterfaces = CInterfaceInfoList::fromInterfaceInfoList(interfaces);
                const bool ownInterfaces =
                    std::any_of(mergedInterfaces.begin(), mergedInterfaces.end(),
                                [](const auto& i) { return i->getInterfaceId() != QLatin1String("DefaultInterface"); });
                // An answer that is empty or names nothing but "DefaultInterface" is not stored,
                // and the description keeps its previous interface list.
                if (ownInterfaces)
                    description->setInterfaceInfoList(mergedInterfaces);

                const int oldCount = description->getCameraInfoList().size();
                // A failure while enumerating devices is logged and ends only this layer's search;
                // the loop goes on with the next layer.
                try {
                    enumerateDevices(tl, *description, disableEnumerateAll);
                } catch (const Core::Exception::BaseException& e) {
                    qCDebug(CameraEnumeration, "CTransportLayerList::refreshTransportLayerList failed: %s",
                            qUtf8Printable(e.message()));
                } catch (const std::exception& e) {
                    qCDebug(CameraEnumeration, "CTransportLayerList::refreshTransportLayerList failed: %s", e.what());
                } catch (...) {
                    qCDebug(CameraEnumeration,
                            "CTransportLayerList::refreshTransportLayerList: Unknown exception occured");
                }
                if (logResults) {
                    const CCameraInfoList cameras = description->getCameraInfoList();
                    // The number is the difference in list length: 2 cameras before and 3 after
                    // are logged as 1.
                    qCDebug(CameraEnumeration, "Enumerated '%s' and found %d new devices.",
                            qUtf8Printable(description->getFriendlyName()), int(cameras.size()) - oldCount);
                    for (const auto& camera : cameras)
                        qCDebug(CameraEnumeration, "    Found '%s'", qUtf8Printable(camera->getFriendlyName()));
                }
            }
        }
        result.append(description);
    }
    list = result;
}

void CTransportLayerList::releaseTovoProducer()
{
    std::lock_guard<std::mutex> lock(g_cxpMutex);
    if (g_cxpTransportLayer) {
        Zelto::CTlFactory::GetInstance().ReleaseTl(g_cxpTransportLayer);
        // Without the reset the next pass would use a released layer. With it, the next pass
        // creates a new one, and a second call here does nothing.
        g_cxpTransportLayer = nullptr;
    }
}

} // namespace Internal
} // namespace DeviceRoster
} // namespace Plugin
