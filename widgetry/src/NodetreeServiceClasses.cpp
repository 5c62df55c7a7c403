/*
 * Passes device events on as signals: registering, unregistering, activating a device and asking
 * for a refresh each emit one signal and keep no state here, so a receiver connected later learns
 * nothing of earlier calls. A separate helper fills a pane with a text label.
 */
#include "Widgetry/NodetreeServiceClasses.h"

#include <QLabel>
#include <QVBoxLayout>

#include <QMetaType>

namespace Plugin {
namespace Nodetree {
namespace Internal {

CNodetreeControlService::CNodetreeControlService(QObject* parent) : INodetreeControlService(parent)
{
    // The device signals may cross threads; the roster declares the type
    // under its full name, this is the short alias receivers may use.
    qRegisterMetaType<Plugin::DeviceRoster::BaseInfoPtr>("DeviceRoster::BaseInfoPtr");
    qRegisterMetaType<Plugin::DeviceRoster::BaseInfoPtr>("Plugin::DeviceRoster::BaseInfoPtr");
}

void CNodetreeControlService::registerDevice(Plugin::DeviceRoster::BaseInfoPtr ptrInfo)
{
    emit deviceRegistered(ptrInfo);
}

void CNodetreeControlService::unregisterDevice(Plugin::DeviceRoster::BaseInfoPtr ptrInfo)
{
    emit deviceUnregistered(ptrInfo);
}

void CNodetreeControlService::setActiveDevice(Plugin::DeviceRoster::BaseInfoPtr ptrInfo)
{
    emit activeDeviceChanged(ptrInfo);
}

void CNodetreeControlService::refreshNodetree() { emit nodetreeRefreshRequested(); }

CNodetreeStatusService::CNodetreeStatusService(QObject* parent) : INodetreeStatusService(parent) {}

QLabel* addDevicePlaceholder(QWidget* pane, const QString& text)
{
    auto* label = new QLabel(text, pane);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::NoTextInteraction);
    label->setFrameShape(QFrame::NoFrame);
    label->setMargin(8);
    // The constructor installs the layout on the pane, so the pane must not have a layout yet: Qt
    // refuses a second one with a warning, and the label would then not follow the pane's size.
    auto* layout = new QVBoxLayout(pane);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(label);
    label->show();
    return label;
}

} // namespace Internal
} // namespace Nodetree
} // namespace Plugin
