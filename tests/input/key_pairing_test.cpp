// The pairing of a window system's key events into one press and one release per hold.

#include "input/key_pairing.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using input::KeyPairing;
using Clock = KeyPairing::Clock;
using namespace std::chrono_literals;

// One event from the window system, a press the window system has received ahead of its event, or the
// clock passing.
struct Step {
    // For wait, time is the milliseconds by which the clock moves; for the other kinds it is the
    // event's own time stamp, compared between a release and a press.
    enum Kind { press, release, marked_release, received, wait } kind;
    KeyPairing::Key key = 0;
    KeyPairing::EventTime time = 0;
};

// What the windows get, in order: "+k" a press, "*k" a repeat, "-k" a release.
std::vector<std::string> delivered(bool hold_releases, const std::vector<Step>& steps) {
    // hold_releases decides whether a release may be held back to wait for a pairing press;
    // without it, no event may give the hold verdict, as checked below.
    KeyPairing pairing(hold_releases);
    std::vector<std::string> out;
    // The test clock starts at zero and moves only on wait steps, apart from the final due.
    Clock::time_point now{};
    const auto releases = [&](const std::vector<KeyPairing::Key>& keys) {
        for (const auto key : keys)
            out.push_back("-" + std::to_string(key));
    };
    for (const Step& step : steps) {
        if (step.kind == Step::wait) {
            now += std::chrono::milliseconds(step.time);
            // due returns the held releases whose time is up: in these cases, a release held at
            // clock 0 is not due at 15 ms but is due at 16 ms.
            releases(pairing.due(now));
            continue;
        }
        if (step.kind == Step::received) {
            // The press is only recorded and gives no output itself.
            pairing.press_received(step.key, step.time);
            continue;
        }
        const KeyPairing::Outcome o =
            step.kind == Step::press
                ? pairing.press(step.key, step.time)
                : pairing.release(step.key, step.time, step.kind == Step::marked_release, now);
        // Releases that this event settles for held keys come out before its own verdict, as '-10'
        // comes before '+12' in the interleaved case.
        releases(o.releases);
        const std::string key = std::to_string(step.key);
        if (o.verdict == KeyPairing::Verdict::press) out.push_back("+" + key);
        if (o.verdict == KeyPairing::Verdict::repeat) out.push_back("*" + key);
        if (o.verdict == KeyPairing::Verdict::release) out.push_back("-" + key);
        // A hold verdict adds nothing now; its release comes later, from releases or from due.
        if (!hold_releases) {
            EXPECT_NE(o.verdict, KeyPairing::Verdict::hold);
        }
    }
    // Whatever is still held back falls due in the end.
    releases(pairing.due(now + 1s));
    return out;
}

constexpr auto press = Step::press;
constexpr auto release = Step::release;
constexpr auto marked = Step::marked_release;
constexpr auto received = Step::received;
constexpr auto wait = Step::wait;

struct Case {
    const char* what;
    bool hold_releases;
    std::vector<Step> steps;
    std::vector<std::string> expected;
};

TEST(KeyPairing, OnePressAndOneReleasePerHold) {
    // With holding, a release and a press of one key at one time make one repeat, and the release
    // vanishes. A press with a different time leaves the release real. A press received before the
    // deadline also pairs, even when handed on later. In the interleaved case, key 12's press
    // settles the held release of 10, and key 12's release settles the release of 11.
    const Case cases[] = {
        {"server repeats as presses only (detectable auto-repeat)",
         false,
         {{press, 10, 100}, {press, 10, 600}, {press, 10, 633}, {release, 10, 700}},
         {"+10", "*10", "*10", "-10"}},
        {"a repeat's release then a press with the same time",
         true,
         {{press, 10, 100},
          {release, 10, 600},
          {press, 10, 600},
          {release, 10, 633},
          {press, 10, 633},
          {release, 10, 650}},
         {"+10", "*10", "*10", "-10"}},
        {"the repeat's press arrives late, within the window",
         true,
         {{press, 10, 100}, {release, 10, 600}, {wait, 0, 15}, {press, 10, 600}, {release, 10, 700}},
         {"+10", "*10", "-10"}},
        {"a release whose press has a later time is real",
         true,
         {{press, 10, 100}, {release, 10, 200}, {press, 10, 260}, {release, 10, 300}},
         {"+10", "-10", "+10", "-10"}},
        // The process was off the processor past the deadline: before the deadline counts, what the window
        // system had received is read, and the pairing press is in it.
        {"the repeat's press received before the deadline is looked at",
         true,
         {{press, 10, 100},
          {release, 10, 600},
          {received, 10, 600},
          {wait, 0, 40},
          {press, 10, 600},
          {release, 10, 700}},
         {"+10", "*10", "-10"}},
        {"the repeat's press received before its release is handed on",
         true,
         {{press, 10, 100},
          {received, 10, 600},
          {release, 10, 600},
          {wait, 0, 40},
          {press, 10, 600},
          {release, 10, 700}},
         {"+10", "*10", "-10"}},
        {"a press received with a later time leaves the release real",
         true,
         {{press, 10, 100}, {release, 10, 200}, {received, 10, 260}, {wait, 0, 16}, {press, 10, 260}},
         {"+10", "-10", "+10"}},
        {"a release nothing pairs with is delivered when its time is up",
         true,
         {{press, 10, 100}, {release, 10, 200}, {wait, 0, 15}, {wait, 0, 1}, {press, 10, 500}},
         {"+10", "-10", "+10"}},
        {"the window system marked the repeat itself",
         true,
         {{press, 10, 100}, {marked, 10, 600}, {press, 10, 600}, {release, 10, 700}},
         {"+10", "*10", "-10"}},
        {"a release with no press is still delivered",
         false,
         {{release, 10, 100}, {press, 10, 200}, {release, 10, 300}},
         {"-10", "+10", "-10"}},
        {"a release with no press, held back",
         true,
         {{release, 10, 100}, {wait, 0, 16}, {press, 10, 200}},
         {"-10", "+10"}},
        {"two keys interleaved: another key's event settles a held-back release at once",
         true,
         {{press, 10, 100},
          {press, 11, 150},
          {release, 10, 200},
          {press, 12, 210},
          {release, 11, 300},
          {press, 11, 300},
          {release, 11, 400},
          {release, 12, 450}},
         {"+10", "+11", "-10", "+12", "*11", "-11", "-12"}},
        {"two keys interleaved without holding back",
         false,
         {{press, 10, 100},
          {press, 11, 150},
          {press, 11, 650},
          {release, 10, 700},
          {press, 11, 700},
          {release, 11, 720}},
         {"+10", "+11", "*11", "-10", "*11", "-11"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(delivered(c.hold_releases, c.steps), c.expected) << c.what;
}

TEST(KeyPairing, LosingTheKeyboardDeliversHeldReleasesAndForgetsKeysDown) {
    KeyPairing pairing(true);
    // Key 10 stays down when the keyboard is lost; forget drops it too, which the last check
    // shows.
    pairing.press(10, 100);
    pairing.press(11, 110);
    EXPECT_EQ(pairing.release(11, 200, false, Clock::time_point{}).verdict, KeyPairing::Verdict::hold);
    // forget hands back the held release of 11 and leaves nothing pending, so next_due is empty.
    EXPECT_EQ(pairing.forget(), std::vector<KeyPairing::Key>{11});
    EXPECT_FALSE(pairing.next_due());
    // Key 10 came up in another program: its next press here is a press, not a repeat.
    EXPECT_EQ(pairing.press(10, 900).verdict, KeyPairing::Verdict::press);
}

} // namespace
