#pragma once

#include "Picturepane/IPicturepaneControlService.h"
#include "Picturepane/IPicturepaneStatusService.h"

#include <QMap>
#include <QMutex>
#include <QSharedPointer>

namespace Plugin {
namespace Picturepane {
namespace Internal {

class CPicturepaneOptions;
class CPicturepaneWidget;

// Repeats the windows' focus and area-of-interest signals (the factory
// connects them); emits nothing of its own.
class CPicturepaneStatusService : public IPicturepaneStatusService
{
    Q_OBJECT
public:
    explicit CPicturepaneStatusService(QObject* parent = nullptr);
};

// Keeps the open windows per camera, binds the active window to the display
// options and acts on the windows for other plug-ins.
class CPicturepaneControlService : public IPicturepaneControlService
{
    Q_OBJECT
public:
    explicit CPicturepaneControlService(QObject* parent = nullptr);
    ~CPicturepaneControlService() override;

    void setAoiSelectionVisible(bool visible) override;
    void setDisplayPartialOrCorruptImages(bool display) override;
    void injectPicturepaneOptions(QSharedPointer<CPicturepaneOptions> options);
    CPicturepaneWidget* findWidget(const DeviceRoster::CameraInfoPtr& camera);
    CPicturepaneWidget* activeWidget() const { return m_activeWidget; }
    QSharedPointer<CPicturepaneOptions> options() const { return m_options; }

public Q_SLOTS:
    void setStatusBar(DeviceRoster::CameraInfoPtr ptrCameraInfo, QStatusBar* pStatusBar) override;
    void onActiveWidgetFocusChanged(DeviceRoster::CameraInfoPtr ptrCameraInfo);
    void onPicturepaneWidgetCreated(DeviceRoster::CameraInfoPtr ptrCameraInfo,
                                    Plugin::Picturepane::Internal::CPicturepaneWidget* pPicturepaneWidget);
    void toggleDisableRendering();

private:
    // A window in destruction: only its address is used.
    void forgetWidget(CPicturepaneWidget* widget);
    void bind(CPicturepaneWidget* widget);
    void unbind(CPicturepaneWidget* widget);

    CPicturepaneWidget* m_activeWidget = nullptr;
    bool m_aoiSelectionVisible = false;
    QSharedPointer<CPicturepaneOptions> m_options;
    QMap<CPicturepaneWidget*, DeviceRoster::CameraInfoPtr> m_widgets;
    QMutex m_registryLock;
    QList<QMetaObject::Connection> m_bindings;
};

} // namespace Internal
} // namespace Picturepane
} // namespace Plugin
