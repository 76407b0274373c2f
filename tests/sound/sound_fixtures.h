#pragma once
// Small WAV files, a throwaway folder, a recording store and a capture of SDL's disk audio output, shared
// by the sound tests.

#include "core/ports.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace sound_test {

// A 22050 Hz, 16-bit, mono WAV whose every frame holds level: played alone, its peak in the output is
// level, and mixed samples add up, so a peak tells which samples sounded.
std::string constant_wav(std::int16_t level, int frames);
// The same after `silent_frames` frames of silence.
std::string delayed_wav(int silent_frames, std::int16_t level, int frames);

struct Wav {
    std::int16_t channels;
    std::int32_t rate;
    std::int16_t bits;
    std::vector<std::int16_t> frames;
};
// Reads a plain PCM WAV as written by our generator; fails the calling test on anything else.
Wav read_wav(const std::filesystem::path& file);

class TempFolder {
  public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::filesystem::path& path() const { return path_; }
    // Writes <folder>/Sound/<name>.
    void put_sample(const std::string& name, const std::string& bytes) const;
    // All five samples, each a constant level from sample_level().
    void put_all_samples(int frames) const;

  private:
    std::filesystem::path path_;
};

std::int16_t sample_level(core::Sample sample);
const char* sample_file(core::Sample sample);
inline constexpr core::Sample all_samples[] = {core::Sample::gameover, core::Sample::got, core::Sample::miss,
                                               core::Sample::move, core::Sample::start};

class RecordingStore final : public core::Store {
  public:
    void write_integer(std::string_view name, int value) override { writes.emplace_back(name, value); }
    int raise_integer(std::string_view, int value, int default_value) override {
        return std::max(value, default_value);
    }
    std::vector<std::pair<std::string, int>> writes;
};

// Sets an environment variable for the lifetime of the object and puts the old value back afterwards.
class ScopedEnv {
  public:
    ScopedEnv(const char* name, const std::string& value);
    ~ScopedEnv();
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

  private:
    std::string name_;
    bool had_value_;
    std::string old_value_;
};

// Routes SDL's output into a raw file: signed 16-bit stereo at the mixing rate, written in real time.
class DiskCapture {
  public:
    explicit DiskCapture(const TempFolder& folder);
    // Everything the output wrote so far; read after the output is closed, so the file is complete.
    std::vector<std::int16_t> output() const;
    bool written() const { return std::filesystem::exists(file_); }
    // Waits until the output has written `span` of sound past all it had mixed when called, so that a
    // sample started before the call and no longer than `span` is in the file whole; false when 10 s pass
    // first.
    bool wait_written(std::chrono::milliseconds span) const;

  private:
    std::filesystem::path file_;
    ScopedEnv driver_;
    ScopedEnv target_;
};

int peak(const std::vector<std::int16_t>& output);

} // namespace sound_test
