#pragma once
// The three sound outputs the splash screen offers, by their list texts, and the SDL audio drivers that
// stand behind them on Linux.

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace sound {

// The values are the indices stored as SoundMode and the positions in the splash screen's list.
enum class SoundOutput { direct_sound = 0, multimedia = 1, none = 2 };

inline constexpr std::array<std::string_view, 3> output_names = {"Microsoft DirectSound",
                                                                 "Windows MultiMedia", "(no sound)"};

// Any text that is not one of the two real outputs means no output.
SoundOutput output_from_name(std::string_view list_entry);

// The drivers to try, in order, for a real output. "Microsoft DirectSound" stands for the desktop's sound
// server, "Windows MultiMedia" for the sound card directly. A driver named in SDL_AUDIODRIVER (env_driver,
// null or empty when unset; a comma list is allowed) replaces the choice, so tests and CI pick their own.
std::vector<std::string> drivers_to_try(SoundOutput output, const char* env_driver);

} // namespace sound
