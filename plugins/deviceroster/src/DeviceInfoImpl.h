#pragma once

#include "DeviceRoster/DeviceInfo.h"

#include <QVector>

#include <mutex>

namespace Zelto {
class ITransportLayer;
}

namespace Plugin {
namespace DeviceRoster {
namespace Internal {

// The camera description. Texts are written by the enumeration thread and
// read everywhere, so they sit behind a lock of their own.
class CCameraInfo : public ICameraInfo
{
    Q_OBJECT
public:
    explicit CCameraInfo(const Zelto::CDeviceInfo& info, QObject* parent = nullptr);

    static QSharedPointer<CCameraInfo> fromDeviceInfo(const Zelto::CDeviceInfo& info);
    static QString qString(const GenICam::gcstring& text);
    static GenICam::gcstring zeltoString(const QString& text);

    QString getFriendlyName() const override;
    QString getFullName() const override;
    QString getVendorName() const override;
    QString getTLType() const override;
    int getType() const override { return 0; }
    QString errorString() const override;
    void clearError() override;

    QString getTransportLayerName() const override;
    QString getCameraVersion() const override;
    QString getModelName() const override;
    QString getSerialNumber() const override;
    QString getUserDefinedName() const override;
    Zelto::CDeviceInfo getZeltoDeviceInfo() const override;

    void updateFromDeviceInfo(const Zelto::CDeviceInfo& info);
    void setErrorString(const QString& text);

private:
    void readTexts(const Zelto::CDeviceInfo& info);

    mutable std::mutex m_mutex;
    Zelto::CDeviceInfo m_info;
    QString m_transportLayerName, m_cameraVersion, m_friendlyName, m_fullName, m_modelName, m_serialNumber,
        m_userDefinedName, m_vendorName, m_tlType;
    QString m_errorString;
};

class CInterfaceInfo : public IInterfaceInfo
{
public:
    explicit CInterfaceInfo(const Zelto::CInterfaceInfo& info, QObject* parent = nullptr);

    static QSharedPointer<CInterfaceInfo> fromInterfaceInfo(const Zelto::CInterfaceInfo& info);

    QString getFriendlyName() const override { return m_friendlyName; }
    QString getFullName() const override { return m_fullName; }
    QString getVendorName() const override { return m_vendorName; }
    QString getTLType() const override { return m_tlType; }
    int getType() const override { return 2; }
    QString errorString() const override;
    void clearError() override;
    QString getInterfaceId() const override { return m_interfaceId; }
    // The record and the texts never change after construction.
    const Zelto::CInterfaceInfo& getZeltoInterfaceInfo() const override { return m_info; }

    void setErrorString(const QString& text);

private:
    const Zelto::CInterfaceInfo m_info;
    const QString m_friendlyName, m_fullName, m_vendorName;
    mutable std::mutex m_mutex;
    QString m_errorString;
    const QString m_interfaceId, m_tlType;
};

class CTransportLayerInfo : public ITransportLayerInfo
{
    Q_OBJECT
public:
    CTransportLayerInfo(const QString& classText, const QString& tlType, const QString& friendlyName,
                        const QString& fullName, QObject* parent = nullptr);

    static QSharedPointer<CTransportLayerInfo> fromZeltoTransportLayer(const Zelto::CTlInfo& info);

    CCameraInfoList getCameraInfoList() const override;
    CInterfaceInfoList getInterfaceInfoList() const override;
    QString getClass() const override { return m_class; }
    QString getTlType() const override { return m_tlType; }
    QString getFriendlyName() const override { return m_friendlyName; }
    QString getFullName() const override { return m_fullName; }
    bool haveContainedCamerasChanged() const override;

    void setCameraInfoList(const CCameraInfoList& list);
    // Replaces the camera list of an enumeration pass in one step: marks the
    // layer changed when the pass says so or the list differs.
    void updateCameraInfoList(const CCameraInfoList& list, bool changed);
    // Takes one camera out of the list in one step (a lost camera); false
    // when it was not in the list.
    bool removeCamera(const CameraInfoPtr& camera);
    void setInterfaceInfoList(const CInterfaceInfoList& list);
    // Answers whether the camera list changed since the last call and clears
    // the mark in one step. The mark is cleared by whoever reacts to it, never
    // by the next enumeration pass: a pass that follows at once must not hide
    // a change that was not announced yet.
    bool takeContainedCamerasChanged();

private:
    const QString m_class, m_tlType, m_friendlyName, m_fullName;
    mutable std::mutex m_mutex;
    bool m_changed = false;
    CCameraInfoList m_cameras;
    CInterfaceInfoList m_interfaces;
};

// One enumeration pass over every transport layer of the SDK.
class CTransportLayerList : public QVector<TransportLayerInfoPtr>
{
public:
    static void refreshTransportLayerList(CTransportLayerList& list, bool onlyGigE, bool skipDevices, bool logResults);
    static void releaseTovoProducer();
};

} // namespace Internal
} // namespace DeviceRoster
} // namespace Plugin
