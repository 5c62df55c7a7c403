/*
 * Turns the two names the build passes in into the model constants and fixes the register limits
 * at compile time.
 */
#include "ProducerModel.h"

#if !defined(ZS_PRODUCER_MODEL) || !defined(ZS_PRODUCER_NAME)
#error "ZS_PRODUCER_MODEL and ZS_PRODUCER_NAME must be defined by the build"
#endif

namespace ProducerModel {
const char* const kModelName = ZS_PRODUCER_MODEL;
const char* const kProducerName = ZS_PRODUCER_NAME;
const char* const kBanner =
    "Vardek Klix GenTL Producer " ZS_PRODUCER_NAME " for the " ZS_PRODUCER_MODEL " camera module";
} // namespace ProducerModel

#include <string_view>

namespace {
constexpr bool kIsAlder5C = std::string_view(ZS_PRODUCER_MODEL) == "Alder5C";
}

// Alder5C gets the first row; whatever other model name the build passes gets the second.
const ProducerModel::Limits ProducerModel::kLimits =
    kIsAlder5C ? Limits{2592, 1944, 96, 104, 43, 1400000, 12800} : Limits{4208, 3120, 96, 64, 68, 2300000, 11520};
