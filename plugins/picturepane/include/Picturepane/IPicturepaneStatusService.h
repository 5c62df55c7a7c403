#pragma once

#include "Picturepane/PicturepaneGlobal.h"

#include <Bureaux/IService.h>
#include <DeviceRoster/DeviceInfo.h>

#include <QRect>

namespace Plugin {
namespace Picturepane {

// Tells which image window became active and which area of interest the
// user selected in a window.
class PICTUREPANE_EXPORT IPicturepaneStatusService : public Core::Service::IService
{
    Q_OBJECT
public:
    explicit IPicturepaneStatusService(QObject* parent = nullptr) : Core::Service::IService(parent) {}

Q_SIGNALS:
    void aoiSelectionChanged(DeviceRoster::CameraInfoPtr ptrCameraInfo, QRect rect);
    void activeWindowChanged(DeviceRoster::CameraInfoPtr ptrCameraInfo);
};

} // namespace Picturepane
} // namespace Plugin
