#pragma once
// The game menu's picture as PNG bytes, drawn when the program is built (assets/menu_picture) so that
// making it at run time needs no font.

#include <span>

namespace shell {

std::span<const unsigned char> game_menu_picture_png();

} // namespace shell
