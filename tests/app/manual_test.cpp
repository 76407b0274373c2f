#include "app/manual.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

using app::Manual;
using app::ManualButton;

// A script of input, one letter pair a step: K or k presses or releases a key, P or p presses or releases
// the pointer on a button, c cancels the pointer's press; then < for Left, > for Right, x for Esc. "O" opens
// the viewer, "T" turns to the page given in the case's `to` by taps of the arrow keys.
struct Viewer {
    Manual manual;
    bool closed = false;
    int pointer_presses_taken = 0;
    // As the front ends do: a pointer release acts only after its press was taken.
    std::map<ManualButton, bool> taken;

    void play(const std::string& script, int to = 1) {
        for (std::size_t i = 0; i < script.size(); ++i) {
            const char c = script[i];
            if (c == ' ') continue;
            if (c == 'O') {
                manual.FormShow();
                closed = false;
                continue;
            }
            if (c == 'T') {
                while (manual.manual_page < to)
                    tap(ManualButton::right);
                while (manual.manual_page > to)
                    tap(ManualButton::left);
                continue;
            }
            const char which = script[++i];
            const ManualButton b = which == '<'   ? ManualButton::left
                                   : which == '>' ? ManualButton::right
                                                  : ManualButton::close;
            if (c == 'K') manual.key_down(b);
            if (c == 'k') closed = manual.key_up(b) || closed;
            if (c == 'P') {
                taken[b] = manual.button_down(b);
                pointer_presses_taken += taken[b];
            }
            if (c == 'p' && std::exchange(taken[b], false)) closed = manual.button_up(b) || closed;
            if (c == 'c' && std::exchange(taken[b], false)) manual.button_cancel(b);
        }
    }
    void tap(ManualButton b) {
        manual.key_down(b);
        manual.key_up(b);
    }
};

// Each button as "-" hidden, "u" released, "d" looking pressed.
std::string looks(const Manual& m) {
    std::string text;
    for (const ManualButton b : {ManualButton::left, ManualButton::right, ManualButton::close})
        text += !m.shown(b) ? '-' : m.looks_pressed(b) ? 'd' : 'u';
    return text;
}

TEST(ManualTest, PagesTurnOnReleaseAndTheArrowsStopAtTheEnds) {
    const struct {
        const char* what;
        std::string script;
        int to;
        int page;
        std::string looks; // left, right, close
        bool closed;
    } cases[] = {
        {"the first opening", "O", 1, 1, "-uu", false},
        {"Left on page 1 does nothing", "O K< k<", 1, 1, "-uu", false},
        {"Right turns on its release", "O K>", 1, 1, "-du", false},
        {"and then", "O K> k>", 1, 2, "uuu", false},
        {"a held key's repeats", "O K> K> K> k>", 1, 2, "uuu", false},
        {"the last page hides Right", "O T", 24, 24, "u-u", false},
        {"Right on page 24 does nothing", "O T K> k>", 24, 24, "u-u", false},
        {"the previous-page button", "O T P< p<", 24, 23, "uuu", false},
        {"a held key's button takes no pointer press", "O T K> P> p>", 23, 23, "udu", false},
        {"the key released after the last page was reached", "O T K> P> p> k>", 23, 24, "u-u", false},
        {"a release tested again against the page by then", "O T K< K< k< k<", 2, 1, "-uu", false},
        {"the pointer's release acts where it began", "O T P> p>", 5, 6, "uuu", false},
        {"a pointer press taken back", "O T P> c> p>", 5, 5, "uuu", false},
        {"and the button takes the next press", "O T P> c> P> p>", 5, 6, "uuu", false},
        {"Esc looks pressed until it goes up", "O Kx", 1, 1, "-ud", false},
        {"Esc closes on its release", "O Kx kx", 1, 1, "-uu", true},
        {"an Esc that went down elsewhere", "O kx", 1, 1, "-uu", false},
        {"the close button", "O Px px", 1, 1, "-uu", true},
        {"reopening shows the page last seen", "O T Kx kx O", 5, 5, "uuu", false},
        {"reopening forgets what was held", "O T K> O", 5, 5, "uuu", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Viewer run;
        run.play(c.script, c.to);
        EXPECT_EQ(run.manual.manual_page, c.page);
        EXPECT_EQ(looks(run.manual), c.looks);
        EXPECT_EQ(run.closed, c.closed);
    }
}

TEST(ManualTest, OnTheFirstAndLastPageTheOtherArrowIsLeftAsItIs) {
    Viewer run;
    run.play("O T", 2);
    run.play("K> P< p<");
    EXPECT_EQ(run.manual.manual_page, 1);
    EXPECT_EQ(looks(run.manual), "-du") << "Right is still held";
    EXPECT_EQ(run.pointer_presses_taken, 1);
}

} // namespace
