// The timing trace's watch on the mixer: every sample asked for is told, and each play that sounds is
// reported once, under its own number, when its first non-silent frame leaves the mixer.

#include "sound/sound_system.h"

#include "sound_fixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <mutex>

namespace sound {
namespace {

using namespace sound_test;

struct Ask {
    core::Sample sample;
    long play;
    std::int64_t ns;
};

struct Sound {
    long play;
    std::int64_t ns;
};

// Read once the output is closed, when the audio thread has ended.
class RecordingTrace final : public OutputTrace {
  public:
    void output(int rate, int frames) override {
        const std::lock_guard lock(mutex_);
        outputs.emplace_back(rate, frames);
    }
    void asked(core::Sample sample, long play, std::int64_t ns) override {
        const std::lock_guard lock(mutex_);
        asks.push_back({sample, play, ns});
    }
    void sounded(long play, std::int64_t ns) override {
        const std::lock_guard lock(mutex_);
        sounds.push_back({play, ns});
    }

    std::vector<std::pair<int, int>> outputs;
    std::vector<Ask> asks;
    std::vector<Sound> sounds;

  private:
    std::mutex mutex_;
};

TEST(OutputTap, EachPlayIsReportedOnceWhenItsFirstSoundingFrameLeavesTheMixer) {
    constexpr int frames = 2205; // 100 ms
    TempFolder install;
    install.put_all_samples(frames);
    install.put_sample("Move.wav", constant_wav(0, frames)); // silent throughout
    // Sounding only after more than two buffers of silence.
    install.put_sample("Got.wav", delayed_wav(1200, 2000, frames));

    TempFolder out;
    DiskCapture disk(out);
    RecordingStore store;
    RecordingTrace trace;
    SoundSystem sound(store, {}, install.path());
    sound.trace_output(&trace);
    ASSERT_TRUE(sound.Snd_Init("Microsoft DirectSound"));
    ASSERT_EQ(sound.output_driver(), "disk");
    sound.play(core::Sample::move);
    sound.play(core::Sample::got);
    sound.play(core::Sample::miss);
    ASSERT_TRUE(disk.wait_written(std::chrono::milliseconds(200)));
    // On the silent sample's channel, free again.
    sound.play(core::Sample::start);
    ASSERT_TRUE(disk.wait_written(std::chrono::milliseconds(100)));
    sound.Snd_Close();

    ASSERT_EQ(trace.outputs.size(), 1u);
    const auto [rate, buffer_frames] = trace.outputs[0];
    EXPECT_EQ(rate, 22050);
    EXPECT_GT(buffer_frames, 0);
    EXPECT_LE(buffer_frames * 44100, 512 * rate) << "a buffer no longer than 512 frames at 44.1 kHz";

    ASSERT_EQ(trace.asks.size(), 4u);
    const core::Sample asked[] = {core::Sample::move, core::Sample::got, core::Sample::miss,
                                  core::Sample::start};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(trace.asks[i].sample, asked[i]);
        EXPECT_EQ(trace.asks[i].play, static_cast<long>(i) + 1);
    }
    std::ranges::sort(trace.sounds, {}, &Sound::play);
    ASSERT_EQ(trace.sounds.size(), 3u) << "the silent sample is never reported";
    for (std::size_t i = 0; i < 3; ++i) {
        const Sound& s = trace.sounds[i];
        EXPECT_EQ(s.play, static_cast<long>(i) + 2);
        EXPECT_GE(s.ns, trace.asks[i + 1].ns) << "play " << s.play << " sounded after it was asked for";
    }
    EXPECT_GT(trace.sounds[0].ns, trace.sounds[1].ns)
        << "Got's first sounding frame leaves buffers after Miss's";
}

} // namespace
} // namespace sound
