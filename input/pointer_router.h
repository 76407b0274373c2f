#pragma once
// The left pointer button on the pictured buttons of the main window. A press on one of the five working
// buttons presses it; the release, wherever the pointer then is, releases the button where the press
// began. A press whose release goes elsewhere (a menu took the pointer) runs no release: forget() drops it,
// and the unit's held flag stays set until that button's next release, as on the real unit.

#include "input/button_actions.h"
#include "lcd/element_id.h"

#include <Qt>

#include <optional>

namespace input {

enum class PointerPress {
    ignored,
    routed,
    // SET has no action; it, the unit's picture and the screen overlay drag the window.
    start_drag,
};

class PointerRouter {
  public:
    explicit PointerRouter(ButtonActions& actions) : actions_(actions) {}

    // The topmost element under the pointer. Buttons other than the left one are ignored: the right one
    // belongs to the context menu.
    PointerPress press(lcd::ElementId hit, Qt::MouseButton button);
    void release(Qt::MouseButton button);
    void forget() { pressed_.reset(); }

  private:
    ButtonActions& actions_;
    std::optional<Button> pressed_;
};

// The working button whose picture the element is, if any.
std::optional<Button> button_at(lcd::ElementId element);
// Hand over the working buttons, the help arrow over SET, the ordinary arrow elsewhere.
Qt::CursorShape pointer_shape(lcd::ElementId element);

} // namespace input
