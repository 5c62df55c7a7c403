#pragma once

#include "ZeltoContextHelp.h"

#include <DeviceRoster/Services.h>
#include <Tunables/ITunables.h>

#include <QByteArray>
#include <QMap>
#include <QSharedPointer>

class QTableWidget;

// Every property of the feature that is current in a feature tree: value,
// limits, node properties and, with the active device's collection at hand,
// category and selector relations. Values follow the feature's snapshots.
class PropertiesWindow : public ZeltoContextHelp
{
    Q_OBJECT
public:
    PropertiesWindow(const QString& title, QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~PropertiesWindow() override;

    void injectService(QSharedPointer<Plugin::DeviceRoster::IDeviceParameterService> parameterService,
                       QSharedPointer<Plugin::DeviceRoster::IDeviceStatusService> statusService);
    void AddProperty(const QString& name, const QString& value = QStringLiteral("-"));
    void updateShownNodeData(QSharedPointer<const Tunables::ParameterData> data);
    QByteArray saveState(int version) const;
    bool restoreState(const QByteArray& state, int version);

    QTableWidget* table() const { return m_table; }

public slots:
    void onCurrentParameterSelectionChanged(QSharedPointer<Tunables::IParameter> ptrParameter);
    void onParameterDataChanged(QSharedPointer<const Tunables::ParameterData> ptrParameterData);
    // A device is closing: when the shown feature is one of its features
    // (whether that device is still the active one or not), the feature is
    // let go and the table emptied, so nothing reads a closed camera's
    // parameter afterwards.
    void onDeviceClosing(Plugin::DeviceRoster::BaseInfoPtr info);
    // Another device became active: the pane shows the feature last shown
    // for that device, or nothing, never the previous device's feature.
    void onActiveDeviceChanged(Plugin::DeviceRoster::BaseInfoPtr device);

private:
    QSharedPointer<Tunables::ITunables> activeTunables() const;
    void letGoOfParameter();
    void setValue(int row, const QString& value);

    QTableWidget* m_table = nullptr;
    QSharedPointer<Tunables::IParameter> m_parameter;
    // The device that was active when the shown feature was chosen.
    Plugin::DeviceRoster::BaseInfoPtr m_parameterDevice;
    // The feature last shown for each device that was active before.
    QMap<Plugin::DeviceRoster::BaseInfoPtr, QSharedPointer<Tunables::IParameter>> m_parameterPerDevice;
    QSharedPointer<Plugin::DeviceRoster::IDeviceParameterService> m_parameterService;
    QSharedPointer<Plugin::DeviceRoster::IDeviceStatusService> m_statusService;
};
