/*
 * Maps a splash-screen list text to a SoundOutput and turns an output into the ordered SDL audio
 * drivers to try, letting a comma-separated SDL_AUDIODRIVER replace the default order.
 */
#include "sound/output_choice.h"

#include <algorithm>

namespace sound {

SoundOutput output_from_name(std::string_view list_entry) {
    if (list_entry == output_names[0]) return SoundOutput::direct_sound;
    if (list_entry == output_names[1]) return SoundOutput::multimedia;
    return SoundOutput::none;
}

std::vector<std::string> drivers_to_try(SoundOutput output, const char* env_driver) {
    if (output == SoundOutput::none) return {};
    const std::string_view env = env_driver != nullptr ? env_driver : "";
    if (!env.empty()) {
        std::vector<std::string> drivers;
        std::size_t start = 0;
        // The <= reads the entry after the last comma; empty entries, as in "a,,b", are skipped,
        // and a value of only commas falls back to the defaults.
        while (start <= env.size()) {
            const std::size_t comma = std::min(env.find(',', start), env.size());
            if (comma > start) drivers.emplace_back(env.substr(start, comma - start));
            start = comma + 1;
        }
        if (!drivers.empty()) return drivers;
    }
    if (output == SoundOutput::direct_sound) return {"pipewire", "pulseaudio", "alsa"};
    return {"alsa"};
}

} // namespace sound
