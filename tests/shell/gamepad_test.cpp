// Gamepads on the real main window: SDL's virtual pads, attached as game controllers, stand in for pads
// plugged into the machine, a file made in the window's device folder stands in for the device file a
// plugged pad gets, and a pipe the test writes to for the device file a pad reports its changes through.

#include "dialog_test_support.h"
#include "program_folder.h"
#include "shell/form1.h"
#include "tests/support/virtual_pad.h"

#include <QMenu>
#include <QTest>

#include <SDL.h>

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <tuple>
#include <vector>

// The program asks SDL for a pad's device file by this name; this definition, in the test program, comes
// before SDL's own.
extern "C" const char* SDL_GameControllerPath(SDL_GameController* controller) {
    return test_support::pad_device_file(controller);
}

namespace {

using test_support::PadDeviceFile;
using test_support::VirtualPad;

// What the unit shows of its buttons: its mode, the hero's place and the three held flags.
using UnitState = std::tuple<int, int, bool, bool, bool>;

class GamepadTest : public testing::Test {
  protected:
    GamepadTest() : store(folder.settings_file(), messages), form(folder.path(), messages, store, links) {
        store.write_boolean("FullscreenMode", false);
        form.start_gamepads(devices.path().toStdString());
        form.splash_pending = false;
        form.Gfx_Init_Skin(1);
        form.place_window();
        form.start_unit();
        activate(form);
        to_time_of_day();
    }
    ~GamepadTest() override { test_support::pad_device_files.clear(); }

    static void activate(QWidget& window) {
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    // The time of day, the hero in the middle and free to move, no button held.
    void to_time_of_day() {
        core::Unit& unit = form.unit();
        unit.game_mode = core::mode_time_1;
        unit.Gam_Set_Mode();
        unit.hero_active = true;
        unit.hero_pos = 2;
        unit.held_game_a = unit.held_game_b = unit.held_shared = false;
    }

    UnitState state() {
        const core::Unit& unit = form.unit();
        return {unit.game_mode, unit.hero_pos, unit.held_game_a, unit.held_game_b, unit.held_shared};
    }
    int mode() { return form.unit().game_mode; }

    // The pad's device file appears, and the window finds the pad.
    void plug_in_through_the_device_folder() {
        const int before = form.gamepads().attached();
        std::ofstream(devices.filePath(QString("event%1").arg(++device_file_count)).toStdString());
        EXPECT_TRUE(QTest::qWaitFor([&] { return form.gamepads().attached() == before + 1; }));
    }

    // A pad plugged in; the window's next read opens it.
    VirtualPad& plug_in() {
        pads.push_back(std::make_unique<VirtualPad>());
        EXPECT_TRUE(pads.back()->ok()) << SDL_GetError();
        form.gamepads().read();
        return *pads.back();
    }

    void read() { form.gamepads().read(); }

    ProgramFolder folder;
    dialog_test::RecordingMessages messages;
    shell::SettingsStore store;
    dialog_test::RecordingLinks links;
    QTemporaryDir devices;
    int device_file_count = 0;
    shell::TForm1 form;
    std::vector<std::unique_ptr<VirtualPad>> pads;
};

TEST_F(GamepadTest, EveryMappedInputWorksItsButtonOnceAndTheOthersNothing) {
    constexpr int stick = -1;
    struct Case {
        const char* name;
        int button;    // or `stick`, pushed to `value`
        int value;     // the stick's value when pushed
        int mode_down; // after the press
        int hero_down; // after the press
        int mode_up;   // after the release
    };
    using namespace core;
    const Case cases[] = {
        {"A", SDL_CONTROLLER_BUTTON_A, 0, mode_game_a_ready, 2, mode_game_a},
        {"B", SDL_CONTROLLER_BUTTON_B, 0, mode_game_b_ready, 2, mode_game_b},
        {"X", SDL_CONTROLLER_BUTTON_X, 0, mode_time_2, 2, mode_time_2},
        {"Y", SDL_CONTROLLER_BUTTON_Y, 0, mode_time_2, 2, mode_time_2},
        {"Back", SDL_CONTROLLER_BUTTON_BACK, 0, mode_time_2, 2, mode_time_2},
        {"D-pad left", SDL_CONTROLLER_BUTTON_DPAD_LEFT, 0, mode_time_1, 1, mode_time_1},
        {"D-pad right", SDL_CONTROLLER_BUTTON_DPAD_RIGHT, 0, mode_time_1, 3, mode_time_1},
        {"stick left", stick, -32768, mode_time_1, 1, mode_time_1},
        {"stick right", stick, 32767, mode_time_1, 3, mode_time_1},
        {"D-pad up", SDL_CONTROLLER_BUTTON_DPAD_UP, 0, mode_time_1, 2, mode_time_1},
        {"D-pad down", SDL_CONTROLLER_BUTTON_DPAD_DOWN, 0, mode_time_1, 2, mode_time_1},
        {"Start", SDL_CONTROLLER_BUTTON_START, 0, mode_time_1, 2, mode_time_1},
        {"Guide", SDL_CONTROLLER_BUTTON_GUIDE, 0, mode_time_1, 2, mode_time_1},
        {"left shoulder", SDL_CONTROLLER_BUTTON_LEFTSHOULDER, 0, mode_time_1, 2, mode_time_1},
        {"left stick button", SDL_CONTROLLER_BUTTON_LEFTSTICK, 0, mode_time_1, 2, mode_time_1},
    };
    VirtualPad& pad = plug_in();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        to_time_of_day();
        auto work = [&](bool down) {
            if (c.button == stick)
                pad.stick(down ? c.value : 0);
            else
                pad.button(c.button, down);
            read();
        };
        work(true);
        EXPECT_EQ(mode(), c.mode_down);
        EXPECT_EQ(form.unit().hero_pos, c.hero_down);
        // Held on: nothing more (a second read finds nothing new).
        read();
        EXPECT_EQ(mode(), c.mode_down);
        EXPECT_EQ(form.unit().hero_pos, c.hero_down);
        work(false);
        EXPECT_EQ(mode(), c.mode_up);
        EXPECT_EQ(form.unit().hero_pos, c.hero_down);
        EXPECT_FALSE(form.unit().held_game_a || form.unit().held_game_b || form.unit().held_shared);
    }
    // The other stick and the triggers work nothing.
    to_time_of_day();
    for (int axis :
         {SDL_CONTROLLER_AXIS_LEFTY, SDL_CONTROLLER_AXIS_RIGHTX, SDL_CONTROLLER_AXIS_TRIGGERLEFT}) {
        pad.axis(axis, 32767);
        read();
        pad.axis(axis, 0);
        read();
    }
    EXPECT_EQ(state(), UnitState(core::mode_time_1, 2, false, false, false));
}

TEST_F(GamepadTest, TheStickPressesPastHalfWayAndLetsGoWellInside) {
    struct Step {
        int value;
        int hero;
        bool held;
    };
    const Step steps[] = {
        {-16383, 2, false}, {16383, 2, false}, // inside half-way
        {-16384, 1, true},                     // past it: LEFT
        {-13000, 1, true},  {-32768, 1, true}, // wandering near the mark, or pushed on: still the one press
        {-12287, 1, false},                    // back inside three-eighths: let go
        {20000, 2, true},                      // RIGHT
        {-20000, 1, true},                     // straight across: RIGHT let go, LEFT pressed
        {0, 1, false},
    };
    VirtualPad& pad = plug_in();
    for (const Step& s : steps) {
        SCOPED_TRACE(s.value);
        pad.stick(s.value);
        read();
        EXPECT_EQ(form.unit().hero_pos, s.hero);
        EXPECT_EQ(form.unit().held_shared, s.held);
    }
}

TEST_F(GamepadTest, APadUnpluggedWhileHeldNeverReleasesAndReadingStops) {
    VirtualPad& pad = plug_in();
    EXPECT_TRUE(form.gamepads().reading());
    pad.button(SDL_CONTROLLER_BUTTON_A, true);
    pad.stick(-32768);
    read();
    ASSERT_EQ(state(), UnitState(core::mode_game_a_ready, 2, true, false, true));

    pad.unplug();
    read();
    // GAME A's release would start the game: it never came, so the ready screen stays, held.
    EXPECT_EQ(state(), UnitState(core::mode_game_a_ready, 2, true, false, true));
    EXPECT_EQ(form.gamepads().attached(), 0);
    EXPECT_FALSE(form.gamepads().reading()) << "no pad, nothing to read";

    // As for a key: the held button's next press is ignored, its next release acts.
    pads.push_back(std::make_unique<VirtualPad>());
    plug_in_through_the_device_folder();
    VirtualPad& again = *pads.back();
    again.button(SDL_CONTROLLER_BUTTON_A, true);
    read();
    EXPECT_EQ(mode(), core::mode_game_a_ready);
    again.button(SDL_CONTROLLER_BUTTON_A, false);
    read();
    EXPECT_EQ(mode(), core::mode_game_a);
}

TEST_F(GamepadTest, APadPluggedInWhileTheProgramRunsIsFoundAndRead) {
    EXPECT_EQ(form.gamepads().attached(), 0);
    EXPECT_FALSE(form.gamepads().reading()) << "no pad: nothing reads";
    pads.push_back(std::make_unique<VirtualPad>());
    // Nothing looks until a device file appears.
    QTest::qWait(300);
    EXPECT_EQ(form.gamepads().attached(), 0);

    plug_in_through_the_device_folder();
    EXPECT_TRUE(form.gamepads().reading());
    pads.back()->button(SDL_CONTROLLER_BUTTON_A, true);
    EXPECT_TRUE(QTest::qWaitFor([&] { return mode() == core::mode_game_a_ready; }));
    pads.back()->button(SDL_CONTROLLER_BUTTON_A, false);
    EXPECT_TRUE(QTest::qWaitFor([&] { return mode() == core::mode_game_a; }));

    pads.back()->unplug();
    EXPECT_TRUE(QTest::qWaitFor([&] { return form.gamepads().attached() == 0; }));
    // The look after the device file appeared ends; then nothing reads.
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return !form.gamepads().reading(); }, input::Gamepads::look_span_ms + 2000));
}

TEST_F(GamepadTest, APadIsReadWhenItsDeviceFileReportsAndNotWhileItIsQuiet) {
    // Outside the device folder, whose new files would make the program look for pads a while.
    QTemporaryDir elsewhere;
    PadDeviceFile file(elsewhere.filePath("event0").toStdString());
    ASSERT_TRUE(file.ok());
    pads.push_back(std::make_unique<VirtualPad>());
    VirtualPad& pad = *pads.back();
    test_support::pad_device_files[pad.id()] = file.path();
    read();
    ASSERT_EQ(form.gamepads().attached(), 1);
    EXPECT_FALSE(form.gamepads().reading()) << "a quiet pad is not read";

    pad.button(SDL_CONTROLLER_BUTTON_A, true);
    QTest::qWait(100);
    EXPECT_EQ(mode(), core::mode_time_1) << "the pad reported nothing, so nothing read it";
    ASSERT_TRUE(file.report());
    EXPECT_TRUE(QTest::qWaitFor([&] { return mode() == core::mode_game_a_ready; }));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !form.gamepads().reading(); })) << "quiet again";
    pad.button(SDL_CONTROLLER_BUTTON_A, false);
    ASSERT_TRUE(file.report());
    EXPECT_TRUE(QTest::qWaitFor([&] { return mode() == core::mode_game_a; }));

    // Unplugged: its device file ends.
    pad.unplug();
    file.end();
    EXPECT_TRUE(QTest::qWaitFor([&] { return form.gamepads().attached() == 0; }));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !form.gamepads().reading(); }));
}

TEST_F(GamepadTest, TwoPadsActAsOne) {
    VirtualPad& first = plug_in();
    VirtualPad& second = plug_in();
    ASSERT_EQ(form.gamepads().attached(), 2);

    // GAME A held on both: the game starts only when the last lets go.
    first.button(SDL_CONTROLLER_BUTTON_A, true);
    read();
    EXPECT_EQ(mode(), core::mode_game_a_ready);
    second.button(SDL_CONTROLLER_BUTTON_A, true);
    first.button(SDL_CONTROLLER_BUTTON_A, false);
    read();
    EXPECT_EQ(state(), UnitState(core::mode_game_a_ready, 2, true, false, false));
    second.button(SDL_CONTROLLER_BUTTON_A, false);
    read();
    EXPECT_EQ(mode(), core::mode_game_a);

    // RIGHT held by the D-pad of one and the stick of the other, then by the stick alone: one press, and
    // the release when the stick lets go.
    to_time_of_day();
    first.button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, true);
    second.stick(32767);
    read();
    EXPECT_EQ(state(), UnitState(core::mode_time_1, 3, false, false, true));
    first.button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, false);
    read();
    EXPECT_TRUE(form.unit().held_shared);
    second.stick(0);
    read();
    EXPECT_FALSE(form.unit().held_shared);

    // One pad unplugged while both hold: the other still holds, and its release acts.
    to_time_of_day();
    first.button(SDL_CONTROLLER_BUTTON_B, true);
    second.button(SDL_CONTROLLER_BUTTON_B, true);
    read();
    first.unplug();
    read();
    EXPECT_EQ(state(), UnitState(core::mode_game_b_ready, 2, false, true, false));
    second.button(SDL_CONTROLLER_BUTTON_B, false);
    read();
    EXPECT_EQ(mode(), core::mode_game_b);
}

TEST_F(GamepadTest, OnlyTheActiveWindowTakesPresses) {
    VirtualPad& pad = plug_in();
    QWidget other;
    other.show();
    auto press_and_release_a = [&] {
        pad.button(SDL_CONTROLLER_BUTTON_A, true);
        read();
        pad.button(SDL_CONTROLLER_BUTTON_A, false);
        read();
    };

    activate(other);
    press_and_release_a();
    EXPECT_EQ(state(), UnitState(core::mode_time_1, 2, false, false, false)) << "another window is active";

    // Pressed elsewhere, let go here: no release without its press.
    pad.button(SDL_CONTROLLER_BUTTON_A, true);
    read();
    activate(form);
    pad.button(SDL_CONTROLLER_BUTTON_A, false);
    read();
    EXPECT_EQ(state(), UnitState(core::mode_time_1, 2, false, false, false));

    // Held when the window loses the keyboard: the release goes elsewhere, the button stays held.
    pad.button(SDL_CONTROLLER_BUTTON_A, true);
    read();
    activate(other);
    pad.button(SDL_CONTROLLER_BUTTON_A, false);
    read();
    EXPECT_EQ(state(), UnitState(core::mode_game_a_ready, 2, true, false, false));

    // A menu has the keyboard while it is open.
    activate(form);
    to_time_of_day();
    QMenu menu;
    menu.addAction("Item");
    menu.popup(form.mapToGlobal(QPoint(5, 5)));
    press_and_release_a();
    EXPECT_EQ(mode(), core::mode_time_1) << "the menu is open";
    menu.close();
    press_and_release_a();
    EXPECT_EQ(mode(), core::mode_game_a);
}

} // namespace
