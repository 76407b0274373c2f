#pragma once
// The settings schema both front ends' stores follow: the eleven values (core/stored_values.h), how a
// stored text reads, and the rule that a high score is only ever raised. The desktop keeps the values in a
// QSettings file (shell/settings_store.h), the page in the browser's storage (web/store.h and
// web/high_scores.h).

#include "core/stored_values.h"
#include "input/binding_store.h"

#include <array>
#include <optional>
#include <string_view>

namespace app::settings {

using core::stored::Value;

// Every value, in the order the store's description lists them.
inline constexpr std::array<Value, 11> all{
    core::stored::fullscreen_mode, core::stored::keys[0],        core::stored::keys[1],
    core::stored::keys[2],         core::stored::keys[3],        core::stored::keys[4],
    core::stored::high_scores[0],  core::stored::high_scores[1], core::stored::skin,
    core::stored::sound_mode,      core::stored::splash_screen,
};

// A stored text as a value: an optional sign and decimal digits, nothing else, within the range of int.
// So "+5" reads 5, while " 5", "5 ", "0x10", "$10", "2.5" and the empty text read as nothing.
std::optional<int> parse_decimal(std::string_view text);

// A stored text, or none, as the value it gives: its number, or the default.
inline int read_integer(std::optional<std::string_view> text, int default_value) {
    if (!text) return default_value;
    return parse_decimal(*text).value_or(default_value);
}

// A boolean is read as an integer with the default 1 or 0, and is true when not 0 (so "2" is true).
inline bool is_true(int value) {
    return value != 0;
}

// A value with its own default, from either front end's store.
inline int read(const input::BindingStore& store, const Value& value) {
    return store.read_integer(value.name, value.default_value);
}
inline bool read_boolean(const input::BindingStore& store, const Value& value) {
    return is_true(read(store, value));
}

// What a high score store keeps when `value` is offered and `stored` is held (the caller's default when
// nothing is): the greater. It writes only when the value raises the score.
inline bool raises_high_score(int stored, int value) {
    return value > stored;
}
inline int kept_high_score(int stored, int value) {
    return raises_high_score(stored, value) ? value : stored;
}

} // namespace app::settings
