#pragma once
// What the splash screen and the menus ask of the main window. TForm1 carries it out on the desktop; tests
// pass a recording fake, so a dialog can be driven without a real main window.

#include <string_view>

namespace shell {

class UnitWindow {
  public:
    virtual ~UnitWindow() = default;

    // Starts the chosen sound output ("Microsoft DirectSound", "Windows MultiMedia" or "(no sound)") and
    // loads the samples; stores SoundMode. False after an installation failure: the user has been told and
    // the program is ending.
    virtual bool Snd_Init(std::string_view sound_entry) = 0;
    // Applies skin number skin_index (from 1) for the current display mode. False when its description file
    // is missing: the user has been told and the program is ending.
    virtual bool Gfx_Init_Skin(int skin_index) = 0;
    // Full screen: over the whole screen; windowed: at the top of the work area, centred horizontally.
    virtual void place_window() = 0;
    // game_mode becomes mode_startup and the unit lights every segment for its start-up period.
    virtual void start_unit() = 0;
    // The tick of the context menu's "show the splash screen at start" item.
    virtual void set_splash_tick(bool checked) = 0;
    // Asks the program to end once its event loop runs; no close steps run.
    virtual void end_program() = 0;
};

} // namespace shell
