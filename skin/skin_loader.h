#pragma once
// Applying a skin to the main window's elements (Gfx_Init_Skin): every element of the skin gets its
// picture, place and size; full-screen mode adds the backdrop, the logo, the offsets and the game-menu
// button; windowed mode makes the ground a see-through colour key. The window itself is sized, coloured
// and shaped by its caller from the returned look, and placed afterwards.

#include "lcd/lcd.h"
#include "skin/config_file.h"
#include "skin/ini_file.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace skin {

inline constexpr Colour default_bg_color{0x00be7846};
inline constexpr Colour default_transp_color{0x00ff00ff};
// A unit larger than this on a side is taken as a typing error, not a request for gigabytes of frame.
inline constexpr int max_client_side = 16384;

struct SkinFile;

// The unit's size: GameWidth by GameHeight, each within 1..max_client_side, made smaller in proportion
// (shrunk) where its frame would take more than picture_budget.
struct UnitSize {
    int width = 0;
    int height = 0;
    bool shrunk = false;
};
UnitSize unit_size(const SkinFile& file);

// The closed size of the game-menu button's background; the open menu enlarges it.
inline constexpr int game_menu_closed_width = 36;
inline constexpr int game_menu_closed_height = 32;

struct SkinLook {
    int client_width = lcd::designed_client_width;
    int client_height = lcd::designed_client_height;
    Colour background{0x00ffffff};
    // Windowed mode: every pixel of exactly the background colour is see-through and lets the pointer
    // through.
    bool colour_key = true;
    // Full screen: the backdrop fills the window rather than sitting centred at its own size.
    bool backdrop_stretch = false;
};

struct SkinApplied {
    // Nothing when the skin description file is missing: the window was left as it was.
    std::optional<SkinLook> look;
    // For the user, in order: the missing skin file, or colours that are not valid integers (the skin is
    // applied with that colour's default, so the unit still starts).
    std::vector<std::string> messages;
};

// Applies skin `entry` to `window`. Its description file is found below `program_dir`; its pictures are
// taken from the skin's folder relative to the current folder (the same when the program runs from its own
// folder). Each picture file is decoded once and shared by the elements that name it; the unit's pictures
// come before the backdrop and the logo in picture_budget. An element whose picture is missing, cannot be
// decoded or would not fit in what is left of the budget gets the placeholder; a backdrop or logo in that
// case is left out. A file that exists but gives no picture also gets a warning line on standard error
// naming it. The digit positions show again the glyphs they showed, in the skin's pictures.
SkinApplied Gfx_Init_Skin(lcd::Lcd& window, const std::filesystem::path& program_dir, const skin_entry& entry,
                          bool fullscreen_mode, int screen_width, int screen_height);

} // namespace skin
