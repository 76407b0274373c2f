/*
 * Maps a point in the unit's pixels to the topmost visible element, and that element to one of the
 * five working buttons or to a pointer shape. press remembers in pressed_ the one button it
 * pressed. release sends that button's release, whatever then lies under the pointer.
 */
#include "web/pointer.h"

#include "lcd/stacking.h"

namespace web {

using lcd::ElementId;

std::optional<input::Button> button_at(ElementId element) {
    switch (element) {
    case ElementId::btn_game_a_top:
        return input::Button::game_a;
    case ElementId::btn_game_b_top:
        return input::Button::game_b;
    case ElementId::btn_time_top:
        return input::Button::time;
    case ElementId::btn_left_top:
        return input::Button::left;
    case ElementId::btn_right_top:
        return input::Button::right;
    default:
        return std::nullopt;
    }
}

std::optional<ElementId> PagePointer::element_at(int x, int y) const {
    // A frame pixel whose top byte is zero is see-through and hits nothing.
    if (x < 0 || y < 0 || x >= frame_.width() || y >= frame_.height() || frame_.pixel(x, y) >> 24 == 0)
        return std::nullopt;
    // Walked from the back of stacking_order, so later entries lie on top. Each box is half-open:
    // left 10 with width 20 covers x from 10 to 29.
    for (auto it = lcd::stacking_order.rbegin(); it != lcd::stacking_order.rend(); ++it) {
        const lcd::Element& e = window_.element(*it);
        if (e.visible && x >= e.left && x < e.left + e.width && y >= e.top && y < e.top + e.height)
            return *it;
    }
    return std::nullopt;
}

PointerShape PagePointer::shape_at(int x, int y) const {
    const auto id = element_at(x, y);
    if (!id) return PointerShape::arrow;
    if (button_at(*id)) return PointerShape::hand;
    return *id == ElementId::btn_set_top ? PointerShape::help : PointerShape::arrow;
}

void PagePointer::press(int x, int y) {
    // A release that never came stays lost.
    forget();
    const auto id = element_at(x, y);
    // A press on no element, or on one that is not a working button, leaves nothing pressed.
    if (!id) return;
    if (const auto button = button_at(*id)) {
        pressed_ = button;
        actions_.press(*button);
    }
}

void PagePointer::release() {
    if (!pressed_) return;
    const input::Button button = *pressed_;
    // Cleared before the call, so a second release sends nothing.
    pressed_.reset();
    actions_.release(button);
}

} // namespace web
