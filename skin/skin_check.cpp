#include "skin/skin_check.h"

#include "skin/paths.h"
#include "skin/picture.h"
#include "skin/skin_elements.h"
#include "skin/skin_file.h"
#include "skin/skin_loader.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <system_error>

namespace skin {
namespace {

using lcd::ElementId;

// What the program shows in place of a picture it cannot use, so the author knows where to look.
struct StandIn {
    std::string_view when_missing;
    std::string_view when_undecodable;
};

constexpr std::string_view placeholder = "the program shows a red placeholder square";
constexpr StandIn for_element{placeholder, placeholder};
constexpr StandIn for_backdrop{"full screen shows no backdrop",
                               "full screen shows a red placeholder square as the backdrop"};
constexpr StandIn for_logo{"full screen shows no logo",
                           "full screen shows a red placeholder square as the logo"};
constexpr StandIn for_preview{"the splash screen shows no preview", "the splash screen shows no preview"};

// The digit pictures are copied into the digit positions and never shown at their own place.
bool never_shown(ElementId id) {
    return id >= ElementId::im_panel_number_0 && id <= ElementId::im_panel_number_small_9;
}

std::string in_quotes(std::string_view text) {
    return "'" + std::string(text) + "'";
}

std::string on_disk(const std::filesystem::path& found, const std::filesystem::path& base) {
    return in_quotes(found.lexically_relative(base).generic_string());
}

class SkinChecker {
  public:
    SkinChecker(const std::filesystem::path& program_dir, SkinReport& report)
        : program_dir_(program_dir), folder_(resolve_path(program_dir, report.entry.path)),
          config_section_("Config.ini [Skin" + std::to_string(report.index) + "] "), entry_(report.entry),
          findings_(report.findings) {}

    void check() {
        if (matches_only_ignoring_case(program_dir_, entry_.path))
            add(Problem::case_only_match, config_section_ + "Path",
                in_quotes(entry_.path) + " is found only as " + on_disk(folder_, program_dir_) +
                    ", by ignoring letter case");
        picture(config_section_ + "SkinPreviewImg", entry_.preview, false, for_preview);

        if (matches_only_ignoring_case(folder_, entry_.skin_file))
            add(Problem::case_only_match, config_section_ + "SkinFile",
                in_quotes(entry_.skin_file) + " is found only as " +
                    on_disk(resolve_path(folder_, entry_.skin_file), folder_) + ", by ignoring letter case");
        std::string why;
        const auto ini = IniFile::load(skin_file_path(program_dir_, entry_), &why);
        if (!ini) {
            add(Problem::missing_file, entry_.path + entry_.skin_file,
                why + "; the program says: " + skin_file_missing_message(entry_));
            return;
        }
        const SkinFile file = read_skin_file(*ini);
        unit_size(*ini, file);
        integer(*ini, "Fullscreen", "BackdropStretch", 0);
        integer(*ini, "Fullscreen", "LogoPosition", file.logo_position);
        colour("[Fullscreen] BgColor", file.bg_color, default_bg_color);
        colour("[Shaped] TranspColor", file.transp_color, default_transp_color);
        if (names_picture(file.backdrop_file))
            picture("[Fullscreen] BackdropFile", file.backdrop_file, false, for_backdrop);
        if (names_picture(file.logo_file)) picture("[Fullscreen] LogoFile", file.logo_file, true, for_logo);
        for (std::size_t i = 0; i < file.images.size(); ++i)
            element(*ini, file, i);
        unknown_names(*ini);
    }

  private:
    void add(Problem problem, std::string where, std::string detail) {
        findings_.push_back({problem, std::move(where), std::move(detail)});
    }

    // The program takes a picture against its current folder, which is the program folder.
    void picture(const std::string& where, const std::string& name, bool transparent, const StandIn& use) {
        const auto file = resolve_path(folder_, name);
        std::error_code error;
        if (!std::filesystem::exists(file, error)) {
            add(Problem::missing_picture, where,
                in_quotes(entry_.path + name) + " not found; " + std::string(use.when_missing));
            return;
        }
        if (matches_only_ignoring_case(folder_, name))
            add(Problem::case_only_match, where,
                in_quotes(name) + " is found only as " + on_disk(file, folder_) +
                    ", by ignoring letter case");
        const PictureLoad load = load_picture(file, transparent);
        if (!load)
            add(Problem::undecodable_picture, where, load.error + "; " + std::string(use.when_undecodable));
    }

    // A present value that is not an integer silently becomes the default.
    void integer(const IniFile& ini, const std::string& section, std::string_view key, int fallback) {
        const auto text = ini.find(section, key);
        if (text && !parse_integer(*text))
            add(Problem::invalid_number, "[" + section + "] " + std::string(key),
                in_quotes(*text) + " is not an integer; " + std::to_string(fallback) + " is used");
    }

    void unit_size(const IniFile& ini, const SkinFile& file) {
        integer(ini, "Common", "GameWidth", SkinFile{}.game_width);
        integer(ini, "Common", "GameHeight", SkinFile{}.game_height);
        for (const auto& [key, value] :
             {std::pair{"GameWidth", file.game_width}, {"GameHeight", file.game_height}}) {
            if (value >= 1 && value <= max_client_side) continue;
            add(Problem::invalid_number, std::string("[Common] ") + key,
                std::to_string(value) + " is outside 1.." + std::to_string(max_client_side) + "; " +
                    std::to_string(std::clamp(value, 1, max_client_side)) + " is used");
        }
    }

    void colour(const std::string& where, const ColourSetting& setting, Colour fallback) {
        if (setting.colour) return;
        char hex[16];
        std::snprintf(hex, sizeof hex, "$%08x", static_cast<unsigned>(fallback.value));
        add(Problem::invalid_colour, where,
            in_quotes(setting.text) + " is not a colour; " + hex + " is used");
    }

    void element(const IniFile& ini, const SkinFile& file, std::size_t i) {
        const std::string section = "Image" + std::to_string(i + 1);
        const SkinElement& e = skin_elements[i];
        const ImageSection& image = file.images[i];
        const std::string name(lcd::element_name(e.id));
        if (!image.present) {
            add(Problem::missing_section, "[" + section + "]",
                "no section for " + name + ": it gets no picture, place or size from this skin");
            return;
        }
        for (const char* key : {"Height", "Left", "Top", "Width"})
            integer(ini, section, key, 0);
        if (names_picture(image.filename))
            picture("[" + section + "] Filename", image.filename, e.transparent, for_element);

        const int unit_width = std::clamp(file.game_width, 1, max_client_side);
        const int unit_height = std::clamp(file.game_height, 1, max_client_side);
        if (never_shown(e.id) || image.width <= 0 || image.height <= 0) return;
        // In 64 bits, so a huge Left or Width cannot wrap around into the unit.
        const std::int64_t right = std::int64_t{image.left} + image.width;
        const std::int64_t bottom = std::int64_t{image.top} + image.height;
        if (image.left >= 0 && image.top >= 0 && right <= unit_width && bottom <= unit_height) return;
        add(Problem::outside_unit, "[" + section + "]",
            name + " at Left " + std::to_string(image.left) + ", Top " + std::to_string(image.top) +
                ", Width " + std::to_string(image.width) + ", Height " + std::to_string(image.height) +
                " reaches outside the " + std::to_string(unit_width) + " x " + std::to_string(unit_height) +
                " unit; the part outside is cut off");
    }

    void unknown_names(const IniFile& ini) {
        for (const auto& section : ini.written()) {
            if (!reads_section(section.name)) {
                add(Problem::unknown_name, "[" + section.name + "]",
                    "the program reads no such section; it is ignored");
                continue;
            }
            for (const auto& key : section.keys)
                if (!reads_key(section.name, key))
                    add(Problem::unknown_name, "[" + section.name + "] " + key,
                        "the program reads no such key; it is ignored");
        }
    }

    const std::filesystem::path& program_dir_;
    const std::filesystem::path folder_;
    const std::string config_section_;
    const skin_entry& entry_;
    std::vector<Finding>& findings_;
};

void list(std::string& out, const std::vector<Finding>& findings) {
    for (const Finding& f : findings)
        out += "  " + f.where + ": " + f.detail + "\n";
}

} // namespace

bool CheckReport::clean() const {
    return config.empty() &&
           std::ranges::all_of(skins, [](const SkinReport& s) { return s.findings.empty(); });
}

CheckReport check_skins(const std::filesystem::path& program_dir) {
    CheckReport report;
    if (matches_only_ignoring_case(program_dir, config_file_name))
        report.config.push_back({Problem::case_only_match, std::string(config_file_name),
                                 "found only as " + on_disk(config_file_path(program_dir), program_dir) +
                                     ", by ignoring letter case"});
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
