#pragma once
// Gamepads through SDL's game-controller support, with its database of pad mappings (and any the user
// adds through SDL_GAMECONTROLLERCONFIG), plugged in and out while the program runs. Their buttons work
// the unit's buttons by position, whatever the labels on a pad say:
//
//   south (A)                   GAME A
//   east (B)                    GAME B
//   north (Y), west (X), Back   TIME
//   D-pad left, right           LEFT, RIGHT
//   left stick left, right      LEFT, RIGHT, pushed past half-way
//
// Like keys, a pad presses the unit's buttons only while the main window may take them (it is the active
// window); GamepadHolds makes every pad and every input one hand on each button.
//
// SDL is loaded for the gamepads only when it is in the process already (for sound) or one of the devices
// is a pad: a DeviceWatch on the folder of device files wakes the program when a device appears, and a
// look at the devices (pad_device_present) tells whether it is a pad.
//
// SDL tells nothing by itself: it learns of pads and their inputs only when asked. While no pad is open
// nothing asks, until a device appears; the program then looks for a while, at a slow pace, since the
// system takes a moment to hand a new device to the user. An open pad's own device file (PadFile) wakes
// the program when the pad reports a change; it is then read often enough that a press reaches the screen
// within a frame, until the pad has been quiet for one read. A pad without a device file the program can
// open is read at that pace all the time.

#include "input/button_actions.h"
#include "input/gamepad/device_watch.h"
#include "input/gamepad/gamepad_holds.h"
#include "input/gamepad/pad_file.h"

#include <QElapsedTimer>
#include <QTimer>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>

struct _SDL_GameController;

namespace sdl {
struct Sdl;
}

namespace input {

class Gamepads {
  public:
    static constexpr const char* device_folder = "/dev/input";
    // Between two reads while a pad reports, and while looking for a new one.
    static constexpr int read_interval_ms = 8;
    static constexpr int look_interval_ms = 100;
    // How long the program looks for a pad after a device last appeared or changed.
    static constexpr int look_span_ms = 3000;

    // `may_press`: whether a press may reach the unit now.
    Gamepads(ButtonActions& actions, std::function<bool()> may_press);
    ~Gamepads();
    Gamepads(const Gamepads&) = delete;
    Gamepads& operator=(const Gamepads&) = delete;

    // Watches `devices` for pads, and starts SDL's game controllers, which open the pads already plugged
    // in, once SDL is worth it. The first call does it; later calls do nothing.
    void start(const std::filesystem::path& devices = device_folder);
    bool started() const { return started_; }
    // Reads what the pads did since the last read, and pads plugged in or out; the timer calls it while a
    // pad reports or the program looks for one.
    void read();
    // The main window lost the keyboard: the held gamepad buttons are let go of without a release.
    void forget() { holds_.forget(); }

    int attached() const { return static_cast<int>(pads_.size()); }
    // Whether the program reads or looks for pads at all now.
    bool reading() const { return timer_.isActive(); }

  private:
    struct Pad {
        _SDL_GameController* controller = nullptr;
        std::unique_ptr<PadFile> file;
        // -1 left, 0 inside the dead zone, 1 right.
        int stick = 0;
    };

    void device_changed();
    void start_sdl();
    // A pad's device file has news: it is read from the timer, outside the file's own notice, since the
    // read may close the pad and its file.
    void wake();
    void open(int device_index);
    void close(std::int32_t pad);
    void handle_button(std::int32_t pad, int button, bool down);
    void handle_stick(std::int32_t pad, int value);
    // `news`: a pad's device file reported since the last read.
    void schedule(bool news);

    GamepadHolds holds_;
    std::function<bool()> may_press_;
    bool started_ = false;
    bool sdl_tried_ = false;
    std::filesystem::path devices_;
    // SDL's functions once its game controllers have started.
    const sdl::Sdl* sdl_ = nullptr;
    std::map<std::int32_t, Pad> pads_;
    std::unique_ptr<DeviceWatch> watch_;
    QTimer timer_;
    // Since a device last appeared or changed; invalid when none has.
    QElapsedTimer since_device_change_;
};

} // namespace input
