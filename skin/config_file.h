#pragma once
// The program's own configuration file, Config.ini in the program folder: the skins the user can choose
// and the manual viewer's folder and size. The file is only read, each time within one call.

#include "skin/ini_file.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace skin {

inline constexpr std::string_view config_file_name = "Config.ini";
inline constexpr std::string_view config_missing_message =
    "Configuration file (Config.ini) not found. Please reinstall the game.";
// What the player is told when Config.ini gives no skin list: config_missing_message, or for a file too
// large to be one "Configuration file (Config.ini) is too large (over 4 MB). Please reinstall the game."
std::string config_failure_message(const LoadError& error);
inline constexpr int max_skin_count = 99;

// One skin as declared in section Skin<N>; the texts are kept as written (backslashes included).
struct skin_entry {
    std::string path; // the skin's folder, always ending in a path delimiter
    std::string name;
    std::string skin_file;
    std::string preview;
};

struct SkinList {
    std::vector<skin_entry> skin_list;
    // The number of skins declared by Common/Skins, limited to 0..99; always skin_list.size().
    int skin_count = 0;

    // skin_index counts from 1, as the user and the settings store do.
    const skin_entry& entry(int skin_index) const {
        return skin_list.at(static_cast<std::size_t>(skin_index - 1));
    }
};

struct ManualSettings {
    std::string manual_dir = "Graphics\\Manual\\";
    int manual_height = 430;
    int manual_width = 640;
};

// A backslash is appended unless the text already ends with a path delimiter, so "" becomes "\".
std::string with_trailing_delimiter(std::string path);

// Config.ini in the program folder, found without regard to case.
std::filesystem::path config_file_path(const std::filesystem::path& program_dir);

SkinList read_skin_list(const IniFile& config);
// Nothing when Config.ini is missing or unreadable; `error`, when given, then receives why, for
// config_failure_message.
std::optional<SkinList> read_skin_list(const std::filesystem::path& program_dir, LoadError* error = nullptr);

ManualSettings read_manual_settings(const IniFile& config);
// A missing file gives the defaults.
ManualSettings read_manual_settings(const std::filesystem::path& program_dir);

} // namespace skin
