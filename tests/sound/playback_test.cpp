// What reaches the speaker, captured with SDL's disk output. Each fixture sample is a constant level, so
// the output's peak tells which samples sounded and whether they sounded together.

#include "sound/sound_system.h"

#include "sound_fixtures.h"

#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <chrono>
#include <functional>

namespace sound {
namespace {

using namespace sound_test;

constexpr int fixture_frames = 2205; // 100 ms
constexpr std::chrono::milliseconds fixture_span{100};
// Mono-to-stereo conversion passes through floating point and may lose one step per sample.
constexpr int tolerance = 3;

struct Session {
    std::vector<std::int16_t> output;
    bool written = false;
};

// Runs one start of the output on the disk driver, lets `act` play, then `then` if given, and returns what
// was written.
Session capture(const TempFolder& install, std::string_view entry,
                const std::function<void(SoundSystem&)>& act,
                const std::function<void(SoundSystem&)>& then = {}) {
    TempFolder out;
    DiskCapture disk(out);
    RecordingStore store;
    SoundSystem sound(store, {}, install.path());
    EXPECT_TRUE(sound.Snd_Init(entry));
    if (sound.output_driver() == "disk") {
        int rate = 0;
        Uint16 format = 0;
        int channels = 0;
        Mix_QuerySpec(&rate, &format, &channels);
        EXPECT_EQ(rate, 22050);
        EXPECT_EQ(format, AUDIO_S16SYS);
        EXPECT_EQ(channels, 2);
    }
    // Without an output there is nothing to wait for.
    const bool disk_output = sound.output_driver() == "disk";
    const auto let_play = [&] { EXPECT_TRUE(!disk_output || disk.wait_written(fixture_span)); };
    act(sound);
    let_play();
    if (then) {
        then(sound);
        let_play();
    }
    sound.Snd_Close();
    return {disk.output(), disk.written()};
}

class PlaybackTest : public ::testing::Test {
  protected:
    void SetUp() override { install.put_all_samples(fixture_frames); }
    TempFolder install;
};

TEST_F(PlaybackTest, EachSamplePlaysItsOwnFile) {
    for (core::Sample sample : all_samples) {
        SCOPED_TRACE(sample_file(sample));
        const Session session =
            capture(install, "Microsoft DirectSound", [sample](SoundSystem& sound) { sound.play(sample); });
        EXPECT_NEAR(peak(session.output), sample_level(sample), tolerance);
    }
}

TEST_F(PlaybackTest, SamplesStartedTogetherAreHeardTogether) {
    struct Case {
        const char* name;
        std::vector<core::Sample> played;
        int expected_peak;
    };
    const Case cases[] = {
        {"two samples", {core::Sample::got, core::Sample::miss}, 2000 + 3000},
        {"the same sample twice", {core::Sample::miss, core::Sample::miss}, 3000 + 3000},
        {"all five", {all_samples, all_samples + 5}, 1000 + 2000 + 3000 + 4000 + 5000},
        // More than SDL_mixer's default of eight channels.
        {"twelve starts of one sample", std::vector<core::Sample>(12, core::Sample::got), 12 * 2000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Session session = capture(install, "Windows MultiMedia", [&c](SoundSystem& sound) {
            for (core::Sample sample : c.played)
                sound.Snd_Play(sample);
        });
        EXPECT_NEAR(peak(session.output), c.expected_peak, tolerance * c.played.size());
    }
}

TEST_F(PlaybackTest, AMissingSampleIsSilentAndTheOthersStillPlay) {
    std::filesystem::remove(install.path() / "Sound" / "Got.wav");
    const Session got_alone =
        capture(install, "Microsoft DirectSound", [](SoundSystem& sound) { sound.play(core::Sample::got); });
    EXPECT_FALSE(got_alone.output.empty());
    EXPECT_EQ(peak(got_alone.output), 0);

    const Session all = capture(install, "Microsoft DirectSound", [](SoundSystem& sound) {
        for (core::Sample sample : all_samples)
            sound.play(sample);
    });
    EXPECT_NEAR(peak(all.output), 1000 + 3000 + 4000 + 5000, 4 * tolerance);
}

TEST_F(PlaybackTest, NoSoundOutputStaysSilent) {
    const Session session = capture(install, "(no sound)", [](SoundSystem& sound) {
        for (core::Sample sample : all_samples)
            sound.play(sample);
    });
    EXPECT_FALSE(session.written);
    EXPECT_EQ(peak(session.output), 0);
}

TEST_F(PlaybackTest, SilenceStopsEverySampleAtOnce) {
    install.put_sample("Start.wav", constant_wav(5000, 22050));
    install.put_sample("Gameover.wav", constant_wav(1000, 22050));
    const Session session = capture(
        install, "Microsoft DirectSound",
        [](SoundSystem& sound) {
            sound.play(core::Sample::start);
            sound.play(core::Sample::gameover);
        },
        [](SoundSystem& sound) { sound.Snd_Silence(); });
    // Stereo frames: the last 100 ms come well after the halt, long before the 1 s samples would end.
    const std::size_t tail = 2 * 2205;
    ASSERT_GT(session.output.size(), 2 * tail);
    EXPECT_NEAR(peak(session.output), 6000, 2 * tolerance);
    EXPECT_EQ(peak({session.output.end() - tail, session.output.end()}), 0);
}

} // namespace
} // namespace sound
