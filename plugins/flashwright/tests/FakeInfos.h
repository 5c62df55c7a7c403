// Camera and transport-layer descriptions made up for the model tests.
#pragma once

#include <DeviceRoster/DeviceInfo.h>
#include <Zelto/Info.h>

// Everything this camera reports comes from the three constructor strings or is a constant, so
// tests can predict the model's cells exactly.
class CFakeCameraInfo : public Plugin::DeviceRoster::ICameraInfo
{
public:
    CFakeCameraInfo(const QString& name, const QString& model, const QString& layer)
        : m_name(name), m_model(model), m_layer(layer)
    {}
    QString getFriendlyName() const override { return m_name; }
    // Layer "A" and name "c1" give "A::c1", the id the model tests rebuild to look a camera up.
    // Equal names on two layers therefore still differ here, though their serial numbers are the
    // same.
    QString getFullName() const override { return m_layer + QStringLiteral("::") + m_name; }
    QString getVendorName() const override { return QStringLiteral("Vardek"); }
    QString getTLType() const override { return QStringLiteral("Mirrox"); }
    int getType() const override { return 0; }
    QString errorString() const override { return {}; }
    void clearError() override {}
    QString getTransportLayerName() const override { return m_layer; }
    // The model test expects this exact text in the CurrentFirmware column.
    QString getCameraVersion() const override { return QStringLiteral("1.4.0"); }
    QString getModelName() const override { return m_model; }
    QString getSerialNumber() const override { return m_name; }
    QString getUserDefinedName() const override { return {}; }
    Zelto::CDeviceInfo getZeltoDeviceInfo() const override { return {}; }

private:
    QString m_name, m_model, m_layer;
};

class CFakeTransportLayerInfo : public Plugin::DeviceRoster::ITransportLayerInfo
{
public:
    // The list is taken by value and moved into the member, so the caller's own list stays as it
    // was.
    CFakeTransportLayerInfo(const QString& name, Plugin::DeviceRoster::CCameraInfoList cameras)
        : m_name(name), m_cameras(std::move(cameras))
    {}
    Plugin::DeviceRoster::CCameraInfoList getCameraInfoList() const override { return m_cameras; }
    Plugin::DeviceRoster::CInterfaceInfoList getInterfaceInfoList() const override { return {}; }
    // Class and full name are both the bare name, and the friendly name adds a suffix: "A" is
    // shown as "A layer".
    QString getClass() const override { return m_name; }
    QString getTlType() const override { return QStringLiteral("Mirrox"); }
    QString getFriendlyName() const override { return m_name + QStringLiteral(" layer"); }
    QString getFullName() const override { return m_name; }
    bool haveContainedCamerasChanged() const override { return false; }

private:
    QString m_name;
    Plugin::DeviceRoster::CCameraInfoList m_cameras;
};
