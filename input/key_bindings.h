#pragma once
// The five key bindings (GAME A, GAME B, TIME, LEFT, RIGHT), kept in the settings store as Key1..Key5
// (core/stored_values.h), and the hints of the six pictured buttons, which name the bound keys.

#include "core/stored_values.h"
#include "input/binding_store.h"
#include "input/button_actions.h"
#include "input/selectable_keys.h"
#include "lcd/element_id.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace input {

static_assert(core::stored::keys.size() == button_count);

struct KeyBindingEntry {
    std::int32_t key_choice = 0; // row of the selectable keys, 1..44; any other value binds no key
    std::uint16_t key_code = no_key;
};

struct ButtonHint {
    lcd::ElementId element;
    std::string text;
};

class KeyBindings {
  public:
    // Until the bindings are loaded no key works a button, and the hints say so.
    KeyBindings();

    // Reads Key1..Key5 and writes each back at once, so a value that was absent or not a number is
    // repaired in the store; a value outside 1..44 is kept as it is but binds no key.
    void Key_Load_Bindings(BindingStore& store);
    // Makes the five choices the bindings, in entry order, and stores them; then rebuilds the hints.
    void store_choices(const std::array<int, button_count>& choices, BindingStore& store);
    // Entry n, from 1, takes the code of its chosen row, or no key when the choice has no row.
    void AssignWord(int n);
    void Key_Set_Hints();

    // The first entry whose code it is: an edited store may bind one key twice, and then only the first
    // button is ever worked by it.
    std::optional<Button> button_for(std::uint16_t key_code) const;
    // The hint shown over a pictured button; empty for every other element.
    std::string_view hint(lcd::ElementId element) const;

    const KeyBindingEntry& entry(Button button) const { return key_binding[index_of(button)]; }

    // Entry n at index n - 1.
    std::array<KeyBindingEntry, button_count> key_binding{};
    // GAME A, GAME B, TIME, SET, LEFT, RIGHT.
    std::array<ButtonHint, 6> hints;
};

} // namespace input
