#pragma once

#include "Picturepane/PicturepaneGlobal.h"

#include <Bureaux/IService.h>
#include <DeviceRoster/DeviceInfo.h>

#include <QStatusBar>

namespace Plugin {
namespace Picturepane {

// Acts on the image windows: the area-of-interest selection of the active
// window, the partial-image switch of all windows, and a status bar of
// another plug-in put into a camera's window (callable by name).
class PICTUREPANE_EXPORT IPicturepaneControlService : public Core::Service::IService
{
    Q_OBJECT
public:
    explicit IPicturepaneControlService(QObject* parent = nullptr) : Core::Service::IService(parent) {}

    virtual void setAoiSelectionVisible(bool visible) = 0;
    virtual void setDisplayPartialOrCorruptImages(bool display) = 0;

public Q_SLOTS:
    // A null bar gives the window its own statistics bar back.
    virtual void setStatusBar(DeviceRoster::CameraInfoPtr ptrCameraInfo, QStatusBar* pStatusBar) = 0;
};

} // namespace Picturepane
} // namespace Plugin

Q_DECLARE_METATYPE(QStatusBar*)
