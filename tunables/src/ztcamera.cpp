// The whole name catalogue, compiled once into the library.
#include "Tunables/ZTCamera.h"
#include "Tunables/ZTCameraInstance.h"
#include "Tunables/ZTChunkData.h"
#include "Tunables/ZTEventGrabber.h"
#include "Tunables/ZTImageFormatConverter.h"
#include "Tunables/ZTStream.h"
#include "Tunables/ZTTransportLayer.h"
#include "Tunables/ZTVideoWriter.h"
