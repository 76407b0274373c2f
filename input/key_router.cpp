/*
 * Each key event becomes a virtual-key code; the bindings, read at that moment, give the bound
 * button, if any, and the button actions press or release it.
 */
#include "input/key_router.h"

#include "input/key_mapping.h"

#include <QKeyEvent>

namespace input {

void KeyRouter::key_down(std::uint16_t key_code) {
    if (const auto button = bindings_.button_for(key_code)) actions_.press(*button);
}

void KeyRouter::key_up(std::uint16_t key_code) {
    if (const auto button = bindings_.button_for(key_code)) actions_.release(*button);
}

// Any event type other than a press or a release is ignored.
void KeyRouter::key_event(const QKeyEvent& event) {
    if (event.type() == QEvent::KeyPress)
        key_down(virtual_key_code(event));
    else if (event.type() == QEvent::KeyRelease)
        key_up(virtual_key_code(event));
}

} // namespace input
