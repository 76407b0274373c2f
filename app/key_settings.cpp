/*
 * Keeps one shown row per button list, list 1 at rows_[0], and checks the choices. Rows outside
 * the selectable keys become no_row. A list is marked when any other list shows the same row, and
 * accept hands the rows on only while no list is marked. The constructor, choose and step all go
 * through shown_row, so rows_ holds only a selectable key or no_row.
 */
#include "app/key_settings.h"

#include "input/selectable_keys.h"

namespace app {

namespace {

int shown_row(int choice) {
    return input::is_selectable(choice) ? choice : KeySettings::no_row;
}

bool is_list(int list) {
    return list >= 1 && list <= input::button_count;
}

} // namespace

KeySettings::KeySettings(const input::KeyBindings& bindings) {
    for (std::size_t n = 0; n < rows_.size(); ++n)
        rows_[n] = shown_row(bindings.key_binding[n].key_choice);
}

int KeySettings::row(int list) const {
    return is_list(list) ? rows_[static_cast<std::size_t>(list - 1)] : no_row;
}

void KeySettings::choose(int list, int row) {
    if (is_list(list)) rows_[static_cast<std::size_t>(list - 1)] = shown_row(row);
}

bool KeySettings::marked(int list) const {
    if (!is_list(list)) return false;
    for (int other = 1; other <= input::button_count; ++other)
        if (other != list && row(other) == row(list)) return true;
    return false;
}

bool KeySettings::can_accept() const {
    for (int list = 1; list <= input::button_count; ++list)
        if (marked(list)) return false;
    return true;
}

int KeySettings::step(int list, int by) {
    // From an empty list (0), +1 gives 1 and shows the first key, while -1 gives -1, which is not
    // selectable, so the list stays empty.
    const int next = row(list) + by;
    if (is_list(list) && input::is_selectable(next)) choose(list, next);
    return row(list);
}

bool KeySettings::accept(input::KeyBindings& bindings, input::BindingStore& store) const {
    if (!can_accept()) return false;
    bindings.store_choices(rows_, store);
    return true;
}

} // namespace app
