// The page's main: the functions the page's script calls (js/), each handing over to the one Page. Texts
// go to the script as UTF-8 lines.

#include "input/selectable_keys.h"
#include "shell/application_title.h"
#include "shell/publisher.h"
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

// The program's version, as the splash screen shows it.
EMSCRIPTEN_KEEPALIVE const char* page_version() {
    return ZENDRATHON_VERSION;
}

// The texts of who made the program, as the desktop's dialogs show them: "name=text" lines.
EMSCRIPTEN_KEEPALIVE const char* page_publisher() {
    namespace p = shell::publisher;
    const std::pair<const char*, const char*> texts[] = {
        {"title", shell::application_title},
        {"release", p::release_text},
        {"website_text", p::website_text},
        {"website", p::website},
        {"simulator_page", p::simulator_page},
        {"donation_page", p::donation_page},
        {"email", p::email},
        {"author_name", p::author_name},
        {"author_birthplace", p::author_birthplace},
        {"author_birth_date", p::author_birth_date},
        {"author_job", p::author_job},
        {"author_hobby", p::author_hobby},
    };
    std::string lines;
    for (const auto& [name, text] : texts)
        lines += std::string(name) + "=" + text + "\n";
    return hand_over(lines);
}

// The skins' names, one a line; none without Config.ini (the page then says so).
EMSCRIPTEN_KEEPALIVE const char* page_skin_names() {
    return page().read_skins() ? hand_over(page().skin_names()) : nullptr;
}

EMSCRIPTEN_KEEPALIVE const char* page_skin_preview(int skin) {
    return hand_over(page().skin_preview(skin));
}

// A stored value by the program's rules: missing or not a decimal integer, the default.
EMSCRIPTEN_KEEPALIVE int page_store_integer(const char* name, int default_value) {
    return page().store().read_integer(name, default_value);
}

EMSCRIPTEN_KEEPALIVE void page_store_integer_write(const char* name, int value) {
    page().store().write_integer(name, value);
}

// The skin description file to fetch, relative to the program folder.
EMSCRIPTEN_KEEPALIVE const char* page_play(int skin, int sound_mode, int splash_at_start) {
    return hand_over(page().play(skin, sound_mode, splash_at_start != 0));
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

// The key settings: the 44 keys' texts as the dialog lists them, one a line, and the five choices.
EMSCRIPTEN_KEEPALIVE const char* page_key_texts() {
    std::string lines;
    for (const input::SelectableKey& key : input::selectable_keys)
        lines += std::string(key.text) + "\n";
    return hand_over(lines);
}

EMSCRIPTEN_KEEPALIVE int page_key_choice(int n) {
    return n >= 1 && n <= input::button_count ? page().key_choices()[static_cast<std::size_t>(n - 1)] : 0;
}

EMSCRIPTEN_KEEPALIVE void page_store_key_choices(int game_a, int game_b, int time, int left, int right) {
    page().store_key_choices({game_a, game_b, time, left, right});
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
