#pragma once
// A skin description file (Skin.ini by default) in the skin's folder: the unit's size, the full-screen
// layout, the see-through colour of the shaped window and the picture, place and size of each of the 104
// elements in skin_elements. Reading never fails; what a value means is for the skin loader to apply.

#include "lcd/element_id.h"
#include "skin/config_file.h"
#include "skin/ini_file.h"

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace skin {

// "nil" and the empty text both say that no picture is named.
inline constexpr std::string_view no_picture = "nil";
bool names_picture(std::string_view file_name);

// A colour as written, and the colour when the text is a valid integer. An invalid colour is an error the
// loader reports; it never falls back to the default.
struct ColourSetting {
    std::string text;
    std::optional<Colour> colour;
};

// An element's Left, Top, Width and Height and the offsets GameOffsetX and GameOffsetY are taken within
// -max_position..max_position: a million pixels is past any unit or screen, and an offset, a place and a
// size added up stay far inside an int.
inline constexpr int max_position = 1 << 20;
int clamped_position(int value);

// GameOffsetX/GameOffsetY: an integer or any other text ("Center").
struct OffsetSetting {
    std::string text;
    std::optional<int> integer; // within max_position

    // The integer when it is one other than 0; otherwise `fallback` (centred or at the edge).
    int offset_or(int fallback) const { return integer && *integer != 0 ? *integer : fallback; }
};

// Places and sizes within max_position.
struct ImageSection {
    bool present = false; // the file has a section Image<N>
    std::string filename;
    int height = 0;
    int left = 0;
    int top = 0;
    int width = 0;
};

struct SkinFile {
    int game_height = 683;
    int game_width = 314;

    std::string backdrop_file{no_picture};
    bool backdrop_stretch = false; // on when the low 8 bits of BackdropStretch are not all zero
    ColourSetting bg_color;
    OffsetSetting game_offset_x;
    OffsetSetting game_offset_y;
    std::string logo_file{no_picture};
    int logo_position = 1; // 0 top left, 1 top right, 2 bottom left, 3 bottom right

    ColourSetting transp_color;

    // images[N - 1] is section Image<N>, for element skin_elements[N - 1].
    std::array<ImageSection, lcd::skin_element_count> images;
};

SkinFile read_skin_file(const IniFile& file);
// Whether read_skin_file reads the section, or the key in it (names without regard to case). "Image1" to
// "Image104" are read; "Image01" and "Image105" are not.
bool reads_section(std::string_view section);
bool reads_key(std::string_view section, std::string_view key);
// Nothing when the file is missing or unreadable; `error`, when given, then receives why.
std::optional<SkinFile> load_skin_file(const std::filesystem::path& file, LoadError* error = nullptr);

// Program folder + the skin's folder + its skin file, found without regard to case.
std::filesystem::path skin_file_path(const std::filesystem::path& program_dir, const skin_entry& entry);
// "Skin configuration file (Graphics\Skin1\Skin.ini) not found. Please reinstall the skin.", or for a file
// too large to be one "... (Graphics\Skin1\Skin.ini) is too large (over 4 MB). Please reinstall the skin."
std::string skin_file_failure_message(const skin_entry& entry, const LoadError& error = {});

} // namespace skin
