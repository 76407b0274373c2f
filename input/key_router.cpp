#include "input/key_router.h"

#include "input/key_mapping.h"

#include <QKeyEvent>

namespace input {

void KeyRouter::key_down(std::uint16_t key_code) {
    const auto button = bindings_.button_for(key_code);
    if (!button) return;
    held_[index_of(*button)] = true;
    actions_.press(*button);
}

void KeyRouter::key_up(std::uint16_t key_code, bool auto_repeat) {
    const auto button = bindings_.button_for(key_code);
    if (!button || auto_repeat) return;
    held_[index_of(*button)] = false;
    actions_.release(*button);
}

void KeyRouter::key_event(const QKeyEvent& event) {
    if (event.type() == QEvent::KeyPress)
        key_down(virtual_key_code(event));
    else if (event.type() == QEvent::KeyRelease)
        key_up(virtual_key_code(event), event.isAutoRepeat());
}

void KeyRouter::release_all() {
    for (const Button button : all_buttons) {
        if (!held_[index_of(button)]) continue;
        held_[index_of(button)] = false;
        actions_.release(button);
    }
}

} // namespace input
