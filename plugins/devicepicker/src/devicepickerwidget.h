#pragma once

#include "Devicepicker/DevicepickerGlobal.h"

#include <DeviceRoster/DeviceInfo.h>
#include <DeviceRoster/Services.h>
#include <Hubrix/IMenuService.h>

#include <QList>
#include <QRecursiveMutex>
#include <QSharedPointer>
#include <QWidget>

class QTreeWidgetItem;
class Ui_CDevicepickerWidget;

namespace Plugin {
namespace Devicepicker {
namespace Internal {
class CDevicepickerWidgetDeviceItem;
}
} // namespace Devicepicker
} // namespace Plugin

// The device tree of the Devices pane: transport layers, their interfaces
// and cameras, rebuilt from the roster's enumeration result whenever it
// changes. Open devices are bold; opening or closing one changes only its
// row. A rebuild keeps the folded branches and the row at the top, and makes
// the roster's active device current again without scrolling to it.
class DEVICEPICKER_EXPORT CDevicepickerWidget : public QWidget
{
    Q_OBJECT
public:
    explicit CDevicepickerWidget(QWidget* parent = nullptr);
    ~CDevicepickerWidget() override;

    QSharedPointer<Plugin::DeviceRoster::IBaseInfo> getSelectedDevice() const;

    void injectCameraEnumerationService(QSharedPointer<Plugin::DeviceRoster::ICameraEnumerationService> service);
    void injectCameraStatusService(QSharedPointer<Plugin::DeviceRoster::ICameraStatusService> service);
    void injectActionService(QSharedPointer<Plugin::Hubrix::IMenuService> service);

    QSharedPointer<Plugin::Devicepicker::Internal::CDevicepickerWidgetDeviceItem>
    findItem(const QSharedPointer<Plugin::DeviceRoster::ICameraInfo>& camera) const;
    QSharedPointer<Plugin::Devicepicker::Internal::CDevicepickerWidgetDeviceItem>
    findInterfaceItem(const QSharedPointer<Plugin::DeviceRoster::ICameraInfo>& camera) const;
    // The interface item of the camera's own transport layer (the layer's
    // item) when one has the camera's interface id: two producers may name
    // their interfaces alike, and each camera belongs under its own.
    // Otherwise as findInterfaceItem(camera).
    QSharedPointer<Plugin::Devicepicker::Internal::CDevicepickerWidgetDeviceItem>
    findInterfaceItem(const QSharedPointer<Plugin::DeviceRoster::ICameraInfo>& camera,
                      const QTreeWidgetItem* layerItem) const;

    void saveState();
    void loadState();
    void showErrorMessage(const QString& text);

    unsigned int toolTipLevel() const { return m_toolTipLevel; }
    // The form, for tests and screenshots.
    Ui_CDevicepickerWidget* form() const { return m_ui; }

signals:
    void showWarning(bool show);
    void selectionChanged(QSharedPointer<Plugin::DeviceRoster::IBaseInfo> info);
    void deviceDoubleClicked(QSharedPointer<Plugin::DeviceRoster::IBaseInfo> info);

public slots:
    void setSeletectedDevice(const QSharedPointer<Plugin::DeviceRoster::IBaseInfo>& info);
    void setToolTipLevel(unsigned int toolTipLevel);
    void update();
    void updateToolTips();
    void onDeviceOpened(QSharedPointer<Plugin::DeviceRoster::IBaseInfo> info);
    void onDeviceClosed(QSharedPointer<Plugin::DeviceRoster::IBaseInfo> info);
    void onCurrentItemChanged(QTreeWidgetItem* current, QTreeWidgetItem* previous);
    void onContextMenuRequested(const QPoint& pos);
    void onAutoUpdateStateChanged(int state);
    void onShowChamerasOnlyStateChanged(int state);
    void onRefreshButtonClicked();
    void onItemDoubleClicked(QTreeWidgetItem* item);

private:
    void markBold(QTreeWidgetItem* item);
    void setOpenMark(const QSharedPointer<Plugin::DeviceRoster::IBaseInfo>& info, bool open);
    // Whether the roster's enumeration lists the device.
    bool isListed(const QSharedPointer<Plugin::DeviceRoster::IBaseInfo>& info) const;

    Ui_CDevicepickerWidget* m_ui;
    QRecursiveMutex m_mutex;
    QList<QSharedPointer<Plugin::Devicepicker::Internal::CDevicepickerWidgetDeviceItem>> m_items;
    QSharedPointer<Plugin::DeviceRoster::ICameraEnumerationService> m_enumerationService;
    QSharedPointer<Plugin::DeviceRoster::ICameraStatusService> m_statusService;
    QSharedPointer<Plugin::Hubrix::IMenuService> m_menuService;
    QSharedPointer<Plugin::DeviceRoster::IBaseInfo> m_selected;
    bool m_rebuilding = false;
    unsigned int m_toolTipLevel = 0;
};
