// EMULATION: cameras that speak GigE Vision on the loopback interface, so
// that the GigE transport layer and the network tools can be used end to end
// without a camera. Enabled with ZELTO_GIGE_EMULATION=<count> (0 to 16);
// camera i answers at 127.0.1.<i+1>. Each camera serves a control channel
// (discovery, registers, memory, heartbeat, action commands plain and
// scheduled) and a stream channel that honours the packet size, fires test
// packets, paces packets by the inter-packet delay, the frame transmission
// delay and the link throughput limit, keeps recent frames for resends and,
// on request, loses packets. Its clock runs in nanoseconds; with PTP enabled
// every emulated camera runs on one shared clock.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Zelto::Internal::GigE {

class CEmulatedGigECamera;

class CGigEEmulation
{
public:
    // Starts or stops cameras to match ZELTO_GIGE_EMULATION.
    static void Sync();
    // GetGigEEmulationFault.
    static std::string Fault();
    // The address of camera i.
    static uint32_t AddressOf(int index) { return (127u << 24) | (1u << 8) | uint32_t(index + 1); }
    static std::string SerialOf(int index);
    // EMULATION: the register writes camera i took (address and value, in
    // the order they came, at most the last 4096), so that a test can check
    // what a program wrote to a camera; empty for a camera that does not run.
    static std::vector<std::pair<uint32_t, uint32_t>> WritesTo(int index);
};

} // namespace Zelto::Internal::GigE
