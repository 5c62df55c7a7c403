#pragma once
// The V4L2 layer's trace: V4LXAPI_TRACE_FLAGS selects the groups (0x1 node
// discovery, 0x4 stream grabber), V4LXAPI_TRACE_LEVEL the detail (2
// failures, 3 warnings, 4 notes, 5 steps). Read once when the producer loads.
#include <GenTL/GenTL.h>

#include <cstdint>

namespace V4lX {

// The result of every capture-layer operation; 0 is success.
using STATUS = std::uint32_t;

enum : std::uint32_t
{
    TraceDiscovery = 0x1,
    TraceGrabber = 0x4
};

bool TraceEnabled(std::uint32_t flag, int level);

} // namespace V4lX

__attribute__((format(printf, 1, 2))) void V4lXTrace(const char* format, ...);

#define V4LX_TRACE(flag, level, ...)                                                                                   \
    do {                                                                                                               \
        if (::V4lX::TraceEnabled((flag), (level)))                                                                     \
            V4lXTrace(__VA_ARGS__);                                                                                    \
    } while (0)

// The GenTL code a failed capture-layer status is reported with.
GC_ERROR toGenTLError(V4lX::STATUS status);
