#pragma once
// The page's program: the unit, its LCD and the frame as on the desktop, with the browser's ports, and the
// commands the page's splash screen, menus and dialogs give it (js/). The page's script fetches the program
// folder's files into the module's file system (/program) as this class asks for them.

#include "app/key_settings.h"
#include "app/manual.h"
#include "app/splash.h"
#include "core/unit.h"
#include "frame/screen_frame.h"
#include "input/button_actions.h"
#include "input/key_bindings.h"
#include "lcd/lcd.h"
#include "skin/config_file.h"
#include "web/canvas.h"
#include "web/clock.h"
#include "web/fullscreen_screen.h"
#include "web/high_scores.h"
#include "web/keys.h"
#include "web/pointer.h"
#include "web/random.h"
#include "web/samples.h"
#include "web/store.h"
#include "web/timer.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace web {

// Where the page's script puts the files it fetched; the program works in its own folder.
inline const std::filesystem::path program_dir = "/program";

class Page {
  public:
    Page();

    // The skins of Config.ini, one name a line; false (and a message on the page) without Config.ini.
    bool read_skins();
    std::string skin_names() const;
    // The splash screen over the skins read and the page's sound outputs, its stored choices restored.
    app::Splash& make_splash();
    app::Splash& splash() { return *splash_; }
    // The preview picture of skin n (from 1), relative to the program folder.
    std::string skin_preview(int n) const;

    // The Play action's stores: the skin (when one of the list), the sound output and the splash screen at
    // start. Returns the skin's description file, relative to the program folder.
    std::string play(int skin, int sound_mode, bool splash_at_start);
    bool sound_wanted() const;
    // The chosen skin's pictures, the backdrop and logo included, one absolute path a line.
    std::string picture_files() const;

    // Applies the skin for the display mode the store names, for the browser's window (full screen:
    // fullscreen_screen.h), and starts the unit. False when the skin cannot be applied.
    bool start(int window_width, int window_height);
    bool fullscreen_mode() const { return fullscreen_mode_; }
    // "Display in fullscreen mode": switches the mode and stores it, then applies the skin again. The unit
    // carries on.
    void pm_10_fullscreenClick(int window_width, int window_height);
    // The full-screen look follows the browser's window when it changes size or turns.
    void screen_resized(int window_width, int window_height);
    // The in-window game menu's panel: the title bar and a row of 32 pixels for each entry, or the closed
    // button with no rows.
    void Vid_Display_Game_Menu(int rows);
    void pm_8_hiscoreClick();
    // The store's answer: the high score it holds, which the unit shows from its next ready screen on.
    void high_score_stored(std::string_view name, int value);

    // The key settings dialog's lists, made from the bindings at its first opening.
    app::KeySettings& key_settings();
    // Accepts the lists' choices: they are stored and are the bindings at once. False while a key is
    // chosen twice.
    bool accept_key_settings();
    app::Manual& manual() { return manual_; }

    PageKeys& keys() { return keys_; }
    PagePointer& pointer() { return pointer_; }
    BrowserStore& store() { return store_; }
    std::string_view hint_at(int x, int y) const;

  private:
    // The unit's buttons as keys and the pointer work them: each action runs at the present moment of the
    // unit's time, and what it changed is painted at once.
    class DrivenButtons final : public input::ButtonActions {
      public:
        explicit DrivenButtons(Page& page) : page_(page) {}
        void press(input::Button button) override;
        void release(input::Button button) override;

      private:
        Page& page_;
    };

    template <typename Action> void run_on_unit(Action action) {
        timer_.catch_up();
        action();
        timer_.rearm();
        refresh();
    }
    bool apply_skin(int window_width, int window_height);
    void visibility_changed(bool hidden);
    void refresh() { canvas_.show(frame_, frame_.update(lcd_)); }

    lcd::Lcd lcd_;
    BrowserClock clock_;
    SeededRandom random_;
    WebAudioPlayer player_;
    BrowserStore store_;
    HighScores high_scores_;
    core::Unit unit_;
    PageTimer timer_;
    input::KeyBindings bindings_;
    input::UnitButtons unit_buttons_;
    DrivenButtons buttons_;
    PageKeys keys_;
    frame::ScreenFrame frame_;
    PagePointer pointer_;
    PageCanvas canvas_;
    skin::SkinList skins_;
    std::optional<app::Splash> splash_;
    std::optional<app::KeySettings> key_settings_;
    app::Manual manual_;
    int skin_index_ = 1;
    // Where the skin last applied puts its unit in full-screen mode.
    ScreenSize unit_extent_{1, 1};
    bool fullscreen_mode_ = true;
    bool started_ = false;
    int game_menu_rows_ = 0;
};

} // namespace web
