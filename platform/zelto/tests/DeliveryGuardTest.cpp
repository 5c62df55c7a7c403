// The consumer's judgement of a producer's deliveries: a new frame, or a
// stale repeat of the buffer's last delivery; and the buffers dropped as
// repeats that were new frames after all, handed back to be queued again.
#include "gentl/DeliveryGuard.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using Zelto::Internal::GenTL::CDeliveryGuard;

namespace {

// One step of a scenario on buffers 0..3: a whole queue call ('Q'), its
// beginning and end ('B', 'E'; 'F' an end that failed), a delivery ('D',
// taken 'T' or dropped as a repeat 'R', with the producer's count of the
// buffers it holds where `held` is given), a time of silence ('S': the
// consumer asks about the dropped buffers and gets no answer), the
// producer's "not queued" or "queued" for each dropped buffer it is asked
// about ('N', 'Y'), its count of the buffers it holds ('C'). After each
// step, the buffers handed back to be queued again are those listed (unless
// the step leaves them to be taken with the next one).
struct SStep
{
    // The op decides which other fields are read. Q, B, E, F and D use the buffer; only D uses id,
    // time, queued and verdict; D and C use held. N and Y ignore the buffer, because they answer
    // for whatever the guard asks about.
    char op;
    int buffer = 0;
    // Empty means the producer gives no such value. That differs from 0, which is a real value
    // here: several scenarios start with frame id 0.
    std::optional<uint64_t> id = std::nullopt, time = std::nullopt;
    // Three states: empty is no answer, true is still queued, false is not queued. It must stay
    // empty for a delivery inside the queuing window, which the test asserts.
    std::optional<bool> queued = std::nullopt;
    char verdict = 'T';
    // Compared after each collected step, so the empty default is itself a check that nothing was
    // handed back. The order of the buffers counts too.
    std::vector<int> returned = {};
    // Required for C, where the test dereferences it without a check, and optional for D.
    std::optional<size_t> held = std::nullopt;
    // When false, the test does not call TakeReturned after this step, and whatever the guard has
    // handed back waits there until a later step collects it.
    bool collect = true;
};

// The steps build on each other: a verdict depends on what the earlier steps told the guard, so
// inserting or reordering steps can change later expectations.
struct SScenario
{
    // Added to the failure trace, so it is what identifies the scenario when a check fails.
    const char* name;
    std::vector<SStep> steps;
};

// Lets the table show a missing id or timestamp by name, as in Deliver(0, none, 10, 'R') for a
// producer without frame ids.
const std::optional<uint64_t> none;

// The initializer is positional and must follow the field order of SStep. A delivery built here
// expects no buffer to be handed back.
SStep Deliver(int buffer, std::optional<uint64_t> id, std::optional<uint64_t> time, char verdict,
              std::optional<bool> queued = std::nullopt, std::optional<size_t> held = std::nullopt)
{
    return SStep{'D', buffer, id, time, queued, verdict, {}, held};
}

// A count of 0 means that the producer holds none of the buffers, which in some scenarios makes
// the guard hand back its drops.
SStep Counted(size_t held, std::vector<int> returned = {})
{
    SStep step{'C'};
    step.held = held;
    step.returned = std::move(returned);
    return step;
}

// Works on its own copy of the step, so it can wrap any of the other builders.
SStep Uncollected(SStep step)
{
    step.collect = false;
    return step;
}

// Builds the steps that carry no delivery values or count. For N and Y the buffer argument has no
// effect; only the list of returned buffers matters.
SStep Op(char op, int buffer = 0, std::vector<int> returned = {})
{
    SStep step{op, buffer};
    step.returned = std::move(returned);
    return step;
}

// Buffers 0 and 1 queued, each delivered once with these values.
std::vector<SStep> TwoFrames(std::optional<uint64_t> id0, std::optional<uint64_t> id1, std::optional<uint64_t> time0,
                             std::optional<uint64_t> time1)
{
    // Gives the guard a history to compare with. Afterwards both buffers are with the consumer, so
    // scenarios go on by queuing one again. Whether the two ids or timestamps differ matters: with
    // ids 0 and 0 and times 5 and 5 a repeat is taken, with ids 1 and 2 and times 10 and 20 it is
    // dropped.
    return {Op('Q', 0), Op('Q', 1), Deliver(0, id0, time0, 'T'), Deliver(1, id1, time1, 'T')};
}

// The table varies what the producer offers: ids, timestamps, answers about queued buffers,
// counts, or none of these. A changed timestamp marks a new frame even where ids repeat, and an
// explicit answer from the producer overrides matching values. Without an answer, a repeat is
// judged by the values that have been seen to change. Silence alone never hands a buffer back in
// these scenarios; a "not queued" answer or a suitable count can.
std::vector<SScenario> Scenarios()
{
    // Takes the opening steps by value and appends to that copy, so each scenario gets its own
    // list.
    const auto with = [](std::vector<SStep> start, std::vector<SStep> more) {
        start.insert(start.end(), more.begin(), more.end());
        return start;
    };
    // Worked example, the drop inside the queuing window: B opens the window for buffer 0, and id
    // 0 repeats, so the delivery is dropped. The first N hands back nothing, as the window is
    // still open. After E the second N hands back buffer 0, and from then on its repeated id 0 is
    // taken.
    return {
        {"new ids and timestamps are taken",
         with(TwoFrames(1, 2, 10, 20), {Op('Q', 0), Deliver(0, 3, 30, 'T'), Op('Q', 1), Deliver(1, 4, 40, 'T')})},
        {"a stale repeat (same id and timestamp) is dropped; the buffer's next fill is taken",
         with(TwoFrames(1, 2, 10, 20), {Op('Q', 0), Deliver(0, 1, 10, 'R'), Deliver(0, 3, 30, 'T')})},
        {"a repeat the producer says is still queued is dropped",
         with(TwoFrames(1, 2, 10, 20), {Op('Q', 0), Deliver(0, 1, 10, 'R', true)})},
        {"the producer's 'not queued' outside the queuing window takes a delivery whose values repeat",
         with(TwoFrames(1, 2, 10, 20), {Op('Q', 0), Deliver(0, 1, 10, 'T', false)})},
        {"ids that repeat per buffer: the timestamp tells a new frame",
         with(TwoFrames(0, 1, 10, 20), {Op('Q', 0), Deliver(0, 0, 30, 'T'), Op('Q', 1), Deliver(1, 1, 40, 'T', true)})},
        {"ids that repeat per buffer inside the queuing window: the timestamp tells a new frame",
         with(TwoFrames(0, 1, 10, 20), {Op('B', 0), Deliver(0, 0, 30, 'T'), Op('E', 0)})},
        {"a repeat by id alone is dropped where nothing else tells",
         with(TwoFrames(1, 2, none, none), {Op('Q', 0), Deliver(0, 1, none, 'R')})},
        {"a repeat by timestamp alone is dropped where there are no ids",
         with(TwoFrames(none, none, 10, 20), {Op('Q', 0), Deliver(0, none, 10, 'R')})},
        {"ids and timestamps that never changed tell nothing",
         with(TwoFrames(0, 0, 5, 5), {Op('Q', 0), Deliver(0, 0, 5, 'T'), Op('Q', 1), Deliver(1, 0, 5, 'T')})},
        {"a producer that gives neither: every delivery is taken",
         with(TwoFrames(none, none, none, none), {Op('Q', 0), Deliver(0, none, none, 'T')})},
        {"a buffer's first delivery is taken whatever it carries",
         {Op('Q', 0), Op('Q', 1), Deliver(0, 7, 70, 'T'), Deliver(1, 8, 80, 'T'), Op('Q', 2),
          Deliver(2, 7, 70, 'T', true)}},
        {"a drop inside the queuing window is asked about once the window has closed; a 'not queued' hands the "
         "buffer back and ids count no more",
         with(TwoFrames(0, 1, none, none),
              {Op('B', 0), Deliver(0, 0, none, 'R'), Op('N', 0, {}), Op('E', 0), Op('N', 0, {0}), Op('Q', 0),
               Deliver(0, 0, none, 'T'), Op('Q', 1), Deliver(1, 1, none, 'T'), Op('Q', 0), Deliver(0, 0, none, 'T')})},
        {"a drop outside the queuing window was asked about with the delivery: not asked again",
         with(TwoFrames(0, 1, none, none), {Op('Q', 0), Deliver(0, 0, none, 'R'), Op('N', 0, {})})},
        {"silence while the producer holds a buffer not dropped, or a drop made on the timestamp: nothing handed "
         "back",
         with(
             TwoFrames(1, 2, 10, 20),
             {Op('Q', 0), Op('Q', 1), Deliver(0, 1, 10, 'R'), Op('S', 0, {}), Deliver(1, 2, 20, 'R'), Op('S', 0, {})})},
        {"a real repeat followed by silence: nothing is handed back, the buffer's next fill is taken",
         with(TwoFrames(1, 2, none, none),
              {Op('Q', 0), Op('Q', 1), Deliver(0, 1, none, 'R'), Deliver(1, 2, none, 'R'), Op('S'), Op('S'), Op('S'),
               Deliver(1, 4, none, 'T'), Op('S'), Deliver(0, 3, none, 'T')})},
        // A producer that fills a buffer every 1.5 s and delivers each buffer
        // queued again once more with its last frame; the user holds buffer
        // 1's frame while buffer 0 goes round.
        {"a slow producer's stale re-deliveries with timestamps and its answer",
         with(TwoFrames(1, 2, 10, 20),
              {Op('Q', 0), Deliver(0, 1, 10, 'R', true), Op('S'), Op('S'), Deliver(0, 3, 30, 'T'), Op('Q', 0),
               Deliver(0, 3, 30, 'R', true), Op('S'), Op('S'), Deliver(0, 4, 40, 'T')})},
        {"a slow producer's stale re-deliveries with timestamps, no answer",
         with(TwoFrames(1, 2, 10, 20),
              {Op('Q', 0), Deliver(0, 1, 10, 'R'), Op('S'), Op('S'), Deliver(0, 3, 30, 'T'), Op('Q', 0),
               Deliver(0, 3, 30, 'R'), Op('S'), Op('S'), Deliver(0, 4, 40, 'T')})},
        {"a slow producer's stale re-deliveries without timestamps, with its answer",
         with(TwoFrames(1, 2, none, none),
              {Op('Q', 0), Deliver(0, 1, none, 'R', true), Op('S'), Op('S'), Deliver(0, 3, none, 'T'), Op('Q', 0),
               Deliver(0, 3, none, 'R', true), Op('S'), Op('S'), Deliver(0, 4, none, 'T')})},
        {"a slow producer's stale re-deliveries without timestamps or answer, with counts",
         with(TwoFrames(1, 2, none, none),
              {Op('Q', 0), Deliver(0, 1, none, 'R', std::nullopt, 1), Op('S'), Counted(1), Op('S'),
               Deliver(0, 3, none, 'T'), Op('Q', 0), Deliver(0, 3, none, 'R', std::nullopt, 1), Op('S'), Counted(1),
               Deliver(0, 4, none, 'T')})},
        {"a slow producer's stale re-deliveries with frame ids alone",
         with(TwoFrames(1, 2, none, none),
              {Op('Q', 0), Deliver(0, 1, none, 'R'), Op('S'), Op('S'), Op('S'), Deliver(0, 3, none, 'T'), Op('Q', 0),
               Deliver(0, 3, none, 'R'), Op('S'), Op('S'), Op('S'), Deliver(0, 4, none, 'T')})},
        {"the producer's 'still queued' after the queuing window confirms a drop: nothing handed back",
         with(TwoFrames(1, 2, none, none),
              {Op('B', 0), Deliver(0, 1, none, 'R'), Op('E', 0), Op('Y', 0, {}), Op('S'), Op('N', 0, {}),
               Deliver(0, 3, none, 'T')})},
        {"a repeat inside a queue call that fails is forgotten: the buffer is the consumer's",
         with(TwoFrames(1, 2, none, none),
              {Op('B', 0), Deliver(0, 1, none, 'R'), Op('F', 0), Op('N', 0, {}), Counted(0, {}), Op('S'), Op('Q', 0),
               Deliver(0, 3, none, 'T')})},
        {"ids that repeat per buffer, no timestamps nor answer: counts that show the buffer gone take the frame",
         with(TwoFrames(0, 1, none, none),
              {Op('Q', 0), Deliver(0, 0, none, 'T', std::nullopt, 0), Op('Q', 1), Deliver(1, 1, none, 'T')})},
        {"a count inside the buffer's queue call tells nothing of it; once the window has closed it does",
         with(TwoFrames(0, 1, none, none),
              {Op('B', 0), Deliver(0, 0, none, 'R', std::nullopt, 0), Op('E', 0), Op('S'), Counted(0, {0}), Op('Q', 0),
               Deliver(0, 0, none, 'T')})},
        {"counts that leave a doubt which drop the producer holds hand back none; those that show none held, all",
         with(TwoFrames(1, 2, none, none),
              {Op('Q', 2), Deliver(2, 3, none, 'T'), Op('B', 0), Deliver(0, 1, none, 'R'), Op('E', 0), Op('B', 1),
               Deliver(1, 2, none, 'R'), Op('E', 1), Counted(1, {}), Counted(0, {0, 1})})},
        {"counts taken before a queue call returned do not count that buffer as sure",
         with(TwoFrames(1, 2, none, none),
              {Op('Q', 0), Op('B', 1), Deliver(0, 1, none, 'R', std::nullopt, 1), Op('E', 1), Op('S', 0, {})})},
        {"values that misled count no more, but the producer's 'still queued' drops a repeat all the same",
         with(TwoFrames(1, 2, none, none),
              {Op('B', 0), Deliver(0, 1, none, 'R'), Op('E', 0), Op('N', 0, {0}), Op('Q', 0),
               Deliver(0, 1, none, 'R', true), Deliver(0, 1, none, 'T', false)})},
        {"a buffer handed back that is delivered before it is queued again is the consumer's, not to be queued",
         with(TwoFrames(0, 1, none, none),
              {Op('Q', 0), Deliver(0, 0, none, 'R'), Uncollected(Counted(0)), Deliver(0, 0, none, 'T', false),
               Op('S', 0, {})})},
        // Given up: nothing the producer says tells its new frames from
        // repeats.
        {"ids that repeat per buffer and nothing else: a new frame whose id repeats is dropped for good",
         with(TwoFrames(0, 1, none, none), {Op('Q', 0), Deliver(0, 0, none, 'R'), Op('S'), Op('S'), Op('N', 0, {})})},
    };
}

} // namespace

// Replays each scenario step by step, turning an op into the matching guard calls and checking the
// verdict of a delivery at once. After the step it collects the buffers handed back and compares
// them with the expected list.
TEST(DeliveryGuard, TellsNewFramesFromStaleRepeatsAndHandsBackWrongDrops)
{
    for (const SScenario& scenario : Scenarios()) {
        SCOPED_TRACE(scenario.name);
        // A fresh guard per scenario, so no history leaks from one to the next.
        CDeliveryGuard guard;
        // Only the addresses matter, as the identity of a buffer; the contents are never read.
        // Step buffers must stay within 0 to 3.
        int buffers[4] = {};
        size_t stepNumber = 0;
        for (const SStep& step : scenario.steps) {
            SCOPED_TRACE("step " + std::to_string(++stepNumber) + " (" + step.op + ")");
            const void* buffer = &buffers[step.buffer];
            switch (step.op) {
            case 'Q':
                guard.QueueBegins(buffer);
                // Begin and end follow at once, so no delivery can fall inside the window of a Q
                // step. Scenarios that need one there use B and E.
                guard.QueueEnds(buffer, true);
                break;
            case 'B':
                guard.QueueBegins(buffer);
                break;
            case 'E':
            case 'F':
                // F passes false: the queue call failed and the buffer did not go to the producer.
                guard.QueueEnds(buffer, step.op == 'E');
                break;
            case 'D': {
                // Read before Judge, so it describes the state in which the delivery arrives.
                const bool window = guard.InQueuingWindow(buffer);
                // Whether a buffer is queued is not asked inside the window.
                ASSERT_FALSE(window && step.queued);
                // The ticket is drawn after all earlier queue steps and just before the judgement.
                // The guard receives it along with the count, as a count says nothing sure about a
                // buffer whose queue call had not yet returned.
                const CDeliveryGuard::SDelivery delivery{step.id, step.time, step.queued, step.held,
                                                         guard.TakeTicket()};
                const auto verdict = guard.Judge(buffer, delivery);
                // Any verdict other than Take is treated as a dropped repeat.
                EXPECT_EQ(verdict == CDeliveryGuard::EVerdict::Take ? 'T' : 'R', step.verdict);
                break;
            }
            case 'S':
                // The returned list is discarded on purpose: the guard has been asked and no
                // answer follows, which is what silence means here.
                guard.DroppedToAsk();
                break;
            case 'N':
            case 'Y':
                // If the guard has nothing to ask about, no answer is given. The scenario "not
                // asked again" rests on this: its N step finds an empty list, so buffer 0 is not
                // handed back.
                for (const void* asked : guard.DroppedToAsk())
                    guard.Answered(asked, step.op == 'Y');
                break;
            case 'C':
                guard.Counted(*step.held, guard.TakeTicket());
                break;
            }
            // Skipping the check also skips TakeReturned, so the buffers stay in the guard for the
            // next step.
            if (!step.collect)
                continue;
            // Pointers are turned back into indexes by subtracting the start of the array, which
            // is valid because the guard is given no other addresses.
            std::vector<int> returned;
            for (const void* back : guard.TakeReturned())
                returned.push_back(int(static_cast<const int*>(back) - buffers));
            EXPECT_EQ(returned, step.returned);
        }
    }
}

// A flush forgets what the deliveries carried: the next acquisition's first
// deliveries are taken, even where they repeat the last ones.
TEST(DeliveryGuard, AFlushStartsAfresh)
{
    // One guard serves both rounds, so the second round meets whatever the first left behind.
    CDeliveryGuard guard;
    int buffers[2] = {};
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        // The loop variable must be a reference: the guard identifies buffers by address, and a
        // copy would have a different one.
        for (const int& buffer : buffers) {
            guard.QueueBegins(&buffer);
            guard.QueueEnds(&buffer, true);
        }
        // The same values come in both rounds. In the second, id 1 with time 10 would look like a
        // stale repeat of this buffer's last delivery had Reset not cleared the history.
        EXPECT_EQ(guard.Judge(&buffers[0], {1, 10, std::nullopt}), CDeliveryGuard::EVerdict::Take);
        EXPECT_EQ(guard.Judge(&buffers[1], {2, 20, std::nullopt}), CDeliveryGuard::EVerdict::Take);
        // Comes after the deliveries, so the first round's reset is the one under test.
        guard.Reset();
    }
}
