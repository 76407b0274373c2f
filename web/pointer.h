#pragma once
// The pictured buttons under the mouse, a pen or a finger (js/pointer.js sends the pointer events, in the
// unit's pixels). A press on one of the five working buttons presses it; the release, wherever the pointer
// then is, releases the button where the press began, as on the desktop. A press that the browser takes away
// (a cancelled touch, the page losing focus) gets no release: the unit's held flag stays set until that
// button's next release.

#include "frame/screen_frame.h"
#include "input/button_actions.h"
#include "lcd/lcd.h"

#include <optional>

namespace web {

enum class PointerShape { arrow, hand, help };

class PagePointer {
  public:
    PagePointer(const lcd::Lcd& window, const frame::ScreenFrame& frame, input::ButtonActions& actions)
        : window_(window), frame_(frame), actions_(actions) {}

    // The primary button (or a touch) went down at (x, y).
    void press(int x, int y);
    void release();
    void forget() { pressed_.reset(); }

    // The topmost visible element under the point; none where the unit is see-through, which on the desktop
    // lets the pointer through to what lies behind.
    std::optional<lcd::ElementId> element_at(int x, int y) const;
    PointerShape shape_at(int x, int y) const;

  private:
    const lcd::Lcd& window_;
    const frame::ScreenFrame& frame_;
    input::ButtonActions& actions_;
    std::optional<input::Button> pressed_;
};

// The working button whose picture the element is, if any.
std::optional<input::Button> button_at(lcd::ElementId element);

} // namespace web
