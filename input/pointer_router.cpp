/*
 * Left-button presses on the pictured working buttons press those buttons. pressed_ records which
 * one, so the next left release releases that button without a new hit test. button_at maps
 * picture elements to buttons and also picks the pointer shape. A press elsewhere either starts a
 * window drag or is ignored.
 */
#include "input/pointer_router.h"

namespace input {

using lcd::ElementId;

std::optional<Button> button_at(ElementId element) {
    switch (element) {
    case ElementId::btn_game_a_top:
        return Button::game_a;
    case ElementId::btn_game_b_top:
        return Button::game_b;
    case ElementId::btn_time_top:
        return Button::time;
    case ElementId::btn_left_top:
        return Button::left;
    case ElementId::btn_right_top:
        return Button::right;
    default:
        return std::nullopt;
    }
}

Qt::CursorShape pointer_shape(ElementId element) {
    if (button_at(element)) return Qt::PointingHandCursor;
    return element == ElementId::btn_set_top ? Qt::WhatsThisCursor : Qt::ArrowCursor;
}

PointerPress PointerRouter::press(ElementId hit, Qt::MouseButton button) {
    if (button != Qt::LeftButton) return PointerPress::ignored;
    // A release that never came (the grab went without notice) stays lost.
    forget();
    // Only one of the five working buttons is routed. A press that misses all of them leaves
    // pressed_ empty, so its later release does nothing.
    if (const auto pressed = button_at(hit)) {
        pressed_ = pressed;
        actions_.press(*pressed);
        return PointerPress::routed;
    }
    // Dragging needs the left button too, since any other button already returned above.
    const bool draggable = hit == ElementId::btn_set_top || hit == ElementId::im_background ||
                           hit == ElementId::im_background_screen_top;
    return draggable ? PointerPress::start_drag : PointerPress::ignored;
}

void PointerRouter::release(Qt::MouseButton button) {
    // This covers a release with nothing recorded: one whose press hit no button, or one dropped
    // by forget().
    if (button != Qt::LeftButton || !pressed_) return;
    // The slot is cleared before calling the action, so a second release event cannot release the
    // button twice.
    const Button pressed = *pressed_;
    pressed_.reset();
    actions_.release(pressed);
}

} // namespace input
