// The model data that distinguishes the producer deliverables. Each
// deliverable compiles its own definition (ProducerModel.cpp) with the values
// of its model (producer/models/<Model>/model.cmake).
#pragma once

namespace ProducerModel {
extern const char* const kModelName;    // the camera model, e.g. "Alder5C"
extern const char* const kProducerName; // the deliverable, e.g. "vardek-alder5-imx8"
extern const char* const kBanner;       // the first line printed when started as a program
} // namespace ProducerModel

#include <cstdint>

namespace ProducerModel {
// The camera registers' model data.
struct Limits
{
    std::uint32_t sensorWidth, sensorHeight;
    std::uint32_t minWidth, minHeight;
    std::uint32_t exposureMin, exposureMax; // microseconds
    std::uint32_t gainMax;                  // raw, 256 = factor 1
};
extern const Limits kLimits;
} // namespace ProducerModel
