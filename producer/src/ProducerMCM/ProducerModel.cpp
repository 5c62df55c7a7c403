#include "ProducerModel.h"

#if !defined(ZS_PRODUCER_MODEL) || !defined(ZS_PRODUCER_NAME)
#error "ZS_PRODUCER_MODEL and ZS_PRODUCER_NAME must be defined by the build"
#endif

namespace ProducerModel {
const char* const kModelName = ZS_PRODUCER_MODEL;
const char* const kProducerName = ZS_PRODUCER_NAME;
const char* const kBanner = "Vardek Klix GenTL Producer " ZS_PRODUCER_NAME " for the " ZS_PRODUCER_MODEL " camera module";
}  // namespace ProducerModel
