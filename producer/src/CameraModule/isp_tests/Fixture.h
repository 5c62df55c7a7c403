/*
 * Runs a camera module against a simulated AP1302, so tests can check register traffic without
 * hardware or real waiting. A test creates the module with makeModule() or bringUp(), calls its
 * functions, then reads the recorded transfers, the simulator's registers or the log. Simulator
 * and module share one virtual clock, so advancing it lets pending hand-shakes finish. Recorded
 * transfers pile up until cleared, so a test clears them before the step it wants to check.
 */
#pragma once

#include "CameraModelData.h"
#include "CameraModuleAP1302.h"
#include "SimBus.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>

namespace isptest {

inline bool isAlder() { return std::string(cameraModelData().modelName) == "Alder5C"; }

inline mipisim::Ap1302Model simModel()
{
    // Any model name other than Alder5C selects the Birch13C simulation.
    return isAlder() ? mipisim::Ap1302Model::Alder5C : mipisim::Ap1302Model::Birch13C;
}

// The fixed-point writers' rounding: value × 2^bits, halves away from zero.
inline std::uint16_t fixed(double value, int bits)
{
    // For example, fixed(-0.5, 12) scales to -2048 and returns 0xF800. The step through int32_t
    // keeps the two's complement bits, as converting a negative double straight to an unsigned
    // type is undefined.
    const double scaled = std::ldexp(value, bits);
    const double rounded = scaled < 0 ? -std::floor(-scaled + 0.5) : std::floor(scaled + 0.5);
    return static_cast<std::uint16_t>(static_cast<std::int32_t>(rounded));
}

// A simulated AP1302 of the linked model on a virtual clock, the module
// under test on it, and the module log.
class Ap1302ModuleTest : public ::testing::Test
{
public:
    Ap1302ModuleTest()
        : clock(std::make_shared<mipisim::SimClock>(mipisim::SimClock::virtualTime()))
        , sim(simConfig(clock))
        , ispClock(clock)
        , mcmDevice(std::make_shared<SimMcmDevice>(sim))
    {
        unsetenv("ISP_LANE_FREQUENCY");
        unsetenv("ISP_LANE_DATARATE");
        csi.laneDatarate = 800000000;
        csi.laneCount = 4;
        for (std::uint8_t lane = 0; lane < 4; ++lane)
            csi.laneAssignment[lane] = lane;
    }

    ~Ap1302ModuleTest() override
    {
        unsetenv("ISP_LANE_FREQUENCY");
        unsetenv("ISP_LANE_DATARATE");
    }

    static mipisim::Ap1302SimConfig simConfig(std::shared_ptr<mipisim::SimClock> clock)
    {
        mipisim::Ap1302SimConfig config;
        config.model = simModel();
        config.clock = std::move(clock);
        config.maxTransferLength = 256;
        return config;
    }

    std::unique_ptr<CameraModuleAP1302> makeModule()
    {
        return std::make_unique<CameraModuleAP1302>(mcmDevice, csi, ispClock);
    }

    // Constructs and initializes the module, lets the start-up's stall
    // request finish, and forgets the bring-up's transfers and log.
    void bringUp()
    {
        module = makeModule();
        module->Initialize();
        clock->advance(std::chrono::seconds(1));
        sim.clearTransactions();
        log.clear();
    }

    std::vector<RegisterWrite> writes() const { return registerWrites(sim.transactions()); }

    std::vector<RegisterWrite> writesTo(std::uint16_t address) const
    {
        std::vector<RegisterWrite> result;
        for (const auto& w : writes())
            if (w.address == address)
                result.push_back(w);
        return result;
    }

    std::vector<std::uint16_t> writtenAddresses() const
    {
        std::vector<std::uint16_t> result;
        for (const auto& w : writes())
            result.push_back(w.address);
        return result;
    }

    // Declaration order matters: the clock must exist before the simulator built on it, and the
    // module comes last so that it is destroyed first, while its destructor can still write
    // registers.
    std::shared_ptr<mipisim::SimClock> clock;
    mipisim::Ap1302Sim sim;
    SimIspClock ispClock;
    std::shared_ptr<SimMcmDevice> mcmDevice;
    mcm::CsiConfiguration csi;
    LogCapture log;
    std::unique_ptr<CameraModuleAP1302> module;
};

} // namespace isptest
