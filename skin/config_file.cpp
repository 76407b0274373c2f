/*
 * Reads Config.ini's skin list and manual settings through IniFile, each file-based overload
 * loading the file and handing it to the IniFile-based one, which fills in a default for every
 * missing key.
 */
#include "skin/config_file.h"

#include "skin/paths.h"

#include <algorithm>

namespace skin {

std::string with_trailing_delimiter(std::string path) {
    // Skins\Blue gains a backslash; Skins/Blue/ is kept as it is.
    if (path.empty() || (path.back() != '\\' && path.back() != '/')) path += '\\';
    return path;
}

std::filesystem::path config_file_path(const std::filesystem::path& program_dir) {
    return resolve_path(program_dir, config_file_name);
}

SkinList read_skin_list(const IniFile& config) {
    SkinList list;
    // Without Common/Skins two skins are assumed; a count of 120 is cut to 99 and a negative one
    // to 0, and the loop below reads exactly that many sections, so skin_count matches skin_list's
    // size.
    list.skin_count = std::clamp(config.read_integer("Common", "Skins", 2), 0, max_skin_count);
    for (int n = 1; n <= list.skin_count; ++n) {
        const std::string section = "Skin" + std::to_string(n);
        skin_entry entry;
        // Skin 3 with no Path defaults to Graphics\Skin3\.
        entry.path = with_trailing_delimiter(
            config.read_string(section, "Path", "Graphics\\Skin" + std::to_string(n) + "\\"));
        entry.name = config.read_string(section, "Name", "Nameless Skin");
        entry.skin_file = config.read_string(section, "SkinFile", "Skin.ini");
        entry.preview = config.read_string(section, "SkinPreviewImg", "SkinPreview.png");
        list.skin_list.push_back(std::move(entry));
    }
    return list;
}

std::string config_failure_message(const LoadError& error) {
    return "Configuration file (" + std::string(config_file_name) + ") " + error.for_player() +
           ". Please reinstall the game.";
}

std::optional<SkinList> read_skin_list(const std::filesystem::path& program_dir, LoadError* error) {
    const auto config = IniFile::load(config_file_path(program_dir), error);
    if (!config) return std::nullopt;
    return read_skin_list(*config);
}

ManualSettings read_manual_settings(const IniFile& config) {
    const ManualSettings defaults;
    ManualSettings settings;
    settings.manual_dir =
        with_trailing_delimiter(config.read_string("Manual", "ManualDir", defaults.manual_dir));
    settings.manual_height = config.read_integer("Manual", "ManualHeight", defaults.manual_height);
    settings.manual_width = config.read_integer("Manual", "ManualWidth", defaults.manual_width);
    return settings;
}

ManualSettings read_manual_settings(const std::filesystem::path& program_dir) {
    const auto config = IniFile::load(config_file_path(program_dir));
    // Unlike read_skin_list, a load failure here is not reported; the defaults stand in.
    return config ? read_manual_settings(*config) : ManualSettings{};
}

} // namespace skin
