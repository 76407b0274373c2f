// The samples the program ships, as made by the asset generator into the program folder.

#include "sound/sound_system.h"

#include "sound_fixtures.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>

namespace sound {
namespace {

using namespace sound_test;

std::filesystem::path program_folder() {
    const char* folder = std::getenv("ZENDRATHON_PROGRAM_DIR");
    return folder != nullptr ? folder : "";
}

TEST(GeneratedSamples, AreShortQuietAndFadeInAndOut) {
    if (program_folder().empty()) GTEST_SKIP() << "ZENDRATHON_PROGRAM_DIR is not set";
    for (core::Sample sample : all_samples) {
        SCOPED_TRACE(sample_file(sample));
        const Wav wav = read_wav(program_folder() / "Sound" / sample_file(sample));
        EXPECT_EQ(wav.rate, 22050);
        EXPECT_EQ(wav.channels, 1);
        EXPECT_EQ(wav.bits, 16);
        ASSERT_FALSE(wav.frames.empty());

        // The move tick sounds on almost every step of the game, so it must be over before the next one.
        const double length_ms = wav.frames.size() * 1000.0 / wav.rate;
        EXPECT_LT(length_ms, sample == core::Sample::move ? 80.0 : 1500.0);
        EXPECT_GT(peak(wav.frames), 32767 / 10);
        EXPECT_LT(peak(wav.frames), 32767 / 2);
        // A sample that starts or stops away from zero clicks.
        EXPECT_LT(std::abs(wav.frames.front()), 100);
        EXPECT_LT(std::abs(wav.frames.back()), 100);
    }
}

TEST(GeneratedSamples, LoadAndPlay) {
    if (program_folder().empty()) GTEST_SKIP() << "ZENDRATHON_PROGRAM_DIR is not set";
    TempFolder out;
    DiskCapture disk(out);
    RecordingStore store;
    std::vector<std::string> errors;
    {
        SoundSystem sound(
            store, [&errors](std::string_view message) { errors.emplace_back(message); }, program_folder());
        ASSERT_TRUE(sound.Snd_Init("Microsoft DirectSound"));
        for (core::Sample sample : all_samples) {
            EXPECT_TRUE(sound.sample_loaded(sample)) << sample_file(sample);
            sound.play(sample);
        }
        EXPECT_TRUE(disk.wait_written(std::chrono::milliseconds(250)));
    }
    EXPECT_TRUE(errors.empty());
    EXPECT_GT(peak(disk.output()), 1000);
}

} // namespace
} // namespace sound
