// A producer for the tests: the library's exported functions over the
// simulated module tree, whose stream captures on a thread of its own.

#include "SimulatedModules.h"

namespace {
struct EnableCapture
{
    EnableCapture() { SimStream::autoCapture = true; }
} g_enableCapture;
} // namespace

boost::shared_ptr<ISystem> CreateSystemModule(const boost::shared_ptr<IEnumerationInfo>& systemInfo)
{
    return boost::make_shared<SimSystem>(systemInfo);
}
