#pragma once
// The key settings dialog's rules, shown by the desktop's dialog (shell/keys_form.h) and the page's
// (web/js/keys_form.js): one list of the 44 selectable keys per button of the unit, GAME A first. Lists
// that show the same key are marked, and while any key is chosen twice the choices cannot be accepted, by
// "- ACCEPT -" or by Enter. Accepting stores Key1..Key5 and makes them the bindings at once. The lists keep
// what they show between openings, accepted or not.

#include "input/binding_store.h"
#include "input/button_actions.h"
#include "input/key_bindings.h"

#include <array>

namespace app {

class KeySettings {
  public:
    // A list that shows no key; two such lists count as sharing one.
    static constexpr int no_row = 0;

    // The lists show the bindings' choices; a choice outside 1..44 shows as an empty list.
    explicit KeySettings(const input::KeyBindings& bindings);

    // List 1..5 shows row 1..44, or no_row.
    int row(int list) const;
    // A row outside 1..44 empties the list.
    void choose(int list, int row);
    // The list's label is marked: another list shows the same key.
    bool marked(int list) const;
    bool can_accept() const;
    // Left and Right step a list as Up and Down do, as a Windows drop-down list does: one row back (-1) or
    // on (+1), never past either end; an empty list steps on to the first row. Returns the row shown now.
    int step(int list, int by);
    // Makes the rows the bindings and stores them (an empty list stores 0, which binds no key); false, with
    // nothing changed, while a key is chosen twice.
    bool accept(input::KeyBindings& bindings, input::BindingStore& store) const;

  private:
    std::array<int, input::button_count> rows_{};
};

} // namespace app
