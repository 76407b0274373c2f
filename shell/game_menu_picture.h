#pragma once
// The built-in picture of the in-window game menu, 256 by 512 pixels: a title bar of 32 rows with the menu
// symbol, over a panel of 80 % black. The element that carries it shows as much as its own size lets
// through: the symbol alone while the menu is closed, the whole panel while it is open, when the menu writes
// its title and rows over it.

#include "lcd/lcd.h"

namespace shell {

// Made once, from the title bar's pixels the program is built with and the panel's colour.
lcd::Picture game_menu_picture();
// Gives the game-menu button's background its built-in picture, the one picture of the main window that
// comes from no skin. The window, the skin renderer and the checks that compose its frame all start so.
void give_game_menu_picture(lcd::Lcd& window);

} // namespace shell
