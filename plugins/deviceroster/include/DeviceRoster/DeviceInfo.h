#pragma once

#include "DeviceRoster/DeviceRosterGlobal.h"

#include <Hubrix/IInfo.h>
#include <Zelto/Info.h>

#include <QMetaType>
#include <QObject>
#include <QSharedPointer>
#include <QString>
#include <QVector>

namespace Plugin {
namespace DeviceRoster {

class IBaseInfo;
class ICameraInfo;
class IInterfaceInfo;
class ITransportLayerInfo;

using BaseInfoPtr = QSharedPointer<IBaseInfo>;
using CameraInfoPtr = QSharedPointer<ICameraInfo>;
using InterfaceInfoPtr = QSharedPointer<IInterfaceInfo>;
using TransportLayerInfoPtr = QSharedPointer<ITransportLayerInfo>;

// The description of a camera (type 0) or a transport-layer interface
// (type 2). One object per device for the life of the process: holders
// compare descriptions by pointer. Every getter is safe from any thread.
class DEVICEROSTER_EXPORT IBaseInfo : public Plugin::Hubrix::IInfo
{
    Q_OBJECT
public:
    explicit IBaseInfo(QObject* parent = nullptr) : Plugin::Hubrix::IInfo(parent) {}

    virtual QString getFriendlyName() const = 0;
    virtual QString getFullName() const = 0;
    virtual QString getVendorName() const = 0;
    virtual QString getTLType() const = 0;
    virtual int getType() const = 0;
    virtual QString errorString() const = 0;
    virtual void clearError() = 0;
};

class DEVICEROSTER_EXPORT ICameraInfo : public IBaseInfo
{
    Q_OBJECT
public:
    explicit ICameraInfo(QObject* parent = nullptr) : IBaseInfo(parent) {}

    virtual QString getTransportLayerName() const = 0;
    virtual QString getCameraVersion() const = 0;
    virtual QString getModelName() const = 0;
    virtual QString getSerialNumber() const = 0;
    virtual QString getUserDefinedName() const = 0;
    // A copy: the record may be refreshed by another thread meanwhile.
    virtual Zelto::CDeviceInfo getZeltoDeviceInfo() const = 0;
};

class DEVICEROSTER_EXPORT IInterfaceInfo : public IBaseInfo
{
    Q_OBJECT
public:
    explicit IInterfaceInfo(QObject* parent = nullptr) : IBaseInfo(parent) {}

    virtual QString getInterfaceId() const = 0;
    virtual const Zelto::CInterfaceInfo& getZeltoInterfaceInfo() const = 0;
};

class DEVICEROSTER_EXPORT CCameraInfoList : public QVector<CameraInfoPtr>
{
public:
    using QVector<CameraInfoPtr>::QVector;
    QVector<BaseInfoPtr> toBaseInfoVector() const;
    // The merged list for an SDK device list; known cameras keep their
    // description object. `changed` is set when a known one was refreshed.
    static CCameraInfoList fromDeviceInfoList(const Zelto::DeviceInfoList& devices, bool& changed);
};

class DEVICEROSTER_EXPORT CInterfaceInfoList : public QVector<InterfaceInfoPtr>
{
public:
    using QVector<InterfaceInfoPtr>::QVector;
    QVector<BaseInfoPtr> toBaseInfoVector() const;
    static CInterfaceInfoList fromInterfaceInfoList(const Zelto::InterfaceInfoList& interfaces);
};

// A transport layer with the cameras and interfaces the last pass found on it.
// The lists are returned as copies, safe against the enumeration thread.
class DEVICEROSTER_EXPORT ITransportLayerInfo : public QObject
{
    Q_OBJECT
public:
    explicit ITransportLayerInfo(QObject* parent = nullptr) : QObject(parent) {}

    virtual CCameraInfoList getCameraInfoList() const = 0;
    virtual CInterfaceInfoList getInterfaceInfoList() const = 0;
    virtual QString getClass() const = 0;
    virtual QString getTlType() const = 0;
    virtual QString getFriendlyName() const = 0;
    virtual QString getFullName() const = 0;
    virtual bool haveContainedCamerasChanged() const = 0;
};

// Registers the description pointer types under all their names.
DEVICEROSTER_EXPORT void registerInfoMetaTypes();

} // namespace DeviceRoster
} // namespace Plugin

Q_DECLARE_METATYPE(Plugin::DeviceRoster::BaseInfoPtr)
Q_DECLARE_METATYPE(Plugin::DeviceRoster::CameraInfoPtr)
Q_DECLARE_METATYPE(Plugin::DeviceRoster::TransportLayerInfoPtr)
Q_DECLARE_METATYPE(QVector<Plugin::DeviceRoster::TransportLayerInfoPtr>)
