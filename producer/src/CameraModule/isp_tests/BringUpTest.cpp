// Firmware upload, boot and CSI-2 clock set-up against the simulated AP1302.
#include "Ap1302Firmware.h"
#include "CsiPll.h"
#include "Fixture.h"
#include "IspFirmware.h"

#include <ZsTest/ScopedLocale.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <set>

using namespace isptest;
using IspFirmware::UploadChunk;

namespace {

// The expected chunks are written out as numbers instead of being computed with planUpload, so the
// comparison is independent. The last chunk fixes the image size: 73728 + 2260 = 75988 bytes for
// one model and 65536 + 7972 = 73508 for the other.
std::vector<UploadChunk> expectedPlan()
{
    std::vector<UploadChunk> plan;
    if (isAlder()) {
        // The split cuts the first window in two, 996 + 7196 = 8192, so the chunks after it start
        // on window boundaries.
        plan = {{996, 0}, {7196, 996}};
        // Gives eight full windows, which with the two chunks before and the one after make 11.
        for (std::uint64_t offset = 8192; offset <= 65536; offset += 8192)
            plan.push_back({8192, offset});
        plan.push_back({2260, 73728});
    } else {
        plan = {{1016, 0}, {7176, 1016}};
        // Gives seven full windows here, for 10 chunks in all.
        for (std::uint64_t offset = 8192; offset <= 57344; offset += 8192)
            plan.push_back({8192, offset});
        plan.push_back({7972, 65536});
    }
    return plan;
}

} // namespace

// Compares addresses as well as values: equal addresses show that repeated calls hand out the same
// firmware object and the same image vector. The constants are checked against the simulator's own
// table for the model in use.
TEST(Ap1302Firmware, ModelImageAndConstants)
{
    Ap1302Firmware& firmware = Ap1302Firmware::instance();
    EXPECT_EQ(&firmware, &Ap1302Firmware::instance()) << "one object per process";
    EXPECT_EQ(&firmware.getImage(), &Ap1302Firmware::instance().getImage()) << "the image is copied once";
    const auto& info = mipisim::Ap1302ModelInfo::of(simModel());
    EXPECT_EQ(firmware.getModelName(), info.name);
    EXPECT_EQ(firmware.getImage().size(), info.imageSize);
    EXPECT_EQ(firmware.getPllSplitOffset(), info.pllSplitOffset);
    EXPECT_EQ(firmware.getBootdataChecksum(), info.bootdataChecksum);
    EXPECT_EQ(firmware.getNumberA(), 400u);
    EXPECT_EQ(firmware.getNumberB(), isAlder() ? 25945 : 7517);
    EXPECT_EQ(firmware.getNumberC(), 0x300000u);
    EXPECT_EQ(firmware.getBuildDate(), "10-1-2020 11:25:11");
#ifdef ZS_AP1302_STANDIN_FIRMWARE
    const auto& image = firmware.getImage();
    // Recomputes the checksum over the whole image, so changing the image without its constant
    // fails here and not only as a bring-up time-out.
    EXPECT_EQ(mipisim::Ap1302Sim::checksum(image.data(), image.size()), info.bootdataChecksum)
        << "the stand-in image carries the model's checksum";
    EXPECT_EQ(std::string(image.begin(), image.begin() + 24), "STAND-IN AP1302 FIRMWARE");
#endif
}

// Runs the planner on the real image, then on edge cases. A split that falls on a window boundary
// must not produce an empty chunk: 20000 bytes with a split of 8192 give 8192 + 8192 + 3616.
TEST(Ap1302Upload, ChunkPlanMatchesTheModelTable)
{
    const auto& firmware = Ap1302Firmware::instance();
    const auto plan = IspFirmware::planUpload(firmware.getImage().size(), firmware.getPllSplitOffset());
    EXPECT_EQ(plan, expectedPlan());
    EXPECT_EQ(plan.size(), isAlder() ? 11u : 10u);

    // Neither the split nor an 8 KB boundary is ever crossed.
    EXPECT_EQ(IspFirmware::planUpload(20000, 8192), (std::vector<UploadChunk>{{8192, 0}, {8192, 8192}, {3616, 16384}}));
    // With a split of 0 the planner's first pass has nothing to do, and the image goes out as a
    // single chunk.
    EXPECT_EQ(IspFirmware::planUpload(100, 0), (std::vector<UploadChunk>{{100, 0}}));
}

// Follows one complete bring-up from three sides: the log lines in order, the simulator's verdict
// on the boot sequence, and the raw bus transfers. A change to the order of steps in
// loadIspFirmware or SetPll shows up in at least one of them.
TEST_F(Ap1302ModuleTest, BringUpLogsAndBootsWithTheClocksBetweenTheStages)
{
    bringUp();
    // bringUp forgot the log; run a second processor to see the whole of it.
    mipisim::Ap1302Sim fresh(simConfig(clock));
    auto mcm = std::make_shared<SimMcmDevice>(fresh);
    CameraModuleAP1302 second(mcm, csi, ispClock);
    second.Initialize();
    EXPECT_EQ(mcm->lastBusAddress, 0x3Cu);

    const std::vector<std::string> expected = {
        "INFO: Expected-Lane-Datarate(Mbps): 800", "INFO: Min-Lane-Datarate(Mbps): 80",
        "INFO: Max-Lane-Datarate(Mbps): 1200",     "INFO: Actual-Lane-Datarate(Mbps): 800",
        "INFO: CHIP_VERSION_REG:       0x265",     "INFO: MANUFACTURER_ID:        0x6",
        "INFO: FW_ID:                  0x0",       "INFO: BOOTDATA_STAGE:         0x0",
        "INFO: BOOTDATA_CHECKSUM:      0x0",       "INFO: Csi::SetPll for 800Mbps",
    };
    const auto texts = log.texts();
    // Asks for one line more than the fixed list, because texts[10] is read below.
    ASSERT_GE(texts.size(), expected.size() + 1);
    EXPECT_EQ(std::vector<std::string>(texts.begin(), texts.begin() + 10), expected);
    // The upload time varies, so only the start and end of this line are compared.
    EXPECT_EQ(texts[10].rfind("INFO: Firmware upload time: ", 0), 0u) << texts[10];
    EXPECT_EQ(texts[10].substr(texts[10].size() - 2), " s");
    EXPECT_TRUE(log.contains("DEBUG: IspInitialize"));
    EXPECT_TRUE(log.contains("INFO: Csi::LaneCount              4"));
    EXPECT_TRUE(log.contains("INFO: Csi::LaneAssignment         0 1 2 3 "));
    // The datarate came from the driver's configuration, so the notices for a user-supplied rate
    // must be absent.
    EXPECT_FALSE(log.contains("NOTICE: UserSupplied-Lane-Datarate(Mbps): 800"));

    const auto verdict = fresh.bootVerdict();
    EXPECT_TRUE(verdict.ok()) << verdict.describe();
    // Equality here shows that stage 1 began after the last byte before the split and ahead of the
    // first byte from it.
    EXPECT_EQ(verdict.bytesBeforeStage1, Ap1302Firmware::instance().getPllSplitOffset());
    EXPECT_EQ(verdict.bytesReceived, Ap1302Firmware::instance().getImage().size());
    EXPECT_EQ(verdict.computedChecksum, Ap1302Firmware::instance().getBootdataChecksum());
    // These twelve addresses follow the order of the setters in SetPll, so reordering or dropping
    // one fails here.
    EXPECT_EQ(verdict.clockRegistersBetweenStages,
              (std::vector<std::uint16_t>{0x6024, 0x602C, 0x6038, 0x2050, 0x2054, 0x2058, 0x205C, 0x2064, 0x2068,
                                          0x206C, 0x2070, 0x2074}));
    // The table's 48.0 reaches the register as a fixed-point number with 16 fraction bits: 48 *
    // 65536 = 0x00300000.
    EXPECT_EQ(fresh.peek32(0x6024), 0x00300000u);
    // The divider field 62 sits one bit up, and 62 * 2 = 124.
    EXPECT_EQ(fresh.peek32(0x206C), 124u);
    const Csi::PllEntry* entry = Csi::findPllEntry(800.0f);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(fresh.peek32(0x6038), entry->pll1Div);
    EXPECT_EQ(fresh.peek32(0x2074), 0x000100FFu);
    EXPECT_TRUE(fresh.firmwareRunning());

    // One block write per chunk, each at its window address, in pieces the
    // 256-byte bus allows: the fewest transfers possible.
    std::uint64_t windowTransfers = 0;
    std::vector<std::uint16_t> chunkStarts;
    std::uint64_t sent = 0;
    for (const auto& t : fresh.transactions()) {
        // Addresses below 0x8000 are registers, so the stage and clock writes made during the
        // upload are not counted as image data.
        if (!t.write || t.address < 0x8000)
            continue;
        // `sent` holds the image bytes before this transfer, so a chunk begins where it reaches a
        // multiple of the window size or the split offset.
        if (sent % 8192 == 0 || sent == Ap1302Firmware::instance().getPllSplitOffset() || chunkStarts.empty())
            chunkStarts.push_back(t.address);
        sent += t.data.size();
        ++windowTransfers;
    }
    // Rounds each chunk up to whole 256-byte transfers: 996 bytes need (996 + 255) / 256 = 4.
    std::uint64_t minimum = 0;
    for (const auto& chunk : expectedPlan())
        minimum += (chunk.length + 255) / 256;
    EXPECT_EQ(windowTransfers, minimum);
    ASSERT_GE(chunkStarts.size(), 3u);
    // The second chunk continues in the window where the first stopped: 0x8000 + 996 = 0x83E4, or
    // 0x8000 + 1016 = 0x83F8.
    EXPECT_EQ(chunkStarts[1], isAlder() ? 0x83E4 : 0x83F8);
    // The third chunk starts at image offset 8192, which wraps back to the start of the window.
    EXPECT_EQ(chunkStarts[2], 0x8000);
}

// Initializes a second module on a processor that the first one has already booted.
// loadIspFirmware should find the expected checksum and return before its first write.
TEST_F(Ap1302ModuleTest, RunningFirmwareIsLeftAlone)
{
    bringUp();
    auto again = makeModule();
    again->Initialize();
    EXPECT_TRUE(log.contains("INFO: ISP firmware already running -- skipping upload"));
    // The three addresses are the boot stage, the boot-data checksum and the first clock register;
    // a write to one of them would mean that the bring-up had started again.
    for (const auto& w : writes()) {
        EXPECT_NE(w.address, 0x6002);
        EXPECT_NE(w.address, 0x6134);
        EXPECT_NE(w.address, 0x6024);
    }
    for (const auto& t : sim.transactions())
        EXPECT_FALSE(t.write && t.address >= 0x8000) << "no upload";
}

// Each failure of the bring-up and its exact text.
TEST_F(Ap1302ModuleTest, BringUpFailuresGiveTheirTexts)
{
    struct Case
    {
        const char* name;
        // Applied to the fixture after the reset and before the module is made, so it can set the
        // environment, the driver's datarate, registers or simulator faults.
        std::function<void(Ap1302ModuleTest&)> arrange;
        std::string message;
    };
    // Formatted with "%x" like the production message, so a checksum with leading zeros is
    // shortened in the same way on both sides.
    const std::string checksumHex = [] {
        char text[8];
        std::snprintf(text, sizeof text, "%x", Ap1302Firmware::instance().getBootdataChecksum());
        return std::string(text);
    }();
    // The expected text has the lowest checksum bit flipped, which is the value the simulator's
    // wrongChecksum fault has to report for the case to pass.
    const std::string wrongHex = [] {
        char text[8];
        std::snprintf(text, sizeof text, "%x", Ap1302Firmware::instance().getBootdataChecksum() ^ 1);
        return std::string(text);
    }();
    const std::vector<Case> cases = {
        {"frequency variable, even empty and with a datarate",
         [](Ap1302ModuleTest&) {
             // The empty string still makes getenv return a non-null pointer, and the valid
             // datarate beside it must not rescue the call.
             setenv("ISP_LANE_FREQUENCY", "", 1);
             setenv("ISP_LANE_DATARATE", "800", 1);
         },
         "ISP_LANE_FREQUENCY is obsolete. Please use ISP_LANE_DATARATE"},
        {"datarate without a number", [](Ap1302ModuleTest&) { setenv("ISP_LANE_DATARATE", "fast", 1); },
         "Choosen lane datarate is too low (0.000000Mbps). Supported minimum is 80.000000Mbps"},
        {"datarate above the range", [](Ap1302ModuleTest&) { setenv("ISP_LANE_DATARATE", "1200.5", 1); },
         "Choosen lane datarate is too high (1200.500000Mbps). Supported maximum is 1200.000000Mbps"},
        {"datarate not a number", [](Ap1302ModuleTest&) { setenv("ISP_LANE_DATARATE", "nan", 1); },
         "Unsupported lane datarate (nanMbps). Supported range is 80.000000Mbps..1200.000000Mbps."},
        {"driver datarate too high", [](Ap1302ModuleTest& t) { t.csi.laneDatarate = 1500000000; },
         "Choosen lane datarate is too high (1500.000000Mbps). Supported maximum is 1200.000000Mbps"},
        {"another chip", [](Ap1302ModuleTest& t) { t.sim.poke16(0x0000, 0x0266); }, "unknown ISP device"},
        {"another maker", [](Ap1302ModuleTest& t) { t.sim.poke16(0x0004, 0x0007); }, "unknown ISP device"},
        {"boot data stage not ready", [](Ap1302ModuleTest& t) { t.sim.poke16(0x6002, 1); },
         "ISP can't receive bootdata -- reset required"},
        {"other firmware running",
         [](Ap1302ModuleTest& t) {
             // A non-zero firmware ID with stage 0xFFFF leads into the already-running branch,
             // where the foreign checksum has to cause a refusal instead of a skipped upload.
             t.sim.poke16(0x0042, 1);
             t.sim.poke16(0x6002, 0xFFFF);
             t.sim.poke16(0x6134, 0x1234);
         },
         "ISP can't receive bootdata -- reset required"},
        {"stage 1 never acknowledged",
         [](Ap1302ModuleTest& t) {
             mipisim::Ap1302Faults f;
             // Stage 1 is requested at the split offset, so this time-out comes from SetPll in the
             // middle of the upload.
             f.stageNeverAcknowledged = 1;
             t.sim.setFaults(f);
         },
         "ISP firmware upload boot stage timeout"},
        {"stage 2 never acknowledged",
         [](Ap1302ModuleTest& t) {
             mipisim::Ap1302Faults f;
             f.stageNeverAcknowledged = 2;
             t.sim.setFaults(f);
         },
         "ISP firmware upload boot stage timeout"},
        {"never boots",
         [](Ap1302ModuleTest& t) {
             mipisim::Ap1302Faults f;
             // Stage 0xFFFF is requested after the last chunk, so here the whole image has been
             // sent before the wait expires.
             f.stageNeverAcknowledged = 0xFFFF;
             t.sim.setFaults(f);
         },
         "ISP firmware upload boot stage timeout"},
        {"wrong checksum",
         [](Ap1302ModuleTest& t) {
             mipisim::Ap1302Faults f;
             f.wrongChecksum = true;
             t.sim.setFaults(f);
         },
         "ISP firmware checksum mismatch or timed out: 0x" + wrongHex + " != 0x" + checksumHex},
        {"chip does not answer",
         [](Ap1302ModuleTest& t) {
             mipisim::Ap1302Faults f;
             // The bus error comes from the first register read, after the datarate checks, and
             // has to pass through loadIspFirmware with its text unchanged.
             f.noAcknowledge = true;
             t.sim.setFaults(f);
         },
         "send(): ioctl() failed: No such device or address"},
        {"bus error in the middle of the upload",
         [](Ap1302ModuleTest& t) {
             mipisim::Ap1302Faults f;
             f.busErrorAtTransfer = 100;
             t.sim.setFaults(f);
         },
         "send(): ioctl() failed: Input/output error"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one fixture, so whatever an earlier case may have changed is put back
        // first. The reset has to come before arrange, or it would wipe out the registers that a
        // case pokes.
        unsetenv("ISP_LANE_FREQUENCY");
        unsetenv("ISP_LANE_DATARATE");
        csi.laneDatarate = 800000000;
        sim.setFaults({});
        sim.powerOnReset();
        c.arrange(*this);
        const auto start = clock->now();
        auto candidate = makeModule();
        try {
            candidate->Initialize();
            // Reached only if Initialize returns normally; without it a case that stopped failing
            // would pass unnoticed.
            ADD_FAILURE() << "no error";
        } catch (const std::runtime_error& error) {
            EXPECT_EQ(std::string(error.what()), c.message);
        }
        // Time is taken from the fixture's clock. The first wait to expire throws, so two full
        // waits in a row would point to a changed error path.
        EXPECT_LT(clock->now() - start, std::chrono::seconds(5)) << "the upload and one 2 s wait at most";
    }
}

// 1000 has no entry of its own, so the look-up falls to 992. The log must then show both rates,
// the one asked for and the one in use.
TEST_F(Ap1302ModuleTest, UserDatarateSelectsTheEntryBelowAndIsReported)
{
    setenv("ISP_LANE_DATARATE", "1000", 1);
    module = makeModule();
    module->Initialize();
    const auto texts = log.texts();
    const auto pll = std::find(texts.begin(), texts.end(), "INFO: Csi::SetPll for 992Mbps");
    ASSERT_NE(pll, texts.end());
    // Makes sure that pll[1] and pll[2] exist before they are read.
    ASSERT_GE(texts.end() - pll, 3);
    EXPECT_EQ(pll[1], "NOTICE: UserSupplied-Lane-Datarate(Mbps): 1000");
    EXPECT_EQ(pll[2], "NOTICE: Actual-Lane-Datarate(Mbps): 992");
    EXPECT_TRUE(log.contains("INFO: Expected-Lane-Datarate(Mbps): 1000"));
    for (const auto& line : log.lines()) {
        // The notices carry flag word 0, which passes any trace mask, so a mask that hides the
        // firmware lines does not hide these.
        if (line.text.rfind("NOTICE: ", 0) == 0) {
            EXPECT_EQ(line.level, 5);
            EXPECT_EQ(line.flags, 0u);
        }
    }
    EXPECT_TRUE(sim.bootVerdict().ok()) << sim.bootVerdict().describe();
}

// The producer is loaded into a consumer that may have set a decimal-comma
// locale: the user's datarate keeps its decimal point and so does the message.
TEST_F(Ap1302ModuleTest, UserDatarateReadsTheSameInADecimalCommaLocale)
{
    ScopedLocale locale("de_DE.UTF-8");
    // The locale may not be installed on the machine; the test is then skipped, not failed.
    if (!locale.available())
        GTEST_SKIP() << locale.why();
    // The value is chosen to expose the locale: a parser expecting a comma would stop at the point
    // and read 1200, which is within the range, and the bring-up would go ahead.
    setenv("ISP_LANE_DATARATE", "1200.5", 1);
    auto candidate = makeModule();
    try {
        candidate->Initialize();
        ADD_FAILURE() << "1200.5 Mbps was taken";
    } catch (const std::runtime_error& error) {
        EXPECT_EQ(std::string(error.what()),
                  "Choosen lane datarate is too high (1200.500000Mbps). Supported maximum is 1200.000000Mbps");
    }
    // The environment belongs to the process, so the variable would otherwise stay set after this
    // test body.
    unsetenv("ISP_LANE_DATARATE");
}

// Checks the table's general shape, the columns that are the same in every entry, the spread of
// rates, and a few entries in full.
TEST(CsiPllTable, ShapeAndListedEntries)
{
    const auto& table = Csi::CsiPllTable;
    EXPECT_EQ(Csi::CsiPllTableSize, 331u);
    EXPECT_EQ(table[0].datarate, 80.0);
    EXPECT_EQ(table[330].datarate, 1200.0);
    std::set<std::uint32_t> pll0;
    for (std::size_t i = 0; i < Csi::CsiPllTableSize; ++i) {
        if (i > 0) {
            // findPllEntry takes the first match while scanning down, so its result is right only
            // if the rates rise strictly.
            EXPECT_LT(table[i - 1].datarate, table[i].datarate) << i;
        }
        EXPECT_EQ(table[i].reg6024, 48.0);
        EXPECT_EQ(table[i].divSpiField, 62u);
        EXPECT_EQ(table[i].divSecSensor, 0x000100FFu);
        EXPECT_EQ(table[i].reserved, 0u);
        pll0.insert(table[i].pll0Div);
    }
    // Each comparison adds 0 or 1. The four counts add up to 248, which leaves 83 of the 331
    // entries at 400 and above.
    int below100 = 0, from100 = 0, from200 = 0, from300 = 0;
    for (const auto& e : table) {
        below100 += e.datarate < 100;
        from100 += e.datarate >= 100 && e.datarate < 200;
        from200 += e.datarate >= 200 && e.datarate < 300;
        from300 += e.datarate >= 300 && e.datarate < 400;
    }
    EXPECT_EQ(below100, 20);
    EXPECT_EQ(from100, 96);
    EXPECT_EQ(from200, 82);
    EXPECT_EQ(from300, 50);
    // The set drops duplicates, so this compares the distinct values over the whole table.
    EXPECT_EQ(pll0, (std::set<std::uint32_t>{0x001A0100, 0x001A0101, 0x002F0301})) << "only the known PLL_0 values";

    struct Listed
    {
        double rate;
        double second;
        // Holds pll0Div, pll1Div, divCpu, divIpipe, divSinf, divHinf, divHinfMipi, divIp and
        // divPriSensor, in that order. The SPI and secondary sensor columns are left out because
        // the loop above checks them for every entry.
        std::uint32_t regs[9];
    };
    const Listed listed[] = {
        {80.0,
         480.0,
         {0x001A0100, 0x00140101, 0x00010008, 0x00010009, 0x00030000, 0x00030005, 0x0003000A, 0x00010009, 0x00010012}},
        {81.0,
         648.0,
         {0x002F0301, 0x00360301, 0x00010003, 0x00010003, 0x00010000, 0x00010005, 0x0003000E, 0x00010003, 0x0000002D}},
        {82.963,
         1120.0,
         {0x002F0301, 0x00230200, 0x00030007, 0x00010003, 0x00010000, 0x00010005, 0x00030019, 0x00010003, 0x0000002D}},
        {180.0,
         540.0,
         {0x001A0100, 0x002D0301, 0x00010008, 0x00010009, 0x00030000, 0x00030005, 0x00030004, 0x00010009, 0x0000002B}},
        {408.0,
         816.0,
         {0x002F0301, 0x00220300, 0x00030005, 0x00010003, 0x00010000, 0x00010004, 0x00030002, 0x00010003, 0x0000002D}},
        {744.0,
         744.0,
         {0x002F0301, 0x001F0101, 0x00030004, 0x00010003, 0x00010000, 0x00010003, 0x00030000, 0x00010003, 0x0000002D}},
        {1184.0,
         1184.0,
         {0x002F0301, 0x00250200, 0x00030008, 0x00010003, 0x00010000, 0x00030006, 0x00030000, 0x00010003, 0x0000002D}},
        {1200.0,
         1200.0,
         {0x001A0100, 0x00320300, 0x00010008, 0x00010009, 0x00030003, 0x00030006, 0x00030000, 0x00010009, 0x00010030}},
    };
    for (const auto& l : listed) {
        // Rates are compared exactly, so a listed rate has to be the identical double; the
        // assertion below stops the test before a missing entry is dereferenced.
        const auto it = std::find_if(std::begin(table), std::end(table),
                                     [&](const Csi::PllEntry& e) { return e.datarate == l.rate; });
        ASSERT_NE(it, std::end(table)) << l.rate;
        EXPECT_EQ(it->secondNumber, l.second) << l.rate;
        const std::uint32_t regs[9] = {it->pll0Div, it->pll1Div,     it->divCpu, it->divIpipe,    it->divSinf,
                                       it->divHinf, it->divHinfMipi, it->divIp,  it->divPriSensor};
        EXPECT_TRUE(std::equal(regs, regs + 9, l.regs)) << l.rate;
    }
}

// Covers exact hits, requests between two entries and both ways to get null. The look-up never
// rounds to the nearest entry: 1199.99 is almost 1200 but gives 1184, since a higher rate than
// requested must not be chosen.
TEST(CsiPllTable, LookupTakesTheEntryAtOrBelow)
{
    struct Case
    {
        // Kept as float like the production parameter; a double here would hide the narrowing that
        // puts 82.963 below its own entry.
        float request;
        double entry;
    };
    for (const Case c : {Case{80.0f, 80.0}, Case{80.5f, 80.0}, Case{81.0f, 81.0}, Case{1199.99f, 1184.0},
                         Case{1199.9f, 1184.0}, Case{1200.0f, 1200.0}, Case{1000.0f, 992.0}, Case{800.0f, 800.0},
                         // Widened to double, 82.963f is 82.96299743... and 84.923f is
                         // 84.92299652...: both lie below their entries.
                         Case{82.963f, 82.0}, Case{84.923f, 84.0}}) {
        const Csi::PllEntry* e = Csi::findPllEntry(c.request);
        ASSERT_NE(e, nullptr) << c.request;
        EXPECT_EQ(e->datarate, c.entry) << c.request;
    }
    // Just under the lowest entry, 80, so the scan runs through the whole table without a match.
    EXPECT_EQ(Csi::findPllEntry(79.99f), nullptr);
    EXPECT_EQ(Csi::findPllEntry(std::numeric_limits<float>::quiet_NaN()), nullptr);
}

// Calls the upload's callback directly, without an upload around it, so that the bus traffic seen
// is its own.
TEST_F(Ap1302ModuleTest, SetPllActsOnlyAtTheSplitOffset)
{
    const auto& firmware = Ap1302Firmware::instance();
    IspSensor sensor(mcmDevice->getBusDevice(0x3C), ispClock);
    // SetPll stores references, so these values are named locals and not temporaries that would be
    // gone before the first call.
    const Csi::Timeout timeout(2.0);
    const bool userSupplied = false;
    const float rate = 800.0f;
    const Csi::SetPll setPll(firmware, *Csi::findPllEntry(rate), sensor, timeout, userSupplied, rate);
    // Offset 0 and the offset just past the split must cause no transfer at all, not even a read.
    setPll(0);
    setPll(firmware.getPllSplitOffset() + 1);
    EXPECT_TRUE(sim.transactions().empty());
    setPll(firmware.getPllSplitOffset());
    const auto w = writes();
    // Stage 1, twelve clock registers and stage 2 make 14 writes.
    ASSERT_EQ(w.size(), 14u);
    EXPECT_EQ(w.front(), (RegisterWrite{0x6002, 1, 2}));
    EXPECT_EQ(w[1], (RegisterWrite{0x6024, 0x00300000, 4}));
    // Index 10 is the SPI divider: the stage write is at 0 and nine clock registers come before
    // it.
    EXPECT_EQ(w[10], (RegisterWrite{0x206C, 124, 4}));
    EXPECT_EQ(w.back(), (RegisterWrite{0x6002, 2, 2}));
}

namespace {

// Firmware whose checksum, split offset and image size are free to choose, so a test can build
// combinations that loadIspFirmware must refuse. The remaining getters return fixed placeholders
// that the bring-up does not use.
class FakeFirmware final : public Ap1302Firmware
{
public:
    FakeFirmware(std::uint16_t checksum, std::uint64_t split, std::size_t size)
        : m_checksum(checksum), m_split(split), m_image(size, 0x5A)
    {}
    std::string getModelName() const override { return "Fake"; }
    std::uint64_t getNumberA() const override { return 0; }
    std::string getBuildDate() const override { return ""; }
    std::int32_t getNumberB() const override { return 0; }
    std::uint16_t getBootdataChecksum() const override { return m_checksum; }
    std::uint64_t getPllSplitOffset() const override { return m_split; }
    std::uint64_t getNumberC() const override { return 0; }
    const std::vector<std::uint8_t>& getImage() const override { return m_image; }

private:
    std::uint16_t m_checksum;
    std::uint64_t m_split;
    std::vector<std::uint8_t> m_image;
};

} // namespace

// Uses the loadIspFirmware overload that takes a firmware object, since the model's own image is
// valid. Each case breaks a single rule: the first has a split inside its image and only the
// checksum is 0, while the second has a non-zero checksum and a split one byte past its 100-byte
// image.
TEST_F(Ap1302ModuleTest, InvalidFirmwareIsRefusedBeforeTheUpload)
{
    IspSensor sensor(mcmDevice->getBusDevice(0x3C), ispClock);
    struct Case
    {
        FakeFirmware firmware;
        const char* message;
    };
    const Case cases[] = {
        {FakeFirmware(0, 10, 100), "ISP firmware has a checksum of ZERO -- action required!"},
        {FakeFirmware(0x1234, 101, 100), "ISP firmware split offset lies beyond the image"},
    };
    for (const auto& c : cases) {
        // Drops the previous case's transfers, so the check below sees only this one.
        sim.clearTransactions();
        try {
            IspFirmware::loadIspFirmware(sensor, csi, c.firmware);
            ADD_FAILURE() << "no error";
        } catch (const std::runtime_error& error) {
            EXPECT_EQ(std::string(error.what()), c.message);
        }
        // Only writes are ruled out; the chip's identity and boot registers are read before either
        // refusal. Even the clearing of the checksum register must not have happened.
        EXPECT_TRUE(writes().empty()) << c.message;
    }
}
