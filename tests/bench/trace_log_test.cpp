/*
 * Tests the benchmark trace reader and the measures built on it. read_trace turns lines made of a
 * nanosecond time, a kind and that kind's fields into one vector per kind, and counts the lines it
 * cannot read. The measures then pair events from those vectors: a key or pad press with the next
 * paint of a window, a sample request with its sound, or one timer's ticks with their due moments.
 * median and percentile summarise the results.
 */
#include "trace_log.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

bench::Trace parse(const std::string& text) {
    std::istringstream in(text);
    return bench::read_trace(in);
}

TEST(TraceLog, ReadsEveryKindOfLineAndCountsTheOthers) {
    // A paint's window is the rest of its line, spaces included and possibly empty. A tick missing
    // its due field and the unknown kind wake are only counted.
    const bench::Trace trace = parse("1000 tick Timer_Game 310 5000\n"
                                     "2000 key 7 16777234\n"
                                     "3000 paint Korvel: Zendrathon (Pentavox) Simulator\n"
                                     "4000 paint \n"
                                     "5000 tick Timer_Game 310\n"
                                     "6000 wake\n"
                                     "7000 button 3 press 1 2\n"
                                     "8000 pad 13 1\n"
                                     "9000 sample move 4\n"
                                     "10000 sound 4\n"
                                     "11000 output 22050 256\n");
    ASSERT_EQ(trace.ticks.size(), 1u);
    EXPECT_EQ(trace.ticks[0].ns, 1000);
    EXPECT_EQ(trace.ticks[0].timer, "Timer_Game");
    EXPECT_EQ(trace.ticks[0].interval_ms, 310);
    EXPECT_EQ(trace.ticks[0].due_ms, 5000);
    ASSERT_EQ(trace.keys.size(), 1u);
    EXPECT_EQ(trace.keys[0].x_time_ms, 7);
    EXPECT_EQ(trace.keys[0].key, 16777234);
    ASSERT_EQ(trace.paints.size(), 2u);
    EXPECT_EQ(trace.paints[0].window, "Korvel: Zendrathon (Pentavox) Simulator");
    EXPECT_EQ(trace.paints[1].window, "") << "an untitled window";
    EXPECT_EQ(trace.unread_lines, 2) << "the half-written tick and the unknown kind";
    ASSERT_EQ(trace.buttons.size(), 1u);
    EXPECT_EQ(trace.buttons[0].button, 3);
    EXPECT_EQ(trace.buttons[0].what, "press");
    ASSERT_EQ(trace.pad_changes.size(), 1u);
    EXPECT_EQ(trace.pad_changes[0].ns, 8000);
    EXPECT_EQ(trace.pad_changes[0].button, 13);
    EXPECT_TRUE(trace.pad_changes[0].down);
    ASSERT_EQ(trace.samples.size(), 1u);
    EXPECT_EQ(trace.samples[0].ns, 9000);
    EXPECT_EQ(trace.samples[0].sample, "move");
    EXPECT_EQ(trace.samples[0].play, 4);
    ASSERT_EQ(trace.sounds.size(), 1u);
    EXPECT_EQ(trace.sounds[0].ns, 10000);
    EXPECT_EQ(trace.sounds[0].play, 4);
    EXPECT_EQ(trace.output_rate, 22050);
    EXPECT_EQ(trace.output_frames, 256);
    // A shorter name finds the full title, and a name with no paint gives nothing.
    EXPECT_EQ(bench::first_paint(trace, "Korvel"), 3000);
    EXPECT_EQ(bench::first_paint(trace, "Floor"), std::nullopt);
}

TEST(TraceLog, IntervalErrorsAreJudgedAgainstTheDueMomentsOfOneTimer) {
    const bench::Trace trace = parse("1000000000 tick Timer_Game 310 1000\n"
                                     "1100000000 tick Timer_Clock 1000 1100\n"
                                     "1311500000 tick Timer_Game 310 1310\n"
                                     // disabled during a catch, enabled again: due 500 ms later
                                     "1810000000 tick Timer_Game 310 1810\n"
                                     "2120000000 tick Timer_Game 310 2120\n");
    // Each error is the gap between two Timer_Game ticks minus the gap between their due moments,
    // in ms. 1311.5 minus 1000 is 311.5 against 310, giving 1.5. 1810 minus 1311.5 is 498.5
    // against 500, giving -1.5. The last gap matches its 310. The Timer_Clock tick is skipped, and
    // the first tick yields no error.
    const std::vector<double> errors = bench::interval_errors(trace, "Timer_Game");
    ASSERT_EQ(errors.size(), 3u);
    EXPECT_NEAR(errors[0], 1.5, 1e-9);
    EXPECT_NEAR(errors[1], -1.5, 1e-9);
    EXPECT_NEAR(errors[2], 0.0, 1e-9);
}

TEST(TraceLog, AKeyPressIsAnsweredByTheFirstPaintOfItsWindowAfterItArrived) {
    // X time is the monotonic clock in ms in 32 bits: here the clock is past 2^32 ms.
    const std::int64_t base_ms = (std::int64_t{1} << 32) + 1000;
    // Turns a time in ms after base_ms into a nanosecond stamp. base_ms leaves 1000 in the low 32
    // bits, so key time 1000 is the moment at offset 0.
    const auto at = [&](double ms) {
        return std::to_string(static_cast<std::int64_t>((base_ms + ms) * 1e6));
    };
    const bench::Trace trace =
        parse(at(-5) + " paint Korvel\n" +                               // before the press
              at(2) + " key 1000 65\n" +                                 // sent at 0, arrived at 2
              at(3) + " paint About this game\n" +                       // another window
              at(6.25) + " paint Korvel\n" + at(20) + " key 1018 66\n" + // never answered
              at(2000) + " paint Korvel\n");
    // The latency runs from the key's send time at 0, not its arrival at 2, to the next Korvel
    // paint at 6.25. Only one latency is expected, so the paint at 2000 is not taken as an answer
    // to the second key.
    const std::vector<double> latencies = bench::key_to_paint(trace, "Korvel");
    ASSERT_EQ(latencies.size(), 1u);
    EXPECT_NEAR(latencies[0], 6.25, 1e-6);
}

// The pad presses come from a separate trace. Pad 13's press at 0 is acted on by the button press
// at 3. The first Korvel paint after that, at 7.5, gives 7.5 ms counted from the pad press; the
// paint at 1 began before the unit acted. Pad 14 only leads to a repeat and gives nothing.
TEST(TraceLog, APadPressIsAnsweredByTheFirstPaintOfItsWindowAfterTheUnitActed) {
    const auto at = [](double ms) { return std::to_string(static_cast<std::int64_t>((1e6 + ms) * 1e6)); };
    const bench::Trace pad = parse(at(0) + " pad 13 1\n" + at(50) + " pad 13 0\n" +    //
                                   at(100) + " pad 14 1\n" + at(150) + " pad 14 0\n" + // held: no action
                                   at(200) + " pad 13 1\n");                           // never painted
    const bench::Trace trace =
        parse(at(1) + " paint Korvel\n" + // a tick's, begun before the press acted
              at(3) + " button 3 press 1 1\n" + at(4) + " paint About this game\n" + at(7.5) +
              " paint Korvel\n" + at(103) + " button 4 repeat 1 1\n" + at(105) + " paint Korvel\n" + at(203) +
              " button 3 press 1 1\n" + at(1500) + " paint Korvel\n");
    const std::vector<double> latencies = bench::pad_to_paint(pad, trace, "Korvel");
    ASSERT_EQ(latencies.size(), 1u);
    EXPECT_NEAR(latencies[0], 7.5, 1e-6);
}

TEST(TraceLog, ASampleIsAnsweredByTheSoundOfItsOwnRequest) {
    const auto at = [](double ms) { return std::to_string(static_cast<std::int64_t>((1e6 + ms) * 1e6)); };
    // The second request sounds first (the first one's sample begins with more silence), the third never
    // does, and the audio thread's lines come after main thread lines later than them.
    const bench::Trace trace = parse(at(0) + " sample move 1\n" + at(5) + " sample got 2\n" + at(20) +
                                     " sample miss 3\n" + at(9) + " sound 2\n" + at(12) + " sound 1\n");
    // Each latency runs from a request to the sound with its play number, and the results follow
    // request order. Play 1 gives 12 minus 0, or 12, and play 2 gives 9 minus 5, or 4, even though
    // play 2 sounded first.
    const std::vector<double> latencies = bench::ask_to_sound(trace);
    ASSERT_EQ(latencies.size(), 2u);
    EXPECT_NEAR(latencies[0], 12, 1e-6);
    EXPECT_NEAR(latencies[1], 4, 1e-6);
}

TEST(TraceLog, PercentilesInterpolateBetweenRanks) {
    EXPECT_EQ(bench::median({}), 0);
    EXPECT_EQ(bench::median({3, 1, 2}), 2);
    EXPECT_EQ(bench::median({4, 1, 2, 3}), 2.5);
    // The 99th percentile of eleven values sits at rank 9.9, between 90 and 100, so it
    // interpolates to 99. The median of an empty list is 0.
    EXPECT_NEAR(bench::percentile({0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100}, 99), 99, 1e-9);
}

} // namespace
