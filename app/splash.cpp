/*
 * Restores the splash screen's stored choices and answers what its lists show. StoredChoices::read
 * fetches the three values, the constructor turns them into rows, and the accessors read the rows
 * back. Every row passes through row_in, so it is either an index into its list or no_row. The
 * accessors index a list only after testing for no_row.
 */
#include "app/splash.h"

#include "app/application_title.h"
#include "core/stored_values.h"

#include <algorithm>
#include <utility>

namespace app {

namespace {

int row_in(int row, std::size_t size) {
    return row >= 0 && row < static_cast<int>(size) ? row : Splash::no_row;
}

// First comes the entry whose output equals the stored number; failing that, a stored real output
// falls back to the first entry with any output. With page_sound_entries a stored multimedia has
// no exact match and gets row 0, while an unknown number such as 7 gets no_row.
int sound_row_of(std::span<const SoundEntry> entries, int stored) {
    const auto row_where = [&](auto matches) {
        const auto at = std::find_if(entries.begin(), entries.end(), matches);
        return at == entries.end() ? Splash::no_row : static_cast<int>(at - entries.begin());
    };
    const int exact = row_where([&](const SoundEntry& e) { return static_cast<int>(e.output) == stored; });
    const bool real_output = stored == static_cast<int>(sound::SoundOutput::direct_sound) ||
                             stored == static_cast<int>(sound::SoundOutput::multimedia);
    if (exact != Splash::no_row || !real_output) return exact;
    return row_where([](const SoundEntry& e) { return e.output != sound::SoundOutput::none; });
}

} // namespace

std::string splash_version_line() {
    return std::string("Version ") + application_version + " * Multi-skin System, Final *";
}

StoredChoices StoredChoices::read(const input::BindingStore& store) {
    namespace stored = core::stored;
    StoredChoices choices;
    choices.skin = store.read_integer(stored::skin.name, stored::skin.default_value);
    choices.sound = store.read_integer(stored::sound_mode.name, stored::sound_mode.default_value);
    choices.splash = store.read_integer(stored::splash_screen.name, stored::splash_screen.default_value) != 0;
    return choices;
}

Splash::Splash(std::vector<std::string> skin_names, std::span<const SoundEntry> sound_entries,
               const StoredChoices& stored)
    : skin_names_(std::move(skin_names)), sound_entries_(sound_entries) {
    splash_at_start = stored.splash;
    // Stored Skin counts from 1: 1 gives row 0, while 0 or the default -1 give -1 and -2, which
    // row_in turns into no_row.
    choose_skin(stored.skin - 1);
    sound_row_ = sound_row_of(sound_entries_, stored.sound);
    // Worked out once from the stored choices; later calls to choose_skin or choose_sound do not
    // change it.
    start_at_once_ = skin_row_ != no_row && sound_row_ != no_row && !stored.splash;
}

void Splash::choose_skin(int row) {
    skin_row_ = row_in(row, skin_names_.size());
}

void Splash::choose_sound(int row) {
    sound_row_ = row_in(row, sound_entries_.size());
}

bool Splash::play_available() const {
    return skin_row_ != no_row && !skin_names_[static_cast<std::size_t>(skin_row_)].empty() &&
           !sound_text().empty();
}

std::string_view Splash::sound_text() const {
    return sound_row_ == no_row ? std::string_view()
                                : sound_entries_[static_cast<std::size_t>(sound_row_)].text;
}

sound::SoundOutput Splash::sound_output() const {
    return sound_row_ == no_row ? sound::SoundOutput::none
                                : sound_entries_[static_cast<std::size_t>(sound_row_)].output;
}

} // namespace app
