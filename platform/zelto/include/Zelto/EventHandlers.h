// Event handlers of the instant camera.
#pragma once

#include <Zelto/ZeltoExport.h>

namespace Zelto {

class CInstantCamera;
class CGrabResultPtr;

enum ERegistrationMode
{
    RegistrationMode_Append = 0,    // after the handlers registered before
    RegistrationMode_ReplaceAll = 1 // instead of every handler registered before
};

enum ECleanup
{
    Cleanup_None = 0,  // the caller keeps ownership of the handler
    Cleanup_Delete = 1 // the camera deletes the handler (device) when it lets go of it
};

// Camera configuration events, in the order they happen:
//   Attach: OnAttach, OnAttached.  Detach: OnDetach, OnDetached.
//   Destroy: OnDestroy, OnDestroyed (device).  Open: OnOpen, OnOpened.
//   Close: OnClose, OnClosed.  Grab: OnGrabStart, OnGrabStarted,
//   ... OnGrabStop, OnGrabStopped.  OnGrabError: a failure of the grab
//   engine (time-out of a single shot, lost stream) with a text.
//   OnCameraDeviceRemoved: the device was lost, in the thread that noticed.
// Every event defaults to doing nothing. Handlers run in the calling
// thread of the operation, except OnGrabError, OnGrabStop/OnGrabStopped of a
// grab that ends by itself (in the grab-loop thread) and
// OnCameraDeviceRemoved. A handler must not destroy the camera.
class ZELTO_API CConfigurationEventHandler
{
public:
    virtual ~CConfigurationEventHandler() = default;
    virtual void OnAttach(CInstantCamera&) {}
    virtual void OnAttached(CInstantCamera&) {}
    virtual void OnDetach(CInstantCamera&) {}
    virtual void OnDetached(CInstantCamera&) {}
    virtual void OnDestroy(CInstantCamera&) {}
    virtual void OnDestroyed(CInstantCamera&) {}
    virtual void OnOpen(CInstantCamera&) {}
    virtual void OnOpened(CInstantCamera&) {}
    virtual void OnClose(CInstantCamera&) {}
    virtual void OnClosed(CInstantCamera&) {}
    virtual void OnGrabStart(CInstantCamera&) {}
    virtual void OnGrabStarted(CInstantCamera&) {}
    virtual void OnGrabStop(CInstantCamera&) {}
    virtual void OnGrabStopped(CInstantCamera&) {}
    virtual void OnGrabError(CInstantCamera&, const char* /*errorMessage*/) {}
    virtual void OnCameraDeviceRemoved(CInstantCamera&) {}
    // The handler was registered / deregistered.
    virtual void OnConfigurationRegistered(CInstantCamera&) {}
    virtual void OnConfigurationDeregistered(CInstantCamera&) {}
};

// Grab results, once per result (failed ones included), in the grab-loop
// thread, in registration order.
class ZELTO_API CImageEventHandler
{
public:
    virtual ~CImageEventHandler() = default;
    virtual void OnImagesSkipped(CInstantCamera&, size_t /*countOfSkippedImages*/) {}
    virtual void OnImageGrabbed(CInstantCamera&, const CGrabResultPtr&) {}
    virtual void OnImageEventHandlerRegistered(CInstantCamera&) {}
    virtual void OnImageEventHandlerDeregistered(CInstantCamera&) {}
};

} // namespace Zelto
