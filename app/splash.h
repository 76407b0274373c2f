#pragma once
// The splash screen's rules, shown by the desktop's dialog (shell/splash_form.h) and the page's
// (web/js/splash.js): a list of the skins and one of the sound outputs, the stored choices restored when
// it is made, PLAY available while both lists show an entry with a text, and the start at once without
// showing the dialog when the user switched it off and both choices are stored.

#include "input/binding_store.h"
#include "sound/output_choice.h"

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace app {

// An entry of the sound list: its text and the output it stands for (stored as SoundMode).
struct SoundEntry {
    std::string_view text;
    sound::SoundOutput output;
};

// The desktop's three outputs.
inline constexpr std::array<SoundEntry, 3> desktop_sound_entries{{
    {sound::output_names[0], sound::SoundOutput::direct_sound},
    {sound::output_names[1], sound::SoundOutput::multimedia},
    {sound::output_names[2], sound::SoundOutput::none},
}};
// The page's two: the browser's sound, stored as the desktop's first output, and none.
inline constexpr std::array<SoundEntry, 2> page_sound_entries{{
    {"Browser sound (Web Audio)", sound::SoundOutput::direct_sound},
    {sound::output_names[2], sound::SoundOutput::none},
}};

// The line under the title: the program's version.
std::string splash_version_line();

// The choices the splash screen restores, read from the store in the order it reads them.
struct StoredChoices {
    int skin = -1;      // Skin, counted from 1
    int sound = -1;     // SoundMode
    bool splash = true; // SplashScreen

    static StoredChoices read(const input::BindingStore& store);
};

class Splash {
  public:
    // A list row that shows no entry.
    static constexpr int no_row = -1;

    // Restores the stored choices: the skin entry `Skin` counts from 1, none when no entry has that number;
    // the sound entry of the output `SoundMode` names, or, for a real output the list does not have, the
    // list's first real output; none for any other number.
    Splash(std::vector<std::string> skin_names, std::span<const SoundEntry> sound_entries,
           const StoredChoices& stored);

    const std::vector<std::string>& skin_names() const { return skin_names_; }
    std::span<const SoundEntry> sound_entries() const { return sound_entries_; }

    // Rows from 0, or no_row.
    int skin_row() const { return skin_row_; }
    int sound_row() const { return sound_row_; }
    // "Display this splash screen at startup".
    bool splash_at_start = true;

    // A row outside the list shows no entry.
    void choose_skin(int row);
    void choose_sound(int row);

    // Both lists show an entry with a text (a skin may be named with no text).
    bool play_available() const;
    // The stored choices named an entry of each list and the splash screen is switched off: the unit starts
    // with them without the dialog ever showing.
    bool start_at_once() const { return start_at_once_; }

    // The Play action's choices: the skin counted from 1 (0 for none), the sound entry's text (empty for
    // none) and its output.
    int skin_index() const { return skin_row_ + 1; }
    std::string_view sound_text() const;
    sound::SoundOutput sound_output() const;

  private:
    std::vector<std::string> skin_names_;
    std::span<const SoundEntry> sound_entries_;
    int skin_row_ = no_row;
    int sound_row_ = no_row;
    bool start_at_once_ = false;
};

} // namespace app
