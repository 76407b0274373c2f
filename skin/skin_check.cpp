/*
 * Checks each skin that Config.ini declares, reading it the way the program does, and reports what
 * its author should fix. check_skins loads Config.ini, then runs one SkinChecker per declared
 * skin. Each checker first checks the skin's entry in Config.ini and reads its skin file, then
 * checks the file's numbers, colours, names, sections and pictures, and sorts its findings by
 * line. All of a skin's pictures go through the checker's one SkinPictures, so they share the
 * skin's budget in the order the program takes them. describe turns the report into text, and list
 * merges runs of the same finding on consecutive Image sections into one line.
 */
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
#include <optional>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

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
    // Every id whose value falls between these two counts, so this test depends on the digit
    // elements being contiguous in ElementId.
    return id >= ElementId::im_panel_number_0 && id <= ElementId::im_panel_number_small_9;
}

// N of a section [Image<N>] the program reads, in any letter case; 0 for any other section.
int image_number(std::string_view section) {
    // OR-ing with 0x20 lowers an ASCII capital, so "Image12" and "IMAGE12" both pass. substr(5)
    // skips the five letters of "Image", which turns "IMAGE12" into 12. The size test leaves at
    // least one character after them, and a tail that does not parse gives 0.
    if (!reads_section(section) || section.size() < 6 || (section[0] | 0x20) != 'i') return 0;
    return parse_integer(section.substr(5)).value_or(0);
}

std::string in_quotes(std::string_view text) {
    return "'" + std::string(text) + "'";
}

std::string hex(Colour colour) {
    char text[16];
    // The 16-byte buffer holds "$", eight hex digits and the terminator; a value of 0xFF00FF
    // prints as "$00ff00ff".
    std::snprintf(text, sizeof text, "$%08x", static_cast<unsigned>(colour.value));
    return text;
}

// In the order of the file's lines, and what the file lacks after what it has.
void in_line_order(std::vector<Finding>::iterator begin, std::vector<Finding>::iterator end) {
    std::stable_sort(begin, end, [](const Finding& a, const Finding& b) {
        return (a.line == 0 ? INT_MAX : a.line) < (b.line == 0 ? INT_MAX : b.line);
    });
}

// Checks one skin, appending straight to its SkinReport's findings through the references it
// holds. check_skins builds one for a single call of check.
class SkinChecker {
  public:
    // For skin 3, config_section_ is "Skin3"; folder_ is the skin's Path resolved against the
    // program folder.
    SkinChecker(const std::filesystem::path& program_dir, const IniFile& config, SkinReport& report)
        : program_dir_(program_dir), config_(config), folder_(resolve_path(program_dir, report.entry.path)),
          config_section_("Skin" + std::to_string(report.index)), index_(report.index), entry_(report.entry),
          findings_(report.findings) {}

    void check() {
        const auto ini = entry_and_skin_file();
        // With no readable skin file, only the Config.ini findings remain.
        if (!ini) return;
        // Stored as a count rather than an iterator, because the push_backs that follow may
        // reallocate findings_. This keeps the Config.ini findings, already sorted, ahead of the
        // skin file's.
        const auto from_skin_file = static_cast<std::ptrdiff_t>(findings_.size());
        const SkinFile file = read_skin_file(*ini);
        unit_size(*ini, file);
        integer(*ini, "Fullscreen", "BackdropStretch", 0);
        integer(*ini, "Fullscreen", "LogoPosition", file.logo_position);
        position(*ini, "Fullscreen", "GameOffsetX");
        position(*ini, "Fullscreen", "GameOffsetY");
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
        // Sorts only the skin file's findings; the Config.ini ones before them keep their order.
        in_line_order(findings_.begin() + from_skin_file, findings_.end());
    }

  private:
    using Problems = std::vector<std::pair<Problem, std::string>>;

    void add(Problem problem, std::string where, int line, std::string detail, int image = 0) {
        // The empty file field marks a finding about the skin file; list prints no file name for
        // it. An image of 0 ties the finding to no element.
        findings_.push_back({problem, std::move(where), std::move(detail), line, {}, image});
    }

    // About a key of the skin's section in Config.ini, at the key's line (at the section's when the key is
    // left out).
    void add_config(Problem problem, std::string_view key, std::string detail) {
        int line = config_.key_line(config_section_, key);
        // When both the key and the section are absent, line stays 0 and the finding sorts last.
        if (line == 0) line = config_.section_line(config_section_);
        findings_.push_back({problem, "[" + config_section_ + "] " + std::string(key), std::move(detail),
                             line, std::string(config_file_name)});
    }

    // The skin's entry in Config.ini, then its skin file: the file, read, when there is one.
    std::optional<IniFile> entry_and_skin_file() {
        if (!config_.has_section(config_section_)) {
            // Without its section a skin is all defaults, and its author may look for the fault elsewhere.
            const auto skins = config_.find("Common", "Skins");
            const std::string declared =
                skins ? in_quotes(*skins) + " declares a skin " + std::to_string(index_)
                      : "not written, so 2 skins are declared";
            // The finding is placed at the Skins line of [Common], or at no line when Skins is not
            // written.
            findings_.push_back({Problem::missing_section, "[Common] Skins",
                                 declared + ", but Config.ini has no section [" + config_section_ +
                                     "]: the skin is " + in_quotes(entry_.name) + " in " +
                                     in_quotes(entry_.path) + " with " + in_quotes(entry_.skin_file) +
                                     " and " + in_quotes(entry_.preview) + ", the defaults",
                                 config_.key_line("Common", "Skins"), std::string(config_file_name)});
        }
        if (matches_only_ignoring_case(program_dir_, entry_.path))
            add_config(Problem::case_only_match, "Path", only_ignoring_case(entry_.path, folder_));
        // The preview is the splash screen's, not one of the skin's pictures.
        SkinPictures preview;
        // The local SkinPictures keeps the preview out of pictures_, so it takes nothing from the
        // budget the skin's own pictures share.
        for (auto& [problem, detail] : picture_problems(preview, entry_.preview, false, for_preview))
            add_config(problem, "SkinPreviewImg", std::move(detail));

        const auto skin_file = skin_file_path(program_dir_, entry_);
        if (matches_only_ignoring_case(folder_, entry_.skin_file))
            add_config(Problem::case_only_match, "SkinFile", only_ignoring_case(entry_.skin_file, skin_file));
        LoadError error;
        // When the skin file cannot be read, ini stays empty and check stops after this function.
        auto ini = IniFile::load(skin_file, &error);
        if (!ini)
            add_config(Problem::missing_file, "SkinFile",
                       names(entry_.path + entry_.skin_file, skin_file) + ", which cannot be read (" +
                           error.why + "); the program says: " + skin_file_failure_message(entry_, error));
        // Sorts the Config.ini findings by line; any missing-section finding sits at the Skins
        // line.
        in_line_order(findings_.begin(), findings_.end());
        return ini;
    }

    // A path as the file writes it, and the file or folder it names, as the author finds it from the
    // program folder.
    std::string names(std::string_view written, const std::filesystem::path& file) const {
        const auto relative = file.lexically_relative(program_dir_);
        // lexically_relative gives an empty path when no relative path exists, for example across
        // roots; the full path is shown then.
        return in_quotes(written) + " names " + (relative.empty() ? file : relative).generic_string();
    }

    std::string only_ignoring_case(std::string_view written, const std::filesystem::path& file) const {
        return names(written, file) + " only when letter case is ignored";
    }

    // The program takes a picture against its current folder, which is the program folder.
    Problems picture_problems(SkinPictures& pictures, const std::string& name, bool transparent,
                              std::string_view stand_in) const {
        const auto file = resolve_path(folder_, name);
        std::error_code error;
        // The error_code overload does not throw, and on failure it returns false, so a file that
        // cannot be examined is reported as missing. The early return skips the case check and the
        // load.
        if (!std::filesystem::exists(file, error))
            return {{Problem::missing_picture,
                     names(name, file) + ", which does not exist; " + std::string(stand_in)}};
        Problems problems;
        if (matches_only_ignoring_case(folder_, name))
            problems.emplace_back(Problem::case_only_match, only_ignoring_case(name, file));
        // A reference to the result that SkinPictures keeps. Each load also counts against the
        // budget of the pictures passed in, so later pictures may find less room.
        const PictureLoad& load = pictures.load(file, transparent);
        if (!load)
            problems.emplace_back(load.over_budget ? Problem::over_budget : Problem::undecodable_picture,
                                  names(name, file) + ", which the program cannot use (" + load.error +
                                      "); " + std::string(stand_in));
        return problems;
    }

    void picture(SkinPictures& pictures, const std::string& where, int line, const std::string& name,
                 bool transparent, std::string_view stand_in, int image = 0) {
        for (auto& [problem, detail] : picture_problems(pictures, name, transparent, stand_in))
            add(problem, where, line, std::move(detail), image);
    }

    // A present value that is not an integer silently becomes the default.
    void integer(const IniFile& ini, const std::string& section, std::string_view key, int fallback,
                 int image = 0) {
        const auto text = ini.find(section, key);
        // An absent key gives no finding here, only a present text that does not parse.
        if (text && !parse_integer(*text))
            add(Problem::invalid_number, "[" + section + "] " + std::string(key), ini.key_line(section, key),
                in_quotes(*text) + " is not an integer; " + std::to_string(fallback) + " is used", image);
    }

    // A place or size beyond max_position is taken as the nearest within it.
    void position(const IniFile& ini, const std::string& section, std::string_view key, int image = 0) {
        const auto text = ini.find(section, key);
        const auto value = text ? parse_integer(*text) : std::nullopt;
        // Returns for an absent key, for a non-integer (integer reports that one) and for a value
        // that clamping leaves unchanged.
        if (!value || clamped_position(*value) == *value) return;
        add(Problem::invalid_number, "[" + section + "] " + std::string(key), ini.key_line(section, key),
            std::to_string(*value) + " is outside " + std::to_string(-max_position) + ".." +
                std::to_string(max_position) + "; " + std::to_string(clamped_position(*value)) + " is used",
            image);
    }

    void unit_size(const IniFile& ini, const SkinFile& file) {
        // The fallbacks are a default SkinFile's, which are the values a non-integer text yields.
        integer(ini, "Common", "GameWidth", SkinFile{}.game_width);
        integer(ini, "Common", "GameHeight", SkinFile{}.game_height);
        for (const auto& [key, value] :
             {std::pair{"GameWidth", file.game_width}, {"GameHeight", file.game_height}}) {
            // GameWidth 0 gives "0 is outside 1..N; 1 is used", where N is max_client_side.
            if (value >= 1 && value <= max_client_side) continue;
            add(Problem::invalid_number, std::string("[Common] ") + key, ini.key_line("Common", key),
                std::to_string(value) + " is outside 1.." + std::to_string(max_client_side) + "; " +
                    std::to_string(std::clamp(value, 1, max_client_side)) + " is used");
        }
        const UnitSize unit = skin::unit_size(file);
        if (unit.shrunk) {
            const int width = std::clamp(file.game_width, 1, max_client_side);
            const int height = std::clamp(file.game_height, 1, max_client_side);
            // Computed in 64 bits, because the product of two clamped sides times 4 can overflow
            // an int.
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
        // file.images[i] and skin_elements[i] are the same element by position; index 0 is section
        // [Image1].
        const int n = static_cast<int>(i) + 1;
        const std::string section = "Image" + std::to_string(n);
        const SkinElement& e = skin_elements[i];
        const ImageSection& image = file.images[i];
        const std::string name(lcd::element_name(e.id));
        if (!image.present) {
            add(Problem::missing_section, "[" + section + "]", 0,
                "no section, so this skin gives " + name + " no picture, place or size", n);
            return;
        }
        // Each of the four keys is checked both for being an integer and for its range.
        for (const char* key : {"Height", "Left", "Top", "Width"}) {
            integer(ini, section, key, 0, n);
            position(ini, section, key, n);
        }
        // The picture is taken before the digit test, so digit pictures are checked too and use up
        // the budget like any other.
        if (names_picture(image.filename))
            picture(pictures_, "[" + section + "] Filename", ini.key_line(section, "Filename"),
                    image.filename, e.transparent, for_element, n);
        if (never_shown(e.id)) return;

        // An element without width or height shows nothing at all.
        for (const auto& [key, value] : {std::pair{"Width", image.width}, {"Height", image.height}}) {
            const auto text = ini.find(section, key);
            // A non-integer text was already reported by integer; an absent key, 0 or a negative
            // value is reported here.
            if (value > 0 || (text && !parse_integer(*text))) continue;
            std::string size = key;
            // Lowers the first letter, so "Width" becomes "width".
            size[0] = static_cast<char>(size[0] - 'A' + 'a');
            add(Problem::invalid_number, "[" + section + "] " + key,
                text ? ini.key_line(section, key) : ini.section_line(section),
                std::string(text ? "a " : "not written, so a ") + size + " of " + std::to_string(value) +
                    " shows nothing of " + name,
                n);
        }
        const UnitSize unit = skin::unit_size(file);
        // An element of no size was reported above and has no extent to test.
        if (image.width <= 0 || image.height <= 0) return;
        // Tested against the unit as unit_size gives it, which may be shrunk. For example Left 300
        // with Width 50 reaches 350 and is reported in a 320-wide unit.
        if (image.left >= 0 && image.top >= 0 && image.left + image.width <= unit.width &&
            image.top + image.height <= unit.height)
            return;
        add(Problem::outside_unit, "[" + section + "]", ini.section_line(section),
            name + " at Left " + std::to_string(image.left) + ", Top " + std::to_string(image.top) +
                ", Width " + std::to_string(image.width) + ", Height " + std::to_string(image.height) +
                " reaches outside the " + std::to_string(unit.width) + " x " + std::to_string(unit.height) +
                " unit; the part outside is cut off",
            n);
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
            // repeats holds the line of the earlier copy, with 0 for the first. The keys of a
            // repeated section are not checked.
            if (section.repeats != 0) {
                add(Problem::repeated_name, where, section.line,
                    "written already on line " + std::to_string(section.repeats) +
                        "; the program reads the first and ignores this one whole");
                continue;
            }
            // Tags key findings of an [Image<N>] section with N, so list can merge them across
            // elements; it is 0 for other sections.
            const int image = image_number(section.name);
            for (const auto& key : section.keys) {
                if (!reads_key(section.name, key.name))
                    add(Problem::unknown_name, where + " " + key.name, key.line,
                        "the program reads no such key; it is ignored", image);
                else if (key.repeats != 0)
                    add(Problem::repeated_name, where + " " + key.name, key.line,
                        "written already on line " + std::to_string(key.repeats) +
                            "; the program reads the first and ignores this one",
                        image);
            }
        }
    }

    // A section the program reads but the file lacks (left out, or misspelt) leaves its keys at their
    // defaults.
    void absent_sections(const IniFile& ini) {
        // The defaults quoted are those of a default SkinFile and the program's default colours.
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

    // The reference members point into check_skins' objects; findings_ points into an element of
    // report.skins. That element stays valid only until another skin is added, which happens after
    // this checker is gone.
    const std::filesystem::path& program_dir_;
    const IniFile& config_;
    const std::filesystem::path folder_;
    const std::string config_section_; // Skin<N>
    const int index_;
    const skin_entry& entry_;
    std::vector<Finding>& findings_;
    // Shared by every Image element, the backdrop and the logo, in that order, so each load is
    // weighed against what the earlier ones took.
    SkinPictures pictures_;
};

std::string element_name(int image) {
    // image is 1-based; callers reach this only through continues, which has already ruled out
    // image 0.
    return std::string(lcd::element_name(skin_elements[static_cast<std::size_t>(image - 1)].id));
}

// Where a finding's detail names its element: as a word of its own, not inside a file name.
std::size_t find_element(const Finding& f, const std::string& name) {
    for (auto at = f.detail.find(name); at != std::string::npos; at = f.detail.find(name, at + 1)) {
        const std::size_t end = at + name.size();
        // A match must stand between spaces or at the ends, so a name that is part of a file name
        // such as "pics/btn_a.bmp" is passed over.
        if ((at == 0 || f.detail[at - 1] == ' ') && (end == f.detail.size() || f.detail[end] == ' '))
            return at;
    }
    return std::string::npos;
}

// A finding about an element with the element's section and name taken out: what it says of any element.
std::pair<std::string, std::string> pattern(const Finding& f) {
    std::string where = f.where;
    where.replace(0, where.find(']') + 1, "[]");
    std::string detail = f.detail;
    const std::string name = element_name(f.image);
    // The element's name becomes "#", so two elements' findings compare equal when they differ
    // only in section and name.
    if (const auto at = find_element(f, name); at != std::string::npos) detail.replace(at, name.size(), "#");
    return {where, detail};
}

// Whether `next` says about the element after `f`'s what `f` says about its own.
bool continues(const Finding& f, const Finding& next) {
    // Only consecutive images with the same problem, file and pattern merge; the test of f.image
    // comes first and keeps pattern away from image 0.
    return f.image != 0 && next.image == f.image + 1 && next.problem == f.problem && next.file == f.file &&
           pattern(next) == pattern(f);
}

void list(std::string& out, const std::vector<Finding>& findings) {
    for (auto first = findings.begin(); first != findings.end();) {
        // Extends the run for as long as each finding continues the one before it.
        auto last = first;
        while (last + 1 != findings.end() && continues(*last, *(last + 1)))
            ++last;
        std::string lines = first->line == 0 ? "" : "line " + std::to_string(first->line) + " ";
        std::string where = first->where;
        std::string detail = first->detail;
        if (last != first) {
            // "[Image3] to [Image9] Filename: ... btn_game_a_down to btn_game_b_top ..."
            if (first->line != 0 && last->line != 0)
                lines = "lines " + std::to_string(first->line) + " to " + std::to_string(last->line) + " ";
            const std::size_t section_end = where.find(']') + 1;
            where.insert(section_end, " to " + last->where.substr(0, last->where.find(']') + 1));
            const std::string name = element_name(first->image);
            // The last element's name goes right after the first's in the detail.
            if (const auto at = find_element(*first, name); at != std::string::npos)
                detail.insert(at + name.size(), " to " + element_name(last->image));
        }
        // Config.ini findings carry the file's name in front; skin file findings have none.
        out += "  " + (first->file.empty() ? "" : first->file + " ") + lines + where + ": " + detail + "\n";
        first = last + 1;
    }
}

} // namespace

bool CheckReport::clean() const {
    // Clean only when Config.ini and every skin have no findings.
    return config.empty() &&
           std::all_of(skins.begin(), skins.end(), [](const SkinReport& s) { return s.findings.empty(); });
}

CheckReport check_skins(const std::filesystem::path& program_dir) {
    CheckReport report;
    // A Config.ini found only by ignoring case is reported, and the check still goes on to load
    // it.
    if (matches_only_ignoring_case(program_dir, config_file_name))
        report.config.push_back(
            {Problem::case_only_match, std::string(config_file_name),
             "found only as '" +
                 config_file_path(program_dir).lexically_relative(program_dir).generic_string() +
                 "', by ignoring letter case"});
    LoadError error;
    const auto config = IniFile::load(config_file_path(program_dir), &error);
    // Without a readable Config.ini no skin is checked.
    if (!config) {
        report.config.push_back({Problem::missing_file, std::string(config_file_name),
                                 error.why + "; the program says: " + config_failure_message(error)});
        return report;
    }
    const SkinList list = read_skin_list(*config);
    // Skins are numbered from 1 through skin_count, as the [Skin<N>] sections are.
    for (int n = 1; n <= list.skin_count; ++n) {
        // The reference is used only while this skin's checker runs, before the next emplace_back
        // can move the vector's elements.
        SkinReport& skin = report.skins.emplace_back(SkinReport{n, list.entry(n), {}});
        SkinChecker(program_dir, *config, skin).check();
    }
    return report;
}

std::string describe(const CheckReport& report) {
    std::string out;
    if (!report.config.empty()) {
        out += "Config.ini:\n";
        list(out, report.config);
    }
    // The total counts Config.ini findings as well as every skin's.
    std::size_t count = report.config.size();
    for (const SkinReport& skin : report.skins) {
        out += "Skin " + std::to_string(skin.index) + " " + in_quotes(skin.entry.name) + " (" +
               skin.entry.path + skin.entry.skin_file + "): ";
        out += skin.findings.empty() ? "clean\n" : std::to_string(skin.findings.size()) + " to fix\n";
        list(out, skin.findings);
        count += skin.findings.size();
    }
    // The last line is "Nothing to fix." or the total, such as "3 to fix."
    out += count == 0 ? "Nothing to fix.\n" : std::to_string(count) + " to fix.\n";
    return out;
}

} // namespace skin
