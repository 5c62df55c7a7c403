// Everything of the node-map engine in one include.
#pragma once

#include <GenApi/FeatureStream.h>
#include <GenApi/Filestream.h>
#include <GenApi/Interfaces.h>
#include <GenApi/MemoryPort.h>
#include <GenApi/NodeMapFactory.h>
#include <GenApi/Pointer.h>
#include <GenApi/Synch.h>
#include <GenApi/Types.h>
#include <GenICam/GCException.h>
#include <GenICam/GCString.h>
