#include "sound/sound_system.h"

#include "core/stored_values.h"
#include "sdl/sdl_library.h"
#include "sound/alsa_messages.h"
#include "sound/output_choice.h"
#include "sound/output_tap.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

namespace sound {

namespace {

constexpr int mixing_rate = 22050;
constexpr int channel_count = 64;
// A sample asked for starts with the next buffer the mixer fills, so it waits up to one buffer's length:
// 256 frames at 22050 Hz, about 12 ms (as 512 frames at 44.1 kHz). With 512 frames it waited up to 23 ms.
constexpr int buffer_frames = 256;

// Loaded and freed in the order of core::Sample.
constexpr std::array all_samples = {core::Sample::gameover, core::Sample::got, core::Sample::miss,
                                    core::Sample::move, core::Sample::start};
static_assert(all_samples.size() == core::sample_files.size());

// The audio driver is chosen when SDL's audio starts, so each driver needs its own start; a driver whose
// device cannot be opened must be shut down again before the next one is tried.
bool open_device(const sdl::Sdl& sdl, const sdl::Mixer& mixer, const std::string& driver) {
    sdl.SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver.c_str(), SDL_HINT_OVERRIDE);
    // The program decides what SIGINT and SIGTERM do. SDL would turn them into a quit event nobody reads,
    // and the program would no longer end on Ctrl+C or at the end of a desktop session.
    sdl.SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (sdl.InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    if (mixer.OpenAudio(mixing_rate, AUDIO_S16SYS, 2, buffer_frames) != 0) {
        sdl.QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    return true;
}

// Many times what a short effect at the mixing rate needs. SDL converts a whole sample to the output
// format in memory, several times larger than a file at a low rate, and crashes on one of a few hundred
// megabytes.
constexpr off_t max_sample_file_size = 16 * 1024 * 1024;

// Opened without waiting and checked to be a regular file, so a named pipe in place of a sample cannot
// stall the start; a read error is SDL's error, never an exception.
SDL_RWops* open_sample(const sdl::Sdl& sdl, const std::filesystem::path& file) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return nullptr;
    struct stat info {};
    const bool regular = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
    const bool too_large = regular && info.st_size > max_sample_file_size;
    if (too_large)
        std::fprintf(stderr, "zendrathon: cannot load sample %s: the file is too large (over %d MB)\n",
                     file.c_str(), static_cast<int>(max_sample_file_size >> 20));
    FILE* stream = regular && !too_large ? ::fdopen(fd, "rb") : nullptr;
    if (stream == nullptr) {
        ::close(fd);
        return nullptr;
    }
    SDL_RWops* rw = sdl.RWFromFP(stream, SDL_TRUE);
    if (rw == nullptr) std::fclose(stream);
    return rw;
}

Mix_Chunk* load_sample(const sdl::Sdl& sdl, const sdl::Mixer& mixer, const std::filesystem::path& file) {
    SDL_RWops* rw = open_sample(sdl, file);
    if (rw == nullptr) return nullptr;
    // SDL_mixer 2.6 does not close the stream on every failure path when asked to, so it is closed here.
    Mix_Chunk* chunk = mixer.LoadWAV_RW(rw, 0);
    sdl.RWclose(rw);
    if (chunk != nullptr && chunk->alen == 0) {
        mixer.FreeChunk(chunk);
        return nullptr;
    }
    return chunk;
}

} // namespace

SoundSystem::SoundSystem(core::Store& store, ShowError show_error, std::filesystem::path base_folder)
    : store_(store), show_error_(std::move(show_error)), base_folder_(std::move(base_folder)) {}

SoundSystem::~SoundSystem() {
    Snd_Close();
}

Mix_Chunk* SoundSystem::*SoundSystem::handle(core::Sample sample) {
    switch (sample) {
    case core::Sample::gameover:
        return &SoundSystem::snd_gameover;
    case core::Sample::got:
        return &SoundSystem::snd_got;
    case core::Sample::miss:
        return &SoundSystem::snd_miss;
    case core::Sample::move:
        return &SoundSystem::snd_move;
    case core::Sample::start:
        break;
    }
    return &SoundSystem::snd_start;
}

bool SoundSystem::sample_loaded(core::Sample sample) const {
    return this->*handle(sample) != nullptr;
}

bool SoundSystem::Snd_Init(std::string_view list_entry) {
    Snd_Close();
    const SoundOutput output = output_from_name(list_entry);
    sound_available_ = output != SoundOutput::none;
    store_.write_integer(core::stored::sound_mode.name, static_cast<int>(output));
    if (!sound_available_) return true;

    // SDL_mixer brings SDL.
    mixer_ = sdl::mixer();
    sdl_ = mixer_ != nullptr ? sdl::sdl() : nullptr;
    // Without the sound libraries the game runs silently, as without a sound card.
    if (sdl_ == nullptr) {
        sound_available_ = false;
        return true;
    }
    start_output(list_entry);
    load_samples();
    if (snd_gameover != nullptr) return true;

    if (show_error_) show_error_(sound_folder_failure);
    store_.write_integer(core::stored::sound_mode.name, core::stored::sound_mode.default_value);
    store_.write_integer(core::stored::splash_screen.name, 1);
    return false;
}

void SoundSystem::start_output(std::string_view list_entry) {
    quiet_alsa_messages();
    const std::vector<std::string> drivers =
        drivers_to_try(output_from_name(list_entry), std::getenv("SDL_AUDIODRIVER"));
    const auto open = [&](const std::string& driver) { return open_device(*sdl_, *mixer_, driver); };
    // No sound card, or the device is busy: the game still runs, silently, and the samples still load, so
    // a working installation is not reported as broken.
    if (!std::any_of(drivers.begin(), drivers.end(), open) && !open("dummy")) return;

    opened_ = true;
    // Opening the device resets the channel count, so it is set only now.
    mixer_->AllocateChannels(channel_count);
    if (trace_ != nullptr) tap_ = std::make_unique<OutputTap>(*mixer_, *trace_);
    const char* driver = sdl_->GetCurrentAudioDriver();
    output_driver_ = driver != nullptr ? driver : "";
}

void SoundSystem::load_samples() {
    // A sample whose data ends before its header says is damaged; it does not play a clipped part.
    sdl_->SetHint(SDL_HINT_WAVE_TRUNCATION, "strict");
    const std::filesystem::path folder = base_folder_ / "Sound";
    for (const core::Sample sample : all_samples)
        this->*handle(sample) =
            load_sample(*sdl_, *mixer_, folder / core::sample_files[static_cast<std::size_t>(sample)]);
}

void SoundSystem::Snd_Play(core::Sample sample) {
    Mix_Chunk* chunk = this->*handle(sample);
    if (!sound_available_ || chunk == nullptr) return;
    if (tap_)
        tap_->play(sample, chunk);
    else
        mixer_->PlayChannel(-1, chunk, 0);
}

void SoundSystem::Snd_Silence() {
    // Halting channels after the device has been closed crashes inside SDL_mixer.
    if (sound_available_ && opened_) mixer_->HaltChannel(-1);
}

void SoundSystem::Snd_Close() {
    if (sdl_ == nullptr) return;
    for (const core::Sample sample : all_samples) {
        Mix_Chunk*& chunk = this->*handle(sample);
        mixer_->FreeChunk(chunk);
        chunk = nullptr;
    }
    // Freeing the samples halted every channel that played one, so the tap watches nothing any more.
    tap_.reset();
    if (opened_) {
        mixer_->CloseAudio();
        sdl_->QuitSubSystem(SDL_INIT_AUDIO);
        opened_ = false;
    }
    output_driver_.clear();
}

} // namespace sound
