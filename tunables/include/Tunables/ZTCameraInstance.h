#pragma once

// Ready-made names of the features of the "@CameraInstance" node map (20 names).
// Every constant is a value of this unit: include the header where the names are used.

#include "Tunables/ParameterName.h"

// One name a line: the catalogue test reads these lines.
// clang-format off
namespace Tunables {
namespace ZTCameraInstance {

// IntegerParameterName (11)
const IntegerParameterName GrabLoopThreadPriority(QStringLiteral("@CameraInstance/GrabLoopThreadPriority"));
const IntegerParameterName GrabLoopThreadTimeout(QStringLiteral("@CameraInstance/GrabLoopThreadTimeout"));
const IntegerParameterName InternalGrabEngineThreadPriority(QStringLiteral("@CameraInstance/InternalGrabEngineThreadPriority"));
const IntegerParameterName MaxNumBuffer(QStringLiteral("@CameraInstance/MaxNumBuffer"));
const IntegerParameterName MaxNumGrabResults(QStringLiteral("@CameraInstance/MaxNumGrabResults"));
const IntegerParameterName MaxNumQueuedBuffer(QStringLiteral("@CameraInstance/MaxNumQueuedBuffer"));
const IntegerParameterName NumEmptyBuffers(QStringLiteral("@CameraInstance/NumEmptyBuffers"));
const IntegerParameterName NumQueuedBuffers(QStringLiteral("@CameraInstance/NumQueuedBuffers"));
const IntegerParameterName NumReadyBuffers(QStringLiteral("@CameraInstance/NumReadyBuffers"));
const IntegerParameterName OutputQueueSize(QStringLiteral("@CameraInstance/OutputQueueSize"));
const IntegerParameterName StaticChunkNodeMapPoolSize(QStringLiteral("@CameraInstance/StaticChunkNodeMapPoolSize"));

// BooleanParameterName (9)
const BooleanParameterName AcquisitionStartStopExecutionEnable(QStringLiteral("@CameraInstance/AcquisitionStartStopExecutionEnable"));
const BooleanParameterName ChunkNodeMapsEnable(QStringLiteral("@CameraInstance/ChunkNodeMapsEnable"));
const BooleanParameterName ClearBufferModeEnable(QStringLiteral("@CameraInstance/ClearBufferModeEnable"));
const BooleanParameterName GrabCameraEvents(QStringLiteral("@CameraInstance/GrabCameraEvents"));
const BooleanParameterName GrabLoopThreadPriorityOverride(QStringLiteral("@CameraInstance/GrabLoopThreadPriorityOverride"));
const BooleanParameterName GrabLoopThreadUseTimeout(QStringLiteral("@CameraInstance/GrabLoopThreadUseTimeout"));
const BooleanParameterName InternalGrabEngineThreadPriorityOverride(QStringLiteral("@CameraInstance/InternalGrabEngineThreadPriorityOverride"));
const BooleanParameterName MigrationModeActive(QStringLiteral("@CameraInstance/MigrationModeActive"));
const BooleanParameterName MonitorModeActive(QStringLiteral("@CameraInstance/MonitorModeActive"));

} // namespace ZTCameraInstance
} // namespace Tunables
// clang-format on
