#include "skin/skin_check.h"

#include "skin/paths.h"
#include "skin/picture.h"
#include "skin/skin_elements.h"
#include "skin/skin_file.h"
#include "skin/skin_loader.h"
#include "skin/skin_pictures.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <system_error>

namespace skin {
namespace {

using lcd::ElementId;

// What the program shows in place of a picture it cannot use, missing or undecodable alike, so the author
// knows where to look.
constexpr std::string_view for_element = "the program shows a red placeholder square";
constexpr std::string_view for_backdrop = "full screen shows no backdrop";
constexpr std::string_view for_logo = "full screen shows no logo";
constexpr std::string_view for_preview = "the splash screen shows no preview";

// The digit pictures are copied into the digit positions and never shown at their own place.
bool never_shown(ElementId id) {
    return id >= ElementId::im_panel_number_0 && id <= ElementId::im_panel_number_small_9;
}

std::string in_quotes(std::string_view text) {
    return "'" + std::string(text) + "'";
}

std::string hex(Colour colour) {
    char text[16];
    std::snprintf(text, sizeof text, "$%08x", static_cast<unsigned>(colour.value));
    return text;
}

class SkinChecker {
  public:
    SkinChecker(const std::filesystem::path& program_dir, SkinReport& report)
        : program_dir_(program_dir), folder_(resolve_path(program_dir, report.entry.path)),
          config_section_("Config.ini [Skin" + std::to_string(report.index) + "] "), entry_(report.entry),
          findings_(report.findings) {}

    void check() {
        if (matches_only_ignoring_case(program_dir_, entry_.path))
            add(Problem::case_only_match, config_section_ + "Path", 0,
                only_ignoring_case(entry_.path, folder_));
        // The preview is the splash screen's, not one of the skin's pictures.
        SkinPictures preview;
        picture(preview, config_section_ + "SkinPreviewImg", 0, entry_.preview, false, for_preview);

        const auto skin_file = skin_file_path(program_dir_, entry_);
        if (matches_only_ignoring_case(folder_, entry_.skin_file))
            add(Problem::case_only_match, config_section_ + "SkinFile", 0,
                only_ignoring_case(entry_.skin_file, skin_file));
        std::string why;
        const auto ini = IniFile::load(skin_file, &why);
        if (!ini) {
            add(Problem::missing_file, config_section_ + "SkinFile", 0,
                names(entry_.path + entry_.skin_file, skin_file) + ", which cannot be read (" + why +
                    "); the program says: " + skin_file_missing_message(entry_));
            return;
        }
        const auto from_skin_file = static_cast<std::ptrdiff_t>(findings_.size());
        const SkinFile file = read_skin_file(*ini);
        unit_size(*ini, file);
        integer(*ini, "Fullscreen", "BackdropStretch", 0);
        integer(*ini, "Fullscreen", "LogoPosition", file.logo_position);
        colour(*ini, "Fullscreen", "BgColor", file.bg_color, default_bg_color);
        colour(*ini, "Shaped", "TranspColor", file.transp_color, default_transp_color);
        written_names(*ini);
        absent_sections(*ini);
        // In the order the program takes the pictures, which share the skin's budget.
        for (std::size_t i = 0; i < file.images.size(); ++i)
            element(*ini, file, i);
        if (names_picture(file.backdrop_file))
            picture(pictures_, "[Fullscreen] BackdropFile", ini->key_line("Fullscreen", "BackdropFile"),
                    file.backdrop_file, false, for_backdrop);
        if (names_picture(file.logo_file))
            picture(pictures_, "[Fullscreen] LogoFile", ini->key_line("Fullscreen", "LogoFile"),
                    file.logo_file, true, for_logo);
        // In file order, and what the file lacks after what it has.
        std::stable_sort(findings_.begin() + from_skin_file, findings_.end(),
                         [](const Finding& a, const Finding& b) {
                             return (a.line == 0 ? INT_MAX : a.line) < (b.line == 0 ? INT_MAX : b.line);
                         });
    }

  private:
    void add(Problem problem, std::string where, int line, std::string detail) {
        findings_.push_back({problem, std::move(where), std::move(detail), line});
    }

    // A path as the file writes it, and the file or folder it names, as the author finds it from the
    // program folder.
    std::string names(std::string_view written, const std::filesystem::path& file) const {
        const auto relative = file.lexically_relative(program_dir_);
        return in_quotes(written) + " names " + (relative.empty() ? file : relative).generic_string();
    }

    std::string only_ignoring_case(std::string_view written, const std::filesystem::path& file) const {
        return names(written, file) + " only when letter case is ignored";
    }

    // The program takes a picture against its current folder, which is the program folder.
    void picture(SkinPictures& pictures, const std::string& where, int line, const std::string& name,
                 bool transparent, std::string_view stand_in) {
        const auto file = resolve_path(folder_, name);
        std::error_code error;
        if (!std::filesystem::exists(file, error)) {
            add(Problem::missing_picture, where, line,
                names(name, file) + ", which does not exist; " + std::string(stand_in));
            return;
        }
        if (matches_only_ignoring_case(folder_, name))
            add(Problem::case_only_match, where, line, only_ignoring_case(name, file));
        const PictureLoad& load = pictures.load(file, transparent);
        if (!load)
            add(load.over_budget ? Problem::over_budget : Problem::undecodable_picture, where, line,
                names(name, file) + ", which the program cannot use (" + load.error + "); " +
                    std::string(stand_in));
    }

    // A present value that is not an integer silently becomes the default.
    void integer(const IniFile& ini, const std::string& section, std::string_view key, int fallback) {
        const auto text = ini.find(section, key);
        if (text && !parse_integer(*text))
            add(Problem::invalid_number, "[" + section + "] " + std::string(key), ini.key_line(section, key),
                in_quotes(*text) + " is not an integer; " + std::to_string(fallback) + " is used");
    }

    void unit_size(const IniFile& ini, const SkinFile& file) {
        integer(ini, "Common", "GameWidth", SkinFile{}.game_width);
        integer(ini, "Common", "GameHeight", SkinFile{}.game_height);
        for (const auto& [key, value] :
             {std::pair{"GameWidth", file.game_width}, {"GameHeight", file.game_height}}) {
            if (value >= 1 && value <= max_client_side) continue;
            add(Problem::invalid_number, std::string("[Common] ") + key, ini.key_line("Common", key),
                std::to_string(value) + " is outside 1.." + std::to_string(max_client_side) + "; " +
                    std::to_string(std::clamp(value, 1, max_client_side)) + " is used");
        }
        const UnitSize unit = skin::unit_size(file);
        if (unit.shrunk) {
            const int width = std::clamp(file.game_width, 1, max_client_side);
            const int height = std::clamp(file.game_height, 1, max_client_side);
            const std::uint64_t frame = std::uint64_t(width) * std::uint64_t(height) * 4;
            // Listed where the first of the two is written.
            const int width_line = ini.key_line("Common", "GameWidth");
            const int height_line = ini.key_line("Common", "GameHeight");
            const int line = width_line == 0 || height_line == 0 ? std::max(width_line, height_line)
                                                                 : std::min(width_line, height_line);
            add(Problem::over_budget, "[Common] GameWidth, GameHeight", line,
                "a " + std::to_string(width) + " x " + std::to_string(height) + " unit needs a " +
                    std::to_string((frame + (1 << 20) - 1) >> 20) + " MB frame, more than the " +
                    std::to_string(picture_budget >> 20) + " MB a skin may take; the unit is made " +
                    std::to_string(unit.width) + " x " + std::to_string(unit.height));
        }
    }

    void colour(const IniFile& ini, const std::string& section, std::string_view key,
                const ColourSetting& setting, Colour fallback) {
        if (setting.colour) return;
        add(Problem::invalid_colour, "[" + section + "] " + std::string(key), ini.key_line(section, key),
            in_quotes(setting.text) + " is not a colour; " + hex(fallback) + " is used");
    }

    void element(const IniFile& ini, const SkinFile& file, std::size_t i) {
        const std::string section = "Image" + std::to_string(i + 1);
        const SkinElement& e = skin_elements[i];
        const ImageSection& image = file.images[i];
        const std::string name(lcd::element_name(e.id));
        if (!image.present) {
            add(Problem::missing_section, "[" + section + "]", 0,
                "no section for " + name + ": it gets no picture, place or size from this skin");
            return;
        }
        for (const char* key : {"Height", "Left", "Top", "Width"})
            integer(ini, section, key, 0);
        if (names_picture(image.filename))
            picture(pictures_, "[" + section + "] Filename", ini.key_line(section, "Filename"),
                    image.filename, e.transparent, for_element);

        const UnitSize unit = skin::unit_size(file);
        if (never_shown(e.id) || image.width <= 0 || image.height <= 0) return;
        // In 64 bits, so a huge Left or Width cannot wrap around into the unit.
        const std::int64_t right = std::int64_t{image.left} + image.width;
        const std::int64_t bottom = std::int64_t{image.top} + image.height;
        if (image.left >= 0 && image.top >= 0 && right <= unit.width && bottom <= unit.height) return;
        add(Problem::outside_unit, "[" + section + "]", ini.section_line(section),
            name + " at Left " + std::to_string(image.left) + ", Top " + std::to_string(image.top) +
                ", Width " + std::to_string(image.width) + ", Height " + std::to_string(image.height) +
                " reaches outside the " + std::to_string(unit.width) + " x " + std::to_string(unit.height) +
                " unit; the part outside is cut off");
    }

    // Sections and keys the program never reads, or reads only the first of.
    void written_names(const IniFile& ini) {
        for (const auto& section : ini.written()) {
            const std::string where = "[" + section.name + "]";
            if (!reads_section(section.name)) {
                add(Problem::unknown_name, where, section.line,
                    "the program reads no such section; it is ignored");
                continue;
            }
            if (section.repeats != 0) {
                add(Problem::repeated_name, where, section.line,
                    "written already on line " + std::to_string(section.repeats) +
                        "; the program reads the first and ignores this one whole");
                continue;
            }
            for (const auto& key : section.keys) {
                if (!reads_key(section.name, key.name))
                    add(Problem::unknown_name, where + " " + key.name, key.line,
                        "the program reads no such key; it is ignored");
                else if (key.repeats != 0)
                    add(Problem::repeated_name, where + " " + key.name, key.line,
                        "written already on line " + std::to_string(key.repeats) +
                            "; the program reads the first and ignores this one");
            }
        }
    }

    // A section the program reads but the file lacks (left out, or misspelt) leaves its keys at their
    // defaults.
    void absent_sections(const IniFile& ini) {
        const SkinFile defaults;
        const std::pair<const char*, std::string> sections[] = {
            {"Common", "the unit is " + std::to_string(defaults.game_width) + " x " +
                           std::to_string(defaults.game_height) + " pixels"},
            {"Fullscreen", "full screen has the background colour " + hex(default_bg_color) +
                               ", no backdrop or logo, and the unit at the top, centred"},
            {"Shaped", "the shaped window's see-through colour is " + hex(default_transp_color)},
        };
        for (const auto& [section, defaults_used] : sections)
            if (!ini.has_section(section))
                add(Problem::missing_section, "[" + std::string(section) + "]", 0,
                    "no such section, so the defaults apply: " + defaults_used);
    }

    const std::filesystem::path& program_dir_;
    const std::filesystem::path folder_;
    const std::string config_section_;
    const skin_entry& entry_;
    std::vector<Finding>& findings_;
    SkinPictures pictures_;
};

void list(std::string& out, const std::vector<Finding>& findings) {
    for (const Finding& f : findings)
        out += "  " + (f.line == 0 ? "" : "line " + std::to_string(f.line) + " ") + f.where + ": " +
               f.detail + "\n";
}

} // namespace

bool CheckReport::clean() const {
    return config.empty() &&
           std::ranges::all_of(skins, [](const SkinReport& s) { return s.findings.empty(); });
}

CheckReport check_skins(const std::filesystem::path& program_dir) {
    CheckReport report;
    if (matches_only_ignoring_case(program_dir, config_file_name))
        report.config.push_back(
            {Problem::case_only_match, std::string(config_file_name),
             "found only as '" +
                 config_file_path(program_dir).lexically_relative(program_dir).generic_string() +
                 "', by ignoring letter case"});
    std::string why;
    const auto config = IniFile::load(config_file_path(program_dir), &why);
    if (!config) {
        report.config.push_back({Problem::missing_file, std::string(config_file_name),
                                 why + "; the program says: " + std::string(config_missing_message)});
        return report;
    }
    const SkinList list = read_skin_list(*config);
    for (int n = 1; n <= list.skin_count; ++n) {
        SkinReport& skin = report.skins.emplace_back(SkinReport{n, list.entry(n), {}});
        SkinChecker(program_dir, skin).check();
    }
    return report;
}

std::string describe(const CheckReport& report) {
    std::string out;
    if (!report.config.empty()) {
        out += "Config.ini:\n";
        list(out, report.config);
    }
    std::size_t count = report.config.size();
    for (const SkinReport& skin : report.skins) {
        out += "Skin " + std::to_string(skin.index) + " " + in_quotes(skin.entry.name) + " (" +
               skin.entry.path + skin.entry.skin_file + "): ";
        out += skin.findings.empty() ? "clean\n" : std::to_string(skin.findings.size()) + " to fix\n";
        list(out, skin.findings);
        count += skin.findings.size();
    }
    out += count == 0 ? "Nothing to fix.\n" : std::to_string(count) + " to fix.\n";
    return out;
}

} // namespace skin
