// Firmware upload and boot against the simulated AP1302 over a bus that
// carries at most 256 bytes per transfer. Reports the boot-window transfers
// per upload next to the fewest the 256-byte limit allows, and the host time
// per upload next to a plain copy of the image.
#include "Ap1302Firmware.h"
#include "IspFirmware.h"
#include "SimBus.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>

namespace {

// Each planned chunk is rounded up to whole transfers by itself, since one transfer cannot span
// two chunks. A 600-byte chunk gives (600 + 255) / 256 = 3, a 256-byte one gives 1.
std::uint64_t minimumTransfers()
{
    const auto& firmware = Ap1302Firmware::instance();
    std::uint64_t count = 0;
    for (const auto& chunk : IspFirmware::planUpload(firmware.getImage().size(), firmware.getPllSplitOffset()))
        count += (chunk.length + 255) / 256;
    return count;
}

// Times only loadIspFirmware: every iteration builds a new simulator and sensor with the timer
// paused, so no upload starts from the state an earlier one left behind.
void BM_FirmwareUpload(benchmark::State& state)
{
    mcm::setIspLogSink([](int, unsigned, const std::string&) {});
    mcm::CsiConfiguration csi;
    csi.laneDatarate = 800000000;
    csi.laneCount = 4;
    const std::uint64_t minimum = minimumTransfers();
    std::uint64_t windowTransfers = 0;
    std::uint64_t allTransfers = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // The simulator and the sensor's clock share this one object, so both go by the same time.
        auto clock = std::make_shared<mipisim::SimClock>(mipisim::SimClock::virtualTime());
        mipisim::Ap1302SimConfig config;
        config.clock = clock;
        // Has to match the 256 in minimumTransfers(), or the comparison after the loop means
        // nothing.
        config.maxTransferLength = 256;
        mipisim::Ap1302Sim sim(config);
        isptest::SimIspClock ispClock(clock);
        IspSensor sensor(BusDevice(std::make_shared<isptest::SimBusDevice>(sim)), ispClock);
        state.ResumeTiming();

        IspFirmware::loadIspFirmware(sensor, csi);

        state.PauseTiming();
        // Starts again at zero each iteration, so the counters describe the last upload and not a
        // sum over all of them.
        windowTransfers = 0;
        for (const auto& t : sim.transactions())
            windowTransfers += t.write && t.address >= 0x8000;
        allTransfers = sim.transferCount();
        if (!sim.bootVerdict().ok())
            state.SkipWithError(sim.bootVerdict().describe().c_str());
        state.ResumeTiming();
    }
    if (windowTransfers != minimum)
        state.SkipWithError("the upload used more transfers than the 256-byte limit needs");
    state.counters["window_transfers"] = static_cast<double>(windowTransfers);
    state.counters["minimum_transfers"] = static_cast<double>(minimum);
    state.counters["bus_transfers"] = static_cast<double>(allTransfers);
    state.SetBytesProcessed(state.iterations()
                            * static_cast<std::int64_t>(Ap1302Firmware::instance().getImage().size()));
    // The sink is global to the process; the silent one must not outlast this benchmark.
    mcm::setIspLogSink({});
}
BENCHMARK(BM_FirmwareUpload)->Unit(benchmark::kMicrosecond);

// The reference: copying the image once.
void BM_CopyImage(benchmark::State& state)
{
    const auto& image = Ap1302Firmware::instance().getImage();
    // Allocated and zero-filled before the loop, so the timing covers neither the allocation nor
    // the first touch of its pages.
    std::vector<std::uint8_t> target(image.size());
    for (auto _ : state) {
        std::memcpy(target.data(), image.data(), image.size());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(image.size()));
}
BENCHMARK(BM_CopyImage)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
