#pragma once
// The main window: the unit on the desktop, in its shaped window or full screen. It owns the unit and its
// screen, and wires the window system to them: paints go to the frame, timer wake-ups to the scheduler
// driver, drags to the drag helper. It holds no game state of its own.

#include "core/unit.h"
#include "frame/device_shape.h"
#include "frame/screen_frame.h"
#include "input/button_actions.h"
#include "input/gamepad/gamepads.h"
#include "input/key_bindings.h"
#include "input/key_router.h"
#include "input/pointer_router.h"
#include "lcd/lcd.h"
#include "shell/desktop_links.h"
#include "shell/game_menu.h"
#include "shell/menu_items.h"
#include "shell/messages.h"
#include "shell/real_ports.h"
#include "shell/scheduler_driver.h"
#include "shell/settings_store.h"
#include "shell/unit_window.h"
#include "shell/window_place.h"
#include "skin/config_file.h"
#include "sound/sound_system.h"

#include <QPointer>
#include <QScreen>
#include <QWidget>

#include <filesystem>
#include <functional>
#include <optional>

namespace shell {

class TForm1 : public QWidget, public UnitWindow {
  public:
    // What the menu commands show; the windows are made after the main window.
    struct Dialogs {
        std::function<void()> show_splash;
        std::function<void()> show_about;
        std::function<void()> show_manual;
        std::function<void()> show_keys;
    };

    // Runs the window's creation steps; `program_dir` holds Config.ini and the skin files. The unit's timers
    // run on the monotonic clock unless a test passes a clock of its own.
    TForm1(std::filesystem::path program_dir, Messages& messages, SettingsStore& settings_store,
           DesktopLinks& links, SchedulerDriver::Clock clock = {});
    ~TForm1() override;

    void set_dialogs(Dialogs dialogs) { dialogs_ = std::move(dialogs); }
    // Starts the gamepads; the window's first paint on the screen asks for it, so that SDL's game
    // controllers stay off the way to the first window. The first call does it.
    void start_gamepads(const std::filesystem::path& devices = input::Gamepads::device_folder);
    // The first activation brings up the splash screen, unless it started the unit itself.
    void FormActivate();
    bool splash_pending = true;

    // UnitWindow
    bool Snd_Init(std::string_view sound_entry) override;
    bool Gfx_Init_Skin(int skin_index) override;
    void place_window() override;
    void start_unit() override;
    void set_splash_tick(bool checked) override;
    void end_program() override;

    void park_window();
    // Gives the window see-through pixels (an alpha channel) for the shaped window, or none for full screen.
    void set_see_through(bool see_through);
    // The menu commands (form1_menu.cpp).
    void pm_0_menuPopup();
    void pm_1_aboutClick();
    void pm_2_readmeClick();
    void pm_3_whatsnewClick();
    void pm_4_manualClick();
    void pm_6_configClick();
    void pm_7_keysClick();
    void pm_8_hiscoreClick();
    // Switches between the shaped window and full screen; the unit's mode, timers and segments carry on.
    void pm_10_fullscreenClick();
    void pm_11_splashscreenClick();
    void pm_14_exitClick();
    void btn_game_menu_topClick();
    void Vid_Display_Game_Menu();
    void close_game_menu();

    const MenuItems& menu_items() const { return menu_items_; }
    MenuItem& menu_item(std::string_view name);
    bool game_menu_open() const { return game_menu_open_; }
    const GameMenu& game_menu() const { return game_menu_; }

    core::Unit& unit() { return unit_; }
    input::KeyBindings& bindings() { return bindings_; }
    input::Gamepads& gamepads() { return gamepads_; }
    lcd::Lcd& elements() { return lcd_; }
    const frame::ScreenFrame& frame() const { return frame_; }
    const skin::SkinList& skins() const { return skin_list_; }
    bool fullscreen_mode() const { return fullscreen_mode_; }
    // The unit's top-left corner on the desktop: its window's, less the rows drawn above the window.
    QPoint unit_position() const { return pos() - QPoint(0, shift_); }

    // Repaints what changed on the unit's screen since the last call.
    void refresh();
    // The topmost visible element under a point of the unit (in the client area's coordinates when the unit
    // is drawn unshifted).
    std::optional<lcd::ElementId> element_at(QPoint point) const;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    bool event(QEvent* event) override;
    // Another window of the program closing gives the keyboard back to the unit.
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // The unit's buttons as the routers work them: each action runs at the present moment of the unit's
    // time, and what it changed is repainted at once.
    class DrivenButtons final : public input::ButtonActions {
      public:
        explicit DrivenButtons(TForm1& form) : form_(form) {}
        void press(input::Button button) override;
        void release(input::Button button) override;

      private:
        TForm1& form_;
    };

    void FormCreate();
    // Another window took the pointer or the keyboard: the pointer press under way gets no release, and
    // neither does a held key (its release goes to the other window) or gamepad button. As on the real
    // unit, a button whose release never came stays held until its next release.
    void forget_presses();
    void fill_menu_items();
    void open_document(const QString& file_name);
    // Runs the command of a menu item's shortcut key; true when the key is one.
    bool run_shortcut(int key);
    // The monitor the unit is on: the one its window showed on when last parked or pressed, else (before
    // the first place) the one the pointer is on, else the primary one.
    QScreen* unit_screen();
    void note_unit_screen();
    // That monitor, and the part of it that panels leave free.
    QRect screen_rect();
    QRect work_area();
    // Moves the window and draws the unit shifted inside it (window_place.h).
    void show_unit_at(const UnitPlace& place);
    // Gives the window the shape of the unit as drawn, at the screen's device pixels where it is an X
    // window (window_shape.h); full screen has none.
    void apply_shape();
    // A point of the client area as a point of the unit.
    QPoint unit_point(QPoint point) const { return point + QPoint(0, shift_); }
    // Brings the unit's time to now, runs a button action and repaints what it changed.
    template <typename Action> void run_on_unit(Action action);

    std::filesystem::path program_dir_;
    Messages& messages_;
    SettingsStore& settings_store_;
    skin::SkinList skin_list_;
    bool fullscreen_mode_ = true;
    int skin_index_ = 0;
    bool game_menu_open_ = false;
    // The splash screen's check box as Play left it: the default of the menu's tick.
    bool splash_checkbox_ = true;
    DesktopLinks& links_;
    Dialogs dialogs_;
    MenuItems menu_items_;
    GameMenu game_menu_;

    lcd::Lcd lcd_;
    SystemClock clock_;
    SeededRandom random_;
    sound::SoundSystem sound_;
    core::Unit unit_;
    SchedulerDriver driver_;
    input::KeyBindings bindings_;
    input::UnitButtons unit_buttons_;
    DrivenButtons buttons_;
    input::KeyRouter key_router_;
    input::PointerRouter pointer_router_;
    input::Gamepads gamepads_;
    frame::ScreenFrame frame_;
    int shape_revision_ = -1;
    // The shape at the screen's device pixels, for the frame's shape of that revision.
    frame::DeviceShape device_shape_;
    int device_shape_revision_ = -1;
    qreal device_shape_ratio_ = 0;
    QPointer<QScreen> unit_screen_;
    // How many of the unit's rows are drawn above the window's top.
    int shift_ = 0;

    WindowDrag drag_;
    std::optional<lcd::ElementId> drag_element_;
    // The element a left press began on (the game-menu button acts on a release over the same element).
    std::optional<lcd::ElementId> pressed_element_;
};

} // namespace shell
