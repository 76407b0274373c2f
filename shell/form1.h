#pragma once
// The main window: the unit on the desktop, in its shaped window or full screen. It owns the unit and its
// screen, and wires the window system to them: paints go to the frame, timer wake-ups to the scheduler
// driver, drags to the drag helper. It holds no game state of its own.

#include "core/unit.h"
#include "lcd/lcd.h"
#include "shell/messages.h"
#include "shell/real_ports.h"
#include "shell/scheduler_driver.h"
#include "shell/screen_frame.h"
#include "shell/settings_store.h"
#include "shell/unit_window.h"
#include "shell/window_place.h"
#include "skin/config_file.h"
#include "sound/sound_system.h"

#include <QWidget>

#include <array>
#include <filesystem>
#include <optional>

namespace shell {

class TForm1 : public QWidget, public UnitWindow {
  public:
    // Runs the window's creation steps; `program_dir` holds Config.ini and the skin files.
    TForm1(std::filesystem::path program_dir, Messages& messages, SettingsStore& settings_store);
    ~TForm1() override;

    // UnitWindow
    bool Snd_Init(std::string_view sound_entry) override;
    bool Gfx_Init_Skin(int skin_index) override;
    void place_window() override;
    void start_unit() override;
    void set_splash_tick(bool checked) override;
    void end_program() override;

    void park_window();
    // Switches between the shaped window and full screen; the unit's mode, timers and segments carry on.
    void pm_10_fullscreenClick();

    core::Unit& unit() { return unit_; }
    lcd::Lcd& elements() { return lcd_; }
    const ScreenFrame& frame() const { return frame_; }
    const skin::SkinList& skins() const { return skin_list_; }
    bool fullscreen_mode() const { return fullscreen_mode_; }

    // Repaints what changed on the unit's screen since the last call.
    void refresh();
    // The topmost visible element under a point of the client area.
    std::optional<lcd::ElementId> element_at(QPoint point) const;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    void FormCreate();
    QRect screen_rect() const;
    // Brings the unit's time to now, runs a button action and repaints what it changed.
    template <typename Action> void run_on_unit(Action action);

    std::filesystem::path program_dir_;
    Messages& messages_;
    SettingsStore& settings_store_;
    skin::SkinList skin_list_;
    bool fullscreen_mode_ = true;
    int skin_index_ = 0;
    bool game_menu_open_ = false;
    bool splash_tick_ = true;

    lcd::Lcd lcd_;
    SystemClock clock_;
    SeededRandom random_;
    sound::SoundSystem sound_;
    core::Unit unit_;
    SchedulerDriver driver_;
    ScreenFrame frame_;
    int shape_revision_ = -1;

    WindowDrag drag_;
    std::optional<lcd::ElementId> drag_element_;
};

} // namespace shell
