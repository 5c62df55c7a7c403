/*
 * Provides a camera description for the tests, with one name serving as friendly and full name and
 * the remaining texts empty. The service tells devices apart by the address of this object, so two
 * instances with equal names are two devices, and a test must keep using the same instance to mean
 * the same camera.
 */
#pragma once

#include <DeviceRoster/DeviceInfo.h>

// A device description that is nothing but an identity and a transport-layer type.
class CFakeCameraInfo : public Plugin::DeviceRoster::ICameraInfo
{
public:
    // The defaults let tests that need only an identity create one without arguments.
    explicit CFakeCameraInfo(QString name = QStringLiteral("cam"), QString tlType = QStringLiteral("GEV"))
        : m_name(std::move(name)), m_tlType(std::move(tlType))
    {}
    QString getFriendlyName() const override { return m_name; }
    QString getFullName() const override { return m_name; }
    QString getVendorName() const override { return QString(); }
    QString getTLType() const override { return m_tlType; }
    int getType() const override { return 0; }
    QString errorString() const override { return QString(); }
    void clearError() override {}
    QString getTransportLayerName() const override { return QString(); }
    QString getCameraVersion() const override { return QString(); }
    QString getModelName() const override { return QString(); }
    QString getSerialNumber() const override { return QString(); }
    QString getUserDefinedName() const override { return QString(); }
    Zelto::CDeviceInfo getZeltoDeviceInfo() const override { return m_zelto; }

    Zelto::CDeviceInfo m_zelto;

private:
    QString m_name;
    QString m_tlType;
};
