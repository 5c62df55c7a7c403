#include "Widgetry/NodetreeServiceClasses.h"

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

} // namespace Internal
} // namespace Nodetree
} // namespace Plugin
