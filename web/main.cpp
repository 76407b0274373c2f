// The page's main: the functions the page's script calls (js/), each handing over to the one Page. Texts
// go to the script as UTF-8 lines.

#include "app/about.h"
#include "app/application_title.h"
#include "app/publisher.h"
#include "app/settings.h"
#include "core/ports.h"
#include "core/stored_values.h"
#include "input/selectable_keys.h"
#include "skin/config_file.h"
#include "skin/manual_pages.h"
#include "web/page.h"

#include <emscripten/emscripten.h>

#include <algorithm>
#include <string>
#include <utility>

namespace {

web::Page& page() {
    static web::Page the_page;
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

// The texts of who made the program, as the desktop's dialogs show them (app/publisher.h): "name=text"
// lines.
EMSCRIPTEN_KEEPALIVE const char* page_publisher() {
    namespace p = app::publisher;
    const std::pair<const char*, std::string> texts[] = {
        {"title", app::application_title},
        {"release", p::release_text},
        {"website_text", p::website_text},
        {"website", p::website},
        {"donation_page", p::donation_page},
        {"email", p::email},
        {"mail_address", app::about::mail_address()},
    };
    std::string lines;
    for (const auto& [name, text] : texts)
        lines += std::string(name) + "=" + text + "\n";
    return hand_over(lines);
}

// The About box (app/about.h): its title, then a row a line, the author's rows first and then the links:
// the controls' name, the caption, the value and, for a link, its address, separated by tabs.
EMSCRIPTEN_KEEPALIVE const char* page_about() {
    std::string lines = std::string(app::about::title) + "\n";
    const auto add = [&](const app::about::Row& row, std::string_view address) {
        lines += std::string(row.name) + "\t" + std::string(row.caption) + "\t" + std::string(row.value) +
                 "\t" + std::string(address) + "\n";
    };
    for (const app::about::Row& row : app::about::author_rows)
        add(row, {});
    for (const app::about::Link& link : app::about::links())
        add(link.row, link.address);
    return hand_over(lines);
}

// The skins' names, one a line; none without Config.ini (the page then says so).
EMSCRIPTEN_KEEPALIVE const char* page_skin_names() {
    return page().read_skins() ? hand_over(page().skin_names()) : nullptr;
}

// The splash screen (app/splash.h) over the skins read, its stored choices restored; the sound list's
// texts, one a line.
EMSCRIPTEN_KEEPALIVE const char* page_splash_create() {
    std::string lines;
    for (const app::SoundEntry& entry : page().make_splash().sound_entries())
        lines += std::string(entry.text) + "\n";
    return hand_over(lines);
}

EMSCRIPTEN_KEEPALIVE const char* page_splash_version() {
    return hand_over(app::splash_version_line());
}

// The lists' rows from 0, -1 for none.
EMSCRIPTEN_KEEPALIVE int page_splash_skin_row() {
    return page().splash().skin_row();
}

EMSCRIPTEN_KEEPALIVE int page_splash_sound_row() {
    return page().splash().sound_row();
}

EMSCRIPTEN_KEEPALIVE void page_splash_choose(int skin_row, int sound_row) {
    page().splash().choose_skin(skin_row);
    page().splash().choose_sound(sound_row);
}

EMSCRIPTEN_KEEPALIVE int page_splash_checked() {
    return page().splash().splash_at_start;
}

EMSCRIPTEN_KEEPALIVE void page_splash_check(int on) {
    page().splash().splash_at_start = on != 0;
}

EMSCRIPTEN_KEEPALIVE int page_splash_play_available() {
    return page().splash().play_available();
}

EMSCRIPTEN_KEEPALIVE int page_splash_start_at_once() {
    return page().splash().start_at_once();
}

// The Play action's sound output, as SoundMode stores it.
EMSCRIPTEN_KEEPALIVE int page_splash_sound_mode() {
    return static_cast<int>(page().splash().sound_output());
}

// The menu's tick of "Display splash screen at startup": the stored SplashScreen, with the splash screen's
// box as the default; and the tick's store.
EMSCRIPTEN_KEEPALIVE int page_splash_tick(int default_value) {
    return app::settings::is_true(
        page().store().read_integer(core::stored::splash_screen.name, default_value));
}

EMSCRIPTEN_KEEPALIVE void page_splash_tick_write(int on) {
    page().store().write_integer(core::stored::splash_screen.name, on != 0 ? 1 : 0);
}

EMSCRIPTEN_KEEPALIVE const char* page_skin_preview(int skin) {
    return hand_over(page().skin_preview(skin));
}

// The skin description file to fetch, relative to the program folder.
EMSCRIPTEN_KEEPALIVE const char* page_play(int skin, int sound_mode, int splash_at_start) {
    return hand_over(page().play(skin, sound_mode, splash_at_start != 0));
}

// The samples' files, relative to the program folder, one a line, in the order of page_play_sample's
// numbers.
EMSCRIPTEN_KEEPALIVE const char* page_sample_files() {
    std::string lines;
    for (const std::string_view file : core::sample_files)
        lines += "Sound/" + std::string(file) + "\n";
    return hand_over(lines);
}

EMSCRIPTEN_KEEPALIVE int page_sound_wanted() {
    return page().sound_wanted();
}

EMSCRIPTEN_KEEPALIVE const char* page_picture_files() {
    return hand_over(page().picture_files());
}

EMSCRIPTEN_KEEPALIVE int page_start(int window_width, int window_height) {
    return page().start(window_width, window_height);
}

EMSCRIPTEN_KEEPALIVE int page_fullscreen_mode() {
    return page().fullscreen_mode();
}

EMSCRIPTEN_KEEPALIVE void page_switch_fullscreen(int window_width, int window_height) {
    page().pm_10_fullscreenClick(window_width, window_height);
}

EMSCRIPTEN_KEEPALIVE void page_screen_resized(int window_width, int window_height) {
    page().screen_resized(window_width, window_height);
}

// The game menu's panel for so many rows; 0 closes it.
EMSCRIPTEN_KEEPALIVE void page_game_menu(int rows) {
    page().Vid_Display_Game_Menu(rows);
}

EMSCRIPTEN_KEEPALIVE void page_reset_hiscores() {
    page().pm_8_hiscoreClick();
}

// The key settings (app/key_settings.h): the 44 keys' texts as the dialog lists them, one a line, and its
// five lists (1..5) with their rows (1..44, 0 for an empty list).
EMSCRIPTEN_KEEPALIVE const char* page_key_texts() {
    std::string lines;
    for (const input::SelectableKey& key : input::selectable_keys)
        lines += std::string(key.text) + "\n";
    return hand_over(lines);
}

EMSCRIPTEN_KEEPALIVE int page_key_row(int list) {
    return page().key_settings().row(list);
}

EMSCRIPTEN_KEEPALIVE void page_key_choose(int list, int row) {
    page().key_settings().choose(list, row);
}

EMSCRIPTEN_KEEPALIVE int page_key_marked(int list) {
    return page().key_settings().marked(list);
}

EMSCRIPTEN_KEEPALIVE int page_key_can_accept() {
    return page().key_settings().can_accept();
}

// Left (-1) or Right (+1) on a list: the row it shows now.
EMSCRIPTEN_KEEPALIVE int page_key_step(int list, int by) {
    return page().key_settings().step(list, by);
}

EMSCRIPTEN_KEEPALIVE int page_key_accept() {
    return page().accept_key_settings();
}

// Whether the unit has the keyboard: not while a dialog of the page is in front.
EMSCRIPTEN_KEEPALIVE void page_unit_keys(int on) {
    page().keys().set_deaf(on == 0);
}

// The manual's folder (relative to the program folder, with a slash at its end) and its width and
// height, one a line, as Config.ini names them.
EMSCRIPTEN_KEEPALIVE const char* page_manual() {
    const skin::ManualSettings settings = skin::read_manual_settings(web::program_dir);
    std::string dir = settings.manual_dir;
    std::replace(dir.begin(), dir.end(), '\\', '/');
    return hand_over(dir + "\n" + std::to_string(skin::manual_side(settings.manual_width, 1 << 14)) + "\n" +
                     std::to_string(skin::manual_side(settings.manual_height, 1 << 14)) + "\n");
}

// The manual viewer (app/manual.h). Buttons and keys: 0 left (previous page), 1 right (next page), 2 close
// (Esc). Each of them as 0 hidden, 1 released, 2 looking pressed.
EMSCRIPTEN_KEEPALIVE void page_manual_show() {
    page().manual().FormShow();
}

EMSCRIPTEN_KEEPALIVE int page_manual_page() {
    return page().manual().manual_page;
}

EMSCRIPTEN_KEEPALIVE int page_manual_button(int button) {
    const auto b = static_cast<app::ManualButton>(button);
    const app::Manual& manual = page().manual();
    return !manual.shown(b) ? 0 : manual.looks_pressed(b) ? 2 : 1;
}

EMSCRIPTEN_KEEPALIVE void page_manual_key_down(int key) {
    page().manual().key_down(static_cast<app::ManualButton>(key));
}

// True when the viewer closes.
EMSCRIPTEN_KEEPALIVE int page_manual_key_up(int key) {
    return page().manual().key_up(static_cast<app::ManualButton>(key));
}

// True when the press was taken; its release acts wherever it happens.
EMSCRIPTEN_KEEPALIVE int page_manual_button_down(int button) {
    return page().manual().button_down(static_cast<app::ManualButton>(button));
}

EMSCRIPTEN_KEEPALIVE int page_manual_button_up(int button) {
    return page().manual().button_up(static_cast<app::ManualButton>(button));
}

EMSCRIPTEN_KEEPALIVE void page_manual_button_cancel(int button) {
    page().manual().button_cancel(static_cast<app::ManualButton>(button));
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

// The high scores' names in the store, one a line, game A's first (js/high_scores.js).
EMSCRIPTEN_KEEPALIVE const char* page_high_score_names() {
    std::string lines;
    for (const core::stored::Value& value : core::stored::high_scores)
        lines += std::string(value.name) + "\n";
    return hand_over(lines);
}

// What the high scores' store keeps when `value` is offered and `stored` is held: the raise-only rule.
EMSCRIPTEN_KEEPALIVE int page_high_score_kept(int stored, int value) {
    return app::settings::kept_high_score(stored, value);
}

// A high score as the store holds it (js/high_scores.js).
EMSCRIPTEN_KEEPALIVE void page_high_score_stored(const char* name, int value) {
    page().high_score_stored(name, value);
}

} // extern "C"

int main() {
    // The program reads its files from its own folder, as on the desktop.
    std::filesystem::create_directories(web::program_dir);
    std::filesystem::current_path(web::program_dir);
    return 0;
}
