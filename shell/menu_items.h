#pragma once
// The main window's commands as the context menu lists them (menu_items): caption, shortcut key, state and
// command. The context menu and the in-window game menu both show these items; the shortcut keys run them
// whenever the main window has the keyboard.

#include <QString>

#include <array>
#include <functional>
#include <string_view>

namespace shell {

struct MenuItem {
    std::string_view name; // the control name, pm_1_about ... pm_14_exit
    QString caption;       // "-" for a separator
    int shortcut = 0;      // a Qt::Key without modifiers, or 0
    bool enabled = true;
    bool checked = false;
    std::function<void()> command;

    bool separator() const { return caption == QStringLiteral("-"); }
};

inline constexpr int menu_item_count = 13;
using MenuItems = std::array<MenuItem, menu_item_count>;

} // namespace shell
