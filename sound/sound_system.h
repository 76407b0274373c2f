#pragma once
// The unit's five samples and the sound output that plays them, over SDL2_mixer (opened at run time, see
// sdl/sdl_library.h). SDL's audio is process-wide, so a program has one of these at a time.

#include "core/ports.h"
#include "sound/output_trace.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

struct Mix_Chunk;

namespace sdl {
struct Sdl;
struct Mixer;
} // namespace sdl

namespace sound {

class OutputTap;

inline constexpr std::string_view sound_folder_failure =
    "Sound folder unproperly installed. Please reinstall the game.";

class SoundSystem final : public core::SamplePlayer {
  public:
    using ShowError = std::function<void(std::string_view message)>;

    // The samples are read from "Sound/<name>.wav" under base_folder; empty means the current folder.
    SoundSystem(core::Store& store, ShowError show_error, std::filesystem::path base_folder = {});
    ~SoundSystem() override;
    SoundSystem(const SoundSystem&) = delete;
    SoundSystem& operator=(const SoundSystem&) = delete;

    // Stores SoundMode for the chosen list entry, starts the output and loads the samples. Returns false
    // after an installation failure (error shown, SoundMode -1 and SplashScreen 1 stored): the caller then
    // ends the program.
    bool Snd_Init(std::string_view list_entry);
    // Starts the sample once on a free channel. The unit checks its own sound switch before asking.
    void Snd_Play(core::Sample sample);
    void Snd_Silence();
    // Frees the samples and closes the output; harmless when nothing was started, and when repeated.
    void Snd_Close();

    void play(core::Sample sample) override { Snd_Play(sample); }

    // Tells `trace` of every sample asked for and when it sounded, from the next Snd_Init on; null for none.
    void trace_output(OutputTrace* trace) { trace_ = trace; }

    bool sound_available() const { return sound_available_; }
    bool sample_loaded(core::Sample sample) const;
    // The SDL driver carrying the output: "dummy" when the chosen output could not be opened and the game
    // runs silent; empty while no output is open.
    const std::string& output_driver() const { return output_driver_; }

  private:
    static Mix_Chunk* SoundSystem::*handle(core::Sample sample);
    void start_output(std::string_view list_entry);
    void load_samples();

    core::Store& store_;
    ShowError show_error_;
    std::filesystem::path base_folder_;
    // The sound libraries, once an output has been asked for.
    const sdl::Sdl* sdl_ = nullptr;
    const sdl::Mixer* mixer_ = nullptr;
    bool sound_available_ = false;
    bool opened_ = false;
    std::string output_driver_;
    OutputTrace* trace_ = nullptr;
    std::unique_ptr<OutputTap> tap_;
    Mix_Chunk* snd_gameover = nullptr;
    Mix_Chunk* snd_got = nullptr;
    Mix_Chunk* snd_miss = nullptr;
    Mix_Chunk* snd_move = nullptr;
    Mix_Chunk* snd_start = nullptr;
};

} // namespace sound
