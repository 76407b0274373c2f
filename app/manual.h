#pragma once
// The manual viewer's rules, shown by the desktop's viewer (shell/manual_form.h) and the page's
// (web/js/manual.js): the 24 pages one at a time, turned by the arrow buttons or the arrow keys, each on
// its release; the close button or Esc closes the viewer on its release. Each button is a pressed picture
// under its released one: a press hides the released picture, so the button looks pressed until it is let
// go. The page last seen shows again at the next opening.

#include "skin/manual_pages.h"

namespace app {

enum class ManualButton { left, right, close };

class Manual {
  public:
    static constexpr int page_count = skin::manual_page_count;

    struct Pictures {
        bool down = true; // the pressed picture: the button is there
        bool up = true;   // the released picture over it
    };

    // 1 to 24.
    int manual_page = 1;
    Pictures left, right, close;

    const Pictures& pictures(ManualButton button) const;
    bool shown(ManualButton button) const { return pictures(button).down; }
    bool looks_pressed(ManualButton button) const { return pictures(button).down && !pictures(button).up; }

    // Each opening: keys released while the viewer was hidden never reached it, so nothing is held.
    void FormShow();
    // On page 1 the previous-page button is hidden, on page 24 the next-page button; on any other page both
    // show. On the first and last page the other arrow is left as it is: it may be held down right now.
    void Vid_Show_Page();

    void Inp_left_down();
    void Inp_left_up();
    void Inp_right_down();
    void Inp_right_up();
    void Inp_esc_down();
    // The close button looks released again; the viewer closes (key_up, button_up).
    void Inp_esc_up();

    // The arrow keys work only where their button shows, tested at the press and again at the release
    // (the other arrow may have turned to the end meanwhile). Esc's release closes the viewer only after its
    // press did reach it: an Esc that closed another window on its way down does not close this one too.
    // key_up is true when the viewer closes.
    void key_down(ManualButton key);
    bool key_up(ManualButton key);

    // A pointer press acts on a button whose released picture shows; a pressed picture showing alone is
    // held by its key and takes no press. True when the press was taken: its release then acts wherever it
    // happens (button_up, true when the viewer closes).
    bool button_down(ManualButton button);
    bool button_up(ManualButton button);
    // A pointer press the system took back (a touch that became a scroll): the button looks released again
    // and does nothing.
    void button_cancel(ManualButton button);

  private:
    Pictures& pictures(ManualButton button);
    bool key_works(ManualButton key) const;
};

} // namespace app
