// GenTL producers found on GENICAM_GENTL64_PATH, as transport layers.
#pragma once

#include <Zelto/Device.h>

#include <vector>

namespace Zelto::Internal::GenTL {

// Scans the search path now: new producer files are loaded (and kept loaded
// for the life of the process), files that fail are skipped with a log line
// (once per file). Answers every loaded producer, ordered by file path.
std::vector<ITransportLayer*> ScanProducers();

} // namespace Zelto::Internal::GenTL
