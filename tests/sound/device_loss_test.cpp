// A sound output that goes away while a game plays (a USB headset pulled, a sound server that dies):
// SDL marks the device lost and stops feeding it, and the game must go on silently. SDL's disk output
// stands in: it reports its device lost when a write fails, as its file does here on a full device or
// past a file size limit reached mid-game.

#include "sound/sound_system.h"

#include "sound_fixtures.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <functional>
#include <thread>

#include <sys/resource.h>

namespace sound {
namespace {

using namespace sound_test;
using namespace std::chrono_literals;

constexpr int fixture_frames = 2205; // 100 ms

// SDL numbers the devices it opens from 2 up; a lost one no longer plays.
bool an_output_plays() {
    for (SDL_AudioDeviceID id = 2; id < 16; ++id)
        if (SDL_GetAudioDeviceStatus(id) == SDL_AUDIO_PLAYING) return true;
    return false;
}

// The buffers the mixer has filled (512 frames, about 23 ms each) since this began counting. It goes on
// filling them at the output's pace once the output is lost, into nothing.
class Mixes {
  public:
    Mixes() { Mix_SetPostMix(&Mixes::mixed, &count_); }
    ~Mixes() { Mix_SetPostMix(nullptr, nullptr); }
    Mixes(const Mixes&) = delete;
    Mixes& operator=(const Mixes&) = delete;
    int count() const { return count_; }

  private:
    static void mixed(void* count, Uint8*, int) { ++*static_cast<std::atomic<int>*>(count); }
    std::atomic<int> count_{0};
};

// A game's worth of samples, one for each buffer the mixer fills, as the ticks and the buttons ask for them,
// until `done` holds; false when 10 s pass first.
bool play_until(SoundSystem& sound, const Mixes& mixes, const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    for (int n = 0; !done(); ++n) {
        sound.play(all_samples[n % std::size(all_samples)]);
        const int mixed = mixes.count();
        while (mixes.count() == mixed && !done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            std::this_thread::sleep_for(1ms);
        }
    }
    return true;
}

bool play_for_mixes(SoundSystem& sound, const Mixes& mixes, int count) {
    const int until = mixes.count() + count;
    return play_until(sound, mixes, [&] { return mixes.count() >= until; });
}

// What the output has written to `file` (nothing to a device that takes no writes).
std::uintmax_t written(const std::filesystem::path& file) {
    std::error_code error;
    const std::uintmax_t bytes = std::filesystem::file_size(file, error);
    return error ? 0 : bytes;
}

// Every write to a file beyond `bytes` fails, in every thread, as on a full disk.
class FileSizeLimit {
  public:
    explicit FileSizeLimit(rlim_t bytes) : old_handler_(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &old_limit_);
        rlimit limit = old_limit_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &old_limit_);
        std::signal(SIGXFSZ, old_handler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

  private:
    void (*old_handler_)(int);
    rlimit old_limit_{};
};

TEST(SoundDeviceLoss, PlayGoesOnSilentlyAndTheOutputClosesAndStartsAgain) {
    struct Case {
        const char* name;
        std::string disk_file;
        // Breaks the output while a game plays; returns what undoes the break.
        std::function<std::function<void()>(const std::filesystem::path& file)> lose;
    };
    TempFolder install;
    install.put_all_samples(fixture_frames);
    const Case cases[] = {
        {"full device from the start", "/dev/full", [](const auto&) { return std::function<void()>(); }},
        {"file that stops taking writes mid-game", (install.path() / "out.raw").string(),
         [](const std::filesystem::path& file) {
             auto limit = std::make_shared<FileSizeLimit>(std::filesystem::file_size(file));
             return std::function<void()>([limit]() mutable { limit.reset(); });
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> errors;
        RecordingStore store;
        {
            ScopedEnv driver("SDL_AUDIODRIVER", "disk");
            ScopedEnv target("SDL_DISKAUDIOFILE", c.disk_file);
            SoundSystem sound(
                store, [&](std::string_view text) { errors.emplace_back(text); }, install.path());
            ASSERT_TRUE(sound.Snd_Init("Microsoft DirectSound"));
            ASSERT_EQ(sound.output_driver(), "disk");
            const Mixes mixes;
            // Mid-game: 150 ms of sound written (16-bit stereo at 22050 Hz), unless the first write failed.
            ASSERT_TRUE(play_until(sound, mixes,
                                   [&] { return written(c.disk_file) >= 13230 || !an_output_plays(); }));

            const auto restore = c.lose(c.disk_file);
            EXPECT_TRUE(play_until(sound, mixes, [] { return !an_output_plays(); }))
                << "the output was never lost";

            // About 300 ms more of the game.
            EXPECT_TRUE(play_for_mixes(sound, mixes, 13)) << "the mixer stopped with the output";
            sound.Snd_Silence();
            sound.play(core::Sample::gameover);
            sound.Snd_Close();
            if (restore) restore();
        }
        EXPECT_TRUE(errors.empty());
        EXPECT_EQ(store.writes, (std::vector<std::pair<std::string, int>>{{"SoundMode", 0}}));

        // The next start finds an output again.
        ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
        SoundSystem again(store, {}, install.path());
        ASSERT_TRUE(again.Snd_Init("Windows MultiMedia"));
        EXPECT_TRUE(an_output_plays());
        const Mixes mixes;
        EXPECT_TRUE(play_for_mixes(again, mixes, 2));
    }
}

} // namespace
} // namespace sound
