/*
 * Builds the pictures that real-window checks compare screenshots against. A skin from the program
 * folder is applied to a fresh lcd::Lcd, and a core::Unit runs on a fixed noon clock, a random
 * source that always returns 0, silent sound and a store that keeps nothing. The unit's window is
 * then composed into an image, and differing_pixels counts the screen pixels that disagree with
 * it.
 */
#include "expected_frames.h"
#include "shell/qt_image.h"

#include "desktop.h"
#include "frame/game_menu_picture.h"
#include "skin/skin_loader.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <filesystem>

namespace desktop {
namespace {

class NoonClock : public core::LocalClock {
  public:
    core::LocalTime now() const override { return core::LocalTime{2026, 1, 1, 12, 0, 0, 0}; }
};
class ZeroRandom : public core::RandomSource {
  public:
    int next(int) override { return 0; }
};
class Silence : public core::SamplePlayer {
  public:
    void play(core::Sample) override {}
};
class NoStore : public core::Store {
  public:
    void write_integer(std::string_view, int) override {}
    // Returns the larger value without keeping it, so each call starts again from the caller's
    // default.
    int raise_integer(std::string_view, int value, int default_value) override {
        return std::max(value, default_value);
    }
};

// The main window's elements as skin 1 of the program folder lays them out.
skin::SkinApplied apply_skin(lcd::Lcd& window, bool fullscreen) {
    const auto previous = std::filesystem::current_path();
    // Skin paths are read relative to "."; the previous directory is restored before returning so
    // the caller's relative paths keep working.
    std::filesystem::current_path(Desktop::program_dir().toStdString());
    const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
    frame::give_game_menu_picture(window);
    const auto skins = skin::read_skin_list(".");
    auto applied =
        skin::Gfx_Init_Skin(window, ".", skins->entry(1), fullscreen, screen.width(), screen.height());
    std::filesystem::current_path(previous);
    return applied;
}

} // namespace

QRect element_rect(bool fullscreen, lcd::ElementId id) {
    lcd::Lcd window;
    apply_skin(window, fullscreen);
    const lcd::Element& e = window.element(id);
    return QRect(e.left, e.top, e.width, e.height);
}

QImage expected_frame(bool fullscreen, const std::function<void(core::Unit&)>& act) {
    lcd::Lcd window;
    const auto applied = apply_skin(window, fullscreen);

    NoonClock clock;
    ZeroRandom random;
    Silence player;
    NoStore store;
    core::Unit unit(window, clock, random, player, store);
    unit.game_mode = core::mode_startup;
    // The unit enters its start-up mode before `act` runs, so every picture starts from the same
    // screen.
    unit.Gam_Set_Mode();
    act(unit);
    frame::ScreenFrame frame;
    frame.set_look(*applied.look, window);
    // The image borrows the pixels of `frame`, which dies on return, so copy() detaches them.
    return shell::borrowed_frame_image(frame).copy();
}

int differing_pixels(const QImage& shot, const QImage& frame, QPoint at, QRgb underlay) {
    int differing = 0;
    for (int y = 0; y < frame.height(); ++y)
        for (int x = 0; x < frame.width(); ++x) {
            const QRgb f = frame.pixel(x, y);
            // A see-through frame pixel should show `underlay` on screen.
            const QRgb want = qAlpha(f) == 0 ? underlay : f;
            // Alpha is masked off, so 0xFF102030 matches a screen pixel of 0x00102030.
            differing += (shot.pixel(at.x() + x, at.y() + y) & RGB_MASK) != (want & RGB_MASK);
        }
    return differing;
}

} // namespace desktop
