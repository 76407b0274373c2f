/*
 * Tracks which manual page shows and, for each of the three buttons, whether its pressed and
 * released pictures are visible. Pointer presses go through button_down and button_up. Keys go
 * through key_down and key_up, which add the page-end test and then reuse those two. Press
 * handlers only hide the released picture, while the arrows' release handlers turn the page and
 * call Vid_Show_Page, which rebuilds the arrows' pictures from manual_page.
 */
#include "app/manual.h"

#include <algorithm>
#include <utility>

namespace app {

const Manual::Pictures& Manual::pictures(ManualButton button) const {
    switch (button) {
    case ManualButton::left:
        return left;
    case ManualButton::right:
        return right;
    case ManualButton::close:
        break;
    }
    return close;
}

Manual::Pictures& Manual::pictures(ManualButton button) {
    // The mutable lookup reuses the const one, so both map a button to the same member; any other
    // value falls to close.
    return const_cast<Pictures&>(std::as_const(*this).pictures(button));
}

void Manual::FormShow() {
    left.up = right.up = close.up = true;
    Vid_Show_Page();
}

void Manual::Vid_Show_Page() {
    if (manual_page == 1) {
        left = {false, false};
    } else if (manual_page == page_count) {
        right = {false, false};
    } else {
        left = right = {true, true};
    }
}

void Manual::Inp_left_down() {
    left.up = false;
}

// The ends are checked once more here: a pointer press and an arrow key together could otherwise turn past
// them.
void Manual::Inp_left_up() {
    manual_page = std::max(1, manual_page - 1);
    Vid_Show_Page();
}

void Manual::Inp_right_down() {
    right.up = false;
}

void Manual::Inp_right_up() {
    manual_page = std::min(page_count, manual_page + 1);
    Vid_Show_Page();
}

void Manual::Inp_esc_down() {
    close.up = false;
}

void Manual::Inp_esc_up() {
    close.up = true;
}

bool Manual::key_works(ManualButton key) const {
    switch (key) {
    case ManualButton::left:
        return manual_page > 1;
    case ManualButton::right:
        return manual_page < page_count;
    case ManualButton::close:
        break;
    }
    return true;
}

void Manual::key_down(ManualButton key) {
    if (key_works(key)) button_down(key);
}

bool Manual::key_up(ManualButton key) {
    // Esc's release acts only while the close button looks pressed, which needs an earlier press
    // that reached the viewer and set close.up false; after FormShow a release alone returns
    // false.
    if (key == ManualButton::close && !looks_pressed(key)) return false;
    return key_works(key) && button_up(key);
}

bool Manual::button_down(ManualButton button) {
    if (!pictures(button).up) return false;
    switch (button) {
    case ManualButton::left:
        Inp_left_down();
        break;
    case ManualButton::right:
        Inp_right_down();
        break;
    case ManualButton::close:
        Inp_esc_down();
        break;
    }
    return true;
}

bool Manual::button_up(ManualButton button) {
    switch (button) {
    case ManualButton::left:
        Inp_left_up();
        return false;
    case ManualButton::right:
        Inp_right_up();
        return false;
    case ManualButton::close:
        break;
    }
    Inp_esc_up();
    return true;
}

void Manual::button_cancel(ManualButton button) {
    Pictures& p = pictures(button);
    // A shown button (down true) looks released again; a hidden one (down false) keeps up false
    // and stays hidden.
    p.up = p.down;
}

} // namespace app
