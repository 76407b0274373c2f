#pragma once
// The game menu picture's title bar, its top rows, as premultiplied ARGB pixels row after row: drawn when
// the program is built (assets/menu_picture). Below the title bar the picture is one colour, the panel's.

#include <cstdint>
#include <span>

namespace shell {

inline constexpr int game_menu_picture_width = 256;
inline constexpr int game_menu_picture_height = 512;
inline constexpr int game_menu_title_bar_rows = 32;
// Black at 80 % (alpha 204), premultiplied.
inline constexpr std::uint32_t game_menu_panel_pixel = 0xcc000000;

std::span<const std::uint32_t> game_menu_title_bar();

} // namespace shell
