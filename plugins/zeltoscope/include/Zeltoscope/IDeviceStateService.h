#pragma once

#include "Zeltoscope/ZeltoscopeGlobal.h"

#include <Bureaux/IService.h>
#include <DeviceRoster/DeviceInfo.h>

#include <QMap>

namespace Plugin {
namespace Zeltoscope {

// A snapshot of which devices were open and which was active.
struct ZELTOSCOPE_EXPORT SDeviceState
{
    SDeviceState() : deviceOpenStates(new QMap<Plugin::DeviceRoster::BaseInfoPtr, bool>) {}
    ~SDeviceState() { delete deviceOpenStates; }
    SDeviceState(const SDeviceState&) = delete;
    SDeviceState& operator=(const SDeviceState&) = delete;

    QMap<Plugin::DeviceRoster::BaseInfoPtr, bool>* deviceOpenStates;
    Plugin::DeviceRoster::BaseInfoPtr activeDevice;
};

// Takes a snapshot of the devices' open states and the active device, and
// brings them back later: devices that were open are re-opened (grabbing is
// not restarted). A snapshot belongs to the caller until restoreStates takes
// it over and deletes it.
class ZELTOSCOPE_EXPORT IDeviceStateService : public Core::Service::IService
{
    Q_OBJECT
public:
    explicit IDeviceStateService(QObject* parent = nullptr) : Core::Service::IService(parent) {}

    virtual SDeviceState* storeState(Plugin::DeviceRoster::BaseInfoPtr info) = 0;
    virtual void restoreStates(SDeviceState* state) = 0;
    virtual SDeviceState* storeStates() = 0;
};

} // namespace Zeltoscope
} // namespace Plugin
