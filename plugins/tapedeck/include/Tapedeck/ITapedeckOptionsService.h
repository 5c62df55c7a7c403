#pragma once

#include "Tapedeck/RecordingOptions.h"

#include <Bureaux/IService.h>
#include <DeviceRoster/DeviceInfo.h>

namespace Plugin {
namespace Tapedeck {

// The recording options of every opened camera, restored from the settings
// when the camera opens and saved when it closes.
class TAPEDECK_EXPORT ITapedeckOptionsService : public Core::Service::IService
{
    Q_OBJECT
public:
    using Core::Service::IService::IService;

    // The camera's options, or null when it has none (not open).
    virtual QSharedPointer<CRecordingOptions>
    getRecordingOptions(QSharedPointer<Plugin::DeviceRoster::ICameraInfo> camera) = 0;
    // The options of the roster's active camera, or null.
    virtual QSharedPointer<CRecordingOptions> getActiveRecordingOptions() = 0;
};

} // namespace Tapedeck
} // namespace Plugin
