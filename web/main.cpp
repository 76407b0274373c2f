// The page's main: the unit, its LCD and the frame as on the desktop, with the browser's ports. The page's
// script (js/page.js) fetches the program folder's files into the module's file system in three steps,
// each asking this module what comes next: Config.ini, then the chosen skin's description file, then its
// pictures and the samples, decoded by the browser; then it starts the unit.

#include "core/unit.h"
#include "frame/screen_frame.h"
#include "input/button_actions.h"
#include "input/key_bindings.h"
#include "lcd/lcd.h"
#include "skin/config_file.h"
#include "skin/paths.h"
#include "skin/skin_file.h"
#include "skin/skin_loader.h"
#include "web/canvas.h"
#include "web/clock.h"
#include "web/keys.h"
#include "web/pointer.h"
#include "web/random.h"
#include "web/samples.h"
#include "web/store.h"
#include "web/timer.h"

#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <chrono>
#include <optional>
#include <string>

extern "C" {
// Shows a message on the page, for the user.
void page_message(const char* text);
}

namespace {

// Where the page's script puts the files it fetched; the program works in its own folder.
const std::filesystem::path program_dir = "/program";
// No full screen yet: the screen's size only matters to it.
constexpr int screen_width = 1920;
constexpr int screen_height = 1080;
constexpr int no_sound_mode = 2;

class Page {
  public:
    Page()
        : random_(std::chrono::duration_cast<std::chrono::milliseconds>(
                      std::chrono::system_clock::now().time_since_epoch())
                      .count()),
          unit_(lcd_, clock_, random_, player_, store_), timer_(unit_.timers(), [this] { refresh(); }),
          unit_buttons_(unit_), buttons_(*this), keys_(bindings_, buttons_),
          pointer_(lcd_, frame_, buttons_) {
        bindings_.Key_Load_Bindings(store_);
        unit_.hiscore_a = store_.read_integer("HiScore1", unit_.hiscore_a);
        unit_.hiscore_b = store_.read_integer("HiScore2", unit_.hiscore_b);
        unit_.held_shared = unit_.held_game_a = unit_.held_game_b = unit_.hero_active = false;
    }

    // The skin the address names (counted from 1; 0 when it names none), else the stored one, else the
    // first; the sound choice likewise (-1 when the address names none). Nothing without Config.ini.
    std::optional<std::filesystem::path> choose_skin(int address_skin, int address_sound) {
        auto list = skin::read_skin_list(program_dir);
        if (!list || list->skin_count == 0) {
            page_message(std::string(skin::config_missing_message).c_str());
            return std::nullopt;
        }
        skins_ = std::move(*list);
        const auto valid = [&](int n) { return n >= 1 && n <= skins_.skin_count; };
        if (valid(address_skin)) store_.write_integer("Skin", address_skin);
        if (address_sound >= 0 && address_sound <= no_sound_mode)
            store_.write_integer("SoundMode", address_sound);
        const int stored = store_.read_integer("Skin", -1);
        skin_index_ = valid(stored) ? stored : 1;
        return skin::skin_file_path(program_dir, skins_.entry(skin_index_));
    }

    bool sound_wanted() const { return store_.read_integer("SoundMode", -1) != no_sound_mode; }

    // The chosen skin's picture files, one absolute path a line; empty when its description file is missing.
    std::string picture_files() const {
        const skin::skin_entry& entry = skins_.entry(skin_index_);
        const auto file = skin::load_skin_file(skin::skin_file_path(program_dir, entry));
        std::string lines;
        if (!file) return lines;
        for (const skin::ImageSection& image : file->images)
            if (skin::names_picture(image.filename))
                lines += skin::resolve_path(program_dir, entry.path + image.filename).string() + "\n";
        return lines;
    }

    bool start() {
        const auto applied = skin::Gfx_Init_Skin(lcd_, program_dir, skins_.entry(skin_index_), false,
                                                 screen_width, screen_height);
        for (const std::string& text : applied.messages)
            page_message(text.c_str());
        if (!applied.look) return false;
        frame_.set_look(*applied.look, lcd_);
        canvas_.show_all(frame_);
        keys_.listen();
        // The page losing the keyboard takes the pointer press under way with it, as on the desktop.
        emscripten_set_blur_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, true,
                                     [](int, const EmscriptenFocusEvent*, void* page) {
                                         static_cast<Page*>(page)->pointer_.forget();
                                         return EM_FALSE;
                                     });
        run_on_unit([this] {
            unit_.game_mode = core::mode_startup;
            unit_.Gam_Set_Mode();
        });
        return true;
    }

    web::PagePointer& pointer() { return pointer_; }
    template <typename Action> void run_on_unit(Action action) {
        timer_.catch_up();
        action();
        timer_.rearm();
        refresh();
    }
    web::BrowserStore& store() { return store_; }
    std::string_view hint_at(int x, int y) const {
        const auto id = pointer_.element_at(x, y);
        return id ? bindings_.hint(*id) : std::string_view();
    }

  private:
    // The unit's buttons as keys and the pointer work them: each action runs at the present moment of the
    // unit's time, and what it changed is painted at once.
    class DrivenButtons final : public input::ButtonActions {
      public:
        explicit DrivenButtons(Page& page) : page_(page) {}
        void press(input::Button button) override {
            page_.run_on_unit([&] { page_.unit_buttons_.press(button); });
        }
        void release(input::Button button) override {
            page_.run_on_unit([&] { page_.unit_buttons_.release(button); });
        }

      private:
        Page& page_;
    };

    void refresh() { canvas_.show(frame_, frame_.update(lcd_)); }

    lcd::Lcd lcd_;
    web::BrowserClock clock_;
    web::SeededRandom random_;
    web::WebAudioPlayer player_;
    web::BrowserStore store_;
    core::Unit unit_;
    web::PageTimer timer_;
    input::KeyBindings bindings_;
    input::UnitButtons unit_buttons_;
    DrivenButtons buttons_;
    web::PageKeys keys_;
    frame::ScreenFrame frame_;
    web::PagePointer pointer_;
    web::PageCanvas canvas_;
    skin::SkinList skins_;
    int skin_index_ = 1;
};

Page& page() {
    static Page the_page;
    return the_page;
}

// Texts handed to the script stay valid until the next call that returns one.
const char* hand_over(std::string text) {
    static std::string kept;
    kept = std::move(text);
    return kept.c_str();
}

} // namespace

extern "C" {

// The skin description file to fetch, relative to the program folder; empty without Config.ini.
EMSCRIPTEN_KEEPALIVE const char* page_choose_skin(int address_skin, int address_sound) {
    const auto file = page().choose_skin(address_skin, address_sound);
    return hand_over(file ? file->lexically_relative(program_dir).generic_string() : std::string());
}

EMSCRIPTEN_KEEPALIVE int page_sound_wanted() {
    return page().sound_wanted();
}

EMSCRIPTEN_KEEPALIVE const char* page_picture_files() {
    return hand_over(page().picture_files());
}

EMSCRIPTEN_KEEPALIVE int page_start() {
    return page().start();
}

EMSCRIPTEN_KEEPALIVE void page_pointer_down(int x, int y) {
    page().pointer().press(x, y);
}

EMSCRIPTEN_KEEPALIVE void page_pointer_up() {
    page().pointer().release();
}

EMSCRIPTEN_KEEPALIVE void page_pointer_forget() {
    page().pointer().forget();
}

// 0 the arrow, 1 the hand over a working button, 2 the help arrow over SET.
EMSCRIPTEN_KEEPALIVE int page_pointer_shape(int x, int y) {
    return static_cast<int>(page().pointer().shape_at(x, y));
}

EMSCRIPTEN_KEEPALIVE const char* page_hint(int x, int y) {
    return hand_over(std::string(page().hint_at(x, y)));
}

EMSCRIPTEN_KEEPALIVE void page_store_raise_now(const char* name, int value, int default_value) {
    page().store().raise_now(name, value, default_value);
}

} // extern "C"

int main() {
    // The program reads its files from its own folder, as on the desktop.
    std::filesystem::create_directories(program_dir);
    std::filesystem::current_path(program_dir);
    return 0;
}
