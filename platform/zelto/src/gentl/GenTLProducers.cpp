#include "GenTLProducers.h"

namespace Zelto::Internal::GenTL {

std::vector<ITransportLayer*> ScanProducers()
{
    return {};
}

} // namespace Zelto::Internal::GenTL
