/*
 * Keeps a registry of the open image windows with their cameras and ties the active window to the
 * shared display options. A new window is registered, given the current options and, if no other
 * is active, made the active one; a focus signal from another window later moves the binding to
 * that window. Settings meant for all windows run over the registry, while the area of interest
 * goes to the active window only. The registry is guarded by m_registryLock, which has to be free
 * before a method that takes it is called.
 */
#include "PicturepaneServices.h"

#include "PicturepaneOptions.h"
#include "PicturepaneWidget.h"

#include <QMutexLocker>

namespace Plugin {
namespace Picturepane {
namespace Internal {

CPicturepaneStatusService::CPicturepaneStatusService(QObject* parent) : IPicturepaneStatusService(parent) {}

CPicturepaneControlService::CPicturepaneControlService(QObject* parent) : IPicturepaneControlService(parent)
{
    // Registered under the names used in the signal signatures, so arguments of these types can
    // pass through queued connections.
    qRegisterMetaType<QStatusBar*>("QStatusBar*");
    qRegisterMetaType<CPicturepaneWidget*>("CPicturepaneWidget*");
    qRegisterMetaType<DeviceRoster::CameraInfoPtr>("DeviceRoster::CameraInfoPtr");
}

CPicturepaneControlService::~CPicturepaneControlService() = default;

void CPicturepaneControlService::setAoiSelectionVisible(bool visible)
{
    // The switch is remembered even without an active window, and the next window to become active
    // receives it.
    m_aoiSelectionVisible = visible;
    if (m_activeWidget)
        m_activeWidget->setAoiVisible(visible);
}

void CPicturepaneControlService::setDisplayPartialOrCorruptImages(bool display)
{
    // The lock stays held while the windows are called, so none can leave the registry during the
    // loop. A called window must not come back into the registry, as this mutex is not recursive.
    QMutexLocker locker(&m_registryLock);
    for (CPicturepaneWidget* widget : m_widgets.keys())
        widget->setDisplayPartialOrCorruptImages(display);
}

void CPicturepaneControlService::setStatusBar(DeviceRoster::CameraInfoPtr ptrCameraInfo, QStatusBar* pStatusBar)
{
    if (CPicturepaneWidget* widget = findWidget(ptrCameraInfo))
        widget->setSecondStatusBar(pStatusBar);
}

// Flips each window's own flag instead of setting a common value, so windows that differed before
// still differ afterwards.
void CPicturepaneControlService::toggleDisableRendering()
{
    QMutexLocker locker(&m_registryLock);
    for (CPicturepaneWidget* widget : m_widgets.keys())
        widget->toggleDisableRendering();
}

void CPicturepaneControlService::injectPicturepaneOptions(QSharedPointer<CPicturepaneOptions> options)
{
    // The first options object stays; a later call with another one has no effect.
    if (!m_options)
        m_options = options;
}

// Compares the shared pointers, so the very same camera object is needed. If several windows show
// it, the first in the map's key order is returned, and null if none does.
CPicturepaneWidget* CPicturepaneControlService::findWidget(const DeviceRoster::CameraInfoPtr& camera)
{
    QMutexLocker locker(&m_registryLock);
    for (auto it = m_widgets.cbegin(); it != m_widgets.cend(); ++it)
        if (it.value() == camera)
            return it.key();
    return nullptr;
}

void CPicturepaneControlService::onPicturepaneWidgetCreated(DeviceRoster::CameraInfoPtr ptrCameraInfo,
                                                            CPicturepaneWidget* pPicturepaneWidget)
{
    if (!pPicturepaneWidget)
        return;
    QMutexLocker locker(&m_registryLock);
    // A second report of the same window is ignored, which also prevents a second connection to
    // destroyed() below.
    if (m_widgets.contains(pPicturepaneWidget))
        return;
    // The window's destroyed() comes when it is a plain object again: the
    // window is known by the address kept here, never cast back from it.
    connect(pPicturepaneWidget, &QObject::destroyed, this,
            [this, pPicturepaneWidget] { forgetWidget(pPicturepaneWidget); });
    // Every window starts with the current options. Later changes reach a window through bind(),
    // and so only while it is the active one.
    if (m_options) {
        pPicturepaneWidget->setGridSize(m_options->getGridSize());
        pPicturepaneWidget->setCrosshairXOffset(m_options->getCrosshairXOffset());
        pPicturepaneWidget->setCrosshairYOffset(m_options->getCrosshairYOffset());
        pPicturepaneWidget->setCrosshairLineWidth(m_options->getCrosshairLineWidth());
    }
    m_widgets.insert(pPicturepaneWidget, ptrCameraInfo);
    locker.unlock();
    // Without an active window the new one is it, so that switches made
    // before it had the focus (the area of interest) reach it.
    if (!m_activeWidget) {
        m_activeWidget = pPicturepaneWidget;
        bind(pPicturepaneWidget);
        pPicturepaneWidget->setAoiVisible(m_aoiSelectionVisible);
    }
}

void CPicturepaneControlService::forgetWidget(CPicturepaneWidget* widget)
{
    if (widget == m_activeWidget) {
        m_activeWidget = nullptr;
        // The connections need no disconnect(): each has the dying window as sender or receiver,
        // and Qt removes them with it.
        m_bindings.clear();
    }
    QMutexLocker locker(&m_registryLock);
    m_widgets.remove(widget);
}

void CPicturepaneControlService::onActiveWidgetFocusChanged(DeviceRoster::CameraInfoPtr)
{
    // The window is known by sender(), so this works only as a slot connected to a window's
    // signal. A direct call finds no sender and returns.
    auto* widget = qobject_cast<CPicturepaneWidget*>(sender());
    if (!widget)
        return;
    // Runs also when the same window reports focus again. Unbinding first keeps the connections at
    // one set instead of adding six more each time.
    if (m_activeWidget) {
        m_activeWidget->setAoiVisible(false);
        unbind(m_activeWidget);
    }
    m_activeWidget = widget;
    bind(widget);
    widget->setAoiVisible(m_aoiSelectionVisible);
}

// Four connections carry option changes to the window, two carry a moved crosshair back. An offset
// reported by the window goes to the options, whose change signal then sets it in the same window.
void CPicturepaneControlService::bind(CPicturepaneWidget* widget)
{
    if (!m_options)
        return;
    CPicturepaneOptions* options = m_options.data();
    m_bindings << connect(options, &CPicturepaneOptions::crosshairXOffsetChanged, widget,
                          &CPicturepaneWidget::setCrosshairXOffset)
               << connect(options, &CPicturepaneOptions::crosshairYOffsetChanged, widget,
                          &CPicturepaneWidget::setCrosshairYOffset)
               << connect(options, &CPicturepaneOptions::crosshairLineWidthChanged, widget,
                          &CPicturepaneWidget::setCrosshairLineWidth)
               << connect(options, &CPicturepaneOptions::gridSizeChanged, widget, &CPicturepaneWidget::setGridSize)
               << connect(widget, &CPicturepaneWidget::crosshairOffsetXChanged, options,
                          &CPicturepaneOptions::setCrosshairXOffset)
               << connect(widget, &CPicturepaneWidget::crosshairOffsetYChanged, options,
                          &CPicturepaneOptions::setCrosshairYOffset);
}

void CPicturepaneControlService::unbind(CPicturepaneWidget*)
{
    // m_bindings holds only the connections of the active window, so all of them go and the
    // parameter is not needed.
    for (const auto& connection : qAsConst(m_bindings))
        disconnect(connection);
    m_bindings.clear();
}

} // namespace Internal
} // namespace Picturepane
} // namespace Plugin
