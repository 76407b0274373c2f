// Starting and closing the output, loading the samples and the installation failure, on SDL's dummy
// output (nothing to listen to; playback itself is checked on the disk output).

#include "sound/sound_system.h"

#include "sound_fixtures.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <fstream>
#include <functional>
#include <iterator>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace sound {
namespace {

using namespace sound_test;
using Writes = std::vector<std::pair<std::string, int>>;

// Each sample holds only 220 frames, because these tests check starting and loading rather than
// what is heard.
constexpr int fixture_frames = 220;

// Collects what a SoundSystem writes to its store and every error message it shows, so a test can
// compare both with what it expects.
struct Recorder {
    RecordingStore store;
    std::vector<std::string> errors;
    SoundSystem::ShowError show_error() {
        // The lambda captures this, so the Recorder must outlive any SoundSystem given this
        // callback.
        return [this](std::string_view message) { errors.emplace_back(message); };
    }
};

class SoundSystemTest : public ::testing::Test {
  protected:
    // Declared first, so SDL_AUDIODRIVER is dummy for every test. Because members are destroyed in
    // reverse order, it is restored last, after the folder is gone.
    ScopedEnv driver{"SDL_AUDIODRIVER", "dummy"};
    TempFolder folder;
    Recorder recorder;
};

TEST_F(SoundSystemTest, InitStoresTheChoiceAndReportsAMissingInstallation) {
    struct Case {
        const char* name;
        std::string_view entry;
        std::function<void(const TempFolder&)> prepare;
        bool succeeds;
        Writes writes;
        bool available;
    };
    const auto complete = [](const TempFolder& f) { f.put_all_samples(fixture_frames); };
    const auto without_sound_folder = [](const TempFolder&) {};
    const auto without_gameover = [](const TempFolder& f) {
        f.put_all_samples(fixture_frames);
        std::filesystem::remove(f.path() / "Sound" / "Gameover.wav");
    };
    const auto garbled_gameover = [](const TempFolder& f) {
        f.put_all_samples(fixture_frames);
        f.put_sample("Gameover.wav", std::string(300, '\x5a'));
    };
    // A failed start is expected to store the entry's index, then SoundMode -1 and SplashScreen 1.
    // A successful start stores only the index: 0, 1 or 2 for the three entries.
    const Writes failed_0 = {{"SoundMode", 0}, {"SoundMode", -1}, {"SplashScreen", 1}};
    const Writes failed_1 = {{"SoundMode", 1}, {"SoundMode", -1}, {"SplashScreen", 1}};
    // '(no sound)' is expected to succeed with no Sound folder at all and leave sound_available
    // false. Every failing case fails through the Sound folder or Gameover.wav, whichever entry
    // was chosen.
    const Case cases[] = {
        {"sound server", "Microsoft DirectSound", complete, true, {{"SoundMode", 0}}, true},
        {"sound card", "Windows MultiMedia", complete, true, {{"SoundMode", 1}}, true},
        {"no sound, nothing installed", "(no sound)", without_sound_folder, true, {{"SoundMode", 2}}, false},
        {"no Sound folder", "Microsoft DirectSound", without_sound_folder, false, failed_0, true},
        {"no Gameover.wav", "Windows MultiMedia", without_gameover, false, failed_1, true},
        {"garbled Gameover.wav", "Microsoft DirectSound", garbled_gameover, false, failed_0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh folder and Recorder for each case keep one case's files and writes out of the
        // next.
        TempFolder install;
        c.prepare(install);
        Recorder seen;
        SoundSystem sound(seen.store, seen.show_error(), install.path());

        EXPECT_EQ(sound.Snd_Init(c.entry), c.succeeds);
        EXPECT_EQ(seen.store.writes, c.writes);
        // Each failing case expects exactly one message, sound_folder_failure, and each successful
        // one expects none.
        EXPECT_EQ(seen.errors, c.succeeds ? std::vector<std::string>{}
                                          : std::vector<std::string>{std::string(sound_folder_failure)});
        EXPECT_EQ(sound.sound_available(), c.available);
    }
}

TEST_F(SoundSystemTest, NoSoundStartsNothingAndLoadsNothing) {
    folder.put_all_samples(fixture_frames);
    SoundSystem sound(recorder.store, recorder.show_error(), folder.path());
    ASSERT_TRUE(sound.Snd_Init("(no sound)"));
    // An empty driver name means no output was opened.
    EXPECT_EQ(sound.output_driver(), "");
    for (core::Sample sample : all_samples)
        EXPECT_FALSE(sound.sample_loaded(sample));
}

// SDL would catch SIGINT and SIGTERM for a quit event the program never reads, and the program would no
// longer end on Ctrl+C or at the end of a desktop session.
TEST_F(SoundSystemTest, AnOpenOutputLeavesTheStopSignalsAlone) {
    // SDL takes only signals left at their default, which a test's starter may not have done.
    constexpr int stop_signals[] = {SIGINT, SIGTERM, SIGHUP};
    // The handlers found before the test are saved, so they can be put back whatever the test
    // runner had set.
    struct sigaction before[3]{};
    for (int i = 0; i < 3; ++i) {
        struct sigaction fresh {};
        fresh.sa_handler = SIG_DFL;
        // While installing SIG_DFL, sigaction returns the handler it replaces into before[i].
        ASSERT_EQ(::sigaction(stop_signals[i], &fresh, &before[i]), 0);
    }
    folder.put_all_samples(fixture_frames);
    {
        SoundSystem sound(recorder.store, recorder.show_error(), folder.path());
        ASSERT_TRUE(sound.Snd_Init("Microsoft DirectSound"));
        // The check only counts with an output actually opened, here the dummy driver that the
        // fixture sets.
        ASSERT_EQ(sound.output_driver(), "dummy");
        for (const int signal : stop_signals) {
            struct sigaction now {};
            ASSERT_EQ(::sigaction(signal, nullptr, &now), 0);
            EXPECT_EQ(now.sa_handler, SIG_DFL) << "signal " << signal;
        }
    }
    // Restored after the SoundSystem's block has ended, so its close has already run.
    for (int i = 0; i < 3; ++i)
        ::sigaction(stop_signals[i], &before[i], nullptr);
}

// With Got.wav missing, the start must neither fail nor show an error, and only that one sample
// stays unloaded.
TEST_F(SoundSystemTest, OnlyGameoverDecidesTheInstallation) {
    folder.put_all_samples(fixture_frames);
    std::filesystem::remove(folder.path() / "Sound" / "Got.wav");
    SoundSystem sound(recorder.store, recorder.show_error(), folder.path());

    ASSERT_TRUE(sound.Snd_Init("Microsoft DirectSound"));
    EXPECT_TRUE(recorder.errors.empty());
    for (core::Sample sample : all_samples)
        EXPECT_EQ(sound.sample_loaded(sample), sample != core::Sample::got) << sample_file(sample);
}

TEST_F(SoundSystemTest, DamagedSampleFilesLoadAsNothing) {
    const std::string good = constant_wav(1000, fixture_frames);
    // Zero frames give a complete header whose data chunk is empty.
    std::string zero_length_data = constant_wav(1000, 0);
    std::string random_bytes(2000, '\0');
    // A fixed seed makes the bytes the same on every run, so a failure repeats.
    unsigned state = 12345;
    for (char& byte : random_bytes)
        byte = static_cast<char>((state = state * 1103515245 + 12345) >> 16);
    // Four random bytes take the place of the RIFF size, so the tags are in place but everything
    // after them is noise.
    std::string riff_of_random = "RIFF" + random_bytes.substr(0, 4) + "WAVE" + random_bytes;
    struct Case {
        const char* name;
        std::string bytes;
    };
    // 'Cut right after the header' keeps all 44 header bytes but none of the data they announce.
    const Case cases[] = {
        {"empty file", ""},
        {"cut inside the header", good.substr(0, 30)},
        {"cut right after the header", good.substr(0, 44)},
        {"data shorter than its header says", good.substr(0, good.size() / 2)},
        {"zero-length data", zero_length_data},
        {"random bytes", random_bytes},
        {"random bytes behind a RIFF/WAVE tag", riff_of_random},
        {"text", "Sound\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder install;
        install.put_all_samples(fixture_frames);
        // Only Miss.wav is damaged. Move.wav next to it must still load, so one bad file does not
        // stop the others.
        install.put_sample("Miss.wav", c.bytes);
        Recorder seen;
        SoundSystem sound(seen.store, seen.show_error(), install.path());

        ASSERT_TRUE(sound.Snd_Init("Windows MultiMedia"));
        EXPECT_FALSE(sound.sample_loaded(core::Sample::miss));
        EXPECT_TRUE(sound.sample_loaded(core::Sample::move));
        // Playing the unloaded sample and then closing must not crash.
        sound.Snd_Play(core::Sample::miss);
        sound.Snd_Close();
    }
}

// A named pipe must not stall the start waiting for a writer, and a read error must not end the program.
TEST_F(SoundSystemTest, SampleFilesThatAreNoFilesLoadAsNothing) {
    const struct {
        const char* name;
        std::function<void(const std::filesystem::path&)> make;
    } cases[] = {
        {"named pipe", [](const auto& file) { ASSERT_EQ(mkfifo(file.c_str(), 0600), 0); }},
        {"read error", [](const auto& file) { std::filesystem::create_symlink("/proc/self/mem", file); }},
        {"folder", [](const auto& file) { std::filesystem::create_directory(file); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder install;
        install.put_all_samples(fixture_frames);
        const auto miss = install.path() / "Sound" / "Miss.wav";
        // The regular file is removed first, so each case can make its entry under the same name.
        std::filesystem::remove(miss);
        c.make(miss);
        Recorder seen;
        SoundSystem sound(seen.store, seen.show_error(), install.path());

        ASSERT_TRUE(sound.Snd_Init("Windows MultiMedia"));
        EXPECT_FALSE(sound.sample_loaded(core::Sample::miss));
        EXPECT_TRUE(sound.sample_loaded(core::Sample::move));
    }
}

// SDL converts a whole sample to the output format in memory and crashes on one of a few hundred megabytes,
// so a file over 16 MB is not given to it: that sample cannot be loaded, with a line on standard error.
TEST_F(SoundSystemTest, SampleFilesOverTheSizeLimitLoadAsNothing) {
    // 16 MB is 16777216 bytes. (16777216 - 44) / 2 = 8388586 frames make a file of exactly that
    // size, and one frame more puts it 2 bytes over.
    constexpr int limit = 16 * 1024 * 1024, header = 44;
    const struct {
        core::Sample sample;
        int frames; // of 2 bytes each
        bool loads;
    } cases[] = {
        {core::Sample::move, (limit - header) / 2, true},
        {core::Sample::move, (limit - header) / 2 + 1, false},
        {core::Sample::gameover, (limit - header) / 2 + 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << sample_file(c.sample) << " of " << header + 2 * c.frames << " bytes");
        TempFolder install;
        install.put_all_samples(fixture_frames);
        // Replaces the small fixture file of the same name with the large one.
        install.put_sample(sample_file(c.sample), constant_wav(1000, c.frames));
        Recorder seen;
        SoundSystem sound(seen.store, seen.show_error(), install.path());

        // Standard error is captured only around Snd_Init, where the samples are loaded.
        testing::internal::CaptureStderr();
        const bool started = sound.Snd_Init("Windows MultiMedia");
        const std::string told = testing::internal::GetCapturedStderr();
        EXPECT_EQ(sound.sample_loaded(c.sample), c.loads);
        // An oversized Gameover.wav is expected to fail the start, while any other oversized
        // sample only stays unloaded.
        EXPECT_EQ(started, c.loads || c.sample != core::Sample::gameover);
        EXPECT_EQ(told, c.loads ? ""
                                : "zendrathon: cannot load sample " +
                                      (install.path() / "Sound" / sample_file(c.sample)).string() +
                                      ": the file is too large (over 16 MB)\n");
        // When another sample is too large, Gameover.wav must still load.
        if (c.sample != core::Sample::gameover) {
            EXPECT_TRUE(sound.sample_loaded(core::Sample::gameover));
        }
    }
}

// The ALSA library reports every device it fails to open on standard error, where a player who started
// the program from a terminal would read it; on a machine without a sound card that is about eight lines.
TEST_F(SoundSystemTest, SoundLibraryWritesNothingToStandardError) {
    folder.put_all_samples(fixture_frames);
    // Overrides the fixture's dummy driver; being destroyed before the fixture's member, it puts
    // dummy back when the test ends.
    ScopedEnv alsa("SDL_AUDIODRIVER", "alsa");
    // Points ALSA at a configuration file that does not exist, so no device can be opened.
    ScopedEnv no_card("ALSA_CONFIG_PATH", (folder.path() / "no-such-alsa.conf").string());
    const auto captured = folder.path() / "stderr.txt";
    // Flushes first, so output already buffered goes to the real standard error and not into the
    // file.
    std::fflush(stderr);
    // dup keeps the original descriptor so it can be put back. dup2 then points descriptor 2 at
    // the file, which also catches writes from C libraries that bypass the C++ streams.
    const int saved = dup(STDERR_FILENO);
    const int file = open(captured.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    dup2(file, STDERR_FILENO);
    // The file stays open through descriptor 2, so its own descriptor can be closed.
    close(file);
    {
        // The SoundSystem is destroyed inside the redirection, so anything written while closing
        // is captured as well.
        SoundSystem sound(recorder.store, recorder.show_error(), folder.path());
        EXPECT_TRUE(sound.Snd_Init("Windows MultiMedia"));
    }
    std::fflush(stderr);
    dup2(saved, STDERR_FILENO);
    close(saved);

    std::ifstream in(captured);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    EXPECT_EQ(text, "");
}

// SDL_mixer crashes when channels are halted after the device was closed, and the main window's close
// frees and closes whatever the output choice was.
TEST_F(SoundSystemTest, PlayingSilencingAndClosingAreHarmlessInEveryState) {
    folder.put_all_samples(fixture_frames);
    // Runs play and silence before a close, closes twice, then silences and plays again on the
    // closed system.
    const auto exercise = [](SoundSystem& sound) {
        sound.Snd_Play(core::Sample::move);
        sound.Snd_Silence();
        sound.Snd_Close();
        sound.Snd_Close();
        sound.Snd_Silence();
        sound.Snd_Play(core::Sample::move);
    };
    {
        SoundSystem never_started(recorder.store, recorder.show_error(), folder.path());
        exercise(never_started);
    }
    {
        SoundSystem no_sound(recorder.store, recorder.show_error(), folder.path());
        ASSERT_TRUE(no_sound.Snd_Init("(no sound)"));
        exercise(no_sound);
    }
    {
        SoundSystem started(recorder.store, recorder.show_error(), folder.path());
        ASSERT_TRUE(started.Snd_Init("Microsoft DirectSound"));
        exercise(started);
        // After the closes, the started system reports no driver and no loaded samples.
        EXPECT_EQ(started.output_driver(), "");
        EXPECT_FALSE(started.sample_loaded(core::Sample::gameover));
    }
    {
        // A folder that does not exist makes Snd_Init fail, which covers the failed state.
        SoundSystem failed(recorder.store, recorder.show_error(), folder.path() / "elsewhere");
        ASSERT_FALSE(failed.Snd_Init("Microsoft DirectSound"));
        exercise(failed);
    }
    // Started again after a close, as a new run would.
    SoundSystem again(recorder.store, recorder.show_error(), folder.path());
    // A new start after all the earlier closes must open and load again, so a close must leave
    // nothing that blocks a second start.
    ASSERT_TRUE(again.Snd_Init("Windows MultiMedia"));
    EXPECT_TRUE(again.sample_loaded(core::Sample::start));
}

// An output that cannot be opened (no sound card, device busy) must not pass for a broken installation.
TEST_F(SoundSystemTest, AnOutputThatCannotOpenFallsBackToSilence) {
    folder.put_all_samples(fixture_frames);
    struct Case {
        const char* driver;
        std::string disk_file;
    };
    // The disk driver fails because its file's folder is missing, and 'no-such-driver' names no
    // driver. The third case has both fail in turn.
    const Case cases[] = {
        {"disk", (folder.path() / "no-such-folder" / "out.raw").string()},
        {"no-such-driver", ""},
        {"no-such-driver,disk", (folder.path() / "no-such-folder" / "out.raw").string()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.driver);
        // Both variables are set for each case and restored at the end of each iteration, back to
        // the fixture's dummy driver.
        ScopedEnv chosen("SDL_AUDIODRIVER", c.driver);
        ScopedEnv disk_file("SDL_DISKAUDIOFILE", c.disk_file);
        Recorder seen;
        SoundSystem sound(seen.store, seen.show_error(), folder.path());

        EXPECT_TRUE(sound.Snd_Init("Microsoft DirectSound"));
        EXPECT_TRUE(seen.errors.empty());
        // The choice is still stored as index 0 and no error is shown, unlike with a missing
        // installation.
        EXPECT_EQ(seen.store.writes, (Writes{{"SoundMode", 0}}));
        // The start falls back to the dummy driver, so the samples still load and playing stays
        // harmless.
        EXPECT_EQ(sound.output_driver(), "dummy");
        for (core::Sample sample : all_samples)
            EXPECT_TRUE(sound.sample_loaded(sample)) << sample_file(sample);
        sound.Snd_Play(core::Sample::got);
    }
}

} // namespace
} // namespace sound
