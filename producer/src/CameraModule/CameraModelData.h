#pragma once

// The values in which the two camera models' image-processor set-up differs.
// Each producer links the data of its own model (with its firmware image).

#include <cstdint>
#include <optional>

struct CameraModelData
{
    const char* modelName;
    std::uint32_t sensorWidth;                    // pixels; the denominator of the region fractions
    std::uint32_t sensorHeight;                   // lines
    double maxFrameRate;                          // PREVIEW_MAX_FPS at start-up
    std::optional<std::uint32_t> previewHinfCtrl; // whole PREVIEW_HINF_CTRL at start-up, if any
    std::uint32_t previewSensorMode;              // PREVIEW_SENSOR_MODE at start-up
    // With scaling on, the region of interest covers this many pixels and
    // lines of the sensor from its corner.
    std::uint32_t scaledRegionWidth;
    std::uint32_t scaledRegionHeight;
};

const CameraModelData& cameraModelData();
