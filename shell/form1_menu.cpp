// The main window's commands: the menu items, their shortcut keys, the context menu and the in-window
// game menu of full-screen mode.

#include "core/stored_values.h"
#include "shell/context_menu.h"
#include "shell/form1.h"
#include "skin/skin_loader.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>

namespace shell {

// Copies menu_lines into menu_items_ by index, so menu_items_ must have at least as many slots.
// The loop then attaches commands by item name; a name that no item has ends with menu_item's
// exception. Items missing from the table keep an empty command, which run_shortcut skips.
void TForm1::fill_menu_items() {
    for (std::size_t i = 0; i < menu_lines.size(); ++i) {
        MenuItem& item = menu_items_[i];
        item.name = menu_lines[i].name;
        item.caption = QString::fromUtf8(menu_lines[i].caption);
        item.shortcut = menu_lines[i].shortcut;
    }
    const std::pair<std::string_view, void (TForm1::*)()> commands[] = {
        {"pm_1_about", &TForm1::pm_1_aboutClick},
        {"pm_2_readme", &TForm1::pm_2_readmeClick},
        {"pm_3_whatsnew", &TForm1::pm_3_whatsnewClick},
        {"pm_4_manual", &TForm1::pm_4_manualClick},
        {"pm_6_config", &TForm1::pm_6_configClick},
        {"pm_7_keys", &TForm1::pm_7_keysClick},
        {"pm_8_hiscore", &TForm1::pm_8_hiscoreClick},
        {"pm_10_fullscreen", &TForm1::pm_10_fullscreenClick},
        {"pm_11_splashscreen", &TForm1::pm_11_splashscreenClick},
        {"pm_14_exit", &TForm1::pm_14_exitClick},
    };
    for (const auto& [name, click] : commands)
        menu_item(name).command = [this, click] { (this->*click)(); };
    // The command stays bound but disabled, so neither its shortcut nor a game-menu row runs it.
    menu_item("pm_3_whatsnew").enabled = false;
    menu_item("pm_10_fullscreen").checked = fullscreen_mode_;
}

// A linear search that throws when no item has the name, so a misspelled name fails at once.
MenuItem& TForm1::menu_item(std::string_view name) {
    for (MenuItem& item : menu_items_)
        if (item.name == name) return item;
    throw std::logic_error("no menu item " + std::string(name));
}

// Only the first item with this shortcut counts. A match returns true even when that item is
// disabled or has no command, so the key is taken either way; false means no item uses the key.
bool TForm1::run_shortcut(int key) {
    for (const MenuItem& item : menu_items_) {
        if (item.shortcut != key) continue;
        if (item.enabled && item.command) item.command();
        return true;
    }
    return false;
}

void TForm1::contextMenuEvent(QContextMenuEvent* event) {
    // The menu takes the pointer and the keyboard until it closes, releases included.
    forget_presses();
    // Runs before the menu shows, so the splash tick is current and an open game menu does not
    // stay under the context menu.
    pm_0_menuPopup();
    // Full screen covers the panels, so its menu may open over them.
    pm_0_menu(this, menu_items_, event->globalPos(),
              fullscreen_mode_ ? std::optional(screen_rect()) : std::nullopt);
}

void TForm1::pm_0_menuPopup() {
    // Re-read from the settings store each time the menu opens, so the tick follows the stored
    // choice.
    menu_item("pm_11_splashscreen").checked =
        settings_store_.read_boolean(core::stored::splash_screen.name, splash_checkbox_);
    if (fullscreen_mode_ && game_menu_open_) close_game_menu();
}

void TForm1::open_document(const QString& file_name) {
    // Named as shipped, against the current folder, which is the program's own.
    links_.open(QUrl::fromLocalFile(QDir::current().absoluteFilePath(file_name)));
}

void TForm1::pm_1_aboutClick() {
    if (dialogs_.show_about) dialogs_.show_about();
}

void TForm1::pm_2_readmeClick() {
    open_document(QStringLiteral("Readme.txt"));
}

void TForm1::pm_3_whatsnewClick() {
    open_document(QStringLiteral("Whatsnew.txt"));
}

void TForm1::pm_4_manualClick() {
    if (dialogs_.show_manual) dialogs_.show_manual();
}

void TForm1::pm_6_configClick() {
    open_document(QStringLiteral("Config.ini"));
}

void TForm1::pm_7_keysClick() {
    if (!dialogs_.show_keys) return;
    // The main window stays disabled until the dialog's closed() signal, which run() connects to
    // setEnabled(true).
    setEnabled(false);
    dialogs_.show_keys();
}

void TForm1::pm_8_hiscoreClick() {
    // Both scores are cleared in memory and in the store. The beep is the only sign that the
    // command ran.
    unit_.hiscore_a = 0;
    settings_store_.write_integer(core::stored::high_scores[0].name, 0);
    unit_.hiscore_b = 0;
    settings_store_.write_integer(core::stored::high_scores[1].name, 0);
    QApplication::beep();
}

void TForm1::pm_10_fullscreenClick() {
    fullscreen_mode_ = !fullscreen_mode_;
    menu_item("pm_10_fullscreen").checked = fullscreen_mode_;
    // The game menu is closed before the window is parked and the skin reloaded, so its panel is
    // back to the closed size in both modes.
    close_game_menu();
    settings_store_.write_boolean(core::stored::fullscreen_mode.name, fullscreen_mode_);
    park_window();
    set_see_through(!fullscreen_mode_);
    Gfx_Init_Skin(skin_index_);
    place_window();
}

void TForm1::pm_11_splashscreenClick() {
    MenuItem& item = menu_item("pm_11_splashscreen");
    item.checked = !item.checked;
    settings_store_.write_boolean(core::stored::splash_screen.name, item.checked);
}

void TForm1::pm_14_exitClick() {
    end_program();
}

void TForm1::btn_game_menu_topClick() {
    game_menu_open_ = !game_menu_open_;
    Vid_Display_Game_Menu();
}

void TForm1::close_game_menu() {
    game_menu_open_ = false;
    Vid_Display_Game_Menu();
}

// Rebuilds the menu on every opening, so ticks and enabled states follow the items. The open
// background is 256 × 32 × (menu_item_count + 1): the title bar plus one row per item. The closed
// size comes from the skin and shows only the symbol.
void TForm1::Vid_Display_Game_Menu() {
    lcd::Element& panel = lcd_.element(lcd::ElementId::btn_game_menu_background);
    if (game_menu_open_) {
        game_menu_.open(menu_items_);
        panel.width = game_menu_width;
        panel.height = game_menu_open_height;
    } else {
        game_menu_.close();
        panel.width = skin::game_menu_closed_width;
        panel.height = skin::game_menu_closed_height;
    }
    refresh();
    update(GameMenu::area());
}

} // namespace shell
