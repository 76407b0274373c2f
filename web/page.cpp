/*
 * Runs the unit in the browser. The constructor wires the unit to the page's clock, random source,
 * sound, store and high scores, and wires keys and pointer to the unit's buttons. play sets
 * skin_index_, which picture_files, apply_skin and start then use. Every action that touches the
 * unit goes through run_on_unit: it brings the unit's timers up to the present, runs the action,
 * rearms the page timer and repaints. apply_skin runs again on the full-screen switch and on
 * window resizes, but only once started_ is set.
 */
#include "web/page.h"

#include "app/settings.h"
#include "core/stored_values.h"
#include "frame/game_menu_picture.h"
#include "skin/paths.h"
#include "skin/skin_file.h"
#include "skin/skin_loader.h"
#include "sound/output_choice.h"

#include <emscripten/html5.h>

#include <chrono>

extern "C" {
// Shows a message on the page, for the user.
void page_message(const char* text);
}

namespace web {

namespace {

constexpr int game_menu_width = 256;
constexpr int game_menu_row_height = 32;

} // namespace

// The seed is the milliseconds since 1970 at construction, so each page load gets its own
// sequence.
Page::Page()
    : random_(std::chrono::duration_cast<std::chrono::milliseconds>(
                  std::chrono::system_clock::now().time_since_epoch())
                  .count()),
      unit_(lcd_, clock_, random_, player_, high_scores_), timer_(unit_.timers(), [this] { refresh(); }),
      unit_buttons_(unit_), buttons_(*this), keys_(bindings_, buttons_), pointer_(lcd_, frame_, buttons_) {
    fullscreen_mode_ = app::settings::read_boolean(store_, core::stored::fullscreen_mode);
    bindings_.Key_Load_Bindings(store_);
    // Where earlier versions of the page kept them; the high scores' database answers later, and holds any
    // score raised since.
    unit_.hiscore_a = store_.read_integer(core::stored::high_scores[0].name, unit_.hiscore_a);
    unit_.hiscore_b = store_.read_integer(core::stored::high_scores[1].name, unit_.hiscore_b);
    // Every held-button flag starts cleared, so no button counts as down before the first press
    // arrives.
    unit_.held_shared = unit_.held_game_a = unit_.held_game_b = unit_.hero_active = false;
}

bool Page::read_skins() {
    skin::LoadError error;
    // On failure the list keeps what it had, and error gives the reason for the message shown.
    auto list = skin::read_skin_list(program_dir, &error);
    if (!list) {
        page_message(skin::config_failure_message(error).c_str());
        return false;
    }
    skins_ = std::move(*list);
    return true;
}

std::string Page::skin_names() const {
    std::string lines;
    for (const skin::skin_entry& entry : skins_.skin_list)
        lines += entry.name + "\n";
    return lines;
}

app::Splash& Page::make_splash() {
    std::vector<std::string> names;
    for (const skin::skin_entry& entry : skins_.skin_list)
        names.push_back(entry.name);
    return splash_.emplace(std::move(names), app::page_sound_entries, app::StoredChoices::read(store_));
}

std::string Page::skin_preview(int n) const {
    // Numbers outside 1..skin_count, 0 included, give an empty string. The path is made relative
    // with forward slashes: if resolve_path gives /program/skins/a/p.png, the result is
    // skins/a/p.png.
    if (n < 1 || n > skins_.skin_count) return {};
    const skin::skin_entry& entry = skins_.entry(n);
    return skin::resolve_path(program_dir, entry.path + entry.preview)
        .lexically_relative(program_dir)
        .generic_string();
}

std::string Page::play(int skin, int sound_mode, bool splash_at_start) {
    // A skin number outside the list is neither chosen nor stored, and skin_index_ keeps its last
    // value (1 until one is chosen). The sound and splash choices are stored either way.
    if (skin >= 1 && skin <= skins_.skin_count) {
        skin_index_ = skin;
        store_.write_integer(core::stored::skin.name, skin);
    }
    store_.write_integer(core::stored::sound_mode.name, sound_mode);
    store_.write_integer(core::stored::splash_screen.name, splash_at_start ? 1 : 0);
    return skin::skin_file_path(program_dir, skins_.entry(skin_index_))
        .lexically_relative(program_dir)
        .generic_string();
}

bool Page::sound_wanted() const {
    // Any stored sound mode other than none counts as wanted.
    return app::settings::read(store_, core::stored::sound_mode) !=
           static_cast<int>(sound::SoundOutput::none);
}

std::string Page::picture_files() const {
    const skin::skin_entry& entry = skins_.entry(skin_index_);
    const auto file = skin::load_skin_file(skin::skin_file_path(program_dir, entry));
    std::string lines;
    // A skin file that cannot be loaded gives an empty list.
    if (!file) return lines;
    // As written: the files are not in the module's file system yet, and the server is asked for them by
    // their exact names.
    const auto add = [&](const std::string& name) {
        // Names that are not pictures are skipped. A name used twice, say as an image and as the
        // backdrop, is listed twice.
        if (skin::names_picture(name))
            lines += skin::written_path(program_dir, entry.path + name).string() + "\n";
    };
    for (const skin::ImageSection& image : file->images)
        add(image.filename);
    add(file->backdrop_file);
    add(file->logo_file);
    return lines;
}

bool Page::apply_skin(int window_width, int window_height) {
    const skin::skin_entry& entry = skins_.entry(skin_index_);
    ScreenSize screen{window_width, window_height};
    if (fullscreen_mode_) {
        frame::give_game_menu_picture(lcd_);
        // If the skin file cannot be read, unit_extent_ keeps its last value ({1, 1} before any
        // load), and the full-screen size is computed from that.
        if (const auto file = skin::load_skin_file(skin::skin_file_path(program_dir, entry)))
            unit_extent_ = unit_extent(*file);
        screen = fullscreen_screen(unit_extent_, window_width, window_height);
    }
    const auto applied =
        skin::Gfx_Init_Skin(lcd_, program_dir, entry, fullscreen_mode_, screen.width, screen.height);
    for (const std::string& text : applied.messages)
        page_message(text.c_str());
    // The messages are shown even on failure. Without a look, the frame and canvas keep what they
    // had.
    if (!applied.look) return false;
    frame_.set_look(*applied.look, lcd_);
    canvas_.show_all(frame_);
    return true;
}

bool Page::start(int window_width, int window_height) {
    // On failure started_ stays false, so later resizes and mode switches do not apply the skin.
    if (!apply_skin(window_width, window_height)) return false;
    started_ = true;
    keys_.listen();
    // The page losing the keyboard takes the pointer press under way with it, as on the desktop.
    emscripten_set_blur_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, true,
                                 [](int, const EmscriptenFocusEvent*, void* page) {
                                     static_cast<Page*>(page)->pointer_.forget();
                                     return EM_FALSE;
                                 });
    // A hidden page's unit stands still (PageTimer); a page opened in a background tab starts so.
    emscripten_set_visibilitychange_callback(
        this, true, [](int, const EmscriptenVisibilityChangeEvent* event, void* page) {
            static_cast<Page*>(page)->visibility_changed(event->hidden);
            return EM_FALSE;
        });
    // The callback reports only changes, so a page that is already hidden at start is frozen here.
    EmscriptenVisibilityChangeEvent visibility{};
    if (emscripten_get_visibility_status(&visibility) == EMSCRIPTEN_RESULT_SUCCESS && visibility.hidden)
        visibility_changed(true);
    // Entering the startup mode is the unit's first action, run between catching up and rearming
    // like every other.
    run_on_unit([this] {
        unit_.game_mode = core::mode_startup;
        unit_.Gam_Set_Mode();
    });
    return true;
}

void Page::pm_10_fullscreenClick(int window_width, int window_height) {
    fullscreen_mode_ = !fullscreen_mode_;
    store_.write_integer(core::stored::fullscreen_mode.name, fullscreen_mode_ ? 1 : 0);
    // A press under way is dropped, since its button may move under the new look; the game menu is
    // closed too.
    pointer_.forget();
    game_menu_rows_ = 0;
    // Before start only the flag is stored, and start then applies the stored mode.
    if (started_) apply_skin(window_width, window_height);
}

void Page::visibility_changed(bool hidden) {
    // Catching up first counts the ticks up to the moment of hiding. The rearm that follows sets
    // no timeout while the page is hidden.
    run_on_unit([&] { timer_.set_hidden(hidden); });
}

void Page::screen_resized(int window_width, int window_height) {
    // The skin is applied again only when the full-screen size differs from the frame's present
    // size, so repeated events of one size do nothing.
    if (started_ && fullscreen_mode_ &&
        fullscreen_screen(unit_extent_, window_width, window_height) !=
            ScreenSize{frame_.width(), frame_.height()}) {
        apply_skin(window_width, window_height);
        // The panel is sized again from the rows last shown, so an open game menu stays open under
        // the new look.
        Vid_Display_Game_Menu(game_menu_rows_);
    }
}

void Page::Vid_Display_Game_Menu(int rows) {
    game_menu_rows_ = rows;
    lcd::Element& panel = lcd_.element(lcd::ElementId::btn_game_menu_background);
    // Example: 3 rows give a 256 by 128 panel, which is the title bar plus three rows of 32; 0
    // rows give the skin's closed size.
    panel.width = rows > 0 ? game_menu_width : skin::game_menu_closed_width;
    panel.height = rows > 0 ? game_menu_row_height * (rows + 1) : skin::game_menu_closed_height;
    refresh();
}

void Page::pm_8_hiscoreClick() {
    // The screen is not drawn again: a high score shown stays until the screen is next drawn.
    unit_.hiscore_a = 0;
    // The scores are cleared in the high scores' database, not in the settings store that the
    // constructor read.
    high_scores_.write_integer(core::stored::high_scores[0].name, 0);
    unit_.hiscore_b = 0;
    high_scores_.write_integer(core::stored::high_scores[1].name, 0);
}

void Page::high_score_stored(std::string_view name, int value) {
    // Names other than the two high scores change nothing.
    if (name == core::stored::high_scores[0].name) unit_.hiscore_a = value;
    if (name == core::stored::high_scores[1].name) unit_.hiscore_b = value;
}

app::KeySettings& Page::key_settings() {
    // Made once: later calls return the same lists even if the bindings have changed since.
    if (!key_settings_) key_settings_.emplace(bindings_);
    return *key_settings_;
}

bool Page::accept_key_settings() {
    return key_settings().accept(bindings_, store_);
}

std::string_view Page::hint_at(int x, int y) const {
    const auto id = pointer_.element_at(x, y);
    // Empty where no element is under the point, as where the unit is see-through.
    return id ? bindings_.hint(*id) : std::string_view();
}

void Page::DrivenButtons::press(input::Button button) {
    // The lambda holds button by reference; run_on_unit calls it before returning, so the
    // reference stays valid.
    page_.run_on_unit([&] { page_.unit_buttons_.press(button); });
}

void Page::DrivenButtons::release(input::Button button) {
    page_.run_on_unit([&] { page_.unit_buttons_.release(button); });
}

} // namespace web
