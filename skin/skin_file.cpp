/*
 * Reads a skin description file into a SkinFile, using a default for every absent key. It also
 * tells which sections and keys that reading uses, so the skin check can report the others. Names
 * are compared with ASCII letters folded to lower case. load_skin_file opens the INI file and
 * hands it to read_skin_file. The path and message helpers join the entry's folder and file name
 * as written.
 */
#include "skin/skin_file.h"

#include "skin/paths.h"

#include <algorithm>
#include <vector>

namespace skin {
namespace {

// The names read_skin_file asks for; a key added there belongs here too, or the skin check calls it unknown.
struct KnownSection {
    std::string_view name;
    std::vector<std::string_view> keys;
};
const std::vector<std::string_view> image_keys = {"Filename", "Height", "Left", "Top", "Width"};
const KnownSection known_sections[] = {
    {"Common", {"GameHeight", "GameWidth"}},
    {"Fullscreen",
     {"BackdropFile", "BackdropStretch", "BgColor", "GameOffsetX", "GameOffsetY", "LogoFile",
      "LogoPosition"}},
    {"Shaped", {"TranspColor"}},
};

// Only A to Z are folded, so "IMAGE1" matches "Image1" while every other byte must be equal. The
// four-iterator std::equal makes names of different length never match.
bool same_name(std::string_view a, std::string_view b) {
    const auto fold = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [&](char x, char y) { return fold(x) == fold(y); });
}

// Builds each name from Image1 up to Image<skin_element_count> and compares it. "Image01" fails
// because no generated name has a leading zero.
bool is_image_section(std::string_view section) {
    for (std::size_t n = 1; n <= lcd::skin_element_count; ++n)
        if (same_name(section, "Image" + std::to_string(n))) return true;
    return false;
}

// Gives a pointer into the static table, which lives as long as the program, or nullptr when no
// entry matches.
const KnownSection* known_section(std::string_view section) {
    const auto it = std::find_if(std::begin(known_sections), std::end(known_sections),
                                 [&](const KnownSection& s) { return same_name(s.name, section); });
    return it == std::end(known_sections) ? nullptr : &*it;
}

ColourSetting read_colour(const IniFile& file, std::string_view section, std::string_view key,
                          std::string_view default_text) {
    ColourSetting setting;
    setting.text = file.read_string(section, key, default_text);
    setting.colour = parse_colour(setting.text);
    return setting;
}

OffsetSetting read_offset(const IniFile& file, std::string_view key) {
    OffsetSetting setting;
    setting.text = file.read_string("Fullscreen", key, "Center");
    // Text that is no integer, such as the default "Center", leaves `integer` empty, so offset_or
    // uses its fallback. An integer is clamped: -2000000 becomes -1048576, since max_position is 1
    // << 20.
    if (const auto integer = parse_integer(setting.text)) setting.integer = clamped_position(*integer);
    return setting;
}

int read_position(const IniFile& file, std::string_view section, std::string_view key) {
    return clamped_position(file.read_integer(section, key, 0));
}

} // namespace

int clamped_position(int value) {
    return std::clamp(value, -max_position, max_position);
}

bool names_picture(std::string_view file_name) {
    return !file_name.empty() && file_name != no_picture;
}

SkinFile read_skin_file(const IniFile& file) {
    SkinFile skin;
    skin.game_height = file.read_integer("Common", "GameHeight", skin.game_height);
    skin.game_width = file.read_integer("Common", "GameWidth", skin.game_width);

    skin.backdrop_file = file.read_string("Fullscreen", "BackdropFile", no_picture);
    // Only the low byte counts: 256 reads as off, 257 as on.
    skin.backdrop_stretch = (file.read_integer("Fullscreen", "BackdropStretch", 0) & 0xff) != 0;
    // The default text is used only when the key is absent. A written but invalid colour leaves
    // `colour` empty for the loader to report.
    skin.bg_color = read_colour(file, "Fullscreen", "BgColor", "$00be7846");
    skin.game_offset_x = read_offset(file, "GameOffsetX");
    skin.game_offset_y = read_offset(file, "GameOffsetY");
    skin.logo_file = file.read_string("Fullscreen", "LogoFile", no_picture);
    skin.logo_position = file.read_integer("Fullscreen", "LogoPosition", skin.logo_position);

    skin.transp_color = read_colour(file, "Shaped", "TranspColor", "$00ff00ff");

    // Every element is read whether or not its section exists. A missing section yields an empty
    // filename and zero place and size.
    for (std::size_t i = 0; i < skin.images.size(); ++i) {
        const std::string section = "Image" + std::to_string(i + 1);
        ImageSection& image = skin.images[i];
        // Set by the section alone, even when it holds none of the keys.
        image.present = file.has_section(section);
        image.filename = file.read_string(section, "Filename", "");
        image.height = read_position(file, section, "Height");
        image.left = read_position(file, section, "Left");
        image.top = read_position(file, section, "Top");
        image.width = read_position(file, section, "Width");
    }
    return skin;
}

bool reads_section(std::string_view section) {
    return is_image_section(section) || known_section(section) != nullptr;
}

bool reads_key(std::string_view section, std::string_view key) {
    const auto named = [&](const std::vector<std::string_view>& keys) {
        return std::any_of(keys.begin(), keys.end(), [&](std::string_view k) { return same_name(k, key); });
    };
    if (is_image_section(section)) return named(image_keys);
    const KnownSection* known = known_section(section);
    // A section that is neither an image section nor in the table reads no key at all.
    return known != nullptr && named(known->keys);
}

std::optional<SkinFile> load_skin_file(const std::filesystem::path& file, LoadError* error) {
    const auto ini = IniFile::load(file, error);
    if (!ini) return std::nullopt;
    return read_skin_file(*ini);
}

std::filesystem::path skin_file_path(const std::filesystem::path& program_dir, const skin_entry& entry) {
    // The folder and file name are joined as text with no separator added. resolve_path then finds
    // the file below program_dir.
    return resolve_path(program_dir, entry.path + entry.skin_file);
}

std::string skin_file_failure_message(const skin_entry& entry, const LoadError& error) {
    return "Skin configuration file (" + entry.path + entry.skin_file + ") " + error.for_player() +
           ". Please reinstall the skin.";
}

} // namespace skin
