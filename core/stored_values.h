#pragma once
// The eleven values of the per-user settings store, by name, with the default each reads as when it is
// absent or garbled. They sit beside the store's port because the unit (the high scores), the key bindings
// and sound output write some of them; app/settings.h gathers them for the front ends' stores, with the
// rules for reading them.

#include <array>
#include <string_view>

namespace core::stored {

struct Value {
    std::string_view name;
    int default_value;
};

// Booleans are stored as 1 and 0.
inline constexpr Value fullscreen_mode{"FullscreenMode", 1};
// Key1..Key5, GAME A first: rows of the selectable keys (digits 1, 2, 3, left arrow, right arrow).
inline constexpr std::array<Value, 5> keys{
    {{"Key1", 2}, {"Key2", 3}, {"Key3", 4}, {"Key4", 39}, {"Key5", 40}}};
// Game A's, then game B's. A high score read at start defaults to the unit's own, 0.
inline constexpr std::array<Value, 2> high_scores{{{"HiScore1", 0}, {"HiScore2", 0}}};
// Counted from 1; -1 for none chosen.
inline constexpr Value skin{"Skin", -1};
// The sound output's number (sound/output_choice.h); -1 for none chosen.
inline constexpr Value sound_mode{"SoundMode", -1};
inline constexpr Value splash_screen{"SplashScreen", 1};

} // namespace core::stored
