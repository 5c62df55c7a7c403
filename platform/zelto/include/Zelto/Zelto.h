// The camera SDK in one include.
#pragma once

#include <Zelto/Device.h>
#include <Zelto/EventHandlers.h>
#include <Zelto/FeaturePersistence.h>
#include <Zelto/GigE.h>
#include <Zelto/GrabResult.h>
#include <Zelto/Info.h>
#include <Zelto/InstantCamera.h>
#include <Zelto/Mirrox.h>
#include <Zelto/Parameter.h>
#include <Zelto/TlFactory.h>
#include <Zelto/WaitObject.h>
#include <Zelto/ZeltoBase.h>
