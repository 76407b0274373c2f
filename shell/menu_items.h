#pragma once
// The main window's commands as the context menu lists them (menu_items): caption, shortcut key, state and
// command. The context menu and the in-window game menu both show these items; the shortcut keys run them
// whenever the main window has the keyboard.

#include <QString>

#include <array>
#include <functional>
#include <string_view>

namespace shell {

// An item as designed: its control name, its caption ("-" for a separator) and its shortcut key (a Qt::Key
// without modifiers, or 0). The main window gives each item its command.
struct MenuLine {
    std::string_view name;
    std::string_view caption;
    int shortcut = 0;
};

// The items in the order the menus show them.
inline constexpr std::array menu_lines = {
    MenuLine{"pm_1_about", "About...", Qt::Key_F1},
    MenuLine{"pm_2_readme", "View 'Readme.txt'", Qt::Key_F2},
    MenuLine{"pm_3_whatsnew", "View 'Whatsnew.txt'", Qt::Key_F3},
    MenuLine{"pm_4_manual", "View manual", Qt::Key_F4},
    MenuLine{"pm_5_n1", "-"},
    MenuLine{"pm_6_config", "Edit configuration file"},
    MenuLine{"pm_7_keys", "Key settings"},
    MenuLine{"pm_8_hiscore", "Reset Hiscores"},
    MenuLine{"pm_9_n2", "-"},
    MenuLine{"pm_10_fullscreen", "Display in fullscreen mode", Qt::Key_F12},
    MenuLine{"pm_11_splashscreen", "Display splash screen at startup"},
    MenuLine{"pm_13_n3", "-"},
    MenuLine{"pm_14_exit", "Exit", Qt::Key_Escape},
};

struct MenuItem {
    std::string_view name; // the control name, pm_1_about ... pm_14_exit
    QString caption;       // "-" for a separator
    int shortcut = 0;      // a Qt::Key without modifiers, or 0
    bool enabled = true;
    bool checked = false;
    std::function<void()> command;

    bool separator() const { return caption == QStringLiteral("-"); }
};

inline constexpr int menu_item_count = static_cast<int>(menu_lines.size());
using MenuItems = std::array<MenuItem, menu_item_count>;

} // namespace shell
