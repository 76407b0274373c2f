/*
 * Turns the browser's keyboard events into the unit's button presses. listen registers on_key on
 * the window for key downs and ups, with the PageKeys as user data. on_key maps the event's code
 * and key to a virtual-key code and passes it to key_down or key_up, whose answer goes back to
 * Emscripten. Bindings are looked up at each event, and deafness makes both ignore every key.
 */
#include "web/keys.h"

#include "input/selectable_keys.h"

#include <emscripten/html5.h>

#include <array>

namespace web {

namespace {

struct NamedKey {
    std::string_view code;
    std::uint16_t virtual_key;
};

// Left and right modifiers share one code.
constexpr std::array<NamedKey, 11> named_keys{{
    {"ShiftLeft", 16},
    {"ShiftRight", 16},
    {"ControlLeft", 17},
    {"ControlRight", 17},
    {"AltLeft", 18},
    {"AltRight", 18},
    {"ArrowLeft", 37},
    {"ArrowUp", 38},
    {"ArrowRight", 39},
    {"ArrowDown", 40},
    {"Space", 32},
}};

bool starts_with(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

std::uint16_t upper_letter(char c) {
    if (c >= 'a' && c <= 'z') return static_cast<std::uint16_t>(c - 'a' + 'A');
    if (c >= 'A' && c <= 'Z') return static_cast<std::uint16_t>(c);
    return input::no_key;
}

// One character of UTF-8 beyond ASCII: a letter of another script, when it comes from a letter's place.
bool is_one_non_ascii_character(std::string_view key) {
    // A lead byte of 0xc0 or more opens a multi-byte sequence, and each following byte must be a
    // continuation byte (10xxxxxx).
    if (key.empty() || static_cast<unsigned char>(key[0]) < 0xc0) return false;
    for (std::size_t i = 1; i < key.size(); ++i)
        if ((static_cast<unsigned char>(key[i]) & 0xc0) != 0x80) return false;
    return true;
}

EM_BOOL on_key(int type, const EmscriptenKeyboardEvent* event, void* user_data) {
    auto& keys = *static_cast<PageKeys*>(user_data);
    const std::uint16_t code = virtual_key_code(event->code, event->key);
    if (type == EMSCRIPTEN_EVENT_KEYDOWN) return keys.key_down(code, event->repeat);
    return keys.key_up(code);
}

} // namespace

std::uint16_t virtual_key_code(std::string_view code, std::string_view key) {
    // "Digit7" gives '7', 55, which is also 7's virtual-key code. Digits are checked before
    // letters, so a number-row key that types a symbol still counts as its digit.
    if (starts_with(code, "Digit") && code.size() == 6) return static_cast<std::uint16_t>(code[5]);
    if (starts_with(code, "Numpad")) return input::no_key;
    if (key.size() == 1 && upper_letter(key[0]) != input::no_key) return upper_letter(key[0]);
    // A "KeyQ" key that types a non-ASCII letter gives 'Q', 81.
    if (starts_with(code, "Key") && code.size() == 4 && is_one_non_ascii_character(key))
        return upper_letter(code[3]);
    for (const NamedKey& named : named_keys)
        if (named.code == code) return named.virtual_key;
    return input::no_key;
}

void PageKeys::listen() {
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, true, on_key);
    emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, true, on_key);
}

bool PageKeys::key_down(std::uint16_t key_code, bool repeat) {
    // False lets the browser act on the key as usual.
    if (deaf_) return false;
    const auto button = bindings_.button_for(key_code);
    // A repeat still reports the key as bound, so the browser's default stays suppressed while it
    // is held.
    if (button && !repeat) actions_.press(*button);
    return button.has_value();
}

bool PageKeys::key_up(std::uint16_t key_code) {
    if (deaf_) return false;
    const auto button = bindings_.button_for(key_code);
    if (button) actions_.release(*button);
    return button.has_value();
}

} // namespace web
