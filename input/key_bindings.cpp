/*
 * Turns the five stored key choices into key codes and builds the hints of the six pictured
 * buttons from them. Key_Load_Bindings reads the choices and hands them to store_choices, which
 * writes them back, assigns each entry its code and rebuilds the hints, so the hints follow the
 * latest choices.
 */
#include "input/key_bindings.h"

#include <algorithm>

namespace input {

namespace {

using lcd::ElementId;

// The purpose is said after the key; SET has no purpose, and its whole hint stands there instead.
struct HintedButton {
    ElementId element;
    std::optional<Button> button;
    std::string_view purpose;
};

// hints[i] is built from entry i here, so both keep this order.
constexpr std::array<HintedButton, 6> hinted_buttons{{
    {ElementId::btn_game_a_top, Button::game_a, "to start game A"},
    {ElementId::btn_game_b_top, Button::game_b, "to start game B"},
    {ElementId::btn_time_top, Button::time, "to switch mode"},
    {ElementId::btn_set_top, std::nullopt, "button disabled"},
    {ElementId::btn_left_top, Button::left, ""},
    {ElementId::btn_right_top, Button::right, ""},
}};

std::string button_hint(std::string_view purpose, int key_choice) {
    const bool bound = is_selectable(key_choice);
    // Choices count from 1 and key_names from 0: choice 3 names key_names[2]. Bound, GAME A reads
    // "click or press " plus that name plus " to start game A"; unbound, "click to start game A
    // (no key is set)".
    std::string text = bound ? "click or press " + std::string(key_names[key_choice - 1]) : "click";
    if (!purpose.empty()) text += " " + std::string(purpose);
    if (!bound) text += " (no key is set)";
    return text;
}

} // namespace

KeyBindings::KeyBindings() {
    // Every choice is still 0 here, which binds no key, so each key hint ends in "(no key is
    // set)".
    Key_Set_Hints();
}

void KeyBindings::Key_Load_Bindings(BindingStore& store) {
    std::array<int, button_count> choices{};
    for (std::size_t n = 0; n < choices.size(); ++n)
        choices[n] = store.read_integer(core::stored::keys[n].name, core::stored::keys[n].default_value);
    store_choices(choices, store);
}

void KeyBindings::store_choices(const std::array<int, button_count>& choices, BindingStore& store) {
    std::array<std::pair<std::string_view, int>, button_count> stored;
    for (std::size_t n = 0; n < choices.size(); ++n) {
        key_binding[n].key_choice = choices[n];
        stored[n] = {core::stored::keys[n].name, choices[n]};
    }
    store.write_integers(stored);
    // Entries are numbered from 1 here.
    for (int n = 1; n <= button_count; ++n)
        AssignWord(n);
    Key_Set_Hints();
}

void KeyBindings::AssignWord(int n) {
    auto& entry = key_binding[static_cast<std::size_t>(n - 1)];
    entry.key_code = is_selectable(entry.key_choice) ? selectable_keys[entry.key_choice - 1].code : no_key;
}

void KeyBindings::Key_Set_Hints() {
    for (std::size_t i = 0; i < hints.size(); ++i) {
        const auto& [element, button, purpose] = hinted_buttons[i];
        hints[i] = {element, button ? button_hint(purpose, entry(*button).key_choice) : std::string(purpose)};
    }
}

std::optional<Button> KeyBindings::button_for(std::uint16_t key_code) const {
    // Unbound entries hold no_key too; without this check no_key would match the first unbound
    // button.
    if (key_code == no_key) return std::nullopt;
    for (const Button button : all_buttons)
        if (entry(button).key_code == key_code) return button;
    return std::nullopt;
}

std::string_view KeyBindings::hint(lcd::ElementId element) const {
    const auto found =
        std::find_if(hints.begin(), hints.end(), [&](const ButtonHint& h) { return h.element == element; });
    // The view points into hints, so it lasts only until Key_Set_Hints rebuilds them.
    return found == hints.end() ? std::string_view() : std::string_view(found->text);
}

} // namespace input
